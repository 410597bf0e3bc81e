#!/bin/sh
# Stands in for a GoogleTest program: lists its tests as GoogleTest does, with the line that
# GoogleTest's own main() prints first, a typed suite and parameterised rows. LISTING names
# another listing to print instead. Run with a filter, the Reader suite's test is skipped (the
# program ends with the skip status, 77) and every other test passes.
case $1 in
  --gtest_filter=Reader.*)
    echo "[  SKIPPED ] Reader.ReadsAWholeFile"
    exit 77 ;;
  --gtest_filter=*) exit 0 ;;
  --gtest_list_tests) ;;
  *) exit 2 ;;
esac
if [ -n "$LISTING" ]; then exec cat "$LISTING"; fi
cat <<'LIST'
Running main() from ./googletest/src/gtest_main.cc
Reader.
  ReadsAWholeFile
  RefusesACutLine
Rows/Sweep.
  NeverFalls/Dry  # GetParam() = Dry
  NeverFalls/Wet  # GetParam() = Wet
Typed/0.  # TypeParam = int
  Parses
Startup.
  FirstStart
  SecondCopyEnds
  ReadsSettings
Journal.
  KilledAtEachMoment
LIST
