"""Chooses the palettes of a background picture: the console shows four colors to a tile, from seven palettes."""

import functools
import itertools
from collections import Counter

PALETTE_COUNT = 7
PALETTE_SIZE = 4
REFINEMENTS = 4


class PaletteChooser:
    def __init__(self, colors):
        self.distance = {(a, b): sum(weight * (p - q) ** 2 for weight, p, q in zip((3, 4, 2), colors[a], colors[b]))
                         for a in colors for b in colors}

    def nearest(self, color, palette):
        return min(palette, key=lambda candidate: self.distance[color, candidate])

    def error(self, usage, palette):
        return sum(count * self.distance[color, self.nearest(color, palette)]
                   for color, count in usage if color not in palette)

    @functools.cache
    def fit(self, usage):
        """The four colors that serve these (color, count) pairs best, and what is lost by them."""
        palette = tuple(color for color, _ in usage)
        while len(palette) > PALETTE_SIZE:
            palette = min(itertools.combinations(palette, len(palette) - 1), key=lambda kept: self.error(usage, kept))
        return palette, self.error(usage, palette)

    def best(self, cell, palettes):
        usage = tally([Counter(cell).items()])
        return min(palettes, key=lambda palette: self.error(usage, palette))

    def choose(self, cells):
        """Merges the tiles' color sets, cheapest first, then lets each tile move to the palette that suits it."""
        def merging_cost(pair):
            return self.fit(tally(pair))[1] - self.fit(pair[0])[1] - self.fit(pair[1])[1], -shared_colors(*pair)

        groups = grouped(cells, frozenset)
        cached_cost = functools.cache(merging_cost)
        while len(groups) > PALETTE_COUNT:
            pair = min(itertools.combinations(groups, 2), key=cached_cost)
            groups = [group for group in groups if group not in pair] + [tally(pair)]
        for _ in range(REFINEMENTS):
            palettes = [self.fit(group)[0] for group in groups]
            groups = grouped(cells, functools.partial(self.best, palettes=palettes))
        return [self.fit(group)[0] for group in groups]


def tally(usages):
    total = Counter()
    for usage in usages:
        total.update(dict(usage))
    return tuple(sorted(total.items()))


def shared_colors(first, second):
    first, second = set(dict(first)), set(dict(second))
    return len(first & second) / min(len(first), len(second))


def grouped(cells, key):
    groups = {}
    for cell, count in Counter(cells).items():
        groups.setdefault(key(cell), []).append(Counter(cell * count).items())
    return [tally(usages) for usages in groups.values()]
