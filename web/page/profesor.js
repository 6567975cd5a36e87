// The teacher's class panel, below the teacher's own surface on /profesor:
// a live thumbnail of every student's surface with its name, metric, figure
// kind and state; a student's surface at full size ("look closer"); and the
// class's controls (pause, show to the class, send to all), and the gallery
// of snapshots (anonymous; downloaded as one picture or as lessons). It draws
// nothing: the thumbnails and the surface looked at are the server's pixels
// (web/protocol.h), copied onto canvases as they come.

const MINI = 128;  // a thumbnail's side
const LADO = 512;

export function panel(api) {
  const $ = (id) => document.getElementById(id);
  const seccion = $('clase');
  seccion.hidden = false;
  seccion.innerHTML = `<h2 id="claseTitulo"></h2>
    <div class="mandos">
      <button id="Pausar" type="button"></button>
      <button id="MostrarMia" type="button"></button>
      <button id="DejarDeMostrar" type="button"></button>
      <button id="InstantaneaMia" type="button"></button>
      <label><input id="Anonimo" type="checkbox"> <span id="etiquetaAnonimo"></span></label>
      <button id="EnviarATodos" type="button"></button>
      <label id="etiquetaFichero"><span></span> <input id="FicheroLeccion" type="file" accept=".zelvano"></label>
      <label><span id="etiquetaOrden"></span> <select id="Orden"><option value="llegada"></option>
        <option value="nombre"></option></select></label>
    </div>
    <p id="claseVacia"></p>
    <div id="miniaturas"></div>
    <div id="galeria" hidden><h3 id="galeriaTitulo"></h3>
      <button id="DescargarHoja" type="button"></button> <button id="DescargarLecciones" type="button"></button>
      <div id="instantaneas"></div></div>
    <div id="deCerca" hidden><div class="rotulo"><span id="deCercaNombre"></span>
      <button id="CerrarDeCerca" type="button"></button></div>
      <canvas id="DibujoDeCerca" width="${LADO}" height="${LADO}"></canvas><pre id="lecturasDeCerca" class="lectura"></pre></div>`;

  // For the tests: the last class list, and how many thumbnail frames came.
  const zelvano = api.zelvano;
  zelvano.clase = null;
  zelvano.tramasMiniaturas = 0;
  zelvano.tramasDeCerca = 0;

  const fichas = new Map();   // student -> {figura, lienzo, pie, boton}
  const pixeles = new Map();  // student -> the last thumbnail's ImageData
  let clase = { alumnos: [], pausada: false, mostrando: -1, mirando: -1 };
  const lienzoCerca = $('DibujoDeCerca').getContext('2d', { willReadFrequently: true });
  const imagenCerca = new ImageData(LADO, LADO);

  const anonimo = () => $('Anonimo').checked;
  $('Pausar').addEventListener('click', () => api.envia({ t: 'pausar', si: !clase.pausada }));
  $('MostrarMia').addEventListener('click', () => api.envia({ t: 'mostrar', alumno: 0, anonimo: anonimo() }));
  $('DejarDeMostrar').addEventListener('click', () => api.envia({ t: 'mostrar', alumno: -1, anonimo: false }));
  $('EnviarATodos').addEventListener('click', () => api.envia({ t: 'enviarLeccion' }));
  // A lesson file to all: its bytes in pieces (web/protocol.h), checked by the server.
  const TROZO = 2400;
  $('FicheroLeccion').addEventListener('change', async (e) => {
    const f = e.target.files[0];
    if (!f) return;
    const bytes = new Uint8Array(await f.arrayBuffer());
    for (let i = 0; i === 0 || i < bytes.length; i += TROZO) {
      let s = '';
      for (const b of bytes.subarray(i, i + TROZO)) s += String.fromCharCode(b);
      api.envia({ t: 'trozoLeccion', datos: btoa(s), fin: i + TROZO >= bytes.length });
    }
    e.target.value = '';
  });
  $('CerrarDeCerca').addEventListener('click', () => api.envia({ t: 'mirar', alumno: -1 }));
  $('InstantaneaMia').addEventListener('click', () => api.envia({ t: 'instantanea', alumno: 0 }));
  $('DescargarHoja').addEventListener('click', () => api.envia({ t: 'galeria', como: 'hoja' }));
  $('DescargarLecciones').addEventListener('click', () => api.envia({ t: 'galeria', como: 'lecciones' }));
  $('Orden').addEventListener('change', () => muestra());

  function ficha(n) {
    let f = fichas.get(n);
    if (f) return f;
    const figura = document.createElement('figure');
    figura.className = 'miniatura';
    figura.dataset.alumno = n;
    const c = document.createElement('canvas');
    c.width = MINI;
    c.height = MINI;
    c.addEventListener('click', () => api.envia({ t: 'mirar', alumno: n }));
    const pie = document.createElement('figcaption');
    const boton = document.createElement('button');
    boton.type = 'button';
    boton.className = 'mostrar';
    boton.addEventListener('click', () => api.envia({ t: 'mostrar', alumno: n, anonimo: anonimo() }));
    const foto = document.createElement('button');
    foto.type = 'button';
    foto.className = 'instantanea';
    foto.addEventListener('click', () => api.envia({ t: 'instantanea', alumno: n }));
    figura.append(c, pie, boton, foto);
    f = { figura, lienzo: c.getContext('2d', { willReadFrequently: true }), pie, boton, foto };
    fichas.set(n, f);
    if (pixeles.has(n)) f.lienzo.putImageData(pixeles.get(n), 0, 0);
    return f;
  }

  function muestra() {
    const t = api.textos();
    if (!t) return;
    const c = t.clase;
    $('Pausar').textContent = clase.pausada ? c.reanudar : c.pausar;
    $('Pausar').classList.toggle('activo', clase.pausada);
    $('DejarDeMostrar').disabled = clase.mostrando < 0;
    $('claseVacia').textContent = clase.alumnos.length ? '' : c.vacia;
    const lista = clase.alumnos.slice();
    if ($('Orden').value === 'nombre') lista.sort((a, b) => a.nombre.localeCompare(b.nombre) || a.alumno - b.alumno);
    const caja = $('miniaturas');
    for (const a of lista) {
      const f = ficha(a.alumno);
      f.figura.className = 'miniatura ' + a.estado + (a.alumno === clase.mostrando ? ' mostrada' : '');
      f.pie.textContent = `${a.nombre} · ${a.metrica} · ${a.figura} · ${c.estados[a.estado]}`;
      f.boton.textContent = c.mostrar;
      f.foto.textContent = c.instantanea;
      f.boton.disabled = f.foto.disabled = a.estado === 'desconectado';
      caja.appendChild(f.figura);  // in the order chosen
    }
    for (const [n, f] of fichas)
      if (!clase.alumnos.some((a) => a.alumno === n)) { f.figura.remove(); fichas.delete(n); pixeles.delete(n); }
    const mirado = clase.alumnos.find((a) => a.alumno === clase.mirando);
    $('deCerca').hidden = !mirado;
    if (mirado) $('deCercaNombre').textContent = mirado.nombre;
    else { imagenCerca.data.fill(0); lienzoCerca.clearRect(0, 0, LADO, LADO); $('lecturasDeCerca').textContent = ''; }
  }

  // u8 4, u8 0, u16 count, u32 0, then count times u32 student and 128 x 128 RGBA.
  function miniaturas(d) {
    const cuantos = d.getUint16(2, true);
    let i = 8;
    for (let k = 0; k < cuantos; k++) {
      const n = d.getUint32(i, true);
      const img = new ImageData(new Uint8ClampedArray(d.buffer.slice(i + 4, i + 4 + MINI * MINI * 4)), MINI, MINI);
      i += 4 + MINI * MINI * 4;
      pixeles.set(n, img);
      if (fichas.has(n)) fichas.get(n).lienzo.putImageData(img, 0, 0);
    }
    zelvano.tramasMiniaturas++;
  }

  return {
    recibe(m) {
      if (m.t === 'clase') {
        clase = m;
        zelvano.clase = m;
        muestra();
      } else if (m.t === 'instantanea') {
        // Anonymous: the gallery shows the picture alone, the last 24. The
        // PNG is decoded here, never fetched (the page loads nothing but its own).
        const c = document.createElement('canvas');
        c.width = LADO;
        c.height = LADO;
        c.title = m.nombre;
        $('instantaneas').appendChild(c);
        while ($('instantaneas').children.length > 24) $('instantaneas').firstChild.remove();
        $('galeria').hidden = false;
        createImageBitmap(m.blob).then((b) => {
          c.getContext('2d').drawImage(b, 0, 0);
          zelvano.instantaneas = (zelvano.instantaneas || 0) + 1;
        });
      } else if (m.t === 'miniaturas') {
        miniaturas(m.datos);
      } else if (m.t === 'panel' && m.alumno === clase.mirando) {
        api.pinta(m.datos, imagenCerca, lienzoCerca);
        zelvano.tramasDeCerca++;
      } else if (m.t === 'lecturas' && m.alumno === clase.mirando) {
        const l = (s) => s.replace(/\r\n/g, '\n');
        $('lecturasDeCerca').textContent = [m.coordenadas, m.distancia, m.radioBola, m.informacion].map(l).join('\n');
      }
    },
    textos(t) {
      const c = t.clase;
      $('claseTitulo').textContent = c.titulo;
      $('MostrarMia').textContent = c.mostrarMia;
      $('DejarDeMostrar').textContent = c.dejar;
      $('etiquetaAnonimo').textContent = c.anonimo;
      $('EnviarATodos').textContent = c.enviar;
      $('etiquetaFichero').querySelector('span').textContent = c.enviarFichero;
      $('etiquetaOrden').textContent = c.ordenar;
      $('Orden').options[0].textContent = c.llegada;
      $('Orden').options[1].textContent = c.porNombre;
      $('CerrarDeCerca').textContent = c.cerrar;
      $('InstantaneaMia').textContent = c.instantanea;
      $('galeriaTitulo').textContent = c.galeria;
      $('DescargarHoja').textContent = c.descargarHoja;
      $('DescargarLecciones').textContent = c.descargarLecciones;
      muestra();
    },
  };
}
