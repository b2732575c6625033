// SPDX-License-Identifier: GPL-3.0-or-later
// Playing a game window by its keys as a player does: a key at a time, the
// mark taken to a target by the arrows alone.
#pragma once

#include "tests/gui/gamewindowtesting.h"
#include "ui/keycursor.h"

#include <deque>
#include <map>
#include <utility>
#include <vector>

constexpr int Arrows[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Home,
                          Qt::Key_End};

class KeyPlay : public TGameWindowTest<TGameForm> {
protected:
    void Press(int key) { QTest::keyClick(form.get(), static_cast<Qt::Key>(key)); }
    QWidget* Current() const { return form->Keys().Current(); }
    // Takes the mark to target by the arrows (and Home and End) alone, the
    // shortest way their own rule allows.
    void Reach(QWidget* target) {
        ASSERT_NE(target, nullptr);
        if (!form->Keys().Shown())
            Press(Qt::Key_Home);
        std::map<QWidget*, std::pair<QWidget*, int>> cameBy;
        std::deque<QWidget*> next{Current()};
        cameBy[Current()] = {nullptr, 0};
        while (!next.empty() && cameBy.count(target) == 0) {
            QWidget* from = next.front();
            next.pop_front();
            for (int key : Arrows) {
                QWidget* to = form->Keys().Neighbour(from, key);
                if (cameBy.emplace(to, std::pair{from, key}).second)
                    next.push_back(to);
            }
        }
        ASSERT_EQ(cameBy.count(target), 1u) << "no way by the arrows to "
                                             << target->objectName().toStdString();
        std::vector<int> keys;
        for (QWidget* at = target; at != Current(); at = cameBy[at].first)
            keys.insert(keys.begin(), cameBy[at].second);
        for (int key : keys)
            Press(key);
        ASSERT_EQ(Current(), target);
    }
};
