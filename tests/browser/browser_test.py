#!/usr/bin/env python3
"""The page of zelvano-web in a real browser: Debian's chromium, headless,
driven by its chromedriver through python3-selenium. For a table of drags
made with real pointer events on the canvas (every metric and figure kind,
the radius field and a refused radius, a drag off the surface, kept figures,
the distance map, one drag with a finger on an emulated touch screen and
one on a narrow screen where the canvas is shown smaller),
the canvas read back must equal zelvano-render's picture of the same drag
byte for byte, and the readouts its printed readouts. The browser asks for
Spanish; then once for English, whose page must come in English and switch
back to Spanish from its General menu. The page's menus must
be the menu model the server sends. On a phone (390 x 844 upright, 844 x 390
sideways, touch): every menu item inside the screen and 44 px tall, the whole
canvas in view, a finger's drag exact, "Puntos exactos..." drawing at its
first opening; on a tablet with large text, drop-downs opening leftwards.
Then the faults a class meets: the server stopped and started again (the
page reconnects by itself), and a tab more than --max-sesiones (the page says the class is full).

    browser_test.py ZELVANO_WEB ZELVANO_RENDER [--captura FILE.png]

Exits 77 (a skipped test for ctest), saying why, when chromium, its driver
or selenium is missing.
"""
import base64
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

CHROMIUM = shutil.which("chromium") or "/usr/bin/chromium"
CHROMEDRIVER = shutil.which("chromedriver") or "/usr/bin/chromedriver"

try:
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.actions import interaction
    from selenium.webdriver.common.actions.action_builder import ActionBuilder
    from selenium.webdriver.common.actions.pointer_input import PointerInput
except ImportError:
    print("SKIP: python3-selenium is not installed (apt-get install python3-selenium)")
    sys.exit(77)
if not (os.access(CHROMIUM, os.X_OK) and os.access(CHROMEDRIVER, os.X_OK)):
    print("SKIP: chromium or chromium-driver is not installed (apt-get install chromium chromium-driver)")
    sys.exit(77)

WEB, RENDER = sys.argv[1], sys.argv[2]
CAPTURA = sys.argv[sys.argv.index("--captura") + 1] if "--captura" in sys.argv else None

# Menu items of the metrics, by zelvano-render's names.
ITEM_METRICA = {
    "discreta": "MetricaDiscreta1", "euclidea": "MetricaEuclidea1", "ascensor": "MetricadelAscensor1",
    "correos": "MetricadeCorreos1", "taxi": "MetricaDelTaxi1", "ajedrez": "MetricaDelAjedrez1",
    "hiperbolica": "MetricaPlanoHiperbolico1", "tierramar": "MetricaTierraMar1", "meseta": "MetricaRegionEnMeseta1",
    "toro": "MetricaToroLlano1", "puerta": "Puerta1", "tiraperdida": "TiraPerdida1", "radial": "Radial1",
}
ITEM_FIGURA = {"bolafijadoradio": "BolaFijadoElRadio1", "bolacentropunto": "BolaCentroPunto1",
               "segmento": "Segmento1", "linea": "Linea1", "mediatriz": "Mediatriz1", "elipse": "Elipse1",
               "hiperbola": "Hiperbola1", "voronoi": "Voronoi1"}

# (metric, figure kind, radius, press, pointer): each metric once, each kind several times.
ARRASTRES = [
    ("discreta", "bolacentropunto", "1", (250, 260), (300, 200)),
    ("euclidea", "segmento", "1", (100, 120), (400, 380)),
    ("ascensor", "linea", "1", (200, 300), (330, 150)),
    ("correos", "bolafijadoradio", "2", (300, 200), (300, 200)),
    ("taxi", "bolacentropunto", "1", (256, 256), (320, 300)),
    ("ajedrez", "segmento", "1", (120, 400), (380, 150)),
    ("hiperbolica", "linea", "1", (200, 200), (320, 260)),
    ("tierramar", "bolacentropunto", "1", (256, 300), (300, 220)),
    ("meseta", "segmento", "1", (150, 250), (380, 270)),
    ("toro", "bolafijadoradio", "1.5", (400, 100), (400, 100)),
    ("puerta", "linea", "1", (150, 200), (380, 330)),
    ("tiraperdida", "segmento", "1", (100, 300), (420, 220)),
    ("radial", "bolacentropunto", "1", (200, 200), (260, 180)),
    ("taxi", "mediatriz", "1", (200, 200), (300, 300)),  # tinted quadrants
    ("ajedrez", "elipse", "4", (180, 260), (320, 230)),
    ("hiperbolica", "hiperbola", "0.5", (200, 300), (330, 260)),
    ("euclidea", "bolafijadoradio", "12", (256, 256), (256, 256)),  # clamped to 10
]

# Voronoi diagrams: (metric, sites), each site dragged from a pixel beside it.
VORONOIS = [
    ("taxi", [(150, 150), (300, 300), (120, 400)]),
    ("toro", [(20, 256), (490, 256), (256, 60)]),
]


def lee_ppm(ruta):
    with open(ruta, "rb") as f:
        datos = f.read()
    m = re.match(rb"P6\s+(\d+)\s+(\d+)\s+(\d+)\s", datos)
    assert m and m.group(1) == b"512" and m.group(2) == b"512", "not a 512 x 512 PPM"
    return datos[m.end():]


def render(figuras, mapa=False):
    """zelvano-render's RGB pixels and readouts for figures [(metric, kind, radius, p, q)]."""
    salida = os.path.join(tempfile.gettempdir(), "zelvano-browser-%d.ppm" % os.getpid())
    args = [RENDER]
    for metrica, figura, radio, p, q in figuras:
        if figura == "voronoi":  # p: the sites
            args += ["--figura", figura, "--metrica", metrica]
            for sitio in p:
                args += ["--sitio", "%d,%d" % sitio]
            continue
        args += ["--figura", figura, "--metrica", metrica, "--radio", radio, "--p", "%d,%d" % p]
        if q != p or figura != "bolafijadoradio":
            args += ["--q", "%d,%d" % q]
    if mapa:
        args.append("--mapa")
    r = subprocess.run(args + ["--salida", salida], capture_output=True, text=True)
    assert r.returncode == 0, "zelvano-render %s: %s" % (args, r.stderr)
    pixeles = lee_ppm(salida)
    os.unlink(salida)
    return pixeles, r.stdout


class Pagina:
    def __init__(self, mas=()):
        opciones = webdriver.ChromeOptions()
        opciones.binary_location = CHROMIUM
        for a in ["--headless=new", "--no-sandbox", "--disable-gpu", "--window-size=1000,900",
                  "--force-device-scale-factor=1", "--disable-dev-shm-usage", "--lang=es", *mas]:
            opciones.add_argument(a)
        # The browser's languages, whatever the machine's locale: the page follows them.
        opciones.add_experimental_option("prefs", {"intl.accept_languages": "es"})
        self.d = webdriver.Chrome(service=Service(CHROMEDRIVER), options=opciones)

    def abre(self, url):
        self.d.get(url)
        self.espera("return window.zelvano && window.zelvano.listo")

    def espera(self, condicion, segundos=20):
        limite = time.time() + segundos
        while time.time() < limite:
            if self.d.execute_script(condicion):
                return
            time.sleep(0.02)
        raise AssertionError("timed out waiting for: " + condicion)

    def al_dia(self):
        self.espera("return zelvano.hecho === zelvano.enviado")

    def menu(self, menu, item):
        self.d.find_element("css selector", "#%s > button" % menu).click()
        self.d.find_element("id", item).click()
        self.al_dia()

    def marcado(self, item):
        return self.d.execute_script("return document.querySelector('#%s .marca').textContent" % item) == "\u2713"

    def radio(self, texto):
        campo = self.d.find_element("id", "RadioBola")
        campo.clear()
        campo.send_keys(texto)
        self.al_dia()

    def arrastra(self, puntos, tipo=interaction.POINTER_MOUSE):
        """Presses on the first point, moves through the others, releases on
        the last: CSS pixels from the canvas's corner, which are its pixels
        while it is shown at 1:1."""
        caja = self.d.execute_script("const r = Dibujo.getBoundingClientRect(); return [r.left, r.top];")
        ab = ActionBuilder(self.d, mouse=PointerInput(tipo, "puntero-" + tipo))
        # At 1:1 a CSS pixel is a surface pixel.
        donde = lambda p: (int(caja[0] + p[0]), int(caja[1] + p[1]))
        ab.pointer_action.move_to_location(*donde(puntos[0]))
        ab.pointer_action.pointer_down()
        for p in puntos[1:]:
            ab.pointer_action.move_to_location(*donde(p))
        ab.pointer_action.pointer_up()
        ab.perform()
        self.al_dia()

    def lienzo(self):
        """The canvas's pixels, RGB."""
        b64 = self.d.execute_script("""
            const d = Dibujo.getContext('2d').getImageData(0, 0, 512, 512).data;
            let s = '';
            for (let i = 0; i < d.length; i += 4) s += String.fromCharCode(d[i], d[i + 1], d[i + 2]);
            return btoa(s);""")
        return base64.b64decode(b64)

    def idiomas(self, lista):
        """Makes the browser ask for these languages ("en-GB,en") from the next page on."""
        agente = self.d.execute_script("return navigator.userAgent")
        self.d.execute_cdp_cmd("Emulation.setUserAgentOverride", {"userAgent": agente, "acceptLanguage": lista})

    def textos(self):
        return self.d.execute_script("""return [document.querySelector('#Metricas1 > button').textContent,
            document.querySelector('#MetricaDelTaxi1 .titulo').textContent, Label7.textContent, Informacion.textContent,
            getComputedStyle(document.body).visibility]""")

    def lecturas(self):
        c, d = self.d.execute_script("return [Coordenadas.textContent, Distancia.textContent]")
        x, _, y = c.partition("\n")
        return x, y, d


def modelo_de_menus(pagina):
    """The menu model as the server sends it, read on a connection of the
    test's own (not the page's), in the page's language."""
    return pagina.d.execute_async_script("""
        const listo = arguments[arguments.length - 1];
        const s = new WebSocket('ws://' + location.host + '/sesion?idioma=' + zelvano.idioma);
        s.onmessage = (e) => {
          if (typeof e.data !== 'string') return;
          const m = JSON.parse(e.data);
          if (m.t === 'textos') { s.close(); listo(m.menus); }
        };
        s.onerror = () => listo(null);""")


def menus_de_la_pagina(pagina):
    """The page's menu bar as it shows: each menu's id, caption and items
    (id, caption, shortcut shown, check mark, greyed), '-' a separator."""
    return pagina.d.execute_script("""
        return [...document.querySelectorAll('#barra .menu')].map((m) => ({
          id: m.id, titulo: m.querySelector(':scope > button').textContent,
          items: [...m.querySelectorAll('.desplegable > *')].map((e) => e.classList.contains('separador') ? '-' :
            [e.id, e.querySelector('.titulo').textContent, e.querySelector('.atajo').textContent,
             e.querySelector('.marca').textContent === '\u2713', e.classList.contains('inactivo')]) }));""")


def compara_menus(pagina, marcados, inactivos):
    """The page's menus are the model's items, in its order, with their
    captions and first shortcuts; checked and greyed as given."""
    modelo = modelo_de_menus(pagina)
    assert modelo, "no menu model from the server"
    visto = menus_de_la_pagina(pagina)
    esperado = [{"id": m["id"], "titulo": m["titulo"], "items": [
        "-" if "separador" in i else [i["id"], i["titulo"], (i.get("atajos") or [""])[0], i["id"] in marcados,
                                      i["id"] in inactivos] for i in m["items"]]} for m in modelo]
    assert visto == esperado, "the page's menus differ from the model:\n%r\n%r" % (visto, esperado)
    ids = [i[0] for m in visto for i in m["items"] if i != "-"]
    for i in ["MetricaDelAjedrez1", "GuardarImagen1", "Espanol1", "Ampliacion2x1"]:
        assert i in ids, i
    print("ok  los menús de la página son los del modelo (%d items)" % len(ids))


def compara(nombre, pagina, esperado, lecturas, con_distancia=True):
    pixeles, texto = esperado
    visto = pagina.lienzo()
    if visto != pixeles:
        dif = next(i for i in range(len(visto)) if visto[i] != pixeles[i]) // 3
        raise AssertionError("%s: the canvas differs from zelvano-render, first at pixel (%d, %d)"
                             % (nombre, dif % 512, dif // 512))
    x, y, d = lecturas
    mias = "x=%s\ny=%s\n" % (x, y) + ("distancia=%s\n" % d if con_distancia else "")
    ultima = texto.split("figura=")[-1]
    ultima = ultima[ultima.index("x="):] if "x=" in ultima else ultima
    assert mias == ultima, "%s: readouts %r, zelvano-render %r" % (nombre, mias, ultima)
    print("ok  %s" % nombre)


def main():
    servidor = subprocess.Popen([WEB, "--puerto", "0"], stdout=subprocess.PIPE, text=True)
    pagina = None
    try:
        linea = servidor.stdout.readline()
        url = re.search(r"http://\S+/", linea).group(0)
        pagina = Pagina()
        pagina.abre(url)
        inicio = time.time()
        espanol = pagina.textos()
        assert espanol[:3] == ["Métricas", "Del Taxi", "Radio Bola"] and espanol[4] == "visible", espanol
        # A fresh session: the model's checks and greyed items.
        compara_menus(pagina, {"BolaCentroPunto1", "MetricaEuclidea1", "Aleatorio1", "Espanol1", "Ampliacion1x1"},
                      {"Deshacer1", "Rehacer1", "BorrarFiguras1", "Reducir1", "NotasLeccion1"})

        # The figure colours zelvano-render uses: the fixed sequence.
        pagina.menu("Imagen1", "ColoresFijos1")
        assert pagina.marcado("ColoresFijos1") and not pagina.marcado("Aleatorio1")

        for metrica, figura, radio, p, q in ARRASTRES:
            pagina.menu("Metricas1", ITEM_METRICA[metrica])
            pagina.menu("Preferencias1", ITEM_FIGURA[figura])
            assert pagina.marcado(ITEM_METRICA[metrica]) and pagina.marcado(ITEM_FIGURA[figura])
            pagina.radio(radio)
            medio = ((p[0] + q[0]) // 2, (p[1] + q[1]) // 2)
            pagina.arrastra([p, medio, q])
            compara("%s %s radio %s" % (metrica, figura, radio), pagina, render([(metrica, figura, radio, p, q)]),
                    pagina.lecturas(), figura != "bolafijadoradio")

        # A refused radius: the press changes nothing but the information box,
        # which says what zelvano-render says.
        antes = pagina.lienzo()
        pagina.radio("-1")
        pagina.arrastra([(200, 200), (220, 220)])
        info = pagina.d.execute_script("return Informacion.textContent")
        r = subprocess.run([RENDER, "--metrica", "euclidea", "--figura", "bolafijadoradio", "--radio", "-1",
                            "--p", "200,200", "--salida", os.path.join(tempfile.gettempdir(), "nunca.ppm")], capture_output=True, text=True)
        assert r.returncode == 1 and info and info in r.stderr, (info, r.stderr)
        assert pagina.lienzo() == antes, "a refused press changed the canvas"
        print("ok  radio rechazado")

        # Voronoi diagrams: each press adds a site, its drag moves it; "Borrar
        # figuras" takes them away.
        for metrica, sitios in VORONOIS:
            pagina.menu("Metricas1", ITEM_METRICA[metrica])
            pagina.menu("Preferencias1", ITEM_FIGURA["voronoi"])
            for x, y in sitios:
                pagina.arrastra([(x + 7, y - 5), (x + 3, y), (x, y)])
            compara("%s voronoi de %d sitios" % (metrica, len(sitios)), pagina,
                    render([(metrica, "voronoi", "1", sitios, None)]), pagina.lecturas(), False)
            pagina.menu("Imagen1", "BorrarFiguras1")

        # A drag that leaves the surface: the moves off it are ignored.
        pagina.menu("Preferencias1", "BolaCentroPunto1")
        pagina.radio("1")
        pagina.menu("Metricas1", "MetricaDelTaxi1")
        pagina.arrastra([(300, 300), (350, 380), (540, 600), (700, 530)])
        compara("arrastre fuera del dibujo", pagina, render([("taxi", "bolacentropunto", "1", (300, 300), (350, 380))]),
                pagina.lecturas())

        # Kept figures: two drags, each kept, with their legend.
        pagina.menu("Metricas1", "MetricaEuclidea1")
        pagina.menu("Imagen1", "ConservarFiguras1")
        figuras = [("euclidea", "bolacentropunto", "1", (150, 150), (190, 200)),
                   ("euclidea", "segmento", "1", (300, 100), (420, 300))]
        for metrica, figura, radio, p, q in figuras:
            pagina.menu("Preferencias1", ITEM_FIGURA[figura])
            pagina.arrastra([p, q])
        leyenda = pagina.d.execute_script("return [...document.querySelectorAll('#Leyenda li')].length")
        assert leyenda == 2, "the legend shows %d figures" % leyenda
        compara("figuras conservadas", pagina, render(figuras), pagina.lecturas())
        pagina.menu("Imagen1", "ConservarFiguras1")  # off: they go
        assert not pagina.marcado("ConservarFiguras1")

        # The distance map, with its legend.
        pagina.menu("Imagen1", "MapaDeDistancias1")
        pagina.menu("Metricas1", "MetricadeCorreos1")
        pagina.menu("Preferencias1", "Segmento1")
        pagina.arrastra([(200, 260), (330, 300)])
        assert pagina.marcado("MapaDeDistancias1")
        assert pagina.d.execute_script("return !LeyendaMapa.hidden")
        compara("mapa de distancias", pagina, render([("correos", "segmento", "1", (200, 260), (330, 300))], mapa=True),
                pagina.lecturas())
        pagina.menu("Imagen1", "MapaDeDistancias1")

        # A finger on a touch screen drags like the mouse.
        pagina.d.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 1})
        pagina.d.execute_script("Dibujo.addEventListener('pointerdown', (e) => { zelvano.tipo = e.pointerType; })")
        pagina.menu("Metricas1", "MetricaDelAjedrez1")
        pagina.menu("Preferencias1", "BolaCentroPunto1")
        pagina.arrastra([(260, 240), (280, 260), (310, 300)], interaction.POINTER_TOUCH)
        assert pagina.d.execute_script("return zelvano.tipo") == "touch"
        compara("arrastre con el dedo", pagina, render([("ajedrez", "bolacentropunto", "1", (260, 240), (310, 300))]),
                pagina.lecturas())

        # Guardar imagen and Hoja de métricas: the scale asked in a dialog, the
        # server's PNG handed to the browser as a download.
        for item, escala, nombre in [("GuardarImagen1", "2", "ajedrez-bolacentropunto.png"),
                                     ("HojaDeMetricas1", "1", "hoja-bolacentropunto.png")]:
            pagina.menu("Imagen1", item)
            pagina.espera("return dialogoEscala.open")
            antes = pagina.d.execute_script("return zelvano.ficheros.length")
            pagina.d.execute_script("Escala.value = arguments[0]", escala)
            pagina.d.find_element("id", "escalaGuardar").click()
            pagina.al_dia()
            # A download arrives after the readouts: the sheet's picture is
            # made and packed while the page is already up to date.
            pagina.espera("return zelvano.ficheros.length > %d" % antes)
            fichero = pagina.d.execute_script("return zelvano.ficheros.at(-1)")
            assert fichero and fichero["nombre"] == nombre and fichero["bytes"] > 1000, fichero
        print("ok  guardar imagen y hoja de métricas")

        # "Puntos exactos...": the drag through the pixels of points typed in
        # the plane, as zelvano-render's --pm and --qm.
        pagina.menu("Metricas1", "MetricaDelTaxi1")
        pagina.menu("Preferencias1", "Linea1")
        pagina.menu("Imagen1", "PuntosExactos1")
        pagina.espera("return dialogoPuntos.open")
        for campo, texto in zip(["X1", "Y1", "X2", "Y2"], ["1", "2", "3,5", "-1"]):
            pagina.d.find_element("id", campo).clear()
            pagina.d.find_element("id", campo).send_keys(texto)
        pagina.al_dia()
        pagina.d.find_element("id", "Dibujar").click()
        pagina.al_dia()
        pagina.espera("return !dialogoPuntos.open")
        r = subprocess.run([RENDER, "--metrica", "taxi", "--figura", "linea", "--pm", "1,2", "--qm", "3.5,-1",
                            "--salida", os.path.join(tempfile.gettempdir(), "zelvano-pm-%d.ppm" % os.getpid())],
                           capture_output=True, text=True)
        assert r.returncode == 0, r.stderr
        ruta = os.path.join(tempfile.gettempdir(), "zelvano-pm-%d.ppm" % os.getpid())
        compara("puntos exactos", pagina, (lee_ppm(ruta), r.stdout), pagina.lecturas())
        os.unlink(ruta)

        # A narrow screen: the canvas is shown smaller, and the pointer still
        # lands on the surface pixel under it.
        pagina.menu("Metricas1", "MetricaDelAjedrez1")
        pagina.menu("Preferencias1", "BolaCentroPunto1")
        pagina.d.set_window_size(430, 900)
        # The page fits its canvas on the resize event, which may come after
        # the window has its new size.
        pagina.espera("return Dibujo.getBoundingClientRect().width < 512", 10)
        ancho = pagina.d.execute_script("return Dibujo.getBoundingClientRect().width")
        css = [(150, 160), (230, 250)]
        caja = pagina.d.execute_script("const r = Dibujo.getBoundingClientRect(); return [r.left, r.top];")
        # Where the pointer lands (whole viewport pixels) and the surface pixel under it.
        p, q = [(math.floor((int(caja[0] + x) - caja[0]) * 512 / ancho),
                 math.floor((int(caja[1] + y) - caja[1]) * 512 / ancho)) for x, y in css]
        pagina.arrastra(css)
        compara("pantalla estrecha (%.0f px)" % ancho, pagina, render([("ajedrez", "bolacentropunto", "1", p, q)]),
                pagina.lecturas())
        pagina.d.set_window_size(1000, 900)

        # An example lesson from General: the server opens its installed
        # file; the picture is the drag it was made from, drawn by
        # zelvano-render (whose colours are the lesson's fixed ones), and the
        # information box shows its notes.
        pagina.menu("General", "Ejemplo-segmento-rectangulo")
        compara("lección de ejemplo", pagina, render([("taxi", "segmento", "1", (128, 320), (384, 192))]),
                pagina.lecturas())
        notas = pagina.d.execute_script("return Informacion.textContent")
        assert notas.startswith("El segmento del taxista entre (-2.5, -1.25)"), notas

        errores = pagina.d.execute_script("return zelvano.errores")
        assert not errores, errores

        # A browser that asks for English gets the page in English; General
        # switches it back to Spanish without a reload.
        pagina.idiomas("en-GB,en")
        pagina.d.get(url)
        pagina.espera("return window.zelvano && zelvano.idioma === 'en' && zelvano.listo")
        pagina.al_dia()
        ingles = pagina.textos()
        assert ingles[:3] == ["Metrics", "Taxicab", "Ball Radius"] and ingles[4] == "visible", ingles
        assert ingles[3] and ingles[3] != espanol[3], "the information box is not in English: %r" % ingles[3]
        compara_menus(pagina, {"BolaCentroPunto1", "MetricaEuclidea1", "Aleatorio1", "English1", "Ampliacion1x1"},
                      {"Deshacer1", "Rehacer1", "BorrarFiguras1", "Reducir1", "NotasLeccion1"})
        pagina.menu("General", "Espanol1")
        pagina.espera("return zelvano.idioma === 'es'")
        assert pagina.textos() == espanol, (pagina.textos(), espanol)
        assert pagina.marcado("Espanol1") and not pagina.marcado("English1")
        pagina.idiomas("es")
        print("ok  la página en inglés y de vuelta en español")

        lecciones(pagina, url)

        # A phone, upright and sideways.
        hojas_de_estilo(pagina)
        telefono(pagina, url, 390, 844, 3)
        telefono(pagina, url, 844, 390, 1)
        texto_grande(pagina, url)
        pagina.d.get(url)
        pagina.espera("return window.zelvano && zelvano.listo")
        print("%d drags in %.1f s" % (len(ARRASTRES) + 7, time.time() - inicio))

        reinicio(pagina, url, servidor)
        aula_completa(pagina)
        print("restarted server and full class")

        if CAPTURA:
            pagina.d.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})
            pagina.d.get(url)
            pagina.espera("return window.zelvano && window.zelvano.listo")
            pagina.menu("Imagen1", "ColoresFijos1")
            pagina.menu("Metricas1", "MetricaDelTaxi1")
            pagina.menu("Imagen1", "ConservarFiguras1")
            pagina.arrastra([(200, 250), (270, 320)])
            pagina.menu("Metricas1", "MetricaEuclidea1")
            pagina.menu("Preferencias1", "Linea1")
            pagina.arrastra([(120, 400), (380, 180)])
            pagina.menu("Metricas1", "MetricaDelAjedrez1")
            pagina.menu("Preferencias1", "BolaCentroPunto1")
            pagina.arrastra([(330, 360), (370, 410)])
            pagina.d.find_element("css selector", "#Metricas1 > button").click()
            pagina.d.set_window_size(900, 850)
            pagina.d.save_screenshot(CAPTURA)
    finally:
        if pagina:
            pagina.d.quit()
        for s in [servidor] + OTROS:
            s.terminate()
            s.wait(10)


OTROS = []


def render_leccion(ruta):
    """zelvano-render --leccion's RGB pixels."""
    salida = ruta + ".ppm"
    r = subprocess.run([RENDER, "--leccion", ruta, "--salida", salida], capture_output=True, text=True)
    assert r.returncode == 0, "zelvano-render --leccion %s: %s" % (ruta, r.stderr)
    pixeles = lee_ppm(salida)
    os.unlink(salida)
    return pixeles


def mismo_lienzo(nombre, pagina, pixeles):
    visto = pagina.lienzo()
    if visto != pixeles:
        dif = next(i for i in range(len(visto)) if visto[i] != pixeles[i]) // 3
        raise AssertionError("%s: the canvas differs, first at pixel (%d, %d)" % (nombre, dif % 512, dif // 512))


def nueva_pagina(pagina, url):
    pagina.d.get(url)
    pagina.espera("return window.zelvano && zelvano.listo")
    # The downloads' blobs, for the test to read.
    pagina.d.execute_script("""window.blobs = [];
        const crea = URL.createObjectURL;
        URL.createObjectURL = (b) => { blobs.push(b); return crea(b); };""")


def guarda_leccion(pagina, carpeta, nombre):
    """General > Guardar lección: the download, written to carpeta; its path."""
    antes = pagina.d.execute_script("return zelvano.ficheros.length")
    pagina.menu("General", "GuardarLeccion1")
    pagina.espera("return zelvano.ficheros.length > %d" % antes)
    fichero = pagina.d.execute_script("return zelvano.ficheros.at(-1)")
    assert fichero["nombre"] == nombre, fichero
    b64 = pagina.d.execute_async_script("""const listo = arguments[arguments.length - 1];
        blobs.at(-1).arrayBuffer().then((a) => {
          let s = ''; for (const b of new Uint8Array(a)) s += String.fromCharCode(b); listo(btoa(s)); });""")
    ruta = os.path.join(carpeta, nombre)
    with open(ruta, "wb") as f:
        f.write(base64.b64decode(b64))
    return ruta


def abre_fichero(pagina, ruta):
    """General > Abrir lección... with the file chosen on the device."""
    pagina.d.execute_script("ficheroLeccion.hidden = false")
    pagina.d.find_element("id", "ficheroLeccion").send_keys(ruta)
    pagina.d.execute_script("ficheroLeccion.hidden = true")
    pagina.espera("return zelvano.enviado > 0 && zelvano.hecho === zelvano.enviado && !ficheroLeccion.value")
    time.sleep(0.2)
    pagina.al_dia()


def copia_enlace(pagina):
    pagina.menu("General", "CopiarEnlace1")
    pagina.espera("return dialogoEnlace.open")
    enlace = pagina.d.execute_script("return zelvano.enlace")
    pagina.d.find_element("id", "enlaceAceptar").click()
    return enlace


def abre_enlace(pagina, enlace):
    """A link followed in a fresh tab: its session starts with the lesson."""
    pagina.d.switch_to.new_window("tab")
    pagina.d.get(enlace)
    pagina.espera("return window.zelvano && zelvano.listo && zelvano.enviado > 0 && zelvano.hecho === zelvano.enviado")


def lecciones(pagina, url):
    """Lessons: saved from the page and opened again from the file and from a
    copied link in a fresh tab, each canvas zelvano-render --leccion's
    picture of the saved file; a lesson too long for a link offers the file;
    a bad file and a bad link are a notice that changes nothing."""
    carpeta = tempfile.mkdtemp(prefix="zelvano-lecciones-")
    principal = pagina.d.current_window_handle
    try:
        casos = []
        # Kept figures, with a title and notes (shown in the information box).
        nueva_pagina(pagina, url)
        pagina.menu("Imagen1", "ColoresFijos1")
        pagina.menu("Metricas1", "MetricaDelTaxi1")
        pagina.menu("Imagen1", "ConservarFiguras1")
        pagina.arrastra([(150, 200), (210, 260)])
        pagina.menu("Preferencias1", "Segmento1")
        pagina.arrastra([(260, 300), (400, 180)])
        pagina.menu("General", "TextosLeccion1")
        pagina.espera("return dialogoTextos.open")
        pagina.d.find_element("id", "TituloLeccion").send_keys("Bolas del taxi")
        pagina.d.find_element("id", "NotasLeccion").send_keys("¿Qué forma tiene la bola?")
        pagina.d.find_element("id", "textosAceptar").click()
        pagina.al_dia()
        pagina.espera("return Informacion.textContent.includes('¿Qué forma')")
        assert pagina.d.execute_script("return document.title") == "*Bolas del taxi — Zelvano"
        casos.append(("conservadas", guarda_leccion(pagina, carpeta, "bolas-del-taxi.zelvano"), pagina.lienzo()))
        assert pagina.d.execute_script("return document.title") == "Bolas del taxi — Zelvano"
        # A map.
        nueva_pagina(pagina, url)
        pagina.menu("Imagen1", "MapaDeDistancias1")
        pagina.menu("Metricas1", "MetricadeCorreos1")
        pagina.menu("Preferencias1", "Segmento1")
        pagina.arrastra([(200, 260), (330, 300)])
        casos.append(("mapa", guarda_leccion(pagina, carpeta, "correos-segmento.zelvano"), pagina.lienzo()))
        # The hyperbolic half-plane.
        nueva_pagina(pagina, url)
        pagina.menu("Metricas1", "MetricaPlanoHiperbolico1")
        pagina.arrastra([(256, 300), (300, 200)])
        casos.append(("hiperbólica", guarda_leccion(pagina, carpeta, "hiperbolica-bolacentropunto.zelvano"),
                      pagina.lienzo()))

        enlaces = []
        for nombre, ruta, lienzo in casos:
            dibujo = render_leccion(ruta)
            assert lienzo == dibujo, "%s: the saved page's canvas is not zelvano-render --leccion's" % nombre
            nueva_pagina(pagina, url)
            abre_fichero(pagina, ruta)
            mismo_lienzo("lección %s abierta del fichero" % nombre, pagina, dibujo)
            enlace = copia_enlace(pagina)
            assert enlace.startswith(url + "#leccion="), enlace
            enlaces.append(enlace)
            abre_enlace(pagina, enlace)
            mismo_lienzo("lección %s abierta del enlace" % nombre, pagina, dibujo)
            if nombre == "conservadas":
                info = pagina.d.execute_script("return Informacion.textContent")
                assert "¿Qué forma tiene la bola?" in info, info
            assert not pagina.d.execute_script("return zelvano.errores.length || zelvano.avisos.length")
            pagina.d.close()
            pagina.d.switch_to.window(principal)
        print("ok  lecciones guardadas, abiertas del fichero y del enlace en otra pestaña (%d)" % len(casos))

        # Too long for a link: said, and the file offered instead.
        nueva_pagina(pagina, url)
        pagina.menu("General", "TextosLeccion1")
        pagina.espera("return dialogoTextos.open")
        pagina.d.execute_script("""let s = '', x = 7;
            while (s.length < 15000) { x = (x * 1103515245 + 12345) % 2147483648; s += String.fromCharCode(48 + x % 75); }
            NotasLeccion.value = s; TituloLeccion.value = 'Larga';""")
        pagina.d.find_element("id", "textosAceptar").click()
        pagina.al_dia()
        pagina.menu("General", "CopiarEnlace1")
        pagina.espera("return dialogoEnlace.open")
        assert pagina.d.execute_script("return [Enlace.hidden, enlaceDescargar.hidden, zelvano.enlace]") == [True, False, ""]
        assert "demasiado larga" in pagina.d.execute_script("return enlaceTexto.textContent")
        antes = pagina.d.execute_script("return zelvano.ficheros.length")
        pagina.d.find_element("id", "enlaceDescargar").click()
        pagina.espera("return zelvano.ficheros.length > %d" % antes)
        assert pagina.d.execute_script("return zelvano.ficheros.at(-1).nombre") == "larga.zelvano"
        print("ok  lección demasiado larga para un enlace")

        # A bad file and a bad link: a notice, and the picture as it was.
        nueva_pagina(pagina, url)
        fresca = pagina.lienzo()
        pagina.arrastra([(200, 200), (260, 240)])
        antes = pagina.lienzo()
        mala = os.path.join(carpeta, "mala.zelvano")
        with open(mala, "w") as f:
            f.write("{ no es una lección")
        abre_fichero(pagina, mala)
        pagina.espera("return dialogoAviso.open")
        texto = pagina.d.execute_script("return avisoTexto.textContent")
        assert texto.startswith("'mala.zelvano': "), texto
        pagina.d.find_element("id", "avisoAceptar").click()
        assert pagina.lienzo() == antes, "a bad file changed the canvas"
        pagina.d.get("about:blank")
        pagina.d.get(url + "#leccion=estono")
        pagina.espera("return window.zelvano && zelvano.listo && dialogoAviso.open")
        assert pagina.lienzo() == fresca, "a bad link's session did not start as usual"
        # A link pasted over the page's own address opens in its session.
        pagina.d.find_element("id", "avisoAceptar").click()
        pagina.d.get(enlaces[0])
        pagina.espera("return zelvano.hecho === zelvano.enviado && Informacion.textContent.includes('¿Qué forma')")
        mismo_lienzo("enlace pegado en la misma página", pagina, casos[0][2])
        assert not pagina.d.execute_script("return zelvano.errores.length")
        print("ok  fichero y enlace malos")
    finally:
        shutil.rmtree(carpeta, ignore_errors=True)
        pagina.d.get(url)
        pagina.espera("return window.zelvano && zelvano.listo")


def toca_menu(pagina, menu, item=None):
    """Opens a menu as a finger would: through the menu button on a narrow
    screen; then chooses item, if given."""
    if pagina.d.execute_script("return getComputedStyle(botonMenus).display !== 'none'"):
        pagina.d.find_element("id", "botonMenus").click()
    pagina.d.find_element("css selector", "#%s > button" % menu).click()
    if item:
        pagina.d.find_element("id", item).click()
        pagina.al_dia()


def telefono(pagina, url, ancho, alto, dpr):
    """The page on a phone with a touch screen (a fresh session): every menu
    item inside the screen and at least 44 px tall, the whole canvas in view
    at a whole number of device pixels per surface pixel where that fits, a
    finger's drag exact, the map's legend at the device's pixel ratio, and
    "Puntos exactos..." drawing at its first opening."""
    nombre = "%d x %d a %gx" % (ancho, alto, dpr)
    pagina.d.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                             {"width": ancho, "height": alto, "deviceScaleFactor": dpr, "mobile": True})
    pagina.d.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 1})
    pagina.d.get(url)
    pagina.espera("return window.zelvano && zelvano.listo")
    assert pagina.d.execute_script("return matchMedia('(pointer: coarse)').matches && innerWidth === %d" % ancho)

    # Menus: each item reachable inside the viewport (its drop-down scrolls
    # when taller than the screen), none cut off at the sides.
    fuera = []
    for menu in pagina.d.execute_script("return [...document.querySelectorAll('#menus .menu')].map((m) => m.id)"):
        toca_menu(pagina, menu)
        fuera += pagina.d.execute_script("""
            const malos = [];
            const dentro = (r) => r.left >= 0 && r.top >= 0 && r.right <= innerWidth + 0.5 && r.bottom <= innerHeight + 0.5;
            const boton = document.querySelector('#' + arguments[0] + ' > button');
            if (boton.getBoundingClientRect().height < 44) malos.push(arguments[0] + ': button under 44 px');
            for (const e of document.querySelectorAll('#' + arguments[0] + ' .item')) {
              e.scrollIntoView({ block: 'nearest' });
              const r = e.getBoundingClientRect();
              if (!dentro(r)) malos.push(e.id + ' at ' + JSON.stringify(r));
              if (r.height < 44) malos.push(e.id + ': ' + r.height + ' px tall');
            }
            if (document.documentElement.scrollWidth > document.documentElement.clientWidth) malos.push('scrolls sideways');
            return malos;""", menu)
        if CAPTURA and menu == "Imagen1":
            pagina.d.save_screenshot(CAPTURA.replace(".png", "-%dx%d.png" % (ancho, alto)))
        # Closed as a finger closes it: the menu button again.
        estrecha = pagina.d.execute_script("return getComputedStyle(botonMenus).display !== 'none'")
        pagina.d.find_element("css selector", "#botonMenus" if estrecha else "#%s > button" % menu).click()
        assert not pagina.d.execute_script("return !!document.querySelector('.menu.abierto, #barra.abierta')"), menu
    assert not fuera, "%s: menu items outside the screen or too small: %s" % (nombre, fuera)
    assert pagina.d.execute_script("return window.scrollX === 0")

    # The canvas, whole, below the menu bar.
    r = pagina.d.execute_script("window.scrollTo(0, 0); return Dibujo.getBoundingClientRect().toJSON()")
    assert r["left"] >= 0 and r["top"] >= 0 and r["right"] <= ancho + 0.01 and r["bottom"] <= alto + 0.01, (nombre, r)
    por_pixel = r["width"] * dpr / 512
    # (layout rounds sizes to 1/64 CSS px)
    assert por_pixel < 1 or abs(por_pixel - round(por_pixel)) < 0.01, "%s: %s device pixels a surface pixel" % (nombre, por_pixel)

    # A finger's drag, exact: the surface pixel under each touch.
    toca_menu(pagina, "Imagen1", "ColoresFijos1")
    toca_menu(pagina, "Metricas1", "MetricaDelAjedrez1")
    toca_menu(pagina, "Preferencias1", "BolaCentroPunto1")
    css = [(r["width"] * 0.3, r["height"] * 0.4), (r["width"] * 0.5, r["height"] * 0.55)]
    p, q = [(math.floor((int(r["left"] + x) - r["left"]) * 512 / r["width"]),
             math.floor((int(r["top"] + y) - r["top"]) * 512 / r["height"])) for x, y in css]
    pagina.arrastra(css, interaction.POINTER_TOUCH)
    compara("arrastre con el dedo, %s" % nombre, pagina, render([("ajedrez", "bolacentropunto", "1", p, q)]),
            pagina.lecturas())

    # The map's legend at the device's pixel ratio.
    toca_menu(pagina, "Imagen1", "MapaDeDistancias1")
    pagina.espera("return !LeyendaMapa.hidden")
    tamano = pagina.d.execute_script("return [LeyendaMapa.width, LeyendaMapa.getBoundingClientRect().width]")
    assert tamano == [round(140 * dpr), 140], "%s: the legend is %s" % (nombre, tamano)
    toca_menu(pagina, "Imagen1", "MapaDeDistancias1")

    # "Puntos exactos...", first opened: drawable at once, the points proposed.
    toca_menu(pagina, "Imagen1", "PuntosExactos1")
    pagina.espera("return dialogoPuntos.open")
    pagina.al_dia()
    estado = pagina.d.execute_script("return [X1.value, Y1.value, X2.value, Y2.value, Dibujar.disabled, puntosMensaje.textContent]")
    assert estado == ["0", "0", "1", "1", False, ""], "%s: %s" % (nombre, estado)
    pequenos = pagina.d.execute_script("""
        return [...document.querySelectorAll('#dialogoPuntos button, #dialogoPuntos input, #RadioBola, #botonMenus')]
          .filter((e) => e.getClientRects().length && e.getBoundingClientRect().height < 44).map((e) => e.id || e.className);""")
    assert not pequenos, "%s: touch targets under 44 px: %s" % (nombre, pequenos)
    pagina.d.find_element("id", "Dibujar").click()
    pagina.al_dia()
    pagina.espera("return !dialogoPuntos.open")
    ruta = os.path.join(tempfile.gettempdir(), "zelvano-pm-%d.ppm" % os.getpid())
    rr = subprocess.run([RENDER, "--metrica", "ajedrez", "--figura", "bolacentropunto", "--pm", "0,0", "--qm", "1,1",
                         "--salida", ruta], capture_output=True, text=True)
    assert rr.returncode == 0, rr.stderr
    compara("puntos exactos al abrir, %s" % nombre, pagina, (lee_ppm(ruta), rr.stdout), pagina.lecturas())
    os.unlink(ruta)
    # A decimal keypad may lack the minus sign: a field's "±" turns it over.
    toca_menu(pagina, "Imagen1", "PuntosExactos1")
    pagina.espera("return dialogoPuntos.open")
    signo = pagina.d.find_element("css selector", ".signo[data-campo='X2']")
    signo.click()
    pagina.al_dia()
    assert pagina.d.execute_script("return [X2.value, Pixel2.textContent.includes('(-0.996')]") == ["-1", True]
    signo.click()
    assert pagina.d.execute_script("return X2.value") == "1"
    pagina.d.find_element("id", "puntosCancelar").click()
    assert not pagina.d.execute_script("return zelvano.errores")
    pagina.d.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})


def texto_grande(pagina, url):
    """A tablet 640 px wide with large text: a drop-down that would cross the
    screen's right edge opens leftwards from its menu's right edge."""
    pagina.d.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                             {"width": 640, "height": 900, "deviceScaleFactor": 1, "mobile": True})
    pagina.d.get(url)
    pagina.espera("return window.zelvano && zelvano.listo")
    pagina.d.execute_script("document.body.style.fontSize = '24px'")
    izquierda = []
    for menu in ["General", "Preferencias1", "Metricas1", "Imagen1", "Ver1"]:
        pagina.d.find_element("css selector", "#%s > button" % menu).click()
        lista, boton = pagina.d.execute_script("""
            const m = document.getElementById(arguments[0]);
            return [m.querySelector('.desplegable').getBoundingClientRect().toJSON(),
                    m.querySelector('button').getBoundingClientRect().toJSON()];""", menu)
        assert lista["left"] >= 0 and lista["right"] <= 640, (menu, lista)
        if lista["left"] < boton["left"]:
            assert abs(lista["right"] - boton["right"]) < 1, (menu, lista, boton)
            izquierda.append(menu)
        pagina.d.find_element("css selector", "#%s > button" % menu).click()
    assert "Ver1" in izquierda, izquierda
    pagina.d.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})


def hojas_de_estilo(pagina):
    """No hover look outside (hover: hover), so a tapped item keeps none; the
    number fields ask for a decimal keypad."""
    sueltas = pagina.d.execute_script("""
        const r = [];
        for (const hoja of document.styleSheets)
          for (const regla of hoja.cssRules)
            if (regla.selectorText && regla.selectorText.includes(':hover')) r.push(regla.selectorText);
        return r;""")
    assert not sueltas, "hover styles for every pointer: %s" % sueltas
    modos = pagina.d.execute_script("return ['RadioBola', 'X1', 'Y1', 'X2', 'Y2'].map((i) => $(i).inputMode)".replace("$(i)", "document.getElementById(i)"))
    assert modos == ["decimal"] * 5, modos


def arranca(*args):
    s = subprocess.Popen([WEB] + list(args), stdout=subprocess.PIPE, text=True)
    OTROS.append(s)
    return re.search(r"http://\S+/", s.stdout.readline()).group(0)


def reinicio(pagina, url, servidor):
    """The server stopped (SIGTERM, as Ctrl+C) and started again on the same
    port: the open page says so, and comes back to a fresh session by
    itself, without reloading."""
    pagina.d.execute_script("window.sinRecargar = true")
    pagina.menu("Metricas1", "MetricaDelTaxi1")
    servidor.terminate()
    assert servidor.wait(10) == 0, "the server did not exit 0 on SIGTERM"
    pagina.espera("return zelvano.fin === 'parada' && !zelvano.listo")
    info = pagina.d.execute_script("return Informacion.textContent")
    assert "detenido" in info, info
    arranca("--puerto", re.search(r":(\d+)/", url).group(1))
    pagina.espera("return zelvano.listo", 20)
    assert pagina.d.execute_script("return window.sinRecargar === true"), "the page was reloaded"
    assert not pagina.marcado("MetricaDelTaxi1"), "not a fresh session"
    pagina.arrastra([(100, 100), (200, 150)])
    assert not pagina.d.execute_script("return zelvano.errores")


def aula_completa(pagina):
    """One tab more than --max-sesiones: the page says the class is full and
    offers a new session, which the server takes once there is room."""
    url = arranca("--puerto", "0", "--max-sesiones", "1")
    primera = pagina.d.current_window_handle
    pagina.d.get(url)
    pagina.espera("return zelvano.listo")
    pagina.d.switch_to.new_window("tab")
    pagina.d.get(url)
    pagina.espera("return zelvano.fin === 'completa'")
    assert "Aula completa" in pagina.d.execute_script("return Informacion.textContent")
    assert pagina.d.execute_script("return !!document.getElementById('NuevaSesion')")
    segunda = pagina.d.current_window_handle
    pagina.d.switch_to.window(primera)
    pagina.d.close()
    pagina.d.switch_to.window(segunda)
    time.sleep(0.5)
    pagina.d.find_element("id", "NuevaSesion").click()
    pagina.espera("return zelvano.listo")


if __name__ == "__main__":
    main()
