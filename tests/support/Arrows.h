#pragma once
// Notes reduced to what the chart reader writes, so that lists of them read
// as tables in tests and print plainly when they differ.
#include "Game/Note.h"

#include <cstdint>
#include <ostream>
#include <vector>

struct Arrow {
    int type;
    std::int32_t position;

    bool operator==(const Arrow&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Arrow& arrow)
{
    return out << "{type " << arrow.type << " at " << arrow.position << "}";
}

inline std::vector<Arrow> ArrowsOf(const std::vector<Note>& notes)
{
    std::vector<Arrow> arrows;
    for (const Note& note : notes)
        arrows.push_back({ note.type, note.position.raw });
    return arrows;
}

constexpr int Left = Note::Left;
constexpr int Down = Note::Down;
constexpr int Up = Note::Up;
constexpr int Right = Note::Right;
