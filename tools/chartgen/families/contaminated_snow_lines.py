"""Reference lines and correction data of the snow-covered runway wrappers.

Most tables are quoted whole and transcribed by the core (line fits, limit
values, wind factors, offsets, anti-ice values). A line family whose lines the
charts give only by their bands and the form of each band is synthesized,
deterministically:
1. Each line's target is the quoted reference family's change with the stage
   input (depth or slope), taken from the reference lines around the same label
   (interpolated between the two neighbouring lines, the outermost line beyond
   the reference family) and scaled by label / reference label, added to the
   line's own label: target(x) = L + (L / Lr) dr(x), dr(x) = fr(x) - fr(neutral).
   Same running value, same correction: the flight-manual grids of one surface
   bend alike.
2. The line is fitted to its target in its own band layout by constrained least
   squares (continuity at every edge, the label pinned at the neutral input:
   0.125 in of depth or zero slope), rounded, and the pinned value restored in
   the constant of the band that holds the neutral input.
   A depth line whose fit would fall somewhere in the working range (the
   reference lines of wet snow, flaps up, fall in deep snow, where their limit
   rule takes over) is fitted instead to what its target keeps as it deepens
   (the largest value so far), rising or level over the whole working range:
   a deeper layer never gives a shorter field length.
3. Checked: band layout, the label at the neutral input, for an ordered
   family the lines in the order of their labels over the working range, and
   for a depth family every line never falling over it.

Keys of a synthesized `fits` table:
  reference       name of a quoted `fits` table of the same source
  neutral         the stage input at which every line gives its label
  working_range   [lo, hi] of the stage input the takeoff window admits
  ordered         true: the lines keep the order of their labels over the working
                  range (the slope families; the quoted depth lines themselves
                  cross in deep contaminant, where the limit rule takes over)
  never_shorter   true: no line falls as its input grows over the working range
                  (the depth families)
  reach           [lo, hi] of the uncorrected field length a takeoff request
                  reaches: above the top line the stage carries a value on along
                  the two top lines, so the top line rises at least as fast as
                  the one below it takes from it there (a depth family)
  below_limit     {distance, depth, threshold}: the names of the limit tables of
                  this source; where the limit rule takes over, the lines carry a
                  value no further than the limit distance at the limit depth, so
                  the field length does not drop where the rule takes over
  [[table.items]] label (the line's label) and forms, e.g.
                  "line below -1.6; quadratic from -1.6; constant from 1.37"
                  ("line throughout" for one line at every input)
"""
from __future__ import annotations

import numpy as np

from core.bandlist import parse_band_list
from core.fit import edge_mismatch, fit_layout, round_fit
from core.model import BandFit, ChartError, FitList

from . import rising_fit

DEGREE = {"constant": 0, "line": 1, "quadratic": 2}
DECIMALS = 8


def parse_forms(text: str, where: str) -> tuple[list[float], list[int]]:
    parts = [p.strip() for p in text.split(";")]
    if parts == ["line throughout"]:
        return [], [1]
    edges, degrees = [], []
    for i, p in enumerate(parts):
        words = p.split()
        if len(words) != 3 or words[0] not in DEGREE or words[1] != ("below" if i == 0 else "from"):
            raise ChartError(f"{where}: cannot read the band {p!r}")
        edge = float(words[2].replace("\u2212", "-"))
        if i == 0:
            first = edge
        elif i == 1 and edge != first:
            raise ChartError(f"{where}: the second band must start where the first ends")
        if i > 0:
            edges.append(edge)
        degrees.append(DEGREE[words[0]])
    return edges, degrees


class _Reference:
    def __init__(self, fits: list[BandFit], labels: list[float], neutral: float):
        self.fits, self.labels, self.neutral = fits, labels, neutral

    def change(self, label: float, xs: np.ndarray) -> np.ndarray:
        """(L / Lr) dr(x) around the reference label nearest in value."""
        lr = min(max(label, self.labels[0]), self.labels[-1])
        j = max(i for i in range(len(self.labels) - 1) if self.labels[i] <= lr) if lr < self.labels[-1] \
            else len(self.labels) - 2
        w = (lr - self.labels[j]) / (self.labels[j + 1] - self.labels[j])

        def d(f):
            return np.array([f.value(float(x)) for x in xs]) - f.value(self.neutral)
        return (label / lr) * ((1.0 - w) * d(self.fits[j]) + w * d(self.fits[j + 1]))


def _reference(src, name: str, neutral: float, where: str) -> _Reference:
    for t in src.tables:
        if t.get("name") == name:
            items = t["items"]
            return _Reference([parse_band_list(it["bands"], f"{where}, {it['label']}") for it in items],
                              [float(it["label"]) for it in items], neutral)
    raise ChartError(f"{where}: no reference table {name!r} in this source")


def _fit(edges, degrees, xs, target, pins, neutral: float, label: float, rising=None) -> BandFit:
    if rising is None:
        fit = fit_layout(edges, degrees, xs, target, pins=pins)
    else:
        fit = rising_fit.fit_rising(edges, degrees, xs, rising_fit.running_max(target), pins,
                                    rising[0], rising[1], where=rising[2])
    fit = round_fit(fit, DECIMALS)
    c = fit.bands[fit.band_index(neutral)]
    rest = sum(c[p] * neutral ** p for p in range(len(c) - 1, 0, -1))
    c[0] = float(round(label - rest, DECIMALS + 1)) + 0.0
    return fit


def build_table(t: dict, src) -> FitList | None:
    if t.get("kind") != "fits" or "reference" not in t:
        return None
    where = f"{src.rel} {t['name']}"
    neutral = float(t["neutral"])
    lo, hi = (float(v) for v in t["working_range"])
    ref = _reference(src, t["reference"], neutral, where)
    xs = np.linspace(lo, hi, 401)
    ordered = bool(t.get("ordered", False))
    never_shorter = bool(t.get("never_shorter", False))
    fits, labels = [], []
    bounds = _Bounds(t, src, [float(it["label"]) for it in t["items"]], lo, hi, where)
    for it in t["items"]:
        label = float(it["label"])
        edges, degrees = parse_forms(it["forms"], f"{where}, line {it['label']}")
        target = label + ref.change(label, xs)
        pins = [(neutral, label)]
        for _ in range(4):
            fit = _fit(edges, degrees, xs, target, pins, neutral, label)
            if never_shorter and rising_fit.falls(fit, lo, hi) > rising_fit.FALL_TOLERANCE:
                fit = _fit(edges, degrees, xs, target, pins, neutral, label,
                           rising=(lo, hi, f"{where}, line {it['label']}"))
            if bounds.broken(len(fits), fit, fits):
                fit = bounds.refit(len(fits), edges, degrees, xs, target, pins, neutral, label, fits,
                                   f"{where}, line {it['label']}")
            if not (ordered and fits):
                break
            prev, prev_label = fits[-1], float(labels[-1])
            gaps = [fit.value(float(x)) - prev.value(float(x)) for x in xs]
            worst = int(np.argmin(gaps))
            if gaps[worst] > 0:
                break
            # A rigid layout (a single line, say) that would cross the line below is
            # held a quarter of the label spacing above it where it came closest.
            x = float(xs[worst])
            pins.append((x, prev.value(x) + 0.25 * (label - prev_label)))
        fits.append(fit)
        labels.append(it["label"])
    table = FitList(t["name"], fits, labels)
    table.stated = (t, neutral, lo, hi)
    return table


class _Bounds:
    """What the lines of a depth family must keep besides their own rise, as
    linear conditions on the coefficients of line j (the lines below it fixed):
    above the top line (reach), its slope at least R / (1 + R) that of the line
    below, R how far the longest reached value lies beyond it in label spacings;
    under the limit rule (below_limit), at every uncorrected value f0 from the
    threshold up that the lines around it carry, the value at the limit depth
    D*(f0) at most the limit distance L(f0)."""

    MARGIN = 1.0  # ft kept below the limit distance

    def __init__(self, t: dict, src, labels: list[float], lo: float, hi: float, where: str):
        self.labels, self.lo, self.hi = labels, lo, hi
        self.reach = [float(v) for v in t["reach"]] if "reach" in t else None
        self.limit = None
        if "below_limit" in t:
            names = t["below_limit"]
            tables = {x.get("name"): x for x in src.tables}
            try:
                distance = parse_band_list(tables[names["distance"]]["bands"], where)
                depth = parse_band_list(tables[names["depth"]]["bands"], where)
                threshold = float(tables[names["threshold"]]["value"])
            except KeyError as err:
                raise ChartError(f"{where}: below_limit names no table {err}") from None
            self.limit = (distance, depth, threshold)
        self.depths = np.linspace(lo, hi, 151)

    def _segments(self, j: int):
        """(f0, weight on line j, line below or None, weight on it) over the values
        line j carries with the line below: between the two labels and, for the
        top line, beyond it up to the reach."""
        if j == 0:
            return []
        a, b = self.labels[j - 1], self.labels[j]
        out = [(f0, (f0 - a) / (b - a), (b - f0) / (b - a)) for f0 in np.linspace(a, b, 41)[1:]]
        if j == len(self.labels) - 1 and self.reach and self.reach[1] > b:
            out += [(f0, 1.0 + (f0 - b) / (b - a), -(f0 - b) / (b - a))
                    for f0 in np.linspace(b, self.reach[1], 41)[1:]]
        return out

    def conditions(self, j: int, below: BandFit | None):
        """[(x, weight, constant, bound, derivative)]: weight x line_j(x) (or its
        slope) + constant >= bound."""
        out = []
        if self.reach and j == len(self.labels) - 1 and below is not None and self.reach[1] > self.labels[j]:
            r = (self.reach[1] - self.labels[j]) / (self.labels[j] - self.labels[j - 1])
            for x in self.depths:
                b = below.band_index(float(x))
                slope = sum(p * c * x ** (p - 1) for p, c in enumerate(below.bands[b]) if p)
                out.append((float(x), 1.0 + r, -r * slope, 0.0, True))
        if self.limit and below is not None:
            distance, depth, threshold = self.limit
            for f0, w, wb in self._segments(j):
                d = depth.value(float(f0))
                if f0 <= threshold or not self.lo < d <= self.hi:
                    continue
                # -(w line_j(d) + wb below(d)) >= margin - L(f0)
                out.append((d, -w, -wb * below.value(d), self.MARGIN - distance.value(float(f0)), False))
        return out

    def broken(self, j: int, fit: BandFit, fits: list[BandFit]) -> bool:
        below = fits[j - 1] if j > 0 else None
        for x, w, const, bound, derivative in self.conditions(j, below):
            b = fit.band_index(x)
            v = sum(p * c * x ** (p - 1) for p, c in enumerate(fit.bands[b]) if p) if derivative else fit.value(x)
            if w * v + const < bound - 1e-3:
                return True
        return False

    def refit(self, j, edges, degrees, xs, target, pins, neutral, label, fits, where) -> BandFit:
        """The least squares of the layout to the target (continuity, pins) that
        rises over the working range and meets the conditions; SLSQP in the null
        space of the equalities, from the plain fit."""
        from scipy.optimize import minimize

        below = fits[j - 1] if j > 0 else None
        offsets = rising_fit.coefficient_offsets(degrees)
        layout = BandFit(list(edges), [[0.0] * (d + 1) for d in degrees])

        def row(x, derivative=False, b=None):
            return rising_fit.design_row(layout, degrees, offsets, x, derivative, b)

        A = np.array([row(float(x)) for x in xs])
        y = rising_fit.running_max(target)  # what a never-falling line keeps of its target
        E = np.array([row(e, b=i) - row(e, b=i + 1) for i, e in enumerate(edges)] + [row(x) for x, _ in pins])
        e = np.array([0.0] * len(edges) + [v for _, v in pins])
        G, h = [], []
        cuts = sorted(set(self.depths.tolist()) | {x for x in edges if self.lo <= x <= self.hi})
        for x in cuts:
            G.append(row(x, True))
            h.append(0.0)
            if x in edges:
                G.append(row(x, True, edges.index(x)))
                h.append(0.0)
        for x, w, const, bound, derivative in self.conditions(j, below):
            G.append(w * row(x, derivative))
            h.append(bound - const)
        G, h = np.array(G), np.array(h)
        base = np.linalg.lstsq(E, e, rcond=None)[0]
        _, sv, vt = np.linalg.svd(E)
        N = vt[int(np.sum(sv > sv[0] * 1e-12)):].T
        norm = 1.0 / len(y)  # the mean square misfit, ft^2
        # in a variable scaled so that every column of the misfit has unit length
        scale = np.linalg.norm(A @ N, axis=0)
        scale[scale == 0.0] = 1.0
        Ns = N / scale
        Q = Ns.T @ A.T @ A @ Ns * norm
        r = Ns.T @ A.T @ (y - A @ base) * norm
        Gz, hz = G @ Ns, h - G @ base
        start = np.linalg.lstsq(A @ Ns, y - A @ base, rcond=None)[0]
        res = minimize(lambda z: float(z @ Q @ z - 2 * z @ r), start, jac=lambda z: 2 * (Q @ z - r),
                       method="SLSQP", constraints=[{"type": "ineq", "fun": lambda z: Gz @ z - hz,
                                                      "jac": lambda z: Gz}],
                       options={"maxiter": 500, "ftol": 1e-12})
        N = Ns
        c = base + N @ res.x
        fit = BandFit(list(edges), [[float(v) for v in c[offsets[b]:offsets[b + 1]]] for b in range(len(degrees))])
        fit = round_fit(fit, DECIMALS)
        band = fit.bands[fit.band_index(neutral)]
        rest = sum(band[p] * neutral ** p for p in range(len(band) - 1, 0, -1))
        band[0] = float(round(label - rest, DECIMALS + 1)) + 0.0
        if self.broken(j, fit, fits) or rising_fit.falls(fit, self.lo, self.hi) > rising_fit.FALL_TOLERANCE:
            worst = min((w * (sum(p * c * x ** (p - 1) for p, c in enumerate(fit.bands[fit.band_index(x)]) if p)
                              if dv else fit.value(x)) + const - bound, x)
                        for x, w, const, bound, dv in self.conditions(j, below))
            raise ChartError(f"{where}: no fit of this layout keeps below the limit and above the line below "
                             f"({res.message}; {worst[0]:.3f} at {worst[1]:g}, falls "
                             f"{rising_fit.falls(fit, self.lo, self.hi):.4f})")
        return fit


def check(tables, src) -> list[str]:
    problems = []
    for table in tables:
        if not hasattr(table, "stated"):
            continue
        t, neutral, lo, hi = table.stated
        for it, fit in zip(t["items"], table.fits):
            edges, degrees = parse_forms(it["forms"], table.name)
            if fit.edges != edges or [len(c) - 1 for c in fit.bands] != degrees:
                problems.append(f"{table.name}, line {it['label']}: band layout differs from its forms")
            if abs(fit.value(neutral) - float(it["label"])) > 1e-6:
                problems.append(f"{table.name}, line {it['label']}: {fit.value(neutral)!r} at {neutral:g}")
            for e, gap in edge_mismatch(fit):
                if gap > 0.01:
                    problems.append(f"{table.name}, line {it['label']}: bands meet {gap:.4f} apart at {e:g}")
        if t.get("never_shorter", False):
            for it, fit in zip(t["items"], table.fits):
                drop = rising_fit.falls(fit, lo, hi)
                if drop > rising_fit.FALL_TOLERANCE:
                    problems.append(f"{table.name}, line {it['label']}: falls {drop:.3f} as it deepens")
        for x in np.linspace(lo, hi, 401) if t.get("ordered", False) else []:
            values = [f.value(float(x)) for f in table.fits]
            if any(not a < b for a, b in zip(values, values[1:])):
                problems.append(f"{table.name}: lines out of order at {x:g}")
                break
    return problems
