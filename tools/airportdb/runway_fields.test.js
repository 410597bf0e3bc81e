'use strict';
// Runs with `node --test` (CTest: airportdb_runway_fields).
const test = require('node:test');
const assert = require('node:assert');
const {
  surfaceCode, reciprocalDesignator, runwayEnds, isHelipad, isWaterRunway, airportRunways, listedByPlace,
  namesAnotherRunway,
} = require('./runway_fields');

test('surface texts map onto the codes the program decodes', () => {
  const cases = [
    ['asphalt', 'ASPH'],
    ['concrete', 'CONC'],
    ['grass', 'TURF'],
    ['dirt', 'DIRT'],
    ['gravel', 'DIRT'],
    ['ASP', 'ASPH'],
    ['CON', 'CONC'],
    ['Asphalt', 'ASPH'],
    ['GRVL', 'DIRT'],
    ['GRS', 'TURF'],
    // Abbreviations of the open data that are no English word.
    ['GRE', 'DIRT'],
    ['GVL', 'DIRT'],
    ['PEM', 'ASPH'],
    ['BIT', 'ASPH'],
    ['TER', 'DIRT'],
    // Other languages and accents.
    ['Asfalt', 'ASPH'],
    ['Piçarra', 'DIRT'],
    ['PIÇ', 'DIRT'],
    ['Grass - Herbe', 'TURF'],
    // A bare G is a grass strip; after a hyphen it is the condition.
    ['G', 'TURF'],
    ['TURF-G', 'TURF-G'],
    // Mixtures and conditions.
    ['asphalt-concrete', 'ASPH-CONC'],
    ['ASPH/ CONC', 'ASPH-CONC'],
    ['Asphalt/gravel', 'ASPH-DIRT'],
    ['TURF/GRVL', 'TURF-DIRT'],
    ['Grassed brown clay', 'TURF-DIRT'],
    ['GRVL-TRTD-F', 'DIRT-F'],
    ['ASPH-G', 'ASPH-G'],
    ['conc-p', 'CONC-P'],
    ['Grass, good', 'TURF-G'],
    ['asphalt asphalt', 'ASPH'],
    // A letter not after a hyphen is no condition: here a bearing strength.
    ['ASPH 71/F/C/X/T', 'ASPH'],
    // Words that tell no material of the four.
    ['paved', ''],
    ['PER', ''],
    ['COP', ''],
    ['UNK', ''],
    ['unknown', ''],
    ['water', ''],
    ['metal', ''],
    ['WATER-E', ''],
    ['', ''],
    [null, ''],
  ];
  for (const [text, code] of cases) assert.strictEqual(surfaceCode(text), code, JSON.stringify(text));
});

test('the other end of a runway is named by its reciprocal', () => {
  const cases = [
    ['04', '22'], ['22', '04'], ['18', '36'], ['36', '18'], ['9', '27'], ['27', '09'],
    ['04L', '22R'], ['16R', '34L'], ['17C', '35C'], ['N', 'S'], ['NE', 'SW'], ['se', 'NW'],
    ['H1', null], ['9W', null], ['00', null], ['37', null], ['', null],
  ];
  for (const [ident, other] of cases) assert.strictEqual(reciprocalDesignator(ident), other, ident);
});

test('runway ends from the end records, the listed designators, the other end, or none', () => {
  const end = (side, ident, heading, elevation) => ({ side, ident, heading, elevation });
  const cases = [
    { name: 'both end records; the listing does not override them',
      ends: [end(1, '09', 85, 100), end(2, '27', 265, 150)], listed: { first: '08', second: '26' },
      want: [['09', 85, 100, 'end'], ['27', 265, 150, 'end']] },
    { name: 'no end records: both designators listed, no headings',
      ends: [], listed: { first: '16L', second: '34R' },
      want: [['16L', null, null, 'listed'], ['34R', null, null, 'listed']] },
    { name: 'second end listed where the reciprocal cannot be told; heading from the first',
      ends: [end(1, '18W', 180.5, 5)], listed: { first: '18W', second: '36W' },
      want: [['18W', 180.5, 5, 'end'], ['36W', 0.5, null, 'listed']] },
    { name: 'second end record only, not listed: the first is its reciprocal',
      ends: [end(2, '27', 265, 150)], listed: {},
      want: [['09', 85, null, 'reciprocal'], ['27', 265, 150, 'end']] },
    { name: 'a listing that names the known end otherwise is stale: the reciprocal',
      ends: [end(1, '10', 95, 5)], listed: { first: '09', second: '27' },
      want: [['10', 95, 5, 'end'], ['28', 275, null, 'reciprocal']] },
    { name: 'one end listed: the other is its reciprocal',
      ends: [], listed: { first: '04', second: '' },
      want: [['04', null, null, 'listed'], ['22', null, null, 'reciprocal']] },
    { name: 'one end listed without a reciprocal: the other is UNKN',
      ends: [], listed: { first: 'H1', second: '' }, place: 2,
      want: [['H1', null, null, 'listed'], ['UNKN2', null, null, 'unknown']] },
    { name: 'an end record without a reciprocal keeps the reciprocal heading',
      ends: [end(1, 'H1', 10, 5)], listed: {}, place: 3,
      want: [['H1', 10, 5, 'end'], ['UNKN3', 190, null, 'unknown']] },
    { name: 'no designator anywhere: both UNKN, the runway place and a letter for the end',
      ends: [], listed: { first: '', second: '' }, place: 2,
      want: [['UNKN2A', null, null, 'unknown'], ['UNKN2B', null, null, 'unknown']] },
  ];
  for (const c of cases) {
    const got = runwayEnds(c.ends, c.place || 1, c.listed).map((e) => [e.ident, e.heading, e.elevation, e.from]);
    assert.deepStrictEqual(got, c.want, c.name);
  }
});

test('a helipad among an airplane field\'s runways is told by the name of an end', () => {
  const end = (side, ident) => ({ side, ident, heading: null, elevation: null });
  const cases = [
    { name: 'first end record H1, second end unnamed', ends: [end(1, 'H1')], listed: {}, want: true },
    { name: 'both end records H2', ends: [end(1, 'H2'), end(2, 'H2')], listed: {}, want: true },
    { name: 'only listed, as H1 and nothing', ends: [], listed: { first: 'H1', second: '' }, want: true },
    { name: 'a bare H', ends: [end(1, 'H')], listed: {}, want: true },
    { name: 'H and a two-digit number', ends: [end(1, 'H06')], listed: {}, want: true },
    { name: 'the second end named H1', ends: [end(2, 'H1')], listed: {}, want: true },
    // Helicopter strips and pads under other names.
    { name: 'a number with H after it (BR1490 03H/21H)', ends: [end(1, '03H'), end(2, '21H')], listed: {}, want: true },
    { name: 'one digit with H after it (2H/20H)', ends: [end(1, '2H'), end(2, '20H')], listed: {}, want: true },
    { name: 'H before a number and a side (YBOK H09L/H27R)', ends: [end(1, 'H09L'), end(2, 'H27R')], listed: {}, want: true },
    { name: 'H before a number and a letter (H18A/H36D)', ends: [], listed: { first: 'H18A', second: 'H36D' }, want: true },
    { name: 'a pad named HI (57AZ)', ends: [end(1, 'HI')], listed: {}, want: true },
    { name: 'a side letter is no H (09L/27R)', ends: [end(1, '09L'), end(2, '27R')], listed: {}, want: false },
    { name: 'a grass strip (09G/27G)', ends: [end(1, '09G'), end(2, '27G')], listed: {}, want: false },
    { name: 'a numbered runway', ends: [end(1, '09'), end(2, '27')], listed: {}, want: false },
    { name: 'a runway neither source names', ends: [], listed: { first: '', second: '' }, want: false },
    { name: 'a lettered runway', ends: [end(1, 'N'), end(2, 'S')], listed: {}, want: false },
  ];
  for (const c of cases) assert.strictEqual(isHelipad(c.ends, c.listed), c.want, c.name);
});

test('helipads are left out of an airport\'s runways, and an unnamed runway counts only those kept', () => {
  const end = (side, ident, heading) => ({ side, ident, heading, elevation: null });
  const runways = [
    { id: 'numbered', ends: [end(1, '09', 85), end(2, '27', 265)], listed: {} },
    { id: 'helipad', ends: [end(1, 'H1', null)], listed: { first: 'H1', second: '' } },
    { id: 'unnamed', ends: [], listed: {} },
    { id: 'second helipad', ends: [], listed: { first: 'H2', second: 'H2' } },
  ];
  const got = airportRunways(runways).map((r) => [r.id, r.runwayEnds[0].ident, r.runwayEnds[1].ident]);
  assert.deepStrictEqual(got, [['numbered', '09', '27'], ['unnamed', 'UNKN2A', 'UNKN2B']]);
  assert.deepStrictEqual(airportRunways([runways[1], runways[3]]), [], 'a field with nothing but helipads');
});

test('a water runway is told by either source\'s surface', () => {
  const cases = [
    { name: 'the primary source says water (Juneau 08W/26W)', surface: 'water', listed: { surface: 'Water' }, want: true },
    { name: 'only the primary source says so', surface: 'water', listed: {}, want: true },
    { name: 'the second source, with a condition', surface: 'unknown', listed: { surface: 'WATER-E' }, want: true },
    { name: 'the second source\'s abbreviation', surface: 'unknown', listed: { surface: 'WAT' }, want: true },
    { name: 'a seasonal lane', surface: 'unknown', listed: { surface: 'Summer water.' }, want: true },
    { name: 'asphalt', surface: 'unknown', listed: { surface: 'Asphalt' }, want: false },
    { name: 'a word that only starts like water', surface: 'unknown', listed: { surface: 'WATTLE' }, want: false },
    { name: 'no surface anywhere', surface: null, listed: {}, want: false },
  ];
  for (const c of cases) assert.strictEqual(isWaterRunway(c.surface, c.listed), c.want, c.name);
});

test('water runways are left out of an airport\'s runways like helipads', () => {
  const end = (side, ident, heading) => ({ side, ident, heading, elevation: null });
  const runways = [
    { id: 'asphalt', surface: 'unknown', ends: [end(1, '08', 105), end(2, '26', 285)], listed: { surface: 'Asphalt' } },
    { id: 'water', surface: 'water', ends: [], listed: { first: '08W', second: '26W', surface: 'Water' } },
    { id: 'unnamed', surface: 'grass', ends: [], listed: {} },
  ];
  const got = airportRunways(runways).map((r) => [r.id, r.runwayEnds[0].ident, r.runwayEnds[1].ident]);
  assert.deepStrictEqual(got, [['asphalt', '08', '26'], ['unnamed', 'UNKN2A', 'UNKN2B']]);
  assert.deepStrictEqual(airportRunways([runways[1]]), [], 'a field with nothing but water runways');
});

test('a runway the ids do not join is matched only to the one free runway that fits', () => {
  const listing = (id, first, second, length) => ({ id, first, second, length });
  const airport = [listing('1', '09', '27', 3000), listing('2', '18', '36', 2500), listing('3', '04', '22', 2500)];
  const end = (side, ident) => ({ side, ident });
  const cases = [
    { name: 'by both designators', ends: [end(1, '18'), end(2, '36')], length: 9999, taken: [], want: '2' },
    { name: 'by the one designator known', ends: [end(2, '27')], length: 9999, taken: [], want: '1' },
    { name: 'by length where no end is known', ends: [], length: 3000, taken: [], want: '1' },
    { name: 'designators decide over length', ends: [end(1, '04')], length: 3000, taken: [], want: '3' },
    { name: 'not a runway an id already joined', ends: [end(1, '09')], length: 3000, taken: ['1'], want: null },
    { name: 'not when two fit', ends: [], length: 2500, taken: [], want: null },
    { name: 'not when none fits', ends: [end(1, '10')], length: 3000, taken: [], want: null },
    { name: 'not at an airport the listing lacks', ends: [], length: 3000, taken: [], want: null, none: true },
  ];
  for (const c of cases) {
    const got = listedByPlace(c.none ? undefined : airport, c.ends, c.length, new Set(c.taken));
    assert.strictEqual(got ? got.id : null, c.want, c.name);
  }
});

test('pads and runways shorter than 150 ft by both sources are left out like helipads', () => {
  const end = (side, ident, heading) => ({ side, ident, heading, elevation: null });
  const runways = [
    { id: 'runway', lengthFt: 2500, ends: [end(1, '09', 85), end(2, '27', 265)], listed: {} },
    { id: 'square pad (LFAC)', lengthFt: 42, ends: [], listed: {} },
    { id: 'short by both (SDRU 15/33)', lengthFt: 31, ends: [end(1, '15', 150)], listed: { length: 31 } },
    { id: 'short by the first only', lengthFt: 98, ends: [], listed: { length: 980 } },
    { id: 'no length', lengthFt: null, ends: [], listed: {} },
    { id: 'the shortest kept', lengthFt: 150, ends: [], listed: {} },
  ];
  const got = airportRunways(runways).map((r) => [r.id, r.runwayEnds[0].ident]);
  assert.deepStrictEqual(got, [['runway', '09'], ['short by the first only', 'UNKN2A'], ['no length', 'UNKN3A'],
    ['the shortest kept', 'UNKN4A']]);
  assert.deepStrictEqual(airportRunways([runways[1]]), [], 'a field with nothing but a pad');
});

test('a record the id joins is another runway\'s when none of its designators is near the runway\'s', () => {
  const end = (side, ident) => ({ side, ident });
  const cases = [
    { name: 'another runway (HEBA 04/22 and the pad 14S/32S)', ends: [end(1, '04'), end(2, '22')],
      listing: { first: '14S', second: '32S' }, want: true },
    { name: 'the same designators', ends: [end(1, '14R'), end(2, '32L')], listing: { first: '14R', second: '32L' }, want: false },
    { name: 'renumbered by one (EDDR 08/26, 09/27 in the listing)', ends: [end(1, '08'), end(2, '26')],
      listing: { first: '09', second: '27' }, want: false },
    { name: 'renumbered across north (HEOW 36R/18L, 01/19)', ends: [end(1, '36R'), end(2, '18L')],
      listing: { first: '01', second: '19' }, want: false },
    { name: 'the ends the other way round (KAPC 01L/19R, 18R/36L)', ends: [end(1, '01L'), end(2, '19R')],
      listing: { first: '18R', second: '36L' }, want: false },
    { name: 'one end near (KLWT 03/1, 02/20)', ends: [end(1, '03'), end(2, '1')], listing: { first: '02', second: '20' },
      want: false },
    { name: 'three apart', ends: [end(1, '04')], listing: { first: '07', second: '25' }, want: true },
    { name: 'no numbered designator to tell by', ends: [end(1, 'N')], listing: { first: '14', second: '32' }, want: false },
    { name: 'no listing', ends: [end(1, '04')], listing: undefined, want: false },
  ];
  for (const c of cases) assert.strictEqual(namesAnotherRunway(c.ends, c.listing), c.want, c.name);
});
