#include "platform/Util.h"

#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/TextureCache.h"

#include <array>

namespace corva {

namespace {

const char* const LOCALIZE_KEY = "LocalizeType";
constexpr int LOCALIZE_NONE = -1;
constexpr int LOCALIZE_EN = 4;   // the choice when no language folder ships

struct Language {
    const char* folder;   // asset folder probed on the first launch
    const char* suffix;   // getLocalizeStr
};
// Indexed by language code.
constexpr std::array<Language, 6> LANGUAGES = {{
    {"localize_jp", "jp"},
    {"localize_cn", "cn"},
    {"localize_tw", "tw"},
    {"localize_kr", "kr"},
    {"localize_en", "en"},
    {"localize_th", "th"},
}};

constexpr std::array<const char*, 7> SHARED_FOLDERS = {
    "localize_com/balloon", "localize_com/bg",     "localize_com/chara",  "localize_com/oden",
    "localize_com/system",  "localize_com/window", "sound/sound_android",
};

constexpr std::array<const char*, 5> LANGUAGE_SUBFOLDERS = {"bg", "custom-fonts", "oden", "system", "window"};

constexpr float DESIGN_WIDTH = 640;
constexpr float DESIGN_HEIGHT = 1136;

}  // namespace

void Util::setResourcePaths() {
    auto* files = engine::FileUtils::getInstance();
    std::vector<std::string> paths = files->getSearchPaths();
    paths.insert(paths.end(), SHARED_FOLDERS.begin(), SHARED_FOLDERS.end());
    localizePathSettings("localize_" + getLocalizeStr(), paths);
    files->setSearchPaths(paths);
}

void Util::localizePathSettings(const std::string& folder, std::vector<std::string>& paths) {
    for (const char* sub : LANGUAGE_SUBFOLDERS) paths.push_back(folder + "/" + sub);
}

int Util::getLoacalize() {
    int code = engine::Settings::getInstance()->getIntForKey(LOCALIZE_KEY, LOCALIZE_NONE);
    return code == LOCALIZE_NONE ? saveLocalize() : code;
}

int Util::saveLocalize() {
    int code = LOCALIZE_EN;
    for (size_t i = 0; i < LANGUAGES.size(); ++i) {
        if (isDirectory(LANGUAGES[i].folder)) {
            code = int(i);
            break;
        }
    }
    engine::Settings::getInstance()->setIntForKey(LOCALIZE_KEY, code);
    return code;
}

std::string Util::getLocalizeStr() {
    int code = getLoacalize();
    if (code < 0 || code >= int(LANGUAGES.size())) return LANGUAGES[0].suffix;
    return LANGUAGES[size_t(code)].suffix;
}

bool Util::isDirectory(const std::string& path) {
    return engine::FileUtils::getInstance()->isDirectoryExist(path);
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
    if (!texture) return nullptr;
    engine::Button* button = engine::Button::create(fileName);
    button->setScale9Enabled(true);
    button->setContentSize(texture->getContentSize());
    button->setPressedActionEnabled(true);
    return button;
}

std::string Util::replaceZero(int value, int width) {
    std::string digits = std::to_string(value);
    if (int(digits.size()) < width) digits.insert(0, size_t(width) - digits.size(), '0');
    return digits;
}

}  // namespace corva
