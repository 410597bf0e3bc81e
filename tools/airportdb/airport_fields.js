'use strict';
// What the builder makes of an airport's identifiers.

// The other form of an airport's identifier that a pilot may type: US fields are known both
// by the local code and by the code with a K before it (80D and K80D, 00S and K00S), and the
// sources keep one as the identifier and the other among the airport's codes. `forms` are
// the airport's other codes (in the identifier box's letters); the one that is the
// identifier with a K added or taken away is the other form; null when none is.
function otherIdentifierForm(ident, forms) {
  for (const f of forms) {
    if (!f || f === ident) continue;
    if (f === `K${ident}` || ident === `K${f}`) return f;
  }
  return null;
}

// The airports of the second source that the primary has no record of, each as a row of the
// primary's airports table: the second source's identifier, name, position, elevation,
// country and region. Their runway keys follow the primary's largest id in the order of the
// identifiers, so that no key is an airport's of the primary and a rebuild gives the same
// keys. The second source writes an elevation it lacks as 0 (for about two in three of its
// zeros the primary gives another figure), so a 0 there is no elevation.
function listedOnlyAirportRecords(primaryAirports, airfields) {
  const primaryIdentifiers = new Set(primaryAirports.map((a) => a.icao));
  const countryNames = new Map();
  for (const a of primaryAirports) if (!countryNames.has(a.country_code)) countryNames.set(a.country_code, a.country);
  let key = primaryAirports.reduce((most, a) => Math.max(most, a.id), 0);
  return airfields.filter((f) => !primaryIdentifiers.has(f.identifier))
    .sort((x, y) => (x.identifier < y.identifier ? -1 : x.identifier > y.identifier ? 1 : 0))
    .map((f) => ({
      id: ++key, icao: f.identifier, faa: null, local: f.localCode || null, name: f.name, type: f.type,
      latitude: f.latitude, longitude: f.longitude, elevation_ft: f.elevation === 0 ? null : f.elevation,
      country: countryNames.get(f.country) ?? f.country, country_code: f.country, state: f.region || null,
      city: f.municipality || null, fromListing: true,
    }));
}

module.exports = { otherIdentifierForm, listedOnlyAirportRecords };
