#!/usr/bin/env python3
"""Makes a web page self-contained: its style sheet and PNG pictures become data addresses.

Usage: packPage.py PAGE OUT_FILE
"""

import base64
import re
import sys
from pathlib import Path

MEDIA_TYPES = {"css": "text/css;charset=utf-8", "png": "image/png"}


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: packPage.py PAGE OUT_FILE")
    page, out = Path(sys.argv[1]), Path(sys.argv[2])

    def embedded(match):
        attribute, name, extension = match.groups()
        data = base64.b64encode((page.parent / name).read_bytes()).decode()
        return f'{attribute}="data:{MEDIA_TYPES[extension]};base64,{data}"'

    packed = re.sub(r'(src|href)="([^":]+\.(css|png))"', embedded, page.read_text(encoding="utf-8"))
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_text(packed, encoding="utf-8")


if __name__ == "__main__":
    main()
