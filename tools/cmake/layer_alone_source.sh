#!/bin/sh
# Writes the source of the program of a library linked alone (layers.cmake): its main, and a
# stand-in, weak, for each name of the standard library's namespace that the objects given
# leave undefined, so that any real definition wins. The program is only linked, never run.
# One source for both, written by the shell: each library has one, and a compile or a CMake
# run more for each would be most of what its program costs.
#
#   layer_alone_source.sh <nm> <out> <object>...
nm=$1
out=$2
shift 2
listing=$("$nm" -P -u "$@") || {
  echo "error: $nm could not list $*" >&2
  exit 1
}
{
  echo "// Written by layer_alone_source.sh: the program of a library linked alone, and stand-ins for"
  echo "// the standard library's names its headers leave undefined; never run."
  echo "int main() { return 0; }"
  # "<name> U": a name in std (St), or one of its abbreviations (std::string Ss, std::allocator
  # Sa, std::basic_string Sb, the streams Si, So, Sd), as a function, a member, or the
  # vtable, typeinfo or typeinfo name of a class.
  printf '%s\n' "$listing" | awk '
    $2 == "U" && $1 ~ /^(_Z(N[KVRO]*)?S[tabsiod]|_ZT[VIS]N?S[tabsiod])/ && !seen[$1]++ {
      printf "asm(\".text\\n.weak %s\\n%s:\\n\");\n", $1, $1
    }'
} >"$out.part" && mv "$out.part" "$out"
