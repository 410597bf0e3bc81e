"""Obstacle required-gradient charts: distance lines P(k) in the obstacle height h.

Table kinds of this family:

- "gradient_lines": `gradients` (g(1) > ... > g(n), percent), `height_range` [lo, hi] (ft,
  the heights the chart sees, where the lines must be strictly ordered), and one
  `[[table.lines]]` per gradient with `bands` (quoted) or `edges`/`degrees`.
  Target of a fitted line: with the first and the last line quoted, the line
  between them at the weight w(k) = (u(k) - u(1)) / (u(n) - u(1)), u = 100 / g (a
  climb at g percent covers 100 / g ft per ft of height); otherwise
  P(k) = (100 / g(k)) * (h - origin) * (1 + curvature * (h - 60)), origin and
  curvature from the table.
- "line_gradients": `values`; each gradient as a constant fit (item k is g(k)).
- "segment_boundary": the first-segment boundary X(h), `edges`/`degrees`, optional
  `[[table.quoted]]` bands; target: the first band's line below the first edge, the
  last band's line from the last edge (quoted, or `first_line`/`last_line` as
  [slope, intercept]), joined by a cubic Hermite curve.

Checks: P(k) strictly increasing in k at every height of `height_range`; first and
last bands linear; fitted bands meeting at their edges.
"""
from __future__ import annotations

from core.bandlist import parse_band_list
from core.model import ChartError, Fit, FitList, eval_band

from . import takeoff_common as tc


def _line_target(t, k, quoted):
    g = [float(v) for v in t["gradients"]]
    n = len(g)
    if 0 in quoted and n - 1 in quoted:
        u = [100.0 / v for v in g]
        w = (u[k] - u[0]) / (u[-1] - u[0])
        p1, pn = quoted[0], quoted[n - 1]
        return lambda h: p1.value(h) + (pn.value(h) - p1.value(h)) * w
    origin = float(t["origin"])
    curvature = float(t.get("curvature", 0.0))
    return lambda h: (100.0 / g[k]) * (h - origin) * (1.0 + curvature * (h - 60.0))


def _hermite(x0, y0, m0, x1, y1, m1):
    def f(x):
        s = x1 - x0
        t = (x - x0) / s
        h00 = 2 * t ** 3 - 3 * t ** 2 + 1
        h10 = t ** 3 - 2 * t ** 2 + t
        h01 = -2 * t ** 3 + 3 * t ** 2
        h11 = t ** 3 - t ** 2
        return h00 * y0 + h10 * s * m0 + h01 * y1 + h11 * s * m1
    return f


def build_table(t: dict, src):
    kind = t.get("kind")
    where = f"{src.rel} {t.get('name')}"
    if kind == "gradient_lines":
        lo, hi = (float(v) for v in t["height_range"])
        items = t["lines"]
        if len(items) != len(t["gradients"]):
            raise ChartError(f"{where}: one line per gradient")
        quoted = {k: tc.quoted_fit(it, where) for k, it in enumerate(items) if "bands" in it}
        fits = [tc.synthesize(it, _line_target(t, k, quoted), lo - 20.0, hi + 20.0, f"{where}, P({k + 1})")
                for k, it in enumerate(items)]
        return FitList(t["name"], fits, [f"P({k + 1}), {g:g} percent" for k, g in enumerate(t["gradients"])])
    if kind == "line_gradients":
        fits = [parse_band_list(f"all : {float(v)!r}", where) for v in t["values"]]
        return FitList(t["name"], fits, [f"g({k + 1})" for k in range(len(fits))])
    if kind == "segment_boundary":
        edges, degrees = tc.layout_of(t, where)
        fixed = tc.partly_quoted(t, where)
        first = fixed.get(0) or [float(t["first_line"][1]), float(t["first_line"][0])]
        last = fixed.get(len(degrees) - 1) or [float(t["last_line"][1]), float(t["last_line"][0])]
        x0, x1 = edges[0], edges[-1]
        join = _hermite(x0, eval_band(first, x0), first[1], x1, eval_band(last, x1), last[1])

        def target(h):
            if h < x0:
                return eval_band(first, h)
            if h >= x1:
                return eval_band(last, h)
            return join(h)
        lo, hi = (float(v) for v in t["height_range"])
        return Fit(t["name"], tc.fit_scaled(edges, degrees, target, lo, hi, fixed=fixed))
    return None


def check(tables, src) -> list[str]:
    problems = []
    declared = {t["name"]: t for t in src.tables}
    for table in tables:
        s = declared.get(table.name, {})
        if s.get("kind") == "gradient_lines":
            lo, hi = (float(v) for v in s["height_range"])
            xs = tc.dense(lo, hi, table.fits, 600)
            for k in range(len(table.fits) - 1):
                gap = min(table.fits[k + 1].value(h) - table.fits[k].value(h) for h in xs)
                if not gap > 0.0:
                    problems.append(f"{table.name}: P({k + 2}) not beyond P({k + 1}) at every height "
                                    f"from {lo:g} to {hi:g} ft (gap {gap:.6g} ft)")
            for k, f in enumerate(table.fits):
                if not tc.first_last_linear(f):
                    problems.append(f"{table.name}, P({k + 1}): first or last band not linear")
                if "bands" not in s["lines"][k] and tc.max_edge_jump(f) > 1e-6:
                    problems.append(f"{table.name}, P({k + 1}): bands do not meet at an edge")
        if s.get("kind") == "segment_boundary":
            f = table.fit
            if not tc.first_last_linear(f):
                problems.append(f"{table.name}: first or last band not linear")
            if tc.max_edge_jump(f) > 1e-6:
                problems.append(f"{table.name}: bands do not meet at an edge")
    return problems
