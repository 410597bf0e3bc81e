#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the chart generator need,
# only those that are missing, so a second run costs nothing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libssl-dev
  python3 python3-numpy python3-scipy python3-pil
  libblas3 liblapack3
  nodejs
  fonts-liberation fonts-dejavu-core
  locales
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

sudo=()
if [[ $(id -u) -ne 0 ]]; then sudo=(sudo); fi

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The number tests read arms and counts under a desktop that writes a decimal comma; they
# need one such locale. A minimal system may have no /etc/locale.gen at all, or one whose
# last line has no line end.
if ! grep -qix 'de_DE\.utf-\?8' <<<"$(locale -a 2>/dev/null)"; then
  echo "Generating the de_DE.UTF-8 locale"
  if ! grep -qsx 'de_DE.UTF-8 UTF-8' /etc/locale.gen; then
    line=$'de_DE.UTF-8 UTF-8\n'
    if [[ -s /etc/locale.gen && -n $(tail -c1 /etc/locale.gen) ]]; then line=$'\n'$line; fi
    printf '%s' "$line" | "${sudo[@]}" tee -a /etc/locale.gen >/dev/null
  fi
  "${sudo[@]}" locale-gen
fi
