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
        <translation>Hyperbolic Half-Plane</translation>
    </message>
    <message>
        <source>Región en Meseta</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>Toro Llano</source>
        <translation>Flat Torus</translation>
    </message>
    <message>
        <source>Puerta</source>
        <translation>Wall with a Door</translation>
    </message>
    <message>
        <source>Tira Perdida</source>
        <translation>Missing Strip</translation>
    </message>
    <message>
        <source>Bola Fijado el Radio</source>
        <translation>Fixed-Radius Ball</translation>
    </message>
    <message>
        <source>Bola Centro-Punto</source>
        <translation>Ball Through a Point</translation>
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
    <message>
        <source>Mediatriz</source>
        <translation>Perpendicular Bisector</translation>
    </message>
    <message>
        <source>Elipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Hipérbola</source>
        <translation>Hyperbola</translation>
    </message>
    <message>
        <source>Voronoi</source>
        <translation>Voronoi Diagram</translation>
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
        <translation>one of the listed metrics is not available</translation>
    </message>
    <message>
        <source>la escala debe ser 1, 2, 4 u 8</source>
        <translation>the scale must be 1, 2, 4 or 8</translation>
    </message>
    <message>
        <source>la hoja tendría %1 x %2 píxeles, más de los 64 millones que admite; pruebe con una escala menor o menos métricas</source>
        <translation>the sheet would be %1 x %2 pixels, more than the 64 million allowed; try a smaller scale or fewer metrics</translation>
    </message>
    <message>
        <source>los rótulos de la hoja necesitan una QGuiApplication</source>
        <translation>the sheet&apos;s captions need a QGuiApplication</translation>
    </message>
    <message>
        <source>no hay memoria para una hoja de %1 x %2 píxeles</source>
        <translation>not enough memory for a sheet of %1 x %2 pixels</translation>
    </message>
    <message>
        <source>no hay memoria para ampliar la hoja</source>
        <translation>not enough memory to enlarge the sheet</translation>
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
        <source>&quot;%1&quot;: métrica desconocida %2</source>
        <translation>&quot;%1&quot;: unknown metric %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: figura desconocida %2</source>
        <translation>&quot;%1&quot;: unknown figure %2</translation>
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
        <translation>&quot;%1&quot; must be a color &quot;#AARRGGBB&quot;</translation>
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
    <message>
        <source>&quot;%1&quot; debe ser un número de %2 a %3</source>
        <translation>&quot;%1&quot; must be a number from %2 to %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; debe ser &quot;figura&quot; o &quot;inicio&quot;</source>
        <translation>&quot;%1&quot; must be &quot;figura&quot; or &quot;inicio&quot;</translation>
    </message>
    <message>
        <source>tiene figuras conservadas con &quot;conservar&quot;: false</source>
        <translation>has kept figures with &quot;conservar&quot;: false</translation>
    </message>
    <message>
        <source>&quot;%1&quot; debe ser mayor que 0</source>
        <translation>&quot;%1&quot; must be above 0</translation>
    </message>
    <message>
        <source>&quot;%1&quot; necesita figuras conservadas</source>
        <translation>&quot;%1&quot; needs kept figures</translation>
    </message>
    <message>
        <source>&quot;%1&quot; debe ser una lista de puntos</source>
        <translation>&quot;%1&quot; must be a list of points</translation>
    </message>
    <message>
        <source>&quot;%1&quot; tiene %2 sitios; se leen %3 como mucho</source>
        <translation>&quot;%1&quot; has %2 sites; at most %3 are read</translation>
    </message>
    <message>
        <source>&quot;%1&quot; necesita al menos un sitio</source>
        <translation>&quot;%1&quot; needs at least one site</translation>
    </message>
</context>
<context>
    <name>Lecciones</name>
    <message>
        <source>no se encuentran las lecciones de ejemplo</source>
        <translation>the example lessons cannot be found</translation>
    </message>
    <message>
        <source>no se puede leer la lección de ejemplo %1: %2</source>
        <translation>cannot read the example lesson %1: %2</translation>
    </message>
    <message>
        <source>Circunferencias del taxista y su perímetro</source>
        <translation>Taxicab Circles and Their Perimeter</translation>
    </message>
    <message>
        <source>El mismo radio en las trece métricas</source>
        <translation>The Same Radius in All Thirteen Metrics</translation>
    </message>
    <message>
        <source>Correos frente a radial</source>
        <translation>Post Office Against Radial</translation>
    </message>
    <message>
        <source>El segmento que llena un rectángulo</source>
        <translation>The Segment That Fills a Rectangle</translation>
    </message>
    <message>
        <source>Bolas del semiplano hiperbólico</source>
        <translation>Balls of the Hyperbolic Half-Plane</translation>
    </message>
    <message>
        <source>Una mediatriz del taxista</source>
        <translation>A Taxicab Bisector</translation>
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
        <translation>Figure</translation>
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
        <translation>Save Picture...</translation>
    </message>
    <message>
        <source>Copiar imagen</source>
        <translation>Copy Picture</translation>
    </message>
    <message>
        <source>Hoja de métricas...</source>
        <translation>Metrics Sheet...</translation>
    </message>
    <message>
        <source>Conservar figuras</source>
        <translation>Keep Figures</translation>
    </message>
    <message>
        <source>Borrar figuras</source>
        <translation>Clear Kept Figures</translation>
    </message>
    <message>
        <source>Puntos exactos...</source>
        <translation>Enter Points...</translation>
    </message>
    <message>
        <source>Color de figura...</source>
        <translation>Figure Color...</translation>
    </message>
    <message>
        <source>Aleatorio</source>
        <translation>Random Colors</translation>
    </message>
    <message>
        <source>Colores fijos</source>
        <translation>Fixed Colors</translation>
    </message>
    <message>
        <source>Cuadrícula</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>Puntos exactos</source>
        <translation>Enter Points</translation>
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
        <translation>Plane coordinates (decimal point or comma); each point is rounded to the nearest pixel (%1).</translation>
    </message>
    <message>
        <source> La bola de radio fijo solo necesita su centro; el radio es el de Radio Bola.</source>
        <translation> The fixed-radius ball needs only its center; its radius is the one in Ball Radius.</translation>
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
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>Reducir</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>Guardar imagen</source>
        <translation>Save Picture</translation>
    </message>
    <message>
        <source>Hoja de métricas</source>
        <translation>Metrics Sheet</translation>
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
        <translation>Not enough memory for the enlarged picture.</translation>
    </message>
    <message>
        <source>No se pudo hacer la hoja de métricas:

%1</source>
        <translation>Could not create the metrics sheet:

%1</translation>
    </message>
    <message>
        <source>Acerca de...</source>
        <translation>About Zelvano</translation>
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
        <translation>Email: contacto@zelvano.example</translation>
    </message>
    <message>
        <source>Zelvano se distribuye bajo la licencia GNU GPL, versión 3 o posterior.</source>
        <translation>Zelvano is distributed under the GNU General Public License, version 3 or later.</translation>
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
        <translation>This browser does not allow copying pictures here: use Save Picture.</translation>
    </message>
    <message>
        <source>Nueva lección</source>
        <translation>New Lesson</translation>
    </message>
    <message>
        <source>Abrir lección...</source>
        <translation>Open Lesson...</translation>
    </message>
    <message>
        <source>Lecciones recientes</source>
        <translation>Recent Lessons</translation>
    </message>
    <message>
        <source>Guardar lección</source>
        <translation>Save Lesson</translation>
    </message>
    <message>
        <source>Guardar lección como...</source>
        <translation>Save Lesson As...</translation>
    </message>
    <message>
        <source>Copiar enlace</source>
        <translation>Copy Link</translation>
    </message>
    <message>
        <source>Título y notas...</source>
        <translation>Title and Notes...</translation>
    </message>
    <message>
        <source>Notas de la lección</source>
        <translation>Lesson Notes</translation>
    </message>
    <message>
        <source> El punto es un sitio más del diagrama de Voronoi (hasta 64).</source>
        <translation> The point is one more site of the Voronoi diagram (up to 64).</translation>
    </message>
    <message>
        <source>Lecciones de ejemplo</source>
        <translation>Example Lessons</translation>
    </message>
</context>
<context>
    <name>Puntos</name>
    <message>
        <source>Falta la %1 del %2.</source>
        <translation>The %1-coordinate of the %2 is missing.</translation>
    </message>
    <message>
        <source>La %1 del %2 no es un número: &apos;%3&apos;.</source>
        <translation>The %1-coordinate of the %2 is not a number: &apos;%3&apos;.</translation>
    </message>
    <message>
        <source>El %1 (%2, %3) cae fuera del dibujo: %4.</source>
        <translation>The %1 (%2, %3) lies outside the picture (%4).</translation>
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
        <translation>Endpoint p</translation>
    </message>
    <message>
        <source>Extremo q</source>
        <translation>Endpoint q</translation>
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
        <translation> (y = 0, the boundary, is excluded)</translation>
    </message>
    <message>
        <source>Foco p</source>
        <translation>Focus p</translation>
    </message>
    <message>
        <source>Foco q</source>
        <translation>Focus q</translation>
    </message>
    <message>
        <source>Sitio</source>
        <translation>Site</translation>
    </message>
</context>
<context>
    <name>Render</name>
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
        <translation>%1: the point %2 lies outside the picture: %3</translation>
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
        <translation>unknown argument %1 (zelvano-render --help lists the options)</translation>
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
        <translation>--metrica cannot be used with --hoja (to choose the metrics, use --metricas)</translation>
    </message>
    <message>
        <source>--hoja dibuja una sola figura</source>
        <translation>--hoja draws a single figure</translation>
    </message>
    <message>
        <source>--mapa no va con --hoja (cada celda se dibuja sobre blanco)</source>
        <translation>--mapa cannot be used with --hoja (each cell is drawn on white)</translation>
    </message>
    <message>
        <source>--metricas solo va con --hoja</source>
        <translation>--metricas can only be used with --hoja</translation>
    </message>
    <message>
        <source>%1 y %2 no van juntas: el píxel o el punto del plano</source>
        <translation>%1 and %2 cannot be combined: give the pixel or the plane point</translation>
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
        <translation>--metricas: %1 is listed more than once</translation>
    </message>
    <message>
        <source>%1: la hoja mezcla el semiplano de hiperbolica con el marco de las demás métricas; use --p y --q, o --metricas</source>
        <translation>%1: hiperbolica uses its own coordinate frame and cannot share a sheet with the other metrics; use --p and --q, or --metricas</translation>
    </message>
    <message>
        <source>--metrica: hiperbolica tiene otro marco y no se mezcla con otras métricas en un dibujo</source>
        <translation>--metrica: hiperbolica uses its own coordinate frame and cannot share a picture with other metrics</translation>
    </message>
    <message>
        <source>--escala: se esperaba 1, 2, 4 u 8, no %1</source>
        <translation>--escala: expected 1, 2, 4 or 8, not %1</translation>
    </message>
    <message>
        <source>--escala: una hoja de %1 métricas a %2x tendría %3 x %4 píxeles, más de 64 millones</source>
        <translation>--escala: a sheet of %1 metrics at %2x would be %3 x %4 pixels, more than 64 million</translation>
    </message>
    <message>
        <source>--salida: el fichero debe terminar en .png o .ppm, no %1</source>
        <translation>--salida: the file name must end in .png or .ppm, not %1</translation>
    </message>
    <message>
        <source>--escala: no hay memoria para la imagen ampliada</source>
        <translation>--escala: not enough memory for the enlarged picture</translation>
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
    <message>
        <source>%1 solo va con una figura de sitios (--figura voronoi)</source>
        <translation>%1 only goes with a figure of sites (--figura voronoi)</translation>
    </message>
    <message>
        <source>%1 no va con --figura %2: los sitios se dan con --sitio o --sitiom</source>
        <translation>%1 does not go with --figura %2: the sites are given with --sitio or --sitiom</translation>
    </message>
    <message>
        <source>--figura %1 necesita al menos un --sitio o --sitiom</source>
        <translation>--figura %1 needs at least one --sitio or --sitiom</translation>
    </message>
    <message>
        <source>--figura %1: %2 sitios, y %3 es el máximo</source>
        <translation>--figura %1: %2 sites, and %3 is the most</translation>
    </message>
    <message>
        <source>uso: zelvano-render --metrica M --figura F --p X,Y [--q X,Y] [--radio R]
                    [--color RRGGBB|AARRGGBB] [--mapa] [--cuadricula]
                    [--escala 1|2|4|8] [--idioma es|en] --salida FICHERO.png|FICHERO.ppm|-
     zelvano-render --hoja [--metricas M1,M2,...] --figura F --p X,Y [--q X,Y]
                    [--radio R] [--color C] [--cuadricula] [--escala N]
                    [--idioma es|en] --salida FICHERO|-
     zelvano-render --metrica M --figura voronoi --sitio X,Y [--sitio X,Y ...]
                    [--sitiom X,Y ...] [--color C] ... --salida FICHERO|-
     zelvano-render --leccion FICHERO.zelvano [--hoja [--metricas M1,...]] [--mapa]
                    [--cuadricula] [--escala N] [--idioma es|en]
                    [--salida FICHERO|-] [--guarda-leccion FICHERO.zelvano]
     zelvano-render --help | --version
En lugar de --p y --q, --pm X,Y y --qm X,Y dan los puntos en coordenadas del
plano (punto decimal), llevados al píxel más cercano: --pm 0,0 es el origen.
--figura voronoi toma sus sitios (hasta 64) de --sitio X,Y, en píxeles, y de
--sitiom X,Y, en el plano, repetidas y en su orden; no lleva --p ni --q.
Varias figuras en un dibujo: cada --figura empieza una, con sus --metrica, --p,
--q, --pm, --qm, --sitio, --sitiom, --radio y --color detrás; lo dado antes
del primer --figura vale para todas.
Con --salida - el PNG va a la salida estándar y las lecturas a la de error.
--leccion dibuja la lección guardada en el fichero, como la abre la ventana;
--guarda-leccion FICHERO.zelvano guarda la lección de lo dibujado (basta con
ella o con --salida).
</source>
        <translation>usage: zelvano-render --metrica M --figura F --p X,Y [--q X,Y] [--radio R]
                      [--color RRGGBB|AARRGGBB] [--mapa] [--cuadricula]
                      [--escala 1|2|4|8] [--idioma es|en] --salida FILE.png|FILE.ppm|-
       zelvano-render --hoja [--metricas M1,M2,...] --figura F --p X,Y [--q X,Y]
                      [--radio R] [--color C] [--cuadricula] [--escala N]
                      [--idioma es|en] --salida FILE|-
       zelvano-render --metrica M --figura voronoi --sitio X,Y [--sitio X,Y ...]
                      [--sitiom X,Y ...] [--color C] ... --salida FILE|-
       zelvano-render --leccion FILE.zelvano [--hoja [--metricas M1,...]] [--mapa]
                      [--cuadricula] [--escala N] [--idioma es|en]
                      [--salida FILE|-] [--guarda-leccion FILE.zelvano]
       zelvano-render --help | --version
Instead of --p and --q, --pm X,Y and --qm X,Y give the points in plane
coordinates (decimal point), rounded to the nearest pixel: --pm 0,0 is the origin.
--figura voronoi takes its sites (up to 64) from --sitio X,Y, in pixels, and
from --sitiom X,Y, in the plane, repeated and in their order; it takes no --p or --q.
Several figures in one picture: each --figura starts one, followed by its own
--metrica, --p, --q, --pm, --qm, --sitio, --sitiom, --radio and --color; options
before the first --figura apply to every figure.
With --salida - the PNG goes to standard output and the readouts to standard error.
--leccion draws the lesson saved in the file, as the window opens it;
--guarda-leccion FILE.zelvano saves the lesson of what was drawn (either it or
--salida is enough).
</translation>
    </message>
    <message>
        <source>%1 no va con --leccion (la lección trae sus figuras)</source>
        <translation>%1 does not go with --leccion (the lesson brings its own figures)</translation>
    </message>
    <message>
        <source>--guarda-leccion: el fichero debe terminar en .zelvano, no %1</source>
        <translation>--guarda-leccion: the file must end in .zelvano, not %1</translation>
    </message>
    <message>
        <source>--leccion: no se puede leer %1: %2</source>
        <translation>--leccion: cannot read %1: %2</translation>
    </message>
    <message>
        <source>--guarda-leccion: no se puede escribir %1: %2</source>
        <translation>--guarda-leccion: cannot write %1: %2</translation>
    </message>
</context>
<context>
    <name>Sistema</name>
    <message>
        <source>No existe el fichero o el directorio</source>
        <translation>No such file or directory</translation>
    </message>
    <message>
        <source>Permiso denegado</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>Operación no permitida</source>
        <translation>Operation not permitted</translation>
    </message>
    <message>
        <source>No queda espacio en el dispositivo</source>
        <translation>No space left on device</translation>
    </message>
    <message>
        <source>Se ha excedido la cuota de disco</source>
        <translation>Disk quota exceeded</translation>
    </message>
    <message>
        <source>Fichero demasiado grande</source>
        <translation>File too large</translation>
    </message>
    <message>
        <source>Sistema de ficheros de sólo lectura</source>
        <translation>Read-only file system</translation>
    </message>
    <message>
        <source>Es un directorio</source>
        <translation>Is a directory</translation>
    </message>
    <message>
        <source>No es un directorio</source>
        <translation>Not a directory</translation>
    </message>
    <message>
        <source>El fichero ya existe</source>
        <translation>File exists</translation>
    </message>
    <message>
        <source>Nombre de fichero demasiado largo</source>
        <translation>File name too long</translation>
    </message>
    <message>
        <source>Demasiados niveles de enlaces simbólicos</source>
        <translation>Too many levels of symbolic links</translation>
    </message>
    <message>
        <source>Error de entrada/salida</source>
        <translation>Input/output error</translation>
    </message>
    <message>
        <source>Descriptor de fichero erróneo</source>
        <translation>Bad file descriptor</translation>
    </message>
    <message>
        <source>Tubería rota</source>
        <translation>Broken pipe</translation>
    </message>
    <message>
        <source>Demasiados ficheros abiertos</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>No se pudo asignar memoria</source>
        <translation>Cannot allocate memory</translation>
    </message>
    <message>
        <source>Enlace entre dispositivos no válido</source>
        <translation>Invalid cross-device link</translation>
    </message>
    <message>
        <source>Dispositivo o recurso ocupado</source>
        <translation>Device or resource busy</translation>
    </message>
    <message>
        <source>Argumento inválido</source>
        <translation>Invalid argument</translation>
    </message>
</context>
<context>
    <name>TVentanaPrincipal</name>
    <message>
        <source>Idioma</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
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
        <translation>Could not save the picture to
%1

%2</translation>
    </message>
    <message>
        <source>No cabe en esta pantalla</source>
        <translation>Does not fit on this screen</translation>
    </message>
    <message>
        <source>Lecciones de Zelvano (*.zelvano)</source>
        <translation>Zelvano Lessons (*.zelvano)</translation>
    </message>
    <message>
        <source>Título y notas de la lección</source>
        <translation>Lesson Title and Notes</translation>
    </message>
    <message>
        <source>El enunciado de un ejercicio, o lo que se quiera que lea quien abra la lección: se muestra en «Información».</source>
        <translation>An exercise&apos;s statement, or anything else for whoever opens the lesson to read: it shows in “Information”.</translation>
    </message>
    <message>
        <source>Título:</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>Notas:</source>
        <translation>Notes:</translation>
    </message>
    <message>
        <source>La lección «%1» tiene cambios sin guardar.</source>
        <translation>The lesson “%1” has unsaved changes.</translation>
    </message>
    <message>
        <source>¿Quiere guardarlos?</source>
        <translation>Do you want to save them?</translation>
    </message>
    <message>
        <source>Abrir lección</source>
        <translation>Open Lesson</translation>
    </message>
    <message>
        <source>Guardar lección</source>
        <translation>Save Lesson</translation>
    </message>
    <message>
        <source>Zelvano no se cerró bien la última vez: se guardó aparte una lección sin guardar.</source>
        <translation>Zelvano did not close properly last time: an unsaved lesson was kept aside.</translation>
    </message>
    <message>
        <source>¿Quiere recuperarla?</source>
        <translation>Do you want to recover it?</translation>
    </message>
    <message>
        <source>Era la lección de
%1

¿Quiere recuperarla?</source>
        <translation>It was the lesson of
%1

Do you want to recover it?</translation>
    </message>
    <message>
        <source>Sin título</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>no es un archivo</source>
        <translation>not a file</translation>
    </message>
    <message>
        <source>No se pudo guardar la lección en
%1

%2</source>
        <translation>Could not save the lesson to
%1

%2</translation>
    </message>
    <message>
        <source>leccion</source>
        <translation>lesson</translation>
    </message>
    <message>
        <source>Recuperar lección</source>
        <translation>Recover Lesson</translation>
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
        <translation>Let d: R^2 x R^2 --&gt; R be a distance function. If p, q are two points of R^2,<byte value="xd"/>
we say that a point x of R^2 lies on the segment [p,q] defined by p and q if<byte value="xd"/>
d(p,x) + d(x,q) = d(p,q). And, if p ≠ q, we say that x lies on the line<byte value="xd"/>
defined by p and q if x lies on the segment [p,q], or p lies on the segment<byte value="xd"/>
[x,q], or q lies on [x,p].</translation>
    </message>
    <message>
        <source>if   p = q    then<byte value="xd"/>
  d(p,q):= 0<byte value="xd"/>
else<byte value="xd"/>
  d(p,q):= 1</source>
        <translation>if p = q then<byte value="xd"/>
  d(p,q):= 0<byte value="xd"/>
else<byte value="xd"/>
  d(p,q):= 1</translation>
    </message>
    <message>
        <source>e(p,q) = sqrt( (p1-q1)^2 + (p2-q2)^2 )</source>
        <translation>d(p,q):= sqrt( (p1-q1)^2 + (p2-q2)^2 )</translation>
    </message>
    <message>
        <source>if  p1 = q1  then<byte value="xd"/>
  d(p,q):= | p2 - q2 |<byte value="xd"/>
else <byte value="xd"/>
  d(p,q):= | p2 | + | q1 - p1 | + | q2 |</source>
        <translation>if p1 = q1 then<byte value="xd"/>
  d(p,q):= | p2 - q2 |<byte value="xd"/>
else<byte value="xd"/>
  d(p,q):= | p2 | + | q1 - p1 | + | q2 |</translation>
    </message>
    <message>
        <source>if   p = q  then<byte value="xd"/>
  d(p,q):= 0<byte value="xd"/>
else<byte value="xd"/>
  d(p,q):= e(0,p) + e(0,q)<byte value="xd"/>
( e  denota la distancia euclidiana )</source>
        <translation>if p = q then<byte value="xd"/>
  d(p,q):= 0<byte value="xd"/>
else<byte value="xd"/>
  d(p,q):= e(0,p) + e(0,q)<byte value="xd"/>
( e is the Euclidean distance )</translation>
    </message>
    <message>
        <source>d(p,q):= | p1 - q1 | + | p2 - q2 |</source>
        <translation>d(p,q):= | p1 - q1 | + | p2 - q2 |</translation>
    </message>
    <message>
        <source>d(p,q):= sqrt(2) * Max ( |p1 - q1| , |p2 - q2| )</source>
        <translation>d(p,q):= sqrt(2) * max( |p1 - q1|, |p2 - q2| )<byte value="xd"/>
( scaled so that its unit ball is inscribed in the unit circle )</translation>
    </message>
    <message>
        <source>if  ( |p1|&lt;= 1 and |p2|&lt;= 1 )  xor  ( |q1|&lt;= 1 and |q2|&lt;= 1 )  then<byte value="xd"/>
  d(p,q):= e(p,q)+2<byte value="xd"/>
else <byte value="xd"/>
  d(p,q):= e(p,q)<byte value="xd"/>
( e  denota la distancia euclidiana )</source>
        <translation>if ( |p1| &lt;= 1 and |p2| &lt;= 1 ) xor ( |q1| &lt;= 1 and |q2| &lt;= 1 ) then<byte value="xd"/>
  d(p,q):= e(p,q) + 2<byte value="xd"/>
else<byte value="xd"/>
  d(p,q):= e(p,q)<byte value="xd"/>
( e is the Euclidean distance )</translation>
    </message>
    <message>
        <source>Tiempo minimo para ir de un punto a otro, siendo 2 la velocidad para y&lt;=0, y 1 para y&gt;0<byte value="xd"/>
Esas velocidades podrian ser las de ir por tierra o por mar.</source>
        <translation>d(p,q) is the least time to travel from p to q at speed 2 where y &lt;= 0<byte value="xd"/>
and speed 1 where y &gt; 0 (think of land and sea).</translation>
    </message>
    <message>
        <source>Se supone que el rectangulo fijado tiene sus lados paralelos identificados para formar un toro llano.</source>
        <translation>The square shown, [-5,5] x [-5,5], has its opposite sides glued together,<byte value="xd"/>
making a flat torus; d is the length of the shortest path on it.</translation>
    </message>
    <message>
        <source>if (p1&lt;0 and q1&gt;=0) or (q1&lt;0 and p1&gt;=0)  then<byte value="xd"/>
  d(p,q):= e(p,0) + e(q,0) <byte value="xd"/>
else<byte value="xd"/>
  d(p,q):=e(p,q)<byte value="xd"/>
( e  denota la metrica euclidiana )</source>
        <translation>if (p1 &lt; 0 and q1 &gt;= 0) or (q1 &lt; 0 and p1 &gt;= 0) then<byte value="xd"/>
  d(p,q):= e(p,0) + e(q,0)<byte value="xd"/>
else<byte value="xd"/>
  d(p,q):= e(p,q)<byte value="xd"/>
( e is the Euclidean distance; the wall is x = 0, its door the origin )</translation>
    </message>
    <message>
        <source>if  (p1&lt;0 and q1&gt;=0) or (q1 &lt;0 and p1&gt;=0) then<byte value="xd"/>
  d(p,q):= sqrt((|q1-p1|+2)^2 + (p2-q2)^2)<byte value="xd"/>
else <byte value="xd"/>
  d(p,q):= e(p,q)<byte value="xd"/>
( e  denota la metrica euclidiana )</source>
        <translation>if (p1 &lt; 0 and q1 &gt;= 0) or (q1 &lt; 0 and p1 &gt;= 0) then<byte value="xd"/>
  d(p,q):= sqrt( (|q1 - p1| + 2)^2 + (p2 - q2)^2 )<byte value="xd"/>
else<byte value="xd"/>
  d(p,q):= e(p,q)<byte value="xd"/>
( e is the Euclidean distance )</translation>
    </message>
    <message>
        <source>if   p||q  then<byte value="xd"/>
  d(p,q):= e(p,q)<byte value="xd"/>
else<byte value="xd"/>
  d(p,q) = e(p,0) + e(0,q)<byte value="xd"/>
( e  denota la metrica euclidiana )</source>
        <translation>if 0, p and q are collinear then<byte value="xd"/>
  d(p,q):= e(p,q)<byte value="xd"/>
else<byte value="xd"/>
  d(p,q):= e(p,0) + e(0,q)<byte value="xd"/>
( e is the Euclidean distance )</translation>
    </message>
    <message>
        <source>Se dibuja la bola cuyo radio es el fijado en la ventana &apos;Radio Bola&apos; y centrada en el punto donde se suelta el raton.</source>
        <translation>Draws the ball of the radius typed in Ball Radius, centered at the pointer.</translation>
    </message>
    <message>
        <source>Se dibuja la bola centrada en el punto donde se pique el raton por primera vez y cuyo radio es la distancia hasta el punto donde se suelte.</source>
        <translation>Draws the ball centered where you press the button and passing through the point where you release it.</translation>
    </message>
    <message>
        <source>Se dibuja el segmento que une el punto donde se aprieta el raton con el punto donde se suelta.</source>
        <translation>Draws the segment from the point where you press the button to the point where you release it.</translation>
    </message>
    <message>
        <source>Se dibuja la linea determinada por el punto donde se aprieta el raton y el punto donde se suelta.</source>
        <translation>Draws the line through the point where you press the button and the point where you release it.</translation>
    </message>
    <message>
        <source>Falta o no es valido el valor para el Radio de la bola.</source>
        <translation>Ball Radius is empty or not a number.</translation>
    </message>
    <message>
        <source>10 es el máximo valor permitido para el radio</source>
        <translation>The largest radius allowed is 10; 10 was used.</translation>
    </message>
    <message>
        <source>El radio de la bola debe ser mayor o igual que cero.</source>
        <translation>The radius cannot be negative.</translation>
    </message>
    <message>
        <source>Figuras conservadas borradas: en el otro marco sus coordenadas serían otros puntos.</source>
        <translation>Kept figures cleared: the hyperbolic half-plane uses a different coordinate frame.</translation>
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
        <translation>Distance Map</translation>
    </message>
    <message>
        <source>paso</source>
        <translation>step</translation>
    </message>
    <message>
        <source>sin distancia finita</source>
        <translation>infinite distance</translation>
    </message>
    <message>
        <source>calculando</source>
        <translation>computing</translation>
    </message>
    <message>
        <source>pulse en el dibujo</source>
        <translation>click the picture</translation>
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
        <translation>Keep Figure</translation>
    </message>
    <message>
        <source>borrar figuras</source>
        <translation>Clear Kept Figures</translation>
    </message>
    <message>
        <source>activar Conservar figuras</source>
        <translation>Turn On Keep Figures</translation>
    </message>
    <message>
        <source>desactivar Conservar figuras</source>
        <translation>Turn Off Keep Figures</translation>
    </message>
    <message>
        <source>mostrar el mapa de distancias</source>
        <translation>Show Distance Map</translation>
    </message>
    <message>
        <source>quitar el mapa de distancias</source>
        <translation>Hide Distance Map</translation>
    </message>
    <message>
        <source>if  p1 = q1   then<byte value="xd"/>
  d(p,q):= | ln(p2/q2) |<byte value="xd"/>
else begin<byte value="xd"/>
  c := (q2^2 - p2^2 + q1^2 - p1^2) / (2 (q1 -p1));<byte value="xd"/>
  r := sqrt((p1-c)^2 + p2^2);<byte value="xd"/>
  d(p,q):= | ln(q2(p1-c+r)/(p2(q1-c+r)))|<byte value="xd"/>
end;</source>
        <translation>if p1 = q1 then                    (upper half-plane, y &gt; 0)<byte value="xd"/>
  d(p,q):= | ln(p2/q2) |<byte value="xd"/>
else begin<byte value="xd"/>
  c := (q2^2 - p2^2 + q1^2 - p1^2) / (2 (q1 - p1));<byte value="xd"/>
  r := sqrt( (p1 - c)^2 + p2^2 );<byte value="xd"/>
  d(p,q):= | ln( q2 (p1 - c + r) / (p2 (q1 - c + r)) ) |<byte value="xd"/>
end;</translation>
    </message>
    <message>
        <source>métrica %1</source>
        <translation>Metric Change (%1)</translation>
    </message>
    <message>
        <source>figura %1</source>
        <translation>Figure Change (%1)</translation>
    </message>
    <message>
        <source>También llamada métrica trivial.
Cada punto está a distancia 1 de cualquier otro.</source>
        <translation>Also called the trivial metric.
Every point is at distance 1 from every other.</translation>
    </message>
    <message>
        <source>También llamada distancia usual o en línea recta (la norma L2).
La longitud del segmento recto que une los dos puntos.</source>
        <translation>Also called the usual or straight-line distance (the L2 norm).
The length of the straight segment joining the two points.</translation>
    </message>
    <message>
        <source>También llamada métrica del río de la selva (&quot;jungle river&quot;).
Se baja por la vertical de p hasta el eje x, se sigue el eje y se sube por la de q; en una misma vertical, recto.</source>
        <translation>Also called the jungle river metric.
Down the vertical of p to the x-axis, along the axis and up the vertical of q; on one vertical, straight along it.</translation>
    </message>
    <message>
        <source>También llamada métrica del ferrocarril francés o de British Rail.
Todo viaje entre dos puntos distintos pasa por el origen (la oficina de correos).</source>
        <translation>Also called the French railway or British Rail metric.
Every trip between two different points goes through the origin (the post office).</translation>
    </message>
    <message>
        <source>También llamada métrica de Manhattan o de las manzanas (la norma L1).
La suma de las diferencias de las coordenadas, como por calles en cuadrícula.</source>
        <translation>Also called the Manhattan or city-block metric (the L1 norm).
The sum of the coordinate differences, as along a grid of streets.</translation>
    </message>
    <message>
        <source>También llamada métrica del máximo, de Chebyshov o del rey (la norma del máximo, aquí por sqrt(2)).
La mayor de las diferencias de las coordenadas: las jugadas del rey.</source>
        <translation>Also called the maximum, Chebyshev or king&apos;s-move metric (the maximum norm, here times sqrt(2)).
The larger of the coordinate differences: a chess king&apos;s moves.</translation>
    </message>
    <message>
        <source>También llamada semiplano de Poincaré.
La geometría hiperbólica en el semiplano superior, y &gt; 0.</source>
        <translation>Also called the Poincaré half-plane model.
Hyperbolic geometry in the upper half-plane, y &gt; 0.</translation>
    </message>
    <message>
        <source>También llamada métrica del socorrista o del tiempo de viaje (la refracción de Snell).
El menor tiempo de viaje, a velocidad 2 donde y &lt;= 0 y a velocidad 1 donde y &gt; 0.</source>
        <translation>Also called the lifeguard or travel-time metric (Snell&apos;s law of refraction).
The least travel time, at speed 2 where y &lt;= 0 and speed 1 where y &gt; 0.</translation>
    </message>
    <message>
        <source>La euclídea, más 2 entre un punto del cuadrado [-1,1] x [-1,1] y uno de fuera.</source>
        <translation>Euclidean, plus 2 between a point of the square [-1,1] x [-1,1] and one outside it.</translation>
    </message>
    <message>
        <source>También llamado toro plano.
La longitud del camino más corto en el cuadrado [-5,5] x [-5,5] con sus lados opuestos pegados.</source>
        <translation>Also called the square torus.
The length of the shortest path in the square [-5,5] x [-5,5] with its opposite sides glued together.</translation>
    </message>
    <message>
        <source>Un muro a lo largo del eje y con una puerta en el origen.
La euclídea a cada lado del muro; para cruzarlo hay que pasar por la puerta.</source>
        <translation>A wall along the y-axis with a door at the origin.
Euclidean on each side of the wall; to cross it, a path goes through the door.</translation>
    </message>
    <message>
        <source>Una franja invisible de anchura 2 a lo largo del eje y.
La euclídea a cada lado; un camino que cruza el eje y recorre además 2 en horizontal.</source>
        <translation>An invisible strip of width 2 along the y-axis.
Euclidean on each side; a path that crosses the y-axis also travels 2 more horizontally.</translation>
    </message>
    <message>
        <source>También llamada métrica del ferrocarril francés (SNCF) o de París.
Sobre una misma recta por el origen, la euclídea; si no, el viaje pasa por el origen.</source>
        <translation>Also called the French railroad (SNCF) or Paris metric.
Along one line through the origin, Euclidean; otherwise the trip goes through the origin.</translation>
    </message>
    <message>
        <source>Se dibuja la mediatriz del punto p, donde se aprieta el ratón, y del punto q, donde está el puntero: los puntos x con d(p,x) = d(q,x). El color claro sombrea las regiones enteras donde se cumple la igualdad.</source>
        <translation>Draws the perpendicular bisector of p, where you press the button, and q, the pointer: the points x with d(p,x) = d(q,x). The light shading marks whole regions where the equality holds.</translation>
    </message>
    <message>
        <source>mediatriz</source>
        <translation>bisector</translation>
    </message>
    <message>
        <source>Se dibuja la elipse de focos p, donde se aprieta el ratón, y q, donde está el puntero: los puntos x con d(p,x) + d(q,x) = k, siendo k el valor de Radio Bola. El color claro sombrea las regiones enteras donde se cumple la igualdad. Si k es menor que d(p,q), la elipse está vacía.</source>
        <translation>Draws the ellipse with foci p, where you press the button, and q, the pointer: the points x with d(p,x) + d(q,x) = k, where k is the value in Ball Radius. The light shading marks whole regions where the equality holds. If k is less than d(p,q), the ellipse is empty.</translation>
    </message>
    <message>
        <source>elipse k=</source>
        <translation>ellipse k=</translation>
    </message>
    <message>
        <source>Se dibuja la hipérbola de focos p, donde se aprieta el ratón, y q, donde está el puntero: los puntos x con |d(p,x) - d(q,x)| = k, siendo k el valor de Radio Bola. El color claro sombrea las regiones enteras donde se cumple la igualdad. Si k es mayor que d(p,q), la hipérbola está vacía.</source>
        <translation>Draws the hyperbola with foci p, where you press the button, and q, the pointer: the points x with |d(p,x) - d(q,x)| = k, where k is the value in Ball Radius. The light shading marks whole regions where the equality holds. If k is greater than d(p,q), the hyperbola is empty.</translation>
    </message>
    <message>
        <source>hipérbola k=</source>
        <translation>hyperbola k=</translation>
    </message>
    <message>
        <source>100 es el máximo valor permitido para la constante, más que cualquier suma de dos distancias en el dibujo</source>
        <translation>The largest constant allowed is 100, more than any sum of two distances on the picture; 100 was used.</translation>
    </message>
    <message>
        <source>abrir lección</source>
        <translation>Open Lesson</translation>
    </message>
    <message>
        <source>lección nueva</source>
        <translation>New Lesson</translation>
    </message>
    <message>
        <source>La elipse está vacía: k es menor que d(p,q), y ningún punto x tiene d(p,x) + d(q,x) menor que d(p,q) (la desigualdad triangular). Aumente Radio Bola o acerque los focos.</source>
        <translation>The ellipse is empty: k is less than d(p,q), and no point x has d(p,x) + d(q,x) less than d(p,q) (the triangle inequality). Raise Ball Radius or bring the foci closer.</translation>
    </message>
    <message>
        <source>La hipérbola está vacía: k es mayor que d(p,q), y ningún punto x tiene |d(p,x) - d(q,x)| mayor que d(p,q) (la desigualdad triangular). Reduzca Radio Bola o aleje los focos.</source>
        <translation>The hyperbola is empty: k is greater than d(p,q), and no point x has |d(p,x) - d(q,x)| greater than d(p,q) (the triangle inequality). Lower Ball Radius or move the foci apart.</translation>
    </message>
    <message>
        <source>Se dibuja el diagrama de Voronoi de los sitios: cada pulsación del ratón añade un sitio, que se mueve arrastrando hasta soltar (64 como máximo). Las líneas separan las celdas de los puntos más cercanos a cada sitio; el color claro sombrea las regiones enteras que están a la misma distancia de dos sitios o más. Borrar figuras quita los sitios y Deshacer quita el último.</source>
        <translation>Draws the Voronoi diagram of the sites: each press of the button adds a site, which you move by dragging until you release it (64 at most). The lines separate the cells of the points nearest to each site; the light shading marks whole regions at the same distance from two sites or more. Clear Kept Figures removes the sites and Undo removes the last one.</translation>
    </message>
    <message>
        <source>diagrama de Voronoi</source>
        <translation>Voronoi diagram</translation>
    </message>
    <message>
        <source>64 es el máximo número de sitios: Borrar figuras los quita, Deshacer quita el último.</source>
        <translation>The largest number of sites is 64: Clear Kept Figures removes them, Undo removes the last one.</translation>
    </message>
    <message>
        <source>añadir sitio</source>
        <translation>Add Site</translation>
    </message>
</context>
<context>
    <name>Ventana</name>
    <message>
        <source>uso: zelvano [--help | --version] [opciones de Qt] [LECCIÓN.zelvano]

Geometría métrica del plano: elija una de trece métricas y arrastre el ratón
sobre el dibujo para ver sus bolas, segmentos y líneas (man zelvano).
Con un archivo de lección, lo abre.

  --help      esta ayuda
  --version   la versión
</source>
        <translation>usage: zelvano [--help | --version] [Qt options] [LESSON.zelvano]

The metric geometry of the plane: pick one of thirteen metrics and drag the
mouse over the picture to see its balls, segments and lines (man zelvano).
With a lesson file, opens it.

  --help      lists the options
  --version   prints the version
</translation>
    </message>
</context>
<context>
    <name>Web</name>
    <message>
        <source>no se puede escuchar en %1, puerto %2 (¿está ocupado?)</source>
        <translation>cannot listen on %1, port %2 (is the port already in use?)</translation>
    </message>
    <message>
        <source>Zelvano está en la red. Los alumnos pueden abrir cualquiera de estas direcciones:</source>
        <translation>Zelvano is on the network. Students can open any of these addresses:</translation>
    </message>
    <message>
        <source>Abra %1 en el navegador.</source>
        <translation>Open %1 in a browser.</translation>
    </message>
    <message>
        <source>Ctrl+C lo detiene.</source>
        <translation>Press Ctrl+C to stop it.</translation>
    </message>
    <message>
        <source>opción desconocida %1 (zelvano-web --help dice cuáles hay)</source>
        <translation>unknown option %1 (zelvano-web --help lists the options)</translation>
    </message>
    <message>
        <source>%1: falta el valor</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>%1: dado dos veces</source>
        <translation>%1: given more than once</translation>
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
        <translation>--codigo: expected a text of 1 to 64 bytes with no control characters, not %1</translation>
    </message>
    <message>
        <source>Aula completa: el servidor ya atiende a todas las sesiones que admite. Pruebe de nuevo más tarde.</source>
        <translation>Class full: the server is already serving as many sessions as it allows. Try again later.</translation>
    </message>
    <message>
        <source>La sesión se cerró tras %1 minutos sin actividad.</source>
        <translation>The session was closed after %1 minutes of inactivity.</translation>
    </message>
    <message>
        <source>El servidor se ha detenido.</source>
        <translation>The server has stopped.</translation>
    </message>
    <message>
        <source>Escriba el código de la clase:</source>
        <translation>Enter the class code:</translation>
    </message>
    <message>
        <source>El código no es el de la clase. Escríbalo de nuevo:</source>
        <translation>That is not the class code. Try again:</translation>
    </message>
    <message>
        <source>Demasiados códigos erróneos: la conexión se cierra.</source>
        <translation>Too many wrong codes: the connection has been closed.</translation>
    </message>
    <message>
        <source>mensaje no válido: demasiados mensajes por segundo (se admiten %1); se descartan</source>
        <translation>invalid message: too many messages per second (%1 allowed); they are dropped</translation>
    </message>
    <message>
        <source>Demasiadas órdenes sin dibujar: la página envía más de lo que el servidor puede atender.</source>
        <translation>Too many pending requests: the page is sending more than the server can handle.</translation>
    </message>
    <message>
        <source>--proxy-de-confianza: se esperaba una dirección IP (127.0.0.1), no %1</source>
        <translation>--proxy-de-confianza: expected an IP address (127.0.0.1), not %1</translation>
    </message>
    <message>
        <source>--origen: se esperaba un nombre de este ordenador en la red (aula.local), no %1</source>
        <translation>--origen: expected a name of this computer on the network (aula.local), not %1</translation>
    </message>
    <message>
        <source>Espere: la página tiene ya %1 hojas o imágenes por hacer.</source>
        <translation>Please wait: the page already has %1 sheets or pictures being made.</translation>
    </message>
    <message>
        <source>No se dio el código de la clase a tiempo: la conexión se cierra.</source>
        <translation>The class code was not given in time: the connection is closed.</translation>
    </message>
    <message>
        <source>Demasiados pings por segundo: la conexión se cierra.</source>
        <translation>Too many pings a second: the connection is closed.</translation>
    </message>
    <message>
        <source>Nueva sesión</source>
        <translation>New Session</translation>
    </message>
    <message>
        <source>Se perdió la conexión con el servidor; reintentando…</source>
        <translation>The connection to the server was lost; reconnecting…</translation>
    </message>
    <message>
        <source>%1: falta el fichero</source>
        <translation>%1 needs a file</translation>
    </message>
    <message>
        <source>--certificado: falta --clave, su clave privada</source>
        <translation>--certificado needs --clave, its private key</translation>
    </message>
    <message>
        <source>--clave: falta --certificado, su certificado</source>
        <translation>--clave needs --certificado, its certificate</translation>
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
        <translation>--certificado and --clave need TLS, which this system lacks</translation>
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
        <translation>the key &apos;%1&apos; does not match the certificate &apos;%2&apos;</translation>
    </message>
    <message>
        <source>ninguno</source>
        <translation>none</translation>
    </message>
    <message>
        <source>no se pide</source>
        <translation>not asked</translation>
    </message>
    <message>
        <source>se pide</source>
        <translation>asked</translation>
    </message>
    <message>
        <source>se detiene: %1 páginas avisadas</source>
        <translation>stopping: %1 pages told</translation>
    </message>
    <message>
        <source>detenido</source>
        <translation>stopped</translation>
    </message>
    <message>
        <source> (y %1 más como esta, no escritas)</source>
        <translation> (and %1 more like this one, not written)</translation>
    </message>
    <message>
        <source>cliente %1 rechazado: %2</source>
        <translation>client %1 refused: %2</translation>
    </message>
    <message>
        <source>aula completa (%1 plazas, --max-sesiones): una página de %2 no entra</source>
        <translation>class full (%1 seats, --max-sesiones): a page from %2 is turned away</translation>
    </message>
    <message>
        <source>no dio el código de la clase</source>
        <translation>did not give the class code</translation>
    </message>
    <message>
        <source>demasiados mensajes, pings u órdenes</source>
        <translation>too many messages, pings or orders</translation>
    </message>
    <message>
        <source>su dirección ya tiene %1 conexiones (--max-por-direccion)</source>
        <translation>its address already has %1 connections (--max-por-direccion)</translation>
    </message>
    <message>
        <source>pidió el nombre %1, que no es de este servidor (--origen)</source>
        <translation>asked for the name %1, which is not this server&apos;s (--origen)</translation>
    </message>
    <message>
        <source>/metricas es solo para este ordenador y los proxies de confianza</source>
        <translation>/metricas is only for this machine and the trusted proxies</translation>
    </message>
    <message>
        <source>ya hay %1 conexiones abiertas (--max-conexiones)</source>
        <translation>%1 connections are open already (--max-conexiones)</translation>
    </message>
    <message>
        <source>--origen: se esperaba la dirección pública del sitio (https://aula.example.org), no %1</source>
        <translation>--origen: expected the site&apos;s public address (https://aula.example.org), not %1</translation>
    </message>
    <message>
        <source>una página de otro sitio (Origin %1; este sitio: %2)</source>
        <translation>a page of another site (Origin %1; this site: %2)</translation>
    </message>
    <message>
        <source>versión %1, escucha en %2; clase %3; hasta %4 páginas, %5 conexiones, %6 por dirección; código de la clase: %7; proxies de confianza: %8; otros nombres: %9</source>
        <translation>version %1, listening on %2; class %3; up to %4 pages, %5 connections, %6 per address; class code: %7; trusted proxies: %8; other names: %9</translation>
    </message>
    <message>
        <source>Los alumnos abren:</source>
        <translation>The students open:</translation>
    </message>
    <message>
        <source>--clase: se esperaban de 1 a 32 letras, cifras, - o _, no %1</source>
        <translation>--clase: expected 1 to 32 letters, digits, - or _, not %1</translation>
    </message>
    <message>
        <source>La página del profesor: %1</source>
        <translation>The teacher&apos;s page: %1</translation>
    </message>
    <message>
        <source>La página del profesor: %1#clave= y la clave de %2</source>
        <translation>The teacher&apos;s page: %1#clave= and the key from %2</translation>
    </message>
    <message>
        <source>uso: zelvano-web [--puerto N] [--escuchar DIRECCION] [--idioma es|en] [--codigo TEXTO]
                  [--max-sesiones N] [--inactiva MINUTOS] [--max-mensaje BYTES]
                  [--mensajes-por-segundo N] [--certificado FICHERO --clave FICHERO]
                  [--origen NOMBRE|URL]... [--proxy-de-confianza DIRECCION]...
                  [--clase CODIGO] [--clave-profesor FICHERO] [LÍMITES]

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
  --origen NOMBRE|URL    otro nombre de este ordenador por el que se le llama
                         (aula.local), o la dirección pública del sitio tras
                         un proxy (https://aula.example.org); se puede repetir
  --proxy-de-confianza DIRECCION  un proxy (nginx) que nombra al alumno en
                         X-Forwarded-For; se puede repetir
  --clase CODIGO         la clase de este servidor en el enlace de los alumnos
                         (?clase=CODIGO), por la que nginx la lleva siempre al
                         mismo; letras, cifras, - y _ (sin ella, una al azar)
  --clave-profesor FICHERO  la clave de la página del profesor, guardada en el
                         fichero (se crea si no existe); sin ella, una nueva
                         al azar cada vez
  --help                 esta ayuda
  --version              la versión

Límites (los que sobrepasa un cliente no molestan a los demás):
  --max-linea BYTES      la línea de petición HTTP más larga, de 256 a 65536 (4096)
  --max-cabecera BYTES   la cabecera HTTP más larga, de 1024 a 1048576 (16384)
  --max-cuerpo BYTES     el cuerpo HTTP más largo, de 0 a 1048576 (1024)
  --plazo-peticion SEGUNDOS  para enviar una petición entera, de 1 a 600 (10)
  --espera SEGUNDOS      una conexión HTTP sin peticiones se cierra tras ellos,
                         de 1 a 3600 (15)
  --max-conexiones N     las conexiones a la vez, de 1 a 100000 (512)
  --max-por-direccion N  las conexiones a la vez de una dirección, de 1 a
                         100000 (64)
  --plazo-codigo SEGUNDOS  para dar el código de la clase, de 1 a 3600 (60)
  --latido SEGUNDOS      un ping cada tantos; sin respuesta en dos, se cierra,
                         de 0 a 3600 (15; 0: ninguno)
  --max-pendiente BYTES  lo que espera a una pestaña que no lee antes de que sus
                         dibujos esperen, de 65536 a 268435456 (4194304)
  --plazo-escritura SEGUNDOS  una pestaña que no lee nada en ellos se cierra,
                         de 1 a 3600 (60)
  --max-ordenes N        las órdenes sin dibujar de una pestaña, de 16 a 100000
                         (256)
  --max-encargos N       las hojas e imágenes pendientes de una pestaña, de 1 a
                         100 (4)
  --encargos-a-la-vez N  las hojas, imágenes y mapas que se hacen a la vez, de 0
                         a 1024 (0: la mitad de los procesadores)
  --lecciones-por-direccion MIB  los trozos de lecciones que se guardan a la vez
                         para una dirección, de 2 a 1024 MiB (8)
  --lecciones-a-la-vez MIB  los de todas, de 2 a 16384 MiB (64)
</source>
        <translation>usage: zelvano-web [--puerto N] [--escuchar ADDRESS] [--idioma es|en] [--codigo TEXT]
                  [--max-sesiones N] [--inactiva MINUTES] [--max-mensaje BYTES]
                  [--mensajes-por-segundo N] [--certificado FILE --clave FILE]
                  [--origen NAME|URL]... [--proxy-de-confianza ADDRESS]...
                  [--clase CODE] [--clave-profesor FILE] [LIMITS]

Serves Zelvano to browsers: each tab that opens the address printed at
startup is a drawing session of its own, with the same exact pictures as the
window.

  --puerto N             the port, from 0 to 65535 (8080; 0: any free one)
  --escuchar ADDRESS     the IP address to listen on (127.0.0.1: this computer
                         only; 0.0.0.0: the whole network, for a classroom)
  --idioma es|en         the language of these messages (the environment&apos;s; the
                         page follows the browser&apos;s)
  --codigo TEXT          the class code, which the page asks for before it
                         starts (without it, none is asked)
  --max-sesiones N       the most tabs served at once, from 1 to 10000 (100);
                         the next one sees &quot;Class full&quot;
  --inactiva MINUTES     closes a session after that many minutes of
                         inactivity, from 0 to 1440 (30; 0: never)
  --max-mensaje BYTES    the longest message read, from 256 to 4096 (4096)
  --mensajes-por-segundo N  the messages per second of one tab, from 10 to
                         10000 (240); those over it are dropped
  --certificado FILE     the server&apos;s certificate (PEM), to serve over https
  --clave FILE           the certificate&apos;s private key (PEM, no passphrase)
  --origen NAME|URL      another name this computer is reached by
                         (aula.local), or the site&apos;s public address behind a
                         proxy (https://aula.example.org); may be repeated
  --proxy-de-confianza ADDRESS  a proxy (nginx) that names the student in
                         X-Forwarded-For; may be repeated
  --clase CODE           this server&apos;s class in the students&apos; link
                         (?clase=CODE), by which nginx always takes it to the
                         same one; letters, digits, - and _ (without it, one
                         at random)
  --clave-profesor FILE  the key of the teacher&apos;s page, kept in the file
                         (made if missing); without it, a new random one at
                         each start
  --help                 lists the options
  --version              prints the version

Limits (a client past one disturbs no other):
  --max-linea BYTES      the longest HTTP request line, from 256 to 65536 (4096)
  --max-cabecera BYTES   the longest HTTP header, from 1024 to 1048576 (16384)
  --max-cuerpo BYTES     the longest HTTP body, from 0 to 1048576 (1024)
  --plazo-peticion SECONDS  to send a whole request, from 1 to 600 (10)
  --espera SECONDS       an HTTP connection with no requests is closed after
                         them, from 1 to 3600 (15)
  --max-conexiones N     the connections at once, from 1 to 100000 (512)
  --max-por-direccion N  the connections at once from one address, from 1 to
                         100000 (64)
  --plazo-codigo SECONDS  to give the class code, from 1 to 3600 (60)
  --latido SECONDS       a ping every so many; with no answer in two, closed,
                         from 0 to 3600 (15; 0: none)
  --max-pendiente BYTES  what waits for a tab that does not read before its
                         pictures wait, from 65536 to 268435456 (4194304)
  --plazo-escritura SECONDS  a tab that reads nothing in them is closed,
                         from 1 to 3600 (60)
  --max-ordenes N        the orders not yet drawn of one tab, from 16 to 100000
                         (256)
  --max-encargos N       the sheets and pictures waiting for one tab, from 1 to
                         100 (4)
  --encargos-a-la-vez N  the sheets, pictures and maps made at once, from 0
                         to 1024 (0: half the processors)
  --lecciones-por-direccion MIB  the pieces of lessons held at once for one
                         address, from 2 to 1024 MiB (8)
  --lecciones-a-la-vez MIB  those of all, from 2 to 16384 MiB (64)
</translation>
    </message>
    <message>
        <source>La lección es demasiado larga para un enlace (pasa de %1 caracteres): guárdela como fichero y compártalo.</source>
        <translation>The lesson is too long for a link (over %1 characters): save it as a file and share that.</translation>
    </message>
    <message>
        <source>Enlace copiado al portapapeles.</source>
        <translation>Link copied to the clipboard.</translation>
    </message>
    <message>
        <source>Copie este enlace:</source>
        <translation>Copy this link:</translation>
    </message>
    <message>
        <source>Descargar la lección</source>
        <translation>Download the Lesson</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Notas</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: el fichero pasa de %2 bytes, el máximo de una lección</source>
        <translation>&apos;%1&apos;: the file is over %2 bytes, the most a lesson may have</translation>
    </message>
    <message>
        <source>El servidor recibe ya todas las lecciones que admite: pruebe de nuevo en un momento.</source>
        <translation>The server is already receiving all the lessons it can: try again in a moment.</translation>
    </message>
    <message>
        <source>mensaje no válido: la lección pasa de %1 caracteres; se descarta</source>
        <translation>invalid message: the lesson is over %1 characters; it is dropped</translation>
    </message>
    <message>
        <source>--clave-profesor: no se puede crear el fichero %1</source>
        <translation>--clave-profesor: cannot create the file %1</translation>
    </message>
    <message>
        <source>--clave-profesor: no se puede leer el fichero %1</source>
        <translation>--clave-profesor: cannot read the file %1</translation>
    </message>
    <message>
        <source>--clave-profesor: el fichero %1 no tiene una clave (de 16 a 256 caracteres ASCII visibles)</source>
        <translation>--clave-profesor: the file %1 holds no key (16 to 256 visible ASCII characters)</translation>
    </message>
    <message>
        <source>La clave del profesor no es esa.</source>
        <translation>That is not the teacher key.</translation>
    </message>
    <message>
        <source>Demasiadas claves del profesor erróneas: la conexión se cierra.</source>
        <translation>Too many wrong teacher keys: the connection is closed.</translation>
    </message>
    <message>
        <source>No se dio la clave del profesor a tiempo: la conexión se cierra.</source>
        <translation>The teacher key was not given in time: the connection is closed.</translation>
    </message>
    <message>
        <source>mira a la pizarra</source>
        <translation>eyes on the board</translation>
    </message>
    <message>
        <source>Estudiante %1</source>
        <translation>Student %1</translation>
    </message>
    <message>
        <source>Profesor</source>
        <translation>Teacher</translation>
    </message>
    <message>
        <source>Demasiadas órdenes del profesor por segundo (se admiten %1); se descartan.</source>
        <translation>Too many teacher orders a second (%1 allowed); the rest are dropped.</translation>
    </message>
    <message>
        <source>No hay ningún estudiante %1 conectado.</source>
        <translation>No student %1 is connected.</translation>
    </message>
    <message>
        <source>El profesor puede ver tu dibujo.</source>
        <translation>The teacher can see your drawing.</translation>
    </message>
    <message>
        <source>Tu nombre (opcional):</source>
        <translation>Your Name (Optional):</translation>
    </message>
    <message>
        <source>En la pizarra</source>
        <translation>On the Board</translation>
    </message>
    <message>
        <source>La clase</source>
        <translation>The Class</translation>
    </message>
    <message>
        <source>Mostrar a la clase</source>
        <translation>Show to the Class</translation>
    </message>
    <message>
        <source>Mostrar mi superficie</source>
        <translation>Show My Surface</translation>
    </message>
    <message>
        <source>Dejar de mostrar</source>
        <translation>Stop Showing</translation>
    </message>
    <message>
        <source>Anónimo</source>
        <translation>Anonymous</translation>
    </message>
    <message>
        <source>Pausar la clase</source>
        <translation>Pause the Class</translation>
    </message>
    <message>
        <source>Reanudar la clase</source>
        <translation>Resume the Class</translation>
    </message>
    <message>
        <source>Enviar a todos</source>
        <translation>Send to All</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Ordenar por:</source>
        <translation>Sort By:</translation>
    </message>
    <message>
        <source>llegada</source>
        <translation>arrival</translation>
    </message>
    <message>
        <source>nombre</source>
        <translation>name</translation>
    </message>
    <message>
        <source>dibujando</source>
        <translation>drawing</translation>
    </message>
    <message>
        <source>quieto</source>
        <translation>idle</translation>
    </message>
    <message>
        <source>desconectado</source>
        <translation>disconnected</translation>
    </message>
    <message>
        <source>Escriba la clave del profesor:</source>
        <translation>Type the teacher key:</translation>
    </message>
    <message>
        <source>Aún no hay estudiantes.</source>
        <translation>No students yet.</translation>
    </message>
    <message>
        <source>La galería está vacía: haga antes una instantánea.</source>
        <translation>The gallery is empty: take a snapshot first.</translation>
    </message>
    <message>
        <source>No se pudo hacer la hoja de la galería.</source>
        <translation>The gallery&apos;s sheet could not be made.</translation>
    </message>
    <message>
        <source>Instantánea</source>
        <translation>Snapshot</translation>
    </message>
    <message>
        <source>Galería</source>
        <translation>Gallery</translation>
    </message>
    <message>
        <source>Descargar como una imagen</source>
        <translation>Download as One Picture</translation>
    </message>
    <message>
        <source>Descargar como lecciones</source>
        <translation>Download as Lessons</translation>
    </message>
    <message>
        <source>no dio la clave del profesor</source>
        <translation>did not give the teacher key</translation>
    </message>
    <message>
        <source>El fichero de lección pasa de %1 bytes: no se envía.</source>
        <translation>The lesson file is over %1 bytes: it is not sent.</translation>
    </message>
    <message>
        <source>No se envía el fichero de lección: %1</source>
        <translation>The lesson file is not sent: %1</translation>
    </message>
    <message>
        <source>Enviar un fichero de lección a todos</source>
        <translation>Send a Lesson File to All</translation>
    </message>
    <message>
        <source>mensaje no válido: faltan trozos de la lección (llegaron %1, se esperaban %2); se descarta</source>
        <translation>invalid message: pieces of the lesson are missing (%1 came, %2 were expected); it is dropped</translation>
    </message>
</context>
</TS>
