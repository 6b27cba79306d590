#pragma once

#include "engine/platform/WallClock.h"
#include "game/autoplay/run/Finger.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Korvane {
class Button;
} // namespace Korvane

namespace KMatchThree {

namespace Meta {
class TimeSource;
} // namespace Meta

/// A headless walk through the game's screens, one step a line: taps on named buttons through the
/// pointer, waits and checks of the current page, a bot playing the open level to its end or to the
/// continue offer (which the walk answers with a tap), a fake clock that the meta game reads, items
/// given as a purchase would, taps on the buy button of a store card or ticket by its pack ("tap shop
/// coins_gift"), the stand-in advert network's fill switched on or off ("advert fill off"), pictures of the screen,
/// checks of coins, of the next level and of the save's fields, dumps of the save, waits for the save's writing and
/// upload, checks that two shown parts of the screen ("expect apart BoosterBar Strip") lie clear of each other,
/// checks of the lives held ("expect lives 3") and of a shown text ("expect text No lives left") or waits for one
/// ("wait text No lives left"), taps on a button by
/// its text ("tap text OK") and the back key ("back"). The first step that does not hold ends the walk and names its
/// line. Every walk starts the main generator from one seed.
class ScreenWalk {
public:
    /// One line of a walk file.
    struct Step {
        int line = 0;
        std::string text;
        std::vector<std::string> words;
    };
    /// Frames a wait or a tap may take before it counts as failed.
    static constexpr int waitFrameBound = 3600;
    /// Frames the greedy bot may take for one level.
    static constexpr long long playFrameBound = 60000;

    /// Reads a walk file: blank lines and lines starting with "#" are skipped; none, with the reason
    /// written, when the file cannot be read or a line is not a step.
    static std::unique_ptr<ScreenWalk> Read(const std::filesystem::path& file, std::ostream& errors);
    /// Whether a line is a step the walk knows; the reason when it is not.
    static std::optional<std::string> Check(const Step& step);

    /// Runs the steps in order; 0 when all held, 1 at the first that did not (named on errors).
    int Run(std::ostream& out, std::ostream& errors);

    /// A walk of these steps, with its clock installed.
    explicit ScreenWalk(std::vector<Step> steps);

private:
    bool Do(const Step& step, std::string& why, std::ostream& out);
    void Frames(int count);
    bool FramesUntil(const std::function<bool()>& condition, int most);
    bool Tap(const std::function<std::shared_ptr<Korvane::Button>()>& find, const std::string& name, std::string& why);
    // The lives count on the walk's clock: a span it jumps is time that passed.
    void ClockTheLives();
    bool TapLevel(int level, std::string& why);
    void Press(Engine::Vector2 point);
    // The bot plays the open level; a seed starts the random bot's draws elsewhere than at 1.
    bool Play(const std::string& bot, std::optional<long long> seed, std::string& why, std::ostream& out);

    std::vector<Step> steps;
    /// The walk's first moment: 2027-03-01 09:00 UTC, a Monday morning at the start of a month, so that a week
    /// walked on any day plays the same season and the same days.
    static constexpr std::chrono::seconds start{1803891600};

    Engine::ManualWallClock clock{Engine::WallClock::TimePoint(start)};
    std::shared_ptr<Meta::TimeSource> livesTime;
    Autoplay::Finger finger;
    std::optional<bool> lastWon;
};

} // namespace KMatchThree
