#!/usr/bin/env bash
# Runs ./test as a new user would, on a fresh Debian 12 (minbase, git added) in a
# chroot, on a clone of this repository's current commit. There numpy runs on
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

if ! chroot "$root" dpkg-query -W git >/dev/null 2>&1; then
  chroot "$root" apt-get update -qq
  chroot "$root" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq git
fi

rm -rf "$root/root/tavrin"
git clone -q "$repo" "$root/root/tavrin"
echo "fresh-debian-check: $(git -C "$root/root/tavrin" log --oneline -1)"

inside() {
  taskset -c "0-$((cpus - 1))" chroot "$root" env -i HOME=/root TERM=dumb \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin bash -c "$1"
}
blas_in_use='readlink -f /usr/lib/x86_64-linux-gnu/libblas.so.3 /usr/lib/x86_64-linux-gnu/liblapack.so.3'

inside "cd /root/tavrin && ./test && $blas_in_use"

echo "fresh-debian-check: the chart check on the reference BLAS and LAPACK"
inside "update-alternatives --set libblas.so.3-x86_64-linux-gnu /usr/lib/x86_64-linux-gnu/blas/libblas.so.3 &&
  update-alternatives --set liblapack.so.3-x86_64-linux-gnu /usr/lib/x86_64-linux-gnu/lapack/liblapack.so.3 &&
  $blas_in_use && cd /root/tavrin/build && ctest -R chartgen --output-on-failure;
  status=\$?;
  update-alternatives --auto libblas.so.3-x86_64-linux-gnu;
  update-alternatives --auto liblapack.so.3-x86_64-linux-gnu;
  exit \$status"
echo "fresh-debian-check: passed"
