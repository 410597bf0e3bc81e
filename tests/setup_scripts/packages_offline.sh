#!/usr/bin/env bash
# tools/setup.sh with a package missing and no network: apt fails (as it does offline), and
# set-up says which package is missing and whether the network or the package is what is
# wanting. apt, dpkg and the user are stand-ins on PATH; nothing is installed.
#
#   packages_offline.sh <source tree>
set -uo pipefail
src=$1
fake=$(mktemp -d)
trap 'rm -rf "$fake"' EXIT

# cmake is the package missing; every other one is installed.
cat >"$fake/dpkg-query" <<'STUB'
#!/bin/sh
for a; do last=$a; done
[ "$last" = cmake ] && exit 1
printf 'install ok installed'
STUB
cat >"$fake/apt-get" <<'STUB'
#!/bin/sh
echo "W: Failed to fetch http://deb.debian.org/debian/dists/bookworm/InRelease  Temporary failure resolving 'deb.debian.org'" >&2
exit 100
STUB
cat >"$fake/id" <<'STUB'
#!/bin/sh
case $1 in -u) echo 0 ;; -un) echo root ;; *) echo "uid=0(root)" ;; esac
STUB
chmod +x "$fake"/*

fail=0
# row: what apt's lists know of cmake, what set-up must say, and how many bytes of version table
# apt-cache writes after the candidate (the real one writes on after the line that is searched
# for, and gets a broken pipe where the search stops reading)
check() {
  local name=$1 candidate=$2 want=$3 table=${4:-0}
  printf '#!/bin/sh\necho "cmake:"\necho "  Installed: (none)"\necho "  Candidate: %s"\n' "$candidate" >"$fake/apt-cache"
  if ((table)); then
    printf 'yes "        500 http://deb.debian.org/debian bookworm/main amd64 Packages" | head -c %d\n' "$table" >>"$fake/apt-cache"
  fi
  chmod +x "$fake/apt-cache"
  local out rc
  out=$(cd "$src" && PATH="$fake:$PATH" bash tools/setup.sh program 2>&1)
  rc=$?
  if [[ $rc -ne 1 || $out != *"$want"* || $out != *"Run the command again once the network is back."* ]]; then
    echo "$name: status $rc; said: $out"
    fail=1
  fi
}
check "known_package_network_down" "3.25.1-1" "Not downloaded: cmake. apt knows them but could not fetch them"
check "package_not_in_the_lists" "(none)" "Not found: cmake. apt's package lists do not hold them"
check "known_package_with_a_long_version_table" "3.25.1-1" "Not downloaded: cmake. apt knows them but could not fetch them" 1000000
exit $fail
