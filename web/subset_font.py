#!/usr/bin/env python3
"""Writes a copy of a font that holds only the characters the games show.

The characters are those of the game data and of the program's sources (the
interface texts live there), plus printable ASCII.

usage: subset_font.py FONT OUT SOURCE_DIR...
"""
import pathlib
import sys

from fontTools import subset


def characters(roots):
    found = {chr(c) for c in range(0x20, 0x7F)}
    for root in roots:
        for path in pathlib.Path(root).rglob("*"):
            if path.suffix in (".json", ".cpp", ".h"):
                found.update(path.read_text(encoding="utf-8", errors="ignore"))
    return sorted(c for c in found if c.isprintable() or c == "\u3000")


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    font, out, roots = sys.argv[1], sys.argv[2], sys.argv[3:]
    options = subset.Options()
    options.font_number = 0
    options.layout_features = ["kern"]
    options.name_IDs = ["*"]
    options.hinting = False
    options.notdef_outline = True
    loaded = subset.load_font(font, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text="".join(characters(roots)))
    subsetter.subset(loaded)
    pathlib.Path(out).parent.mkdir(parents=True, exist_ok=True)
    subset.save_font(loaded, out, options)


if __name__ == "__main__":
    main()
