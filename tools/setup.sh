#!/usr/bin/env bash
# Installs the Debian packages a build needs, only those that are missing, so that a second
# run costs nothing.
#
#   tools/setup.sh [program|tests]
#
# program (./run): what building and running the program needs. tests (./test, and the
# default): that, and what the tests need besides, the de_DE.UTF-8 and tr_TR.UTF-8 locales among it. Packages
# that only a developer tool uses are named when missing, never installed on their account.
#
# Whether it may install is found out before anything is tried: as root it may; otherwise
# only through a sudo that is present and lets the user in. When it may not, it names what
# is missing and the one command an administrator runs, and ends with status 2.
set -euo pipefail

mode=${1:-tests}
case $mode in
  program | tests) ;;
  *) echo "usage: tools/setup.sh [program|tests]" >&2; exit 2 ;;
esac

program_packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libgl-dev
  libssl-dev
  fonts-liberation fonts-dejavu-core
)
test_packages=(
  libgtest-dev libgmock-dev
  python3 python3-numpy python3-scipy
  libblas3 liblapack3
  nodejs
  locales
)
# Used by a tool only; the build and the tests go on without them.
tool_packages=(libbenchmark-dev python3-pil)
declare -A tool_use=(
  [libbenchmark-dev]="the benchmarks of bench/, which the build leaves out without it"
  [python3-pil]="tools/splash/draw_splash.py, which redraws the splash picture"
)

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }

wanted=("${program_packages[@]}")
if [[ $mode == tests ]]; then wanted+=("${test_packages[@]}"); fi
missing=()
for p in "${wanted[@]}"; do
  installed "$p" || missing+=("$p")
done

# The number tests read arms and counts under a desktop that writes a decimal comma, and the
# case-mapping tests under a Turkish one (whose "i" has no "I" for upper case); they need
# these locales. The program itself does not.
need_locale=0
if [[ $mode == tests ]]; then
  installed_locales=$(locale -a 2>/dev/null)
  for l in de_DE tr_TR; do
    if ! grep -qix "$l\.utf-\?8" <<<"$installed_locales"; then need_locale=1; fi
  done
fi

for p in "${tool_packages[@]}"; do
  installed "$p" || echo "Not installed: $p, used only by ${tool_use[$p]} (not needed by ./run or ./test)."
done

if ((${#missing[@]} == 0 && need_locale == 0)); then exit 0; fi

# A minimal system may have no /etc/locale.gen at all, or one whose last line has no line end.
locale_line='{ grep -qsx "@LOCALE@.UTF-8 UTF-8" /etc/locale.gen || { [ ! -s /etc/locale.gen ] || [ -z "$(tail -c1 /etc/locale.gen)" ] || echo >>/etc/locale.gen; echo "@LOCALE@.UTF-8 UTF-8" >>/etc/locale.gen; }; }'
locale_steps="${locale_line//@LOCALE@/de_DE} && ${locale_line//@LOCALE@/tr_TR} && locale-gen"
apt_steps="apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends ${missing[*]}"
steps=()
if ((${#missing[@]})); then steps+=("$apt_steps"); fi
if ((need_locale)); then steps+=("$locale_steps"); fi
command=$(printf '%s && ' "${steps[@]}")
command=${command% && }

sudo=()
refused=""
if [[ $(id -u) -ne 0 ]]; then
  if ! command -v sudo >/dev/null; then
    refused="you are not root and sudo is not installed"
  elif sudo -n true 2>/dev/null; then
    sudo=(sudo)
  elif [[ -t 0 ]] && sudo -v; then
    sudo=(sudo)
  else
    refused="sudo does not let $(id -un) in"
  fi
fi

what=()
if ((${#missing[@]})); then what+=("the packages ${missing[*]}"); fi
if ((need_locale)); then what+=("the de_DE.UTF-8 and tr_TR.UTF-8 locales (for the tests)"); fi
if [[ -n $refused ]]; then
  {
    echo "tools/setup.sh: missing: $(printf '%s; ' "${what[@]}" | sed 's/; $//')."
    echo "They cannot be installed from here: $refused."
    echo "An administrator installs them with this one command, run as root:"
    echo
    echo "  sh -c '${command//\'/\'\\\'\'}'"
    echo
  } >&2
  exit 2
fi

echo "Installing: $(printf '%s; ' "${what[@]}" | sed 's/; $//')"
# Another set-up installing at the same time holds the package manager's lock: wait for it.
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive sh -c "${command//apt-get /apt-get -qq -o DPkg::Lock::Timeout=600 }"
