#!/usr/bin/env python3
"""Makes the fuzz targets' seed corpora from a built assets folder: every rig (its skeleton and atlas parted by
a NUL byte, as the skeleton target reads them), every atlas, every particle list, and a few store files."""
import json
import pathlib
import sys


def compact(path):
    # Spaces and line breaks only slow the fuzzer down; the reader ignores them.
    return json.dumps(json.loads(path.read_text()), separators=(",", ":")).encode()


def main():
    assets, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    folders = {name: out / name for name in ("skeleton", "atlas", "particles", "store")}
    for folder in folders.values():
        folder.mkdir(parents=True, exist_ok=True)
    atlases = sorted(assets.glob("*.atlas"))
    if not atlases:
        sys.exit(f"no atlases in {assets}: build the assets first")
    for atlas in atlases:
        name = atlas.stem.replace(" ", "_")
        (folders["atlas"] / f"{name}.atlas").write_bytes(compact(atlas))
        rig = atlas.with_suffix(".json")
        if rig.exists():
            (folders["skeleton"] / name).write_bytes(compact(rig) + b"\0" + compact(atlas))
    for plist in sorted(assets.glob("*.plist")):
        (folders["particles"] / plist.name.replace(" ", "_")).write_bytes(plist.read_bytes())
    stores = {
        "fresh.json": {},
        "played.json": {"LevelPlay1": 3, "LevelPlay4": 12, "FirstTimeRateUs": True, "SUBLEVEL4": True},
        "edges.json": {"LevelPlay9": 2147483647, "Below": -2147483648, "Unlocked": False},
    }
    for name, values in stores.items():
        (folders["store"] / name).write_text(json.dumps(values, indent=1))


if __name__ == "__main__":
    main()
