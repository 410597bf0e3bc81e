# hold_build_lock: takes the lock of this clone's build folder on file descriptor 9, or
# waits for it while another build (./run, ./test, tools/build.sh) holds it, saying so. Two
# builds in one folder at once would write the same files and break each other; builds in
# other clones go on at the same time. The lock ends with the process and its children; a
# process that starts the program closes descriptor 9 first, so that the lock does not
# last as long as the program. Sourced from the folder the build folder lies in.
hold_build_lock() {
  # A build started by one that holds the lock already (./test calls tools/build.sh)
  # inherits the descriptor, and locking it again is granted at once.
  mkdir -p build
  if [[ ! /proc/$$/fd/9 -ef build/.lock ]]; then exec 9>>build/.lock; fi
  if ! flock -n 9; then
    echo "Another build is running in this folder ($PWD); waiting for it to end."
    flock 9
  fi
}
