#!/bin/sh
# Runs a test program's tests under a locale that the machine must have: the causes the system
# gives in its language reach the windows as it writes them, and only a language whose words
# are not ASCII shows a cause read in the wrong letters. A machine without the locale fails the
# entry, saying so, rather than running it in the C locale and passing; tools/setup.sh tests
# (which ./test runs) generates it. A filter that selects no test fails too, so that a renamed
# suite is not left out unseen.
#
#   run_in_locale.sh <locale> <program> --gtest_filter=<filter> [<argument>...]
locale=$1
shift
# The charset may be spelt as the system lists it ("utf8") or as it names it ("UTF-8").
plain() { printf '%s' "$1" | tr 'A-Z' 'a-z' | tr -d -- '-_'; }
if [ "$(plain "$(LC_ALL=$locale locale charmap 2>/dev/null)")" != "$(plain "${locale##*.}")" ]; then
  echo "The locale $locale is not installed: tools/setup.sh tests generates it." >&2
  exit 1
fi
unset LANGUAGE
export LC_ALL="$locale" LANG="$locale"
# The program itself fails when the filter selects nothing (tests/support/run_status.h).
export TAVRIN_SELECTION_REQUIRED=1
exec "$@"
