#!/usr/bin/env python3
"""Fails on any #include that the guide's layer table does not allow.

The table in docs/ARCHITECTURE.md is the rule: its Folder column names each
layer's folders (the longest match places a file), its May include column the
layers and libraries the layer's files may include, by the names below.
"anything above" stands for every layer and library of the rows above it.
A second table orders the engine's own folders the same way: a file in one may
include only the engine folders its row names.
"""
import os
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
GUIDE = ROOT / "docs" / "ARCHITECTURE.md"

# A library's name in the table, and the headers that are it.
LIBRARIES = {
    "the standard library": lambda h: "/" not in h and "." not in h or h == "experimental/coroutine",
    "POSIX": lambda h: h in {"unistd.h", "fcntl.h", "dlfcn.h", "signal.h"} or h.startswith("sys/"),
    "the compiler's ABI header": lambda h: h == "cxxabi.h",
    "glm": lambda h: h.startswith("glm/"),
    "nlohmann-json": lambda h: h.startswith("nlohmann/"),
    "pugixml": lambda h: h == "pugixml.hpp",
    "stb": lambda h: h.startswith("stb/"),
    "GL headers": lambda h: h.startswith(("GL/", "GLES3/")),
    "SDL2": lambda h: h == "SDL2/SDL.h",
    "fontconfig": lambda h: h.startswith("fontconfig/"),
    "the web toolchain's headers": lambda h: h == "emscripten.h" or h.startswith(("emscripten/", "AL/")),
    "GoogleTest": lambda h: h.startswith(("gtest/", "gmock/")),
    "Google Benchmark": lambda h: h.startswith("benchmark/"),
}


def read_table(header):
    """The cells of each row of the guide's table that starts with `header`."""
    rows = []
    in_table = False
    for line in GUIDE.read_text(encoding="utf-8").splitlines():
        if line.startswith(header):
            in_table = True
            continue
        if in_table and line.startswith("|---"):
            continue
        if in_table and not line.startswith("|"):
            break
        if in_table:
            rows.append([cell.strip() for cell in line.strip("|").split("|")])
    if not rows:
        sys.exit(f"error: no table \"{header}\" in {GUIDE}")
    return rows


def folders_in(cell):
    return [p for p in re.findall(r"`([^`]+)`", cell) if p.endswith("/")]


def names_in(cell):
    return [name.strip() for name in cell.split(",") if name.strip()]


def engine_folder_rules(problems):
    """Each engine folder and the engine folders it may include, checked to name only folders above it."""
    rules = {}
    for folder_cell, _, allowed in read_table("| Engine folder | What it holds | May include |"):
        folder = folders_in(folder_cell)[0]
        name = folder.rstrip("/").rsplit("/", 1)[-1]
        may = set(names_in(allowed))
        for above in sorted(may - set(rules)):
            problems.append(f"{GUIDE.name}: the engine folder \"{name}\" may include \"{above}\", "
                            f"which is no engine folder above it")
        rules[name] = may | {name}
    return rules


def engine_folder(path):
    """The engine folder of a path inside the engine layer's own folders, else None."""
    parts = path.split("/")
    if len(parts) > 2 and parts[0] == "engine" and parts[1] != "backends":
        return parts[1]
    return None


def main():
    rows = [(layer, folders_in(folders), names_in(allowed))
            for layer, folders, allowed in read_table("| Layer | Folder | May include |")]
    layers = {}  # layer -> (folders, the layers it may include, the libraries)
    folder_layer = {}
    seen = []
    problems = []
    folder_rules = engine_folder_rules(problems)
    for layer, folders, names in rows:
        may_layers, may_libraries = set(), set()
        for name in names:
            if name == "anything above":
                for above in seen:
                    may_layers.add(above)
                    may_libraries |= layers[above][2]
            elif name in LIBRARIES:
                may_libraries.add(name)
            elif name in layers:
                may_layers.add(name)
            elif name.startswith("the ") and name.endswith(" exported functions"):
                pass  # a page, not C++
            else:
                problems.append(f"{GUIDE.name}: the layer \"{layer}\" may include \"{name}\", which is neither a layer "
                                f"above it nor a library this check knows")
        layers[layer] = (folders, may_layers | {layer}, may_libraries)
        for folder in folders:
            folder_layer[folder] = layer
        seen.append(layer)

    def layer_of(path):
        best = None
        for folder in folder_layer:
            if path.startswith(folder) and (best is None or len(folder) > len(best)):
                best = folder
        return folder_layer[best] if best else None

    sources = []
    for folder, subfolders, files in os.walk(ROOT):
        subfolders[:] = [d for d in subfolders if not d.startswith(("build", "."))]
        sources += [pathlib.Path(folder) / f for f in files if f.endswith((".cpp", ".h", ".hpp"))]
    sources.sort()
    include = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
    for source in sources:
        relative = source.relative_to(ROOT).as_posix()
        layer = layer_of(relative)
        if layer is None:
            problems.append(f"{relative}: its folder is in no layer of the table")
            continue
        _, may_layers, may_libraries = layers[layer]
        own_folder = engine_folder(relative)
        if own_folder is not None and own_folder not in folder_rules:
            problems.append(f"{relative}: its folder is in no row of the engine's folders")
            own_folder = None
        for number, line in enumerate(source.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
            match = include.match(line)
            if not match:
                continue
            kind, header = match.groups()
            target = layer_of(header) if kind == '"' else None
            if target is not None:
                if target not in may_layers:
                    problems.append(f"{relative}:{number}: the {layer} includes {header} of the {target}")
                elif own_folder is not None and engine_folder(header) not in folder_rules[own_folder]:
                    problems.append(f"{relative}:{number}: the engine folder {own_folder} includes {header}, "
                                    f"a folder its row does not name")
            elif kind == '"' and (source.parent / header).is_file():
                continue  # beside the file itself
            elif not any(LIBRARIES[name](header) for name in may_libraries):
                problems.append(f"{relative}:{number}: the {layer} includes <{header}>, a library its row does not list")
    for problem in problems:
        print(f"error: {problem}")
    if problems:
        print(f"{len(problems)} include(s) break the layer table in {GUIDE.relative_to(ROOT)}")
        return 1
    print(f"every #include of {len(sources)} files keeps to the layer table")
    return 0


if __name__ == "__main__":
    sys.exit(main())
