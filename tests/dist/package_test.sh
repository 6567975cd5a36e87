#!/usr/bin/env bash
# Builds the Debian package from the build in $1 (`cpack -G DEB`, as the
# README says), checks its control fields and file list, unpacks it with
# dpkg-deb -x and checks the unpacked tree as an installed one; then the
# unpacked zelvano-render must draw the very picture the build's one draws.
set -euo pipefail
source "$(dirname "$0")/dist_common.sh"
Necesita cpack dpkg-deb dpkg-shlibdeps dpkg cmp

construccion=$(cd "$1" && pwd)
temporal=$(mktemp -d)
trap 'rm -rf "$temporal"' EXIT

# Into a folder of its own, so that a package left in the build folder by
# hand is never the one checked.
(cd "$construccion" && cpack -G DEB -B "$temporal/paquetes") >"$temporal/cpack.txt" 2>&1 ||
  Falla "cpack -G DEB:"$'\n'"$(cat "$temporal/cpack.txt")"
deb="$temporal/paquetes/zelvano_${ZELVANO_VERSION}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || Falla "cpack no escribió $deb: $(ls "$temporal/paquetes")"

Campo() { dpkg-deb -f "$deb" "$1"; }
[ "$(Campo Package)" = zelvano ] || Falla "Package: $(Campo Package)"
[ "$(Campo Version)" = "$ZELVANO_VERSION" ] || Falla "Version: $(Campo Version), no $ZELVANO_VERSION"
[ "$(Campo Architecture)" = "$(dpkg --print-architecture)" ] || Falla "Architecture: $(Campo Architecture)"
[ "$(Campo Maintainer)" = "Equipo de Zelvano <equipo@zelvano.example>" ] || Falla "Maintainer: $(Campo Maintainer)"
[ "$(Campo Section)" = education ] || Falla "Section: $(Campo Section)"
# Depends comes from dpkg-shlibdeps: the C and C++ runtimes and Qt's widgets
# at least, each with a minimum version.
dependencias=$(Campo Depends | tr ',' '\n' | sed 's/^ *//')
for biblioteca in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
  grep -q "^$biblioteca (>= " <<<"$dependencias" || Falla "Depends no pide una versión de $biblioteca: $(Campo Depends)"
done
grep -q '^metric geometry of the plane' <<<"$(Campo Description)" || Falla "Description: $(Campo Description)"
if Campo Description | awk 'length > 80 { largas = 1 } END { exit !largas }'; then
  Falla "Description tiene líneas de más de 80 columnas"
fi

# The service's options are a conffile: an upgrade keeps the school's own.
[ "$(dpkg-deb -I "$deb" conffiles 2>&1)" = /etc/default/zelvano-web ] ||
  Falla "conffiles: $(dpkg-deb -I "$deb" conffiles 2>&1)"

# The file list: exactly the installed tree, under /usr.
lista=$(dpkg-deb -c "$deb" | awk '{print $6}' | grep -v '/$' | LC_ALL=C sort)
if ! diferencias=$(diff <(echo "$lista") <({ ArbolEsperado | sed 's|^|./usr/|'; echo ./etc/default/zelvano-web; } | LC_ALL=C sort)); then
  Falla "la lista de ficheros del paquete no es la esperada ('<' sobra, '>' falta):"$'\n'"$diferencias"
fi

dpkg-deb -x "$deb" "$temporal/raiz"
CompruebaArbol "$temporal/raiz/usr"
for programa in zelvano zelvano-render zelvano-web; do
  file -b "$temporal/raiz/usr/$ZELVANO_BINDIR/$programa" | grep -q ', stripped' || Falla "$programa no va sin símbolos"
done

# The unpacked tool runs and draws; its picture is byte for byte the build's.
argumentos=(--metrica taxi --figura bolacentropunto --p 256,256 --q 286,266 --color 2060A0)
lecturas=$("$temporal/raiz/usr/$ZELVANO_BINDIR/zelvano-render" "${argumentos[@]}" --salida "$temporal/paquete.png") ||
  Falla "el zelvano-render desempaquetado falló"
"$construccion/zelvano-render" "${argumentos[@]}" --salida "$temporal/construccion.png" >/dev/null
file -b "$temporal/paquete.png" | grep -q '^PNG image data, 512 x 512,' || Falla "no es un PNG de 512 x 512"
cmp -s "$temporal/paquete.png" "$temporal/construccion.png" || Falla "el dibujo del paquete difiere del de la construcción"
grep -q '^distancia=' <<<"$lecturas" || Falla "faltan las lecturas: $lecturas"
echo "deb_package: $(basename "$deb"), $(stat -c %s "$deb") bytes, Depends: $(Campo Depends)"
