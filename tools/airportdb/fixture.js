'use strict';
// Builds a small database from hand-made records written out readably in JSON:
//   { "dateStamp": "...", "airports": [record, ...], "runways": [record, ...] }
// A record is an array of fields, or { "fields": [...], "unterminated": "..." }
// for a line with text after its last comma.
//
// Usage: node fixture.js <records.json> <output folder>

const fs = require('fs');
const path = require('path');
const { writeRecordFile, writeDateStamp } = require('./writer');

const [source, outDir] = process.argv.slice(2);
if (!source || !outDir) {
  console.error('usage: node fixture.js <records.json> <output folder>');
  process.exit(2);
}
const spec = JSON.parse(fs.readFileSync(source, 'utf8'));
fs.mkdirSync(outDir, { recursive: true });
writeRecordFile(path.join(outDir, 'Dvbhp1.hlp'), spec.airports);
writeRecordFile(path.join(outDir, 'Dvbhp2.hlp'), spec.runways);
writeDateStamp(path.join(outDir, 'DBdatumc.txt'), spec.dateStamp);
console.log(`${spec.airports.length} airports, ${spec.runways.length} runways`);
