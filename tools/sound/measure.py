"""Loudness and peak of built sounds, decoded afresh: `measure.py FILE.mp3...`; the last line gives the ranges."""

import subprocess
import sys
import tempfile
from pathlib import Path

from master import loudness, peak_db, read_wav


def main(files):
    rows = []
    with tempfile.TemporaryDirectory() as scratch:
        for mp3 in files:
            wav = Path(scratch) / "decoded.wav"
            subprocess.run(["sox", mp3, "-b", "16", str(wav)], check=True)
            x = read_wav(wav)
            rows.append((Path(mp3).name, len(x) / 44100, loudness(x), peak_db(x)))
    for name, seconds, lufs, peak in sorted(rows, key=lambda row: row[2]):
        print("%-45s %6.2f s %6.1f LUFS %6.1f dBFS" % (name, seconds, lufs, peak))
    lufs, peaks = [row[2] for row in rows], [row[3] for row in rows]
    print("%d sounds: loudness %.1f to %.1f LUFS, peaks %.1f to %.1f dBFS"
          % (len(rows), min(lufs), max(lufs), min(peaks), max(peaks)))


if __name__ == "__main__":
    main(sys.argv[1:])
