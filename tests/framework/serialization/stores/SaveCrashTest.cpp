#include "tests/framework/serialization/StorageFixture.h"

#include <csignal>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace StorageTest;

class SaveCrashTest : public StorageFixture {
protected:
    // The child: loads the save, then changes and writes it as fast as it can, reporting the level
    // of every finished write through the pipe, until it is killed.
    [[noreturn]] void SaveForever(int report) {
        auto store = LoadedPlayer();
        auto progress = store->GetModule<ProgressModule>();
        // Pads the save so each write takes long enough to be cut in the middle.
        progress->name = std::string(64 * 1024, 'x');
        for (;;) {
            ++progress->level;
            progress->SetDirty();
            store->Flush();
            const char done = 1;
            if (::write(report, &done, 1) != 1) ::_exit(1);
        }
    }

    // The level of the save on disk, or -1 when the file does not read back whole.
    int LevelOnDisk() {
        const std::string text = PlayerText();
        if (text.empty()) return -1;
        const Reader reader(text);
        for (const auto& module : reader.ReadCollection<std::shared_ptr<GameData::Module>>("modules"))
            if (auto progress = std::dynamic_pointer_cast<ProgressModule>(module))
                return progress->name.size() == 64 * 1024 ? progress->level : -1;
        return -1;
    }
};

TEST_F(SaveCrashTest, AKilledSaverAlwaysLeavesAWholeSave) {
    std::random_device device;
    const unsigned seed = device();
    std::mt19937 random(seed);
    int previous = 0;
    for (int round = 0; round < 40; ++round) {
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            SaveForever(pipeEnds[1]);
        }
        ::close(pipeEnds[1]);
        // Wait for a random number of finished writes, then kill at a random instant of the next one.
        const int writes = std::uniform_int_distribution<int>(1, 4)(random);
        int acknowledged = 0;
        char done;
        while (acknowledged < writes && ::read(pipeEnds[0], &done, 1) == 1) ++acknowledged;
        volatile unsigned spin = 0;
        const unsigned spins = std::uniform_int_distribution<unsigned>(0, 2'000'000)(random);
        for (unsigned step = 0; step < spins; ++step) spin = spin + 1;
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        while (::read(pipeEnds[0], &done, 1) == 1) ++acknowledged;
        ::close(pipeEnds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended on its own, seed " << seed;

        const int level = LevelOnDisk();
        // Old or new: at least every acknowledged write, at most one more that finished unreported.
        ASSERT_GE(level, previous + acknowledged) << "round " << round << ", seed " << seed;
        ASSERT_LE(level, previous + acknowledged + 1) << "round " << round << ", seed " << seed;
        previous = level;
    }
}

} // namespace
