/*
 * Tests how file names become paths and how files are read, written, moved and removed. Lookups
 * try the search paths in order, with relative ones taken from the resource root, and reads then
 * go through a replaceable device. Most tests work on real files in a temporary directory; one
 * uses a device held in memory to show that reads pass through it. Many also pin down the log: a
 * failed read or write gives one line, a mere lookup none.
 */
#include "engine/FileSystemDevice.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

#include "SdlFileSystem.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

using engine::FileUtils;
using engine::LogCapture;

namespace {

// Destroys the shared FileUtils after each test, so search paths, writable path and device do not
// carry over to the next.
class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir.path().empty());
        files()->setDefaultResourceRootPath(dir.path());
    }
    void TearDown() override { FileUtils::destroyInstance(); }
    static FileUtils* files() { return FileUtils::getInstance(); }

    TempDir dir;
};

/// Files held in memory, to show which reads go through the device.
class MemoryFileSystem final : public engine::FileSystemDevice {
public:
    // Keys are full paths and must match exactly what the lookup builds, separators included.
    explicit MemoryFileSystem(std::map<std::string, std::string> files) : contents(std::move(files)) {}
    bool fileExists(const std::string& path) override { return contents.count(path) != 0; }
    bool readFile(const std::string& path, std::vector<unsigned char>& out) override {
        // Emptied first, so a failed read does not leave the caller with old bytes.
        out.clear();
        const auto it = contents.find(path);
        if (it == contents.end()) return false;
        out.assign(it->second.begin(), it->second.end());
        return true;
    }

private:
    std::map<std::string, std::string> contents;
};

}  // namespace

TEST_F(FilesTest, SearchPathsAreTriedInOrder) {
    TempDir outside;
    dir.write("a/same.txt", "from a");
    dir.write("b/same.txt", "from b");
    dir.write("b/only-b.txt", "only b");
    dir.write("c/same.txt", "from c");
    outside.write("outside.txt", "outside");

    // Mixes the accepted forms: relative without and with a final slash, and absolute. The first
    // two are joined to the root, the third is used as it is.
    files()->setSearchPaths({"a", "b/", outside.path()});
    EXPECT_EQ(files()->fullPathForFilename("same.txt"), dir.file("a/same.txt"));
    // Not in a/, so the search goes on to b/.
    EXPECT_EQ(files()->fullPathForFilename("only-b.txt"), dir.file("b/only-b.txt"));
    EXPECT_EQ(files()->fullPathForFilename("outside.txt"), outside.file("outside.txt"));
    EXPECT_EQ(files()->getStringFromFile("same.txt"), "from a");

    // `true` puts the path at the front, so c/ now wins over a/.
    files()->addSearchPath("c", true);
    files()->addSearchPath("b");   // already there: stays second to last
    EXPECT_EQ(files()->getStringFromFile("same.txt"), "from c");
    // Paths come back absolute and with a final slash. In that form "b" equals the earlier "b/",
    // which is how the repeat is recognised.
    const std::vector<std::string> expected = {dir.file("c/"), dir.file("a/"), dir.file("b/"), outside.path() + "/"};
    EXPECT_EQ(files()->getSearchPaths(), expected);
}

TEST_F(FilesTest, RelativeSearchPathsFollowTheResourceRoot) {
    TempDir otherRoot;
    dir.write("root.txt", "root");
    otherRoot.write("sub/moved.txt", "moved");

    EXPECT_EQ(files()->fullPathForFilename("root.txt"), dir.file("root.txt"));   // no search paths: the root
    files()->setSearchPaths({"sub"});
    // Changed after the search path was set: "sub" must follow to the new root. The old root has
    // no sub/moved.txt, so a path fixed too early would find nothing.
    files()->setDefaultResourceRootPath(otherRoot.path());
    EXPECT_EQ(files()->fullPathForFilename("moved.txt"), otherRoot.file("sub/moved.txt"));
}

TEST_F(FilesTest, LookupOfAbsoluteMissingAndDirectoryNames) {
    const std::string absolute = dir.write("sub/x.txt", "x");
    LogCapture capture;
    EXPECT_EQ(files()->fullPathForFilename(absolute), absolute);
    // An absolute name that does not exist gives an empty result, like a relative one.
    EXPECT_EQ(files()->fullPathForFilename(dir.file("sub/none.txt")), "");
    EXPECT_EQ(files()->fullPathForFilename("none.txt"), "");
    EXPECT_EQ(files()->fullPathForFilename(""), "");
    EXPECT_EQ(files()->fullPathForFilename("sub"), "");   // a directory is not a file
    EXPECT_FALSE(files()->isFileExist("sub"));
    EXPECT_TRUE(files()->isFileExist("sub/x.txt"));
    EXPECT_TRUE(files()->isDirectoryExist("sub"));
    EXPECT_TRUE(files()->isDirectoryExist(dir.file("sub")));
    EXPECT_FALSE(files()->isDirectoryExist("sub/x.txt"));
    EXPECT_TRUE(capture.lines().empty()) << "lookups say nothing by themselves";
}

// Unlike a lookup, a read that finds nothing is logged, once for each of the two calls.
TEST_F(FilesTest, ReadingAMissingFileLogsOneLineNamingIt) {
    LogCapture capture;
    EXPECT_TRUE(files()->getDataFromFile("pictures/missing.png").empty());
    EXPECT_EQ(files()->getStringFromFile("pictures/missing.png"), "");
    ASSERT_EQ(capture.lines().size(), 2u);
    EXPECT_EQ(capture.count("pictures/missing.png"), 2u);
}

TEST_F(FilesTest, ReadsKeepEveryByte) {
    // The length is passed because the text contains a zero byte, where a plain C string would
    // end. The line break and 0xFF would expose any text conversion.
    const std::string bytes("a\0b\r\n\xff", 6);
    dir.write("bin.dat", bytes);
    const std::vector<unsigned char> data = files()->getDataFromFile("bin.dat");
    EXPECT_EQ(std::string(data.begin(), data.end()), bytes);
    dir.write("empty.dat", "");
    LogCapture capture;
    // The data is empty for a missing file too; only the silent log tells the two apart.
    EXPECT_TRUE(files()->getDataFromFile("empty.dat").empty());
    EXPECT_TRUE(capture.lines().empty()) << "an empty file is no failure";
}

TEST_F(FilesTest, WritablePathEndsInASeparator) {
    const std::string unset = files()->getWritablePath();
    ASSERT_FALSE(unset.empty());
    EXPECT_EQ(unset.back(), '/');
    EXPECT_TRUE(FileUtils::isAbsolutePath(unset));
    // With or without the slash the result is the same, so one is added only where needed.
    for (const std::string& given : {dir.path(), dir.path() + "/"}) {
        files()->setWritablePath(given);
        EXPECT_EQ(files()->getWritablePath(), dir.path() + "/") << given;
    }
}

TEST_F(FilesTest, ARelativeWritablePathIsTakenFromTheWorkingDirectoryWhenSet) {
    const std::filesystem::path started = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    // Asked from the system instead of using dir.path(), which may differ if the temporary
    // directory is reached through a link.
    const std::string here = std::filesystem::current_path().string();
    files()->setWritablePath("save");
    // Moved back before the check, so a path resolved only when asked for would come out wrong.
    std::filesystem::current_path(started);
    // Later lookups and writes do not depend on where the process is then.
    EXPECT_EQ(files()->getWritablePath(), here + "/save/");
}

TEST_F(FilesTest, WritesReplaceTheFileWholeAndLeaveNoTemporary) {
    const std::string path = dir.file("save.dat");
    ASSERT_TRUE(files()->writeStringToFile("first version, longer", path));
    // 3 bytes after 21: if the old file were overwritten in place, its tail would remain.
    ASSERT_TRUE(files()->writeDataToFile({'s', 0, 'x'}, path));
    EXPECT_EQ(TempDir::read(path), std::string("s\0x", 3));
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST_F(FilesTest, AFailedWriteKeepsTheOldFile) {
    const std::string path = dir.write("save.dat", "old");
    // A directory under the temporary name blocks the write before the real file is touched, so
    // "old" must survive.
    std::filesystem::create_directory(path + ".tmp");   // the temporary file cannot be created
    LogCapture capture;
    EXPECT_FALSE(files()->writeStringToFile("new", path));
    EXPECT_EQ(TempDir::read(path), "old");
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.count(path), 1u);

    // Takes over from the first capture, so its count starts at zero.
    LogCapture second;
    // A write does not create missing parent directories; it fails with one line.
    EXPECT_FALSE(files()->writeStringToFile("new", dir.file("no/such/dir/file")));
    EXPECT_EQ(second.lines().size(), 1u);
}

TEST_F(FilesTest, DirectoriesRemovalAndRenaming) {
    const std::string nested = dir.file("x/y/z");
    EXPECT_TRUE(files()->createDirectory(nested));
    EXPECT_TRUE(files()->createDirectory(nested));   // already there
    EXPECT_TRUE(files()->isDirectoryExist(nested));

    const std::string from = dir.write("from.txt", "moved");
    EXPECT_TRUE(files()->renameFile(from, dir.file("x/to.txt")));
    EXPECT_EQ(TempDir::read(dir.file("x/to.txt")), "moved");

    LogCapture capture;
    EXPECT_TRUE(files()->removeFile(dir.file("x/to.txt")));
    // The result says whether something was removed; false alone is not logged as an error.
    EXPECT_FALSE(files()->removeFile(dir.file("x/to.txt")));
    EXPECT_TRUE(capture.lines().empty()) << "removing a missing file is no error";
    // `from` was moved away above. Renaming a missing file is a failure and is logged, unlike
    // removing one.
    EXPECT_FALSE(files()->renameFile(from, dir.file("elsewhere.txt")));
    EXPECT_EQ(capture.count(from), 1u);
}

TEST_F(FilesTest, ReadsGoThroughTheInstalledDevice) {
    // Absolute, so the resource root is not put in front and the lookup yields exactly the key
    // stored in the memory device.
    files()->setSearchPaths({"/assets/"});
    files()->setFileSystemDevice(std::make_unique<MemoryFileSystem>(
        std::map<std::string, std::string>{{"/assets/a.txt", "in memory"}}));
    EXPECT_EQ(files()->fullPathForFilename("a.txt"), "/assets/a.txt");
    EXPECT_EQ(files()->getStringFromFile("a.txt"), "in memory");

    files()->setFileSystemDevice(nullptr);   // back to the local file system
    // The search path still points to /assets/, so it has to change along with the device.
    files()->setSearchPaths({dir.path()});
    dir.write("a.txt", "on disk");
    EXPECT_EQ(files()->getStringFromFile("a.txt"), "on disk");
}

TEST_F(FilesTest, SdlDeviceReadsLocalFiles) {
    files()->setFileSystemDevice(std::make_unique<engine::SdlFileSystem>());
    const std::string bytes(200 * 1024, 'q');   // more than one read buffer
    dir.write("big.txt", bytes);
    dir.write("sub/x.txt", "x");
    EXPECT_EQ(files()->getStringFromFile("big.txt"), bytes);
    // On some systems a directory can be opened like a file, so being able to open a path would
    // not be proof enough.
    EXPECT_FALSE(files()->isFileExist("sub"));
    EXPECT_FALSE(files()->isFileExist("missing.txt"));
    EXPECT_TRUE(files()->isFileExist("sub/x.txt"));
}
