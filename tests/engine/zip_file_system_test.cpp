// The zip archive device: entry lookups by name, reads in memory, refused
// names, the local file system beside it, and archives that cannot be read.

#include "engine/FileSystemDevice.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/ZipFileSystem.h"
#include "temp_dir.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// One entry to put in a test archive. The name must not be empty, because writeArchive looks at
// its last character.
struct Entry {
    std::string name;
    std::string content;   // a directory entry when the name ends in '/'
    bool deflated;
};

/// Writes an archive of `entries` at `path`; false when libzip refuses.
bool writeArchive(const std::string& path, const std::vector<Entry>& entries) {
    int code = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive) return false;
    for (const Entry& entry : entries) {
        zip_int64_t index;
        if (entry.name.back() == '/') {
            index = zip_dir_add(archive, entry.name.c_str(), 0);
        } else {
            // libzip does not copy this buffer and reads it only in zip_close, so `entries` must
            // stay alive and unchanged until then.
            zip_source_t* source = zip_source_buffer(archive, entry.content.data(), entry.content.size(), 0);
            index = zip_file_add(archive, entry.name.c_str(), source, 0);
        }
        if (index < 0) {
            // Frees the archive without writing anything to disk.
            zip_discard(archive);
            return false;
        }
        // Only records the method; the data is compressed when the archive is closed.
        zip_set_file_compression(archive, zip_uint64_t(index), entry.deflated ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
    }
    // The file is written here, so errors in reading the sources or writing the disk surface in
    // this result.
    return zip_close(archive) == 0;
}

std::string bytesOf(const std::vector<unsigned char>& data) { return std::string(data.begin(), data.end()); }

// Opens a device on a small archive that holds a stored file, a nested deflated one, a directory
// entry and a name that climbs out of the archive.
class ZipFileSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir.path().empty());
        ASSERT_TRUE(writeArchive(archivePath, {{"a.txt", "plain", false},
                                               {"sub/deep/b.txt", std::string(100000, 'b'), true},
                                               {"folder/", "", false},
                                               {"../escape.txt", "outside", false}}));
        // The second argument is the file system that answers for paths outside the archive.
        device = engine::ZipFileSystem::open(archivePath, std::make_unique<engine::PosixFileSystem>());
        ASSERT_NE(device, nullptr);
    }
    // One test hands the device to FileUtils; destroying the singleton keeps it from reaching the
    // next test.
    void TearDown() override { engine::FileUtils::destroyInstance(); }
    // An entry is addressed as if the archive were a folder, for example ".../assets.zip/a.txt".
    std::string inArchive(const std::string& name) const { return archivePath + "/" + name; }

    // The order of these members matters: `archivePath` is initialised from `dir`, and `device` is
    // destroyed before the directory is removed.
    TempDir dir;
    const std::string archivePath = dir.file("assets.zip");
    std::unique_ptr<engine::ZipFileSystem> device;
};

TEST_F(ZipFileSystemTest, EntryNamesAnswerAsAFolderWould) {
    // "." and doubled slashes are tidied away, but a ".." is refused even where it would stay
    // inside, as in "sub/../a.txt". A refused name gives a warning, while a missing one is silent.
    const struct {
        const char* name;
        bool found;
        std::string content;
        bool refused;   // a warning names it
    } cases[] = {
        {"a.txt", true, "plain", false},
        {"sub/deep/b.txt", true, std::string(100000, 'b'), false},   // nested, deflated
        {"./sub//deep/b.txt", true, std::string(100000, 'b'), false},
        {"missing.txt", false, "", false},
        {"sub/deep", false, "", false},   // an implied directory is no file
        {"folder", false, "", false},     // nor is a directory entry
        {"folder/", false, "", false},
        {"../escape.txt", false, "", true},
        {"sub/../a.txt", false, "", true},
        {"/etc/passwd", false, "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        // Starts non-empty, so a failed read has to clear the buffer to match the empty content.
        std::vector<unsigned char> out{'x'};
        EXPECT_EQ(device->fileExists(inArchive(c.name)), c.found);
        EXPECT_EQ(device->readFile(inArchive(c.name), out), c.found);
        EXPECT_EQ(bytesOf(out), c.content);
        // Tests for more than zero because both calls above may warn about the same name.
        EXPECT_EQ(log.count("refused the entry name", engine::LogLevel::WARNING) > 0, c.refused);
    }
}

TEST_F(ZipFileSystemTest, AnEntryNamedOutsideTheArchiveIsLeftOutWithAWarning) {
    // SetUp has already opened the archive and its warning went elsewhere, so the device is opened
    // again under the capture.
    engine::LogCapture log;
    device = engine::ZipFileSystem::open(archivePath, std::make_unique<engine::PosixFileSystem>());
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(log.count("'../escape.txt' is left out", engine::LogLevel::WARNING), 1u);
}

TEST_F(ZipFileSystemTest, PathsOutsideTheArchiveAreTheLocalFileSystems) {
    const std::string saved = dir.write("writable/settings.txt", "local");
    std::vector<unsigned char> out;
    EXPECT_TRUE(device->fileExists(saved));
    EXPECT_TRUE(device->readFile(saved, out));
    EXPECT_EQ(bytesOf(out), "local");
    EXPECT_FALSE(device->fileExists(dir.file("writable/none.txt")));
    // A bare prefix test would take "assets.zipx" for the archive, since it begins with
    // "assets.zip"; the match must end at a separator.
    EXPECT_FALSE(device->fileExists(dir.file("assets.zipx/a.txt")));   // a sibling, not the archive
}

TEST_F(ZipFileSystemTest, FileUtilsFindsEntriesThroughItsSearchPathsUnderTheArchive) {
    auto* files = engine::FileUtils::getInstance();
    // FileUtils owns the device from here on, and the fixture's pointer is null.
    files->setFileSystemDevice(std::move(device));
    files->setDefaultResourceRootPath(archivePath);
    // Tried in order: "b.txt" is found under "sub/deep", while "a.txt" is missing there and comes
    // from the archive's root.
    files->setSearchPaths({"sub/deep", ""});
    EXPECT_EQ(files->fullPathForFilename("b.txt"), inArchive("sub/deep/b.txt"));
    EXPECT_EQ(files->getStringFromFile("a.txt"), "plain");
    EXPECT_FALSE(files->isFileExist("folder"));
}

TEST(ZipFileSystemDamage, AnArchiveThatCannotBeReadIsRefusedWithALogLine) {
    TempDir dir;
    const std::string good = dir.file("good.zip");
    ASSERT_TRUE(writeArchive(good, {{"a.txt", std::string(5000, 'a'), false}}));
    // Real archive bytes to cut. Half of them ends within the 5000 stored bytes, and dropping 10
    // breaks the 22-byte end record that a reader needs to find the entries.
    const std::string bytes = TempDir::read(good);
    const struct {
        const char* what;
        std::string content;
    } cases[] = {
        {"not a zip", "just some text, no archive"},
        {"empty", ""},
        {"truncated", bytes.substr(0, bytes.size() / 2)},
        {"cut before its end record", bytes.substr(0, bytes.size() - 10)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::LogCapture log;
        const std::string path = dir.write(std::string(c.what) + ".zip", c.content);
        EXPECT_EQ(engine::ZipFileSystem::open(path, std::make_unique<engine::PosixFileSystem>()), nullptr);
        EXPECT_EQ(log.count("cannot open the archive " + path, engine::LogLevel::ERROR), 1u);
    }
    engine::LogCapture log;
    // A missing archive is an error as well; opening does not create one.
    EXPECT_EQ(engine::ZipFileSystem::open(dir.file("missing.zip"), std::make_unique<engine::PosixFileSystem>()),
              nullptr);
    EXPECT_EQ(log.count("cannot open the archive", engine::LogLevel::ERROR), 1u);
}

TEST(ZipFileSystemDamage, AnEntryWhoseBytesWereDamagedReadsAsAFailure) {
    TempDir dir;
    const std::string path = dir.file("damaged.zip");
    const std::string content(5000, 'a');
    ASSERT_TRUE(writeArchive(path, {{"a.txt", content, false}}));
    std::string bytes = TempDir::read(path);
    // The entry is stored uncompressed, so its content appears literally in the file and can be
    // located.
    const size_t at = bytes.find(content);
    ASSERT_NE(at, std::string::npos);
    bytes[at + 100] = 'z';   // a stored entry: the CRC no longer matches
    dir.write("damaged.zip", bytes);
    // Opening succeeds because the archive's directory is intact; the checksum is compared only
    // when the entry is read.
    auto device = engine::ZipFileSystem::open(path, std::make_unique<engine::PosixFileSystem>());
    ASSERT_NE(device, nullptr);
    engine::LogCapture log;
    std::vector<unsigned char> out;
    EXPECT_TRUE(device->fileExists(path + "/a.txt"));
    EXPECT_FALSE(device->readFile(path + "/a.txt", out));
    // The bytes read before the mismatch are not handed out.
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(log.count("cannot read '" + path + "/a.txt'", engine::LogLevel::WARNING), 1u);
}

}  // namespace
