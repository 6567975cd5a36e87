#!/usr/bin/env bash
# The layers hold in the build, not by convention: a library may use only
# the layers below it. Two checks:
#  - symbols: what a library's objects refer to and do not define themselves
#    is defined by no library of a higher layer, nor by another front end;
#  - includes: a folder's sources include only their own folder, the folders
#    of lower layers and texts/ (above the plane).
#
#   layers_test.sh SOURCES NM LEVEL:FOLDER:LIBRARY...
set -euo pipefail
fuentes=$1 nm=$2
shift 2
niveles=() carpetas=() bibliotecas=()
for a in "$@"; do
  IFS=: read -r n c b <<<"$a"
  niveles+=("$n") carpetas+=("$c") bibliotecas+=("$b")
done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fallos=0

# Defined (strong or weak) and undefined global symbols, one per line.
for i in "${!bibliotecas[@]}"; do
  "$nm" -g --defined-only "${bibliotecas[$i]}" 2>/dev/null | awk 'NF == 3 { print $3 }' | sort -u >"$tmp/def$i"
  "$nm" -g --undefined-only "${bibliotecas[$i]}" 2>/dev/null | awk '{ print $NF }' | sort -u |
    comm -23 - "$tmp/def$i" >"$tmp/und$i"
  [ -s "$tmp/def$i" ] || { echo "${bibliotecas[$i]}: no symbols read"; exit 1; }
done
for i in "${!bibliotecas[@]}"; do
  for j in "${!bibliotecas[@]}"; do
    [ "$i" != "$j" ] || continue
    # j is above i, or a peer at the top (the front ends use none of each other).
    if [ "${niveles[$j]}" -gt "${niveles[$i]}" ] ||
       { [ "${niveles[$j]}" -eq "${niveles[$i]}" ] && [ "${niveles[$i]}" -eq "${niveles[-1]}" ]; }; then
      comm -12 "$tmp/und$i" "$tmp/def$j" >"$tmp/arriba"
      if [ -s "$tmp/arriba" ]; then
        echo "${carpetas[$i]} refers to what ${carpetas[$j]} defines:"
        c++filt <"$tmp/arriba" | head -n 20 | sed 's/^/  /'
        fallos=1
      fi
    fi
  done
done

# Includes: "folder/..." for any folder of the list (and texts/).
nivel_de() {
  for k in "${!carpetas[@]}"; do
    if [ "${carpetas[$k]}" = "$1" ]; then echo "${niveles[$k]}"; return; fi
  done
  if [ "$1" = texts ]; then echo 1.5; else echo ""; fi
}
for i in "${!carpetas[@]}"; do
  c=${carpetas[$i]}
  while IFS=: read -r archivo linea texto; do
    destino=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]+"([a-z_]+)\/.*/\1/' <<<"$texto")
    [ "$destino" != "$c" ] || continue
    n=$(nivel_de "$destino")
    [ -n "$n" ] || continue
    if ! awk -v a="$n" -v b="${niveles[$i]}" 'BEGIN { exit !(a < b) }'; then
      echo "${archivo#"$fuentes"/}:$linea includes from $destino/, which is not below $c/"
      fallos=1
    fi
  done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"[a-z_]+/' --include='*.cpp' --include='*.h' "$fuentes/$c" || true)
done
exit $fallos
