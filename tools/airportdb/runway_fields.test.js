'use strict';
// Runs with `node --test` (CTest: airportdb_runway_fields).
const test = require('node:test');
const assert = require('node:assert');
const { surfaceCode, reciprocalDesignator, runwayEnds } = require('./runway_fields');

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
    ['asphalt-concrete', 'ASPH-CONC'],
    ['TURF/GRVL', 'TURF-DIRT'],
    ['ASPH-G', 'ASPH-G'],
    ['conc-p', 'CONC-P'],
    ['Grass, good', 'TURF-G'],
    ['asphalt asphalt', 'ASPH'],
    ['unknown', ''],
    ['water', ''],
    ['metal', ''],
    ['G', ''],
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

test('runway ends: both from the source, one taken from the other, or none', () => {
  const first = { side: 1, ident: '09', heading: 85, elevation: 100 };
  const second = { side: 2, ident: '27', heading: 265, elevation: 150 };
  assert.deepStrictEqual(runwayEnds([first, second], 1).map((e) => [e.ident, e.heading, e.elevation]),
    [['09', 85, 100], ['27', 265, 150]]);
  assert.deepStrictEqual(runwayEnds([second], 1).map((e) => [e.ident, e.heading, e.elevation, e.derived]),
    [['09', 85, null, true], ['27', 265, 150, false]]);
  assert.deepStrictEqual(runwayEnds([{ side: 1, ident: '17', heading: 180.5, elevation: 5 }], 1)
    .map((e) => [e.ident, e.heading]), [['17', 180.5], ['35', 0.5]]);
  assert.deepStrictEqual(runwayEnds([{ side: 1, ident: 'H1', heading: 10, elevation: 5 }], 3)
    .map((e) => [e.ident, e.heading]), [['H1', 10], ['UNKN3', 190]]);
  assert.deepStrictEqual(runwayEnds([], 2).map((e) => [e.ident, e.heading, e.elevation]),
    [['UNKN2', null, null], ['UNKN2', null, null]]);
});
