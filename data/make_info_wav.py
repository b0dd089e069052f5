#!/usr/bin/env python3
"""Writes Sounds/info.wav, the sound that comes with an information message.

A soft two-note chime (E6 then B6, a fifth apart), each note a sine with a quieter octave
and a short attack, fading out exponentially; 22,050 Hz, 16-bit mono PCM, about 0.4 s.
The notes overlap a little so the chime rings as one sound, and the level stays well
below full scale so it never startles.

Run: python3 data/make_info_wav.py   (writes data/Sounds/info.wav beside this script)
"""

import math
import struct
import wave
from pathlib import Path

RATE = 22050
LENGTH = 0.42          # seconds
PEAK = 0.32            # of full scale
NOTES = [              # (start s, frequency Hz, decay s, level)
    (0.000, 1318.5, 0.10, 1.0),
    (0.085, 1975.5, 0.12, 0.8),
]
ATTACK = 0.006         # seconds


def sample(t):
    value = 0.0
    for start, frequency, decay, level in NOTES:
        local = t - start
        if local < 0:
            continue
        envelope = min(1.0, local / ATTACK) * math.exp(-local / decay)
        tone = math.sin(2 * math.pi * frequency * local) + 0.25 * math.sin(4 * math.pi * frequency * local)
        value += level * envelope * tone / 1.25
    return value


def main():
    count = int(RATE * LENGTH)
    values = [sample(i / RATE) for i in range(count)]
    scale = PEAK / max(abs(v) for v in values)
    frames = b"".join(struct.pack("<h", round(v * scale * 32767)) for v in values)
    target = Path(__file__).resolve().parent / "Sounds" / "info.wav"
    target.parent.mkdir(exist_ok=True)
    with wave.open(str(target), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


if __name__ == "__main__":
    main()
