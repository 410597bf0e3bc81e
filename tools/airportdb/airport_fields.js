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

module.exports = { otherIdentifierForm };
