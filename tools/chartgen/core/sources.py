"""Reading the chart sources (TOML files under data/charts/) into tables.

The core builds every table kind that is quoted whole; a table that needs
synthesis goes to the source's family module (tools/chartgen/families/<family>.py).
"""
from __future__ import annotations

import importlib
import tomllib
from dataclasses import dataclass
from pathlib import Path

from .bandlist import parse_band_list
from .model import (ALTITUDE_STEPS, WEIGHT_POINTS, AltitudeStepChart, ChartError, Constant, Fit,
                    FitList, Lines, Wind)


@dataclass
class Source:
    path: Path         # absolute
    rel: str           # relative to the repository, with "/"
    family: str
    output: str        # stem relative to the repository, e.g. performance/dry/generated/x
    about: str
    tables: list[dict]
    data: dict         # the whole parsed file, for family parameters


def load_source(path: Path, root: Path) -> Source:
    try:
        data = tomllib.loads(path.read_text(encoding="utf-8"))
    except tomllib.TOMLDecodeError as err:
        raise ChartError(f"{path}: {err}") from None
    head = data.get("source")
    rel = path.relative_to(root).as_posix()
    if not isinstance(head, dict) or "output" not in head or "family" not in head:
        raise ChartError(f"{rel}: needs a [source] table with family and output")
    out = str(head["output"])
    if not out.startswith("performance/") or ".." in out.split("/") or "\\" in out:
        raise ChartError(f"{rel}: output must be a path under performance/ ({out!r})")
    if not str(head["family"]).isidentifier():
        raise ChartError(f"{rel}: family must be a module name ({head['family']!r})")
    return Source(path, rel, head["family"], out, head.get("about", ""),
                  data.get("table", []), data)


def family_module(name: str):
    try:
        return importlib.import_module(f"families.{name}")
    except ModuleNotFoundError as err:
        raise ChartError(f"no family module tools/chartgen/families/{name}.py ({err})") from None


def _need(t: dict, key: str, where: str):
    if key not in t:
        raise ChartError(f"{where}: missing '{key}'")
    return t[key]


def build_quoted(t: dict, where: str):
    """Tables quoted whole: fit, fits, wind, lines, constant, altitude_step (all 110 cells)."""
    kind = _need(t, "kind", where)
    name = _need(t, "name", where)
    where = f"{where} {name}"
    if kind == "fit":
        return Fit(name, parse_band_list(_need(t, "bands", where), where))
    if kind == "fits":
        items = _need(t, "items", where)
        return FitList(name, [parse_band_list(_need(it, "bands", where), f"{where}, {it.get('label', i + 1)}")
                              for i, it in enumerate(items)],
                       [str(it.get("label", i + 1)) for i, it in enumerate(items)])
    if kind == "wind":
        return Wind(name, parse_band_list(_need(t, "tail", where), f"{where}, tailwind"),
                    parse_band_list(_need(t, "head", where), f"{where}, headwind"),
                    float(t.get("tail_constant", 0.0)), float(t.get("head_constant", 0.0)))
    if kind == "lines":
        if "labels" in t:
            labels = [float(x) for x in t["labels"]]
        else:
            first, spacing, count = float(_need(t, "first", where)), float(_need(t, "spacing", where)), int(
                _need(t, "count", where))
            labels = [first + spacing * k for k in range(count)]
        slots = [int(s) for s in t.get("slots", range(1, len(labels) + 1))]
        if "divisors" in t:
            divisors = [float(d) for d in t["divisors"]]
        else:
            divisors = [float(_need(t, "spacing", where))] * (len(labels) - 1)
        return Lines(name, labels, slots, divisors)
    if kind == "constant":
        return Constant(name, float(_need(t, "value", where)))
    if kind == "altitude_step":
        cells = [[None] * 10 for _ in range(11)]
        for c in _need(t, "cells", where):
            i = ALTITUDE_STEPS.index(int(_need(c, "step", where)))
            k = WEIGHT_POINTS.index(int(_need(c, "weight", where)))
            cells[i][k] = parse_band_list(_need(c, "bands", where), f"{where}, {c['step']} ft, {c['weight']} lb")
        if any(cell is None for row in cells for cell in row):
            raise ChartError(f"{where}: an altitude_step table quoted whole needs all 110 cells")
        return AltitudeStepChart(name, t.get("temperature", "OAT"), cells)
    raise ChartError(f"{where}: unknown table kind {kind!r}")


def build_source(src: Source) -> list:
    module = family_module(src.family)
    tables = []
    for t in src.tables:
        table = None
        if hasattr(module, "build_table"):
            table = module.build_table(t, src)
        if table is None:
            table = build_quoted(t, src.rel)
        table.validate()
        tables.append(table)
    if hasattr(module, "check"):
        problems = module.check(tables, src)
        if problems:
            raise ChartError(f"{src.rel}: " + "\n  ".join(["generated tables break the stated properties:"]
                                                          + problems))
    return tables
