// AddRepeatedly against the loop it stands for, bit for bit: starts whose sums
// cross powers of two (where each sum rounds), starts too fine for the step,
// steps lost in huge values, negative starts and a year of ten-second slices.
#include "stall/RepeatedAddition.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

double loop(double x, double step, long long count) {
    for (long long i = 0; i < count; ++i) x += step;
    return x;
}

TEST(RepeatedAdditionTest, LeavesWhatTheLoopLeaves) {
    const struct {
        double start, step;
        long long count;
    } cases[] = {
        {0, 10, 0},
        {0, 10, 1},
        {0.1, 10, 1000},                  // 0.1 has bits below every later sum's last place
        {1e-300, 10, 50},                 // the first sum drops the start altogether
        {7.000000000000001, 10, 3153600}, // a year of slices from a fade-in's leftover
        {1.0 / 60, 10, 3153600},
        {16777213.5, 10, 100000},         // crosses 2^24, 2^25 ...
        {9007199254740990.0, 10, 1000},   // past 2^53 ten is no longer whole units: each sum rounds
        {1e17, 10, 1000000},              // ten is lost in 1e17: nothing changes
        {-95.25, 10, 40},                 // negative, through zero
        {-123456789.123, 10, 20000000},   // a long way up through zero
        {-1e300, 10, 1000},               // lost in the other direction
        {0.016666668, 0.016666668, 5000}, // a step that is not a whole number of units
    };
    for (const auto& c : cases) {
        const double expected = loop(c.start, c.step, c.count);
        EXPECT_EQ(AddRepeatedly(c.start, c.step, c.count), expected) << c.start << " + " << c.step << " x " << c.count;
    }
}

TEST(RepeatedAdditionTest, ANumberThatIsNotOneStaysAsTheLoopLeavesIt) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(AddRepeatedly(inf, 10, 1000000000000LL), inf);
    EXPECT_TRUE(std::isnan(AddRepeatedly(std::nan(""), 10, 1000000000000LL)));
}

}  // namespace
