"""Fonts: a .font file names an installed font by its fontconfig pattern (family:style); the build copies that file.

The source is a single line, e.g. "Liberation Sans:style=Regular". arial.font makes arial.ttf (the suffix is the
font file's own). A pattern that fontconfig would answer with some other family fails, rather than ship a stand-in.
"""

import shutil
import subprocess
from pathlib import Path

from recipes import RecipeError

SUFFIXES = ['.font']


def _pattern(source):
    lines = [line.strip() for line in Path(source).read_text().splitlines() if line.strip() and not line.startswith('#')]
    if len(lines) != 1:
        raise RecipeError('a .font file holds one line: the fontconfig pattern of the font, e.g. "Family:style=Bold"')
    return lines[0]


def _match(source):
    pattern = _pattern(source)
    try:
        result = subprocess.run(['fc-match', '--format=%{family}\n%{style}\n%{file}', pattern],
                                capture_output=True, text=True, check=True)
    except (OSError, subprocess.CalledProcessError) as e:
        raise RecipeError(f'fc-match failed for "{pattern}": {e}') from None
    families, styles, file = (result.stdout.split('\n') + ['', '', ''])[:3]
    family = pattern.split(':')[0].strip()
    style = next((p.split('=', 1)[1] for p in pattern.split(':')[1:] if p.startswith('style=')), None)
    if family not in families.split(',') or (style and style not in styles.split(',')):
        raise RecipeError(f'no installed font matches "{pattern}" (the nearest is {families} {styles})')
    return Path(file)


def outputs(source):
    return [Path(source).name[:-len('.font')] + _match(source).suffix]


def inputs(source):
    return [_match(source)]


def build(source, out_dir, tmp_dir):
    font = _match(source)
    shutil.copyfile(font, Path(out_dir) / outputs(source)[0])
