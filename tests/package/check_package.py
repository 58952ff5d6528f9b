#!/usr/bin/python3
"""The app package against the code: every file that the game can ask for is in the built folder, and every file
in the folder is asked for by something.

  check_package.py ASSETS_DIR

What the game asks for: the file names that stand as string literals in app/ and activities/; the numbered names
of FAMILIES below, whose pieces stand there as literals (a printf-style pattern, or a stem and a tail that the
code joins around a number); and what those files name in turn: an atlas its pages, a particle list its texture.
A built file whose name the code could compose around a number but that no family covers also fails, so that the
table keeps up with the code. Each problem is printed on a line of its own, naming the file.
"""

import json
import plistlib
import re
import sys
from pathlib import Path

REPO = Path(__file__).resolve().parents[2]
CODE = ('app', 'activities')
SUFFIXES = ('.png', '.mp3', '.json', '.atlas', '.plist', '.ttf')

# The numbered names, with the numbers the code runs them over: (stem, tail, first, last). A stem or tail that is
# empty is written ''. The code composes these with numbered(), std::to_string or a printf-style pattern.
FAMILIES = [
    # the shell
    ('Trova_Level_', '.png', 1, 9),
    ('chocolatelskar_', '.png', 1, 9),
    # care: the pacifiers and the nails
    ('pacifier_', '.png', 1, 5),
    ('panel_pacifier_', '.png', 1, 5),
    ('normal_nail_', '.png', 1, 4),
    ('big_nail_', '.png', 1, 4),
    # feeding: the four flavours
    ('panelcream', '.png', 1, 4),
    ('usecream', '.png', 1, 4),
    ('fullusecream', '.png', 1, 4),
    # bedtime: its five tools
    ('Button_', '.png', 1, 5),
    ('Tool_Use_', '.png', 1, 5),
    # first aid
    ('small_injury_', '_FV.png', 1, 2),
    ('injury_00', '_FV.png', 1, 5),
    ('cream_use_0', '_FV.png', 1, 2),
    # dress-up: the puppy, four categories of ten
    ('puppy_body', '.png', 1, 1),
    ('puppy_face', '.png', 1, 1),
    ('eye_white_part', '.png', 1, 1),
    ('lens', '.png', 1, 1),
    ('happy_mouth', '.png', 1, 1),
    ('panel_botton_0', '.png', 1, 4),
    ('panel_belt_0', '.png', 1, 10),
    ('use_belt_0', '.png', 1, 10),
    ('panel_dress_0', '.png', 1, 10),
    ('Use_dress_0', '.png', 1, 10),
    ('panel_cap_0', '.png', 1, 10),
    ('cap_use_0', '.png', 1, 10),
    ('panel_goggles_0', '.png', 1, 10),
    ('use_goggles_0', '.png', 1, 10),
    # colouring: fifteen pages, twelve colours
    ('ZlotNEW_COLOR_', '.png', 1, 15),
    ('colorfill_d_', '.png', 1, 15),
    ('colorfill_f_', '.png', 1, 15),
    ('Normal_Color_Thumb', '.png', 1, 12),
    # the house
    ('use_wood_log_0', '.png', 1, 3),
    ('wood_log_panel_0', '.png', 1, 3),
    ('power_', '.png', 1, 3),
    ('name_board_0', '.png', 1, 6),
    ('panel_name_board_0', '.png', 1, 6),
    ('use_panel_part_0', '.png', 1, 16),
    ('panel_puzzle_part_0', '.png', 1, 16),
    # the garden
    ('Poo', 'pgn.png', 1, 4),
    ('Poo_', 'pgn.png', 1, 4),
    ('Leaf_', 'pgn.png', 1, 7),
    ('garbagestartthumb', '.png', 1, 7),
    ('garbagestartuse', '.png', 1, 7),
    ('Dust_', 'pgn.png', 1, 3),
    ('Spder_Dust', 'pgn.png', 1, 4),
    ('Thumb0', 'pgn.png', 1, 4),
    ('Door_Thumb', 'pgn.png', 1, 4),
    ('Roof_Thumb', 'pgn.png', 1, 4),
    ('Wall_Thumb', 'pgn.png', 1, 4),
    ('Flower_Thumb', 'pgn.png', 1, 4),
    ('wall', 'pgnusepgn.png', 1, 4),
    ('Roof_Use', 'pgn.png', 1, 4),
    ('Door_Use', 'pgn.png', 1, 4),
    ('Flower_Use', 'pgn.png', 1, 4),
    ('05_0', 'pgnthumb.png', 1, 5),
    ('051_0', 'usepgn.png', 1, 5),
    ('05_000_0', 'boxpgnnew.png', 1, 5),
    ('', '_newboxusedecopgn.png', 1, 5),
]

LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
CHARACTER = re.compile(r"'(?:[^'\\\n]|\\.)*'")


def literals_of(text):
    """The string literals of a C++ source, comments left out."""
    found, i, n = [], 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith('//', i):
            i = text.find('\n', i)
            i = n if i < 0 else i
        elif text.startswith('/*', i):
            i = text.find('*/', i + 2)
            i = n if i < 0 else i + 2
        elif c == '"':
            m = LITERAL.match(text, i)
            if not m:
                i += 1
                continue
            found.append(m.group(1))
            i = m.end()
        elif c == "'":
            m = CHARACTER.match(text, i)
            i = m.end() if m else i + 1
        else:
            i += 1
    return found


def code_literals():
    found = set()
    for folder in CODE:
        for path in sorted((REPO / folder).rglob('*')):
            if path.suffix in ('.cpp', '.h'):
                found.update(literals_of(path.read_text()))
    return found


def is_file_name(text):
    return text.endswith(SUFFIXES) and not any(c in text for c in '%/\\\n')


def printf_regex(pattern):
    """A regex for the names that a printf-style pattern makes, or None when it is no such pattern."""
    parts = re.split(r'%0?(\d*)d', pattern)
    if len(parts) == 1:
        return None
    out = ''
    for k, piece in enumerate(parts):
        if k % 2 == 0:
            out += re.escape(piece)
        else:
            out += r'\d{%s}' % piece if piece else r'\d+'
    return re.compile(out + '$')


def composed(stem, literals):
    """Whether the code can make this stem from at most two of its literals."""
    if stem in literals:
        return True
    return any(stem[:k] in literals and stem[k:] in literals for k in range(1, len(stem)))


def family_in_code(family, literals, patterns):
    stem, tail, first, _ = family
    sample = f'{stem}{first}{tail}'
    if any(p.match(sample) for p in patterns):
        return True
    return (stem == '' or composed(stem, literals)) and tail in literals


def named_by(path, problems):
    """The files that a built file names: an atlas its pages, a particle list its texture."""
    try:
        if path.suffix == '.atlas':
            return [page['image'] for page in json.loads(path.read_text()).get('pages', [])]
        if path.suffix == '.plist':
            texture = plistlib.loads(path.read_bytes()).get('textureFileName')
            return [texture] if texture else []
    except (ValueError, KeyError, TypeError, AttributeError, plistlib.InvalidFileException) as e:
        problems.append(f'{path.name}: cannot be read for the files it names: {e}')
    return []


def numbered_from_code(name, literals):
    """Whether a name is a stem, a number and a tail that the code could join."""
    for m in re.finditer(r'\d+', name):
        tail = name[m.end():]
        for cut in range(m.start(), m.end()):
            stem = name[:cut]
            if tail in literals and (stem == '' or composed(stem, literals)):
                return True
    return False


def check(assets):
    literals = code_literals()
    patterns = [p for p in map(printf_regex, (t for t in literals if t.endswith(SUFFIXES))) if p]
    problems = []

    tails = {tail for _, tail, _, _ in FAMILIES}
    wanted = {t for t in literals if is_file_name(t) and t not in tails and not t.startswith('.')}
    for family in FAMILIES:
        stem, tail, first, last = family
        if not family_in_code(family, literals, patterns):
            problems.append(f'the numbered names {stem}N{tail} are not made by the code any more')
        wanted.update(f'{stem}{k}{tail}' for k in range(first, last + 1))

    # What the wanted files name, and what those name, until nothing new comes.
    todo = sorted(wanted)
    while todo:
        path = assets / todo.pop()
        if path.is_file():
            for name in named_by(path, problems):
                if name not in wanted:
                    wanted.add(name)
                    todo.append(name)

    shipped = {p.name for p in assets.iterdir() if p.is_file() and not p.name.startswith('.')}
    problems += [f'{name}: asked for, but not in the package' for name in sorted(wanted - shipped)]
    for name in sorted(shipped - wanted):
        if any(p.match(name) for p in patterns) or numbered_from_code(name, literals):
            problems.append(f'{name}: a numbered name that the code can make, in no family of {Path(__file__).name}')
        else:
            problems.append(f'{name}: in the package, but nothing asks for it')
    return problems


def main(argv):
    if len(argv) != 1:
        sys.exit(__doc__.strip())
    assets = Path(argv[0])
    if not assets.is_dir():
        sys.exit(f'{assets}: no such folder')
    problems = check(assets)
    for p in problems:
        print(p)
    print(f'{len(problems)} problems' if problems else 'every file asked for is there, and nothing more')
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
