// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/advice/squares/linevalues.h"
#include "games/advice/squares/linevaluesfile.h"
#include "hands/scoring.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using TBytes = std::vector<unsigned char>;

std::vector<TLineValues> EmptyTables() {
    std::vector<TLineValues> tables;
    for (int system = 0; system < LineValueSystems; ++system)
        tables.emplace_back(system);
    return tables;
}

// Same bits in every slot (so -0.0 is not +0.0).
bool SameBits(const TLineValues& a, const TLineValues& b) {
    return a.ScoreSystem() == b.ScoreSystem() && a.Slots() == b.Slots() &&
           std::memcmp(a.Table().data(), b.Table().data(), a.Slots() * sizeof(float)) == 0;
}

// A few values where the encoding has its edges: the first and last slot,
// gaps either side of one, two and three bytes of gap, and values that are
// zero-like (-0.0, the least subnormal) or extreme.
std::vector<TLineValues> EdgeTables() {
    std::vector<TLineValues> tables = EmptyTables();
    std::vector<float>& english = tables[0].Table();
    english[0] = 1.5f;
    english[1] = -0.0f;
    english[1 + 128] = std::numeric_limits<float>::denorm_min();
    english[1 + 128 + 129] = -3.25f;
    english[1 + 128 + 129 + 16384] = std::numeric_limits<float>::max();
    english[1 + 128 + 129 + 16384 + 16385] = std::numeric_limits<float>::lowest();
    english.back() = 7.0f;
    // American stays empty.
    std::vector<float>& wild = tables[2].Table();
    wild[(1u << 21) / 2 + 5] = 0.125f; // a three-byte gap
    wild.back() = 2.0f;
    return tables;
}

// The CRC-32 as zip has it, bit by bit (the file's own is by table).
std::uint32_t BitwiseCrc(const unsigned char* data, std::size_t size) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t n = 0; n < size; ++n) {
        crc ^= data[n];
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// After an edit of the bytes before it, the checksum made right again, so
// that what the reader meets is the edit itself.
void Reseal(TBytes& bytes) {
    const std::uint32_t crc = BitwiseCrc(bytes.data(), bytes.size() - 4);
    for (int k = 0; k < 4; ++k)
        bytes[bytes.size() - 4 + static_cast<std::size_t>(k)] =
            static_cast<unsigned char>(crc >> (8 * k));
}

void PutU32(TBytes& bytes, std::size_t at, std::uint32_t v) {
    for (int k = 0; k < 4; ++k)
        bytes[at + static_cast<std::size_t>(k)] = static_cast<unsigned char>(v >> (8 * k));
}

std::string ReadError(const TBytes& bytes) {
    try {
        ReadLineValues(bytes);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "";
}

// Tables back bit for bit, through the whole file and one system at a time:
// the edge values, and tables as sparse as the learned ones with values of
// every kind of bits.
TEST(LineValuesFile, TablesComeBackBitForBit) {
    std::mt19937 random(11);
    std::vector<TLineValues> sparse = EmptyTables();
    std::bernoulli_distribution set(0.03);
    for (TLineValues& table : sparse)
        for (float& v : table.Table())
            if (set(random))
                do
                    v = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
                while (!std::isfinite(v));

    for (const std::vector<TLineValues>& tables : {EmptyTables(), EdgeTables(), sparse}) {
        const TBytes bytes = LineValuesFileBytes(tables);
        const std::vector<TLineValues> back = ReadLineValues(bytes);
        ASSERT_EQ(back.size(), 3u);
        for (int system = 0; system < LineValueSystems; ++system) {
            const auto s = static_cast<std::size_t>(system);
            EXPECT_TRUE(SameBits(back[s], tables[s])) << "system " << system;
            EXPECT_TRUE(SameBits(ReadLineValues(bytes, system), tables[s])) << "system " << system;
        }
    }
    EXPECT_THROW(ReadLineValues(LineValuesFileBytes(EdgeTables()), 3), std::invalid_argument);
}

TEST(LineValuesFile, WriterRefusesWhatItCannotStore) {
    std::vector<TLineValues> tables = EmptyTables();
    std::swap(tables[0], tables[1]);
    EXPECT_THROW(LineValuesFileBytes(tables), std::invalid_argument);
    tables = EmptyTables();
    tables.pop_back();
    EXPECT_THROW(LineValuesFileBytes(tables), std::invalid_argument);
    tables = EmptyTables();
    tables[1].Table()[3] = std::numeric_limits<float>::quiet_NaN();
    EXPECT_THROW(LineValuesFileBytes(tables), std::invalid_argument);
}

// The file the advisor carries reads as the tables the advisor plays with,
// each with learned values, and writing those tables gives the same file
// again.
TEST(LineValuesFile, BuiltinFileIsTheAdvisorsTables) {
    const std::span<const unsigned char> builtin = BuiltinLineValuesBytes();
    const std::vector<TLineValues> tables = ReadLineValues(builtin);
    for (int system = 0; system < LineValueSystems; ++system) {
        const TLineValues& table = tables[static_cast<std::size_t>(system)];
        EXPECT_TRUE(SameBits(TLineValues::For(system), table)) << "system " << system;
        EXPECT_GT(std::count_if(table.Table().begin(), table.Table().end(),
                                [](float v) { return v > 0.0f; }),
                  1000);
    }
    EXPECT_EQ(&TLineValues::For(7), &TLineValues::For(WildScoring));
    const TBytes again = LineValuesFileBytes(tables);
    EXPECT_TRUE(std::equal(again.begin(), again.end(), builtin.begin(), builtin.end()));
}

// Any shortening, and any change of a single byte, is refused with
// runtime_error; so is any change after which the checksum is made to fit,
// unless it still makes a well-formed file.  Under the sanitizers this also
// shows the reader never steps outside the bytes.
TEST(LineValuesFile, DamagedFilesAreRefused) {
    const TBytes good = LineValuesFileBytes(EdgeTables());
    for (std::size_t size = 0; size < good.size(); ++size) {
        const TBytes cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(size));
        EXPECT_THROW(ReadLineValues(cut), std::runtime_error) << "cut to " << size;
        EXPECT_THROW(ReadLineValues(cut, AmericanScoring), std::runtime_error);
    }
    for (std::size_t at = 0; at < good.size(); ++at)
        for (int flip = 1; flip < 256; ++flip) {
            TBytes bad = good;
            bad[at] = static_cast<unsigned char>(bad[at] ^ flip);
            ASSERT_THROW(ReadLineValues(bad, EnglishScoring), std::runtime_error)
                << "byte " << at << " ^ " << flip;
        }

    std::mt19937 random(5);
    int loaded = 0;
    for (int trial = 0; trial < 3000; ++trial) {
        TBytes bad = good;
        const int edits = 1 + static_cast<int>(random() % 4);
        for (int e = 0; e < edits; ++e)
            bad[random() % (bad.size() - 4)] = static_cast<unsigned char>(random());
        Reseal(bad);
        try {
            const TLineValues table = ReadLineValues(bad, EnglishScoring);
            EXPECT_EQ(table.Slots(), TLineValues::SlotsOf(EnglishScoring));
            ++loaded;
        } catch (const std::runtime_error&) {
        }
    }
    EXPECT_GT(loaded, 0); // edits of values alone still load
}

// Each kind of malformed file is named: resealed edits of a good file.
TEST(LineValuesFile, MalformedFilesSayWhatIsWrong) {
    const TBytes good = LineValuesFileBytes(EdgeTables());
    constexpr std::size_t English = 8;   // the English table's slot count
    constexpr std::size_t FirstGap = 16; // its first entry
    const auto englishSlots = static_cast<std::uint32_t>(TLineValues::SlotsOf(EnglishScoring));
    struct TCase {
        const char* name;
        std::function<void(TBytes&)> edit;
        const char* says;
    };
    const std::vector<TCase> cases = {
        {"empty", [](TBytes& b) { b.clear(); }, "too short"},
        {"another mark", [](TBytes& b) { b[0] = 'X'; }, "not a line values file"},
        {"a later version", [](TBytes& b) { b[4] = 2; }, "version 2"},
        {"two systems", [](TBytes& b) { b[6] = 2; }, "2 scoring systems"},
        {"a table of another size", [&](TBytes& b) { PutU32(b, English, englishSlots + 1); },
         "slots"},
        {"more entries than slots", [&](TBytes& b) { PutU32(b, English + 4, englishSlots + 1); },
         "entries for"},
        {"more entries than follow", [&](TBytes& b) { PutU32(b, English + 4, englishSlots); },
         "past the table"},
        {"a slot past the table",
         [&](TBytes& b) {
             // The first gap (0) made the table's size, in three bytes.
             b[FirstGap] = static_cast<unsigned char>(0x80 | (englishSlots & 0x7F));
             b.insert(b.begin() + FirstGap + 1,
                      {static_cast<unsigned char>(0x80 | ((englishSlots >> 7) & 0x7F)),
                       static_cast<unsigned char>(englishSlots >> 14)});
         },
         "past the table"},
        {"an endless gap",
         [](TBytes& b) {
             b.insert(b.begin() + FirstGap, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
         },
         "longer than 5 bytes"},
        {"an infinite value", [](TBytes& b) { PutU32(b, FirstGap + 1, 0x7F800000u); },
         "not a finite number"},
        {"a byte more", [](TBytes& b) { b.insert(b.end() - 4, 0); }, "stray bytes"},
        {"a byte fewer", [](TBytes& b) { b.erase(b.end() - 5); }, "ends inside Wild"},
    };
    for (const TCase& c : cases) {
        TBytes bad = good;
        c.edit(bad);
        if (bad.size() >= 4)
            Reseal(bad);
        EXPECT_NE(ReadError(bad).find(c.says), std::string::npos)
            << c.name << ": " << ReadError(bad);
    }
    TBytes unsealed = good;
    unsealed[good.size() - 1] ^= 1;
    EXPECT_NE(ReadError(unsealed).find("checksum"), std::string::npos);
}

} // namespace
