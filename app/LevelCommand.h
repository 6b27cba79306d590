#pragma once

#include "game/autoplay/run/LevelAutoplay.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace KMatchThree {

/// The command-line options that start a level: "--level ID" and how it is played without a person.
struct LevelCommand {
    /// The level to start; none runs the game without one.
    std::optional<std::string> level;
    /// Set by "--bot", "--replay" or their options: a bot plays, headless.
    bool autoplay = false;
    /// The bot's choices and the run's generators, simulation, limits and continue answer.
    Autoplay::AutoplayOptions options;
    /// Where the moves played are written; empty for nowhere.
    std::string movesOut;
    /// The moves file replayed; empty for none.
    std::string replay;

    /// Takes the option at the index (and its value, moving the index past it) when it is one of
    /// "--level", "--bot", "--seed", "--fast", "--moves-out", "--replay", "--continue"; returns false
    /// for any other argument. A bad value is reported on err and sets error.
    bool Read(const std::vector<std::string>& arguments, std::size_t& index, std::ostream& err);
    /// True after a bad value.
    bool error = false;

    /// Plays the script headless as the options say and prints the last line on out; the moves go to
    /// movesOut. 0 when the level was played to its end (won or lost), 1 when the run stopped before
    /// it or a file could not be read or written.
    int RunAutoplay(const std::shared_ptr<Core::LevelScriptBase>& script, std::ostream& out, std::ostream& err);
};

} // namespace KMatchThree
