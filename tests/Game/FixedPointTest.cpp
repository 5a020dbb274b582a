/*
 * Pins down FixedPoint, a 32-bit signed value with 8 fraction bits, where raw equals the value
 * times 256. The tests cover conversion from int (wrapping at 32 bits), from double (truncating
 * toward zero, saturating, NaN to 0) and to int (rounding toward minus infinity). They also cover
 * exact conversion to float and double, sums and differences that wrap, products formed from the
 * raws, and comparison by raw. The static_asserts show the operations work in constant
 * expressions.
 */
#include "Game/FixedPoint.h"

#include "support/ValueNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <cstdint>
#include <limits>
#include <ostream>

namespace {

// The operations are usable in constant expressions, as the chart's step
// sizes are.
static_assert(FixedPoint::FromInt(3).raw == 768);
// 16 / 3 × 256 = 1365.33, truncated to 1365.
static_assert(FixedPoint::FromDouble(16.0 / 3.0).raw == 1365);
static_assert((FixedPoint::FromInt(2) * FixedPoint::FromInt(3)).ToInt() == 6);

struct IntCase {
    int n;
    std::int32_t raw;
};

std::ostream& operator<<(std::ostream& out, const IntCase& c) { return out << c.n << " to " << c.raw; }

class FixedPointFromInt : public testing::TestWithParam<IntCase> { };

// 8388607 × 256 = 2147483392 fits in 32 bits. 8388608 × 256 = 2^31 wraps to INT32_MIN.
TEST_P(FixedPointFromInt, IsTheIntTimes256WrappedTo32Bits)
{
    EXPECT_EQ(FixedPoint::FromInt(GetParam().n).raw, GetParam().raw);
}

INSTANTIATE_TEST_SUITE_P(Values, FixedPointFromInt,
    testing::Values(IntCase { 0, 0 }, IntCase { 1, 256 }, IntCase { -1, -256 }, IntCase { 8388607, 2147483392 },
        IntCase { -8388608, INT32_MIN },
        // One past either end of the 8.8 range wraps to the other end.
        IntCase { 8388608, INT32_MIN }, IntCase { -8388609, 2147483392 }),
    [](const testing::TestParamInfo<IntCase>& info) { return "Int" + IntegerName(info.param.n); });

struct DoubleCase {
    double x;
    std::int32_t raw;
};

// Fifteen digits print rows such as 8388607.99 in full rather than rounded to six digits.
std::ostream& operator<<(std::ostream& out, const DoubleCase& c)
{
    return out << std::setprecision(15) << c.x << " to " << c.raw;
}

class FixedPointFromDouble : public testing::TestWithParam<DoubleCase> { };

// Worked values: 0.064 × 256 = 16.384 gives 16. 8388607.99 × 256 = 2147483645.44 gives 2147483645.
// 8388608.0 × 256 = 2^31, one above INT32_MAX, so it saturates. -8388608.0 lands exactly on
// INT32_MIN.
TEST_P(FixedPointFromDouble, TruncatesTowardZeroAndSaturates)
{
    EXPECT_EQ(FixedPoint::FromDouble(GetParam().x).raw, GetParam().raw);
}

constexpr double infinity = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(Values, FixedPointFromDouble,
    testing::Values(DoubleCase { 1.5, 384 }, DoubleCase { -1.5, -384 }, DoubleCase { 2.99 / 256, 2 },
        DoubleCase { -2.99 / 256, -2 }, DoubleCase { 0.064, 16 }, DoubleCase { 8388607.99, 2147483645 },
        DoubleCase { -8388608.0, INT32_MIN }, DoubleCase { 8388608.0, INT32_MAX },
        DoubleCase { -8388608.004, INT32_MIN }, DoubleCase { 1e30, INT32_MAX }, DoubleCase { -1e30, INT32_MIN },
        DoubleCase { infinity, INT32_MAX }, DoubleCase { -infinity, INT32_MIN },
        DoubleCase { std::nan(""), 0 }),
    [](const testing::TestParamInfo<DoubleCase>& info) { return "Double" + DecimalName(info.param.x); });

struct ToIntCase {
    std::int32_t raw;
    int n;
};

std::ostream& operator<<(std::ostream& out, const ToIntCase& c) { return out << c.raw << " to " << c.n; }

class FixedPointToInt : public testing::TestWithParam<ToIntCase> { };

// Raw -1 is -1/256, which rounds down to -1. Raw -257 is just below -1, so it gives -2.
TEST_P(FixedPointToInt, RoundsTowardMinusInfinity)
{
    EXPECT_EQ(FixedPoint::FromRaw(GetParam().raw).ToInt(), GetParam().n);
}

INSTANTIATE_TEST_SUITE_P(Values, FixedPointToInt,
    testing::Values(ToIntCase { 255, 0 }, ToIntCase { 256, 1 }, ToIntCase { -1, -1 }, ToIntCase { -256, -1 },
        ToIntCase { -257, -2 }, ToIntCase { INT32_MAX, 8388607 }, ToIntCase { INT32_MIN, -8388608 }),
    [](const testing::TestParamInfo<ToIntCase>& info) { return "Raw" + IntegerName(info.param.raw); });

// Dividing by 256, a power of two, is exact, so even INT32_MIN converts to exactly -8388608.0.
TEST(FixedPoint, ConvertsToFloatAndDoubleExactly)
{
    EXPECT_EQ(FixedPoint::FromRaw(16).ToFloat(), 0.0625f);
    EXPECT_EQ(FixedPoint::FromRaw(1).ToDouble(), 0.00390625);
    EXPECT_EQ(FixedPoint::FromRaw(INT32_MIN).ToDouble(), -8388608.0);
    EXPECT_EQ(FixedPoint::FromRaw(-384).ToFloat(), -1.5f);
}

// INT32_MAX - 4095 + 4096 is INT32_MAX + 1, so += wraps in the same way as +.
TEST(FixedPoint, SumAndDifferenceWrapAt32Bits)
{
    const FixedPoint smallest = FixedPoint::FromRaw(1);
    EXPECT_EQ((FixedPoint::FromRaw(INT32_MAX) + smallest).raw, INT32_MIN);
    EXPECT_EQ((FixedPoint::FromRaw(INT32_MIN) - smallest).raw, INT32_MAX);
    EXPECT_EQ((FixedPoint::FromInt(5) - FixedPoint::FromInt(7)).raw, -512);

    FixedPoint position = FixedPoint::FromRaw(INT32_MAX - 4095);
    position += FixedPoint::FromRaw(4096);
    EXPECT_EQ(position.raw, INT32_MIN);
    position -= FixedPoint::FromRaw(1);
    EXPECT_EQ(position.raw, INT32_MAX);
}

struct ProductCase {
    std::int32_t a;
    std::int32_t b;
    std::int32_t raw;
};

std::ostream& operator<<(std::ostream& out, const ProductCase& c)
{
    return out << c.a << " times " << c.b << " to " << c.raw;
}

class FixedPointProduct : public testing::TestWithParam<ProductCase> { };

// The raws are multiplied in 32 bits and then shifted right by 8. For example, 512 × 768 = 393216
// and 393216 >> 8 = 1536, which is 6.
TEST_P(FixedPointProduct, Is32BitProductOfRawsShiftedArithmetically)
{
    EXPECT_EQ((FixedPoint::FromRaw(GetParam().a) * FixedPoint::FromRaw(GetParam().b)).raw, GetParam().raw);
}

INSTANTIATE_TEST_SUITE_P(Values, FixedPointProduct,
    testing::Values(ProductCase { 512, 768, 1536 }, // 2 x 3 = 6
        ProductCase { 16, 33 * 256, 528 }, // a 33 ms lap at 1/16 pixel per ms
        ProductCase { -384, 512, -768 }, // -1.5 x 2 = -3
        ProductCase { -1, 1, -1 }, // the shift rounds toward minus infinity
        ProductCase { 65536, 65536, 0 }, // 2^32 leaves nothing in 32 bits
        ProductCase { 65536, 32768, -8388608 }), // 2^31 wraps to the smallest int
    [](const testing::TestParamInfo<ProductCase>& info) {
        // The name joins both raws so each row gets a distinct name.
        return "Raw" + IntegerName(info.param.a) + "Times" + IntegerName(info.param.b);
    });

TEST(FixedPoint, ComparesByRawValue)
{
    // Equality and order follow raw alone. A default FixedPoint ranks above raw -1.
    EXPECT_EQ(FixedPoint::FromInt(2), FixedPoint::FromRaw(512));
    EXPECT_LT(FixedPoint::FromRaw(-1), FixedPoint());
    EXPECT_GT(FixedPoint::FromRaw(1365), FixedPoint::FromRaw(170));
}

}
