#!/usr/bin/env bash
# Runs zelvano-render where its picture cannot be written, for PNG and PPM:
# under a file-size limit (with SIGXFSZ ignored, and with its default action,
# which would kill a program that does not ignore it),
# into a missing folder, through a path whose folder is a regular file, and
# into a read-only folder. Each time the tool must exit with status 2, say
# why in one line on standard error, print nothing on standard output, and
# leave the folder exactly as it was: no new, broken or temporary file, an
# existing target unchanged.
#
#   render_faults.sh PATH/TO/zelvano-render
set -uo pipefail
render=$1
base=$(mktemp -d)
trap 'chmod -R u+w "$base"; rm -rf "$base"' EXIT
fallos=0
pruebas=0
malo=0
falla() { echo "FALLO ($caso, $ext): $*"; malo=1; }
recorta() { local s=$1; s=${s#"${s%%[![:space:]]*}"}; printf '%s' "${s%"${s##*[![:space:]]}"}"; }

argumentos=(--metrica taxi --figura linea --p 1,1 --q 300,300)

# Root writes into read-only folders (CAP_DAC_OVERRIDE): it runs the tool
# without that capability, so the folder refuses it as it refuses a user.
sinprivilegio=()
if [ "$(id -u)" -eq 0 ]; then
  sinprivilegio=(setpriv --bounding-set=-dac_override,-dac_read_search --inh-caps=-all)
fi
mkdir -m 555 "$base/sonda"
solo_lectura=no
if "${sinprivilegio[@]}" true 2>/dev/null && ! "${sinprivilegio[@]}" sh -c ": > '$base/sonda/x'" 2>/dev/null; then
  solo_lectura=si
else
  echo "aviso: no se puede quitar el permiso de escritura aquí; se omiten los casos de carpeta de solo lectura"
fi

# Everything under a folder, with each file's size and checksum.
retrato() { (cd "$1" && find . -mindepth 1 -printf '%p %y %s ' -exec sh -c '[ -f "$1" ] && cksum < "$1" || echo' _ {} \; | sort); }

# One line per case: name | what the folder holds first | the target, under the case's folder | file-size limit.
# The limit "mitad" is half the picture's size, so the write starts and is cut short.
casos="
límite de tamaño                    | nada          | x.EXT     | mitad
límite de tamaño, destino existente | previo        | x.EXT     | mitad
límite con la señal por defecto     | previo        | x.EXT     | mitad-señal
carpeta inexistente                 | nada          | no/x.EXT  | -
camino por un fichero               | fichero       | f/x.EXT   | -
carpeta de solo lectura             | solo-lectura  | ro/x.EXT  | -
solo lectura, destino existente     | ro-previo     | ro/x.EXT  | -
"

for ext in png ppm; do
  # The picture as it should be, to know its size.
  mkdir "$base/bien-$ext"
  if ! "$render" "${argumentos[@]}" --salida "$base/bien-$ext/x.$ext" >/dev/null 2>&1; then
    caso="escritura normal"; falla "no se pudo escribir la imagen de referencia"
    pruebas=$((pruebas + 1)); fallos=$((fallos + 1)); continue
  fi
  tamano=$(stat -c %s "$base/bien-$ext/x.$ext")
  mitad=$((tamano / 2048))  # ulimit -f counts 1024-byte blocks
  [ "$mitad" -ge 1 ] || mitad=1

  n=0
  while IFS='|' read -r caso preparacion destino limite; do
    caso=$(recorta "$caso"); preparacion=$(recorta "$preparacion")
    destino=$(recorta "$destino"); limite=$(recorta "$limite")
    [ -n "$caso" ] || continue
    case $preparacion in solo-lectura | ro-previo) [ $solo_lectura = si ] || continue ;; esac
    n=$((n + 1)); pruebas=$((pruebas + 1)); malo=0
    d="$base/caso-$ext-$n"
    mkdir "$d"
    destino="$d/${destino/EXT/$ext}"
    case $preparacion in
      previo) echo "la imagen de antes" > "$destino" ;;
      fichero) echo "no soy una carpeta" > "$d/f" ;;
      solo-lectura) mkdir "$d/ro"; chmod 555 "$d/ro" ;;
      ro-previo) mkdir "$d/ro"; echo "la imagen de antes" > "$destino"; chmod 555 "$d/ro" ;;
    esac
    antes=$(retrato "$d")

    (
      trap '' XFSZ
      [ "$limite" = mitad-señal ] && trap - XFSZ
      [ "$limite" != - ] && ulimit -f "$mitad"
      exec "${sinprivilegio[@]}" "$render" "${argumentos[@]}" --salida "$destino"
    ) >"$base/stdout" 2>"$base/stderr"
    codigo=$?

    [ "$codigo" -eq 2 ] || falla "estado de salida $codigo, no 2"
    [ ! -s "$base/stdout" ] || falla "escribió en la salida estándar: $(head -c 200 "$base/stdout")"
    [ "$(wc -l < "$base/stderr")" -eq 1 ] || falla "no es un mensaje de una línea: $(cat "$base/stderr")"
    grep -q "^zelvano-render: --salida: no se puede escribir '$destino': ..*$" "$base/stderr" ||
      falla "mensaje inesperado: $(cat "$base/stderr")"
    [ "$(retrato "$d")" = "$antes" ] || falla "la carpeta cambió:"$'\n'"$antes"$'\n'"--"$'\n'"$(retrato "$d")"
    fallos=$((fallos + malo))
  done <<< "$casos"
done

# The system's reason comes in the user's language where the C library has it.
locales=${ZELVANO_LOCPATH:-}
if [ -n "$locales" ] && [ -d "$locales/es_ES.UTF-8" ]; then
  caso="motivo en español"; ext=png; pruebas=$((pruebas + 1)); malo=0
  LOCPATH=$locales LANG=es_ES.UTF-8 LC_ALL=es_ES.UTF-8 LANGUAGE= \
    "$render" "${argumentos[@]}" --salida "$base/no/x.png" >/dev/null 2>"$base/stderr"
  grep -q "no se puede escribir '$base/no/x.png': No existe el fichero o el directorio$" "$base/stderr" ||
    falla "$(cat "$base/stderr")"
  fallos=$((fallos + malo))
fi

# Standard output that takes nothing (full, or closed): the picture is
# written, but the readouts are lost, which is a failure in one line.
argumentos_ok=(--metrica taxi --figura segmento --p 10,10 --q 200,100)
for salida in lleno cerrado; do
  caso="lecturas a una salida $salida"; ext=png; pruebas=$((pruebas + 1)); malo=0
  rm -f "$base/lect.png"
  if [ $salida = lleno ]; then
    "$render" "${argumentos_ok[@]}" --salida "$base/lect.png" >/dev/full 2>"$base/stderr"
  else
    "$render" "${argumentos_ok[@]}" --salida "$base/lect.png" >&- 2>"$base/stderr"
  fi
  codigo=$?
  [ "$codigo" -eq 2 ] || falla "estado de salida $codigo, no 2"
  [ "$(wc -l < "$base/stderr")" -eq 1 ] || falla "no es un mensaje de una línea: $(cat "$base/stderr")"
  grep -q "^zelvano-render: no se pueden escribir las lecturas" "$base/stderr" || falla "$(cat "$base/stderr")"
  [ -s "$base/lect.png" ] || falla "la imagen no quedó escrita"
  fallos=$((fallos + malo))
done

# Values echoed in messages stay on one line: a radius with line breaks, a
# path with an escape sequence; a clamped radius and a failed write, one line.
caso="mensajes de una línea"; ext=png; pruebas=$((pruebas + 1)); malo=0
largo=$(printf 'x%.0s' $(seq 1 5000))
for valores in "--radio|1$(printf '\r\n')2" "--radio|$largo" "--salida|$base/no/$(printf '\033[31m').png" \
               "--radio|12 --salida $base/no/r.png"; do
  opcion=${valores%%|*}; valor=${valores#*|}
  if [ "$opcion" = --radio ] && [ "${valor#12 }" != "$valor" ]; then
    "$render" --metrica euclidea --figura bolafijadoradio --p 5,5 --radio 12 --salida "$base/no/r.png" \
      >/dev/null 2>"$base/stderr"
  elif [ "$opcion" = --radio ]; then
    "$render" --metrica euclidea --figura bolafijadoradio --p 5,5 --radio "$valor" --salida "$base/r.png" \
      >/dev/null 2>"$base/stderr"
  else
    "$render" "${argumentos_ok[@]}" --salida "$valor" >/dev/null 2>"$base/stderr"
  fi
  [ "$(wc -l < "$base/stderr")" -eq 1 ] || falla "$opcion: no es un mensaje de una línea: $(head -c 300 "$base/stderr")"
  [ "$(wc -c < "$base/stderr")" -lt 300 ] || falla "$opcion: mensaje demasiado largo"
  ! grep -q $'\033' "$base/stderr" || falla "$opcion: una secuencia de escape llega al terminal"
done
fallos=$((fallos + malo))

# A target that is a symbolic link is written through: the link stays, the
# file it names (relative to the link's folder) gets the picture.
caso="destino enlace simbólico"; ext=png; pruebas=$((pruebas + 1)); malo=0
mkdir -p "$base/enl/real"
ln -s real/x.png "$base/enl/enlace.png"
"$render" "${argumentos_ok[@]}" --salida "$base/enl/enlace.png" >/dev/null 2>&1 || falla "estado de salida $?"
[ -L "$base/enl/enlace.png" ] || falla "el enlace se convirtió en un fichero"
[ -s "$base/enl/real/x.png" ] || falla "el fichero enlazado no recibió la imagen"
[ "$(ls -A "$base/enl/real")" = x.png ] || falla "quedaron ficheros: $(ls -A "$base/enl/real")"
fallos=$((fallos + malo))

# A target that is no regular file (a pipe, a device through a link) or is
# read-only is refused, status 2, and stays what it was; the message gives
# the whole path, however long.
caso="destino que no es un fichero normal"; ext=png; pruebas=$((pruebas + 1)); malo=0
mkdir -p "$base/raros"
mkfifo "$base/raros/tubo.png"
ln -s /dev/null "$base/raros/nulo.png"
echo "la imagen de antes" > "$base/raros/leer.png"; chmod 444 "$base/raros/leer.png"
hondo="$base/raros/$(printf 'carpeta-de-nombre-largo%.0s/' 1 2 3 4)"
mkdir -p "$hondo"; mkfifo "$hondo/tubo.png"
for destino in "$base/raros/tubo.png" "$base/raros/nulo.png" "$base/raros/leer.png" "$hondo/tubo.png"; do
  "$render" "${argumentos_ok[@]}" --salida "$destino" >/dev/null 2>"$base/stderr"
  estado=$?
  [ "$estado" -eq 2 ] || falla "$destino: estado de salida $estado"
  grep -qF "'$destino'" "$base/stderr" || falla "$destino: el mensaje no da la ruta entera: $(cat "$base/stderr")"
done
[ -p "$base/raros/tubo.png" ] && [ -L "$base/raros/nulo.png" ] || falla "un destino raro fue reemplazado"
[ "$(cat "$base/raros/leer.png")" = "la imagen de antes" ] || falla "se reemplazó un fichero de solo lectura"
[ "$(ls -A "$base/raros" | wc -l)" -eq 4 ] || falla "quedaron ficheros: $(ls -A "$base/raros")"
fallos=$((fallos + malo))

# A sheet opens Qt; Qt's own warnings (no XDG_RUNTIME_DIR) are not printed.
caso="hoja sin XDG_RUNTIME_DIR"; ext=png; pruebas=$((pruebas + 1)); malo=0
env -u XDG_RUNTIME_DIR "$render" --hoja --metricas taxi --figura segmento --p 10,10 --q 200,100 \
  --salida "$base/hoja.png" >/dev/null 2>"$base/stderr" || falla "estado de salida $?"
[ ! -s "$base/stderr" ] || falla "escribió en la salida de error: $(cat "$base/stderr")"
fallos=$((fallos + malo))

echo "$((pruebas - fallos)) passed, $fallos failed"
[ "$fallos" -eq 0 ]
