"""Runway-slope correction grids of the dry-runway wrappers (kind "slope_lines").

Table keys: name; items = [{label, shape, bands?, pins?, extrapolate?}]; decimals
(per power, e.g. [3, 6, 8]); tolerance (where bands meet); target = {slope,
relative, curvature}; checks = [{reading, slope, result, decimals}].

shape: "const 91.319, -1.1017 quad, -0.608 quad, ..., 1.6856 line": the first
band's shape, then each edge with the shape of the band that starts there.
An item with `bands` is quoted and kept as it is (its shape is checked). An item
with `extrapolate = [a, b]` is the line 2 x line(b) - line(a) on the union of their
edges. Any other item is synthesized: a smooth target
    L + s x S + c x S^2     (s, c multiplied by L when target.relative)
with the downhill curvature chosen so that a constant band is met at its edge,
fitted in the item's shapes (constant bands held at their value, continuity at
every edge, through L at S = 0, the item's pins), then the constant terms rounded
and the fit repeated for the other terms, which are rounded in their turn.

above = {grid, lines, offset, own_offset, ramp} (optional, with a target): the
grid's corrected field length never exceeds this one's for the same reading and
slope. `grid` names a slope_lines table built earlier in the same source, `lines`
its reference-line family (kind "lines"), `offset` and `own_offset` the constants
the two wrappers add after their slope stage. Each synthesized line's target is
raised to what the other grid gives for the line's own value, plus the difference of
the offsets, plus a margin that keeps the chords between this grid's lines above
the other's (ramped in from zero slope over `ramp` percent, since both grids pass
through their line values at zero slope and the offsets then decide alone).
The check reads both procedures over every reading and slope.
"""
from __future__ import annotations

import numpy as np

from core.bandlist import parse_band_list, parse_poly
from core.fit import edge_mismatch, fit_layout, round_fit
from core.model import BandFit, ChartError, FitList, eval_band

SAMPLES = np.arange(-2.5, 2.5001, 0.02)


def parse_shape(shape: str, where: str):
    """-> edges, degrees, constant values (band index -> value)."""
    parts = [p.strip().replace("\u2212", "-") for p in shape.split(",")]
    edges, degrees, consts = [], [], {}

    def form(words, band):
        if words[0] == "const" and len(words) == 2:
            consts[band] = float(words[1])
            return 0
        if words == ["line"]:
            return 1
        if words == ["quad"]:
            return 2
        raise ChartError(f"{where}: shape {' '.join(words)!r} is not const <v>, line or quad")

    degrees.append(form(parts[0].split(), 0))
    for i, p in enumerate(parts[1:], start=1):
        words = p.split()
        edges.append(float(words[0]))
        degrees.append(form(words[1:], i))
    return edges, degrees, consts


def _target(label: float, tgt: dict, consts: dict, edges: list[float]):
    rel = label if tgt.get("relative", False) else 1.0
    s = float(tgt["slope"]) * rel
    c_up = float(tgt.get("curvature", 0.0)) * rel
    c_dn = c_up
    for b, v in consts.items():
        if b == 0 and edges:  # downhill constant: meet it at its edge
            e = edges[0]
            c_dn = (v - label - s * e) / (e * e)
    return lambda x: np.where(x < 0, label + s * x + c_dn * x * x, label + s * x + c_up * x * x)


def _round_terms(fit: BandFit, decimals: list[int], keep: set[int]) -> BandFit:
    bands = []
    for i, c in enumerate(fit.bands):
        if i in keep:
            bands.append(list(c))
        else:
            bands.append([float(round(v, decimals[min(p, len(decimals) - 1)])) + 0.0 for p, v in enumerate(c)])
    return BandFit(list(fit.edges), bands)


def synthesize_line(label: float, edges, degrees, consts, tgt, decimals, pins, where,
                    quoted=None, floor=None) -> BandFit:
    fixed = {b: [v] for b, v in consts.items()}
    fixed.update(quoted or {})
    zero = BandFit(edges, [[0.0]] * len(degrees)).band_index(0.0)
    all_pins = [(0.0, label)] + [(float(s), float(v)) for s, v in pins]
    target = _target(label, tgt, consts, edges)(SAMPLES)
    weights = None
    if floor is not None:
        target = np.maximum(target, floor)
        # A least-squares fit passes under a raised target here and there: where it does,
        # the target is raised by what it missed and weighs more, until the fit keeps above.
        weights = np.ones(len(SAMPLES))
        for _ in range(40):
            trial = fit_layout(edges, degrees, SAMPLES, target, weights, fixed=fixed, pins=all_pins)
            miss = floor - np.array([trial.value(float(x)) for x in SAMPLES])
            if not np.any(miss > 0):
                break
            target = np.where(miss > 0, target + miss, target)
            weights = np.where(miss > 0, weights * 4.0, weights)
    first = fit_layout(edges, degrees, SAMPLES, target, weights, fixed=fixed, pins=all_pins)
    # Constant terms to their decimals (the band through zero slope exactly at L), then the rest again.
    terms = {}
    for b, c in enumerate(first.bands):
        if b not in fixed:
            terms[(b, 0)] = label if b == zero else float(round(c[0], decimals[0]))
    second = fit_layout(edges, degrees, SAMPLES, target, weights, fixed=fixed, pins=all_pins[1:], fixed_terms=terms)
    return _round_terms(second, decimals, keep=set(fixed))


def extrapolated(lo: BandFit, hi: BandFit) -> BandFit:
    """2 x hi - lo on the union of their edges."""
    edges = sorted(set(lo.edges) | set(hi.edges))
    bands = []
    for i in range(len(edges) + 1):
        x = edges[0] - 1.0 if i == 0 else (edges[i - 1] + 1e-9)
        a, b = lo.bands[lo.band_index(x)], hi.bands[hi.band_index(x)]
        n = max(len(a), len(b))
        bands.append([2 * (b[p] if p < len(b) else 0.0) - (a[p] if p < len(a) else 0.0) for p in range(n)])
    return BandFit(edges, bands)


# Tables already built, by source and name, for `above`.
_BUILT: dict[tuple[str, str], object] = {}


def _grid_reading(fits: list[BandFit], labels: list[float], reading, slope: float):
    """The slope-line procedure over readings (array) at one slope."""
    vals = np.array([f.value(slope) for f in fits])
    lab = np.asarray(labels, float)
    reading = np.asarray(reading, float)
    u = np.searchsorted(lab[1:-1], reading, side="right") + 2  # smallest k with reading < label k-1, else n
    u = np.minimum(u, len(lab))
    pu, pl = vals[u - 1], vals[u - 2]
    f = (lab[u - 1] - reading) / (lab[1] - lab[0])
    return pu - f * (pu - pl)


def _above_floor(label: float, above: dict, src) -> np.ndarray:
    """What the other grid needs at `label` for every sample slope, less this grid's offset."""
    other = _BUILT[(src.rel, str(above["grid"]))]
    lines = _BUILT[(src.rel, str(above["lines"]))]
    diff = float(above["offset"]) - float(above["own_offset"]) + float(above.get("margin", 0.0))
    ramp = float(above.get("ramp", 0.5))
    out = []
    for x in SAMPLES:
        need = float(_grid_reading(other.fits, lines.labels, [label], float(x))[0])
        # Near zero slope no floor: both grids start from the line values there.
        out.append(need + diff if abs(float(x)) >= ramp else -np.inf)
    return np.array(out)


def build_table(t: dict, src):
    if t.get("kind") == "lines":
        # Kept for `above`; the core builds the table itself.
        _BUILT[(src.rel, str(t["name"]))] = _LinesLabels(t)
        return None
    if t.get("kind") != "slope_lines":
        return None
    name = t["name"]
    where = f"{src.rel} {name}"
    decimals = [int(d) for d in t.get("decimals", [3, 6, 8])]
    fits, labels = [], []
    by_label = {}
    for item in t["items"]:
        label = float(item["label"])
        iw = f"{where}, line {item['label']}"
        if "extrapolate" in item:
            a, b = (by_label[float(v)] for v in item["extrapolate"])
            fit = extrapolated(a, b)
        else:
            edges, degrees, consts = parse_shape(item["shape"], iw)
            if "bands" in item:
                fit = parse_band_list(item["bands"], iw)
                got = [len(c) - 1 for c in fit.bands]
                if fit.edges != edges or got != degrees or any(fit.bands[b] != [v] for b, v in consts.items()):
                    raise ChartError(f"{iw}: quoted bands do not have the shape {item['shape']!r}")
            else:
                if "target" not in t:
                    raise ChartError(f"{where}: unquoted lines need a target")
                quoted = {}
                for q in item.get("quoted_bands", []):
                    lo = float(q["from"])
                    if lo not in edges:
                        raise ChartError(f"{iw}: no band starts at {lo}")
                    b = edges.index(lo) + 1
                    quoted[b] = parse_poly(q["poly"], iw)
                    if len(quoted[b]) - 1 != degrees[b]:
                        raise ChartError(f"{iw}: quoted band from {lo} is not a {degrees[b]}-degree band")
                floor = _above_floor(label, t["above"], src) if "above" in t else None
                fit = synthesize_line(label, edges, degrees, consts, t["target"], decimals,
                                      item.get("pins", []), iw, quoted, floor)
        by_label[label] = fit
        fits.append(fit)
        labels.append(f"line {item['label']}")
    table = FitList(name, fits, labels)
    table.spec = t
    _BUILT[(src.rel, name)] = table
    return table


class _LinesLabels:
    """The line values of a reference-line family (kind "lines")."""

    def __init__(self, t: dict):
        if "labels" in t:
            self.labels = [float(v) for v in t["labels"]]
        else:
            first, spacing, count = float(t["first"]), float(t["spacing"]), int(t["count"])
            self.labels = [first + spacing * k for k in range(count)]


def _lines_value(fits: list[BandFit], labels: list[float], reading: float, slope: float) -> float:
    """The slope-line procedure at `reading` with the lines evaluated at `slope`."""
    n = len(labels)
    u = n
    for k in range(2, n):
        if reading < labels[k - 1]:
            u = k
            break
    pu, pl = fits[u - 1].value(slope), fits[u - 2].value(slope)
    f = (labels[u - 1] - reading) / (labels[1] - labels[0])
    return pu - f * (pu - pl)


def check(tables, src) -> list[str]:
    problems = []
    for t in tables:
        spec = getattr(t, "spec", None)
        if spec is None:
            continue
        tol = float(spec.get("tolerance", 0.003))
        labels = [float(i["label"]) for i in spec["items"]]
        for item, fit in zip(spec["items"], t.fits):
            label = float(item["label"])
            for e, gap in edge_mismatch(fit):
                if gap > tol:
                    problems.append(f"{t.name}, line {item['label']}: bands meet {gap:.4f} apart at {e:g}")
            if "extrapolate" in item:
                continue
            zero_tol = float(spec.get("zero_tolerance", 0.13))
            for x in (0.0, -1e-12):
                if abs(fit.value(x) - label) > zero_tol:
                    problems.append(f"{t.name}, line {item['label']}: {fit.value(x):.4f} at zero slope")
            for s, v in item.get("pins", []):
                if abs(fit.value(float(s)) - float(v)) > 1e-6:
                    problems.append(f"{t.name}, line {item['label']}: {fit.value(float(s))!r} at {s}, pinned {v}")
        if "target" in spec:
            # A synthesized grid keeps its lines in order over the slopes a case can have.
            for s in np.linspace(-2.0, 2.0, 401):
                vals = [f.value(float(s)) for f in t.fits]
                if any(a > b for a, b in zip(vals, vals[1:])):
                    problems.append(f"{t.name}: lines out of order at slope {s:.2f}")
                    break
            for item, fit in zip(spec["items"], t.fits):
                for b, c in enumerate(fit.bands):
                    if len(c) == 3 and c[2] == 0.0:
                        problems.append(f"{t.name}, line {item['label']}: band {b + 1} is a quad without S^2")
        if "above" in spec:
            problems += _check_above(t, labels, spec["above"], src)
        for c in spec.get("checks", []):
            got = _lines_value(t.fits, labels, float(c["reading"]), float(c["slope"]))
            if round(got, int(c.get("decimals", 3))) != float(c["result"]):
                problems.append(f"{t.name}: reading {c['reading']} at slope {c['slope']} gives {got!r}, "
                                f"quoted {c['result']}")
    return problems


def _check_above(t, labels: list[float], above: dict, src) -> list[str]:
    """This grid's reading plus its offset is never below the other's plus its own, for
    every reading a field length can have and every slope a case can have (over the
    ramp near zero slope, less what the offsets ask there)."""
    other = _BUILT[(src.rel, str(above["grid"]))]
    lines = _BUILT[(src.rel, str(above["lines"]))]
    offset, own = float(above["offset"]), float(above["own_offset"])
    ramp = float(above.get("ramp", 0.5))
    lo, hi = (float(v) for v in above.get("readings", [1000.0, 9000.0]))
    readings = np.arange(lo, hi + 0.5, 5.0)
    worst, where = 0.0, None
    for s in np.arange(-2.0, 2.0001, 0.01):
        s = float(round(s, 4))
        if abs(s) < ramp:
            continue  # near a level runway the quoted grid and offsets decide alone
        mine = _grid_reading(t.fits, labels, readings, s) + own
        theirs = _grid_reading(other.fits, lines.labels, readings, s) + offset
        gap = float(np.max(theirs - mine))
        if gap > worst:
            worst, where = gap, (s, float(readings[int(np.argmax(theirs - mine))]))
    if worst > float(above.get("tolerance", 0.0)):
        return [f"{t.name}: {worst:.3f} below {above['grid']} at slope {where[0]:g}, reading {where[1]:g}"]
    return []
