// SPDX-License-Identifier: GPL-3.0-or-later
// A finished or left hand recorded where the program keeps its hands: the
// statistics in the settings file and the hand's row in the history.
#pragma once

#include "store/history/history.h"

// The statistics record through the store (RecordGameResult, then
// SaveGameStats), and the hand's row in the history of hands.  A refusal of
// either is thrown, one message at a time.
void RecordInStore(const TPlayedHand& hand);
