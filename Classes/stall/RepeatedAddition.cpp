#include "stall/RepeatedAddition.h"

#include <algorithm>
#include <cmath>

double AddRepeatedly(double x, double step, long long count) {
    while (count > 0) {
        const double next = x + step;
        // Infinite, not a number, or the step lost in x: every later sum is this one.
        if (!std::isfinite(next) || next == x) return next;
        x = next;
        --count;
        if (!(step > 0) || count == 0) continue;
        // With |x| below 2^e, x is a whole number of units 2^(e-53); when the step is too, every
        // sum below 2^e (below 0 for a negative x, so that the run's own product is exact too)
        // is exact, and the run of them is one addition.
        int e = 0;
        std::frexp(x, &e);
        if (std::fmod(step, std::ldexp(1.0, e - 53)) != 0) continue;
        const double ceiling = x < 0 ? 0.0 : std::ldexp(1.0, e);
        auto run = static_cast<long long>(std::min(double(count), std::floor((ceiling - x) / step)));
        while (run > 0 && x + double(run) * step >= ceiling) --run;
        x += double(run) * step;
        count -= run;
    }
    return x;
}
