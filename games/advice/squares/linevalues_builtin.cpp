// SPDX-License-Identifier: GPL-3.0-or-later
// The learned line values the advisor plays with: games/advice/squares/linevalues.bin
// (written by tools/advisortrain), carried in the program and read into each
// system's table on first use.  Only programs that ask for the tables link
// this file, and with it the values.
#include "games/advice/squares/linevalues.h"
#include "games/advice/squares/linevaluesfile.h"

#include "hands/scoring.h"

#include <cstdint>

#ifndef __ELF__
#error "the line values are assembled into an ELF section"
#endif

// The file's bytes, assembled into read-only data by the assembler straight
// from the file (CMake names it in TRESSALO_LINEVALUES_FILE and rebuilds
// this file when it changes), with a 32-bit count of them.  Written here
// rather than in a .S file, the object still gets the compiler's
// .note.GNU-stack, so the stack stays non-executable.  The symbols are
// global (so the compiler may put this top-level asm in any part of a
// link-time optimised build) but hidden, and so never exported.
asm(R"(
    .pushsection .rodata.tressalo_linevalues, "a"
    .balign 16
    .globl tressalo_linevalues_bytes
    .hidden tressalo_linevalues_bytes
tressalo_linevalues_bytes:
    .incbin ")" TRESSALO_LINEVALUES_FILE R"("
.Ltressalo_linevalues_end:
    .balign 4
    .globl tressalo_linevalues_size
    .hidden tressalo_linevalues_size
tressalo_linevalues_size:
    .4byte .Ltressalo_linevalues_end - tressalo_linevalues_bytes
    .popsection
)");

extern "C" {
[[gnu::visibility("hidden")]] extern const unsigned char tressalo_linevalues_bytes[];
[[gnu::visibility("hidden")]] extern const std::uint32_t tressalo_linevalues_size;
}

std::span<const unsigned char> BuiltinLineValuesBytes() {
    return {tressalo_linevalues_bytes, tressalo_linevalues_size};
}

const TLineValues& TLineValues::For(int scoreSystem) {
    // Each read checks the whole file; a damaged one throws here, every time
    // a table is asked for, rather than leave a table half read.
    switch (scoreSystem) {
    case EnglishScoring: {
        static const TLineValues english = ReadLineValues(BuiltinLineValuesBytes(), EnglishScoring);
        return english;
    }
    case AmericanScoring: {
        static const TLineValues american =
            ReadLineValues(BuiltinLineValuesBytes(), AmericanScoring);
        return american;
    }
    default: {
        static const TLineValues wild = ReadLineValues(BuiltinLineValuesBytes(), WildScoring);
        return wild;
    }
    }
}
