"""Debian's nginx on loopback with the project's own configuration
(dist/nginx/zelvano.conf): a throwaway certificate, the shipped server block
with this run's port, certificate and upstreams, inside a main configuration
that runs nginx unprivileged in a directory of its own and logs each
request's class and upstream. For the nginx test and the load benchmark.
"""
import os
import re
import shutil
import socket
import subprocess
import time

NGINX = shutil.which("nginx") or "/usr/sbin/nginx"


def disponible():
    return os.access(NGINX, os.X_OK) and shutil.which("openssl") is not None


def puerto_libre():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def certificado(dir):
    subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj",
                    "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", dir + "/key.pem",
                    "-out", dir + "/cert.pem"], check=True, capture_output=True)


def configura(dir, conf, puerto, upstreams, conexiones=256, un_proceso=False):
    """Writes dir/nginx.conf. un_proceso: no master process, so that the one
    process's CPU time is nginx's whole (for the benchmark)."""
    texto = open(conf).read()
    servidores = "".join("    server 127.0.0.1:%d max_fails=1 fail_timeout=10s;\n" % p for p in upstreams)
    texto, n = re.subn(r"    server 127\.0\.0\.1:8080 [^\n]*\n", servidores, texto)
    assert n == 1, "the upstream block of %s changed" % conf
    for viejo, nuevo in [("listen 443 ssl http2;", "listen 127.0.0.1:%d ssl http2;" % puerto),
                         ("/etc/ssl/certs/zelvano.pem", dir + "/cert.pem"),
                         ("/etc/ssl/private/zelvano.key", dir + "/key.pem")]:
        assert viejo in texto, "%r is gone from %s" % (viejo, conf)
        texto = texto.replace(viejo, nuevo)
    # Only the https server: no privileged or IPv6 ports are bound.
    texto = re.sub(r"    listen \[::\]:443 ssl http2;\n", "", texto)
    texto = re.sub(r"server \{\n    listen 80;.*?\n\}\n", "", texto, flags=re.S)
    open(dir + "/zelvano.conf", "w").write(texto)
    usuario = "user root;\n" if os.getuid() == 0 else ""
    temporales = "".join("    %s_temp_path %s/%s;\n" % (t, dir, t) for t in ["client_body", "proxy", "fastcgi", "uwsgi", "scgi"])
    open(dir + "/nginx.conf", "w").write(
        usuario + ("master_process off;\n" if un_proceso else "") +
        "worker_processes 1;\npid %s/nginx.pid;\nerror_log %s/error.log warn;\n"
        "events { worker_connections %d; }\nhttp {\n    include /etc/nginx/mime.types;\n"
        "%s"
        "    log_format clases '$uri $arg_clase $upstream_addr $status';\n"
        "    access_log %s/access.log clases;\n    include %s/zelvano.conf;\n}\n"
        % (dir, dir, conexiones, temporales, dir, dir))


def arranca(dir, puerto):
    """nginx -t, then nginx in the foreground; waits for its port."""
    prueba = subprocess.run([NGINX, "-t", "-p", dir, "-c", dir + "/nginx.conf"], capture_output=True, text=True)
    assert prueba.returncode == 0, prueba.stderr
    nginx = subprocess.Popen([NGINX, "-p", dir, "-c", dir + "/nginx.conf", "-g", "daemon off;"])
    for _ in range(100):
        try:
            socket.create_connection(("127.0.0.1", puerto), 0.1).close()
            break
        except OSError:
            time.sleep(0.05)
    return nginx
