// Screen, resource paths, language choice and small factories shared by the
// screens.
//
// The build ships the asset folder of one language ("localize_jp", ...). The
// first launch probes which one exists and keeps that choice for good under
// the setting "LocalizeType"; every language-dependent path follows it.
#pragma once

#include <string>
#include <vector>

namespace engine {
class Button;
}

namespace corva {

class Util {
public:
    // --- Resources and language -------------------------------------------
    /// Appends the shared and the language folders to the engine's search paths (once, at launch).
    static void setResourcePaths();
    /// Appends "<folder>/bg", "/custom-fonts", "/oden", "/system", "/window" to `paths`.
    static void localizePathSettings(const std::string& folder, std::vector<std::string>& paths);
    /// The language code 0..5 (jp, cn, tw, kr, en, th); chosen and stored on the first call, and
    /// again when the stored code names no language folder of the build (logged).
    static int getLoacalize();
    /// Probes the language folders, stores the first found (4 when none) under "LocalizeType".
    static int saveLocalize();
    /// "jp", "cn", "tw", "kr", "en" or "th" for the stored code ("jp" for an unknown one).
    static std::string getLocalizeStr();
    /// Lays the engine's text out for the language (its locale, AssetNames.h): once, at launch, before the first
    /// label.
    static void setTextLocale();
    /// True when the language folder `path` ships among the assets, packaged ones included: its
    /// master database "<path>/DB/master.db" is found through the engine's file lookup.
    static bool isDirectory(const std::string& path);

    // --- Screen -----------------------------------------------------------
    /// Logs the window's frame size and returns 0 (the one resolution class of this build).
    static int getCurrentResolution();
    /// 640 x 1136 design resolution, show-all, clear colour (0.2, 0.2, 0.2).
    static void setDesignResolutionSize();
    /// Design units reserved for a banner.
    static float getAdBannerHeight();
    static void showSideBackground();
    static void initNotification();

    // --- Factories --------------------------------------------------------
    /// A 9-slice button of the picture's size that zooms while touched; nullptr when the
    /// picture cannot be loaded. Autoreleased.
    static engine::Button* createButton(const std::string& fileName);
    /// `value` in decimal, padded on the left with '0' to `width` characters (never cut).
    static std::string replaceZero(int value, int width);
    /// A content text read as a format with one integer: "%%" gives '%', the first "%d" or "%i"
    /// gives `value`, anything else stays as written; never handed to printf. A text without
    /// exactly one integer conversion, or with another one, gets one log line naming `what`.
    static std::string formatInteger(const std::string& format, int value, const char* what);
};

}  // namespace corva
