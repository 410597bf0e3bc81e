"""Climb-limit and tire-speed charts: limit weights (lb) read directly from a chart.

Climb-limit chart (table kind "climb_limit_lines"): temperature lines, each a
piecewise fit in the chart altitude A (ft). Keys: `first_temperature`, `spacing`
(deg C), and one `[[table.lines]]` per line with `label` and either `bands`
(quoted whole) or `edges`/`degrees` (the layout to fit). The target surface is
either [chart] contour = {seg1, seg2, seg1_least, seg2_least}: at every altitude and
line temperature the heaviest weight at which the first-segment and net
second-segment gradients of those climb-gradient sources (same flaps and bleed air)
still reach their least values, plus the residual of the chart's own quoted lines
(linear in temperature between them; beyond the hottest, held where it can limit a
takeoff); or the quoted lines of the source
named by [chart] shape (lines at 0, 5 and 15 deg C): at every altitude a quadratic in
the temperature through the three quoted lines, read at (t + temperature_shift) and
raised by weight_shift (lb).

Tire-speed chart (table kind "tire_speed_lines"): altitude lines, each a piecewise
fit in OAT. Keys: `first_altitude`, `spacing` (ft), `[[table.lines]]` as above.
Target: the quoted lines of the same table; a line above the highest quoted line
continues the spacing of the two highest quoted lines, weight_per_1000ft and
curvature (lb per 1000 ft and per deg C squared) shape the lines of a chart with
one quoted line.

Checks: first and last bands linear; fitted bands meet at their edges; every line
falls as the altitude (climb) or the temperature (tire) rises; a hotter (climb) or
higher (tire) line lies strictly below its neighbour at every point of the range.
"""
from __future__ import annotations

import numpy as np

from core.model import ChartError, FitList

from . import takeoff_common as tc

CLIMB_ALTITUDE_RANGE = (-1000.0, 12500.0)  # ft: the chart altitude with anti-ice reaches 11400
TIRE_TEMPERATURE_RANGE = (-40.0, 50.0)      # deg C


def _quoted_lines(items, where):
    return {k: tc.quoted_fit(it, f"{where}, {it.get('label', k + 1)}")
            for k, it in enumerate(items) if "bands" in it}


def _gradient_chain(src, name: str):
    """The running gradient of a climb-gradient source (altitude lines, weight stage and
    their offsets; no wind, no anti-ice) as a function (altitude, temperature, weight)."""
    from pathlib import Path

    from core.sources import build_source, load_source

    from . import climb_gradient
    root = Path(str(src.path)[: -len(src.rel)])
    sib = load_source((Path(src.path).parent / name).resolve(), root)
    tables = build_source(sib)
    return lambda a, t, w: climb_gradient._run_to_wind(tables, sib, a, t, w)


def _limit_weight(chain, least: float, a: float, t: float) -> float:
    """The weight at which the gradient falls to `least` (bisection; the gradient falls
    as the weight rises), within 6000 .. 25000 lb."""
    lo, hi = 6000.0, 25000.0
    if chain(a, t, lo) < least:
        return lo
    if chain(a, t, hi) >= least:
        return hi
    for _ in range(26):
        mid = 0.5 * (lo + hi)
        if chain(a, t, mid) >= least:
            lo = mid
        else:
            hi = mid
    return 0.5 * (lo + hi)


_CONTOURS: dict = {}


def _contour_target(src, temperature):
    """The heaviest weight at which the first-segment and the net second-segment
    gradients of the same flaps and bleed-air setting still meet their least values
    ([chart] contour), plus the residual of this chart's quoted lines against that
    weight (linear in temperature between quoted lines, held beyond them)."""
    spec = src.data["chart"]["contour"]
    key = src.rel
    if key not in _CONTOURS:
        chains = [(_gradient_chain(src, spec["seg1"]), float(spec["seg1_least"])),
                  (_gradient_chain(src, spec["seg2"]), float(spec["seg2_least"]))]
        cache: dict = {}

        def weight(a: float, t: float) -> float:
            if (a, t) not in cache:
                cache[(a, t)] = min(_limit_weight(c, least, a, t) for c, least in chains)
            return cache[(a, t)]
        t = next(t for t in src.tables if t["kind"] == "climb_limit_lines")
        first, spacing = float(t["first_temperature"]), float(t["spacing"])
        quoted = _quoted_lines(t["lines"], f"{src.rel} contour")
        _CONTOURS[key] = (weight, [(first + spacing * k, quoted[k]) for k in sorted(quoted)])
    weight, quoted = _CONTOURS[key]

    def residual(a: float) -> float:
        if not quoted:
            return 0.0
        temps = [tq for tq, _ in quoted]
        res = [fit.value(a) - weight(a, tq) for tq, fit in quoted]
        if temperature <= temps[-1]:
            return float(np.interp(temperature, temps, res))
        # Beyond the hottest quoted line its residual carries only where that line can
        # limit a takeoff (up to 15000 lb), fading out by 16000 lb.
        q, c = quoted[-1][1].value(a), weight(a, temps[-1])
        return res[-1] * float(np.clip((16000.0 - max(q, c)) / 1000.0, 0.0, 1.0))

    return lambda a: weight(a, temperature) + residual(a)


def _climb_target(src, temperature):
    chart = src.data.get("chart", {})
    if "contour" in chart:
        return _contour_target(src, temperature)
    name = chart.get("shape")
    data = src.data if not name or name == src.path.name else tc.sibling(src, name)
    t = next(t for t in data["table"] if t["kind"] == "climb_limit_lines")
    first, spacing = float(t["first_temperature"]), float(t["spacing"])
    quoted = _quoted_lines(t["lines"], f"{src.rel} shape")
    if len(quoted) < 3:
        raise ChartError(f"{src.rel}: the shape chart needs three quoted temperature lines")
    temps = [first + spacing * k for k in sorted(quoted)][:3]
    fits = [quoted[k] for k in sorted(quoted)][:3]
    shift = float(chart.get("temperature_shift", 0.0))
    raise_lb = float(chart.get("weight_shift", 0.0))
    tt = temperature + shift

    def f(a):
        w = [fit.value(a) for fit in fits]
        c2, c1, c0 = np.polyfit(temps, w, 2)
        return float(c2 * tt * tt + c1 * tt + c0) + raise_lb
    return f


def _tire_target(t, src, k):
    chart = src.data.get("chart", {})
    quoted = _quoted_lines(t["lines"], src.rel)
    ks = sorted(quoted)
    first, spacing = float(t["first_altitude"]), float(t["spacing"])
    alt = first + spacing * k
    if len(ks) >= 2:
        lo, hi = ks[-2], ks[-1]
        return lambda x: quoted[hi].value(x) + (k - hi) * (quoted[hi].value(x) - quoted[lo].value(x))
    base = quoted[ks[0]]
    per = float(chart["weight_per_1000ft"])
    curve = float(chart.get("curvature", 0.0))
    steps = (alt - (first + spacing * ks[0])) / 1000.0
    return lambda x: base.value(x) - per * steps - curve * steps * x * x


def _keep_order(fits, items) -> None:
    """A generated line whose few bands cannot follow the curve of its contour may
    cross the colder line above it: lower it as a whole until it lies at least 1 lb
    below that line everywhere (a lower limit weight, never a higher one)."""
    xs = tc.dense(*CLIMB_ALTITUDE_RANGE, fits, 500)
    for k in range(1, len(fits)):
        if "bands" in items[k]:
            continue
        gap = min(fits[k - 1].value(x) - fits[k].value(x) for x in xs)
        if gap < 1.0:
            drop = float(np.ceil(1.0 - gap))
            for band in fits[k].bands:
                band[0] = tc.round_sig(band[0] - drop)


def build_table(t: dict, src):
    kind = t.get("kind")
    where = f"{src.rel} {t.get('name')}"
    if kind == "climb_limit_lines":
        first, spacing = float(t["first_temperature"]), float(t["spacing"])
        fits = []
        for k, it in enumerate(t["lines"]):
            temp = first + spacing * k
            fits.append(tc.synthesize(it, _climb_target(src, temp), *CLIMB_ALTITUDE_RANGE,
                                      f"{where}, {temp:g} deg C"))
        if "contour" in src.data.get("chart", {}):
            _keep_order(fits, t["lines"])
        return FitList(t["name"], fits, [f"{first + spacing * k:g} deg C" for k in range(len(fits))])
    if kind == "tire_speed_lines":
        first, spacing = float(t["first_altitude"]), float(t["spacing"])
        fits = [tc.synthesize(it, _tire_target(t, src, k), *TIRE_TEMPERATURE_RANGE,
                              f"{where}, {first + spacing * k:g} ft")
                for k, it in enumerate(t["lines"])]
        return FitList(t["name"], fits, [f"{first + spacing * k:g} ft" for k in range(len(fits))])
    return None


def check(tables, src) -> list[str]:
    problems = []
    kinds = {t["name"]: t for t in src.tables}
    for table in tables:
        declared = kinds.get(table.name, {})
        kind = declared.get("kind")
        if kind not in ("climb_limit_lines", "tire_speed_lines"):
            continue
        lo, hi = CLIMB_ALTITUDE_RANGE if kind == "climb_limit_lines" else TIRE_TEMPERATURE_RANGE
        fits = table.fits
        xs = tc.dense(lo, hi, fits, 500)
        for i, f in enumerate(fits):
            label = table.labels[i]
            if not tc.first_last_linear(f):
                problems.append(f"{table.name}, {label}: first or last band not linear")
            if "bands" not in declared["lines"][i] and tc.max_edge_jump(f) > 1e-6:
                problems.append(f"{table.name}, {label}: bands do not meet at an edge")
            own = tc.dense(lo, hi, [], 500) + [e for e in f.edges if lo < e < hi]
            vals = [f.value(x) for x in sorted(set(own))]
            if any(not b < a for a, b in zip(vals, vals[1:])):
                what = "altitude" if kind == "climb_limit_lines" else "temperature"
                problems.append(f"{table.name}, {label}: the weight does not fall as the {what} rises")
        for i in range(len(fits) - 1):
            gap = min(fits[i].value(x) - fits[i + 1].value(x) for x in xs)
            if not gap > 0.0:
                problems.append(f"{table.name}: {table.labels[i + 1]} not below {table.labels[i]} "
                                f"everywhere (gap {gap:.6g} lb)")
    return problems
