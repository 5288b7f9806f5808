#!/usr/bin/env python3
"""Synthesise every sound of madobe into assets/sounds/.

Pure standard-library Python: additive partials, a few noise filters and a
small comb/allpass reverb. Random choices use fixed seeds, so every run writes
the same bytes.

    python3 tools/sound/make_sounds.py            # all files
    python3 tools/sound/make_sounds.py se06 bgm_job   # only these
"""

import math
import os
import random
import struct
import sys
import time
import wave

SR = 44100
TAU = 2.0 * math.pi

HERE = os.path.dirname(os.path.abspath(__file__))
OUT_DIR = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "sounds"))

EFFECT_PEAK_DB = -3.0
MUSIC_PEAK_DB = -11.0  # under the effects, so a sound over the music never clips
# held tones (refusal, withering, loss) carry more energy per peak than
# plucks, so they sit a little lower to feel equally loud
HELD_PEAK_DB = -5.0


# ---------------------------------------------------------------- basics

def zeros(n):
    return [0.0] * n


def secs(t):
    return int(round(t * SR))


def midi_hz(m):
    return 440.0 * 2.0 ** ((m - 69) / 12.0)


_NOTE_BASE = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def note(name):
    """'F#5' -> MIDI number (C4 = 60)."""
    i = 1
    m = _NOTE_BASE[name[0]]
    while name[i] in "#b":
        m += 1 if name[i] == "#" else -1
        i += 1
    return m + 12 * (int(name[i:]) + 1)


def mix_into(dst, src, at, gain=1.0, wrap=False):
    """Add src into dst starting at sample `at`; wrap=True folds the
    overhang back onto the start (for loops)."""
    n = len(dst)
    if wrap:
        at %= n
        pos = 0
        while pos < len(src):
            start = (at + pos) % n
            take = min(len(src) - pos, n - start)
            dst[start:start + take] = [
                d + gain * v for d, v in
                zip(dst[start:start + take], src[pos:pos + take])]
            pos += take
        return
    if at + len(src) > n:  # one-shots simply grow to hold the whole sound
        dst.extend([0.0] * (at + len(src) - n))
        n = len(dst)
    lo = max(0, at)
    hi = min(n, at + len(src))
    if hi > lo:
        dst[lo:hi] = [d + gain * v for d, v in
                      zip(dst[lo:hi], src[lo - at:hi - at])]


def damped(n, freq, amp, decay, out=None):
    """amp * exp(-t/decay) * sin(2 pi f t), by a two-pole recursion
    (much cheaper than calling sin per sample)."""
    if out is None:
        out = zeros(n)
    if freq >= SR * 0.45 or amp == 0.0:
        return out
    r = math.exp(-1.0 / (decay * SR))
    w = TAU * freq / SR
    c1 = 2.0 * r * math.cos(w)
    c2 = -r * r
    y2 = 0.0
    y1 = amp * r * math.sin(w)
    out[1] += y1
    # stop once it is far below hearing: saves time on long buffers
    stop = min(n, int(decay * SR * 9.0) + 2)
    for i in range(2, stop):
        y = c1 * y1 + c2 * y2
        out[i] += y
        y2 = y1
        y1 = y
    return out


def fade_in(x, t):
    k = min(len(x), max(1, secs(t)))
    for i in range(k):
        x[i] *= 0.5 - 0.5 * math.cos(math.pi * i / k)
    return x


def fade_out(x, t):
    k = min(len(x), max(1, secs(t)))
    n = len(x)
    for i in range(k):
        x[n - k + i] *= 0.5 + 0.5 * math.cos(math.pi * (i + 1) / k)
    return x


def lowpass(x, cutoff, state=0.0):
    a = 1.0 - math.exp(-TAU * cutoff / SR)
    y = state
    out = [0.0] * len(x)
    for i, v in enumerate(x):
        y += a * (v - y)
        out[i] = y
    return out


def highpass(x, cutoff):
    a = math.exp(-TAU * cutoff / SR)
    out = [0.0] * len(x)
    px = 0.0
    py = 0.0
    for i, v in enumerate(x):
        py = a * (py + v - px)
        px = v
        out[i] = py
    return out


def bandpass_sweep(x, f_of_t, q):
    """RBJ band-pass whose centre follows f_of_t(seconds); coefficients
    are refreshed every 32 samples."""
    out = [0.0] * len(x)
    x1 = x2 = y1 = y2 = 0.0
    b0 = b2 = a1 = a2 = 0.0
    for i, v in enumerate(x):
        if i % 32 == 0:
            f = f_of_t(i / SR)
            w = TAU * f / SR
            alpha = math.sin(w) / (2.0 * q)
            a0 = 1.0 + alpha
            b0 = alpha / a0
            b2 = -alpha / a0
            a1 = -2.0 * math.cos(w) / a0
            a2 = (1.0 - alpha) / a0
        y = b0 * v + b2 * x2 - a1 * y1 - a2 * y2
        x2 = x1
        x1 = v
        y2 = y1
        y1 = y
        out[i] = y
    return out


def noise(n, rng):
    u = rng.uniform
    return [u(-1.0, 1.0) for _ in range(n)]


def smooth_random(n, rate, rng):
    """Slow wandering control signal in [-1, 1]: random points joined by
    cosine segments, `rate` points per second."""
    step = max(1, int(SR / rate))
    pts = [rng.uniform(-1.0, 1.0) for _ in range(n // step + 3)]
    out = [0.0] * n
    for i in range(n):
        k, f = divmod(i, step)
        u = 0.5 - 0.5 * math.cos(math.pi * f / step)
        out[i] = pts[k] * (1.0 - u) + pts[k + 1] * u
    return out


# ---------------------------------------------------------------- reverb
# Schroeder style: parallel combs with a two-tap low-pass in the feedback
# (every tap lags by at least one delay, so whole blocks can be computed
# with list comprehensions), then two allpasses.

def _comb(x, d, g, damp):
    n = len(x)
    y = list(x[:d + 1])
    ga = g * (1.0 - damp)
    gb = g * damp
    s = d + 1
    while s < n:
        e = min(s + d, n)
        y.extend([a + ga * b + gb * c for a, b, c in
                  zip(x[s:e], y[s - d:e - d], y[s - d - 1:e - d - 1])])
        s = e
    return y


def _allpass(x, d, g):
    n = len(x)
    y = [-g * v for v in x[:d]]
    s = d
    while s < n:
        e = min(s + d, n)
        y.extend([-g * a + b + g * c for a, b, c in
                  zip(x[s:e], x[s - d:e - d], y[s - d:e - d])])
        s = e
    return y


def reverb(x, wet=0.2, size=1.0, feedback=0.8, damp=0.35, tone=5000.0):
    combs = (1116, 1188, 1277, 1356)
    src = lowpass(x, tone)
    acc = [0.0] * len(x)
    for d in combs:
        c = _comb(src, int(d * size), feedback, damp)
        acc = [a + b for a, b in zip(acc, c)]
    acc = _allpass(acc, int(556 * size), 0.5)
    acc = _allpass(acc, int(441 * size), 0.5)
    k = wet / len(combs)
    return [a + k * b for a, b in zip(x, acc)]


def circular(fn, x, pre_seconds):
    """Run a stateful process on a loop so that its state at the start
    already carries the end of the loop: no seam when it repeats."""
    pre = min(len(x), secs(pre_seconds))
    y = fn(x[-pre:] + x)
    return y[pre:]


# ---------------------------------------------------------------- output

def normalise(x, peak_db):
    peak = max(abs(v) for v in x) or 1.0
    g = 10.0 ** (peak_db / 20.0) / peak
    return [v * g for v in x]


def remove_dc(x):
    m = sum(x) / len(x)
    return [v - m for v in x]


def write_wav(name, x, folder=None):
    path = os.path.join(folder or OUT_DIR, name + ".wav")
    data = struct.pack("<%dh" % len(x),
                       *[max(-32767, min(32767, int(round(v * 32767.0))))
                         for v in x])
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(data)
    return path


# Ogg Vorbis keeps the package small; the quality is high enough that levels and loop seams
# come through (checked by decoding: the same length, peaks within half a dB, seams no wider
# than a step between neighbouring samples). The stream serial is
# fixed per name so the same run writes the same bytes.
OGG_QUALITY = "6"


def write_ogg(name, x):
    import subprocess
    import tempfile
    import zlib
    with tempfile.TemporaryDirectory() as tmp:
        wav = write_wav(name, x, tmp)
        out = os.path.join(OUT_DIR, name + ".ogg")
        subprocess.run(["oggenc", "-Q", "-q", OGG_QUALITY, "-s", str(zlib.crc32(name.encode()) & 0x7fffffff),
                        "--discard-comments", "-o", out, wav], check=True)
    return out


def finish_effect(x, peak_db=EFFECT_PEAK_DB, wet=0.16, size=0.7,
                  tail=0.35, attack=0.002, length=None):
    """Room, tail, edge fades and level for a one-shot; `length` caps
    long ringing voices so the clip stays short."""
    x = x + zeros(secs(tail))
    x = highpass(x, 25.0)
    if wet > 0.0:
        x = reverb(x, wet=wet, size=size, feedback=0.72, damp=0.4)
    # drop the inaudible end, then ease what is left down to silence
    peak = max(abs(v) for v in x)
    floor = peak * 10.0 ** (-66.0 / 20.0)
    end = len(x)
    while end > 1 and abs(x[end - 1]) < floor:
        end -= 1
    x = x[:end + secs(0.01)]
    fade = min(0.25, len(x) / SR * 0.3)
    if length is not None and len(x) > secs(length):
        x = x[:secs(length)]
        fade = min(0.35, length * 0.35)
    x = fade_in(x, attack)
    x = fade_out(x, fade)
    x = remove_dc(x)
    return normalise(x, peak_db)


# ---------------------------------------------------------------- voices
# Every pitched voice returns an unscaled buffer; the sequencer caches them
# per pitch and applies velocity as a gain.

def marimba(freq, length=None, bright=1.0):
    # bar modes near 1 : 4 : 10, the upper ones dying fast; low bars ring
    # longer than high ones
    d1 = min(1.4, 0.55 * (440.0 / freq) ** 0.6)
    n = secs(length if length else d1 * 5.0 + 0.05)
    out = zeros(n)
    damped(n, freq, 1.0, d1, out)
    damped(n, freq * 3.93, 0.30 * bright, d1 * 0.16, out)
    damped(n, freq * 9.85, 0.10 * bright, d1 * 0.045, out)
    damped(n, freq * 2.0, 0.04, d1 * 0.3, out)  # a little body
    fade_out(out, n / SR * 0.3)
    # mallet thud: a very short low-passed tick
    rng = random.Random(int(freq * 10))
    m = secs(0.006)
    thud = lowpass(noise(m, rng), 1800.0)
    for i in range(m):
        out[i] += 0.25 * bright * thud[i] * (1.0 - i / m)
    return fade_in(out, 0.0015)


def music_box(freq):
    d = min(2.2, 1.1 * (880.0 / freq) ** 0.5)
    n = secs(d * 5.0)
    out = zeros(n)
    damped(n, freq, 1.0, d, out)
    damped(n, freq * 1.0018, 0.35, d * 0.9, out)  # slow shimmer
    damped(n, freq * 3.0, 0.06, d * 0.25, out)
    damped(n, freq * 5.93, 0.20, d * 0.07, out)   # tine's bending mode
    damped(n, freq * 11.7, 0.05, d * 0.02, out)
    fade_out(out, n / SR * 0.3)
    return fade_in(out, 0.0008)


def pluck_bass(freq):
    # round plucked string: few harmonics, higher ones fading sooner
    n = secs(2.2)
    out = zeros(n)
    for h in range(1, 7):
        damped(n, freq * h * (1.0 + 0.0006 * h * h), 1.0 / h ** 1.8,
               0.75 / h ** 0.8, out)
    fade_in(out, 0.006)
    return fade_out(out, 0.3)


def soft_tone(n, freq_of_t, harm, amp_of_t, vib=0.0, vib_rate=5.0):
    """Held tone with a pitch curve: sum of harmonics `harm`
    [(ratio, amp), ...]."""
    out = [0.0] * n
    ph = 0.0
    for i in range(n):
        t = i / SR
        f = freq_of_t(t) * (1.0 + vib * math.sin(TAU * vib_rate * t))
        ph += TAU * f / SR
        s = 0.0
        for r, a in harm:
            s += a * math.sin(ph * r)
        out[i] = s * amp_of_t(t)
    return out


def adsr(att, dec, sus, rel, total):
    def env(t):
        if t < att:
            return 0.5 - 0.5 * math.cos(math.pi * t / att)
        if t < att + dec:
            u = (t - att) / dec
            return 1.0 + (sus - 1.0) * u
        if t < total - rel:
            return sus
        if t < total:
            u = (t - (total - rel)) / rel
            return sus * (0.5 + 0.5 * math.cos(math.pi * u))
        return 0.0
    return env


def pad_voice(freq, dur):
    n = secs(dur)
    harm = [(1.0, 1.0), (2.0, 0.35), (3.0, 0.12), (4.0, 0.05)]
    out = soft_tone(n, lambda t: freq, harm,
                    adsr(dur * 0.35, 0.0001, 1.0, dur * 0.5, dur),
                    vib=0.0015, vib_rate=4.3)
    return out


def wood(freq, decay=0.03, seed=1):
    """Wooden knock: a pitched noise burst exciting two body modes."""
    rng = random.Random(seed)
    n = secs(decay * 8.0 + 0.02)
    out = zeros(n)
    damped(n, freq, 1.0, decay, out)
    damped(n, freq * 2.71, 0.45, decay * 0.5, out)
    damped(n, freq * 0.5, 0.25, decay * 1.2, out)
    m = secs(0.004)
    burst = bandpass_sweep(noise(m, rng), lambda t: freq * 1.5, 1.2)
    burst = lowpass(burst, 4500.0)
    for i in range(m):
        out[i] += 0.6 * burst[i] * (1.0 - i / m)
    fade_out(out, n / SR * 0.3)
    return fade_in(out, 0.0008)


def shaker(seed):
    rng = random.Random(seed)
    n = secs(0.07)
    x = bandpass_sweep(noise(n, rng), lambda t: 6500.0, 0.9)
    for i in range(n):
        t = i / SR
        x[i] *= (t / 0.004 if t < 0.004 else 1.0) * math.exp(-t / 0.018)
    return lowpass(x, 9000.0)


def soft_kick():
    n = secs(0.35)
    out = [0.0] * n
    ph = 0.0
    for i in range(n):
        t = i / SR
        f = 48.0 + 70.0 * math.exp(-t / 0.03)
        ph += TAU * f / SR
        env = min(1.0, t / 0.004) * math.exp(-t / 0.09)
        out[i] = env * (math.sin(ph) + 0.15 * math.sin(2.0 * ph))
    return out


def coin_hit(f0, amp=1.0, seed=0, n=None):
    # inharmonic modes of a small metal disc
    ratios = (1.0, 1.47, 2.09, 2.56, 3.28)
    amps = (1.0, 0.75, 0.5, 0.35, 0.2)
    decays = (0.22, 0.16, 0.11, 0.08, 0.05)
    if n is None:
        n = secs(1.0)
    out = zeros(n)
    for r, a, d in zip(ratios, amps, decays):
        damped(n, f0 * r, amp * a, d, out)
    rng = random.Random(seed)
    m = secs(0.003)
    tick = lowpass(lowpass(noise(m, rng), 5000.0), 5000.0)
    for i in range(m):
        out[i] += 0.4 * amp * tick[i] * (1.0 - i / m)
    fade_out(out, n / SR * 0.4)
    return fade_in(out, 0.0005)


def droplet(f0, rise, decay, amp=1.0):
    """Water drop: a bubble whose pitch climbs as it collapses."""
    n = secs(decay * 6.0)
    out = [0.0] * n
    ph = 0.0
    for i in range(n):
        t = i / SR
        f = f0 * (1.0 + rise * (1.0 - math.exp(-t / decay)))
        ph += TAU * f / SR
        env = min(1.0, t / 0.0015) * math.exp(-t / decay)
        out[i] = amp * env * math.sin(ph)
    return out


# ---------------------------------------------------------------- effects

def se00():
    # "bu-bu": two low, round, slightly reedy notes
    harm = [(1.0, 1.0), (2.0, 0.28), (3.0, 0.32), (4.0, 0.08), (5.0, 0.12),
            (7.0, 0.04)]
    out = zeros(secs(0.42))
    for start, f in ((0.0, 196.0), (0.19, 185.0)):
        d = 0.14
        tone = soft_tone(secs(d), lambda t, f=f: f * (1.0 - 0.02 * t / d),
                         harm, adsr(0.008, 0.03, 0.8, 0.045, d))
        mix_into(out, tone, secs(start))
    out = lowpass(out, 1600.0)
    return finish_effect(out, peak_db=HELD_PEAK_DB, wet=0.1, tail=0.15,
                         length=0.45)


def se01():
    # confirmation: light wooden pop, a tiny downward pitch flick
    out = zeros(secs(0.15))
    mix_into(out, wood(620.0, 0.028, seed=11), 0)
    mix_into(out, wood(1240.0, 0.012, seed=12), 0, 0.25)
    n = secs(0.03)
    ph = 0.0
    for i in range(n):
        t = i / SR
        ph += TAU * (900.0 - 6000.0 * t) / SR
        out[i] += 0.35 * math.exp(-t / 0.008) * math.sin(ph)
    return finish_effect(lowpass(out, 6000.0), wet=0.12, tail=0.2, length=0.3)


def se02():
    # tap: smaller and higher than the pop, and quieter
    out = zeros(secs(0.08))
    mix_into(out, wood(1850.0, 0.011, seed=21), 0)
    mix_into(out, wood(2900.0, 0.006, seed=22), 0, 0.3)
    return finish_effect(lowpass(out, 8000.0), peak_db=-6.0, wet=0.1,
                         tail=0.15, length=0.2)


def se03():
    # withered: two voices a minor third apart sinking slowly together
    dur = 1.45
    n = secs(dur)
    harm = [(1.0, 1.0), (2.0, 0.18), (3.0, 0.22), (5.0, 0.05)]

    def glide(f_hi, f_lo):
        def f(t):
            u = min(1.0, max(0.0, (t - 0.15) / 1.0))
            u = u * u * (3.0 - 2.0 * u)
            return f_hi * (f_lo / f_hi) ** u
        return f

    env = adsr(0.08, 0.2, 0.85, 0.55, dur)
    lo = soft_tone(n, glide(midi_hz(note("A4")), midi_hz(note("D4"))), harm,
                   env, vib=0.004, vib_rate=4.5)
    hi = soft_tone(n, glide(midi_hz(note("C5")), midi_hz(note("F4"))), harm,
                   env, vib=0.004, vib_rate=4.1)
    out = [a + 0.7 * b for a, b in zip(lo, hi)]
    out = lowpass(out, 2400.0)
    return finish_effect(out, peak_db=HELD_PEAK_DB, wet=0.25, size=0.9,
                         tail=0.45, attack=0.01, length=1.6)


def pour_layer(dur, seed):
    rng = random.Random(seed)
    n = secs(dur)
    raw = lowpass(noise(n, rng), 3200.0)
    wander = smooth_random(n, 5.0, rng)

    def drift(t):
        return wander[min(n - 1, int(t * SR))]
    body = bandpass_sweep(raw, lambda t: 650.0 + 160.0 * drift(t), 1.3)
    hiss = bandpass_sweep(raw, lambda t: 1900.0 + 300.0 * drift(t), 2.2)
    flutter = smooth_random(n, 14.0, rng)
    out = [0.0] * n
    for i in range(n):
        out[i] = (body[i] + 0.45 * hiss[i]) * (0.8 + 0.2 * flutter[i])
    # gurgles: low bubbles inside the stream
    t = 0.05
    while t < dur - 0.2:
        b = droplet(rng.uniform(260.0, 620.0), rng.uniform(0.4, 0.9),
                    rng.uniform(0.012, 0.03), rng.uniform(0.04, 0.12))
        mix_into(out, b, secs(t))
        t += rng.uniform(0.01, 0.05)
    return out


def se04():
    # first watering: the pour swells in, holds, and thins out
    dur = 3.0
    x = pour_layer(dur, seed=40)

    def env(t):
        if t < 0.7:
            u = t / 0.7
            return u * u * (3.0 - 2.0 * u)
        if t < 2.1:
            return 1.0 - 0.1 * (t - 0.7) / 1.4
        u = (t - 2.1) / 0.9
        return 0.9 * (1.0 - u) ** 2
    for i in range(len(x)):
        x[i] *= env(i / SR)
    x = lowpass(lowpass(x, 3500.0), 3500.0)
    return finish_effect(x, wet=0.18, size=0.9, tail=0.2, attack=0.02,
                         length=3.0)


def se05():
    # second watering: scattered drops landing, busiest in the middle
    dur = 3.0
    rng = random.Random(50)
    out = zeros(secs(dur))
    t = 0.08
    while t < dur - 0.25:
        density = math.sin(math.pi * t / dur) ** 0.7
        f = rng.uniform(1100.0, 2600.0)
        d = droplet(f, rng.uniform(0.5, 1.1), rng.uniform(0.018, 0.04),
                    rng.uniform(0.35, 1.0) * (0.4 + 0.6 * density))
        mix_into(out, d, secs(t))
        # a drop now and then bounces into a second, smaller one
        if rng.random() < 0.3:
            d2 = droplet(f * rng.uniform(1.2, 1.5), 0.8, 0.015, 0.3)
            mix_into(out, d2, secs(t + rng.uniform(0.03, 0.07)))
        t += rng.uniform(0.05, 0.2) / (0.35 + density)
    out = lowpass(out, 6000.0)
    return finish_effect(out, wet=0.22, size=0.8, tail=0.3, length=3.0)


def se06():
    # money change: a clink and its little bounce
    out = zeros(secs(0.55))
    mix_into(out, coin_hit(2350.0, 1.0, seed=61), 0)
    mix_into(out, coin_hit(2480.0, 0.4, seed=62), secs(0.065))
    out = lowpass(out, 7500.0)
    return finish_effect(out, wet=0.14, tail=0.15, length=0.6)


def chime(freq, amp=1.0):
    n = secs(1.2)
    out = zeros(n)
    damped(n, freq, amp, 0.35, out)
    damped(n, freq * 2.76, 0.3 * amp, 0.12, out)
    damped(n, freq * 5.4, 0.12 * amp, 0.05, out)
    damped(n, freq * 1.003, 0.3 * amp, 0.3, out)
    fade_out(out, 0.4)
    return fade_in(out, 0.001)


def se07():
    # sale or removal: a breath of air rising, ending on a small chime
    rng = random.Random(70)
    dur = 0.5
    n = secs(dur)
    raw = noise(n, rng)
    sweep = bandpass_sweep(raw, lambda t: 350.0 * (9.0 ** (t / dur)), 1.6)
    for i in range(n):
        t = i / SR
        u = t / dur
        sweep[i] *= (u ** 1.6) * (1.0 - max(0.0, (u - 0.85) / 0.15)) * 1.4
    out = zeros(secs(0.95))
    mix_into(out, lowpass(lowpass(sweep, 4500.0), 4500.0), 0)
    at = secs(dur - 0.06)
    mix_into(out, chime(midi_hz(note("E6")), 0.6), at)
    mix_into(out, chime(midi_hz(note("B6")), 0.35), at + secs(0.07))
    return finish_effect(out, wet=0.2, size=0.8, tail=0.2, attack=0.01,
                         length=0.95)


def se08():
    # money gained: two bright notes, a fourth apart, with a coin glint
    out = zeros(secs(0.75))
    for at, m, g in ((0.0, "B5", 0.8), (0.1, "E6", 1.0)):
        mix_into(out, music_box(midi_hz(note(m))), secs(at), g)
        mix_into(out, marimba(midi_hz(note(m))), secs(at), 0.5 * g)
    mix_into(out, coin_hit(3300.0, 0.15, seed=81), secs(0.1))
    return finish_effect(out, wet=0.2, tail=0.15, length=0.9)


def horn(freq, dur, amp=1.0):
    n = secs(dur)
    harm = [(1.0, 1.0), (2.0, 0.55), (3.0, 0.35), (4.0, 0.2), (5.0, 0.1),
            (6.0, 0.05)]
    return [amp * v for v in soft_tone(
        n, lambda t: freq, harm,
        adsr(0.018, 0.06, 0.75, min(0.12, dur * 0.5), dur),
        vib=0.003, vib_rate=5.5)]


def se09():
    # upgrade: three rising notes, the last one held and ringing
    out = zeros(secs(1.1))
    steps = (("C5", 0.0, 0.13), ("E5", 0.13, 0.13), ("G5", 0.26, 0.6))
    for m, at, d in steps:
        f = midi_hz(note(m))
        mix_into(out, lowpass(horn(f, d, 0.55), 3500.0), secs(at))
        mix_into(out, marimba(f), secs(at), 0.6)
    # the arrival: the chord under the held note and a sparkle above
    for m in ("C5", "E5"):
        mix_into(out, horn(midi_hz(note(m)), 0.6, 0.22), secs(0.26))
    mix_into(out, music_box(midi_hz(note("G6"))), secs(0.3), 0.35)
    mix_into(out, music_box(midi_hz(note("C7"))), secs(0.36), 0.25)
    return finish_effect(out, wet=0.22, size=0.9, tail=0.3, length=1.2)


def se10():
    # loss: two falling notes, the second sagging as it fades
    dur = 0.85
    n = secs(dur)
    f1 = midi_hz(note("E5"))
    f2 = midi_hz(note("C#5"))

    def f(t):
        if t < 0.24:
            return f1
        if t < 0.3:
            u = (t - 0.24) / 0.06
            return f1 * (f2 / f1) ** (u * u * (3.0 - 2.0 * u))
        return f2 * (1.0 - 0.035 * max(0.0, (t - 0.45) / 0.4))

    def amp(t):
        a = adsr(0.03, 0.1, 0.8, 0.4, dur)(t)
        if 0.22 < t < 0.3:  # a breath between the two
            a *= 0.75 + 0.25 * math.cos(TAU * (t - 0.22) / 0.08)
        return a

    harm = [(1.0, 1.0), (2.0, 0.2), (3.0, 0.15), (4.0, 0.04)]
    out = soft_tone(n, f, harm, amp, vib=0.003, vib_rate=4.0)
    out = lowpass(out, 2500.0)
    return finish_effect(out, peak_db=HELD_PEAK_DB, wet=0.22, size=0.9,
                         tail=0.35, attack=0.01, length=1.1)


# ---------------------------------------------------------------- job clips

def job_count():
    # the countdown clip is started once at "3" and carries 3, 2, 1, GO
    out = zeros(secs(3.8))
    for k in range(3):
        at = secs(float(k))
        mix_into(out, music_box(midi_hz(note("A5"))), at, 0.6)
        mix_into(out, wood(1760.0, 0.02, seed=90 + k), at, 0.5)
    go = secs(3.0)
    for m, g in (("A6", 0.7), ("A5", 0.5), ("E6", 0.3)):
        mix_into(out, music_box(midi_hz(note(m))), go, g)
    mix_into(out, marimba(midi_hz(note("A5"))), go, 0.6)
    return finish_effect(out, wet=0.15, tail=0.2, length=3.9)


def job_find():
    # rare cactus: a quick sparkling arpeggio up
    out = zeros(secs(0.9))
    for k, m in enumerate(("G5", "B5", "D6", "G6")):
        at = secs(0.05 * k)
        f = midi_hz(note(m))
        mix_into(out, music_box(f), at, 0.7)
        mix_into(out, marimba(f), at, 0.45)
    for k, m in enumerate(("D7", "G7", "B6", "D7")):
        mix_into(out, chime(midi_hz(note(m)), 0.12), secs(0.22 + 0.04 * k))
    return finish_effect(out, wet=0.2, tail=0.15, length=1.0)


def job_coin():
    # a few small coins jingling together
    rng = random.Random(100)
    out = zeros(secs(0.6))
    t = 0.0
    a = 1.0
    for k in range(5):
        mix_into(out, coin_hit(rng.uniform(2600.0, 3400.0), a, seed=101 + k),
                 secs(t))
        t += rng.uniform(0.035, 0.07)
        a *= 0.7
    out = lowpass(out, 8000.0)
    return finish_effect(out, wet=0.14, tail=0.15, length=0.7)


def job_end():
    # time up: "ta-ta taaa", V to I in the key of the job music
    out = zeros(secs(1.7))
    d_chord = ("A4", "D5", "F#5")
    g_chord = ("G4", "B4", "D5", "G5")
    for at in (0.0, 0.17):
        for m in d_chord:
            mix_into(out, marimba(midi_hz(note(m))), secs(at), 0.5)
    mix_into(out, pluck_bass(midi_hz(note("D3"))), 0, 0.5)
    arrive = 0.42
    for k, m in enumerate(g_chord):
        f = midi_hz(note(m))
        mix_into(out, marimba(f), secs(arrive + 0.012 * k), 0.55)
        mix_into(out, music_box(f * 2.0), secs(arrive + 0.012 * k), 0.25)
    mix_into(out, pluck_bass(midi_hz(note("G2"))), secs(arrive), 0.8)
    return finish_effect(out, wet=0.22, size=0.9, tail=0.25, length=1.8)


def pop(f_lo, f_hi, dur, body, seed):
    n = secs(dur)
    out = [0.0] * n
    ph = 0.0
    for i in range(n):
        t = i / SR
        u = min(1.0, t / (dur * 0.45))
        f = f_lo * (f_hi / f_lo) ** (1.0 - (1.0 - u) ** 2)
        ph += TAU * f / SR
        env = min(1.0, t / 0.002) * math.exp(-t / (dur * 0.3))
        out[i] = env * (math.sin(ph) + 0.2 * math.sin(2.0 * ph))
    mix_into(out, wood(body, 0.015, seed=seed), 0, 0.5)
    return out


def job_pop():
    # a cactus springing away: a rubbery upward "pon"
    out = zeros(secs(0.3))
    mix_into(out, pop(330.0, 880.0, 0.22, 700.0, 110), 0)
    return finish_effect(lowpass(out, 5000.0), wet=0.12, tail=0.15, length=0.4)


def wait_pop():
    # lighter and higher than the job's pop, for the waiting overlay
    out = zeros(secs(0.25))
    mix_into(out, pop(480.0, 1250.0, 0.16, 1000.0, 120), 0)
    return finish_effect(lowpass(out, 6000.0), wet=0.12, tail=0.15,
                         length=0.35)


def job_up():
    # a round's cacti appear: a soft little sprouting flourish
    out = zeros(secs(0.5))
    for k, (f, g) in enumerate(((392.0, 0.6), (523.0, 0.5), (784.0, 0.4))):
        mix_into(out, pop(f * 0.8, f * 1.5, 0.12, f * 1.8, 130 + k),
                 secs(0.05 * k), g)
    return finish_effect(lowpass(out, 5500.0), wet=0.14, tail=0.15,
                         length=0.45)


# ---------------------------------------------------------------- music

class Loop:
    """A fixed-length loop; every note is written modulo the length, so the
    tails of the last bar ring on over the first."""

    def __init__(self, bpm, bars, beats_per_bar=4):
        self.beat = 60.0 / bpm
        self.bar = self.beat * beats_per_bar
        self.n = secs(self.bar * bars)
        self.mix = zeros(self.n)
        self.cache = {}

    def voice(self, kind, midi, maker):
        key = (kind, midi)
        if key not in self.cache:
            self.cache[key] = maker(midi_hz(midi))
        return self.cache[key]

    def put(self, buf, t, gain):
        mix_into(self.mix, buf, secs(t), gain, wrap=True)


def parse_bar(text):
    """'F#5:1.5 E5:.5 r:2' -> [(beat, beats, midi or None)]."""
    out = []
    pos = 0.0
    for tok in text.split():
        name, dur = tok.split(":")
        dur = float(dur)
        out.append((pos, dur, None if name == "r" else note(name)))
        pos += dur
    if abs(pos - 4.0) > 1e-6:
        raise ValueError("bar of %g beats: %s" % (pos, text))
    return out


def play_melody(loop, bars, first_bar, kind, maker, gain, rng,
                transpose=0, accent=True):
    for b, text in enumerate(bars):
        for beat, dur, m in parse_bar(text):
            if m is None:
                continue
            v = gain * (1.0 if beat in (0.0, 2.0) or not accent else 0.85)
            v *= 1.0 + 0.08 * min(dur, 2.0) / 2.0  # long notes lean in a bit
            v *= rng.uniform(0.93, 1.03)
            t = (first_bar + b) * loop.bar + beat * loop.beat
            t += rng.uniform(-0.006, 0.006)
            loop.put(loop.voice(kind, m + transpose, maker), t, v)


def bgm_sill():
    # D major pentatonic, 96 BPM, A A' B A'' of four bars: 40 s
    rng = random.Random(200)
    lp = Loop(96, 16)

    chords = {
        "D":     ("D3",  ("A3", "D4", "F#4"), ("A2",)),
        "Bm7":   ("B2",  ("F#3", "A3", "D4"), ("F#2",)),
        "Gmaj7": ("G2",  ("B3", "D4", "F#4"), ("D3",)),
        "Asus":  ("A2",  ("D4", "E4", "A3"), ("E3",)),
        "D/F#":  ("F#2", ("A3", "D4", "F#4"), ("D3",)),
        "Em7":   ("E2",  ("G3", "B3", "D4"), ("B2",)),
    }
    progression = ["D", "Bm7", "Gmaj7", "Asus"] * 2 + \
                  ["Gmaj7", "D/F#", "Em7", "Asus"] + \
                  ["D", "Bm7", "Gmaj7", "Asus"]

    phrase_a = ["F#5:1.5 E5:.5 D5:1 A4:1",
                "B4:1.5 D5:.5 F#5:2",
                "E5:1 F#5:.5 E5:.5 D5:1 B4:1",
                "A4:3 r:1"]
    phrase_a2 = ["F#5:1.5 E5:.5 D5:1 A5:1",
                 "B5:1.5 A5:.5 F#5:2",
                 "E5:1 D5:.5 E5:.5 F#5:1 A5:1",
                 "E5:3 r:1"]
    phrase_b = ["D6:1 B5:.5 A5:.5 B5:2",
                "A5:1 F#5:.5 E5:.5 F#5:2",
                "E5:1 F#5:1 A5:1 B5:1",
                "A5:2.5 r:1.5"]
    phrase_a3 = ["F#5:1.5 E5:.5 D5:1 A4:1",
                 "B4:1.5 D5:.5 F#5:1 E5:1",
                 "D5:1 E5:.5 D5:.5 B4:1 A4:1",
                 "D5:2 r:1.5 E5:.5"]  # the last E leans into the first F#

    play_melody(lp, phrase_a, 0, "mar", marimba, 0.9, rng)
    play_melody(lp, phrase_a2, 4, "mar", marimba, 0.9, rng)
    play_melody(lp, phrase_b, 8, "box", music_box, 0.75, rng)
    play_melody(lp, phrase_b, 8, "mar", marimba, 0.3, rng, transpose=-12)
    play_melody(lp, phrase_a3, 12, "mar", marimba, 0.9, rng)
    play_melody(lp, phrase_a3, 12, "box", music_box, 0.25, rng, transpose=12)

    # broken chords on the off-beats, bass on one and a soft fifth on three
    arp = ((0.5, 0), (1.0, 1), (1.5, 2), (2.5, 0), (3.0, 1), (3.5, 2))
    for b, name in enumerate(progression):
        root, voicing, fifth = chords[name]
        t0 = b * lp.bar
        lp.put(lp.voice("bass", note(root), pluck_bass), t0, 0.75)
        lp.put(lp.voice("bass", note(fifth[0]), pluck_bass),
               t0 + 2.0 * lp.beat, 0.4)
        for beat, k in arp:
            m = note(voicing[k])
            v = 0.26 if beat != 2.5 else 0.3
            v *= rng.uniform(0.85, 1.05)
            t = t0 + beat * lp.beat + rng.uniform(-0.008, 0.008)
            lp.put(lp.voice("mar", m, marimba), t, v)
        # a faint held chord underneath, for warmth
        for m in voicing:
            held = lp.voice("pad", note(m),
                            lambda f: pad_voice(f, lp.bar * 1.3))
            lp.put(held, t0 - 0.1 * lp.bar, 0.05)
        # a music-box bell at the end of every other phrase
        if b % 4 == 3 and b != 11:
            lp.put(lp.voice("box", note("A6"), music_box),
                   t0 + 3.0 * lp.beat, 0.18)

    return finish_loop(lp.mix, wet=0.3, size=1.1, feedback=0.82)


def bgm_job():
    # G major pentatonic, 144 BPM, A A' B of four bars: 20 s
    rng = random.Random(300)
    lp = Loop(144, 12)

    chords = {
        "G":  ("G2", "D3", ("B3", "D4", "G4")),
        "Em": ("E2", "B2", ("B3", "E4", "G4")),
        "C":  ("C3", "G2", ("C4", "E4", "G4")),
        "D":  ("D3", "A2", ("A3", "D4", "F#4")),
        "Am": ("A2", "E3", ("A3", "C4", "E4")),
    }
    # (chord, chord for the second half of the bar)
    progression = [("G", "G"), ("Em", "Em"), ("C", "C"), ("D", "D"),
                   ("G", "G"), ("Em", "Em"), ("C", "D"), ("G", "G"),
                   ("C", "C"), ("G", "G"), ("Am", "Am"), ("D", "D")]

    phrase_a = ["G5:.5 A5:.5 B5:1 D6:.5 B5:.5 A5:1",
                "G5:.5 E5:.5 G5:1 A5:1 r:1",
                "E5:.5 G5:.5 A5:1 B5:.5 A5:.5 G5:1",
                "A5:2 r:1 D5:.5 E5:.5"]
    phrase_a2 = ["G5:.5 A5:.5 B5:1 D6:.5 B5:.5 A5:1",
                 "B5:.5 D6:.5 E6:1 D6:1 B5:1",
                 "A5:.5 B5:.5 A5:.5 G5:.5 E5:1 A5:1",
                 "G5:2 r:2"]
    phrase_b = ["E6:1 D6:.5 B5:.5 D6:1 r:1",
                "D6:1 B5:.5 A5:.5 B5:1 r:1",
                "A5:.5 B5:.5 A5:.5 G5:.5 E5:1 G5:1",
                "A5:1.5 r:1.5 D5:.5 E5:.5"]

    def short_marimba(f):
        return fade_out(marimba(f, length=0.5, bright=1.2), 0.15)

    play_melody(lp, phrase_a, 0, "lead", short_marimba, 0.9, rng)
    play_melody(lp, phrase_a2, 4, "lead", short_marimba, 0.9, rng)
    play_melody(lp, phrase_a2, 4, "box", music_box, 0.2, rng, transpose=12)
    play_melody(lp, phrase_b, 8, "lead", short_marimba, 0.85, rng)
    play_melody(lp, phrase_b, 8, "box", music_box, 0.45, rng)

    def stab(f):
        return fade_out(marimba(f, length=0.3, bright=0.8), 0.1)

    kick = soft_kick()
    shakes = [shaker(310 + k) for k in range(4)]
    knock = wood(900.0, 0.02, seed=320)
    knock_hi = wood(1350.0, 0.015, seed=321)

    for b, (c1, c2) in enumerate(progression):
        t0 = b * lp.bar
        for half, name in ((0, c1), (1, c2)):
            root, fifth, voicing = chords[name]
            th = t0 + 2.0 * half * lp.beat
            # "oom-pa": bass on the beat, chord stab on the off-beat
            low = root if half == 0 or c1 != c2 else fifth
            lp.put(lp.voice("bass", note(low), pluck_bass), th, 0.8)
            lp.put(lp.voice("bass", note(root), pluck_bass),
                   th + 1.5 * lp.beat, 0.3)
            for k, m in enumerate(voicing):
                lp.put(lp.voice("stab", note(m), stab),
                       th + lp.beat + 0.004 * k + rng.uniform(-0.004, 0.004),
                       0.26 * rng.uniform(0.9, 1.05))
        # rhythm: soft kick on 1 and 3, shaker eighths leaning on the off-beats
        for beat in (0.0, 2.0):
            lp.put(kick, t0 + beat * lp.beat, 0.55)
        for e in range(8):
            v = 0.22 if e % 2 else 0.12
            lp.put(shakes[(b * 8 + e) % 4], t0 + e * 0.5 * lp.beat
                   + rng.uniform(-0.004, 0.004), v * rng.uniform(0.85, 1.1))
        # a wood-block answer at the end of every second bar
        if b % 2 == 1:
            lp.put(knock, t0 + 3.5 * lp.beat, 0.22)
            lp.put(knock_hi, t0 + 3.75 * lp.beat, 0.16)

    return finish_loop(lp.mix, wet=0.2, size=0.8, feedback=0.75)


def finish_loop(x, wet, size, feedback):
    x = circular(lambda s: highpass(s, 30.0), x, 1.0)
    x = circular(lambda s: reverb(s, wet=wet, size=size, feedback=feedback,
                                  damp=0.4, tone=4500.0), x, 4.0)
    x = circular(lambda s: lowpass(s, 9000.0), x, 0.1)
    x = remove_dc(x)
    return normalise(x, MUSIC_PEAK_DB)


# ---------------------------------------------------------------- main

SOUNDS = [
    ("se00", se00), ("se01", se01), ("se02", se02), ("se03", se03),
    ("se04", se04), ("se05", se05), ("se06", se06), ("se07", se07),
    ("se08", se08), ("se09", se09), ("se10", se10),
    ("job_count", job_count), ("job_find", job_find), ("job_coin", job_coin),
    ("job_end", job_end), ("job_pop", job_pop), ("job_up", job_up),
    ("wait_pop", wait_pop),
    ("bgm_job", bgm_job), ("bgm_sill", bgm_sill),
]


def describe(name, x):
    peak = max(abs(v) for v in x)
    rms = math.sqrt(sum(v * v for v in x) / len(x))
    dc = sum(x) / len(x)
    line = "%-10s %6.2f s  peak %5.3f (%5.1f dBFS)  rms %5.3f  dc %+.5f" % (
        name, len(x) / SR, peak, 20.0 * math.log10(peak), rms, dc)
    if name.startswith("bgm"):
        # the jump from the last sample to the first should look like any
        # other step in the file
        steps = sorted(abs(x[i + 1] - x[i]) for i in range(0, len(x) - 1, 7))
        typical = steps[int(len(steps) * 0.99)]
        line += "  seam %.4f (99%% step %.4f)" % (abs(x[0] - x[-1]), typical)
    return line


# Clips the game starts in the same frame: their sum must not clip either.
PLAYED_TOGETHER = [("se04", "se05"), ("se06", "se08"),
                   ("job_find", "job_coin")]
TOGETHER_PEAK_DB = -2.0


def fit_together(a, b):
    n = max(len(a), len(b))
    peak = max(abs((a[i] if i < len(a) else 0.0) +
                   (b[i] if i < len(b) else 0.0)) for i in range(n))
    limit = 10.0 ** (TOGETHER_PEAK_DB / 20.0)
    if peak <= limit:
        return a, b
    g = limit / peak
    return [v * g for v in a], [v * g for v in b]


def main(argv):
    os.makedirs(OUT_DIR, exist_ok=True)
    makers = dict(SOUNDS)
    wanted = [name for name, _ in SOUNDS if not argv or name in argv]
    unknown = set(argv) - set(makers)
    if unknown:
        sys.exit("unknown sound: " + ", ".join(sorted(unknown)))
    # a clip that shares a moment with another is levelled with its partner
    need = list(wanted)
    for pair in PLAYED_TOGETHER:
        if any(p in wanted for p in pair):
            need += [p for p in pair if p not in need]
    done = {}
    for name, fn in SOUNDS:
        if name not in need:
            continue
        t = time.time()
        done[name] = fn()
        if name in wanted:
            print("%-10s made in %.1f s" % (name, time.time() - t))
            sys.stdout.flush()
    for a, b in PLAYED_TOGETHER:
        if a in done and b in done:
            done[a], done[b] = fit_together(done[a], done[b])
    for name in wanted:
        write_ogg(name, done[name])
        print(describe(name, done[name]))


if __name__ == "__main__":
    main(sys.argv[1:])
