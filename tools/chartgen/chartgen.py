#!/usr/bin/python3
"""Chart generator: reads data/charts/**/*.toml and writes the C++ chart tables.

    /usr/bin/python3 tools/chartgen/chartgen.py            regenerate every table
    /usr/bin/python3 tools/chartgen/chartgen.py --check    fail when a committed table differs
    ... [SOURCE ...]                                       only these sources (paths or name parts)

Deterministic: the same sources always give the same bytes, on any x86-64 machine
(core/pinning.py puts the run on the same floating-point code everywhere).
"""
from __future__ import annotations

import argparse
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
ROOT = HERE.parent.parent
sys.path.insert(0, str(HERE))

from core.compare import differences  # noqa: E402
from core.emit import emit  # noqa: E402
from core.model import ChartError  # noqa: E402
from core.pinning import PinningError, ensure_numpy_pinned, ensure_pinned  # noqa: E402
from core.sources import build_source, load_source  # noqa: E402


def main(argv: list[str]) -> int:
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--check", action="store_true", help="compare with the committed tables, write nothing")
    ap.add_argument("--root", type=Path, default=ROOT, help="repository root")
    ap.add_argument("only", nargs="*", help="sources to process (default: all)")
    args = ap.parse_args(argv)
    try:
        ensure_pinned()
    except PinningError as err:
        print(f"chartgen: {err}", file=sys.stderr)
        return 1
    root = args.root.resolve()
    paths = sorted((root / "data" / "charts").rglob("*.toml"))
    if args.only:
        unmatched = [o for o in args.only if not any(o in p.as_posix() for p in paths)]
        if unmatched:
            # A check of a source renamed away would otherwise pass on nothing.
            print(f"chartgen: no source matches {', '.join(unmatched)}", file=sys.stderr)
            return 1
        paths = [p for p in paths if any(o in p.as_posix() for o in args.only)]
    failures = 0
    outputs: dict[str, str] = {}
    for path in paths:
        fault = None
        try:
            src = load_source(path, root)
            if src.output in outputs:
                raise ChartError(f"{src.rel}: output {src.output} is also written by {outputs[src.output]}")
            outputs[src.output] = src.rel
            h, cpp = emit(src.rel, src.about, src.output, build_source(src))
        except ChartError as err:
            fault = err
        try:
            # Once a source has loaded numpy, numpy must be on the pinned code before
            # anything computed with it is reported, compared or written.
            ensure_numpy_pinned()
        except PinningError as err:
            print(f"chartgen: {err}", file=sys.stderr)
            return 1
        if fault is not None:
            print(f"chartgen: {fault}", file=sys.stderr)
            failures += 1
            continue
        for suffix, text in ((".h", h), (".cpp", cpp)):
            target = root / (src.output + suffix)
            old = target.read_bytes() if target.exists() else None
            new = text.encode("utf-8")
            if args.check:
                if old != new:
                    print(f"chartgen: {target.relative_to(root)} differs from what {src.rel} gives:",
                          file=sys.stderr)
                    committed = old.decode("utf-8", "replace") if old is not None else ""
                    for line in differences(committed, text):
                        print(f"  {line}", file=sys.stderr)
                    failures += 1
            elif old != new:
                target.parent.mkdir(parents=True, exist_ok=True)
                tmp = target.with_suffix(target.suffix + ".tmp")
                tmp.write_bytes(new)
                tmp.replace(target)
                print(f"chartgen: wrote {target.relative_to(root)}")
    if args.check and not failures:
        print(f"chartgen: {len(paths)} sources, committed tables up to date")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
