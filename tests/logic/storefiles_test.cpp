// SPDX-License-Identifier: GPL-3.0-or-later
// The store against files a hostile or unlucky user may leave at its path,
// two copies of the program at once, and stored numbers at their limits.
#include "store/inifile.h"
#include "store/initext.h"
#include "store/storefile.h"
#include "store/storelock.h"
#include "tests/logic/storetesting.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <vector>

namespace {

using StoreFiles = StoreTest;

// What sits at a path, link or not, with the whole content of a regular file.
std::string Snapshot(const fs::path& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0)
        return "nothing";
    const std::string mode = " mode " + std::to_string(st.st_mode & 07777);
    if (S_ISLNK(st.st_mode))
        return "link to " + fs::read_symlink(path).string();
    if (S_ISDIR(st.st_mode))
        return "folder" + mode;
    if (S_ISFIFO(st.st_mode))
        return "fifo" + mode;
    if (!S_ISREG(st.st_mode))
        return "special" + mode;
    fs::permissions(path, fs::perms::owner_read, fs::perm_options::add);
    std::string text = ReadFile(path);
    fs::permissions(path, fs::perms(st.st_mode & 07777), fs::perm_options::replace);
    return "file" + mode + " size " + std::to_string(text.size()) + ": " + text;
}

std::vector<std::string> Entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Runs check in a child process as an ordinary user (nobody, when the tests
// run as root, which permissions do not stop), in folder made that user's.
// The check prints what went wrong and returns false.
bool AsOrdinaryUser(const fs::path& folder, const std::function<bool()>& check) {
    if (::geteuid() != 0)
        return check();
    constexpr uid_t Nobody = 65534;
    if (::chown(folder.c_str(), Nobody, Nobody) != 0)
        return false;
    const pid_t child = ::fork();
    if (child == 0) {
        bool ok = false;
        try {
            ok = ::setgid(Nobody) == 0 && ::setuid(Nobody) == 0 && check();
        } catch (const std::exception& error) {
            std::fputs(error.what(), stderr);
        }
        ::_exit(ok ? 0 : 1); // never back into the test runner
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Opens the store at file and makes every write a window can make: each must
// be refused with expectedText.  Tells what went wrong.
std::string RefusalsOfEveryWrite(const fs::path& file, const std::string& expectedText) {
    std::string faults;
    const auto refused = [&](const char* what, const std::function<void()>& write) {
        try {
            write();
            faults += std::string(what) + ": not refused; ";
        } catch (const EStoreWriteError& error) {
            if (error.what() != expectedText)
                faults += std::string(what) + " said \"" + error.what() + "\"; ";
        }
    };
    refused("the first-run defaults", [&file] { InitGameData(file); });
    refused("an option", [] { WriteIniInteger("Options", "CardSize", 0); });
    refused("a string", [] { WriteIniString("Options", "Bitmap", "x"); });
    refused("a result", [] {
        RecordGameResult(0, 10);
        SaveGameStats(0);
    });
    refused("a placement", [] { SaveWindowPlacement("Main", {1, 2, 300, 200, 0}); });
    refused("clearing", [] { ClearGameStats(); });
    return faults;
}

TEST_F(StoreFiles, FilesThatCannotBeReadOrReplacedAreLeftByteForByte) {
    const std::string notRegular = "\nIt is not a regular file, so it is left as it is.";
    const std::string notReadable = "\nThe file cannot be read, so it is left as it is.";
    const fs::path readOnly = folder / "read-only";
    struct BadFile {
        const char* name;
        std::function<void()> make;
        std::string reason; // after "Unable to write to <path>"
        fs::path target;    // also compared, when the path is a link
    };
    const BadFile cases[] = {
        {"fifo", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, notRegular, {}},
        {"device", [&] { fs::create_symlink("/dev/zero", file); }, notRegular, {}},
        {"folder",
         [&] {
             fs::create_directory(file);
             WriteFile(file / "inside", "kept");
         },
         notRegular,
         {}},
        {"oversized",
         [&] {
             std::string big = "[Options]\nCardSize=0\n";
             big.resize(MaxStoreFileSize + 1, ';');
             WriteFile(file, big);
         },
         "\nIt is larger than 16 MiB, so it is left as it is.",
         {}},
        {"link loop", [&] { fs::create_symlink("Tressalo.INI", file); }, notReadable, {}},
        {"link into a read-only folder",
         [&] {
             fs::create_directory(readOnly);
             WriteFile(readOnly / "Tressalo.INI", "[Options]\nCardSize=0\n");
             fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec);
             fs::create_symlink("read-only/Tressalo.INI", file);
         },
         "\nThe folder is read-only.", readOnly / "Tressalo.INI"},
    };
    for (const BadFile& bad : cases) {
        SCOPED_TRACE(bad.name);
        bad.make();
        const std::string before = Snapshot(file);
        const std::string targetBefore = bad.target.empty() ? "" : Snapshot(bad.target);
        EXPECT_EQ(RefusalsOfEveryWrite(file, "Unable to write to " + file.string() + bad.reason),
                  "");
        if (bad.target.empty()) {
            EXPECT_EQ(ReadIniInteger("Options", "CardSize", 7), 7); // nothing is read
        } else {
            EXPECT_EQ(Snapshot(bad.target), targetBefore);
        }
        EXPECT_EQ(Snapshot(file), before);
        CloseGameData();
        RemoveFolder();
        fs::create_directories(folder);
    }
}

TEST_F(StoreFiles, AFileItsOwnerCannotReadIsNeitherReadNorReplaced) {
    const fs::path store = file;
    EXPECT_TRUE(AsOrdinaryUser(folder, [&store] {
        const std::string text = "[Main]\nInit=1\n\n[Options]\nCardSize=0\n\n[Poker Squares]\n"
                                 "Games=12\nScore=345\nBest=60\n";
        WriteFile(store, text);
        fs::permissions(store, fs::perms::owner_write, fs::perm_options::replace);
        const std::string expected = "Unable to write to " + store.string() +
                                     "\nThe file cannot be read, so it is left as it is.";
        std::string faults = RefusalsOfEveryWrite(store, expected);
        if (ReadIniInteger("Poker Squares", "Games", -1) != -1)
            faults += "the unreadable file was read; ";
        fs::permissions(store, fs::perms::owner_read | fs::perms::owner_write);
        if (ReadFile(store) != text)
            faults += "the file changed; ";
        CloseGameData();
        std::fputs(faults.c_str(), stderr);
        return faults.empty();
    }));
}

// What follows "Unable to write to <path>\n" in the refusal of write, or what
// went wrong instead.
std::string WhyRefused(const fs::path& path, const std::function<void()>& write) {
    try {
        write();
        return "not refused";
    } catch (const EStoreWriteError& error) {
        const std::string text = error.what();
        const std::string start = "Unable to write to " + path.string() + "\n";
        return text.rfind(start, 0) == 0 ? text.substr(start.size()) : "said \"" + text + "\"";
    }
}

void WriteAnOption() {
    WriteIniInteger("Options", "CardSize", 0);
}

TEST_F(StoreFiles, RefusedWritesSayWhy) {
    InitGameData(file);
    fs::permissions(file, fs::perms::owner_read, fs::perm_options::replace);
    EXPECT_EQ(WhyRefused(file, WriteAnOption), "The file is read-only.");
    fs::permissions(file, fs::perms(0644), fs::perm_options::replace);
    // A folder without write permission, read-only even for root.
    fs::permissions(folder, fs::perms(0555), fs::perm_options::replace);
    EXPECT_EQ(WhyRefused(file, WriteAnOption), "The folder is read-only.");
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace);
    TIniFile nowhere(folder / "gone" / "Tressalo.INI");
    EXPECT_EQ(WhyRefused(folder / "gone" / "Tressalo.INI",
                         [&nowhere] { nowhere.WriteInteger("Main", "Init", 1); }),
              "The folder does not exist.");
    {
        // Another copy holds the lock and changes nothing: the write gives up.
        const TStoreLock other(file);
        ASSERT_TRUE(other.Held());
        EXPECT_EQ(WhyRefused(file, WriteAnOption),
                  "Another copy of Tressalo, or another program, keeps the file locked.");
    }
    EXPECT_NO_THROW(WriteAnOption());
    EXPECT_EQ(ReadIniInteger("Options", "CardSize", 1), 0);
}

// In a process of its own: a small memory disk over disk, filled up and then
// made read-only.  Returns 77 where the system lets no process mount one.
int RefusalsOnASmallDisk(const fs::path& disk) {
    const auto writeMap = [](const char* file, const std::string& text) {
        std::ofstream(file) << text;
    };
    if (::geteuid() == 0) {
        if (::unshare(CLONE_NEWNS) != 0)
            return 77;
    } else {
        const uid_t uid = ::geteuid();
        const gid_t gid = ::getegid();
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return 77;
        writeMap("/proc/self/setgroups", "deny");
        writeMap("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1");
        writeMap("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1");
    }
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tressalo", disk.c_str(), "tmpfs", 0, "size=64k") != 0)
        return 77;

    const fs::path store = disk / "Tressalo.INI";
    InitGameData(store);
    const std::string before = ReadFile(store);
    {
        std::ofstream filler(disk / "filler", std::ios::binary);
        const std::string block(4096, 'f');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())).flush()) {
        }
    }
    std::string faults;
    const auto expect = [&](const std::string& reason) {
        const std::string why = WhyRefused(store, [] {
            WriteIniString("Options", "Bitmap", std::string(1000, 'b'));
        });
        if (why != reason)
            faults += "expected \"" + reason + "\", got \"" + why + "\"; ";
        if (ReadFile(store) != before)
            faults += "the file changed; ";
    };
    expect("The disk is full.");
    fs::remove(disk / "filler");
    if (::mount(nullptr, disk.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
        return 77;
    expect("The disk is read-only.");
    CloseGameData();
    std::fputs(faults.c_str(), stderr);
    return faults.empty() ? 0 : 1;
}

TEST_F(StoreFiles, AFullOrReadOnlyDiskIsNamed) {
    const fs::path disk = folder / "disk";
    fs::create_directory(disk);
    const pid_t child = ::fork();
    if (child == 0) {
        int code = 1;
        try {
            code = RefusalsOnASmallDisk(disk);
        } catch (const std::exception& error) {
            std::fputs(error.what(), stderr);
        }
        ::_exit(code); // never back into the test runner
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77)
        GTEST_SKIP() << "no memory disk of the test's own can be mounted here";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(StoreFiles, WritesGoThroughLinksToTheirTargets) {
    const fs::path elsewhere = folder / "elsewhere";
    fs::create_directory(elsewhere);
    WriteFile(elsewhere / "real.INI", "[Main]\nInit=1\n\n[Options]\nCardSize=0\n");
    fs::permissions(elsewhere / "real.INI", fs::perms(0640), fs::perm_options::replace);
    fs::create_symlink("elsewhere/real.INI", file);
    InitGameData(file);
    EXPECT_EQ(ReadIniInteger("Options", "CardSize", 1), 0);
    WriteIniInteger("Options", "CardSize", 1);
    EXPECT_EQ(Snapshot(file), "link to elsewhere/real.INI");
    EXPECT_EQ(Snapshot(elsewhere / "real.INI"),
              "file mode 416 size 36: [Main]\nInit=1\n\n[Options]\nCardSize=1\n");
    // The replacement was made in the target's folder and left nothing behind.
    EXPECT_EQ(Entries(elsewhere), (std::vector<std::string>{".real.INI.lock", "real.INI"}));
    CloseGameData();

    // A link to a file not there yet: the first write creates the target.
    fs::remove(file);
    fs::create_symlink(elsewhere / "new.INI", file);
    InitGameData(file);
    EXPECT_TRUE(fs::is_symlink(file));
    EXPECT_EQ(ReadFile(elsewhere / "new.INI").substr(0, 14), "[Main]\nInit=1\n");
}

TEST_F(StoreFiles, ByteOrderMarkAndLineEndsAreKept) {
    // The mark does not hide [Main]: nothing is written at start, no second [Main].
    const std::string marked = "\xEF\xBB\xBF[Main]\r\nInit=1\r\n\r\n[Options]\r\nCardSize=0\r\n";
    WriteFile(file, marked);
    InitGameData(file);
    EXPECT_EQ(ReadFile(file), marked);
    EXPECT_EQ(ReadIniInteger("Options", "CardSize", 1), 0);
    WriteIniInteger("Options", "ScoreSystem", 1);
    EXPECT_EQ(ReadFile(file), marked + "ScoreSystem=1\r\n");
    CloseGameData();

    // Lone CR line ends: the statistics are read and updated in place.
    WriteFile(file, "[Main]\rInit=1\r[Poker Squares]\rGames=4\rScore=100\rBest=40\r");
    InitGameData(file);
    LoadGameStats(0);
    EXPECT_EQ(GameStats[0].Games, 4);
    RecordGameResult(0, 20);
    SaveGameStats(0);
    EXPECT_EQ(ReadFile(file), "[Main]\rInit=1\r[Poker Squares]\rGames=5\rScore=120\rBest=40\r");

    // Each line keeps its own ending; new lines take the file's first one.
    IniText mixed("[Options]\nA=1\r\nB=2\r[Main]\r\nInit=1");
    mixed.SetValue("Options", "B", "3");
    mixed.SetValue("Options", "C", "4");
    mixed.SetValue("Main", "D", "5");
    EXPECT_EQ(mixed.Text(), "[Options]\nA=1\r\nB=3\rC=4\n[Main]\r\nInit=1\nD=5\n");
    EXPECT_EQ(IniText("\xEF\xBB\xBF").Text(), "\xEF\xBB\xBF");
}

// Two copies of the program record 1,000 hands each into one store at the
// same time, each from the figures it loaded when its window opened.
TEST_F(StoreFiles, TwoProcessesRecordingAtOnceLoseNoHand) {
    // A memory-backed folder keeps 2,000 flushed writes quick.
    if (fs::is_directory("/dev/shm"))
        UseFolderUnder("/dev/shm");
    InitGameData(file);
    constexpr int Hands = 1000;
    int start[2];
    ASSERT_EQ(::pipe(start), 0);
    pid_t children[2];
    for (int copy = 0; copy < 2; ++copy) {
        children[copy] = ::fork();
        if (children[copy] == 0) {
            ::close(start[1]);
            char go = 0;
            const bool started = ::read(start[0], &go, 1) == 0; // the parent closed it
            bool ok = started;
            try {
                LoadGameStats(0);
                for (int hand = 1; hand <= Hands; ++hand) {
                    RecordGameResult(0, copy * Hands + hand);
                    SaveGameStats(0);
                }
            } catch (const std::exception& error) {
                std::fputs(error.what(), stderr);
                ok = false;
            }
            ::_exit(ok ? 0 : 1);
        }
    }
    ::close(start[0]);
    ::close(start[1]); // both copies go
    for (pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    LoadGameStats(0);
    EXPECT_EQ(GameStats[0].Games, 2 * Hands);
    EXPECT_EQ(GameStats[0].Score, 2 * Hands * (2 * Hands + 1) / 2);
    EXPECT_EQ(GameStats[0].Best, 2 * Hands);
    EXPECT_EQ(ReadIniInteger("Main", "Init", 0), 1);
}

TEST_F(StoreFiles, ARecordIsSavedOntoTheFiguresInTheFileNow) {
    InitGameData(file);
    LoadGameStats(3);                            // a window opens with Games 0
    WriteIniInteger("Poker Puzzle", "Games", 5); // another copy records meanwhile
    WriteIniInteger("Poker Puzzle", "Score", 500);
    WriteIniInteger("Poker Puzzle", "Best", 150);
    RecordGameResult(3, 120);
    EXPECT_EQ(GameStats[3].Games, 1); // in memory, from what was loaded
    SaveGameStats(3);
    EXPECT_EQ(ReadIniInteger("Poker Puzzle", "Games", 0), 6);
    EXPECT_EQ(ReadIniInteger("Poker Puzzle", "Score", 0), 620);
    EXPECT_EQ(ReadIniInteger("Poker Puzzle", "Best", 0), 150);
    EXPECT_EQ(GameStats[3].Games, 6);
    EXPECT_EQ(GameStats[3].Average, 103.0f);
}

TEST_F(StoreFiles, LeftoverTemporaryFilesAreRemovedAtStart) {
    WriteFile(file, "[Main]\nInit=1\n");
    const std::vector<std::string> kept = {".Tressalo.INI.Zz9", ".Tressalo.INI.lock",
                                           ".Tressalo.INI.x-y-z1", "Tressalo.INI",
                                           "x.Tressalo.INI.a1B2c3"};
    for (const std::string& name : kept)
        if (name != "Tressalo.INI")
            WriteFile(folder / name, "not ours");
    fs::create_directory(folder / ".Tressalo.INI.Dir123"); // not a file
    WriteFile(folder / ".Tressalo.INI.a1B2c3", std::string(5000, 'x'));
    {
        // A writer at work holds the lock: its temporary file stays.
        const TStoreLock writer(file);
        ASSERT_TRUE(writer.Held());
        InitGameData(file);
        EXPECT_TRUE(fs::exists(folder / ".Tressalo.INI.a1B2c3"));
        CloseGameData();
    }
    InitGameData(file);
    std::vector<std::string> expected = kept;
    expected.push_back(".Tressalo.INI.Dir123");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Entries(folder), expected);
}

TEST_F(StoreFiles, ReadsSeeTheFileAsItIsOnDiskNow) {
    InitGameData(file);
    EXPECT_EQ(ReadIniInteger("Options", "CardSize", 7), 1);
    // Replaced by another program.
    WriteFile(folder / "other", "[Options]\nCardSize=0\n");
    fs::rename(folder / "other", file);
    EXPECT_EQ(ReadIniInteger("Options", "CardSize", 7), 0);
    // Edited in place to the same size, as an editor may.
    WriteFile(file, "[Options]\nCardSize=2\n");
    const timespec later[2] = {{0, UTIME_OMIT}, {2000000000, 5}};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), later, 0), 0);
    EXPECT_EQ(ReadIniInteger("Options", "CardSize", 7), 2);
    fs::remove(file);
    EXPECT_EQ(ReadIniInteger("Options", "CardSize", 7), 7);
}

TEST_F(StoreFiles, StoredNumbersAtTheirLimits) {
    WriteFile(file, "[Main]\nInit=1\n[X]\nHeight=-2147483648\nWidth=2147483647\n");
    InitGameData(file);
    // The centring defaults of extreme sizes are worked out without overflow;
    // a negative size is no size.
    const TWindowPlacement extreme = LoadWindowPlacement("X", 540, 407);
    EXPECT_EQ(extreme.Height, 407);
    EXPECT_EQ(extreme.Top, 180);
    EXPECT_EQ(extreme.Left, -1073741311);

    struct Limit {
        int games, score, result;
        int savedGames, savedScore;
        float average;
    };
    const Limit limits[] = {
        {INT_MAX, 1000, 10, INT_MAX, 1000, 0.0f},                 // games full
        {10, INT_MAX - 47, 47, 11, INT_MAX, 195225786.0f},        // exactly full
        {10, INT_MAX - 40, 100, 10, INT_MAX - 40, 214748360.0f},  // would overflow
        {10, INT_MIN + 40, -100, 10, INT_MIN + 40, -214748360.0f} // and downwards
    };
    for (const Limit& limit : limits) {
        SCOPED_TRACE(limit.score);
        WriteIniInteger("Poker Yacht", "Games", limit.games);
        WriteIniInteger("Poker Yacht", "Score", limit.score);
        LoadGameStats(6);
        RecordGameResult(6, limit.result);
        EXPECT_EQ(GameStats[6].Games, limit.savedGames);
        EXPECT_EQ(GameStats[6].Score, limit.savedScore);
        EXPECT_EQ(GameStats[6].Average, limit.average);
        SaveGameStats(6);
        EXPECT_EQ(ReadIniInteger("Poker Yacht", "Games", 0), limit.savedGames);
        EXPECT_EQ(ReadIniInteger("Poker Yacht", "Score", 0), limit.savedScore);
    }
}

TEST(StorePlace, NoFolderOthersCanReachIsEverUsed) {
    const fs::path tmp =
        fs::temp_directory_path() / ("tressalo-place-" + std::to_string(::getpid()));
    fs::create_directories(tmp / "bin");
    fs::create_directories(tmp / "runtime");
    fs::permissions(tmp / "runtime", fs::perms::owner_all, fs::perm_options::replace);
    TEnvironment environment;
    environment.Set("HOME", nullptr);
    environment.Set("XDG_CONFIG_HOME", nullptr);

    // Without a home folder: the runtime folder when it is this user's alone.
    environment.Set("XDG_RUNTIME_DIR", (tmp / "runtime").c_str());
    EXPECT_EQ(DefaultGameDataPath(tmp / "bin"), tmp / "runtime" / "Tressalo" / "Tressalo.INI");
    EXPECT_EQ(fs::status(tmp / "runtime" / "Tressalo").permissions(), fs::perms::owner_all);
    // A runtime folder others can enter is no private folder; nor is /tmp.
    fs::permissions(tmp / "runtime", fs::perms(0755), fs::perm_options::replace);
    EXPECT_EQ(DefaultGameDataPath(tmp / "bin"), fs::path());
    environment.Set("XDG_RUNTIME_DIR", nullptr);
    EXPECT_EQ(DefaultGameDataPath(tmp / "bin"), fs::path());

    // Then the program says so once and runs with its defaults.
    try {
        InitGameData({});
        ADD_FAILURE() << "no error";
    } catch (const EStoreUnavailable& error) {
        EXPECT_NE(std::string(error.what()).find("cannot be kept"), std::string::npos);
    }
    EXPECT_FALSE(GameDataOpen());
    EXPECT_EQ(ReadIniInteger("Options", "CardSize", 1), 1);
    fs::remove_all(tmp);
}

} // namespace
