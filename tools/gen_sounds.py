#!/usr/bin/env python3
"""Synthesises Tornelo's sound effects and background music from scratch.

Writes 16-bit PCM mono WAV files:

    assets/sounds/sfx_00.wav ... sfx_15.wav   effects, 44100 Hz
    assets/music/theme.wav                     the looping tune, 22050 Hz

Only the Python standard library is used and every random choice comes from
generators with fixed seeds, so each run writes exactly the same bytes.

    python3 tools/gen_sounds.py            write every file
    python3 tools/gen_sounds.py --stats    write, then print duration, peak
                                           and RMS of each file
"""

import math
import os
import random
import struct
import sys
import wave

TAU = 2.0 * math.pi

SFX_RATE = 44100
MUSIC_RATE = 22050
SFX_PEAK_DB = -3.0
MUSIC_PEAK_DB = -6.0

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SOUNDS_DIR = os.path.join(ROOT, "assets", "sounds")
MUSIC_DIR = os.path.join(ROOT, "assets", "music")


# ---------------------------------------------------------------------------
# Buffers, envelopes and filters (a buffer is a plain list of floats)
# ---------------------------------------------------------------------------

def samples(t, rate=SFX_RATE):
    return int(round(t * rate))


def zeros(n):
    return [0.0] * n


def midi_hz(m):
    return 440.0 * 2.0 ** ((m - 69) / 12.0)


def mix_into(dst, src, start=0, gain=1.0):
    """Adds src into dst from sample `start`, cutting what falls outside."""
    lo = max(0, start)
    hi = min(len(dst), start + len(src))
    for i in range(lo, hi):
        dst[i] += gain * src[i - start]


def mix_wrapped(dst, src, start, gain=1.0):
    """Adds src into dst as into a ring, so tails wrap to the beginning."""
    n = len(dst)
    start %= n
    for i, v in enumerate(src):
        dst[(start + i) % n] += gain * v


def peak(buf):
    return max((abs(v) for v in buf), default=0.0)


def normalised(buf, level=1.0):
    p = peak(buf)
    return [v * level / p for v in buf] if p > 0 else list(buf)


def shaped(buf, fn, rate=SFX_RATE):
    """Multiplies each sample by fn(t), t in seconds."""
    return [v * fn(i / rate) for i, v in enumerate(buf)]


def fade_edges(buf, rate, fade_in, fade_out):
    """Raised-cosine fades so a clip starts and ends at silence."""
    n = len(buf)
    a = max(1, samples(fade_in, rate))
    b = max(1, samples(fade_out, rate))
    out = list(buf)
    for i in range(min(a, n)):
        out[i] *= 0.5 - 0.5 * math.cos(math.pi * i / a)
    for i in range(min(b, n)):
        out[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / b)
    return out


def lowpass(buf, cutoff, rate=SFX_RATE):
    """One-pole low-pass; cutoff in Hz or a function of time."""
    out = zeros(len(buf))
    y = 0.0
    fixed = not callable(cutoff)
    if fixed:
        c = 1.0 - math.exp(-TAU * cutoff / rate)
    for i, x in enumerate(buf):
        if not fixed:
            c = 1.0 - math.exp(-TAU * cutoff(i / rate) / rate)
        y += c * (x - y)
        out[i] = y
    return out


def highpass(buf, cutoff, rate=SFX_RATE):
    low = lowpass(buf, cutoff, rate)
    return [x - l for x, l in zip(buf, low)]


def bandpass(buf, centre, q, rate=SFX_RATE):
    """Two-pole band-pass (constant peak gain); centre may be a function
    of time, in which case the coefficients follow it every 16 samples."""
    out = zeros(len(buf))
    x1 = x2 = y1 = y2 = 0.0
    b0 = b2 = a1 = a2 = 0.0
    for i, x in enumerate(buf):
        if i % 16 == 0:
            f = centre(i / rate) if callable(centre) else centre
            f = min(f, rate * 0.45)
            w = TAU * f / rate
            alpha = math.sin(w) / (2.0 * q)
            a0 = 1.0 + alpha
            b0 = alpha / a0
            b2 = -alpha / a0
            a1 = -2.0 * math.cos(w) / a0
            a2 = (1.0 - alpha) / a0
        y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1 = x1, x
        y2, y1 = y1, y
        out[i] = y
    return out


def noise(n, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(n)]


# ---------------------------------------------------------------------------
# Voices for the effects
# ---------------------------------------------------------------------------

def modal(freq, partials, dur, rate=SFX_RATE, attack=0.0008):
    """A struck object: partials are (ratio, amplitude, decay per second)."""
    n = samples(dur, rate)
    out = zeros(n)
    for ratio, amp, decay in partials:
        f = freq * ratio
        if f >= rate * 0.45:
            continue
        w = TAU * f / rate
        r = math.exp(-decay / rate)
        e = amp
        for i in range(n):
            out[i] += e * math.sin(w * i)
            e *= r
    a = max(1, samples(attack, rate))
    for i in range(min(a, n)):
        out[i] *= i / a
    return out


def glide(freq_fn, amp_fn, dur, harmonics=((1.0, 1.0),), rate=SFX_RATE):
    """A tone whose pitch and loudness follow functions of time; harmonics
    are (ratio, amplitude) pairs over the running phase."""
    n = samples(dur, rate)
    out = zeros(n)
    phase = 0.0
    for i in range(n):
        t = i / rate
        phase += TAU * freq_fn(t) / rate
        s = 0.0
        for h, a in harmonics:
            s += a * math.sin(h * phase)
        out[i] = amp_fn(t) * s
    return out


def coin(rng, freq=None, dur=0.45):
    """A small coin: a bright metallic ring, struck twice in quick
    succession as it settles, with a tiny contact tick."""
    f = freq if freq else rng.uniform(2000.0, 2600.0)
    ring = [(1.0, 1.0, 9.0), (2.31, 0.55, 13.0),
            (3.89, 0.33, 19.0), (5.12, 0.16, 27.0)]
    out = modal(f, ring, dur)
    second = modal(f * 1.004, ring, dur - 0.03)
    mix_into(out, second, samples(0.028), 0.45)
    tick = highpass(noise(samples(0.003), rng), 3000.0)
    mix_into(out, fade_edges(tick, SFX_RATE, 0.0003, 0.002), 0, 0.5)
    return out


def risset_bell(freq, dur, rate=SFX_RATE):
    """A church-bell tone from the classic set of inharmonic partials;
    two are detuned by a hair so the ring beats slowly."""
    table = [(0.56, 0.0, 1.0, 1.0), (0.56, 1.0, 0.67, 0.9), (0.92, 0.0, 1.0, 0.65),
             (0.92, 1.7, 1.8, 0.55), (1.19, 0.0, 2.67, 0.325), (1.70, 0.0, 1.67, 0.35),
             (2.00, 0.0, 1.46, 0.25), (2.74, 0.0, 1.33, 0.2), (3.00, 0.0, 1.33, 0.15),
             (3.76, 0.0, 1.0, 0.1), (4.07, 0.0, 1.33, 0.075)]
    n = samples(dur, rate)
    out = zeros(n)
    for ratio, detune, amp, rel in table:
        f = freq * ratio + detune
        if f >= rate * 0.45:
            continue
        w = TAU * f / rate
        r = math.exp(-6.9 / (rel * dur * rate))
        e = amp
        for i in range(n):
            out[i] += e * math.sin(w * i)
            e *= r
    a = samples(0.002, rate)
    for i in range(a):
        out[i] *= i / a
    return out


def pluck(freq, dur, bright=1.1, base_decay=4.0, rate=SFX_RATE):
    """A plucked or hammered string: harmonics that die faster the higher
    they are."""
    parts = [(k, 1.0 / k ** bright, base_decay * (1.0 + 0.55 * (k - 1)))
             for k in range(1, 11)]
    return modal(freq, parts, dur, rate, attack=0.001)


def marimba(freq, dur, decay=5.0):
    """A warm wooden bar: fundamental with the bar's 4x and 10x modes."""
    return modal(freq, [(1.0, 1.0, decay), (3.93, 0.28, decay * 2.6),
                        (9.2, 0.06, decay * 5.0)], dur, attack=0.0015)


def horn(freq, dur, length=None, rate=SFX_RATE):
    """A soft brass note: the more it blows, the brighter it gets. `length`
    is how long it is held; the clip runs on for the release."""
    held = dur if length is None else length
    attack, release = 0.03, 0.07

    def level(t):
        if t < attack:
            return (t / attack) ** 1.5
        return 0.8 + 0.2 * math.exp(-(t - attack) / 0.08)

    def env(t):
        if t < held:
            return level(t)
        return max(0.0, level(held) * (1.0 - (t - held) / release))

    n = samples(dur, rate)
    out = zeros(n)
    phase = 0.0
    top = max(1, min(12, int(rate * 0.4 / freq)))
    for i in range(n):
        t = i / rate
        scoop = 1.0 - 0.025 * math.exp(-t / 0.025)
        vib = 1.0 + (0.004 * math.sin(TAU * 5.2 * t) if t > 0.2 else 0.0)
        phase += TAU * freq * scoop * vib / rate
        e = env(t)
        tilt = 3.2 - 1.7 * e
        s = 0.0
        for k in range(1, top + 1):
            s += math.sin(k * phase) / k ** tilt
        out[i] = e * s
    return out


# ---------------------------------------------------------------------------
# The effects, one per index of the effect bank
# ---------------------------------------------------------------------------

def sfx_return_boost(rng):
    """0: the cut part is taken back - a rewinding whoosh, then coins."""
    dur = 0.9
    out = zeros(samples(dur))
    sweep = 0.5

    def env(t):
        if t > sweep:
            return 0.0
        u = t / sweep
        flutter = 0.72 + 0.28 * math.sin(TAU * (16.0 + 28.0 * u) * t)
        tail = min(1.0, (sweep - t) / 0.05)
        return u ** 1.4 * flutter * tail

    whoosh = bandpass(noise(samples(sweep), rng),
                      lambda t: 320.0 * (9.0 ** min(1.0, t / sweep)), 2.2)
    mix_into(out, normalised(shaped(whoosh, env)), 0, 0.8)
    tape = glide(lambda t: 240.0 * 4.0 ** ((t / sweep) ** 1.3), env, sweep,
                 ((1.0, 1.0), (2.0, 0.3), (3.0, 0.1)))
    mix_into(out, normalised(tape), 0, 0.22)
    mix_into(out, normalised(coin(rng, 2350.0)), samples(0.47), 0.75)
    mix_into(out, normalised(coin(rng, 2780.0, 0.4)), samples(0.58), 0.55)
    return out, 0.003, 0.05


def sfx_combo(rng):
    """1: four bonus storeys / a perfect quiz - a bright rising fanfare."""
    dur = 1.15
    out = zeros(samples(dur))
    for j, m in enumerate((72, 76, 79, 84)):
        note = pluck(midi_hz(m), 0.7, bright=1.0, base_decay=5.0)
        mix_into(out, note, samples(0.068 * j), 0.55)
        octave = modal(midi_hz(m + 12), [(1.0, 1.0, 9.0)], 0.4)
        mix_into(out, octave, samples(0.068 * j), 0.12)
    at = samples(0.29)
    for m in (84, 88, 91):
        mix_into(out, pluck(midi_hz(m), 0.86, bright=1.0, base_decay=3.2), at, 0.38)
    for m in (72, 79):
        mix_into(out, normalised(horn(midi_hz(m), 0.84, 0.66)), at, 0.18)
    sparkle = modal(midi_hz(96), [(1.0, 1.0, 7.0), (2.76, 0.3, 12.0)], 0.6)
    mix_into(out, sparkle, samples(0.34), 0.1)
    return out, 0.002, 0.08


def sfx_mission(rng):
    """2: the mission banner / a mission done - a short horn flourish."""
    dur = 1.05
    out = zeros(samples(dur))
    step = 0.105
    for j, m in enumerate((67, 72, 76)):
        note = horn(midi_hz(m), step + 0.08, step * 0.92)
        mix_into(out, normalised(note), samples(step * j), 0.5)
    held = dur - 3 * step - 0.12
    for m, g in ((79, 0.55), (76, 0.3), (72, 0.3)):
        note = horn(midi_hz(m), held + 0.1, held)
        mix_into(out, normalised(note), samples(3 * step), g)
    return lowpass(out, 6000.0), 0.003, 0.06


def sfx_crumble(rng):
    """3: a miss - the part crumbles: masonry rumble and falling pebbles."""
    dur = 1.5
    n = samples(dur)
    out = zeros(n)

    impact = glide(lambda t: 48.0 + 70.0 * math.exp(-t / 0.04),
                   lambda t: math.exp(-6.5 * t), 0.6, ((1.0, 1.0), (2.0, 0.25)))
    mix_into(out, normalised(impact), 0, 0.75)

    # the rumble: deep noise that swells in lumps as chunks break away
    lumps = [rng.uniform(0.4, 1.0) for _ in range(20)]

    def rumble_env(t):
        x = t * 12.0
        i = int(x)
        a = lumps[min(i, 19)]
        b = lumps[min(i + 1, 19)]
        lump = a + (b - a) * (x - i)
        return min(1.0, t / 0.02) * math.exp(-2.4 * t) * lump

    rumble = lowpass(lowpass(noise(n, rng), 240.0), 240.0)
    mix_into(out, normalised(shaped(rumble, rumble_env)), 0, 0.7)

    # chunks: short low-mid bursts of grit
    for _ in range(9):
        t0 = rng.uniform(0.03, 0.75)
        m = samples(rng.uniform(0.03, 0.07))
        chunk = lowpass(noise(m, rng), rng.uniform(500.0, 1100.0))
        chunk = [v * math.exp(-i / (m * 0.3)) for i, v in enumerate(chunk)]
        mix_into(out, normalised(chunk), samples(t0), 0.3 * (1.0 - t0 / 1.2))

    # pebbles: little stony pings, thick at first and thinning out
    pebbles = zeros(n)
    for _ in range(48):
        t0 = 0.06 + 1.05 * rng.random() ** 1.6
        f = rng.uniform(900.0, 3600.0)
        d = rng.uniform(70.0, 150.0)
        ping = modal(f, [(1.0, 1.0, d), (1.71, 0.5, d * 1.3), (2.93, 0.25, d * 1.8)], 0.08)
        a = rng.uniform(0.15, 0.5) * (1.0 - 0.55 * t0 / 1.2)
        mix_into(pebbles, ping, samples(t0), a)
        if rng.random() < 0.6:
            mix_into(pebbles, ping, samples(t0 + rng.uniform(0.04, 0.09)), a * 0.4)
    mix_into(out, lowpass(pebbles, 7000.0), 0, 0.55)
    return out, 0.002, 0.12


def sfx_continue(rng):
    """4: the game goes on - a hopeful rising chime."""
    dur = 1.35
    out = zeros(samples(dur))
    chime = [(1.0, 1.0, 3.0), (2.0, 0.32, 4.6), (3.0, 0.12, 7.0), (4.2, 0.05, 11.0)]
    for j, m in enumerate((67, 71, 74, 79)):
        at = samples(0.11 * j)
        mix_into(out, modal(midi_hz(m), chime, dur - 0.11 * j, attack=0.002), at, 0.4)
    pad = glide(lambda t: midi_hz(55), lambda t: min(1.0, t / 0.3) * math.exp(-2.5 * t),
                dur, ((1.0, 1.0), (1.5, 0.5), (2.0, 0.3)))
    mix_into(out, normalised(pad), 0, 0.14)
    return out, 0.003, 0.1


def sfx_landmark_bell(rng):
    """5: a landmark is chosen - one bell stroke."""
    dur = 1.45
    out = risset_bell(midi_hz(84), dur)
    tick = lowpass(noise(samples(0.004), rng), 5000.0)
    mix_into(out, fade_edges(tick, SFX_RATE, 0.0003, 0.003), 0, 0.4 * peak(out))
    return out, 0.001, 0.1


def sfx_best_score(rng):
    """6: a new best score - a short celebratory jingle on warm wood."""
    dur = 1.4
    out = zeros(samples(dur))
    tune = [(0.00, 72), (0.08, 76), (0.16, 79), (0.28, 76), (0.36, 79)]
    for t0, m in tune:
        mix_into(out, marimba(midi_hz(m), 0.5, 7.0), samples(t0), 0.5)
    at = samples(0.46)
    for m, g in ((84, 0.55), (88, 0.35), (79, 0.35), (76, 0.25)):
        mix_into(out, marimba(midi_hz(m), dur - 0.46, 3.0), at, g)
    mix_into(out, marimba(midi_hz(48), dur - 0.46, 3.5), at, 0.3)
    for m in (72, 76):
        mix_into(out, normalised(horn(midi_hz(m), 0.9, 0.7)), at, 0.12)
    for j in range(6):
        f = midi_hz(rng.choice((96, 100, 103, 108)))
        ping = modal(f, [(1.0, 1.0, 10.0), (2.76, 0.25, 16.0)], 0.4)
        mix_into(out, ping, at + samples(0.05 + 0.09 * j), 0.06)
    return out, 0.002, 0.1


def sfx_unlock(rng):
    """7: a landmark bought with coins - a cascade of coins and a sparkle."""
    dur = 1.45
    out = zeros(samples(dur))
    for j in range(11):
        t0 = 0.05 * j + rng.uniform(-0.008, 0.008)
        f = 1900.0 * 1.045 ** j * rng.uniform(0.97, 1.03)
        mix_into(out, normalised(coin(rng, f, 0.42)), samples(max(0.0, t0)), 0.6 - 0.025 * j)
    bell = risset_bell(midi_hz(88), 0.85)
    mix_into(out, normalised(bell), samples(0.56), 0.4)
    for _ in range(14):
        t0 = rng.uniform(0.45, 1.0)
        f = rng.uniform(2600.0, 6200.0)
        ping = modal(f, [(1.0, 1.0, 14.0), (2.76, 0.2, 22.0)], 0.3)
        mix_into(out, ping, samples(t0), rng.uniform(0.05, 0.14))
    return out, 0.002, 0.1


def sfx_bonk(rng):
    """8: not enough coins / a wrong quiz - a soft, low, hollow bonk."""
    dur = 0.5
    out = zeros(samples(dur))

    def bonk(f_hi, f_lo, length):
        return glide(lambda t: f_lo + (f_hi - f_lo) * math.exp(-t / 0.025),
                     lambda t: min(1.0, t / 0.003) * math.exp(-14.0 * t), length,
                     ((1.0, 1.0), (2.0, 0.18), (2.76, 0.1)))

    mix_into(out, bonk(250.0, 168.0, dur), 0, 1.0)
    mix_into(out, bonk(190.0, 126.0, dur - 0.14), samples(0.14), 0.6)
    return lowpass(lowpass(out, 1400.0), 2500.0), 0.002, 0.05


def sfx_click(rng):
    """9: a button - a short soft wooden click."""
    dur = 0.08
    out = modal(1350.0, [(1.0, 1.0, 75.0), (2.2, 0.4, 100.0), (3.6, 0.15, 140.0)], dur)
    body = modal(420.0, [(1.0, 1.0, 65.0)], dur)
    mix_into(out, body, 0, 0.5)
    tick = lowpass(noise(samples(0.004), rng), 4000.0)
    mix_into(out, fade_edges(tick, SFX_RATE, 0.0002, 0.003), 0, 0.25)
    return lowpass(out, 6000.0), 0.0008, 0.015


# A placed storey: body pitch and decay, the knock of the material and its
# decay, how bright and how loud the grit is, crackles and the length.
THUDS = [
    (96.0, 28.0, 310.0, 55.0, 1800.0, 0.35, 2, 0.22),   # dressed stone block
    (122.0, 32.0, 430.0, 62.0, 2600.0, 0.26, 0, 0.20),  # timber beam
    (82.0, 24.0, 255.0, 46.0, 1400.0, 0.42, 4, 0.25),   # heavy masonry
    (142.0, 38.0, 520.0, 72.0, 3300.0, 0.30, 3, 0.18),  # brick course
]


def sfx_thud(rng, variant):
    """10-13: a storey set down - a solid thud, each of a different make."""
    f, fd, knock_f, kd, grit_cut, grit, crackles, dur = THUDS[variant]
    n = samples(dur)
    out = glide(lambda t: f * (1.0 + 0.8 * math.exp(-t / 0.012)),
                lambda t: math.exp(-fd * t), dur, ((1.0, 1.0), (2.0, 0.25)))
    knock = modal(knock_f, [(1.0, 1.0, kd), (2.45, 0.5, kd * 1.4), (3.9, 0.22, kd * 2.0)], dur)
    mix_into(out, knock, 0, 0.45)
    g = lowpass(lowpass(noise(n, rng), grit_cut), grit_cut * 1.5)
    g = normalised([v * math.exp(-i / (SFX_RATE * 0.018)) for i, v in enumerate(g)])
    mix_into(out, g, 0, grit)
    for _ in range(crackles):
        c = lowpass(highpass(noise(samples(0.0015), rng), 2500.0), 8000.0)
        mix_into(out, fade_edges(c, SFX_RATE, 0.0002, 0.001),
                 samples(rng.uniform(0.004, 0.04)), 0.12)
    return out, 0.0008, 0.02


def sfx_slow_motion(rng):
    """14: the slow-motion boost - a descending, time-stretched "woo"."""
    dur = 1.2

    def pitch(t):
        u = min(1.0, t / dur)
        vib_rate = 6.5 - 4.0 * u
        vib = 1.0 + 0.022 * math.sin(TAU * vib_rate * t)
        return 620.0 * (140.0 / 620.0) ** (u ** 0.85) * vib

    def env(t):
        rise = min(1.0, t / 0.06)
        fall = 1.0 if t < dur - 0.4 else 0.5 + 0.5 * math.cos(math.pi * (t - dur + 0.4) / 0.4)
        return rise * fall

    oo = ((1.0, 1.0), (2.0, 0.35), (3.0, 0.12), (4.0, 0.05))
    out = glide(pitch, env, dur, oo)
    twin = glide(lambda t: pitch(t) * 1.007, env, dur, oo)
    mix_into(out, twin, 0, 0.5)
    air = bandpass(noise(len(out), rng), lambda t: 300.0 + 2400.0 * (1.0 - t / dur) ** 2, 1.2)
    air = lowpass(air, 4000.0)
    mix_into(out, normalised(shaped(air, env)), 0, 0.25 * peak(out))
    return out, 0.004, 0.06


def sfx_gift(rng):
    """15: the daily gift opens - a magical shimmer of sparkles."""
    dur = 1.45
    n = samples(dur)
    out = zeros(n)
    scale = [84, 86, 88, 91, 93, 96, 98, 100, 103, 105]
    count = 34
    for j in range(count):
        t0 = 1.05 * (j / count) ** 1.25 + rng.uniform(0.0, 0.03)
        k = min(len(scale) - 1, max(0, int(j * len(scale) / count) + rng.randint(-2, 2)))
        d = rng.uniform(5.0, 10.0)
        ping = modal(midi_hz(scale[k]), [(1.0, 1.0, d), (2.76, 0.22, d * 1.7)],
                     dur - t0, attack=0.001)
        mix_into(out, ping, samples(t0), rng.uniform(0.22, 0.5))

    def swell(t):
        return math.sin(math.pi * min(1.0, t / 1.1)) ** 2 * (0.75 + 0.25 * math.sin(TAU * 9.0 * t))

    shimmer = zeros(n)
    for m in (84, 88, 91):
        mix_into(shimmer, glide(lambda t, f=midi_hz(m): f * (1.0 + 0.03 * t), swell, dur), 0, 1.0)
    mix_into(out, normalised(shimmer), 0, 0.22 * peak(out))
    dust = highpass(noise(n, rng), 6000.0)
    mix_into(out, normalised(shaped(dust, swell)), 0, 0.06 * peak(out))
    return out, 0.002, 0.12


EFFECTS = [
    sfx_return_boost, sfx_combo, sfx_mission, sfx_crumble,
    sfx_continue, sfx_landmark_bell, sfx_best_score, sfx_unlock,
    sfx_bonk, sfx_click,
    lambda rng: sfx_thud(rng, 0), lambda rng: sfx_thud(rng, 1),
    lambda rng: sfx_thud(rng, 2), lambda rng: sfx_thud(rng, 3),
    sfx_slow_motion, sfx_gift,
]


def render_effect(index):
    rng = random.Random(7100 + index)
    buf, fade_in, fade_out = EFFECTS[index](rng)
    buf = highpass(buf, 25.0)  # keep the clip free of any offset
    buf = fade_edges(buf, SFX_RATE, fade_in, fade_out)
    return normalised(buf, 10.0 ** (SFX_PEAK_DB / 20.0))


# ---------------------------------------------------------------------------
# The theme: a folk tune on a hammered dulcimer, with a plucked second,
# a soft bass, a frame drum and a shaker, rendered into a ring so the end
# runs straight on into the beginning.
# ---------------------------------------------------------------------------

BPM = 100
BEAT = samples(60.0 / BPM, MUSIC_RATE)    # 13230 samples
EIGHTH = BEAT // 2
BAR = 4 * BEAT

# G with both of the region's favourite colours: the raised fourth (C#) of
# the lydian mode and the flat seventh (F) of the mixolydian. Each bar is
# (midi note, eighths) pairs filling eight eighths.
MELODY = [
    [(67, 1), (71, 1), (74, 2), (74, 1), (76, 1), (74, 2)],
    [(73, 1), (74, 1), (76, 1), (74, 1), (71, 2), (67, 2)],
    [(69, 1), (72, 1), (77, 2), (76, 1), (74, 1), (72, 2)],
    [(71, 2), (69, 1), (71, 1), (67, 4)],
    [(67, 1), (71, 1), (74, 2), (79, 2), (77, 1), (76, 1)],
    [(76, 1), (79, 1), (76, 1), (72, 1), (74, 2), (76, 2)],
    [(77, 2), (76, 1), (74, 1), (72, 1), (69, 1), (72, 2)],
    [(74, 1), (73, 1), (74, 1), (71, 1), (67, 4)],
    [(79, 2), (76, 1), (79, 1), (81, 2), (79, 2)],
    [(77, 1), (76, 1), (74, 1), (76, 1), (74, 2), (71, 2)],
    [(72, 1), (74, 1), (77, 1), (81, 1), (79, 1), (77, 1), (76, 1), (72, 1)],
    [(74, 2), (78, 2), (81, 2), (78, 1), (76, 1)],
    [(79, 2), (74, 1), (71, 1), (74, 2), (79, 2)],
    [(76, 1), (78, 1), (79, 2), (76, 1), (74, 1), (72, 2)],
    [(69, 1), (74, 1), (78, 1), (76, 1), (74, 1), (73, 1), (74, 1), (76, 1)],
    [(74, 2), (71, 1), (69, 1), (67, 4)],
]
HARMONY = "GGFG GCFG CGFD GCDG".replace(" ", "")
CHORD_TONES = {"G": (55, 59, 62), "C": (55, 60, 64), "F": (53, 57, 60), "D": (54, 57, 62)}
BASS_NOTES = {"G": (43, 38), "C": (48, 43), "F": (41, 48), "D": (38, 45)}


class MusicVoices:
    """Instrument notes for the theme, cached: the tune repeats notes a lot."""

    def __init__(self, rng):
        self.rate = MUSIC_RATE
        self.cache = {}
        self.hammer = lowpass(noise(samples(0.006, MUSIC_RATE), rng), 3000.0, MUSIC_RATE)
        self.shakers = [highpass(noise(samples(0.07, MUSIC_RATE), rng), 4500.0, MUSIC_RATE)
                        for _ in range(3)]
        self.breath = bandpass(noise(samples(1.6, MUSIC_RATE), rng), 1800.0, 0.8, MUSIC_RATE)
        self.skin = lowpass(noise(samples(0.02, MUSIC_RATE), rng), 500.0, MUSIC_RATE)

    def _cached(self, key, make):
        if key not in self.cache:
            self.cache[key] = make()
        return self.cache[key]

    def dulcimer(self, midi, length, strikes):
        """A hammered course of strings: `strikes` are (offset, velocity)
        pairs in samples; the dampers fall at `length`."""
        return self._cached(("dulcimer", midi, length, strikes),
                            lambda: self._dulcimer(midi, length, strikes))

    def _dulcimer(self, midi, length, strikes):
        rate = self.rate
        f0 = midi_hz(midi)
        release = samples(0.14, rate)
        n = length + release
        out = zeros(n)
        hits = dict(strikes)
        smooth = 1.0 - math.exp(-1.0 / (0.0012 * rate))
        for k in range(1, 8):
            f = k * f0 * math.sqrt(1.0 + 0.0004 * k * k)
            if f >= rate * 0.45:
                break
            amp = abs(math.sin(math.pi * k * 0.12)) / k ** 0.9
            r = math.exp(-(2.2 + 1.4 * (k - 1)) * (f0 / 440.0) ** 0.3 / rate)
            w = TAU * f / rate
            beat_w = TAU * 0.6 * k / rate
            e = s = 0.0
            for i in range(n):
                v = hits.get(i)
                if v is not None:
                    e += v * amp
                e *= r
                s += (e - s) * smooth
                out[i] += s * math.sin(w * i) * (0.8 + 0.2 * math.cos(beat_w * i))
        for off, v in strikes:
            mix_into(out, self.hammer, off, 0.12 * v)
        for i in range(release):
            out[length + i] *= 0.5 + 0.5 * math.cos(math.pi * i / release)
        return out

    def second(self, midi):
        """The plucked chord instrument: short, dry and soft."""
        return self._cached(("second", midi), lambda: self._second(midi))

    def _second(self, midi):
        rate = self.rate
        parts = [(k, 1.0 / k ** 1.5, 6.0 + 3.5 * k) for k in range(1, 7)]
        out = lowpass(modal(midi_hz(midi), parts, 0.42, rate, attack=0.002), 3500.0, rate)
        return fade_edges(out, rate, 0.001, 0.08)

    def bass(self, midi):
        return self._cached(("bass", midi), lambda: self._bass(midi))

    def _bass(self, midi):
        rate = self.rate
        length = 2 * BEAT - samples(0.03, rate)
        f = midi_hz(midi)
        out = glide(lambda t: f, lambda t: min(1.0, t / 0.008) * math.exp(-3.5 * t),
                    length / rate, ((1.0, 1.0), (2.0, 0.35), (3.0, 0.12)), rate)
        return fade_edges(out, rate, 0.001, 0.05)

    def flute(self, midi, length):
        return self._cached(("flute", midi, length), lambda: self._flute(midi, length))

    def _flute(self, midi, length):
        rate = self.rate
        f = midi_hz(midi)
        dur = (length + samples(0.07, rate)) / rate
        held = length / rate

        def env(t):
            a = min(1.0, t / 0.05)
            return a if t < held else max(0.0, 1.0 - (t - held) / 0.07)

        def pitch(t):
            depth = 0.004 * min(1.0, max(0.0, (t - 0.15) / 0.2))
            return f * (1.0 + depth * math.sin(TAU * 5.0 * t))

        out = glide(pitch, env, dur, ((1.0, 1.0), (2.0, 0.22), (3.0, 0.07)), rate)
        for i in range(min(len(out), len(self.breath))):
            out[i] += 0.05 * self.breath[i] * env(i / rate)
        return out

    def drum(self):
        return self._cached(("drum",), self._drum)

    def _drum(self):
        rate = self.rate
        out = glide(lambda t: 60.0 + 38.0 * math.exp(-t / 0.03),
                    lambda t: min(1.0, t / 0.002) * math.exp(-9.0 * t), 0.4,
                    ((1.0, 1.0), (1.6, 0.15)), rate)
        skin = [v * math.exp(-i / (0.005 * rate)) for i, v in enumerate(self.skin)]
        mix_into(out, normalised(skin), 0, 0.25)
        return fade_edges(out, rate, 0.0005, 0.05)

    def shaker(self, which):
        return self._cached(("shaker", which), lambda: self._shaker(which))

    def _shaker(self, which):
        rate = self.rate
        s = self.shakers[which]
        return [v * min(1.0, i / (0.006 * rate)) * math.exp(-55.0 * i / rate)
                for i, v in enumerate(s)]


def render_theme():
    rng = random.Random(2024)
    voices = MusicVoices(rng)
    length = len(MELODY) * BAR
    lead = zeros(length)
    flute = zeros(length)
    chords = zeros(length)
    bass = zeros(length)
    drums = zeros(length)

    def jitter(ms):
        return int(rng.uniform(-ms, ms) * MUSIC_RATE / 1000.0)

    for bar, notes in enumerate(MELODY):
        assert sum(e for _, e in notes) == 8, "bar %d is not full" % (bar + 1)
        pos = bar * BAR
        second_half = bar >= 8
        for m, eighths in notes:
            dur = eighths * EIGHTH
            accent = 1.0 if (pos % BEAT) == 0 else 0.82
            if eighths >= 4:
                # long notes roll on the strings, two hammers alternating
                step = EIGHTH // 2
                strikes = tuple((j * step, (0.75 if j % 2 == 0 else 0.6) * (1.0 - 0.05 * j))
                                for j in range(eighths * 2 - 2))
            else:
                strikes = ((0, accent),)
            note = voices.dulcimer(m, dur + EIGHTH // 2, strikes)
            mix_wrapped(lead, note, pos + jitter(4))
            if second_half:
                mix_wrapped(flute, voices.flute(m, dur - samples(0.02, MUSIC_RATE)), pos)
            pos += dur

        start = bar * BAR
        chord = HARMONY[bar]
        root, fifth = BASS_NOTES[chord]
        mix_wrapped(bass, voices.bass(root), start)
        mix_wrapped(bass, voices.bass(fifth), start + 2 * BEAT, 0.85)
        offbeats = (2, 6, 7) if second_half else (2, 6)
        for e in offbeats:
            g = 0.6 if e == 7 else 1.0
            for j, m in enumerate(CHORD_TONES[chord]):
                mix_wrapped(chords, voices.second(m), start + e * EIGHTH + j * samples(0.009, MUSIC_RATE) + jitter(3), g)
        mix_wrapped(drums, voices.drum(), start, 1.0)
        mix_wrapped(drums, voices.drum(), start + 2 * BEAT, 0.55)
        accents = (0.5, 0.9, 0.6, 0.9, 0.5, 0.9, 0.6, 1.0)
        level = 0.12 if second_half else 0.07
        for e in range(8):
            mix_wrapped(drums, voices.shaker(e % 3), start + e * EIGHTH + jitter(3), level * accents[e])

    mix = zeros(length)
    for part, gain in ((lead, 1.0), (flute, 0.16), (chords, 0.3), (bass, 0.5), (drums, 0.45)):
        g = gain / (peak(part) or 1.0)
        for i, v in enumerate(part):
            mix[i] += g * v
    return normalised(mix, 10.0 ** (MUSIC_PEAK_DB / 20.0))


# ---------------------------------------------------------------------------
# Files
# ---------------------------------------------------------------------------

def write_wav(path, buf, rate):
    frames = struct.pack("<%dh" % len(buf),
                         *(max(-32767, min(32767, int(round(v * 32767.0)))) for v in buf))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(frames)


def read_wav(path):
    with wave.open(path, "rb") as w:
        rate = w.getframerate()
        n = w.getnframes()
        data = struct.unpack("<%dh" % n, w.readframes(n))
    return rate, [v / 32768.0 for v in data]


def db(x):
    return 20.0 * math.log10(x) if x > 0 else float("-inf")


def print_stats(paths):
    print("%-14s %7s %9s %9s %7s %7s" % ("file", "sec", "peak dB", "rms dB", "first", "last"))
    for path in paths:
        rate, buf = read_wav(path)
        rms = math.sqrt(sum(v * v for v in buf) / len(buf))
        print("%-14s %7.3f %9.2f %9.2f %7d %7d" % (
            os.path.basename(path), len(buf) / rate, db(peak(buf)), db(rms),
            round(buf[0] * 32768), round(buf[-1] * 32768)))
        if os.path.basename(path) == "theme.wav":
            steps = sorted(abs(buf[i + 1] - buf[i]) for i in range(len(buf) - 1))
            print("  loop seam step %.5f, median step %.5f, largest step %.5f" % (
                abs(buf[0] - buf[-1]), steps[len(steps) // 2], steps[-1]))


def main(argv):
    os.makedirs(SOUNDS_DIR, exist_ok=True)
    os.makedirs(MUSIC_DIR, exist_ok=True)
    written = []
    for index in range(len(EFFECTS)):
        path = os.path.join(SOUNDS_DIR, "sfx_%02d.wav" % index)
        write_wav(path, render_effect(index), SFX_RATE)
        written.append(path)
    path = os.path.join(MUSIC_DIR, "theme.wav")
    write_wav(path, render_theme(), MUSIC_RATE)
    written.append(path)
    if "--stats" in argv:
        print_stats(written)
    else:
        print("wrote %d files" % len(written))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
