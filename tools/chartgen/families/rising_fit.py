"""A band layout fitted so that it never falls over a range of its variable.

Shared by the families whose generated reference lines carry a correction that
must not turn back: a deeper contaminant never gives a shorter field length on a
line where the flight-manual line it follows does not itself do so.

`fit_rising` is the constrained least squares of `core.fit.fit_layout`
(continuity at every edge, pinned values) with one more condition: the slope of
every band is at least `least_slope` wherever the band lies inside [lo, hi].
A band is a polynomial of degree 0, 1 or 2, so its slope is linear and the
condition at the two ends of its part of the range holds it everywhere between.
Solved by adding the most broken slope condition as an equality until none is
broken (a handful of small least-squares solves); deterministic.
"""
from __future__ import annotations

import numpy as np

from core.model import BandFit, ChartError

FALL_TOLERANCE = 0.01  # a dip smaller than this (where bands meet within it) is no fall


def coefficient_offsets(degrees: list[int]) -> np.ndarray:
    """Where each band's coefficients start among a layout's unknowns, band after
    band, with their total count last."""
    return np.cumsum([0] + [d + 1 for d in degrees])


def design_row(layout: BandFit, degrees: list[int], offsets: np.ndarray, x: float,
               derivative: bool = False, b: int | None = None) -> np.ndarray:
    """The row over a layout's unknowns that gives its value (or its slope) at x, in
    band b or else the band that holds x."""
    b = layout.band_index(x) if b is None else b
    r = np.zeros(int(offsets[-1]))
    for p in range(degrees[b] + 1):
        r[offsets[b] + p] = (p * x ** (p - 1) if p else 0.0) if derivative else x ** p
    return r


def running_max(values) -> np.ndarray:
    """What a never-falling curve through the values keeps: the largest so far."""
    return np.maximum.accumulate(np.asarray(values, float))


def falls(fit: BandFit, lo: float, hi: float) -> float:
    """How far a fit falls below what it reached at a smaller input, over [lo, hi]
    (on a fine grid with both sides of every edge)."""
    xs = sorted(set(np.linspace(lo, hi, 751).tolist()) | {e for e in fit.edges if lo <= e <= hi}
                | {float(np.nextafter(e, -np.inf)) for e in fit.edges if lo < e <= hi})
    v = np.array([fit.value(float(x)) for x in xs])
    return float(np.max(running_max(v) - v))


def _least_squares(A: np.ndarray, y: np.ndarray, C: np.ndarray, d: np.ndarray) -> np.ndarray:
    """min |A c - y| subject to C c = d, through the null space of C."""
    xp = np.linalg.lstsq(C, d, rcond=None)[0]
    _, sv, vt = np.linalg.svd(C)
    rank = int(np.sum(sv > sv[0] * 1e-12)) if len(sv) else 0
    null = vt[rank:].T
    if not null.shape[1]:
        return xp
    return xp + null @ np.linalg.lstsq(A @ null, y - A @ xp, rcond=None)[0]


def fit_rising(edges: list[float], degrees: list[int], xs, ys, pins, lo: float, hi: float,
               least_slope: float = 0.0, where: str = "") -> BandFit:
    """The layout nearest (xs, ys) in least squares that is continuous, meets the
    pins and rises (or stays level) over [lo, hi]."""
    if max(degrees) > 2:
        raise ChartError(f"{where}: a rising fit takes bands up to quadratics")
    xs = np.asarray(xs, float)
    ys = np.asarray(ys, float)
    offsets = coefficient_offsets(degrees)
    nvar = int(offsets[-1])
    bounds = [-np.inf] + list(edges) + [np.inf]
    layout = BandFit(list(edges), [[0.0] * (d + 1) for d in degrees])

    def row(x: float, b: int, derivative: bool = False) -> np.ndarray:
        return design_row(layout, degrees, offsets, x, derivative, b)

    A = np.array([row(x, layout.band_index(x)) for x in xs])
    eq_rows, eq_vals = [], []
    for i, e in enumerate(edges):
        eq_rows.append(row(e, i) - row(e, i + 1))
        eq_vals.append(0.0)
    for x, v in pins:
        eq_rows.append(row(x, layout.band_index(x)))
        eq_vals.append(v)
    slope_rows = []
    for b in range(len(degrees)):
        a, z = max(lo, bounds[b]), min(hi, bounds[b + 1])
        if degrees[b] == 0 or a > z:
            continue
        slope_rows.append(row(a, b, derivative=True))
        if degrees[b] == 2:
            slope_rows.append(row(z, b, derivative=True))
    held: list[int] = []
    for _ in range(len(slope_rows) + 1):
        C = np.array(eq_rows + [slope_rows[j] for j in held])
        d = np.array(eq_vals + [least_slope] * len(held))
        c = _least_squares(A, ys, C, d)
        broken = [(float(slope_rows[j] @ c) - least_slope, j) for j in range(len(slope_rows)) if j not in held]
        worst = min(broken, default=(0.0, -1))
        if worst[0] >= -1e-9:
            break
        held.append(worst[1])
    else:
        raise ChartError(f"{where}: no rising fit of this layout meets its pins")
    if np.max(np.abs(np.array(eq_rows) @ c - np.array(eq_vals))) > 1e-6:
        raise ChartError(f"{where}: no rising fit of this layout meets its pins")
    return BandFit(list(edges), [[float(v) for v in c[offsets[b]:offsets[b + 1]]] for b in range(len(degrees))])
