"""The readable band-list notation of the chart sources.

A band list is one band a line, from the lowest band up:

    below -15 : 12.45*OAT + 2378.8
    from -15  : 0.025*OAT^2 + 13.9*OAT + 2394.9
    from 5    : 0.28*OAT^2 + 8.5*OAT + 2415.5

"below e" opens the list (the band without lower bound, up to the first edge),
"from e" starts each further band at its edge; a list of one band is written
"all : <poly>". A polynomial is a sum of terms "c", "c*X" or "c*X^p" in one
variable name (any identifier), p from 2 to 4; signs between terms as written.
"#" starts a comment.
"""
from __future__ import annotations

import re

from .model import BandFit, ChartError

_TERM = re.compile(r"""\s*(?P<sign>[+-])?\s*(?P<num>(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?)
                       (\s*\*\s*(?P<var>[A-Za-z_]\w*)(\s*\^\s*(?P<pow>\d))?)?\s*""", re.X)


def parse_poly(text: str, where: str) -> list[float]:
    text = text.strip().replace("\u2212", "-").replace("\u00b7", "*")
    coeffs = [0.0] * 5
    pos, degree, first = 0, 0, True
    while pos < len(text):
        m = _TERM.match(text, pos)
        if not m or m.end() == pos or (not first and not m.group("sign")):
            raise ChartError(f"{where}: cannot read polynomial {text!r} at {text[pos:]!r}")
        value = float(m.group("num"))
        if m.group("sign") == "-":
            value = -value
        p = 0 if not m.group("var") else int(m.group("pow") or 1)
        if p > 4:
            raise ChartError(f"{where}: power {p} above 4 in {text!r}")
        coeffs[p] += value
        degree = max(degree, p)
        pos, first = m.end(), False
    if first:
        raise ChartError(f"{where}: empty polynomial")
    return coeffs[:degree + 1]


def parse_band_list(text: str, where: str) -> BandFit:
    below = None
    edges: list[float] = []
    bands: list[list[float]] = []
    for raw in text.splitlines():
        line = raw.split("#", 1)[0].strip()
        if not line:
            continue
        head, sep, poly = line.partition(":")
        if not sep:
            raise ChartError(f"{where}: line {line!r} lacks ':'")
        words = head.split()
        if words == ["all"]:
            if bands:
                raise ChartError(f"{where}: 'all' must be the only band")
            bands.append(parse_poly(poly, where))
            below = "all"
            continue
        if len(words) != 2 or words[0] not in ("below", "from") or below == "all":
            raise ChartError(f"{where}: line {line!r} must start with 'below e' or 'from e'")
        edge = float(words[1].replace("\u2212", "-"))
        if words[0] == "below":
            if bands:
                raise ChartError(f"{where}: 'below' only on the first line")
            below = edge
        else:
            if not bands:
                raise ChartError(f"{where}: the list must open with 'below e'")
            if not edges and edge != below:
                raise ChartError(f"{where}: the first 'from' must repeat the edge of 'below'")
            edges.append(edge)
        bands.append(parse_poly(poly, where))
    if not bands:
        raise ChartError(f"{where}: empty band list")
    fit = BandFit(edges, bands)
    fit.validate(where)
    return fit


def format_band_list(fit: BandFit, var: str) -> str:
    """The notation back, for comments in the generated files."""
    def poly(c: list[float]) -> str:
        parts = []
        for p in range(len(c) - 1, -1, -1):
            if c[p] == 0.0 and not (p == 0 and not parts):
                continue
            mag = repr(abs(c[p]))
            term = mag if p == 0 else f"{mag}*{var}" + (f"^{p}" if p > 1 else "")
            sign = "-" if c[p] < 0 else "+"
            parts.append((sign if parts else ("-" if sign == "-" else "")) + ("" if not parts else " ") + term)
        return " ".join(parts)
    if not fit.edges:
        return f"all : {poly(fit.bands[0])}"
    lines = [f"below {fit.edges[0]:g} : {poly(fit.bands[0])}"]
    for e, c in zip(fit.edges, fit.bands[1:]):
        lines.append(f"from {e:g} : {poly(c)}")
    return "\n".join(lines)
