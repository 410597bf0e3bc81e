"""Constrained least-squares fitting of a band layout, shared by the synthesis modules.

A layout is a list of edges and one degree per band. The fit minimises the
weighted squared error over the samples, subject to equality constraints:
continuity of value at every edge (unless switched off), coefficients held
fixed (quoted bands) and pinned values (quoted chart values).
"""
from __future__ import annotations

import numpy as np

from .model import BandFit


def _powers(x: float, degree: int) -> list[float]:
    return [x ** p for p in range(degree + 1)]


def fit_layout(edges: list[float], degrees: list[int], xs, ys, weights=None, *,
               fixed: dict[int, list[float]] | None = None,
               pins: list[tuple[float, float]] | None = None,
               fixed_terms: dict[tuple[int, int], float] | None = None,
               continuity: bool = True) -> BandFit:
    """Fits the layout to (xs, ys). fixed: band index -> coefficients (lowest power first);
    fixed_terms: (band, power) -> coefficient held at that value.

    pins: (x, value) pairs the fit must pass through. Returns unrounded coefficients.
    Solved in a scaled variable (x / scale) through the null space of the
    constraints, so quartic bands over wide ranges stay well conditioned.
    """
    fixed = fixed or {}
    pins = pins or []
    xs = np.asarray(xs, float)
    scale = float(max(1.0, np.max(np.abs(xs)), *(abs(e) for e in edges)))
    nb = len(degrees)
    offsets = np.cumsum([0] + [d + 1 for d in degrees])
    nvar = int(offsets[-1])
    layout = BandFit(list(edges), [[0.0] * (d + 1) for d in degrees])

    def row_at(x: float, b: int) -> np.ndarray:
        row = np.zeros(nvar)
        row[offsets[b]:offsets[b + 1]] = [(x / scale) ** p for p in range(degrees[b] + 1)]
        return row

    w = np.ones(len(xs)) if weights is None else np.asarray(weights, float)
    A = np.array([row_at(x, layout.band_index(x)) for x in xs]) * np.sqrt(w)[:, None]
    y = np.asarray(ys, float) * np.sqrt(w)

    crow, cval = [], []
    if continuity:
        for i, e in enumerate(edges):
            crow.append(row_at(e, i) - row_at(e, i + 1))
            cval.append(0.0)
    for b, coeffs in fixed.items():
        for p in range(degrees[b] + 1):
            row = np.zeros(nvar)
            row[offsets[b] + p] = 1.0
            crow.append(row)
            cval.append((coeffs[p] if p < len(coeffs) else 0.0) * scale ** p)
    for x, v in pins:
        crow.append(row_at(x, layout.band_index(x)))
        cval.append(v)
    for (b, p), v in (fixed_terms or {}).items():
        row = np.zeros(nvar)
        row[offsets[b] + p] = 1.0
        crow.append(row)
        cval.append(v * scale ** p)

    if crow:
        C = np.array(crow)
        d = np.array(cval)
        xp = np.linalg.lstsq(C, d, rcond=None)[0]
        _, sv, vt = np.linalg.svd(C)
        rank = int(np.sum(sv > sv[0] * 1e-12)) if len(sv) else 0
        null = vt[rank:].T
        if null.shape[1]:
            z = np.linalg.lstsq(A @ null, y - A @ xp, rcond=None)[0]
            sol = xp + null @ z
        else:
            sol = xp
    else:
        sol = np.linalg.lstsq(A, y, rcond=None)[0]
    bands = [[float(sol[offsets[b] + p]) / scale ** p for p in range(degrees[b] + 1)] for b in range(nb)]
    for b, coeffs in fixed.items():  # exactly as quoted, not as solved
        bands[b] = [float(c) for c in coeffs] + [0.0] * (degrees[b] + 1 - len(coeffs))
    for (b, p), v in (fixed_terms or {}).items():
        bands[b][p] = float(v)
    return BandFit(list(edges), bands)


def round_fit(fit: BandFit, decimals: int, keep: set[int] = frozenset()) -> BandFit:
    """Rounds every coefficient to `decimals`, except the bands in keep (quoted as they are)."""
    bands = []
    for i, c in enumerate(fit.bands):
        bands.append(list(c) if i in keep else [float(round(v, decimals)) + 0.0 for v in c])
    return BandFit(list(fit.edges), bands)


def edge_mismatch(fit: BandFit) -> list[tuple[float, float]]:
    """(edge, |jump|) at each edge."""
    from .model import eval_band
    return [(e, abs(eval_band(fit.bands[i], e) - eval_band(fit.bands[i + 1], e)))
            for i, e in enumerate(fit.edges)]


def piecewise_min(fit_a: BandFit, fit_b: BandFit, lo: float, hi: float) -> tuple[float, float]:
    """Minimum of a(x) - b(x) over [lo, hi] for fits of degree <= 2: (x, value).

    Checked at the merged edges, just below each edge, at the interval ends and at
    the vertex of every quadratic piece; for higher degrees a fine grid is added.
    """
    from .model import eval_band
    cuts = sorted({lo, hi, *[e for e in fit_a.edges + fit_b.edges if lo < e < hi]})
    cand = set(cuts)
    for e in cuts[1:]:
        cand.add(np.nextafter(e, -np.inf))
    for a, b in zip(cuts, cuts[1:]):
        mid = 0.5 * (a + b)
        ca = fit_a.bands[fit_a.band_index(mid)]
        cb = fit_b.bands[fit_b.band_index(mid)]
        n = max(len(ca), len(cb))
        d = [(ca[p] if p < len(ca) else 0.0) - (cb[p] if p < len(cb) else 0.0) for p in range(n)]
        if n == 3 and d[2] != 0.0:
            v = -d[1] / (2 * d[2])
            if a < v < b:
                cand.add(v)
        elif n > 3:
            cand.update(np.linspace(a, b, 201)[1:-1].tolist())
    best = None
    for x in sorted(cand):
        x = float(x)
        if not lo <= x <= hi:
            continue
        val = eval_band(fit_a.bands[fit_a.band_index(x)], x) - eval_band(fit_b.bands[fit_b.band_index(x)], x)
        if best is None or val < best[1]:
            best = (x, val)
    return best


def not_rising(fit: BandFit, lo: float, hi: float) -> tuple[float, float] | None:
    """(x, slope) where a band of the fit stops rising over [lo, hi], or None. Each band is
    judged at the ends of its part of [lo, hi] (quadratic bands have a linear slope, so their
    ends decide); where bands meet they may differ within the edge tolerance."""
    bounds = [lo] + [e for e in fit.edges if lo < e < hi] + [hi]
    for a, b in zip(bounds, bounds[1:]):
        c = fit.bands[fit.band_index(0.5 * (a + b))]
        for x in (a, b):
            slope = sum(p * c[p] * x ** (p - 1) for p in range(1, len(c)))
            if not slope > 0:
                return x, slope
    return None


def step_chart_problems(chart, name: str, layouts, lo: float, hi: float, tolerance: float, grows,
                        *, cell_problems=None, altitude_rise: float = 0.0, weight_free=None) -> list[str]:
    """What an altitude-step chart (11 steps by 10 weight points, OAT from lo to hi) breaks of
    the properties its family states: every cell has its mapped band layout, its bands meet
    within `tolerance`, and the chart rises with OAT, altitude and weight as `grows` names.

    layouts[i][k] is (edges, degrees, what the layout is called in the messages);
    cell_problems(i, k, cell, degrees) gives a family's own findings on a cell; a step must
    rise by more than altitude_rise over the one below; weight_free maps a step to the OAT
    from which its heavier points may give less."""
    from .model import ALTITUDE_STEPS, WEIGHT_POINTS

    def label(i: int, k: int) -> str:
        return f"{ALTITUDE_STEPS[i]} ft, {WEIGHT_POINTS[k]} lb"

    problems = []
    for i in range(11):
        for k in range(10):
            cell = chart.cells[i][k]
            edges, degrees, called = layouts[i][k]
            if cell.edges != edges or [len(c) - 1 for c in cell.bands] != degrees:
                problems.append(f"{name}, {label(i, k)}: band layout differs from {called}")
            if cell_problems:
                problems += [f"{name}, {label(i, k)}: {p}" for p in cell_problems(i, k, cell, degrees)]
            for e, gap in edge_mismatch(cell):
                if gap > tolerance:
                    problems.append(f"{name}, {label(i, k)}: bands meet {gap:.3f} apart at {e:g}")
            if "temperature" in grows:
                bad = not_rising(cell, lo, hi)
                if bad:
                    problems.append(f"{name}, {label(i, k)}: not rising with OAT at {bad[0]:g} ({bad[1]:.4f})")
    if "altitude" in grows:
        for k in range(10):
            for i in range(10):
                x, d = piecewise_min(chart.cells[i + 1][k], chart.cells[i][k], lo, hi)
                if not d > altitude_rise:
                    problems.append(f"{name}, {WEIGHT_POINTS[k]} lb: {ALTITUDE_STEPS[i + 1]} ft not above "
                                    f"{ALTITUDE_STEPS[i]} ft at OAT {x:.2f} ({d:.3f})")
    if "weight" in grows:
        free = weight_free or {}
        for i in range(11):
            top = min(hi, free[i] - 1e-6) if i in free else hi
            if top <= lo:
                continue
            for k in range(9):
                x, d = piecewise_min(chart.cells[i][k + 1], chart.cells[i][k], lo, top)
                if not d > 0:
                    problems.append(f"{name}, {ALTITUDE_STEPS[i]} ft: {WEIGHT_POINTS[k + 1]} lb not above "
                                    f"{WEIGHT_POINTS[k]} lb at OAT {x:.2f} ({d:.3f})")
    return problems
