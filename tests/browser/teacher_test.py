#!/usr/bin/env python3
"""The teacher's page in a real browser with three students' pages, each in
a headless chromium of its own: the teacher opens the link zelvano-web
prints (the key in its fragment, gone from the address bar once read); the
students give names or none and are told the teacher sees their drawing;
every thumbnail on the teacher's panel equals its student's canvas scaled
by the documented rule (4 x 4 averages, halves to even); a student's
surface shown to the class follows its drag on the others' pages; a lesson
sent to all lands on every surface and each student's undo takes it back;
the class paused takes no input until resumed.

    teacher_test.py ZELVANO_WEB ZELVANO_RENDER [--captura FILE.png]

Exits 77 (skipped) when chromium, its driver or selenium is missing.
"""
import base64
import os
import re
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser_test as bt  # noqa: E402  (skips by itself without chromium or selenium)

CAPTURA = sys.argv[sys.argv.index("--captura") + 1] if "--captura" in sys.argv else None


def lienzo_de(pagina, selector, lado):
    """The pixels (RGB) of a canvas of the page."""
    b64 = pagina.d.execute_script("""
        const d = document.querySelector(arguments[0]).getContext('2d').getImageData(0, 0, arguments[1], arguments[1]).data;
        let s = '';
        for (let i = 0; i < d.length; i += 4) s += String.fromCharCode(d[i], d[i + 1], d[i + 2]);
        return btoa(s);""", selector, lado)
    return base64.b64decode(b64)


def reducida(rgb):
    """The documented rule: each channel of a 4 x 4 block summed, s / 16
    rounded to nearest, halves to even."""
    r = bytearray(128 * 128 * 3)
    for j in range(128):
        for i in range(128):
            for k in range(3):
                s = 0
                for y in range(4 * j, 4 * j + 4):
                    base = (y * 512 + 4 * i) * 3 + k
                    s += rgb[base] + rgb[base + 3] + rgb[base + 6] + rgb[base + 9]
                q, resto = divmod(s, 16)
                if resto > 8 or (resto == 8 and q % 2 == 1):
                    q += 1
                r[(j * 128 + i) * 3 + k] = q
    return bytes(r)


def espera_igual(que, leer, esperado, segundos=20):
    limite = time.time() + segundos
    while time.time() < limite:
        if leer() == esperado:
            return
        time.sleep(0.1)
    raise AssertionError("timed out waiting for " + que)


def main():
    dir = tempfile.mkdtemp(prefix="zelvano-profesor-")
    clave = os.path.join(dir, "clave")
    servidor = subprocess.Popen([bt.WEB, "--puerto", "0", "--clave-profesor", clave], stdout=subprocess.PIPE, text=True)
    paginas = []
    try:
        alumnos_url = re.search(r"http://\S+/\?clase=\w+", servidor.stdout.readline()).group(0)
        linea = servidor.stdout.readline()
        profesor_url = re.search(r"http://\S+/profesor\?clase=\w+#clave=\S+", linea).group(0)
        assert alumnos_url.split("?")[1] == profesor_url.split("?")[1].split("#")[0], "the teacher's link is not the class's"
        assert open(clave).read().strip() in profesor_url, "the link's key is not the file's"

        profesor = bt.Pagina()
        paginas.append(profesor)
        profesor.abre(profesor_url)
        profesor.espera("return zelvano.clase !== null")
        assert profesor.d.execute_script("return location.hash") == "", "the key stayed in the address bar"
        assert profesor.d.execute_script("return location.search").startswith("?clase="), "the class left the address"
        assert profesor.d.execute_script("return document.getElementById('alumno').hidden")

        alumnos = []
        for nombre in ["Ana", "Luis", None]:
            a = bt.Pagina()
            paginas.append(a)
            a.abre(alumnos_url)
            aviso = a.d.execute_script("return avisoProfesor.textContent")
            assert aviso == "El profesor puede ver tu dibujo.", aviso
            if nombre:
                campo = a.d.find_element("id", "Nombre")
                campo.send_keys(nombre + "\n")
                a.d.execute_script("Nombre.blur()")
            a.menu("Imagen1", "ColoresFijos1")
            alumnos.append(a)
        alumnos[0].menu("Metricas1", "MetricaDelTaxi1")
        alumnos[0].arrastra([(256, 256), (300, 290), (320, 300)])
        alumnos[1].menu("Preferencias1", "Segmento1")
        alumnos[1].arrastra([(100, 120), (400, 380)])
        alumnos[2].menu("Metricas1", "MetricaDelAjedrez1")
        alumnos[2].arrastra([(200, 300), (260, 200)])

        profesor.espera("return zelvano.clase.alumnos.length === 3 && zelvano.clase.alumnos[1].nombre === 'Luis'")
        clase = profesor.d.execute_script("return zelvano.clase.alumnos")
        assert [a["nombre"] for a in clase] == ["Ana", "Luis", "Estudiante 3"], clase
        assert clase[0]["metrica"] == "Del Taxi" and clase[1]["figura"] == "Segmento", clase
        for n, a in enumerate(alumnos, 1):
            esperado = reducida(a.lienzo())
            espera_igual("the thumbnail of student %d" % n,
                         lambda: lienzo_de(profesor, "figure[data-alumno='%d'] canvas" % n, 128), esperado)
        print("ok  the class list and every thumbnail, the student's canvas by the documented rule")

        # Look closer: the student's surface at full size, with its readouts.
        profesor.d.find_element("css selector", "figure[data-alumno='2'] canvas").click()
        espera_igual("the surface looked at", lambda: lienzo_de(profesor, "#DibujoDeCerca", 512), alumnos[1].lienzo())
        profesor.espera("return lecturasDeCerca.textContent.length > 0")
        profesor.d.find_element("id", "CerrarDeCerca").click()
        profesor.espera("return document.getElementById('deCerca').hidden")
        print("ok  look closer")

        # Show to all: Ana's surface on the others' pages, following her drag.
        profesor.d.find_element("css selector", "figure[data-alumno='1'] button.mostrar").click()
        for a in alumnos[1:]:
            a.espera("return zelvano.pizarra === 'Ana' && !pizarra.hidden")
        alumnos[0].arrastra([(100, 100), (150, 140), (200, 180)])
        for a in alumnos[1:]:
            espera_igual("the board", lambda: lienzo_de(a, "#pizarra canvas", 512), alumnos[0].lienzo())
        # Meanwhile they draw on their own.
        antes = alumnos[1].lienzo()
        alumnos[1].arrastra([(300, 300), (350, 330)])
        assert alumnos[1].lienzo() != antes
        if CAPTURA:
            alumnos[1].d.save_screenshot(CAPTURA.replace(".png", "-alumno.png"))
        profesor.d.find_element("id", "DejarDeMostrar").click()
        for a in alumnos[1:]:
            a.espera("return zelvano.pizarra === null && pizarra.hidden")
        print("ok  show to all")

        # Pause: no input until resumed.
        profesor.d.find_element("id", "Pausar").click()
        for a in alumnos:
            a.espera("return zelvano.pausada && !document.getElementById('pausa').hidden")
        assert alumnos[2].d.execute_script("return document.getElementById('pausa').textContent") == "mira a la pizarra"
        antes = alumnos[2].lienzo()
        caja = alumnos[2].d.execute_script("const r = Dibujo.getBoundingClientRect(); return [r.left, r.top];")
        ab = bt.ActionBuilder(alumnos[2].d, mouse=bt.PointerInput(bt.interaction.POINTER_MOUSE, "raton"))
        ab.pointer_action.move_to_location(int(caja[0] + 50), int(caja[1] + 50))
        ab.pointer_action.pointer_down()
        ab.pointer_action.move_to_location(int(caja[0] + 150), int(caja[1] + 120))
        ab.pointer_action.pointer_up()
        ab.perform()
        time.sleep(0.5)
        assert alumnos[2].lienzo() == antes, "a paused page drew"
        profesor.d.find_element("id", "Pausar").click()
        for a in alumnos:
            a.espera("return !zelvano.pausada && document.getElementById('pausa').hidden")
        alumnos[2].arrastra([(50, 50), (150, 120)])
        assert alumnos[2].lienzo() != antes
        print("ok  pause")

        # Send to all: the teacher's lesson on every surface; each undo takes it back.
        antes = [a.lienzo() for a in alumnos]
        profesor.menu("Imagen1", "ColoresFijos1")
        profesor.menu("Metricas1", "MetricaDelAjedrez1")
        profesor.arrastra([(256, 256), (280, 300), (300, 330)])
        profesor.d.find_element("id", "EnviarATodos").click()
        for a in alumnos:
            espera_igual("the lesson on a student's surface", a.lienzo, profesor.lienzo())
        alumnos[0].menu("Imagen1", "Deshacer1")
        assert alumnos[0].lienzo() == antes[0], "undo did not take the lesson back"
        # A lesson file to all, in pieces: the same picture on every surface.
        leccion = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "lessons", "circulos-taxi.es.zelvano")
        antes = alumnos[1].lienzo()
        profesor.d.find_element("id", "FicheroLeccion").send_keys(os.path.abspath(leccion))
        espera_igual("a lesson file on a student's surface", lambda: alumnos[1].lienzo() != antes, True)
        for a in alumnos[:1] + alumnos[2:]:
            espera_igual("the same lesson file on every surface", a.lienzo, alumnos[1].lienzo())
        print("ok  send to all")

        # Snapshots: anonymous in the gallery, downloaded as one picture.
        profesor.d.find_element("css selector", "figure[data-alumno='1'] button.instantanea").click()
        profesor.espera("return zelvano.instantaneas === 1")
        profesor.d.find_element("id", "InstantaneaMia").click()
        profesor.espera("return zelvano.instantaneas === 2 && !galeria.hidden")
        espera_igual("the snapshot in the gallery", lambda: lienzo_de(profesor, "#instantaneas canvas", 512), alumnos[0].lienzo())
        assert "Ana" not in profesor.d.execute_script("return galeria.textContent + [...document.querySelectorAll('#instantaneas canvas')].map((i) => i.title).join()")
        profesor.d.find_element("id", "DescargarHoja").click()
        profesor.espera("return zelvano.ficheros.some((f) => f.nombre === 'galeria.png' && !f.galeria)")
        print("ok  snapshots")

        if CAPTURA:
            profesor.d.set_window_size(1000, 1700)
            profesor.d.save_screenshot(CAPTURA)
        for p in paginas:
            assert not p.d.execute_script("return zelvano.errores"), p.d.execute_script("return zelvano.errores")
    except BaseException:
        for p in paginas:
            print("--- page:", p.d.execute_script("return [JSON.stringify(zelvano).slice(0, 2000), Informacion.textContent]"))
        raise
    finally:
        for p in paginas:
            p.d.quit()
        servidor.terminate()
        servidor.wait(10)
        for f in os.listdir(dir):
            os.unlink(os.path.join(dir, f))
        os.rmdir(dir)


if __name__ == "__main__":
    main()
