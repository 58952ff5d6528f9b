"""Keeps only the PNG chunks that draw the picture, so that a rebuild gives the same bytes (no time, no text)."""

import struct
import zlib

from recipes import RecipeError

SIGNATURE = b'\x89PNG\r\n\x1a\n'
KEPT = {b'IHDR', b'PLTE', b'tRNS', b'IDAT', b'IEND'}


def strip(path):
    data = path.read_bytes()
    if not data.startswith(SIGNATURE):
        raise RecipeError(f'{path.name} is not a PNG')
    kept = [SIGNATURE]
    at = len(SIGNATURE)
    while at < len(data):
        length, kind = struct.unpack('>I4s', data[at:at + 8])
        if kind in KEPT:
            body = data[at + 8:at + 8 + length]
            kept.append(struct.pack('>I4s', length, kind) + body + struct.pack('>I', zlib.crc32(kind + body)))
        at += 12 + length
    path.write_bytes(b''.join(kept))
