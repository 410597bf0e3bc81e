#!/bin/sh
# Compiles one source of a layer's library, then reads the files the compiler lists as what the
# object depends on (its dependency file, -MF) and refuses the object when one of them lies in
# the source tree or the build folder but outside the library's own include roots: a header
# reached by a path that climbs out of the root ("../../wincases/..." into another library's
# root beside it, "../../../../requests/..." out of a build folder inside the tree) or that
# names the tree by its full path. Files outside both (the system's headers, Qt's) are the
# compiler's business. The refused object is removed, so that the next build compiles it again.
#
#   layer_compile.sh <source tree> <build folder> <allowed>... -- <launcher>... <compiler> <argument>...
#
# Each allowed path is a folder a header may lie in (the library's root, its units, its
# generated files) or a file (the header read ahead of every source). A folder the compile
# command itself names for headers (-I, -isystem, -iquote, -idirafter) that lies in the build
# folder but outside its layers/ (the libraries' roots) is one the build made for an outside
# package (a package manager's include folder): its headers pass too.
tree=$1
build=$2
shift 2
allowed=""
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
  allowed="$allowed|$1"
  shift
done
shift
depfile=""
object=""
included=""
next=""
for arg in "$@"; do
  case $next in
    MF) depfile=$arg ;;
    o) object=$arg ;;
    I) included="$included|$arg" ;;
  esac
  next=""
  case $arg in
    -MF) next=MF ;;
    -o) next=o ;;
    -I | -isystem | -iquote | -idirafter) next=I ;;
    -isystem?*) included="$included|${arg#-isystem}" ;;
    -iquote?*) included="$included|${arg#-iquote}" ;;
    -idirafter?*) included="$included|${arg#-idirafter}" ;;
    -I?*) included="$included|${arg#-I}" ;;
  esac
done

"$@" || exit
[ -n "$depfile" ] && [ -f "$depfile" ] || exit 0

outside=$(awk -v cwd="$(pwd)" -v tree="$tree" -v build="$build" -v allowed="$allowed" -v included="$included" '
  # The path as the compiler opened it, its ".." taken away by name: the folders of a root are
  # real folders, only its files are links.
  function norm(p,   n, parts, out, k, i, r) {
    if (substr(p, 1, 1) != "/") p = cwd "/" p
    n = split(p, parts, "/")
    k = 0
    for (i = 1; i <= n; i++) {
      if (parts[i] == "" || parts[i] == ".") continue
      if (parts[i] == "..") { if (k > 0) k--; continue }
      out[++k] = parts[i]
    }
    r = ""
    for (i = 1; i <= k; i++) r = r "/" out[i]
    return r == "" ? "/" : r
  }
  function under(p, folder) { return p == folder || index(p, folder "/") == 1 }
  # A path in single quotes for the shell.
  function quoted(s,   sq, parts, n, i, r) {
    sq = sprintf("%c", 39)
    n = split(s, parts, sq)
    r = parts[1]
    for (i = 2; i <= n; i++) r = r sq "\\" sq sq parts[i]
    return sq r sq
  }
  # Whether a path lies in an allowed root, or outside the tree and the build folder.
  function passes(p,   i) {
    for (i = 2; i <= na; i++) if (under(p, roots[i]) || (i > own && under(p, realRoots[i]))) return 1
    return !(under(p, tree) || under(p, build) || under(p, realTree) || under(p, realBuild))
  }
  { sub(/\r$/, "") }
  /\\$/ { text = text substr($0, 1, length($0) - 1) " "; next }
  { text = text $0 "\n" }
  END {
    # "<object>: <source> <file> ...", a blank inside a name written "\ ", a dollar "$$".
    gsub(/\\ /, "\001", text)
    gsub(/\$\$/, "$", text)
    n = split(text, words, /[ \t\n]+/)
    na = split(allowed, roots, "|")
    tree = norm(tree); build = norm(build)
    for (i = 2; i <= na; i++) roots[i] = norm(roots[i])
    # The include folders the build made for outside packages: in the build folder, not the
    # folder itself, nor in or above its layers/.
    own = na
    ni = split(included, folders, "|")
    for (i = 2; i <= ni; i++) {
      f = norm(folders[i])
      if (under(f, build) && f != build && !under(f, build "/layers") && !under(build "/layers", f))
        roots[++na] = f
    }
    state = 0
    for (w = 1; w <= n; w++) {
      word = words[w]
      if (word == "") continue
      if (state == 0) { if (word ~ /:$/) state = 1; continue }
      if (word ~ /:$/) break
      if (state == 1) { state = 2; continue }
      gsub(/\001/, " ", word)
      p = norm(word)
      ok = 0
      for (i = 2; i <= na; i++) if (under(p, roots[i])) { ok = i; break }
      if (!ok && (under(p, tree) || under(p, build))) print "  " word
      # A header of an outside package is judged where its links lead, as g++ names one found
      # through a system folder: a link in that folder into the tree or into the root of
      # another library makes no outside header.
      else if (ok > own) { linked[++nl] = word; resolve = resolve " " quoted(p) }
    }
    if (!nl) exit
    for (i = na; i > own; i--) resolve = " " quoted(roots[i]) resolve
    resolve = "realpath -m -- " quoted(tree) " " quoted(build) resolve
    resolve | getline realTree
    resolve | getline realBuild
    for (i = own + 1; i <= na; i++) resolve | getline realRoots[i]
    for (k = 1; k <= nl; k++)
      if ((resolve | getline p) > 0 && !passes(p)) print "  " linked[k]
    close(resolve)
  }' "$depfile") || exit
if [ -n "$outside" ]; then
  [ -n "$object" ] && rm -f "$object"
  root=${allowed#|}
  root=${root%%|*}
  {
    echo "error: included from outside the include root $root of this library:"
    printf '%s\n' "$outside"
    echo "A library includes only its own headers and those of the libraries it links, through its root."
  } >&2
  exit 1
fi
