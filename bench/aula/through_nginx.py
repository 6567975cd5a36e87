#!/usr/bin/env python3
"""What nginx costs a class: the class load benchmark (zelvano_aula_bench)
run straight at a zelvano-web and through Debian's nginx in front of it,
with the shipped configuration (dist/nginx/zelvano.conf: TLS at nginx, the
class hashed over the upstreams) and a throwaway certificate, all on
loopback. For each class size: the move-to-pixels wait (p50, p99, largest)
and the CPU time of zelvano-web and of nginx (one process, no master, so
that its time is all of nginx's), both ways. A fresh server for each run.

    through_nginx.py ZELVANO_WEB ZELVANO_AULA_BENCH NGINX_CONF [--clientes 30,200] [--segundos 10]

Each run takes the benchmark's five seconds of arrival plus --segundos, and
is cut off after a minute more; exits 1 when a run lost a simulated student
or gave no figures, 77 when nginx or openssl is missing.
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "browser"))
import nginx_local  # noqa: E402


def servidor(web, clientes):
    s = subprocess.Popen([web, "--puerto", "0", "--proxy-de-confianza", "127.0.0.1", "--clase", "carga",
                          "--max-sesiones", str(clientes), "--max-por-direccion", str(clientes + 16),
                          "--max-conexiones", str(2 * clientes + 64)],
                         stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    return s, int(re.search(r":(\d+)/", s.stdout.readline()).group(1))


def mide(banco, clientes, segundos, url, pid, pid_proxy=None):
    orden = [banco, "--clientes", str(clientes), "--segundos", str(segundos), "--url", url, "--pid", str(pid)]
    if pid_proxy:
        orden += ["--pid-proxy", str(pid_proxy)]
    salida = subprocess.run(orden, capture_output=True, text=True, timeout=segundos + 65).stdout
    numero = lambda patron: float(re.search(patron, salida).group(1)) if re.search(patron, salida) else float("nan")
    return {
        "p50": numero(r"p50 ([\d.]+) ms"), "p99": numero(r"p99 ([\d.]+) ms, máximo"),
        "max": numero(r"máximo ([\d.]+) ms\n"),
        "web": numero(r"CPU del servidor [\d.]+ s, (\d+) %"),
        "nginx": numero(r"CPU del proxy [\d.]+ s, (\d+) %"),
        "clase": numero(r"CPU de la clase simulada [\d.]+ s, (\d+) %"),
        "lentos": numero(r"más de 250 ms: (\d+)"), "perdidos": numero(r"desconectados: (\d+)"),
        "salida": salida,
    }


def main():
    a = argparse.ArgumentParser()
    a.add_argument("web")
    a.add_argument("banco")
    a.add_argument("conf")
    a.add_argument("--clientes", default="30,200")
    a.add_argument("--segundos", type=float, default=10)
    o = a.parse_args()
    if not nginx_local.disponible():
        print("SKIP: nginx or openssl is not installed")
        sys.exit(77)
    filas, mal = [], False
    for clientes in [int(c) for c in o.clientes.split(",")]:
        # Straight at the server.
        s, puerto = servidor(o.web, clientes)
        try:
            directo = mide(o.banco, clientes, o.segundos, "ws://127.0.0.1:%d/sesion?clase=carga" % puerto, s.pid)
        finally:
            s.terminate()
            s.wait(10)
        # Through nginx over https, a fresh server behind it.
        dir = tempfile.mkdtemp(prefix="zelvano-carga-")
        s, puerto = servidor(o.web, clientes)
        nginx = None
        try:
            nginx_local.certificado(dir)
            publico = nginx_local.puerto_libre()
            nginx_local.configura(dir, o.conf, publico, [puerto], conexiones=4 * clientes + 64, un_proceso=True)
            nginx = nginx_local.arranca(dir, publico)
            proxy = mide(o.banco, clientes, o.segundos, "wss://127.0.0.1:%d/sesion?clase=carga" % publico, s.pid, nginx.pid)
        finally:
            if nginx:
                nginx.terminate()
                nginx.wait(10)
            s.terminate()
            s.wait(10)
            shutil.rmtree(dir, ignore_errors=True)
        filas.append((clientes, directo, proxy))
        for nombre, r in [("direct", directo), ("nginx", proxy)]:
            if r["perdidos"] != 0 or r["p99"] != r["p99"]:
                mal = True
                print("--- %d clients, %s:\n%s" % (clientes, nombre, r["salida"]))

    print("clients  way     p50 ms  p99 ms  max ms  >250ms  lost  zelvano-web %core  nginx %core  class %core")
    for clientes, directo, proxy in filas:
        for nombre, r in [("direct", directo), ("nginx", proxy)]:
            print("%7d  %-6s %7.1f %7.1f %7.1f %7.0f %5.0f %18.0f %12s %12.0f" % (
                clientes, nombre, r["p50"], r["p99"], r["max"], r["lentos"], r["perdidos"], r["web"],
                "-" if nombre == "direct" else "%.0f" % r["nginx"], r["clase"]))
        print("%7d  nginx/direct: p99 x%.2f, zelvano-web CPU x%.2f" % (
            clientes, proxy["p99"] / directo["p99"] if directo["p99"] else float("nan"),
            proxy["web"] / directo["web"] if directo["web"] else float("nan")))
    sys.exit(1 if mal else 0)


if __name__ == "__main__":
    main()
