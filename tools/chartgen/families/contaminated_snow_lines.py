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
