"""Snow-covered runway takeoff field-length charts (wet, dry and compacted snow).

Altitude-step charts in OAT whose cells have the edges -25, -10, 0 and 10 degC
(a few cells at 10000 ft their own), straight outer bands and inner bands that
are lines or quadratics. The steps 0 and 10000 ft are quoted whole; a step
between is synthesized, deterministically:
1. Each weight point's target curve at a step is the blend of its two quoted
   cells, F0(T) + u (F10(T) - F0(T)), where the altitude progress u runs from 0
   at 0 ft to 1 at 10000 ft as the chart's quoted 0-degC values of the lightest
   and heaviest points do (linear in weight between the two); a chart that
   quotes no such values takes the progress of the sibling chart named in
   progress_from. Both quoted rows thus shape every step between them.
2. Each cell is fitted to its target in its own layout by constrained least
   squares (continuity at every edge, the quoted 0-degC values pinned) and
   rounded to the chart's decimals; a pinned value is restored exactly in the
   constant of the band from 0 degC.
3. The stated properties are checked on the rounded tables (check below).
The source keys and the layout letters are those of the dry-runway
field-length family, whose reader this module uses.

Keys of a table (besides name, kind, temperature, decimals, edge_tolerance,
oat_range and the quoted [[table.cells]] of the dry family):
  edges              default edge list of a cell
  inner              "Q" (each inner band a line or a quadratic, the fit decides)
                     when the chart names no quadratic bands
  [table.quadratic]  per step, three point lists for the bands from -25, -10 and
                     0: the inner bands that are quadratics ("all", "all but 7",
                     "1 2 6", ""); every other inner band is a line
  [[table.layout_cells]]  step, weight, edges, forms: a cell with its own layout
  [table.zero_oat]   per step, the values of points 1 and 10 at 0 degC (pinned
                     and checked)
  progress_from      a sibling source (same folder) whose zero_oat gives the
                     altitude progress, for a chart that quotes none
  grows_with         any of "altitude", "weight", "temperature": strictly
                     growing over oat_range
  [table.outer_slopes]  coldest/warmest = {min = [value, step, weight],
                     max = [...]}: the range of the outer bands' slopes over all
                     cells and the cells where its ends occur
"""
from __future__ import annotations

import tomllib

import numpy as np

from core.fit import fit_layout, round_fit, step_chart_problems
from core.model import ALTITUDE_STEPS, WEIGHT_POINTS, AltitudeStepChart, BandFit, ChartError, eval_band

from families import dry_field_length as dry


def _points(text: str, where: str) -> set[int]:
    text = text.strip()
    if text == "all":
        return set(range(1, 11))
    if text.startswith("all but"):
        return set(range(1, 11)) - {int(x) for x in text[len("all but"):].split()}
    try:
        return {int(x) for x in text.split()}
    except ValueError:
        raise ChartError(f"{where}: cannot read the point list {text!r}") from None


def _layouts(t: dict, where: str) -> tuple[dict, dict]:
    """The dry family's layout letters and grid for this chart."""
    edges = [float(e) for e in t.get("edges", [-25, -10, 0, 10])]
    cells = {}
    quad = t.get("quadratic")
    for i, step in enumerate(ALTITUDE_STEPS):
        if quad is not None:
            row = quad.get(str(step))
            if row is None or len(row) != len(edges) - 1:
                raise ChartError(f"{where}: quadratic row {step} needs {len(edges) - 1} point lists")
            marks = [_points(r, f"{where}, quadratic {step}") for r in row]
        elif t.get("inner") == "Q":
            marks = [set(range(1, 11))] * (len(edges) - 1)
        else:
            raise ChartError(f"{where}: give the quadratic bands or inner = \"Q\"")
        for k in range(10):
            forms = ["L"] + ["Q" if (k + 1) in m else "L" for m in marks] + ["L"]
            cells[(i, k)] = (edges, " ".join(forms))
    for c in t.get("layout_cells", []):
        i, k = ALTITUDE_STEPS.index(int(c["step"])), WEIGHT_POINTS.index(int(c["weight"]))
        cells[(i, k)] = ([float(e) for e in c["edges"]], c["forms"])
    letters, grid = {}, {}
    for i, step in enumerate(ALTITUDE_STEPS):
        marks = []
        for k in range(10):
            e, forms = cells[(i, k)]
            key = (tuple(e), forms)
            if key not in letters:
                letters[key] = f"L{len(letters) + 1}"
            marks.append(letters[key])
        grid[str(step)] = " ".join(marks)
    layouts = {name: {"edges": list(e), "forms": forms} for (e, forms), name in letters.items()}
    return layouts, grid


def build_table(t: dict, src) -> AltitudeStepChart | None:
    if t.get("kind") != "altitude_step":
        return None
    where = f"{src.rel} {t.get('name')}"
    layouts, grid = _layouts(t, where)
    d = dict(t)
    d["layouts"], d["grid"] = layouts, grid
    pins, anchors = [], []
    for step, (p1, p10) in t.get("zero_oat", {}).items():
        for weight, value in ((10500, p1), (15000, p10)):
            pins.append({"step": int(step), "weight": weight, "values": [[0.0, float(value)]]})
            anchors.append({"step": int(step), "weight": weight, "values": [[0.0, float(value)]]})
    quoted = {(int(c["step"]), int(c["weight"])) for c in t.get("cells", [])}
    d["pins"] = [p for p in pins if (p["step"], p["weight"]) not in quoted]
    d["anchors"] = anchors
    source_data = dry.Spec(d, src.rel)
    zero = t.get("zero_oat")
    if zero is None and "progress_from" in t:
        sibling = tomllib.loads((src.path.parent / t["progress_from"]).read_text(encoding="utf-8"))
        zero = next(x["zero_oat"] for x in sibling["table"] if "zero_oat" in x)
    if zero is None:
        raise ChartError(f"{where}: needs zero_oat or progress_from")
    chart = AltitudeStepChart(source_data.name, source_data.temperature, synthesize(source_data, zero, where))
    chart.source_data = source_data
    chart.extra = t
    return chart


SAMPLES = np.arange(-50.0, 60.0001, 0.5)


def _progress(zero: dict, where: str) -> list[list[float]]:
    """u[i][k]: how far step i lies from 0 to 10000 ft for point k, by the 0-degC values."""
    try:
        z = [[float(v) for v in zero[str(step)]] for step in ALTITUDE_STEPS]
    except KeyError as err:
        raise ChartError(f"{where}: zero_oat lacks the step {err}") from None
    ends = [[(z[i][j] - z[0][j]) / (z[10][j] - z[0][j]) for j in (0, 1)] for i in range(11)]
    return [[ends[i][0] + (ends[i][1] - ends[i][0]) * k / 9.0 for k in range(10)] for i in range(11)]


def synthesize(source_data, zero: dict, where: str) -> list[list[BandFit]]:
    u = _progress(zero, where)
    cells = [[None] * 10 for _ in range(11)]
    for (i, k), q in source_data.cells.items():
        edges, degrees = source_data.layout.cells[i][k]
        if q.edges != edges or any(len(c) > d + 1 for c, d in zip(q.bands, degrees)):
            raise ChartError(f"{where}, {_label(i, k)}: quoted cell does not have its layout")
        cells[i][k] = BandFit(edges, [list(c) + [0.0] * (d + 1 - len(c)) for c, d in zip(q.bands, degrees)])
    for k in range(10):
        if cells[0][k] is None or cells[10][k] is None:
            raise ChartError(f"{where}: the 0-ft and 10000-ft cells of {WEIGHT_POINTS[k]} lb must be quoted")
        low = np.array([cells[0][k].value(float(x)) for x in SAMPLES])
        high = np.array([cells[10][k].value(float(x)) for x in SAMPLES])
        for i in range(1, 10):
            if cells[i][k] is not None:
                continue
            edges, degrees = source_data.layout.cells[i][k]
            pins = source_data.pins.get((i, k), [])
            fit = fit_layout(edges, degrees, SAMPLES, low + u[i][k] * (high - low), pins=pins)
            fit = round_fit(fit, source_data.decimals)
            for oat, value in pins:
                c = fit.bands[fit.band_index(oat)]
                rest = sum(c[p] * oat ** p for p in range(len(c) - 1, 0, -1))
                c[0] = float(round(value - rest, source_data.decimals)) + 0.0
            cells[i][k] = fit
    return cells


# ---- the stated properties ---------------------------------------------------------

def _label(i: int, k: int) -> str:
    return f"{ALTITUDE_STEPS[i]} ft, {WEIGHT_POINTS[k]} lb"


def check_chart(chart: AltitudeStepChart, source_data, t: dict) -> list[str]:
    lay = source_data.layout
    layouts = [[(*lay.cells[i][k], lay.letters[i][k]) for k in range(10)] for i in range(11)]
    problems = step_chart_problems(chart, source_data.name, layouts, source_data.lo, source_data.hi,
                                   source_data.tolerance, set(t.get("grows_with", [])))
    for side, band in (("coldest", 0), ("warmest", -1)):
        stated = t.get("outer_slopes", {}).get(side)
        if not stated:
            continue
        slopes = sorted((chart.cells[i][k].bands[band][1], i, k) for i in range(11) for k in range(10))
        for key, found in (("min", slopes[0]), ("max", slopes[-1])):
            value, step, weight = stated[key]
            where = (ALTITUDE_STEPS.index(int(step)), WEIGHT_POINTS.index(int(weight)))
            if abs(found[0] - float(value)) > 1e-9 or (found[1], found[2]) != where:
                problems.append(f"{source_data.name}: {side} band slope {key} {found[0]:g} at {_label(found[1], found[2])};"
                                f" stated {value:g} at {step} ft, {weight} lb")
            ties = [s for s in slopes if s[0] == found[0] and (s[1], s[2]) != where]
            if ties:
                problems.append(f"{source_data.name}: {side} band slope {key} {found[0]:g} also at "
                                f"{_label(ties[0][1], ties[0][2])}")
    for i, k, oat, value in source_data.anchors:
        got = chart.cells[i][k].value(oat)
        if abs(got - value) > 1e-6:
            problems.append(f"{source_data.name}, {_label(i, k)}, OAT {oat:g}: {got!r}, quoted {value!r}")
    return problems


def check(tables, src) -> list[str]:
    problems = []
    for t in tables:
        if isinstance(t, AltitudeStepChart) and hasattr(t, "source_data"):
            problems += check_chart(t, t.source_data, t.extra)
    return problems
