"""The menu sound effects and the studio jingle of the splash pages.

They use the built-in song's instruments and key, so the game sounds of a
piece. Usage: sounds.py OUTDIR
"""
import os
import sys

import numpy as np

import song
import synth


def blip(pitch, length, shape="square"):
    n = synth.seconds(length)
    return synth.oscillator(shape, synth.midi_hz(pitch), n, limit_hz=4500) * synth.envelope(n, 0.002, length / 3, 0.2, length / 3)


def sequence(parts, total):
    """Mixes (seconds, sound, gain) parts into one signal `total` seconds long."""
    mix = np.zeros(synth.seconds(total))
    for start, sound, gain in parts:
        synth.add(mix, synth.seconds(start), sound, gain)
    return mix


def change_sound():
    # A quick upward tick for moving the selector.
    return sequence([(0.0, blip(81, 0.05), 0.8), (0.035, blip(88, 0.06), 0.6)], 0.12)


def start_sound():
    # Three rising notes of A minor and a ringing chord: the game halts for
    # 800 ms while it plays, so it is just shorter than that.
    notes = [song.midi("A5"), song.midi("C6"), song.midi("E6")]
    parts = [(0.06 * i, blip(p, 0.18, "soft-square"), 0.7) for i, p in enumerate(notes)]
    parts.append((0.18, song.stab((69, 72, 76, 81), 5), 0.8))
    parts.append((0.18, blip(song.midi("A6"), 0.45, "sine"), 0.5))
    return sequence(parts, 0.75)


def back_sound():
    notes = [song.midi("E5"), song.midi("A4")]
    return sequence([(0.09 * i, blip(p, 0.2, "soft-square"), 0.8) for i, p in enumerate(notes)], 0.35)


def jingle():
    # A sparkle up the C major chord, then the studio's chord swelling out.
    sparkle = ["C5", "E5", "G5", "C6", "E6", "G6", "C7"]
    step = song.tick_seconds(1)
    parts = [(0.0, song.kick(), 0.9)]
    parts += [(step * i, song.arp(song.midi(name), 2), 0.5) for i, name in enumerate(sparkle)]
    chord_at = step * 8
    chord = (60, 64, 67, 71)
    parts += [
        (chord_at, song.kick(), 1.0),
        (chord_at, song.crash(), 0.35),
        (chord_at, song.stab(chord, 4), 0.9),
        (chord_at, song.pad(chord, 20), 0.9),
        (chord_at, song.bass(36, 20), 0.7),
        (chord_at, song.lead(song.midi("G5"), 4), 0.6),
        (chord_at + step * 4, song.lead(song.midi("C6"), 16), 0.6),
    ]
    parts += [(chord_at + step * (4 + 2 * i), blip(96 - 5 * i, 0.3, "sine"), 0.25) for i in range(6)]
    mix = sequence(parts, 4.2)
    fade = np.clip((len(mix) - np.arange(len(mix))) / synth.seconds(0.6), 0, 1)
    return mix * fade


def main(outdir):
    folder = os.path.join(outdir, "Sounds")
    synth.write_ogg(change_sound(), os.path.join(folder, "_common change.ogg"), peak=0.6)
    synth.write_ogg(start_sound(), os.path.join(folder, "Common start.ogg"), peak=0.7)
    synth.write_ogg(back_sound(), os.path.join(folder, "Common back.ogg"), peak=0.6)
    synth.write_ogg(jingle(), os.path.join(folder, "RiviroDovidov music.ogg"), peak=0.85)


if __name__ == "__main__":
    main(sys.argv[1])
