"""The tables the generator emits, mirroring the structs of performance/kernel/kernel.h."""
from __future__ import annotations

from dataclasses import dataclass, field

ALTITUDE_STEPS = [1000 * i for i in range(11)]        # ft
WEIGHT_POINTS = [10500 + 500 * k for k in range(10)]  # lb


class ChartError(Exception):
    """A source or a generated table is not right; the message names chart, cell and band."""


@dataclass
class BandFit:
    """Piecewise polynomial: edges ascending, bands[i] = [c0, c1, ..., cd] (lowest power first).

    Band i covers edges[i-1] <= x < edges[i]; the outer bands are unbounded.
    """
    edges: list[float]
    bands: list[list[float]]

    def band_index(self, x: float) -> int:
        for i, e in enumerate(self.edges):
            if x < e:
                return i
        return len(self.edges)

    def value(self, x: float) -> float:
        return eval_band(self.bands[self.band_index(x)], x)

    def validate(self, where: str) -> None:
        if len(self.bands) != len(self.edges) + 1:
            raise ChartError(f"{where}: {len(self.edges)} edges need {len(self.edges) + 1} bands, "
                             f"found {len(self.bands)}")
        for a, b in zip(self.edges, self.edges[1:]):
            if not a < b:
                raise ChartError(f"{where}: edges not strictly increasing at {a}, {b}")
        for i, c in enumerate(self.bands):
            if not 1 <= len(c) <= 5:
                raise ChartError(f"{where}, band {i + 1}: degree {len(c) - 1} outside 0 to 4")
            for v in c:
                if not isinstance(v, float) or v != v or v in (float("inf"), float("-inf")):
                    raise ChartError(f"{where}, band {i + 1}: coefficient {v!r} is not a finite number")


def eval_band(c: list[float], x: float) -> float:
    """The engine's order: highest power first, each power as x raised to it, zero terms left out."""
    total = None
    for p in range(len(c) - 1, 1, -1):
        if c[p] != 0.0:
            term = c[p] * (x ** p)
            total = term if total is None else total + term
    if len(c) > 1 and c[1] != 0.0:
        term = c[1] * x
        total = term if total is None else total + term
    return c[0] if total is None else total + c[0]


@dataclass
class AltitudeStepChart:
    name: str
    temperature: str            # "OAT" or "ChartOAT"
    cells: list[list[BandFit]]  # [step index 0..10][weight point 0..9]
    # Which cells are quoted, [step index][weight point], for a chart whose other cells
    # are synthesized and held in weight order where the engine reads them; None for a
    # chart read as charted.
    quoted: list[list[bool]] | None = None

    def validate(self) -> None:
        if self.temperature not in ("OAT", "ChartOAT"):
            raise ChartError(f"{self.name}: temperature must be OAT or ChartOAT")
        if len(self.cells) != 11 or any(len(r) != 10 for r in self.cells):
            raise ChartError(f"{self.name}: needs 11 altitude steps x 10 weight points")
        for i, row in enumerate(self.cells):
            for k, cell in enumerate(row):
                cell.validate(f"{self.name}, {ALTITUDE_STEPS[i]} ft, {WEIGHT_POINTS[k]} lb")
        if self.quoted is not None and (len(self.quoted) != 11 or any(len(r) != 10 for r in self.quoted)):
            raise ChartError(f"{self.name}: the quoted cells need 11 altitude steps x 10 weight points")


@dataclass
class Fit:
    name: str
    fit: BandFit

    def validate(self) -> None:
        self.fit.validate(self.name)


@dataclass
class FitList:
    name: str
    fits: list[BandFit]
    labels: list[str] = field(default_factory=list)  # for comments only

    def validate(self) -> None:
        for i, f in enumerate(self.fits):
            f.validate(f"{self.name}, item {i + 1}")


@dataclass
class Wind:
    name: str
    tail: BandFit
    head: BandFit
    tail_constant: float
    head_constant: float

    def validate(self) -> None:
        self.tail.validate(f"{self.name}, tailwind")
        self.head.validate(f"{self.name}, headwind")


@dataclass
class Lines:
    name: str
    labels: list[float]
    slots: list[int]
    divisors: list[float]

    def validate(self) -> None:
        n = len(self.labels)
        if n < 2 or len(self.slots) != n or len(self.divisors) != n - 1:
            raise ChartError(f"{self.name}: {n} labels need {n} slots and {n - 1} divisors")
        if any(not a < b for a, b in zip(self.labels, self.labels[1:])):
            raise ChartError(f"{self.name}: labels not strictly increasing")
        if any(not 0 <= s <= 12 for s in self.slots):
            raise ChartError(f"{self.name}: slots must lie in ChartPoint(0..12)")
        if any(d == 0 for d in self.divisors):
            raise ChartError(f"{self.name}: a divisor is 0")


@dataclass
class Constant:
    name: str
    value: float

    def validate(self) -> None:
        pass
