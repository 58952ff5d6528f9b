"""Colouring pages: one line drawing makes the page's three pictures, so that they can never disagree.

A source `NN-subject.page.svg` is a 654 by 816 drawing of closed shapes. Each shape has a role, given by its class:

- an area (no class): a region to fill. Its `fill` is the colour that the thumbnail shows it in.
- `line`: a stroke alone (a smile, a stripe, a crease); it belongs to the outline and is never filled.
- `ink`: a solid shape in the outline's colour (a pupil, a nose); it is part of the outline.
- `shine`: a small white glint on an ink shape.

A shape's outline is its `stroke-width` (own or inherited, 6 by default), always in the outline colour. From this the
recipe makes:

- `colorfill_d_NN.png`: every area, ink and shine shape in white, strokes included, on transparency. It is the paint's
  stencil, so paint reaches under the outline and never beyond the drawing.
- `colorfill_f_NN.png`: the outline alone, on transparency, as it is seen: a shape hides the lines of the shapes it
  covers, exactly as in the coloured drawing, and the inside of every area is clear.
- `ZlotNEW_COLOR_NN.png`: the drawing coloured in on the card of `_card.svg` beside the page (250 by 280), cropped to
  the drawing.
"""

import copy
import re
from pathlib import Path

from PIL import Image

from recipes import RecipeError, _svg

SUFFIXES = ['.page.svg']

WIDTH, HEIGHT = 654, 816
INK = '#5B3A29'
WHITE, BLACK = '#FFFFFF', '#000000'
DEFAULT_STROKE = 6.0
# The thumbnail shows the page at about a third of its size; thicker lines keep it bold there.
THUMB_STROKE = 1.5
# Clear space kept around the drawing inside the card's window.
THUMB_MARGIN = 10
CARD_KIT = '_card.svg'

NAME = re.compile(r'^0*([1-9][0-9]*)-[A-Za-z0-9_-]+\.page\.svg$')
SHAPES = {f'{{{_svg.SVG_NS}}}{tag}' for tag in ('path', 'rect', 'circle', 'ellipse', 'polygon', 'polyline', 'line')}
ROLES = ('line', 'ink', 'shine')
PAINT_ATTRIBUTES = ('fill', 'stroke', 'stroke-width', 'opacity', 'fill-opacity', 'stroke-opacity', 'style')


def _number(source):
    match = NAME.match(Path(source).name)
    if not match:
        raise RecipeError('a page is named NN-subject.page.svg, NN its number from 1')
    return int(match.group(1))


def outputs(source):
    n = _number(source)
    return [f'ZlotNEW_COLOR_{n}.png', f'colorfill_d_{n}.png', f'colorfill_f_{n}.png']


def inputs(source):
    return [(Path(source).parent / CARD_KIT).resolve()] + _svg.kit_paths(source)


def _role(shape):
    classes = (shape.get('class') or '').split()
    roles = [r for r in ROLES if r in classes]
    if len(roles) > 1:
        raise RecipeError(f'a shape cannot be both {roles[0]} and {roles[1]}')
    return roles[0] if roles else 'area'


def _shapes(root):
    """Every shape with its role, its own fill colour and its stroke width, both inherited from its groups."""
    found = []

    def walk(element, fill, width):
        if element.get('style'):
            raise RecipeError('write paint as attributes, not style="..." (the recipe sets them per picture)')
        fill = element.get('fill', fill)
        width = _svg.number(element.get('stroke-width'), 'stroke-width') if element.get('stroke-width') else width
        if element.tag in SHAPES:
            role = _role(element)
            if role == 'area' and (fill is None or fill == 'none'):
                raise RecipeError(f'an area needs a fill colour for the thumbnail (or class="line"): {_describe(element)}')
            found.append((element, role, fill, width))
        for child in element:
            walk(child, fill, width)

    walk(root, None, DEFAULT_STROKE)
    return found


def _describe(element):
    tag = element.tag.split('}')[-1]
    detail = element.get('id') or element.get('d', '')[:40] or ' '.join(f'{k}={v}' for k, v in element.attrib.items())
    return f'<{tag} {detail}>'


def _painted(root, paint):
    """A copy of the drawing in which paint(role, fill, width) gives each shape its (fill, stroke, width)."""
    doc = copy.deepcopy(root)
    shapes = _shapes(doc)
    for element in doc.iter():
        if element.tag not in SHAPES:
            for name in PAINT_ATTRIBUTES:
                element.attrib.pop(name, None)
    for element, role, fill, width in shapes:
        shape_fill, stroke, stroke_width = paint(role, fill, width)
        for name in PAINT_ATTRIBUTES:
            element.attrib.pop(name, None)
        element.set('fill', shape_fill)
        element.set('stroke', stroke)
        element.set('stroke-width', f'{stroke_width:g}')
        element.set('stroke-linejoin', 'round')
        element.set('stroke-linecap', 'round')
    return doc


def _stencil(role, fill, width):
    if role == 'line':
        return 'none', 'none', 0
    return WHITE, WHITE, width


def _ink_mask(role, fill, width):
    return {'area': (BLACK, WHITE, width), 'line': ('none', WHITE, width), 'ink': (WHITE, WHITE, width),
            'shine': (BLACK, 'none', 0)}[role]


def _shine_mask(role, fill, width):
    return {'area': (BLACK, BLACK, width), 'line': ('none', BLACK, width), 'ink': (BLACK, BLACK, width),
            'shine': (WHITE, 'none', 0)}[role]


def _coloured(role, fill, width):
    return {'area': (fill, INK, width * THUMB_STROKE), 'line': ('none', INK, width * THUMB_STROKE),
            'ink': (INK, INK, width * THUMB_STROKE), 'shine': (WHITE, 'none', 0)}[role]


def _document(width, height, view_box=None):
    doc = _svg.ET.Element(_svg.SVG, {'width': str(width), 'height': str(height),
                                     'viewBox': view_box or f'0 0 {width} {height}'})
    return doc


def _contents(root):
    """The drawing's children as one group, ready to be placed in another document."""
    group = _svg.ET.Element(f'{{{_svg.SVG_NS}}}g')
    group.extend(list(root))
    return group


def _outline(root):
    """The outline in its colour and the glints in white, each drawn through a mask of the drawing in its order."""
    doc = _document(WIDTH, HEIGHT)
    defs = _svg.ET.SubElement(doc, _svg.DEFS)
    for mask_id, paint, colour in (('page-ink', _ink_mask, INK), ('page-shine', _shine_mask, WHITE)):
        mask = _svg.ET.SubElement(defs, f'{{{_svg.SVG_NS}}}mask', {
            'id': mask_id, 'maskUnits': 'userSpaceOnUse', 'x': '0', 'y': '0', 'width': str(WIDTH),
            'height': str(HEIGHT)})
        mask.append(_contents(_painted(root, paint)))
        _svg.ET.SubElement(doc, f'{{{_svg.SVG_NS}}}rect', {
            'width': str(WIDTH), 'height': str(HEIGHT), 'fill': colour, 'mask': f'url(#{mask_id})'})
    return doc


def _card(card_kit):
    kit = _svg.root_of(card_kit)
    window = next((e for e in kit.iter() if e.get('id') == 'card-window-box'), None)
    if window is None:
        raise RecipeError(f'{CARD_KIT} has no rect "card-window-box" (the window the drawing shows in)')
    box = [_svg.number(window.get(k), f'card-window-box {k}') for k in ('x', 'y', 'width', 'height')]
    for needed in ('card-back', 'card-front'):
        if not any(e.get('id') == needed for e in kit.iter()):
            raise RecipeError(f'{CARD_KIT} has no "{needed}"')
    return kit, box


def _drawing_box(stencil_png):
    """The drawing's extent on the page, from the stencil's opaque pixels."""
    with Image.open(stencil_png) as image:
        box = image.getchannel('A').getbbox()
    if box is None:
        raise RecipeError('the page has no area to fill')
    return box


def _thumbnail(root, source, crop, png_path, tmp_dir, label):
    kit, (wx, wy, ww, wh) = _card(Path(source).parent / CARD_KIT)
    card_w, card_h = _svg.size(kit, CARD_KIT)
    left, top, right, bottom = crop
    x0, y0 = left - THUMB_MARGIN, top - THUMB_MARGIN
    w, h = right - left + 2 * THUMB_MARGIN, bottom - top + 2 * THUMB_MARGIN
    doc = _document(card_w, card_h)
    defs = _svg.ET.SubElement(doc, _svg.DEFS)
    for kit_defs in kit.iter(_svg.DEFS):
        defs.extend(copy.deepcopy(list(kit_defs)))
    coloured = _painted(root, _coloured)
    for own_defs in list(coloured.iter(_svg.DEFS)):
        defs.extend(list(own_defs))
        own_defs.clear()
    use = f'{{{_svg.SVG_NS}}}use'
    _svg.ET.SubElement(doc, use, {'href': '#card-back'})
    picture = _svg.ET.SubElement(doc, _svg.SVG, {
        'x': f'{wx:g}', 'y': f'{wy:g}', 'width': f'{ww:g}', 'height': f'{wh:g}',
        'viewBox': f'{x0} {y0} {w} {h}', 'preserveAspectRatio': 'xMidYMid meet'})
    picture.append(_contents(coloured))
    _svg.ET.SubElement(doc, use, {'href': '#card-front'})
    _svg.render(_svg.ET.tostring(doc), png_path, tmp_dir, label)


def build(source, out_dir, tmp_dir):
    thumb_name, stencil_name, outline_name = outputs(source)
    root = _svg.root_of(source)
    if _svg.size(root, 'the page') != (WIDTH, HEIGHT):
        raise RecipeError(f'a page is {WIDTH} by {HEIGHT}: the paint under the finger is laid out for that size')
    _svg.inline_kits(root, source)
    _shapes(root)
    out = Path(out_dir)
    _svg.render(_svg.ET.tostring(_painted(root, _stencil)), out / stencil_name, tmp_dir, stencil_name)
    _svg.render(_svg.ET.tostring(_outline(root)), out / outline_name, tmp_dir, outline_name)
    _thumbnail(root, source, _drawing_box(out / stencil_name), out / thumb_name, tmp_dir, thumb_name)
