// The asset tree the tests run the program on: ODEN_TEST_ASSETS when set (the
// CTest entries that play from the asset archive), else the build's folder.
#pragma once

#include <cstdlib>
#include <string>

inline std::string assetsUnderTest() {
    const char* assets = std::getenv("ODEN_TEST_ASSETS");
    return assets && *assets ? assets : ODEN_ASSET_DIR;
}
