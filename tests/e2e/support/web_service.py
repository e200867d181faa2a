"""A stand-in for the maker's web service: an HTTPS server on 127.0.0.1 with a certificate from
a throw-away authority made here, recording every request it reads.

How it answers is set per request by a list of modes, used in turn (the last one repeats):
  ok        200 and a short body
  500       status 500
  drop      closes the connection without an answer
  stall     answers nothing until the client gives up
  redirect  302 to a plain-HTTP address
"""

import http.server
import os
import socket
import ssl
import subprocess
import threading
import time


def make_authority(folder):
    """A CA and a server certificate for IP 127.0.0.1, signed by it; returns (ca, cert, key)."""
    ca_key, ca = os.path.join(folder, "ca.key"), os.path.join(folder, "ca.pem")
    key, csr, cert = (os.path.join(folder, n) for n in ("server.key", "server.csr", "server.pem"))
    ext = os.path.join(folder, "server.ext")
    with open(ext, "w") as f:
        f.write("subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\n")
    ec = ["-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"]
    run = lambda *args: subprocess.run(["openssl", *args], check=True, capture_output=True)
    run("req", "-x509", *ec, "-keyout", ca_key, "-out", ca, "-days", "2", "-subj", "/CN=Tintaroo Test CA",
        "-addext", "basicConstraints=critical,CA:TRUE", "-addext", "keyUsage=critical,keyCertSign,cRLSign")
    run("req", *ec, "-keyout", key, "-out", csr, "-subj", "/CN=127.0.0.1")
    run("x509", "-req", "-in", csr, "-CA", ca, "-CAkey", ca_key, "-CAcreateserial", "-out", cert,
        "-days", "2", "-extfile", ext)
    return ca, cert, key


class WebService:
    def __init__(self, folder, modes):
        self.ca, cert, key = make_authority(folder)
        self.modes = modes or ["ok"]
        self.received = []
        self.lock = threading.Lock()
        self.closing = threading.Event()
        service = self

        class Handler(http.server.BaseHTTPRequestHandler):
            protocol_version = "HTTP/1.1"

            def log_message(self, *args):
                pass

            def do_POST(self):
                length = int(self.headers.get("Content-Length", "0"))
                body = self.rfile.read(length).decode("latin-1")
                with service.lock:
                    mode = service.modes[min(len(service.received), len(service.modes) - 1)]
                    service.received.append((self.command, self.path, self.headers.get("Content-Type", ""), body))
                if mode == "500":
                    self.reply(500, b"broken")
                elif mode == "redirect":
                    self.send_response(302)
                    self.send_header("Location", "http://127.0.0.1:9/app/stolen.php")
                    self.send_header("Content-Length", "0")
                    self.end_headers()
                elif mode == "drop":
                    self.close_connection = True
                    self.connection.shutdown(socket.SHUT_RDWR)
                elif mode == "stall":
                    service.closing.wait(30)
                    self.close_connection = True
                else:
                    self.reply(200, b"ok")

            def reply(self, status, body):
                self.send_response(status)
                self.send_header("Content-Type", "text/plain")
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                self.wfile.write(body)

        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(cert, key)
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.server.daemon_threads = True
        self.server.socket = context.wrap_socket(self.server.socket, server_side=True)
        self.port = self.server.server_address[1]
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    def count(self):
        with self.lock:
            return len(self.received)

    def wait_for(self, n, limit=20.0):
        deadline = time.monotonic() + limit
        while self.count() < n and time.monotonic() < deadline:
            time.sleep(0.02)
        return self.count() >= n

    def close(self):
        self.closing.set()
        self.server.shutdown()
        self.server.server_close()
