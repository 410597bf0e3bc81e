#!/bin/sh
# Stands in for a GoogleTest program: lists its tests as GoogleTest does, with the line that
# GoogleTest's own main() prints first, a typed suite and parameterised rows. LISTING names
# another listing to print instead.
if [ "$1" != "--gtest_list_tests" ]; then exit 2; fi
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
