"""Particle effects: a .particle.toml names a family from particles/_families.toml and overrides a few values;
it becomes the property list NAME.plist.

The presets are the nearest particles/_families.toml found walking up from the source. A family's texture is a
picture of its own, built from particles/<texture>.svg beside the presets; assets/README.md lists the keys.
"""

import plistlib
import re
import tomllib
from pathlib import Path

from recipes import RecipeError

SUFFIXES = ['.particle.toml']
PRESETS = Path('particles') / '_families.toml'
COLOUR = re.compile(r'#([0-9A-Fa-f]{6})([0-9A-Fa-f]{2})?$')

# Every key of the property list, and what it holds; a tuple lists the words allowed.
KINDS = {
    'emitterMode': ('gravity', 'radius'), 'blend': ('normal', 'additive'), 'textureFileName': str,
    'maxParticles': int,
    'duration': float, 'emissionRate': float, 'lifespan': float, 'lifespanVariance': float,
    'angle': float, 'angleVariance': float,
    'sourcePositionX': float, 'sourcePositionY': float,
    'sourcePositionVarianceX': float, 'sourcePositionVarianceY': float,
    'startSize': float, 'startSizeVariance': float, 'endSize': float, 'endSizeVariance': float,
    'startSpin': float, 'startSpinVariance': float, 'endSpin': float, 'endSpinVariance': float,
    'startColor': 'colour', 'startColorVariance': 'colour', 'endColor': 'colour', 'endColorVariance': 'colour',
    'speed': float, 'speedVariance': float, 'gravityX': float, 'gravityY': float,
    'radialAcceleration': float, 'radialAccelerationVariance': float,
    'tangentialAcceleration': float, 'tangentialAccelerationVariance': float,
    'startRadius': float, 'startRadiusVariance': float, 'endRadius': float, 'endRadiusVariance': float,
    'rotatePerSecond': float, 'rotatePerSecondVariance': float,
}


def _presets_file(source):
    for folder in Path(source).resolve().parents:
        if (folder / PRESETS).is_file():
            return folder / PRESETS
    raise RecipeError(f'no {PRESETS} in this folder or above it')


def _toml(path, what):
    try:
        return tomllib.loads(Path(path).read_text())
    except tomllib.TOMLDecodeError as e:
        raise RecipeError(f'{what}: {e}') from None


def _settings(source):
    """The merged settings: base, then the family, then the source's own overrides."""
    own = _toml(source, 'not valid TOML')
    presets_file = _presets_file(source)
    presets = _toml(presets_file, f'{presets_file.name} is not valid TOML')
    family = own.pop('family', None)
    families = sorted(k for k in presets if k != 'base')
    if family not in families:
        raise RecipeError(f'family must be one of {", ".join(families)}, not {family!r}')
    merged = dict(presets.get('base', {}))
    merged.update(presets[family])
    merged.update(own)
    unknown = sorted(set(merged) - set(KINDS))
    if unknown:
        raise RecipeError(f'unknown keys {", ".join(unknown)} (the keys are listed in assets/README.md)')
    missing = sorted(set(KINDS) - set(merged))
    if missing:
        raise RecipeError(f'{presets_file.name} base lacks {", ".join(missing)}')
    return merged, presets_file.parent


def _value(key, value):
    kind = KINDS[key]
    if kind == 'colour':
        match = COLOUR.match(value) if isinstance(value, str) else None
        if not match:
            raise RecipeError(f'{key} must be a colour "#RRGGBB" or "#RRGGBBAA", not {value!r}')
        digits = match.group(1) + (match.group(2) or 'FF')
        return [round(int(digits[i:i + 2], 16) / 255, 4) for i in range(0, 8, 2)]
    if isinstance(kind, tuple):
        if value not in kind:
            raise RecipeError(f'{key} must be {" or ".join(kind)}, not {value!r}')
        return value
    if kind is str:
        if not isinstance(value, str) or not value:
            raise RecipeError(f'{key} must be a file name, not {value!r}')
        return value
    if isinstance(value, bool) or not isinstance(value, (int, float)) or (kind is int and not isinstance(value, int)):
        raise RecipeError(f'{key} must be {"a whole number" if kind is int else "a number"}, not {value!r}')
    return kind(value)


def outputs(source):
    return [Path(source).name[:-len('.particle.toml')] + '.plist']


def inputs(source):
    return [_presets_file(source)]


def build(source, out_dir, tmp_dir):
    merged, presets_folder = _settings(source)
    plist = {key: _value(key, merged[key]) for key in KINDS}
    if plist['maxParticles'] <= 0:
        raise RecipeError('maxParticles must be at least 1')
    texture = plist['textureFileName']
    if not texture.endswith('.png') or not (presets_folder / (texture[:-len('.png')] + '.svg')).is_file():
        raise RecipeError(f'texture {texture} has no source {texture[:-len(".png")]}.svg in {presets_folder}')
    (Path(out_dir) / outputs(source)[0]).write_bytes(plistlib.dumps(plist, fmt=plistlib.FMT_XML, sort_keys=True))
