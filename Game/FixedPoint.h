#pragma once
// A signed 8.8 fixed-point number: one 32-bit raw value standing for
// raw / 256. Chart positions, the song position and the scroll speed are kept
// in it so that the per-frame play code needs integer arithmetic only.
// Every operation works on 32-bit integers that wrap on overflow; the wrap is
// done on unsigned values and converted back, so it is well defined.
#include <compare>
#include <cstdint>

// x cut toward zero to a 32-bit integer, saturated at the limits of the
// range. NaN has no sensible integer and becomes 0.
constexpr std::int32_t TruncateToInt32(double x)
{
    if (x != x)
        return 0;
    if (x >= 2147483648.0)
        return INT32_MAX;
    if (x <= -2147483649.0)
        return INT32_MIN;
    return static_cast<std::int32_t>(x);
}

class FixedPoint {
public:
    constexpr FixedPoint() = default;

    static constexpr FixedPoint FromRaw(std::int32_t raw)
    {
        FixedPoint value;
        value.raw = raw;
        return value;
    }

    static constexpr FixedPoint FromInt(int n)
    {
        return FromRaw(static_cast<std::int32_t>(static_cast<std::uint32_t>(n) << 8));
    }

    // Truncated toward zero and saturated, so any double gives a value.
    static constexpr FixedPoint FromDouble(double x) { return FromRaw(TruncateToInt32(x * 256.0)); }

    // Rounds toward minus infinity: the shift is arithmetic.
    constexpr int ToInt() const { return raw >> 8; }
    constexpr float ToFloat() const { return static_cast<float>(raw) * (1.0f / 256.0f); }
    constexpr double ToDouble() const { return static_cast<double>(raw) * (1.0 / 256.0); }

    constexpr FixedPoint operator+(FixedPoint other) const
    {
        return FromRaw(static_cast<std::int32_t>(static_cast<std::uint32_t>(raw) + static_cast<std::uint32_t>(other.raw)));
    }

    constexpr FixedPoint operator-(FixedPoint other) const
    {
        return FromRaw(static_cast<std::int32_t>(static_cast<std::uint32_t>(raw) - static_cast<std::uint32_t>(other.raw)));
    }

    // The product of the raw values is kept to 32 bits before the shift, so
    // a product that needs more loses its high bits.
    constexpr FixedPoint operator*(FixedPoint other) const
    {
        const auto product = static_cast<std::int32_t>(static_cast<std::uint32_t>(raw) * static_cast<std::uint32_t>(other.raw));
        return FromRaw(product >> 8);
    }

    constexpr FixedPoint& operator+=(FixedPoint other) { return *this = *this + other; }
    constexpr FixedPoint& operator-=(FixedPoint other) { return *this = *this - other; }

    constexpr auto operator<=>(const FixedPoint&) const = default;

    std::int32_t raw = 0;
};
