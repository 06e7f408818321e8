#!/usr/bin/env python3
"""Makes the house's sound effects and music loop as small 16-bit mono WAV files.

Every sound is built from tones, noise and envelopes, so anyone can change one here and run
`scripts/make-sounds.py` again; the files land in content/sounds/. Only the standard library is
used, and a fixed seed makes the output the same on every run.
"""

import math
import random
import struct
import wave
from pathlib import Path

RATE = 22050
OUT = Path(__file__).resolve().parent.parent / "content" / "sounds"
TAU = 2 * math.pi


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def mix_into(track, sound, at_seconds, gain=1.0):
    start = int(at_seconds * RATE)
    if len(track) < start + len(sound):
        track.extend([0.0] * (start + len(sound) - len(track)))
    for i, s in enumerate(sound):
        track[start + i] += s * gain
    return track


def envelope(n, attack, decay_rate):
    """Linear attack over `attack` seconds, then exponential decay at `decay_rate` per second."""
    a = max(1, int(attack * RATE))
    return [i / a if i < a else math.exp(-decay_rate * (i - a) / RATE) for i in range(n)]


def tone(frequency, seconds, partials=((1, 1.0),), attack=0.005, decay=6.0, glide=None):
    """A note of harmonic or inharmonic partials (ratio, weight); glide(t) scales the pitch."""
    n = int(seconds * RATE)
    env = envelope(n, attack, decay)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = frequency * (glide(t) if glide else 1.0)
        phase += TAU * f / RATE
        s = sum(w * math.sin(phase * r) for r, w in partials)
        out.append(s * env[i])
    return out


def noise(seconds, rng, decay=10.0, smooth=0.0, attack=0.001):
    """White noise through a one-pole low-pass (smooth near 1 is darker), with an envelope."""
    n = int(seconds * RATE)
    env = envelope(n, attack, decay)
    out, last = [], 0.0
    for i in range(n):
        last = smooth * last + (1 - smooth) * rng.uniform(-1, 1)
        out.append(last * env[i])
    return out


def high_pass(sound, amount=0.9):
    out, last_in, last_out = [], 0.0, 0.0
    for s in sound:
        last_out = amount * (last_out + s - last_in)
        last_in = s
        out.append(last_out)
    return out


def normalise(sound, peak):
    top = max(1e-9, max(abs(s) for s in sound))
    return [s * peak / top for s in sound]


def fade_out(sound, seconds=0.01):
    n = min(len(sound), int(seconds * RATE))
    for i in range(n):
        sound[len(sound) - 1 - i] *= i / n
    return sound


def bump(rng, pitch):
    """A soft thud: a falling low tone with a dull knock of noise."""
    body = tone(pitch, 0.3, ((1, 1.0), (2, 0.3)), attack=0.002, decay=14,
                glide=lambda t: 1.0 - 0.45 * min(1.0, t / 0.12))
    knock = noise(0.08, rng, decay=40, smooth=0.85)
    return normalise(mix_into(body, knock, 0, 0.8), 0.8)


def glass_break(rng):
    """Shattering glass: a bright crack, then a scatter of high tinkles over bright noise."""
    track = high_pass(noise(0.7, rng, decay=7, smooth=0.1), 0.95)
    for _ in range(14):
        f = rng.uniform(2500, 6500)
        mix_into(track, tone(f, 0.25, ((1, 1.0), (2.7, 0.3)), attack=0.001, decay=22),
                 rng.uniform(0.0, 0.4), rng.uniform(0.2, 0.5))
    return normalise(track, 0.85)


def clink(base):
    """Two glasses touching: inharmonic bell partials that ring briefly."""
    return normalise(tone(base, 0.45, ((1, 1.0), (1.51, 0.6), (2.76, 0.3)),
                          attack=0.001, decay=12), 0.7)


def tin(rng):
    """A tin can knocked over: a hollow metallic ring with a rattle."""
    ring = tone(620, 0.5, ((1, 1.0), (1.73, 0.7), (2.41, 0.5), (3.9, 0.2)), attack=0.001, decay=9)
    rattle = noise(0.15, rng, decay=25, smooth=0.4)
    return normalise(mix_into(ring, rattle, 0, 0.4), 0.75)


def meow():
    """A cat's meow: a voiced tone whose pitch rises and falls and whose vowel opens ("mi-aow")."""
    seconds = 0.75
    n = int(seconds * RATE)
    out, phase = [], 0.0
    for i in range(n):
        t = i / RATE
        f0 = 480 + 300 * math.sin(math.pi * min(1.0, t / seconds) ** 0.8)
        phase += TAU * f0 / RATE
        opening = math.sin(math.pi * t / seconds)
        s = 0.0
        for h in range(1, 9):
            # Formant weighting: the second and third harmonics grow as the mouth opens.
            weight = (1.0 / h) * (1.0 + 1.5 * opening * (h in (2, 3, 4)))
            s += weight * math.sin(phase * h)
        env = min(1.0, t / 0.04) * min(1.0, (seconds - t) / 0.15)
        out.append(s * env)
    return normalise(out, 0.7)


def purr(rng):
    """A purr: dark noise pulsed 26 times a second, breathing in and out."""
    seconds = 1.6
    grain = noise(seconds, rng, decay=0.0, smooth=0.92)
    out = []
    for i, s in enumerate(grain):
        t = i / RATE
        pulse = 0.5 + 0.5 * math.sin(TAU * 26 * t)
        breath = 0.6 + 0.4 * math.sin(TAU * t / seconds * 2 - math.pi / 2)
        edge = min(1.0, t / 0.1) * min(1.0, (seconds - t) / 0.2)
        out.append(s * pulse ** 2 * breath * edge)
    return normalise(out, 0.6)


def coin():
    """A coin: two quick bright notes, the second higher."""
    square = ((1, 1.0), (3, 0.33), (5, 0.2))
    track = tone(988, 0.08, square, attack=0.002, decay=4)
    mix_into(track, tone(1319, 0.3, square, attack=0.002, decay=9), 0.07)
    return normalise(fade_out(track), 0.6)


def diamond():
    """A diamond: a sparkling rising arpeggio of bell notes."""
    track = []
    for k, f in enumerate((1047, 1319, 1568, 2093, 2637)):
        mix_into(track, tone(f, 0.5, ((1, 1.0), (2.0, 0.4), (3.01, 0.2)), attack=0.002, decay=8),
                 k * 0.06)
    return normalise(fade_out(track), 0.65)


def click():
    """A button click: a very short woody tick."""
    return normalise(tone(1500, 0.04, ((1, 1.0), (2.3, 0.5)), attack=0.0005, decay=120), 0.5)


def mission_complete():
    """A mission done: a short fanfare climbing to a held major chord."""
    brass = ((1, 1.0), (2, 0.5), (3, 0.3), (4, 0.15))
    track = []
    for k, f in enumerate((523, 659, 784)):
        mix_into(track, tone(f, 0.2, brass, attack=0.01, decay=8), k * 0.11)
    for f in (523, 659, 784, 1047):
        mix_into(track, tone(f, 0.9, brass, attack=0.02, decay=3), 0.36, 0.5)
    return normalise(fade_out(track, 0.05), 0.75)


def music_loop():
    """A cheerful loop of 8 seconds at 120 beats a minute: bass, soft chords and a tune over
    C, A minor, F and G. Every note ends inside the loop, so it repeats without a seam."""
    beat = 0.5
    track = silence(16 * beat)
    chords = [(48, 52, 55), (45, 48, 52), (41, 45, 48), (43, 47, 50)]
    tune = [72, 74, 76, 79, 76, 74, 72, None, 72, 76, 77, 81, 79, 77, 76, 74]

    def hz(midi):
        return 440.0 * 2 ** ((midi - 69) / 12)

    for bar, chord in enumerate(chords):
        start = bar * 4 * beat
        for step in range(4):
            mix_into(track, tone(hz(chord[0] - 12), beat * 0.9, ((1, 1.0), (2, 0.4)),
                                 attack=0.01, decay=5), start + step * beat, 0.5)
        for note in chord:
            mix_into(track, tone(hz(note), 4 * beat * 0.95, ((1, 1.0), (2, 0.25), (3, 0.1)),
                                 attack=0.15, decay=0.9), start, 0.16)
    for step, note in enumerate(tune):
        if note is not None:
            mix_into(track, tone(hz(note), beat * 0.9, ((1, 1.0), (2, 0.2), (4, 0.05)),
                                 attack=0.01, decay=4), step * beat, 0.35)
    return normalise(track[: int(16 * beat * RATE)], 0.45)


def write(name, sound):
    OUT.mkdir(parents=True, exist_ok=True)
    with wave.open(str(OUT / name), "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(RATE)
        f.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32767))
                               for s in sound))


def main():
    rng = random.Random(2026)
    write("Bump1.wav", bump(rng, 95))
    write("Bump2.wav", bump(rng, 120))
    write("GlassBreak.wav", glass_break(rng))
    write("Clink.wav", clink(2600))
    write("Tin.wav", tin(rng))
    write("Meow.wav", meow())
    write("Purr.wav", purr(rng))
    write("Coin.wav", coin())
    write("Diamond.wav", diamond())
    write("Click.wav", click())
    write("MissionComplete.wav", mission_complete())
    write("MusicLoop.wav", music_loop())


if __name__ == "__main__":
    main()
