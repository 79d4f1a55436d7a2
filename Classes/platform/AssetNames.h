// The names of the game's asset files and folders: the rules that build a
// picture name from an id, the folders a name is searched in and the locale
// of each language's texts. Plain C++
// without the engine, so that the asset check builds the same names as the
// game.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace asset_names {

/// `value` in decimal, padded on the left with '0' to `width` characters (never cut).
std::string zeroPadded(long long value, int width);

// --- Languages ---------------------------------------------------------------
/// The language suffixes ("jp" for localize_jp), in the order of their codes (the setting "LocalizeType").
constexpr std::array<const char*, 6> LANGUAGES = {"jp", "cn", "tw", "kr", "en", "th"};
/// The ICU locale the texts of language `suffix` are broken into lines for ("ja@lb=strict" for "jp"); "" for
/// an unknown suffix.
std::string textLocale(const std::string& suffix);

// --- Folders ---------------------------------------------------------------
/// The language-independent folders searched, in search order.
constexpr std::array<const char*, 7> SHARED_FOLDERS = {
    "localize_com/balloon", "localize_com/bg",     "localize_com/chara",  "localize_com/oden",
    "localize_com/system",  "localize_com/window", "sound/sound_android",
};
/// "localize_<suffix>" for a language suffix ("jp", "en", ...).
std::string languageFolder(const std::string& suffix);
/// The searched folders below `languageFolder`, in search order: "<folder>/bg" ... "<folder>/window".
std::vector<std::string> languageSearchFolders(const std::string& languageFolder);
/// Every folder the game adds to the search paths for language `suffix`: shared, then language.
std::vector<std::string> searchFolders(const std::string& suffix);
/// "<folder>/DB/master.db": the master database every language folder ships.
std::string masterDatabase(const std::string& languageFolder);

// --- Pictures ----------------------------------------------------------------
constexpr int GUEST_MOODS = 4;      // guest pictures per guest
constexpr int POT_VARIANTS = 2;     // pot pictures per food
constexpr int STOCK_MARKS = 3;      // stocking selection slots
constexpr int TITLE_BANNERS = 5;    // menu title banners
constexpr int HELP_PAGES = 5;       // help pictures
constexpr int TEXT_INDEXES = 7;     // complaint-type pictures, one per balloon type

/// "ch1_AA_BB.png": guest `guest` at mood `mood`, both zero-based, shown one-based.
std::string guestPicture(int guest, int mood);
/// "ch2_NN.png": guest sheet `sheet`, one-based.
std::string guestSheet(int sheet);
/// "od1_AA_BB.png": food `food` in pot picture `variant`, both zero-based, shown one-based.
std::string potPicture(int food, int variant);
/// "endingNN.png": the picture of ending `ending` (its master-data id).
std::string endingPicture(int ending);
/// "mark0N.png": the mark of stocking slot `slot`, one-based (1 .. STOCK_MARKS).
std::string stockMark(int slot);
/// "index0N.png": menu title banner `banner`, zero-based, shown one-based.
std::string titleBanner(int banner);
/// "help0N.png": help page `page`, zero-based.
std::string helpPage(int page);
/// "help04_settings.png": the last help page without its hint, for the help opened from the settings.
std::string helpLastPageFromSettings();
/// "textindexNN.png": the picture of complaints of balloon type `balloonType` (0 .. TEXT_INDEXES - 1).
std::string textIndex(int balloonType);

}  // namespace asset_names
