/*
 * Judges from raw bytes whether the log beside a save may be replayed into it. Foreign takes the
 * mark and page size from the save's header, loads the log whole, checks the log's own header and
 * then walks its frames, comparing the mark in each copy of page 1 with the save's. The answer is
 * a reason text; an empty one means no objection, which also covers logs SQLite would ignore.
 * MarkOf reads the same header field alone.
 */
#include "platform/store/WalCheck.hpp"

#include <array>
#include <fstream>
#include <iterator>
#include <vector>

namespace madobe {

namespace {

constexpr std::uint32_t kMagicLittle = 0x377f0682;  // checksums over little-endian words
constexpr std::uint32_t kMagicBig = 0x377f0683;
constexpr std::size_t kWalHeader = 32;
constexpr std::size_t kFrameHeader = 24;
constexpr std::size_t kUserVersionAt = 60;  // in the first page, as in the file's header

std::uint32_t BigEndian(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

std::uint32_t LittleEndian(const unsigned char* p) {
    return (std::uint32_t{p[3]} << 24) | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) | p[0];
}

// SQLite's running checksum over whole 8-byte steps
void Checksum(const unsigned char* data, std::size_t size, bool big, std::uint32_t& s0, std::uint32_t& s1) {
    // The sums carry over from call to call, so the caller can chain the log header and every
    // frame into one checksum. From 0 and 0, the words 1 and 2 give s0 = 1 and s1 = 3. Unsigned
    // wrap-around is part of the algorithm.
    for (std::size_t i = 0; i + 8 <= size; i += 8) {
        const std::uint32_t x0 = big ? BigEndian(data + i) : LittleEndian(data + i);
        const std::uint32_t x1 = big ? BigEndian(data + i + 4) : LittleEndian(data + i + 4);
        s0 += x0 + s1;
        s1 += x1 + s0;
    }
}

std::vector<unsigned char> ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

std::uint32_t WalCheck::MarkOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 100> header{};
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return 0;
    return BigEndian(header.data() + kUserVersionAt);
}

std::string WalCheck::Foreign(const std::filesystem::path& file) {
    std::array<unsigned char, 100> db{};
    {
        std::ifstream in(file, std::ios::binary);
        if (!in.read(reinterpret_cast<char*>(db.data()), db.size())) return {};  // SQLite judges such a file
    }
    const std::uint32_t mark = BigEndian(db.data() + kUserVersionAt);
    // Big-endian, so the bytes 0x10 0x00 mean 4096. 65536 does not fit in two bytes, and the
    // format stores it as 1.
    std::uint32_t pageSize = (std::uint32_t{db[16]} << 8) | db[17];
    if (pageSize == 1) pageSize = 65536;
    const std::vector<unsigned char> wal = ReadAll(file.string() + "-wal");
    if (wal.size() < kWalHeader) return {};  // an empty log replays nothing
    const std::uint32_t magic = BigEndian(wal.data());
    if (magic != kMagicLittle && magic != kMagicBig) return {};  // SQLite ignores a log it cannot read
    const bool big = magic == kMagicBig;
    std::uint32_t s0 = 0, s1 = 0;
    Checksum(wal.data(), 24, big, s0, s1);
    if (s0 != BigEndian(wal.data() + 24) || s1 != BigEndian(wal.data() + 28)) return {};  // ignored likewise
    const std::uint32_t walPage = BigEndian(wal.data() + 8);
    // Tested before the mark, so a log with another page size is refused even for a save that has
    // no mark.
    if (walPage != pageSize) return "its pages are " + std::to_string(walPage) + " bytes, the save's " + std::to_string(pageSize);
    if (mark == 0) return {};  // a save from before marks

    // Walk the frames SQLite would accept: the salts of the header, a checksum that runs on.
    const std::uint32_t salt1 = BigEndian(wal.data() + 16), salt2 = BigEndian(wal.data() + 20);
    bool committedFirstPage = false, committed = false;
    bool pendingFirstPage = false, pendingForeign = false;  // in the transaction not yet committed
    std::uint32_t foreignMark = 0;
    // Only whole frames are read, so a tail cut short ends the walk. With 4096-byte pages the
    // frames start at 32, 4152 and so on.
    for (std::size_t at = kWalHeader; at + kFrameHeader + pageSize <= wal.size(); at += kFrameHeader + pageSize) {
        const unsigned char* frame = wal.data() + at;
        // Other salts mean frames left over from before the log was restarted; what was judged up
        // to here stands.
        if (BigEndian(frame + 8) != salt1 || BigEndian(frame + 12) != salt2) break;
        // The sum covers the first 8 bytes of the frame header and the page, but not the salts or
        // the stored checksum.
        Checksum(frame, 8, big, s0, s1);
        Checksum(frame + kFrameHeader, pageSize, big, s0, s1);
        if (s0 != BigEndian(frame + 16) || s1 != BigEndian(frame + 20)) break;
        if (BigEndian(frame) == 1) {
            const std::uint32_t frameMark = BigEndian(frame + kFrameHeader + kUserVersionAt);
            pendingFirstPage = true;
            if (frameMark != mark) {
                pendingForeign = true;
                foreignMark = frameMark;
            }
        }
        // This field is nonzero only in a transaction's last frame. A foreign mark in frames that
        // never reach a commit therefore raises no objection, since they are not replayed.
        if (BigEndian(frame + 4) != 0) {  // a commit: what came since is replayed
            if (pendingForeign) {
                return "it carries the mark " + std::to_string(foreignMark) + ", the save " + std::to_string(mark);
            }
            committed = true;
            committedFirstPage = committedFirstPage || pendingFirstPage;
            pendingFirstPage = false;
        }
    }
    if (committed && !committedFirstPage) return "its commits carry no mark, the save " + std::to_string(mark);
    return {};
}

}  // namespace madobe
