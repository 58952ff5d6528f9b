"""The cub's voice: a small creature's throat, made of a pitched buzz and breath through moving mouth resonances.

A sound is a list of syllables. Each has a pitch contour, a vowel (or a glide between two), a loudness and an amount
of breath; laughs, cries and grumbles differ only in how their syllables are laid out.
"""

import numpy as np

from dsp import RATE, bandpass, curve, decay, harmonics, lowpass, noise, place, samples, sine, sweep_filter, timeline

# Mouth resonances (F1, F2, F3 in Hz) of a very small speaker: higher than a child's.
VOWELS = {
    "a": (1150, 1900, 3700), "e": (750, 2800, 3900), "i": (450, 3400, 4300), "o": (800, 1300, 3500),
    "u": (500, 1200, 3300), "m": (350, 1500, 3000),
}
FORMANT_GAINS = (1.0, 0.55, 0.25)


def syllable(r, length, pitch, vowel="a", to_vowel=None, breath=0.25, rough=0.0, vibrato=0.0, attack=0.03):
    """One voiced sound: pitch is (start, end) or a list of (time, Hz); the vowel may glide into to_vowel."""
    t = timeline(length)
    points = pitch if isinstance(pitch, list) else [(0, pitch[0]), (length, pitch[1])]
    f0 = curve(points, length)
    f0 = f0 * (1 + 0.012 * lowpass(noise(r, length), 30) + vibrato * np.sin(2 * np.pi * 6 * t))
    source = harmonics(f0, tilt=1.3)
    if rough:
        source *= 1 + rough * np.sin(2 * np.pi * 32 * t)
    air = bandpass(noise(r, length), 400, 7000) * breath * 3
    env = np.minimum(1, t / attack) * np.minimum(1, (length - t) / min(0.08, length / 2)) ** 1.5
    a, b = VOWELS[vowel], VOWELS[to_vowel or vowel]
    glide = np.clip(t / length, 0, 1)
    out = np.zeros_like(t)
    for k in range(3):
        centre = a[k] + (b[k] - a[k]) * glide
        q = 5 if k == 0 else 8
        out += FORMANT_GAINS[k] * sweep_filter(source + air, centre, q)
    return out * np.clip(env, 0, 1)


def breath(r, length, low=800, high=5000, gain=1.0):
    """An in-breath or a puff: shaped noise only."""
    env = np.sin(np.linspace(0, np.pi, samples(length))) ** 2
    return bandpass(noise(r, length), low, high) * env * gain * 0.5


def lay(seconds, parts):
    """Places (start, sound, gain) parts into one buffer."""
    n = samples(seconds)
    out = np.zeros(n)
    for start, sound, gain in parts:
        out += place(n, sound * gain, start)
    return out


def laugh(p, r, seconds):
    """Ha-ha-ha: breathy syllables, each a little lower and softer, after a quick in-breath."""
    count, gap, pitch = int(p("count", 5)), p("gap", 0.14), p("pitch", 520)
    vowel = p.text("vowel", "a")
    parts = [(0, breath(r, 0.12, 1500, 6000), 0.4)]
    for k in range(count):
        f = pitch * (1 - 0.05 * k) * r.uniform(0.97, 1.03)
        parts.append((0.1 + k * gap, syllable(r, gap * 0.8, (f * 1.08, f * 0.92), vowel, breath=0.5, attack=0.01),
                      1 - 0.1 * k))
    return lay(seconds, parts)


def cry(p, r, seconds):
    """A mild cry: long rising-falling wails ("waah"), each ending in a soft catch of breath."""
    wails, pitch, length = int(p("wails", 2)), p("pitch", 430), p("wail", 1.3)
    step = seconds / wails
    parts = []
    for k in range(wails):
        f = pitch * r.uniform(0.96, 1.04)
        contour = [(0, f * 0.9), (length * 0.3, f * 1.2), (length * 0.8, f * 1.05), (length, f * 0.8)]
        parts.append((k * step + 0.05, syllable(r, length, contour, "u", "a", breath=0.35, vibrato=0.02), 1))
        parts.append((k * step + length + 0.1, breath(r, min(0.3, step - length - 0.15), 1200, 5000), 0.5))
    return lay(seconds, parts)


def sob(p, r, seconds):
    """One sad sob: two catches of breath and a short whimpering wail."""
    f = p("pitch", 420)
    return lay(seconds, [
        (0.0, syllable(r, 0.16, (f, f * 0.9), "u", breath=0.5, attack=0.01), 0.6),
        (0.25, syllable(r, 0.16, (f * 1.05, f * 0.9), "u", breath=0.5, attack=0.01), 0.6),
        (0.5, syllable(r, 1.1, [(0, f), (0.3, f * 1.2), (1.1, f * 0.75)], "u", "a", breath=0.4, vibrato=0.02), 1),
        (1.65, breath(r, 0.3, 1200, 5000), 0.4),
    ])


def whimper(p, r, seconds):
    """Sulking: a closed-mouth "mm-mmh" that sinks."""
    f = p("pitch", 380)
    return lay(seconds, [
        (0.0, syllable(r, 0.35, (f, f * 1.1), "m", breath=0.2), 0.8),
        (0.45, syllable(r, 0.8, [(0, f * 1.1), (0.2, f * 1.15), (0.8, f * 0.7)], "m", "u", breath=0.3), 1),
    ])


def grumble(p, r, seconds):
    """Cross, not loud: a huff of breath and rough low "hmph"s."""
    f = p("pitch", 260)
    parts = []
    at = 0.05
    while at < seconds - 0.6:
        parts.append((at, breath(r, 0.15, 300, 2500), 0.6))
        parts.append((at + 0.1, syllable(r, 0.35, (f * 1.15, f * 0.85), "m", "o", breath=0.3, rough=0.5), 1))
        parts.append((at + 0.55, syllable(r, 0.25, (f, f * 0.8), "m", breath=0.2, rough=0.6), 0.7))
        at += p("every", 1.5)
    return lay(seconds, parts)


def chew(p, r, seconds):
    """Munching happily: "nom" hums in a steady rhythm with the wet clicks of a small mouth."""
    f, every = p("pitch", 380), p("every", 0.33)
    parts = []
    at = 0.02
    while at < seconds - every * 0.9:
        parts.append((at, syllable(r, every * 0.7, (f * r.uniform(1, 1.1), f * 0.95), "m", "o", breath=0.15), 0.6))
        click = bandpass(noise(r, 0.03), 1500, 5000) * decay(0.03, 0.006, 0.001)
        parts.append((at + every * 0.72, click, 0.5))
        at += every
    return lay(seconds, parts)


def gulp(p, r, seconds):
    """Drinking: a suck, then a gulp: a throat resonance dropping in pitch."""
    every = p("every", 0.5)
    parts = []
    at = 0.02
    while at < seconds - every * 0.9:
        parts.append((at, lowpass(noise(r, 0.15), 1200) * np.sin(np.linspace(0, np.pi, samples(0.15))) ** 2, 0.3))
        g = sine(np.geomspace(700, 220, samples(0.09))) * decay(0.09, 0.03, 0.003)
        parts.append((at + 0.2, g, 1))
        parts.append((at + 0.27, syllable(r, 0.12, (360, 330), "m", breath=0.1), 0.3))
        at += every
    return lay(seconds, parts)


def ouch(p, r, seconds):
    """A small "ow!": a sharp start, an open vowel closing to "u"."""
    f = p("pitch", 560)
    return lay(seconds, [(0.0, syllable(r, 0.55, [(0, f), (0.1, f * 1.1), (0.55, f * 0.7)], "a", "u",
                                        breath=0.3, attack=0.01), 1)])


def coo(p, r, seconds):
    """Content: a soft "aah-oo" that lifts and settles."""
    f = p("pitch", 420)
    return lay(seconds, [(0.0, syllable(r, 0.85, [(0, f), (0.35, f * 1.25), (0.85, f * 0.95)], "a", "o",
                                        breath=0.3, vibrato=0.01), 1)])


def honk(p, r, seconds):
    """A nose blown into a tissue: two nasal honks rough with air."""
    parts = []
    for at, length in ((0.0, 0.35), (0.45, 0.6)):
        voiced = syllable(r, length, (300, 260), "m", breath=1.2, rough=0.8, attack=0.02)
        parts.append((at, voiced, 1))
        parts.append((at, breath(r, length, 300, 3000), 1.5))
    return lay(seconds, parts)


def toot(p, r, seconds):
    """A small comic toot: a low wobbling buzz, soft at the edges."""
    t = timeline(seconds)
    f = p("pitch", 110) * (1 + 0.15 * np.sin(2 * np.pi * 9 * t)) * (1 - 0.3 * t / seconds)
    buzz = lowpass(harmonics(f, tilt=0.8), 900) * (1 + 0.6 * lowpass(noise(r, seconds), 40))
    return buzz * np.sin(np.linspace(0, np.pi, len(t))) ** 0.7


def cheer(p, r, seconds):
    """Children cheering "yaay!": several small voices rising at once, and a crowd's breath under them."""
    parts = [(0.0, breath(r, seconds, 500, 6000, 0.6), 1)]
    for k in range(int(p("voices", 6))):
        f = r.uniform(330, 560)
        length = r.uniform(1.0, 1.6)
        contour = [(0, f * 0.85), (0.3, f * 1.2), (length, f * 1.05)]
        parts.append((r.uniform(0, 0.25), syllable(r, length, contour, "i", "a", breath=0.5, vibrato=0.015), 0.6))
    return lay(seconds, parts)


RECIPES = {
    "laugh": laugh, "cry": cry, "sob": sob, "whimper": whimper, "grumble": grumble, "chew": chew, "gulp": gulp,
    "ouch": ouch, "coo": coo, "honk": honk, "toot": toot, "cheer": cheer,
}
