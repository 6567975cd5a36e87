#!/usr/bin/env bash
# Runs zelvano-render where its picture cannot be written, for PNG and PPM:
# under a file-size limit (as `ulimit -f` with SIGXFSZ ignored gives a user),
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
      [ "$limite" = mitad ] && ulimit -f "$mitad"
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

echo "$((pruebas - fallos)) passed, $fallos failed"
[ "$fallos" -eq 0 ]
