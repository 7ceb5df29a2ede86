#!/usr/bin/env python3
"""Turns the *.words files into the two language tables and one header of names for each file.

Usage: makeWords.py HEADER_DIR TABLE_DIR FILE.words...
"""
import json
import sys
from pathlib import Path

CODES = ("ru", "eng")


def entries(source):
    for line_number, line in enumerate(source.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        place = f"{source}:{line_number}"
        fields = [field.strip() for field in line.split(" | ")]
        if len(fields) != 2 + len(CODES) or not fields[0].isdigit() or not all(fields):
            sys.exit(f"{place}: expected 'number | name | Russian | English'")
        yield place, int(fields[0]), fields[1], [text.replace("\\n", "\n") for text in fields[2:]]


def header(source, names):
    lines = "".join(f"inline constexpr WordId {name}{{{number}}};\n" for number, name in names)
    return (f"// Made from {source.name}.\n#pragma once\n\n#include \"brimlake/settings/words.h\"\n\n"
            f"namespace brimlake::Word {{\n{lines}}}\n")


def write_if_changed(path, text):
    """A new wording must not recompile the screens."""
    path.parent.mkdir(parents=True, exist_ok=True)
    if not path.exists() or path.read_text(encoding="utf-8") != text:
        path.write_text(text, encoding="utf-8")


def main(header_dir, table_dir, *sources):
    texts, places = {}, {}
    for source in map(Path, sources):
        names = []
        for place, number, name, wordings in entries(source):
            for key in (number, name):
                if key in places:
                    sys.exit(f"{place}: {key} is already defined at {places[key]}")
                places[key] = place
            texts[number] = wordings
            names.append((number, name))
        write_if_changed(Path(header_dir, source.stem + ".h"), header(source, names))
    for index, code in enumerate(CODES):
        table = [texts[number][index] if number in texts else "" for number in range(1, max(texts) + 1)]
        write_if_changed(Path(table_dir, code + ".json"), json.dumps(table, ensure_ascii=False, indent=0))


if __name__ == "__main__":
    main(*sys.argv[1:])
