'use strict';
// Where an edition stands among the editions published before it. Editions stand in one
// order: by their date, and editions of one date by their revision, which a correction
// raises (an edition whose stamp gives none is revision 0). An update installs an edition
// only when it comes after the installed one in that order, so an edition that differs from
// one already published must come after it, or it would never reach a program that has the
// other, and a stale copy of the one it corrects would never undo it.

const fs = require('fs');
const path = require('path');

// An update refuses a stamp dated more than this many days after today (UTC); see
// kMaxDaysAhead in airports/update_policy.h.
const MAX_DAYS_AHEAD = 56;
// The highest revision a stamp may give; see kMaxRevision in airports/edition_check.h.
const MAX_REVISION = 9999;

// The names under which a folder holds an edition's stamp: the builder's and a program
// folder's, an update server's, a CD's. The program matches names without regard to case.
const STAMP_FILES = ['DBdatumc.txt', 'DBdatumi.txt', 'DBdatumCD.txt'];

// Whether `yyyymmdd` is a date of the calendar written as eight digits.
function isCalendarDate(yyyymmdd) {
  const m = /^(\d{4})(\d{2})(\d{2})$/.exec(String(yyyymmdd));
  if (!m) return false;
  const d = new Date(Date.UTC(Number(m[1]), Number(m[2]) - 1, Number(m[3])));
  return d.getUTCFullYear() === Number(m[1]) && d.getUTCMonth() === Number(m[2]) - 1 && d.getUTCDate() === Number(m[3]);
}

// YYYYMMDD of a time's date in UTC.
function utcDate(time) {
  const d = new Date(time);
  return `${d.getUTCFullYear()}${String(d.getUTCMonth() + 1).padStart(2, '0')}${String(d.getUTCDate()).padStart(2, '0')}`;
}

// YYYYMMDD `days` days after `yyyymmdd`.
function addDays(yyyymmdd, days) {
  const m = /^(\d{4})(\d{2})(\d{2})$/.exec(yyyymmdd);
  return utcDate(Date.UTC(Number(m[1]), Number(m[2]) - 1, Number(m[3]) + days));
}

// A stamp's place in the order: its date (the text before the first comma) and its
// revision, the item after the four figures (0 when there is none).
function stampOrder(stamp) {
  const items = String(stamp).split(/\r?\n/)[0].split(',').map((s) => s.trim());
  const revision = items.length === 6 && /^\d+$/.test(items[5]) ? Number(items[5]) : 0;
  return { date: items[0], revision };
}

// Whether two stamps give the same record counts and SHA-256 for both files.
function sameFiles(a, b) {
  const figures = (stamp) => String(stamp).split(/\r?\n/)[0].split(',').slice(1, 5).map((s) => s.trim()).join(',');
  return figures(a) !== '' && figures(a) === figures(b);
}

// "20261217", "20261217 revision 1".
function orderName({ date, revision }) {
  return revision > 0 ? `${date} revision ${revision}` : date;
}

// Whether --revision's text is a revision a stamp may give.
function isRevision(text) {
  return /^\d{1,4}$/.test(String(text)) && Number(text) <= MAX_REVISION;
}

// Why the edition whose stamp is `stamp` may not be dated `date` (YYYYMMDD) with revision
// `revision`, or null when it may: the date must be a calendar date, not earlier than the
// date the source was built (`sourceDate`), nor more than MAX_DAYS_AHEAD days after `today`
// (YYYYMMDD, UTC), which every program refuses; and the edition must come after every
// edition in `editions` ({ folder, file, stamp }) whose stamp differs (the same date and
// revision with the same files is the same edition built again).
function editionOrderRefusal({ date, revision = 0, sourceDate, stamp, editions, today }) {
  if (!isCalendarDate(date)) return `--date ${date} is no date written YYYYMMDD`;
  if (!isRevision(revision)) return `--revision ${revision} is no whole number from 0 to ${MAX_REVISION}`;
  if (date < sourceDate) return `--date ${date} is earlier than the source's date ${sourceDate}`;
  const latest = addDays(today, MAX_DAYS_AHEAD);
  if (date > latest) {
    return `--date ${date} is more than ${MAX_DAYS_AHEAD} days after today (${today}, UTC): every program ` +
      `refuses such an edition before ${addDays(date, -MAX_DAYS_AHEAD)}; give a date up to ${latest}`;
  }
  const ours = { date, revision: Number(revision) };
  for (const { folder, file, stamp: other } of editions) {
    if (other === stamp) continue;
    const theirs = stampOrder(other);
    if (!/^\d{8}$/.test(theirs.date)) continue;
    const where = `the edition in ${path.join(folder, file || '')}`;
    if (theirs.date === ours.date && theirs.revision === ours.revision) {
      return `${where} is ${orderName(theirs)} too and differs from this one: give this one ` +
        `--revision ${theirs.revision + 1} (or a later date with --date)`;
    }
    if (theirs.date === ours.date && theirs.revision > ours.revision && sameFiles(other, stamp)) {
      return `${where} is ${orderName(theirs)} with the same files: give this one --revision ${theirs.revision} ` +
        'to build that edition again';
    }
    if (theirs.date > ours.date || (theirs.date === ours.date && theirs.revision > ours.revision)) {
      return `${where} is ${orderName(theirs)}, after ${orderName(ours)}: an update would never install this ` +
        `one; give it ${theirs.date === ours.date ? `--revision ${theirs.revision + 1}` : 'a later date with --date'}`;
    }
  }
  return null;
}

// The editions a folder holds: one for each stamp file it holds under any of STAMP_FILES
// (in any case), { folder, file, stamp }. A folder that cannot be read, or holds no stamp,
// throws an Error whose message says so (the caller shows it, without a stack trace).
function editionsIn(folder) {
  let names;
  try {
    names = fs.readdirSync(folder);
  } catch (err) {
    throw new Error(`${folder} cannot be read (${err.code || err.message})`);
  }
  const wanted = STAMP_FILES.map((n) => n.toLowerCase());
  const editions = names
    .filter((n) => wanted.includes(n.toLowerCase()))
    .sort()
    .map((file) => ({ folder, file, stamp: fs.readFileSync(path.join(folder, file), 'latin1').trim() }));
  if (editions.length === 0) {
    throw new Error(`${folder} holds no edition: none of ${STAMP_FILES.join(', ')} ` +
      '(a program folder or the builder\'s output, an update server\'s /podatci/ folder, a CD)');
  }
  return editions;
}

module.exports = {
  editionOrderRefusal, editionsIn, isCalendarDate, isRevision, stampOrder, utcDate, MAX_DAYS_AHEAD, MAX_REVISION,
};
