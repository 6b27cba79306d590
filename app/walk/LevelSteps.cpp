/*
 * Carries out the level-related steps of a scripted walk. Each step arrives as a list of words:
 * Knows claims it, Check judges its form and Do runs it, so Check has to accept a step before Do
 * sees it. Star and chest checks run frames through the caller's FramesUntil until the clear panel
 * settles, while entry and episode checks look once at the present frame. These checks put what
 * they saw into why even when they hold. A level tap does not go through Do: MapButtonPoint finds
 * the point and the caller presses it.
 */
#include "app/walk/LevelSteps.h"

#include "app/MapCommand.h"
#include "engine/display/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/events/Raycaster.h"
#include "engine/ui/sprites/Image.h"
#include "engine/ui/text/Label.h"
#include "framework/core/camera/SpaceCamera.h"
#include "framework/core/contexts/LiveContext.h"
#include "framework/core/spaces/Space.h"
#include "framework/ui/UIRefresh.h"
#include "framework/ui/pages/Page.h"
#include "game/board/levels/LevelScriptBase.h"
#include "game/board/levels/LevelScriptOrdered.h"
#include "game/levelscripts/views/StarViews.h"
#include "game/meta/map/LevelButton.h"
#include "game/meta/map/LevelMap.h"
#include "game/meta/map/LevelMapSpace.h"
#include "game/meta/player/PlayerData.h"
#include "game/screens/boosters/ReadyLevel.h"
#include "game/screens/episodes/EpisodeContainer.h"
#include "game/screens/episodes/EpisodePopup.h"
#include "game/screens/levelend/ClearChestGauge.h"
#include "game/screens/levelend/ClearLevel.h"

#include <charconv>
#include <cmath>

namespace KMatchThree {
namespace {

// The entire text must be a number that fits an int and is not negative: "12" gives 12, while an
// empty text, "12a", "+3", "-1" and an overflowing number give none.
std::optional<int> Whole(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

// "8/12": the step and the steps of the chest's stage.
std::optional<std::pair<int, int>> Stage(const std::string& text) {
    // Only the first slash splits, so "8/12/3" leaves "12/3" for Whole, which refuses it.
    const auto slash = text.find('/');
    if (slash == std::string::npos) return std::nullopt;
    const auto step = Whole(text.substr(0, slash));
    const auto steps = Whole(text.substr(slash + 1));
    // Callers divide by the second number, so zero is refused here. "0/12" and "12/12" pass,
    // "13/12" does not.
    if (!step || !steps || *steps == 0 || *step > *steps) return std::nullopt;
    return std::pair{*step, *steps};
}

// Returns the first panel that is active in the hierarchy, or null when there is none.
std::shared_ptr<ClearLevel> ShownClearPanel() {
    for (const auto& panel : Korvane::Behaviour::GetAll<ClearLevel>())
        if (panel->gameObject() && panel->gameObject()->activeInHierarchy()) return panel;
    return nullptr;
}

int ShownStars(const ClearLevel& panel) {
    int shown = 0;
    // A star counts by its own switch, activeSelf, whatever the state of its parents.
    for (const auto& star : panel.gameObject()->GetComponentsInChildren<Core::CompleteStar>(true))
        if (star->gameObject() && star->gameObject()->activeSelf()) ++shown;
    return shown;
}

// With no current page the result is empty, so comparing it with a page's name simply fails.
std::string PageNow() {
    const auto page = Korvane::UI::Page::GetCurrent();
    return page ? page->ID() : std::string();
}

// The clear panel once its stars, gauge and chest have played: the star routine holds its input mask
// until then.
std::shared_ptr<ClearLevel> SettledClearPanel(std::string& why, const LevelSteps::FramesUntil& until, int most) {
    std::shared_ptr<ClearLevel> panel;
    // The condition looks the panel up afresh on each call, so after a timeout the variable tells
    // the two failures apart: set means it was still animating, null means none was showing at the
    // last look.
    const bool settled = until(
        [&panel] {
            panel = ShownClearPanel();
            return panel && !panel->IsAnimating();
        },
        most);
    if (!settled)
        why = panel ? "the clear panel is still playing" : "no clear panel shows (the page is " + PageNow() + ")";
    return settled ? panel : nullptr;
}

bool ExpectChest(const std::vector<std::string>& w, std::string& why, const LevelSteps::FramesUntil& until, int most) {
    const auto panel = SettledClearPanel(why, until, most);
    if (!panel) return false;
    // Check has already parsed this same word, so the optional holds a value and steps is not
    // zero.
    const auto [step, steps] = *Stage(w[2]);
    const auto count = panel->Part("Card/Chest/Count");
    const auto label = count ? count->GetComponent<Engine::UI::Label>() : nullptr;
    const std::string text = label ? label->text() : std::string();
    const auto opened = panel->Part("Card/Chest/Opened");
    const auto closed = panel->Part("Card/Chest/Closed");
    // Open needs the Opened part switched on and the Closed part missing or switched off; with
    // both on, the chest counts as closed.
    const bool open = opened && opened->activeSelf() && !(closed && closed->activeSelf());
    // The gauge grows in proportion to the step: "8/12" expects two thirds of fullWidth.
    const float width = ClearChestGauge::fullWidth * static_cast<float>(step) / static_cast<float>(steps);
    why = "the chest shows \"" + text + "\", " + (open ? "open" : "closed") + ", its gauge " +
          std::to_string(panel->GaugeWidth()) + " wide";
    // The label has spaces around its slash, so the step's "8/12" must read "8 / 12". The gauge is
    // compared with a tolerance because the width is a rounded float.
    return text == std::to_string(step) + " / " + std::to_string(steps) && open == (w[3] == "open") &&
           std::fabs(panel->GaugeWidth() - width) < 0.01f;
}

// A row of the shown episode list: its clear count and its gauge.
bool ExpectEpisode(const std::vector<std::string>& w, std::string& why) {
    // Episodes count from 1 in the step but rows are indexed from 0, so episode 3 looks for index
    // 2.
    const int number = *Whole(w[2]);
    const auto [cleared, count] = *Stage(w[3]);
    // The first active list decides the result: if it lacks the row, the step fails without trying
    // another list.
    for (const auto& list : Korvane::Behaviour::GetAll<EpisodePopup>()) {
        if (!list->gameObject() || !list->gameObject()->activeInHierarchy()) continue;
        for (const auto& row : list->episodeList) {
            if (!row || row->index != number - 1 || !row->gameObject() || !row->gameObject()->activeInHierarchy())
                continue;
            const std::string text = row->labClearCount ? row->labClearCount->text() : std::string();
            // A missing gauge reads as -1, which can never match, since the wanted fraction lies
            // between 0 and 1.
            const float fill = row->progressGauge ? row->progressGauge->fillAmount() : -1.0f;
            why = "episode " + std::to_string(number) + " shows \"" + text + "\", its gauge " + std::to_string(fill) +
                  " full";
            // For "5/20" the label must read "5 / 20" and the fill must be within 0.001 of 0.25.
            return text == std::to_string(cleared) + " / " + std::to_string(count) &&
                   std::fabs(fill - static_cast<float>(cleared) / static_cast<float>(count)) < 0.001f;
        }
        why = "the episode list has no row " + std::to_string(number) + " (it has " +
              std::to_string(list->episodeList.size()) + ")";
        return false;
    }
    why = "no episode list shows (the page is " + PageNow() + ")";
    return false;
}

} // namespace

// Each size test guards the index after it, so short or empty lists are refused without reading
// past the end. Only the leading words count, which lets a malformed "expect stars" reach Check
// and get its specific message.
bool LevelSteps::Knows(const std::vector<std::string>& w) {
    return (w.size() >= 1 && w[0] == "progress") || (w.size() >= 2 && w[0] == "tap" && w[1] == "level") ||
           (w.size() >= 2 && w[0] == "expect" &&
            (w[1] == "entry" || w[1] == "stars" || w[1] == "chest" || w[1] == "episode"));
}

// Reads the first words without testing the size, so call it only for words that Knows accepts.
std::optional<std::string> LevelSteps::Check(const std::vector<std::string>& w) {
    if (w[0] == "progress")
        return w.size() == 2 && MapCommand::ReadProgress(w[1])
                   ? std::nullopt
                   : std::optional<std::string>("takes LEVELS:STARS, stars 0 to 3");
    if (w[1] == "chest")
        return w.size() == 4 && Stage(w[2]) && (w[3] == "open" || w[3] == "closed")
                   ? std::nullopt
                   : std::optional<std::string>("takes STEP/STEPS and open or closed");
    if (w[1] == "episode")
        return w.size() == 4 && Whole(w[2]) && *Whole(w[2]) > 0 && Stage(w[3])
                   ? std::nullopt
                   : std::optional<std::string>("takes an episode number and CLEARED/LEVELS");
    if (w[1] == "stars")
        return w.size() == 3 && Whole(w[2]) && *Whole(w[2]) <= 3 ? std::nullopt
                                                                 : std::optional<std::string>("takes 0 to 3 stars");
    // Left over here are "tap level" and "expect entry", whose levels count from 1.
    return w.size() == 3 && Whole(w[2]) && *Whole(w[2]) > 0 ? std::nullopt
                                                            : std::optional<std::string>("takes a level number");
}

// Returns none for any obstacle without saying which, so a caller can ask again every frame until
// the button is reachable.
std::optional<Engine::Vector2> LevelSteps::MapButtonPoint(int level) {
    if (PageNow() != "Map") return std::nullopt;
    for (const auto& space : Korvane::Spaces::Space::all()) {
        const auto map = std::dynamic_pointer_cast<Core::LevelMapSpace>(space);
        // Any link from the space to its camera may be absent, and such a space is skipped.
        const auto camera = map && map->levelMap && map->levelMap->camera ? map->levelMap->camera->camera : nullptr;
        if (!camera || !map->context()) continue;
        for (const auto& button : map->context()->GetAll<Seasons::LevelButton>()) {
            if (!button->level || button->level->order != level) continue;
            const Engine::Vector2 world = button->position();
            const Engine::Vector3 screen = camera->WorldToScreenPoint({world.x, world.y, 0});
            const Engine::Vector2 point{screen.x, screen.y};
            // The lower edges are inside and the upper ones outside: on a screen 1080 wide, x = 0
            // counts and x = 1080 does not.
            const bool onScreen = point.x >= 0 && point.y >= 0 &&
                                  point.x < static_cast<float>(Engine::Screen::width()) &&
                                  point.y < static_cast<float>(Engine::Screen::height());
            // A finger on a part of the interface presses that part, not the map under it.
            if (onScreen && !Engine::UI::Raycaster::RaycastTop(point).gameObject) return point;
        }
    }
    return std::nullopt;
}

bool LevelSteps::Do(const std::vector<std::string>& w, std::string& why, const FramesUntil& until, int most) {
    if (w[0] == "progress") {
        // The progress is recorded before the refresh is invoked, so whatever redraws then can
        // read the new state.
        MapCommand::Record(*MapCommand::ReadProgress(w[1]));
        Meta::PlayerData::SetDirty();
        Korvane::UI::UIRefresh::Invoke();
        return true;
    }
    if (w[1] == "episode") return ExpectEpisode(w, why);
    const int number = *Whole(w[2]);
    if (w[1] == "entry") {
        // An active panel without a selected level is passed over, and the first one that has a
        // level decides.
        for (const auto& panel : ReadyLevel::All())
            if (panel->gameObject() && panel->gameObject()->activeInHierarchy() && panel->selectedLevel) {
                why = "the entry panel shows level " + std::to_string(panel->selectedLevel->order);
                return panel->selectedLevel->order == number;
            }
        why = "no entry panel shows (the page is " + PageNow() + ")";
        return false;
    }
    if (w[1] == "stars") {
        // On failure SettledClearPanel has already filled why, so the null is simply passed on as
        // false.
        const auto panel = SettledClearPanel(why, until, most);
        if (!panel) return false;
        const int shown = ShownStars(*panel);
        why = "the clear panel shows " + std::to_string(shown) + " stars";
        return shown == number;
    }
    return ExpectChest(w, why, until, most);
}

} // namespace KMatchThree
