"""The built-in song's step charts, read off its arrangement, and its DWI file.

Each chart takes its steps from notes the player can hear (kicks, snares,
the lead's onsets, the stabs) and turns the lead's contour into directions:
a rising line goes up or right, a falling one down or left. Jumps fall on the
crash cymbals and are always diagonals, which the console's d-pad can press.
Usage: chart.py OUTDIR
"""
import os
import sys

import song
import song_constants as constants

TICKS_PER_BAR = song.TICKS_PER_BAR
LEFT, DOWN, UP, RIGHT = "L", "D", "U", "R"

# One DWI character per set of arrows pressed together.
STEP_CHARACTERS = {
    frozenset(): "0",
    frozenset(LEFT): "4",
    frozenset(DOWN): "2",
    frozenset(UP): "8",
    frozenset(RIGHT): "6",
    frozenset(LEFT + DOWN): "1",
    frozenset(DOWN + RIGHT): "3",
    frozenset(LEFT + UP): "7",
    frozenset(UP + RIGHT): "9",
}
DIAGONALS = [LEFT + UP, UP + RIGHT, LEFT + DOWN, DOWN + RIGHT]
PARTNER = {LEFT: DOWN, DOWN: LEFT, UP: RIGHT, RIGHT: UP}

# Pitches given to drum hits, so that they take part in the contour too: a
# kick and a snare in turn walk round the four directions.
DRUM_PITCH = {"kick": 40, "snare": 64, "clap": 64}
# Where several notes start together, the one the ear follows gives the pitch.
PROMINENCE = {"lead": 5, "snare": 4, "clap": 4, "stab": 3, "arp": 3, "pad": 2, "bass": 2, "kick": 1}

LEVELS = {"BASIC": 3, "ANOTHER": 6, "MANIAC": 8}


def heard(notes, instruments, first_bar, bars, on_grid=2, exclude_quiet=True):
    """(tick, pitch) of the notes of `instruments` starting in the given bars on the grid."""
    start, end = first_bar * TICKS_PER_BAR, (first_bar + bars) * TICKS_PER_BAR
    found = {}
    for note in notes:
        if note.instrument not in instruments or not start <= note.tick < end or note.tick % on_grid:
            continue
        if exclude_quiet and note.gain < 0.5:
            continue
        pitch = DRUM_PITCH.get(note.instrument, note.pitch)
        if isinstance(pitch, tuple):  # a chord: its top note carries the line
            pitch = max(pitch)
        prominence = PROMINENCE[note.instrument]
        if found.get(note.tick, (0, 0))[0] < prominence:
            found[note.tick] = (prominence, pitch)
    return sorted((tick, pitch) for tick, (_, pitch) in found.items())


def thin(steps, min_gap, pairs=False):
    """Drops steps closer than min_gap ticks; with `pairs`, two eighths in a row may stay."""
    kept = []
    for tick, pitch in steps:
        gap = tick - kept[-1][0] if kept else min_gap
        lone = len(kept) < 2 or kept[-1][0] - kept[-2][0] >= min_gap
        if gap >= min_gap or (pairs and gap == 2 and lone):
            kept.append((tick, pitch))
    return kept


def alternate(steps):
    """Gives steps that share one pitch (a drum roll) a low-high swing instead."""
    return [(tick, (DRUM_PITCH["kick"], DRUM_PITCH["snare"])[i % 2]) for i, (tick, _) in enumerate(steps)]


def every(first_bar, bars, ticks):
    return alternate([(bar * TICKS_PER_BAR + t, 0) for bar in range(first_bar, first_bar + bars) for t in ticks])


def section_steps(notes, section, difficulty):
    """The (tick, pitch) steps of one section for one difficulty."""
    first, bars, kind = section.first_bar, section.bars, section.kind
    drums = ("kick", "snare")
    if kind == "intro":
        return []
    if kind == "end":
        return [(first * TICKS_PER_BAR, 69)]
    if difficulty == "BASIC":
        if kind == "groove":
            return every(first, 4, (0, 8)) + heard(notes, drums, first + 4, bars - 4, on_grid=4)
        if kind == "break":
            return every(first, bars, (0, 8))
        if kind == "build":
            return alternate(every(first, bars, (0, 4, 8, 12)) + [((first + bars) * TICKS_PER_BAR - 2, 0)])
        if kind == "outro":
            return heard(notes, drums, first, bars, on_grid=4)
        lines = ("lead",) if kind != "stabs" else ("lead", "stab", "kick")
        steps = heard(notes, lines + ("kick",), first, bars)
        return thin(steps, 4, pairs=kind in ("chorus", "finale"))
    if difficulty == "ANOTHER":
        if kind in ("groove", "outro"):
            return heard(notes, ("kick", "bass"), first, bars)
        if kind == "stabs":
            return heard(notes, ("stab", "lead"), first, bars, on_grid=1)
        if kind == "break":
            return heard(notes, ("pad", "arp"), first, bars, on_grid=4, exclude_quiet=False)
        if kind == "build":
            return alternate(thin(heard(notes, ("snare",), first, bars, exclude_quiet=False), 2))
        return heard(notes, ("lead", "kick"), first, bars)
    # MANIAC
    if kind in ("groove", "outro"):
        return heard(notes, ("kick", "bass", "snare"), first, bars, on_grid=1, exclude_quiet=False)
    if kind == "stabs":
        return heard(notes, ("stab", "lead", "snare"), first, bars, on_grid=1)
    if kind == "break":
        return heard(notes, ("arp",), first, bars, on_grid=2, exclude_quiet=False)
    if kind == "build":
        return alternate(heard(notes, ("snare",), first, bars, on_grid=1, exclude_quiet=False))
    return heard(notes, ("lead", "kick", "stab"), first, bars)


def directions(steps):
    """Gives each (tick, pitch) step a direction from the melodic contour."""
    chart, previous, turns = {}, None, {"rise": 0, "fall": 0}
    for tick, pitch in steps:
        if previous is None:
            direction = LEFT
        elif pitch != previous[1]:
            way = "rise" if pitch > previous[1] else "fall"
            direction = {"rise": (UP, RIGHT), "fall": (DOWN, LEFT)}[way][turns[way] % 2]
            turns[way] += 1
        elif tick - previous[0] >= 4:
            direction = chart[previous[0]]
        else:  # a repeated note in quick succession steps aside rather than jacking
            direction = PARTNER[chart[previous[0]]]
        chart[tick] = direction
        previous = (tick, pitch)
    return chart


def build_chart(notes, difficulty):
    steps = sorted(set(step for section in song.SECTIONS for step in section_steps(notes, section, difficulty)))
    steps = [step for step in steps if step[0] >= 0]
    chart = {tick: frozenset(direction) for tick, direction in directions(steps).items()}
    jump_bars = sorted(song.CRASH_BARS)
    if difficulty != "BASIC":  # the harder charts also jump on every phrase of the choruses
        jump_bars += [s.first_bar + b for s in song.SECTIONS if s.kind in ("chorus", "finale") for b in range(0, s.bars, 2)]
    for count, bar in enumerate(sorted(set(jump_bars))):
        chart[bar * TICKS_PER_BAR] = frozenset(DIAGONALS[count % len(DIAGONALS)])
    return chart


def dwi_steps(chart):
    """The DWI step string, one bar to a line: eighths, with ( ) around sixteenths."""
    last_bar = max(chart) // TICKS_PER_BAR
    lines = []
    for bar in range(last_bar + 1):
        text, in_sixteenths = "", False
        for eighth in range(8):
            tick = bar * TICKS_PER_BAR + 2 * eighth
            on, off = chart.get(tick, frozenset()), chart.get(tick + 1, frozenset())
            if off and not in_sixteenths:
                text, in_sixteenths = text + "(", True
            elif not off and in_sixteenths:
                text, in_sixteenths = text + ")", False
            text += STEP_CHARACTERS[on] + (STEP_CHARACTERS[off] if in_sixteenths else "")
        lines.append(text + (")" if in_sixteenths else ""))
    # The final chord is alone in its bar; nothing after it needs writing.
    lines[-1] = lines[-1].rstrip("0")
    return "\n".join(lines)


def dwi_text(notes):
    parts = [
        f"#TITLE:{constants.TITLE};",
        f"#ARTIST:{constants.ARTIST};",
        f"#BPM:{constants.BPM:.3f};",
        f"#GAP:{constants.GAP_MS};",
    ]
    for difficulty, level in LEVELS.items():
        parts.append(f"#SINGLE:{difficulty}:{level}:\n{dwi_steps(build_chart(notes, difficulty))};")
    return "\n".join(parts) + "\n"


def main(outdir):
    folder = os.path.join(outdir, "Songs", constants.TITLE)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "vemtrack.dwi"), "w", newline="\n") as dwi:
        dwi.write(dwi_text(song.arrangement()))


if __name__ == "__main__":
    main(sys.argv[1])
