'use strict';
// Writes the airport file, the runway file and the date stamp in the program's
// scrambled record format: one record a line, every field (the last one too)
// ended by a comma, lines ended by CR LF.
//
// Every character is stored as its code raised by CODE_SHIFT; the reader lowers
// each stored byte by the same shift and drops any byte at or below
// STORED_LOWER_BOUND. The carried characters are the printable ASCII range
// 32..126, so the stored bytes run from 158 to 252: never a line end, comma,
// double quote or end-of-file mark (26), never one of the undefined code points
// of Windows-1252 (the highest is 157), and always above the lower bound.
// These two values must match airports/record_codec.h.

const crypto = require('crypto');
const fs = require('fs');
const path = require('path');

const CODE_SHIFT = 126;
const STORED_LOWER_BOUND = 157;
const FIRST_CARRIED = 32;
const LAST_CARRIED = 126;
// The most characters a field may hold; the program refuses an edition with a longer one.
// Must match kMaxFieldChars in airports/record_codec.h.
const MAX_FIELD_CHARS = 255;

function scrambleText(text) {
  const out = Buffer.alloc(text.length);
  for (let i = 0; i < text.length; i++) {
    const code = text.charCodeAt(i);
    if (code < FIRST_CARRIED || code > LAST_CARRIED) {
      throw new Error(`character ${JSON.stringify(text[i])} (code ${code}) cannot be stored: ${JSON.stringify(text)}`);
    }
    out[i] = code + CODE_SHIFT;
  }
  return out;
}

// One record: the fields, each followed by a comma. A field must hold no comma.
// `unterminated` is text after the last comma (only hand-made test records use it).
function recordLine(fields, unterminated = '') {
  let plain = '';
  for (const f of fields) {
    const s = String(f ?? '');
    if (s.includes(',')) throw new Error(`field holds a comma: ${JSON.stringify(s)}`);
    if (s.length > MAX_FIELD_CHARS) throw new Error(`field longer than ${MAX_FIELD_CHARS} characters: ${JSON.stringify(s)}`);
    plain += s + ',';
  }
  plain += unterminated;
  return Buffer.concat([scrambleText(plain), Buffer.from('\r\n', 'latin1')]);
}

// Replaces the file whole: a failed write leaves the old file.
function writeAtomically(file, buffer) {
  const tmp = path.join(path.dirname(file), `.${path.basename(file)}.tmp`);
  fs.writeFileSync(tmp, buffer);
  fs.renameSync(tmp, file);
}

// The bytes of a record file. records: arrays of fields, or { fields, unterminated } for
// hand-made oddities.
function recordFileBytes(records) {
  return Buffer.concat(records.map((r) => (Array.isArray(r) ? recordLine(r) : recordLine(r.fields, r.unterminated || ''))));
}

// Returns the bytes written.
function writeRecordFile(file, records) {
  const bytes = recordFileBytes(records);
  writeAtomically(file, bytes);
  return bytes;
}

// The installed date stamp: the edition's number on the first line.
function writeDateStamp(file, stamp) {
  writeAtomically(file, Buffer.from(`${stamp}\r\n`, 'latin1'));
}

// A database file's figures in an edition stamp: its record count and the SHA-256 of
// its bytes (each record followed by CR LF, as written above).
function fileFigures(bytes) {
  let records = 0;
  for (const b of bytes) if (b === 0x0a) records++;
  return `${records},${crypto.createHash('sha256').update(bytes).digest('hex')}`;
}

// The edition stamp: the date, then the figures of the airport file and of the runway
// file, so that an update can tell a whole edition from a cut-off or damaged one, and for
// a correction of an edition of the same date its revision (none is revision 0). A
// reader of the stamp that takes only the date stops at the first comma.
function editionStampText(stamp, airportBytes, runwayBytes, revision = 0) {
  const order = revision > 0 ? `,${revision}` : '';
  return `${stamp},${fileFigures(airportBytes)},${fileFigures(runwayBytes)}${order}\r\n`;
}

function writeEditionStamp(file, stamp, airportBytes, runwayBytes, revision = 0) {
  writeAtomically(file, Buffer.from(editionStampText(stamp, airportBytes, runwayBytes, revision), 'latin1'));
}

module.exports = {
  CODE_SHIFT, STORED_LOWER_BOUND, FIRST_CARRIED, LAST_CARRIED,
  scrambleText, recordLine, recordFileBytes, writeRecordFile, editionStampText, writeDateStamp, writeEditionStamp, writeAtomically,
};
