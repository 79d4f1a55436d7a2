// SQL text built from printf-style formats, with numbers written the same way
// whatever the process locale says (a ',' decimal separator would split one
// SQL value into two).
#pragma once

#include <string>

class SqlText {
public:
    /// Formats with %d (int), %f (double, six decimals, '.'), %s (text) and %% only.
    static std::string format(const char* format, ...) __attribute__((format(printf, 1, 2)));
    /// `value` with six decimals and a '.' separator; NaN as null, infinities as +-1e999
    /// (which SQLite reads back as infinities), so the text is always a valid SQL value.
    static std::string real(double value);
};
