/*
 * Turns command-line arguments into the settings of one level run, then plays that run and reports
 * on it. The caller passes each argument to Read and must look at the error flag after a true
 * result; RunAutoplay afterwards uses the collected fields. Problems go to err and the result line
 * to out, while the exit status tells whether the run and its files succeeded.
 */
#include "app/LevelCommand.h"

#include "game/autoplay/bots/AutoplayBot.h"
#include "game/board/levels/LevelFiles.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>

namespace KMatchThree {
namespace {

// The whole text must be consumed, so "12x", "+5", an empty text and a number too large for the
// type all give none.
std::optional<long long> WholeNumber(std::string_view text) {
    long long value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc{} || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace

bool LevelCommand::Read(const std::vector<std::string>& arguments, std::size_t& index, std::ostream& err) {
    const std::string& argument = arguments[index];
    const bool hasValue = index + 1 < arguments.size();
    // A failure still returns true: the argument was recognised, and only the error flag tells the
    // caller that its value was bad.
    const auto fail = [&](const std::string& message) {
        err << message << '\n';
        error = true;
        return true;
    };
    if (argument == "--fast") {
        // Does not turn autoplay on, because a level played by a person can be fast too.
        options.fast = true;
        return true;
    }
    if (argument == "--boosters") {
        options.boosters = true;
        autoplay = true;
        return true;
    }
    static const std::vector<std::string> valued = {"--level",     "--bot",    "--seed",
                                                    "--moves-out", "--replay", "--continue"};
    // Checked before the missing value, so that an unknown last argument is left to the caller
    // instead of being reported as lacking one.
    if (std::find(valued.begin(), valued.end(), argument) == valued.end()) return false;
    if (!hasValue) return fail(argument + " needs a value");
    const std::string value = arguments[++index];
    if (argument == "--level") {
        if (!Core::LevelFiles::IsSafeID(value))
            return fail("--level takes a level ID of letters, digits, \"-\" and \"_\", not " + value);
        level = value;
    } else if (argument == "--bot") {
        // The bot made here is thrown away; creating it only tests the name.
        if (!Autoplay::AutoplayBot::Create(value, 1)) return fail("--bot is first, random or greedy, not " + value);
        options.bot = value;
        autoplay = true;
    } else if (argument == "--seed") {
        const auto seed = WholeNumber(value);
        if (!seed) return fail("--seed needs a whole number, not " + value);
        options.seed = *seed;
    } else if (argument == "--moves-out") {
        movesOut = value;
        autoplay = true;
    } else if (argument == "--replay") {
        replay = value;
        autoplay = true;
    } else if (value == "yes" || value == "no") {
        options.acceptContinue = value == "yes";
    } else {
        return fail("--continue is yes or no, not " + value);
    }
    return true;
}

int LevelCommand::RunAutoplay(const std::shared_ptr<Core::LevelScriptBase>& script, std::ostream& out,
                              std::ostream& err) {
    if (!replay.empty()) {
        // A folder opens as a stream that reads nothing, and a FIFO would block the run.
        std::error_code error;
        std::ifstream file;
        // Anything but a regular file leaves the stream closed, and the next check reports it.
        if (std::filesystem::is_regular_file(replay, error)) file.open(replay, std::ios::binary);
        if (!file.is_open()) {
            err << "cannot read the moves file " << replay << '\n';
            return 1;
        }
        std::ostringstream text;
        text << file.rdbuf();
        try {
            options.replay = Autoplay::MovesFile::Read(text.str());
        } catch (const Autoplay::MovesFileError& error) {
            err << replay << ": " << error.what() << '\n';
            return 1;
        }
    }
    const Autoplay::AutoplayResult result = Autoplay::LevelAutoplay::Play(script, options);
    if (!result.stopReason.empty()) err << "the run stopped: " << result.stopReason << '\n';
    int status = result.ended ? 0 : 1;
    // The moves are written even when the run stopped early, so a partial game can be replayed.
    if (!movesOut.empty()) {
        std::ofstream file(movesOut, std::ios::binary | std::ios::trunc);
        file << Autoplay::MovesFile::Write(result.levelID, result.played);
        // Flushing before the test brings out buffered write errors; a file that failed to open is
        // caught here too, as its stream stays failed.
        if (!file.flush()) {
            err << "cannot write the moves file " << movesOut << '\n';
            status = 1;
        }
    }
    out << result.FinalLine() << std::endl;
    return status;
}

} // namespace KMatchThree
