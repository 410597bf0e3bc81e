"""Climb-limit and tire-speed charts: limit weights (lb) read directly from a chart.

Climb-limit chart (table kind "climb_limit_lines"): temperature lines, each a
piecewise fit in the chart altitude A (ft). Keys: `first_temperature`, `spacing`
(deg C), and one `[[table.lines]]` per line with `label` and either `bands`
(quoted whole) or `edges`/`degrees` (the layout to fit). The target surface is
the quoted lines of the source named by [chart] shape (lines at 0, 5 and 15 deg C):
at every altitude a quadratic in the temperature through the three quoted lines,
read at (t + temperature_shift) and raised by weight_shift (lb).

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


def _climb_target(src, temperature):
    chart = src.data.get("chart", {})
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
