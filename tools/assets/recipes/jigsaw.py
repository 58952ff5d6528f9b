"""Jigsaws: a .jigsaw.toml names a picture (an SVG sheet of one drawing) and the board it is cut for; the recipe
renders the picture whole, dark with its cut lines, and as one picture per piece, each cut with real tabs and blanks
and centred on the place where the scene puts it, plus a tray picture of each piece scaled down to one size.

  picture = "_puzzle.svg"          the drawing, relative to this file (its root's width and height are its size)
  centre = [384, 512]              where the scene shows the whole picture, in screen points, y up
  columns = 4
  rows = 4
  tab = 25                         how far a tab reaches into its neighbour
  thumb = 96                       the tray pictures' width and height
  places = [[x, y], ...]           each piece's place on the screen, y up, top row first, left to right
  whole = "puzzle_img.png"         names of what is made; "{}" takes the piece's number, 1 to columns * rows
  dark = "puzzle_dark_img.png"
  piece = "use_panel_part_0{}.png"
  tray = "panel_puzzle_part_0{}.png"

Every pixel of the picture belongs to exactly one piece, and a piece keeps the picture's own pixels on its own grid,
so the placed pieces meet without a seam. Tabs are given to the pieces so that each piece's outline is centred as
near its place as the grid allows.
"""

import copy
import math
import tomllib
from pathlib import Path

import numpy as np
from PIL import Image

from recipes import RecipeError, _png, _svg

SUFFIXES = ['.jigsaw.toml']

OUTLINE = (0x5B, 0x3A, 0x29)


def _layout(source):
    try:
        layout = tomllib.loads(Path(source).read_text())
    except (tomllib.TOMLDecodeError, OSError) as e:
        raise RecipeError(f'cannot read the jigsaw: {e}') from None
    for key in ('picture', 'centre', 'columns', 'rows', 'tab', 'thumb', 'places', 'whole', 'dark', 'piece', 'tray'):
        if key not in layout:
            raise RecipeError(f'"{key}" is missing')
    if len(layout['places']) != layout['columns'] * layout['rows']:
        raise RecipeError(f'{layout["columns"] * layout["rows"]} places are needed, not {len(layout["places"])}')
    return layout


def outputs(source):
    layout = _layout(source)
    count = layout['columns'] * layout['rows']
    names = [layout['whole'], layout['dark']]
    names += [layout['piece'].format(k) for k in range(1, count + 1)]
    names += [layout['tray'].format(k) for k in range(1, count + 1)]
    return names


def inputs(source):
    picture = Path(source).parent / _layout(source)['picture']
    return [picture.resolve()] + _svg.kit_paths(picture)


class Cut:
    """The board's grid and the tab on each inner edge; answers which piece a point of the picture belongs to."""

    def __init__(self, width, height, columns, rows, reach):
        self.cw, self.ch = width / columns, height / rows
        self.columns, self.rows = columns, rows
        self.radius = reach * 0.5
        self.offset = reach - self.radius  # from the edge to the knob's centre
        self.neck = self.radius * 1.1
        # +1: the tab belongs to the piece left of (or above) the edge and reaches right (or down); -1 the other.
        self.across = np.ones((rows, columns - 1), dtype=int)
        self.down = np.ones((rows - 1, columns), dtype=int)

    def extents(self, r, c):
        """The piece's outline box in picture points: (left, top, right, bottom)."""
        left, top = c * self.cw, r * self.ch
        right, bottom = left + self.cw, top + self.ch
        reach = self.offset + self.radius
        if c > 0 and self.across[r, c - 1] < 0:
            left -= reach
        if c < self.columns - 1 and self.across[r, c] > 0:
            right += reach
        if r > 0 and self.down[r - 1, c] < 0:
            top -= reach
        if r < self.rows - 1 and self.down[r, c] > 0:
            bottom += reach
        return left, top, right, bottom

    def fit(self, places):
        """Flips tabs, one edge at a time, while that brings the pieces' outlines nearer their places."""
        def cost():
            total = 0.0
            for r in range(self.rows):
                for c in range(self.columns):
                    left, top, right, bottom = self.extents(r, c)
                    px, py = places[r * self.columns + c]
                    total += ((left + right) / 2 - px) ** 2 + ((top + bottom) / 2 - py) ** 2
            return total

        best = cost()
        improved = True
        while improved:
            improved = False
            for edges in (self.across, self.down):
                for index in np.ndindex(edges.shape):
                    edges[index] *= -1
                    now = cost()
                    if now < best - 1e-9:
                        best, improved = now, True
                    else:
                        edges[index] *= -1

    def labels(self, xs, ys):
        """The piece (0-based, row by row) of each point; xs and ys are arrays of one shape."""
        col = np.clip((xs // self.cw).astype(int), 0, self.columns - 1)
        row = np.clip((ys // self.ch).astype(int), 0, self.rows - 1)
        label = row * self.columns + col
        for r in range(self.rows):
            for c in range(self.columns - 1):
                side = self.across[r, c]
                edge, middle = (c + 1) * self.cw, (r + 0.5) * self.ch
                knob = edge + side * self.offset
                inside = (xs - knob) ** 2 + (ys - middle) ** 2 <= self.radius ** 2
                inside |= (np.abs(ys - middle) <= self.neck / 2) & ((xs - edge) * side >= 0) & ((xs - knob) * side <= 0)
                label = np.where(inside, r * self.columns + (c if side > 0 else c + 1), label)
        for r in range(self.rows - 1):
            for c in range(self.columns):
                side = self.down[r, c]
                edge, middle = (r + 1) * self.ch, (c + 0.5) * self.cw
                knob = edge + side * self.offset
                inside = (ys - knob) ** 2 + (xs - middle) ** 2 <= self.radius ** 2
                inside |= (np.abs(xs - middle) <= self.neck / 2) & ((ys - edge) * side >= 0) & ((ys - knob) * side <= 0)
                label = np.where(inside, (r if side > 0 else r + 1) * self.columns + c, label)
        return label


def _render(root, box, png_path, tmp_dir, label):
    """The drawing rendered on the pixel grid of `box` (x, y, width, height in the picture's points)."""
    doc = copy.deepcopy(root)
    x, y, w, h = box
    doc.set('width', str(w))
    doc.set('height', str(h))
    doc.set('viewBox', f'{x:.4f} {y:.4f} {w} {h}')
    _svg.render(_svg.ET.tostring(doc), png_path, tmp_dir, label)
    with Image.open(png_path) as image:
        return np.asarray(image.convert('RGBA')).astype(np.float32)


def _save(pixels, path):
    Image.fromarray(np.clip(pixels + 0.5, 0, 255).astype(np.uint8), 'RGBA').save(path, optimize=False)
    _png.strip(Path(path))


def _edges(mask):
    """The mask's pixels that touch a pixel outside it."""
    padded = np.pad(mask, 1)
    inner = padded[:-2, 1:-1] & padded[2:, 1:-1] & padded[1:-1, :-2] & padded[1:-1, 2:]
    return mask & ~inner


def build(source, out_dir, tmp_dir):
    layout = _layout(source)
    out_dir, tmp_dir = Path(out_dir), Path(tmp_dir)
    picture = Path(source).parent / layout['picture']
    root = _svg.root_of(picture)
    _svg.inline_kits(root, picture)
    width, height = _svg.size(root, 'the picture')
    columns, rows = layout['columns'], layout['rows']
    left = layout['centre'][0] - width / 2
    top = layout['centre'][1] + height / 2
    # Places in the picture's own points, y down.
    places = [(x - left, top - y) for x, y in layout['places']]

    cut = Cut(width, height, columns, rows, layout['tab'])
    cut.fit(places)

    whole = _render(root, (0, 0, width, height), tmp_dir / 'whole.png', tmp_dir, layout['whole'])
    _save(whole, out_dir / layout['whole'])

    ys, xs = np.mgrid[0:height, 0:width] + 0.5
    labels = cut.labels(xs, ys)
    dark = whole.copy()
    grey = dark[..., :3].mean(axis=2, keepdims=True)
    dark[..., :3] = (0.55 * grey + 0.45 * dark[..., :3]) * 0.38
    lines = _edges(labels == 0)
    for k in range(1, columns * rows):
        lines |= _edges(labels == k)
    dark[lines, :3] = dark[lines, :3] * 0.4 + 255 * 0.6
    _save(dark, out_dir / layout['dark'])

    thumb = layout['thumb']
    for k, (px, py) in enumerate(places):
        r, c = divmod(k, columns)
        l, t, rr, b = cut.extents(r, c)
        w = 2 * math.ceil(max(px - l, rr - px)) + 2
        h = 2 * math.ceil(max(py - t, b - py)) + 2
        box = (px - w / 2, py - h / 2, w, h)
        name = layout['piece'].format(k + 1)
        pixels = _render(root, box, tmp_dir / f'piece{k}.png', tmp_dir, name)
        gy, gx = np.mgrid[0:h, 0:w] + 0.5
        mask = cut.labels(gx + box[0], gy + box[1]) == k
        inside = (gx + box[0] >= 0) & (gx + box[0] < width) & (gy + box[1] >= 0) & (gy + box[1] < height)
        mask &= inside
        pixels[~mask] = 0
        _save(pixels, out_dir / name)

        # The tray's picture: the piece outlined, cropped to itself and scaled to fit the tray's square.
        framed = pixels.copy()
        ring = _edges(mask)
        ring |= _edges(mask & ~ring)
        ring |= _edges(mask & ~ring)
        framed[ring, :3] = OUTLINE
        framed[ring, 3] = 255
        rows_in, cols_in = np.nonzero(mask)
        crop = framed[rows_in.min():rows_in.max() + 1, cols_in.min():cols_in.max() + 1]
        image = Image.fromarray(np.clip(crop + 0.5, 0, 255).astype(np.uint8), 'RGBA')
        scale = (thumb - 6) / max(image.width, image.height)
        image = image.resize((max(1, round(image.width * scale)), max(1, round(image.height * scale))),
                             Image.LANCZOS)
        tray = Image.new('RGBA', (thumb, thumb), (0, 0, 0, 0))
        tray.paste(image, ((thumb - image.width) // 2, (thumb - image.height) // 2))
        tray_path = out_dir / layout['tray'].format(k + 1)
        tray.save(tray_path, optimize=False)
        _png.strip(tray_path)
