"""Static takeoff power: a temperature limit in pressure altitude and, for each of
the six altitude points 0, 2000 .. 10000 ft, one fit in OAT at or below the limit
and one above it (percent).

Table kinds of this family (the temperature limit itself is a quoted "fit" named
in [chart] limit, read with the band above at a band boundary):

- "power_side": `side` ("at_or_below" or "above") and six `[[table.lines]]`, each
  with `bands` (quoted), or `edges`/`degrees` with optional `[[...quoted]]` bands.

Target surface, from the quoted curves of the chart named by [chart] shape (its
0 ft sides and its 10000 ft at-or-below side) and the chart's own limit TL(a):
at or below, (1 - a/10000) * Q0b(t - TL(a) + TL0) + a/10000 * Q10b(t - TL(a) + TL10);
above, that value at TL(a) plus Q0a(t - TL(a) + TL0) - Q0a(TL0), so that the
sides meet at the limit. Each fitted side is pinned at TL(a) to the other side's
value there. [[anchor]] entries (a quoted result at a pressure altitude between
two points and a temperature) pin the fit of the upper point so that the
interpolated result is the quoted value.

Checks: sides meeting at each point's limit within `limit_tolerance`; adjacent
bands within `edge_tolerance`; outer bands of degree 0 or 1; anchors reproduced;
no step at the limit larger than `largest_jump` (every 50 ft); quoted jumps within their tolerance.
"""
from __future__ import annotations

from core.model import ChartError, FitList

from . import takeoff_common as tc

ALTITUDES = [0, 2000, 4000, 6000, 8000, 10000]
TEMPERATURE_RANGE = (-50.0, 55.0)


def _tables_of(data):
    return {t["name"]: t for t in data.get("table", [])}


def _limit(data, where):
    from core.bandlist import parse_band_list
    name = data["chart"]["limit"]
    return parse_band_list(_tables_of(data)[name]["bands"], f"{where} {name}")


def _shape(src):
    chart = src.data["chart"]
    name = chart.get("shape")
    data = src.data if not name or name == src.path.name else tc.sibling(src, name)
    where = f"{src.rel} shape"
    sides = {t["side"]: t for t in data["table"] if t.get("kind") == "power_side"}
    try:
        q0b = tc.quoted_fit(sides["at_or_below"]["lines"][0], where)
        q10b = tc.quoted_fit(sides["at_or_below"]["lines"][5], where)
        q0a = tc.quoted_fit(sides["above"]["lines"][0], where)
    except KeyError:
        raise ChartError(f"{where}: the shape chart needs both sides") from None
    if None in (q0b, q10b, q0a):
        raise ChartError(f"{where}: the shape chart needs quoted 0 ft sides and a quoted 10000 ft side")
    tl = _limit(data, where)
    return q0b, q10b, q0a, tl.value(0.0), tl.value(10000.0)


def _below_target(src, a):
    q0b, q10b, _, tl0, tl10 = _shape(src)
    tl = _limit(src.data, src.rel).value(float(a))
    r = a / 10000.0
    return lambda t: (1 - r) * q0b.value(t - tl + tl0) + r * q10b.value(t - tl + tl10)


def _above_target(src, a, at_limit):
    _, _, q0a, tl0, _ = _shape(src)
    tl = _limit(src.data, src.rel).value(float(a))
    return lambda t: at_limit + q0a.value(t - tl + tl0) - q0a.value(tl0)


def _anchor_pins(src, side, k, other_fits):
    """Pins on the fit of point k from the quoted results between points k-1 and k."""
    pins = []
    tl = _limit(src.data, src.rel)
    offset = float(src.data["chart"].get("offset_after_interpolation", 0.0))
    for an in src.data.get("anchor", []):
        alt, oat, power = float(an["pressure_altitude"]), float(an["oat"]), float(an["power"])
        an_side = "above" if oat > tl.value(alt) else "at_or_below"
        upper = next(i for i, a in enumerate(ALTITUDES) if alt < a)
        if an_side != side or upper != k:
            continue
        lower_fit = other_fits[k - 1]
        r = (ALTITUDES[k] - alt) / 2000.0
        value = (power - offset - r * lower_fit.value(oat)) / (1.0 - r)
        pins.append((oat, value))
    return pins


def _jump_pins(src, k, partner):
    """Pins on the above-the-limit fit of point k from the quoted jumps between k and k+1.

    Between two altitude points both sides are read with the side chosen at the
    case's altitude, so the result jumps at the limit by
    J = r (A_k - B_k) + (1 - r) (A_k+1 - B_k+1) at t = TL(a), r the weight of point k.
    The pin sets A_k there so that J is the quoted size, with point k+1 at its target.
    """
    pins = []
    tl = _limit(src.data, src.rel)
    for j in src.data.get("jump", []):
        a, size = float(j["pressure_altitude"]), float(j["size"])
        if k + 1 >= len(ALTITUDES) or not ALTITUDES[k] < a < ALTITUDES[k + 1]:
            continue
        t = tl.value(a)
        r = (ALTITUDES[k + 1] - a) / 2000.0
        up = k + 1
        a_up = _above_target(src, ALTITUDES[up], partner[up].value(tl.value(float(ALTITUDES[up]))))(t)
        value = partner[k].value(t) + (size - (1.0 - r) * (a_up - partner[up].value(t))) / r
        pins.append((t, value))
    return pins


def jump_at(src, below, above, a):
    """The step of the result at the limit at pressure altitude a (above less at-or-below)."""
    t = _limit(src.data, src.rel).value(a)

    def result(fits):
        pts = [f.value(t) for f in fits]
        k = next((i for i in range(1, 5) if a < ALTITUDES[i]), 5)
        return pts[k] - ((ALTITUDES[k] - a) / 2000.0) * (pts[k] - pts[k - 1])
    return result(above) - result(below)


def _build_side(t, src, partner=None):
    where = f"{src.rel} {t['name']}"
    items = t["lines"]
    if len(items) != 6:
        raise ChartError(f"{where}: needs six altitude points")
    tl = _limit(src.data, src.rel)
    fits = []
    for k, (it, a) in enumerate(zip(items, ALTITUDES)):
        lim = tl.value(float(a))
        q = tc.quoted_fit(it, where)
        if q is not None:
            fits.append(q)
            continue
        edges, degrees = tc.layout_of(it, f"{where}, {a} ft")
        fixed = tc.partly_quoted(it, where)
        pins = _anchor_pins(src, t["side"], k, fits)
        if t["side"] == "above":
            pins += _jump_pins(src, k, partner)
        if t["side"] == "at_or_below":
            target = _below_target(src, a)
            value_at_limit = target(lim)
        else:
            value_at_limit = partner[k].value(lim)
            target = _above_target(src, a, value_at_limit)
        layout = tc.BandFit(edges, [[0.0]] * len(degrees))
        if layout.band_index(lim) not in fixed:
            pins.append((lim, value_at_limit))
        fits.append(tc.fit_scaled(edges, degrees, target, *TEMPERATURE_RANGE, fixed=fixed, pins=pins))
    return FitList(t["name"], fits, [f"{a} ft" for a in ALTITUDES])


_built: dict = {}


def build_table(t: dict, src):
    if t.get("kind") != "power_side":
        return None
    sides = {s["side"]: s for s in src.tables if s.get("kind") == "power_side"}
    key = src.rel
    if key not in _built:
        below = _build_side(sides["at_or_below"], src)
        above = _build_side(sides["above"], src, below.fits)
        _built[key] = {"at_or_below": below, "above": above}
    return _built[key][t["side"]]


def check(tables, src) -> list[str]:
    _built.pop(src.rel, None)
    problems = []
    chart = src.data["chart"]
    sides = {}
    declared = _tables_of(src.data)
    for table in tables:
        s = declared.get(table.name, {})
        if s.get("kind") == "power_side":
            sides[s["side"]] = table
    tl = _limit(src.data, src.rel)
    lim_tol = float(chart["limit_tolerance"])
    edge_tol = float(chart["edge_tolerance"])
    for k, a in enumerate(ALTITUDES):
        lim = tl.value(float(a))
        gap = abs(sides["at_or_below"].fits[k].value(lim) - sides["above"].fits[k].value(lim))
        if gap > lim_tol:
            problems.append(f"{a} ft: the sides differ by {gap:.6g} at the limit {lim:.4f} deg C")
    for side, table in sides.items():
        for k, f in enumerate(table.fits):
            if tc.max_edge_jump(f) > edge_tol:
                problems.append(f"{table.name}, {ALTITUDES[k]} ft: adjacent bands differ by more than {edge_tol}")
            if not tc.first_last_linear(f):
                problems.append(f"{table.name}, {ALTITUDES[k]} ft: an outer band is not a line or a constant")
    offset = float(chart.get("offset_after_interpolation", 0.0))
    for an in src.data.get("anchor", []):
        alt, oat, power = float(an["pressure_altitude"]), float(an["oat"]), float(an["power"])
        side = sides["above" if oat > tl.value(alt) else "at_or_below"]
        pts = [f.value(oat) for f in side.fits]
        k = next((i for i in range(1, 5) if alt < ALTITUDES[i]), 5)
        got = pts[k] - ((ALTITUDES[k] - alt) / 2000.0) * (pts[k] - pts[k - 1]) + offset
        if abs(got - power) > 1e-9:
            problems.append(f"quoted result {power} at {alt:g} ft, {oat} deg C comes out {got!r}")
    steps = [(a, jump_at(src, sides["at_or_below"].fits, sides["above"].fits, float(a)))
             for a in range(0, 10001, 50)]
    largest = float(chart["largest_jump"])
    a_max, j_max = max(steps, key=lambda s: abs(s[1]))
    if abs(j_max) > largest:
        problems.append(f"the result jumps by {j_max:.3f} at the limit at {a_max} ft, more than {largest}")
    for j in src.data.get("jump", []):
        a, size = float(j["pressure_altitude"]), float(j["size"])
        got = jump_at(src, sides["at_or_below"].fits, sides["above"].fits, a)
        if abs(got - size) > float(j["tolerance"]):
            problems.append(f"the jump at the limit at {a:g} ft is {got:.3f}, not about {size}")
    return problems
