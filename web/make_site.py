#!/usr/bin/env python3
"""Assembles the static site: the program's files, the page, the service worker
stamped with the bundle's version, the manifest and the icons.

usage: make_site.py PROGRAM_DIR PAGE_DIR OUT_DIR
"""
import hashlib
import pathlib
import shutil
import sys

BUNDLE = ["ormund.js", "ormund.wasm", "ormund.data"]
PAGE = ["index.html", "page.js", "manifest.webmanifest"]
ICONS = ["icon-192.png", "icon-512.png"]


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    program, page, out = (pathlib.Path(p) for p in sys.argv[1:])
    out.mkdir(parents=True, exist_ok=True)
    version = hashlib.sha256()
    for name in BUNDLE:
        shutil.copyfile(program / name, out / name)
        version.update((program / name).read_bytes())
    for name in PAGE:
        shutil.copyfile(page / name, out / name)
        version.update((page / name).read_bytes())
    icons = [name for name in ICONS if (program / name).exists()]
    for name in icons:
        shutil.copyfile(program / name, out / name)
    cached = ["./"] + PAGE + BUNDLE + icons
    worker = (page / "sw.js").read_text()
    worker = worker.replace("@VERSION@", version.hexdigest()[:16])
    worker = worker.replace("@FILES@", ", ".join(f"'{name}'" for name in cached))
    (out / "sw.js").write_text(worker)


if __name__ == "__main__":
    main()
