// Whether the suite runs its long cases: scripts/soak sets ODEN_SOAK.
#pragma once

#include <cstdlib>
#include <string>

namespace reliability {

/// True under scripts/soak (ODEN_SOAK set, and not "0").
inline bool soak() {
    const char* value = std::getenv("ODEN_SOAK");
    return value && *value && std::string(value) != "0";
}

}  // namespace reliability
