#!/usr/bin/env python3
"""zelvano-web as a school runs it: three instances behind Debian's nginx,
with the project's own configuration (dist/nginx/zelvano.conf) and a
throwaway certificate, all on 127.0.0.1.

- the page's files come through nginx over https, compressed, and requests
  over nginx's limits are refused there;
- headless chromium draws through nginx exactly as zelvano-render does;
- every page of a class lands on one instance (nginx's log names the
  upstream of each WebSocket), and ten classes spread over the instances;
- the instance of one class is killed mid-class: its page says the
  connection was lost and reconnects to a live instance by itself, and the
  page of a class on another instance never notices.

    proxy_test.py ZELVANO_WEB ZELVANO_RENDER NGINX_CONF

Exits 77 (skipped) when nginx, openssl, chromium or selenium is missing.
"""
import http.client
import os
import re
import shutil
import socket
import ssl
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import nginx_local  # noqa: E402

if not nginx_local.disponible():
    print("SKIP: nginx or openssl is not installed (apt-get install nginx openssl)")
    sys.exit(77)

import browser_test as bt  # noqa: E402  (skips by itself without chromium or selenium)

WEB, RENDER, CONF = sys.argv[1], sys.argv[2], sys.argv[3]
INSTANCIAS = 3


def instancia(procesos, impresas):
    """An instance on a free port, and the class of the students' link it
    prints (one of its own, picked at random)."""
    s = subprocess.Popen([WEB, "--puerto", "0", "--proxy-de-confianza", "127.0.0.1"], stdout=subprocess.PIPE, text=True)
    procesos.append(s)
    linea = s.stdout.readline()
    m = re.search(r"http://127\.0\.0\.1:(\d+)/\?clase=([a-z2-9]{6}) ", linea)
    assert m, "no students' link with its class: %r" % linea
    impresas.append(m.group(2))
    return s, int(m.group(1))


def pide(puerto, metodo, ruta, cabeceras=None):
    """One request, its headers alone: a body announced is never sent, since
    a limit must answer on the headers."""
    c = http.client.HTTPSConnection("127.0.0.1", puerto, context=ssl._create_unverified_context(), timeout=10)
    c.putrequest(metodo, ruta, skip_accept_encoding=True)
    for k, v in (cabeceras or {}).items():
        c.putheader(k, v)
    c.endheaders()
    r = c.getresponse()
    datos = r.read()
    c.close()
    return r.status, dict((k.lower(), v) for k, v in r.getheaders()), datos


def actualiza(puerto, cabeceras, tls=True, desde="127.0.0.1"):
    """A WebSocket upgrade by hand from the address desde: "dentro" when the
    page was let in (its first frame is text, the captions), "cerrada" when
    it was closed at once (another site's page), else the HTTP status."""
    s = socket.socket()
    s.settimeout(10)
    s.bind((desde, 0))
    s.connect(("127.0.0.1", puerto))
    if tls:
        s = ssl._create_unverified_context().wrap_socket(s, server_hostname="127.0.0.1")
    extra = "".join("%s: %s\r\n" % kv for kv in cabeceras.items())
    s.sendall(("GET /sesion?clase=origenes HTTP/1.1\r\nHost: 127.0.0.1:%d\r\nUpgrade: websocket\r\n"
               "Connection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
               "Sec-WebSocket-Version: 13\r\n%s\r\n" % (puerto, extra)).encode())
    r = b""
    while b"\r\n\r\n" not in r or (r.startswith(b"HTTP/1.1 101") and len(r) == r.index(b"\r\n\r\n") + 4):
        parte = s.recv(4096)
        if not parte:
            break
        r += parte
    s.close()
    if not r.startswith(b"HTTP/1.1 101"):
        return r[:12].decode()
    primero = r[r.index(b"\r\n\r\n") + 4:][:1]
    return {b"\x81": "dentro", b"\x88": "cerrada"}.get(primero, repr(primero))


def upstreams_de(dir, clase):
    """The upstreams nginx gave the pages of a class, from its log. A page's
    address and its WebSocket name the same class, so they hash to the same
    instance; the log has a WebSocket's line only once it closes."""
    lineas = open(dir + "/access.log").read().splitlines()
    return [l.split()[2] for l in lineas if l.startswith(("/ %s " % clase, "/sesion %s " % clase))]


def main():
    dir = tempfile.mkdtemp(prefix="zelvano-nginx-")
    procesos, nginx, paginas = [], None, []
    try:
        nginx_local.certificado(dir)
        impresas = []
        servidores = [instancia(procesos, impresas) for _ in range(INSTANCIAS)]
        puerto = nginx_local.puerto_libre()
        nginx_local.configura(dir, CONF, puerto, [p for _, p in servidores])
        nginx = nginx_local.arranca(dir, puerto)

        # The page's files through nginx, compressed; nginx's own limits.
        estado, cab, _ = pide(puerto, "GET", "/zelvano.js", cabeceras={"Accept-Encoding": "gzip"})
        assert estado == 200 and cab.get("content-encoding") == "gzip", (estado, cab)
        estado, _, _ = pide(puerto, "POST", "/", cabeceras={"Content-Type": "text/plain", "Content-Length": "100000"})
        assert estado == 413, estado
        # Just over nginx's 8 kB of header buffers: a request that fits in the
        # socket's buffer is sent whole before nginx answers and closes.
        estado, _, _ = pide(puerto, "GET", "/?" + "a" * 9000)
        assert estado in (400, 414), estado
        # Health and numbers for the school's monitoring, through nginx from this machine.
        estado, _, cuerpo = pide(puerto, "GET", "/salud")
        assert estado == 200 and cuerpo == b"ok\n", (estado, cuerpo)
        estado, cab, cuerpo = pide(puerto, "GET", "/metricas")
        assert estado == 200 and b"\nzelvano_sesiones 0\n" in cuerpo and cab["content-type"].startswith("text/plain"), (estado, cuerpo[:200])
        print("ok  page files over https, compressed; oversized requests refused by nginx; /salud and /metricas")

        # The Origin check behind nginx: the site as the browser reached it
        # (nginx's X-Forwarded-Host and -Proto, over whatever a client sends),
        # read by an instance from its trusted proxy only.
        propio = "https://127.0.0.1:%d" % puerto
        casos = [
            ("through nginx, this site's page", puerto, True, "127.0.0.1", {"Origin": propio}, "dentro"),
            ("through nginx, another site's", puerto, True, "127.0.0.1", {"Origin": "https://malo.example"}, "cerrada"),
            ("through nginx, this site over http", puerto, True, "127.0.0.1", {"Origin": "http://127.0.0.1:%d" % puerto}, "cerrada"),
            ("through nginx, a client's own forwarding headers", puerto, True, "127.0.0.1",
             {"Origin": "https://malo.example", "X-Forwarded-Host": "malo.example", "X-Forwarded-Proto": "https"}, "cerrada"),
        ]
        directo = servidores[0][1]
        try:
            socket.create_connection(("127.0.0.1", directo), 2, ("127.0.0.2", 0)).close()
            casos.append(("straight to an instance from an untrusted peer", directo, False, "127.0.0.2",
                          {"Origin": propio, "X-Forwarded-Host": "127.0.0.1:%d" % puerto, "X-Forwarded-Proto": "https"}, "cerrada"))
            casos.append(("the same headers from the trusted proxy's address", directo, False, "127.0.0.1",
                          {"Origin": propio, "X-Forwarded-Host": "127.0.0.1:%d" % puerto, "X-Forwarded-Proto": "https"}, "dentro"))
        except OSError:
            print("note: no 127.0.0.2 on this loopback; the untrusted peer is checked by the server's own tests")
        for nombre, p, tls, desde, cabeceras, esperado in casos:
            obtenido = actualiza(p, cabeceras, tls, desde)
            assert obtenido == esperado, "%s: %s, not %s" % (nombre, obtenido, esperado)
        print("ok  Origin behind nginx: this site's page in, another's out; forwarding headers only from the proxy")

        base = "https://127.0.0.1:%d/" % puerto
        pagina = bt.Pagina(["--ignore-certificate-errors"])
        paginas.append(pagina)
        pagina.abre(base + "?clase=geometria")
        pagina.menu("Imagen1", "ColoresFijos1")
        pagina.menu("Metricas1", "MetricaDelTaxi1")
        pagina.menu("Preferencias1", "BolaCentroPunto1")
        pagina.arrastra([(256, 256), (290, 280), (320, 300)])
        bt.compara("through nginx over https", pagina, bt.render([("taxi", "bolacentropunto", "1", (256, 256), (320, 300))]),
                   pagina.lecturas())

        # A second page of the same class, and one page in each of nine
        # other classes (those of the instances' printed links among them):
        # one instance per class, several instances in all.
        otra = bt.Pagina(["--ignore-certificate-errors"])
        paginas.append(otra)
        otra.abre(base + "?clase=geometria")
        clases = ["geometria"] + impresas + ["clase%d" % n for n in range(9 - len(impresas))]
        for clase in clases[1:]:
            otra.d.switch_to.new_window("tab")
            otra.abre(base + "?clase=" + clase)
        destinos = {c: set(upstreams_de(dir, c)) for c in clases}
        assert all(len(d) == 1 for d in destinos.values()), destinos
        assert len(upstreams_de(dir, "geometria")) == 2, upstreams_de(dir, "geometria")
        usados = set().union(*destinos.values())
        assert len(usados) >= 2, "ten classes all went to %s" % usados
        print("ok  each class on one instance; ten classes over %d instances" % len(usados))

        # The instance of "geometria" stops. Its pages reconnect to a live
        # instance; a page of a class on another instance never notices.
        caido = destinos["geometria"].pop()
        otra_clase = next(c for c in clases[1:] if destinos[c] != {caido})
        otra.d.switch_to.window(otra.d.window_handles[1 + clases[1:].index(otra_clase)])
        otra.d.execute_script("window.sinRecargar = true")
        otra.menu("Metricas1", "MetricaDelAjedrez1")
        pagina.d.execute_script("window.sinRecargar = true")
        s = next(s for s, p in servidores if "127.0.0.1:%d" % p == caido)
        s.kill()
        s.wait(10)
        pagina.espera("return !zelvano.listo")
        cartel = pagina.d.execute_script("return document.getElementById('cartel').textContent")
        assert cartel == "Se perdió la conexión con el servidor; reintentando…", cartel
        pagina.espera("return zelvano.listo", 30)
        assert pagina.d.execute_script("return window.sinRecargar === true"), "the page was reloaded"
        assert not pagina.marcado("MetricaDelTaxi1"), "not a fresh session"
        pagina.menu("Imagen1", "ColoresFijos1")
        pagina.arrastra([(200, 200), (240, 260)])
        bt.compara("reconnected to a live instance", pagina, bt.render([("euclidea", "bolacentropunto", "1", (200, 200), (240, 260))]),
                   pagina.lecturas())
        assert otra.d.execute_script("return zelvano.listo && window.sinRecargar === true")
        assert otra.marcado("MetricaDelAjedrez1"), "the other class's session was lost"
        assert not otra.d.execute_script("return zelvano.errores")
        print("ok  an instance killed: its class reconnected to a live one, the class '%s' went on" % otra_clase)
    except BaseException:
        for p in paginas:
            print("--- page:", p.d.execute_script("return [JSON.stringify(zelvano), Informacion.textContent]"))
        for registro in ["error.log", "access.log"]:
            if os.path.exists(os.path.join(dir, registro)):
                lineas = open(os.path.join(dir, registro)).read().splitlines()[-30:]
                print("--- nginx's %s:\n%s" % (registro, "\n".join(l[:300] for l in lineas)))
        raise
    finally:
        for p in paginas:
            p.d.quit()
        if nginx:
            nginx.terminate()
            nginx.wait(10)
        for s in procesos:
            if s.poll() is None:
                s.terminate()
                s.wait(10)
        shutil.rmtree(dir, ignore_errors=True)


if __name__ == "__main__":
    main()
