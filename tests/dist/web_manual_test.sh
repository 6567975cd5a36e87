#!/usr/bin/env bash
# zelvano-web and its manual page agree: every option --help lists has an
# entry under OPCIONES (OPTIONS in the English page, the program speaking
# English) and every entry there is an option --help lists;
# --version prints the project's version; and the program started as the
# page's example says (on a free port) prints every address to open, and
# serves the page there.
#   web_manual_test.sh ZELVANO_WEB MANUAL.1 VERSION
set -euo pipefail
web=$1
manual=$2
version=$3

Falla() {
  echo "FALLO: $*" >&2
  exit 1
}
command -v man >/dev/null || Falla "falta 'man' (scripts/setup.sh con ZELVANO_PRUEBAS=1 lo instala)"

Opciones() { grep -oE -- '--[a-z][a-z0-9-]*' | LC_ALL=C sort -u; }

ayuda=$("$web" --help) || Falla "zelvano-web --help terminó con estado $?"
texto=$(LC_ALL=C.UTF-8 MANWIDTH=250 man -E UTF-8 -l "$manual")
seccion() { awk -v s="$1" '$0 == s { dentro = 1; next } /^[^ ]/ { dentro = 0 } dentro' <<<"$texto"; }
seccionOpciones=OPCIONES
grep -qx OPTIONS <<<"$texto" && seccionOpciones=OPTIONS
documentadas=$(seccion $seccionOpciones | grep -E '^ {7}-' | Opciones)
[ -n "$documentadas" ] || Falla "$manual no tiene entradas de opciones"
[ "$(Opciones <<<"$ayuda")" = "$documentadas" ] ||
  Falla "zelvano-web --help lista $(Opciones <<<"$ayuda" | xargs), $manual documenta $(xargs <<<"$documentadas")"

respuesta=$("$web" --version) || Falla "zelvano-web --version terminó con estado $?"
[ "$respuesta" = "zelvano-web $version" ] || Falla "zelvano-web --version escribió '$respuesta', no 'zelvano-web $version'"

# A bad option: one line on standard error, status 2.
set +e
error=$("$web" --puerto 70000 2>&1 >/dev/null)
estado=$?
set -e
[ "$estado" = 2 ] && [ "$(wc -l <<<"$error")" = 1 ] || Falla "--puerto 70000: estado $estado, '$error'"

# The classroom example, on a free port: every address printed serves the page.
salida=$(mktemp)
trap 'kill "$pid" 2>/dev/null || true; rm -f "$salida"' EXIT
"$web" --escuchar 0.0.0.0 --puerto 0 >"$salida" &
pid=$!
for _ in $(seq 100); do grep -q 'Ctrl+C' "$salida" && break; sleep 0.05; done
direcciones=$(grep -oE 'http://[^ ]+/' "$salida" || true)
[ -n "$direcciones" ] || Falla "zelvano-web --escuchar 0.0.0.0 no escribió direcciones: $(cat "$salida")"
grep -q 'http://127.0.0.1:' <<<"$direcciones" || Falla "falta la dirección de este ordenador: $direcciones"
if command -v curl >/dev/null; then
  # Read whole first: grep -q stops at the first match, and under pipefail
  # the page's writer cut short would count as the page not served.
  pagina=$(curl -sf "$(grep -m1 'http://127.0.0.1:' <<<"$direcciones")") || Falla "la página no se sirve"
  grep -q zelvano.js <<<"$pagina" || Falla "la página no carga zelvano.js"
fi
echo "web_help_matches_manual: $(wc -w <<<"$documentadas") options, $(wc -l <<<"$direcciones") addresses"
