#!/usr/bin/env python3
"""Writes the script blocks' pictures, <shape>_<colour>_<rows>.svg and grip.svg into a directory.

Usage: blockPictures.py OUT_DIR

The editor draws a picture 1.4 times as tall as it is stored and stretches its last pixel column
across the screen. So round details are squashed here, and nothing but horizontal bands may reach
the right edge.
"""

import sys
from pathlib import Path

# Labels are white on every colour but "light", where they are black.
COLOURS = {
    "brown": "#A84E2C",  # events
    "grown": "#A84E2C",  # the events tile of the category picker
    "orange": "#D66C15",  # control
    "blue": "#2477C0",  # physics
    "violet": "#8253C2",  # sounds
    "green": "#3C9044",  # images, particles, text fields
    "darkgreen": "#1C6A55",  # pen
    "red": "#C93E48",  # data
    "gold": "#8C6F24",  # device
    "yellow": "#D9A400",  # mini-scenes; the editor darkens it further
    "pink": "#C6478F",  # interface elements
    "light": "#B4C6CE",  # blocks of an unknown type
}
PARTICLES_COLOUR = "green"

BLOCK_ROWS = range(1, 7)
PARTICLES_ROWS = [21, 23]
BLOCK_WIDTH = 109
EVENT_SIZES = {1: (412, 154), 2: (411, 206)}

VERTICAL_SCALE = 1.4
JOINT_DEPTH = 8  # stacked blocks overlap by just over this many pixels
EVENT_TOP = 64  # where an event's body starts, under its hat


def mix(colour, target, amount):
    """Moves each channel of a #RRGGBB colour towards the grey level `target`."""
    channels = (int(colour[i : i + 2], 16) for i in (1, 3, 5))
    return "#" + "".join(f"{round(c + (target - c) * amount):02X}" for c in channels)


def joint(y, direction):
    """Path steps along the edge at `y` through the notch or tab: rightwards for 1, leftwards for -1."""
    start, d, depth = 56 - 30 * direction, direction, JOINT_DEPTH
    return (
        f"L{start} {y}c{7 * d} 0 {6 * d} {depth} {14 * d} {depth}"
        f"h{32 * d}c{8 * d} 0 {7 * d} {-depth} {14 * d} {-depth}"
    )


def picture(width, height, colour, top_edge, emblem=""):
    """A bevelled body under `top_edge`, a path that runs from x = 0 to past the right edge."""
    bottom = height - JOINT_DEPTH
    outline = f"{top_edge}V{bottom}{joint(bottom, -1)}H0Z"
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">
  <clipPath id="body"><path d="{outline}"/></clipPath>
  <g clip-path="url(#body)" fill="none">
    <rect width="{width}" height="{height}" fill="{colour}"/>
    <path d="{top_edge}" stroke="{mix(colour, 255, 0.25)}" stroke-width="4"/>
    <path d="M{width + 8} {bottom}{joint(bottom, -1)}H0" stroke="{mix(colour, 0, 0.35)}" stroke-width="8"/>
  </g>
  {emblem}
</svg>
"""


def block(colour, rows):
    height = 88 + 54 * (rows - 1)
    return picture(BLOCK_WIDTH, height, colour, f"M0 0{joint(0, 1)}H{BLOCK_WIDTH + 8}")


def grip():
    """The dots that the editor lays, unstretched, on a block that can be dragged."""
    dots = "".join(f'<circle cx="{x}" cy="{y}" r="4"/>' for x in (6, 22) for y in (6, 21, 36))
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="28" height="42" fill-opacity="0.28">{dots}</svg>\n'


def event(colour, rows):
    width, height = EVENT_SIZES[rows]
    hat = f"M0 {EVENT_TOP - 6}C30 36 70 26 120 26C220 26 240 {EVENT_TOP} 350 {EVENT_TOP}H{width + 8}"
    bolt = (
        f'<g transform="translate(56 110) scale(1 {1 / VERTICAL_SCALE:.4f})">'
        f'<circle r="29" fill="{mix(colour, 0, 0.25)}"/>'
        '<path d="M4-17-11 3H-1L-4 17 11-3H1Z" fill="#FFE2A6" stroke="#FFE2A6" stroke-width="3" '
        'stroke-linejoin="round"/></g>'
    )
    return picture(width, height, colour, hat, bolt)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: blockPictures.py OUT_DIR")
    out = Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    (out / "grip.svg").write_text(grip())
    for word, colour in COLOURS.items():
        tall = PARTICLES_ROWS if word == PARTICLES_COLOUR else []
        for rows in [*BLOCK_ROWS, *tall]:
            (out / f"block_{word}_{rows}.svg").write_text(block(colour, rows))
        for rows in EVENT_SIZES:
            (out / f"event_{word}_{rows}.svg").write_text(event(colour, rows))


if __name__ == "__main__":
    main()
