"""Particle effects: a .particle.toml names a family from _particles/families.toml, overrides a few values, and
becomes the property list NAME.plist, its texture embedded as PNG data.

The presets folder is the nearest _particles/ found walking up from the source; assets/README.md lists the keys.
"""

import plistlib
import re
import tomllib
from pathlib import Path

from recipes import RecipeError, _svg

SUFFIXES = ['.particle.toml']
PRESETS = Path('_particles') / 'families.toml'
COLOUR = re.compile(r'#([0-9A-Fa-f]{6})([0-9A-Fa-f]{2})?$')

# Every key of the property list but the texture's, and what each holds.
KINDS = {
    'maxParticles': int,
    'duration': float, 'emissionRate': float, 'lifespan': float, 'lifespanVariance': float,
    'angle': float, 'angleVariance': float, 'speed': float, 'speedVariance': float,
    'gravityX': float, 'gravityY': float,
    'radialAcceleration': float, 'radialAccelerationVariance': float,
    'tangentialAcceleration': float, 'tangentialAccelerationVariance': float,
    'positionVarianceX': float, 'positionVarianceY': float,
    'startSize': float, 'startSizeVariance': float, 'endSize': float, 'endSizeVariance': float,
    'startSpin': float, 'startSpinVariance': float, 'endSpin': float, 'endSpinVariance': float,
    'startColor': 'colour', 'startColorVariance': 'colour', 'endColor': 'colour', 'endColorVariance': 'colour',
    'additive': bool,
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
    unknown = sorted(set(merged) - set(KINDS) - {'texture'})
    if unknown:
        raise RecipeError(f'unknown keys {", ".join(unknown)} (the keys are listed in assets/README.md)')
    missing = sorted(set(KINDS) - set(merged))
    if missing:
        raise RecipeError(f'{presets_file.name} base lacks {", ".join(missing)}')
    return merged, presets_file.parent / merged.get('texture', '')


def _value(key, value):
    kind = KINDS[key]
    if kind == 'colour':
        match = COLOUR.match(value) if isinstance(value, str) else None
        if not match:
            raise RecipeError(f'{key} must be a colour "#RRGGBB" or "#RRGGBBAA", not {value!r}')
        digits = match.group(1) + (match.group(2) or 'FF')
        return [round(int(digits[i:i + 2], 16) / 255, 4) for i in range(0, 8, 2)]
    if kind is bool:
        if not isinstance(value, bool):
            raise RecipeError(f'{key} must be true or false, not {value!r}')
        return value
    if isinstance(value, bool) or not isinstance(value, (int, float)) or (kind is int and not isinstance(value, int)):
        raise RecipeError(f'{key} must be {"a whole number" if kind is int else "a number"}, not {value!r}')
    return kind(value)


def outputs(source):
    return [Path(source).name[:-len('.particle.toml')] + '.plist']


def inputs(source):
    try:
        merged, texture = _settings(source)
    except RecipeError:
        return []  # build will report it
    return [_presets_file(source), texture]


def build(source, out_dir, tmp_dir):
    merged, texture = _settings(source)
    plist = {key: _value(key, merged[key]) for key in KINDS}
    if plist['maxParticles'] <= 0:
        raise RecipeError('maxParticles must be at least 1')
    if not texture.is_file():
        raise RecipeError(f'texture {merged.get("texture")} is not in {texture.parent}')
    png = Path(tmp_dir) / 'texture.png'
    try:
        _svg.render(_svg.ET.tostring(_svg.root_of(texture)), png, tmp_dir, f'texture {texture.name}')
    except RecipeError as e:
        raise RecipeError(f'texture {texture.name}: {e}') from None
    plist['textureName'] = 'particle-' + texture.stem + '.png'
    plist['textureData'] = png.read_bytes()
    (Path(out_dir) / outputs(source)[0]).write_bytes(plistlib.dumps(plist, fmt=plistlib.FMT_XML, sort_keys=True))
