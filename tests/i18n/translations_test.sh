#!/usr/bin/env bash
# Every text of the program has a finished translation in every
# translations/zelvano_xx.ts, and no translation is left for a text the
# program no longer has: lupdate, run over the sources into a copy of each
# file, must find nothing new, unfinished, obsolete or vanished.
# Usage: translations_test.sh LUPDATE SOURCE_DIR
set -euo pipefail
lupdate=$1
fuentes=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cd "$fuentes"
fallos=0
for ts in translations/zelvano_*.ts; do
  copia="$tmp/$(basename "$ts")"
  cp "$ts" "$copia"
  # The folders CMakeLists.txt's zelvano_lupdate target reads.
  "$lupdate" -silent -locations none -extensions h,cpp -source-language es plane metrics session texts window tools web -ts "$copia" \
    >/dev/null 2>&1
  if ! cmp -s "$ts" "$copia"; then
    echo "$ts: lupdate changes it (run: cmake --build build --target zelvano_lupdate, then translate):"
    diff -u "$ts" "$copia" | head -40 || true
    fallos=1
  fi
  for tipo in unfinished obsolete vanished; do
    n=$(grep -c "type=\"$tipo\"" "$copia" || true)
    if [ "$n" != 0 ]; then
      echo "$ts: $n $tipo"
      grep -B2 "type=\"$tipo\"" "$copia" | grep '<source>' | head -20
      fallos=1
    fi
  done
  # An empty translation would show nothing at all.
  if grep -q '<translation></translation>' "$copia"; then
    echo "$ts: empty translations"
    fallos=1
  fi
done
exit $fallos
