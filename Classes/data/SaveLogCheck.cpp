#include "data/SaveLogCheck.h"

#include <array>
#include <fstream>
#include <vector>

namespace {

constexpr size_t DB_HEADER = 100;
constexpr size_t PAGE_SIZE_AT = 16;        // database header: 2 bytes, 1 meaning 65536
constexpr size_t IDENTITY_AT = 68;         // database header: the application id
constexpr size_t LOG_HEADER = 32;
constexpr size_t FRAME_HEADER = 24;
constexpr uint32_t LOG_MAGIC = 0x377f0682;   // its low bit set: checksums over big-endian words

uint32_t bigEndian32(const unsigned char* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

/// SQLite's log checksum over `size` bytes (a multiple of 8), continuing from `sum`.
void addChecksum(const unsigned char* bytes, size_t size, bool bigEndianWords, std::array<uint32_t, 2>& sum) {
    for (size_t i = 0; i + 8 <= size; i += 8) {
        uint32_t x0 = bigEndian32(bytes + i);
        uint32_t x1 = bigEndian32(bytes + i + 4);
        if (!bigEndianWords) {
            x0 = __builtin_bswap32(x0);
            x1 = __builtin_bswap32(x1);
        }
        sum[0] += x0 + sum[1];
        sum[1] += x1 + sum[0];
    }
}

/// What the log's whole frames say: its page size, and the identity in page 1 as of its last commit.
struct LogPage1 {
    uint32_t pageSize = 0;     // 0: no valid log header
    bool found = false;        // a commit carried page 1
    uint32_t identity = 0;
};

LogPage1 readLog(const std::string& logPath) {
    LogPage1 result;
    std::ifstream in(logPath, std::ios::binary);
    unsigned char header[LOG_HEADER];
    if (!in.read(reinterpret_cast<char*>(header), LOG_HEADER)) return result;
    const uint32_t magic = bigEndian32(header);
    if ((magic & ~1u) != LOG_MAGIC) return result;
    const bool bigEndianWords = (magic & 1) != 0;
    const uint32_t pageSize = bigEndian32(header + 8);
    if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0) return result;
    std::array<uint32_t, 2> sum{0, 0};
    addChecksum(header, 24, bigEndianWords, sum);
    if (sum[0] != bigEndian32(header + 24) || sum[1] != bigEndian32(header + 28)) return result;
    result.pageSize = pageSize;

    // Frames count from the first that is not whole (salts of an older log, a torn write) no more,
    // as for SQLite; page 1 counts as of the last commit frame.
    std::vector<unsigned char> frame(FRAME_HEADER + pageSize);
    bool pending = false;   // a page 1 image since the last commit
    uint32_t pendingIdentity = 0;
    while (in.read(reinterpret_cast<char*>(frame.data()), std::streamsize(frame.size()))) {
        if (bigEndian32(frame.data() + 8) != bigEndian32(header + 16) ||
            bigEndian32(frame.data() + 12) != bigEndian32(header + 20)) {
            break;
        }
        addChecksum(frame.data(), 8, bigEndianWords, sum);
        addChecksum(frame.data() + FRAME_HEADER, pageSize, bigEndianWords, sum);
        if (sum[0] != bigEndian32(frame.data() + 16) || sum[1] != bigEndian32(frame.data() + 20)) break;
        if (bigEndian32(frame.data()) == 1) {
            pending = true;
            pendingIdentity = bigEndian32(frame.data() + FRAME_HEADER + IDENTITY_AT);
        }
        if (bigEndian32(frame.data() + 4) != 0 && pending) {   // a commit
            result.found = true;
            result.identity = pendingIdentity;
            pending = false;
        }
    }
    return result;
}

}  // namespace

std::string SaveLogCheck::whyForeign(const std::string& dbPath, const std::string& logPath) {
    std::ifstream db(dbPath, std::ios::binary);
    unsigned char header[DB_HEADER];
    if (!db.read(reinterpret_cast<char*>(header), DB_HEADER)) return "";
    const uint32_t storedSize = uint32_t(header[PAGE_SIZE_AT]) << 8 | header[PAGE_SIZE_AT + 1];
    const uint32_t pageSize = storedSize == 1 ? 65536 : storedSize;
    const uint32_t identity = bigEndian32(header + IDENTITY_AT);

    const LogPage1 log = readLog(logPath);
    if (log.pageSize == 0) return "";
    if (log.pageSize != pageSize) {
        return "its pages are of " + std::to_string(log.pageSize) + " bytes, the save's of " + std::to_string(pageSize);
    }
    if (identity == 0 || !log.found || log.identity == identity) return "";
    return "it is the log of save " + std::to_string(log.identity) + ", this is save " + std::to_string(identity);
}
