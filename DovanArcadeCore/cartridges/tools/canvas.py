"""A grid of color names to draw on, and the shapes that can be drawn. A shape is a list of (x, y) points."""

import struct
import zlib

LOOP_WIDTH = 256
DITHER = ((0, 8, 2, 10), (12, 4, 14, 6), (3, 11, 1, 9), (15, 7, 13, 5))
SIDES = ((0, -1), (1, 0), (0, 1), (-1, 0))


class Canvas:
    """None is transparent. A canvas as wide as the console's background wraps around, as that does."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.rows = [[None] * width for _ in range(height)]

    def get(self, x, y):
        return self.rows[y][x] if 0 <= x < self.width and 0 <= y < self.height else None

    def set(self, x, y, color, only_on=None):
        if self.width == LOOP_WIDTH:
            x %= LOOP_WIDTH
        if 0 <= x < self.width and 0 <= y < self.height and (not only_on or self.rows[y][x] in only_on):
            self.rows[y][x] = color

    def points(self):
        return [(x, y) for y, row in enumerate(self.rows) for x, color in enumerate(row) if color]

    def cell(self, left, top, height=8):
        return tuple(self.get(left + x, top + y) for y in range(height) for x in range(8))

    def mirrored(self):
        copy = Canvas(self.width, self.height)
        copy.rows = [row[::-1] for row in self.rows]
        return copy

    def doubled(self):
        """Twice the size, with the steps of diagonal edges filled in."""
        big = Canvas(self.width * 2, self.height * 2)
        for x, y in box(0, 0, big.width, big.height):
            column, row, dx, dy = x // 2, y // 2, x % 2 * 2 - 1, y % 2 * 2 - 1
            beside, above = self.get(column + dx, row), self.get(column, row + dy)
            is_corner = beside == above and beside not in (self.get(column - dx, row), self.get(column, row - dy))
            big.rows[y][x] = beside if is_corner else self.get(column, row)
        return big

    def png(self, colors, scale):
        def chunk(kind, body):
            return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

        index = {name: number for number, name in enumerate([None, *colors])}
        lines = ((b"\0" + b"".join(bytes([index[color]]) * scale for color in row)) * scale for row in self.rows)
        return b"".join((
            b"\x89PNG\r\n\x1a\n",
            chunk(b"IHDR", struct.pack(">IIBBBBB", self.width * scale, self.height * scale, 8, 3, 0, 0, 0)),
            chunk(b"PLTE", bytes(part for color in [(128, 128, 128), *colors.values()] for part in color)),
            chunk(b"IDAT", zlib.compress(b"".join(lines), 9)),
            chunk(b"IEND", b"")))


def box(left, top, width, height, radius=0):
    def is_inside(x, y):
        dx = max(radius - x - 0.5, x + 0.5 - width + radius, 0)
        dy = max(radius - y - 0.5, y + 0.5 - height + radius, 0)
        return dx * dx + dy * dy <= radius * radius * 0.9

    return [(left + x, top + y) for y in range(height) for x in range(width) if not radius or is_inside(x, y)]


def oval(left, top, width, height):
    return [(left + x, top + y) for x, y in box(0, 0, width, height)
            if ((2 * x + 1 - width) / width) ** 2 + ((2 * y + 1 - height) / height) ** 2 <= 0.98]


def dots(*numbers):
    return list(zip(numbers[::2], numbers[1::2]))


def line(*numbers):
    corners, points = dots(*numbers), []
    for (x0, y0), (x1, y1) in zip(corners, corners[1:]):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        points += [(x0 + round((x1 - x0) * step / steps), y0 + round((y1 - y0) * step / steps))
                   for step in range(steps + 1)]
    return points


def polygon(*numbers):
    corners, points = dots(*numbers), []
    for y in range(min(numbers[1::2]), max(numbers[1::2])):
        crossings = sorted(int(x0 + (x1 - x0) * (y + 0.5 - y0) / (y1 - y0) + 1000.5) - 1000
                           for (x0, y0), (x1, y1) in zip(corners, corners[1:] + corners) if (y0 <= y) != (y1 <= y))
        points += [(x, y) for start, end in dots(*crossings) for x in range(start, end)]
    return points


def scatter(left, top, width, height, count):
    """Points that look random but are the same in every build."""
    seeds = (zlib.crc32(b"%d" % zlib.crc32(b"%d %d %d" % (number, top, count))) for number in range(count))
    return [(left + seed % width, top + seed // 65536 % height) for seed in seeds]


def border(canvas):
    return [(x + dx, y + dy) for x, y in canvas.points() for dx, dy in SIDES if not canvas.get(x + dx, y + dy)]


def dithered(stops, x, y, top, bottom):
    """The color at a point of a vertical blend: flat bands with dithered seams."""
    position = (y - top) / max(bottom - top, 1) * (len(stops) - 1)
    band = min(int(position), len(stops) - 2)
    blend = (position - band - 0.5) * 2.5 + 0.5
    return stops[band + (round(blend * 4) * 4 > DITHER[y % 4][x % 4])]
