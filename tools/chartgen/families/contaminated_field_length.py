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
oat_range), weight_free ([{step, above}]: where a heavier point may give less,
from that OAT up), bands_in_all, coefficients_in_all, coefficient_ranges
({c2 = [lo, hi], c1 = [...], c0 = [...]} over the whole chart).
"""
from __future__ import annotations

import tomllib

import numpy as np

from core.bandlist import parse_band_list, parse_poly
from core.fit import edge_mismatch, fit_layout, piecewise_min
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
    for i in range(11):
        for k in range(10):
            if cells[i][k] is not None:
                continue
            edges, degrees = info.layout.cells[i][k]
            cells[i][k] = _fit_cell(edges, degrees, targets[i][k], info.bands.get((i, k), {}),
                                    terms.get((i, k), {}), info.pins.get((i, k), []), info.decimals,
                                    quad_min, quad_max, f"{where}, {_label(i, k)}")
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

def _rising(cell: BandFit, lo: float, hi: float):
    bounds = [lo] + [e for e in cell.edges if lo < e < hi] + [hi]
    for a, b in zip(bounds, bounds[1:]):
        c = cell.bands[cell.band_index(0.5 * (a + b))]
        for x in (a, b):
            slope = sum(p * c[p] * x ** (p - 1) for p in range(1, len(c)))
            if not slope > 0:
                return x, slope
    return None


def check_chart(chart: AltitudeStepChart, info, t: dict) -> list[str]:
    problems = []
    lay = info.layout
    grows = set(t.get("grows_with", []))
    bands = coeffs = 0
    ranges = {int(key[1]): (float(v[0]), float(v[1])) for key, v in t.get("coefficient_ranges", {}).items()}
    for i in range(11):
        for k in range(10):
            cell = chart.cells[i][k]
            edges, degrees = lay.cells[i][k]
            if cell.edges != edges or [len(c) - 1 for c in cell.bands] != degrees:
                problems.append(f"{info.name}, {_label(i, k)}: band layout differs from its map")
            for c, g in zip(cell.bands, degrees):
                bands += 1
                coeffs += g + 1
                if c[g] == 0.0:
                    problems.append(f"{info.name}, {_label(i, k)}: a band of degree {g} lacks its top term")
                for p, (lo, hi) in ranges.items():
                    if p < len(c) and (p < 2 or g == 2) and not lo <= c[p] <= hi:
                        problems.append(f"{info.name}, {_label(i, k)}: c{p} {c[p]:g} outside [{lo:g}, {hi:g}]")
            for e, gap in edge_mismatch(cell):
                if gap > info.tolerance + 1e-9:
                    problems.append(f"{info.name}, {_label(i, k)}: bands meet {gap:.3f} apart at {e:g}")
            if "temperature" in grows:
                bad = _rising(cell, info.lo, info.hi)
                if bad:
                    problems.append(f"{info.name}, {_label(i, k)}: not rising with OAT at {bad[0]:g}")
    for key, got in (("bands_in_all", bands), ("coefficients_in_all", coeffs)):
        if key in t and int(t[key]) != got:
            problems.append(f"{info.name}: {got} {key.split('_')[0]}, stated {t[key]}")
    if "altitude" in grows:
        least = float(t.get("altitude_rise", 0.0))
        for k in range(10):
            for i in range(10):
                x, dv = piecewise_min(chart.cells[i + 1][k], chart.cells[i][k], info.lo, info.hi)
                if not dv > least:
                    problems.append(f"{info.name}, {WEIGHT_POINTS[k]} lb: {ALTITUDE_STEPS[i + 1]} ft not above "
                                    f"{ALTITUDE_STEPS[i]} ft at OAT {x:.2f} ({dv:.3f})")
    if "weight" in grows:
        free = {ALTITUDE_STEPS.index(int(w["step"])): float(w.get("above", info.lo)) for w in t.get("weight_free", [])}
        for i in range(11):
            hi = min(info.hi, free.get(i, info.hi) - 1e-6)
            if hi <= info.lo:
                continue
            for k in range(9):
                x, dv = piecewise_min(chart.cells[i][k + 1], chart.cells[i][k], info.lo, hi)
                if not dv > 0:
                    problems.append(f"{info.name}, {ALTITUDE_STEPS[i]} ft: {WEIGHT_POINTS[k + 1]} lb not above "
                                    f"{WEIGHT_POINTS[k]} lb at OAT {x:.2f} ({dv:.3f})")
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


__all__ = ["build_table", "check", "parse_map", "parse_poly", "eval_band"]
