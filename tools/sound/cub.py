"""The cub's voice: a small creature's throat, made of a pitched buzz and breath through moving mouth resonances.

A sound is a list of syllables. Each has a pitch contour, a vowel (or a glide between two), a loudness and an amount
of breath; laughs, cries and grumbles differ only in how their syllables are laid out.
"""

import numpy as np

from dsp import bandpass, curve, decay, harmonics, lowpass, noise, place, samples, sine, sweep_filter, timeline

# Mouth resonances (F1, F2, F3 in Hz) of a very small speaker: higher than a child's.
VOWELS = {
    "a": (1150, 1900, 3700), "e": (750, 2800, 3900), "i": (450, 3400, 4300), "o": (800, 1300, 3500),
    "u": (500, 1200, 3300), "m": (350, 1500, 3000),
}
FORMANT_GAINS = (1.0, 0.55, 0.25)


def syllable(r, length, pitch, vowel="a", to_vowel=None, breath=0.25, rough=0.0, vibrato=0.0, attack=0.03,
             aspirate=0.0, size=1.0):
    """One voiced sound: pitch is (start, end) or a list of (time, Hz); the vowel may glide into to_vowel.

    A living voice never holds still: the pitch wanders a little, a vibrato grows in after the onset, the loudness
    shimmers, and the sound is brighter where it is louder. `aspirate` starts it with an "h" of breath through the
    same mouth; `size` scales the mouth, for a crowd of different children.
    """
    t = timeline(length)
    points = pitch if isinstance(pitch, list) else [(0, pitch[0]), (length, pitch[1])]
    f0 = curve(points, length)
    rate = r.uniform(5.2, 6.4)
    grow = np.clip((t - 0.08) / 0.25, 0, 1)  # a held note starts plain and begins to waver
    wander = 0.015 * lowpass(noise(r, length), 25) + 0.004 * lowpass(noise(r, length), 200)
    f0 = f0 * (1 + wander + vibrato * grow * np.sin(2 * np.pi * rate * t + r.uniform(0, 6.3)))
    env = np.minimum(1, t / attack) * np.minimum(1, (length - t) / min(0.08, length / 2)) ** 1.5
    env = np.clip(env, 0, 1)
    shimmer = 1 + 0.08 * lowpass(noise(r, length), 40)
    source = (env * harmonics(f0, tilt=1.1) + (1 - env) * harmonics(f0, tilt=1.9)) * shimmer
    if rough:
        source *= 1 + rough * np.sin(2 * np.pi * 32 * t)
    air = bandpass(noise(r, length), 400, 7000) * breath * 3
    voiced = source * env + air * env
    if aspirate:  # the "h": breath alone, then the voice growing out of it
        h = np.clip(1 - t / aspirate, 0, 1)
        voiced = source * env * np.clip(t / aspirate, 0, 1) + air * np.maximum(env, h) * (1 + 2 * h)
    a, b = VOWELS[vowel], VOWELS[to_vowel or vowel]
    glide = np.clip(t / length, 0, 1)
    glide = glide * glide * (3 - 2 * glide)  # the mouth moves in the middle of the glide, not evenly
    out = np.zeros_like(t)
    for k in range(3):
        centre = (a[k] + (b[k] - a[k]) * glide) * size
        q = 5 if k == 0 else 8
        out += FORMANT_GAINS[k] * sweep_filter(voiced, centre, q)
    return out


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
    """Ha-ha-ha on one out-breath after a quick in-breath: each "ha" starts on breath, lifts and drops; the run climbs
    a little, then sinks and softens into a longer falling "haa", and the cub catches its breath."""
    count, gap, pitch = int(p("count", 5)), p("gap", 0.14), p("pitch", 520)
    vowel = p.text("vowel", "a")
    parts = [(0, breath(r, 0.14, 1500, 6000), 0.35)]
    at = 0.12
    for k in range(count):
        last = k == count - 1
        arch = 1 + 0.1 * np.sin(np.pi * (k + 0.5) / count) - 0.08 * k / count
        f = pitch * arch * r.uniform(0.97, 1.03)
        length = gap * (1.7 if last else 0.8) * r.uniform(0.9, 1.1)
        contour = [(0, f * 0.94), (length * 0.3, f * 1.08), (length, f * (0.78 if last else 0.92))]
        ha = syllable(r, length, contour, vowel, breath=0.45, attack=0.012, aspirate=0.035,
                      vibrato=0.025 if last else 0.0)
        parts.append((at, ha, 1 - 0.45 * k / count))
        at += gap * r.uniform(0.9, 1.1)
    after = at + gap * 0.9
    if after + 0.12 < seconds:
        parts.append((after, breath(r, 0.16, 2000, 7000), 0.3))
    return lay(seconds, parts)


def cry(p, r, seconds):
    """A mild cry: long "waah"s that rise, waver and fall away, each followed by two small catches of breath."""
    wails, pitch, length = int(p("wails", 2)), p("pitch", 430), p("wail", 1.3)
    step = seconds / wails
    parts = []
    for k in range(wails):
        f = pitch * r.uniform(0.96, 1.04)
        contour = [(0, f * 0.85), (length * 0.15, f * 1.15), (length * 0.55, f * 1.1), (length * 0.8, f * 1.0),
                   (length, f * 0.72)]
        parts.append((k * step + 0.05, syllable(r, length, contour, "u", "a", breath=0.35, vibrato=0.035,
                                                attack=0.05), 1))
        catch = k * step + length + 0.12
        for n in range(2):
            if catch + 0.1 < (k + 1) * step:
                parts.append((catch, breath(r, 0.09, 1500, 6000), 0.55 - 0.15 * n))
            catch += 0.16
    return lay(seconds, parts)


def sob(p, r, seconds):
    """One sad sob: two catches of breath with a voiced "uh" in each, a whimpering wail that wavers and sinks,
    and a shaky breath in."""
    f = p("pitch", 420)
    return lay(seconds, [
        (0.0, syllable(r, 0.16, [(0, f), (0.05, f * 1.05), (0.16, f * 0.88)], "u", breath=0.5, attack=0.01,
                       aspirate=0.04), 0.6),
        (0.25, syllable(r, 0.16, [(0, f * 1.05), (0.05, f * 1.1), (0.16, f * 0.9)], "u", breath=0.5, attack=0.01,
                        aspirate=0.04), 0.6),
        (0.5, syllable(r, 1.1, [(0, f), (0.25, f * 1.2), (0.6, f * 1.1), (1.1, f * 0.72)], "u", "a", breath=0.4,
                       vibrato=0.035), 1),
        (1.65, breath(r, 0.12, 1200, 5000), 0.35),
        (1.8, breath(r, 0.14, 1200, 5000), 0.3),
    ])


def whimper(p, r, seconds):
    """Sulking: a closed-mouth "mm-mmh" that lifts, wavers and sinks, and a sigh through the nose."""
    f = p("pitch", 380)
    return lay(seconds, [
        (0.0, syllable(r, 0.35, [(0, f), (0.15, f * 1.12), (0.35, f * 1.05)], "m", breath=0.2), 0.8),
        (0.45, syllable(r, 0.8, [(0, f * 1.1), (0.2, f * 1.18), (0.8, f * 0.7)], "m", "u", breath=0.3,
                        vibrato=0.03), 1),
        (1.05, breath(r, 0.25, 300, 2500), 0.5),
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
    """A small quick "ow!": a catch of breath, then an open vowel that jumps up and closes, falling, to "u"."""
    f = p("pitch", 560)
    return lay(seconds, [(0.0, syllable(r, 0.42, [(0, f), (0.06, f * 1.15), (0.42, f * 0.72)], "a", "u",
                                        breath=0.3, attack=0.008, aspirate=0.02), 1)])


def coo(p, r, seconds):
    """Content: a soft "aah-oo" that lifts, wavers and settles, and a happy breath out."""
    f = p("pitch", 420)
    return lay(seconds, [(0.0, syllable(r, 0.85, [(0, f), (0.3, f * 1.25), (0.55, f * 1.2), (0.85, f * 0.92)], "a",
                                        "o", breath=0.3, vibrato=0.025, aspirate=0.05), 1)])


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
    """A crowd of small children cheering: many voices, each of its own pitch and size, rising into "yaay" or "woo"
    and wavering, or shouting "yay! yay!"; they come in a little apart, over hands clapping and the crowd's breath."""
    from effects import applause

    parts = [(0.0, breath(r, seconds, 500, 6000, 0.3), 1), (0.05, applause(r, seconds - 0.05, 6, 0.26), 3)]
    for k in range(int(p("voices", 14))):
        f, size = r.uniform(300, 560), r.uniform(0.9, 1.12)
        vowels = ("e", "a") if k % 3 else ("u", "o")
        shouts = [(r.uniform(0.05, 0.3), r.uniform(0.25, 0.35)), (r.uniform(0.55, 0.8), r.uniform(0.3, 0.5))] \
            if k % 4 == 1 else [(r.uniform(0.05, 0.6), r.uniform(0.8, min(1.7, seconds - 0.6)))]
        for start, length in shouts:
            rise = r.uniform(1.12, 1.35)
            contour = [(0, f * 0.8), (min(0.18, length / 2), f * rise), (length * 0.7, f * rise * r.uniform(0.95, 1.05)),
                       (length, f * r.uniform(0.8, 0.95))]
            voice = syllable(r, length, contour, *vowels, breath=0.4, vibrato=r.uniform(0.015, 0.035), attack=0.04,
                             size=size)
            parts.append((start, voice, r.uniform(0.35, 0.6)))
    return lay(seconds, parts)

RECIPES = {
    "laugh": laugh, "cry": cry, "sob": sob, "whimper": whimper, "grumble": grumble, "chew": chew, "gulp": gulp,
    "ouch": ouch, "coo": coo, "honk": honk, "toot": toot, "cheer": cheer,
}
