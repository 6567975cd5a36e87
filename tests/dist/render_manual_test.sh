#!/usr/bin/env bash
# zelvano-render and its manual page agree: every option --help lists has an
# entry under OPCIONES and every entry there is an option --help lists (or
# --help and --version themselves); the page's examples run; and --version
# prints the project's version. The page may be the Spanish one (OPCIONES,
# EJEMPLOS) or the English one (OPTIONS, EXAMPLES), the tool speaking its language.
#   render_manual_test.sh ZELVANO_RENDER MANUAL.1 VERSION
set -euo pipefail
render=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")  # the examples run elsewhere
manual=$2
version=$3

Falla() {
  echo "FALLO: $*" >&2
  exit 1
}
command -v man >/dev/null || Falla "falta 'man' (scripts/setup.sh con ZELVANO_PRUEBAS=1 lo instala)"

Opciones() { grep -oE -- '--[a-z][a-z0-9-]*' | LC_ALL=C sort -u; }

ayuda=$("$render" --help) || Falla "zelvano-render --help terminó con estado $?"
# Wide enough that no entry or example is wrapped.
texto=$(LC_ALL=C.UTF-8 MANWIDTH=250 man -E UTF-8 -l "$manual")
seccion() { awk -v s="$1" '$0 == s { dentro = 1; next } /^[^ ]/ { dentro = 0 } dentro' <<<"$texto"; }
# The entries' tags are the lines of OPCIONES indented by exactly 7 columns.
seccionOpciones=OPCIONES
seccionEjemplos=EJEMPLOS
if grep -qx OPTIONS <<<"$texto"; then
  seccionOpciones=OPTIONS
  seccionEjemplos=EXAMPLES
fi
documentadas=$(seccion $seccionOpciones | grep -E '^ {7}-' | Opciones)
[ -n "$documentadas" ] || Falla "$manual no tiene entradas de opciones"

for opcion in $(Opciones <<<"$ayuda"); do
  grep -qx -- "$opcion" <<<"$documentadas" || Falla "zelvano-render --help lista $opcion, pero $manual no la documenta"
done
for opcion in $documentadas; do
  case $opcion in --help | --version) continue ;; esac
  grep -q -- "$opcion\b" <<<"$ayuda" || Falla "$manual documenta $opcion, pero zelvano-render --help no la lista"
done

# Each example, its continuation lines joined, run in an empty folder.
carpeta=$(mktemp -d)
trap 'rm -rf "$carpeta"' EXIT
ejemplos=$(seccion $seccionEjemplos | sed -e ':a' -e '/\\$/N; s/\\\n//; ta' | grep -E '^ +zelvano-render ' || true)
[ -n "$ejemplos" ] || Falla "$manual no tiene ejemplos"
while read -r -a palabras; do
  (cd "$carpeta" && "$render" "${palabras[@]:1}" >/dev/null) || Falla "el ejemplo '${palabras[*]}' terminó con estado $?"
  for ((i = 1; i < ${#palabras[@]}; ++i)); do
    if [ "${palabras[i]}" = --salida ]; then
      [ -s "$carpeta/${palabras[i + 1]}" ] || Falla "el ejemplo '${palabras[*]}' no escribió ${palabras[i + 1]}"
    fi
  done
done <<<"$ejemplos"

set +e
respuesta=$("$render" --version 2>&1)
estado=$?
set -e
[ "$estado" = 0 ] || Falla "zelvano-render --version terminó con estado $estado"
[ "$respuesta" = "zelvano-render $version" ] || Falla "zelvano-render --version escribió '$respuesta', no 'zelvano-render $version'"
echo "render_help_matches_manual: $(wc -w <<<"$documentadas") options, $(wc -l <<<"$ejemplos") examples, --version agree"
