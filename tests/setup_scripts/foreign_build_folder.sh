#!/usr/bin/env bash
# A build folder the user cannot write (root made it with `sudo ./run`): taking the build lock
# says whose folder it is and the command that gives it back, and ends with status 2, instead
# of the shell's "Permission denied". Run as root, the user is nobody and the folder root's;
# run as a user, the folder is that user's but set read-only. The clone's path holds an
# apostrophe and a blank, and the commands said paste as they are.
#
#   foreign_build_folder.sh <source tree>
set -uo pipefail
src=$1
top=$(mktemp -d)
trap 'chmod -R u+w "$top"; rm -rf "$top"' EXIT
chmod 755 "$top"
scratch="$top/the pilot's clone"
mkdir "$scratch"
chmod 755 "$scratch"
mkdir -p "$scratch/tools" "$scratch/build"
cp "$src/tools/build_lock.sh" "$scratch/tools/"
chmod 755 "$scratch/tools" "$scratch/build"
as_user=()
if [[ $(id -u) -eq 0 ]]; then
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
else
  chmod 555 "$scratch/build"
fi
out=$(cd "$scratch" && "${as_user[@]}" bash -c 'source tools/build_lock.sh; hold_build_lock; echo "the lock was taken"' 2>&1)
rc=$?
fail=0
[[ $rc -eq 2 ]] || { echo "status $rc, not 2"; fail=1; }
for want in "The build folder $scratch/build cannot be written by" "belongs to" "sudo chown -R" "Then run the command again."; do
  [[ $out == *"$want"* ]] || { echo "not said: $want"; fail=1; }
done
[[ $out != *"Permission denied"* && $out != *"the lock was taken"* ]] || { echo "the shell's refusal, or a build, instead"; fail=1; }
# Each command said, pasted into a shell with its program in place of sudo's, names the build folder.
while IFS= read -r line; do
  pasted=$(eval "printf '%s\n' ${line#*-R }" | tail -n 1)
  [[ $pasted == "$scratch/build" ]] || { echo "does not paste: $line (gives $pasted)"; fail=1; }
done < <(grep -o 'sudo chown -R .*' <<<"$out" | sed 's/^sudo chown -R [^ ]* //; s/^/-R /')
while IFS= read -r line; do
  pasted=$(eval "printf '%s\n' ${line}")
  [[ $pasted == "$scratch/build" ]] || { echo "does not paste: rm -rf $line (gives $pasted)"; fail=1; }
done < <(grep -o 'sudo rm -rf [^,]*' <<<"$out" | sed 's/^sudo rm -rf //')
((fail)) && echo "said: $out"
exit $fail
