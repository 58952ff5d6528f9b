"""Rigs: NAME.rig.json holds a skeleton and names the SVG sheets of its parts; it makes the skeleton NAME.json, the
atlas NAME.atlas and the atlas pages NAME.png (NAME_2.png, ... when one page is not enough).

Parts are pieces of a sheet (see _svg): <svg id="PART" width height viewBox>. Rigs that share a sheet share their
parts, so one cub is drawn once. The atlas holds the regions that the skeleton's skins use, or every part of the
sheets when it has no skins. The formats of both files are platform/skeleton/README.md's.
"""

import json
from pathlib import Path

from PIL import Image

from recipes import RecipeError, _png, _svg

SUFFIXES = ['.rig.json']
PAD = 2  # transparent pixels around each region, so that filtering never bleeds a neighbour in
MAX_PAGE = 2048  # the largest texture side that every device takes


def _rig(source):
    try:
        rig = json.loads(Path(source).read_text())
    except ValueError as e:
        raise RecipeError(f'not valid JSON: {e}') from None
    if not isinstance(rig, dict) or not isinstance(rig.get('skeleton'), dict):
        raise RecipeError('a rig is {"parts": [SHEET.svg, ...], "skeleton": {...}}')
    parts = rig.get('parts')
    if not isinstance(parts, list) or not parts or not all(isinstance(p, str) for p in parts):
        raise RecipeError('"parts" must list the SVG sheets of the parts, relative to the rig')
    return rig, [(Path(source).parent / p).resolve() for p in parts]


def _used_regions(skeleton):
    names = set()
    for skin in (skeleton.get('skins') or {}).values():
        for slot in skin.values():
            for attachment, entry in slot.items():
                names.add(entry.get('region', attachment) if isinstance(entry, dict) else attachment)
    return names


def _parts(source):
    """{part: (sheet root, piece)} for the regions that the atlas holds."""
    rig, sheets = _rig(source)
    found = {}
    for sheet in sheets:
        if not sheet.is_file():
            raise RecipeError(f'parts sheet {sheet.name} does not exist')
        try:
            root = _svg.root_of(sheet)
            _svg.inline_kits(root, sheet)
            for name, piece in _svg.pieces(root).items():
                if name in found:
                    raise RecipeError(f'part {name} is in two sheets')
                found[name] = (root, piece)
        except RecipeError as e:
            raise RecipeError(f'{sheet.name}: {e}') from None
    used = _used_regions(rig['skeleton'])
    if not used:
        return rig, found
    missing = sorted(used - set(found))
    if missing:
        raise RecipeError(f'no part is drawn for the regions {", ".join(missing)}')
    return rig, {name: found[name] for name in used}


def _power_of_two(n):
    return 1 << max(0, (n - 1).bit_length())


def _pack(sizes):
    """Shelf packing, tallest first: returns pages of (width, height, {name: (x, y, w, h)})."""
    order = sorted(sizes, key=lambda n: (-sizes[n][1], -sizes[n][0], n))
    for name in order:
        w, h = sizes[name]
        if w + 2 * PAD > MAX_PAGE or h + 2 * PAD > MAX_PAGE:
            raise RecipeError(f'part {name} is {w} by {h}, larger than a page of {MAX_PAGE}')
    area = sum((w + 2 * PAD) * (h + 2 * PAD) for w, h in sizes.values())
    widest = max(w for w, _ in sizes.values()) + 2 * PAD
    width = min(MAX_PAGE, _power_of_two(max(widest, int(area ** 0.5))))
    pages, regions, x, y, shelf = [], {}, 0, 0, 0
    for name in order:
        w, h = sizes[name]
        if x + w + 2 * PAD > width:
            x, y, shelf = 0, y + shelf, 0
        if y + h + 2 * PAD > MAX_PAGE:
            pages.append(regions)
            regions, x, y, shelf = {}, 0, 0, 0
        regions[name] = (x + PAD, y + PAD, w, h)
        x += w + 2 * PAD
        shelf = max(shelf, h + 2 * PAD)
    pages.append(regions)
    return [(width, _power_of_two(max(y + h + PAD for _, y, _, h in r.values())), r) for r in pages]


def _layout(source):
    rig, parts = _parts(source)
    if not parts:
        raise RecipeError('the parts sheets hold no parts')
    sizes = {name: _svg.size(piece, name) for name, (_, piece) in parts.items()}
    return rig, parts, _pack(sizes)


def _page_names(stem, count):
    return [f'{stem}.png'] + [f'{stem}_{i}.png' for i in range(2, count + 1)]


def outputs(source):
    stem = Path(source).name[:-len('.rig.json')]
    _, _, pages = _layout(source)
    return [f'{stem}.json', f'{stem}.atlas'] + _page_names(stem, len(pages))


def inputs(source):
    _, sheets = _rig(source)
    return sheets + [kit for sheet in sheets if sheet.is_file() for kit in _svg.kit_paths(sheet)]


def build(source, out_dir, tmp_dir):
    out_dir, tmp_dir = Path(out_dir), Path(tmp_dir)
    stem = Path(source).name[:-len('.rig.json')]
    rig, parts, pages = _layout(source)
    atlas = []
    for image, (width, height, regions) in zip(_page_names(stem, len(pages)), pages):
        page = Image.new('RGBA', (width, height), (0, 0, 0, 0))
        for name, (x, y, w, h) in sorted(regions.items()):
            root, piece = parts[name]
            png = tmp_dir / 'part.png'
            _svg.render_piece(root, piece, png, tmp_dir, name)
            with Image.open(png) as part:
                page.paste(part.convert('RGBA'), (x, y))
        page.save(out_dir / image)
        _png.strip(out_dir / image)
        atlas.append({'image': image, 'width': width, 'height': height,
                      'regions': {n: {'x': x, 'y': y, 'width': w, 'height': h}
                                  for n, (x, y, w, h) in sorted(regions.items())}})
    (out_dir / f'{stem}.atlas').write_text(json.dumps({'pages': atlas}, indent=1) + '\n')
    (out_dir / f'{stem}.json').write_text(json.dumps(rig['skeleton'], indent=1, ensure_ascii=False) + '\n')
