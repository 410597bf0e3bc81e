'use strict';
// The runway fields the program decodes, made from what the source says of a runway:
// the surface code text of field 4 and the designators and true headings of both ends.

// The program shows four materials (CONC, ASPH, TURF, DIRT) and a condition after a
// hyphen (-E, -G, -F, -P, -L). Sources write a surface in many ways: whole words or
// abbreviations, any case, mixtures ("asphalt-concrete", "TURF/GRVL") and condition
// words ("ASPH-G", "grass, good"). Each word is looked up alone; gravel, sand, clay and
// earth are shown as DIRT, the unpaved surface of the four.
const MATERIAL_WORDS = {
  CONC: ['CON', 'CONC', 'CONCRETE', 'CEMENT'],
  ASPH: ['ASP', 'ASPH', 'ASPHALT', 'BIT', 'BITUMEN', 'BITUMINOUS', 'TARMAC', 'BLACKTOP'],
  TURF: ['TURF', 'GRASS', 'GRS', 'SOD'],
  DIRT: ['DIRT', 'EARTH', 'SOIL', 'CLAY', 'SAND', 'LATERITE', 'GRAVEL', 'GRVL', 'GVL', 'GRV'],
};
const CONDITION_WORDS = {
  E: ['E', 'EXCELLENT'], G: ['G', 'GOOD'], F: ['F', 'FAIR'], P: ['P', 'POOR'], L: ['L', 'FAILED'],
};

function wordTable(groups) {
  const table = new Map();
  for (const [code, words] of Object.entries(groups)) for (const w of words) table.set(w, code);
  return table;
}
const MATERIAL = wordTable(MATERIAL_WORDS);
const CONDITION = wordTable(CONDITION_WORDS);

// The surface code text for a source's surface text: its materials in the order written,
// then its condition ("ASPH-CONC-G"); '' when no material is recognised.
function surfaceCode(text) {
  const materials = [];
  let condition = '';
  for (const word of String(text ?? '').toUpperCase().split(/[^A-Z]+/)) {
    const material = MATERIAL.get(word);
    if (material) {
      if (!materials.includes(material)) materials.push(material);
    } else if (CONDITION.has(word)) {
      condition = CONDITION.get(word);
    }
  }
  if (materials.length === 0) return '';
  return materials.join('-') + (condition ? `-${condition}` : '');
}

const OPPOSITE_SIDE = { L: 'R', R: 'L', C: 'C', '': '' };
const OPPOSITE_POINT = { N: 'S', S: 'N', E: 'W', W: 'E', NE: 'SW', SW: 'NE', NW: 'SE', SE: 'NW' };

// The designator of a runway's other end: "04L" gives "22R", "9" gives "27", "N" gives
// "S"; null for a designator whose reciprocal cannot be told ("H1", "9W").
function reciprocalDesignator(ident) {
  const s = String(ident ?? '').trim().toUpperCase();
  const numbered = /^(\d{1,2})([LCR]?)$/.exec(s);
  if (numbered) {
    const n = Number(numbered[1]);
    if (n < 1 || n > 36) return null;
    const other = ((n + 17) % 36) + 1;
    return String(other).padStart(numbered[1].length, '0') + OPPOSITE_SIDE[numbered[2]];
  }
  return OPPOSITE_POINT[s] || null;
}

// The true heading of the other end, degrees.
function reciprocalHeading(heading) {
  return Number((((heading + 180) % 360 + 360) % 360).toFixed(2));
}

// Designators, true headings and elevations of a runway's two ends (first, second).
// `ends` are the source's end records of the runway, each with `side` 1 (first end)
// or 2 (second end). An end the source lacks takes the reciprocal designator and
// heading of the other end (its elevation stays unknown). A runway the source gives no
// end at all is named "UNKN" and its place in the airport's list ("UNKN2"), so that
// every entry of the runway-end list can be told apart and none is blank.
function runwayEnds(ends, place) {
  const bySide = [ends.find((e) => e.side === 1), ends.find((e) => e.side === 2)];
  const known = bySide.find(Boolean);
  const unknownName = `UNKN${place}`;
  return bySide.map((end) => {
    if (end) return { ident: String(end.ident), heading: end.heading, elevation: end.elevation, derived: false };
    if (!known) return { ident: unknownName, heading: null, elevation: null, derived: false };
    return {
      ident: reciprocalDesignator(known.ident) || unknownName,
      heading: known.heading === null || known.heading === undefined ? null : reciprocalHeading(known.heading),
      elevation: null,
      derived: true,
    };
  });
}

module.exports = { surfaceCode, reciprocalDesignator, reciprocalHeading, runwayEnds };
