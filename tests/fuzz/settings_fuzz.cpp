// The settings store on any file: loaded, read, given one more value (the
// input itself as key and value, which exercises the escapes), flushed and
// loaded again, which must give that value back.
#include "fuzz_support.h"

#include "engine/Settings.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const FuzzDirs dirs;
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::Settings::destroyInstance();
    dirs.removeWritable("settings");
    dirs.writeWritable("settings.txt", text);

    engine::Settings* settings = engine::Settings::getInstance();
    settings->getBoolForKey(text);
    settings->getIntForKey(text);
    settings->getFloatForKey(text);
    settings->getDoubleForKey(text);
    settings->setStringForKey(text, text);
    if (!settings->flush()) std::abort();
    engine::Settings::destroyInstance();
    if (engine::Settings::getInstance()->getStringForKey(text, text + "?") != text) std::abort();
    return 0;
}
