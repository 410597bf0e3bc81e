"""Runs the generator on the same floating-point code on every machine.

The tables carry more digits than survive a change of the code underneath numpy:
its least squares go through whichever BLAS and LAPACK the machine has selected
(the reference libraries or OpenBLAS, whose kernels also vary with the processor),
numpy picks AVX-512 loops for exp and log where the processor has them, and glibc
picks FMA versions of exp, log and pow. Each changes the last bits of a result; the
fits turn that into other digits, and the dry field-length calibration (an iterative
search) into differences of a foot or more. So the generator re-executes itself once
with the reference BLAS and LAPACK first on the library path and with numpy's
dispatched loops and glibc's AVX/FMA versions switched off: the baseline x86-64
code, which gives the same bits on every processor, whatever BLAS the machine uses.
"""
from __future__ import annotations

import os
import sys
import sysconfig
from pathlib import Path

MARK = "TAVRIN_CHARTGEN_PINNED"
GLIBC_MASK = "glibc.cpu.hwcaps=-AVX,-AVX2,-FMA,-FMA4"

# glibc's FMA version of pow rounds this square one unit lower than the baseline
# version does: if it comes out of pow unchanged, the mask above has taken effect.
POW_PROBE = (float.fromhex("0x1.f8c110fc0b67cp+0"), float.fromhex("0x1.f19c623d85092p+1"))


class PinningError(Exception):
    """The generator could not be put on the machine-independent code."""


def reference_dirs() -> tuple[Path, Path]:
    """Where Debian's libblas3 and liblapack3 put the reference libraries."""
    lib = Path("/usr/lib") / (sysconfig.get_config_var("MULTIARCH") or "x86_64-linux-gnu")
    return lib / "blas", lib / "lapack"


def active_dispatch() -> list[str]:
    """numpy's dispatched CPU features (beyond its baseline) that it is using."""
    from numpy.core import _multiarray_umath as umath
    return _in_use(umath)


def _in_use(umath) -> list[str]:
    return [f for f in umath.__cpu_dispatch__ if umath.__cpu_features__.get(f)]


def dispatch_before_reexecution() -> list[str]:
    """active_dispatch() for a process about to be replaced by the pinned one.

    Only numpy's core extension module holds the table of CPU features. Loaded on its
    own, under stand-ins for its two packages, it costs a small part of `import numpy`,
    which would also start the machine's BLAS (OpenBLAS spawns its threads) only for
    the process to be replaced. The stand-ins are harmless there and only there: the
    process runs nothing else before it is replaced. Only the extension itself runs
    there: where numpy.core._multiarray_umath is Python code (numpy 2 keeps it so, to
    re-export numpy._core's extension), that code would load the extension under the
    stand-ins and fail, and numpy refuses to load it a second time. Should the module
    not be the extension, or not load alone, numpy is imported as usual; either way
    the pinned run checks that no dispatched feature is left on."""
    if "numpy" in sys.modules:
        return active_dispatch()
    import importlib.machinery
    import importlib.util
    from types import ModuleType
    try:
        spec = importlib.util.find_spec("numpy")
        if spec is None or not spec.submodule_search_locations:
            return active_dispatch()
        numpy_dir = Path(list(spec.submodule_search_locations)[0])
        for name, folder in (("numpy", numpy_dir), ("numpy.core", numpy_dir / "core")):
            stand_in = ModuleType(name)
            stand_in.__path__ = [str(folder)]
            sys.modules[name] = stand_in
        core = importlib.util.find_spec("numpy.core._multiarray_umath")
        if core is None or not isinstance(core.loader, importlib.machinery.ExtensionFileLoader):
            raise ImportError("numpy's core module is not its extension")
        umath = importlib.import_module("numpy.core._multiarray_umath")
        return _in_use(umath)
    except Exception:  # noqa: BLE001 (any failure: numpy's own import decides)
        for name in [m for m in sys.modules if m == "numpy" or m.startswith("numpy.")]:
            del sys.modules[name]
        return active_dispatch()


def _is_linear_algebra(name: str) -> bool:
    return "blas" in name or "lapack" in name


def linear_algebra_libraries() -> set[Path]:
    """The BLAS and LAPACK files this process has mapped. Python's own extension modules
    that wrap them (numpy's lapack_lite, scipy's _fblas and the like, loaded once a
    source has solved or fitted something) are not among them: the libraries they call
    are."""
    extension = sysconfig.get_config_var("EXT_SUFFIX") or ".so"
    found = set()
    for line in Path("/proc/self/maps").read_text().splitlines():
        fields = line.split(maxsplit=5)
        if len(fields) == 6 and _is_linear_algebra(Path(fields[5]).name) and not fields[5].endswith(extension):
            found.add(Path(fields[5]))
    return found


def pinned_environment(env: dict[str, str], dispatch: list[str]) -> dict[str, str]:
    blas, lapack = reference_dirs()
    out = dict(env)
    out["LD_LIBRARY_PATH"] = os.pathsep.join([str(blas), str(lapack)] + [
        p for p in env.get("LD_LIBRARY_PATH", "").split(os.pathsep) if p])
    # A BLAS or LAPACK preloaded would still answer numpy's calls.
    preload = [p for p in env.get("LD_PRELOAD", "").replace(":", " ").split()
               if not _is_linear_algebra(Path(p).name)]
    if preload:
        out["LD_PRELOAD"] = " ".join(preload)
    else:
        out.pop("LD_PRELOAD", None)
    out["GLIBC_TUNABLES"] = ":".join([t for t in [env.get("GLIBC_TUNABLES", "")] if t] + [GLIBC_MASK])
    # Only features the machine has (numpy warns about disabling any other), and
    # those disabled already, which `dispatch` cannot list.
    disabled = env.get("NPY_DISABLE_CPU_FEATURES", "").replace(",", " ").split()
    out["NPY_DISABLE_CPU_FEATURES"] = " ".join(dict.fromkeys(disabled + dispatch))
    out[MARK] = "1"
    return out


def numpy_problems() -> list[str]:
    """What keeps numpy off the reference BLAS and LAPACK and its baseline loops."""
    import numpy  # noqa: F401  (maps the BLAS and LAPACK libraries)
    out = []
    blas, lapack = reference_dirs()
    wanted = {(blas / "libblas.so.3").resolve(), (lapack / "liblapack.so.3").resolve()}
    if not all(p.exists() for p in wanted):
        out.append(f"the reference BLAS and LAPACK are not in {blas} and {lapack} "
                   "(Debian packages libblas3 and liblapack3; tools/setup.sh installs them)")
    elif linear_algebra_libraries() != wanted:
        out.append("numpy runs on " + ", ".join(sorted(map(str, linear_algebra_libraries())))
                   + f", not on the reference libraries in {blas} and {lapack}")
    if active_dispatch():
        out.append("numpy still dispatches to " + " ".join(active_dispatch()))
    return out


def glibc_problems() -> list[str]:
    """What keeps glibc's mathematical functions off their baseline versions."""
    x, square = POW_PROBE
    if x ** 2.0 != square:
        return ["glibc still uses its FMA version of pow (GLIBC_TUNABLES not honoured)"]
    return []


def problems() -> list[str]:
    """What keeps this process off the machine-independent code (nothing when pinned)."""
    return numpy_problems() + glibc_problems()


def _raise_for(found: list[str]) -> None:
    if found:
        raise PinningError("cannot run on the machine-independent code:\n  " + "\n  ".join(found))


def ensure_pinned() -> None:
    """Re-executes the running program once on the pinned code; raises PinningError
    when glibc's part did not take. numpy's part is checked by ensure_numpy_pinned()."""
    if os.environ.get(MARK) != "1":
        env = pinned_environment(dict(os.environ), dispatch_before_reexecution())
        sys.stdout.flush()
        sys.stderr.flush()
        os.execve(sys.executable, [sys.executable] + sys.orig_argv[1:], env)
    _raise_for(glibc_problems())


_numpy_checked = False


def ensure_numpy_pinned() -> None:
    """Raises PinningError when this run has loaded numpy and numpy is not on the pinned
    code. The generator calls it after building each source, before comparing or writing
    its tables: many sources never load numpy, and importing it only to check it would
    cost them most of their run."""
    global _numpy_checked
    if _numpy_checked or "numpy" not in sys.modules:
        return
    _raise_for(numpy_problems())
    _numpy_checked = True
