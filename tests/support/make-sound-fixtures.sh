#!/bin/sh
# Makes the sound files that the sound module's tests load: a 0.3 s and a
# 5 s Ogg Vorbis tone at the mixer's 11025 Hz mono, and a file named .ogg
# that holds no Vorbis stream. Usage: make-sound-fixtures.sh OUTPUT_DIR
set -eu

out="$1"
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

tone() {
    sox -n -r 11025 -c 1 -b 16 "$work/$1.wav" synth "$2" sine 440 vol 0.5
    oggenc --quiet --serial 1 -o "$out/$1.ogg" "$work/$1.wav"
}

tone tone-short 0.3
tone tone-long 5

# An Ogg page signature followed by text: the loaders recognise the
# container and then fail to find a Vorbis stream in it.
printf 'OggS this is not a Vorbis stream, only text that looks like one\n' >"$out/undecodable.ogg"
