'use strict';
// The runway fields the program decodes, made from what the two sources say of a runway:
// the surface code text of field 4 and the designators and true headings of both ends;
// and which runway of the second source a runway of the first is, where ids differ.

// The program shows four materials (CONC, ASPH, TURF, DIRT) and a condition after a
// hyphen (-E, -G, -F, -P, -L). Sources write a surface in many ways: whole words or
// abbreviations, any case, with or without accents, typing slips, other languages
// ("Asfalt", "Herbe", "Piçarra"), mixtures ("asphalt-concrete", "TURF/GRVL", "Grassed
// brown clay") and condition words ("ASPH-G", "grass, good"). Each word is looked up
// alone; the unpaved surfaces other than grass (gravel, sand, clay, earth, laterite,
// coral, rock) are shown as DIRT. Words that name no material of the four stay
// unmapped: water, snow, ice, steel matting and bricks, and those that do not tell the
// material ("paved", "hard", "PER" permanent, "COM"/"COP" composite, "MAC" macadam,
// bound or not, "PAD", "UNK").
const MATERIAL_WORDS = {
  CONC: ['CON', 'CONC', 'CONCRETE', 'CONCRETO', 'CEMENT', 'BETON'],
  // PEM: partly concrete, asphalt or bitumen-bound macadam; shown as the paving it is mostly.
  ASPH: ['ASP', 'ASPH', 'ASPHALT', 'ASFALT', 'ASFALTO', 'ASPALT', 'APSH', 'ASHPALT', 'BIT', 'BITUM',
    'BITUMEN', 'BITUMINOUS', 'TARMAC', 'BLACKTOP', 'TAR', 'TARRED', 'CHIPSEAL', 'PEM'],
  // G alone (no hyphen before it) is how small European strips write grass.
  TURF: ['TURF', 'GRASS', 'GRS', 'SOD', 'GRAS', 'GRASSED', 'GRASSY', 'GRAAS', 'GRASSS', 'HERBE', 'HERBA', 'ERBA', 'G'],
  // GRE: graded or rolled earth. TER, ARG, PIC(ARRA) and SAIBRO: earth, clay and the
  // lateritic gravels of Portuguese-speaking countries; GROUND: unpaved earth.
  DIRT: ['DIRT', 'EARTH', 'SOIL', 'GROUND', 'CLAY', 'CLA', 'ARG', 'SILT', 'LOAM', 'SAND', 'SAN', 'LATERITE',
    'LAT', 'MURRAM', 'GRAVEL', 'GRAV', 'GRVL', 'GVL', 'GRV', 'GRE', 'TER', 'TERRA', 'PICARRA', 'PIC', 'SAIBRO',
    'CALICHE', 'CORAL', 'COR', 'SHALE', 'LIMESTONE', 'ROCK', 'STONE', 'HARDCORE', 'CINDERS'],
};
// A condition is a whole word anywhere ("grass, good"), or a letter right after a
// hyphen ("TURF-G"); a letter elsewhere is no condition ("ASPH 71/F/C/X/T" is a
// bearing strength, not "fair").
const CONDITION_WORDS = {
  E: ['EXCELLENT'], G: ['GOOD'], F: ['FAIR'], P: ['POOR'], L: ['FAILED'],
};
const CONDITION_LETTERS = new Set(['E', 'G', 'F', 'P', 'L']);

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
  const plain = String(text ?? '').normalize('NFD').replace(/\p{M}/gu, '').toUpperCase();
  const materials = [];
  let condition = '';
  for (const { 0: word, index } of plain.matchAll(/[A-Z]+/g)) {
    const afterHyphen = index > 0 && plain[index - 1] === '-';
    if (afterHyphen && CONDITION_LETTERS.has(word)) {
      condition = word;
    } else if (CONDITION.has(word)) {
      condition = CONDITION.get(word);
    } else if (MATERIAL.has(word)) {
      const material = MATERIAL.get(word);
      if (!materials.includes(material)) materials.push(material);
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

// Designators, true headings and elevations of a runway's two ends (first, second),
// each with `from`: 'end' (the primary source's end record), 'listed' (the designator
// the runway record of the second source lists), 'reciprocal' (taken from the other
// end) or 'unknown'.
// `ends` are the primary source's end records of the runway, each with `side` 1 (first
// end) or 2 (second end); `listed` holds the designators { first, second } that the
// second source lists for the runway ('' where it has none).
// An end the primary source lacks takes the listed designator, unless the listing
// names the end the primary source has otherwise (a runway renumbered since the
// listing: its other designator is stale too), and the reciprocal heading of the other
// end; failing a listed designator, the reciprocal of the other end's. Elevations of
// such ends stay unknown. A runway with no designator at all is named "UNKN" and its
// place in the airport's list ("UNKN2"), so that every entry of the runway-end list
// can be told apart and none is blank; it has no heading.
function runwayEnds(ends, place, listed = {}) {
  const bySide = [ends.find((e) => e.side === 1), ends.find((e) => e.side === 2)];
  const listedBySide = [String(listed.first ?? '').trim(), String(listed.second ?? '').trim()];
  const listingAgrees = bySide.every((end, i) => !end || String(end.ident) === listedBySide[i]);
  const out = bySide.map((end, i) => {
    if (end) return { ident: String(end.ident), heading: end.heading, elevation: end.elevation, from: 'end' };
    const known = bySide[1 - i];
    const heading = known && known.heading !== null && known.heading !== undefined
      ? reciprocalHeading(known.heading) : null;
    if (listingAgrees && listedBySide[i]) return { ident: listedBySide[i], heading, elevation: null, from: 'listed' };
    return { ident: null, heading, elevation: null, from: 'reciprocal' };
  });
  const unknownName = `UNKN${place}`;
  return out.map((end, i) => {
    if (end.ident !== null) return end;
    const other = out[1 - i].ident;
    const ident = other === null ? null : reciprocalDesignator(other);
    return ident ? { ...end, ident } : { ...end, ident: unknownName, from: 'unknown' };
  });
}

// A helipad is named H, or H and its number (H1, H2, H06), where an airplane field lists
// one among its runways; an airplane cannot use it, and its other end has no reciprocal
// to be named by.
const HELIPAD_DESIGNATOR = /^H\d*$/;

// Whether a runway is a helipad: one of its ends, as runwayEnds names them from the two
// sources, bears a helipad's name.
function isHelipad(ends, listed = {}) {
  return runwayEnds(ends, 0, listed).some((end) => end.from !== 'unknown' && HELIPAD_DESIGNATOR.test(end.ident));
}

// A water runway is a lane for floatplanes that an airplane field lists among its runways
// (Juneau's 08W/26W): the primary source calls its surface water, or the second source's
// surface text names water ("Water", "WATER-E", "WAT"). An airplane on wheels cannot use it,
// and it has no heading to fill a case with.
const WATER_WORDS = new Set(['WATER', 'WAT']);

function namesWater(text) {
  return String(text ?? '').toUpperCase().match(/[A-Z]+/g)?.some((w) => WATER_WORDS.has(w)) ?? false;
}

function isWaterRunway(primarySurface, listed = {}) {
  return namesWater(primarySurface) || namesWater(listed.surface);
}

// The runways of one airport that go into the database, in the order given, each with
// its two ends (runwayEnds). `runways` are objects with the primary source's end records
// (`ends`), its surface text (`surface`) and the second source's designators and surface
// (`listed`); any other properties are kept. Helipads and water runways are left out, so an
// unnamed runway takes its place among the runways kept, which is its place in the
// airport's report.
function airportRunways(runways) {
  return runways.filter((r) => !isHelipad(r.ends, r.listed || {}) && !isWaterRunway(r.surface, r.listed || {}))
    .map((r, i) => ({ ...r, runwayEnds: runwayEnds(r.ends, i + 1, r.listed || {}) }));
}

// The second source's record of a runway the ids do not join: the one runway of the same
// airport, not joined to another by id, whose designators are those of the primary
// source's ends or, where it has none, whose length is the same. null when none or
// several fit.
function listedByPlace(candidates, ends, lengthFt, joinedIds) {
  const fits = (candidates || []).filter((l) => !joinedIds.has(l.id) && (ends.length > 0
    ? ends.every((e) => (e.side === 1 ? l.first : l.second) === e.ident)
    : l.length === lengthFt));
  return fits.length === 1 ? fits[0] : null;
}

module.exports = {
  surfaceCode, reciprocalDesignator, reciprocalHeading, runwayEnds, isHelipad, isWaterRunway, airportRunways,
  listedByPlace,
};
