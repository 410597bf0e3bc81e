"""Wet-runway, standing-water and slush takeoff field-length charts (altitude-step
charts in OAT, lines and quadratics).

A table names its band layouts in one of two ways:
  layouts + grid      the dry-runway family's letters (a "*" behind a letter makes
                      the band from -15 a line)
  [table.maps]        "<step>" = ten band maps, one per weight point, each the form
                      of every band from the coldest up with the edges between:
                      "l -15 q 5 q 25 q 45 l" (l line, q quadratic)

Synthesis, deterministic, by `method`:
  "surface"  the dry-runway family's smooth field-length surface calibrated on the
             quoted cells, bands and pins (families/dry_field_length.py)
  "between"  the quoted 0-ft and 10000-ft cells of each weight point, blended by
             the altitude step: low + u x (high - low), u = step / 10000 (or the
             list `progress`, one u per step)
Each cell that is not quoted is fitted to that target in its own layout by
constrained least squares (continuity at every edge, quoted bands and quoted
single coefficients held, pinned values met), rounded to `decimals`; a quadratic
band whose x^2 term would fall below `quad_min` (or change sign) is held at it
and the cell fitted again.

Other keys: name, temperature, decimals, edge_tolerance, oat_range, [[table.cells]]
(quoted whole), [[table.bands]] (step, weight, from, poly), [[table.terms]]
(step, weight, from, power, value: one quoted coefficient), [[table.pins]] and
[[table.anchors]] (step, weight, values = [[oat, value], ...]),
pin_spread ({from_step, cold}: carry the pins' excess over the target into the
neighbouring weights, steps and temperatures, see _spread_pins),
grows_with (any of "altitude", "weight", "temperature": strictly growing over
oat_range), keep_order (see _keep_order: every generated cell held above its
lighter neighbour and below the nearest quoted heavier one, and rising with OAT,
over the temperatures the takeoff window lets a request reach at that step),
keep_order.step_gap ([{step, gap}]: a wider least rise between the generated
points of one step, so that where quoted cells of the step below put a heavier
point below the lighter one, the altitude interpolation has the order back
before the middle of the two steps; checked),
order_free ([{step, weights = [lighter, heavier], oat = [lo, hi]}]: where quoted
readings put the heavier point below the lighter one), weight_free ([{step, above}]: where a heavier point may give less,
from that OAT up), bands_in_all, coefficients_in_all, coefficient_ranges
({c2 = [lo, hi], c1 = [...], c0 = [...]} over the whole chart).
"""
from __future__ import annotations

import math
import tomllib

import numpy as np

from core.bandlist import parse_band_list, parse_poly
from core.fit import fit_layout, step_chart_problems
from core.model import ALTITUDE_STEPS, WEIGHT_POINTS, AltitudeStepChart, BandFit, ChartError, eval_band

from families import dry_field_length as dry

SAMPLES = np.arange(-50.0, 60.0001, 0.5)
FORMS = {"l": 1, "q": 2}


def parse_map(text: str, where: str) -> tuple[list[float], list[int]]:
    words = text.split()
    if len(words) % 2 != 1:
        raise ChartError(f"{where}: band map {text!r} must alternate forms and edges")
    try:
        degrees = [FORMS[w] for w in words[0::2]]
        edges = [float(w) for w in words[1::2]]
    except (KeyError, ValueError):
        raise ChartError(f"{where}: cannot read the band map {text!r}") from None
    if any(not a < b for a, b in zip(edges, edges[1:])):
        raise ChartError(f"{where}: band map {text!r}: edges not ascending")
    return edges, degrees


def _dry_layouts(t: dict, where: str) -> tuple[dict, dict]:
    """Layout letters and grid in the dry family's form, from maps."""
    letters, grid = {}, {}
    for step in ALTITUDE_STEPS:
        row = t["maps"].get(str(step))
        if row is None or len(row) != 10:
            raise ChartError(f"{where}: maps row {step} needs ten band maps")
        marks = []
        for k, text in enumerate(row):
            edges, degrees = parse_map(text, f"{where}, {step} ft, {WEIGHT_POINTS[k]} lb")
            key = (tuple(edges), tuple(degrees))
            if key not in letters:
                letters[key] = f"m{len(letters) + 1}"
            marks.append(letters[key])
        grid[str(step)] = " ".join(marks)
    layouts = {name: {"edges": list(e), "forms": " ".join("LQ"[d - 1] for d in degs)}
               for (e, degs), name in letters.items()}
    return layouts, grid


def _index(c: dict, where: str) -> tuple[int, int]:
    try:
        return ALTITUDE_STEPS.index(int(c["step"])), WEIGHT_POINTS.index(int(c["weight"]))
    except (KeyError, ValueError):
        raise ChartError(f"{where}: a cell needs a step of 0..10000 ft and a weight point") from None


def _label(i: int, k: int) -> str:
    return f"{ALTITUDE_STEPS[i]} ft, {WEIGHT_POINTS[k]} lb"


def _round(fit: BandFit, decimals: int, keep: set[int], held: dict) -> BandFit:
    bands = []
    for b, c in enumerate(fit.bands):
        if b in keep:
            bands.append(list(c))
            continue
        bands.append([held[(b, p)] if (b, p) in held else float(round(v, decimals)) + 0.0
                      for p, v in enumerate(c)])
    return BandFit(list(fit.edges), bands)


def _fit_cell(edges, degrees, target, fixed, terms, pins, decimals, quad_min, quad_max, where):
    held = dict(terms)
    for _ in range(4):
        fit = fit_layout(edges, degrees, SAMPLES, target, fixed=fixed, pins=pins, fixed_terms=held)
        fit = _round(fit, decimals, set(fixed), held)
        for oat, value in pins:
            # A pinned value survives the rounding: the band's constant term takes it up.
            c = fit.bands[fit.band_index(oat)]
            rest = sum(c[p] * oat ** p for p in range(len(c) - 1, 0, -1))
            c[0] = float(round(value - rest, decimals)) + 0.0
        weak = {b: (quad_min if c[2] < quad_min else quad_max)
                for b, (c, d) in enumerate(zip(fit.bands, degrees))
                if d == 2 and b not in fixed and (b, 2) not in held and not quad_min <= c[2] <= quad_max}
        if not weak:
            return fit
        held.update({(b, 2): v for b, v in weak.items()})
    raise ChartError(f"{where}: cannot keep the quadratic bands quadratic")


def build_table(t: dict, src) -> AltitudeStepChart | None:
    if t.get("kind") != "altitude_step":
        return None
    where = f"{src.rel} {t.get('name')}"
    d = dict(t)
    if "maps" in t:
        d["layouts"], d["grid"] = _dry_layouts(t, where)
    d.pop("range", None)
    d.pop("bands_in_all", None)
    info = dry.Spec(d, src.rel)
    terms: dict[tuple[int, int], dict] = {}
    for q in t.get("terms", []):
        i, k = _index(q, where)
        edges = info.layout.cells[i][k][0]
        lo = float(q["from"]) if "from" in q else None
        b = 0 if lo is None else edges.index(lo) + 1
        terms.setdefault((i, k), {})[(b, int(q["power"]))] = float(q["value"])
    method = t.get("method", "surface")
    quad_min = float(t.get("quad_min", 0.001))
    quad_max = float(t.get("quad_max", 1.0e9))
    cells = [[None] * 10 for _ in range(11)]
    for (i, k), q in info.cells.items():
        edges, degrees = info.layout.cells[i][k]
        if q.edges != edges or any(len(c) > g + 1 for c, g in zip(q.bands, degrees)):
            raise ChartError(f"{where}, {_label(i, k)}: quoted cell does not have its layout")
        cells[i][k] = BandFit(edges, [list(c) + [0.0] * (g + 1 - len(c)) for c, g in zip(q.bands, degrees)])
    if method == "surface":
        target = dry._target(info, dry._calibration(info))
    elif method == "between":
        progress = [float(u) for u in t.get("progress", [i / 10.0 for i in range(11)])]
        for k in range(10):
            if cells[0][k] is None or cells[10][k] is None:
                raise ChartError(f"{where}: method between needs the 0-ft and 10000-ft cells quoted")

        def target(i, k, ts):
            low = np.array([cells[0][k].value(float(x)) for x in ts])
            high = np.array([cells[10][k].value(float(x)) for x in ts])
            return low + progress[i] * (high - low)
    elif method == "scaled":
        target = _scaled_target(t, cells, src, where)
    else:
        raise ChartError(f"{where}: unknown method {method!r}")
    targets = [[target(i, k, SAMPLES) for k in range(10)] for i in range(11)]
    if "pin_spread" in t:
        _spread_pins(targets, target, info, t["pin_spread"])
    if "weight" in t.get("grows_with", []):
        # Keep the generated points in weight order: a heavier point at least
        # weight_gap above the lighter one.
        gap = float(t.get("weight_gap", 10.0))
        for i in range(11):
            for k in range(1, 10):
                if cells[i][k] is None:
                    targets[i][k] = np.maximum(targets[i][k], targets[i][k - 1] + gap)
    if "keep_order" in t:
        _order_targets(targets, cells, info, t)
    for i in range(11):
        for k in range(10):
            if cells[i][k] is not None:
                continue
            edges, degrees = info.layout.cells[i][k]
            cells[i][k] = _fit_cell(edges, degrees, targets[i][k], info.bands.get((i, k), {}),
                                    terms.get((i, k), {}), info.pins.get((i, k), []), info.decimals,
                                    quad_min, quad_max, f"{where}, {_label(i, k)}")
    if "keep_order" in t:
        _keep_order(cells, targets, info, terms, t, quad_min, quad_max, where)
    for c in t.get("crossings", []):
        _cross(cells, c, info.decimals, where)
    chart = AltitudeStepChart(info.name, info.temperature, cells)
    chart.info, chart.extra = info, t
    return chart


def _spread_pins(targets, target, info, spread: dict) -> None:
    """Carries the quoted readings (pins) of a step into the target surface around
    them, so that a pinned cell is not a lone spike among its neighbours: the
    relative excess e of each pin over the target is spread along its weight row
    (held for the lighter points, fading to 0 at 15000 lb), faded in altitude from
    from_step up to the pinned step and in temperature from `cold` up to the pin's
    OAT: target x (1 + e(weight) x a(step) x b(OAT))."""
    low = ALTITUDE_STEPS.index(int(spread["from_step"]))
    cold = float(spread["cold"])
    rows: dict[int, list[tuple[int, float, float]]] = {}
    for (i, k), pins in sorted(info.pins.items()):
        for oat, value in pins:
            base = float(target(i, k, np.array([oat]))[0])
            rows.setdefault(i, []).append((k, oat, value / base - 1.0))
    for i, pins in rows.items():
        pins.sort()
        ks = [k for k, _, _ in pins]
        es = [e for _, _, e in pins]
        hot = max(oat for _, oat, _ in pins)
        excess = np.interp(np.arange(10), ks + [9], es + [0.0]) if ks[-1] < 9 else np.interp(np.arange(10), ks, es)
        b = np.clip((SAMPLES - cold) / (hot - cold), 0.0, 1.0)
        for j in range(low, i + 1):
            a = (j - low) / (i - low) if i > low else 1.0
            for k in range(10):
                targets[j][k] = targets[j][k] * (1.0 + excess[k] * a * b)


def _cross(cells, c: dict, decimals: int, where: str) -> None:
    """Turns the last band (a line) of the heavier point about its start so that it
    meets the lighter point at the stated temperature and runs below it beyond."""
    i = ALTITUDE_STEPS.index(int(c["step"]))
    kl, kh = (WEIGHT_POINTS.index(int(w)) for w in c["weights"])
    at = float(c["at"])
    heavy = cells[i][kh]
    last = heavy.bands[-1]
    if len(last) != 2 or not heavy.edges:
        raise ChartError(f"{where}, {_label(i, kh)}: a crossing needs a last band that is a line")
    start = heavy.edges[-1]
    v0 = last[0] + last[1] * start
    slope = float(round((cells[i][kl].value(at) - v0) / (at - start), decimals)) + 0.0
    last[1] = slope
    last[0] = float(round(cells[i][kl].value(at) - slope * at, decimals)) + 0.0


def _quoted_cells_of(path, name: str, where: str) -> dict:
    data = tomllib.loads(path.read_text(encoding="utf-8"))
    for t in data.get("table", []):
        if t.get("name") == name:
            return {_index(c, where): parse_band_list(c["bands"], where) for c in t.get("cells", [])}
    raise ChartError(f"{where}: {path.name} has no table {name}")


def _scaled_target(t: dict, cells, src, where: str):
    """The quoted 0-ft cell of each weight point times an altitude factor that grows
    from 1 at 0 ft: (1 + (R(step, T) - 1) x g(weight)), R the ratio of a quoted
    column's cells to its 0-ft cell (linear in step between the steps it quotes),
    or of a sibling chart's 10000-ft and 0-ft cells of the same weight point
    (linear in step), g from the lightest point's gain to 1 at 15000 lb. The lightest
    point's gain is weight_gain: one number, or [[T1, g1], [T2, g2], ...] linear in T
    between the listed temperatures and held beyond them."""
    gain_setting = t.get("weight_gain", 1.0)

    def light_gain(ts):
        if isinstance(gain_setting, list):
            return np.interp(np.asarray(ts, float), [float(a) for a, _ in gain_setting],
                             [float(b) for _, b in gain_setting])
        return np.full(len(ts), float(gain_setting))
    for k in range(10):
        if cells[0][k] is None:
            raise ChartError(f"{where}: method scaled needs the 0-ft cells quoted")
    if "ratio_from" in t:
        other = _quoted_cells_of(src.path.parent / t["ratio_from"]["source"], t["ratio_from"]["table"], where)

        def ratio(i, k, ts):
            lo = np.array([other[(0, k)].value(float(x)) for x in ts])
            hi = np.array([other[(10, k)].value(float(x)) for x in ts])
            return 1.0 + (i / 10.0) * (hi / lo - 1.0)
    else:
        column = WEIGHT_POINTS.index(int(t["ratio_column"]))
        steps = [i for i in range(11) if cells[i][column] is not None]
        if steps[0] != 0 or steps[-1] != 10:
            raise ChartError(f"{where}: the ratio column needs its 0-ft and 10000-ft cells quoted")

        def ratio(i, k, ts):
            base = np.array([cells[0][column].value(float(x)) for x in ts])
            j = max(s for s in steps if s <= i)
            n = min(s for s in steps if s >= i)
            rj = np.array([cells[j][column].value(float(x)) for x in ts]) / base
            if n == j:
                return rj
            rn = np.array([cells[n][column].value(float(x)) for x in ts]) / base
            return rj + (i - j) / (n - j) * (rn - rj)

    def target(i, k, ts):
        g = light_gain(ts) + (1.0 - light_gain(ts)) * k / 9.0
        zero = np.array([cells[0][k].value(float(x)) for x in ts])
        return zero * (1.0 + (ratio(i, k, ts) - 1.0) * g)
    return target


# ---- the stated properties ---------------------------------------------------------

def check_chart(chart: AltitudeStepChart, info, t: dict) -> list[str]:
    lay = info.layout
    count = {"bands": 0, "coefficients": 0}
    ranges = {int(key[1]): (float(v[0]), float(v[1])) for key, v in t.get("coefficient_ranges", {}).items()}

    def coefficients(i, k, cell, degrees):
        found = []
        for c, g in zip(cell.bands, degrees):
            count["bands"] += 1
            count["coefficients"] += g + 1
            if c[g] == 0.0:
                found.append(f"a band of degree {g} lacks its top term")
            for p, (lo, hi) in ranges.items():
                if p < len(c) and (p < 2 or g == 2) and not lo <= c[p] <= hi:
                    found.append(f"c{p} {c[p]:g} outside [{lo:g}, {hi:g}]")
        return found

    free = {ALTITUDE_STEPS.index(int(w["step"])): float(w.get("above", info.lo)) for w in t.get("weight_free", [])}
    layouts = [[(*lay.cells[i][k], "its map") for k in range(10)] for i in range(11)]
    problems = step_chart_problems(chart, info.name, layouts, info.lo, info.hi, info.tolerance + 1e-9,
                                   set(t.get("grows_with", [])), cell_problems=coefficients,
                                   altitude_rise=float(t.get("altitude_rise", 0.0)), weight_free=free)
    for key in ("bands_in_all", "coefficients_in_all"):
        got = count[key.split("_")[0]]
        if key in t and int(t[key]) != got:
            problems.append(f"{info.name}: {got} {key.split('_')[0]}, stated {t[key]}")
    if "keep_order" in t:
        order = _Order(t, info)
        climb = float(t["keep_order"]["climb"]) if "climb" in t["keep_order"] else None
        for i in range(11):
            below = chart.cells[i - 1] if i > 0 else None
            for k, why in sorted(order.faults(i, chart.cells[i], climb, below).items()):
                if (i, k) not in info.cells:
                    problems.append(f"{info.name}, {_label(i, k)}: {why}")
        # A wider rise at a step is there to win back, by the middle of the two steps, the
        # order the step below loses: at each OAT the rise here outweighs the fall there.
        for g in t["keep_order"].get("step_gap", []):
            i = ALTITUDE_STEPS.index(int(g["step"]))
            if i == 0:
                continue
            mid = (ALTITUDE_STEPS[i - 1] + ALTITUDE_STEPS[i]) / 2
            for k in range(1, 10):
                for x in np.arange(max(info.lo, -45.0), _request_top(i) + 1e-9, 0.25):
                    fall = chart.cells[i - 1][k].value(x) - chart.cells[i - 1][k - 1].value(x)
                    rise = chart.cells[i][k].value(x) - chart.cells[i][k - 1].value(x)
                    if fall < 0 and rise <= -fall:
                        problems.append(f"{info.name}, {WEIGHT_POINTS[k]} lb: below {WEIGHT_POINTS[k - 1]} lb "
                                        f"up to {mid:g} ft at OAT {x:g} ({fall:.2f} ft at "
                                        f"{ALTITUDE_STEPS[i - 1]} ft, {rise:.2f} ft at {ALTITUDE_STEPS[i]} ft)")
                        break
    for c in t.get("crossings", []):
        i = ALTITUDE_STEPS.index(int(c["step"]))
        kl, kh = (WEIGHT_POINTS.index(int(w)) for w in c["weights"])
        at = float(c["at"])
        light, heavy = chart.cells[i][kl], chart.cells[i][kh]
        if not (heavy.value(at - 0.05) > light.value(at - 0.05) and heavy.value(at + 0.05) < light.value(at + 0.05)
                and heavy.value(info.hi) < light.value(info.hi)):
            problems.append(f"{info.name}, {ALTITUDE_STEPS[i]} ft: {WEIGHT_POINTS[kh]} lb does not cross "
                            f"{WEIGHT_POINTS[kl]} lb at {at:g}")
    for i, k, oat, value in info.anchors:
        got = chart.cells[i][k].value(oat)
        if abs(got - value) > 1e-6:
            problems.append(f"{info.name}, {_label(i, k)}, OAT {oat:g}: {got!r}, quoted {value!r}")
    for (i, k), held in ((ik, h) for ik, h in _terms(t, info).items()):
        for (b, p), v in held.items():
            if chart.cells[i][k].bands[b][p] != v:
                problems.append(f"{info.name}, {_label(i, k)}: quoted coefficient c{p} of band {b + 1} not kept")
    return problems


def _terms(t: dict, info) -> dict:
    out = {}
    for q in t.get("terms", []):
        i, k = _index(q, info.where)
        edges = info.layout.cells[i][k][0]
        b = 0 if "from" not in q else edges.index(float(q["from"])) + 1
        out.setdefault((i, k), {})[(b, int(q["power"]))] = float(q["value"])
    return out


def check(tables, src) -> list[str]:
    problems = []
    for t in tables:
        if isinstance(t, AltitudeStepChart) and hasattr(t, "extra"):
            problems += check_chart(t, t.info, t.extra)
    return problems


# ---- keeping the generated cells in order ------------------------------------------

def _request_top(i: int) -> float:
    """The highest OAT a takeoff request reaches where the cell of step i takes part:
    ISA + 37 (cut to a tenth) at the step below, where the altitude interpolation
    starts to read this step, and at most 55 degC."""
    alt = max(0, ALTITUDE_STEPS[i] - 1000)
    return min(55.0, math.floor(round((15.0 - 0.00198 * alt) * 10.0, 9)) / 10.0 + 37.0)


def _slope(c: list[float], x: float) -> float:
    return sum(p * c[p] * x ** (p - 1) for p in range(1, len(c)))


def _pool_adjacent(values: list[float], weights: list[float]) -> list[float]:
    """The least weighted squares non-decreasing sequence closest to values."""
    blocks = []  # [mean, weight, count]
    for v, w in zip(values, weights):
        blocks.append([v, w, 1])
        while len(blocks) > 1 and blocks[-2][0] > blocks[-1][0]:
            v2, w2, n2 = blocks.pop()
            v1, w1, n1 = blocks.pop()
            blocks.append([(v1 * w1 + v2 * w2) / (w1 + w2), w1 + w2, n1 + n2])
    out = []
    for v, _, n in blocks:
        out += [v] * n
    return out


def _step_gap(setting: dict, i: int) -> float:
    """The least rise (ft per weight point) keep_order holds at step i."""
    for g in setting.get("step_gap", []):
        if ALTITUDE_STEPS.index(int(g["step"])) == i:
            return float(g["gap"])
    return float(setting.get("gap", 0.5))


def _order_targets(targets, cells, info, t: dict) -> None:
    """Puts the targets of each step in weight order (each point `gap` above the
    lighter one) wherever a takeoff request reads them: where the surface has a
    heavier point below a lighter one, both move to their mean, quoted points
    staying where they are, instead of the heavier point alone being lifted."""
    for i in range(11):
        gap = _step_gap(t["keep_order"], i)
        top = _request_top(i)
        for j, x in enumerate(SAMPLES):
            if x > top:
                break
            values, weights = [], []
            for k in range(10):
                quoted = cells[i][k] is not None
                values.append((cells[i][k].value(float(x)) if quoted else targets[i][k][j]) - gap * k)
                weights.append(1.0e9 if quoted else 1.0)
            if all(a <= b for a, b in zip(values, values[1:])):
                continue
            for k, v in enumerate(_pool_adjacent(values, weights)):
                if cells[i][k] is None:
                    targets[i][k][j] = v + gap * k


class _Unknowns:
    """The coefficients of the generated cells of one step as one vector, each cell
    in the scaled variable x / 60 as the shared least-squares fit uses it."""

    def __init__(self, layouts: list[tuple[list[float], list[int]]]):
        self.scale = float(max([float(np.max(np.abs(SAMPLES)))] + [abs(e) for edges, _ in layouts for e in edges]))
        self.layouts = layouts
        self.start = np.cumsum([0] + [sum(d + 1 for d in degs) for _, degs in layouts])
        self.n = int(self.start[-1])
        self.offsets = [np.cumsum([0] + [d + 1 for d in degs]) for _, degs in layouts]

    def index(self, c: int, b: int, p: int) -> int:
        return int(self.start[c] + self.offsets[c][b] + p)

    def row(self, c: int, x: float, derivative: bool = False, band: int | None = None) -> np.ndarray:
        edges, degrees = self.layouts[c]
        b = BandFit(edges, [[0.0]] * (len(edges) + 1)).band_index(x) if band is None else band
        r = np.zeros(self.n)
        u = x / self.scale
        for p in range(degrees[b] + 1):
            if derivative:
                r[self.index(c, b, p)] = p * u ** (p - 1) / self.scale if p else 0.0
            else:
                r[self.index(c, b, p)] = u ** p
        return r

    def vector(self, fits: list[BandFit]) -> np.ndarray:
        v = np.zeros(self.n)
        for c, fit in enumerate(fits):
            for b, coeffs in enumerate(fit.bands):
                for p, value in enumerate(coeffs):
                    v[self.index(c, b, p)] = value * self.scale ** p
        return v

    def fits(self, v: np.ndarray) -> list[BandFit]:
        out = []
        for c, (edges, degrees) in enumerate(self.layouts):
            out.append(BandFit(list(edges), [[float(v[self.index(c, b, p)]) / self.scale ** p
                                              for p in range(d + 1)] for b, d in enumerate(degrees)]))
        return out


class _Order:
    """What keep_order asks of one chart: where a heavier point may lie below the
    lighter one (order_free), where a point is quoted, and which points of a step
    break the order over the temperatures a request reaches there."""

    def __init__(self, t: dict, info):
        self.info = info
        self.free = {}
        for f in t.get("order_free", []):
            i = ALTITUDE_STEPS.index(int(f["step"]))
            kl, kh = (WEIGHT_POINTS.index(int(w)) for w in f["weights"])
            if kh != kl + 1:
                raise ChartError(f"{info.where}: order_free names two neighbouring weight points")
            self.free.setdefault((i, kh), []).append((float(f["oat"][0]), float(f["oat"][1])))

    def freed(self, i: int, k: int, x: float) -> bool:
        """Whether point k of step i may lie below point k - 1 at this OAT."""
        return any(a <= x <= b for a, b in self.free.get((i, k), []))

    def quoted_at(self, i: int, k: int, x: float) -> bool:
        """Whether point k of step i is quoted at this OAT (whole, or the band holding it)."""
        if (i, k) in self.info.cells:
            return True
        held = self.info.bands.get((i, k), {})
        edges = self.info.layout.cells[i][k][0]
        return bool(held) and BandFit(edges, [[0.0]] * (len(edges) + 1)).band_index(x) in held

    def samples(self, i: int, step: float, ks) -> list[float]:
        lo, hi = max(self.info.lo, -45.0), min(self.info.hi, _request_top(i))
        edges = {e for k in ks for e in self.info.layout.cells[i][k][0] if lo < e < hi}
        return sorted(set(np.arange(lo, hi + 1e-9, step).round(6).tolist()) | {lo, hi} | edges)

    def faults(self, i: int, row: list[BandFit], climb: float | None = None, below: list | None = None):
        """{k: why} for the points of step i out of order: below the lighter point,
        falling with OAT or (climb) more than that above the step below."""
        bad = {}
        for x in self.samples(i, 0.25, range(10)):
            for k in range(10):
                c = row[k]
                if k > 0 and not self.freed(i, k, x) and not (self.quoted_at(i, k, x) and self.quoted_at(i, k - 1, x)):
                    if c.value(x) < row[k - 1].value(x):
                        bad.setdefault(k - 1, f"above the next point at {x:g}")
                        bad.setdefault(k, f"below the lighter point at {x:g}")
                if self.quoted_at(i, k, x):
                    continue
                b = c.band_index(x)
                if _slope(c.bands[b], x) < 0 or (x in c.edges and _slope(c.bands[b - 1], x) < 0):
                    bad.setdefault(k, f"falling with OAT at {x:g}")
                if climb is not None and below is not None and c.value(x) > below[k].value(x) + climb:
                    bad.setdefault(k, f"more than {climb:g} ft above the step below at {x:g}")
        return bad


def _keep_order(cells, targets, info, terms, t: dict, quad_min: float, quad_max: float, where: str) -> None:
    """Refits, step by step, the generated cells of a step where one would lie
    below its lighter neighbour or fall with OAT anywhere a takeoff request reads
    it (-45 degC up to _request_top), so that the field length never falls as
    weight or temperature rises unless quoted readings make it (order_free).

    The step's generated cells are fitted together: the least squares of all of
    them to their targets under the order constraints (SLSQP, from the fits
    without them), so a pair out of order meets in between instead of the heavier
    point alone being lifted. Each cell keeps its layout, continuity, quoted
    bands, terms and pins; `gap` (ft per weight point) and `slope` (ft per degC)
    are the least rise kept, doubled while the rounded coefficients lose it;
    `climb` (ft), when given, the most a point may lie above the step below."""
    from scipy.optimize import minimize

    setting = t["keep_order"]
    slope_min = float(setting.get("slope", 0.05))
    climb = float(setting["climb"]) if "climb" in setting else None
    order = _Order(t, info)
    freed, quoted_at = order.freed, order.quoted_at

    for i in range(11):
        gap = _step_gap(setting, i)

        def faults(row):
            return order.faults(i, row, climb, cells[i - 1] if i > 0 else None)

        bad = faults(cells[i])
        if not bad:
            continue
        # the points out of order and their neighbours; the others stay as they are
        near = {j for k in bad for j in (k - 1, k, k + 1) if 0 <= j < 10}
        free_cells = [k for k in sorted(near) if (i, k) not in info.cells]
        xs_fit = order.samples(i, 1.0, free_cells)
        slot = {k: n for n, k in enumerate(free_cells)}
        u = _Unknowns([info.layout.cells[i][k] for k in free_cells])
        # objective: every free cell's squared misfit at the samples
        A = np.vstack([np.array([u.row(slot[k], float(x)) for x in SAMPLES]) for k in free_cells])
        y = np.concatenate([np.asarray(targets[i][k], float) for k in free_cells])
        norm = 1.0 / (len(y) * float(np.max(np.abs(y))) ** 2)
        AtA, Aty = A.T @ A * norm, A.T @ y * norm
        eq_rows, eq_vals = [], []
        for k in free_cells:
            c = slot[k]
            edges, degrees = info.layout.cells[i][k]
            for b, e in enumerate(edges):
                eq_rows.append(u.row(c, e, band=b) - u.row(c, e, band=b + 1))
                eq_vals.append(0.0)
            held = {(b, p): (q[p] if p < len(q) else 0.0) for b, q in info.bands.get((i, k), {}).items()
                    for p in range(degrees[b] + 1)}
            held.update(terms.get((i, k), {}))
            for (b, p), v in held.items():
                r = np.zeros(u.n)
                r[u.index(c, b, p)] = 1.0
                eq_rows.append(r)
                eq_vals.append(v * u.scale ** p)
            for x, v in info.pins.get((i, k), []):
                eq_rows.append(u.row(c, x))
                eq_vals.append(v)
        E, e = np.array(eq_rows), np.array(eq_vals)

        def value_of(k, x):
            """(row, constant) giving point k's value at x in the unknowns."""
            if k in slot:
                return u.row(slot[k], x), 0.0
            return np.zeros(u.n), cells[i][k].value(x)

        def solve(m):
            g_rows, g_vals = [], []
            for x in xs_fit:
                for k in range(1, 10):
                    if k not in slot and k - 1 not in slot:
                        continue
                    if freed(i, k, x) or (quoted_at(i, k, x) and quoted_at(i, k - 1, x)):
                        continue
                    rh, ch = value_of(k, x)
                    rl, cl = value_of(k - 1, x)
                    g_rows.append(rh - rl)
                    g_vals.append(gap * m - ch + cl)
                for k in free_cells:
                    if quoted_at(i, k, x):
                        continue
                    c = slot[k]
                    edges = info.layout.cells[i][k][0]
                    if climb is not None and i > 0:
                        g_rows.append(-u.row(c, x))
                        g_vals.append(-(cells[i - 1][k].value(x) + climb - gap * m))
                    g_rows.append(u.row(c, x, derivative=True))
                    g_vals.append(slope_min * m)
                    if x in edges:
                        g_rows.append(u.row(c, x, derivative=True, band=edges.index(x)))
                        g_vals.append(slope_min * m)
            for k in free_cells:
                for b, d in enumerate(info.layout.cells[i][k][1]):
                    if d == 2 and b not in info.bands.get((i, k), {}) and (b, 2) not in terms.get((i, k), {}):
                        r = np.zeros(u.n)
                        r[u.index(slot[k], b, 2)] = 1.0
                        g_rows.append(r)
                        g_vals.append(quad_min * u.scale ** 2)
            G, h = np.array(g_rows), np.array(g_vals)
            # in the null space of the equalities: v = base + N z
            base = np.linalg.lstsq(E, e, rcond=None)[0]
            _, sv, vt = np.linalg.svd(E)
            N = vt[int(np.sum(sv > sv[0] * 1e-12)):].T
            Q, r = N.T @ AtA @ N, N.T @ (Aty - AtA @ base)
            Gz, hz = G @ N, h - G @ base
            start = N.T @ (u.vector([cells[i][k] for k in free_cells]) - base)
            res = minimize(lambda z: float(z @ Q @ z - 2 * z @ r), start, jac=lambda z: 2 * (Q @ z - r),
                           method="SLSQP",
                           constraints=[{"type": "ineq", "fun": lambda z: Gz @ z - hz, "jac": lambda z: Gz}],
                           options={"maxiter": 500, "ftol": 1e-15})
            row = list(cells[i])
            for k, fit in zip(free_cells, u.fits(base + N @ res.x)):
                fixed = info.bands.get((i, k), {})
                held = dict(terms.get((i, k), {}))
                for b, q in fixed.items():
                    fit.bands[b] = [float(v) for v in q] + [0.0] * (len(fit.bands[b]) - len(q))
                for (b, p), v in held.items():
                    fit.bands[b][p] = v
                fit = _round(fit, info.decimals, set(fixed), held)
                for oat, value in info.pins.get((i, k), []):
                    c = fit.bands[fit.band_index(oat)]
                    rest = sum(c[p] * oat ** p for p in range(len(c) - 1, 0, -1))
                    c[0] = float(round(value - rest, info.decimals)) + 0.0
                row[k] = fit
            return row

        for m in (1.0, 2.0, 4.0):
            row = solve(m)
            if not faults(row):
                break
        cells[i] = row


__all__ = ["build_table", "check", "parse_map", "parse_poly", "eval_band"]
