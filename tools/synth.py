"""A small synthesis kit shared by the sound effects and the built-in song.

Signals are numpy float arrays at SYNTH_RATE. Oscillators read band-limited
wavetables, so nothing above the output's band is ever made; `write_ogg`
filters, halves the rate to the mixer's 11025 Hz and encodes with oggenc.
Every noise source is seeded, so the same script gives the same bytes.
"""
import functools
import os
import subprocess
import tempfile
import wave

import numpy as np

from song_constants import OUTPUT_RATE, SYNTH_RATE

TABLE_SIZE = 4096
HARMONIC_LIMIT_HZ = 5000.0  # just under the output's Nyquist frequency


def seconds(n):
    return int(round(n * SYNTH_RATE))


def midi_hz(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


@functools.lru_cache(maxsize=None)
def wavetable(shape, harmonics):
    """One cycle of `shape` built from its first `harmonics` partials."""
    phase = np.arange(TABLE_SIZE) / TABLE_SIZE
    table = np.zeros(TABLE_SIZE)
    for k in range(1, harmonics + 1):
        if shape == "sine":
            amplitude = 1.0 if k == 1 else 0.0
        elif shape == "saw":
            amplitude = 1.0 / k
        elif shape == "square":
            amplitude = 1.0 / k if k % 2 else 0.0
        elif shape == "soft-square":  # a hollow lead: odd partials, falling fast
            amplitude = (1.0 if k % 2 else 0.18) / k ** 1.4
        elif shape == "organ":  # drawbars at 1, 2, 3 and 4 times the pitch
            amplitude = {1: 1.0, 2: 0.7, 3: 0.45, 4: 0.35, 6: 0.15, 8: 0.1}.get(k, 0.0)
        else:
            raise ValueError(shape)
        if amplitude:
            table += amplitude * np.sin(2 * np.pi * k * phase)
    return table / np.max(np.abs(table))


def oscillator(shape, frequency, n, phase=0.0, limit_hz=HARMONIC_LIMIT_HZ):
    """n samples of `shape` without partials above limit_hz (a lower limit
    gives a darker sound); frequency is in Hz, a number or an array of n."""
    frequency = np.broadcast_to(np.asarray(frequency, dtype=float), (n,))
    harmonics = max(1, int(limit_hz / max(float(frequency.max()), 1.0)))
    table = wavetable(shape, min(harmonics, 64))
    cycles = phase + np.cumsum(frequency) / SYNTH_RATE - frequency[0] / SYNTH_RATE
    position = (cycles % 1.0) * TABLE_SIZE
    index = position.astype(int)
    fraction = position - index
    return table[index] * (1 - fraction) + table[(index + 1) % TABLE_SIZE] * fraction


def envelope(n, attack=0.005, decay=0.1, sustain=0.7, release=0.05, hold=None):
    """An ADSR envelope n samples long; the release starts after `hold` seconds."""
    t = np.arange(n) / SYNTH_RATE
    if hold is None:
        hold = max(n / SYNTH_RATE - release, 0.0)
    rise = np.clip(t / max(attack, 1e-6), 0, 1)
    fall = sustain + (1 - sustain) * np.exp(-np.maximum(t - attack, 0) / max(decay, 1e-6))
    level = np.where(t < attack, rise, fall)
    after = np.clip((t - hold) / max(release, 1e-6), 0, 1)
    return level * (1 - after)


def decay(n, time_constant):
    return np.exp(-np.arange(n) / (time_constant * SYNTH_RATE))


def noise(n, seed):
    return np.random.default_rng(seed).uniform(-1.0, 1.0, n)


def lowpass_kernel(cutoff_hz, taps=63):
    """A windowed-sinc low-pass filter; odd length, so it delays nothing once centred."""
    m = np.arange(taps) - (taps - 1) / 2
    kernel = np.sinc(2 * cutoff_hz / SYNTH_RATE * m) * np.blackman(taps)
    return kernel / kernel.sum()


def lowpass(signal, cutoff_hz, taps=63):
    return np.convolve(signal, lowpass_kernel(cutoff_hz, taps), mode="same")


def highpass(signal, cutoff_hz, taps=63):
    return signal - lowpass(signal, cutoff_hz, taps)


def add(mix, start, sound, gain=1.0):
    """Mixes `sound` into `mix` from sample `start`, clipping at the end of `mix`."""
    if start >= len(mix):
        return
    end = min(len(mix), start + len(sound))
    mix[start:end] += gain * sound[: end - start]


def echo(signal, delay_samples, feedback, repeats=4):
    out = signal.copy()
    for k in range(1, repeats + 1):
        shift = k * delay_samples
        if shift < len(signal):
            out[shift:] += feedback**k * signal[:-shift]
    return out


def write_ogg(signal, path, peak=0.89, quality=5):
    """Normalises, halves the rate to the mixer's and writes Ogg Vorbis.

    Decoders drop the encoder's priming samples (the stream's granule
    positions say where the audio starts), so sample n of the file is sample n
    of `signal` at the output rate.
    """
    filtered = lowpass(signal, 0.42 * OUTPUT_RATE, taps=127)[:: SYNTH_RATE // OUTPUT_RATE]
    scaled = filtered * (peak / max(np.max(np.abs(filtered)), 1e-9))
    pcm = np.round(scaled * 32767).astype("<i2")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        wav_path = os.path.join(work, "sound.wav")
        with wave.open(wav_path, "wb") as wav:
            wav.setnchannels(1)
            wav.setsampwidth(2)
            wav.setframerate(OUTPUT_RATE)
            wav.writeframes(pcm.tobytes())
        # A fixed serial number keeps the file's bytes the same from run to run.
        subprocess.run(
            ["oggenc", "--quiet", "--serial", "1", "-q", str(quality), "-o", path, wav_path],
            check=True,
        )
