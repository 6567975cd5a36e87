# Shared by install_test.sh and package_test.sh: the tree a packager expects
# and the checks every copy of it must pass. CMake passes the layout in
# ZELVANO_VERSION, ZELVANO_ID, ZELVANO_LADOS (the icon sizes), ZELVANO_LECCIONES
# (the example lessons' file names) and the GNUInstallDirs folders
# ZELVANO_BINDIR, ZELVANO_DATAROOTDIR, ZELVANO_MANDIR.

Falla() {
  echo "FALLO: $*" >&2
  exit 1
}

# A validator that is missing is a fault of the machine's set-up, not a pass.
Necesita() {
  for orden in "$@"; do
    command -v "$orden" >/dev/null || Falla "falta '$orden' (scripts/setup.sh con ZELVANO_PRUEBAS=1 lo instala)"
  done
}

# Every file of the installed tree, relative to the prefix, sorted.
ArbolEsperado() {
  {
    echo "$ZELVANO_BINDIR/zelvano"
    echo "$ZELVANO_BINDIR/zelvano-render"
    echo "$ZELVANO_BINDIR/zelvano-web"
    echo "$ZELVANO_DATAROOTDIR/applications/$ZELVANO_ID.desktop"
    echo "$ZELVANO_DATAROOTDIR/metainfo/$ZELVANO_ID.metainfo.xml"
    echo "$ZELVANO_DATAROOTDIR/mime/packages/$ZELVANO_ID.xml"
    echo "$ZELVANO_DATAROOTDIR/doc/zelvano/copyright"
    echo "$ZELVANO_DATAROOTDIR/doc/zelvano/nginx/zelvano.conf"
    echo "$ZELVANO_DATAROOTDIR/doc/zelvano/school.md"
    echo "lib/systemd/system/zelvano-web.service"
    echo "$ZELVANO_MANDIR/man1/zelvano.1.gz"
    echo "$ZELVANO_MANDIR/man1/zelvano-render.1.gz"
    echo "$ZELVANO_MANDIR/man1/zelvano-web.1.gz"
    echo "$ZELVANO_MANDIR/en/man1/zelvano.1.gz"
    echo "$ZELVANO_MANDIR/en/man1/zelvano-render.1.gz"
    echo "$ZELVANO_MANDIR/en/man1/zelvano-web.1.gz"
    for lado in $ZELVANO_LADOS; do
      echo "$ZELVANO_DATAROOTDIR/icons/hicolor/${lado}x${lado}/apps/$ZELVANO_ID.png"
    done
    for leccion in $ZELVANO_LECCIONES; do
      echo "$ZELVANO_DATAROOTDIR/zelvano/lecciones/$leccion"
    done
  } | LC_ALL=C sort
}

# The service's options: under the prefix, or in /etc for a tree under /usr.
OpcionesServicio() {
  case "$1" in
    */usr) echo "${1%/usr}/etc/default/zelvano-web" ;;
    *) echo "$1/etc/default/zelvano-web" ;;
  esac
}

# Checks an installed tree under prefix $1: exactly the expected files, and
# each of them valid for what it is.
CompruebaArbol() {
  local prefijo=$1
  Necesita desktop-file-validate appstreamcli man file systemd-analyze
  local diferencias
  # The service's options lie under the prefix, unless it is /usr.
  local esperado
  esperado=$({ ArbolEsperado; case "$prefijo" in */usr) ;; *) echo etc/default/zelvano-web ;; esac; } | LC_ALL=C sort)
  if ! diferencias=$(diff <(cd "$prefijo" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort) <(echo "$esperado")); then
    Falla "el árbol instalado en $prefijo no es el esperado ('<' sobra, '>' falta):"$'\n'"$diferencias"
  fi

  for programa in zelvano zelvano-render zelvano-web; do
    local ruta="$prefijo/$ZELVANO_BINDIR/$programa"
    [ -x "$ruta" ] && file -b "$ruta" | grep -q '^ELF .* executable' || Falla "$ruta no es un ejecutable"
  done

  local entrada="$prefijo/$ZELVANO_DATAROOTDIR/applications/$ZELVANO_ID.desktop"
  local informe
  informe=$(desktop-file-validate "$entrada" 2>&1) || Falla "desktop-file-validate: $informe"
  if grep -qE 'error|warning' <<<"$informe"; then Falla "desktop-file-validate: $informe"; fi
  # The entry must start a program of this tree and name the icons it installs.
  local exec icono
  exec=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entrada")
  [ -x "$prefijo/$ZELVANO_BINDIR/$exec" ] || Falla "Exec=$exec no es un programa instalado en $ZELVANO_BINDIR"
  icono=$(sed -n 's/^Icon=//p' "$entrada")
  [ "$icono" = "$ZELVANO_ID" ] || Falla "Icon=$icono no es el icono instalado, $ZELVANO_ID"
  # A lesson opened from the file manager starts the window with it.
  grep -qx 'Exec=zelvano %f' "$entrada" || Falla "la entrada no pasa el fichero: $(grep '^Exec=' "$entrada")"
  grep -qx 'MimeType=application/x-zelvano-lesson;' "$entrada" ||
    Falla "la entrada no abre lecciones: $(grep '^MimeType=' "$entrada" || echo 'sin MimeType=')"

  # The validator only knows real top-level domains; the maker's reserved
  # .example domain is reported as a possible non-reverse-DNS id. Anything
  # else it reports, even a hint of information, fails.
  local metainfo="$prefijo/$ZELVANO_DATAROOTDIR/metainfo/$ZELVANO_ID.metainfo.xml"
  informe=$(appstreamcli validate --no-net --strict --override=cid-maybe-not-rdns=pedantic "$metainfo" 2>&1) ||
    Falla "appstreamcli validate: $informe"
  # The same across the tree: the launchable entry must be installed beside it.
  informe=$(appstreamcli validate-tree --no-net --strict --override=cid-maybe-not-rdns=pedantic "$prefijo" 2>&1) ||
    Falla "appstreamcli validate-tree: $informe"
  local publicada
  publicada=$(grep -o '<release version="[^"]*"' "$metainfo" | head -n 1 | cut -d'"' -f2)
  [ "$publicada" = "$ZELVANO_VERSION" ] ||
    Falla "la última versión de $metainfo es '$publicada', no la del proyecto, $ZELVANO_VERSION"

  # The service: its options installed, its unit valid, starting this
  # tree's zelvano-web, and exposed little (systemd's own score, 0 to 10).
  local opciones unidad raiz=/
  opciones=$(OpcionesServicio "$prefijo")
  grep -q '^ZELVANO_WEB_OPCIONES=' "$opciones" || Falla "$opciones no da ZELVANO_WEB_OPCIONES"
  unidad="$prefijo/lib/systemd/system/zelvano-web.service"
  case "$prefijo" in */usr) raiz=${prefijo%/usr} ;; esac
  grep -qx "ExecStart=${prefijo#"${raiz%/}"}/$ZELVANO_BINDIR/zelvano-web \$ZELVANO_WEB_OPCIONES" "$unidad" ||
    Falla "$unidad no arranca el zelvano-web de este árbol: $(grep ExecStart "$unidad")"
  grep -qx "EnvironmentFile=-${opciones#"${raiz%/}"}" "$unidad" || Falla "$unidad no lee $opciones"
  # verify looks for the program and the manual page on this machine: a
  # tree unpacked elsewhere is checked through a copy that names them there.
  local copia="$unidad"
  if [ "$raiz" != / ]; then
    copia=$(mktemp -d)/zelvano-web.service
    sed "s|^ExecStart=/|ExecStart=$raiz/|" "$unidad" >"$copia"
  fi
  informe=$(MANPATH="$prefijo/$ZELVANO_MANDIR" systemd-analyze verify "$copia" 2>&1) ||
    Falla "systemd-analyze verify: $informe"
  local exposicion
  exposicion=$(systemd-analyze security --offline=true --root="$raiz" "$unidad" 2>&1 | sed -n 's/.*exposure level for zelvano-web.service: \([0-9.]*\).*/\1/p')
  [ -n "$exposicion" ] && awk -v e="$exposicion" 'BEGIN { exit !(e <= 2.0) }' ||
    Falla "systemd-analyze security: exposición '${exposicion}' (más de 2.0)"
  echo "zelvano-web.service: exposure $exposicion"

  # The lessons' type: valid for shared-mime-info, and in a database built
  # from a copy of the tree, a .zelvano file is of that type.
  Necesita update-mime-database update-desktop-database gio xdg-mime
  local mime
  mime=$(mktemp -d)
  mkdir -p "$mime/share/mime/packages" "$mime/share/applications"
  cp "$prefijo/$ZELVANO_DATAROOTDIR/mime/packages/$ZELVANO_ID.xml" "$mime/share/mime/packages/"
  informe=$(update-mime-database -V "$mime/share/mime" 2>&1) || Falla "update-mime-database: $informe"
  grep -q '^application/x-zelvano-lesson:\*\.zelvano$' "$mime/share/mime/globs" ||
    Falla "la base de tipos no da *.zelvano: $(cat "$mime/share/mime/globs")"
  printf '{\n    "formato": "zelvano-leccion",\n    "version": 1\n}\n' >"$mime/clase.zelvano"
  local tipo
  tipo=$(XDG_DATA_DIRS="$mime/share" XDG_DATA_HOME="$mime/nada" gio info -a standard::content-type "$mime/clase.zelvano" 2>&1 |
    sed -n 's/.*standard::content-type: //p')
  [ "$tipo" = application/x-zelvano-lesson ] || Falla "gio ve $mime/clase.zelvano como '$tipo'"
  # As a desktop asks: every example lesson installed is of the type, and
  # the program for the type is the menu entry installed (xdg-mime reads the
  # type as a GNOME desktop does, through gio, and the entry's MimeType= from
  # the cache update-desktop-database makes).
  cp "$entrada" "$mime/share/applications/"
  update-desktop-database "$mime/share/applications" >/dev/null 2>&1 || Falla "update-desktop-database falló"
  local xdg=(env XDG_CURRENT_DESKTOP=GNOME XDG_DATA_DIRS="$mime/share" XDG_DATA_HOME="$mime/nada"
             XDG_CONFIG_HOME="$mime/nada" XDG_CONFIG_DIRS="$mime/nada")
  for leccion in $ZELVANO_LECCIONES; do
    tipo=$("${xdg[@]}" xdg-mime query filetype "$prefijo/$ZELVANO_DATAROOTDIR/zelvano/lecciones/$leccion" 2>&1)
    [ "$tipo" = application/x-zelvano-lesson ] || Falla "xdg-mime ve la lección $leccion como '$tipo'"
  done
  local programa
  programa=$("${xdg[@]}" xdg-mime query default application/x-zelvano-lesson 2>&1)
  [ "$programa" = "$ZELVANO_ID.desktop" ] || Falla "xdg-mime abre las lecciones con '$programa', no con $ZELVANO_ID.desktop"
  rm -rf "$mime"

  for lado in $ZELVANO_LADOS; do
    local png="$prefijo/$ZELVANO_DATAROOTDIR/icons/hicolor/${lado}x${lado}/apps/$ZELVANO_ID.png"
    file -b "$png" | grep -q "^PNG image data, $lado x $lado," || Falla "$png no es un PNG de $lado x $lado: $(file -b "$png")"
  done

  for pagina in man1/zelvano man1/zelvano-render man1/zelvano-web en/man1/zelvano en/man1/zelvano-render en/man1/zelvano-web; do
    local man1="$prefijo/$ZELVANO_MANDIR/$pagina.1.gz"
    # The way lintian checks pages: any warning of groff fails.
    informe=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$man1" 2>&1 >/dev/null) ||
      Falla "man $man1: $informe"
    [ -z "$informe" ] || Falla "man $man1: $informe"
    grep -q "^\.TH .*\"Zelvano $ZELVANO_VERSION\"" <<<"$(zcat "$man1")" || Falla "$man1 no lleva la versión $ZELVANO_VERSION"
  done
}
