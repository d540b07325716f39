#!/usr/bin/env python3
"""Writes content/Sound/Ambient.wav: four slow chords under a few soft chimes, looping without a seam."""

import math
import pathlib
import random
import struct
import wave

RATE = 16000
CHORD_SECONDS = 8
CHORDS = [(48, 55, 64, 71), (45, 52, 60, 67), (41, 53, 60, 69), (43, 55, 62, 69)]  # MIDI notes
CHIME_NOTES = (72, 74, 76, 79, 81, 84)
LENGTH = RATE * CHORD_SECONDS * len(CHORDS)
PEAK = 0.5


def add_note(samples, note, start, seconds, envelope):
    """Whatever rings past the end wraps round to the start, which is what hides the seam."""
    step = 2 * math.pi * 440 * 2 ** ((note - 69) / 12) / RATE
    first, count = int(start * RATE), int(seconds * RATE)
    for index in range(count):
        tone = math.sin(step * index) + 0.2 * math.sin(2.003 * step * index)
        samples[(first + index) % LENGTH] += tone * envelope(index / count)


def swell(t):
    return math.sin(math.pi * t) ** 2


def chime(t):
    return 0.7 * min(t * 150, 1) * (1 - t) ** 5


def main():
    samples = [0.0] * LENGTH
    for number, chord in enumerate(CHORDS):
        for note in chord:
            add_note(samples, note, number * CHORD_SECONDS, 1.75 * CHORD_SECONDS, swell)

    chance = random.Random(7)
    for beat in range(LENGTH // RATE):
        if chance.random() < 0.55:
            add_note(samples, chance.choice(CHIME_NOTES), beat, 4, chime)

    gain = PEAK * 32767 / max(map(abs, samples))
    target = pathlib.Path(__file__).resolve().parent.parent / "content/Sound/Ambient.wav"
    with wave.open(str(target), "wb") as output:
        output.setparams((1, 2, RATE, LENGTH, "NONE", ""))
        output.writeframes(struct.pack(f"<{LENGTH}h", *(round(sample * gain) for sample in samples)))


if __name__ == "__main__":
    main()
