/*
 * Follows a running level frame by frame: the labels are rewritten from the level's space, the
 * current page is watched for the end, and a mouse press after the end becomes a restart or the
 * next level. Open and Close exchange the run held in the level member, while the labels and the
 * frame hook live as long as the screen. Text is placed relative to the open level's camera, so
 * placing follows opening.
 */
#include "app/LevelScreen.h"

#include "engine/display/Screen.h"
#include "engine/input/Input.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/GameObject.h"
#include "framework/core/contexts/LiveContext.h"
#include "framework/serialization/stores/TextData.h"
#include "framework/serialization/text/Serializator.h"
#include "framework/ui/pages/Page.h"
#include "game/board/colors/ItemColorPalette.h"
#include "game/board/field/Field.h"
#include "game/board/goals/LevelGoal.h"
#include "game/board/levels/LevelFiles.h"
#include "game/board/levels/LevelScriptBase.h"
#include "game/board/levels/LevelScriptOrdered.h"
#include "game/board/run/PuzzleRun.h"
#include "game/gameplay/pipeline/LevelGameplay.h"
#include "game/gameplay/score/Score.h"
#include "game/gameplay/tasks/WaitTask.h"
#include "game/levelscripts/field/GoalCounts.h"
#include "game/levelscripts/goals/ColorCollectionGoal.h"
#include "game/levelscripts/goals/CombinationsGoal.h"
#include "game/levelscripts/limitations/LevelMovements.h"

namespace KMatchThree {
namespace {

// With no page open this gives an empty string, which matches none of the page names Update
// compares.
std::string CurrentPage() {
    const auto page = Korvane::UI::Page::GetCurrent();
    return page ? page->ID() : std::string();
}

// A count of 2 gives two filled stars and one hollow; counts outside 0 to 3 still give three
// characters.
std::string Stars(std::int32_t count) {
    std::string text;
    for (int star = 1; star <= 3; ++star) text += star <= count ? "\u2605" : "\u2606";
    return text;
}

// Gives null when the level has no file or its text is missing or empty, so callers need a single
// check.
std::shared_ptr<Core::LevelScriptBase> LoadLevel(const std::string& id) {
    const auto file = Core::LevelFiles::LevelFile("LevelScriptOrdered", id);
    if (!file) return nullptr;
    const auto text =
        Korvane::Serialization::TextData::LoadText(*file, Korvane::Serialization::TextCatalog::StreamingAssets);
    return text && !text->empty() ? Core::LevelScriptBase::LoadScript(*text, false) : nullptr;
}

} // namespace

LevelScreen::LevelScreen(std::shared_ptr<Core::LevelScriptBase> script, bool fastRun) : fast(fastRun) {
    Engine::SortingLayer::Add("Hud");
    title = Label("Title", 44);
    status = Label("Status", 36);
    result = Label("Result", 64);
    buttons = Label("Buttons", 44);
    if (BoardSketch::Wanted()) sketch = std::make_unique<BoardSketch>();
    // The labels must exist by now, because Open clears the result and button texts.
    Open(std::move(script));
    // The hook captures this object's address, which is why it is removed in the destructor and
    // why the class cannot be copied. It is added last, when everything Update reads is set up.
    updateToken = Engine::PlayerLoop::Add(Engine::PlayerLoopPhase::LateUpdate, [this] { Update(); });
}

LevelScreen::~LevelScreen() {
    // The hook goes first, so that no later frame calls Update on a screen being taken apart.
    Engine::PlayerLoop::Remove(updateToken);
    sketch.reset();
    Close();
    for (const auto& object : objects) Engine::GameObject::Destroy(object);
}

std::optional<std::string> LevelScreen::NextLevelID(const std::string& id) {
    const auto text = Korvane::Serialization::TextData::LoadText(std::string(Core::LevelScriptOrderedPreviews::path),
                                                                 Korvane::Serialization::TextCatalog::StreamingAssets);
    if (!text) return std::nullopt;
    Core::LevelScriptOrderedPreviews catalogue;
    Korvane::Serialization::Serializator::FromTextData(catalogue, *text);
    // Comparing index + 1 with the size leaves out the last entry and stays correct for an empty
    // catalogue, where size - 1 would wrap around. With levels 1, 2, 3, the ID "2" gives "3" and
    // "3" gives none.
    for (std::size_t index = 0; index + 1 < catalogue.scripts.size(); ++index)
        if (catalogue.scripts[index] && catalogue.scripts[index]->ID == id && catalogue.scripts[index + 1])
            return catalogue.scripts[index + 1]->ID;
    return std::nullopt;
}

void LevelScreen::Open(std::shared_ptr<Core::LevelScriptBase> script) {
    Autoplay::LevelLaunch::InstallLevelPages();
    level = Autoplay::LevelLaunch::Open(std::move(script), fast);
    // The won flag keeps its old value here; it is read only once a result is shown, and
    // ShowResult sets it before that.
    resultShown = false;
    result->SetText("");
    buttons->SetText("");
}

void LevelScreen::Close() {
    // The level space's camera goes with the space.
    if (level.space && !level.space->IsDestroyed()) level.space->Destroy();
    // Emptying the record also makes Update return early until another level is open.
    level = {};
}

std::shared_ptr<Engine::TextRenderer> LevelScreen::Label(const std::string& name, float size) {
    const auto object = Engine::GameObject::Create(name);
    // The list is what the destructor walks to destroy the labels, so every label has to be made
    // through this method.
    objects.push_back(object);
    const auto text = object->AddComponent<Engine::TextRenderer>();
    text->SetFontSize(static_cast<int>(size));
    text->SetColor({1, 1, 1, 1});
    text->SetSortingLayerName("Hud");
    return text;
}

// In the camera's view: x and y from -1 to 1 across it; the text's height a share of the view's width,
// so that a line fits a narrow screen.
void LevelScreen::Place(const std::shared_ptr<Engine::TextRenderer>& label, float x, float y, float share) const {
    const auto camera = level.Camera();
    // Without a camera the label stays where it was.
    if (!camera) return;
    const auto centre = camera->transform()->position();
    const float height = camera->orthographicSize();
    const float width = height * camera->aspect();
    // The wanted height in world units is share * 2 * width, and the font size divided by it gives
    // the scale. With an orthographic size of 8 and an aspect of 0.5625, width is 4.5; a share of
    // 0.07 is 0.63 units, so a font size of 44 needs about 70 pixels per unit.
    label->SetPixelsPerUnit(static_cast<float>(label->fontSize()) / (share * 2 * width));
    label->transform()->SetPosition({centre.x + x * width, centre.y + y * height, 0});
}

void LevelScreen::ShowHud() {
    const auto score = level.space ? level.space->context()->Get<Core::Score>() : nullptr;
    const auto movements = level.space ? level.space->context()->Get<Core::LevelMovements>() : nullptr;
    const std::string name = level.script ? level.script->name : std::string();
    title->SetText("Level " + level.script->ID.value_or("") + (name.empty() ? "" : " \u2014 " + name));
    // A level without a movement limit shows the infinity sign.
    std::string line = "Moves " + (movements ? std::to_string(movements->movesLeft) : std::string("\u221e"));
    line += "   Score " + std::to_string(score ? score->value : 0) + "   " + Stars(score ? score->StarCount() : 0);
    status->SetText(line);

    std::size_t shown = 0;
    const auto gameplay = level.Gameplay();
    if (const auto field = level.Board()) {
        const auto all = field->fieldContext->GetAll<Core::LevelGoal>();
        for (const auto& goal : all) {
            // Goal labels are made when first needed and reused by later levels, so the list grows
            // to the largest number of goals met so far.
            if (goals.size() <= shown) goals.push_back(Label("Goal", 36));
            const auto label = goals[shown++];
            // Null for a goal that keeps no count; such a goal shows just its caption until it is
            // complete.
            const auto* counter = dynamic_cast<const Core::IGoalCounter*>(goal.get());
            std::string piece = "Goal ";
            Engine::Color tint{1, 1, 1, 1};
            if (const auto colour = std::dynamic_pointer_cast<Core::ColorCollectionGoal>(goal)) {
                piece = "\u25CF ";
                if (gameplay && gameplay->colorPalette) tint = gameplay->colorPalette->Get(colour->colorInfo.ID);
            } else if (std::dynamic_pointer_cast<Core::CombinationsGoal>(goal)) {
                piece = "Matches ";
            }
            label->SetText(piece + (goal->IsComplete() ? "\u2714"
                                    : counter          ? std::to_string(counter->GetCounterIntValue())
                                                       : ""));
            // Set for every goal, white included, because a reused label may still carry another
            // goal's tint.
            label->SetColor(tint);
            // The index is shown - 1, as the counter has already moved on. Three goals land at
            // -0.6, 0 and 0.6; a single goal is centred, which also avoids dividing by zero.
            const float across = all.size() > 1
                                     ? -0.6f + 1.2f * static_cast<float>(shown - 1) / static_cast<float>(all.size() - 1)
                                     : 0.0f;
            Place(label, across, 0.76f, 0.06f);
        }
    }
    // Labels left over from a level with more goals are blanked, not destroyed.
    for (std::size_t index = shown; index < goals.size(); ++index) goals[index]->SetText("");
    Place(title, 0, 0.92f, 0.07f);
    Place(status, 0, 0.84f, 0.06f);
}

void LevelScreen::ShowResult(bool levelWon) {
    resultShown = true;
    won = levelWon;
    result->SetText(won ? "Level complete!" : "Out of moves");
    // The catalogue is read and parsed for this, so it is done once when the result appears and
    // not with the per-frame texts.
    const bool hasNext = level.script && level.script->ID && NextLevelID(*level.script->ID);
    buttons->SetText(std::string("[ Restart ]") + (won && hasNext ? "        [ Next level ]" : ""));
    Place(result, 0, 0.1f, 0.1f);
    Place(buttons, 0, -0.1f, 0.06f);
}

void LevelScreen::Click(Engine::Vector2 screen) {
    const float middle = static_cast<float>(Engine::Screen::height()) / 2;
    // Only a band just below the middle counts as the buttons. On a screen 1920 high it runs from
    // 576 to 960, and the button text, placed at -0.1 of the half height, is centred at 864.
    if (screen.y > middle || screen.y < middle * 0.6f) return;
    const auto script = level.script;
    if (!script || !script->ID) return;
    std::optional<std::string> id = *script->ID;
    // After a win the right half means the next level and the left half a restart; after a loss
    // the whole width restarts.
    if (won && screen.x > static_cast<float>(Engine::Screen::width()) / 2) id = NextLevelID(*script->ID);
    if (!id) return;
    // The new script is loaded before the old level is closed, so a failed load leaves the
    // finished level and its result on the screen.
    const auto next = LoadLevel(*id);
    if (!next) return;
    Close();
    Open(next);
}

void LevelScreen::Update() {
    if (!level.space) return;
    const std::string page = CurrentPage();
    // The flag lets the result be built once per level, although the end page stays current for
    // many frames.
    if (!resultShown && (page == "LevelComplete" || page == "LevelFailed")) ShowResult(page == "LevelComplete");
    if (page == "LevelContinue") {
        // The continue offer is a screen of its own that does not exist yet: the level is lost.
        Core::PuzzleRun::continueCount = -1;
        // The page name was read at the top of this frame, so a change of page made here is
        // noticed on the next one.
        if (const auto field = Korvane::UI::Page::Get("Field")) field->Show(false);
        if (const auto gameplay = level.Gameplay()) gameplay->NextTask<Core::WaitTask>();
    }
    ShowHud();
    if (sketch) sketch->Draw(level);
    if (resultShown && Engine::Input::GetMouseButtonDown(0)) {
        const Engine::Vector3 mouse = Engine::Input::mousePosition();
        Click({mouse.x, mouse.y});
    }
}

} // namespace KMatchThree
