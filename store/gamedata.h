// SPDX-License-Identifier: GPL-3.0-or-later
// The settings and statistics store: one INI file holding the options, every
// window's placement and each game's statistics.  A single instance for the
// whole program, reached through free functions.
#pragma once

#include "store/storeerror.h"

#include <vector>
#include <filesystem>
#include <string>
#include <string_view>


// A window's stored placement.
struct TWindowPlacement {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    int State = 2; // 0 normal, 1 minimised, 2 maximised
};

struct TGameStats {
    int Games = 0;
    int Score = 0;
    float Average = 0; // Score div Games, never stored
    int Best = 0;
};

// The games the store keeps statistics for, by game index: their names are
// their sections.  The program gives its catalogue's names at start; until
// then there are none.  Sets every record to nothing recorded.
void SetGameNames(std::vector<std::string> names);
const std::vector<std::string>& GameNames();

// One record per game of SetGameNames, by game index.
extern std::vector<TGameStats> GameStats;

// What the store needs to know of the display: the window layer fills it from
// the screen, tests fill it as they please.
struct TDisplayInfo {
    int Width = 1024;
    int Height = 768;
    int BitsPerPixel = 16;
    int Planes = 1;
};
void SetDisplayInfo(const TDisplayInfo& display);
const TDisplayInfo& GetDisplayInfo();

// Where the store lives: "Tressalo.INI" in the executable's folder when the
// player put one there (a portable copy), whether that folder is writable or
// not; otherwise $XDG_CONFIG_HOME/Tressalo/Tressalo.INI (~/.config when that
// is unset or not absolute), whose folder is created; without a home folder,
// $XDG_RUNTIME_DIR/Tressalo when that folder is this user's alone.  Empty when
// there is no folder of this user's own: no shared folder such as /tmp is
// ever used.
std::filesystem::path DefaultGameDataPath(const std::filesystem::path& executableFolder);

// Opens the store at the given file, removes what writes killed half-way left
// behind, and writes the first-run defaults once.  An empty path leaves the
// store closed and throws EStoreUnavailable, to be shown to the player.
void InitGameData(const std::filesystem::path& file);
void CloseGameData();
bool GameDataOpen();
std::filesystem::path GameDataPath();

// Reads give the default when the store is closed; writes to a closed store do
// nothing.  A refused write throws EStoreWriteError ("Unable to write to ...").
int ReadIniInteger(std::string_view section, std::string_view key, int defaultValue);
void WriteIniInteger(std::string_view section, std::string_view key, int value);
bool ReadIniBool(std::string_view section, std::string_view key, bool defaultValue);
void WriteIniBool(std::string_view section, std::string_view key, bool value);
std::string ReadIniString(std::string_view section, std::string_view key,
                          std::string_view defaultValue);
void WriteIniString(std::string_view section, std::string_view key, std::string_view value);

// Loading a game's record drops its results recorded but not yet saved.
void LoadGameStats(int game);
// Counts a hand in memory.  A record whose Games or Score has reached the
// 32-bit limit stops counting, so its average stays true.
void RecordGameResult(int game, int score);
// Writes the game's figures.  The results recorded since the record was
// loaded are added to the figures in the file at that moment (another copy of
// the program may have recorded hands meanwhile), and the record then holds
// the sum; with nothing recorded, the record is written as it is.
void SaveGameStats(int game);
void ClearGameStats();

// A window's stored placement; missing sizes are the defaults given, missing
// positions centre the window on the display, a missing state is maximised.
// A stored size of 0 or less (a damaged or hand-edited file) counts as
// missing, with its position: that axis takes the default size, centred.  A
// window never starts minimised: a stored state 1 reads as normal.
TWindowPlacement LoadWindowPlacement(std::string_view section, int defaultWidth, int defaultHeight);
void SaveWindowPlacement(std::string_view section, const TWindowPlacement& placement);

// 0 unknown, 1 monochrome, 2 16 colours, 3 256 colours, 4 16-bit, 5 24-bit.
int GetColorDepthClass();

// The defaults every reader passes for the options.
namespace OptionDefaults {
inline constexpr int CardSize = 1;
inline constexpr int BGColor = 6729762;
inline constexpr int BackgroundType = 0;
inline constexpr int ImageNum = 0;
inline constexpr const char* Bitmap = "";
inline constexpr int SoundEnable = 1;
inline constexpr int ScoreSystem = 2;
} // namespace OptionDefaults
