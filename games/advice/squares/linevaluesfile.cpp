// SPDX-License-Identifier: GPL-3.0-or-later
// The line values file.  Every number is little-endian.
//
//   "TSLV"              4 bytes, the file's mark
//   version             u16, 1
//   systems             u16, 3 (English, American, Wild, in that order)
//   per system:
//     slots             u32, the size of the system's table
//     entries           u32, how many of its values follow (at most slots)
//     per entry, by rising slot:
//       gap             the slot less the previous entry's slot less one (the
//                       first entry's slot itself), 7 bits a byte, low bits
//                       first, the top bit set on every byte but the last;
//                       at most 5 bytes
//       value           u32, the bits of a finite IEEE 754 float
//   checksum            u32, the CRC-32 (as zip's) of every byte before it
//
// A slot without an entry holds +0.0.  The writer lists exactly the slots
// whose value has other bits than +0.0, so -0.0 comes back as it was.
#include "games/advice/squares/linevaluesfile.h"

#include "hands/scoring.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace {

constexpr std::array<unsigned char, 4> Mark = {'T', 'S', 'L', 'V'};
constexpr std::uint16_t Version = 1;
constexpr std::size_t HeaderBytes = 8;
constexpr std::size_t ChecksumBytes = 4;
constexpr int MostGapBytes = 5;

constexpr std::array<std::uint32_t, 256> CrcTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}();

std::uint32_t Crc32(std::span<const unsigned char> bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char b : bytes)
        crc = CrcTable[(crc ^ b) & 0xFFu] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

[[noreturn]] void Fail(const std::string& why) {
    throw std::runtime_error("line values file: " + why);
}

const char* SystemName(int system) {
    switch (system) {
    case EnglishScoring: return "English";
    case AmericanScoring: return "American";
    default: return "Wild";
    }
}

// Reads forward through the bytes, never past their end.  `what` names the
// part being read for a message, made only when the read fails.
class TByteReader {
public:
    explicit TByteReader(std::span<const unsigned char> bytes) : bytes_(bytes) {}

    std::size_t Left() const { return bytes_.size() - at_; }

    template <class What> std::uint32_t U32(const What& what) {
        Need(4, what);
        std::uint32_t v = 0;
        for (int k = 0; k < 4; ++k)
            v |= static_cast<std::uint32_t>(bytes_[at_++]) << (8 * k);
        return v;
    }

    template <class What> std::uint16_t U16(const What& what) {
        Need(2, what);
        const auto v = static_cast<std::uint16_t>(bytes_[at_] | bytes_[at_ + 1] << 8);
        at_ += 2;
        return v;
    }

    template <class What> std::uint64_t Gap(const What& what) {
        std::uint64_t v = 0;
        for (int k = 0; k < MostGapBytes; ++k) {
            Need(1, what);
            const unsigned char b = bytes_[at_++];
            v |= static_cast<std::uint64_t>(b & 0x7Fu) << (7 * k);
            if ((b & 0x80u) == 0)
                return v;
        }
        Fail(what() + ": a slot gap longer than " + std::to_string(MostGapBytes) + " bytes");
    }

private:
    template <class What> void Need(std::size_t n, const What& what) {
        if (Left() < n)
            Fail("ends inside " + what());
    }

    std::span<const unsigned char> bytes_;
    std::size_t at_ = 0;
};

// Checks the whole file and, when `into` is given, sets the values of every
// system that has a table there (into[n] for system n, or a single table
// for system `only`).
void Walk(std::span<const unsigned char> bytes, TLineValues* into, int only) {
    if (bytes.size() < HeaderBytes + ChecksumBytes)
        Fail("too short (" + std::to_string(bytes.size()) + " bytes)");
    if (!std::equal(Mark.begin(), Mark.end(), bytes.begin()))
        Fail("not a line values file (wrong mark)");
    const std::span<const unsigned char> body = bytes.first(bytes.size() - ChecksumBytes);
    TByteReader reader(body.subspan(Mark.size()));
    const auto header = [] { return std::string("the header"); };
    if (const std::uint16_t version = reader.U16(header); version != Version)
        Fail("version " + std::to_string(version) + ", this program reads version " +
             std::to_string(Version));
    if (const std::uint16_t systems = reader.U16(header); systems != LineValueSystems)
        Fail(std::to_string(systems) + " scoring systems, not " + std::to_string(LineValueSystems));
    for (int system = 0; system < LineValueSystems; ++system) {
        const std::string name = SystemName(system);
        const std::uint32_t slots = reader.U32([&] { return name + "'s size"; });
        const std::size_t expected = TLineValues::SlotsOf(system);
        if (slots != expected)
            Fail(name + " has " + std::to_string(slots) + " slots, the advisor's table " +
                 std::to_string(expected));
        const std::uint32_t entries = reader.U32([&] { return name + "'s entry count"; });
        if (entries > slots)
            Fail(name + " has " + std::to_string(entries) + " entries for " +
                 std::to_string(slots) + " slots");
        float* table = nullptr;
        if (into != nullptr && (only < 0 || only == system))
            table = into[only < 0 ? system : 0].Table().data();
        std::uint64_t next = 0; // the lowest slot the next entry may have
        for (std::uint32_t n = 0; n < entries; ++n) {
            const auto entry = [&] { return name + "'s entry " + std::to_string(n); };
            const std::uint64_t slot = next + reader.Gap(entry);
            if (slot >= slots)
                Fail(entry() + " is past the table's " + std::to_string(slots) + " slots");
            const float value = std::bit_cast<float>(reader.U32(entry));
            if (!std::isfinite(value))
                Fail(entry() + " is not a finite number");
            if (table != nullptr)
                table[slot] = value;
            next = slot + 1;
        }
    }
    if (reader.Left() != 0)
        Fail("stray bytes after the tables (" + std::to_string(reader.Left()) + ")");
    std::uint32_t stored = 0;
    for (std::size_t k = 0; k < ChecksumBytes; ++k)
        stored |= static_cast<std::uint32_t>(bytes[body.size() + k]) << (8 * k);
    if (stored != Crc32(body))
        Fail("checksum mismatch (the file is damaged)");
}

void PutU32(std::vector<unsigned char>& out, std::uint32_t v) {
    for (int k = 0; k < 4; ++k)
        out.push_back(static_cast<unsigned char>(v >> (8 * k)));
}

} // namespace

std::vector<unsigned char> LineValuesFileBytes(const std::vector<TLineValues>& tables) {
    if (tables.size() != LineValueSystems)
        throw std::invalid_argument("a line values file holds one table per scoring system");
    std::vector<unsigned char> out(Mark.begin(), Mark.end());
    out.push_back(static_cast<unsigned char>(Version & 0xFFu));
    out.push_back(static_cast<unsigned char>(Version >> 8));
    out.push_back(static_cast<unsigned char>(LineValueSystems));
    out.push_back(0);
    for (int system = 0; system < LineValueSystems; ++system) {
        const TLineValues& values = tables[static_cast<std::size_t>(system)];
        if (values.ScoreSystem() != system)
            throw std::invalid_argument("line values tables out of the systems' order");
        const std::vector<float>& table = values.Table();
        std::uint32_t entries = 0;
        for (float v : table)
            if (std::bit_cast<std::uint32_t>(v) != 0)
                ++entries;
        PutU32(out, static_cast<std::uint32_t>(table.size()));
        PutU32(out, entries);
        std::size_t next = 0;
        for (std::size_t slot = 0; slot < table.size(); ++slot) {
            const auto bits = std::bit_cast<std::uint32_t>(table[slot]);
            if (bits == 0)
                continue;
            if (!std::isfinite(table[slot]))
                throw std::invalid_argument("a line value is not a finite number");
            for (std::size_t gap = slot - next;; gap >>= 7) {
                const auto low = static_cast<unsigned char>(gap & 0x7Fu);
                if (gap < 0x80) {
                    out.push_back(low);
                    break;
                }
                out.push_back(static_cast<unsigned char>(low | 0x80u));
            }
            PutU32(out, bits);
            next = slot + 1;
        }
    }
    PutU32(out, Crc32(out));
    return out;
}

std::vector<TLineValues> ReadLineValues(std::span<const unsigned char> bytes) {
    Walk(bytes, nullptr, -1);
    std::vector<TLineValues> tables;
    for (int system = 0; system < LineValueSystems; ++system)
        tables.emplace_back(system);
    Walk(bytes, tables.data(), -1);
    return tables;
}

TLineValues ReadLineValues(std::span<const unsigned char> bytes, int scoreSystem) {
    if (scoreSystem < 0 || scoreSystem >= LineValueSystems)
        throw std::invalid_argument("no such scoring system: " + std::to_string(scoreSystem));
    Walk(bytes, nullptr, -1);
    TLineValues table(scoreSystem);
    Walk(bytes, &table, scoreSystem);
    return table;
}
