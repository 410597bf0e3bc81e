"""Every speed chart's quoted-cell mask, as committed in its generated table, is the list of
cells its source gives whole: the cells quoted under [[table.cells]], the plateaus stated for
every step (fixed_points), the constant cells stated under `fixed`, and the cells stated to be
one of these (`same`). A reading under `values` gives one temperature of its cell, not the
cell, so it marks nothing. The engine holds every cell the mask leaves out in weight order,
so a cell marked that the source does not give would keep a synthesized fall between
neighbours; one left out that the source gives would be moved off the chart's own figure.

Reads the sources and the committed tables only; runs no generator code."""
import re
import sys
import tomllib
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
CHARTS = ROOT / "data" / "charts"
STEPS = [1000 * i for i in range(11)]
WEIGHTS = [10500 + 500 * k for k in range(10)]
# The table kinds of the speed charts that are synthesized in part; a chart quoted whole
# (kind "altitude_step") has no mask: every cell is the chart's.
SPEED_KINDS = ("speed_chart", "speed_staircase")


def given_whole(table: dict) -> set:
    """(step, weight) of every cell the source table gives at every temperature."""
    cells = {(int(c["step"]), int(c["weight"])) for c in table.get("cells", [])}
    for weight in table.get("fixed_points", {}):
        cells |= {(step, int(weight)) for step in STEPS}
    for f in table.get("fixed", []):
        cells |= {(int(s), int(w)) for s in f["steps"] for w in f["weights"]}
    same = {}
    for s in table.get("same", []):
        if "cell" in s:
            same[(int(s["cell"][0]), int(s["cell"][1]))] = (int(s["as"][0]), int(s["as"][1]))
        elif "like" in s:
            for w in s["weights"]:
                same[(int(s["step"]), int(w))] = (int(s["like"]), int(w))
        else:
            a, b = (int(w) for w in s["weights"])
            same[(int(s["step"]), b)] = (int(s["step"]), a)
    grown = True
    while grown:
        grown = False
        for cell, like in same.items():
            if like in cells and cell not in cells:
                cells.add(cell)
                grown = True
    return cells


def committed_masks(cpp: Path) -> dict:
    """Chart name -> the eleven masks of its committed table."""
    text = cpp.read_text(encoding="utf-8")
    masks = {}
    for name, body in re.findall(r"constexpr std::uint16_t k(\w+)_quoted\[\] = \{([^}]*)\}", text):
        masks[name] = [int(m, 16) for m in re.findall(r"0x[0-9a-fA-F]+", body)]
    return masks


def speed_tables():
    """(source path, generated .cpp, table) of every speed chart synthesized in part."""
    for path in sorted(CHARTS.rglob("*.toml")):
        source = tomllib.loads(path.read_text(encoding="utf-8"))
        cpp = ROOT / (source["source"]["output"] + ".cpp")
        for table in source.get("table", []):
            if table.get("kind") in SPEED_KINDS:
                yield path, cpp, table


class QuotedMasks(unittest.TestCase):
    def test_every_mask_is_its_sources_list_of_cells_given_whole(self):
        names = set()
        for path, cpp, table in speed_tables():
            name = table["name"]
            names.add(name)
            with self.subTest(chart=name, source=str(path.relative_to(ROOT))):
                masks = committed_masks(cpp)
                self.assertIn(name, masks, f"{cpp.relative_to(ROOT)} has no quoted-cell mask for {name}")
                cells = given_whole(table)
                expected = [sum(1 << k for k, w in enumerate(WEIGHTS) if (s, w) in cells) for s in STEPS]
                self.assertEqual(len(masks[name]), len(STEPS))
                for s, got, want in zip(STEPS, masks[name], expected):
                    self.assertEqual(got, want, f"{name}, {s} ft: mask {got:#x}, the source gives {want:#x}")
        # No committed mask without a source list behind it.
        committed = set()
        for cpp in sorted((ROOT / "performance").rglob("generated/*.cpp")):
            committed |= set(committed_masks(cpp))
        self.assertEqual(committed, names)
        # The dry V1, VR and V2 charts and the wet and standing-water V1 and V2 charts.
        self.assertGreaterEqual(len(names), 16)

    def test_a_reading_at_one_temperature_marks_nothing(self):
        # Dry V1, flaps up, bleed air on: the sea-level row is read at 20 degC for every
        # weight, but only its 10500- and 15000-lb cells are quoted.
        path = CHARTS / "dry_speeds" / "v1_flaps_up_bleed_on.toml"
        source = tomllib.loads(path.read_text(encoding="utf-8"))
        masks = committed_masks(ROOT / (source["source"]["output"] + ".cpp"))
        self.assertEqual(masks["ChartV1DryFlapsUpBldOn"][0], (1 << 0) | (1 << 9))


if __name__ == "__main__":
    sys.exit(unittest.main())
