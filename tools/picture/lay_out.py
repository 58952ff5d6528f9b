#!/usr/bin/python3
"""Lays the nine activities' screenshots out three by three, each over its name as a child would say it, and
writes the picture small: scaled down and reduced to a palette.

    lay_out.py SHOTS_DIR OUT.png
"""

import subprocess
import sys
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

# Level by level, as the game orders them.
NAMES = [
    "Bath time",
    "Yummy food",
    "Baby care",
    "Build a house",
    "Get better",
    "Dress up",
    "Colouring",
    "Tidy the garden",
    "Bedtime",
]

CELL_WIDTH = 232  # a screenshot is 768 by 1024 points
GAP = 14
LABEL = 40
BACKGROUND = (255, 248, 236)
INK = (92, 64, 51)
COLOURS = 160


def font(size):
    found = subprocess.run(["fc-match", "-f", "%{file}", "Comic Neue:bold"], capture_output=True, text=True)
    try:
        return ImageFont.truetype(found.stdout.strip(), size)
    except OSError:
        return ImageFont.load_default()


def main(shots, out):
    cells = [Image.open(shots / f"{level}.png").convert("RGB") for level in range(1, 10)]
    cell_height = round(CELL_WIDTH * cells[0].height / cells[0].width)
    width = 3 * CELL_WIDTH + 4 * GAP
    height = 3 * (cell_height + LABEL) + 4 * GAP - GAP // 2
    sheet = Image.new("RGB", (width, height), BACKGROUND)
    draw = ImageDraw.Draw(sheet)
    label_font = font(26)
    for i, (cell, name) in enumerate(zip(cells, NAMES)):
        x = GAP + (i % 3) * (CELL_WIDTH + GAP)
        y = GAP + (i // 3) * (cell_height + LABEL + GAP)
        sheet.paste(cell.resize((CELL_WIDTH, cell_height), Image.LANCZOS), (x, y))
        draw.rounded_rectangle((x - 1, y - 1, x + CELL_WIDTH, y + cell_height), radius=6, outline=INK, width=2)
        draw.text((x + CELL_WIDTH / 2, y + cell_height + LABEL / 2 + 2), name, fill=INK, font=label_font, anchor="mm")
    small = sheet.quantize(colors=COLOURS, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.FLOYDSTEINBERG)
    small.save(out, optimize=True)
    print(f"{out}: {width}x{height}, {out.stat().st_size // 1024} KB")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(Path(sys.argv[1]), Path(sys.argv[2]))
