"""Helpers shared by the takeoff chart families (climb limit, tire speed, obstacle,
climb gradients, horizontal distance, static power).

The flight-manual fits of these charts are in the chart variable itself (an
altitude in feet, a weight in pounds), so a least-squares fit in the raw
variable is badly conditioned. `fit_scaled` fits in a centred, scaled variable
and expands the result back into coefficients of the variable itself.
"""
from __future__ import annotations

import math
import tomllib
from pathlib import Path

import numpy as np

from core.bandlist import parse_band_list
from core.model import BandFit, ChartError, eval_band

SIGNIFICANT_DIGITS = 12


def round_sig(v: float, sig: int = SIGNIFICANT_DIGITS) -> float:
    """Rounds to `sig` significant digits (keeps the emitted tables short and stable)."""
    if v == 0.0:
        return 0.0
    return float(f"{v:.{sig - 1}e}") + 0.0


def _expand(cu, m: float, s: float) -> list[float]:
    """Coefficients in u = (x - m) / s to coefficients in x, lowest power first."""
    out = [0.0] * len(cu)
    for p, c in enumerate(cu):
        for j in range(p + 1):
            out[j] += c * math.comb(p, j) * (-m) ** (p - j) / s ** p
    return out


def fit_scaled(edges, degrees, target, lo: float, hi: float, *, fixed=None, pins=(),
               samples: int = 60, outer: float | None = None, ties=()) -> BandFit:
    """Fits a band layout to target(x) over [lo, hi], value-continuous at every edge.

    fixed: band index -> quoted coefficients (lowest power first), kept exactly.
    pins: (x, value) pairs the fit passes through. ties: (i, j) pairs of band
    indices that carry the same coefficients (band j repeats band i). The outer bands are sampled at
    least `outer` beyond their edge so that an edge outside [lo, hi] still gets data.
    Returns coefficients rounded to SIGNIFICANT_DIGITS (quoted bands untouched).
    """
    fixed = dict(fixed or {})
    nb = len(degrees)
    if len(edges) != nb - 1:
        raise ChartError(f"{len(edges)} edges need {len(edges) + 1} degrees, found {nb}")
    m = 0.5 * (lo + hi)
    s = 0.5 * (hi - lo)
    outer = 0.15 * (hi - lo) if outer is None else outer
    cols, ncol = {}, 0
    for i in range(nb):
        if i not in fixed:
            cols[i] = ncol
            ncol += degrees[i] + 1
    layout = BandFit(list(edges), [[0.0] * (d + 1) for d in degrees])

    def row(i: int, x: float) -> np.ndarray:
        r = np.zeros(ncol)
        u = (x - m) / s
        for p in range(degrees[i] + 1):
            r[cols[i] + p] = u ** p
        return r

    rows, ys = [], []
    for i in range(nb):
        if i in fixed:
            continue
        a = edges[i - 1] if i > 0 else min(lo, edges[0] - outer) if edges else lo
        b = edges[i] if i < nb - 1 else max(hi, edges[-1] + outer) if edges else hi
        for x in np.linspace(a, b, samples, endpoint=(i == nb - 1)):
            rows.append(row(i, float(x)))
            ys.append(target(float(x)))
    cons, rhs = [], []
    for j, e in enumerate(edges):
        r, v = np.zeros(ncol), 0.0
        if j in fixed:
            v -= eval_band(fixed[j], e)
        else:
            r += row(j, e)
        if j + 1 in fixed:
            v += eval_band(fixed[j + 1], e)
        else:
            r -= row(j + 1, e)
        if j in fixed and j + 1 in fixed:
            continue
        cons.append(r)
        rhs.append(v)
    for i, j in ties:
        if degrees[i] != degrees[j] or i in fixed or j in fixed:
            raise ChartError(f"bands {i + 1} and {j + 1} cannot carry the same coefficients")
        for p in range(degrees[i] + 1):
            r = np.zeros(ncol)
            r[cols[i] + p] = 1.0
            r[cols[j] + p] = -1.0
            cons.append(r)
            rhs.append(0.0)
    for x, v in pins:
        i = layout.band_index(x)
        if i in fixed:
            raise ChartError(f"a pinned value at {x} falls in a quoted band")
        cons.append(row(i, x))
        rhs.append(v)
    if ncol == 0:
        sol = np.zeros(0)
    else:
        A, y = np.array(rows), np.array(ys)
        if cons:
            C = np.array(cons)
            k = len(cons)
            kkt = np.block([[2 * A.T @ A, C.T], [C, np.zeros((k, k))]])
            sol = np.linalg.lstsq(kkt, np.concatenate([2 * A.T @ y, rhs]), rcond=None)[0][:ncol]
        else:
            sol = np.linalg.lstsq(A, y, rcond=None)[0]
    bands = []
    for i in range(nb):
        if i in fixed:
            c = [float(v) for v in fixed[i]]
            bands.append(c + [0.0] * (degrees[i] + 1 - len(c)))
        else:
            cx = _expand(sol[cols[i]:cols[i] + degrees[i] + 1], m, s)
            bands.append([round_sig(float(v)) for v in cx])
    for i, j in ties:  # the very same numbers, not two roundings of them
        bands[j] = list(bands[i])
    return BandFit(list(edges), bands)


def layout_of(item: dict, where: str) -> tuple[list[float], list[int]]:
    edges = [float(e) for e in item.get("edges", [])]
    degrees = [int(d) for d in item.get("degrees", [])]
    if len(degrees) != len(edges) + 1:
        raise ChartError(f"{where}: {len(edges)} edges need {len(edges) + 1} degrees")
    return edges, degrees


def quoted_fit(item: dict, where: str) -> BandFit | None:
    """The fit quoted whole in item['bands'], or None."""
    if "bands" not in item:
        return None
    return parse_band_list(item["bands"], where)


def partly_quoted(item: dict, where: str) -> dict[int, list[float]]:
    """Bands quoted alone: [[...quoted]] entries with band (1-based) and poly band list 'all : ...'."""
    out = {}
    for q in item.get("quoted", []):
        fit = parse_band_list("all : " + q["poly"], where)
        out[int(q["band"]) - 1] = fit.bands[0]
    return out


def synthesize(item: dict, target, lo: float, hi: float, where: str, pins=(), samples: int = 60,
               outer: float | None = None) -> BandFit:
    """A fit quoted whole, or the item's layout fitted to the target (quoted bands kept;
    `same_as = [[i, j]]` makes band j, 1-based, repeat band i)."""
    q = quoted_fit(item, where)
    if q is not None:
        return q
    edges, degrees = layout_of(item, where)
    ties = [(int(i) - 1, int(j) - 1) for i, j in item.get("same_as", [])]
    return fit_scaled(edges, degrees, target, lo, hi, fixed=partly_quoted(item, where), pins=pins,
                      samples=samples, outer=outer, ties=ties)


def first_last_linear(fit: BandFit) -> bool:
    def deg(c):
        d = len(c) - 1
        while d > 0 and c[d] == 0.0:
            d -= 1
        return d
    return deg(fit.bands[0]) <= 1 and deg(fit.bands[-1]) <= 1


def max_edge_jump(fit: BandFit) -> float:
    return max((abs(eval_band(fit.bands[i], e) - eval_band(fit.bands[i + 1], e))
                for i, e in enumerate(fit.edges)), default=0.0)


def dense(lo: float, hi: float, fits=(), n: int = 400) -> list[float]:
    """A grid over [lo, hi] with every edge of the fits and the points just below it."""
    xs = set(np.linspace(lo, hi, n).tolist())
    for f in fits:
        for e in f.edges:
            if lo <= e <= hi:
                xs.add(e)
                xs.add(float(np.nextafter(e, -np.inf)))
    return sorted(xs)


def sibling(src, name: str) -> dict:
    """Another source of the same folder (a family member whose quoted curves set the shape)."""
    path = Path(src.path).parent / name
    try:
        return tomllib.loads(path.read_text(encoding="utf-8"))
    except (OSError, tomllib.TOMLDecodeError) as err:
        raise ChartError(f"{src.rel}: cannot read sibling source {name}: {err}") from None
