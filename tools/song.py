"""The built-in song "Vem (Old Skool Mix)": its arrangement and its music.

The arrangement is one list of notes on a grid of sixteenth notes ("ticks"),
tick 0 being the downbeat on which the charts' first step falls; chart.py reads
its steps off the same list. A minor, Am - F - C - G, four-on-the-floor with
breakbeat snares, an octave bass, organ stabs and a square-wave lead.
Usage: song.py OUTDIR
"""
import collections
import functools
import os
import sys

import numpy as np

import song_constants as song
import synth

TICKS_PER_BAR = song.BEATS_PER_BAR * song.TICKS_PER_BEAT

Note = collections.namedtuple("Note", "instrument tick length pitch gain")
Section = collections.namedtuple("Section", "kind first_bar bars")

SECTIONS = [
    Section("intro", -song.INTRO_BARS, song.INTRO_BARS),
    Section("groove", 0, 8),
    Section("theme", 8, 8),
    Section("stabs", 16, 8),
    Section("chorus", 24, 8),
    Section("break", 32, 4),
    Section("build", 36, 4),
    Section("chorus", 40, 8),
    Section("finale", 48, 8),
    Section("outro", 56, 4),
    Section("end", song.SONG_BARS, 1),
]

# Bass root and the three notes of each chord, as MIDI numbers.
CHORDS = {
    "Am": (33, (57, 60, 64)),
    "F": (29, (57, 60, 65)),
    "C": (36, (55, 60, 64)),
    "G": (31, (55, 59, 62)),
}
PROGRESSION = ["Am", "F", "C", "G"]

CRASH_BARS = {0, 8, 16, 24, 28, 40, 44, 48, 52, 56, song.SONG_BARS}


def chord_of(bar):
    return CHORDS[PROGRESSION[bar % 4]]


def midi(name):
    semitone = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}[name[0]]
    return 12 * (int(name[1:]) + 1) + semitone


def phrase(text):
    """A bar of melody written as NOTE:EIGHTHS words ("-" rests) -> (tick, length, pitch)."""
    notes, tick = [], 0
    for word in text.split():
        name, eighths = word.split(":")
        length = 2 * int(eighths)
        if name != "-":
            notes.append((tick, length, midi(name)))
        tick += length
    assert tick == TICKS_PER_BAR, text
    return notes


THEME = [
    "A4:1 C5:1 E5:2 D5:1 C5:1 E5:2",
    "F5:3 E5:1 C5:2 A4:2",
    "G4:1 C5:1 E5:2 G5:2 E5:1 D5:1",
    "D5:3 B4:1 G4:4",
    "A4:1 C5:1 E5:2 A5:2 G5:1 E5:1",
    "F5:2 A5:2 G5:1 F5:1 E5:2",
    "E5:1 D5:1 C5:2 D5:1 E5:1 G5:2",
    "G5:3 E5:1 D5:4",
]
CHORUS = [
    "A5:2 G5:1 E5:2 D5:1 E5:2",
    "F5:1 E5:1 C5:2 -:1 C5:1 D5:1 E5:1",
    "G5:2 E5:1 C5:2 D5:1 E5:2",
    "D5:3 B4:1 G4:2 A4:1 B4:1",
    "C5:2 E5:1 A5:2 B5:1 C6:2",
    "A5:1 G5:1 F5:2 E5:1 F5:1 A5:2",
    "G5:2 E5:1 G5:2 C6:1 B5:1 G5:1",
    "B5:3 A5:1 G5:2 D5:2",
]
ANSWER = [
    "-:4 E5:1 G5:1 A5:2",
    "-:4 A5:1 G5:1 F5:2",
    "-:4 E5:1 D5:1 C5:2",
    "D5:2 -:2 B4:1 C5:1 D5:2",
    "-:4 E5:1 G5:1 A5:2",
    "-:4 A5:1 G5:1 F5:2",
    "-:4 E5:1 D5:1 C5:2",
    "B4:2 D5:2 G5:4",
]

# Bass figures: (tick, length, semitones above the root).
BASS_GROOVE = [(0, 3, 0), (3, 3, 0), (6, 2, 12), (8, 3, 0), (11, 3, 0), (14, 2, 12)]
BASS_DRIVE = [(0, 2, 0), (2, 2, 12), (4, 2, 0), (6, 2, 12), (8, 2, 0), (10, 1, 12), (11, 1, 0), (12, 2, 12), (14, 2, 7)]
STAB_TRESILLO = [(0, 2), (3, 2), (6, 2), (10, 2), (12, 2)]
STAB_OFFBEAT = [(2, 2), (6, 2), (10, 2), (14, 2)]


def arrangement():
    """Every note of the song, in no particular order."""
    notes = []

    def play(instrument, bar, tick, length, pitch=0, gain=1.0):
        notes.append(Note(instrument, bar * TICKS_PER_BAR + tick, length, pitch, gain))

    def drums(bar, claps=False, fill=False):
        for beat in range(4):
            play("kick", bar, 4 * beat, 2)
        for tick in (4, 12):
            play("snare", bar, tick, 2)
            if claps:
                play("clap", bar, tick, 2)
        for tick in (7, 15) if not fill else (7, 13, 14, 15):
            play("snare", bar, tick, 1, gain=0.35 if not fill else 0.6)
        for tick in range(0, 16, 2):
            play("openhat" if tick % 4 == 2 else "hat", bar, tick, 1)
        if bar in CRASH_BARS:
            play("crash", bar, 0, 16)

    def bass(bar, figure, gain=1.0):
        root = chord_of(bar)[0]
        for tick, length, interval in figure:
            play("bass", bar, tick, length, root + interval, gain)

    def melody(bar, lines, instrument="lead", transpose=0, gain=1.0):
        for tick, length, pitch in phrase(lines[bar % len(lines)]):
            play(instrument, bar, tick, length, pitch + transpose, gain)

    def stabs(bar, rhythm, gain=1.0):
        for tick, length in rhythm:
            play("stab", bar, tick, length, chord_of(bar)[1], gain)

    def pad(bar, gain=1.0):
        play("pad", bar, 0, TICKS_PER_BAR, chord_of(bar)[1], gain)

    def arpeggio(bar, gain=1.0):
        tones = chord_of(bar)[1]
        cycle = [tones[0], tones[1], tones[2], tones[0] + 12, tones[2], tones[1]]
        for tick in range(16):
            play("arp", bar, tick, 1, cycle[tick % len(cycle)] + 12, gain)

    for section in SECTIONS:
        for bar in range(section.first_bar, section.first_bar + section.bars):
            at = bar - section.first_bar
            if section.kind == "intro":
                for beat in range(4):
                    play("kick", bar, 4 * beat, 2, gain=0.8)
                for tick in range(0, 16, 2):
                    play("hat", bar, tick, 1, gain=0.7)
                if at == section.bars - 1:
                    for tick in (8, 10, 12, 13, 14, 15):
                        play("snare", bar, tick, 1, gain=0.5 + 0.03 * tick)
                play("riser", bar, 0, TICKS_PER_BAR, gain=0.5 * (at + 1) / section.bars)
            elif section.kind in ("groove", "outro"):
                drums(bar, fill=at == section.bars - 1)
                bass(bar, BASS_GROOVE)
                if at >= 4:
                    pad(bar, 0.6)
                if section.kind == "outro":
                    stabs(bar, STAB_TRESILLO, 0.6)
            elif section.kind == "theme":
                drums(bar, fill=at == section.bars - 1)
                bass(bar, BASS_DRIVE)
                melody(bar, THEME)
                pad(bar, 0.5)
            elif section.kind == "stabs":
                drums(bar, fill=at == section.bars - 1)
                bass(bar, BASS_GROOVE)
                stabs(bar, STAB_TRESILLO)
                melody(bar, ANSWER)
            elif section.kind in ("chorus", "finale"):
                drums(bar, claps=True, fill=at % 4 == 3)
                bass(bar, BASS_DRIVE)
                melody(bar, CHORUS)
                stabs(bar, STAB_OFFBEAT, 0.7)
                pad(bar, 0.5)
                if section.kind == "finale":
                    melody(bar, CHORUS, transpose=12, gain=0.35)
                    arpeggio(bar, 0.5)
            elif section.kind == "break":
                pad(bar, 1.0)
                play("bass", bar, 0, TICKS_PER_BAR, chord_of(bar)[0], 0.8)
                arpeggio(bar, 0.35 + 0.15 * at)
                if bar in CRASH_BARS:
                    play("crash", bar, 0, 16)
            elif section.kind == "build":
                roll = [range(0, 16, 4), range(0, 16, 2), range(16), range(16)][at]
                for tick in roll:
                    play("snare", bar, tick, 1, gain=0.45 + 0.035 * (at * 16 + tick) / 4)
                if at >= 2:
                    for beat in range(4):
                        play("kick", bar, 4 * beat, 2)
                for tick in range(0, 16, 2):
                    play("bass", bar, tick, 2, chord_of(bar)[0] + (12 if tick % 4 else 0), 0.8)
                pad(bar, 0.4 + 0.15 * at)
                play("riser", bar, 0, TICKS_PER_BAR, gain=0.25 * (at + 1))
            elif section.kind == "end":
                play("kick", bar, 0, 2)
                play("crash", bar, 0, 16)
                play("stab", bar, 0, 16, CHORDS["Am"][1], 1.2)
                play("pad", bar, 0, 16, CHORDS["Am"][1], 1.0)
                play("bass", bar, 0, 16, CHORDS["Am"][0], 1.0)
                play("lead", bar, 0, 16, midi("A5"), 0.8)
    return notes


def onset_sample(tick):
    return int(round(song.tick_ms(tick) * song.SYNTH_RATE / 1000.0))


def tick_seconds(ticks):
    return ticks * song.MS_PER_TICK / 1000.0


# The instruments. Each returns the sound of one note, cached, since the
# arrangement repeats the same notes many times.


@functools.lru_cache(maxsize=None)
def kick():
    n = synth.seconds(0.4)
    t = np.arange(n) / song.SYNTH_RATE
    body = synth.oscillator("sine", 45.0 + 115.0 * np.exp(-t / 0.035), n) * np.exp(-t / 0.16)
    click = synth.lowpass(synth.noise(n, 1), 3000) * synth.decay(n, 0.002)
    return body + 0.6 * click


@functools.lru_cache(maxsize=None)
def snare():
    n = synth.seconds(0.3)
    tone = synth.oscillator("sine", 185.0, n) + 0.5 * synth.oscillator("sine", 330.0, n)
    rattle = synth.lowpass(synth.highpass(synth.noise(n, 2), 1200), 4800)
    return 0.5 * tone * synth.decay(n, 0.05) + rattle * synth.decay(n, 0.1)


@functools.lru_cache(maxsize=None)
def clap():
    n = synth.seconds(0.25)
    burst = synth.lowpass(synth.highpass(synth.noise(n, 3), 900), 3000)
    t = np.arange(n) / song.SYNTH_RATE
    flutter = sum(np.where(t >= start, np.exp(-(t - start) / 0.008), 0) for start in (0.0, 0.011, 0.022))
    return burst * (flutter + 0.6 * np.where(t >= 0.03, np.exp(-(t - 0.03) / 0.07), 0))


@functools.lru_cache(maxsize=None)
def hat(time_constant):
    n = synth.seconds(6 * time_constant)
    return synth.lowpass(synth.highpass(synth.noise(n, 4), 2600), 4900) * synth.decay(n, time_constant)


@functools.lru_cache(maxsize=None)
def crash():
    n = synth.seconds(2.0)
    wash = synth.lowpass(synth.highpass(synth.noise(n, 5), 1400), 4900)
    ring = sum(synth.oscillator("sine", f, n) for f in (1870.0, 2513.0, 3391.0, 4210.0)) / 4
    return (wash + 0.25 * ring) * synth.decay(n, 0.55)


@functools.lru_cache(maxsize=None)
def riser(length):
    n = synth.seconds(tick_seconds(length))
    ramp = np.linspace(0, 1, n)
    raw = synth.noise(n, 6)
    return (synth.lowpass(raw, 700) * (1 - ramp) + synth.lowpass(synth.highpass(raw, 1500), 4500) * ramp) * ramp**2


@functools.lru_cache(maxsize=None)
def bass(pitch, length):
    n = synth.seconds(tick_seconds(length) + 0.03)
    f = synth.midi_hz(pitch)
    bright = synth.oscillator("saw", f, n, limit_hz=2500)
    dark = synth.oscillator("saw", f, n, limit_hz=3.5 * f)
    # Fading from the bright to the dark saw stands in for a closing filter.
    tone = dark + (bright - dark) * 0.7 * synth.decay(n, 0.07)
    sub = synth.oscillator("sine", f, n)
    return (0.6 * tone + 0.7 * sub) * synth.envelope(n, 0.004, 0.12, 0.75, 0.03)


@functools.lru_cache(maxsize=None)
def lead(pitch, length):
    n = synth.seconds(tick_seconds(length) + 0.05)
    t = np.arange(n) / song.SYNTH_RATE
    vibrato = 1 + 0.006 * np.sin(2 * np.pi * 5.5 * t) * np.clip((t - 0.15) / 0.2, 0, 1)
    f = synth.midi_hz(pitch) * vibrato
    tone = synth.oscillator("soft-square", f * 1.0023, n) + synth.oscillator("soft-square", f / 1.0023, n, phase=0.3)
    return 0.5 * tone * synth.envelope(n, 0.008, 0.2, 0.6, 0.06)


@functools.lru_cache(maxsize=None)
def stab(chord, length):
    n = synth.seconds(tick_seconds(length) + 0.05)
    tone = sum(synth.oscillator("organ", synth.midi_hz(p), n) for p in chord) / len(chord)
    return tone * synth.envelope(n, 0.003, 0.12, 0.3, 0.05)


@functools.lru_cache(maxsize=None)
def pad(chord, length):
    n = synth.seconds(tick_seconds(length) + 0.4)
    voices = [
        synth.oscillator("saw", synth.midi_hz(p) * detune, n, phase=0.17 * i, limit_hz=1600)
        for i, (p, detune) in enumerate((p, d) for p in chord for d in (1.004, 0.996))
    ]
    return sum(voices) / len(voices) * synth.envelope(n, 0.35, 0.5, 0.85, 0.4)


@functools.lru_cache(maxsize=None)
def arp(pitch, length):
    n = synth.seconds(tick_seconds(length) + 0.1)
    return synth.oscillator("square", synth.midi_hz(pitch), n, limit_hz=4000) * synth.decay(n, 0.06)


# instrument -> (renderer from the note, level in the mix)
INSTRUMENTS = {
    "kick": (lambda note: kick(), 1.0),
    "snare": (lambda note: snare(), 0.7),
    "clap": (lambda note: clap(), 0.6),
    "hat": (lambda note: hat(0.025), 0.4),
    "openhat": (lambda note: hat(0.12), 0.3),
    "crash": (lambda note: crash(), 0.22),
    "riser": (lambda note: riser(note.length), 0.3),
    "bass": (lambda note: bass(note.pitch, note.length), 0.3),
    "lead": (lambda note: lead(note.pitch, note.length), 0.32),
    "stab": (lambda note: stab(note.pitch, note.length), 0.9),
    "pad": (lambda note: pad(note.pitch, note.length), 0.4),
    "arp": (lambda note: arp(note.pitch, note.length), 0.15),
}


def render(notes):
    mix = np.zeros(int(round(song.length_ms() * song.SYNTH_RATE / 1000.0)))
    lead_bus = np.zeros_like(mix)
    for note in notes:
        renderer, level = INSTRUMENTS[note.instrument]
        bus = lead_bus if note.instrument in ("lead", "arp") else mix
        synth.add(bus, onset_sample(note.tick), renderer(note), level * note.gain)
    # A dotted-eighth echo on the lead, as the old records had.
    echo_delay = int(round(3 * song.MS_PER_TICK * song.SYNTH_RATE / 1000.0))
    mix += synth.echo(lead_bus, echo_delay, 0.3, repeats=3)
    mix /= np.max(np.abs(mix))
    return np.tanh(1.4 * mix) / np.tanh(1.4)


def main(outdir):
    path = os.path.join(outdir, "Songs", song.TITLE, "vemtrack.ogg")
    synth.write_ogg(render(arrangement()), path, quality=4)


if __name__ == "__main__":
    main(sys.argv[1])
