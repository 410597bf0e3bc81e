"""Dry-runway V1, VR and V2 charts: staircases of whole knots.

A speed chart cell is a staircase in temperature: plateaus of whole knots joined
by ramps, each ramp one of the few shapes of the chart's shape catalogue (a line
of a catalogued slope, a quadratic or a cubic whose form is fixed by the band it
spans). At every edge temperature (-15, -5 .. 45 degC) a cell is a whole number
of knots, so a cell is fully described by its seven edge values, the way its
unit intervals (10 degC each) are grouped into bands, and the shapes of its two
unbounded end bands. This module turns such staircases into band coefficients,
synthesizes the cells a chart description does not quote, and checks every
stated property on the result.

Source tables (kind = "speed_chart"; every key but the first four optional):

  name, temperature ("OAT" or "ChartOAT"), decimals (of the constant terms it
  computes), whole_tolerance and join_tolerance (kt: a cell at an edge
  temperature from a whole knot; neighbouring bands at their edge),
  rounding              "half-even" (default) or "half-up"
  rounded_from          decimals the constant terms are first taken to before
                        they are rounded to `decimals` (a one-decimal chart whose
                        terms are the two-decimal terms of its sibling rounded)
  constants             [least, greatest] whole-knot plateau
  bands_per_cell        [least, most]; generated_bands_per_cell narrows it for
                        the cells this module fills
  range                 [from, to, least, greatest] over that temperature span,
                        each extreme attained; range_tolerance (default 1e-6)
  fixed_points          { weight = knots }: one plateau at every step
  counts                { bands, degrees = [d0, d1, d2, d3], cubics, edge_lists,
                          cells_with_constant, wide_inner_lines }: chart totals
                        the search meets
  rules                 "highest-edge <step> [<weight>] <edge>", "late-first-band
                        <weight>", "last-band-rises", "lines-rise", "lines-fall",
                        "wide-lines-within <from/to> ...", "highest-edge-at-least
                        <edge>", "sloping-last-band-from-at-least <edge>",
                        "cubics-between-plateaus"
  values                [{ step, weight (or none: every point), oat, expect }]
  [[table.cells]]       quoted cells: step, weight, bands (band-list notation)
  [table.maps]          "<step>" = ten band maps such as "l -15 c 5 q 35 l 45 l"
                        (c constant, l line, q quadratic, k cubic, edges between)
  profiles              [{ step, weight, map, values = seven edge values }]:
                        cells pinned as a staircase; a first or last line whose
                        slope the values do not give carries it: "l-0.05", "l0.14286"
  [table.shapes]        first_lines, inner_lines, last_lines, long_last_lines
                        (slopes of a last band that begins below 45 degC;
                        last_lines are the slopes of a last band from 45),
                        inner_widths (degC), quadratics [[from, to, c2, c1]],
                        cubics [[from, to, c3, c2, c1]]
  [table.surface]       the target surface (see surface_values), with shifts
                        (degC) and scales of its rise tried as variants
  follows               the name of a sibling chart earlier in the same source:
                        its cells are this chart's first candidates;
                        cells_differing and differ_by ("edges or shapes", or
                        "edges, shapes or terms") say in how many cells it departs
  end_shapes            { first = { "<slope>" = cells }, last45 = { ... } }: how
                        many cells have a first band, or a last band from 45 degC,
                        of that slope
  trends                { weight = "up", altitude = "down" }: directions along
                        which neighbouring cells' edge values should not turn
                        back; the search keeps to them where the totals allow
  seed, iterations, restarts   of the local search

Synthesis: a cell quoted is taken as written; a pinned profile or a band map is
turned into coefficients (for a band map, the staircase the map allows nearest
the surface); every other cell gets as candidates every staircase the catalogue
allows for the surface's edge values and their variants, and a seeded local
search picks one candidate per cell so that the counts, the extremes of the
range and the number of departures from a sibling hold, staying near the
surface. Deterministic.
"""

from __future__ import annotations

import functools
import itertools
import math
import operator
import random
from dataclasses import dataclass, field
from decimal import ROUND_HALF_EVEN, ROUND_HALF_UP, Decimal

from core.bandlist import parse_band_list
from core.model import ALTITUDE_STEPS, WEIGHT_POINTS, AltitudeStepChart, BandFit, ChartError

EDGES = (-15.0, -5.0, 5.0, 15.0, 25.0, 35.0, 45.0)
STEPS = tuple(ALTITUDE_STEPS)
WEIGHTS = tuple(WEIGHT_POINTS)
SPAN = (-45.0, 55.0)  # temperature span of the stated ranges


# --------------------------------------------------------------------------
# Bands and polynomials


@dataclass(frozen=True)
class Band:
    lower: float | None  # None: unbounded below
    coef: tuple  # (c0, c1, c2, c3)
    degree: int = field(init=False, compare=False, hash=False)

    def __post_init__(self):
        d = next((p for p in (3, 2, 1) if self.coef[p] != 0.0), 0)
        object.__setattr__(self, "degree", d)


def poly(coef, t: float) -> float:
    """Highest power first, zero terms left out, as the engine sums them."""
    c0, c1, c2, c3 = coef
    terms = []
    if c3 != 0.0:
        terms.append(c3 * t ** 3)
    if c2 != 0.0:
        terms.append(c2 * t ** 2)
    if c1 != 0.0:
        terms.append(c1 * t)
    terms.append(c0)
    s = terms[0]
    for term in terms[1:]:
        s = s + term
    return s


def evaluate(bands, t: float) -> float:
    idx = len(bands) - 1
    for i in range(1, len(bands)):
        if t < bands[i].lower:
            idx = i - 1
            break
    return poly(bands[idx].coef, t)


def band_extremes(bands, lo=SPAN[0], hi=SPAN[1]):
    """Least and greatest value of a cell over [lo, hi] (band ends as limits)."""
    least, greatest = math.inf, -math.inf
    for i, b in enumerate(bands):
        a = lo if b.lower is None else max(lo, b.lower)
        z = hi if i + 1 == len(bands) else min(hi, bands[i + 1].lower)
        if a > z:
            continue
        mn, mx = _poly_extremes(b.coef, a, z)
        least, greatest = min(least, mn), max(greatest, mx)
    return least, greatest


@functools.lru_cache(maxsize=None)
def _poly_extremes(coef, a, z):
    pts = [a, z]
    c0, c1, c2, c3 = coef
    if c3 != 0.0:
        disc = (2 * c2) ** 2 - 12 * c3 * c1
        if disc >= 0:
            for r in ((-2 * c2 + math.sqrt(disc)) / (6 * c3), (-2 * c2 - math.sqrt(disc)) / (6 * c3)):
                if a < r < z:
                    pts.append(r)
    elif c2 != 0.0:
        r = -c1 / (2 * c2)
        if a < r < z:
            pts.append(r)
    values = [poly(coef, p) for p in pts]
    return min(values), max(values)


def band_map(bands):
    """Forms and edges of a cell: c/l/q/k from the coldest band up, edges between."""
    out = []
    for i, b in enumerate(bands):
        if i:
            t = b.lower
            out.append(str(int(t)) if t == int(t) else str(t))
        out.append("clqk"[b.degree])
    return out


def wide_inner_lines(bands) -> int:
    """Inner bands that are lines wider than 10 degC."""
    return sum(1 for i in range(1, len(bands) - 1)
               if bands[i].degree == 1 and bands[i + 1].lower - bands[i].lower > 10)


def _slope_text(x: float) -> str:
    return repr(float(x))


def shape_tags(bands) -> tuple:
    """The end-band shapes of a cell by name: "first <slope>" for a sloping first
    band, "last45 <slope>" for a sloping last band from 45 degC."""
    tags = []
    if len(bands) > 1 and bands[0].degree == 1:
        tags.append("first " + _slope_text(bands[0].coef[1]))
    if len(bands) > 1 and bands[-1].degree == 1 and bands[-1].lower == 45.0:
        tags.append("last45 " + _slope_text(bands[-1].coef[1]))
    return tuple(tags)


def edge_list(bands):
    return tuple(b.lower for b in bands[1:])


def degree_counts(bands):
    counts = [0, 0, 0, 0]
    for b in bands:
        counts[b.degree] += 1
    return counts


# --------------------------------------------------------------------------
# Chart sources (TOML tables of kind "speed_chart"; see tools/chartgen/README.md)


@dataclass
class Source:
    where: str
    name: str = ""
    temperature: str = "OAT"
    decimals: int = 2
    rounding: str = "half-even"
    rounded_from: int | None = None
    whole_tol: float = 0.01
    join_tol: float = 0.01
    range_: tuple | None = None  # (from, to, least, greatest) over a temperature span
    range_tol: float = 0.0
    constants: tuple = (0, 1000)
    first_lines: tuple = ()
    inner_lines: tuple = ()
    inner_widths: tuple = (1, 2)
    last_lines: tuple = ()
    long_last_lines: tuple = ()
    quads: dict = field(default_factory=dict)  # (i0, i1) -> [(c2, c1)]
    cubics: dict = field(default_factory=dict)  # (i0, i1) -> [(c3, c2, c1)]
    bands_per_cell: tuple = (1, 7)
    generated_bands_per_cell: tuple = (1, 7)
    counts: dict = field(default_factory=dict)
    fixed_points: dict = field(default_factory=dict)  # weight -> knots at every step
    quoted: dict = field(default_factory=dict)  # (step, weight) -> [Band]
    maps: dict = field(default_factory=dict)  # (step, weight) -> band map tokens
    profiles: dict = field(default_factory=dict)  # (step, weight) -> (map, values)
    values: list = field(default_factory=list)  # (step, weight|None, T, expected)
    rules: list = field(default_factory=list)
    surface: dict = field(default_factory=dict)
    base_chart: str | None = None  # a sibling chart of the same source this one follows
    differ_cells: int | None = None
    differ_by_terms: bool = False
    shape_counts: dict = field(default_factory=dict)  # end-band shape tag -> cells
    trends: tuple = ()  # ("weight", +1), ("altitude", -1): directions the search keeps to
    seed: int = 1
    iterations: int = 20000
    restarts: int = 6


def _edge_index(value) -> int:
    v = float(str(value).replace("\u2212", "-"))
    if v not in EDGES:
        raise ChartError(f"{v} is not an edge temperature")
    return EDGES.index(v)


def _floats(items):
    return tuple(float(x) for x in items)


def bands_from_fit(fit) -> tuple:
    """The core's BandFit (edges, lowest power first) as this module's bands."""
    out = []
    for i, c in enumerate(fit.bands):
        if len(c) > 4:
            raise ChartError("a speed chart band is at most a cubic")
        coef = tuple(float(x) for x in c) + (0.0,) * (4 - len(c))
        out.append(Band(None if i == 0 else float(fit.edges[i - 1]), coef))
    return tuple(out)


def fit_from_bands(bands) -> BandFit:
    return BandFit([float(b.lower) for b in bands[1:]],
                   [[float(x) for x in b.coef[:b.degree + 1]] for b in bands])


def read_table(t: dict, rel: str) -> Source:
    """A speed chart's source table: catalogue, stated properties, quoted cells."""
    name = t.get("name", "")
    src = Source(where=f"{rel} {name}", name=name)
    try:
        src.temperature = t.get("temperature", "OAT")
        src.decimals = int(t["decimals"])
        src.rounding = t.get("rounding", "half-even")
        if src.rounding not in ("half-even", "half-up"):
            raise ChartError(f"rounding {src.rounding!r}")
        if "rounded_from" in t:
            src.rounded_from = int(t["rounded_from"])
        src.whole_tol = float(t["whole_tolerance"])
        src.join_tol = float(t["join_tolerance"])
        if "range" in t:
            src.range_ = _floats(t["range"])[:4]
            src.range_tol = float(t.get("range_tolerance", 1e-6))
        src.constants = _floats(t["constants"])
        src.bands_per_cell = tuple(int(x) for x in t["bands_per_cell"])
        src.generated_bands_per_cell = tuple(int(x) for x in t.get("generated_bands_per_cell", src.bands_per_cell))
        shapes = t.get("shapes", {})
        src.first_lines = _floats(shapes.get("first_lines", ()))
        src.inner_lines = _floats(shapes.get("inner_lines", ()))
        src.inner_widths = tuple(int(w) // 10 for w in shapes.get("inner_widths", (10, 20)))
        src.last_lines = _floats(shapes.get("last_lines", ()))
        src.long_last_lines = _floats(shapes.get("long_last_lines", ()))
        for q in shapes.get("quadratics", ()):
            src.quads.setdefault((_edge_index(q[0]), _edge_index(q[1])), []).append(_floats(q[2:4]))
        for k in shapes.get("cubics", ()):
            src.cubics.setdefault((_edge_index(k[0]), _edge_index(k[1])), []).append(_floats(k[2:5]))
        src.counts = {k: (tuple(v) if isinstance(v, list) else (v,)) for k, v in t.get("counts", {}).items()}
        src.shape_counts = {}
        for where_, slopes in t.get("end_shapes", {}).items():
            if where_ not in ("first", "last45"):
                raise ChartError(f"end_shapes are 'first' or 'last45', not {where_!r}")
            for slope, n in slopes.items():
                src.shape_counts[f"{where_} {_slope_text(float(slope))}"] = int(n)
        src.fixed_points = {int(w): float(v) for w, v in t.get("fixed_points", {}).items()}
        for c in t.get("cells", ()):
            key = (int(c["step"]), int(c["weight"]))
            if key in src.quoted:
                raise ChartError(f"cell {key} quoted twice")
            src.quoted[key] = bands_from_fit(parse_band_list(c["bands"], f"{src.where}, {key[0]} ft, {key[1]} lb"))
        for step, row in t.get("maps", {}).items():
            if len(row) != len(WEIGHTS):
                raise ChartError(f"band map of {step} ft needs {len(WEIGHTS)} cells")
            for w, text in zip(WEIGHTS, row):
                src.maps[(int(step), w)] = text.replace("\u2212", "-").split()
        for p in t.get("profiles", ()):
            src.profiles[(int(p["step"]), int(p["weight"]))] = (p["map"].split(), tuple(int(v) for v in p["values"]))
        for v in t.get("values", ()):
            expect = v["expect"] if isinstance(v["expect"], list) else [v["expect"]]
            src.values.append((int(v["step"]), int(v["weight"]) if "weight" in v else None,
                               float(v["oat"]), _floats(expect)))
        src.rules = [tuple(str(x) for x in r.split()) for r in t.get("rules", ())]
        src.surface = {k: (_floats(v) if isinstance(v, list) else (float(v),)) for k, v in t.get("surface", {}).items()}
        src.base_chart = t.get("follows")
        src.differ_cells = t.get("cells_differing")
        src.differ_by_terms = t.get("differ_by", "edges or shapes") == "edges, shapes or terms"
        src.trends = tuple((k, 1 if v == "up" else -1) for k, v in t.get("trends", {}).items())
        if any(k not in ("weight", "altitude") for k, _ in src.trends):
            raise ChartError("trends are 'weight' or 'altitude', 'up' or 'down'")
        src.seed = int(t.get("seed", 1))
        src.iterations = int(t.get("iterations", 20000))
        src.restarts = int(t.get("restarts", 6))
    except (KeyError, ValueError, TypeError, IndexError) as exc:
        raise ChartError(f"{src.where}: {type(exc).__name__} {exc}") from None
    for cellkey, bands in src.quoted.items():
        if not bands:
            raise ChartError(f"{src.where}: cell {cellkey} has no band")
    return src


# --------------------------------------------------------------------------
# Profiles: edge values + groups -> bands


def round_term(src: Source, x: float) -> float:
    """A constant term to the chart's decimals (half to even, or half up)."""
    return _round(src.decimals, src.rounding, x, src.rounded_from)


@functools.lru_cache(maxsize=None)
def _round(decimals: int, rounding: str, x: float, rounded_from: int | None = None) -> float:
    d = Decimal(repr(round(x, 6)))
    mode = ROUND_HALF_UP if rounding == "half-up" else ROUND_HALF_EVEN
    if rounded_from is not None:
        # the sibling's term first (as that chart holds it), then this chart's
        d = d.quantize(Decimal(1).scaleb(-rounded_from), rounding=ROUND_HALF_EVEN)
    return float(d.quantize(Decimal(1).scaleb(-decimals), rounding=mode))


@functools.lru_cache(maxsize=None)
def shape_offsets(shape_coef, i0, i1):
    """Values of the shape without its constant term at the edges i0..i1."""
    c3, c2, c1 = shape_coef
    return [poly((0.0, c1, c2, c3), EDGES[i]) for i in range(i0, i1 + 1)]


def implied_diffs(shape_coef, i0, i1):
    offs = shape_offsets(shape_coef, i0, i1)
    diffs = []
    for a, b in zip(offs, offs[1:]):
        r = round(b - a)
        if abs(b - a - r) > 0.01:
            return None
        diffs.append(int(r))
    return tuple(diffs)


@dataclass(frozen=True)
class Group:
    shape: str  # c, l, q, k
    i0: int
    i1: int
    coef: tuple = ()  # l: (slope,), q/k: (c3, c2, c1)


@dataclass(frozen=True)
class Profile:
    vals: tuple  # seven whole-knot edge values
    first: object  # 'c' or a slope
    last: object  # 'c' or a slope
    groups: tuple


def profile_bands(src: Source, p: Profile):
    """The bands of a profile, with constant terms rounded to the chart's decimals."""
    v = p.vals
    pieces = []  # (lower or None, coef)
    groups = list(p.groups)
    first_merged = p.first == "c" and groups and groups[0].shape == "c"
    # first band
    if first_merged:
        g = groups.pop(0)
        pieces.append([None, (float(v[0]), 0.0, 0.0, 0.0), g.i1])
    elif p.first == "c":
        pieces.append([None, (float(v[0]), 0.0, 0.0, 0.0), 0])
    else:
        s = p.first
        pieces.append([None, (round_term(src, v[0] - s * EDGES[0]), s, 0.0, 0.0), 0])
    tail = None
    if groups:
        g = groups[-1]
        if p.last == "c" and g.shape == "c":
            tail = groups.pop()
        elif p.last != "c" and g.shape == "l" and g.coef[0] == p.last:
            tail = groups.pop()
    for g in groups:
        pieces.append([EDGES[g.i0], group_coef(src, g, v), g.i1])
    if tail is not None:
        pieces.append([EDGES[tail.i0], group_coef(src, tail, v), 6])
    elif p.last == "c":
        pieces.append([EDGES[6], (float(v[6]), 0.0, 0.0, 0.0), 6])
    else:
        s = p.last
        if src.last_lines and s not in src.last_lines:
            raise ChartError(f"a last band from 45 degC has no slope {s}")
        pieces.append([EDGES[6], (round_term(src, v[6] - s * EDGES[6]), s, 0.0, 0.0), 6])
    if first_merged and len(pieces) == 2 and p.last == "c" and pieces[1][1] == pieces[0][1]:
        pieces.pop()  # the whole cell is one plateau
    return tuple(_band(lo, coef) for lo, coef, _ in pieces)


@functools.lru_cache(maxsize=None)
def _band(lower, coef) -> Band:
    return Band(lower, coef)


def group_coef(src: Source, g: Group, v):
    return _group_coef(src.decimals, src.rounding, src.rounded_from, g, tuple(v[g.i0:g.i1 + 1]))


@functools.lru_cache(maxsize=None)
def _group_coef(decimals, rounding, rounded_from, g: Group, vals):
    """Coefficients of a group whose edge values are vals (from its lower edge up):
    a line through its lower edge value, a quadratic or cubic of the catalogue
    whose constant term is the mean of what the edge values ask for."""
    if g.shape == "c":
        return (float(vals[0]), 0.0, 0.0, 0.0)
    if g.shape == "l":
        s = g.coef[0]
        return (_round(decimals, rounding, vals[0] - s * EDGES[g.i0], rounded_from), s, 0.0, 0.0)
    c3, c2, c1 = g.coef
    offs = shape_offsets(g.coef, g.i0, g.i1)
    a0 = sum(vals[j] - offs[j] for j in range(len(offs))) / len(offs)
    return (_round(decimals, rounding, a0, rounded_from), c1, c2, c3)


def groupings(src: Source, vals, allow_tail_line=True):
    """Every way the catalogue covers the six unit intervals of a staircase."""
    d = [vals[i + 1] - vals[i] for i in range(6)]
    out = []

    def rec(i, acc):
        if i == 6:
            out.append(tuple(acc))
            return
        prev = acc[-1] if acc else None
        # plateau
        if d[i] == 0 and not (prev and prev.shape == "c"):
            j = i
            while j < 6 and d[j] == 0:
                j += 1
                rec_group = Group("c", i, j)
                rec(j, acc + [rec_group])
        # line
        if d[i] != 0:
            s = d[i] / 10.0
            j = i
            while j < 6 and d[j] == d[i]:
                j += 1
                width = j - i
                slope_ok = s in src.inner_lines or (j == 6 and s in src.long_last_lines)
                width_ok = width in src.inner_widths or (j == 6 and allow_tail_line and s in src.long_last_lines)
                if slope_ok and width_ok and not (prev and prev.shape == "l" and prev.coef[0] == s):
                    rec(j, acc + [Group("l", i, j, (s,))])
        # quadratics and cubics of the catalogue
        for (i0, i1), shapes in list(src.quads.items()):
            if i0 != i:
                continue
            for c2, c1 in shapes:
                if implied_diffs((0.0, c2, c1), i0, i1) == tuple(d[i0:i1]):
                    rec(i1, acc + [Group("q", i0, i1, (0.0, c2, c1))])
        for (i0, i1), shapes in list(src.cubics.items()):
            if i0 != i:
                continue
            for c3, c2, c1 in shapes:
                if implied_diffs((c3, c2, c1), i0, i1) == tuple(d[i0:i1]):
                    rec(i1, acc + [Group("k", i0, i1, (c3, c2, c1))])

    rec(0, [])
    return out


def profile_from_map(src: Source, tokens, vals):
    """A profile from a band map (c/l/q/k with edges between, first and last
    lines may carry their slope: l-0.05, l0.14286) and seven edge values."""
    shapes = tokens[0::2]
    bounds = [_edge_index(t) for t in tokens[1::2]]
    if len(shapes) != len(bounds) + 1:
        raise ChartError(f"band map {' '.join(tokens)}: shapes and edges do not alternate")

    def slope_of(tok):
        return float(tok[1:]) if len(tok) > 1 else None

    first_tok, last_tok = shapes[0], shapes[-1]
    inner = list(zip(shapes[1:-1], bounds, bounds[1:]))
    groups = []
    # the first band covers (-inf, bounds[0]); if it is a plateau reaching past -15
    # its unit intervals are a plateau group
    if first_tok == "c" and bounds[0] > 0:
        groups.append(Group("c", 0, bounds[0]))
        first = "c"
    elif first_tok == "c":
        first = "c"
    else:
        first = slope_of(first_tok)
        if first is None:
            raise ChartError(f"band map {' '.join(tokens)}: first line needs its slope")
        if bounds[0] != 0:
            raise ChartError("a sloping first band ends at -15")
    for tok, i0, i1 in inner:
        groups.append(_group_for(src, tok, i0, i1, vals))
    lo = bounds[-1]
    if last_tok == "c":
        last = "c"
        if lo < 6:
            groups.append(Group("c", lo, 6))
    else:
        last = slope_of(last_tok)
        if lo < 6:
            s = (vals[lo + 1] - vals[lo]) / 10.0 if last is None else last
            groups.append(Group("l", lo, 6, (s,)))
            last = s
        elif last is None:
            raise ChartError(f"band map {' '.join(tokens)}: last line from 45 needs its slope")
    p = Profile(tuple(vals), first, last, tuple(groups))
    check_profile_shapes(src, p)
    return p


def _group_for(src, tok, i0, i1, vals):
    d = tuple(vals[i + 1] - vals[i] for i in range(i0, i1))
    if tok == "c":
        return Group("c", i0, i1)
    if tok[0] == "l":
        s = d[0] / 10.0
        return Group("l", i0, i1, (s,))
    table = src.quads if tok == "q" else src.cubics
    for shape in table.get((i0, i1), []):
        coef = (0.0,) + tuple(shape) if tok == "q" else tuple(shape)
        if implied_diffs(coef, i0, i1) == d:
            return Group(tok, i0, i1, coef)
    raise ChartError(f"no catalogued {tok} from {EDGES[i0]} to {EDGES[i1]} rises by {d}")


def check_profile_shapes(src: Source, p: Profile):
    for g in p.groups:
        d = [p.vals[i + 1] - p.vals[i] for i in range(g.i0, g.i1)]
        if g.shape == "c" and any(d):
            raise ChartError(f"plateau from {EDGES[g.i0]} is not level: {p.vals}")
        if g.shape == "l" and any(x * 1.0 / 10 != g.coef[0] for x in d):
            raise ChartError(f"line from {EDGES[g.i0]} is not straight: {p.vals}")


# --------------------------------------------------------------------------
# Target surfaces


def surface_values(src: Source, step: int, weight: int, shift=0.0, scale=1.0):
    """Whole-knot edge values of the chart's target surface, rounded half up:

        v = level + sign * min(height, rate * max(0, T - onset)) + cold

    with x = (weight - 10500) / 4500, a the altitude in thousands of feet,
    y = max(0, x - knee):
        level  = l0 + l1*y + l2*y^2 + la*a*y + lb*a  (surface.level = [l0, l1, l2, la, lb];
                                                   lb may be left out)
        onset  = t0 + tx*x + ta*a + txa*x*a       (surface.onset, degC), plus shift
        rate   = (r0 + rx*x + ra*a) * scale       (surface.rate, kt per degC)
        height = h0 + hx*x + ha*a                 (surface.height, kt; none if absent)
        cold   = max(0, c0 + cx*x) * max(0, tc - T) / 30   (surface.cold = [c0, cx, tc])
    """
    sf = src.surface
    x = (weight - 10500) / 4500.0
    a = step / 1000.0
    y = max(0.0, x - sf.get("knee", (0.0,))[0])
    l0, l1, l2, la, lb = (tuple(sf["level"]) + (0.0,))[:5]
    level = l0 + l1 * y + l2 * y * y + la * a * y + lb * a
    t0, tx, ta, txa = sf["onset"]
    onset = t0 + tx * x + ta * a + txa * x * a + shift
    r0, rx, ra = sf["rate"]
    rate = (r0 + rx * x + ra * a) * scale
    h0, hx, ha = sf.get("height", (1e9, 0.0, 0.0))
    height = h0 + hx * x + ha * a
    sign = sf.get("sign", (1.0,))[0]
    c0, cx, tc = sf.get("cold", (0.0, 0.0, 15.0))
    vals = []
    for t in EDGES:
        v = level + sign * min(height, rate * max(0.0, t - onset))
        v += max(0.0, c0 + cx * x) * max(0.0, tc - t) / 30.0
        vals.append(int(math.floor(v + 0.5)))
    return tuple(vals)


def profile_values(bands):
    """The whole-knot edge values of a cell."""
    return tuple(int(round(evaluate(bands, t))) for t in EDGES)


# --------------------------------------------------------------------------
# Synthesis


@dataclass
class Candidate:
    bands: tuple
    degrees: tuple
    edges: tuple
    has_const: bool
    cost: float
    hits_min: bool = False
    hits_max: bool = False
    differs: bool = False
    vals: tuple = ()
    wide: int = 0
    tags: tuple = ()


def make_candidate(src, bands, cost: float, base=None, vals=None, extremes=None):
    c = Candidate(bands, tuple(degree_counts(bands)), edge_list(bands),
                  any(b.degree == 0 for b in bands), cost)
    c.vals = vals if vals is not None else profile_values(bands)
    c.wide = wide_inner_lines(bands)
    c.tags = shape_tags(bands)
    if src.range_ is not None:
        mn, mx = extremes or band_extremes(bands, src.range_[0], src.range_[1])
        c.hits_min = abs(mn - src.range_[2]) <= src.range_tol + 1e-9
        c.hits_max = abs(mx - src.range_[3]) <= src.range_tol + 1e-9
    if base is not None:
        c.differs = cell_differs(src, bands, base)
    return c


def cell_differs(src: Source, bands, base) -> bool:
    """Whether a cell differs from its sibling's: in edges or shapes (a band's form
    and every coefficient but its constant term: a line of another slope is
    another shape), or (when the source says so) in a constant term as well."""
    if band_map(bands) != band_map(base):
        return True
    if src.differ_by_terms:
        return any(a.coef != b.coef for a, b in zip(bands, base))
    return any(a.coef[1:] != b.coef[1:] for a, b in zip(bands, base))


def has_catalogue(src: Source) -> bool:
    return bool(src.first_lines or src.inner_lines or src.last_lines or src.quads or src.cubics)


def shape_problem(src: Source, bands) -> str | None:
    """Why a band of the cell is not a shape the catalogue lists for its place
    (first band, inner band, last band from 45 degC or from below), or None."""
    n = len(bands)
    for i, b in enumerate(bands):
        if b.degree == 0:
            continue
        upper = None if i + 1 == n else bands[i + 1].lower
        if n == 1:
            return "a cell of one band is not a plateau"
        if i == 0:
            if b.degree != 1 or b.coef[1] not in src.first_lines or upper != EDGES[0]:
                return f"first band below {upper} degC: {b.coef}"
        elif i == n - 1:
            slopes = src.last_lines if b.lower == EDGES[6] else src.long_last_lines
            if b.degree != 1 or b.coef[1] not in slopes:
                return f"last band from {b.lower} degC: {b.coef}"
        else:
            span = (EDGES.index(b.lower), EDGES.index(upper))
            if b.degree == 1:
                ok = b.coef[1] in src.inner_lines
            elif b.degree == 2:
                ok = (b.coef[2], b.coef[1]) in src.quads.get(span, [])
            else:
                ok = (b.coef[3], b.coef[2], b.coef[1]) in src.cubics.get(span, [])
            if not ok:
                return f"band from {b.lower} to {upper} degC: {b.coef}"
    return None


def candidate_ok(src: Source, cell, bands) -> bool:
    lo, hi = src.generated_bands_per_cell
    if not lo <= len(bands) <= hi:
        return False
    if has_catalogue(src) and shape_problem(src, bands) is not None:
        return False
    if any(a.coef == b.coef for a, b in zip(bands, bands[1:])):
        return False
    for i, b in enumerate(bands):
        lower = -math.inf if b.lower is None else b.lower
        upper = math.inf if i + 1 == len(bands) else bands[i + 1].lower
        if not _whole_at_edges(b.coef, lower, upper, src.whole_tol):
            return False
        if i and _gap(bands[i - 1].coef, b.coef, lower) > src.join_tol + 1e-12:
            return False
    for b in bands:
        if b.degree == 0 and not src.constants[0] <= b.coef[0] <= src.constants[1]:
            return False
    for rule in src.rules:
        if not rule_holds(rule, cell, bands):
            return False
    if src.range_ is not None:
        mn, mx = band_extremes(bands, src.range_[0], src.range_[1])
        if mn < src.range_[2] - src.range_tol - 1e-9 or mx > src.range_[3] + src.range_tol + 1e-9:
            return False
    for step, weight, t, expected in src.values:
        if step != cell[0] or (weight is not None and weight != cell[1]):
            continue
        e = expected[0] if weight is not None else expected[WEIGHTS.index(cell[1])]
        if abs(evaluate(bands, t) - e) > 1e-6:
            return False
    return True


@functools.lru_cache(maxsize=None)
def _whole_at_edges(coef, lower, upper, tol) -> bool:
    """Whether a band is a whole number of knots at the edge temperatures it holds."""
    for t in EDGES:
        if lower <= t < upper:
            v = poly(coef, t)
            if abs(v - round(v)) > tol + 1e-12:
                return False
    return True


@functools.lru_cache(maxsize=None)
def _gap(below, above, t) -> float:
    return abs(poly(below, t) - poly(above, t))


def rule_holds(rule, cell, bands) -> bool:
    step, weight = cell
    kind = rule[0]
    if kind == "highest-edge":
        # highest-edge <step> [<weight>] <edge>: the last band begins there
        if int(rule[1]) != step or (len(rule) == 4 and int(rule[2]) != weight):
            return True
        return len(bands) > 1 and bands[-1].lower == float(rule[-1])
    if kind == "late-first-band":
        # a first band reaching up to 15 or 25 degC (never further): only from this
        # weight, always a plateau
        if len(bands) > 1 and bands[1].lower >= 15.0:
            return bands[1].lower <= 25.0 and weight >= int(rule[1]) and bands[0].degree == 0
        return True
    if kind == "sloping-last-band-from-at-least":
        # a last band that is a line begins at or above this edge
        return len(bands) == 1 or bands[-1].degree == 0 or bands[-1].lower >= float(rule[1])
    if kind == "highest-edge-at-least":
        # the last band of every cell begins at or above this edge
        return len(bands) == 1 or bands[-1].lower >= float(rule[1])
    if kind == "cubics-between-plateaus":
        # a cubic is a ramp from one plateau to another
        return all(0 < i < len(bands) - 1 and bands[i - 1].degree == 0 and bands[i + 1].degree == 0
                   for i, b in enumerate(bands) if b.degree == 3)
    if kind == "last-band-rises":
        return bands[-1].coef[1] > 0.0 or bands[-1].degree == 0
    if kind == "lines-rise":
        return all(b.coef[1] > 0.0 for b in bands if b.degree == 1)
    if kind == "lines-fall":
        return all(b.coef[1] < 0.0 for b in bands if b.degree == 1)
    if kind == "wide-lines-within":
        # inner lines wider than 10 degC only on these bands: wide-lines-within 15-35 25-45
        allowed = {tuple(float(x) for x in r.split("/")) for r in rule[1:]}
        for i in range(1, len(bands) - 1):
            b = bands[i]
            if b.degree == 1 and bands[i + 1].lower - b.lower > 10 and (b.lower, bands[i + 1].lower) not in allowed:
                return False
        return True
    raise ChartError(f"unknown rule {kind}")


def cell_candidates(src: Source, cell, base=None, offsets=(0,)):
    """Every catalogue staircase near the target surface (and near the sibling's
    cell when the chart follows one), with its distance from the surface as cost.
    offsets: whole knots added to the surface, tried when nothing nearer fits."""
    step, weight = cell
    variants = {}
    if src.surface:
        ref = surface_values(src, step, weight)
        for shift in src.surface.get("shifts", (0.0,)):
            for scale in src.surface.get("scales", (1.0,)):
                for off in offsets:
                    vals = tuple(v + off for v in surface_values(src, step, weight, shift, scale))
                    dev = sum(abs(a - b) for a, b in zip(vals, ref)) + abs(shift) / 10.0 + abs(scale - 1.0)
                    variants[vals] = min(variants.get(vals, 1e9), dev)
    if base is not None:
        variants[profile_values(base)] = 0.0
    out = []
    seen = set()
    firsts = ["c"] + list(src.first_lines)
    for vals, dev in sorted(variants.items()):
        for groups in groupings(src, vals):
            g = groups[-1]
            tail_line = g.shape == "l" and g.i1 == 6 and (
                g.i1 - g.i0 not in src.inner_widths or g.coef[0] not in src.inner_lines)
            if tail_line:
                lasts = [g.coef[0]]
            else:
                lasts = ["c"] + list(src.last_lines)
                # a ramp up to 45 degC may run on as the last band, at its own slope
                if g.shape == "l" and g.i1 == 6 and g.coef[0] in src.long_last_lines and g.coef[0] not in lasts:
                    lasts.append(g.coef[0])
            for first in firsts:
                for last in lasts:
                    try:
                        bands = profile_bands(src, Profile(vals, first, last, groups))
                    except ChartError:
                        continue
                    key = tuple(bands)
                    if key in seen or not candidate_ok(src, cell, bands):
                        continue
                    seen.add(key)
                    extremes = band_extremes(bands, src.range_[0], src.range_[1]) if src.range_ else None
                    # the catalogue's first shapes are the usual ones; the others cost a little
                    cost = dev + 1.5 * (firsts.index(first) > 1)
                    if not tail_line and last != "c" and last not in src.last_lines[:1]:
                        cost += 0.5
                    c = make_candidate(src, bands, cost, base, vals, extremes)
                    if base is not None and c.differs:
                        c.cost += 1.0
                    out.append(c)
    return out


def select(src: Source, pools: dict, fixed: dict):
    """Seeded local search: one candidate per free cell so that the totals hold.

    Simulated annealing on the distance from the stated totals (weighted heavily)
    plus the candidates' distance from the surface and the steps against the
    trends (weighted lightly). A run that ends with a total missed is followed by
    another from the next seed, up to `restarts` runs; the best run is kept."""
    cells = [(s, w) for s in STEPS for w in WEIGHTS]
    free = [c for c in cells if c not in fixed]
    for c in free:
        if not pools[c]:
            raise ChartError(f"{src.where}: no staircase of the catalogue fits cell {c[0]} ft, {c[1]} lb")
    best = None
    for restart in range(src.restarts):
        choice, missed, score = _anneal(src, pools, fixed, cells, free, random.Random(src.seed * 1000 + restart))
        if best is None or (missed, score) < best[:2]:
            best = (missed, score, choice)
        if missed == 0:
            break
    choice = best[2]
    return {c: (fixed[c] if c in fixed else pools[c][choice[c]]).bands for c in cells}


def _anneal(src: Source, pools: dict, fixed: dict, cells, free, rng):
    choice = {c: min(range(len(pools[c])), key=lambda i: (pools[c][i].cost, len(pools[c][i].bands), i))
              for c in free}

    def current(c):
        return fixed[c] if c in fixed else pools[c][choice[c]]

    tgt_bands = src.counts.get("bands", (None,))[0]
    tgt_deg = src.counts.get("degrees")
    tgt_lists = src.counts.get("edge_lists", (None,))[0]
    tgt_const = src.counts.get("cells_with_constant", (None,))[0]
    tgt_cubic = src.counts.get("cubics", (None,))[0]
    tgt_differ = src.differ_cells
    tgt_wide = src.counts.get("wide_inner_lines", (None,))[0]
    tgt_tags = src.shape_counts

    state = {"deg": [0, 0, 0, 0], "lists": {}, "const": 0, "cost": 0.0, "min": 0, "max": 0, "differ": 0,
             "wide": 0, "tags": {}}
    for c in cells:
        k = current(c)
        for i in range(4):
            state["deg"][i] += k.degrees[i]
        state["lists"][k.edges] = state["lists"].get(k.edges, 0) + 1
        state["const"] += k.has_const
        state["cost"] += k.cost
        state["min"] += k.hits_min
        state["max"] += k.hits_max
        state["differ"] += k.differs
        state["wide"] += k.wide
        for tag in k.tags:
            state["tags"][tag] = state["tags"].get(tag, 0) + 1

    def tags_missed(tags):
        return sum(abs(tags.get(tag, 0) - n) for tag, n in tgt_tags.items())

    def missed(deg, nlists, nconst, nmin, nmax, ndiffer, nwide):
        """How far the stated totals are off (0: all hold)."""
        e = 0
        if tgt_deg:
            e += sum(abs(a - b) for a, b in zip(deg, tgt_deg))
        if tgt_bands is not None:
            e += abs(sum(deg) - tgt_bands)
        if tgt_cubic is not None:
            e += abs(deg[3] - tgt_cubic)
        if tgt_lists is not None:
            e += abs(nlists - tgt_lists)
        if tgt_const is not None:
            e += 2 * abs(nconst - tgt_const)
        if tgt_differ is not None:
            e += abs(ndiffer - tgt_differ)
        if tgt_wide is not None:
            e += abs(nwide - tgt_wide)
        if src.range_ is not None:
            e += 2 * (nmin == 0) + 2 * (nmax == 0)
        return e

    # neighbours along the trends: a pair against its direction costs per edge temperature
    pairs = {c: [] for c in cells}
    for kind, sign in src.trends:
        for si, st in enumerate(STEPS):
            for wi, w in enumerate(WEIGHTS):
                if kind == "altitude":
                    if si + 1 == len(STEPS):
                        continue
                    nxt = (STEPS[si + 1], w)
                else:
                    if wi + 1 == len(WEIGHTS):
                        continue
                    nxt = (st, WEIGHTS[wi + 1])
                pairs[(st, w)].append((nxt, sign))
                pairs[nxt].append(((st, w), -sign))

    def trend_penalty(c, cand):
        # Edge values (whole knots) against each neighbour's direction: sign +1, the
        # other (next) cell should not lie below; -1, not above. The search asks this
        # twice a step, so the comparisons run in map() rather than in a generator.
        n = 0
        for o, sg in pairs[c]:
            n += sum(map(operator.lt if sg > 0 else operator.gt, current(o).vals, cand.vals))
        return n

    state["trend"] = sum(trend_penalty(c, current(c)) for c in cells) // 2
    miss = missed(state["deg"], len(state["lists"]), state["const"], state["min"], state["max"], state["differ"],
                  state["wide"]) + tags_missed(state["tags"])
    score = 4 * miss + 0.1 * state["cost"] + 0.5 * state["trend"]
    temp = 3.0
    n = src.iterations
    for it in range(n):
        c = free[rng.randrange(len(free))]
        pool = pools[c]
        if len(pool) < 2:
            continue
        j = rng.randrange(len(pool))
        if j == choice[c]:
            continue
        old, new = pool[choice[c]], pool[j]
        deg = [state["deg"][i] - old.degrees[i] + new.degrees[i] for i in range(4)]
        lists = state["lists"]
        nl = len(lists) - (lists[old.edges] == 1 and old.edges != new.edges) + (new.edges not in lists)
        nc = state["const"] - old.has_const + new.has_const
        ncost = state["cost"] - old.cost + new.cost
        nmin = state["min"] - old.hits_min + new.hits_min
        nmax = state["max"] - old.hits_max + new.hits_max
        ndiff = state["differ"] - old.differs + new.differs
        ntrend = state["trend"] - trend_penalty(c, old) + trend_penalty(c, new) if src.trends else 0
        nwide = state["wide"] - old.wide + new.wide
        nmiss = missed(deg, nl, nc, nmin, nmax, ndiff, nwide)
        if tgt_tags and (old.tags or new.tags):
            tags = state["tags"]
            for tag in old.tags:
                tags[tag] -= 1
            for tag in new.tags:
                tags[tag] = tags.get(tag, 0) + 1
            nmiss += tags_missed(tags)
            for tag in new.tags:
                tags[tag] -= 1
            for tag in old.tags:
                tags[tag] += 1
        elif tgt_tags:
            nmiss += tags_missed(state["tags"])
        nscore = 4 * nmiss + 0.1 * ncost + 0.5 * ntrend
        t = temp * (1.0 - it / n) + 1e-3
        if nscore <= score or rng.random() < math.exp((score - nscore) / t):
            lists[old.edges] -= 1
            if lists[old.edges] == 0:
                del lists[old.edges]
            lists[new.edges] = lists.get(new.edges, 0) + 1
            choice[c] = j
            for tag in old.tags:
                state["tags"][tag] -= 1
            for tag in new.tags:
                state["tags"][tag] = state["tags"].get(tag, 0) + 1
            state.update(deg=deg, const=nc, cost=ncost, min=nmin, max=nmax, differ=ndiff, trend=ntrend, wide=nwide)
            score, miss = nscore, nmiss
    # Polish: in each cell, the cheapest candidate that changes no total and no trend.
    for c in free:
        mine = pools[c][choice[c]]
        key = _features(mine)
        best = min((i for i, k in enumerate(pools[c]) if _features(k) == key), key=lambda i: (pools[c][i].cost, i))
        score -= 0.1 * (mine.cost - pools[c][best].cost)
        choice[c] = best
    return choice, miss, score


def _features(c: Candidate):
    return (c.degrees, c.edges, c.has_const, c.hits_min, c.hits_max, c.differs, c.vals, c.wide, c.tags)


def synthesize(src: Source, siblings: dict):
    """The 110 cells of a chart: quoted cells as written, pinned profiles and band
    maps turned into coefficients, the rest chosen from the catalogue."""
    cells = {}
    base = siblings[src.base_chart] if src.base_chart else None
    for cell, bands in src.quoted.items():
        cells[cell] = tuple(bands)
    for cell, (bmap, vals) in src.profiles.items():
        if cell in cells:
            raise ChartError(f"{src.where}: cell {cell} both quoted and pinned")
        cells[cell] = profile_bands(src, profile_from_map(src, bmap, vals))
    for cell, bmap in src.maps.items():
        if cell not in cells:
            cells[cell] = map_cell(src, cell, bmap)
    for weight, knots in src.fixed_points.items():
        for step in STEPS:
            if (step, weight) not in cells:
                cells[(step, weight)] = (Band(None, (knots, 0.0, 0.0, 0.0)),)
    everything = [(s, w) for s in STEPS for w in WEIGHTS]
    if len(cells) == len(everything):
        return cells
    fixed = {c: make_candidate(src, b, 0.0, base[c] if base else None) for c, b in cells.items()}
    pools = {}
    for c in everything:
        if c in cells:
            continue
        pools[c] = cell_candidates(src, c, base[c] if base else None)
        if not pools[c]:
            pools[c] = cell_candidates(src, c, base[c] if base else None, offsets=(-2, -1, 1, 2))
    return select(src, pools, fixed)


def map_cell(src: Source, cell, tokens):
    """Edge values for a cell whose band map is given: every staircase the map
    allows near the target surface; the closest one is taken."""
    step, weight = cell
    target = surface_values(src, step, weight)
    shapes = tokens[0::2]
    bounds = [_edge_index(t) for t in tokens[1::2]]
    # unit-interval options per band of the map
    options = []  # list of (i0, i1, [diff tuples])
    inner = list(zip(shapes[1:-1], bounds, bounds[1:]))
    if shapes[0] == "c" and bounds[0] > 0:
        options.append((0, bounds[0], [(0,) * bounds[0]]))
    for tok, i0, i1 in inner:
        n = i1 - i0
        if tok == "c":
            opts = [(0,) * n]
        elif tok[0] == "l":
            opts = [(int(round(s * 10)),) * n for s in src.inner_lines]
        else:
            table = src.quads if tok == "q" else src.cubics
            opts = []
            for shape in table.get((i0, i1), []):
                coef = (0.0,) + tuple(shape) if tok == "q" else tuple(shape)
                dd = implied_diffs(coef, i0, i1)
                if dd is not None:
                    opts.append(dd)
        options.append((i0, i1, opts))
    lo = bounds[-1]
    if lo < 6:
        if shapes[-1] == "c":
            options.append((lo, 6, [(0,) * (6 - lo)]))
        else:
            options.append((lo, 6, [(int(round(s * 10)),) * (6 - lo) for s in src.long_last_lines]))
    best = None
    for combo in itertools.product(*[o[2] for o in options]):
        diffs = [d for part in combo for d in part]
        for v0 in range(target[0] - 3, target[0] + 4):
            vals = [v0]
            for d in diffs:
                vals.append(vals[-1] + d)
            err = sum((a - b) ** 2 for a, b in zip(vals, target))
            key = (err, tuple(vals))
            if best is None or key < best[0]:
                try:
                    p = map_profile(src, tokens, tuple(vals))
                    bands = profile_bands(src, p)
                except ChartError:
                    continue
                if band_map(bands) != [t[0] if t[0] in "cl" else t for t in tokens]:
                    continue
                if any(a.coef == b.coef for a, b in zip(bands, bands[1:])):
                    continue
                if not candidate_ok(src, cell, bands):
                    continue
                best = (key, bands)
    if best is None:
        raise ChartError(f"{src.name}: no staircase fits the band map of cell {cell}")
    return best[1]


def map_profile(src: Source, tokens, vals):
    shapes = list(tokens[0::2])
    if shapes[0] == "l":
        shapes[0] = "l" + repr(src.first_lines[0])
    if shapes[-1] == "l" and _edge_index(tokens[-2]) == 6:
        shapes[-1] = "l" + repr(src.last_lines[0])
    out = []
    for i, s in enumerate(shapes):
        out.append(s)
        if i < len(tokens[1::2]):
            out.append(tokens[1::2][i])
    return profile_from_map(src, out, vals)


# --------------------------------------------------------------------------
# Checks of the stated properties


def check_chart(src: Source, cells: dict, siblings: dict):
    problems = []
    everything = [(s, w) for s in STEPS for w in WEIGHTS]
    if sorted(cells) != sorted(everything):
        problems.append("not every cell is filled")
    for cell in everything:
        bands = cells[cell]
        where = f"{src.name} {cell[0]} ft {cell[1]} lb"
        lows = [b.lower for b in bands[1:]]
        if any(l not in EDGES for l in lows) or lows != sorted(set(lows)):
            problems.append(f"{where}: edges {lows}")
        for t in EDGES:
            v = evaluate(bands, t)
            if abs(v - round(v)) > src.whole_tol + 1e-12:
                problems.append(f"{where}: {v} at {t} degC is not whole within {src.whole_tol}")
        for i in range(1, len(bands)):
            t = bands[i].lower
            gap = abs(poly(bands[i - 1].coef, t) - poly(bands[i].coef, t))
            if gap > src.join_tol + 1e-12:
                problems.append(f"{where}: bands differ by {gap} at {t} degC")
        lo, hi = src.bands_per_cell
        if not lo <= len(bands) <= hi:
            problems.append(f"{where}: {len(bands)} bands")
        for a, b in zip(bands, bands[1:]):
            if a.coef == b.coef:
                problems.append(f"{where}: two bands with one polynomial at {b.lower} degC")
        if cell in src.maps and band_map(bands) != [t if t[0] not in "cl" else t[0] for t in src.maps[cell]]:
            problems.append(f"{where}: bands {' '.join(band_map(bands))}, map {' '.join(src.maps[cell])}")
        for rule in src.rules:
            if not rule_holds(rule, cell, bands):
                problems.append(f"{where}: rule {' '.join(rule)} fails")
        why = shape_problem(src, bands) if has_catalogue(src) else None
        if why is not None:
            problems.append(f"{where}: not a shape of the catalogue: {why}")
        if cell[1] in src.fixed_points and not (len(bands) == 1 and bands[0].coef[0] == src.fixed_points[cell[1]]):
            problems.append(f"{where}: not the constant {src.fixed_points[cell[1]]}")
        for b in bands:
            if b.degree == 0 and not src.constants[0] <= b.coef[0] <= src.constants[1]:
                problems.append(f"{where}: plateau {b.coef[0]} out of {src.constants}")
    if src.range_ is not None:
        mn = min(band_extremes(cells[c], src.range_[0], src.range_[1])[0] for c in everything)
        mx = max(band_extremes(cells[c], src.range_[0], src.range_[1])[1] for c in everything)
        if abs(mn - src.range_[2]) > src.range_tol + 1e-9 or abs(mx - src.range_[3]) > src.range_tol + 1e-9:
            problems.append(f"{src.name}: range {mn} to {mx}, stated {src.range_[2]} to {src.range_[3]}")
    allbands = [b for c in everything for b in cells[c]]
    if "bands" in src.counts and len(allbands) != src.counts["bands"][0]:
        problems.append(f"{src.name}: {len(allbands)} bands, stated {src.counts['bands'][0]}")
    if "degrees" in src.counts:
        d = degree_counts(allbands)
        if tuple(d) != src.counts["degrees"]:
            problems.append(f"{src.name}: bands by degree {d}, stated {list(src.counts['degrees'])}")
    if "cubics" in src.counts and degree_counts(allbands)[3] != src.counts["cubics"][0]:
        problems.append(f"{src.name}: {degree_counts(allbands)[3]} cubic bands, stated {src.counts['cubics'][0]}")
    if src.shape_counts:
        used = {}
        for c in everything:
            for tag in shape_tags(cells[c]):
                used[tag] = used.get(tag, 0) + 1
        for tag, n in src.shape_counts.items():
            if used.get(tag, 0) != n:
                problems.append(f"{src.name}: {used.get(tag, 0)} cells with '{tag}', stated {n}")
    if "wide_inner_lines" in src.counts:
        n = sum(wide_inner_lines(cells[c]) for c in everything)
        if n != src.counts["wide_inner_lines"][0]:
            problems.append(f"{src.name}: {n} inner lines wider than 10 degC, stated {src.counts['wide_inner_lines'][0]}")
    if "edge_lists" in src.counts:
        n = len({edge_list(cells[c]) for c in everything})
        if n != src.counts["edge_lists"][0]:
            problems.append(f"{src.name}: {n} distinct edge lists, stated {src.counts['edge_lists'][0]}")
    if "cells_with_constant" in src.counts:
        n = sum(any(b.degree == 0 for b in cells[c]) for c in everything)
        if n != src.counts["cells_with_constant"][0]:
            problems.append(f"{src.name}: {n} cells with a plateau, stated {src.counts['cells_with_constant'][0]}")
    if src.base_chart is not None and src.differ_cells is not None:
        base = siblings[src.base_chart]
        n = sum(cell_differs(src, cells[c], base[c]) for c in everything)
        if n != src.differ_cells:
            problems.append(f"{src.name}: {n} cells differ from {src.base_chart}, stated {src.differ_cells}")
    for step, weight, t, expected in src.values:
        weights = WEIGHTS if weight is None else (weight,)
        if len(expected) != len(weights):
            problems.append(f"{src.name}: value line at {step} ft {t} degC has {len(expected)} values")
            continue
        for w, e in zip(weights, expected):
            v = evaluate(cells[(step, w)], t)
            if abs(v - e) > 1e-6:
                problems.append(f"{src.name} {step} ft {w} lb {t} degC: {v}, stated {e}")
    return problems


# --------------------------------------------------------------------------
# Entry points of the generator core

_built: dict = {}  # (source, chart name) -> cells, for a chart that follows a sibling


def quoted_cells(src: Source) -> set:
    """The cells the chart gives whole, at every temperature: quoted under [[table.cells]]
    or a plateau stated for every step. A reading under `values` gives one temperature of
    its cell, not the cell: the cell is synthesized and the engine holds it in weight
    order with every other cell the chart does not give."""
    cells = set(src.quoted)
    cells |= {(step, weight) for weight in src.fixed_points for step in STEPS}
    return cells


def build_table(t: dict, src) -> AltitudeStepChart | None:
    if t.get("kind") != "speed_chart":
        return None
    table_src = read_table(t, src.rel)
    siblings = {name: cells for (rel, name), cells in _built.items() if rel == src.rel}
    if table_src.base_chart is not None and table_src.base_chart not in siblings:
        raise ChartError(f"{table_src.where}: follows {table_src.base_chart}, which must come first in the source")
    cells = synthesize(table_src, siblings)
    _built[(src.rel, table_src.name)] = cells
    chart = AltitudeStepChart(table_src.name, table_src.temperature,
                              [[fit_from_bands(cells[(s, w)]) for w in WEIGHTS] for s in STEPS])
    chart.quoted = [[(s, w) in quoted_cells(table_src) for w in WEIGHTS] for s in STEPS]
    chart.speed_source = table_src
    chart.speed_cells = cells
    chart.speed_siblings = siblings
    return chart


def check(tables, src) -> list[str]:
    problems = []
    for t in tables:
        if hasattr(t, "speed_source"):
            problems += check_chart(t.speed_source, t.speed_cells, t.speed_siblings)
    return problems
