"""Reference lines of the contaminated-runway depth and slope correction stages
(kind "line_family"): the value of every line of a correction grid at the case's
depth or slope, one band list per line, in ChartPoint slot order.

Table keys: name; variable (the band-list variable: D or S); items = [{label,
bands?, zero_value?}] in slot order; template (the label of the quoted item the
others follow); exponent; zero_at (the depth or slope at which a line returns
about its label: 0.125 in, 0 %); zero_tolerance; order_range ([lo, hi], over
which the lines keep their order); band_counts ([least, most] bands a line).

A line quoted under `bands` is kept as written. Any other line follows the
template line t of its wrapper: the same bands, its correction scaled with the
label,
    line_L(x) = L + (t(x) - t(zero_at)) x (L / L_t) ^ exponent,
so that each line returns its own label where the template returns its own;
`zero_value` moves a line as a whole to a quoted value at zero_at. With
`edge_spread`, each such line gets breakpoints of its own: its edges (but one at
zero_at) moved by -spread, 0 or +spread in turn and its bands fitted again, with
continuity and the value at zero_at kept. Coefficients to six decimals.

With `never_shorter = [lo, hi]` (the depth families), a generated line that
would fall somewhere over that input range (a deeper contaminant giving a shorter
field length, as its template may itself do there) is fitted again in its own
bands to what it keeps as it deepens (the largest value so far), rising or level
over the whole range, its label met at zero_at.

With `carry_from = F` as well (ft), a generated line whose lower neighbour is a
quoted line that itself falls keeps rising steeply enough there that a chart value
carried between the two from F up never falls: t x line' + (1 - t) x below' >= 0
at t = (F - below's label) / (the spacing), so only values nearer the quoted line
than F keep part of its fall.
"""
from __future__ import annotations

import numpy as np

from core.bandlist import parse_band_list
from core.fit import edge_mismatch, fit_layout
from core.model import BandFit, ChartError, FitList

from . import rising_fit


def _scaled(template: BandFit, label_t: float, label: float, exponent: float, zero_at: float,
            zero_value: float | None) -> BandFit:
    r = (label / label_t) ** exponent
    base = template.value(zero_at)
    bands = []
    for c in template.bands:
        scaled = [float(round(v * r, 6)) + 0.0 for v in c]
        scaled[0] = float(round(label + (c[0] - base) * r, 6)) + 0.0
        bands.append(scaled)
    fit = BandFit(list(template.edges), bands)
    if zero_value is not None:
        shift = zero_value - fit.value(zero_at)
        fit = BandFit(list(fit.edges), [[float(round(c[0] + shift, 6)) + 0.0] + list(c[1:]) for c in fit.bands])
    return fit


def _own_edges(fit: BandFit, label: float, zero_at: float, index: int, spread: float, lo: float,
               hi: float) -> BandFit:
    """The same line with breakpoints of its own: every edge but one at zero_at moved
    by spread x (-1, 0, +1 by line), then the bands fitted again to the line with
    continuity at the edges and the label met at zero_at, to six decimals."""
    shift = spread * ((index % 3) - 1)
    edges = [e if e == zero_at else float(round(e + shift, 6)) for e in fit.edges]
    if any(not a < b for a, b in zip(edges, edges[1:])) or shift == 0.0:
        return fit
    degrees = [len(c) - 1 for c in fit.bands]
    xs = np.linspace(lo, hi, 241)
    ys = np.array([fit.value(float(x)) for x in xs])
    pins = [(zero_at, fit.value(zero_at))]
    refit = fit_layout(edges, degrees, xs, ys, pins=pins)
    bands = [[float(round(v, 6)) + 0.0 for v in c] for c in refit.bands]
    out = BandFit(edges, bands)
    b = out.band_index(zero_at)
    c = out.bands[b]
    c[0] = float(round(pins[0][1] - sum(c[p] * zero_at ** p for p in range(1, len(c))), 6)) + 0.0
    return out


def _rising(fit: BandFit, zero_at: float, lo: float, hi: float, where: str) -> BandFit:
    """The line in its own bands, never falling over [lo, hi]: fitted to the largest
    value it has reached so far, its value at zero_at kept, to six decimals."""
    xs = np.linspace(lo, hi, 241)
    keep = rising_fit.running_max([fit.value(float(x)) for x in xs])
    degrees = [len(c) - 1 for c in fit.bands]
    pins = [(zero_at, fit.value(zero_at))]
    refit = rising_fit.fit_rising(list(fit.edges), degrees, xs, keep, pins, lo, hi, where=where)
    out = BandFit(list(fit.edges), [[float(round(v, 6)) + 0.0 for v in c] for c in refit.bands])
    c = out.bands[out.band_index(zero_at)]
    c[0] = float(round(pins[0][1] - sum(c[p] * zero_at ** p for p in range(1, len(c))), 6)) + 0.0
    return out


def _blend(fit: BandFit, below: BandFit, t: float) -> BandFit:
    """The value carried at fraction t from the line below to this one, as one fit
    (the union of both lines' edges)."""
    edges = sorted(set(fit.edges) | set(below.edges))
    bounds = [-np.inf] + edges + [np.inf]
    bands = []
    for a, z in zip(bounds, bounds[1:]):
        mid = 0.0 if a == -np.inf and z == np.inf else (z - 1.0 if a == -np.inf else (a + 1.0 if z == np.inf
                                                                                          else 0.5 * (a + z)))
        c, d = fit.bands[fit.band_index(mid)], below.bands[below.band_index(mid)]
        n = max(len(c), len(d))
        bands.append([t * (c[p] if p < len(c) else 0.0) + (1.0 - t) * (d[p] if p < len(d) else 0.0)
                      for p in range(n)])
    return BandFit(edges, bands)


def _carrying(fit: BandFit, below: BandFit, t: float, zero_at: float, lo: float, hi: float,
              where: str) -> BandFit:
    """The line in its own bands nearest what it was (least squares), rising over
    [lo, hi], and with t x its slope + (1 - t) x the slope of the line below at
    least 0 there; its value at zero_at kept, to six decimals. SLSQP in the null
    space of continuity and the value at zero_at, from the line as it was."""
    from scipy.optimize import minimize

    degrees = [len(c) - 1 for c in fit.bands]
    edges = list(fit.edges)
    offsets = rising_fit.coefficient_offsets(degrees)

    def row(x, derivative=False, b=None):
        return rising_fit.design_row(fit, degrees, offsets, x, derivative, b)

    def slope(f, x, b=None):
        c = f.bands[f.band_index(x) if b is None else b]
        return sum(p * c[p] * x ** (p - 1) for p in range(1, len(c)))

    xs = np.linspace(lo, hi, 241)
    A = np.array([row(float(x)) for x in xs])
    y = np.array([fit.value(float(x)) for x in xs])
    E = np.array([row(e, b=i) - row(e, b=i + 1) for i, e in enumerate(edges)] + [row(zero_at)])
    e = np.array([0.0] * len(edges) + [fit.value(zero_at)])
    G, h = [], []
    cuts = sorted(set(np.linspace(lo, hi, 151).tolist()) | {x for x in edges + below.edges if lo <= x <= hi})
    for x in cuts:
        for b in {fit.band_index(x), fit.band_index(float(np.nextafter(x, -np.inf)))}:
            G.append(row(x, True, b))
            h.append(0.0)
            G.append(t * row(x, True, b))
            h.append(-(1.0 - t) * min(slope(below, x), slope(below, float(np.nextafter(x, -np.inf)))))
    G, h = np.array(G), np.array(h)
    base = np.linalg.lstsq(E, e, rcond=None)[0]
    _, sv, vt = np.linalg.svd(E)
    N = vt[int(np.sum(sv > sv[0] * 1e-12)):].T
    norm = 1.0 / (len(y) * float(np.max(np.abs(y))) ** 2)
    Q = N.T @ A.T @ A @ N * norm
    r = N.T @ A.T @ (y - A @ base) * norm
    Gz, hz = G @ N, h - G @ base
    start = np.linalg.lstsq(A @ N, y - A @ base, rcond=None)[0]
    res = minimize(lambda z: float(z @ Q @ z - 2 * z @ r), start, jac=lambda z: 2 * (Q @ z - r), method="SLSQP",
                   constraints=[{"type": "ineq", "fun": lambda z: Gz @ z - hz, "jac": lambda z: Gz}],
                   options={"maxiter": 500, "ftol": 1e-15})
    c = base + N @ res.x
    out = BandFit(edges, [[float(round(float(v), 6)) + 0.0 for v in c[offsets[b]:offsets[b + 1]]]
                          for b in range(len(degrees))])
    band = out.bands[out.band_index(zero_at)]
    band[0] = float(round(fit.value(zero_at) - sum(band[p] * zero_at ** p for p in range(1, len(band))), 6)) + 0.0
    if rising_fit.falls(_blend(out, below, t), lo, hi) > rising_fit.FALL_TOLERANCE:
        raise ChartError(f"{where}: no fit of its bands carries a value from the line below without a fall")
    return out


def _carry_fraction(t: dict, items, j: int) -> float | None:
    """t of carry_from for line j, when the line below it is quoted and falls."""
    if "carry_from" not in t or j == 0 or "bands" in items[j] or "bands" not in items[j - 1]:
        return None
    a, b = float(items[j - 1]["label"]), float(items[j]["label"])
    f = float(t["carry_from"])
    return (f - a) / (b - a) if a < f < b else None


def build_table(t: dict, src):
    if t.get("kind") != "line_family":
        return None
    name = t["name"]
    where = f"{src.rel} {name}"
    items = t["items"]
    quoted = {float(it["label"]): parse_band_list(it["bands"], f"{where}, line {it['label']}")
              for it in items if "bands" in it}
    label_t = float(t.get("template", items[0]["label"]))
    if label_t not in quoted:
        raise ChartError(f"{where}: the template line {label_t:g} must be quoted")
    exponent = float(t.get("exponent", 1.0))
    zero_at = float(t.get("zero_at", 0.0))
    fits, labels = [], []
    for it in items:
        label = float(it["label"])
        if label in quoted:
            fit = quoted[label]
        else:
            fit = _scaled(quoted[label_t], label_t, label, exponent, zero_at, it.get("zero_value"))
            if "edge_spread" in t:
                lo, hi = (float(v) for v in t.get("order_range", [zero_at - 2.5, zero_at + 2.5]))
                fit = _own_edges(fit, label, zero_at, len(fits), float(t["edge_spread"]), lo, hi)
            if "never_shorter" in t:
                lo, hi = (float(v) for v in t["never_shorter"])
                if rising_fit.falls(fit, lo, hi) > rising_fit.FALL_TOLERANCE:
                    fit = _rising(fit, zero_at, lo, hi, f"{where}, line {it['label']}")
                share = _carry_fraction(t, items, len(fits))
                if share is not None and rising_fit.falls(fits[-1], lo, hi) > rising_fit.FALL_TOLERANCE:
                    fit = _carrying(fit, fits[-1], share, zero_at, lo, hi, f"{where}, line {it['label']}")
        fits.append(fit)
        labels.append(f"line {it['label']}")
    table = FitList(name, fits, labels)
    table.extra = t
    return table


def check(tables, src) -> list[str]:
    problems = []
    for table in tables:
        t = getattr(table, "extra", None)
        if t is None:
            continue
        zero_at = float(t.get("zero_at", 0.0))
        tol = float(t.get("zero_tolerance", 1.0))
        least, most = (int(v) for v in t.get("band_counts", [1, 10]))
        for it, fit in zip(t["items"], table.fits):
            label = float(it["label"])
            expect = float(it.get("zero_value", label))
            if abs(fit.value(zero_at) - expect) > tol + 1e-9:
                problems.append(f"{table.name}, line {label:g}: {fit.value(zero_at):.4f} at {zero_at:g}")
            if not least <= len(fit.bands) <= most:
                problems.append(f"{table.name}, line {label:g}: {len(fit.bands)} bands")
            if any(len(c) > 3 for c in fit.bands):
                problems.append(f"{table.name}, line {label:g}: a band above degree 2")
            if "bands" not in it:
                for e, gap in edge_mismatch(fit):
                    if gap > 0.01:
                        problems.append(f"{table.name}, line {label:g}: bands meet {gap:.4f} apart at {e:g}")
        if "never_shorter" in t:
            lo, hi = (float(v) for v in t["never_shorter"])
            for it, fit in zip(t["items"], table.fits):
                drop = rising_fit.falls(fit, lo, hi)
                if "bands" not in it and drop > rising_fit.FALL_TOLERANCE:
                    problems.append(f"{table.name}, line {it['label']}: falls {drop:.3f} as it deepens")
            for j, it in enumerate(t["items"]):
                share = _carry_fraction(t, t["items"], j)
                if share is None:
                    continue
                drop = rising_fit.falls(_blend(table.fits[j], table.fits[j - 1], share), lo, hi)
                if drop > rising_fit.FALL_TOLERANCE:
                    problems.append(f"{table.name}, line {it['label']}: a value from {t['carry_from']} ft "
                                    f"falls {drop:.3f} as it deepens")
        if "order_range" in t:
            lo, hi = (float(v) for v in t["order_range"])
            order = sorted(range(len(table.fits)), key=lambda k: float(t["items"][k]["label"]))
            for x in np.linspace(lo, hi, 201):
                vals = [table.fits[k].value(float(x)) for k in order]
                if any(a >= b for a, b in zip(vals, vals[1:])):
                    problems.append(f"{table.name}: lines out of order at {x:.3f}")
                    break
    return problems
