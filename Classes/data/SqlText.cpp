/*
 * Expands a small printf-like format character by character; every double goes through the same
 * six-decimal writer, so the result does not depend on the locale.
 */
#include "data/SqlText.h"

#include <charconv>
#include <cmath>
#include <cstdarg>

namespace {

// No flags or widths are parsed: "%5d" comes out as the text "%5d" and takes no argument.
void appendFormatted(std::string& out, const char* format, va_list args) {
    for (const char* p = format; *p; ++p) {
        if (*p != '%') {
            out += *p;
            continue;
        }
        switch (*++p) {
            case 'd': out += std::to_string(va_arg(args, int)); break;
            case 'f': out += SqlText::real(va_arg(args, double)); break;
            case 's': out += va_arg(args, const char*); break;
            case '%': out += '%'; break;
            case '\0': return;   // a lone '%' at the end
            default: out += '%'; out += *p; break;
        }
    }
}

}  // namespace

std::string SqlText::format(const char* format, ...) {
    std::string out;
    va_list args;
    va_start(args, format);
    appendFormatted(out, format, args);
    va_end(args);
    return out;
}

std::string SqlText::real(double value) {
    if (std::isnan(value)) return "null";
    if (std::isinf(value)) return value > 0 ? "1e999" : "-1e999";
    char buffer[400];   // the largest double has 309 integer digits
    // The longest result is a sign, 309 digits, the point and 6 decimals: 317 characters. to_chars
    // adds no terminator, so result.ptr marks the end.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    return std::string(buffer, result.ptr);
}
