#!/usr/bin/env python3
"""Serves this folder (the demo catalogue games.json and its icons) over HTTPS on 127.0.0.1 with a
certificate made for the run, so the game's cross-promotion can be tried and screenshotted offline.

    serve.py CERT_DIR PORT_FILE

makes CERT_DIR/server.crt and server.key with the openssl command (subjectAltName IP:127.0.0.1), listens
on a free port, writes the port to PORT_FILE and serves until killed. Give the game the certificate as its
`caFile` and the address as its `catalogueUrl` / `iconsUrl` (see crosspromo_screenshots.sh)."""

import functools
import http.server
import os
import ssl
import subprocess
import sys


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    cert_dir, port_file = sys.argv[1], sys.argv[2]
    os.makedirs(cert_dir, exist_ok=True)
    key = os.path.join(cert_dir, "server.key")
    crt = os.path.join(cert_dir, "server.crt")
    subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", crt,
                    "-days", "1", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    here = os.path.dirname(os.path.abspath(__file__))
    handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=here)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(crt, key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    with open(port_file + ".tmp", "w") as f:
        f.write(str(server.server_address[1]))
    os.replace(port_file + ".tmp", port_file)
    server.serve_forever()


if __name__ == "__main__":
    main()
