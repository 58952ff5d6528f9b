"""Pictures: an SVG file makes one PNG of its own name, or, as a sheet, one PNG for each piece whose id ends in .png."""

from pathlib import Path

from recipes import _svg

SUFFIXES = ['.svg']


def _is_picture(piece_id):
    return piece_id.endswith('.png')


def _sheet(root):
    return any(child.tag == _svg.SVG and _is_picture(child.get('id') or '') for child in root)


def outputs(source):
    root = _svg.root_of(source)
    if _sheet(root):
        return sorted(_svg.pieces(root, _is_picture))
    return [Path(source).name[:-len('.svg')] + '.png']


def inputs(source):
    return _svg.kit_paths(source)


def build(source, out_dir, tmp_dir):
    root = _svg.root_of(source)
    _svg.inline_kits(root, source)
    if _sheet(root):
        for name, piece in sorted(_svg.pieces(root, _is_picture).items()):
            _svg.render_piece(root, piece, Path(out_dir) / name, tmp_dir, name)
    else:
        _svg.size(root, 'the picture')
        _svg.render(_svg.ET.tostring(root), Path(out_dir) / outputs(source)[0], tmp_dir, 'the picture')
