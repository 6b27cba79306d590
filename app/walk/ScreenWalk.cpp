#include "app/walk/ScreenWalk.h"

#include "app/walk/LevelSteps.h"
#include "app/walk/SaveDump.h"

#include "framework/ui/advertising/StandInMobileAds.h"

#include "engine/display/Display.h"
#include "engine/input/Input.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/platform/ApplicationPaths.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/events/Raycaster.h"
#include "engine/ui/text/Label.h"
#include "framework/core/values/KRandom.h"
#include "framework/ui/App.h"
#include "framework/ui/UIRefresh.h"
#include "framework/ui/buttons/Button.h"
#include "framework/ui/pages/Page.h"
#include "game/autoplay/run/LevelAutoplay.h"
#include "game/board/levels/LevelScriptBase.h"
#include "game/levelscripts/space/PuzzleSpace.h"
#include "game/meta/clock/MetaClock.h"
#include "game/meta/clock/TimeSource.h"
#include "game/meta/levels/LevelManager.h"
#include "game/meta/lives/LifeSystem.h"
#include "game/meta/lives/LifeSystemData.h"
#include "game/meta/player/PlayerData.h"
#include "game/meta/shop/StoreCard.h"
#include "game/meta/shop/StoreGoodButton.h"
#include "game/meta/shop/StoreTicket.h"
#include "game/meta/store/Inventory.h"
#include "game/screens/boosters/InGameBoosterIcon.h"
#include "services/network/NetworkMgr.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <fstream>
#include <ostream>
#include <sstream>
#include <vector>

namespace KMatchThree {
namespace {

constexpr float frameStep = 1.0f / 60;

std::string CurrentPage() {
    const auto page = Korvane::UI::Page::GetCurrent();
    return page ? page->ID() : std::string();
}

std::optional<long long> Number(const std::string& text) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// "+1d", "+2h", "+30m", "+10s": a forward span of the clock.
std::optional<std::chrono::seconds> Span(const std::string& text) {
    if (text.size() < 3 || text.front() != '+') return std::nullopt;
    const auto count = Number(text.substr(1, text.size() - 2));
    if (!count || *count < 0) return std::nullopt;
    switch (text.back()) {
    case 'd':
        return std::chrono::seconds(*count * 86400);
    case 'h':
        return std::chrono::seconds(*count * 3600);
    case 'm':
        return std::chrono::seconds(*count * 60);
    case 's':
        return std::chrono::seconds(*count);
    default:
        return std::nullopt;
    }
}

// The topmost shown button that passes the test: later objects draw over earlier ones.
std::shared_ptr<Korvane::Button> FindButtonWhere(const std::function<bool(const Engine::GameObject&)>& test) {
    std::shared_ptr<Korvane::Button> found;
    for (const auto& root : Engine::Scene::RootObjects()) {
        if (!root) continue;
        for (const auto& button : root->GetComponentsInChildren<Korvane::Button>(false)) {
            const auto object = button->gameObject();
            if (object && object->activeInHierarchy() && test(*object)) found = button;
        }
    }
    return found;
}

std::shared_ptr<Korvane::Button> FindButton(const std::string& name) {
    return FindButtonWhere([&name](const Engine::GameObject& object) { return object.name() == name; });
}

// The button whose label reads the text.
std::shared_ptr<Korvane::Button> FindButtonByText(const std::string& text) {
    return FindButtonWhere([&text](const Engine::GameObject& object) {
        const auto label = object.GetComponentInChildren<Engine::UI::Label>(false);
        return label && label->text() == text;
    });
}

// Whether a shown label reads the text.
bool TextShown(const std::string& text) {
    for (const auto& root : Engine::Scene::RootObjects()) {
        if (!root || !root->activeInHierarchy()) continue;
        for (const auto& label : root->GetComponentsInChildren<Engine::UI::Label>(false))
            if (label->gameObject() && label->gameObject()->activeInHierarchy() && label->text() == text) return true;
    }
    return false;
}

/// The walk's clock as the lives' trusted clock: universal time is the wall clock the walk moves, and so is the
/// monotonic reading, so a jump of the walk's clock is time that really passed.
class WalkTime final : public Meta::TimeSource {
public:
    explicit WalkTime(Engine::WallClock::TimePoint first) : first(first) {}
    bool HasTime() const override { return true; }
    Korvane::DateTime UtcNow() const override { return Meta::MetaClock::UtcNow(); }
    std::chrono::steady_clock::time_point Monotonic() const override {
        return base + std::chrono::duration_cast<std::chrono::steady_clock::duration>(Engine::WallClock::Now() - first);
    }

private:
    Engine::WallClock::TimePoint first;
    // Near the device's reading, so a wait begun on the device clock ends about when it would have.
    std::chrono::steady_clock::time_point base = std::chrono::steady_clock::now();
};

// The booster bar's shown icon of that booster.
std::shared_ptr<Korvane::Button> FindBoosterButton(const std::string& boosterID) {
    std::shared_ptr<Korvane::Button> found;
    for (const auto& root : Engine::Scene::RootObjects()) {
        if (!root) continue;
        for (const auto& icon : root->GetComponentsInChildren<InGameBoosterIcon>(false)) {
            const auto object = icon->gameObject();
            if (object && object->activeInHierarchy() && icon->GetTransform(boosterID))
                if (const auto button = object->GetComponent<Korvane::Button>()) found = button;
        }
    }
    return found;
}

// The buy button of the shown store card or ticket that sells that pack.
std::shared_ptr<Korvane::Button> FindShopButton(const std::string& packID) {
    std::shared_ptr<Korvane::Button> found;
    for (const auto& root : Engine::Scene::RootObjects()) {
        if (!root) continue;
        for (const auto& card : root->GetComponentsInChildren<StoreCard>(false))
            if (card->storeID == packID)
                if (const auto body = card->gameObject()->GetComponent<Korvane::Store::StoreGoodButton>())
                    if (const auto button = body->buy.Get<Korvane::Button>(card->gameObject().get())) found = button;
        for (const auto& ticket : root->GetComponentsInChildren<StoreTicket>(false))
            if (ticket->storeID == packID)
                if (const auto button = ticket->freeButton.Get<Korvane::Button>(ticket->gameObject().get()))
                    found = button;
    }
    return found;
}

// The advert network this build ships with, whose settings a walk may change; none under another network.
std::shared_ptr<Korvane::Advertising::StandInMobileAds> StandInAdverts() {
    return std::dynamic_pointer_cast<Korvane::Advertising::StandInMobileAds>(
        Korvane::Advertising::MobileAds::Current());
}

// Whether the save store has written every change it was told of.
bool SaveWritten() {
    const auto store = Korvane::Core::App::data();
    return store && !store->IsDirty();
}

// Whether the save loop has looked at the last marked change and the game server has answered every request.
bool Uploaded() {
    const auto network = Services::NetworkMgr::Instance();
    return !Meta::PlayerData::isDirty() && (!network || network->InFlight() == 0);
}

std::string Joined(const std::vector<std::string>& words, std::size_t from) {
    std::string text;
    for (std::size_t index = from; index < words.size(); ++index) text += (text.empty() ? "" : " ") + words[index];
    return text;
}

// Whether an object of that name shows anywhere in the scene.
bool IsShown(const std::string& name) {
    for (const auto& root : Engine::Scene::RootObjects()) {
        if (!root || !root->activeInHierarchy()) continue;
        if (root->name() == name) return true;
        for (const auto& transform : root->GetComponentsInChildren<Engine::Transform>(false))
            if (transform->gameObject() && transform->gameObject()->name() == name) return true;
    }
    return false;
}

// Whether a full-screen advert is up: it covers every button until it closes.
bool AdvertShowing() {
    const auto ads = StandInAdverts();
    return ads && ads->showing();
}

// Whether the topmost thing under the point is the object or one of its children.
bool HitsObject(Engine::Vector2 point, const Engine::GameObject& object) {
    const auto hit = Engine::UI::Raycaster::RaycastTop(point);
    for (auto transform = hit.gameObject ? hit.gameObject->transform() : nullptr; transform;
         transform = transform->parent())
        if (transform->gameObject().get() == &object) return true;
    return false;
}

// A point of an object's canvas on the screen, in pixels from the bottom-left, as the pointer sees it.
Engine::Vector2 OnScreen(const Engine::GameObject& object, Engine::Vector3 world) {
    const auto canvas = object.GetComponentInParent<Engine::Canvas>(true);
    const auto camera =
        canvas && canvas->renderMode() != Engine::RenderMode::ScreenSpaceOverlay ? canvas->worldCamera() : nullptr;
    if (!camera) return {world.x, world.y};
    const Engine::Vector3 point = camera->WorldToScreenPoint(world);
    return {point.x, point.y};
}

// Where a part of the interface is on the screen, as the pointer sees it: the place is a fraction of the
// width and of the height from the bottom-left corner of its rectangle.
std::optional<Engine::Vector2> ScreenPoint(const Engine::GameObject& object, Engine::Vector2 place) {
    const auto rect = std::dynamic_pointer_cast<Engine::RectTransform>(object.transform());
    if (!rect) return std::nullopt;
    const auto corners = rect->GetWorldCorners();
    return OnScreen(object, corners[0] + Engine::Vector3{(corners[2].x - corners[0].x) * place.x,
                                                         (corners[2].y - corners[0].y) * place.y,
                                                         (corners[2].z - corners[0].z) * 0.5f});
}

// What a shown object of that name covers on the screen, its shown parts included (the last such object:
// later objects draw over earlier ones); none when nothing of that name shows.
std::optional<Engine::Rect> ScreenArea(const std::string& name) {
    std::shared_ptr<Engine::GameObject> found;
    for (const auto& root : Engine::Scene::RootObjects())
        if (root && root->activeInHierarchy())
            for (const auto& transform : root->GetComponentsInChildren<Engine::Transform>(false))
                if (transform->gameObject() && transform->gameObject()->name() == name) found = transform->gameObject();
    if (!found) return std::nullopt;
    std::vector<Engine::Vector3> points;
    for (const auto& transform : found->GetComponentsInChildren<Engine::Transform>(false))
        if (const auto rect = std::dynamic_pointer_cast<Engine::RectTransform>(transform))
            for (const Engine::Vector3& corner : rect->GetWorldCorners()) {
                const Engine::Vector2 point = OnScreen(*found, corner);
                points.push_back({point.x, point.y, 0});
            }
    if (points.empty()) return std::nullopt;
    return Engine::Rect::Enclosing(points);
}

} // namespace

ScreenWalk::ScreenWalk(std::vector<Step> walkSteps) : steps(std::move(walkSteps)) {
    // One walk, one game: the boards and the bots' draws start from the same seed every run.
    Korvane::Utilities::KRandom::main()->last(1);
    livesTime = std::make_shared<WalkTime>(clock.Now());
    ClockTheLives();
}

void ScreenWalk::ClockTheLives() {
    const auto lives = Korvane::Features::LifeSystem::Get();
    if (lives && lives->timeSource() != livesTime) lives->SetTimeSource(livesTime);
}

std::optional<std::string> ScreenWalk::Check(const Step& step) {
    const auto& w = step.words;
    if (LevelSteps::Knows(w)) return LevelSteps::Check(w);
    const auto is = [&w](std::size_t count, const char* first, const char* second = nullptr) {
        return w.size() == count && w[0] == first && (!second || w[1] == second);
    };
    if (is(3, "advert", "fill"))
        return w[2] == "on" || w[2] == "off" ? std::nullopt : std::optional<std::string>("fills on or off");
    if (w.size() >= 3 && (w[0] == "tap" || w[0] == "expect" || w[0] == "wait") && w[1] == "text") return std::nullopt;
    if (is(1, "back")) return std::nullopt;
    if (is(2, "tap") || is(3, "tap", "booster") || is(3, "tap", "shop") || is(2, "screenshot") ||
        is(3, "wait", "page") || is(3, "expect", "page") || is(3, "expect", "shown") || is(3, "expect", "hidden") ||
        is(4, "expect", "apart") || is(2, "wait", "saved") || is(2, "wait", "uploaded") || is(3, "save", "dump"))
        return std::nullopt;
    if (w.size() >= 3 && w[0] == "expect" && w[1] == "save") return std::nullopt;
    if (is(2, "play") || is(3, "play")) {
        if (w[1] != "greedy" && w[1] != "first" && w[1] != "random") return "the bots are greedy, first and random";
        if (w.size() == 2) return std::nullopt;
        // The other bots draw nothing.
        if (w[1] != "random") return "only the random bot takes a seed";
        return Number(w[2]) && *Number(w[2]) > 0
                   ? std::nullopt
                   : std::optional<std::string>("seeds the random bot with a positive whole number");
    }
    if (is(3, "give"))
        return Number(w[2]) && *Number(w[2]) > 0 ? std::nullopt
                                                 : std::optional<std::string>("gives a positive whole number");
    if (is(2, "frames") || is(3, "expect", "coins") || is(3, "expect", "level") || is(3, "expect", "lives"))
        return Number(w.back()) && *Number(w.back()) >= 0 ? std::nullopt
                                                          : std::optional<std::string>("needs a whole number");
    if (is(2, "clock")) return Span(w[1]) ? std::nullopt : std::optional<std::string>("takes +Nd, +Nh, +Nm or +Ns");
    if (is(3, "expect", "result"))
        return w[2] == "won" || w[2] == "failed" ? std::nullopt : std::optional<std::string>("won or failed");
    return "not a step";
}

std::unique_ptr<ScreenWalk> ScreenWalk::Read(const std::filesystem::path& file, std::ostream& errors) {
    std::ifstream input(file);
    if (!input) {
        errors << "the walk " << file.string() << " cannot be read\n";
        return nullptr;
    }
    std::vector<Step> steps;
    std::string text;
    for (int line = 1; std::getline(input, text); ++line) {
        Step step{line, text, {}};
        std::istringstream words(text);
        for (std::string word; words >> word;) step.words.push_back(word);
        if (step.words.empty() || step.words.front().starts_with('#')) continue;
        if (const auto fault = Check(step)) {
            errors << file.string() << ":" << line << ": " << text << ": " << *fault << '\n';
            return nullptr;
        }
        steps.push_back(std::move(step));
    }
    return std::make_unique<ScreenWalk>(std::move(steps));
}

int ScreenWalk::Run(std::ostream& out, std::ostream& errors) {
    for (const auto& step : steps) {
        std::string why;
        if (!Do(step, why, out)) {
            errors << "walk line " << step.line << " failed: " << step.text << ": " << why << '\n';
            return 1;
        }
    }
    out << "walk: " << steps.size() << " steps held\n";
    return 0;
}

void ScreenWalk::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        if (finger.Busy()) finger.Step();
        Engine::PlayerLoop::RunFrame(frameStep);
        clock.AdvanceSeconds(frameStep);
    }
}

bool ScreenWalk::FramesUntil(const std::function<bool()>& condition, int most) {
    for (int frame = 0; frame < most; ++frame) {
        if (condition()) return true;
        Frames(1);
    }
    return condition();
}

bool ScreenWalk::Do(const Step& step, std::string& why, std::ostream& out) {
    const auto& w = step.words;
    if (LevelSteps::Knows(w))
        return w[0] == "tap"
                   ? TapLevel(std::stoi(w[2]), why)
                   : LevelSteps::Do(
                         w, why, [this](const auto& condition, int most) { return FramesUntil(condition, most); },
                         waitFrameBound);
    if (w[0] == "tap" && w[1] == "text") {
        const std::string text = Joined(w, 2);
        return Tap([&text] { return FindButtonByText(text); }, "\"" + text + "\"", why);
    }
    if (w[0] == "tap" && w.size() == 3 && w[1] == "shop")
        return Tap([&w] { return FindShopButton(w[2]); }, "shop " + w[2], why);
    if (w[0] == "tap" && w.size() == 3) return Tap([&w] { return FindBoosterButton(w[2]); }, "booster " + w[2], why);
    if (w[0] == "advert") {
        const auto ads = StandInAdverts();
        why = "the adverts are not the stand-in's, whose fill a walk sets";
        if (!ads) return false;
        // Adverts already loaded stay ready; only the loads from here on answer with the new fill.
        ads->settings.fillRate = w[2] == "on" ? 1.0f : 0.0f;
        return true;
    }
    if (w[0] == "tap") return Tap([&w] { return FindButton(w[1]); }, w[1], why);
    if (w[0] == "save") {
        // Dumps sit beside the save they show.
        const auto file = Engine::ApplicationPaths::DataFolder() / w[2];
        why = "the save cannot be written to " + file.string();
        return SaveDump::Write(file);
    }
    if (w[0] == "screenshot") {
        why = "the picture " + w[1] + " cannot be written";
        return Engine::Display::SaveScreenshot(w[1]);
    }
    if (w[0] == "back") {
        // The device's back key, pressed and let go.
        Engine::Input::InjectKey(Engine::KeyCode::Escape, true);
        Frames(2);
        Engine::Input::InjectKey(Engine::KeyCode::Escape, false);
        Frames(2);
        return true;
    }
    if (w[0] == "frames") {
        Frames(static_cast<int>(*Number(w[1])));
        return true;
    }
    if (w[0] == "clock") {
        clock.Advance(*Span(w[1]));
        return true;
    }
    if (w[0] == "play") return Play(w[1], w.size() == 3 ? Number(w[2]) : std::nullopt, why, out);
    if (w[0] == "give") {
        const auto inventory = Meta::PlayerData::inventory();
        if (!inventory) {
            why = "there is no inventory";
            return false;
        }
        inventory->EarnItems(w[1], static_cast<std::int32_t>(*Number(w[2])));
        Meta::PlayerData::SetDirty();
        Korvane::UI::UIRefresh::Invoke();
        return true;
    }
    if (w[0] == "wait" && w[1] == "saved") {
        if (!FramesUntil(SaveWritten, waitFrameBound)) {
            why = "the save store still has unwritten changes after " + std::to_string(waitFrameBound) + " frames";
            return false;
        }
        // What the disk holds from here on: a run killed later must find at least this much.
        const auto inventory = Meta::PlayerData::inventory();
        const auto life = Meta::PlayerData::life();
        out << "walk: saved at line " << step.line << " coins " << (inventory ? inventory->GetItemCount("Coin") : 0)
            << " lives " << (life ? life->count : 0) << " locked " << (life && life->lifeLock ? 1 : 0) << " level "
            << ::LevelManager::lastLevelOrder() << std::endl;
        return true;
    }
    if (w[0] == "wait" && w[1] == "uploaded") {
        // The save loop looks once a minute of game time; the server's answer takes real time.
        constexpr int uploadFrameBound = 3 * waitFrameBound;
        if (FramesUntil(Uploaded, uploadFrameBound)) return true;
        why = "the save was not sent and answered within " + std::to_string(uploadFrameBound) + " frames";
        return false;
    }
    if (w[0] == "wait" && w[1] == "text") {
        // A notice shown behind something that takes real time (an advert, a server's answer) comes after no
        // fixed count of frames.
        const std::string text = Joined(w, 2);
        if (FramesUntil([&text] { return TextShown(text); }, waitFrameBound)) return true;
        why = "no shown text reads \"" + text + "\" after " + std::to_string(waitFrameBound) + " frames";
        return false;
    }
    if (w[0] == "wait") {
        if (FramesUntil([&w] { return CurrentPage() == w[2]; }, waitFrameBound)) return true;
        why = "the page is " + CurrentPage() + " after " + std::to_string(waitFrameBound) + " frames";
        return false;
    }
    // expect ...
    if (w[1] == "page") {
        why = "the page is " + CurrentPage();
        return CurrentPage() == w[2];
    }
    if (w[1] == "shown" || w[1] == "hidden") {
        const bool shown = IsShown(w[2]);
        why = w[2] + (shown ? " shows" : " does not show");
        return shown == (w[1] == "shown");
    }
    if (w[1] == "apart") {
        const auto first = ScreenArea(w[2]);
        const auto second = ScreenArea(w[3]);
        if (!first || !second) {
            why = (first ? w[3] : w[2]) + " does not show";
            return false;
        }
        // Rectangles that only touch along an edge leave each other whole.
        const float across = std::min(first->xMax(), second->xMax()) - std::max(first->xMin(), second->xMin());
        const float up = std::min(first->yMax(), second->yMax()) - std::max(first->yMin(), second->yMin());
        why = w[2] + " and " + w[3] + " overlap by " + std::to_string(static_cast<int>(std::max(0.0f, up))) +
              " pixels of height";
        return across <= 0.5f || up <= 0.5f;
    }
    if (w[1] == "save") {
        const auto fields = SaveDump::Live();
        const auto found = fields.find(w[2]);
        const std::string wanted = Joined(w, 3);
        why = found == fields.end() ? "the save has no field " + w[2] : w[2] + " is \"" + found->second + "\"";
        return found != fields.end() && found->second == wanted;
    }
    if (w[1] == "text") {
        const std::string text = Joined(w, 2);
        why = "no shown text reads \"" + text + "\"";
        return TextShown(text);
    }
    if (w[1] == "lives") {
        const auto lives = Korvane::Features::LifeSystem::Get();
        if (!lives) {
            why = "the game has no lives";
            return false;
        }
        why = "the player has " + std::to_string(lives->Count()) + " lives";
        return lives->Count() == *Number(w[2]);
    }
    if (w[1] == "coins") {
        const auto inventory = Meta::PlayerData::inventory();
        const long long coins = inventory ? inventory->GetItemCount("Coin") : 0;
        why = "the player has " + std::to_string(coins) + " coins";
        return coins == *Number(w[2]);
    }
    if (w[1] == "level") {
        const long long next = ::LevelManager::lastLevelOrder() + 1;
        why = "the next level is " + std::to_string(next);
        return next == *Number(w[2]);
    }
    why = lastWon ? (*lastWon ? "the level was won" : "the level was lost") : "no level was played";
    return lastWon && *lastWon == (w[2] == "won");
}

bool ScreenWalk::Tap(const std::function<std::shared_ptr<Korvane::Button>()>& find, const std::string& name,
                     std::string& why) {
    // A person waits until the button is there and nothing lies over it (a page coming in, an input
    // mask while the lobby's events run), then taps its middle.
    std::shared_ptr<Korvane::Button> button;
    std::optional<Engine::Vector2> point;
    const bool reachable = FramesUntil(
        [&find, &button, &point] {
            button = find();
            if (!button || !button->interactable() || Korvane::UI::Page::IsAnimating() || AdvertShowing()) return false;
            // The middle, else the first other part of the button that nothing covers, as a person taps
            // what shows of a button half under a banner.
            for (const Engine::Vector2 place :
                 {Engine::Vector2{0.5f, 0.5f}, Engine::Vector2{0.5f, 0.8f}, Engine::Vector2{0.5f, 0.2f},
                  Engine::Vector2{0.2f, 0.5f}, Engine::Vector2{0.8f, 0.5f}}) {
                point = ScreenPoint(*button->gameObject(), place);
                if (point && HitsObject(*point, *button->gameObject())) return true;
            }
            return false;
        },
        waitFrameBound);
    if (!reachable) {
        why = button ? "the button " + name + " cannot be reached on the page " + CurrentPage()
                     : "no shown button named " + name + " on the page " + CurrentPage();
        return false;
    }
    Press(*point);
    return true;
}

bool ScreenWalk::TapLevel(int level, std::string& why) {
    std::optional<Engine::Vector2> point;
    const bool reachable = FramesUntil(
        [level, &point] {
            point = LevelSteps::MapButtonPoint(level);
            return point && !Korvane::UI::Page::IsAnimating() && !AdvertShowing();
        },
        waitFrameBound);
    if (!reachable) {
        why = "no button of level " + std::to_string(level) + " shows on the map (the page is " + CurrentPage() + ")";
        return false;
    }
    Press(*point);
    return true;
}

void ScreenWalk::Press(Engine::Vector2 point) {
    finger.Tap(point);
    FramesUntil([this] { return !finger.Busy(); }, waitFrameBound);
    Frames(2);
}

bool ScreenWalk::Play(const std::string& bot, std::optional<long long> seed, std::string& why, std::ostream& out) {
    if (!FramesUntil([] { return CurrentPage() == "Field" && Core::PuzzleSpace::Current(); }, waitFrameBound)) {
        why = "no level is open (the page is " + CurrentPage() + ")";
        return false;
    }
    const auto space = Core::PuzzleSpace::Current();
    const auto script = space->context()->GetArgument<Core::LevelScriptBase>();
    Autoplay::AutoplayOptions options;
    options.bot = bot;
    // A joined run keeps the level's own board: the seed reaches only the bot's draws.
    options.seed = seed;
    Autoplay::LevelAutoplay autoplay(script, options);
    Autoplay::OpenLevel running;
    running.script = script;
    running.space = space;
    autoplay.Join(running);
    long long frames = 0;
    // The continue offer is the player's to answer: the bot stops there and the walk taps.
    const auto offered = [] { return CurrentPage() == "LevelContinue"; };
    while (frames < playFrameBound && !offered() && autoplay.BeforeFrame()) {
        Frames(1);
        ++frames;
    }
    if (offered()) {
        out << "level=" << (script && script->ID ? *script->ID : std::string()) << " continue offered" << std::endl;
        lastWon.reset();
        return true;
    }
    // Flushed: a watcher that kills the game reads how far the level went.
    out << autoplay.Result().FinalLine() << std::endl;
    if (!autoplay.Result().ended) {
        why = autoplay.Result().stopReason.empty() ? "the level did not end" : autoplay.Result().stopReason;
        return false;
    }
    lastWon = autoplay.Result().won;
    return true;
}

} // namespace KMatchThree
