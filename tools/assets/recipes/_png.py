"""Writes every built PNG the same way: only the chunks that draw the picture, so that a rebuild gives the same bytes
(no time, no text), and, for the common eight-bit RGB and RGBA pictures, rows stored unfiltered.

The game decodes a screen's pictures as it opens: unfiltered rows spare the decoder the per-byte work of undoing the
filters, which on this flat, cartoon art also compress smaller than the filtered rows did."""

import struct
import zlib

import numpy as np
from PIL import Image

from recipes import RecipeError

SIGNATURE = b'\x89PNG\r\n\x1a\n'
KEPT = {b'IHDR', b'PLTE', b'tRNS', b'IDAT', b'IEND'}
RGB, RGBA = 2, 6  # colour types


def _chunk(kind, body):
    return struct.pack('>I4s', len(body), kind) + body + struct.pack('>I', zlib.crc32(kind + body))


def _chunks(data):
    at = len(SIGNATURE)
    while at < len(data):
        length, kind = struct.unpack('>I4s', data[at:at + 8])
        yield kind, data[at + 8:at + 8 + length]
        at += 12 + length


def _unfiltered(path, header):
    """The picture again with every row's filter 'none', or None when it is not plain eight-bit RGB or RGBA."""
    width, height, depth, colour, _, _, interlace = struct.unpack('>IIBBBBB', header)
    if depth != 8 or colour not in (RGB, RGBA) or interlace != 0:
        return None
    with Image.open(path) as image:
        if image.mode != ('RGBA' if colour == RGBA else 'RGB'):
            return None
        rows = np.frombuffer(image.tobytes(), np.uint8).reshape(height, -1)
    marked = np.concatenate([np.zeros((height, 1), np.uint8), rows], axis=1)
    return zlib.compress(marked.tobytes(), 9)


def strip(path):
    data = path.read_bytes()
    if not data.startswith(SIGNATURE):
        raise RecipeError(f'{path.name} is not a PNG')
    chunks = [(kind, body) for kind, body in _chunks(data) if kind in KEPT]
    kinds = {kind for kind, _ in chunks}
    if chunks and chunks[0][0] == b'IHDR' and not kinds & {b'PLTE', b'tRNS'}:
        rows = _unfiltered(path, chunks[0][1])
        if rows is not None:
            chunks = [chunks[0], (b'IDAT', rows), (b'IEND', b'')]
    path.write_bytes(SIGNATURE + b''.join(_chunk(kind, body) for kind, body in chunks))
