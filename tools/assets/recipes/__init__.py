"""Recipes: each module here turns one kind of source file under assets/ into the files the game loads.

A module with SUFFIXES is a recipe; a module without is a helper that recipes share (the build counts a helper's code
as part of every recipe, so changing one rebuilds everything). The contract is written down in assets/README.md.
"""


class RecipeError(Exception):
    """A source that cannot be built. The message says what is wrong; the build adds the source's path."""
