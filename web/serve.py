#!/usr/bin/env python3
"""Serves the site as a static host should: each file's precompressed copy
(.br, else .gz) to a browser that accepts it, with its encoding and type;
files whose names carry their content's hash kept by browsers for a year,
everything else checked again on every visit.

usage: serve.py [--bind ADDRESS] [--port PORT] SITE_DIR   (port 0: any free one)
"""
import argparse
import email.utils
import http.server
import os
import re
import sys
import urllib.parse

TYPES = {
    ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
    ".data": "application/octet-stream", ".json": "application/json", ".png": "image/png",
    ".webmanifest": "application/manifest+json", ".txt": "text/plain; charset=utf-8",
}
ENCODINGS = [("br", ".br"), ("gzip", ".gz")]
HASHED = re.compile(r"\.[0-9a-f]{16}\.[a-z]+$")


class SiteHandler(http.server.BaseHTTPRequestHandler):
    root = "."

    def do_GET(self):
        self.answer(body=True)

    def do_HEAD(self):
        self.answer(body=False)

    def find(self):
        name = urllib.parse.unquote(urllib.parse.urlsplit(self.path).path)
        if name.endswith("/"):
            name += "index.html"
        path = os.path.realpath(os.path.join(self.root, name.lstrip("/")))
        # Nothing outside the site, however the path is spelled.
        if not path.startswith(self.root + os.sep) or not os.path.isfile(path):
            return None, None
        accepted = [e.strip().split(";")[0] for e in self.headers.get("Accept-Encoding", "").split(",")]
        for encoding, suffix in ENCODINGS:
            if encoding in accepted and os.path.isfile(path + suffix):
                return path, (encoding, path + suffix)
        return path, (None, path)

    def answer(self, body):
        path, found = self.find()
        if path is None:
            self.send_error(404, "not found")
            return
        encoding, served = found
        info = os.stat(served)
        tag = '"%x-%x"' % (info.st_mtime_ns, info.st_size)
        self.send_response(304 if self.headers.get("If-None-Match") == tag else 200)
        self.send_header("Content-Type", TYPES.get(os.path.splitext(path)[1], "application/octet-stream"))
        self.send_header("Cache-Control",
                         "public, max-age=31536000, immutable" if HASHED.search(path) else "no-cache")
        self.send_header("ETag", tag)
        self.send_header("Last-Modified", email.utils.formatdate(info.st_mtime, usegmt=True))
        self.send_header("Vary", "Accept-Encoding")
        if encoding:
            self.send_header("Content-Encoding", encoding)
        if self.headers.get("If-None-Match") == tag:
            self.end_headers()
            return
        self.send_header("Content-Length", str(info.st_size))
        self.end_headers()
        if body:
            with open(served, "rb") as file:
                self.wfile.write(file.read())

    def log_message(self, *args):
        pass


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--bind", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=8000)
    parser.add_argument("site")
    options = parser.parse_args()
    SiteHandler.root = os.path.realpath(options.site)
    server = http.server.ThreadingHTTPServer((options.bind, options.port), SiteHandler)
    print(f"serving {options.site} on http://{options.bind}:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
