// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/views/artsetdraw.h"

#include "resources/cardart/cardart.h"

#include <algorithm>
#include <atomic>
#include <thread>

std::vector<QImage> DrawArtPictures(const std::vector<int>& resources, QSize size,
                                    double pixelRatio) {
    std::vector<QImage> pictures(resources.size());
    if (resources.empty())
        return pictures;
    cardart::WarmUp();
    // Each thread takes the next picture not yet taken; the courts and backs
    // cost several times a pip card, so fixed shares would leave threads idle.
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < resources.size(); i = next++)
            pictures[i] = cardart::RenderArtMasked(resources[i], size, pixelRatio);
    };
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t helpers = std::min<std::size_t>(cores, resources.size()) - 1;
    std::vector<std::thread> threads;
    threads.reserve(helpers);
    for (std::size_t i = 0; i < helpers; ++i)
        threads.emplace_back(work);
    work();
    for (std::thread& thread : threads)
        thread.join();
    return pictures;
}
