# hold_build_lock: takes the lock of this clone's build folder on file descriptor 9, or
# waits for it while another build (./run, ./test, tools/build.sh) holds it, saying so. Two
# builds in one folder at once would write the same files and break each other; builds in
# other clones go on at the same time. The lock ends with the process and its children; a
# process that starts the program closes descriptor 9 first, so that the lock does not
# last as long as the program. Sourced from the folder the build folder lies in.
hold_build_lock() {
  # A build started by one that holds the lock already (./test calls tools/build.sh)
  # inherits the descriptor, and locking it again is granted at once.
  if [[ ! -e build && ! -w . ]]; then
    # A clone the user may not write (another user's, or on a read-only disk) takes no build
    # folder: say so and where a build can be made, instead of mkdir's refusal. The paths are
    # quoted for the shell, so the commands paste whatever the path holds.
    local owner me whose=""
    owner=$(stat -c %U . 2>/dev/null || echo "another user")
    me=$(id -un)
    [[ $owner != "$me" ]] && whose=" (it belongs to $owner)"
    {
      echo "This clone $PWD cannot be written by $me$whose, so its build folder cannot be made"
      echo "here. Build in a clone of your own, for instance:"
      echo
      echo "  git clone $(printf %q "$PWD") ~/tavrin770 && cd ~/tavrin770"
      echo
      echo "and run the command again there."
    } >&2
    exit 2
  fi
  mkdir -p build
  if [[ ! /proc/$$/fd/9 -ef build/.lock ]]; then
    # A build folder another user made (a `sudo ./run` leaves one that root owns) cannot be
    # built in: say whose it is and what gives it back, instead of the shell's refusal.
    local foreign="" f
    for f in build build/.lock build/CMakeCache.txt build/build.ninja build/.ninja_log build/.ninja_deps; do
      if [[ -e $f && ! -w $f ]]; then foreign=$f; break; fi
    done
    if [[ -n $foreign ]]; then
      local owner me
      owner=$(stat -c %U "$foreign" 2>/dev/null || echo "another user")
      me=$(id -un)
      {
        echo "The build folder $PWD/build cannot be written by $me: $foreign belongs to $owner"
        echo "(a build run as $owner, with sudo for instance, made it). To build here as $me, give it back:"
        echo
        echo "  sudo chown -R $me: $(printf %q "$PWD/build")"
        echo
        echo "(or remove it with sudo rm -rf $(printf %q "$PWD/build"), which also removes the settings, cabins and"
        echo "airport database the program keeps in build/program/). Then run the command again."
      } >&2
      exit 2
    fi
    exec 9>>build/.lock
  fi
  if ! flock -n 9; then
    echo "Another build is running in this folder ($PWD); waiting for it to end."
    flock 9
  fi
}
