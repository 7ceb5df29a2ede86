#!/usr/bin/env python3
"""Fails when a source file includes a header of a layer that its own layer does not stand on.

Usage: checkLayers.py SOURCE_DIR FOLDER:ALLOWED,ALLOWED...
"""
import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^#include "([^"]+)"', re.MULTILINE)


def main(source_dir, *rules):
    allowed = {folder: set(below.split(",")) for folder, below in (rule.split(":") for rule in rules)}

    def layer_of(path):
        return max((folder for folder in allowed if path.startswith(folder + "/")), key=len, default=None)

    faults = []
    for file in sorted(Path(source_dir).rglob("*")):
        layer = layer_of(file.relative_to(source_dir).as_posix())
        if layer and file.suffix in (".h", ".cpp"):
            for include in INCLUDE.findall(file.read_text(encoding="utf-8")):
                if layer_of(include) not in allowed[layer] | {layer, None}:
                    faults.append(f"{file}: {layer} may not include {include}")
    sys.exit("\n".join(faults) or 0)


if __name__ == "__main__":
    main(*sys.argv[1:])
