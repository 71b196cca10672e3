"""Reads .art files. The README describes their commands."""

import shlex

import canvas
from canvas import Canvas

SHAPES = {"box": canvas.box, "oval": canvas.oval, "dots": canvas.dots, "line": canvas.line,
          "polygon": canvas.polygon, "scatter": canvas.scatter}
KINDS = ("part", "picture", "sprite", "cover")
TEXT_COLOR = "cream"
SPACE_WIDTH = 3


def repetitions(words):
    """The command once for each value of its lists ("1,5,9") and ranges ("0..256/32"), which advance together."""
    def values(word):
        if ".." in word and word[0] in "-0123456789":
            return [str(value) for value in range(*map(int, word.replace("..", "/").split("/")))]
        return word.split(",") if " " not in word else [word]

    columns = [values(word) for word in words]
    return [[column[turn % len(column)] for column in columns] for turn in range(max(map(len, columns)))]


class Art:
    def __init__(self):
        self.colors = {}
        self.letters = {".": None, "#": TEXT_COLOR}
        self.glyphs = {" ": Canvas(SPACE_WIDTH, 8)}
        self.sprite_palettes = []
        self.images = {kind: {} for kind in KINDS}
        self.targets = []
        self.next_row = 0

    def read(self, text):
        if text.startswith("|"):
            return self.add_pixels(text[1:].split())
        command, *words = shlex.split(text)
        if command == "color":
            self.letters[words[0]] = words[1]
            self.colors[words[1]] = tuple(bytes.fromhex(words[2]))
        elif command == "palette":
            self.sprite_palettes.append([self.color(word) for word in words])
        elif command == "glyphs":
            self.targets, self.next_row = [Canvas(8, 8) for _ in words[0]], 0
            self.glyphs.update(zip(words[0], self.targets))
        elif command in KINDS:
            self.targets, self.next_row = [Canvas(int(words[1]), int(words[2])) for _ in words[0].split(",")], 0
            self.images[command].update(zip(words[0].split(","), self.targets))
        else:
            only_on = {self.color(name) for word in words if word.startswith("on:") for name in word[3:].split("+")}
            for arguments in repetitions([word for word in words if not word.startswith("on:")]):
                for target in self.targets:
                    for (x, y), color in self.strokes(target, command, arguments):
                        target.set(x, y, color, only_on)

    def add_pixels(self, groups):
        for target, group in zip(self.targets, groups, strict=True):
            for x, letter in enumerate(group):
                target.set(x, self.next_row, self.letters[letter])
        self.next_row += 1

    def color(self, name):
        if name != "none" and name not in self.colors:
            raise KeyError(name)
        return None if name == "none" else name

    def strokes(self, target, command, arguments):
        """The points that a drawing command sets, with their colors."""
        if command == "put":
            return self.stamp(*arguments)
        paint, *arguments = arguments
        if command == "text":
            points = self.lettering(target, *arguments)
        elif command == "fill":
            points = canvas.box(0, 0, target.width, target.height)
        elif command == "outline":
            points = canvas.border(target)
        elif command == "shadow":
            moved = ((x + int(arguments[0]), y + int(arguments[1])) for x, y in target.points())
            points = [point for point in moved if not target.get(*point)]
        else:
            points = SHAPES[command](*map(int, arguments))
        return self.painted(points, paint)

    def painted(self, points, paint):
        if "/" in paint:
            return [((x, y), self.color(paint[:-1])) for x, y in points if (x + y) % 2]
        stops = [self.color(name) for name in paint.split(">")]
        if len(stops) == 1:
            return [(point, stops[0]) for point in points]
        top, bottom = min(y for _, y in points), max(y for _, y in points)
        return [((x, y), canvas.dithered(stops, x, y, top, bottom)) for x, y in points]

    def stamp(self, name, left, top, *options):
        image = {name: image for kind in reversed(KINDS) for name, image in self.images[kind].items()}[name]
        swaps = {}
        for option in options:
            if "=" in option:
                old, new = map(self.color, option.split("="))
                swaps[old] = new
            else:
                image = {"mirrored": Canvas.mirrored, "doubled": Canvas.doubled}[option](image)
        colored = (((int(left) + x, int(top) + y), image.get(x, y)) for x, y in image.points())
        return [(point, swaps.get(color, color)) for point, color in colored if swaps.get(color, color)]

    def glyph_width(self, character):
        return max((x + 1 for x, _ in self.glyphs[character].points()), default=SPACE_WIDTH)

    def lettering(self, target, left, top, text, doubled=None):
        points, width = [], 0
        for character in text:
            glyph = self.glyphs[character].doubled() if doubled else self.glyphs[character]
            points += [(width + x, y) for x, y in glyph.points()]
            width += (self.glyph_width(character) + 1) * (2 if doubled else 1)
        left = (target.width - width + 1) // 2 if left == "center" else int(left)
        return [(left + x, int(top) + y) for x, y in points]
