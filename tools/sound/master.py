"""Finishing a rendered sound: DC, ends or loop seam, loudness, peak limit, and the MP3 itself."""

import subprocess
import wave

import numpy as np
from numpy.lib.stride_tricks import sliding_window_view
from scipy import signal

from dsp import RATE

PEAK_CEILING_DB = -1.5  # under the −1 dBFS rule, with room for the encoder's overshoot


class SoundError(Exception):
    pass


def _k_weighting(rate):
    """The two biquads of ITU-R BS.1770 K-weighting, designed for any sample rate."""
    g, q, fc = 3.999843853973347, 0.7071752369554196, 1681.974450955533
    k = np.tan(np.pi * fc / rate)
    vh, vb = 10 ** (g / 20), 10 ** (g / 20) ** 0.4996667741545416
    a0 = 1 + k / q + k * k
    shelf_b = [(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0]
    shelf_a = [1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0]
    q, fc = 0.5003270373238773, 38.13547087602444
    k = np.tan(np.pi * fc / rate)
    a0 = 1 + k / q + k * k
    hp_b = [1, -2, 1]
    hp_a = [1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0]
    return (shelf_b, shelf_a), (hp_b, hp_a)


def loudness(x, rate=RATE):
    """Integrated loudness in LUFS (gated, 400 ms blocks with 75 % overlap); x is (n,) or (n, channels)."""
    x = np.atleast_2d(x.T).T if x.ndim == 1 else x
    if len(x) < int(0.4 * rate):
        x = np.concatenate([x, np.zeros((int(0.4 * rate) - len(x), x.shape[1]))])
    (sb, sa), (hb, ha) = _k_weighting(rate)
    y = signal.lfilter(hb, ha, signal.lfilter(sb, sa, x, axis=0), axis=0)
    block, hop = int(0.4 * rate), int(0.1 * rate)
    powers = np.array([np.mean(y[i : i + block] ** 2, axis=0).sum() for i in range(0, len(y) - block + 1, hop)])
    powers = powers[powers > 10 ** ((-70 + 0.691) / 10)]
    if len(powers) == 0:
        return -70.0
    relative = 10 * np.log10(np.mean(powers)) - 0.691 - 10
    powers = powers[powers > 10 ** ((relative + 0.691) / 10)]
    return float(10 * np.log10(np.mean(powers)) - 0.691)


def peak_db(x):
    return float(20 * np.log10(max(np.max(np.abs(x)), 1e-9)))


def remove_dc(x):
    sos = signal.butter(2, 25 / (RATE / 2), "highpass", output="sos")
    y = signal.sosfilt(sos, x, axis=0)
    return y - np.mean(y, axis=0)


def fade_ends(x, fade_in=0.004, fade_out=0.02):
    n_in, n_out = max(1, int(fade_in * RATE)), max(1, int(fade_out * RATE))
    env = np.ones(len(x))
    env[:n_in] = np.sin(np.linspace(0, np.pi / 2, n_in)) ** 2
    env[-n_out:] = np.cos(np.linspace(0, np.pi / 2, n_out)) ** 2
    return x * (env if x.ndim == 1 else env[:, None])


def trim_silence(x, floor_db=-48, keep=0.01):
    """Cuts the silent tail (and any silent lead) that synthesis or speech leaves behind."""
    level = np.abs(x) if x.ndim == 1 else np.max(np.abs(x), axis=1)
    loud = np.nonzero(level > 10 ** (floor_db / 20) * max(level.max(), 1e-9))[0]
    if len(loud) == 0:
        return x
    a = max(0, loud[0] - int(keep * RATE))
    b = min(len(x), loud[-1] + int(keep * RATE))
    return x[a:b]


def loop_seam(x, length, crossfade=0.05):
    """Makes x[:length] loop: the part rendered past `length` is faded into the start, so the end meets the start."""
    n = int(crossfade * RATE)
    if len(x) < length + n:
        raise SoundError("loop needs %.3f s past its end to cross-fade" % crossfade)
    out = x[:length].copy()
    w = np.sin(np.linspace(0, np.pi / 2, n)) ** 2
    w = w if x.ndim == 1 else w[:, None]
    out[:n] = out[:n] * w + x[length : length + n] * (1 - w)
    return out


def limit(x, ceiling_db=PEAK_CEILING_DB, window=0.01):
    """A look-ahead peak limiter: the gain ramps down before a peak and back up after it, never clipping."""
    ceiling = 10 ** (ceiling_db / 20)
    level = np.abs(x) if x.ndim == 1 else np.max(np.abs(x), axis=1)
    need = np.minimum(1.0, ceiling / np.maximum(level, 1e-9))
    if need.min() >= 1.0:
        return x
    n = max(2, int(window * RATE))
    # m[j] is the least gain needed over j..j+n-1; averaging m over i-n+1..i stays at or under need[i].
    m = sliding_window_view(np.concatenate([need, np.ones(n - 1)]), n).min(axis=1)
    gain = np.convolve(np.concatenate([np.ones(n - 1), m]), np.full(n, 1 / n), mode="valid")
    y = x * (gain if x.ndim == 1 else gain[:, None])
    return np.clip(y, -ceiling, ceiling)


def finish(x, target_lufs, loop_length=None, crossfade=0.05, fades=(0.004, 0.02)):
    """DC out, seam or ends, loudness to target, peaks under the ceiling. Returns the finished float signal."""
    if not np.all(np.isfinite(x)) or np.max(np.abs(x)) == 0:
        raise SoundError("rendered sound is silent or not finite")
    x = remove_dc(x)
    if loop_length is not None:
        x = loop_seam(x, loop_length, crossfade)
    else:
        x = fade_ends(trim_silence(x), *fades)
    x = x * 10 ** ((target_lufs - loudness(x)) / 20)
    for _ in range(3):  # limiting lowers loudness a little; give some of it back
        x = limit(x)
        shortfall = target_lufs - loudness(x)
        if shortfall < 0.5:
            break
        x = x * 10 ** (min(shortfall, 3) / 20)
    x = limit(x)
    if loop_length is None:
        x = fade_ends(x, *fades)
    return x


def write_wav(path, x):
    data = np.clip(np.round(x * 32767), -32768, 32767).astype("<i2")
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1 if x.ndim == 1 else x.shape[1])
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data.tobytes())


def read_wav(path):
    with wave.open(str(path), "rb") as w:
        rate, channels, width = w.getframerate(), w.getnchannels(), w.getsampwidth()
        if width != 2:
            raise SoundError("%s: expected 16-bit PCM" % path)
        data = np.frombuffer(w.readframes(w.getnframes()), "<i2").astype(float) / 32768
    data = data.reshape(-1, channels)
    if rate != RATE:
        data = signal.resample_poly(data, RATE, rate, axis=0)
    return data[:, 0] if channels == 1 else data


def encode_mp3(x, wav_path, mp3_path):
    """LAME at fixed settings and no ID3 tag: the same samples always give the same bytes."""
    write_wav(wav_path, x)
    bitrate = "96" if x.ndim == 1 else "160"
    cmd = ["lame", "--silent", "--noreplaygain", "-q", "2", "--cbr", "-b", bitrate, str(wav_path), str(mp3_path)]
    done = subprocess.run(cmd, capture_output=True, text=True)
    if done.returncode != 0:
        raise SoundError("lame failed: " + done.stderr.strip())
