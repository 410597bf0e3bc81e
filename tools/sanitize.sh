#!/usr/bin/env bash
# The sanitizer configuration: builds the program and its tests with clang under
# AddressSanitizer and UndefinedBehaviorSanitizer, runs the whole test suite, then runs
# each fuzzer of tests/fuzz for a given time, whatever the suite's outcome. Any failure or
# sanitizer report makes the run end with an error; the closing summary names the part.
# With --fuzz-only only the fuzzers are built and run: the check a change to a file reader
# ends with (ten fuzzers of five minutes, two at a time: about half an hour).
#
#   tools/sanitize.sh [--suite-only | --fuzz-only] [--seconds N] [--jobs N] [--parallel N]
#                     [--build DIR] [--fuzzer NAME]...
#
#   --seconds N    time for each fuzzer (default 300)
#   --jobs N       build and test jobs (default 3)
#   --parallel N   fuzzers running at once (default 2)
#   --build DIR    build folder (default build-sanitize)
#   --fuzzer NAME  run only this fuzzer (repeatable); names as in tests/fuzz/NAME_fuzz.cpp
#
# Each fuzzer starts from its seeds (tests/fuzz/corpus/NAME and the shipped files it reads)
# and keeps what it finds in DIR/fuzz/corpus/NAME; a failing input lands in DIR/fuzz/.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
seconds=300 jobs=3 parallel=2 build="$root/build-sanitize" suite=1 fuzz=1
only=()
while (($#)); do
  case "$1" in
    --suite-only) fuzz=0 ;;
    --fuzz-only) suite=0 ;;
    --seconds) seconds=$2; shift ;;
    --jobs) jobs=$2; shift ;;
    --parallel) parallel=$2; shift ;;
    --build) build=$(realpath -m "$2"); shift ;;
    --fuzzer) only+=("$2"); shift ;;
    *) sed -n '2,19p' "$0"; exit 2 ;;
  esac
  shift
done

# clang and its sanitizer and libFuzzer runtimes, besides what every build needs.
"$root/tools/setup.sh"
missing=()
for p in clang libclang-rt-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=()
  if [[ $(id -u) -ne 0 ]]; then sudo=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DTAVRIN_SANITIZE=ON
if ((suite)); then
  cmake --build "$build" -j "$jobs"
else
  # Only the fuzzers run: only they are built (the configuration lists them in seeds.txt).
  targets=()
  while read -r name _; do
    if ((${#only[@]})) && [[ ! " ${only[*]} " == *" $name "* ]]; then continue; fi
    targets+=("fuzz_$name")
  done <"$build/fuzz/seeds.txt"
  cmake --build "$build" -j "$jobs" --target "${targets[@]}"
fi

# intercept_tls_get_addr=0: clang 14's runtime takes a dynamic thread-local block whose
# address happens to fall at a certain page offset for the old glibc layout, reads a bogus
# range from before it, and its leak checker then crashes ("Tracer caught signal 11") after
# the tests have passed. Without that bookkeeping the checker can only report more leaks,
# never fewer.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen

# A failing suite does not stop the fuzzers: every part runs, and the summary at the end
# says which failed.
suite_status=skipped fuzz_status=skipped
failed_fuzzers=()
if ((suite)); then
  echo "== test suite under ASan and UBSan"
  if (cd "$build" && ctest -j "$jobs" --output-on-failure); then suite_status=passed; else suite_status=FAILED; fi
fi

if ((fuzz)); then
  echo "== fuzzers, ${seconds} s each, ${parallel} at a time"
  logs="$build/fuzz/logs"
  mkdir -p "$logs"
  run_one() {
    local name=$1; shift
    local corpus="$build/fuzz/corpus/$name" seeds="$build/fuzz/seeds/$name"
    # libFuzzer takes folders: the seeds are copied into one; what the fuzzer finds goes
    # into the working corpus, and the committed seeds stay as they are.
    rm -rf "$seeds"
    mkdir -p "$corpus" "$seeds"
    local s
    for s in "$@"; do
      if [[ -d $s ]]; then cp -r "$s"/. "$seeds"/; else cp "$s" "$seeds"/; fi
    done
    if "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
         -print_final_stats=1 -artifact_prefix="$build/fuzz/$name-" "$corpus" "$seeds" \
         >"$logs/$name.log" 2>&1; then
      echo "$name: clean, $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$logs/$name.log" | grep -o '[0-9]*$') inputs"
    else
      echo "$name: FAILED (see $logs/$name.log)"
      touch "$logs/$name.failed"
      return 1
    fi
  }
  rm -f "$logs"/*.failed
  while read -r name seeds; do
    if ((${#only[@]})) && [[ ! " ${only[*]} " == *" $name "* ]]; then continue; fi
    # shellcheck disable=SC2086  # the seeds are separate paths
    run_one "$name" $seeds &
    while (($(jobs -rp | wc -l) >= parallel)); do wait -n || true; done
  done <"$build/fuzz/seeds.txt"
  while (($(jobs -rp | wc -l) > 0)); do wait -n || true; done
  for f in "$logs"/*.failed; do
    [[ -e $f ]] && failed_fuzzers+=("$(basename "$f" .failed)")
  done
  if ((${#failed_fuzzers[@]})); then fuzz_status="FAILED: ${failed_fuzzers[*]}"; else fuzz_status=clean; fi
fi

echo "== summary"
echo "test suite: $suite_status"
echo "fuzzers: $fuzz_status"
[[ $suite_status != FAILED && $fuzz_status != FAILED* ]]
