"""Climb-gradient and horizontal-distance charts of the takeoff climb.

One source per chart (first-segment, net second-segment and third-segment
gradients, horizontal distance to the third segment). Each chart holds six
altitude lines in temperature (the value at 10000 lb), reference lines in
weight, and wind factors in the running value. Curves the flight manual quotes
are transcribed; the others are fitted to a target surface built from the
quoted curves of the chart named by [chart] shape (a chart of the same family):

- altitude line at altitude a:  v(a, t) = (scale * q0(t + shift_t + shift_per_ft * a) + level)
  then, for a gradient, minus drop_per_1000ft * a / 1000; for a distance, times
  (1 + rise_per_1000ft * a / 1000);
- reference line k (line value Lk): a gradient line keeps the quoted line's shape
  scaled about its pivot, Lk + (q(W) - Lq) * (Lk + b) / (Lq + b), b taken from the
  quoted line's slope at 10000 lb; a distance line is Lk * q(W) / Lq; every line is
  pinned to Lk at 10000 lb, so the lines are strictly ordered at every weight;
- wind factors: wind_scale times the quoted factors.
"""
from __future__ import annotations

from core.model import BandFit, ChartError, FitList, Wind, eval_band

from . import takeoff_common as tc

TEMPERATURE_RANGE = (-40.0, 50.0)   # deg C, fitted and checked
WEIGHT_RANGE = (9500.0, 15500.0)    # lb, fitted and checked
ALTITUDES = [0, 2000, 4000, 6000, 8000, 10000]


def _shape(src):
    chart = src.data.get("chart", {})
    name = chart.get("shape")
    data = src.data if not name or name == src.path.name else tc.sibling(src, name)
    tables = {t["kind"]: t for t in data.get("table", [])}
    where = f"{src.rel} shape {name}"
    try:
        q0 = tc.quoted_fit(next(i for i in tables["climb_altitude_lines"]["lines"] if "bands" in i), where)
        ref_items = tables["climb_reference_lines"]
        values = [float(v) for v in ref_items["line_values"]]
        k, item = next((k, i) for k, i in enumerate(ref_items["lines"]) if "bands" in i)
        qref = tc.quoted_fit(item, where)
        wind = tables["climb_wind"]
        qtail = tc.quoted_fit(wind["tail"], where)
        qhead = tc.quoted_fit(wind["head"], where)
    except (KeyError, StopIteration):
        raise ChartError(f"{where}: the shape chart needs a quoted 0 ft line, a quoted reference "
                         "line and quoted wind factors") from None
    return q0, qref, values[k], qtail, qhead


def _params(src):
    c = src.data.get("chart", {})
    return {
        "kind": c.get("kind", "gradient"),
        "scale": float(c.get("scale", 1.0)),
        "level": float(c.get("level", 0.0)),
        "shift_t": float(c.get("shift_t", 0.0)),
        "shift_per_ft": float(c.get("shift_per_ft", 0.0025)),
        "drop": float(c.get("drop_per_1000ft", 0.15)),
        "rise": float(c.get("rise_per_1000ft", 0.04)),
        "wind_scale": float(c.get("wind_scale", 1.0)),
    }


def _altitude_target(src, a):
    p = _params(src)
    q0 = _shape(src)[0]

    def f(t):
        v = p["scale"] * q0.value(t + p["shift_t"] + p["shift_per_ft"] * a) + p["level"]
        if p["kind"] == "distance":
            return v * (1.0 + p["rise"] * a / 1000.0)
        return v - p["drop"] * a / 1000.0
    return f


def _reference_target(src, value):
    p = _params(src)
    _, qref, lq, _, _ = _shape(src)
    if p["kind"] == "distance":
        return lambda w: value * qref.value(w) / lq
    slope = (qref.value(10000.5) - qref.value(9999.5))
    b = -slope * 10000.0 - lq
    return lambda w: value + (qref.value(w) - lq) * (value + b) / (lq + b)


def build_table(t: dict, src):
    kind = t.get("kind")
    where = f"{src.rel} {t.get('name')}"
    if kind == "climb_altitude_lines":
        items = t["lines"]
        if len(items) != 6:
            raise ChartError(f"{where}: needs six altitude lines (0 to 10000 ft)")
        fits = [tc.synthesize(it, _altitude_target(src, a), *TEMPERATURE_RANGE, f"{where}, {a} ft")
                for it, a in zip(items, ALTITUDES)]
        return FitList(t["name"], fits, [f"{a} ft" for a in ALTITUDES])
    if kind == "climb_reference_lines":
        values = [float(v) for v in t["line_values"]]
        items = t["lines"]
        if len(items) != len(values):
            raise ChartError(f"{where}: {len(values)} line values need as many lines")
        fits = []
        for k, (it, v) in enumerate(zip(items, values)):
            fits.append(tc.synthesize(it, _reference_target(src, v), *WEIGHT_RANGE, f"{where}, line {k + 1}",
                                      pins=[] if "bands" in it else [(10000.0, v)]))
        return FitList(t["name"], fits, [f"line {k + 1} ({v:g})" for k, v in enumerate(values)])
    if kind == "climb_wind":
        p = _params(src)
        _, _, _, qtail, qhead = _shape(src)
        lo, hi = (0.0, 6.0) if p["kind"] == "distance" else (-1.0, 15.0)
        tail = tc.synthesize(t["tail"], lambda g: p["wind_scale"] * qtail.value(g), lo, hi, f"{where}, tailwind")
        head = tc.synthesize(t["head"], lambda g: p["wind_scale"] * qhead.value(g), lo, hi, f"{where}, headwind")
        return Wind(t["name"], tail, head, float(t.get("tail_constant", 0.0)), float(t.get("head_constant", 0.0)))
    return None


# ---- checks ------------------------------------------------------------------

def _run_to_wind(tables, src, alt, temp, weight):
    """The running value on entry to the wind stage, as the engine computes it."""
    by = {type(t).__name__ + ":" + t.name: t for t in tables}
    member = src.data["chart"]["member"]
    alt_lines = by[f"FitList:{member}AltitudeLines"].fits
    ref_lines = by[f"FitList:{member}ReferenceLines"].fits
    lines = by[f"Lines:{member}LineValues"]
    consts = {t.name: t.value for t in tables if type(t).__name__ == "Constant"}
    pts = [f.value(temp) for f in alt_lines]
    k = 6
    for up in range(2, 6):
        if alt < 2000.0 * (up - 1):
            k = up
            break
    r = pts[k - 1] - ((2000.0 * (k - 1) - alt) / 2000.0) * (pts[k - 1] - pts[k - 2])
    r += consts.get(f"{member}AltitudeOffset", 0.0)
    if weight != 10000.0:
        p = [f.value(weight) for f in ref_lines]
        n = len(p)
        u = n
        for j in range(2, n):
            if r < lines.labels[j - 1]:
                u = j
                break
        f = (lines.labels[u - 1] - r) / lines.divisors[u - 2]
        r = p[u - 1] - f * (p[u - 1] - p[u - 2])
        r += consts.get(f"{member}WeightOffset", 0.0)
    return r


def check(tables, src) -> list[str]:
    problems = []
    chart = src.data.get("chart", {})
    member = chart["member"]
    kind = chart.get("kind", "gradient")
    tol = float(chart["line_tolerance"])
    by = {t.name: t for t in tables}
    refs = by[f"{member}ReferenceLines"].fits
    values = by[f"{member}LineValues"].labels
    for k, (f, v) in enumerate(zip(refs, values)):
        if abs(f.value(10000.0) - v) > tol:
            problems.append(f"{member} reference line {k + 1}: {f.value(10000.0)} at 10000 lb, "
                            f"not within {tol} of {v}")
    xs = tc.dense(*WEIGHT_RANGE, refs, 600)
    for k in range(len(refs) - 1):
        worst = min(refs[k + 1].value(w) - refs[k].value(w) for w in xs)
        if not worst > 0.0:
            problems.append(f"{member} reference lines {k + 1} and {k + 2} not strictly ordered "
                            f"(gap {worst:.6g})")
    items = {t["name"]: t.get("lines", []) for t in src.tables}
    for name in (f"{member}AltitudeLines", f"{member}ReferenceLines"):
        for i, f in enumerate(by[name].fits):
            if not tc.first_last_linear(f):
                problems.append(f"{name}, {by[name].labels[i]}: first or last band not linear")
            # quoted curves keep the manual's own small steps; fitted ones meet at every edge
            if "bands" not in items[name][i] and tc.max_edge_jump(f) > 1e-6:
                problems.append(f"{name}, {by[name].labels[i]}: bands do not meet at an edge")
    # Wind factors keep their sign over every running value the chart produces
    # (at 0 to 10000 ft, -40 deg C up to 50 deg C less 2 deg C per 1000 ft, 10000 to 15000 lb).
    if not chart.get("wind_sign_checked", False):
        return problems
    wind = by[f"{member}Wind"]
    lo, hi = float("inf"), float("-inf")
    for alt in range(0, 10001, 500):
        t_hi = 50.0 - 2.0 * alt / 1000.0
        t = -40.0
        while t <= t_hi + 1e-9:
            for w in range(10000, 15001, 250):
                r = _run_to_wind(tables, src, float(alt), t, float(w))
                lo, hi = min(lo, r), max(hi, r)
            t += 2.5
    sign = -1.0 if kind == "distance" else 1.0
    for label, f in (("tailwind", wind.tail), ("headwind", wind.head)):
        worst = min(sign * f.value(g) for g in tc.dense(lo, hi, [f], 400))
        if not worst > 0.0:
            problems.append(f"{member} {label} factor changes sign over the produced range "
                            f"{lo:.4f} to {hi:.4f}")
    return problems
