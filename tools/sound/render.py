"""Turns one sound source into its MP3: `render.py SOURCE OUT.mp3 [TMPDIR]`. The asset recipes call `make`."""

import sys
import tempfile
from pathlib import Path

import numpy as np

import dsp
from master import SoundError, encode_mp3, finish
from source import abc_settings, flag, number, read_fields

HERE = Path(__file__).resolve().parent
CROSSFADE = 0.05  # seconds rendered past a loop's end and folded into its start


def code_files():
    """The helper modules a sound is made with: editing any of them remakes every sound."""
    return sorted(HERE.glob("*.py"))


def output_name(source):
    name = Path(source).name
    for suffix in (".voice", ".sfx", ".abc"):
        if name.endswith(suffix):
            return name[: -len(suffix)] + ".mp3"
    raise SoundError("%s: not a sound source" % source)


def _effect(source):
    import cub
    import effects

    fields = read_fields(source)
    name = fields.get("recipe", "")
    recipe = effects.RECIPES.get(name) or cub.RECIPES.get(name)
    if recipe is None:
        raise SoundError("%s: unknown recipe %r" % (source, name))
    seconds = number(fields, "seconds", 1.0, source)
    loop = flag(fields, "loop", False, source)
    params = {k: v for k, v in fields.items() if k not in ("recipe", "seconds", "loop", "level")}
    r = dsp.rng_for(Path(source).name)
    try:
        x = recipe(Params(params, source), r, seconds + (CROSSFADE if loop else 0))
    except (KeyError, ValueError) as err:
        raise SoundError("%s: %s" % (source, err)) from None
    level = number(fields, "level", -18, source)
    return finish(x, level, dsp.samples(seconds) if loop else None, CROSSFADE)


def _voice(source, tmp):
    import voice

    fields = read_fields(source)
    return finish(voice.render(source, tmp), number(fields, "level", -18, source), None, fades=(0.004, 0.03))


def _music(source, tmp):
    import music

    text = Path(source).read_text(encoding="utf-8")
    settings = abc_settings(text)
    x, loop_length = music.render(source, text, settings, tmp)
    level = float(settings.get("level", -18))
    return finish(x, level, loop_length, float(settings.get("crossfade", CROSSFADE)), fades=(0.004, 0.3))


def make(source, out_mp3, tmp):
    source, tmp = Path(source), Path(tmp)
    if source.name.endswith(".sfx"):
        x = _effect(source)
    elif source.name.endswith(".voice"):
        x = _voice(source, tmp)
    elif source.name.endswith(".abc"):
        x = _music(source, tmp)
    else:
        raise SoundError("%s: not a sound source" % source)
    encode_mp3(x, tmp / "final.wav", out_mp3)
    return x


class Params:
    """A recipe's own parameters, read as numbers with defaults; a bad value names the source."""

    def __init__(self, fields, source):
        self.fields, self.source = fields, source

    def __call__(self, key, default):
        return number(self.fields, key, default, self.source)

    def text(self, key, default):
        return self.fields.get(key, default)

    def list(self, key, default):
        value = self.fields.get(key)
        if value is None:
            return list(default)
        try:
            return [float(v) for v in value.replace(",", " ").split()]
        except ValueError:
            raise SoundError("%s: %s must be numbers" % (self.source, key)) from None


if __name__ == "__main__":
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    try:
        with tempfile.TemporaryDirectory() as scratch:
            y = make(sys.argv[1], sys.argv[2], sys.argv[3] if len(sys.argv) == 4 else scratch)
    except SoundError as err:
        sys.exit(str(err))
    from master import loudness, peak_db

    print("%s: %.2f s, %.1f LUFS, peak %.1f dBFS" % (sys.argv[2], len(y) / dsp.RATE, loudness(y), peak_db(y)))
