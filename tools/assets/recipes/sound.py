"""Sound recipe: a spoken line (.voice), an effect or cub sound (.sfx) or a tune (.abc) becomes one MP3.

The making is in tools/sound, run by the system Python, which has the numpy and scipy that it needs.
"""

import subprocess
from pathlib import Path

from recipes import RecipeError

SOUND_TOOLS = Path(__file__).resolve().parents[2] / "sound"
PYTHON = "/usr/bin/python3"
SUFFIXES = [".voice", ".sfx", ".abc"]


def outputs(source):
    name = Path(source).name
    return [name[: name.rindex(".")] + ".mp3"]


def inputs(source):
    return sorted(SOUND_TOOLS.glob("*.py"))


def build(source, out_dir, tmp_dir):
    out = Path(out_dir) / outputs(source)[0]
    done = subprocess.run([PYTHON, str(SOUND_TOOLS / "render.py"), str(source), str(out), str(tmp_dir)],
                          capture_output=True, text=True)
    if done.returncode != 0:
        raise RecipeError((done.stderr or done.stdout).strip().splitlines()[-1] if (done.stderr or done.stdout)
                          else "sound render failed")
