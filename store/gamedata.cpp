// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/gamedata.h"

#include "store/inifile.h"

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// Resized and reset only by SetGameNames, together with gameNames and unsavedResults, so all three
// always have the same length and one game index selects the matching entry in each.
std::vector<TGameStats> GameStats;

namespace {
// Null while the store is closed: InitGameData with an empty path and CloseGameData both reset it,
// and every accessor below tests it before use.
std::unique_ptr<TIniFile> store;
TDisplayInfo display;
std::vector<std::string> gameNames;
// Per game, the scores recorded since its record was loaded or saved.
std::vector<std::vector<int>> unsavedResults;

// Throws std::out_of_range for any index outside the names; before SetGameNames every index
// throws. Callers index GameStats and unsavedResults only after this check passes.
const std::string& SectionOf(int game) {
    if (game < 0 || game >= static_cast<int>(gameNames.size()))
        throw std::out_of_range("no game " + std::to_string(game));
    return gameNames[static_cast<std::size_t>(game)];
}

// The division is done in integers before the conversion, so the fraction is dropped: Score 7 over
// 2 games gives 3.0. No games gives 0.
float AverageOf(const TGameStats& stats) {
    return stats.Games > 0 ? static_cast<float>(stats.Score / stats.Games) : 0.0f;
}

// The sum is taken in 64 bits so that an overflow can be seen. For example, Score 2147483600 plus
// 100 gives 2147483700, which is past the int limit, so Games and Score stay as they were. Best is
// still raised and Average recomputed.
void AddResult(TGameStats& stats, int score) {
    const std::int64_t total = std::int64_t{stats.Score} + score;
    if (stats.Games < std::numeric_limits<int>::max() && total >= std::numeric_limits<int>::min() &&
        total <= std::numeric_limits<int>::max()) {
        stats.Games += 1;
        stats.Score = static_cast<int>(total);
    }
    stats.Average = AverageOf(stats);
    if (stats.Best < score)
        stats.Best = score;
}

// $XDG_RUNTIME_DIR/Tressalo, when the runtime folder is this user's alone.
std::optional<std::filesystem::path> PrivateRuntimeFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || *runtime != '/')
        return std::nullopt;
    // lstat does not follow a symbolic link, so a link fails S_ISDIR. The mode mask needs no group
    // or other bits: 0700 passes, 0755 fails.
    const auto ownPrivateFolder = [](const std::filesystem::path& folder) {
        struct stat st {};
        return ::lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) &&
               st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
    };
    const std::filesystem::path folder = std::filesystem::path(runtime) / "Tressalo";
    // The runtime folder itself is checked before anything is made inside it.
    if (!ownPrivateFolder(runtime))
        return std::nullopt;
    ::mkdir(folder.c_str(), 0700);
    if (!ownPrivateFolder(folder))
        return std::nullopt;
    return folder;
}
} // namespace

// Also drops every game's pending results, since the old indexes no longer mean the same games.
void SetGameNames(std::vector<std::string> names) {
    gameNames = std::move(names);
    GameStats.assign(gameNames.size(), TGameStats{});
    unsavedResults.assign(gameNames.size(), {});
}

const std::vector<std::string>& GameNames() {
    return gameNames;
}

void SetDisplayInfo(const TDisplayInfo& info) {
    display = info;
}

const TDisplayInfo& GetDisplayInfo() {
    return display;
}

std::filesystem::path DefaultGameDataPath(const std::filesystem::path& executableFolder) {
    const std::string name = "Tressalo.INI";
    // A portable copy: the player put the file beside the program (a link to
    // a file elsewhere counts, even before that file exists).
    struct stat st {};
    // lstat makes a dangling link count as present, so the file is later made where the link
    // points.
    if (!executableFolder.empty() && ::lstat((executableFolder / name).c_str(), &st) == 0)
        return executableFolder / name;
    std::filesystem::path config;
    // A relative XDG_CONFIG_HOME is ignored just as an unset one is, and HOME/.config is used
    // instead.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/')
        config = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home == '/')
        config = std::filesystem::path(home) / ".config";
    if (!config.empty()) {
        std::error_code ignored;
        // A failure to create the folder is ignored; the path is still returned.
        std::filesystem::create_directories(config / "Tressalo", ignored);
        return config / "Tressalo" / name;
    }
    // This is reached only when neither variable gives an absolute folder.
    if (const auto runtime = PrivateRuntimeFolder())
        return *runtime / name;
    // An empty result makes InitGameData throw EStoreUnavailable.
    return {};
}

// Pending results are cleared first, so they are gone even when the call then throws.
void InitGameData(const std::filesystem::path& file) {
    // A new file: nothing recorded yet for any game (the games stay known).
    for (std::vector<int>& unsaved : unsavedResults)
        unsaved.clear();
    if (file.empty()) {
        store.reset();
        throw EStoreUnavailable();
    }
    store = std::make_unique<TIniFile>(file);
    store->RemoveStaleTemporaries();
    // A cheap read without the lock; most starts end here.
    if (ReadIniBool("Main", "Init", false))
        return;
    // Checked again under the lock: another copy may have just done it.
    store->Update([](IniText& text) {
        // The callback returns false when another copy set Init first, so the defaults are written
        // only once.
        if (text.Integer("Main", "Init", 0) != 0)
            return false;
        const auto write = [&text](const char* key, int value) {
            text.SetValue("Options", key, std::to_string(value));
        };
        text.SetValue("Main", "Init", "1");
        // Small cards for screens under 600 pixels high: a height of 480 gives 0.
        write("CardSize", display.Height < 600 ? 0 : 1);
        const int depth = GetColorDepthClass();
        // Depth classes 0 to 2 (unknown, monochrome, 16 colours) get background type 0.
        if (depth < 3) {
            write("BGColor", 32768);
            write("BackgroundType", 0);
        } else if (depth == 3) {
            write("BGColor", 32768);
            write("BackgroundType", 1);
            write("ImageNum", 0);
        } else {
            // This is the same colour as OptionDefaults::BGColor.
            write("BGColor", 6729762);
            write("BackgroundType", 1);
            write("ImageNum", 5);
        }
        write("SoundEnable", 33109);
        return true;
    });
}

void CloseGameData() {
    store.reset();
}

bool GameDataOpen() {
    return store != nullptr;
}

std::filesystem::path GameDataPath() {
    return store ? store->Path() : std::filesystem::path();
}

int ReadIniInteger(std::string_view section, std::string_view key, int defaultValue) {
    return store ? store->ReadInteger(section, key, defaultValue) : defaultValue;
}

void WriteIniInteger(std::string_view section, std::string_view key, int value) {
    if (store)
        store->WriteInteger(section, key, value);
}

bool ReadIniBool(std::string_view section, std::string_view key, bool defaultValue) {
    return store ? store->ReadBool(section, key, defaultValue) : defaultValue;
}

void WriteIniBool(std::string_view section, std::string_view key, bool value) {
    if (store)
        store->WriteBool(section, key, value);
}

std::string ReadIniString(std::string_view section, std::string_view key,
                          std::string_view defaultValue) {
    return store ? store->ReadString(section, key, defaultValue) : std::string(defaultValue);
}

void WriteIniString(std::string_view section, std::string_view key, std::string_view value) {
    if (store)
        store->WriteString(section, key, value);
}

// A closed store gives zeros through the read defaults.
void LoadGameStats(int game) {
    const std::string& section = SectionOf(game);
    TGameStats& stats = GameStats[static_cast<std::size_t>(game)];
    unsavedResults[static_cast<std::size_t>(game)].clear();
    stats.Games = ReadIniInteger(section, "Games", 0);
    stats.Score = ReadIniInteger(section, "Score", 0);
    stats.Best = ReadIniInteger(section, "Best", 0);
    stats.Average = AverageOf(stats);
}

void RecordGameResult(int game, int score) {
    // Called only for its bounds check.
    SectionOf(game);
    AddResult(GameStats[static_cast<std::size_t>(game)], score);
    unsavedResults[static_cast<std::size_t>(game)].push_back(score);
}

void SaveGameStats(int game) {
    const std::string& section = SectionOf(game);
    TGameStats& stats = GameStats[static_cast<std::size_t>(game)];
    std::vector<int>& unsaved = unsavedResults[static_cast<std::size_t>(game)];
    // With no store, the pending results are dropped, but GameStats still counts them.
    if (!store) {
        unsaved.clear();
        return;
    }
    // Work is done on a copy, so an Update that throws leaves both stats and unsaved as they were.
    TGameStats saved = stats;
    store->Update([&](IniText& text) {
        // The file's figures are read again and the pending results replayed onto them. For
        // example, a file with 10 games and score 50 plus pending {5, 7} gives 12 games and score
        // 62.
        if (!unsaved.empty()) {
            saved.Games = text.Integer(section, "Games", 0);
            saved.Score = text.Integer(section, "Score", 0);
            saved.Best = text.Integer(section, "Best", 0);
            for (int score : unsaved)
                AddResult(saved, score);
        }
        text.SetValue(section, "Games", std::to_string(saved.Games));
        text.SetValue(section, "Score", std::to_string(saved.Score));
        text.SetValue(section, "Best", std::to_string(saved.Best));
        return true;
    });
    // Average is recomputed here because, with nothing pending, saved holds the in-memory value.
    saved.Average = AverageOf(saved);
    stats = saved;
    unsaved.clear();
}

// Only the file is zeroed; GameStats in memory keeps its figures. With no store, even the pending
// results stay.
void ClearGameStats() {
    if (!store)
        return;
    store->Update([](IniText& text) {
        for (const std::string& section : gameNames) {
            text.SetValue(section, "Games", "0");
            text.SetValue(section, "Score", "0");
            text.SetValue(section, "Best", "0");
        }
        return true;
    });
    for (std::vector<int>& unsaved : unsavedResults)
        unsaved.clear();
}

TWindowPlacement LoadWindowPlacement(std::string_view section, int defaultWidth,
                                     int defaultHeight) {
    // The centring defaults are worked out in 64 bits: any stored size gives
    // a number that fits.
    const auto centred = [](int screen, int size) {
        // For a 1024-wide screen and a stored width of 2000, this gives -488, so the window starts
        // off the left edge.
        return static_cast<int>((std::int64_t{screen} - size) / 2);
    };
    // One axis: a size of 0 or less is no size, and its position is dropped
    // with it, so the window comes back whole and centred.
    const auto axis = [&](const char* sizeKey, const char* startKey, int defaultSize, int screen,
                          int& size, int& start) {
        size = ReadIniInteger(section, sizeKey, defaultSize);
        if (size <= 0) {
            size = defaultSize;
            start = centred(screen, size);
        } else {
            // The stored position is used as it is, even if it lies off the screen.
            start = ReadIniInteger(section, startKey, centred(screen, size));
        }
    };
    TWindowPlacement p;
    axis("Height", "Top", defaultHeight, display.Height, p.Height, p.Top);
    axis("Width", "Left", defaultWidth, display.Width, p.Width, p.Left);
    // An absent state defaults to 2, maximised.
    p.State = ReadIniInteger(section, "State", 2);
    // Minimised, a window would start with nothing on the screen.
    if (p.State == 1)
        p.State = 0;
    return p;
}

void SaveWindowPlacement(std::string_view section, const TWindowPlacement& p) {
    if (!store)
        return;
    // All five keys go into a single Update.
    store->Update([&](IniText& text) {
        text.SetValue(section, "Height", std::to_string(p.Height));
        text.SetValue(section, "Width", std::to_string(p.Width));
        text.SetValue(section, "Top", std::to_string(p.Top));
        text.SetValue(section, "Left", std::to_string(p.Left));
        text.SetValue(section, "State", std::to_string(p.State));
        return true;
    });
}

int GetColorDepthClass() {
    // Bits are multiplied by planes, so 4 bits on 1 plane and 1 bit on 4 planes both give class 2.
    // Any other product, such as 32, gives 0.
    switch (display.BitsPerPixel * display.Planes) {
    case 1: return 1;
    case 4: return 2;
    case 8: return 3;
    case 16: return 4;
    case 24: return 5;
    default: return 0;
    }
}
