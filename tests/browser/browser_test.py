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
back to Spanish from its General menu.
byte for byte, and the readouts its printed readouts. Then the faults a
class meets: the server stopped and started again (the page reconnects by
itself), and a tab more than --max-sesiones (the page says the class is full).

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
               "segmento": "Segmento1", "linea": "Linea1"}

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
    ("euclidea", "bolafijadoradio", "12", (256, 256), (256, 256)),  # clamped to 10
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
        ancho = pagina.d.execute_script("return Dibujo.getBoundingClientRect().width")
        assert ancho < 512, "the canvas was not scaled down: %s" % ancho
        css = [(150, 160), (230, 250)]
        caja = pagina.d.execute_script("const r = Dibujo.getBoundingClientRect(); return [r.left, r.top];")
        # Where the pointer lands (whole viewport pixels) and the surface pixel under it.
        p, q = [(math.floor((int(caja[0] + x) - caja[0]) * 512 / ancho),
                 math.floor((int(caja[1] + y) - caja[1]) * 512 / ancho)) for x, y in css]
        pagina.arrastra(css)
        compara("pantalla estrecha (%.0f px)" % ancho, pagina, render([("ajedrez", "bolacentropunto", "1", p, q)]),
                pagina.lecturas())
        pagina.d.set_window_size(1000, 900)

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
        pagina.menu("General", "Espanol1")
        pagina.espera("return zelvano.idioma === 'es'")
        assert pagina.textos() == espanol, (pagina.textos(), espanol)
        assert pagina.marcado("Espanol1") and not pagina.marcado("English1")
        pagina.idiomas("es")
        print("ok  la página en inglés y de vuelta en español")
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
