'use strict';
// Brings a name into the characters the database files can carry (printable
// ASCII): accents are taken off, letters without a plain base get their usual
// Latin spelling, typographic marks become their ASCII forms, and whatever is
// left outside the range is dropped. Commas end fields in the files, so a comma
// inside a name is taken out.

const SPECIAL = {
  'Đ': 'D', 'đ': 'd', 'Ð': 'D', 'ð': 'd', 'Ø': 'O', 'ø': 'o', 'Æ': 'AE', 'æ': 'ae',
  'Œ': 'OE', 'œ': 'oe', 'ß': 'ss', 'Ł': 'L', 'ł': 'l', 'Þ': 'Th', 'þ': 'th',
  'ı': 'i', 'Ħ': 'H', 'ħ': 'h', 'Ŧ': 'T', 'ŧ': 't', 'Ŋ': 'Ng', 'ŋ': 'ng', 'ĸ': 'k',
  'ſ': 's', 'ƒ': 'f', 'Ə': 'E', 'ə': 'e',
  '‘': "'", '’': "'", '‚': "'", '‛': "'", 'ʻ': "'", 'ʼ': "'", '´': "'", '`': "'",
  '“': '"', '”': '"', '„': '"', '«': '"', '»': '"',
  '–': '-', '—': '-', '‐': '-', '‑': '-', '−': '-',
  '…': '...', '\u00a0': ' ', '\u00ad': '', 'º': 'o', 'ª': 'a', '°': 'o',
};

function transliterate(text) {
  if (text === null || text === undefined) return '';
  let s = '';
  for (const ch of String(text)) {
    if (Object.prototype.hasOwnProperty.call(SPECIAL, ch)) {
      s += SPECIAL[ch];
    } else {
      s += ch.normalize('NFD').replace(/\p{M}/gu, '');
    }
  }
  s = s.replace(/,\s+/g, ' ').replace(/,/g, ' ');
  s = s.replace(/[^\x20-\x7e]/g, '');
  // Tidy what dropping a script leaves behind: "( R802)", "Airport -".
  s = s.replace(/\s+/g, ' ').replace(/\(\s+/g, '(').replace(/\s+\)/g, ')').replace(/\(\)/g, '');
  return s.replace(/[\s-]+$/, '').replace(/\s+/g, ' ').trim();
}

module.exports = { transliterate };
