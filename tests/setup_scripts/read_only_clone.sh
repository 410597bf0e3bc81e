#!/usr/bin/env bash
# A clone the user may not write (another user's, or checked out read-only): taking the build
# lock says that no build folder can be made there and where to build instead, and ends with
# status 2, instead of mkdir's "Permission denied". Run as root, the user is nobody and the
# clone root's; run as a user, the clone is set read-only. Its path holds an apostrophe, and
# the command said pastes as it is.
#
#   read_only_clone.sh <source tree>
set -uo pipefail
src=$1
top=$(mktemp -d)
trap 'chmod -R u+w "$top"; rm -rf "$top"' EXIT
chmod 755 "$top"
scratch="$top/the pilot's clone"
mkdir -p "$scratch/tools"
cp "$src/tools/build_lock.sh" "$scratch/tools/"
chmod 755 "$scratch/tools"
as_user=()
if [[ $(id -u) -eq 0 ]]; then
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
chmod 555 "$scratch"
out=$(cd "$scratch" && "${as_user[@]}" bash -c 'source tools/build_lock.sh; hold_build_lock; echo "the lock was taken"' 2>&1)
rc=$?
fail=0
[[ $rc -eq 2 ]] || { echo "status $rc, not 2"; fail=1; }
for want in "This clone $scratch cannot be written by" "its build folder cannot be made" "git clone" "run the command again there."; do
  [[ $out == *"$want"* ]] || { echo "not said: $want"; fail=1; }
done
[[ $out != *"Permission denied"* && $out != *"the lock was taken"* ]] || { echo "the shell's refusal, or a build, instead"; fail=1; }
[[ ! -e $scratch/build ]] || { echo "a build folder was made"; fail=1; }
# The clone named in the command, pasted into a shell with printf in place of git, is this one.
cmd=$(sed -n 's/^  git clone \(.*\) ~\/tavrin770 && .*/\1/p' <<<"$out")
pasted=$(eval "printf '%s\n' $cmd")
[[ $pasted == "$scratch" ]] || { echo "does not paste: $cmd (gives $pasted)"; fail=1; }
((fail)) && echo "said: $out"
exit $fail
