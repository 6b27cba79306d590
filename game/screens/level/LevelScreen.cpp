#include "game/screens/level/LevelScreen.h"

#include "engine/input/Input.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/loop/Time.h"
#include "engine/platform/Debug.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/text/Label.h"
#include "framework/core/behaviours/Behaviour.h"
#include "framework/core/contexts/LiveContext.h"
#include "framework/core/extensions/TextFormat.h"
#include "framework/serialization/localization/Localization.h"
#include "framework/serialization/stores/TextData.h"
#include "framework/serialization/text/Serializator.h"
#include "framework/ui/buttons/Button.h"
#include "framework/ui/composed/ComposedPage.h"
#include "framework/ui/pages/Page.h"
#include "framework/ui/popups/PopupPage.h"
#include "game/board/field/Field.h"
#include "game/board/goals/LevelGoal.h"
#include "game/board/levels/Level.h"
#include "game/board/levels/LevelFileCheck.h"
#include "game/board/levels/LevelFiles.h"
#include "game/board/levels/LevelScriptBase.h"
#include "game/board/levels/LevelScriptOrdered.h"
#include "game/board/run/PuzzleRun.h"
#include "game/gameplay/boosters/BoosterScreens.h"
#include "game/gameplay/pipeline/LevelGameplay.h"
#include "game/gameplay/score/Score.h"
#include "game/gameplay/tasks/WaitTask.h"
#include "game/levelscripts/binder/GameBinder.h"
#include "game/levelscripts/guidedswap/HelperHand.h"
#include "game/levelscripts/highlight/HighlightPopup.h"
#include "game/levelscripts/space/PuzzleSpace.h"
#include "game/levelscripts/views/StarViews.h"
#include "game/meta/background/LevelBackground.h"
#include "game/render/marks/BoardMarks.h"
#include "game/screens/boosters/InGameBoosterContainer.h"

namespace KMatchThree {
namespace {

using Korvane::UI::Page;

std::string CurrentPage() {
    const auto page = Page::GetCurrent();
    return page ? page->ID() : std::string();
}

std::shared_ptr<Core::LevelScriptBase> LoadLevel(const std::string& id) {
    const auto file = Core::LevelFiles::LevelFile("LevelScriptOrdered", id);
    if (!file) return nullptr;
    const auto text =
        Korvane::Serialization::TextData::LoadText(*file, Korvane::Serialization::TextCatalog::StreamingAssets);
    if (!text || text->empty()) {
        Engine::Debug::LogError(*file + ": the level file is missing or empty");
        return nullptr;
    }
    // The same checks as every other way into a level: a damaged file would open a run that never
    // starts, so it is refused with its faults and the result card stays.
    return Core::LevelFileCheck::Read(*file, *text);
}

// The start card's line on how to play: the level's own text when its language file has one, else
// the text of its play mode.
std::string StartHint(const Core::LevelScriptBase& script) {
    using Korvane::Localizations::Localization;
    if (script.IsLocalized()) {
        const std::string key = script.GetFullLocalizationKey("hint");
        const std::string text = Localization::localized(key);
        if (text != key) return text;
    }
    const auto designs = script.GetDesigns();
    const std::string mode = designs.empty() || !designs.front() ? std::string() : designs.front()->gamePlay;
    return Localization::localized(std::string(LevelScreen::hintKeyFolder) +
                                   (mode.empty() ? "MatchThreeGameplay" : mode));
}

// The level's name in the player's language; a level the language files do not know (one made in the
// editor) keeps the name its file gives.
std::string ShownName(const Core::LevelScriptBase& script) {
    using Korvane::Localizations::Localization;
    if (script.ID) {
        const std::string key = std::string(LevelScreen::nameKeyFolder) + *script.ID;
        const std::string text = Localization::localized(key);
        if (text != key) return text;
    }
    return script.name;
}

} // namespace

LevelScreen::LevelScreen(std::shared_ptr<Core::LevelScriptBase> script, bool fastRun) : fast(fastRun) {
    if (BoardSketch::Wanted()) sketch = std::make_unique<BoardSketch>();
    // Above every layer of the board, the sketch's among them: the pages' cards cover the board.
    Engine::SortingLayer::Add("Hud");
    BuildInterface();
    Open(std::move(script));
    WatchLaterRuns();
    updateToken = Engine::PlayerLoop::Add(Engine::PlayerLoopPhase::LateUpdate, [this] { Update(); });
}

LevelScreen::LevelScreen() : following(true) {
    Engine::SortingLayer::Add("Hud");
    BuildInterface();
    updateToken = Engine::PlayerLoop::Add(Engine::PlayerLoopPhase::LateUpdate, [this] { Update(); });
}

// The end panels start the next runs themselves (play on the entry panel, retry, the next level):
// each gets the same care as the first, in the same simulation.
void LevelScreen::WatchLaterRuns() {
    const std::weak_ptr<bool> alive = watching;
    const std::weak_ptr<Korvane::Spaces::Space> first = level.space;
    const bool fastRun = fast;
    Korvane::Spaces::Space::CatchSpace([alive, first, fastRun](const std::shared_ptr<Korvane::Spaces::Space>& space) {
        if (alive.expired()) return true;
        if (space != first.lock() && std::dynamic_pointer_cast<Core::PuzzleSpace>(space))
            Autoplay::LevelLaunch::Watch(space, fastRun);
        return false;
    });
}

void LevelScreen::Follow() {
    const auto current = Core::PuzzleSpace::Current();
    if (current == level.space) return;
    still.Clear();
    marks.reset();
    if (screen.canvas) screen.canvas->SetWorldCamera(nullptr);
    level = {};
    level.space = current;
    shownPage.clear();
}

void LevelScreen::FollowScript() {
    if (level.script || !level.space) return;
    level.script = level.space->context()->GetArgument<Core::LevelScriptBase>();
    if (level.script) Describe();
}

LevelScreen::~LevelScreen() {
    Engine::PlayerLoop::Remove(updateToken);
    Core::GameBinder::levelActions() = previousActions;
    sketch.reset();
    Close();
    screen.Destroy();
}

const std::vector<std::string>& LevelScreen::PanelTemplates() {
    // The reward popups come last: the clear panel's chest and the daily reward open over every page, and
    // over the menu's screens too, whose canvas draws below this one; the composed popups (the lives'
    // notices) over everything. The boosters' buy popup serves the entry panel and the booster bar: without
    // it a booster held none of does nothing when tapped.
    static const std::vector<std::string> panels = {
        "FieldPanel",        "LoadingPanel",       "ShowGoalPanel",    "ContinuePanel",
        "GoalsReachedPanel", "LevelCompletePanel", "ReadyLevelPanel",  "TutorialPanel",
        "BuyBoosterPopup",   "PausePopup",         "DailyRewardPopup", "DailyRewardInfo",
        "DailyFreePopup",    "ChestRewardPopup",   "RewardPopup",      "ComposedPopup"};
    return panels;
}

std::optional<std::string> LevelScreen::NextLevelID(const std::string& id) {
    const auto text = Korvane::Serialization::TextData::LoadText(std::string(Core::LevelScriptOrderedPreviews::path),
                                                                 Korvane::Serialization::TextCatalog::StreamingAssets);
    if (!text) return std::nullopt;
    Core::LevelScriptOrderedPreviews catalogue;
    Korvane::Serialization::Serializator::FromTextData(catalogue, *text);
    for (std::size_t index = 0; index + 1 < catalogue.scripts.size(); ++index)
        if (catalogue.scripts[index] && catalogue.scripts[index]->ID == id && catalogue.scripts[index + 1])
            return catalogue.scripts[index + 1]->ID;
    return std::nullopt;
}

void LevelScreen::BuildInterface() {
    // The lives show where the player decides to play the level (again).
    screen = Screens::ScreenCanvas::Build("LevelInterface", PanelTemplates(),
                                          {{"ReadyLevelPanel/LivesSlot", "LifeBar"}}, "Hud");
    // In front of the level's camera, so the board's area is a rectangle of the board's world.
    screen.canvas->SetRenderMode(Engine::RenderMode::ScreenSpaceCamera);
    screen.canvas->SetPlaneDistance(5);
    // The tutorial's highlight points at a booster of the level's own bar, which the player then taps.
    const auto bars = screen.root->GetComponentsInChildren<InGameBoosterContainer>(true);
    if (!bars.empty())
        for (const auto& popup : screen.root->GetComponentsInChildren<HighlightPopup>(true))
            popup->container = bars.front();
    // The binder's own bindings of "Next" and "Restart" reach these panels too when its launch step
    // runs after they were made; they would start a second run beside this screen's. Both ways now
    // ask this screen, and asking twice asks once.
    previousActions = Core::GameBinder::levelActions();
    auto& actions = Core::GameBinder::levelActions();
    actions.next = [this] { pendingMove = true; };
    actions.restart = [this] { pendingMove = false; };
    Core::GameBinder::BindButtons("Restart", [this] { pendingMove = false; });
    Core::GameBinder::BindButtons("Next", [this] { pendingMove = true; });
    // The top bar's pause button: the level's sound switches and the way out of it.
    if (const auto pause = Part("FieldPanel/TopBar/Pause"))
        if (const auto button = pause->GetComponent<Korvane::Button>())
            button->SetAction([] {
                if (const auto popup = Korvane::PopupPages::PopupPage::ByID("PausePopup")) popup->Show();
            });
}

std::shared_ptr<Engine::GameObject> LevelScreen::Part(const std::string& path) const { return screen.Part(path); }

void LevelScreen::SetText(const std::string& path, const std::string& text) const {
    if (const auto object = Part(path))
        if (const auto label = object->GetComponent<Engine::UI::Label>()) label->SetText(text);
}

void LevelScreen::Open(std::shared_ptr<Core::LevelScriptBase> script) {
    if (const auto loading = Page::Get("Loading")) loading->Show(true);
    Autoplay::LevelLaunch::InstallLevelPages();
    level = Autoplay::LevelLaunch::Open(std::move(script), fast);
    shownPage.clear();
    Describe();
}

// The texts that depend on the level: its title and its start card's hint.
void LevelScreen::Describe() {
    const std::string name = level.script ? ShownName(*level.script) : std::string();
    const std::string id = level.script ? level.script->ID.value_or("") : std::string();
    const std::string title =
        Korvane::Extensions::TextFormat::Format(Korvane::Localizations::Localization::localized(levelTitleKey), id);
    SetText("FieldPanel/TopBar/Title", title + (name.empty() ? "" : " \u2014 " + name));
    if (level.script) SetText("ShowGoalPanel/Card/Hint", StartHint(*level.script));
}

void LevelScreen::Close() {
    still.Clear();
    marks.reset();
    // The level space's camera goes with the space.
    if (level.space && !level.space->IsDestroyed()) level.space->Destroy();
    if (screen.canvas) screen.canvas->SetWorldCamera(nullptr);
    level = {};
}

void LevelScreen::Go(bool next) {
    const auto script = level.script;
    if (!script || !script->ID) return;
    const std::optional<std::string> id = next ? NextLevelID(*script->ID) : script->ID;
    if (!id) return;
    const auto opened = LoadLevel(*id);
    if (!opened) return;
    Close();
    Open(opened);
}

void LevelScreen::Update() {
    // The runs after the first are started by the end panels; the screen shows whichever is current.
    Follow();
    FollowScript();
    if (pendingMove && !following) {
        const bool next = *pendingMove;
        pendingMove.reset();
        Go(next);
    }
    if (!level.space) return;
    // The back key leaves a running level as the pause popup's way out does, unless a popup already asks something.
    const auto popup = Korvane::ComposedPages::ComposedPage::ByID("Popup");
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Escape) && CurrentPage() == "Field" && (!popup || !popup->IsShown()))
        Core::PuzzleSpace::Leave();
    // The level space makes its camera once its launch has run, a frame after the level opens.
    if (screen.canvas && !screen.canvas->worldCamera())
        if (const auto camera = level.Camera()) screen.canvas->SetWorldCamera(camera);
    ShowBackground();
    const std::string page = CurrentPage();
    if (page != shownPage) {
        shownPage = page;
        // The language may still be loading when the level opens; by its start card it is there.
        if (page == "ShowGoal") Describe();
    }
    if (sketch) sketch->Draw(level);
    const auto board = level.Board();
    if (board && board->IsBuilt() && !marks) marks = std::make_unique<Core::BoardMarks>(board);
    chosen.Draw(level);
    KeepTheBoardInSight();
    HideTheGuideUnderPopups();
}

// The tutorial's hand is drawn in the world above the whole interface, so it points at the booster bar too; a
// popup opened over the level (the pause, a buy offer, the lose-life warning) would have it over its buttons. The
// booster's target prompt is the exception: the hand shows the player where to aim through it.
void LevelScreen::HideTheGuideUnderPopups() const {
    bool covered = false;
    if (const auto host = Korvane::ComposedPages::ComposedPage::ByID("Popup"); host && host->IsShown()) covered = true;
    if (!covered && screen.root)
        for (const auto& popup : screen.root->GetComponentsInChildren<Korvane::PopupPages::PopupPage>(true))
            if (popup->IsShown() && !std::dynamic_pointer_cast<Core::IBoosterUsePopup>(popup)) {
                covered = true;
                break;
            }
    for (const auto& hand : level.space->context()->GetAll<Core::HelperHand>())
        if (hand && hand->gameObject())
            for (const auto& renderer : hand->gameObject()->GetComponentsInChildren<Engine::Renderer>(true))
                if (renderer->enabled() == covered) renderer->SetEnabled(!covered);
}

// Behind the board, the map's picture of the place the level stands on. The space takes it along when it goes.
void LevelScreen::ShowBackground() {
    // Sized by the level's engine camera: the space's camera has no view of its own before that one exists.
    if (!level.script || !level.Camera() || backgroundShown.lock() == level.space) return;
    backgroundShown = level.space;
    auto background = std::make_shared<Core::LevelBackground>();
    background->info = Core::LevelBackground::For(*level.script);
    // Lowered by the level's height on the picture: the view shows about where its button stands, as far as
    // the picture still covers the view there.
    background->offset = background->info.offset;
    if (!background->info.name.empty()) level.space->AddItem(background);
}

// A won board is removed before its card comes in: its last picture stays in its place.
void LevelScreen::KeepTheBoardInSight() {
    const auto camera = level.Camera();
    if (!camera) return;
    const auto field = level.Board();
    const auto gameplay = level.Gameplay();
    if (field && (field->complete || (gameplay && gameplay->IsLevelComplete()))) {
        still.Take(*camera);
        return;
    }
    if (!field && CurrentPage() == "LevelComplete") still.Show(*camera);
}

} // namespace KMatchThree
