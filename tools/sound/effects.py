"""Effect recipes: each takes its parameters, a seeded noise source and a length, and returns the raw sound.

Each is shaped to its cause: water is filtered noise with bubbles, a hammer a struck resonance, a reward a short
major-key chime. A loop's recipe renders a little past its length; the finishing folds that into the start.
"""

import numpy as np

from dsp import (RATE, bandpass, curve, decay, harmonics, highpass, lowpass, noise, pink, place, resonator, samples,
                 sine, sweep_filter, timeline)

F5 = 698.46  # the chimes are in F major, the key of the music


def note(semitones, base=F5):
    return base * 2 ** (semitones / 12)


def bell(freq, seconds, tau):
    """A small bell: a few inharmonic partials, the upper ones dying first."""
    out = np.zeros(samples(seconds))
    for ratio, gain, speed in ((1, 1, 1), (2.0, 0.5, 1.6), (3.01, 0.25, 2.4), (4.2, 0.12, 3.5)):
        if freq * ratio < RATE * 0.45:
            out += gain * sine(freq * ratio, seconds) * decay(seconds, tau / speed, 0.001)
    return out


def click(p, r, seconds):
    """A button: a short woody tick with a little tone in it."""
    pitch, tone = p("pitch", 1200), p("tone", 0.6)
    n = samples(seconds)
    tick = bandpass(noise(r, seconds), pitch * 0.8, pitch * 3) * decay(seconds, 0.004, 0.0005)
    body = sine(pitch * np.exp(-timeline(seconds) * p("drop", 8)), seconds) * decay(seconds, p("tau", 0.03), 0.001)
    out = tick * (1 - tone) * 2 + body * tone
    if p("double", 0):
        out = out + place(n, out, p("double", 0)) * 0.8
    return out


def blip(p, r, seconds):
    """A sweep of a soft tone: rising to pick up, falling to put down; `count` repeats it (a chatter)."""
    lo, hi, count = p("from", 500), p("to", 1000), int(p("count", 1))
    each = seconds / count
    f = np.geomspace(lo, hi, samples(each))
    one = (sine(f) + 0.3 * sine(2 * f)) * np.sin(np.linspace(0, np.pi, samples(each))) ** 1.5
    n = samples(seconds)
    return sum(place(n, one * (1 - 0.15 * k), k * each) for k in range(count))


def whoosh(p, r, seconds):
    """Air swept past: band-passed noise whose centre glides, swelling and fading."""
    f = curve([(0, p("from", 400)), (seconds * p("peak", 0.5), p("top", 1800)), (seconds, p("to", 600))], seconds)
    env = curve([(0, 0), (seconds * p("peak", 0.5), 1), (seconds, 0)], seconds) ** 1.5
    x = sweep_filter(pink(r, seconds), f, p("q", 1.2))
    return (x + 0.3 * lowpass(noise(r, seconds), 3000)) * env


def pop(p, r, seconds):
    """A popup or a bubble: a quick tone sweep with a soft click at its start."""
    lo, hi = p("from", 300), p("to", 900)
    f = lo * (hi / lo) ** (np.minimum(timeline(seconds) / p("sweep", 0.06), 1))
    body = sine(f) * decay(seconds, p("tau", 0.06), 0.001)
    tick = highpass(noise(r, seconds), 2000) * decay(seconds, 0.003, 0.0003) * 0.3
    return body + tick


def chime(p, r, seconds):
    """A reward: bells on the notes of F major, one after another, with a shimmer of sparkle on top."""
    notes, gap = p.list("notes", [0, 4, 7, 12]), p("gap", 0.08)
    n = samples(seconds)
    out = sum(place(n, bell(note(s), seconds, p("tau", 0.35)) * (0.85**k), k * gap) for k, s in enumerate(notes))
    sparkle = p("sparkle", 0.3)
    if sparkle:
        for k in range(int(seconds * 30)):
            at = r.uniform(0, seconds * 0.7)
            out += place(n, bell(r.uniform(3000, 7000), 0.1, 0.02) * sparkle * r.uniform(0.1, 0.4), at)
    return out


def beeps(p, r, seconds):
    """An electronic thermometer: short pure beeps, `period` apart, the first `offset` into the clip."""
    n, out = samples(seconds), np.zeros(samples(seconds))
    period, length = p("period", 0.25), p("length", 0.12)
    one = sine(p("pitch", 2100), length) * np.sin(np.linspace(0, np.pi, samples(length))) ** 0.3
    for k in range(int(round(seconds / period))):
        out += place(n, one, p("offset", 0) + k * period)
    return out


def bubbles(r, seconds, rate, lo, hi, gain):
    """Bubbles in water: little rising sine chirps, each ringing a few milliseconds."""
    n, out = samples(seconds), np.zeros(samples(seconds))
    for _ in range(int(rate * seconds)):
        f0, length = r.uniform(lo, hi), r.uniform(0.01, 0.04)
        f = f0 * np.exp(timeline(length) * r.uniform(15, 40))
        out += place(n, sine(f) * decay(length, length / 3, 0.001) * r.uniform(0.3, 1) * gain, r.uniform(0, seconds))
    return out


def water(p, r, seconds):
    """Running or pouring water: a band of noise that flutters, with bubbles through it."""
    lo, hi = p("low", 300), p("high", 5000)
    flutter = 1 + p("flutter", 0.3) * lowpass(noise(r, seconds), 12)
    hiss = bandpass(noise(r, seconds), lo, hi) * flutter
    out = hiss + bubbles(r, seconds, p("bubbles", 60), p("bubble_low", 400), p("bubble_high", 1500), p("bubble_gain", 3))
    if p("fade", 0):  # a tap turned on and off within the clip
        out *= curve([(0, 0), (0.15, 1), (seconds - p("fade", 0), 1), (seconds, 0)], seconds)
    return out


def splash(p, r, seconds):
    """Something landing in water: a heavy noise burst settling into drops and bubbles."""
    hit = lowpass(noise(r, seconds), 2500) * decay(seconds, 0.12, 0.005)
    spray = bandpass(noise(r, seconds), 2000, 8000) * decay(seconds, 0.25, 0.02) * 0.4
    return hit + spray + bubbles(r, seconds, 50, 300, 1200, 2) * decay(seconds, 0.4, 0.05)


def plip(p, r, seconds):
    """A single drop: a tiny resonant upward chirp."""
    f = p("from", 700) * np.exp(timeline(seconds) * p("rise", 18))
    return sine(f) * decay(seconds, p("tau", 0.04), 0.001) + 0.2 * pop(p, r, seconds) * p("body", 0)


def strokes(r, seconds, rate, jitter=0.15):
    """The swell and fall of a hand rubbing back and forth, `rate` strokes a second."""
    wobble = np.cumsum(1 + jitter * lowpass(noise(r, seconds), 3)) / RATE
    return 0.25 + 0.75 * np.abs(np.sin(np.pi * rate * wobble)) ** 1.5


def rub(p, r, seconds):
    """Rubbing: noise in a band that breathes with each stroke; soap adds squeaks and foam, bristles a crackle."""
    env = strokes(r, seconds, p("rate", 3))
    x = bandpass(noise(r, seconds), p("low", 500), p("high", 4000)) * env
    if p("crackle", 0):
        grains = (r.random(samples(seconds)) < p("crackle", 0) / RATE) * r.standard_normal(samples(seconds))
        x += highpass(grains, 2500) * 6 * env
    if p("foam", 0):
        x += bubbles(r, seconds, p("foam", 0), 1500, 4000, 1.2)
    if p("squeak", 0):
        t = timeline(seconds)
        x += p("squeak", 0) * sine(900 + 250 * np.sin(2 * np.pi * p("rate", 3) * t)) * (env - 0.25) ** 3
    return lowpass(x, p("air", 12000))  # softens the top, so that bristles scratch rather than hiss


def grains(p, r, seconds):
    """Many small hard things: seeds, flakes or kibble pouring, a rattle shaking. Clicks through a resonance."""
    n = samples(seconds)
    density = p("density", 300) * (strokes(r, seconds, p("shake", 0), 0.05) if p("shake", 0) else np.ones(n))
    hits = (r.random(n) < density / RATE) * r.uniform(0.2, 1, n)
    x = resonator(hits, p("ring", 3000), p("q", 4)) + 0.3 * highpass(hits, 5000)
    if p("body", 0):
        x += p("body", 0) * resonator(hits, p("body_ring", 800), 10)
    if p("fade", 0):  # a short pour that dies away within the clip
        x *= curve([(0, 0), (0.05, 1), (seconds - p("fade", 0), 1), (seconds, 0)], seconds)
    return x


def motor(p, r, seconds):
    """An electric drill: a buzzing motor, its whine, and the bit chewing wood. `spin` ramps it up and down."""
    t = timeline(seconds)
    speed = np.ones_like(t)
    if p("spin", 0):
        speed = curve([(0, 0.4), (0.12, 1), (seconds - 0.15, 1), (seconds, 0.3)], seconds)
    f = p("pitch", 110) * speed * (1 + 0.02 * np.sin(2 * np.pi * 6 * t))
    buzz = lowpass(harmonics(f, tilt=1.0), 3000)
    whine = sine(f * 8) * 0.15
    chew = bandpass(noise(r, seconds), 1500, 6000) * (0.5 + 0.5 * np.abs(np.sin(2 * np.pi * 9 * t))) * p("chew", 0.4)
    return (buzz + whine + chew) * speed


def struck(p, r, seconds):
    """A blow: a hard click into the modes of what is struck (wood for a hammer, metal for a nail)."""
    n = samples(seconds)
    hits = p.list("at", [0])
    modes = p.list("modes", [180, 420, 760])
    tau = p("tau", 0.08)
    out = np.zeros(n)
    for at in hits:
        ring = sum(sine(f, seconds) * decay(seconds, tau / (1 + k * 0.6), 0.0005) / (1 + k)
                   for k, f in enumerate(modes))
        snap = bandpass(noise(r, seconds), 1500, 9000) * decay(seconds, 0.004, 0.0002) * p("snap", 0.6)
        out += place(n, ring + snap, at)
    return out


def thud(p, r, seconds):
    """Something dropped into a bin or a bag: a soft low thump and the rustle of what it falls on."""
    thump = sine(p("pitch", 110) * np.exp(-timeline(seconds) * 6), seconds) * decay(seconds, 0.06, 0.002)
    rustle = bandpass(noise(r, seconds), 1500, 7000) * decay(seconds, p("rustle_tau", 0.12), 0.005)
    return thump + p("rustle", 0.4) * rustle


def crinkle(p, r, seconds):
    """Paper or plastic: dense crackles in bursts. A rip makes them one fast rising tear."""
    n = samples(seconds)
    env = curve([(0, 0), (seconds * p("peak", 0.3), 1), (seconds, 0)], seconds)
    rate = p("density", 2000) * env
    hits = (r.random(n) < rate / RATE) * r.standard_normal(n)
    x = bandpass(hits, p("low", 1500), p("high", 9000)) * 3
    if p("tear", 0):
        x += bandpass(noise(r, seconds), 800, 6000) * env * p("tear", 0) * (1 + np.abs(lowpass(noise(r, seconds), 80)))
    return x


def one_clap(r):
    """A clap: a bright snap of noise with the ring of the cupped hands in it."""
    hands = r.uniform(900, 1400)
    snap = bandpass(noise(r, 0.05), hands, 3500) * decay(0.05, 0.008, 0.0005)
    return snap + 0.4 * resonator(snap, hands * 1.2, 6)


def applause(r, seconds, hands, period):
    """Many hands, each at its own pace. Near the end they stop one by one; the last claps just before the end."""
    n, out = samples(seconds), np.zeros(samples(seconds))
    for hand in range(hands):
        stop = seconds - 0.07 - (r.uniform(0, 0.8) if hand else 0)
        pace = period * r.uniform(0.85, 1.15)
        at = r.uniform(0, pace)
        while at < stop:
            out += place(n, one_clap(r) * r.uniform(0.5, 1), at)
            at += pace * r.uniform(0.92, 1.08)
    return out * curve([(0, 0.4), (0.25, 1), (seconds, 0.8)], seconds)


def claps(p, r, seconds):
    """Clapping: applause of many hands to the end of the clip, or one pair of hands clapping in time."""
    hands, period = int(p("hands", 1)), p("period", 0.45)
    if hands > 1:
        return applause(r, seconds, hands, period)
    n, out, at = samples(seconds), np.zeros(samples(seconds)), 0.0
    while at < seconds - 0.05:
        out += place(n, one_clap(r), at)
        at += period
    return out

def squelch(p, r, seconds):
    """Soft and wet: cream, a splat of food, a diaper patted on. A low noise burst through a falling resonance."""
    f = curve([(0, p("from", 900)), (seconds, p("to", 250))], seconds)
    x = sweep_filter(lowpass(noise(r, seconds), 3000), f, p("q", 3)) * decay(seconds, p("tau", 0.1), 0.01)
    if p("drops", 0):
        x += bubbles(r, seconds, p("drops", 0), 300, 900, 0.6) * decay(seconds, 0.2, 0.01)
    return x


def hiss(p, r, seconds):
    """A spray can: a high hiss with a slight flutter of the nozzle."""
    x = highpass(noise(r, seconds), p("low", 3000)) * (1 + 0.15 * lowpass(noise(r, seconds), 20))
    x = lowpass(x, p("high", 12000))
    end = p("puff", 0)
    if end:  # one press of the nozzle, ending at `puff` s: a loop that is stopped there ends on its own breath
        x *= curve([(0, 0.12), (0.04, 1), (end - 0.22, 0.9), (end - 0.02, 0.12), (seconds, 0.12)], seconds)
    return x


def puffs(p, r, seconds):
    """Powder from a squeezed bottle: soft breathy bursts."""
    n = samples(seconds)
    return sum(place(n, lowpass(noise(r, 0.4), p("high", 2500)) * decay(0.4, 0.1, 0.03), at)
               for at in p.list("at", [0]))


def boing(p, r, seconds):
    """A spring: a tone that wobbles and settles, for boxes bouncing out and magic jumps."""
    t = timeline(seconds)
    f = p("pitch", 300) * (1 + 0.35 * np.sin(2 * np.pi * p("wobble", 14) * t) * np.exp(-t * 6)) * (1 + t * p("rise", 0.5))
    return (sine(f) + 0.25 * sine(2 * f)) * decay(seconds, p("tau", 0.15), 0.002)


def magic(p, r, seconds):
    """A magic jump: a spring under a rising sparkle."""
    return boing(p, r, seconds) * 0.7 + chime(p, r, seconds)


def suck(p, r, seconds):
    """A pacifier being sucked: soft rhythmic pulls with a little lip click at each."""
    n, out = samples(seconds), np.zeros(samples(seconds))
    period = p("period", 0.5)
    pull = lambda: lowpass(noise(r, 0.18), 900) * np.sin(np.linspace(0, np.pi, samples(0.18))) ** 2  # noqa: E731
    lip = lambda: sine(r.uniform(1100, 1400), 0.02) * decay(0.02, 0.004, 0.0005)  # noqa: E731
    at = 0.02
    while at < seconds:
        out += place(n, pull(), at) + place(n, lip() * 0.5, at + 0.16)
        at += period
    return out


RECIPES = {
    "click": click, "blip": blip, "whoosh": whoosh, "pop": pop, "chime": chime, "beeps": beeps, "water": water,
    "splash": splash, "plip": plip, "rub": rub, "grains": grains, "motor": motor, "struck": struck, "thud": thud,
    "crinkle": crinkle, "claps": claps, "squelch": squelch, "hiss": hiss, "puffs": puffs, "boing": boing,
    "magic": magic, "suck": suck,
}
