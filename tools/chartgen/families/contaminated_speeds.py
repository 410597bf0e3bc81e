"""Wet-runway and standing-water takeoff speed charts (V1, V2): staircases of whole
knots along each cell's band map.

A speed cell is a staircase in temperature: plateaus at whole knots joined by
ramps. Its band map (quoted for every cell) fixes the form of every band and the
edges between them; the values at the edges are whole knots, so a cell follows
from its edge values and the slopes of its two open end bands. For every cell
that is not quoted the module picks, by dynamic programming over the edge values,
the staircase the map allows that lies nearest a target surface:
    target(step, weight, T) = V0(weight index + step/1000 x weight_shift,
                                 T + step/1000 x temp_shift) + step/1000 x add
V0 being the quoted 0-ft cells (linear between weight points, the heaviest pair
extended). Quoted readings under `values` are met exactly.

Band shapes (direction +1 for V1, which rises with temperature, -1 for V2):
  const   a plateau
  line    inner: a slope of inner_slopes (signed) whose rise over the band is a
          whole number of knots; open below: a slope of first_slopes; open above:
          a slope of last_slopes (long_last_slopes when the band begins below 45)
  quad    inner, rising (or falling) by 1 or 2 kt; x^2 term quad_c2 (smaller
          when the band is short) with the sign of the rise
  cubic   inner, by 1 or 2 kt: the smooth step v + r(3s^2 - 2s^3), s = (T - a)/w,
          with zero slope at both ends, its coefficients to six significant digits;
          or, where the table has a cubic catalogue, the catalogue's (c3, c2, c1)
          for the band it spans, its constant term meeting both plateaus

Table keys: name, temperature, direction, [table.maps] ("<step>" = ten maps such
as "l -15 c 15 l 45 l"; c constant, l line, q quadratic, k cubic),
[[table.cells]] (quoted), fixed (list of {steps, weights, value}: constant cells),
first_slopes, inner_slopes, last_slopes, long_last_slopes, quad_c2, levels
([least, greatest] knot), target ({weight_shift, temp_shift, add}), values
([{step, weight, oat, expect}]), same ([{step, weights = [a, b]}]: b as a;
[{step, like, weights}]: those weights as at step `like`; [{cell = [step,
weight], as = [step, weight]}]), cubic_rises (kt, default [1, 2]), plateaus ([least, greatest] knots of a
constant band of a generated cell; default levels),
extra_inner_slopes ([{steps, weights, slopes}]: further inner line slopes those
cells may use), first_slopes_of ([{steps, weights, slopes}]: the slopes open below
for those cells, in place of first_slopes), last_slopes_of (the same for the band
open above), cubics ([[from, to, c3, c2, c1]]: the cubic catalogue), decimals (of
the constant terms the module computes; default 6), digits (significant digits of
every coefficient, checked; the module rounds to them), join_tolerance, not_above ({table, hot}: a speed chart of the same source that the
generated cells stay under wherever their maps allow, from the coldest temperature up
to ISA + hot at each step: V1 under V2),
counts ({bands, constant, linear, quadratic, cubic}).
"""
from __future__ import annotations

import numpy as np

from core.bandlist import parse_band_list
from core.model import ALTITUDE_STEPS, WEIGHT_POINTS, AltitudeStepChart, BandFit, ChartError, eval_band

FORMS = {"c": 0, "l": 1, "q": 2, "k": 3}
GRID = np.arange(-45.0, 55.0001, 1.0)
CEILING_WEIGHT = 1.0e9  # cost of a knot squared above the ceiling (not_above): kept wherever a map allows
INF = float("inf")


def parse_map(text: str, where: str):
    words = text.split()
    if len(words) % 2 != 1:
        raise ChartError(f"{where}: band map {text!r} must alternate forms and edges")
    try:
        forms = [w for w in words[0::2]]
        degrees = [FORMS[w] for w in forms]
        edges = [float(w) for w in words[1::2]]
    except (KeyError, ValueError):
        raise ChartError(f"{where}: cannot read the band map {text!r}") from None
    return edges, forms, degrees


def _index(c: dict, where: str) -> tuple[int, int]:
    try:
        return ALTITUDE_STEPS.index(int(c["step"])), WEIGHT_POINTS.index(int(c["weight"]))
    except (KeyError, ValueError):
        raise ChartError(f"{where}: a cell needs a step of 0..10000 ft and a weight point") from None


def _label(i: int, k: int) -> str:
    return f"{ALTITUDE_STEPS[i]} ft, {WEIGHT_POINTS[k]} lb"


def _sig(v: float, digits: int = 6) -> float:
    return 0.0 if v == 0 else float(f"{v:.{digits}g}") + 0.0


def _round(v: float) -> float:
    return float(round(v, 6)) + 0.0


# ---- band shapes ---------------------------------------------------------------

def _line(a: float, va: float, s: float, shapes: Shapes) -> list[float]:
    return [shapes.term(va - s * a), s]


def _quad(a: float, b: float, va: float, vb: float, shapes: Shapes) -> list[float]:
    w, r = b - a, vb - va
    c2 = np.sign(r) * min(shapes.c2, abs(r) / (w * w))
    c2 = shapes.coef(c2)
    c1 = shapes.coef(r / w - c2 * (a + b))
    return [shapes.term(va - c1 * a - c2 * a * a), c1, c2]


def _catalogue_cubics(a: float, b: float, va: float, shapes: Shapes) -> list[tuple[int, list[float]]]:
    """The catalogue's cubics on [a, b) that start from va: (value at b, coefficients),
    the constant term halfway between what the two plateaus ask of it."""
    out = []
    for c3, c2, c1 in shapes.cubics.get((a, b), []):
        da, db = (eval_band([0.0, c1, c2, c3], x) for x in (a, b))
        rise = int(round(db - da))
        if shapes.direction * rise not in shapes.cubic_rises:
            continue
        vb = va + rise
        out.append((vb, [shapes.term(((va - da) + (vb - db)) / 2), c1, c2, c3]))
    return out


def _cubic(a: float, b: float, va: float, vb: float) -> list[float]:
    w, r = b - a, vb - va
    # v + r (3 s^2 - 2 s^3), s = (T - a) / w, expanded in T
    p = np.polynomial.polynomial
    s = np.array([-a / w, 1.0 / w])
    poly = p.polyadd([va], r * p.polysub(3 * p.polypow(s, 2), 2 * p.polypow(s, 3)))
    return [_sig(float(c)) for c in poly]


# ---- one cell --------------------------------------------------------------------

class Shapes:
    def __init__(self, t: dict):
        self.direction = int(t.get("direction", 1))
        self.first = [float(s) for s in t.get("first_slopes", [])]
        self.inner = [float(s) for s in t.get("inner_slopes", [])]
        self.last = [float(s) for s in t.get("last_slopes", [])]
        self.long_last = [float(s) for s in t.get("long_last_slopes", self.last)]
        self.c2 = float(t.get("quad_c2", 0.005))
        self.levels = [int(v) for v in t.get("levels", [90, 125])]
        self.cubic_rises = [int(r) for r in t.get("cubic_rises", [1, 2])]
        self.plateaus = [int(v) for v in t.get("plateaus", self.levels)]
        self.decimals = int(t.get("decimals", 6))
        self.digits = int(t["digits"]) if "digits" in t else None
        self.cubics = {}
        for k in t.get("cubics", []):
            self.cubics.setdefault((float(k[0]), float(k[1])), []).append(tuple(float(x) for x in k[2:5]))

    def term(self, v: float) -> float:
        """A constant term the module computes, to the table's decimals and digits."""
        v = float(round(v, self.decimals)) + 0.0
        return _sig(v, self.digits) if self.digits else v

    def coef(self, v: float) -> float:
        v = _round(v)
        return _sig(v, self.digits) if self.digits else v


def _err(values: np.ndarray, target: np.ndarray) -> float:
    return float(np.sum((values - target) ** 2))


def synthesize_cell(edges, forms, target, shapes: Shapes, anchors, where, slack: float = 0.0,
                    extra_slopes=(), first_slopes=None, upper=None, last_slopes=None) -> BandFit:
    """The staircase nearest `target` (on GRID) that the map allows; anchors: [(oat, value)],
    met within `slack` by the staircase and then exactly by moving the constant term of
    the band that holds them. `upper` (on GRID, inf where free): a ceiling that the
    staircase is kept under wherever the map allows."""
    n = len(edges)
    levels = list(range(shapes.levels[0], shapes.levels[1] + 1))
    bounds = [-INF] + list(edges) + [INF]
    masks = [(GRID >= bounds[b]) & (GRID < bounds[b + 1]) for b in range(n + 1)]

    def penalty(b: int, coeffs) -> float:
        cost = 0.0
        for oat, value in anchors:
            if bounds[b] <= oat < bounds[b + 1] and abs(eval_band(coeffs, oat) - value) > slack + 1e-9:
                cost += 1e9
        return cost

    def band_cost(b: int, coeffs) -> float:
        t = GRID[masks[b]]
        vals = np.array([eval_band(coeffs, float(x)) for x in t]) if len(t) else np.array([])
        over = 0.0
        if upper is not None and len(t):
            over = CEILING_WEIGHT * float(np.sum(np.maximum(0.0, vals - upper[masks[b]]) ** 2))
        return _err(vals, target[masks[b]]) + penalty(b, coeffs) + over

    def plateau_ok(v) -> bool:
        return shapes.plateaus[0] <= v <= shapes.plateaus[1]

    if n == 0:
        if forms[0] != "c":
            raise ChartError(f"{where}: a cell of one band must be a constant")
        best = min((v for v in levels if plateau_ok(v)), key=lambda v: band_cost(0, [float(v)]))
        return BandFit([], [[float(best)]])

    # first band: cost by the value at edges[0]

    def first_options(v):
        if forms[0] == "c":
            return [[float(v)]] if plateau_ok(v) else []
        if forms[0] == "l":
            return [_line(edges[0], v, s, shapes) for s in (shapes.first if first_slopes is None else first_slopes)]
        raise ChartError(f"{where}: the band open below must be a constant or a line")

    def last_options(v):
        if forms[-1] == "c":
            return [[float(v)]] if plateau_ok(v) else []
        if forms[-1] == "l":
            slopes = shapes.last if edges[-1] >= 45 else shapes.long_last
            return [_line(edges[-1], v, s, shapes) for s in (slopes if last_slopes is None else last_slopes)]
        raise ChartError(f"{where}: the band open above must be a constant or a line")

    def inner_options(b, va):
        a, z = edges[b - 1], edges[b]
        w = z - a
        f = forms[b]
        if f == "c":
            return [(va, [float(va)])] if plateau_ok(va) else []
        out = []
        if f == "l":
            for s in list(shapes.inner) + [x for x in extra_slopes if x not in shapes.inner]:
                r = s * w
                if abs(r - round(r)) < 1e-9 and round(r) != 0:
                    out.append((va + int(round(r)), _line(a, va, s, shapes)))
        elif f == "k" and shapes.cubics:
            out.extend(_catalogue_cubics(a, z, va, shapes))
        else:
            for r in (shapes.cubic_rises if f == "k" else (1, 2)):
                vb = va + shapes.direction * r
                out.append((vb, _quad(a, z, va, vb, shapes) if f == "q" else _cubic(a, z, va, vb)))
        return [(vb, c) for vb, c in out if shapes.levels[0] <= vb <= shapes.levels[1]]

    # Dynamic programme over the value at each edge (and the slope of the band
    # below it: two neighbouring lines never share a slope, else their edge
    # would mean nothing).
    def slope_of(coeffs):
        return coeffs[1] if len(coeffs) == 2 else None

    cost = {}
    for v in levels:
        for c in first_options(v):
            key = (v, slope_of(c))
            total = band_cost(0, c)
            if key not in cost or total < cost[key][0]:
                cost[key] = (total, [c])
    for b in range(1, n):
        nxt = {}
        for (va, prev), (ca, bands) in cost.items():
            if ca >= 1e9:
                continue
            for vb, coeffs in inner_options(b, va):
                s = slope_of(coeffs)
                if s is not None and s == prev:
                    continue
                c = ca + band_cost(b, coeffs)
                if (vb, s) not in nxt or c < nxt[(vb, s)][0]:
                    nxt[(vb, s)] = (c, bands + [coeffs])
        cost = nxt
    best = None
    for (v, prev), (c, bands) in cost.items():
        for coeffs in last_options(v):
            if slope_of(coeffs) is not None and slope_of(coeffs) == prev:
                continue
            total = c + band_cost(n, coeffs)
            if best is None or total < best[0]:
                best = (total, bands + [coeffs])
    if best is None or best[0] >= 1e9:
        raise ChartError(f"{where}: no staircase of its band map meets the quoted readings")
    fit = BandFit(list(edges), [[float(x) for x in c] for c in best[1]])
    for oat, value in anchors:
        c = fit.bands[fit.band_index(oat)]
        c[0] = _round(c[0] + value - eval_band(c, oat))
    return fit


# ---- a chart -------------------------------------------------------------------------

def _ceiling_chart(t: dict, src, where: str):
    """not_above = {table, hot}: the sibling speed chart of the same source (V2 for V1)
    that the generated cells stay under at every temperature up to ISA + hot."""
    spec = t.get("not_above")
    if spec is None:
        return None
    for other in src.tables:
        if other.get("name") == spec["table"]:
            return build_table(other, src), float(spec["hot"])
    raise ChartError(f"{where}: no table {spec['table']} in this source")


def _slopes_of(t: dict, key: str, i: int, k: int):
    """The slopes a table gives cell (i, k) under `key` ({steps, weights, slopes}), or None."""
    found = None
    for e in t.get(key, []):
        if ALTITUDE_STEPS[i] in [int(v) for v in e["steps"]] and WEIGHT_POINTS[k] in [int(v) for v in e["weights"]]:
            found = [float(x) for x in e["slopes"]]
    return found


def build_table(t: dict, src):
    if t.get("kind") != "speed_staircase":
        return None
    name = t["name"]
    where = f"{src.rel} {name}"
    shapes = Shapes(t)
    maps = [[None] * 10 for _ in range(11)]
    for i, step in enumerate(ALTITUDE_STEPS):
        row = t["maps"].get(str(step))
        if row is None or len(row) != 10:
            raise ChartError(f"{where}: maps row {step} needs ten band maps")
        for k, text in enumerate(row):
            maps[i][k] = parse_map(text, f"{where}, {_label(i, k)}")
    cells = [[None] * 10 for _ in range(11)]
    for c in t.get("cells", []):
        i, k = _index(c, where)
        cells[i][k] = parse_band_list(c["bands"], f"{where}, {_label(i, k)}")
    for f in t.get("fixed", []):
        for step in f["steps"]:
            for weight in f["weights"]:
                i, k = ALTITUDE_STEPS.index(int(step)), WEIGHT_POINTS.index(int(weight))
                if cells[i][k] is None:
                    cells[i][k] = BandFit([], [[float(f["value"])]])
    for k in range(10):
        if cells[0][k] is None:
            raise ChartError(f"{where}: the 0-ft cells must be quoted")
    zero = np.array([[cells[0][k].value(float(x)) for x in GRID] for k in range(10)])
    tg = t.get("target", {})
    wshift, tshift, add = (float(tg.get(key, 0.0)) for key in ("weight_shift", "temp_shift", "add"))

    def v0(x: float, ts: np.ndarray) -> np.ndarray:
        j = min(int(np.floor(x)), 8)
        frac = x - j
        rows = np.array([np.interp(ts, GRID, zero[m]) for m in (j, j + 1)])
        return rows[0] + frac * (rows[1] - rows[0])

    anchors = {}
    for v in t.get("values", []):
        i, k = _index(v, where)
        anchors.setdefault((i, k), []).append((float(v["oat"]), float(v["expect"])))
    same_as = {}
    for s in t.get("same", []):
        if "cell" in s:
            i, k = ALTITUDE_STEPS.index(int(s["cell"][0])), WEIGHT_POINTS.index(int(s["cell"][1]))
            same_as[(i, k)] = (ALTITUDE_STEPS.index(int(s["as"][0])), WEIGHT_POINTS.index(int(s["as"][1])))
            continue
        i = ALTITUDE_STEPS.index(int(s["step"]))
        if "like" in s:
            j = ALTITUDE_STEPS.index(int(s["like"]))
            for w in s["weights"]:
                k = WEIGHT_POINTS.index(int(w))
                same_as[(i, k)] = (j, k)
        else:
            a, b = (WEIGHT_POINTS.index(int(w)) for w in s["weights"])
            same_as[(i, b)] = (i, a)
    ceiling = _ceiling_chart(t, src, where)
    for i in range(11):
        for k in range(10):
            if cells[i][k] is not None or (i, k) in same_as:
                continue
            edges, forms, _ = maps[i][k]
            target = v0(k + i * wshift, GRID + i * tshift) + i * add
            upper = None
            if ceiling is not None:
                chart, hot = ceiling
                inside = GRID <= 15.0 - 0.00198 * ALTITUDE_STEPS[i] + hot
                upper = np.where(inside, [chart.cells[i][k].value(float(x)) for x in GRID], INF)
            extra = [float(x) for e in t.get("extra_inner_slopes", [])
                     if int(ALTITUDE_STEPS[i]) in [int(v) for v in e["steps"]]
                     and WEIGHT_POINTS[k] in [int(v) for v in e["weights"]] for x in e["slopes"]]
            first = _slopes_of(t, "first_slopes_of", i, k)
            last = _slopes_of(t, "last_slopes_of", i, k)
            cells[i][k] = synthesize_cell(edges, forms, target, shapes, anchors.get((i, k), []),
                                          f"{where}, {_label(i, k)}", float(t.get("join_tolerance", 0.01)), extra,
                                          first, upper, last)
    for (i, k), (j, m) in sorted(same_as.items()):
        if cells[i][k] is None:
            cells[i][k] = cells[j][m]
    # The cells the chart gives whole, at every temperature: quoted, a stated plateau, or
    # stated to be a cell that is itself one of these. A reading under `values` gives one
    # temperature of its cell, not the cell. The engine holds every other cell in weight
    # order.
    quoted = {_index(c, where) for c in t.get("cells", [])}
    for f in t.get("fixed", []):
        quoted |= {(ALTITUDE_STEPS.index(int(s)), WEIGHT_POINTS.index(int(w))) for s in f["steps"] for w in f["weights"]}
    grown = True
    while grown:
        grown = False
        for cell, like in same_as.items():
            if like in quoted and cell not in quoted:
                quoted.add(cell)
                grown = True
    chart = AltitudeStepChart(name, t.get("temperature", "OAT"), cells,
                              [[(i, k) in quoted for k in range(10)] for i in range(11)])
    chart.extra, chart.maps, chart.anchors, chart.same, chart.shapes = t, maps, anchors, same_as, shapes
    return chart


# ---- the stated properties -------------------------------------------------------------

def _digits(v: float) -> int:
    """Significant digits of a coefficient as written (0.000333333: 6)."""
    text = f"{abs(v):.15g}"
    mantissa = text.split("e")[0].replace(".", "").lstrip("0")
    return len(mantissa.rstrip("0")) if "." in text else len(mantissa)


def shape_problem(t: dict, shapes: Shapes, cell: BandFit, i: int, k: int) -> str | None:
    """Why a band of a generated cell is not a shape the table allows for its place
    (open below, inner, open above from 45 degC or from below), or None."""
    n = len(cell.bands)
    for b, c in enumerate(cell.bands):
        if shapes.digits and any(_digits(x) > shapes.digits for x in c):
            return f"band {b + 1} has a coefficient of more than {shapes.digits} significant digits: {c}"
        degree = max([p for p, x in enumerate(c) if x != 0.0] or [0])
        if degree == 0:
            continue
        if n == 1:
            return "a cell of one band is not a plateau"
        if b == 0:
            slopes = _slopes_of(t, "first_slopes_of", i, k) or shapes.first
            if degree != 1 or c[1] not in slopes:
                return f"band open below: {c}"
        elif b == n - 1:
            lower = cell.edges[-1]
            slopes = _slopes_of(t, "last_slopes_of", i, k) or (shapes.last if lower >= 45 else shapes.long_last)
            if degree != 1 or c[1] not in slopes:
                return f"band open above from {lower:g}: {c}"
        else:
            a, z = cell.edges[b - 1], cell.edges[b]
            extra = [float(x) for e in t.get("extra_inner_slopes", [])
                     if ALTITUDE_STEPS[i] in [int(v) for v in e["steps"]]
                     and WEIGHT_POINTS[k] in [int(v) for v in e["weights"]] for x in e["slopes"]]
            if degree == 1 and c[1] not in shapes.inner + extra:
                return f"line from {a:g} to {z:g}: {c}"
            if degree == 3:
                rise = eval_band(c, z) - eval_band(c, a)
                if shapes.cubics and (c[3], c[2], c[1]) not in shapes.cubics.get((a, z), []):
                    return f"cubic from {a:g} to {z:g} not of the catalogue: {c}"
                if not any(abs(shapes.direction * rise - r) < 0.01 for r in shapes.cubic_rises):
                    return f"cubic from {a:g} to {z:g} changes by {rise:.4f} kt"
    return None


def check_chart(chart: AltitudeStepChart) -> list[str]:
    t = chart.extra
    problems = []
    tol = float(t.get("join_tolerance", 0.01))
    counts = {"bands": 0, "constant": 0, "linear": 0, "quadratic": 0, "cubic": 0}
    names = ["constant", "linear", "quadratic", "cubic"]
    quoted = {_index(c, chart.name) for c in t.get("cells", [])}
    for i in range(11):
        for k in range(10):
            cell = chart.cells[i][k]
            edges, forms, degrees = chart.maps[i][k]
            got = [max([p for p, c in enumerate(b) if c != 0.0] or [0]) for b in cell.bands]
            if cell.edges != edges or got != degrees:
                problems.append(f"{chart.name}, {_label(i, k)}: bands differ from the map")
            for g in got:
                counts["bands"] += 1
                counts[names[g]] += 1
            for b, e in enumerate(cell.edges):
                gap = abs(eval_band(cell.bands[b], e) - eval_band(cell.bands[b + 1], e))
                if gap > tol + 1e-9 and (i, k) not in quoted:
                    problems.append(f"{chart.name}, {_label(i, k)}: bands meet {gap:.4f} apart at {e:g}")
            for oat, value in chart.anchors.get((i, k), []):
                if abs(cell.value(oat) - value) > 1e-6:
                    problems.append(f"{chart.name}, {_label(i, k)}, T {oat:g}: {cell.value(oat)!r}, quoted {value!r}")
            if (i, k) not in quoted:
                why = shape_problem(t, chart.shapes, cell, i, k)
                if why:
                    problems.append(f"{chart.name}, {_label(i, k)}: {why}")
    for key, value in t.get("counts", {}).items():
        if counts[key] != int(value):
            problems.append(f"{chart.name}: {counts[key]} {key} bands, stated {value}")
    for (i, k), (j, m) in chart.same.items():
        if chart.cells[i][k].bands != chart.cells[j][m].bands:
            problems.append(f"{chart.name}, {_label(i, k)}: not the same as {_label(j, m)}")
    return problems


def check(tables, src) -> list[str]:
    problems = []
    for t in tables:
        if isinstance(t, AltitudeStepChart) and hasattr(t, "maps"):
            problems += check_chart(t)
    return problems
