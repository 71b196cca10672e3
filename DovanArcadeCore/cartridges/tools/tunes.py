"""Reads .tunes files into the tracks that runtime/Sound.c plays. The README describes the notation."""

import re

VOICES = ("harmony", "lead", "bass", "drums")
HOLD, REST, FIRST_NOTE, END = 0, 1, 2, 255
DRUMS = ("kick", "snare", "hat", "crash", "boom")
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
LOWEST_OCTAVE, LOWEST_HERTZ, NOTE_COUNT = 2, 65.406, 84


def step(word):
    if word in (".", "-"):
        return HOLD if word == "." else REST
    if word in DRUMS:
        return FIRST_NOTE + DRUMS.index(word)
    if not (note := re.fullmatch(r"([A-G])([#b]?)([2-7])", word)):
        raise KeyError(word)
    accidental = {"": 0, "#": 1, "b": -1}[note[2]]
    return FIRST_NOTE + (int(note[3]) - LOWEST_OCTAVE) * 12 + SEMITONES[note[1]] + accidental


def note_periods():
    return [round(2048 - 131072 / (LOWEST_HERTZ * 2 ** (note / 12))) for note in range(NOTE_COUNT)]


class Tune:
    def __init__(self, repeats, frames_per_step):
        self.repeats, self.frames_per_step = repeats, frames_per_step
        self.tracks = {voice: [] for voice in VOICES}


class Tunes:
    def __init__(self):
        self.named = {}
        self.current = None

    def read(self, text):
        command, *words = text.replace("|", " ").split()
        if command in ("song", "jingle", "effect"):
            self.current = self.named[words[0] + command.title()] = Tune(command == "song", int(words[1]))
        else:
            self.current.tracks["harmony" if command == "tone" else command] += map(step, words)
