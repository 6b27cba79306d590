#include "app/walk/SaveDump.h"
#include "framework/serialization/crypt/SecretSettings.h"
#include "tools/game_server/GameServer.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using KMatchThree::SaveDump;

std::string Contents(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

fs::path Walk(const std::string& name) { return fs::path(KMT_SOURCE_DIR) / "tests" / "walks" / (name + ".walk"); }

/// The game as a child process running a walk, its output read line by line as it comes.
class GameRun {
public:
    GameRun(const fs::path& walk, const fs::path& data, const std::string& server, const fs::path& errors) {
        const std::vector<std::string> arguments{KMATCHTHREE_PATH,
                                                 "--walk",
                                                 walk.string(),
                                                 "--content-dir",
                                                 (fs::path(KMT_BINARY_DIR) / "content").string(),
                                                 "--data-dir",
                                                 data.string(),
                                                 "--size",
                                                 "540x960",
                                                 "--server",
                                                 server};
        std::vector<char*> argv;
        for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(pipeEnds[1]);
        out = pipeEnds[0];
    }
    ~GameRun() {
        if (pid > 0 && !status) Kill();
        if (out >= 0) close(out);
    }
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    bool Started() const { return pid > 0; }
    /// The next whole line of output, waiting at most the time; none at the end of the output or after the time.
    std::optional<std::string> Line(std::chrono::milliseconds most) {
        const auto until = std::chrono::steady_clock::now() + most;
        while (true) {
            if (const auto end = pending.find('\n'); end != std::string::npos) {
                std::string line = pending.substr(0, end);
                pending.erase(0, end + 1);
                all += line + "\n";
                return line;
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
            if (closed || left.count() <= 0) return std::nullopt;
            pollfd ready{out, POLLIN, 0};
            if (poll(&ready, 1, static_cast<int>(left.count())) <= 0) continue;
            char buffer[4096];
            const ssize_t count = read(out, buffer, sizeof buffer);
            if (count <= 0)
                closed = true;
            else
                pending.append(buffer, static_cast<std::size_t>(count));
        }
    }
    /// Reads to the end of the output and waits for the exit; the exit code, or -1 after a signal.
    int Finish() {
        while (Line(std::chrono::minutes(10))) {
        }
        return Wait();
    }
    void Kill() {
        kill(pid, SIGKILL);
        Wait();
    }
    const std::string& Output() const { return all; }

private:
    int Wait() {
        if (!status) {
            int raw = 0;
            waitpid(pid, &raw, 0);
            status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        }
        return *status;
    }

    pid_t pid = -1;
    int out = -1;
    bool closed = false;
    std::string pending, all;
    std::optional<int> status;
};

// The levels a save counts as finished: the level progress module's entries of won levels.
int LevelsWon(const SaveDump::Fields& fields) {
    int won = 0;
    for (const auto& [path, value] : fields)
        if (path.starts_with("levelprogressmodule.") && path.ends_with(".starCount")) ++won;
    return won;
}

std::string Field(const SaveDump::Fields& fields, const std::string& path) {
    const auto found = fields.find(path);
    return found == fields.end() ? std::string("<none>") : found->second;
}

// Every field the two saves do not share, one a line.
std::string Differences(const SaveDump::Fields& first, const SaveDump::Fields& second) {
    std::string text;
    for (const auto& [path, value] : first)
        if (Field(second, path) != value) text += path + ": " + value + " / " + Field(second, path) + "\n";
    for (const auto& [path, value] : second)
        if (!first.contains(path)) text += path + ": <none> / " + value + "\n";
    return text;
}

std::optional<SaveDump::Fields> ReadDump(const fs::path& file) {
    if (!fs::exists(file)) return std::nullopt;
    return SaveDump::Parse(Contents(file));
}

bool HasKeptAsideFile(const fs::path& data) {
    for (const auto& entry : fs::recursive_directory_iterator(data))
        if (entry.path().filename().string().find(".unreadable-") != std::string::npos) return true;
    return false;
}

/// A data folder and a local game server per test, both under one folder of the test's own.
class FirstWeekTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("first-week-test-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override {
        if (server) server->Stop();
        if (!HasFailure()) fs::remove_all(folder);
    }
    std::string StartServer() {
        server = std::make_unique<KMatchThree::Tools::GameServer>(
            Korvane::Utilities::SecretSettings::Get(Korvane::Utilities::SecretSettings::GameServerKey),
            folder / "server");
        const int port = server->Start(0);
        EXPECT_GT(port, 0) << "the game server cannot listen on loopback";
        return "http://127.0.0.1:" + std::to_string(port);
    }
    fs::path Data(const std::string& name) const {
        fs::create_directories(folder / name);
        return folder / name;
    }

    fs::path folder;
    std::unique_ptr<KMatchThree::Tools::GameServer> server;
};

// The week is played against the local server, and the cloud save it uploaded, restored into a fresh data
// folder through the title, is the same save field by field.
TEST_F(FirstWeekTest, TheWeekRestoredFromTheCloudIsTheSameSave) {
    const std::string url = StartServer();
    const fs::path played = Data("played");
    {
        GameRun run(Walk("first_week"), played, url, folder / "played.err");
        ASSERT_TRUE(run.Started());
        const int code = run.Finish();
        ASSERT_EQ(code, 0) << run.Output() << Contents(folder / "played.err");
        EXPECT_NE(run.Output().find("steps held"), std::string::npos);
    }
    const fs::path restored = Data("restored");
    {
        GameRun run(Walk("restore_week"), restored, url, folder / "restored.err");
        ASSERT_TRUE(run.Started());
        ASSERT_EQ(run.Finish(), 0) << run.Output() << Contents(folder / "restored.err");
    }
    const auto week = ReadDump(played / "week.save");
    const auto back = ReadDump(restored / "restored.save");
    ASSERT_TRUE(week && back);
    EXPECT_GE(LevelsWon(*week), 30);
    EXPECT_EQ(Differences(*week, *back), "");
}

// The week killed at moments drawn from one seed over its whole length: each kill comes a drawn time after a drawn
// save point of the walk. The save left behind always reads, holds at least what the walk had seen written, and the
// game started again on it goes on without losing it or granting anything again. Three more kills come right after
// a level's start was saved: the life that level put at stake is lost at the next start, and only that one.
TEST_F(FirstWeekTest, KilledAtTwentyMomentsTheSaveReadsAndNeverGoesBack) {
    struct Moment {
        int savePoint = 0;
        int delayMs = 0;
        bool inLevel = false;
    };
    int savePoints = 0;
    std::vector<int> inLevelPoints;
    {
        std::istringstream lines(Contents(Walk("first_week")));
        std::string previous;
        for (std::string line; std::getline(lines, line);) {
            if (line.empty() || line.starts_with("#")) continue;
            if (line == "wait saved") {
                ++savePoints;
                if (previous == "wait page Field") inLevelPoints.push_back(savePoints);
            }
            previous = line;
        }
    }
    ASSERT_GT(savePoints, 0);
    ASSERT_GE(inLevelPoints.size(), 3u) << "the walk saves a level's start at least three times";
    // No server listens there: every kill starts as the same fresh install, never restoring another run's upload.
    const std::string offline = "http://127.0.0.1:9";
    std::mt19937 draw(52);
    std::vector<Moment> moments;
    for (int index = 0; index < 20; ++index)
        moments.push_back({std::uniform_int_distribution<int>(1, savePoints)(draw),
                           std::uniform_int_distribution<int>(0, 1500)(draw)});
    // The first, a middle and the last saved level start: before the bot has made a move.
    for (const std::size_t at : {std::size_t{0}, inLevelPoints.size() / 2, inLevelPoints.size() - 1})
        moments.push_back({inLevelPoints[at], 0, true});

    const auto killAndRestart = [&](int index) -> std::string {
        const Moment moment = moments[static_cast<std::size_t>(index)];
        const fs::path data = Data("kill" + std::to_string(index));
        const std::string name = "kill " + std::to_string(index) + " after save point " +
                                 std::to_string(moment.savePoint) + " + " + std::to_string(moment.delayMs) + " ms: ";
        int seen = 0, savedLevel = 0, savedLives = 0;
        bool savedLocked = false;
        const auto note = [&](const std::string& line) {
            const std::string mark = "walk: saved at line ";
            if (!line.starts_with(mark)) return;
            ++seen;
            savedLevel = std::stoi(line.substr(line.rfind(' ') + 1));
            const auto lives = line.find(" lives ");
            if (lives != std::string::npos) savedLives = std::stoi(line.substr(lives + 7));
            savedLocked = line.find(" locked 1 ") != std::string::npos;
        };
        {
            GameRun run(Walk("first_week"), data, offline, data / "walk.err");
            if (!run.Started()) return name + "the game does not start\n";
            while (seen < moment.savePoint)
                if (const auto line = run.Line(std::chrono::minutes(5)))
                    note(*line);
                else
                    break;
            const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(moment.delayMs);
            while (moment.delayMs > 0)
                if (const auto line = run.Line(std::chrono::duration_cast<std::chrono::milliseconds>(
                        until - std::chrono::steady_clock::now())))
                    note(*line);
                else
                    break;
            run.Kill();
            if (seen < moment.savePoint) return name + "the walk ended before the save point: " + run.Output();
        }
        GameRun again(Walk("restart_save"), data, offline, data / "restart.err");
        if (!again.Started() || again.Finish() != 0)
            return name + "the game started again fails: " + again.Output() + Contents(data / "restart.err");
        if (HasKeptAsideFile(data)) return name + "the save was unreadable and kept aside\n";
        const auto loaded = ReadDump(data / "loaded.save");
        const auto later = ReadDump(data / "later.save");
        if (!loaded || !later) return name + "the dumps were not written\n";
        std::string faults;
        if (LevelsWon(*loaded) < savedLevel)
            faults += name + std::to_string(LevelsWon(*loaded)) + " levels read back, " + std::to_string(savedLevel) +
                      " seen saved\n";
        if (LevelsWon(*later) != LevelsWon(*loaded)) faults += name + "the restarted game changed the levels won\n";
        // Only a gift the save did not record yet may come again.
        if (Field(*loaded, "userdata.firstInstall") == "1" &&
            Field(*later, "inventory.counts.Coin") != Field(*loaded, "inventory.counts.Coin"))
            faults += name + "the restarted game changed the coins: " + Differences(*loaded, *later);
        // A started game never leaves a life at stake: a run it did not finish has lost it.
        if (Field(*loaded, "lifesystemdata.lifeLock") != "0")
            faults += name + "a life is still at stake after the start\n";
        if (moment.inLevel) {
            if (!savedLocked) faults += name + "the level's start was saved without a life at stake\n";
            if (Field(*loaded, "lifesystemdata.count") != std::to_string(savedLives - 1))
                faults += name + "the start holds " + Field(*loaded, "lifesystemdata.count") + " lives after a kill " +
                          "with " + std::to_string(savedLives) + " and one at stake\n";
        }
        return faults;
    };
    // A few runs at a time: each is one single-threaded game. The long ones first, so the last batches are short.
    std::vector<int> order(moments.size());
    for (std::size_t index = 0; index < order.size(); ++index) order[index] = static_cast<int>(index);
    std::stable_sort(order.begin(), order.end(), [&moments](int first, int second) {
        return moments[static_cast<std::size_t>(first)].savePoint > moments[static_cast<std::size_t>(second)].savePoint;
    });
    std::string faults;
    constexpr int together = 5;
    for (std::size_t first = 0; first < order.size(); first += together) {
        std::vector<std::future<std::string>> runs;
        for (std::size_t at = first; at < std::min(first + together, order.size()); ++at)
            runs.push_back(std::async(std::launch::async, killAndRestart, order[at]));
        for (auto& run : runs) faults += run.get();
    }
    EXPECT_EQ(faults, "");
}

} // namespace
