#include "platform/AssetNames.h"

#include <map>

namespace asset_names {

namespace {

constexpr std::array<const char*, 5> LANGUAGE_SUBFOLDERS = {"bg", "custom-fonts", "oden", "system", "window"};

// "<prefix>AA_BB.png" with two-digit fields. The fields are 64-bit, so that a one-based number
// formed from any int id does not overflow.
std::string pairName(const char* prefix, long long first, long long second) {
    return prefix + zeroPadded(first, 2) + "_" + zeroPadded(second, 2) + ".png";
}

std::string singleName(const char* prefix, long long number) {
    return prefix + zeroPadded(number, 2) + ".png";
}

}  // namespace

std::string zeroPadded(long long value, int width) {
    std::string digits = std::to_string(value);
    if (int(digits.size()) < width) digits.insert(0, size_t(width) - digits.size(), '0');
    return digits;
}

std::string languageFolder(const std::string& suffix) {
    return "localize_" + suffix;
}

std::vector<std::string> languageSearchFolders(const std::string& languageFolder) {
    std::vector<std::string> folders;
    for (const char* sub : LANGUAGE_SUBFOLDERS) folders.push_back(languageFolder + "/" + sub);
    return folders;
}

std::vector<std::string> searchFolders(const std::string& suffix) {
    std::vector<std::string> folders(SHARED_FOLDERS.begin(), SHARED_FOLDERS.end());
    for (std::string& folder : languageSearchFolders(languageFolder(suffix))) folders.push_back(std::move(folder));
    return folders;
}

std::string masterDatabase(const std::string& languageFolder) {
    return languageFolder + "/DB/master.db";
}

std::string textLocale(const std::string& suffix) {
    // Japanese with its strict rules (no line starts with small kana or a long vowel mark), Korean broken
    // at spaces only, Chinese between characters, Thai by its dictionary.
    static const std::map<std::string, std::string> locales = {
        {"jp", "ja@lb=strict"}, {"cn", "zh"}, {"tw", "zh_TW"}, {"kr", "ko@lw=keepall"}, {"en", "en"}, {"th", "th"},
    };
    auto found = locales.find(suffix);
    return found == locales.end() ? "" : found->second;
}

std::string guestPicture(int guest, int mood) {
    return pairName("ch1_", guest + 1LL, mood + 1LL);
}

std::string guestSheet(int sheet) {
    return singleName("ch2_", sheet);
}

std::string potPicture(int food, int variant) {
    return pairName("od1_", food + 1LL, variant + 1LL);
}

std::string endingPicture(int ending) {
    return singleName("ending", ending);
}

// The 0 is fixed text, not padding, so only a one-digit slot gives two digits: slot 3 is
// mark03.png.
std::string stockMark(int slot) {
    return "mark0" + std::to_string(slot) + ".png";
}

std::string titleBanner(int banner) {
    return singleName("index", banner + 1LL);
}

std::string helpPage(int page) {
    return singleName("help", page);
}

std::string helpLastPageFromSettings() {
    return "help04_settings.png";
}

std::string textIndex(int balloonType) {
    return singleName("textindex", balloonType);
}

}  // namespace asset_names
