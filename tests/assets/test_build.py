#!/usr/bin/python3
"""The asset build on a small source tree: outputs, incremental rebuilds, errors that name files, repeatable bytes."""

import json
import os
import plistlib
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
import zlib
from pathlib import Path

from PIL import Image

REPO = Path(__file__).resolve().parents[2]
BUILD = REPO / 'tools' / 'assets' / 'build.py'

KIT = """<svg xmlns="http://www.w3.org/2000/svg" width="0" height="0"><defs>
  <linearGradient id="leaf"><stop offset="0" stop-color="#00FF00"/><stop offset="1" stop-color="#00FF00"/></linearGradient>
</defs></svg>"""

# Two pictures drawn in the screen's coordinates and cut out where the code places them, one painted from the kit.
SHEET = """<svg xmlns="http://www.w3.org/2000/svg" width="400" height="300">
  <rect x="0" y="0" width="400" height="300" fill="#FFFFFF"/>
  <svg id="red.png" x="100" y="100" width="20" height="10" viewBox="100 100 20 10">
    <rect x="90" y="90" width="40" height="30" fill="#FF0000"/>
  </svg>
  <svg id="green.png" x="200" y="50" width="30" height="40" viewBox="200 50 30 40">
    <rect x="200" y="50" width="30" height="40" fill="url(../_kit/k.svg#leaf)"/>
  </svg>
</svg>"""


def picture(w, h, colour):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}">'
            f'<rect width="{w}" height="{h}" fill="{colour}"/></svg>')


class AssetBuild(unittest.TestCase):
    def setUp(self):
        self.dir = Path(tempfile.mkdtemp(prefix='assets-test-'))
        self.src = self.dir / 'assets'
        self.out = self.dir / 'out'
        self.write('_kit/k.svg', KIT)
        self.write('screen/one.svg', picture(12, 8, '#0000FF'))
        self.write('screen/nested/two.svg', picture(5, 6, '#FFFF00'))
        self.write('screen/sheet.svg', SHEET)

    def tearDown(self):
        shutil.rmtree(self.dir)

    def write(self, rel, text):
        path = self.src / rel
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)

    def run_build(self, out=None, ok=True):
        result = subprocess.run([sys.executable, str(BUILD), '--source', str(self.src), '--out', str(out or self.out),
                                 '--jobs', '3'], capture_output=True, text=True)
        self.assertEqual(result.returncode == 0, ok, result.stdout + result.stderr)
        return result

    def counts(self, result):
        match = re.search(r'built (\d+), up to date (\d+)', result.stdout)
        self.assertTrue(match, result.stdout)
        return int(match.group(1)), int(match.group(2))

    def times(self):
        return {p.name: p.stat().st_mtime_ns for p in self.out.iterdir() if not p.name.startswith('.')}

    def test_a_picture_paints_from_two_kits(self):
        self.write('_kit/sky.svg', KIT.replace('leaf', 'sky').replace('#00FF00', '#0000FF'))
        self.write('screen/both.svg', '<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">'
                   '<rect width="10" height="10" fill="url(../_kit/k.svg#leaf)"/>'
                   '<rect x="10" width="10" height="10" fill="url(../_kit/sky.svg#sky)"/></svg>')
        self.run_build()
        with Image.open(self.out / 'both.png') as im:
            rgba = im.convert('RGBA')
            self.assertEqual([rgba.getpixel((x, 5)) for x in (2, 17)], [(0, 255, 0, 255), (0, 0, 255, 255)])

    def test_builds_then_rebuilds_only_what_changed(self):
        self.assertEqual(self.counts(self.run_build()), (3, 0))
        self.assertEqual(sorted(self.times()), ['green.png', 'one.png', 'red.png', 'two.png'])
        for name, size, colour in [('one.png', (12, 8), (0, 0, 255, 255)), ('two.png', (5, 6), (255, 255, 0, 255)),
                                   ('red.png', (20, 10), (255, 0, 0, 255)), ('green.png', (30, 40), (0, 255, 0, 255))]:
            with Image.open(self.out / name) as im:
                self.assertEqual(im.size, size, name)
                rgba = im.convert('RGBA')
                corners = {rgba.getpixel((x, y)) for x in (0, size[0] - 1) for y in (0, size[1] - 1)}
                self.assertEqual(corners, {colour}, name)

        self.assertEqual(self.counts(self.run_build()), (0, 3))

        before = self.times()
        self.write('screen/sheet.svg', SHEET.replace('#FF0000', '#FF0001'))
        self.assertEqual(self.counts(self.run_build()), (1, 2))
        after = self.times()
        self.assertEqual([n for n in sorted(after) if after[n] != before[n]], ['green.png', 'red.png'])

        self.write('_kit/k.svg', KIT.replace('#00FF00', '#00FE00'))
        self.assertEqual(self.counts(self.run_build()), (1, 2))

        (self.out / 'one.png').unlink()
        self.assertEqual(self.counts(self.run_build()), (1, 2))

        # Outputs that no source makes any more go: a removed file and a renamed piece.
        (self.src / 'screen/nested/two.svg').unlink()
        self.write('screen/sheet.svg', SHEET.replace('id="red.png"', 'id="crimson.png"'))
        self.run_build()
        self.assertEqual(sorted(self.times()), ['crimson.png', 'green.png', 'one.png'])

    def test_a_picture_painted_from_two_kits_takes_from_both(self):
        self.write('_kit/sky.svg', KIT.replace('leaf', 'sky').replace('#00FF00', '#0000FF'))
        self.write('screen/both.svg', '<svg xmlns="http://www.w3.org/2000/svg" width="2" height="1">'
                   '<rect width="1" height="1" fill="url(../_kit/k.svg#leaf)"/>'
                   '<rect x="1" width="1" height="1" fill="url(../_kit/sky.svg#sky)"/></svg>')
        self.run_build()
        with Image.open(self.out / 'both.png') as im:
            rgba = im.convert('RGBA')
            self.assertEqual([rgba.getpixel((0, 0)), rgba.getpixel((1, 0))], [(0, 255, 0, 255), (0, 0, 255, 255)])

    def test_broken_source_fails_naming_it(self):
        self.write('screen/broken.svg', '<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect></svg>')
        self.write('screen/no_size.svg', '<svg xmlns="http://www.w3.org/2000/svg"><rect/></svg>')
        self.write('screen/bad_kit.svg', picture(4, 4, 'url(../_kit/missing.svg#leaf)'))
        self.write('screen/notes.txt', 'stray')
        result = self.run_build(ok=False)
        for name, why in [('broken.svg', 'not well-formed'), ('no_size.svg', 'width'),
                          ('bad_kit.svg', 'missing.svg does not exist'), ('notes.txt', 'no recipe')]:
            self.assertRegex(result.stderr, re.escape(str(self.src / 'screen' / name)) + ':.*' + why)
        self.assertTrue((self.out / 'one.png').is_file(), 'the good sources are still built')
        # A broken source is tried again: mending it makes the build pass.
        for name in ['broken.svg', 'no_size.svg', 'bad_kit.svg', 'notes.txt']:
            (self.src / 'screen' / name).unlink()
        self.run_build()

    def test_two_sources_for_one_name_fail_naming_both(self):
        self.write('other/one.svg', picture(3, 3, '#000000'))
        self.write('other/pieces.svg', SHEET.replace('id="green.png"', 'id="two.png"'))
        result = self.run_build(ok=False)
        for name, first, second in [('one.png', 'screen/one.svg', 'other/one.svg'),
                                    ('two.png', 'screen/nested/two.svg', 'other/pieces.svg')]:
            line = next(line for line in result.stderr.splitlines() if line.startswith(f'error: {name} '))
            self.assertIn(str(self.src / first), line)
            self.assertIn(str(self.src / second), line)

    def test_particle_list_is_its_family_with_overrides(self):
        shutil.copytree(REPO / 'assets' / 'particles', self.src / 'particles')
        self.write('fx/8.particle.toml', 'family = "sparkle"\nmaxParticles = 7\nstartColor = "#FF000080"\n')
        self.run_build()
        with open(self.out / '8.plist', 'rb') as f:
            plist = plistlib.load(f)
        self.assertEqual(plist['maxParticles'], 7)
        self.assertEqual(plist['startColor'], [1.0, 0.0, 0.0, round(128 / 255, 4)])
        self.assertEqual(plist['blend'], 'additive', 'kept from the family')
        self.assertTrue((self.out / plist['textureFileName']).is_file())

        self.write('fx/8.particle.toml', 'family = "sparkle"\nmaxParticle = 7\n')
        self.write('fx/9.particle.toml', 'family = "glitter"\n')
        result = self.run_build(ok=False)
        self.assertRegex(result.stderr, re.escape(str(self.src / 'fx/8.particle.toml')) + ':.*unknown keys maxParticle')
        self.assertRegex(result.stderr, re.escape(str(self.src / 'fx/9.particle.toml')) + ':.*family must be one of')

    def test_rig_packs_the_parts_its_skins_use(self):
        self.write('_parts/cub.svg', SHEET.replace('.png"', '"'))
        skin = {'default': {'arm': {'arm': {'region': 'red'}}, 'leg': {'leg': {'region': 'green'}}}}
        self.write('rigs/Cub.rig.json', json.dumps({'parts': ['../_parts/cub.svg'], 'skeleton': {'skins': skin}}))
        self.run_build()
        atlas = json.loads((self.out / 'Cub.atlas').read_text())
        self.assertEqual(json.loads((self.out / 'Cub.json').read_text()), {'skins': skin})
        [page] = atlas['pages']
        self.assertEqual(page['image'], 'Cub.png')
        boxes = [(r['x'], r['y'], r['x'] + r['width'], r['y'] + r['height']) for r in page['regions'].values()]
        self.assertFalse(boxes[0][2] > boxes[1][0] and boxes[1][2] > boxes[0][0] and
                         boxes[0][3] > boxes[1][1] and boxes[1][3] > boxes[0][1], 'regions overlap')
        with Image.open(self.out / 'Cub.png') as im:
            self.assertEqual(im.size, (page['width'], page['height']))
            for name, colour in [('red', (255, 0, 0, 255)), ('green', (0, 255, 0, 255))]:
                r = page['regions'][name]
                self.assertEqual((r['width'], r['height']), {'red': (20, 10), 'green': (30, 40)}[name])
                corners = {im.getpixel((x, y)) for x in (r['x'], r['x'] + r['width'] - 1)
                           for y in (r['y'], r['y'] + r['height'] - 1)}
                self.assertEqual(corners, {colour}, name)

        skin['default']['tail'] = {'tail': {}}
        self.write('rigs/Cub.rig.json', json.dumps({'parts': ['../_parts/cub.svg'], 'skeleton': {'skins': skin}}))
        result = self.run_build(ok=False)
        self.assertRegex(result.stderr, re.escape(str(self.src / 'rigs/Cub.rig.json')) + ':.*regions tail')

    def test_clean_builds_are_byte_identical(self):
        shutil.copytree(REPO / 'assets' / 'particles', self.src / 'particles')
        self.write('fx/stars.particle.toml', 'family = "stars"\n')
        self.write('_parts/cub.svg', SHEET.replace('.png"', '"'))
        self.write('rigs/Cub.rig.json', json.dumps({'parts': ['../_parts/cub.svg'], 'skeleton': {}}))
        self.run_build()
        other = self.dir / 'again'
        self.run_build(out=other)
        names = sorted(os.listdir(self.out))
        self.assertEqual(names, sorted(os.listdir(other)))
        for name in names:
            self.assertEqual((self.out / name).read_bytes(), (other / name).read_bytes(), name)

    def test_pictures_keep_their_pixels_with_rows_stored_unfiltered(self):
        sys.path.insert(0, str(BUILD.parent))
        from recipes import _png
        noise = bytes((x * 37 + y * 101 + (x * y) % 251) % 256 for y in range(33) for x in range(4 * 29))
        for mode, width in [('RGBA', 29), ('RGB', 38)]:
            path = self.dir / f'{mode}.png'
            source = Image.frombytes(mode, (width, 33), noise[:width * 33 * len(mode)])
            source.save(path)  # with the encoder's own choice of filters
            _png.strip(path)
            with Image.open(path) as built:
                self.assertEqual((built.mode, built.size, built.tobytes()), (mode, source.size, source.tobytes()))
            data = path.read_bytes()
            start = data.index(b'IDAT') + 4
            rows = zlib.decompress(data[start:start + int.from_bytes(data[start - 8:start - 4], 'big')])
            stride = width * len(mode) + 1
            self.assertEqual({rows[y * stride] for y in range(33)}, {0}, mode)


if __name__ == '__main__':
    unittest.main()
