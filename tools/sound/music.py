"""Tunes: ABC through abc2midi, played by FluidSynth, and for a loop folded onto its own length.

Folding works because the synthesiser mixes its notes linearly: the tail that rings past the loop's end is exactly
what must sound over the loop's start when it plays again, so adding it there makes a seam with nothing to hear.
"""

import re
import subprocess

import numpy as np

from dsp import RATE
from master import SoundError, read_wav

SOUNDFONT = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3"


def _run(cmd, what, path):
    done = subprocess.run(cmd, capture_output=True, text=True)
    if done.returncode != 0:
        raise SoundError("%s: %s failed: %s" % (path, what, (done.stderr or done.stdout).strip()[-300:]))
    return done


def bar_seconds(text, path):
    """The length of one bar from the tune's M: and Q: fields (Q:1/4=100 style)."""
    meter = re.search(r"^M:\s*(\d+)/(\d+)", text, re.M)
    tempo = re.search(r"^Q:\s*(\d+)/(\d+)\s*=\s*(\d+)", text, re.M)
    if not meter or not tempo:
        raise SoundError("%s: a looping tune needs M: and Q: (as Q:1/4=100)" % path)
    beats, unit = int(meter.group(1)), int(meter.group(2))
    q_num, q_den, per_minute = (int(g) for g in tempo.groups())
    return beats / unit / (q_num / q_den) * 60 / per_minute


def render(path, text, settings, tmp):
    midi, wav = tmp / "tune.mid", tmp / "tune.wav"
    _run(["abc2midi", str(path), "-o", str(midi), "-silent"], "abc2midi", path)
    if not midi.exists():
        raise SoundError("%s: abc2midi wrote no tune" % path)
    gain = settings.get("gain", "0.5")
    _run(["fluidsynth", "-ni", "-q", "-C", "0", "-R", "1", "-g", gain, "-r", str(RATE), "-F", str(wav),
          SOUNDFONT, str(midi)], "fluidsynth", path)
    x = read_wav(wav)
    if x.ndim == 1:
        x = np.stack([x, x], axis=1)
    if settings.get("loop", "no") != "yes":
        return x, None
    length = int(round(float(settings.get("bars", 0)) * bar_seconds(text, path) * RATE))
    if length <= 0 or length > len(x):
        raise SoundError("%s: %%sound bars must give a loop within the tune" % path)
    folded = np.zeros((length, x.shape[1]))
    for start in range(0, len(x), length):
        piece = x[start : start + length]
        folded[: len(piece)] += piece
    return np.concatenate([folded, folded[: int(0.2 * RATE)]]), length
