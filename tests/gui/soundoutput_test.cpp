// SPDX-License-Identifier: GPL-3.0-or-later
// Real playback: a private PulseAudio server with a null sink stands in for
// the sound card, and its own control tool shows what streams reach it.
// Skips when no PulseAudio server can be started here.
#include "store/sound/sound.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// The sink is created under this name when the server loads module-null-sink, and SinkState finds
// its row by matching the second column against it, so both uses must agree.
const QString SinkName = QStringLiteral("tressalo_null");

// One row of the tool's short sink-inputs listing: the stream's index from the first tab-separated
// column and its sample-format text from the fifth.
struct TSinkInput {
    QString Index;
    QString SampleFormat; // e.g. "s16le 1ch 22050Hz"
};

// Runs the control tool against the private server; nothing if it fails.
std::optional<QString> Pactl(const QStringList& arguments) {
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), arguments);
    // A timeout, a crash and a nonzero exit are all treated alike, so callers cannot tell an
    // unreachable server from any other failure of the tool.
    if (!pactl.waitForFinished(5000) || pactl.exitStatus() != QProcess::NormalExit ||
        pactl.exitCode() != 0)
        return std::nullopt;
    return QString::fromLocal8Bit(pactl.readAllStandardOutput());
}

// Lists the streams now playing on the private server; a failed listing gives an empty list, which
// the tests read the same as no stream at all.
std::vector<TSinkInput> SinkInputs() {
    std::vector<TSinkInput> inputs;
    const auto listing = Pactl({"list", "short", "sink-inputs"});
    if (!listing)
        return inputs;
    for (const QString& line : listing->split('\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split('\t');
        // Lines with fewer than five tab-separated fields are skipped rather than read past their
        // end.
        if (fields.size() >= 5)
            inputs.push_back({fields[0], fields[4]});
    }
    return inputs;
}

// Returns the last column of the null sink's row, such as "RUNNING" while a stream feeds it; empty
// when the tool fails or the sink is missing.
QString SinkState() {
    const auto listing = Pactl({"list", "short", "sinks"});
    if (listing)
        for (const QString& line : listing->split('\n', Qt::SkipEmptyParts)) {
            const QStringList fields = line.split('\t');
            if (fields.size() >= 5 && fields[1] == SinkName)
                return fields.last();
        }
    return {};
}

// Polls until `done` holds or `ms` pass; tells whether it held.
bool WaitUntil(const std::function<bool()>& done, int ms) {
    QElapsedTimer timer;
    timer.start();
    // The condition is checked before any sleep, so one that already holds returns true at once;
    // otherwise it is rechecked every 10 ms, and the wait can pass `ms` by up to one sleep and one
    // check.
    while (!done()) {
        if (timer.elapsed() > ms)
            return false;
        QThread::msleep(10);
    }
    return true;
}

class SoundOutput : public ::testing::Test {
protected:
    // Starts one server for the whole suite; without pulseaudio or pactl on the path `ready` stays
    // false and every test skips in SetUp instead of failing.
    static void SetUpTestSuite() {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
        if (program.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("pactl")).isEmpty())
            return;
        folder = std::make_unique<QTemporaryDir>();
        const QString socket = folder->filePath(QStringLiteral("native"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Home, runtime and config folders all point into the temporary folder, so the server
        // keeps its files there and not among the user's own.
        environment.insert(QStringLiteral("HOME"), folder->path());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder->path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder->filePath("config"));
        server = std::make_unique<QProcess>();
        server->setProcessEnvironment(environment);
        server->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Runs in the foreground with no idle exit and no pid file, skips the default startup
        // script, and loads only a null sink plus an anonymous unix socket inside the temporary
        // folder.
        server->start(program,
                      {"--daemonize=no", "--exit-idle-time=-1", "-n", "--use-pid-file=no",
                       "--realtime=no", "--high-priority=no", "--log-level=error",
                       "--log-target=stderr", "--load=module-null-sink sink_name=" + SinkName,
                       "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket});
        // Everything this program plays goes to the private server.
        qputenv("PULSE_SERVER", ("unix:" + socket).toLocal8Bit());
        // A started process is not enough: the info query must succeed, which shows the socket
        // takes clients; on failure the suite is torn down here so no half-started server is left.
        if (!server->waitForStarted(5000) ||
            !WaitUntil([] { return Pactl({"info"}).has_value(); }, 10000)) {
            TearDownTestSuite();
            return;
        }
        ready = true;
    }

    // Asks the server to stop, kills it if it has not ended within 5 s, then waits again so the
    // process is gone before the folder holding its socket is removed.
    static void TearDownTestSuite() {
        if (server) {
            server->terminate();
            if (!server->waitForFinished(5000))
                server->kill();
            server->waitForFinished(5000);
        }
        server.reset();
        folder.reset();
    }

    void SetUp() override {
        if (!ready)
            GTEST_SKIP() << "no PulseAudio server could be started here";
        // 33109 is the first-run mask, under which every clip is allowed to play.
        SoundEnableMask = 33109;
    }

    static inline std::unique_ptr<QTemporaryDir> folder;
    static inline std::unique_ptr<QProcess> server;
    static inline bool ready = false;
};

TEST_F(SoundOutput, ClipPlaysOnTheOutputAndEnds) {
    PlayCashInSound();
    std::vector<TSinkInput> inputs;
    ASSERT_TRUE(WaitUntil(
        [&] {
            inputs = SinkInputs();
            return !inputs.empty();
        },
        5000))
        << "no stream reached the server";
    ASSERT_EQ(inputs.size(), 1u);
    // The cash-in clip is mono at 22050 Hz, so only the end of the format text is checked,
    // whatever sample encoding the player chose.
    EXPECT_TRUE(inputs[0].SampleFormat.endsWith(QLatin1String("1ch 22050Hz")))
        << inputs[0].SampleFormat.toStdString();
    // RUNNING shows audio is flowing into the sink, not merely that a stream exists.
    EXPECT_EQ(SinkState(), QStringLiteral("RUNNING"));
    // Once the clip has been heard the stream closes.
    EXPECT_TRUE(WaitUntil([] { return SinkInputs().empty(); }, 5000));
}

TEST_F(SoundOutput, NewClipCutsTheOneStillPlaying) {
    PlayCashInSound(); // 478 ms
    std::vector<TSinkInput> inputs;
    ASSERT_TRUE(WaitUntil(
        [&] {
            inputs = SinkInputs();
            return !inputs.empty();
        },
        5000));
    // Kept so a later stream can be told apart from this one by its index.
    const QString cashIn = inputs.front().Index;
    // Started while the 478 ms cash-in clip is still playing.
    PlayCardUpSound(); // 57 ms, at a rate of its own
    // Holds the largest number of streams seen at any poll, so even a brief overlap of the two
    // clips is caught.
    size_t most = 0;
    bool replaced = false;
    WaitUntil(
        [&] {
            inputs = SinkInputs();
            most = std::max(most, inputs.size());
            // Replaced means exactly one stream, with a new index and the card-up clip's 11025 Hz
            // rate.
            replaced = inputs.size() == 1 && inputs[0].Index != cashIn &&
                       inputs[0].SampleFormat.endsWith(QLatin1String("1ch 11025Hz"));
            return replaced;
        },
        5000);
    EXPECT_TRUE(replaced) << "the card-up stream never took the cash-in stream's place";
    EXPECT_LE(most, 1u) << "two clips played at once";
    EXPECT_TRUE(WaitUntil([] { return SinkInputs().empty(); }, 5000));
}

} // namespace
