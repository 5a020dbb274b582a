#pragma once
// The header values of one DWI chart file. The chart reader changes only the
// fields whose tags it finds, so the caller starts from a zeroed record.
#include <cstdint>

struct DwiHeader {
    std::int32_t bpm = 0; // beats per minute times 256
    std::uint32_t gap = 0; // milliseconds of music before the chart's first step
    std::uint32_t basicDifficulty = 0;
    std::uint32_t anotherDifficulty = 0;
    std::uint32_t maniacDifficulty = 0;
};
