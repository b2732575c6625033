// SPDX-License-Identifier: GPL-3.0-or-later
// The learned line values of the three scoring systems as a file: the one
// the advisor carries (games/advice/squares/linevalues.bin, written by
// tools/advisortrain) and any the training tool reads back.  Only the
// non-zero values are stored; the layout is described in linevaluesfile.cpp.
#pragma once

#include "games/advice/squares/linevalues.h"

#include <span>
#include <vector>

// The systems a file holds, in this order: English, American, Wild.
inline constexpr int LineValueSystems = 3;

// The file holding one table per system, tables[n] for system n.  Throws
// std::invalid_argument for any other number or order of tables.
std::vector<unsigned char> LineValuesFileBytes(const std::vector<TLineValues>& tables);

// Every system's table, tables[n] for system n.  Throws std::runtime_error
// naming the fault for bytes that are not a whole, intact such file (short,
// corrupt, of another version or for tables of other sizes); never reads
// outside `bytes`.
std::vector<TLineValues> ReadLineValues(std::span<const unsigned char> bytes);
// One system's table (0 English, 1 American, 2 Wild); the whole file is
// checked all the same.
TLineValues ReadLineValues(std::span<const unsigned char> bytes, int scoreSystem);

// The file carried in the program (games/advice/squares/linevalues.bin).
std::span<const unsigned char> BuiltinLineValuesBytes();
