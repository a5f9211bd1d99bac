#!/usr/bin/env python3
"""Assembles the static site: the program's files and the page's scripts under
names that carry their contents' hash (so no cache can pair one build's file
with another's), the page and the service worker that name them, the manifest,
the icons, and a gzip and (where Debian's brotli is installed) a Brotli copy
of each file worth compressing, for servers that send those as they are.

usage: make_site.py PROGRAM_DIR PAGE_DIR OUT_DIR
"""
import gzip
import hashlib
import json
import pathlib
import shutil
import subprocess
import sys

BUNDLE = ["ormund.js", "ormund.wasm", "ormund.data"]
SCRIPTS = ["store.js", "page.js"]
PLAIN = ["manifest.webmanifest"]
ICONS = ["icon-192.png", "icon-512.png"]
COMPRESSED = (".html", ".js", ".wasm", ".data", ".webmanifest")


def hashed(name, data):
    stem, dot, ext = name.rpartition(".")
    return f"{stem}.{hashlib.sha256(data).hexdigest()[:16]}.{ext}"


def compress(path):
    data = path.read_bytes()
    packed = gzip.compress(data, compresslevel=9, mtime=0)
    if len(packed) < len(data):
        path.with_name(path.name + ".gz").write_bytes(packed)
    brotli = shutil.which("brotli")
    if brotli:
        out = path.with_name(path.name + ".br")
        subprocess.run([brotli, "--best", "--force", "--output=" + str(out), str(path)], check=True)
        if out.stat().st_size >= len(data):
            out.unlink()


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    program, page, out = (pathlib.Path(p) for p in sys.argv[1:])
    # Each build's site stands alone: files of earlier builds would only be served by mistake.
    shutil.rmtree(out, ignore_errors=True)
    out.mkdir(parents=True)
    names = {}
    for folder, name in [(program, n) for n in BUNDLE] + [(page, n) for n in SCRIPTS]:
        data = (folder / name).read_bytes()
        names[name] = hashed(name, data)
        (out / names[name]).write_bytes(data)
    for name in PLAIN:
        shutil.copyfile(page / name, out / name)
    icons = [name for name in ICONS if (program / name).exists()]
    for name in icons:
        shutil.copyfile(program / name, out / name)

    build = {
        "files": {"js": names["ormund.js"], "wasm": names["ormund.wasm"], "data": names["ormund.data"]},
        "sizes": {"wasm": (out / names["ormund.wasm"]).stat().st_size, "data": (out / names["ormund.data"]).stat().st_size},
    }
    html = (page / "index.html").read_text().replace("@BUILD@", json.dumps(build, separators=(",", ":")))
    for name, file in names.items():
        html = html.replace(f"@{name}@", file)
    (out / "index.html").write_text(html)

    version = hashlib.sha256()
    cached = ["./", "index.html"] + PLAIN + list(names.values()) + icons
    for name in cached[1:]:
        version.update(name.encode() + (out / name).read_bytes())
    worker = (page / "sw.js").read_text()
    worker = worker.replace("@VERSION@", version.hexdigest()[:16])
    worker = worker.replace("@FILES@", ", ".join(f"'{name}'" for name in cached))
    (out / "sw.js").write_text(worker)

    for path in sorted(out.iterdir()):
        if path.suffix in COMPRESSED:
            compress(path)


if __name__ == "__main__":
    main()
