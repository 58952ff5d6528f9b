"""Reading the small text sources of sounds: `key: value` lines, `#` comments, and for music the ABC itself."""

import re
from pathlib import Path

from master import SoundError


def read_fields(path):
    """The `key: value` lines of a .voice or .sfx file as a dict of strings; `#` starts a comment."""
    fields = {}
    for number, raw in enumerate(Path(path).read_text(encoding="utf-8").splitlines(), 1):
        line = raw.split("#", 1)[0].strip()
        if not line:
            continue
        key, sep, value = line.partition(":")
        if not sep or not key.strip():
            raise SoundError("%s:%d: expected 'key: value'" % (path, number))
        fields[key.strip()] = value.strip()
    return fields


def number(fields, key, default, path):
    if key not in fields:
        return default
    try:
        return float(fields[key])
    except ValueError:
        raise SoundError("%s: %s is not a number: %r" % (path, key, fields[key])) from None


def flag(fields, key, default, path):
    value = fields.get(key, "yes" if default else "no").lower()
    if value not in ("yes", "no"):
        raise SoundError("%s: %s must be yes or no" % (path, key))
    return value == "yes"


def abc_settings(text):
    """Mastering settings kept in an ABC file's `%sound key: value` comment lines."""
    return dict(re.findall(r"^%sound\s+(\w+)\s*:\s*(\S+)", text, re.M))
