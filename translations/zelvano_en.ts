<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>Catalogo</name>
    <message>
        <source>De Correos</source>
        <translation>Post Office</translation>
    </message>
    <message>
        <source>Radial</source>
        <translation>Radial</translation>
    </message>
    <message>
        <source>Del Ascensor</source>
        <translation>Elevator</translation>
    </message>
    <message>
        <source>Euclídea</source>
        <translation>Euclidean</translation>
    </message>
    <message>
        <source>Del Taxi</source>
        <translation>Taxicab</translation>
    </message>
    <message>
        <source>DelAjedrez</source>
        <translation>Chessboard</translation>
    </message>
    <message>
        <source>Discreta</source>
        <translation>Discrete</translation>
    </message>
    <message>
        <source>Plano Hiperbólico</source>
        <translation>Hyperbolic Plane</translation>
    </message>
    <message>
        <source>Región en Meseta</source>
        <translation>Plateau Region</translation>
    </message>
    <message>
        <source>Toro Llano</source>
        <translation>Flat Torus</translation>
    </message>
    <message>
        <source>Puerta</source>
        <translation>Door</translation>
    </message>
    <message>
        <source>Tira Perdida</source>
        <translation>Lost Strip</translation>
    </message>
    <message>
        <source>Bola Fijado el Radio</source>
        <translation>Ball of Fixed Radius</translation>
    </message>
    <message>
        <source>Bola Centro-Punto</source>
        <translation>Ball Center-Point</translation>
    </message>
    <message>
        <source>Segmento</source>
        <translation>Segment</translation>
    </message>
    <message>
        <source>Línea</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Tierra-Mar</source>
        <translation>Land-Sea</translation>
    </message>
</context>
<context>
    <name>Fichero</name>
    <message>
        <source>no es un fichero normal (es una tubería, un dispositivo o un zócalo)</source>
        <translation>is not a regular file (it is a pipe, a device or a socket)</translation>
    </message>
    <message>
        <source>el fichero es de solo lectura</source>
        <translation>the file is read-only</translation>
    </message>
</context>
<context>
    <name>Hoja</name>
    <message>
        <source>no hay ninguna métrica que dibujar</source>
        <translation>there is no metric to draw</translation>
    </message>
    <message>
        <source>una métrica de la lista no está disponible</source>
        <translation>a metric of the list is not available</translation>
    </message>
    <message>
        <source>la escala debe ser 1, 2, 4 u 8</source>
        <translation>the scale must be 1, 2, 4 or 8</translation>
    </message>
    <message>
        <source>la hoja tendría %1 x %2 píxeles, más de los 64 millones que admite; pruebe con una escala menor o menos métricas</source>
        <translation>the sheet would have %1 x %2 pixels, more than the 64 million it allows; try a smaller scale or fewer metrics</translation>
    </message>
    <message>
        <source>los rótulos de la hoja necesitan una QGuiApplication</source>
        <translation>the sheet&apos;s captions need a QGuiApplication</translation>
    </message>
    <message>
        <source>no hay memoria para una hoja de %1 x %2 píxeles</source>
        <translation>there is no memory for a sheet of %1 x %2 pixels</translation>
    </message>
    <message>
        <source>no hay memoria para ampliar la hoja</source>
        <translation>there is no memory to enlarge the sheet</translation>
    </message>
</context>
<context>
    <name>Leccion</name>
    <message>
        <source>falta el campo &quot;%1&quot;</source>
        <translation>the field &quot;%1&quot; is missing</translation>
    </message>
    <message>
        <source>&quot;%1&quot; debe ser true o false</source>
        <translation>&quot;%1&quot; must be true or false</translation>
    </message>
    <message>
        <source>&quot;%1&quot; debe ser un texto</source>
        <translation>&quot;%1&quot; must be a text</translation>
    </message>
    <message>
        <source>&quot;%1&quot; pasa de %2 caracteres</source>
        <translation>&quot;%1&quot; is longer than %2 characters</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: métrica desconocida &apos;%2&apos;</source>
        <translation>&quot;%1&quot;: unknown metric &apos;%2&apos;</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: figura desconocida &apos;%2&apos;</source>
        <translation>&quot;%1&quot;: unknown figure &apos;%2&apos;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; debe ser un objeto con &quot;pixel&quot; o &quot;plano&quot;</source>
        <translation>&quot;%1&quot; must be an object with &quot;pixel&quot; or &quot;plano&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: el píxel debe ser [X, Y], enteros de 0 a 511</source>
        <translation>&quot;%1&quot;: the pixel must be [X, Y], whole numbers from 0 to 511</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: el punto queda fuera del dibujo (%2)</source>
        <translation>&quot;%1&quot;: the point lies outside the picture (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; debe ser un color &quot;#AARRGGBB&quot;</source>
        <translation>&quot;%1&quot; must be a colour &quot;#AARRGGBB&quot;</translation>
    </message>
    <message>
        <source>pasa de %1 bytes: no es una lección</source>
        <translation>is larger than %1 bytes: not a lesson</translation>
    </message>
    <message>
        <source>no es una lección de Zelvano (no es JSON válido: %1, en el byte %2)</source>
        <translation>is not a Zelvano lesson (not valid JSON: %1, at byte %2)</translation>
    </message>
    <message>
        <source>no es una lección de Zelvano (le falta &quot;formato&quot;: &quot;%1&quot;)</source>
        <translation>is not a Zelvano lesson (it lacks &quot;formato&quot;: &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>&quot;version&quot; debe ser un número entero desde 1</source>
        <translation>&quot;version&quot; must be a whole number from 1 on</translation>
    </message>
    <message>
        <source>es de una versión más nueva del formato (%1); esta versión de Zelvano lee hasta la %2</source>
        <translation>was written in a newer version of the format (%1); this version of Zelvano reads up to version %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; debe ser una lista de figuras</source>
        <translation>&quot;%1&quot; must be a list of figures</translation>
    </message>
    <message>
        <source>tiene %1 figuras conservadas; se leen %2 como mucho</source>
        <translation>has %1 kept figures; at most %2 are read</translation>
    </message>
    <message>
        <source>&quot;%1&quot; debe ser un objeto</source>
        <translation>&quot;%1&quot; must be an object</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: el semiplano hiperbólico no comparte el dibujo con las demás métricas</source>
        <translation>&quot;%1&quot;: the hyperbolic half-plane cannot share a picture with the other metrics</translation>
    </message>
    <message>
        <source>&quot;%1&quot; debe ser un número mayor que 0 y hasta 10</source>
        <translation>&quot;%1&quot; must be a number above 0 and at most 10</translation>
    </message>
    <message>
        <source>&quot;%1&quot; debe ser un número mayor que 0 y hasta 1000000</source>
        <translation>&quot;%1&quot; must be a number above 0 and at most 1000000</translation>
    </message>
    <message>
        <source>&quot;%1&quot; debe ser &quot;aleatorio&quot;, &quot;fijos&quot; o &quot;elegido&quot;</source>
        <translation>&quot;%1&quot; must be &quot;aleatorio&quot;, &quot;fijos&quot; or &quot;elegido&quot;</translation>
    </message>
    <message>
        <source>el enlace es demasiado largo para una lección</source>
        <translation>the link is too long for a lesson</translation>
    </message>
    <message>
        <source>el enlace no lleva una lección (está cortado o mal copiado)</source>
        <translation>the link holds no lesson (it is cut short or miscopied)</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>x=</source>
        <translation>x=</translation>
    </message>
    <message>
        <source>y=</source>
        <translation>y=</translation>
    </message>
    <message>
        <source>Distancia</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Radio Bola</source>
        <translation>Ball Radius</translation>
    </message>
    <message>
        <source>Información</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Preferencias</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>Métricas</source>
        <translation>Metrics</translation>
    </message>
    <message>
        <source>Imagen</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Ver</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Sobre Zelvano</source>
        <translation>About Zelvano</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Guardar imagen...</source>
        <translation>Save picture...</translation>
    </message>
    <message>
        <source>Copiar imagen</source>
        <translation>Copy picture</translation>
    </message>
    <message>
        <source>Hoja de métricas...</source>
        <translation>Sheet of metrics...</translation>
    </message>
    <message>
        <source>Conservar figuras</source>
        <translation>Keep figures</translation>
    </message>
    <message>
        <source>Borrar figuras</source>
        <translation>Erase figures</translation>
    </message>
    <message>
        <source>Puntos exactos...</source>
        <translation>Exact points...</translation>
    </message>
    <message>
        <source>Color de figura...</source>
        <translation>Figure color...</translation>
    </message>
    <message>
        <source>Aleatorio</source>
        <translation>Random</translation>
    </message>
    <message>
        <source>Colores fijos</source>
        <translation>Fixed colors</translation>
    </message>
    <message>
        <source>Cuadrícula</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>Puntos exactos</source>
        <translation>Exact Points</translation>
    </message>
    <message>
        <source>x =</source>
        <translation>x =</translation>
    </message>
    <message>
        <source>y =</source>
        <translation>y =</translation>
    </message>
    <message>
        <source>Coordenadas del plano, con punto o coma decimal. Cada punto se lleva al píxel más cercano (%1).</source>
        <translation>Coordinates of the plane, with a decimal point or comma. Each point is taken to the nearest pixel (%1).</translation>
    </message>
    <message>
        <source> La bola de radio fijo solo necesita su centro; el radio es el de Radio Bola.</source>
        <translation> The ball of fixed radius needs only its center; the radius is the one in Ball Radius.</translation>
    </message>
    <message>
        <source>Dibujar</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>Ampliación %1x</source>
        <translation>Zoom %1x</translation>
    </message>
    <message>
        <source>Ampliar</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Reducir</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Guardar imagen</source>
        <translation>Save Picture</translation>
    </message>
    <message>
        <source>Hoja de métricas</source>
        <translation>Sheet of Metrics</translation>
    </message>
    <message>
        <source>Color de figura</source>
        <translation>Figure Color</translation>
    </message>
    <message>
        <source>Escala:</source>
        <translation>Scale:</translation>
    </message>
    <message>
        <source>%1x  (%2 x %3 píxeles)</source>
        <translation>%1x  (%2 x %3 pixels)</translation>
    </message>
    <message>
        <source>No hay memoria para la imagen ampliada.</source>
        <translation>There is no memory for the enlarged picture.</translation>
    </message>
    <message>
        <source>No se pudo hacer la hoja de métricas:

%1</source>
        <translation>Could not make the sheet of metrics:

%1</translation>
    </message>
    <message>
        <source>Acerca de...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Zelvano</source>
        <translation>Zelvano</translation>
    </message>
    <message>
        <source>Equipo de Zelvano</source>
        <translation>The Zelvano Team</translation>
    </message>
    <message>
        <source>Colaboradores de Zelvano</source>
        <translation>Zelvano Contributors</translation>
    </message>
    <message>
        <source>Taller de Geometría Métrica Zelvano</source>
        <translation>Zelvano Metric Geometry Workshop</translation>
    </message>
    <message>
        <source>Calle del Compás 7, 28000 Madrid</source>
        <translation>Calle del Compás 7, 28000 Madrid</translation>
    </message>
    <message>
        <source>Madrid, España</source>
        <translation>Madrid, Spain</translation>
    </message>
    <message>
        <source>email: contacto@zelvano.example</source>
        <translation>email: contacto@zelvano.example</translation>
    </message>
    <message>
        <source>Zelvano se distribuye bajo la licencia GNU GPL, versión 3 o posterior.</source>
        <translation>Zelvano is distributed under the GNU GPL license, version 3 or later.</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Se perdió la conexión con el servidor: recargue la página para empezar de nuevo.</source>
        <translation>The connection to the server was lost: reload the page to start again.</translation>
    </message>
    <message>
        <source>Este navegador no deja copiar imágenes aquí: use Guardar imagen.</source>
        <translation>This browser does not allow copying pictures here: use Save picture.</translation>
    </message>
</context>
<context>
    <name>Puntos</name>
    <message>
        <source>Falta la %1 del %2.</source>
        <translation>The %1 of the %2 is missing.</translation>
    </message>
    <message>
        <source>La %1 del %2 no es un número: &apos;%3&apos;.</source>
        <translation>The %1 of the %2 is not a number: &apos;%3&apos;.</translation>
    </message>
    <message>
        <source>El %1 (%2, %3) cae fuera del dibujo: %4.</source>
        <translation>The %1 (%2, %3) falls outside the picture: %4.</translation>
    </message>
    <message>
        <source>Centro</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>Punto</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Extremo p</source>
        <translation>End p</translation>
    </message>
    <message>
        <source>Extremo q</source>
        <translation>End q</translation>
    </message>
    <message>
        <source>Punto p</source>
        <translation>Point p</translation>
    </message>
    <message>
        <source>Punto q</source>
        <translation>Point q</translation>
    </message>
    <message>
        <source>píxel (%1, %2) = (%3, %4)</source>
        <translation>pixel (%1, %2) = (%3, %4)</translation>
    </message>
    <message>
        <source>x de %1 a %2, y de %3 a %4</source>
        <translation>x from %1 to %2, y from %3 to %4</translation>
    </message>
    <message>
        <source> (y = 0 es el borde del semiplano, fuera de él)</source>
        <translation> (y = 0 is the edge of the half-plane, outside it)</translation>
    </message>
</context>
<context>
    <name>Render</name>
    <message>
        <source>uso: zelvano-render --metrica M --figura F --p X,Y [--q X,Y] [--radio R]
                    [--color RRGGBB|AARRGGBB] [--mapa] [--cuadricula]
                    [--escala 1|2|4|8] [--idioma es|en] --salida FICHERO.png|FICHERO.ppm|-
     zelvano-render --hoja [--metricas M1,M2,...] --figura F --p X,Y [--q X,Y]
                    [--radio R] [--color C] [--cuadricula] [--escala N]
                    [--idioma es|en] --salida FICHERO|-
     zelvano-render --help | --version
En lugar de --p y --q, --pm X,Y y --qm X,Y dan los puntos en coordenadas del
plano (punto decimal), llevados al píxel más cercano: --pm 0,0 es el origen.
Varias figuras en un dibujo: cada --figura empieza una, con sus --metrica, --p,
--q, --pm, --qm, --radio y --color detrás; lo dado antes del primer --figura vale
para todas.
Con --salida - el PNG va a la salida estándar y las lecturas a la de error.
</source>
        <translation>usage: zelvano-render --metrica M --figura F --p X,Y [--q X,Y] [--radio R]
                      [--color RRGGBB|AARRGGBB] [--mapa] [--cuadricula]
                      [--escala 1|2|4|8] [--idioma es|en] --salida FILE.png|FILE.ppm|-
       zelvano-render --hoja [--metricas M1,M2,...] --figura F --p X,Y [--q X,Y]
                      [--radio R] [--color C] [--cuadricula] [--escala N]
                      [--idioma es|en] --salida FILE|-
       zelvano-render --help | --version
Instead of --p and --q, --pm X,Y and --qm X,Y give the points in coordinates of
the plane (decimal point), taken to the nearest pixel: --pm 0,0 is the origin.
Several figures in one picture: each --figura starts one, with its --metrica,
--p, --q, --pm, --qm, --radio and --color after it; what is given before the
first --figura holds for all of them.
With --salida - the PNG goes to standard output and the readouts to standard error.
</translation>
    </message>
    <message>
        <source>--metrica: métrica desconocida %1</source>
        <translation>--metrica: unknown metric %1</translation>
    </message>
    <message>
        <source>--figura: figura desconocida %1</source>
        <translation>--figura: unknown figure %1</translation>
    </message>
    <message>
        <source>%1: se esperaba X,Y con X e Y enteros de 0 a 511, no %2</source>
        <translation>%1: expected X,Y with X and Y whole numbers from 0 to 511, not %2</translation>
    </message>
    <message>
        <source>%1: se esperaba X,Y con X e Y números con punto decimal, no %2</source>
        <translation>%1: expected X,Y with X and Y numbers with a decimal point, not %2</translation>
    </message>
    <message>
        <source>%1: el punto %2 cae fuera del dibujo: %3</source>
        <translation>%1: the point %2 falls outside the picture: %3</translation>
    </message>
    <message>
        <source>--color: se esperaba RRGGBB o AARRGGBB en hexadecimal, no %1</source>
        <translation>--color: expected RRGGBB or AARRGGBB in hexadecimal, not %1</translation>
    </message>
    <message>
        <source>--color: el color debe ser opaco (alfa FF), no %1</source>
        <translation>--color: the color must be opaque (alpha FF), not %1</translation>
    </message>
    <message>
        <source>%1: dado más de una vez</source>
        <translation>%1: given more than once</translation>
    </message>
    <message>
        <source>argumento desconocido %1 (zelvano-render --help muestra el uso)</source>
        <translation>unknown argument %1 (zelvano-render --help shows the usage)</translation>
    </message>
    <message>
        <source>%1 necesita un valor</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>--idioma: se esperaba es o en, no %1</source>
        <translation>--idioma: expected es or en, not %1</translation>
    </message>
    <message>
        <source>figura %1: %2</source>
        <translation>figure %1: %2</translation>
    </message>
    <message>
        <source>--metrica no va con --hoja (para elegir métricas, --metricas)</source>
        <translation>--metrica does not go with --hoja (to choose metrics, --metricas)</translation>
    </message>
    <message>
        <source>--hoja dibuja una sola figura</source>
        <translation>--hoja draws a single figure</translation>
    </message>
    <message>
        <source>--mapa no va con --hoja (cada celda se dibuja sobre blanco)</source>
        <translation>--mapa does not go with --hoja (each cell is drawn on white)</translation>
    </message>
    <message>
        <source>--metricas solo va con --hoja</source>
        <translation>--metricas goes only with --hoja</translation>
    </message>
    <message>
        <source>%1 y %2 no van juntas: el píxel o el punto del plano</source>
        <translation>%1 and %2 do not go together: the pixel or the point of the plane</translation>
    </message>
    <message>
        <source>falta %1</source>
        <translation>%1 is missing</translation>
    </message>
    <message>
        <source>%1: métrica desconocida %2</source>
        <translation>%1: unknown metric %2</translation>
    </message>
    <message>
        <source>--metricas: %1 está más de una vez</source>
        <translation>--metricas: %1 is there more than once</translation>
    </message>
    <message>
        <source>%1: la hoja mezcla el semiplano de hiperbolica con el marco de las demás métricas; use --p y --q, o --metricas</source>
        <translation>%1: the sheet mixes the half-plane of hiperbolica with the frame of the other metrics; use --p and --q, or --metricas</translation>
    </message>
    <message>
        <source>--metrica: hiperbolica tiene otro marco y no se mezcla con otras métricas en un dibujo</source>
        <translation>--metrica: hiperbolica has another frame and does not mix with other metrics in one picture</translation>
    </message>
    <message>
        <source>--escala: se esperaba 1, 2, 4 u 8, no %1</source>
        <translation>--escala: expected 1, 2, 4 or 8, not %1</translation>
    </message>
    <message>
        <source>--escala: una hoja de %1 métricas a %2x tendría %3 x %4 píxeles, más de 64 millones</source>
        <translation>--escala: a sheet of %1 metrics at %2x would have %3 x %4 pixels, more than 64 million</translation>
    </message>
    <message>
        <source>--salida: el fichero debe terminar en .png o .ppm, no %1</source>
        <translation>--salida: the file must end in .png or .ppm, not %1</translation>
    </message>
    <message>
        <source>--escala: no hay memoria para la imagen ampliada</source>
        <translation>--escala: there is no memory for the enlarged picture</translation>
    </message>
    <message>
        <source>--salida: no se puede escribir en la salida estándar: %1</source>
        <translation>--salida: cannot write to standard output: %1</translation>
    </message>
    <message>
        <source>--salida: no se puede escribir %1: %2</source>
        <translation>--salida: cannot write %1: %2</translation>
    </message>
    <message>
        <source>no se pueden escribir las lecturas en la salida estándar: %1</source>
        <translation>cannot write the readouts to standard output: %1</translation>
    </message>
</context>
<context>
    <name>TVentanaPrincipal</name>
    <message>
        <source>Idioma</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>VentanaPrincipal</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Imagen PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Imagen PPM (*.ppm)</source>
        <translation>PPM image (*.ppm)</translation>
    </message>
    <message>
        <source>No se pudo guardar la imagen en
%1

%2</source>
        <translation>Could not save the picture in
%1

%2</translation>
    </message>
    <message>
        <source>No cabe en esta pantalla</source>
        <translation>Does not fit on this screen</translation>
    </message>
</context>
<context>
    <name>Textos</name>
    <message>
        <source>versión %1 (Marzo 2014)</source>
        <translation>version %1 (March 2014)</translation>
    </message>
    <message>
        <source>Sea  d: R^2 --&gt; R una funcion distancia. Si  p, q son dos puntos de R^2,<byte value="xd"/>
decimos que un punto  x de R^2 pertenece al segmento definido por p  y  q si<byte value="xd"/>
d(p,x) + d(x,q) = d(p,q). Y, si p &lt;&gt; q, decimos que  x pertenece a la linea<byte value="xd"/>
definida por p y q si  x pertenece al segmento definido por p y q; o bien p<byte value="xd"/>
pertenece al definido por x y q; o bien q pertenece al definido por x  y  p.</source>
        <translation>Let  d: R^2 --&gt; R be a distance function. If  p, q are two points of R^2,<byte value="xd"/>
we say that a point  x of R^2 belongs to the segment defined by p  and  q if<byte value="xd"/>
d(p,x) + d(x,q) = d(p,q). And, if p &lt;&gt; q, we say that  x belongs to the line<byte value="xd"/>
defined by p and q if  x belongs to the segment defined by p and q; or p<byte value="xd"/>
belongs to the one defined by x and q; or q to the one defined by x  and  p.</translation>
    </message>
    <message>
        <source>if   p = q    then<byte value="xd"/>
  d(p,q):= 0<byte value="xd"/>
else<byte value="xd"/>
  d(p,q):= 1</source>
        <translation>if   p = q    then<byte value="xd"/>
  d(p,q):= 0<byte value="xd"/>
else<byte value="xd"/>
  d(p,q):= 1</translation>
    </message>
    <message>
        <source>e(p,q) = sqrt( (p1-q1)^2 + (p2-q2)^2 )</source>
        <translation>e(p,q) = sqrt( (p1-q1)^2 + (p2-q2)^2 )</translation>
    </message>
    <message>
        <source>if  p1 = q1  then<byte value="xd"/>
  d(p,q):= | p2 - q2 |<byte value="xd"/>
else <byte value="xd"/>
  d(p,q):= | p2 | + | q1 - p1 | + | q2 |</source>
        <translation>if  p1 = q1  then<byte value="xd"/>
  d(p,q):= | p2 - q2 |<byte value="xd"/>
else <byte value="xd"/>
  d(p,q):= | p2 | + | q1 - p1 | + | q2 |</translation>
    </message>
    <message>
        <source>if   p = q  then<byte value="xd"/>
  d(p,q):= 0<byte value="xd"/>
else<byte value="xd"/>
  d(p,q):= e(0,p) + e(0,q)<byte value="xd"/>
( e  denota la distancia euclidiana )</source>
        <translation>if   p = q  then<byte value="xd"/>
  d(p,q):= 0<byte value="xd"/>
else<byte value="xd"/>
  d(p,q):= e(0,p) + e(0,q)<byte value="xd"/>
( e  denotes the Euclidean distance )</translation>
    </message>
    <message>
        <source>d(p,q):= | p1 - q1 | + | p2 - q2 |</source>
        <translation>d(p,q):= | p1 - q1 | + | p2 - q2 |</translation>
    </message>
    <message>
        <source>d(p,q):= sqrt(2) * Max ( |p1 - q1| , |p2 - q2| )</source>
        <translation>d(p,q):= sqrt(2) * Max ( |p1 - q1| , |p2 - q2| )</translation>
    </message>
    <message>
        <source>if  p1 = q1   then<byte value="xd"/>
  d(p,q):= ln(p2/q2) |<byte value="xd"/>
else begin<byte value="xd"/>
  c := (q2^2 - p2^2 + q1^2 - p1^2) / (2 (q1 -p1));<byte value="xd"/>
  r := sqrt((p1-c)^2 + p2^2);<byte value="xd"/>
  d(p,q):= | ln(q2(p1-c+r)/(p2(q1-c+r)))|<byte value="xd"/>
end;</source>
        <translation>if  p1 = q1   then<byte value="xd"/>
  d(p,q):= ln(p2/q2) |<byte value="xd"/>
else begin<byte value="xd"/>
  c := (q2^2 - p2^2 + q1^2 - p1^2) / (2 (q1 -p1));<byte value="xd"/>
  r := sqrt((p1-c)^2 + p2^2);<byte value="xd"/>
  d(p,q):= | ln(q2(p1-c+r)/(p2(q1-c+r)))|<byte value="xd"/>
end;</translation>
    </message>
    <message>
        <source>if  ( |p1|&lt;= 1 and |p2|&lt;= 1 )  xor  ( |q1|&lt;= 1 and |q2|&lt;= 1 )  then<byte value="xd"/>
  d(p,q):= e(p,q)+2<byte value="xd"/>
else <byte value="xd"/>
  d(p,q):= e(p,q)<byte value="xd"/>
( e  denota la distancia euclidiana )</source>
        <translation>if  ( |p1|&lt;= 1 and |p2|&lt;= 1 )  xor  ( |q1|&lt;= 1 and |q2|&lt;= 1 )  then<byte value="xd"/>
  d(p,q):= e(p,q)+2<byte value="xd"/>
else <byte value="xd"/>
  d(p,q):= e(p,q)<byte value="xd"/>
( e  denotes the Euclidean distance )</translation>
    </message>
    <message>
        <source>Tiempo minimo para ir de un punto a otro, siendo 2 la velocidad para y&lt;=0, y 1 para y&gt;0<byte value="xd"/>
Esas velocidades podrian ser las de ir por tierra o por mar.</source>
        <translation>Shortest time to go from one point to another, the speed being 2 for y&lt;=0, and 1 for y&gt;0<byte value="xd"/>
Those speeds could be those of going by land or by sea.</translation>
    </message>
    <message>
        <source>Se supone que el rectangulo fijado tiene sus lados paralelos identificados para formar un toro llano.</source>
        <translation>The fixed rectangle is taken to have its parallel sides identified so as to form a flat torus.</translation>
    </message>
    <message>
        <source>if (p1&lt;0 and q1&gt;=0) or (q1&lt;0 and p1&gt;=0)  then<byte value="xd"/>
  d(p,q):= e(p,0) + e(q,0) <byte value="xd"/>
else<byte value="xd"/>
  d(p,q):=e(p,q)<byte value="xd"/>
( e  denota la metrica euclidiana )</source>
        <translation>if (p1&lt;0 and q1&gt;=0) or (q1&lt;0 and p1&gt;=0)  then<byte value="xd"/>
  d(p,q):= e(p,0) + e(q,0) <byte value="xd"/>
else<byte value="xd"/>
  d(p,q):=e(p,q)<byte value="xd"/>
( e  denotes the Euclidean metric )</translation>
    </message>
    <message>
        <source>if  (p1&lt;0 and q1&gt;=0) or (q1 &lt;0 and p1&gt;=0) then<byte value="xd"/>
  d(p,q):= sqrt((|q1-p1|+2)^2 + (p2-q2)^2)<byte value="xd"/>
else <byte value="xd"/>
  d(p,q):= e(p,q)<byte value="xd"/>
( e  denota la metrica euclidiana )</source>
        <translation>if  (p1&lt;0 and q1&gt;=0) or (q1 &lt;0 and p1&gt;=0) then<byte value="xd"/>
  d(p,q):= sqrt((|q1-p1|+2)^2 + (p2-q2)^2)<byte value="xd"/>
else <byte value="xd"/>
  d(p,q):= e(p,q)<byte value="xd"/>
( e  denotes the Euclidean metric )</translation>
    </message>
    <message>
        <source>if   p||q  then<byte value="xd"/>
  d(p,q):= e(p,q)<byte value="xd"/>
else<byte value="xd"/>
  d(p,q) = e(p,0) + e(0,q)<byte value="xd"/>
( e  denota la metrica euclidiana )</source>
        <translation>if   p||q  then<byte value="xd"/>
  d(p,q):= e(p,q)<byte value="xd"/>
else<byte value="xd"/>
  d(p,q) = e(p,0) + e(0,q)<byte value="xd"/>
( e  denotes the Euclidean metric )</translation>
    </message>
    <message>
        <source>Se dibuja la bola cuyo radio es el fijado en la ventana &apos;Radio Bola&apos; y centrada en el punto donde se suelta el raton.</source>
        <translation>Draws the ball whose radius is the one set in the &apos;Ball Radius&apos; box, centered at the point where the mouse is released.</translation>
    </message>
    <message>
        <source>Se dibuja la bola centrada en el punto donde se pique el raton por primera vez y cuyo radio es la distancia hasta el punto donde se suelte.</source>
        <translation>Draws the ball centered at the point where the mouse is first pressed, whose radius is the distance to the point where it is released.</translation>
    </message>
    <message>
        <source>Se dibuja el segmento que une el punto donde se aprieta el raton con el punto donde se suelta.</source>
        <translation>Draws the segment joining the point where the mouse is pressed to the point where it is released.</translation>
    </message>
    <message>
        <source>Se dibuja la linea determinada por el punto donde se aprieta el raton y el punto donde se suelta.</source>
        <translation>Draws the line determined by the point where the mouse is pressed and the point where it is released.</translation>
    </message>
    <message>
        <source>Falta o no es valido el valor para el Radio de la bola.</source>
        <translation>The value for the Radius of the ball is missing or not valid.</translation>
    </message>
    <message>
        <source>10 es el máximo valor permitido para el radio</source>
        <translation>10 is the largest value allowed for the radius</translation>
    </message>
    <message>
        <source>El radio de la bola debe ser mayor o igual que cero.</source>
        <translation>The radius of the ball must be greater than or equal to zero.</translation>
    </message>
    <message>
        <source>Figuras conservadas borradas: en el otro marco sus coordenadas serían otros puntos.</source>
        <translation>Kept figures erased: in the other frame their coordinates would be other points.</translation>
    </message>
    <message>
        <source>bola r=</source>
        <translation>ball r=</translation>
    </message>
    <message>
        <source>segmento</source>
        <translation>segment</translation>
    </message>
    <message>
        <source>línea</source>
        <translation>line</translation>
    </message>
    <message>
        <source>Mapa de distancias</source>
        <translation>Distance map</translation>
    </message>
    <message>
        <source>paso</source>
        <translation>step</translation>
    </message>
    <message>
        <source>sin distancia finita</source>
        <translation>no finite distance</translation>
    </message>
    <message>
        <source>calculando</source>
        <translation>computing</translation>
    </message>
    <message>
        <source>pulse en el dibujo</source>
        <translation>click on the picture</translation>
    </message>
    <message>
        <source>Deshacer</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Rehacer</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>conservar figura</source>
        <translation>keep figure</translation>
    </message>
    <message>
        <source>borrar figuras</source>
        <translation>erase figures</translation>
    </message>
    <message>
        <source>activar Conservar figuras</source>
        <translation>turn on Keep figures</translation>
    </message>
    <message>
        <source>desactivar Conservar figuras</source>
        <translation>turn off Keep figures</translation>
    </message>
    <message>
        <source>métrica </source>
        <translation>metric </translation>
    </message>
    <message>
        <source>figura </source>
        <translation>figure </translation>
    </message>
    <message>
        <source>mostrar el mapa de distancias</source>
        <translation>show the distance map</translation>
    </message>
    <message>
        <source>quitar el mapa de distancias</source>
        <translation>hide the distance map</translation>
    </message>
</context>
<context>
    <name>Ventana</name>
    <message>
        <source>uso: zelvano [--help | --version] [opciones de Qt]

Geometría métrica del plano: elija una de trece métricas y arrastre el ratón
sobre el dibujo para ver sus bolas, segmentos y líneas (man zelvano).

  --help      esta ayuda
  --version   la versión
</source>
        <translation>usage: zelvano [--help | --version] [Qt options]

The metric geometry of the plane: pick one of thirteen metrics and drag the
mouse over the picture to see its balls, segments and lines (man zelvano).

  --help      this help
  --version   the version
</translation>
    </message>
</context>
<context>
    <name>Web</name>
    <message>
        <source>no se puede escuchar en %1, puerto %2 (¿está ocupado?)</source>
        <translation>cannot listen on %1, port %2 (is it taken?)</translation>
    </message>
    <message>
        <source>Zelvano está en la red. Los alumnos pueden abrir cualquiera de estas direcciones:</source>
        <translation>Zelvano is on the network. The students can open any of these addresses:</translation>
    </message>
    <message>
        <source>Abra %1 en el navegador.</source>
        <translation>Open %1 in the browser.</translation>
    </message>
    <message>
        <source>Ctrl+C lo detiene.</source>
        <translation>Ctrl+C stops it.</translation>
    </message>
    <message>
        <source>opción desconocida %1 (zelvano-web --help dice cuáles hay)</source>
        <translation>unknown option %1 (zelvano-web --help says which there are)</translation>
    </message>
    <message>
        <source>%1: falta el valor</source>
        <translation>%1: the value is missing</translation>
    </message>
    <message>
        <source>%1: dado dos veces</source>
        <translation>%1: given twice</translation>
    </message>
    <message>
        <source>--idioma: se esperaba es o en, no %1</source>
        <translation>--idioma: expected es or en, not %1</translation>
    </message>
    <message>
        <source>--puerto: se esperaba un número de 0 a 65535, no %1</source>
        <translation>--puerto: expected a number from 0 to 65535, not %1</translation>
    </message>
    <message>
        <source>--escuchar: se esperaba una dirección IP (127.0.0.1, 0.0.0.0, ::), no %1</source>
        <translation>--escuchar: expected an IP address (127.0.0.1, 0.0.0.0, ::), not %1</translation>
    </message>
    <message>
        <source>no se puede atender a Ctrl+C</source>
        <translation>cannot handle Ctrl+C</translation>
    </message>
    <message>
        <source>Detenido.</source>
        <translation>Stopped.</translation>
    </message>
    <message>
        <source>%1: se esperaba un número de %2 a %3, no %4</source>
        <translation>%1: expected a number from %2 to %3, not %4</translation>
    </message>
    <message>
        <source>--codigo: se esperaba un texto de 1 a 64 bytes sin caracteres de control, no %1</source>
        <translation>--codigo: expected a text of 1 to 64 bytes without control characters, not %1</translation>
    </message>
    <message>
        <source>Aula completa: el servidor ya atiende a todas las sesiones que admite. Pruebe de nuevo más tarde.</source>
        <translation>Class full: the server already serves all the sessions it allows. Try again later.</translation>
    </message>
    <message>
        <source>La sesión se cerró tras %1 minutos sin actividad.</source>
        <translation>The session was closed after %1 minutes without activity.</translation>
    </message>
    <message>
        <source>El servidor se ha detenido.</source>
        <translation>The server has stopped.</translation>
    </message>
    <message>
        <source>Escriba el código de la clase:</source>
        <translation>Type the class code:</translation>
    </message>
    <message>
        <source>El código no es el de la clase. Escríbalo de nuevo:</source>
        <translation>That is not the class code. Type it again:</translation>
    </message>
    <message>
        <source>Demasiados códigos erróneos: la conexión se cierra.</source>
        <translation>Too many wrong codes: the connection is closed.</translation>
    </message>
    <message>
        <source>mensaje no válido: demasiados mensajes por segundo (se admiten %1); se descartan</source>
        <translation>invalid message: too many messages per second (%1 allowed); they are dropped</translation>
    </message>
    <message>
        <source>Demasiadas órdenes sin dibujar: la página envía más de lo que el servidor puede atender.</source>
        <translation>Too many orders not yet drawn: the page sends more than the server can serve.</translation>
    </message>
    <message>
        <source>Nueva sesión</source>
        <translation>New session</translation>
    </message>
    <message>
        <source>Se perdió la conexión con el servidor; reintentando…</source>
        <translation>The connection to the server was lost; trying again…</translation>
    </message>
    <message>
        <source>uso: zelvano-web [--puerto N] [--escuchar DIRECCION] [--idioma es|en] [--codigo TEXTO]
                  [--max-sesiones N] [--inactiva MINUTOS] [--max-mensaje BYTES]
                  [--mensajes-por-segundo N] [--certificado FICHERO --clave FICHERO]

Sirve Zelvano a los navegadores: cada pestaña que abre la dirección que se
escribe al arrancar es una sesión de dibujo propia, con los mismos dibujos
exactos que la ventana.

  --puerto N             el puerto, de 0 a 65535 (8080; 0: uno libre cualquiera)
  --escuchar DIRECCION   la dirección IP donde escuchar (127.0.0.1: solo este
                         ordenador; 0.0.0.0: toda la red, para un aula)
  --idioma es|en         la lengua de estos mensajes (la del entorno; la página
                         sigue la del navegador)
  --codigo TEXTO         el código de la clase, que la página pide antes de
                         empezar (sin él, no se pide)
  --max-sesiones N       las pestañas atendidas a la vez, de 1 a 10000 (100); la
                         siguiente ve &quot;Aula completa&quot;
  --inactiva MINUTOS     cierra una sesión sin actividad tras esos minutos, de
                         0 a 1440 (30; 0: nunca)
  --max-mensaje BYTES    el mensaje más largo que se lee, de 256 a 4096 (4096)
  --mensajes-por-segundo N  los mensajes por segundo de una pestaña, de 10 a
                         10000 (240); los que sobran se descartan
  --certificado FICHERO  el certificado del servidor (PEM), para servir por https
  --clave FICHERO        la clave privada del certificado (PEM, sin contraseña)
  --help                 esta ayuda
  --version              la versión
</source>
        <translation>usage: zelvano-web [--puerto N] [--escuchar ADDRESS] [--idioma es|en] [--codigo TEXT]
                  [--max-sesiones N] [--inactiva MINUTES] [--max-mensaje BYTES]
                  [--mensajes-por-segundo N] [--certificado FILE --clave FILE]

Serves Zelvano to browsers: each tab that opens the address written at the
start is a drawing session of its own, with the same exact pictures as the
window.

  --puerto N             the port, from 0 to 65535 (8080; 0: any free one)
  --escuchar ADDRESS     the IP address to listen on (127.0.0.1: this computer
                         only; 0.0.0.0: the whole network, for a classroom)
  --idioma es|en         the language of these messages (the environment&apos;s; the
                         page follows the browser&apos;s)
  --codigo TEXT          the class code, which the page asks for before it
                         starts (without it, none is asked)
  --max-sesiones N       the tabs served at once, from 1 to 10000 (100); the
                         next one sees &quot;Class full&quot;
  --inactiva MINUTES     closes a session idle for that many minutes, from
                         0 to 1440 (30; 0: never)
  --max-mensaje BYTES    the longest message read, from 256 to 4096 (4096)
  --mensajes-por-segundo N  the messages per second of one tab, from 10 to
                         10000 (240); those over it are dropped
  --certificado FILE     the server&apos;s certificate (PEM), to serve over https
  --clave FILE           the certificate&apos;s private key (PEM, no passphrase)
  --help                 this help
  --version              the version
</translation>
    </message>
    <message>
        <source>%1: falta el fichero</source>
        <translation>%1: the file is missing</translation>
    </message>
    <message>
        <source>--certificado: falta --clave, su clave privada</source>
        <translation>--certificado: --clave, its private key, is missing</translation>
    </message>
    <message>
        <source>--clave: falta --certificado, su certificado</source>
        <translation>--clave: --certificado, its certificate, is missing</translation>
    </message>
    <message>
        <source>%1: no se puede leer &apos;%2&apos;: %3</source>
        <translation>%1: cannot read &apos;%2&apos;: %3</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; es demasiado grande para ser PEM</source>
        <translation>%1: &apos;%2&apos; is too large to be PEM</translation>
    </message>
    <message>
        <source>este sistema no tiene TLS para --certificado y --clave</source>
        <translation>this system has no TLS for --certificado and --clave</translation>
    </message>
    <message>
        <source>el certificado &apos;%1&apos; no es un certificado PEM</source>
        <translation>the certificate &apos;%1&apos; is not a PEM certificate</translation>
    </message>
    <message>
        <source>la clave &apos;%1&apos; no es una clave privada PEM sin contraseña</source>
        <translation>the key &apos;%1&apos; is not a PEM private key without a passphrase</translation>
    </message>
    <message>
        <source>la clave &apos;%1&apos; no es la del certificado &apos;%2&apos;</source>
        <translation>the key &apos;%1&apos; is not the one of the certificate &apos;%2&apos;</translation>
    </message>
</context>
</TS>
