'use strict';
// The date an edition is published under. An update installs an edition only when its date
// is later than the installed one's, so an edition that differs from one already published
// must carry a later date than it, or it would never reach a program that has the other.

// Whether `yyyymmdd` is a date of the calendar written as eight digits.
function isCalendarDate(yyyymmdd) {
  const m = /^(\d{4})(\d{2})(\d{2})$/.exec(String(yyyymmdd));
  if (!m) return false;
  const d = new Date(Date.UTC(Number(m[1]), Number(m[2]) - 1, Number(m[3])));
  return d.getUTCFullYear() === Number(m[1]) && d.getUTCMonth() === Number(m[2]) - 1 && d.getUTCDate() === Number(m[3]);
}

// Why the edition whose stamp is `stamp` may not be dated `date` (YYYYMMDD), or null when it
// may: the date must be a calendar date, not earlier than the date the source was built
// (`sourceDate`), and neither earlier than nor equal to the date of an edition in `editions`
// ({ folder, stamp }) whose stamp differs (the same date with the same files is the same
// edition built again).
function editionDateRefusal(date, sourceDate, stamp, editions) {
  if (!isCalendarDate(date)) return `--date ${date} is no date written YYYYMMDD`;
  if (date < sourceDate) return `--date ${date} is earlier than the source's date ${sourceDate}`;
  for (const { folder, stamp: other } of editions) {
    const otherDate = other.split(',')[0];
    if (other === stamp) continue;
    if (otherDate === date) {
      return `the edition in ${folder} is dated ${otherDate} too and differs from this one: ` +
        'give this one a later date with --date';
    }
    if (/^\d{8}$/.test(otherDate) && date < otherDate) {
      return `the edition in ${folder} is dated ${otherDate}, later than ${date}: ` +
        'an update would never install this one; give it a later date with --date';
    }
  }
  return null;
}

module.exports = { editionDateRefusal, isCalendarDate };
