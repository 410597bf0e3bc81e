"""The chart generator's check mode: it passes on an unchanged tree, fails on any real
difference between a source and its committed tables and names the table, cell and
band; and the generator runs on the same floating-point code whatever BLAS the
machine offers it."""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
CHARTGEN = ROOT / "tools" / "chartgen"

SOURCE = '''\
# A small chart for the check's tests.
[source]
family = "quoted"
output = "performance/t/generated/small"
about = "Two lines and a constant."

[[table]]
kind = "fits"
name = "SmallLines"

[[table.items]]
label = "line 1"
bands = """
below -1.1017 : 91.319
from -1.1017  : 90.136 + 0.632644380427489*S
"""

[[table.items]]
label = "line 2"
bands = """
all : 12.5 - 0.25*S
"""

[[table]]
kind = "constant"
name = "SmallOffset"
value = 0.007
'''


def run_chartgen(root: Path, *args: str) -> subprocess.CompletedProcess:
    return subprocess.run([sys.executable, str(CHARTGEN / "chartgen.py"), "--root", str(root), *args],
                          capture_output=True, text=True, timeout=120)


class CheckMode(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        # The generator writes the small tree once; every test edits a copy of it.
        cls.written = Path(tempfile.mkdtemp(prefix="chartgen-written-"))
        cls.addClassCleanup(shutil.rmtree, cls.written)
        source = cls.written / "data" / "charts" / "t" / "small.toml"
        source.parent.mkdir(parents=True)
        source.write_text(SOURCE, encoding="utf-8")
        cls.write_run = run_chartgen(cls.written)

    def setUp(self):
        self.assertEqual(self.write_run.returncode, 0, self.write_run.stderr)
        self.root = Path(tempfile.mkdtemp(prefix="chartgen-check-"))
        self.addCleanup(shutil.rmtree, self.root)
        shutil.copytree(self.written, self.root, dirs_exist_ok=True)
        self.source = self.root / "data" / "charts" / "t" / "small.toml"

    def test_unchanged_tree_passes(self):
        run = run_chartgen(self.root, "--check")
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertIn("1 sources, committed tables up to date", run.stdout)

    def test_real_differences_fail_naming_file_and_cell(self):
        cpp = "performance/t/generated/small.cpp"
        h = "performance/t/generated/small.h"
        cases = [
            # (what, file edited, old text, new text, expected in the report)
            ("source coefficient one unit in the last decimal", "data/charts/t/small.toml",
             "90.136 +", "90.137 +",
             [f"{cpp} differs from what data/charts/t/small.toml gives",
              "(SmallLines, line 1, band 2): committed `{1, {90.136, 0.632644380427489}},`, "
              "the source gives `{1, {90.137, 0.632644380427489}},`"]),
            ("source band added", "data/charts/t/small.toml",
             "all : 12.5 - 0.25*S", "below 3 : 12.5 - 0.25*S\nfrom 3 : 11.75",
             [f"{cpp} differs", "(SmallLines, line 2, band 1)", "the source gives `{0, {11.75}},`"]),
            ("quoted constant", "data/charts/t/small.toml",
             "value = 0.007", "value = 0.008",
             [f"{h} differs", "committed `constexpr double SmallOffset = 0.007;`"]),
            ("committed table edited by hand", cpp,
             "{1, {12.5, -0.25}}", "{1, {12.5, -0.26}}",
             [f"{cpp} differs", "(SmallLines, line 2, band 1): committed `{1, {12.5, -0.26}},  // line 2`"]),
        ]
        for what, rel, old, new, expected in cases:
            with self.subTest(what):
                path = self.root / rel
                original = path.read_text(encoding="utf-8")
                self.assertIn(old, original)
                path.write_text(original.replace(old, new), encoding="utf-8")
                try:
                    run = run_chartgen(self.root, "--check")
                finally:
                    path.write_text(original, encoding="utf-8")
                self.assertEqual(run.returncode, 1, run.stdout + run.stderr)
                for text in expected:
                    self.assertIn(text, run.stderr)

    def test_source_named_checks_it_and_a_name_matching_none_fails(self):
        named = run_chartgen(self.root, "--check", "data/charts/t/small.toml")
        self.assertEqual(named.returncode, 0, named.stderr)
        self.assertIn("1 sources, committed tables up to date", named.stdout)
        gone = run_chartgen(self.root, "--check", "data/charts/t/renamed.toml")
        self.assertEqual(gone.returncode, 1, gone.stdout)
        self.assertIn("no source matches data/charts/t/renamed.toml", gone.stderr)

    def test_check_writes_nothing(self):
        self.source.write_text(SOURCE.replace("90.136", "90.5"), encoding="utf-8")
        table = self.root / "performance/t/generated/small.cpp"
        before = table.read_bytes()
        self.assertEqual(run_chartgen(self.root, "--check").returncode, 1)
        self.assertEqual(table.read_bytes(), before)


PROBE = f'''
import json, sys
sys.path.insert(0, {str(CHARTGEN)!r})
from core import pinning
if sys.argv[1] == "pinned":
    pinning.ensure_pinned()
import numpy
x, _ = pinning.POW_PROBE
print(json.dumps({{"libraries": sorted(map(str, pinning.linear_algebra_libraries())),
                  "dispatch": pinning.active_dispatch(), "square": (x ** 2.0).hex()}}))
'''


# numpy's layout since 2.0: numpy.core._multiarray_umath is Python code that re-exports the
# extension from numpy._core, and numpy refuses to load that extension twice in one process.
NUMPY_2_LAYOUT = {
    "numpy/__init__.py": "from . import _core\nfrom ._core._multiarray_umath import ufunc\n",
    "numpy/_core/__init__.py": "from . import _multiarray_umath\n",
    "numpy/_core/_multiarray_umath.py": (
        "import sys\n"
        "if getattr(sys, 'numpy_core_loaded', False):\n"
        "    raise ImportError('cannot load module more than once per process')\n"
        "sys.numpy_core_loaded = True\n"
        "ufunc = type(len)\n"
        "__cpu_dispatch__ = ['AVX2', 'AVX512F']\n"
        "__cpu_features__ = {'AVX2': True, 'AVX512F': False}\n"),
    "numpy/core/__init__.py": "",
    "numpy/core/_multiarray_umath.py": (
        "from numpy._core import _multiarray_umath\n"
        "from numpy import ufunc\n"
        "__cpu_dispatch__ = _multiarray_umath.__cpu_dispatch__\n"
        "__cpu_features__ = _multiarray_umath.__cpu_features__\n"),
}


class Pinning(unittest.TestCase):
    """A BLAS put before the reference one (a copy of it standing in for OpenBLAS),
    on the library path or preloaded, is not the one the generator runs on."""

    def probe(self, mode: str, env: dict) -> dict:
        run = subprocess.run([sys.executable, "-c", PROBE, mode], capture_output=True, text=True,
                             env=env, timeout=60)
        self.assertEqual(run.returncode, 0, run.stderr)
        return json.loads(run.stdout)

    def decoy(self, libraries) -> Path:
        """A folder with copies of the reference libraries, standing in for another BLAS."""
        decoy = Path(tempfile.mkdtemp(prefix="chartgen-decoy-"))
        self.addCleanup(shutil.rmtree, decoy)
        for d, n in libraries:
            shutil.copyfile(d / n, decoy / n)
        return decoy

    def test_generator_runs_on_reference_blas_and_baseline_code(self):
        sys.path.insert(0, str(CHARTGEN))
        from core import pinning
        blas, lapack = pinning.reference_dirs()
        libraries = ((blas, "libblas.so.3"), (lapack, "liblapack.so.3"))
        reference = sorted(str((d / n).resolve()) for d, n in libraries)
        decoy = self.decoy(libraries)
        decoys = sorted(str(decoy / n) for _, n in libraries)
        base = {k: v for k, v in os.environ.items() if k not in (pinning.MARK, "LD_PRELOAD")}
        for way, env in (("library path", {"LD_LIBRARY_PATH": str(decoy)}),
                         ("preloaded", {"LD_PRELOAD": " ".join(decoys)})):
            with self.subTest(way):
                env = {**base, **env}
                self.assertEqual(self.probe("unpinned", env)["libraries"], decoys)
                pinned = self.probe("pinned", env)
                self.assertEqual(pinned["libraries"], reference)
                self.assertEqual(pinned["dispatch"], [])
                self.assertEqual(pinned["square"], pinning.POW_PROBE[1].hex())
        active = self.probe("unpinned", base)["dispatch"]
        if active:
            with self.subTest("a numpy feature disabled already"):
                pinned = self.probe("pinned", {**base, "NPY_DISABLE_CPU_FEATURES": active[-1]})
                self.assertEqual(pinned["dispatch"], [])

    def test_features_of_a_numpy_whose_core_module_is_python_are_read_by_importing_it(self):
        # Run under half-made packages, such a module loads numpy's extension and then fails;
        # numpy, imported after that, would refuse to load the extension again.
        fake = Path(tempfile.mkdtemp(prefix="chartgen-numpy-"))
        self.addCleanup(shutil.rmtree, fake)
        for rel, text in NUMPY_2_LAYOUT.items():
            (fake / rel).parent.mkdir(parents=True, exist_ok=True)
            (fake / rel).write_text(text, encoding="utf-8")
        code = (f"import json, sys; sys.path.insert(0, {str(CHARTGEN)!r}); from core import pinning; "
                "print(json.dumps(pinning.dispatch_before_reexecution()))")
        run = subprocess.run([sys.executable, "-c", code], capture_output=True, text=True, timeout=60,
                             env={**os.environ, "PYTHONPATH": str(fake)})
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertEqual(json.loads(run.stdout), ["AVX2"])

    def test_a_run_whose_numpy_is_not_pinned_neither_compares_nor_writes(self):
        # The run is the re-executed one in every respect but numpy's library path, which
        # puts the decoy first: numpy's pinning did not take. A source that computes with
        # numpy must stop the run before its tables are compared or written.
        sys.path.insert(0, str(CHARTGEN))
        from core import pinning
        blas, lapack = pinning.reference_dirs()
        decoy = self.decoy(((blas, "libblas.so.3"), (lapack, "liblapack.so.3")))
        base = {k: v for k, v in os.environ.items() if k not in (pinning.MARK, "LD_PRELOAD")}
        env = {**pinning.pinned_environment(base, []), "LD_LIBRARY_PATH": str(decoy)}
        source = "data/charts/obstacle/obstacle_flaps_appr_far.toml"
        output = "performance/takeoff/generated/obstacle_flaps_appr_far"
        cpp = output + ".cpp"
        cases = [
            # (what, arguments, committed .cpp as it stands: None for absent)
            ("check of a table one digit off", ["--check"],
             (ROOT / cpp).read_text(encoding="utf-8").replace("{1, {-202.81428,", "{1, {-202.81429,", 1)),
            ("write of a missing table", [], None),
        ]
        for what, args, committed in cases:
            with self.subTest(what):
                root = Path(tempfile.mkdtemp(prefix="chartgen-unpinned-"))
                self.addCleanup(shutil.rmtree, root)
                (root / source).parent.mkdir(parents=True)
                shutil.copyfile(ROOT / source, root / source)
                if committed is not None:
                    (root / cpp).parent.mkdir(parents=True)
                    shutil.copyfile(ROOT / (output + ".h"), root / (output + ".h"))
                    (root / cpp).write_text(committed, encoding="utf-8")
                    self.assertNotEqual(committed, (ROOT / cpp).read_text(encoding="utf-8"))
                run = subprocess.run([sys.executable, str(CHARTGEN / "chartgen.py"), "--root", str(root),
                                      *args], capture_output=True, text=True, env=env, timeout=120)
                self.assertEqual(run.returncode, 1, run.stdout + run.stderr)
                self.assertIn(f"numpy runs on {decoy}", run.stderr)
                self.assertNotIn("differs", run.stderr)
                self.assertNotIn("wrote", run.stdout)
                if committed is None:
                    self.assertFalse((root / cpp).exists())
                else:
                    self.assertEqual((root / cpp).read_text(encoding="utf-8"), committed)


if __name__ == "__main__":
    unittest.main()
