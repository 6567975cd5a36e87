// The page of zelvano-web: shows a drawing session that lives on the server
// and passes the user's pointer, menus and typing to it. Nothing is drawn
// here: the server sends the changed rectangles of the surface, exact, and
// the page copies them onto the canvas. The protocol is described in
// web/protocol.h; every caption comes in the "textos" message.

const LADO = 512;  // the surface, in pixels
const $ = (id) => document.getElementById(id);

const estado = {
  textos: null,
  metrica: -1, figura: -1, conservar: false, mapa: null, cuadricula: false,
  conservadas: [], modoColor: 'aleatorio', colorElegido: '#000000',
  historia: { puedeDeshacer: false, puedeRehacer: false },
  menus: { marcados: [], inactivos: [], titulos: {} },
  ampliacion: Number(localStorage.getItem('zelvano.ampliacion')) || 1,
  leccion: { titulo: '', notas: '', sinGuardar: false },
};

// For the tests and anyone curious: how far the server has caught up, and
// the language of the texts shown.
const zelvano = { listo: false, enviado: 0, hecho: 0, idioma: '', errores: [], ficheros: [], avisos: [], enlace: '',
                  pausada: false, pizarra: null };
window.zelvano = zelvano;

// A link's lesson (#leccion=...), sent once the session has started: what
// is no base64url is left out, so that the server's reader says what is
// wrong with the rest (an empty fragment included).
const enlaceDe = (hash) => hash.startsWith('#leccion=') ? hash.slice(9, 9 + 9000).replace(/[^A-Za-z0-9_-]/g, '') || '-' : '';
let enlaceInicial = enlaceDe(location.hash);
// A link pasted into this page's address bar changes only the fragment: its
// lesson opens in the session there is.
window.addEventListener('hashchange', () => {
  const fragmento = enlaceDe(location.hash);
  if (!fragmento) return;
  if (!zelvano.listo) { enlaceInicial = fragmento; return; }
  enviaTrozos(fragmento).then((trozos) => envia({ t: 'abrirEnlace', trozos }));
});

// The teacher's page (/profesor) is this page with the class panel below
// (profesor.js): its key comes in the link's fragment, is kept for this tab
// only and taken out of the address bar, and goes over the WebSocket.
const profesor = location.pathname === '/profesor';
let claveProfesor = null;
if (profesor) {
  const fragmento = new URLSearchParams(location.hash.slice(1));
  claveProfesor = fragmento.get('clave') || sessionStorage.getItem('zelvano.clave');
  if (fragmento.get('clave')) {
    sessionStorage.setItem('zelvano.clave', claveProfesor);
    history.replaceState(null, '', location.pathname + location.search);
  }
}
// What the class panel handles, and what came for it before it was loaded.
let panel = null;
const paraElPanel = [];
function alPanel(m) { if (panel) panel.recibe(m); else paraElPanel.push(m); }
if (profesor) {
  import('./profesor.js').then((modulo) => {
    panel = modulo.panel({ envia: (o) => socket && socket.readyState === WebSocket.OPEN && socket.send(JSON.stringify(o)),
                           textos: () => estado.textos, desempaqueta, pinta: pintaRectangulos, zelvano });
    if (estado.textos) panel.textos(estado.textos);
    for (const m of paraElPanel.splice(0)) panel.recibe(m);
  });
}

const dibujo = $('Dibujo');
const lienzo = dibujo.getContext('2d', { willReadFrequently: true });
lienzo.imageSmoothingEnabled = false;

// ---- The connection -------------------------------------------------------

// A fresh session on every connection. A connection lost (the server
// restarted, the network dropped) is retried after 2 s, then twice as long
// each time up to 30 s, each try a new session, never a reload; a page the
// server turned away ({"t":"fin"}: class full, idle, wrong code) says why and
// waits for the user.
let socket = null;
let fin = null;
let espera = 2000;

function conecta() {
  fin = null;
  // The language goes with the address, so that the server's first words
  // (a full class, a class code) are already in it; so does the page's
  // class (?clase=), by which a school's proxy keeps a class on one server.
  const clase = new URLSearchParams(location.search).get('clase');
  socket = new WebSocket((location.protocol === 'https:' ? 'wss://' : 'ws://') + location.host +
                         (profesor ? '/profesor' : '/sesion') + '?idioma=' + idiomaPedido +
                         (clase ? '&clase=' + encodeURIComponent(clase) : ''));
  socket.binaryType = 'arraybuffer';
  socket.addEventListener('open', () => {
    zelvano.enviado = 0; zelvano.hecho = 0; espera = 2000;
    if (idiomaPedido !== 'es') envia({ t: 'idioma', idioma: idiomaPedido });
    if (profesor && claveProfesor) socket.send(JSON.stringify({ t: 'clave', texto: claveProfesor }));
    const nombre = localStorage.getItem('zelvano.nombre');
    if (!profesor && nombre) socket.send(JSON.stringify({ t: 'nombre', texto: nombre }));
  });
  socket.addEventListener('message', recibe);
  socket.addEventListener('close', alCerrar);
}

// The browser's language: English when its first choice names English,
// Spanish (the server's first texts) otherwise. The page stays hidden until
// the texts in it have come, so it never shows the other language first.
const primero = ((navigator.languages && navigator.languages[0]) || navigator.language || '').toLowerCase();
let idiomaPedido = primero.split('-')[0] === 'en' ? 'en' : 'es';
if (idiomaPedido !== 'es') document.body.style.visibility = 'hidden';

function envia(orden) {
  if (!socket || socket.readyState !== WebSocket.OPEN) return;
  orden.n = ++zelvano.enviado;
  socket.send(JSON.stringify(orden));
}

function recibe(e) {
  if (typeof e.data === 'string') {
    const m = JSON.parse(e.data);
    if (m.t === 'textos') ponTextos(m);
    else if (m.t === 'puntos') muestraPuntos(m);
    else if (m.t === 'estado') ponEstado(m);
    else if (m.t === 'aviso') avisa(m.titulo, m.texto);
    else if (m.t === 'error') zelvano.errores.push(m.texto);
    else if (m.t === 'codigo') pideCodigo(m.texto);
    else if (m.t === 'enlace') muestraEnlace(m);
    else if (m.t === 'clave') pideClave(m.texto);
    else if (m.t === 'pausa') pausa(m);
    else if (m.t === 'pizarra') ponPizarra(m);
    else if (m.t === 'clase' || m.t === 'lecturas') alPanel(m);
    else if (m.t === 'fin') fin = m;
  } else {
    // Packed frames unpack asynchronously: every binary frame waits its
    // turn, so that the canvas takes them in the order they came.
    const datos = e.data;
    binarios = binarios.then(() => recibeBinario(datos)).catch((err) => zelvano.errores.push(String(err)));
  }
}

let binarios = Promise.resolve();

async function recibeBinario(datos) {
  const d = new DataView(datos);
  const tipo = d.getUint8(0);
  if (tipo === 1 || tipo === 3) {
    pintaRectangulos(await desempaqueta(datos), imagen, lienzo);
    ponHecho(d.getUint32(4, true));
  } else if (tipo === 2) recibeFichero(d);
  else if (tipo === 4) alPanel({ t: 'miniaturas', datos: await desempaqueta(datos) });
  else if (tipo === 5) {
    // A panel's frame: what follows its 8 bytes is a pixels frame.
    const interior = await desempaqueta(datos.slice(8));
    if (d.getUint8(1) === 2) pintaPizarra(interior);
    else alPanel({ t: 'panel', panel: d.getUint8(1), alumno: d.getUint32(4, true), datos: interior });
  }
}

// A frame as it would be unpacked: kinds 3 and 4 carry a u32 length, then
// the zlib stream of what follows their 8-byte header.
async function desempaqueta(datos) {
  const d = new DataView(datos);
  if (d.getUint8(0) !== 3 && d.getUint8(0) !== 4) return d;
  const flujo = new Blob([new Uint8Array(datos, 12)]).stream().pipeThrough(new DecompressionStream('deflate'));
  const cuerpo = new Uint8Array(await new Response(flujo).arrayBuffer());
  const cruda = new Uint8Array(8 + cuerpo.length);
  cruda.set(new Uint8Array(datos, 0, 8));
  cruda.set(cuerpo, 8);
  return new DataView(cruda.buffer);
}

// The teacher key, when the link had none or it was wrong.
function pideClave(texto) {
  const clave = window.prompt(texto, '');
  if (clave === null) { socket.close(); return; }
  claveProfesor = clave;
  sessionStorage.setItem('zelvano.clave', clave);
  socket.send(JSON.stringify({ t: 'clave', texto: clave }));
}

// The class paused by the teacher: no input goes, the words cover the surface.
function pausa(m) {
  zelvano.pausada = m.si;
  $('pausa').hidden = !m.si;
  $('pausa').textContent = m.texto;
  if (m.si && pulsado !== null) {
    dibujo.releasePointerCapture(pulsado);
  }
}

// The surface the teacher shows to the class, beside the student's own.
const pizarra = $('pizarra');
const lienzoPizarra = pizarra.querySelector('canvas').getContext('2d', { willReadFrequently: true });
const imagenPizarra = new ImageData(LADO, LADO);
function ponPizarra(m) {
  pizarra.hidden = !m.activa;
  zelvano.pizarra = m.activa ? m.nombre : null;
  pizarra.querySelector('.nombre').textContent = m.nombre;
  if (!m.activa) { imagenPizarra.data.fill(0); lienzoPizarra.clearRect(0, 0, LADO, LADO); }
}
function pintaPizarra(d) {
  pintaRectangulos(d, imagenPizarra, lienzoPizarra);
  zelvano.tramasPizarra = (zelvano.tramasPizarra || 0) + 1;
}

// The class code, before the session starts; asked again while wrong.
function pideCodigo(texto) {
  const codigo = window.prompt(texto, '');
  if (codigo === null) socket.close();
  else socket.send(JSON.stringify({ t: 'codigo', texto: codigo }));
}

function alCerrar() {
  zelvano.listo = false;
  document.body.style.visibility = '';
  zelvano.fin = fin ? fin.motivo : 'perdida';
  const info = $('Informacion');
  info.classList.add('perdida');
  const d = estado.textos ? estado.textos.dialogos : null;
  // The same words over the picture, which stays as it was, greyed.
  const cartel = $('cartel');
  cartel.hidden = false;
  // Turned away, idle or refused: the user decides when to try again.
  if (fin && fin.motivo !== 'parada') {
    info.textContent = fin.texto + '\n';
    cartel.textContent = fin.texto;
    const boton = document.createElement('button');
    boton.id = 'NuevaSesion';
    boton.textContent = d ? d.nuevaSesion : '↻';
    boton.addEventListener('click', () => { boton.remove(); conecta(); });
    cartel.appendChild(boton);
    return;
  }
  // Lost, or the server stopped (it may be restarting): tried again by itself.
  info.textContent = (fin ? fin.texto + '\n' : '') + (d ? d.reconectando : '—');
  cartel.textContent = info.textContent;
  setTimeout(conecta, espera);
  espera = Math.min(espera * 2, 30000);
}

conecta();

// The picture as the frames leave it: a frame's rectangles (often many
// short ones) are written here, and the canvas takes their bounds at once.
const imagen = new ImageData(dibujo.width, dibujo.height);

// A pixels frame: rectangles of RGBA pixels onto a picture and its canvas.
function pintaRectangulos(d, imagen, lienzo) {
  const cuantos = d.getUint16(2, true);
  const ancho = imagen.width;
  let i = 8, x1 = ancho, y1 = imagen.height, x2 = 0, y2 = 0;
  for (let k = 0; k < cuantos; k++) {
    const x = d.getUint16(i, true), y = d.getUint16(i + 2, true);
    const w = d.getUint16(i + 4, true), h = d.getUint16(i + 6, true);
    i += 8;
    for (let f = 0; f < h; f++) imagen.data.set(new Uint8Array(d.buffer, i + f * w * 4, w * 4), ((y + f) * ancho + x) * 4);
    i += w * h * 4;
    x1 = Math.min(x1, x); y1 = Math.min(y1, y);
    x2 = Math.max(x2, x + w); y2 = Math.max(y2, y + h);
  }
  if (x2 > x1) lienzo.putImageData(imagen, 0, 0, x1, y1, x2 - x1, y2 - y1);
}

// "Done up to n": the page's own surface has caught up.
function ponHecho(n) {
  zelvano.hecho = n;
  zelvano.listo = true;
  $('cartel').hidden = true;
  // A page opened on a link (#leccion=...) starts its session with that lesson.
  if (enlaceInicial) {
    const fragmento = enlaceInicial;
    enlaceInicial = '';
    enviaTrozos(fragmento).then((trozos) => envia({ t: 'abrirEnlace', trozos }));
  }
}

// A file frame: a download, a picture for the clipboard, or (on the
// teacher's page) a snapshot for the gallery.
function recibeFichero(d) {
  const largo = d.getUint16(2, true);
  const nombre = new TextDecoder().decode(new Uint8Array(d.buffer, 4, largo));
  const tipo = nombre.endsWith('.zelvano') ? 'application/x-zelvano-lesson' : 'image/png';
  const blob = new Blob([new Uint8Array(d.buffer, 4 + largo)], { type: tipo });
  zelvano.ficheros.push({ nombre, bytes: blob.size, portapapeles: d.getUint8(1) === 1, galeria: d.getUint8(1) === 2 });
  if (d.getUint8(1) === 2) {
    alPanel({ t: 'instantanea', nombre, blob });
    return;
  }
  if (d.getUint8(1) === 1) {
    copiaAlPortapapeles(blob);
    return;
  }
  const a = document.createElement('a');
  a.href = URL.createObjectURL(blob);
  a.download = nombre;
  document.body.appendChild(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(a.href), 10000);
}

// The clipboard takes a picture only from a secure page (https or this
// machine) and only while the user's click is fresh: the promise is handed
// over at once and filled when the server's picture arrives.
let esperaPortapapeles = null;
function pideCopia() {
  if (!navigator.clipboard || !window.ClipboardItem) {
    avisa(estado.textos.dialogos.guardar, estado.textos.dialogos.portapapeles);
    return;
  }
  const promesa = new Promise((resolver) => { esperaPortapapeles = resolver; });
  navigator.clipboard.write([new ClipboardItem({ 'image/png': promesa })])
    .catch(() => avisa(estado.textos.dialogos.guardar, estado.textos.dialogos.portapapeles));
  envia({ t: 'copiar' });
}
function copiaAlPortapapeles(blob) {
  if (esperaPortapapeles) esperaPortapapeles(blob);
  esperaPortapapeles = null;
}

// ---- The pointer ----------------------------------------------------------

// The surface pixel under a pointer event, also off the surface during a
// drag: the canvas is shown at any size, its pixels square.
function pixel(e) {
  const r = dibujo.getBoundingClientRect();
  return { x: Math.floor((e.clientX - r.left) * LADO / r.width), y: Math.floor((e.clientY - r.top) * LADO / r.height) };
}

let pulsado = null;  // the pointer of the press under way
dibujo.addEventListener('pointerdown', (e) => {
  if (pulsado !== null || !e.isPrimary || zelvano.pausada) return;
  const p = pixel(e);
  if (p.x < 0 || p.y < 0 || p.x >= LADO || p.y >= LADO) return;
  pulsado = e.pointerId;
  dibujo.setPointerCapture(e.pointerId);
  e.preventDefault();
  envia({ t: 'pisar', x: p.x, y: p.y });
});
dibujo.addEventListener('pointermove', (e) => {
  if (zelvano.pausada) return;
  if (pulsado !== null && e.pointerId !== pulsado) return;
  if (pulsado === null && e.pointerType !== 'mouse') return;
  const p = pixel(e);
  // The left button of a mouse, or a finger or pen touching.
  envia({ t: 'mover', x: p.x, y: p.y, boton: (e.buttons & 1) === 1 });
});
function suelta(e) {
  if (e.pointerId !== pulsado) return;
  pulsado = null;
  const p = pixel(e);
  envia({ t: 'soltar', x: p.x, y: p.y });
}
dibujo.addEventListener('pointerup', suelta);
dibujo.addEventListener('pointercancel', suelta);
dibujo.addEventListener('lostpointercapture', suelta);  // after a pointerup, pulsado is already null
dibujo.addEventListener('contextmenu', (e) => e.preventDefault());

$('RadioBola').addEventListener('input', (e) => envia({ t: 'radio', texto: e.target.value }));
$('Nombre').value = localStorage.getItem('zelvano.nombre') || '';
$('Nombre').addEventListener('change', (e) => {
  localStorage.setItem('zelvano.nombre', e.target.value);
  if (socket && socket.readyState === WebSocket.OPEN) socket.send(JSON.stringify({ t: 'nombre', texto: e.target.value }));
});

// ---- The surface's size -----------------------------------------------------

// The whole surface in view, below the menu bar, as large as the chosen
// zoom asks: each surface pixel a whole number of device pixels (the zoom
// times the device pixel ratio, rounded, less while it does not fit the
// width and the height left); scaled down to fit only when even one device
// pixel each does not, the pointer still landing on the pixel under it.
function ajustaTamano() {
  const dpr = window.devicePixelRatio || 1;
  const arriba = $('marco').getBoundingClientRect().top + window.scrollY;
  const disponible = Math.max(LADO / 8, Math.min(document.documentElement.clientWidth, window.innerHeight - arriba));
  let k = Math.max(1, Math.round(dpr)) * estado.ampliacion;
  while (k > 1 && LADO * k / dpr > disponible) k--;
  let css = LADO * k / dpr;
  if (css > disponible) css = disponible;
  dibujo.style.width = dibujo.style.height = css + 'px';
}
window.addEventListener('resize', () => {
  ajustaTamano();
  muestraLeyendas();  // the device pixel ratio may have changed
  const abierto = document.querySelector('.menu.abierto');
  if (abierto) colocaDesplegable(abierto);
});

// ---- The menus --------------------------------------------------------------

// The page's own routines for menu items (its dialogs, its zoom, its
// language); every other item sends the order the menu model gives it.
const propias = {
  sobre: () => $('dialogoAcerca').showModal(),
  guardar: () => pideEscala(estado.textos.dialogos.guardar, estado.textos.dialogos.escalasImagen, 'guardar'),
  copiar: () => pideCopia(),
  hoja: () => pideEscala(estado.textos.dialogos.hoja, estado.textos.dialogos.escalasHoja, 'hoja'),
  colorFigura: () => { $('selectorColor').value = estado.colorElegido; $('selectorColor').click(); },
  puntos: () => abrePuntos(),
  ampliacion: (v) => ponAmpliacion(v),
  ampliar: () => ponAmpliacion(estado.ampliacion + 1),
  reducir: () => ponAmpliacion(estado.ampliacion - 1),
  idioma: (v) => { idiomaPedido = v; envia({ t: 'idioma', idioma: v }); },
  abrirLeccion: () => $('ficheroLeccion').click(),
  guardarLeccion: () => envia({ t: 'guardarLeccion' }),
  enlace: () => envia({ t: 'enlace' }),
  textosLeccion: () => abreTextos(),
};
function ejecuta(item) {
  if (!item.orden) { propias[item.accion](item.valor); return; }
  const orden = Object.assign({}, item.orden);
  if (item.alterna) orden[item.alterna] = !marcado(item);
  envia(orden);
}
$('selectorColor').addEventListener('change', (e) => envia({ t: 'color', modo: 'elegido', rgb: e.target.value }));

function ponAmpliacion(n) {
  if (n < 1 || n > 3) return;
  estado.ampliacion = n;
  localStorage.setItem('zelvano.ampliacion', String(n));
  ajustaTamano();
  actualizaMenus();
}

// An item's check mark and enabled state, as the server's menu model says
// ("menus" in "estado"), or, for the page's zoom, as the model said for each scale.
function marcado(item) {
  if (item.local) return item.local[estado.ampliacion - 1].marcado;
  return estado.menus.marcados.includes(item.id);
}
function activo(item) {
  if (item.local) return item.local[estado.ampliacion - 1].activo;
  return !estado.menus.inactivos.includes(item.id);
}

// Narrow screens show one menu button; its menus open below it, one under
// another, each drop-down in place beneath its menu (zelvano.css).
const estrecha = window.matchMedia('(max-width: 599px)');

const elementosItem = [];  // [item, element]
function construyeMenus(menus) {
  const barra = $('menus');
  barra.textContent = '';
  elementosItem.length = 0;
  for (const menu of menus) {
    const m = document.createElement('div');
    m.className = 'menu';
    m.id = menu.id;
    const boton = document.createElement('button');
    boton.type = 'button';
    boton.textContent = menu.titulo;
    boton.addEventListener('click', (e) => {
      e.stopPropagation();
      const abierto = m.classList.contains('abierto');
      cierraDesplegables();
      if (!abierto) abreMenu(m);
    });
    // With a menu open, the mouse passing over another opens that one (a
    // finger's tap is a click, never this).
    boton.addEventListener('pointerenter', (e) => {
      if (e.pointerType === 'mouse' && !estrecha.matches && document.querySelector('.menu.abierto') &&
          !m.classList.contains('abierto')) {
        cierraDesplegables();
        abreMenu(m);
      }
    });
    const lista = document.createElement('div');
    lista.className = 'desplegable';
    lista.setAttribute('role', 'menu');
    for (const item of menu.items) {
      const el = document.createElement('div');
      if (item.separador) {
        el.className = 'separador';
        lista.appendChild(el);
        continue;
      }
      el.className = 'item';
      el.id = item.id;
      el.setAttribute('role', item.marcable ? 'menuitemcheckbox' : 'menuitem');
      el.innerHTML = '<span class="marca"></span><span class="titulo"></span><span class="atajo"></span>';
      el.querySelector('.atajo').textContent = (item.atajos || [''])[0];
      if (item.pista) el.title = item.pista;
      el.addEventListener('click', (e) => {
        e.stopPropagation();
        if (!activo(item)) return;
        cierraMenus();
        ejecuta(item);
      });
      lista.appendChild(el);
      elementosItem.push([item, el]);
    }
    m.append(boton, lista);
    barra.appendChild(m);
  }
}
document.addEventListener('click', cierraMenus);
document.addEventListener('keydown', (e) => { if (e.key === 'Escape') cierraMenus(); });
$('botonMenus').addEventListener('click', (e) => {
  e.stopPropagation();
  const abierta = !$('barra').classList.contains('abierta');
  cierraMenus();
  $('barra').classList.toggle('abierta', abierta);
  $('botonMenus').setAttribute('aria-expanded', String(abierta));
});

function abreMenu(m) {
  m.classList.add('abierto');
  colocaDesplegable(m);
}

// A drop-down inside the screen: leftwards from its menu's right edge when
// it would cross the right edge, across the whole width when even that
// does not fit (its captions wrapping), and scrolling when it is taller
// than the room below it.
function colocaDesplegable(m) {
  const lista = m.querySelector('.desplegable');
  lista.classList.remove('izquierda', 'ancha');
  lista.style.maxHeight = $('menus').style.maxHeight = '';
  const ancho = document.documentElement.clientWidth;
  if (!estrecha.matches) {
    if (lista.getBoundingClientRect().right > ancho) lista.classList.add('izquierda');
    if (lista.getBoundingClientRect().left < 0) lista.classList.add('ancha');
  }
  const contenedor = estrecha.matches ? $('menus') : lista;
  contenedor.style.maxHeight = Math.max(88, window.innerHeight - contenedor.getBoundingClientRect().top - 2) + 'px';
}

function cierraDesplegables() {
  for (const m of document.querySelectorAll('.menu.abierto')) m.classList.remove('abierto');
}
function cierraMenus() {
  cierraDesplegables();
  $('barra').classList.remove('abierta');
  $('botonMenus').setAttribute('aria-expanded', 'false');
}

function actualizaMenus() {
  for (const [item, el] of elementosItem) {
    el.querySelector('.marca').textContent = marcado(item) ? '✓' : '';
    el.classList.toggle('inactivo', !activo(item));
    const titulo = el.querySelector('.titulo');
    titulo.textContent = estado.menus.titulos[item.id] || item.titulo;
    if (item.muestra) {
      const muestra = document.createElement('span');
      muestra.className = 'muestra';
      muestra.style.background = estado.colorElegido;
      titulo.appendChild(muestra);
    }
  }
}

// The shortcuts, in Qt's portable form: "Ctrl+Shift+C", "Ctrl+F1", "Ctrl++".
document.addEventListener('keydown', (e) => {
  if (!estado.textos || !(e.ctrlKey || e.metaKey)) return;
  const tecla = e.key.length === 1 ? e.key.toUpperCase() : e.key;
  const candidatos = ['Ctrl+' + (e.shiftKey ? 'Shift+' : '') + tecla, 'Ctrl+' + tecla];
  for (const [item] of elementosItem) {
    if (!(item.atajos || []).some((a) => candidatos.includes(a))) continue;
    // The radius field keeps Ctrl+Z and Ctrl+Y for its own typing, as in the window.
    if (document.activeElement === $('RadioBola') && item.orden && ['deshacer', 'rehacer'].includes(item.orden.t)) return;
    e.preventDefault();
    if (activo(item)) ejecuta(item);
    return;
  }
});

// ---- Dialogs ----------------------------------------------------------------

let pedido = null;
function pideEscala(titulo, escalas, orden) {
  $('escalaTitulo').textContent = titulo;
  const select = $('Escala');
  select.textContent = '';
  for (const e of escalas) select.add(new Option(e.titulo, e.escala));
  const guardada = localStorage.getItem('zelvano.escala.' + orden);
  if (guardada && escalas.some((e) => String(e.escala) === guardada)) select.value = guardada;
  pedido = orden;
  $('dialogoEscala').showModal();
}
$('dialogoEscala').addEventListener('close', () => {
  if ($('dialogoEscala').returnValue !== 'si' || !pedido) return;
  const escala = Number($('Escala').value);
  localStorage.setItem('zelvano.escala.' + pedido, String(escala));
  envia({ t: pedido, escala });
  pedido = null;
});

// "Puntos exactos...": the server reads the texts as they are typed, in the
// frame of the moment, and says what pixel each rounds to; "Dibujar" asks it
// for the drag through them. The texts stay for the next opening.
const camposPuntos = ['X1', 'Y1', 'X2', 'Y2'].map((id) => $(id));
const textosPuntos = () => camposPuntos.map((c) => c.value);
function abrePuntos() {
  if (!camposPuntos[0].value && !camposPuntos[2].value) { camposPuntos[0].value = '0'; camposPuntos[2].value = '1'; }
  envia({ t: 'puntos', textos: textosPuntos(), dibujar: false });
  $('dialogoPuntos').showModal();
  camposPuntos[0].select();
}
for (const c of camposPuntos) c.addEventListener('input', () => envia({ t: 'puntos', textos: textosPuntos(), dibujar: false }));
// A phone's decimal keypad may have no minus sign: each field's "±" turns
// its sign over.
for (const b of document.querySelectorAll('.signo')) {
  b.addEventListener('click', () => {
    const c = $(b.dataset.campo);
    c.value = c.value.startsWith('-') ? c.value.slice(1) : '-' + c.value;
    c.dispatchEvent(new Event('input'));
  });
}
$('Dibujar').addEventListener('click', (e) => {
  e.preventDefault();  // closed only once the server has drawn
  envia({ t: 'puntos', textos: textosPuntos(), dibujar: true });
});
function muestraPuntos(m) {
  if (m.propuesta) { camposPuntos[1].value = m.propuesta[0]; camposPuntos[3].value = m.propuesta[1]; }
  $('puntosNota').textContent = m.nota;
  for (let i = 0; i < 2; i++) {
    const fila = $('fila' + (i + 1));
    fila.hidden = i >= m.cuantos;
    fila.querySelector('.nombre').textContent = m.nombres[i];
    $('Pixel' + (i + 1)).textContent = m.pixeles[i];
  }
  $('puntosMensaje').textContent = m.mensaje;
  $('Dibujar').disabled = m.pixeles.slice(0, m.cuantos).some((p) => p === '');
  if (m.dibujado) $('dialogoPuntos').close();
}

// ---- The lesson ----------------------------------------------------------------

// Longer texts than a message holds go as pieces (web/protocol.h): the
// first ones at once, then paced under the server's rate of messages.
const TROZO = 3072;
async function enviaTrozos(texto) {
  const trozos = Math.ceil(texto.length / TROZO);
  for (let k = 0; k < trozos; k++) {
    if (k >= 200 && k % 50 === 0) await new Promise((r) => setTimeout(r, 250));
    envia({ t: 'trozo', k, texto: texto.slice(k * TROZO, (k + 1) * TROZO) });
  }
  return trozos;
}
function base64(bytes) {
  let binario = '';
  for (let i = 0; i < bytes.length; i += 0x8000) binario += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
  return btoa(binario);
}

// "Abrir lección...": a file of the device, no larger than a lesson may be.
$('ficheroLeccion').addEventListener('change', async (e) => {
  const fichero = e.target.files[0];
  e.target.value = '';
  if (!fichero) return;
  const d = estado.textos.dialogos;
  if (fichero.size > d.bytesLeccion) {
    avisa(d.abrirLeccion.replace(/\.+$/, ''), d.leccionMuyGrande.replace('%1', fichero.name).replace('%2', d.bytesLeccion));
    return;
  }
  const bytes = new Uint8Array(await fichero.arrayBuffer());
  const trozos = await enviaTrozos(base64(bytes));
  // The name as a notice quotes it: 60 characters, at most 240 bytes of the server's 255.
  envia({ t: 'abrirLeccion', trozos, nombre: Array.from(fichero.name).slice(0, 60).join('') });
});

// "Título y notas...": the notes go as pieces of their UTF-8 in base64.
function abreTextos() {
  const d = estado.textos.dialogos;
  $('textosTitulo').textContent = d.textosLeccion.replace(/\.+$/, '');
  $('textosEtiquetaTitulo').textContent = d.titulo;
  $('textosEtiquetaNotas').textContent = d.notas;
  $('textosAceptar').textContent = d.botonAceptar;
  $('textosCancelar').textContent = d.botonCancelar;
  $('TituloLeccion').maxLength = d.tituloMaximo;
  $('NotasLeccion').maxLength = d.notasMaximas;
  $('TituloLeccion').value = estado.leccion.titulo;
  $('NotasLeccion').value = estado.leccion.notas;
  $('dialogoTextos').showModal();
}
$('dialogoTextos').addEventListener('close', async () => {
  if ($('dialogoTextos').returnValue !== 'si') return;
  const titulo = $('TituloLeccion').value;
  const trozos = await enviaTrozos(base64(new TextEncoder().encode($('NotasLeccion').value)));
  envia({ t: 'textosLeccion', titulo, trozos });
  // The notes just written show in the information box.
  if ($('NotasLeccion').value) envia({ t: 'notas', si: true });
});

// "Copiar enlace": the link to the clipboard when the browser lets the page
// write it, and always in a box to copy by hand; a lesson too long for a
// link offers its file instead.
function muestraEnlace(m) {
  const d = estado.textos.dialogos;
  $('enlaceTitulo').textContent = d.enlace;
  $('enlaceAceptar').textContent = d.botonAceptar;
  $('enlaceDescargar').textContent = d.descargarLeccion;
  $('enlaceDescargar').hidden = !m.largo;
  $('Enlace').hidden = !!m.largo;
  if (m.largo) {
    zelvano.enlace = '';
    $('enlaceTexto').textContent = m.texto;
  } else {
    const enlace = location.origin + location.pathname + location.search + '#leccion=' + m.fragmento;
    zelvano.enlace = enlace;
    $('Enlace').value = enlace;
    $('enlaceTexto').textContent = d.copieEnlace;
    if (navigator.clipboard && navigator.clipboard.writeText)
      navigator.clipboard.writeText(enlace).then(() => { $('enlaceTexto').textContent = d.enlaceCopiado; }, () => {});
  }
  if (!$('dialogoEnlace').open) $('dialogoEnlace').showModal();
  if (!m.largo) $('Enlace').select();
}
$('dialogoEnlace').addEventListener('close', () => {
  if ($('dialogoEnlace').returnValue === 'descargar') envia({ t: 'guardarLeccion' });
});

function avisa(titulo, texto) {
  zelvano.avisos.push(texto);
  $('avisoTitulo').textContent = titulo;
  $('avisoTexto').textContent = texto;
  if (!$('dialogoAviso').open) $('dialogoAviso').showModal();
}

// ---- What the server says -----------------------------------------------------

// The first texts, and again in another language at every choice of it.
function ponTextos(t) {
  estado.textos = t;
  zelvano.idioma = t.idioma;
  document.documentElement.lang = t.idioma;
  if (t.idioma === idiomaPedido) document.body.style.visibility = '';
  construyeMenus(t.menus);
  $('Label1').textContent = t.etiquetas.x;
  $('Label2').textContent = t.etiquetas.y;
  $('Label3').textContent = t.etiquetas.distancia;
  $('Label7').textContent = t.etiquetas.radio;
  $('Label6').textContent = t.etiquetas.informacion;
  const a = t.acercaDe;
  $('dialogoAcerca').title = a.titulo;
  $('acercaNombre').textContent = a.nombre;
  $('acercaVersion').textContent = a.version;
  $('acercaAutores').textContent = a.autores.join(' · ');
  $('acercaLineas').textContent = a.lineas.join('\n');
  $('acercaAceptar').textContent = t.dialogos.botonAceptar;
  $('escalaEtiqueta').textContent = t.dialogos.escala + ' ';
  $('escalaGuardar').textContent = t.dialogos.botonGuardar;
  $('escalaCancelar').textContent = t.dialogos.botonCancelar;
  $('avisoAceptar').textContent = t.dialogos.botonAceptar;
  $('puntosTitulo').textContent = t.dialogos.puntos;
  for (const e of document.querySelectorAll('.punto .px')) e.textContent = t.dialogos.puntoX;
  for (const e of document.querySelectorAll('.punto .py')) e.textContent = t.dialogos.puntoY;
  $('Dibujar').textContent = t.dialogos.botonDibujar;
  $('puntosCancelar').textContent = t.dialogos.botonCancelar;
  // The student's line: a name for the teacher's panel, and that the teacher sees.
  $('alumno').hidden = profesor;
  $('etiquetaNombre').textContent = t.clase.nombre + ' ';
  $('avisoProfesor').textContent = t.clase.aviso;
  pizarra.querySelector('.titulo').textContent = t.clase.pizarra;
  if (panel) panel.textos(t);
  if (profesor && !claveProfesor && !zelvano.pidioClave) { zelvano.pidioClave = true; pideClave(t.clase.clave); }
  ajustaTamano();
  muestraLeyendas();
  actualizaMenus();
}

// The readouts' lines come with CR LF.
const lineas = (s) => s.replace(/\r\n/g, '\n');

function ponEstado(m) {
  if ('coordenadas' in m) $('Coordenadas').textContent = lineas(m.coordenadas);
  if ('distancia' in m) $('Distancia').textContent = lineas(m.distancia);
  if ('informacion' in m) {
    $('Informacion').textContent = lineas(m.informacion);
    $('Informacion').classList.remove('perdida');
  }
  if ('radioBola' in m && $('RadioBola').value !== m.radioBola) $('RadioBola').value = m.radioBola;
  for (const k of ['metrica', 'figura', 'cuadricula', 'conservar', 'conservadas', 'mapa', 'modoColor',
                   'colorElegido', 'historia', 'menus', 'leccion'])
    if (k in m) estado[k] = m[k];
  // The lesson's title names the tab, marked while it has changes unsaved.
  if ('leccion' in m) document.title = m.leccion.titulo ? (m.leccion.sinGuardar ? '*' : '') + m.leccion.titulo + ' — Zelvano' : 'Zelvano';
  if ('conservadas' in m || 'mapa' in m) muestraLeyendas();
  actualizaMenus();
}

// The kept figures' legend: a swatch, the metric and the figure for each,
// the last kept in view. The map's scale, as the window draws it.
function muestraLeyendas() {
  const lista = $('Leyenda');
  lista.textContent = '';
  for (const f of estado.conservadas) {
    const li = document.createElement('li');
    const muestra = document.createElement('span');
    muestra.className = 'muestra';
    muestra.style.background = f.color;
    const texto = document.createElement('span');
    texto.innerText = f.metrica + '\n' + f.rotulo;
    li.append(muestra, texto);
    lista.appendChild(li);
  }
  lista.hidden = estado.conservadas.length === 0;
  lista.scrollTop = lista.scrollHeight;
  const mapa = estado.mapa;
  $('LeyendaMapa').hidden = !(mapa && mapa.activo);
  if (mapa && mapa.activo) pintaLeyendaMapa(mapa);
}

function pintaLeyendaMapa(m) {
  const t = estado.textos.mapa;
  // Drawn at the device's pixel ratio, shown at 140 x 195 CSS pixels.
  const lienzoLeyenda = $('LeyendaMapa');
  const dpr = window.devicePixelRatio || 1;
  const ancho = 140, alto = 195;
  if (lienzoLeyenda.width !== Math.round(ancho * dpr) || lienzoLeyenda.height !== Math.round(alto * dpr)) {
    lienzoLeyenda.width = Math.round(ancho * dpr);
    lienzoLeyenda.height = Math.round(alto * dpr);
    lienzoLeyenda.style.width = ancho + 'px';
    lienzoLeyenda.style.height = alto + 'px';
  }
  const c = lienzoLeyenda.getContext('2d');
  c.setTransform(1, 0, 0, 1, 0, 0);
  c.clearRect(0, 0, lienzoLeyenda.width, lienzoLeyenda.height);
  c.setTransform(lienzoLeyenda.width / ancho, 0, 0, lienzoLeyenda.height / alto, 0, 0);
  c.textBaseline = 'middle';
  c.fillStyle = '#000';
  c.font = 'bold 11px "Liberation Sans", Arial, sans-serif';
  c.fillText(t.titulo, 0, 9);
  c.font = '11px "Liberation Sans", Arial, sans-serif';
  const b = { x: 6, y: 24, w: 18, h: 118 };
  for (let y = 0; y < b.h; y++) {
    c.fillStyle = t.escala[Math.floor((b.h - 1 - y) * t.escala.length / b.h)];
    c.fillRect(b.x, b.y + y, b.w, 1);
  }
  c.strokeStyle = '#000';
  c.strokeRect(b.x - 0.5, b.y - 0.5, b.w + 1, b.h + 1);
  const xTexto = b.x + b.w + 5;
  c.fillStyle = '#000';
  if ('maximo' in m) {
    c.fillText(m.textoMaximo, xTexto, b.y);
    c.fillText(m.textoCero, xTexto, b.y + b.h - 1);
    // The server says where the ticks fall, as fractions of the bar.
    c.fillStyle = t.lineaNivel;
    for (const f of m.marcas) c.fillRect(b.x + b.w, b.y + b.h - 1 - Math.round(f * (b.h - 1)), 4, 1);
  }
  const yPaso = b.y + b.h + 11;
  c.fillStyle = t.lineaNivel;
  c.fillRect(b.x, yPaso - 1, b.w, 2);
  c.fillStyle = '#000';
  c.fillText(m.rotuloPaso, xTexto, yPaso);
  const yNeutro = yPaso + 16;
  c.fillStyle = t.neutro;
  c.fillRect(b.x, yNeutro - 5, b.w, 10);
  c.fillStyle = '#000';
  c.fillText(t.sinFinita, xTexto, yNeutro);
  if (m.estado) c.fillText(m.estado, 0, yNeutro + 18);
}
