#!/usr/bin/env python3
"""Makes the house's sound effects, its interactions' sounds and its music loop as small 16-bit
mono WAV files.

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


def sweep(seconds, frequency, voice):
    """An oscillator whose pitch follows frequency(t): voice(phase, t) gives each sample."""
    out, phase = [], 0.0
    for i in range(int(seconds * RATE)):
        t = i / RATE
        phase += TAU * frequency(t) / RATE
        out.append(voice(phase, t))
    return out


def tone(frequency, seconds, partials=((1, 1.0),), attack=0.005, decay=6.0, glide=None):
    """A note of harmonic or inharmonic partials (ratio, weight); glide(t) scales the pitch."""
    env = envelope(int(seconds * RATE), attack, decay)
    return sweep(seconds, lambda t: frequency * (glide(t) if glide else 1.0),
                 lambda phase, t: env[min(int(t * RATE), len(env) - 1)] *
                 sum(w * math.sin(phase * r) for r, w in partials))


def noise(seconds, rng, decay=10.0, smooth=0.0, attack=0.001):
    """White noise through a one-pole low-pass (smooth near 1 is darker), with an envelope."""
    n = int(seconds * RATE)
    env = envelope(n, attack, decay)
    out, last = [], 0.0
    for i in range(n):
        last = smooth * last + (1 - smooth) * rng.uniform(-1, 1)
        out.append(last * env[i])
    return out


def shaped(sound, loudness):
    """A sound whose loudness follows loudness(t)."""
    return [x * loudness(i / RATE) for i, x in enumerate(sound)]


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


def heartbeat():
    """A racing heart for one second: the low double thump "lub-dub", then a pause; it loops."""
    def thump(pitch, gain):
        return [x * gain for x in tone(pitch, 0.22, ((1, 1.0), (2, 0.25)), attack=0.004,
                                        decay=22, glide=lambda t: 1.0 - 0.3 * min(1.0, t / 0.1))]
    beat = mix_into(silence(0.8), thump(62, 1.0), 0.0)
    beat = mix_into(beat, thump(52, 0.75), 0.24)
    return fade_out(normalise(beat[:int(0.8 * RATE)], 0.9))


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

    def voice(phase, t):
        opening = math.sin(math.pi * t / seconds)
        # Formant weighting: the second to fourth harmonics grow as the mouth opens.
        s = sum((1.0 / h) * (1.0 + 1.5 * opening * (h in (2, 3, 4))) * math.sin(phase * h)
                for h in range(1, 9))
        return s * min(1.0, t / 0.04) * min(1.0, (seconds - t) / 0.15)

    return normalise(sweep(seconds, lambda t: 480 + 300 * math.sin(math.pi * (t / seconds) ** 0.8),
                           voice), 0.7)


def purr(rng):
    """A purr: dark noise pulsed 26 times a second, breathing in and out."""
    seconds = 1.6
    return normalise(shaped(noise(seconds, rng, decay=0.0, smooth=0.92), lambda t:
                            (0.5 + 0.5 * math.sin(TAU * 26 * t)) ** 2 *
                            (0.6 + 0.4 * math.sin(TAU * t / seconds * 2 - math.pi / 2)) *
                            min(1.0, t / 0.1) * min(1.0, (seconds - t) / 0.2)), 0.6)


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


# ---- the house's interactions --------------------------------------------------------------

def speaker_beat(rng):
    """Loud music from a speaker: four booming kicks under a bright chord stab."""
    track = []
    for k in range(4):
        mix_into(track, tone(60, 0.3, ((1, 1.0), (2, 0.3)), attack=0.002, decay=10,
                             glide=lambda t: 1.6 - 0.6 * min(1.0, t / 0.05)), k * 0.5)
        mix_into(track, tone(523, 0.2, ((1, 1.0), (1.26, 0.7), (1.5, 0.6), (2, 0.3)), decay=12),
                 k * 0.5 + 0.25, 0.4)
        mix_into(track, high_pass(noise(0.05, rng, decay=60)), k * 0.5 + 0.25, 0.3)
    return normalise(track, 0.8)


def tv_static(rng):
    """A television snapping on: a high beep, then hissing static."""
    track = tone(1000, 0.12, decay=3)
    mix_into(track, high_pass(noise(0.9, rng, decay=2.5, smooth=0.3), 0.8), 0.1, 0.8)
    return normalise(track, 0.6)


def switch():
    """A light switch: two hard little clicks."""
    track = tone(2200, 0.03, ((1, 1.0), (2.7, 0.6)), attack=0.0005, decay=150)
    mix_into(track, tone(1700, 0.04, ((1, 1.0), (2.7, 0.6)), attack=0.0005, decay=120), 0.05)
    return normalise(track, 0.6)


def whoomp(rng, pitch=110):
    """A soft thing squashed: a low puff of air."""
    track = noise(0.45, rng, decay=8, smooth=0.97, attack=0.03)
    mix_into(track, tone(pitch, 0.35, decay=9, glide=lambda t: 1.0 - 0.3 * t), 0, 0.3)
    return normalise(track, 0.7)


def book_thud(rng):
    """A book falling flat: a papery flutter and a slap."""
    track = high_pass(noise(0.15, rng, decay=12, smooth=0.5, attack=0.05))
    mix_into(track, bump(rng, 180), 0.14, 0.8)
    return normalise(track, 0.75)


def pot_tip(rng):
    """A plant pot tipped over: a clay knock and scattering soil."""
    track = tone(320, 0.3, ((1, 1.0), (2.3, 0.5)), attack=0.001, decay=18)
    for _ in range(25):
        mix_into(track, noise(0.02, rng, decay=120, smooth=0.3), rng.uniform(0.05, 0.45),
                 rng.uniform(0.1, 0.4))
    return normalise(track, 0.7)


def bubbles(rng):
    """Bubbles rising in the fish tank: quick upward blips."""
    track = []
    for _ in range(14):
        f = rng.uniform(500, 1100)
        mix_into(track, tone(f, 0.06, attack=0.002, decay=50, glide=lambda t: 1 + 12 * t),
                 rng.uniform(0, 0.75), rng.uniform(0.4, 1))
    return normalise(track, 0.6)


def swish(rng):
    """Curtains swept aside: a swelling and fading rush of cloth."""
    seconds = 0.4
    return normalise(shaped(noise(seconds, rng, decay=0, smooth=0.6),
                            lambda t: math.sin(math.pi * t / seconds) ** 2), 0.55)


def fridge_hum(rng):
    """A fridge door: a suction pop, then the motor's hum."""
    track = noise(0.06, rng, decay=40, smooth=0.9)
    mix_into(track, tone(100, 0.9, ((1, 1.0), (2, 0.5), (3, 0.3)), attack=0.1, decay=1.5), 0.05, 0.5)
    return normalise(track, 0.6)


def oven_ding(rng):
    """The oven: a gas whoosh that lights, then a bright ding."""
    track = noise(0.6, rng, decay=3, smooth=0.9, attack=0.1)
    mix_into(track, tone(1568, 0.7, ((1, 1.0), (2.76, 0.3)), attack=0.001, decay=5), 0.5, 0.8)
    return normalise(track, 0.7)


def running_water(rng, seconds=1.5):
    """Running water: bubbly noise that flickers in brightness."""
    flowing = shaped(noise(seconds, rng, decay=0, smooth=0.55), lambda t:
                     (0.6 + 0.4 * math.sin(TAU * 7.3 * t) * math.sin(TAU * 2.1 * t)) *
                     min(1.0, t / 0.08) * min(1.0, (seconds - t) / 0.2))
    return normalise(high_pass(flowing, 0.7), 0.5)


def crunch(rng):
    """Cat food being eaten: bursts of crunchy crackle."""
    track = []
    for k in range(5):
        mix_into(track, noise(0.08, rng, decay=30, smooth=0.2), k * 0.19 + rng.uniform(0, 0.03))
    return normalise(track, 0.6)


def rustle(rng):
    """A knocked bin: rustling rubbish and a tin rattle."""
    track = high_pass(noise(0.5, rng, decay=5, smooth=0.4), 0.9)
    mix_into(track, tin(rng), 0.05, 0.4)
    return normalise(track, 0.6)


def whistle():
    """A kettle coming to the boil: a breathy whistle that rises."""
    return normalise(tone(1400, 1.2, ((1, 1.0), (2, 0.1)), attack=0.3, decay=0.5,
                          glide=lambda t: 1 + 0.35 * t), 0.45)


def squeak(pitch=1000):
    """A rubber squeak: a quick up-and-down chirp."""
    return normalise(tone(pitch, 0.22, ((1, 1.0), (2, 0.4), (3, 0.2)), attack=0.01, decay=8,
                          glide=lambda t: 1 + 0.6 * math.sin(math.pi * t / 0.22)), 0.55)


def boing():
    """Bed springs: a wobbling boing."""
    return normalise(tone(180, 0.8, ((1, 1.0), (2.1, 0.3)), attack=0.002, decay=4,
                          glide=lambda t: 1 + 0.25 * math.sin(TAU * 6 * t) * math.exp(-3 * t)), 0.7)


def creak():
    """A wardrobe door: a slow rasping creak."""
    seconds = 0.6

    def voice(phase, t):
        buzz = ((phase / TAU) % 1.0) * 2 - 1
        return buzz * (0.5 + 0.5 * math.sin(TAU * 31 * t)) * math.sin(math.pi * t / seconds)

    return normalise(sweep(seconds, lambda t: 260 + 120 * t, voice), 0.45)


def alarm_ring():
    """An alarm clock: a rapid hammered bell."""
    track = []
    for k in range(24):
        mix_into(track, tone(2000, 0.05, ((1, 1.0), (2.4, 0.5)), attack=0.001, decay=40), k * 0.05)
    return normalise(track, 0.55)


def toy_jingle():
    """Toys tumbling: a little music-box run."""
    track = []
    for k, f in enumerate((784, 988, 1175, 988, 1319)):
        mix_into(track, tone(f, 0.25, ((1, 1.0), (3, 0.2)), attack=0.002, decay=14), k * 0.07)
    return normalise(track, 0.55)


def pat(rng):
    """A slipper slapping the floor."""
    return normalise(noise(0.12, rng, decay=45, smooth=0.75), 0.6)


def flush(rng):
    """A toilet flush: a rising roar of water that drains away."""
    return normalise(shaped(noise(1.5, rng, decay=0, smooth=0.8), lambda t:
                            min(1.0, t / 0.3) * math.exp(-1.5 * max(0.0, t - 0.4)) *
                            (0.7 + 0.3 * math.sin(TAU * 3 * t))), 0.7)


def churn(rng):
    """A washing machine: a low drum rumble that sloshes round."""
    seconds = 2.5
    rumble = tone(55, seconds, ((1, 1.0), (2, 0.5), (3, 0.2)), attack=0.2, decay=0.3)
    slosh = noise(seconds, rng, decay=0.3, smooth=0.93)
    return normalise([r + s * (0.5 + 0.5 * math.sin(TAU * 1.2 * i / RATE))
                      for i, (r, s) in enumerate(zip(rumble, slosh))], 0.6)


def write(name, sound):
    OUT.mkdir(parents=True, exist_ok=True)
    with wave.open(str(OUT / name), "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(RATE)
        f.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32767))
                               for s in sound))


# Every file and how it is made, in order: the shared random source is drawn from in this order,
# so adding a sound at the end leaves the others as they are.
SOUNDS = [
    ("Bump1", lambda rng: bump(rng, 95)),
    ("Bump2", lambda rng: bump(rng, 120)),
    ("GlassBreak", lambda rng: glass_break(rng)),
    ("Clink", lambda rng: clink(2600)),
    ("Tin", lambda rng: tin(rng)),
    ("Meow", lambda rng: meow()),
    ("Purr", lambda rng: purr(rng)),
    ("Coin", lambda rng: coin()),
    ("Diamond", lambda rng: diamond()),
    ("Click", lambda rng: click()),
    ("MissionComplete", lambda rng: mission_complete()),
    ("MusicLoop", lambda rng: music_loop()),
    ("SpeakerBeat", lambda rng: speaker_beat(rng)),
    ("TvStatic", lambda rng: tv_static(rng)),
    ("Switch", lambda rng: switch()),
    ("Whoomp", lambda rng: whoomp(rng)),
    ("Poof", lambda rng: whoomp(rng, 200)),
    ("BookThud", lambda rng: book_thud(rng)),
    ("PotTip", lambda rng: pot_tip(rng)),
    ("Bubbles", lambda rng: bubbles(rng)),
    ("Swish", lambda rng: swish(rng)),
    ("FridgeHum", lambda rng: fridge_hum(rng)),
    ("OvenDing", lambda rng: oven_ding(rng)),
    ("Water", lambda rng: running_water(rng)),
    ("Crunch", lambda rng: crunch(rng)),
    ("Rustle", lambda rng: rustle(rng)),
    ("Whistle", lambda rng: whistle()),
    ("Squeak", lambda rng: squeak()),
    ("Squish", lambda rng: squeak(520)),
    ("Boing", lambda rng: boing()),
    ("Creak", lambda rng: creak()),
    ("AlarmRing", lambda rng: alarm_ring()),
    ("ToyJingle", lambda rng: toy_jingle()),
    ("Pat", lambda rng: pat(rng)),
    ("Flush", lambda rng: flush(rng)),
    ("Churn", lambda rng: churn(rng)),
    ("Heartbeat", lambda rng: heartbeat()),
]


def main():
    rng = random.Random(2026)
    for name, make in SOUNDS:
        write(name + ".wav", make(rng))


if __name__ == "__main__":
    main()
