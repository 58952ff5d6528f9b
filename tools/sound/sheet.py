"""Contact sheet of spectrograms, for looking at a family of sounds at once: `sheet.py OUT.png FILE.mp3...`."""

import subprocess
import sys
import tempfile
from pathlib import Path

from PIL import Image


def main(out, files, columns=3):
    with tempfile.TemporaryDirectory() as scratch:
        tiles = []
        for k, mp3 in enumerate(files):
            png = Path(scratch) / ("%d.png" % k)
            subprocess.run(["sox", mp3, "-n", "remix", "1", "spectrogram", "-x", "360", "-y", "129", "-z", "90",
                            "-t", Path(mp3).stem, "-o", str(png)], check=True)
            tiles.append(Image.open(png).convert("RGB"))
        w, h = max(t.width for t in tiles), max(t.height for t in tiles)
        rows = (len(tiles) + columns - 1) // columns
        sheet = Image.new("RGB", (w * columns, h * rows))
        for k, tile in enumerate(tiles):
            sheet.paste(tile, ((k % columns) * w, (k // columns) * h))
        sheet.save(out)


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2:])
