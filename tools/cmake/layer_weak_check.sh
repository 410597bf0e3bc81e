#!/bin/sh
# Run after the program is linked: refuses a weak symbol of one layer's library that another
# library (or the program's own objects) defines. A weak definition gives way to any other
# definition, and a weak reference links whether anything defines it or not, so either settles
# a call past the links the libraries are built with; the compiler sees the ordinary spellings
# (layer_closed.h poisons them), this sees the rest in the objects themselves: an assembler
# directive, a weakref alias, a macro of a header read before the poison. On a refusal the
# program is removed, so that the next build links and checks it again.
#
#   layer_weak_check.sh <nm> <program> <archive or object>...
nm=$1
program=$2
shift 2
# One listing of every file (each run of nm loads the linker's plugins, which costs more than
# the reading), in POSIX form: "<archive>[<member>]: <name> <type> ..." or "<object>: <name>
# <type> ...", the files in the order given. Each line is the unit's whose name, as given,
# it begins with; the fields are read after the last ": ", and the unit travels in a field
# of its own, so that a folder with blanks in its name is read as one unit.
"$nm" -A -P "$@" | awk -v files=$# '
  BEGIN {
    for (i = 1; i <= files; i++) { unit[i] = ARGV[i]; ARGV[i] = "" }
    k = 1
  }
  {
    while (k < files && !begins($0, unit[k])) k++
    rest = $0
    while ((i = index(rest, ": ")) > 0) rest = substr(rest, i + 2)
    split(rest, f, " ")
    print unit[k] "\t" f[1] "\t" f[2]
  }
  function begins(line, name,   next_char) {
    next_char = substr(line, length(name) + 1, 1)
    return substr(line, 1, length(name)) == name && (next_char == "[" || next_char == ":")
  }' "$@" | awk -F '\t' '
  $3 ~ /^[WVwv]$/ { weak[$2] = weak[$2] "\t" $1; next }
  $3 ~ /^[A-TX-Z]$/ && $3 != "U" { strong[$2] = strong[$2] "\t" $1 }
  END {
    for (name in weak) {
      if (!(name in strong)) continue
      n = split(substr(weak[name], 2), w, "\t")
      m = split(substr(strong[name], 2), s, "\t")
      for (i = 1; i <= n; i++)
        for (j = 1; j <= m; j++)
          if (w[i] != s[j]) print name " is weak in " w[i] " and defined in " s[j]
    }
  }' | sort -u >"$program.weak"
if [ -s "$program.weak" ]; then
  {
    echo "error: a weak symbol of a layer's library is defined by another library:"
    if command -v c++filt >/dev/null; then c++filt <"$program.weak"; else cat "$program.weak"; fi
    echo "A lower layer is handed a higher one's behaviour by a function pointer or interface registered at start."
  } | sed '2,$s/^/  /;$s/^  //' >&2
  rm -f "$program" "$program.weak"
  exit 1
fi
rm -f "$program.weak"
