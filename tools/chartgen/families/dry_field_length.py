"""Dry-runway takeoff field-length charts (altitude-step charts in OAT).

Synthesis, deterministic:
1. A smooth field-length surface FL(altitude, weight, OAT) is calibrated on the
   quoted cells and bands: a pressure-altitude and weight factor times a gentle
   quadratic in OAT, plus a smooth hinge that steepens the hot end above a break
   temperature that falls with altitude and weight (where the layouts' last
   edge moves down). The residual of each quoted cell is blended into its
   neighbours so the surface meets the quoted cells.
   A chart that quotes too little to shape its own surface may take a sibling's
   instead (key `borrow`: source, table): the sibling's generated cells times the
   ratio of the two charts at the cells both quote.
2. Each unquoted cell is fitted to the surface in its own band layout by
   constrained least squares (continuity at every edge; quoted bands held as
   quoted; the stated range extremes pinned), and rounded to the chart's decimals.
   Where a source states that a heavier point crosses below its lighter
   neighbour at a given OAT (`weight_crossings`), the generated one of the pair
   is pinned to the other's value there and its target turned to cross it.
   A cell that still lies on the wrong side of a neighbour it must stay above or
   below (the next altitude step, the next weight point where no inversion is
   stated) is fitted again to its target held between those neighbours.
3. The stated properties are checked on the rounded tables: layout and band
   counts, edge tolerance, growth with altitude step and with weight (with the
   stated exceptions and crossings), the range with its extreme cells, the
   quoted values.
"""
from __future__ import annotations

import math

import numpy as np

from core.bandlist import parse_band_list, parse_poly
from core.fit import edge_mismatch, fit_layout, piecewise_min, round_fit
from core.model import ALTITUDE_STEPS, WEIGHT_POINTS, AltitudeStepChart, BandFit, ChartError

FORM_DEGREE = {"L": 1, "Q": 2, "C": 0}


# ---- reading the table ---------------------------------------------------------

class Layout:
    def __init__(self, t: dict, where: str):
        self.where = where
        letters = {}
        for letter, spec in t["layouts"].items():
            forms = spec["forms"].split()
            edges = [float(e) for e in spec["edges"]]
            if len(forms) != len(edges) + 1:
                raise ChartError(f"{where}: layout {letter} has {len(edges)} edges and {len(forms)} forms")
            letters[letter] = (edges, [FORM_DEGREE[f] for f in forms])
        self.cells = [[None] * 10 for _ in range(11)]
        self.letters = [[""] * 10 for _ in range(11)]
        grid = t["grid"]
        for i, step in enumerate(ALTITUDE_STEPS):
            row = grid.get(str(step))
            if row is None:
                raise ChartError(f"{where}: grid row {step} missing")
            marks = row.split()
            if len(marks) != 10:
                raise ChartError(f"{where}: grid row {step} needs 10 cells")
            for k, mark in enumerate(marks):
                star = mark.endswith("*")
                letter = mark.rstrip("*")
                if letter not in letters:
                    raise ChartError(f"{where}: grid row {step}: unknown layout {mark}")
                edges, degrees = letters[letter]
                degrees = list(degrees)
                if star:
                    b = edges.index(-15.0) + 1  # the band from -15
                    degrees[b] = 1
                self.cells[i][k] = (list(edges), degrees)
                self.letters[i][k] = mark

    def bands_in_all(self) -> int:
        return sum(len(c[1]) for row in self.cells for c in row)

    def starred(self) -> int:
        return sum(m.endswith("*") for row in self.letters for m in row)


def _cell_index(c: dict, where: str) -> tuple[int, int]:
    try:
        return ALTITUDE_STEPS.index(int(c["step"])), WEIGHT_POINTS.index(int(c["weight"]))
    except (KeyError, ValueError):
        raise ChartError(f"{where}: a cell needs a step of 0..10000 ft and a weight point") from None


# ---- the target surface -------------------------------------------------------

def _softplus(z, s):
    return s * np.logaddexp(0.0, z / s)


class Surface:
    """FL = exp(P(x, w)) * (1 + a1 T + a2 T^2 + a3 x T) + K(x, w) * hinge(T - Tb(x, w))."""

    HINGE = 6.0  # degC, width of the smooth hinge

    def __init__(self, params):
        self.p = np.asarray(params, dtype=float)

    @staticmethod
    def xw(step, weight):
        return np.asarray(step, float) / 10000.0, (np.asarray(weight, float) - 10500.0) / 4500.0

    def __call__(self, step, weight, t):
        p = self.p
        x, w = self.xw(step, weight)
        t = np.asarray(t, float)
        base = np.exp(p[0] + p[1] * w + p[2] * w * w + p[3] * x + p[4] * x * x + p[5] * x * w)
        shape = 1.0 + p[6] * t / 100 + p[7] * (t / 100) ** 2 + p[8] * x * t / 100
        k = np.exp(p[9] + p[10] * x + p[11] * w)
        tb = p[12] + p[13] * x + p[14] * w
        return base * shape + k * _softplus(t - tb, self.HINGE)


def calibrate(samples, breaks, inversions=()) -> Surface:
    """samples: (step, weight, T, value); breaks: (step, weight, break T) from the layouts.

    Soft constraints keep the surface growing with altitude and with weight over the
    whole chart (except where a chart states that weight inversions are allowed).
    """
    s = np.array([x[:4] for x in samples], float)
    sw = np.array([x[4] if len(x) > 4 else 1.0 for x in samples], float)
    b = np.array(breaks, float)
    gs, gw, gt = np.meshgrid(np.arange(0, 10001, 1000.0), np.array(WEIGHT_POINTS, float),
                             np.arange(-50, 60.1, 5.0), indexing="ij")
    gs, gw, gt = gs.ravel(), gw.ravel(), gt.ravel()
    free_w = np.ones_like(gs, dtype=bool)
    for steps, above in inversions:
        for st in steps:
            free_w &= ~((gs == ALTITUDE_STEPS[st]) & (gt > above))

    def resid(p):
        f = Surface(p)
        r1 = (f(s[:, 0], s[:, 1], s[:, 2]) - s[:, 3]) / 10.0 * sw
        x, w = Surface.xw(b[:, 0], b[:, 1])
        r2 = (p[12] + p[13] * x + p[14] * w - b[:, 2]) * 0.3
        base = f(gs, gw, gt)
        up = f(gs + 1000.0, gw, gt) - base
        heavier = f(gs, gw + 500.0, gt) - base
        r3 = np.minimum(0.0, up - 0.02 * base)
        r4 = np.where(free_w, np.minimum(0.0, heavier - 0.02 * base), 0.0)
        return np.concatenate([r1, r2, r3, r4])

    # Imported here: most runs that load this module never calibrate, and importing scipy
    # costs more than the rest of such a run.
    from scipy.optimize import least_squares
    p0 = [math.log(2500), 0.45, 0.0, 0.6, 0.0, 0.0, 0.6, 0.5, 0.0, math.log(30), 0.5, 0.3, 45, -30, -10]
    sol = least_squares(resid, p0, method="trf", max_nfev=5000, xtol=1e-12, ftol=1e-12)
    return Surface(sol.x)


# ---- building a table -------------------------------------------------------------

BLEND = 2.5          # grid cells: how far a quoted cell's residual reaches
PIN_WEIGHT = 30.0    # weight of a pinned value in the calibration of the surface
SAMPLES = np.arange(-50.0, 60.0001, 0.5)


class Spec:
    """Everything the source says about one chart."""

    def crossing(self, i: int, k: int):
        """The OAT at which point k + 1 of step i crosses below point k, or None."""
        return next((oat for ci, ck, oat in self.crossings if (ci, ck) == (i, k)), None)

    def weight_limit(self, i: int) -> float:
        """Up to which OAT a heavier point of step i must lie above its lighter neighbour."""
        hi = self.hi
        for steps, above in self.inversions:
            if i in steps:
                hi = above
        return hi

    def __init__(self, t: dict, where: str):
        self.name = t["name"]
        self.where = f"{where} {self.name}"
        self.temperature = t.get("temperature", "OAT")
        self.decimals = int(t.get("decimals", 5))
        self.tolerance = float(t["edge_tolerance"])
        self.lo, self.hi = (float(v) for v in t.get("oat_range", [-45, 55]))
        self.layout = Layout(t, self.where)
        self.bands_in_all = t.get("bands_in_all")
        self.starred = t.get("starred_cells")
        self.cells: dict[tuple[int, int], BandFit] = {}
        for c in t.get("cells", []):
            i, k = _cell_index(c, self.where)
            self.cells[(i, k)] = parse_band_list(c["bands"], f"{self.where}, {c['step']} ft, {c['weight']} lb")
        self.bands: dict[tuple[int, int], dict[int, list[float]]] = {}
        for b in t.get("bands", []):
            i, k = _cell_index(b, self.where)
            edges = self.layout.cells[i][k][0]
            lo = float(b["from"])
            if lo not in edges:
                raise ChartError(f"{self.where}, {b['step']} ft, {b['weight']} lb: no band starts at {lo}")
            self.bands.setdefault((i, k), {})[edges.index(lo) + 1] = parse_poly(b["poly"], self.where)
        self.inversions = [([ALTITUDE_STEPS.index(int(s)) for s in inv["steps"]], float(inv["above_oat"]))
                           for inv in t.get("weight_inversions", [])]
        # (step index, lighter point index, oat): the next heavier point lies above the
        # lighter one below that OAT and below it from there up
        self.crossings = []
        for c in t.get("weight_crossings", []):
            i = ALTITUDE_STEPS.index(int(c["step"]))
            light, heavy = (WEIGHT_POINTS.index(int(w)) for w in c["weights"])
            if heavy != light + 1:
                raise ChartError(f"{self.where}: a crossing is between neighbouring weight points")
            self.crossings.append((i, light, float(c["oat"])))
        rng = t.get("range", {})
        self.range = {key: (float(v["value"]), ALTITUDE_STEPS.index(int(v["step"])),
                            WEIGHT_POINTS.index(int(v["weight"])), float(v["oat"])) for key, v in rng.items()}
        self.anchors = []
        for a in t.get("anchors", []):
            i, k = _cell_index(a, self.where)
            self.anchors.extend((i, k, float(o), float(v)) for o, v in a["values"])
        self.pins = {}
        for p in t.get("pins", []):
            i, k = _cell_index(p, self.where)
            self.pins.setdefault((i, k), []).extend((float(o), float(v)) for o, v in p["values"])
        for key in ("min", "max"):
            if key in self.range:
                value, i, k, oat = self.range[key]
                if (i, k) not in self.cells:
                    self.pins.setdefault((i, k), []).append((oat, value))


def _calibration(spec: Spec):
    samples = []
    for (i, k), fit in spec.cells.items():
        for t in np.arange(spec.lo, spec.hi + 0.001, 2.0):
            samples.append((ALTITUDE_STEPS[i], WEIGHT_POINTS[k], t, fit.value(t)))
    for (i, k), fixed in spec.bands.items():
        edges = spec.layout.cells[i][k][0]
        for b, coeffs in fixed.items():
            lo = edges[b - 1]
            hi = edges[b] if b < len(edges) else lo + 10
            for t in np.linspace(lo, hi, 6)[:-1]:
                samples.append((ALTITUDE_STEPS[i], WEIGHT_POINTS[k], t, BandFit([], [coeffs]).value(t)))
    for (i, k), pins in spec.pins.items():
        for oat, value in pins:
            samples.append((ALTITUDE_STEPS[i], WEIGHT_POINTS[k], oat, value, PIN_WEIGHT))
    breaks = [(ALTITUDE_STEPS[i], WEIGHT_POINTS[k], spec.layout.cells[i][k][0][-1])
              for i in range(11) for k in range(10)]
    return calibrate(samples, breaks, spec.inversions)


def _sibling_target(spec: Spec):
    """The sibling chart's generated cells times the ratio of the two charts at the
    cells both quote (linear in altitude step between them, per OAT)."""
    sib = spec.sibling
    common = sorted(set(spec.cells) & set(sib.cells))
    if not common:
        raise ChartError(f"{spec.where}: the borrowed chart quotes no cell in common")
    steps = sorted({i for i, _ in common})
    sib_cells = synthesize(sib)

    def ratio_at(step: int, t):
        rs = [np.array([spec.cells[c].value(float(x)) / sib.cells[c].value(float(x)) for x in t])
              for c in common if c[0] == step]
        return sum(rs) / len(rs)

    def at(i: int, k: int, t):
        t = np.atleast_1d(np.asarray(t, float))
        lower = max([s for s in steps if s <= i], default=steps[0])
        upper = min([s for s in steps if s >= i], default=steps[-1])
        r = ratio_at(lower, t)
        if upper != lower:
            r = r + (i - lower) / (upper - lower) * (ratio_at(upper, t) - r)
        return np.array([sib_cells[i][k].value(float(x)) for x in t]) * r
    return at


def _target(spec: Spec, surface: Surface):
    quoted = list(spec.cells.items())

    def at(i: int, k: int, t):
        t = np.asarray(t, float)
        value = surface(ALTITUDE_STEPS[i], WEIGHT_POINTS[k], t)
        for (qi, qk), fit in quoted:
            wgt = math.exp(-((i - qi) ** 2 + (k - qk) ** 2) / BLEND ** 2)
            if wgt < 1e-6:
                continue
            q = np.array([fit.value(float(x)) for x in np.atleast_1d(t)])
            value = value + wgt * (q - surface(ALTITUDE_STEPS[qi], WEIGHT_POINTS[qk], t))
        return value
    return at


def _following(target, moved: dict):
    """The target with each moved cell's departure from it blended into its
    neighbours on its own side of the crossing (side +1: its weight and heavier,
    -1: its weight and lighter), as far as a quoted cell's residual reaches."""
    def at(i: int, k: int, t):
        value = target(i, k, t)
        for (mi, mk), (dev, side) in moved.items():
            wgt = math.exp(-((i - mi) ** 2 + (k - mk) ** 2) / BLEND ** 2)
            if wgt >= 1e-6 and (k - mk) * side >= 0:
                value = value + wgt * np.interp(np.asarray(t, float), SAMPLES, dev)
        return value
    return at


def _fit_cell(spec: Spec, i: int, k: int, values, pins) -> BandFit:
    edges, degrees = spec.layout.cells[i][k]
    fixed = spec.bands.get((i, k), {})
    fit = fit_layout(edges, degrees, SAMPLES, values, fixed=fixed, pins=pins)
    fit = round_fit(fit, spec.decimals, keep=set(fixed))
    for oat, value in pins:
        # A pinned value survives the rounding: the band's constant term takes it up.
        c = fit.bands[fit.band_index(oat)]
        rest = sum(c[p] * oat ** p for p in range(len(c) - 1, 0, -1))
        c[0] = float(round(value - rest, spec.decimals)) + 0.0
    return fit


def _values(fit: BandFit) -> np.ndarray:
    return np.array([fit.value(float(x)) for x in SAMPLES])


def _crossing(spec: Spec, cells, i: int, k: int, values: np.ndarray):
    """A cell of a stated crossing whose partner is built: the pin where the two meet,
    and its target turned so that, from where both are lines, it closes on the
    partner linearly and passes it at the crossing OAT."""
    for light, heavy, sign in ((k, k + 1, -1.0), (k - 1, k, 1.0)):
        oat = spec.crossing(i, light) if 0 <= light < 9 else None
        partner = heavy if sign < 0 else light
        if oat is None or cells[i][partner] is None:
            continue
        other = cells[i][partner]
        start = max(spec.layout.cells[i][k][0][-1], other.edges[-1])
        p = _values(other)
        gap0 = float(np.interp(start, SAMPLES, values - p))
        turned = p + gap0 * (oat - SAMPLES) / (oat - start)
        return [(oat, other.value(oat))], np.where(SAMPLES >= start, turned, values), start
    return [], values, None


def _hand_over(spec: Spec, i: int, k: int, values: np.ndarray, pins, start: float) -> np.ndarray:
    """The target below `start` moved towards where the pinned fit has to begin its
    last line, from nothing at the cell's first edge to all of it at `start`, so
    the bands below bend smoothly into that line instead of folding back."""
    fit = _fit_cell(spec, i, k, values, pins)
    first = spec.layout.cells[i][k][0][0]
    shift = fit.value(start) - float(np.interp(start, SAMPLES, values))
    ramp = np.clip((SAMPLES - first) / (start - first), 0.0, 1.0)
    return np.where(SAMPLES < start, values + shift * ramp, values)


def _bounds(spec: Spec, cells, i: int, k: int):
    """The values a cell must stay below and above (inf where free), from the
    neighbours it is stated to grow from and towards."""
    upper = np.full(len(SAMPLES), np.inf)
    lower = np.full(len(SAMPLES), -np.inf)
    inside = (SAMPLES >= spec.lo) & (SAMPLES <= spec.hi)
    if i < 10 and cells[i + 1][k] is not None:
        upper = np.where(inside, np.minimum(upper, _values(cells[i + 1][k]) - ALTITUDE_GAP), upper)
    if i > 0 and cells[i - 1][k] is not None:
        lower = np.where(inside, np.maximum(lower, _values(cells[i - 1][k]) + ALTITUDE_GAP), lower)
    for light, heavy in ((k, k + 1), (k - 1, k)):
        if not 0 <= light < 9 or cells[i][heavy if light == k else light] is None:
            continue
        oat = spec.crossing(i, light)
        if oat is not None:
            below, above = (SAMPLES < oat - 0.01) & inside, (SAMPLES > oat + 0.01) & inside
        else:
            below, above = (SAMPLES <= spec.weight_limit(i)) & inside, np.zeros(len(SAMPLES), bool)
        if light == k:  # the heavier neighbour: above it below the crossing, below it after
            v = _values(cells[i][heavy])
            upper = np.where(below, np.minimum(upper, v), upper)
            lower = np.where(above, np.maximum(lower, v), lower)
        else:
            v = _values(cells[i][light])
            lower = np.where(below, np.maximum(lower, v), lower)
            upper = np.where(above, np.minimum(upper, v), upper)
    return lower, upper


REPAIR_PASSES = 8
ALTITUDE_GAP = 20.0    # ft: the least rise from one step to the next that a repair keeps
REPAIR_MARGIN = 15.0   # ft: how far inside its neighbours a repaired cell's target is held


def synthesize(spec: Spec) -> list[list[BandFit]]:
    if getattr(spec, "sibling", None) is not None:
        target = _sibling_target(spec)
    else:
        target = _target(spec, _calibration(spec))
    cells = [[None] * 10 for _ in range(11)]
    plan = {}  # generated cells: (i, k) -> (target values, pins)
    for i in range(11):
        for k in range(10):
            edges, degrees = spec.layout.cells[i][k]
            if (i, k) in spec.cells:
                q = spec.cells[(i, k)]
                if q.edges != edges or any(len(c) > d + 1 for c, d in zip(q.bands, degrees)):
                    raise ChartError(f"{spec.where}, {ALTITUDE_STEPS[i]} ft, {WEIGHT_POINTS[k]} lb: "
                                     f"quoted cell does not have the layout {spec.layout.letters[i][k]}")
                cells[i][k] = BandFit(edges, [list(c) + [0.0] * (d + 1 - len(c)) for c, d in zip(q.bands, degrees)])

    def build(i: int, k: int, target) -> None:
        extra, values, start = _crossing(spec, cells, i, k, target(i, k, SAMPLES))
        pins = extra + spec.pins.get((i, k), [])
        if start is not None:
            values = _hand_over(spec, i, k, values, pins, start)
        plan[(i, k)] = (values, pins)
        cells[i][k] = _fit_cell(spec, i, k, values, pins)

    # A crossing with a quoted cell moves its generated partner away from the
    # surface; the cells on that side of the crossing follow it as they follow a
    # quoted cell. (A crossing of two generated cells is built in turn below.)
    moved = {}
    for ci, light, _ in spec.crossings:
        heavy = light + 1
        k, partner = (light, heavy) if cells[ci][heavy] is not None else (heavy, light)
        if cells[ci][k] is None and cells[ci][partner] is not None:
            build(ci, k, target)
            moved[(ci, k)] = (_values(cells[ci][k]) - target(ci, k, SAMPLES), 1 if k == heavy else -1)
    if moved:
        target = _following(target, moved)
    for i in range(11):
        for k in range(10):
            if cells[i][k] is None:
                build(i, k, target)
    # Cells on the wrong side of a neighbour are fitted again, held between them
    # (further inside each time a fit still crosses).
    tries = {}
    for _ in range(REPAIR_PASSES):
        moved = False
        for (i, k), (values, pins) in sorted(plan.items()):
            lower, upper = _bounds(spec, cells, i, k)
            v = _values(cells[i][k])
            if np.all(v > lower) and np.all(v < upper):
                continue
            tries[(i, k)] = tries.get((i, k), 0) + 1
            room = np.where(np.isfinite(upper - lower), (upper - lower) / 3.0, np.inf)
            margin = np.minimum(REPAIR_MARGIN * 2 ** (tries[(i, k)] - 1), np.maximum(room, 0.0))
            held = np.minimum(np.maximum(values, lower + margin), upper - margin)
            cells[i][k] = _fit_cell(spec, i, k, held, pins)
            moved = True
        if not moved:
            break
    return cells


def _sibling_spec(src, borrow: dict, where: str) -> Spec:
    import tomllib
    path = src.path.parent / borrow["source"]
    data = tomllib.loads(path.read_text(encoding="utf-8"))
    for t in data.get("table", []):
        if t.get("name") == borrow["table"]:
            return Spec(t, path.name)
    raise ChartError(f"{where}: {path.name} has no table {borrow['table']}")


def build_table(t: dict, src) -> AltitudeStepChart | None:
    if t.get("kind") != "altitude_step":
        return None
    spec = Spec(t, src.rel)
    if "borrow" in t:
        spec.sibling = _sibling_spec(src, t["borrow"], spec.where)
    chart = AltitudeStepChart(spec.name, spec.temperature, synthesize(spec))
    chart.spec = spec  # for check()
    return chart


# ---- checking the stated properties --------------------------------------------------

def _label(i: int, k: int) -> str:
    return f"{ALTITUDE_STEPS[i]} ft, {WEIGHT_POINTS[k]} lb"


def check_chart(chart: AltitudeStepChart, spec: Spec) -> list[str]:
    problems = []
    lay = spec.layout
    if spec.bands_in_all is not None and lay.bands_in_all() != spec.bands_in_all:
        problems.append(f"{spec.name}: layout has {lay.bands_in_all()} bands, stated {spec.bands_in_all}")
    if spec.starred is not None and lay.starred() != spec.starred:
        problems.append(f"{spec.name}: {lay.starred()} starred cells, stated {spec.starred}")
    for i in range(11):
        for k in range(10):
            cell = chart.cells[i][k]
            edges, degrees = lay.cells[i][k]
            if cell.edges != edges or [len(c) - 1 for c in cell.bands] != degrees:
                problems.append(f"{spec.name}, {_label(i, k)}: band layout differs from {lay.letters[i][k]}")
            for e, gap in edge_mismatch(cell):
                if gap > spec.tolerance:
                    problems.append(f"{spec.name}, {_label(i, k)}: bands meet {gap:.3f} apart at {e:g}")
    for k in range(10):
        for i in range(10):
            x, d = piecewise_min(chart.cells[i + 1][k], chart.cells[i][k], spec.lo, spec.hi)
            if not d > 0:
                problems.append(f"{spec.name}, {WEIGHT_POINTS[k]} lb: {ALTITUDE_STEPS[i + 1]} ft not above "
                                f"{ALTITUDE_STEPS[i]} ft at OAT {x:.2f} ({d:.3f})")
    for i in range(11):
        hi = spec.weight_limit(i)
        for k in range(9):
            light, heavy = chart.cells[i][k], chart.cells[i][k + 1]
            oat = spec.crossing(i, k)
            x, d = piecewise_min(heavy, light, spec.lo, hi if oat is None else oat - 0.01)
            if not d > 0:
                problems.append(f"{spec.name}, {ALTITUDE_STEPS[i]} ft: {WEIGHT_POINTS[k + 1]} lb not above "
                                f"{WEIGHT_POINTS[k]} lb at OAT {x:.2f} ({d:.3f})")
            if oat is not None:
                x, d = piecewise_min(light, heavy, oat + 0.01, spec.hi)
                if not d > 0:
                    problems.append(f"{spec.name}, {ALTITUDE_STEPS[i]} ft: {WEIGHT_POINTS[k + 1]} lb not below "
                                    f"{WEIGHT_POINTS[k]} lb at OAT {x:.2f} ({d:.3f}), past the crossing at {oat:g}")
    if spec.range:
        values = []
        for i in range(11):
            for k in range(10):
                cell = chart.cells[i][k]
                ts = sorted({spec.lo, spec.hi, *[e for e in cell.edges if spec.lo < e < spec.hi]})
                ts += list(np.linspace(spec.lo, spec.hi, 401))
                for t in ts:
                    values.append((cell.value(float(t)), i, k, float(t)))
        lowest, highest = min(values), max(values)
        for key, found in (("min", lowest), ("max", highest)):
            if key not in spec.range:
                continue
            value, i, k, oat = spec.range[key]
            if abs(found[0] - value) > 0.005 or (found[1], found[2]) != (i, k):
                problems.append(f"{spec.name}: {key} {found[0]:.3f} at {_label(found[1], found[2])}, "
                                f"OAT {found[3]:g}; stated {value:g} at {_label(i, k)}, OAT {oat:g}")
    for i, k, oat, value in spec.anchors:
        got = chart.cells[i][k].value(oat)
        if abs(got - value) > 1e-6:
            problems.append(f"{spec.name}, {_label(i, k)}, OAT {oat:g}: {got!r}, quoted {value!r}")
    return problems


def check(tables, src) -> list[str]:
    problems = []
    for t in tables:
        if isinstance(t, AltitudeStepChart) and hasattr(t, "spec"):
            problems += check_chart(t, t.spec)
    return problems
