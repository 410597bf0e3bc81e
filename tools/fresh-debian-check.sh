#!/usr/bin/env bash
# Runs ./test as a new user would, on a fresh Debian 12 (minbase, git and sudo added) in a
# chroot, on a clone of this repository's current commit: not as root but as a user whom
# sudo lets in, with the clone in a folder whose name holds a blank. There numpy runs on
# OpenBLAS, which python3-numpy pulls in; afterwards the chart check runs once more
# with the reference BLAS and LAPACK selected machine-wide. Needs root and debootstrap.
#
#   tools/fresh-debian-check.sh ROOT [CPUS]
#
# ROOT is made with debootstrap when missing and kept afterwards; CPUS (default all)
# limits the processors the run may use, and with them ./test's parallel jobs.
set -euo pipefail
root=${1:?usage: tools/fresh-debian-check.sh ROOT [CPUS]}
cpus=${2:-$(nproc)}
# The first CPUS of the processors this script may use (it may itself run pinned).
allowed=()
IFS=, read -ra spans <<<"$(taskset -cp $$ | sed 's/.*: //')"
for span in "${spans[@]}"; do
  for ((c = ${span%-*}; c <= ${span#*-}; c++)); do allowed+=("$c"); done
done
pinned=$(IFS=,; echo "${allowed[*]:0:cpus}")
repo=$(cd "$(dirname "$0")/.." && pwd)
root=$(realpath -m "$root")

if [[ ! -d $root/usr ]]; then
  debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian
  cp /etc/resolv.conf "$root/etc/resolv.conf"
fi

mounted=()
cleanup() {
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount "${mounted[i]}"; done
}
trap cleanup EXIT
for m in proc sys dev dev/pts; do
  mount --bind "/$m" "$root/$m"
  mounted+=("$root/$m")
done

if ! chroot "$root" sh -c 'dpkg-query -W git sudo' >/dev/null 2>&1; then
  chroot "$root" apt-get update -qq
  chroot "$root" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq git sudo
fi
# The user: sudo lets him in without a password, as it would after he typed his own.
user=pilot
if ! chroot "$root" id -u "$user" >/dev/null 2>&1; then
  chroot "$root" useradd -m -s /bin/bash "$user"
fi
echo "$user ALL=(ALL) NOPASSWD: ALL" >"$root/etc/sudoers.d/$user"
chmod 0440 "$root/etc/sudoers.d/$user"

clone="/home/$user/My Projects/tavrin"
rm -rf "$root/home/$user/My Projects"
mkdir -p "$root$clone"
git clone -q "$repo" "$root$clone"
chroot "$root" chown -R "$user:$user" "/home/$user/My Projects"
echo "fresh-debian-check: $(git -C "$repo" log --oneline -1)"

# inside [USER] COMMAND: runs COMMAND in the chroot, as root or as USER.
inside() {
  local as=root home=/root
  if (($# > 1)); then as=$1 home=/home/$1; shift; fi
  taskset -c "$pinned" chroot "$root" runuser -u "$as" -- env -i HOME="$home" TERM=dumb \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    ${CMAKE_BUILD_PARALLEL_LEVEL:+CMAKE_BUILD_PARALLEL_LEVEL=$CMAKE_BUILD_PARALLEL_LEVEL} bash -c "$1"
}
blas_in_use='readlink -f /usr/lib/x86_64-linux-gnu/libblas.so.3 /usr/lib/x86_64-linux-gnu/liblapack.so.3'

inside "$user" "cd \"$clone\" && ./test && $blas_in_use"

echo "fresh-debian-check: the chart check on the reference BLAS and LAPACK"
inside "update-alternatives --set libblas.so.3-x86_64-linux-gnu /usr/lib/x86_64-linux-gnu/blas/libblas.so.3 &&
  update-alternatives --set liblapack.so.3-x86_64-linux-gnu /usr/lib/x86_64-linux-gnu/lapack/liblapack.so.3 &&
  $blas_in_use && cd \"$clone/build\" && runuser -u $user -- ctest -R chartgen --output-on-failure;
  status=\$?;
  update-alternatives --auto libblas.so.3-x86_64-linux-gnu;
  update-alternatives --auto liblapack.so.3-x86_64-linux-gnu;
  exit \$status"
echo "fresh-debian-check: passed"
