// Language choice, search paths, the design resolution, buttons and names.
#include "game_test.h"

#include "platform/ResourceDef.h"
#include "platform/Util.h"

#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/FileSystemDevice.h"
#include "engine/FileUtils.h"
#include "engine/Settings.h"
#include "engine/TextLocale.h"

#include <climits>
#include <memory>
#include <set>

using corva::Util;
using std::vector;

using UtilTest = GameTest;

namespace {

/// Packaged assets as the phone's SDL sees them: files open, folders cannot be listed.
class PackagedFiles final : public engine::FileSystemDevice {
public:
    // Takes full paths, asset root included, because fileExists() compares the whole string. A
    // folder's own path is therefore not found, even when files inside it are.
    explicit PackagedFiles(std::set<std::string> files) : files(std::move(files)) {}
    bool fileExists(const std::string& path) override { return files.count(path) != 0; }
    // Reading fails for every path, so a case using this device can depend on nothing but a file's
    // existence.
    bool readFile(const std::string&, std::vector<unsigned char>& out) override {
        out.clear();
        return false;
    }

private:
    std::set<std::string> files;
};

}  // namespace

TEST_F(UtilTest, FirstLaunchChoosesTheLanguageAndBuildsTheSearchPaths) {
    // The rows fix the order of the probe: jp is taken before en, kr before th, and en when no
    // folder is there. A stored code counts only if its own folder is shipped. With localize_jp
    // alone and 1 stored, the cn folder is missing, so the probe runs and gives 0. Codes outside 0
    // to 5, such as 6, -2 and 9, end in the probe too.
    const struct {
        vector<const char*> folders;   // language folders the build ships
        int stored;                    // "LocalizeType" before the launch; -1 = none
        // The code expected afterwards, both from getLoacalize() and in the settings.
        int code;
        // The ending of the chosen language's folder name, as getLocalizeStr() returns it.
        const char* suffix;
    } cases[] = {
        {{"localize_en"}, -1, 4, "en"},
        {{"localize_en", "localize_jp"}, -1, 0, "jp"},
        {{"localize_th", "localize_kr"}, -1, 3, "kr"},
        {{}, -1, 4, "en"},                                // stored although localize_en is missing
        {{"localize_cn", "localize_jp"}, 1, 1, "cn"},     // an earlier choice that fits is kept
        {{"localize_th"}, 5, 5, "th"},
        // A stored code whose folder the build lacks is probed again.
        {{"localize_jp"}, 1, 0, "jp"},
        {{"localize_en"}, 0, 4, "en"},
        {{"localize_kr"}, 5, 3, "kr"},
        {{"localize_en"}, 6, 4, "en"},
        {{"localize_kr"}, -2, 3, "kr"},
        {{"localize_jp"}, 9, 0, "jp"},
        {{}, 2, 4, "en"},
    };
    for (const auto& c : cases) {
        std::string note = std::string("case ") + c.suffix + " stored " + std::to_string(c.stored);
        // The calls still pair up: the first TearDown() closes the SetUp() that the test framework
        // made, and the framework's own TearDown() closes the last SetUp() of the loop.
        TearDown();   // fresh directories and settings for each case
        SetUp();
        // Every language folder holds its master database.
        for (const char* folder : c.folders) writeAsset(std::string(folder) + "/DB/master.db", "db");
        // For -1 the key is not written at all, as on a first launch.
        if (c.stored != -1) engine::Settings::getInstance()->setIntForKey("LocalizeType", c.stored);

        Util::setResourcePaths();
        EXPECT_EQ(engine::Settings::getInstance()->getIntForKey("LocalizeType", -1), c.code) << note;
        EXPECT_EQ(Util::getLoacalize(), c.code) << note;
        EXPECT_EQ(Util::getLocalizeStr(), c.suffix) << note;
        // The log line is due only when a stored code was replaced. Stored 5 with localize_th
        // stays 5 and logs nothing; stored 6 with localize_en becomes 4 and logs once.
        const bool reprobed = c.stored != -1 && c.stored != c.code;
        EXPECT_EQ(log.count("Util: the stored LocalizeType " + std::to_string(c.stored)), reprobed ? 1u : 0u)
            << note;

        // The expected list has the shared folders and the sound folder first, then the folders of
        // the chosen language. The order is part of the check.
        std::string lang = std::string("localize_") + c.suffix + "/";
        vector<std::string> expected;
        for (const char* folder : {"localize_com/balloon/", "localize_com/bg/", "localize_com/chara/",
                                   "localize_com/oden/", "localize_com/system/", "localize_com/window/",
                                   "sound/sound_android/"}) {
            expected.push_back(assets() + folder);
        }
        for (const char* sub : {"bg/", "custom-fonts/", "oden/", "system/", "window/"}) {
            expected.push_back(assets() + lang + sub);
        }
        vector<std::string> paths = engine::FileUtils::getInstance()->getSearchPaths();
        // Must stop the test on failure, since the next line steps back from the end by the
        // expected count and would leave a shorter list.
        ASSERT_GE(paths.size(), expected.size()) << note;
        // Only the tail is compared, so other search paths may stand in front of it.
        EXPECT_EQ(vector<std::string>(paths.end() - long(expected.size()), paths.end()), expected) << note;
    }
}

// A build ships one of the six language folders: the game finds it and lays
// its text out in that language's locale.
TEST_F(UtilTest, EachLanguageOfABuildIsFoundAndSetsItsTextLocale) {
    const struct {
        const char* suffix;
        int code;
        // The parts after @ are ICU line-breaking options: strict rules for Japanese, and Korean
        // words kept whole.
        const char* locale;
    } cases[] = {
        {"jp", 0, "ja@lb=strict"}, {"cn", 1, "zh"}, {"tw", 2, "zh_TW"},
        {"kr", 3, "ko@lw=keepall"}, {"en", 4, "en"}, {"th", 5, "th"},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        // With fresh settings and a single language folder, the probe has just one language to
        // find.
        writeAsset(std::string("localize_") + c.suffix + "/DB/master.db", "db");
        Util::setResourcePaths();
        // Comes after setResourcePaths(), which has settled the language by then.
        Util::setTextLocale();
        EXPECT_EQ(Util::getLoacalize(), c.code) << c.suffix;
        EXPECT_EQ(engine::textLocale(), c.locale) << c.suffix;
    }
}

TEST_F(UtilTest, LanguageFoldersInsideThePackageAreFound) {
    // Nothing on disk: the folders exist only for the device, which knows files, not folders.
    engine::FileUtils::getInstance()->setFileSystemDevice(std::make_unique<PackagedFiles>(std::set<std::string>{
        assets() + "localize_kr/DB/master.db", assets() + "localize_th/DB/master.db"}));
    // The device can confirm no folder, so a language folder has to be recognised by the master
    // database inside it.
    EXPECT_TRUE(Util::isDirectory("localize_kr"));
    EXPECT_FALSE(Util::isDirectory("localize_en"));
    // Both kr and th are present and kr wins. setResourcePaths() was not called here: asking for
    // the language is enough to run the probe and store its result.
    EXPECT_EQ(Util::getLoacalize(), 3);
    EXPECT_EQ(engine::Settings::getInstance()->getIntForKey("LocalizeType", -1), 3);
}

TEST_F(UtilTest, ShippedFilesAreFoundThroughTheSearchPaths) {
    writeAsset("localize_com/system/shared.png", "a");
    // This file makes jp the language, which brings localize_jp/window/ into the search paths.
    writeAsset("localize_jp/DB/master.db", "db");
    writeAsset("localize_jp/window/local.png", "b");
    writeAsset("sound/sound_android/SE_Tap_Fix.ogg", "c");
    Util::setResourcePaths();
    auto* files = engine::FileUtils::getInstance();
    EXPECT_EQ(files->fullPathForFilename("shared.png"), assets() + "localize_com/system/shared.png");
    EXPECT_EQ(files->fullPathForFilename("local.png"), assets() + "localize_jp/window/local.png");
    EXPECT_EQ(files->fullPathForFilename("SE_Tap_Fix.ogg"), assets() + "sound/sound_android/SE_Tap_Fix.ogg");
}

TEST_F(UtilTest, NumbersAndResourceNames) {
    const struct {
        // The width is a minimum: 7 is padded to 07, while 123 at width 2 keeps all its digits and
        // width 0 pads nothing.
        int value, width;
        const char* text;
    } cases[] = {{7, 2, "07"}, {123, 2, "123"}, {0, 3, "000"}, {45, 0, "45"}};
    for (const auto& c : cases) EXPECT_EQ(Util::replaceZero(c.value, c.width), c.text);
    // Both arguments count from 0 and the name counts from 1 with at least two digits, so 9 and 11
    // give 10 and 12.
    EXPECT_EQ(ResourceDef::getCharMainFile(0, 0), "ch1_01_01.png");
    EXPECT_EQ(ResourceDef::getCharMainFile(9, 11), "ch1_10_12.png");
    // 2147483647 plus 1 does not fit a 32-bit int, so the addition needs a wider type.
    EXPECT_EQ(ResourceDef::getCharMainFile(INT_MAX, INT_MAX), "ch1_2147483648_2147483648.png");   // no overflow
    EXPECT_EQ(ResourceDef::getFontFamilyName(), "SourceHanSans.ttf");
    EXPECT_EQ(Util::getAdBannerHeight(), 100.0f);
}

TEST_F(UtilTest, DesignResolutionIsShowAll640By1136OnAGreyClear) {
    engine::Director* director = engine::Director::getInstance();
    // Starts from a different size, so that 640 by 1136 can only come from the call under test.
    director->setDesignResolutionSize(320, 480);
    director->setFrameSize(1080, 1920);
    Util::setDesignResolutionSize();
    EXPECT_EQ(director->getDesignResolutionSize(), engine::Size(640, 1136));
    EXPECT_EQ(director->getClearColor(), engine::Color4B(51, 51, 51, 255));
    // The logged size is that of the frame, not the 320 by 480 design size set before.
    EXPECT_EQ(log.count("Original visible size w=1080.000000 h=1920.000000"), 1u);
    EXPECT_EQ(log.count("Screen resolution is hdpi / Android"), 1u);
    EXPECT_EQ(Util::getCurrentResolution(), 0);
}

TEST_F(UtilTest, CreateButtonMakesAZoomingNineSliceButtonOfThePictureSize) {
    engine::ApplicationConfig config;
    config.headless = true;
    config.assetRoot = assets();
    config.writablePath = writable();
    engine::Application app(config);
    ASSERT_TRUE(app.open());
    // The picture's 48 by 20 pixels are what the button's content size is checked against.
    writeAsset("btn_ok.png", pngBytes(48, 20));

    engine::Button* button = Util::createButton("btn_ok.png");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getContentSize(), engine::Size(48, 20));
    EXPECT_TRUE(button->isScale9Enabled());
    EXPECT_TRUE(button->isPressedActionEnabled());
    EXPECT_NE(button->getNormalBackground(), nullptr);

    // A missing picture gives a null pointer, not a button without a background, so callers have
    // to check the result.
    EXPECT_EQ(Util::createButton("no_such_picture.png"), nullptr);
}
