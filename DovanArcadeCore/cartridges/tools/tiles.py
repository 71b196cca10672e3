"""Turns canvases into the console's tiles, maps and objects. The layout of video memory is that of runtime/Video.c."""

import itertools

from canvas import Canvas
from palettes import PALETTE_COUNT, PALETTE_SIZE, PaletteChooser

MAP_COLUMNS = 32
PICTURE_TILES_IN_BANK_1 = 256
PICTURE_TILES = 320
FONT_TILES = 192
SPRITE_CELLS_PER_BANK = 64
IN_BANK_1 = 0x08
MIRRORED = 0x20
# The panel's background is not color 0, so that it covers sprites.
PANEL_PALETTE = ("red", "ink", "cream", "gold")


def bitplanes(indexes):
    rows = (indexes[start:start + 8] for start in range(0, len(indexes), 8))
    return bytes(sum((index >> plane & 1) << 7 - x for x, index in enumerate(row)) for row in rows for plane in (0, 1))


def mirrored(indexes):
    return tuple(indexes[position ^ 7] for position in range(len(indexes)))


def color_words(palettes, count, colors):
    palettes = list(palettes) + [()] * (count - len(palettes))
    names = (name for palette in palettes for name in (*palette, *["ink"] * PALETTE_SIZE)[:PALETTE_SIZE])
    return [sum(part >> 3 << 5 * place for place, part in enumerate(colors[name])) for name in names]


class TileSet:
    """Keeps each distinct tile once; a mirror image costs nothing."""

    def __init__(self, name, capacity):
        self.name, self.capacity, self.numbers = name, capacity, {}

    def add(self, indexes):
        if indexes not in self.numbers and mirrored(indexes) in self.numbers:
            return self.numbers[mirrored(indexes)], MIRRORED
        if self.numbers.setdefault(indexes, len(self.numbers)) >= self.capacity:
            raise SystemExit(f"{self.name}: more than {self.capacity} distinct tiles")
        return self.numbers[indexes], 0

    def data(self):
        return b"".join(map(bitplanes, self.numbers))


class Picture:
    def __init__(self, name, image, colors):
        chooser = PaletteChooser(colors)
        cells = {(left, top): tuple(color or "ink" for color in image.cell(left, top))
                 for top in range(0, image.height, 8) for left in range(0, image.width, 8)}
        palettes = chooser.choose(cells.values())
        self.colors = color_words(palettes, PALETTE_COUNT, colors)
        self.tiles = TileSet(name, PICTURE_TILES)
        self.rows = image.height // 8
        self.map, self.attributes = bytearray(MAP_COLUMNS * self.rows), bytearray(MAP_COLUMNS * self.rows)
        self.preview = Canvas(image.width, image.height)
        for (left, top), cell in cells.items():
            palette = chooser.best(cell, palettes)
            shown = [chooser.nearest(color, palette) for color in cell]
            number, flags = self.tiles.add(tuple(map(palette.index, shown)))
            is_in_bank_1 = number < PICTURE_TILES_IN_BANK_1
            place = top // 8 * MAP_COLUMNS + left // 8
            self.map[place] = (number + (0 if is_in_bank_1 else FONT_TILES) + 128) % 256
            self.attributes[place] = palettes.index(palette) | flags | (IN_BANK_1 if is_in_bank_1 else 0)
            for position, color in enumerate(shown):
                self.preview.set(left + position % 8, top + position // 8, color)


class SpriteSheet:
    """Cuts sprites into objects of 8 by 16 pixels, stacked where one palette's three colors are not enough."""

    def __init__(self, palettes):
        self.palettes = palettes
        self.tiles = TileSet("sprites", 2 * SPRITE_CELLS_PER_BANK)

    def covering_palettes(self, name, wanted):
        choices = (choice for size in range(4) for choice in itertools.combinations(self.palettes, size))
        for choice in choices:
            if wanted <= set(itertools.chain(*choice)):
                return choice
        raise SystemExit(f"{name}: no three sprite palettes hold {sorted(wanted)}")

    def add(self, name, image):
        """The sprite's objects as (y, x, tile, attributes), placed around its center."""
        objects = []
        for top, left in itertools.product(range(0, image.height, 16), range(0, image.width, 8)):
            cell = image.cell(left, top, 16)
            for palette in self.covering_palettes(name, set(cell) - {None}):
                number, flags = self.tiles.add(tuple(palette.index(c) + 1 if c in palette else 0 for c in cell))
                bank, place = divmod(number, SPRITE_CELLS_PER_BANK)
                objects.append(((top - image.height // 2 + 16) % 256, (left - image.width // 2 + 8) % 256, place * 2,
                                self.palettes.index(palette) | flags | bank * IN_BANK_1))
        return objects


def font_tiles(art):
    """ASCII from the space on, twice: plain and highlighted."""
    tiles = b""
    for swaps, code in itertools.product(({None: "ink"}, {None: "ink", "cream": "gold"}), range(32, 128)):
        character = chr(code) if chr(code) in art.glyphs else " "
        margin = (8 - art.glyph_width(character)) // 2
        cell = art.glyphs[character].cell(-margin, 0)
        tiles += bitplanes([PANEL_PALETTE.index(swaps.get(color, color)) for color in cell])
    return tiles
