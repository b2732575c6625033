// SPDX-License-Identifier: GPL-3.0-or-later
// A folder of its own for each store test, and whole-file reads and writes.
#pragma once

#include "store/gamedata.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>
#include <unistd.h>

namespace fs = std::filesystem;

// The games the store tests keep statistics for, as the program names them
// (the files the tests write use these sections).
inline const std::vector<std::string> TestGameNames = {
    "Poker Squares", "Poker Shuffle", "Poker Elimination", "Poker Puzzle",
    "Poker Columns", "Poker Holdem",  "Poker Yacht"};

inline std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Environment variables a test sets (nullptr: unsets) for its own span; the
// old values come back when it ends.
class TEnvironment {
public:
    ~TEnvironment() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second)
                ::setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                ::unsetenv(it->first.c_str());
        }
    }
    void Set(const std::string& name, const char* value) {
        const char* old = std::getenv(name.c_str());
        saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        if (value)
            ::setenv(name.c_str(), value, 1);
        else
            ::unsetenv(name.c_str());
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// Each test gets its own folder (under base, the system's temporary folder
// by default) and store file; the display is 1024 x 768 at 16 bits.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override { UseFolderUnder(fs::temp_directory_path()); }
    void TearDown() override {
        CloseGameData();
        RemoveFolder();
    }
    void UseFolderUnder(const fs::path& base) {
        if (!folder.empty())
            RemoveFolder();
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = base / ("tressalo-store-" + std::to_string(::getpid()) + "-" +
                         test->test_suite_name() + "-" + test->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        file = folder / "Tressalo.INI";
        SetDisplayInfo({1024, 768, 16, 1});
        SetGameNames(TestGameNames);
    }
    void RemoveFolder() {
        std::error_code ignored;
        for (auto it = fs::recursive_directory_iterator(folder, ignored);
             it != fs::recursive_directory_iterator(); it.increment(ignored))
            if (it->is_directory(ignored) && !it->is_symlink(ignored))
                fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(folder, ignored);
    }
    fs::path folder;
    fs::path file;
};
