// Bringing a number read from a file into its range, with one log line when it
// was not in it; shared by the save's and the content's loaders.
#pragma once

#include "engine/Log.h"

#include <string>

/// `value` within low .. high (NaN as low); one log line "<owner>: <field> <value> is outside
/// <low>..<high>; using <kept>" when it was not.
template <typename T>
T keptWithin(const char* owner, const std::string& field, T value, T low, T high) {
    T kept = !(value >= low) ? low : value > high ? high : value;
    if (!(kept == value)) {
        engine::logWarning("%s: %s %s is outside %s..%s; using %s", owner, field.c_str(), std::to_string(value).c_str(),
                           std::to_string(low).c_str(), std::to_string(high).c_str(), std::to_string(kept).c_str());
    }
    return kept;
}
