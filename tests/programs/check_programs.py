#!/usr/bin/env python3
"""Every program that the build makes, asked for --help, prints its usage and writes nothing; given an option it
does not know, it refuses with its usage and status 2. The game's two hosts, given an assets folder without the
game, say so in one line that names it and end with status 1, having made no window and written no file.

    check_programs.py BUILD_DIR
"""
import os
import pathlib
import subprocess
import sys
import tempfile

NOT_THE_GAME = "/no/such/folder"
# (arguments, status, where the usage or the one line is said)
CASES = [(["--help"], 0, "stdout"), (["--no-such-option"], 2, "stderr")]
WITHOUT_ASSETS = {"snorvale": (["--assets", NOT_THE_GAME], 1), "snorvale-replay": (["--assets", NOT_THE_GAME], 1)}


def programs(build):
    found = sorted(p for p in build.iterdir()
                   if p.name.startswith("snorvale") and not p.suffix and p.is_file() and os.access(p, os.X_OK))
    if not found:
        sys.exit(f"no programs in {build}")
    return found


def run(program, args):
    """Runs the program in an empty folder with an empty home of its own: its status, its output and error, and
    whatever it left in either folder."""
    with tempfile.TemporaryDirectory() as here, tempfile.TemporaryDirectory() as home:
        env = dict(os.environ, HOME=home, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
        env.pop("XDG_DATA_HOME", None)
        try:
            done = subprocess.run([str(program), *args], cwd=here, env=env, capture_output=True, text=True,
                                  stdin=subprocess.DEVNULL, timeout=300)
        except subprocess.TimeoutExpired:
            return None, "", "", ["(it was still running)"]
        left = [str(p) for folder in (here, home) for p in pathlib.Path(folder).rglob("*")]
        return done.returncode, done.stdout, done.stderr, left


def main():
    build = pathlib.Path(sys.argv[1]).resolve()
    failures = []
    found = programs(build)
    for program in found:
        name = program.name
        for args, status, where in CASES:
            what = f"{name} {' '.join(args)}"
            code, out, err, left = run(program, args)
            said = {"stdout": out, "stderr": err}[where]
            if code != status:
                failures.append(f"{what}: status {code}, not {status}\n{out}{err}")
            if not (said.startswith(f"usage: {name}") or f"\nusage: {name}" in said):
                failures.append(f"{what}: no usage on {where}\n{out}{err}")
            if left:
                failures.append(f"{what}: wrote {left}")
        if name in WITHOUT_ASSETS:
            args, status = WITHOUT_ASSETS[name]
            what = f"{name} {' '.join(args)}"
            code, out, err, left = run(program, args)
            lines = (out + err).splitlines()
            if code != status:
                failures.append(f"{what}: status {code}, not {status}")
            if len(lines) != 1 or NOT_THE_GAME not in lines[0]:
                failures.append(f"{what}: {len(lines)} lines, not one that names the folder\n{out}{err}")
            if left:
                failures.append(f"{what}: wrote {left}")
    for failure in failures:
        print(failure)
    print(f"{len(found)} programs ({', '.join(p.name for p in found)}): {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
