"""The built-in song's timing, shared by the music and the step charts.

The music generator places every note from these numbers and the chart writer
copies them into #BPM and #GAP, so the arrows and the music cannot drift apart.
Run as a program it prints them as CMake definitions for the tests.
"""

TITLE = "Vem (Old Skool Mix)"
ARTIST = "Bramblebeat Sound Team"

BPM = 132
# Milliseconds from the start of the music to the chart's first step, which is
# the downbeat right after the two-bar intro. A multiple of 40 ms lands on a
# whole sample at 11025 Hz as well as at 22050 Hz.
GAP_MS = 3680

INTRO_BARS = 2
SONG_BARS = 60  # bars from the first step to the final chord, which ends the song
TAIL_MS = 3000  # the final chord rings this long after its downbeat

BEATS_PER_BAR = 4
TICKS_PER_BEAT = 4  # the arrangement is written on a grid of sixteenth notes

# The game's mixer runs at 11025 Hz mono, so the music is stored at that rate;
# it is synthesised at twice the rate and filtered down, which keeps the upper
# harmonics from folding back as the mixer would fold them.
OUTPUT_RATE = 11025
SYNTH_RATE = 2 * OUTPUT_RATE

MS_PER_BEAT = 60000.0 / BPM
MS_PER_TICK = MS_PER_BEAT / TICKS_PER_BEAT


def tick_ms(tick):
    """Milliseconds into the music of a grid tick; tick 0 is the first step."""
    return GAP_MS + tick * MS_PER_TICK


def length_ms():
    """Length of the music, from its first sample to its last."""
    return round(tick_ms(SONG_BARS * BEATS_PER_BAR * TICKS_PER_BEAT) + TAIL_MS)


assert GAP_MS * OUTPUT_RATE % 1000 == 0 and GAP_MS * SYNTH_RATE % 1000 == 0
assert tick_ms(-INTRO_BARS * BEATS_PER_BAR * TICKS_PER_BEAT) >= 0

if __name__ == "__main__":
    print(f"STEPORA_SONG_BPM={BPM};STEPORA_SONG_GAP_MS={GAP_MS};STEPORA_SONG_LENGTH_MS={length_ms()}", end="")
