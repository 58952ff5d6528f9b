"""SVG sheets for the recipes: reading a sheet, inlining its kits, and cutting out and rendering its pieces.

A piece is a direct child <svg id=... x y width height viewBox> of the root. Its width and height are its size in
pixels, its viewBox is what it shows of the drawing; x and y only place it for someone looking at the whole sheet.
"""

import copy
import re
import subprocess
import xml.etree.ElementTree as ET
from pathlib import Path

from recipes import RecipeError, _png

SVG_NS = 'http://www.w3.org/2000/svg'
XLINK_NS = 'http://www.w3.org/1999/xlink'
ET.register_namespace('', SVG_NS)
ET.register_namespace('xlink', XLINK_NS)
SVG = f'{{{SVG_NS}}}svg'
DEFS = f'{{{SVG_NS}}}defs'

# A reference into another file: href="parts/_kit.svg#fur" or fill="url(_kit.svg#fur)".
KIT_REF = re.compile(r'([^\s"\'()#;,]+\.svg)#')
NUMBER = re.compile(r'\s*(-?(?:[0-9]+(?:\.[0-9]*)?|\.[0-9]+))(px)?\s*$')


def parse(path):
    try:
        return ET.parse(path).getroot()
    except ET.ParseError as e:
        raise RecipeError(f'not well-formed SVG: {e}') from None
    except OSError as e:
        raise RecipeError(f'cannot read {path}: {e.strerror}') from None


def root_of(path):
    root = parse(path)
    if root.tag != SVG:
        raise RecipeError('the root element is not an SVG <svg>')
    return root


def kit_paths(path):
    """The kit files that a source refers to, from its text alone."""
    text = Path(path).read_text(errors='replace')
    folder = Path(path).parent
    return sorted({(folder / m).resolve() for m in KIT_REF.findall(text)})


def inline_kits(root, path):
    """Copies the <defs> of every kit that the sheet refers to into the sheet, and points the references home."""
    folder = Path(path).parent
    own_ids = {e.get('id') for e in root.iter() if e.get('id')}
    kits = {}
    for element in root.iter():
        for name, value in element.attrib.items():
            for ref in KIT_REF.findall(value):
                kits.setdefault(ref, None)
    if not kits:
        return
    merged = ET.Element(DEFS)
    for ref in sorted(kits):
        kit_file = folder / ref
        if not kit_file.is_file():
            raise RecipeError(f'kit {ref} does not exist')
        try:
            kit = root_of(kit_file)
        except RecipeError as e:
            raise RecipeError(f'kit {ref}: {e}') from None
        for defs in kit.iter(DEFS):
            for child in defs:
                for e in child.iter():
                    if e.get('id') in own_ids:
                        raise RecipeError(f'id "{e.get("id")}" is both in this file and in kit {ref}')
                merged.append(copy.deepcopy(child))
    pattern = re.compile('(?:' + '|'.join(re.escape(r) for r in sorted(kits, key=len, reverse=True)) + ')#')
    for element in root.iter():
        for name, value in element.attrib.items():
            if '.svg#' in value:
                element.set(name, pattern.sub('#', value))
    root.insert(0, merged)


def number(value, what):
    if value is None:
        raise RecipeError(f'{what} is missing')
    match = NUMBER.match(value or '')
    if not match:
        raise RecipeError(f'{what} must be a number of pixels, not "{value}"')
    return float(match.group(1))


def size(element, what):
    """Width and height in whole pixels: a picture's size is its hit box, so it is never fractional."""
    w = number(element.get('width'), f'{what}: width')
    h = number(element.get('height'), f'{what}: height')
    if w <= 0 or h <= 0 or w != int(w) or h != int(h):
        raise RecipeError(f'{what}: width and height must be whole positive pixels, not {w:g} by {h:g}')
    return int(w), int(h)


def pieces(root, wanted=lambda piece_id: True):
    """Returns {id: element} of the sheet's pieces whose id passes `wanted`, checking each."""
    found = {}
    for child in root:
        piece_id = child.get('id')
        if child.tag != SVG or not piece_id or not wanted(piece_id):
            continue
        if piece_id in found:
            raise RecipeError(f'two pieces are named {piece_id}')
        size(child, piece_id)
        if not child.get('viewBox'):
            raise RecipeError(f'{piece_id}: a piece needs a viewBox (what it cuts out of the drawing)')
        found[piece_id] = child
    for element in root.iter():
        if element.tag == SVG and element is not root and wanted(element.get('id') or '') \
                and element.get('id') not in found and element.get('id'):
            raise RecipeError(f'{element.get("id")}: a piece must be a direct child of the root <svg>')
    return found


def render(svg_bytes, png_path, tmp_dir, label):
    """Renders an SVG document to a PNG at one pixel a point."""
    svg_path = Path(tmp_dir) / 'render.svg'
    svg_path.write_bytes(svg_bytes)
    result = subprocess.run(['rsvg-convert', '--format', 'png', '--output', str(png_path), str(svg_path)],
                            capture_output=True, text=True)
    if result.returncode != 0:
        raise RecipeError(f'{label}: rsvg-convert failed: {result.stderr.strip()}')
    _png.strip(Path(png_path))


def render_piece(root, piece, png_path, tmp_dir, label):
    """Renders one piece alone: the sheet's viewport becomes the piece's box and the other pieces are hidden."""
    doc = copy.copy(root)
    doc.attrib = dict(root.attrib)
    doc[:] = []
    for child in root:
        if child is piece:
            doc.append(child)
        elif child.tag == SVG and child.get('id') and child.get('viewBox'):
            hidden = copy.copy(child)
            hidden.attrib = dict(child.attrib, display='none')
            doc.append(hidden)
        else:
            doc.append(child)
    w, h = size(piece, label)
    x = number(piece.get('x', '0'), f'{label}: x')
    y = number(piece.get('y', '0'), f'{label}: y')
    doc.set('width', str(w))
    doc.set('height', str(h))
    doc.set('viewBox', f'{x:g} {y:g} {w} {h}')
    render(ET.tostring(doc), png_path, tmp_dir, label)
