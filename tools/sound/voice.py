"""Spoken lines: Festival's female HTS voice, lifted a little and slowed, then warmed and brightened by sox."""

import subprocess

from master import SoundError, read_wav
from source import number, read_fields

VOICE = "voice_cmu_us_slt_arctic_hts"


def _scheme_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def render(path, tmp):
    fields = read_fields(path)
    text = fields.get("text", "")
    if not text:
        raise SoundError("%s: no text to say" % path)
    raw, shaped, script = tmp / "speech.wav", tmp / "shaped.wav", tmp / "say.scm"
    script.write_text(
        "(%s)\n(utt.save.wave (SynthText %s) %s 'riff)\n" % (VOICE, _scheme_string(text), _scheme_string(str(raw)))
    )
    done = subprocess.run(["festival", "-b", str(script)], capture_output=True, text=True)
    if done.returncode != 0 or not raw.exists():
        raise SoundError("%s: festival failed: %s" % (path, done.stderr.strip()[-300:]))
    cents = number(fields, "pitch", 250, path)  # a child-friendly lift of the voice
    tempo = number(fields, "tempo", 0.92, path)  # a touch slower, for small ears
    effects = ["pitch", "%d" % cents, "tempo", "-s", "%.3f" % tempo]
    effects += ["bass", "+3", "220", "equalizer", "3000", "1.2q", "+3", "treble", "+2", "7000"]
    effects += ["reverb", "10", "50", "25", "100", "0", "-3"]
    # -R: sox dithers with a fresh random seed each run unless told to repeat itself; the same line, the same bytes
    done = subprocess.run(["sox", "-R", str(raw), "-r", "44100", str(shaped)] + effects, capture_output=True, text=True)
    if done.returncode != 0:
        raise SoundError("%s: sox failed: %s" % (path, done.stderr.strip()))
    return read_wav(shaped)
