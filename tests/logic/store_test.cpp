// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/inifile.h"
#include "store/initext.h"
#include "tests/logic/storetesting.h"

#include <algorithm>
#include <sys/stat.h>
#include <vector>

namespace {

using Store = StoreTest;

// One first-run case: the display the store is told about and the exact file text InitGameData
// must write for it, compared byte for byte, so key order, section order and blank lines all
// count.
struct FirstRun {
    TDisplayInfo display;
    std::string expected;
};

// The cases show the display choosing the defaults: only the 640 x 480 displays get CardSize=0, 16
// and 24 bits write BackgroundType=1 with ImageNum=5, 8 bits writes ImageNum=0 with another
// colour, and 32 bits or 1 bit on 4 planes write BackgroundType=0 and no ImageNum at all.
TEST_F(Store, FirstRunDefaultsFollowTheDisplay) {
    const FirstRun runs[] = {
        {{1024, 768, 16, 1},
         "[Main]\nInit=1\n\n[Options]\nCardSize=1\nBGColor=6729762\nBackgroundType=1\n"
         "ImageNum=5\nSoundEnable=33109\n"},
        {{800, 600, 8, 1},
         "[Main]\nInit=1\n\n[Options]\nCardSize=1\nBGColor=32768\nBackgroundType=1\n"
         "ImageNum=0\nSoundEnable=33109\n"},
        {{1920, 1080, 32, 1},
         "[Main]\nInit=1\n\n[Options]\nCardSize=1\nBGColor=32768\nBackgroundType=0\n"
         "SoundEnable=33109\n"},
        {{640, 480, 24, 1},
         "[Main]\nInit=1\n\n[Options]\nCardSize=0\nBGColor=6729762\nBackgroundType=1\n"
         "ImageNum=5\nSoundEnable=33109\n"},
        {{640, 480, 1, 4},
         "[Main]\nInit=1\n\n[Options]\nCardSize=0\nBGColor=32768\nBackgroundType=0\n"
         "SoundEnable=33109\n"},
    };
    // Each run deletes the file so that InitGameData sees a first run, and closes the store
    // afterwards so that the next run starts from nothing.
    for (const FirstRun& run : runs) {
        fs::remove(file);
        SetDisplayInfo(run.display);
        InitGameData(file);
        EXPECT_EQ(ReadFile(file), run.expected) << run.display.BitsPerPixel;
        CloseGameData();
    }
    // A second start writes nothing.
    const auto before = fs::last_write_time(file);
    const std::string text = ReadFile(file);
    InitGameData(file);
    EXPECT_EQ(ReadFile(file), text);
    EXPECT_EQ(fs::last_write_time(file), before);
}

// Bits per pixel map to a class, and any depth outside the listed ones, including 32, 15 and 0,
// gives class 0.
TEST_F(Store, ColorDepthClasses) {
    const std::pair<int, int> table[] = {{1, 1},  {4, 2},  {8, 3},  {16, 4},
                                         {24, 5}, {32, 0}, {15, 0}, {0, 0}};
    for (auto [bits, depthClass] : table) {
        SetDisplayInfo({1024, 768, bits, 1});
        EXPECT_EQ(GetColorDepthClass(), depthClass) << bits;
    }
    SetDisplayInfo({1024, 768, 4, 2});
    // The depth is bits times planes: 4 bits on 2 planes make 8, the same class 3 as an 8-bit
    // display.
    EXPECT_EQ(GetColorDepthClass(), 3); // bits times planes
}

// Each value exercises one parsing rule; a key whose value cannot be read as a 32-bit integer
// gives the default 77, just as a missing key does.
TEST_F(Store, IntegerReadsAndDefaults) {
    WriteFile(file, "[options]\nhex1=0x8000\nhex2=$FF\nhex3=0XffffFFFF\nneg=-12\n"
                    "word=green\nempty=\nbig=4294967296\nspaced =  42  \nplus=+7\n"
                    "negmin=-2147483648\ntoobig=2147483648\n");
    InitGameData(file); // the file has no Init: first-run keys are added, others kept
    // Section and key names match regardless of case ("HEX1", "[options]"). Hex takes the 0x, 0X
    // or $ prefix and may fill all 32 bits, so 0XffffFFFF reads as -1. A decimal outside int range
    // (4294967296, 2147483648) falls back to the default, while -2147483648 is accepted and is
    // written as -2147483647 - 1 because 2147483648 does not fit an int. Spaces around the key and
    // the value are trimmed, and a leading + is allowed.
    const std::pair<const char*, int> reads[] = {{"HEX1", 32768},
                                                 {"hex2", 255},
                                                 {"hex3", -1},
                                                 {"neg", -12},
                                                 {"word", 77},
                                                 {"empty", 77},
                                                 {"big", 77},
                                                 {"spaced", 42},
                                                 {"plus", 7},
                                                 {"missing", 77},
                                                 {"negmin", -2147483647 - 1},
                                                 {"toobig", 77}};
    for (auto [key, value] : reads)
        EXPECT_EQ(ReadIniInteger("Options", key, 77), value) << key;
    // A section that is absent gives the default just as a missing key does.
    EXPECT_EQ(ReadIniInteger("Nowhere", "Games", 5), 5);
    // ReadIniBool reads through the integer rules: +7 is non-zero and so true, and an unreadable
    // word returns whichever default is passed.
    EXPECT_TRUE(ReadIniBool("Options", "plus", false));
    EXPECT_FALSE(ReadIniBool("Options", "word", false));
    EXPECT_TRUE(ReadIniBool("Options", "word", true));
}

// InitGameData is never called here, so the store is closed: reads give their defaults, and writes
// are dropped without creating the file.
TEST_F(Store, MissingFileReadsDefaultsAndClosedStoreDoesNothing) {
    EXPECT_EQ(ReadIniInteger("Options", "CardSize", 1), 1);
    WriteIniInteger("Options", "CardSize", 0); // store closed: nothing happens
    EXPECT_FALSE(fs::exists(file));
    // A TIniFile on a path that does not exist reads defaults for both integers and strings rather
    // than failing.
    TIniFile ini(folder / "absent.INI");
    EXPECT_EQ(ini.ReadInteger("Options", "CardSize", 3), 3);
    EXPECT_EQ(ini.ReadString("Options", "Bitmap", "x"), "x");
}

// Spaces and an '=' inside a value survive the round trip whole, and the lookup ignores case.
TEST_F(Store, StringsRoundTripAndAreCutAt2047) {
    InitGameData(file);
    WriteIniString("Options", "Bitmap", "/home/me/My Pictures/felt = green.bmp");
    EXPECT_EQ(ReadIniString("options", "BITMAP", ""), "/home/me/My Pictures/felt = green.bmp");
    const std::string longText(3000, 'x');
    WriteIniString("Options", "Bitmap", longText);
    // A 3000-character value reads back as its first 2047 characters.
    EXPECT_EQ(ReadIniString("Options", "Bitmap", ""), std::string(2047, 'x'));
    // A line break in a value cannot split the line and inject a key.
    WriteIniString("Options", "Bitmap", "a\n[Main]\nInit=0");
    // Each line break in the value becomes a space, so the text stays one value on one line.
    EXPECT_EQ(ReadIniString("Options", "Bitmap", ""), "a [Main] Init=0");
    // Init still holds the 1 that first run wrote, which shows the injected "Init=0" stayed inside
    // the Bitmap value.
    EXPECT_TRUE(ReadIniBool("Main", "Init", false));
}

// The file uses CRLF line endings, comments starting with ; or #, and spaces around '='.
TEST_F(Store, HandEditedFileKeepsEverythingItDoesNotWrite) {
    const std::string edited = "; my settings\r\n"
                               "[Options]\r\n"
                               "  CardSize = 0\r\n"
                               "# a note\r\n"
                               "Colour=blue\r\n"
                               "\r\n"
                               "[Poker Squares]\r\n"
                               "Games=2\r\n"
                               "\r\n"
                               "[Main]\r\n"
                               "Init=1\r\n";
    WriteFile(file, edited);
    InitGameData(file);
    EXPECT_EQ(ReadFile(file), edited); // Init present: nothing written
    // The indented " CardSize = 0 " line is found through a different case of both names and read
    // with its spaces trimmed.
    EXPECT_EQ(ReadIniInteger("OPTIONS", "cardsize", 1), 0);
    WriteIniInteger("Options", "CardSize", 1);
    WriteIniInteger("Poker Squares", "Best", 40);
    WriteIniInteger("Poker Yacht", "Games", 1);
    // The result shows three write rules. A changed value is replaced in place with the
    // indentation and spacing kept. A new key in an existing section goes after that section's
    // last key, before the blank line. A new section goes at the end after a blank line, and every
    // new line uses the file's CRLF ending.
    EXPECT_EQ(ReadFile(file), "; my settings\r\n"
                              "[Options]\r\n"
                              "  CardSize = 1\r\n"
                              "# a note\r\n"
                              "Colour=blue\r\n"
                              "\r\n"
                              "[Poker Squares]\r\n"
                              "Games=2\r\n"
                              "Best=40\r\n"
                              "\r\n"
                              "[Main]\r\n"
                              "Init=1\r\n"
                              "\r\n"
                              "[Poker Yacht]\r\n"
                              "Games=1\r\n");
}

// Once every game has stats and a window placement, writing back what was just read must produce
// the same bytes, so a key is never duplicated or reordered.
TEST_F(Store, WrittenFilesReadBackUnchanged) {
    InitGameData(file);
    for (int game = 0; game < static_cast<int>(GameNames().size()); ++game) {
        RecordGameResult(game, game * 10);
        SaveGameStats(game);
        SaveWindowPlacement(GameNames()[game], {1, 2, 300, 400, 0});
    }
    const std::string text = ReadFile(file);
    // Rewriting every value with what it holds changes nothing.
    for (int game = 0; game < static_cast<int>(GameNames().size()); ++game) {
        LoadGameStats(game);
        SaveGameStats(game);
        SaveWindowPlacement(GameNames()[game], LoadWindowPlacement(GameNames()[game], 9, 9));
    }
    EXPECT_EQ(ReadFile(file), text);
    // Parsing the text and printing it again also reproduces it exactly.
    EXPECT_EQ(IniText(text).Text(), text);
}

// Games counts the results, Score sums them and Best keeps the highest; Average is Score over
// Games, so 21 / 3 = 7.
TEST_F(Store, StatisticsRecordSaveAndClear) {
    InitGameData(file);
    for (int score : {10, 11, 0})
        RecordGameResult(2, score);
    SaveGameStats(2);
    GameStats = {};
    LoadGameStats(2);
    EXPECT_EQ(GameStats[2].Games, 3);
    EXPECT_EQ(GameStats[2].Score, 21);
    EXPECT_EQ(GameStats[2].Best, 11);
    EXPECT_EQ(GameStats[2].Average, 7.0f);

    // Best changes only when a result is strictly higher, so a tie at 11 leaves it where it was.
    RecordGameResult(2, 11); // a tie keeps Best
    EXPECT_EQ(GameStats[2].Best, 11);

    RecordGameResult(4, -5);
    EXPECT_EQ(GameStats[4].Games, 1);
    EXPECT_EQ(GameStats[4].Score, -5);
    // Best starts at 0, so a negative score never raises it, while Score and Average still take
    // the -5.
    EXPECT_EQ(GameStats[4].Best, 0);
    EXPECT_EQ(GameStats[4].Average, -5.0f);

    // A hand-edited zero or negative count cannot divide by zero.
    WriteIniInteger("Poker Yacht", "Games", -3);
    WriteIniInteger("Poker Yacht", "Score", 50);
    LoadGameStats(6);
    // With Games at -3, Average comes out as 0 rather than 50 divided by a count that is zero or
    // negative.
    EXPECT_EQ(GameStats[6].Average, 0.0f);

    SaveWindowPlacement("Poker Shuffle", {5, 6, 700, 500, 0});
    // Clearing zeroes Games, Score and Best for every game in the file, but keeps the window keys
    // that share those sections.
    ClearGameStats();
    for (int game = 0; game < static_cast<int>(GameNames().size()); ++game) {
        EXPECT_EQ(ReadIniInteger(GameNames()[game], "Games", -1), 0);
        EXPECT_EQ(ReadIniInteger(GameNames()[game], "Score", -1), 0);
        EXPECT_EQ(ReadIniInteger(GameNames()[game], "Best", -1), 0);
    }
    EXPECT_EQ(ReadIniInteger("Poker Shuffle", "Width", 0), 700);
    // Memory still holds the three recorded results plus the tie from above, because clearing
    // changes only the file.
    EXPECT_EQ(GameStats[2].Games, 4); // memory is not touched
    // Index 7 is refused with std::out_of_range.
    EXPECT_THROW(LoadGameStats(7), std::out_of_range);
}

TEST_F(Store, WindowPlacementDefaultsAndRoundTrip) {
    InitGameData(file);
    // With nothing stored, the window is centred on the 1024 x 768 display: (1024 - 540) / 2 = 242
    // and (768 - 407) / 2 = 180.5, cut to 180; State defaults to 2.
    const TWindowPlacement fresh = LoadWindowPlacement("Main", 540, 407);
    EXPECT_EQ(fresh.Left, 242);
    EXPECT_EQ(fresh.Top, 180);
    EXPECT_EQ(fresh.Width, 540);
    EXPECT_EQ(fresh.Height, 407);
    EXPECT_EQ(fresh.State, 2);
    SaveWindowPlacement("Main", {-4, 10, 600, 450, 0});
    const TWindowPlacement saved = LoadWindowPlacement("main", 540, 407);
    EXPECT_EQ(saved.Left, -4);
    EXPECT_EQ(saved.Top, 10);
    EXPECT_EQ(saved.Width, 600);
    EXPECT_EQ(saved.Height, 450);
    EXPECT_EQ(saved.State, 0);
    // Placement keys are written into the named section after its existing keys, in the order
    // Height, Width, Top, Left, State.
    EXPECT_NE(
        ReadFile(file).find("[Main]\nInit=1\nHeight=450\nWidth=600\nTop=10\nLeft=-4\nState=0\n"),
        std::string::npos);
    // A larger stored window centres by its own size.
    WriteFile(file, "[X]\nHeight=868\nWidth=1124\n");
    const TWindowPlacement big = LoadWindowPlacement("X", 540, 407);
    // The stored size, not the default size, is what gets centred: (768 - 868) / 2 = -50 and (1024
    // - 1124) / 2 = -50.
    EXPECT_EQ(big.Top, -50);
    EXPECT_EQ(big.Left, -50);
}

// Damaged sizes read as absent on their axis (the default size, centred on
// the 1024 x 768 display), and a window never starts minimised.
TEST_F(Store, DamagedPlacementsReadSafely) {
    struct Case {
        const char* stored;
        TWindowPlacement read;
    };
    // A width or height of zero or below counts as absent on its own axis only, and that axis's
    // stored position is dropped for the centred one. For example, Height=-1 with Top=700 reads as
    // Top 180 and Height 407, while Left 10 and Width 600 are kept. A State of 1 reads as 0.
    const Case cases[] = {
        {"Left=900\nTop=700\nWidth=0\nHeight=0\nState=0\n", {242, 180, 540, 407, 0}},
        {"Left=900\nTop=700\nWidth=-600\nHeight=-2147483648\nState=0\n", {242, 180, 540, 407, 0}},
        {"Left=10\nTop=700\nWidth=600\nHeight=-1\nState=2\n", {10, 180, 600, 407, 2}},
        {"Left=900\nTop=20\nWidth=0\nHeight=450\nState=0\n", {242, 20, 540, 450, 0}},
        {"Left=10\nTop=20\nWidth=1\nHeight=1\nState=0\n", {10, 20, 1, 1, 0}}, // sizes kept
        {"Left=10\nTop=20\nWidth=600\nHeight=450\nState=1\n", {10, 20, 600, 450, 0}},
        {"State=1\n", {242, 180, 540, 407, 0}},
        {"State=3\n", {242, 180, 540, 407, 3}}, // left to the window: nothing changes
    };
    InitGameData(file);
    for (const Case& c : cases) {
        WriteFile(file, std::string("[X]\n") + c.stored);
        const TWindowPlacement p = LoadWindowPlacement("X", 540, 407);
        EXPECT_EQ(
            std::vector<int>({p.Left, p.Top, p.Width, p.Height, p.State}),
            std::vector<int>({c.read.Left, c.read.Top, c.read.Width, c.read.Height, c.read.State}))
            << c.stored;
    }
}

TEST_F(Store, RefusedWritesRaiseAndNeverDamageTheFile) {
    InitGameData(file);
    const std::string before = ReadFile(file);
    // The file is made read-only: the write must throw with the file's path and reason, and leave
    // the text as it was.
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    try {
        WriteIniInteger("Options", "CardSize", 0);
        FAIL() << "a read-only file was written";
    } catch (const EStoreWriteError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Unable to write to " + file.string() + "\nThe file is read-only.");
    }
    EXPECT_EQ(ReadFile(file), before);
    fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);

    // A folder that cannot be written (a read-only folder for an ordinary user;
    // a path through a plain file for anyone, root included).
    const fs::path blocker = folder / "plain-file";
    WriteFile(blocker, "x");
    // A path that runs through a plain file cannot be created even by root, so this refusal does
    // not depend on the user.
    TIniFile nowhere(blocker / "Tressalo.INI");
    EXPECT_THROW(nowhere.WriteInteger("Main", "Init", 1), EStoreWriteError);
    // The read-only folder case runs only for a user who is not root, because root ignores these
    // permission bits.
    if (::geteuid() != 0) {
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_THROW(WriteIniInteger("Options", "CardSize", 0), EStoreWriteError);
        fs::permissions(folder, fs::perms::owner_all);
        EXPECT_EQ(ReadFile(file), before);
    }

    // Keys written before a refusal stay written; no temporary file is left.
    WriteIniInteger("Poker Squares", "Games", 3);
    fs::permissions(file, fs::perms::owner_read);
    EXPECT_THROW(SaveGameStats(0), EStoreWriteError);
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(ReadIniInteger("Poker Squares", "Games", 0), 3);
    std::vector<std::string> entries;
    for (const auto& entry : fs::directory_iterator(folder))
        entries.push_back(entry.path().filename().string());
    std::sort(entries.begin(), entries.end());
    // After the refusals, the folder holds only the lock file, the store file and the blocker, so
    // no temporary file is left behind.
    EXPECT_EQ(entries,
              (std::vector<std::string>{".Tressalo.INI.lock", "Tressalo.INI", "plain-file"}));
}

TEST_F(Store, WritesReplaceTheFileAtomically) {
    InitGameData(file);
    // A reader holding the old file keeps reading the old version whole, and
    // the written file is a new one: the old text is never overwritten in place.
    std::ifstream oldReader(file, std::ios::binary);
    // The inode is recorded before the write, and the file handle opened above stays open through
    // it.
    struct stat before {};
    ASSERT_EQ(::stat(file.c_str(), &before), 0);
    WriteIniString("Options", "Bitmap", std::string(100000, 'b'));
    struct stat after {};
    ASSERT_EQ(::stat(file.c_str(), &after), 0);
    // A new inode shows that the new text went to a new file that replaced the name; the old
    // handle still reads the first-run text, which has no Bitmap.
    EXPECT_NE(before.st_ino, after.st_ino);
    std::ostringstream oldText;
    oldText << oldReader.rdbuf();
    EXPECT_EQ(oldText.str().find("Bitmap"), std::string::npos);
    EXPECT_NE(oldText.str().find("SoundEnable=33109"), std::string::npos);
    // The replacement keeps the permission bits of the file it replaced.
    EXPECT_EQ(after.st_mode & 0777, before.st_mode & 0777);
}

// The store goes beside the program only where the player put one there (a
// portable copy); otherwise into the configuration folder, never into the
// program's folder, however writable.
TEST(StorePath, PortableCopyBesideTheProgramElseTheConfigurationFolder) {
    // The process id keeps the folder apart from any other test run at the same time.
    const fs::path tmp =
        fs::temp_directory_path() / ("tressalo-path-" + std::to_string(::getpid()));
    fs::remove_all(tmp);
    const fs::path bin = tmp / "bin", portable = tmp / "portable", locked = tmp / "read-only",
                   linked = tmp / "linked", home = tmp / "home", config = tmp / "config";
    for (const fs::path& folder : {bin, portable, locked, linked, home})
        fs::create_directories(folder);
    // An INI beside the program marks a portable copy even when it is empty, when its folder is
    // read-only, or when it is a link whose target does not exist yet.
    WriteFile(portable / "Tressalo.INI", "");
    WriteFile(locked / "Tressalo.INI", "[Main]\nInit=1\n");
    fs::permissions(locked, fs::perms(0555), fs::perm_options::replace);
    fs::create_symlink(tmp / "elsewhere.INI", linked / "Tressalo.INI"); // not there yet

    TEnvironment environment;
    environment.Set("HOME", home.c_str());
    const fs::path homeConfig = home / ".config" / "Tressalo" / "Tressalo.INI";
    struct Choice {
        const char* what;
        fs::path program;
        const char* configHome;
        fs::path expected;
    };
    // A writable program folder with no INI, or no program folder at all, falls to the
    // configuration folder. XDG_CONFIG_HOME that is unset, relative or empty falls back to
    // HOME/.config.
    const Choice choices[] = {
        {"portable copy", portable, config.c_str(), portable / "Tressalo.INI"},
        {"portable copy, read-only", locked, config.c_str(), locked / "Tressalo.INI"},
        {"portable copy by a link", linked, config.c_str(), linked / "Tressalo.INI"},
        {"writable program folder", bin, config.c_str(), config / "Tressalo" / "Tressalo.INI"},
        {"no program folder", {}, config.c_str(), config / "Tressalo" / "Tressalo.INI"},
        {"XDG_CONFIG_HOME unset", bin, nullptr, homeConfig},
        {"XDG_CONFIG_HOME relative", bin, "config", homeConfig},
        {"XDG_CONFIG_HOME empty", bin, "", homeConfig},
    };
    for (const Choice& choice : choices) {
        SCOPED_TRACE(choice.what);
        environment.Set("XDG_CONFIG_HOME", choice.configHome);
        EXPECT_EQ(DefaultGameDataPath(choice.program), choice.expected);
        // The chosen file's folder exists after the call, even for configuration folders that did
        // not exist before.
        EXPECT_TRUE(fs::is_directory(choice.expected.parent_path()));
    }
    // The lock file lies beside whichever file is used.
    for (const fs::path& store : {portable / "Tressalo.INI", homeConfig}) {
        InitGameData(store);
        EXPECT_TRUE(fs::is_regular_file(store.parent_path() / ".Tressalo.INI.lock")) << store;
        CloseGameData();
    }
    // No store and no lock was created in the plain program folder.
    EXPECT_TRUE(fs::is_empty(bin));
    // Write permission is given back first so that remove_all can delete what is inside the
    // read-only folder.
    fs::permissions(locked, fs::perms::owner_all, fs::perm_options::replace);
    fs::remove_all(tmp);
}

} // namespace
