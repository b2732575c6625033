// SPDX-License-Identifier: GPL-3.0-or-later
// Any text is classified: short texts are refused cleanly, every other text
// gets a category 0..10 and a total no larger than five aces.
#include "hands/pokercalc.h"

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const HandResult r = EvaluateHand(text);
        if (r.Category < 0 || r.Category > 10 || r.Total < 0 || r.Total > 70)
            std::abort();
    } catch (const std::out_of_range&) {
        if (size >= 10)
            std::abort();
    }
    return 0;
}
