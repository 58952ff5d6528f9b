"""Sound recipe: a spoken line (.voice), an effect or cub sound (.sfx) or a tune (.abc) becomes one MP3.

The making is in tools/sound; this module only fits it to the asset build.
"""

import sys
from pathlib import Path

from recipes import RecipeError

SOUND_TOOLS = Path(__file__).resolve().parents[2] / "sound"
if str(SOUND_TOOLS) not in sys.path:
    sys.path.insert(0, str(SOUND_TOOLS))

import render  # noqa: E402
from master import SoundError  # noqa: E402

SUFFIXES = [".voice", ".sfx", ".abc"]


def outputs(source):
    return [render.output_name(source)]


def inputs(source):
    return render.code_files()


def build(source, out_dir, tmp_dir):
    try:
        render.make(source, Path(out_dir) / render.output_name(source), tmp_dir)
    except SoundError as err:
        raise RecipeError(str(err)) from None
