#include "stall/RepeatedAddition.h"

#include <algorithm>
#include <cmath>

double AddRepeatedly(double x, double step, long long count) {
    while (count > 0) {
        const double next = x + step;
        if (next == x) return x;   // the step is lost in x, and so is every later one
        x = next;
        --count;
        if (!(x > 0) || !(step > 0) || count == 0) continue;
        // Within [2^(e-1), 2^e), where x is a whole number of units 2^(e-53), a step that is one
        // too adds without rounding: the sums that stay below 2^e are one exact addition.
        int e = 0;
        std::frexp(x, &e);
        const double ceiling = std::ldexp(1.0, e);
        if (std::fmod(step, std::ldexp(1.0, e - 53)) != 0) continue;
        auto run = static_cast<long long>(std::min(double(count), std::floor((ceiling - x) / step)));
        while (run > 0 && x + double(run) * step >= ceiling) --run;
        x += double(run) * step;
        count -= run;
    }
    return x;
}
