"""Building blocks for synthesised sound: noise, oscillators, envelopes and filters, all mono float at RATE."""

import hashlib

import numpy as np
from scipy import signal

RATE = 44100


def rng_for(name):
    """A noise source seeded from a name, so that a source file always gives the same bytes."""
    seed = int.from_bytes(hashlib.sha256(name.encode()).digest()[:8], "little")
    return np.random.default_rng(seed)


def samples(seconds):
    return max(1, int(round(seconds * RATE)))


def timeline(seconds):
    return np.arange(samples(seconds)) / RATE


def curve(points, seconds):
    """A piecewise-linear curve through (time, value) points, sampled over the given length."""
    t = timeline(seconds)
    times, values = zip(*points)
    return np.interp(t, times, values)


def decay(seconds, tau, attack=0.002):
    t = timeline(seconds)
    env = np.exp(-t / tau)
    if attack > 0:
        env *= np.clip(t / attack, 0, 1)
    return env


def burst(length, start, seconds, attack, tau):
    """An exponentially decaying burst placed at `start` inside a buffer of `length` samples."""
    env = np.zeros(length)
    a = samples(start)
    if a >= length:
        return env
    piece = decay(seconds, tau, attack)[: length - a]
    env[a : a + len(piece)] = piece
    return env


def sine(freq, seconds=None, phase=0.0):
    """A sine whose frequency may be a constant or a per-sample array."""
    if np.isscalar(freq):
        freq = np.full(samples(seconds), float(freq))
    return np.sin(2 * np.pi * np.cumsum(freq) / RATE + phase)


def harmonics(freq, seconds=None, tilt=1.5, limit=0.45):
    """A band-limited buzz (a glottal-like source): harmonics of freq falling off as 1/k**tilt."""
    if np.isscalar(freq):
        freq = np.full(samples(seconds), float(freq))
    phase = 2 * np.pi * np.cumsum(freq) / RATE
    out = np.zeros_like(phase)
    top = int(limit * RATE / max(freq.min(), 40))
    for k in range(1, min(top, 60) + 1):
        gate = (k * freq < limit * RATE).astype(float)
        out += gate * np.sin(k * phase) / k**tilt
    return out


def _sos(kind, freq, order=2):
    nyq = RATE / 2
    if kind in ("bandpass", "bandstop"):
        lo, hi = freq
        return signal.butter(order, [max(lo, 10) / nyq, min(hi, nyq * 0.98) / nyq], kind, output="sos")
    return signal.butter(order, min(freq, nyq * 0.98) / nyq, kind, output="sos")


def lowpass(x, freq, order=2):
    return signal.sosfilt(_sos("lowpass", freq, order), x)


def highpass(x, freq, order=2):
    return signal.sosfilt(_sos("highpass", freq, order), x)


def bandpass(x, lo, hi, order=2):
    return signal.sosfilt(_sos("bandpass", (lo, hi), order), x)


def resonator(x, freq, q):
    """A two-pole resonance at freq (constant), of quality q: a struck body, a formant, a pipe."""
    b, a = signal.iirpeak(min(freq, RATE * 0.45), q, RATE)
    return signal.lfilter(b, a, x)


def sweep_filter(x, freqs, q, block=256):
    """A resonant band-pass whose centre follows freqs (per sample), applied block by block with carried state."""
    out = np.zeros_like(x)
    zi = np.zeros(2)
    for start in range(0, len(x), block):
        f = float(np.clip(freqs[min(start + block // 2, len(freqs) - 1)], 40, RATE * 0.45))
        b, a = signal.iirpeak(f, q, RATE)
        seg, zi = signal.lfilter(b, a, x[start : start + block], zi=zi)
        out[start : start + block] = seg
    return out


def noise(r, seconds):
    return r.standard_normal(samples(seconds))


def pink(r, seconds):
    white = noise(r, seconds)
    b = [0.049922035, -0.095993537, 0.050612699, -0.004408786]
    a = [1, -2.494956002, 2.017265875, -0.522189400]
    return signal.lfilter(b, a, white) * 8


def normalise(x, peak=1.0):
    m = np.max(np.abs(x))
    return x * (peak / m) if m > 0 else x


def place(length, piece, start):
    """Adds piece into a silent buffer of `length` samples at time `start`."""
    out = np.zeros(length)
    a = samples(start)
    if a < length:
        n = min(len(piece), length - a)
        out[a : a + n] = piece[:n]
    return out


def mix(length, *parts):
    out = np.zeros(length)
    for start, piece in parts:
        out += place(length, piece, start)
    return out
