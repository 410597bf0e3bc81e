#!/usr/bin/env bash
# Installs the Debian packages a build needs, only those that are missing, so that a second
# run costs nothing.
#
#   tools/setup.sh [program|tests]
#
# program (./run): what building and running the program needs. tests (./test, and the
# default): that, and what the tests need besides, the de_DE.UTF-8, tr_TR.UTF-8 and
# tr_TR.ISO-8859-9 locales among it. Packages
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
  xvfb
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
# name and key tests run under Turkish desktops, whose "I" lowers to a dotless letter (one in
# UTF-8, one in a single-byte code page); they need these locales. The program itself does not.
# Each is named as /etc/locale.gen names it, with the name `locale -a` lists it by.
test_locales=("de_DE.UTF-8 UTF-8|de_DE\.utf-\?8" "tr_TR.UTF-8 UTF-8|tr_TR\.utf-\?8" "tr_TR.ISO-8859-9 ISO-8859-9|tr_TR\.iso-\?8859-\?9")
missing_locales=()
if [[ $mode == tests ]]; then
  have=$(locale -a 2>/dev/null)
  for l in "${test_locales[@]}"; do
    grep -qix "${l#*|}" <<<"$have" || missing_locales+=("${l%%|*}")
  done
fi
need_locale=$((${#missing_locales[@]} > 0))

for p in "${tool_packages[@]}"; do
  installed "$p" || echo "Not installed: $p, used only by ${tool_use[$p]} (not needed by ./run or ./test)."
done

if ((${#missing[@]} == 0 && need_locale == 0)); then exit 0; fi

# A minimal system may have no /etc/locale.gen at all, or one whose last line has no line end.
locale_steps=''
for l in "${missing_locales[@]}"; do
  locale_steps+="{ grep -qsx \"$l\" /etc/locale.gen || { [ ! -s /etc/locale.gen ] || [ -z \"\$(tail -c1 /etc/locale.gen)\" ] || echo >>/etc/locale.gen; echo \"$l\" >>/etc/locale.gen; }; } && "
done
locale_steps+='locale-gen'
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
if ((need_locale)); then what+=("the locales ${missing_locales[*]%% *} (for the tests)"); fi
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
if ! "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive sh -c "${command//apt-get /apt-get -qq -o DPkg::Lock::Timeout=600 }"; then
  # apt's own errors name mirrors and files; say what is missing, and why as far as can be told.
  unfetched=()
  unknown=()
  for p in "${missing[@]}"; do
    installed "$p" && continue
    # Read whole before it is searched: a search that stops at the first match ends the pipe
    # under apt-cache, and with pipefail its broken pipe would count every package as unknown.
    policy=$(apt-cache policy "$p" 2>/dev/null || true)
    if grep -q 'Candidate: [^(]' <<<"$policy"; then unfetched+=("$p"); else unknown+=("$p"); fi
  done
  {
    echo
    echo "tools/setup.sh: the set-up did not end: what is missing is still missing."
    if ((${#unfetched[@]})); then
      echo "Not downloaded: ${unfetched[*]}. apt knows them but could not fetch them from the package"
      echo "servers: the network (or a proxy, or the mirror in /etc/apt/sources.list) cannot be reached."
    fi
    if ((${#unknown[@]})); then
      echo "Not found: ${unknown[*]}. apt's package lists do not hold them: the lists could not be"
      echo "brought up to date (no network), or this Debian release has no such package."
    fi
    echo "Run the command again once the network is back."
  } >&2
  exit 1
fi
