// SPDX-License-Identifier: GPL-3.0-or-later
#include "hands/fasteval.h"

#include <array>
#include <atomic>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Sums of up to five of these keys are distinct for every multiset of ranks
// (found greedily), so the rank part of a code sum names the hand's ranks.
constexpr std::array<std::uint32_t, 13> RankKeys = {1,    6,     31,    108,   366,   926,   2286,
                                                    5733, 12905, 27316, 44676, 94545, 147031};
constexpr std::uint32_t RankSumLimit = 5 * 147031 + 1;

// Code layout: rank key in bits 0-19, value total in bits 20-27, one 4-bit
// counter per suit from bit 32.
constexpr int ValueShift = 20;
constexpr int SuitShift = 32;
constexpr FastCard RankMask = (FastCard{1} << ValueShift) - 1;

// A table entry: the category without a flush in bits 0-3, with one in bits
// 4-7; bit 8 marks the ace-to-five run, whose total is 15.
constexpr std::uint16_t WheelBit = 1u << 8;

constexpr int CardValue(int rank) {
    return rank == 0 ? 14 : rank + 1;
}

constexpr std::string_view ValueLetters = "A23456789TJQK";
constexpr std::string_view SuitLetters = "CSDH";

FastCard Code(int rank, int suit) {
    FastCard code = 0;
    if (rank >= 0)
        code += RankKeys[static_cast<std::size_t>(rank)] +
                (static_cast<FastCard>(CardValue(rank)) << ValueShift);
    if (suit >= 0)
        code += FastCard{1} << (SuitShift + 4 * suit);
    return code;
}

// Every multiset of at most five ranks, classified once by EvaluateHand
// itself: without a flush (unknown suits never match) and as a flush.
std::vector<std::uint16_t> BuildTable() {
    std::vector<std::uint16_t> table(RankSumLimit, 0);
    std::array<int, 5> ranks{};
    auto classify = [&](int count) {
        std::string plain(10, '-');
        std::string flush(10, '-');
        std::uint32_t key = 0;
        int values = 0;
        for (int i = 0; i < count; ++i) {
            const auto rank = static_cast<std::size_t>(ranks[static_cast<std::size_t>(i)]);
            plain[2 * i] = flush[2 * i] = ValueLetters[rank];
            flush[2 * i + 1] = 'H';
            key += RankKeys[rank];
            values += CardValue(static_cast<int>(rank));
        }
        for (int i = count; i < 5; ++i)
            flush[2 * i + 1] = 'H';
        const HandResult without = EvaluateHand(plain);
        const HandResult with = EvaluateHand(flush);
        std::uint16_t entry = static_cast<std::uint16_t>(without.Category | with.Category << 4);
        if (without.Total != values)
            entry |= WheelBit;
        table[key] = entry;
    };
    // Ranks in non-decreasing order: each multiset once.
    auto fill = [&](auto&& self, int count, int from) -> void {
        classify(count);
        if (count == 5)
            return;
        for (int rank = from; rank < 13; ++rank) {
            ranks[static_cast<std::size_t>(count)] = rank;
            self(self, count + 1, rank);
        }
    };
    fill(fill, 0, 0);
    return table;
}

// Built on first use, not before main: the launcher starts without it, and
// only a search (a hint, a benchmark) pays for it.  After that the hot path
// costs one load and a branch that is always taken the same way.
std::atomic<const std::uint16_t*> TableData{nullptr};

void BuildTableOnce() {
    static const std::vector<std::uint16_t> table = BuildTable();
    TableData.store(table.data(), std::memory_order_release);
}

constexpr bool IsFlush(FastCard sum) {
    const FastCard suits = sum >> SuitShift;
    return suits == 5 || suits == 0x50 || suits == 0x500 || suits == 0x5000;
}

int RankIndex(char value) {
    const auto at = ValueLetters.find(value);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

int SuitIndex(char suit) {
    const auto at = SuitLetters.find(suit);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

} // namespace

FastCard FastCardOf(int cardNumber) {
    if (cardNumber < 0 || cardNumber >= 52)
        throw std::out_of_range("card number " + std::to_string(cardNumber) + " is not 0 to 51");
    return Code(cardNumber % 13, cardNumber / 13);
}

FastCard FastPlaceOf(char value, char suit) {
    return Code(RankIndex(value), SuitIndex(suit));
}

// Out of line, so that the hot path needs no stack frame.
[[gnu::noinline]] static HandResult BuildTableAndEvaluate(FastCard sum) {
    BuildTableOnce();
    return FastEvaluateSum(sum);
}

HandResult FastEvaluateSum(FastCard sum) {
    const std::uint16_t* table = TableData.load(std::memory_order_acquire);
    if (table == nullptr) [[unlikely]]
        return BuildTableAndEvaluate(sum);
    const std::uint16_t entry = table[sum & RankMask];
    const int category = IsFlush(sum) ? (entry >> 4) & 0xF : entry & 0xF;
    const int total = (entry & WheelBit) ? 15 : static_cast<int>((sum >> ValueShift) & 0xFF);
    return {category, total};
}

HandResult FastEvaluateText(std::string_view text) {
    if (text.size() < 10)
        throw std::out_of_range("hand text \"" + std::string(text) +
                                "\" is shorter than ten characters");
    FastCard sum = 0;
    for (std::size_t i = 0; i < 5; ++i)
        sum += FastPlaceOf(text[2 * i], text[2 * i + 1]);
    return FastEvaluateSum(sum);
}
