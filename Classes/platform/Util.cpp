/*
 * Derives the game's search paths and text locale from one stored language code, and holds the
 * screen setup and small factories the screens share. setResourcePaths and setTextLocale both go
 * through getLocalizeStr to getLoacalize, which reads the setting and falls back to saveLocalize
 * when the code is missing or no longer fits the shipped folders. The code lives only in the
 * settings store, so each call reads and checks it again.
 */
#include "platform/Util.h"

#include "platform/AssetNames.h"

#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/TextLocale.h"
#include "engine/TextureCache.h"

#include <array>

namespace corva {

namespace {

const char* const LOCALIZE_KEY = "LocalizeType";
// Outside the range of valid codes, so a missing setting cannot be confused with 0, which is "jp".
constexpr int LOCALIZE_NONE = -1;
constexpr int LOCALIZE_EN = 4;   // the choice when no language folder ships

// getLocalizeStr of each language code; the language's folder is "localize_<suffix>".
constexpr const auto& SUFFIXES = asset_names::LANGUAGES;

bool isLanguageCode(int code) {
    return code >= 0 && code < int(SUFFIXES.size());
}

bool shipsLanguage(int code) {
    // The range check must come first: a stored code such as 9 would otherwise index past the end
    // of SUFFIXES.
    return isLanguageCode(code) && Util::isDirectory(asset_names::languageFolder(SUFFIXES[size_t(code)]));
}

// The first language folder the build ships, in code order; LOCALIZE_EN when none does.
int probeLanguage() {
    for (int code = 0; code < int(SUFFIXES.size()); ++code) {
        if (shipsLanguage(code)) return code;
    }
    return LOCALIZE_EN;
}

constexpr float DESIGN_WIDTH = 640;
constexpr float DESIGN_HEIGHT = 1136;

}  // namespace

void Util::setResourcePaths() {
    auto* files = engine::FileUtils::getInstance();
    // setSearchPaths is handed the whole list, so it starts from the engine's current paths. A
    // second call would append the same folders again.
    std::vector<std::string> paths = files->getSearchPaths();
    paths.insert(paths.end(), asset_names::SHARED_FOLDERS.begin(), asset_names::SHARED_FOLDERS.end());
    localizePathSettings(asset_names::languageFolder(getLocalizeStr()), paths);
    files->setSearchPaths(paths);
}

void Util::localizePathSettings(const std::string& folder, std::vector<std::string>& paths) {
    for (std::string& sub : asset_names::languageSearchFolders(folder)) paths.push_back(std::move(sub));
}

int Util::getLoacalize() {
    const int stored = engine::Settings::getInstance()->getIntForKey(LOCALIZE_KEY, LOCALIZE_NONE);
    if (stored == LOCALIZE_NONE) return saveLocalize();
    // A stored code whose folder this build lacks (an edited setting, a build of another
    // language) would leave every language picture unfound: the folders decide again. With no
    // language folder at all the stored fallback stands.
    if (shipsLanguage(stored) || probeLanguage() == stored) return stored;
    // With only the "kr" folder shipped, a stored 1 fails both tests above and 3 replaces it. With
    // no folder shipped, a stored 4 equals the probe's result and returns without a warning.
    const int probed = saveLocalize();
    engine::logWarning("Util: the stored LocalizeType %d names no language folder of this build; now %d", stored,
                       probed);
    return probed;
}

int Util::saveLocalize() {
    const int code = probeLanguage();
    // The fallback 4 is stored as well. If a later build ships only "jp", getLoacalize finds 4
    // unshipped and probes again.
    engine::Settings::getInstance()->setIntForKey(LOCALIZE_KEY, code);
    return code;
}

std::string Util::getLocalizeStr() {
    const int code = getLoacalize();
    // Keeps the index inside the table whatever code comes back.
    return SUFFIXES[isLanguageCode(code) ? size_t(code) : 0];
}

void Util::setTextLocale() {
    engine::setTextLocale(asset_names::textLocale(getLocalizeStr()));
}

bool Util::isDirectory(const std::string& path) {
    // Packaged assets can be opened but not listed: the folder's master database stands for it.
    return engine::FileUtils::getInstance()->isFileExist(asset_names::masterDatabase(path));
}

int Util::getCurrentResolution() {
    engine::Size frame = engine::Director::getInstance()->getFrameSize();
    engine::log("Original visible size w=%f h=%f", double(frame.width), double(frame.height));
    engine::log("Screen resolution is hdpi / Android");
    return 0;
}

void Util::setDesignResolutionSize() {
    getCurrentResolution();
    auto* director = engine::Director::getInstance();
    director->setDesignResolutionSize(DESIGN_WIDTH, DESIGN_HEIGHT);
    director->setClearColor(engine::Color4B(51, 51, 51, 255));   // (0.2, 0.2, 0.2, 1.0)
}

float Util::getAdBannerHeight() {
    return 100.0f;
}

void Util::showSideBackground() {}

void Util::initNotification() {}

engine::Button* Util::createButton(const std::string& fileName) {
    engine::Texture* texture = engine::Director::getInstance()->getTextureCache()->addImage(fileName);
    // Loaded first because the picture supplies the button's size below; callers must handle the
    // nullptr.
    if (!texture) return nullptr;
    engine::Button* button = engine::Button::create(fileName);
    button->setScale9Enabled(true);
    button->setContentSize(texture->getContentSize());
    button->setPressedActionEnabled(true);
    return button;
}

std::string Util::replaceZero(int value, int width) {
    return asset_names::zeroPadded(value, width);
}

std::string Util::formatInteger(const std::string& format, int value, const char* what) {
    std::string text;
    int integerConversions = 0;
    bool onlyIntegers = true;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            text += format[i];
            continue;
        }
        // A '%' that ends the text gets '\0' here, matches no conversion and is kept as written.
        const char next = i + 1 < format.size() ? format[i + 1] : '\0';
        const bool integer = next == 'd' || next == 'i';
        if (next == '%') {
            text += '%';
            ++i;
        } else if (integer && ++integerConversions == 1) {
            text += std::to_string(value);
            ++i;
        } else {
            // Only the '%' is copied; the next pass copies the character after it as plain text.
            // With value 5, "%d of %d" becomes "5 of %d", and the second conversion raises the
            // count to 2, which triggers the warning. "%5d" stays whole, since '5' is not an
            // integer conversion.
            onlyIntegers = onlyIntegers && integer;
            text += '%';   // left as written
        }
    }
    if (integerConversions != 1 || !onlyIntegers) {
        engine::logWarning("%s \"%s\" should hold one %%d and no other conversion; the rest is shown as written", what,
                           format.c_str());
    }
    return text;
}

}  // namespace corva
