#!/usr/bin/python3
"""Builds the game's files from the text sources under assets/: incremental, parallel and repeatable.

Every source goes to the recipe for its suffix (tools/assets/recipes/); assets/README.md describes the rules.
"""

import argparse
import concurrent.futures
import hashlib
import importlib
import json
import os
import shutil
import sys
import tempfile
import time
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

from recipes import RecipeError  # noqa: E402

# Beside the output folder, not in it: the package holds only what the game loads.
STATE_SUFFIX = '.state.json'
STATE_VERSION = 1
# Files beside the sources that are never sources themselves.
IGNORED_SUFFIXES = ('.md',)
IGNORED_NAMES = ('CMakeLists.txt',)


class Recipe:
    def __init__(self, name, module, code_hash):
        self.name = name
        self.module = module
        self.code_hash = code_hash


def file_hash(path):
    h = hashlib.sha256()
    with open(path, 'rb') as f:
        for block in iter(lambda: f.read(1 << 20), b''):
            h.update(block)
    return h.hexdigest()


def load_recipes():
    """Returns {suffix: Recipe}. A helper module's code counts towards every recipe's code hash."""
    folder = HERE / 'recipes'
    modules = {}
    helpers = hashlib.sha256()
    for path in sorted(folder.glob('*.py')):
        if path.stem == '__init__':
            helpers.update(path.read_bytes())
            continue
        module = importlib.import_module('recipes.' + path.stem)
        if hasattr(module, 'SUFFIXES'):
            modules[path.stem] = (module, path)
        else:
            helpers.update(path.name.encode() + b'\0' + path.read_bytes())
    by_suffix = {}
    for name, (module, path) in sorted(modules.items()):
        code = hashlib.sha256(helpers.digest() + path.read_bytes()).hexdigest()
        for suffix in module.SUFFIXES:
            if suffix in by_suffix:
                sys.exit(f'build.py: recipes {by_suffix[suffix].name} and {name} both claim {suffix}')
            by_suffix[suffix] = Recipe(name, module, code)
    return by_suffix


def recipe_for(name, recipes):
    matches = [s for s in recipes if name.endswith(s) and len(name) > len(s)]
    return recipes[max(matches, key=len)] if matches else None


def walk_sources(root, recipes, errors):
    """Yields (path, recipe) for every source under root, in a stable order."""
    for folder, dirs, files in os.walk(root):
        dirs[:] = sorted(d for d in dirs if not d.startswith(('_', '.')))
        for name in sorted(files):
            if name.startswith(('_', '.')) or name.endswith(IGNORED_SUFFIXES) or name in IGNORED_NAMES:
                continue
            path = Path(folder) / name
            recipe = recipe_for(name, recipes)
            if recipe is None:
                errors.append(f'{path}: no recipe builds files ending like this '
                              f'(known: {", ".join(sorted(recipes))})')
            else:
                yield path, recipe


def valid_output_name(name):
    return isinstance(name, str) and name and '/' not in name and not name.startswith('.')


def source_key(path, rel, recipe, inputs):
    h = hashlib.sha256()
    h.update(f'{recipe.name}\0{recipe.code_hash}\0{rel}\0{file_hash(path)}\0'.encode())
    for extra in sorted(str(p) for p in inputs):
        digest = file_hash(extra) if os.path.isfile(extra) else 'missing'
        h.update(f'{extra}\0{digest}\0'.encode())
    return h.hexdigest()


def build_one(recipe_name, source, outputs, scratch):
    """Runs in a worker: builds one source into its own staging folder. Returns an error message or None."""
    module = importlib.import_module('recipes.' + recipe_name)
    stage = Path(scratch) / 'out'
    tmp = Path(scratch) / 'tmp'
    stage.mkdir(parents=True)
    tmp.mkdir()
    try:
        module.build(Path(source), stage, tmp)
    except RecipeError as e:
        return str(e)
    except Exception as e:  # a recipe's own fault must still name the source
        return f'recipe {recipe_name} failed: {type(e).__name__}: {e}'
    made = sorted(p.name for p in stage.iterdir())
    missing = sorted(set(outputs) - set(made))
    extra = sorted(set(made) - set(outputs))
    if missing or extra:
        return (f'recipe {recipe_name} broke its contract: '
                f'missing {missing or "nothing"}, unexpected {extra or "nothing"}')
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--source', required=True, type=Path, help='folder of text sources (assets/)')
    parser.add_argument('--out', required=True, type=Path, help='flat output folder (build/assets/)')
    parser.add_argument('--jobs', type=int, default=os.cpu_count() or 1, help='parallel builds (default: CPUs)')
    args = parser.parse_args()
    started = time.monotonic()

    recipes = load_recipes()
    source_root = args.source
    out = args.out
    out.mkdir(parents=True, exist_ok=True)
    state_path = out.parent / (out.name + STATE_SUFFIX)
    try:
        state = json.loads(state_path.read_text())
        if state.get('version') != STATE_VERSION:
            state = {}
    except (OSError, ValueError):
        state = {}
    old = state.get('sources', {})

    errors = []
    plans = []  # (rel, path, recipe, outputs, key)
    owners = {}  # output name -> [rel]
    broken = set()  # sources that could not even name their outputs
    for path, recipe in walk_sources(source_root, recipes, errors):
        rel = path.relative_to(source_root).as_posix()
        try:
            outputs = list(recipe.module.outputs(path))
            inputs = list(recipe.module.inputs(path))
        except RecipeError as e:
            errors.append(f'{path}: {e}')
            broken.add(rel)
            continue
        except Exception as e:
            errors.append(f'{path}: recipe {recipe.name} failed: {type(e).__name__}: {e}')
            broken.add(rel)
            continue
        bad = [o for o in outputs if not valid_output_name(o)]
        if bad or not outputs or len(set(outputs)) != len(outputs):
            errors.append(f'{path}: recipe {recipe.name} gave bad output names {outputs}')
            broken.add(rel)
            continue
        for o in outputs:
            owners.setdefault(o, []).append(rel)
        plans.append((rel, path, recipe, outputs, source_key(path, rel, recipe, inputs)))

    clashing = set()
    for name, rels in sorted(owners.items()):
        if len(rels) > 1:
            errors.append(f'{name} is made by more than one source: ' + ', '.join(str(source_root / r) for r in rels))
            clashing.update(rels)
    plans = [p for p in plans if p[0] not in clashing]

    stale, current = [], 0
    for plan in plans:
        rel, _, _, outputs, key = plan
        entry = old.get(rel)
        if entry and entry.get('key') == key and all((out / o).is_file() for o in outputs):
            current += 1
        else:
            stale.append(plan)

    # Start from the old state so that a failed source keeps owning (and later cleaning) its old outputs.
    new = {rel: old[rel] for rel, *_ in plans if rel in old}
    for rel in clashing | broken:
        if rel in old:
            new[rel] = dict(old[rel], key='')
    wanted = set(owners)
    built = removed = 0
    scratch_root = out / '.tmp'
    shutil.rmtree(scratch_root, ignore_errors=True)
    scratch_root.mkdir()
    try:
        with concurrent.futures.ProcessPoolExecutor(max_workers=max(1, args.jobs)) as pool:
            futures = {}
            for i, (rel, path, recipe, outputs, key) in enumerate(stale):
                scratch = tempfile.mkdtemp(prefix=f'{i}-', dir=scratch_root)
                futures[pool.submit(build_one, recipe.name, str(path), outputs, scratch)] = (rel, path, outputs,
                                                                                          key, scratch)
            for future in concurrent.futures.as_completed(futures):
                rel, path, outputs, key, scratch = futures[future]
                try:
                    message = future.result()
                except Exception as e:
                    message = f'worker failed: {type(e).__name__}: {e}'
                if message:
                    errors.append(f'{path}: {message}')
                    if rel in new:
                        new[rel] = dict(new[rel], key='')
                    continue
                for o in outputs:
                    os.replace(Path(scratch) / 'out' / o, out / o)
                previous = set(new.get(rel, {}).get('outputs', []))
                for gone in previous - wanted:
                    if (out / gone).is_file():
                        (out / gone).unlink()
                        removed += 1
                new[rel] = {'key': key, 'outputs': outputs}
                built += 1
    finally:
        shutil.rmtree(scratch_root, ignore_errors=True)

    # Outputs of sources that are gone, or that no longer make them.
    for rel, entry in old.items():
        if rel in new:
            continue
        for o in entry.get('outputs', []):
            if o not in wanted and (out / o).is_file():
                (out / o).unlink()
                removed += 1

    tmp_state = state_path.with_suffix('.tmp')
    tmp_state.write_text(json.dumps({'version': STATE_VERSION, 'sources': new}, indent=1, sort_keys=True))
    os.replace(tmp_state, state_path)

    seconds = time.monotonic() - started
    summary = f'assets: built {built}, up to date {current}'
    if removed:
        summary += f', removed {removed}'
    if errors:
        summary += f', failed {len(errors)}'
    print(f'{summary} ({seconds:.1f} s)')
    for e in errors:
        print(f'error: {e}', file=sys.stderr)
    return 1 if errors else 0


if __name__ == '__main__':
    sys.exit(main())
