"""Where a committed table differs from what its source gives, told by table, cell and band."""
from __future__ import annotations

import difflib
import re

_ARRAY = re.compile(r"^constexpr \w+ k(\w+?)_(bands|edges|cells|labels|slots|divisors)\[\]")
_CELL = re.compile(r"//\s*(.+)$")


def _place(lines: list[str], n: int) -> str:
    """Names line n (0-based) of an emitted file: its table, and within a band array
    the cell (the comment on the cell's first band) and the band's number in it."""
    cell, band = None, 0
    for i in range(n, -1, -1):
        m = _ARRAY.match(lines[i])
        if m:
            name, what = m.groups()
            if what == "bands" and cell is not None:
                return f"{name}, {cell}, band {band + 1}"
            return f"{name}, {what}" if what != "bands" else name
        if cell is None:
            c = _CELL.search(lines[i])
            if c and lines[i].lstrip().startswith("{"):
                cell = c.group(1)
            elif lines[i].lstrip().startswith("{"):
                band += 1
    return "outside the tables"


def differences(old: str, new: str, limit: int = 5) -> list[str]:
    """One line per differing line of the committed text `old`, at most `limit`, then a count."""
    a, b = old.splitlines(), new.splitlines()
    out: list[str] = []
    for tag, i1, i2, j1, j2 in difflib.SequenceMatcher(None, a, b, autojunk=False).get_opcodes():
        if tag == "equal":
            continue
        for k in range(max(i2 - i1, j2 - j1)):
            i, j = i1 + k, j1 + k
            if i < i2:
                line = f"line {i + 1} ({_place(a, i)}): committed `{a[i].strip()}`"
            else:
                line = f"after line {i2} ({_place(a, i2 - 1) if i2 else 'start'}): committed nothing"
            given = f"`{b[j].strip()}`" if j < j2 else "nothing"
            out.append(f"{line}, the source gives {given}")
    if len(out) > limit:
        out = out[:limit] + [f"and {len(out) - limit} more differing lines"]
    return out
