#include "game/autoplay/launch/LevelLaunch.h"

#include "engine/display/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "framework/core/contexts/LiveContext.h"
#include "framework/core/input/TouchControl.h"
#include "framework/serialization/stores/Storage.h"
#include "framework/serialization/text/Serializator.h"
#include "framework/ui/pages/Page.h"
#include "game/board/content/LevelContent.h"
#include "game/board/events/PuzzleSimulation.h"
#include "game/board/field/Field.h"
#include "game/board/levels/LevelScriptBase.h"
#include "game/board/records/ContentInfo.h"
#include "game/board/run/PuzzleRun.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/Slots.h"
#include "game/gameplay/pipeline/LevelGameplay.h"
#include "game/levelscripts/pipeline/LevelScriptPipeline.h"

#include <algorithm>
#include <limits>

namespace KMatchThree::Autoplay {
namespace {

using Korvane::Serialization::ISerializableExtensions::Clone;

// The play mode's touch control has no camera operator to own it in a level run started here: the
// stories go to the play mode alone, and nothing pans or zooms.
class BoardTouchProvider final : public Korvane::Controls::ITouchControlProvider {
public:
    void Control(const Korvane::Controls::TouchStories&) override {}
    void OnReleaseControl() override {}
    bool IsAliveControls() override { return true; }
    bool IsControl() override { return true; }
    void ScrollControl(float) override {}
};

void BindBoard(const std::shared_ptr<Field>& field, const OpenLevel& level) {
    // TODO(issue-30): the field's Showing grows the board from scale 0 and places it.
    if (field->root && field->root->localScale().x == 0) field->root->SetLocalScale({1, 1, 1});
    const auto gameplay = std::dynamic_pointer_cast<Core::LevelGameplay>(field->gameplay);
    if (!gameplay) return;
    if (gameplay->slots)
        for (const auto& [coordinate, slot] : gameplay->slots->all)
            if (slot) level.space->clickables.Set(slot);
    gameplay->control = level.control;
    static_cast<Core::LevelGameplay&>(*gameplay).SetupControl(level.control);
    LevelLaunch::FrameBoard(level);
}

} // namespace

std::shared_ptr<Field> OpenLevel::Board() const {
    if (!space || space->IsDestroyed()) return nullptr;
    const auto field = space->context()->Get<KMatchThree::Field>();
    return field && field->IsAlive() ? field : nullptr;
}

std::shared_ptr<Core::LevelGameplay> OpenLevel::Gameplay() const {
    const auto field = Board();
    return field ? std::dynamic_pointer_cast<Core::LevelGameplay>(field->gameplay) : nullptr;
}

const std::vector<std::string>& LevelLaunch::LevelPages() {
    static const std::vector<std::string> pages = {"Field", "LevelContinue", "LevelComplete", "LevelFailed"};
    return pages;
}

void LevelLaunch::InstallLevelPages() {
    auto& shipped = Korvane::UI::Page::storage();
    std::string items;
    for (const auto& page : shipped.items())
        if (page) items += (items.empty() ? "" : ",") + Korvane::Serialization::Serializator::ToTextData(page);
    bool missing = false;
    for (const std::string& id : LevelPages()) {
        if (Korvane::UI::Page::Get(id)) continue;
        missing = true;
        items += std::string(items.empty() ? "" : ",") + "{\"type\":\"Korvane.UI.Page\",\"ID\":\"" + id +
                 "\",\"defaultMode\":\"0\"}";
    }
    if (!missing) return;
    auto storage = std::make_shared<Korvane::Serialization::Storage<Korvane::UI::Page>>();
    Korvane::Serialization::Serializator::FromTextData(
        *storage, "{\"type\":\"Korvane.Serialization.Storage<Korvane.UI.Page>\",\"items\":{" + items + "}}");
    storage->LoadFast();
    Korvane::UI::Page::SetStorage(storage);
}

OpenLevel LevelLaunch::Open(std::shared_ptr<Core::LevelScriptBase> script, bool fast) {
    OpenLevel level;
    level.script = script;
    Core::PuzzleRun::Reset();
    level.space = Korvane::Spaces::Space::Create<LevelRunSpace>();
    level.space->enabled(true);

    const auto cameraObject = Engine::GameObject::Create("Level Camera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    level.camera = cameraObject->AddComponent<Engine::Camera>();
    level.camera->SetOrthographicSize(8);
    level.camera->SetBackgroundColor({0.09f, 0.11f, 0.2f, 1});
    level.control = std::make_shared<Korvane::Controls::TouchControl>();
    level.control->controlCamera = level.camera;
    const auto provider = std::make_shared<BoardTouchProvider>();
    // The provider lives as long as the routine that asks it, which its capture keeps.
    level.space->coroutine->Run([](std::shared_ptr<Korvane::Controls::TouchControl> control,
                                   std::shared_ptr<BoardTouchProvider> owner) -> Korvane::Enumerator {
        Korvane::Enumerator loop = control->ControlRoutine(owner);
        co_yield loop;
    }(level.control, provider));

    // Every board of the run plays in the chosen simulation and takes the run's input once built. The
    // space's own event holds no strong reference to the space.
    const std::weak_ptr<Korvane::Spaces::Space> weakSpace = level.space;
    const auto control = level.control;
    const std::weak_ptr<Engine::Camera> camera = level.camera;
    level.space->onAddItem.Add([fast, weakSpace, control, camera](const std::shared_ptr<Korvane::GameEntity>& added) {
        const auto field = std::dynamic_pointer_cast<Field>(added);
        const auto space = weakSpace.lock();
        if (!field || !space) return;
        if (fast) field->SetSimulation(std::make_shared<Core::FastForwardSimulation>());
        space->coroutine->Run([](std::weak_ptr<Field> board, std::weak_ptr<Korvane::Spaces::Space> where,
                                 std::shared_ptr<Korvane::Controls::TouchControl> touch,
                                 std::weak_ptr<Engine::Camera> view) -> Korvane::Enumerator {
            while (true) {
                const auto built = board.lock();
                if (!built || !built->IsAlive()) co_return;
                if (built->IsBuilt()) {
                    OpenLevel run;
                    run.space = where.lock();
                    run.control = touch;
                    run.camera = view.lock();
                    if (run.space) BindBoard(built, run);
                    co_return;
                }
                co_yield nullptr;
            }
        }(field, weakSpace, control, camera));
    });

    auto pipeline = std::make_shared<Core::LevelScriptPipeline>();
    if (script->stars) pipeline->stars = Clone(script->stars);
    level.space->AddItem(pipeline);
    for (const auto& record : script->extensions) {
        if (!record || !record->Reference) continue;
        const auto extension = Clone(record->Reference);
        if (!extension) continue;
        extension->ApplyDesign(*record);
        level.space->AddItem(extension);
    }
    script->Launch(level.space->context());
    return level;
}

void LevelLaunch::FrameBoard(const OpenLevel& level) {
    const auto gameplay = level.Gameplay();
    if (!gameplay || !gameplay->slots || !level.camera) return;
    float left = std::numeric_limits<float>::max(), bottom = left;
    float right = std::numeric_limits<float>::lowest(), top = right;
    for (const auto& [coordinate, slot] : gameplay->slots->all) {
        if (!slot) continue;
        const Engine::Vector2 centre = level.space->clickables.GetWorldPoint(slot->position());
        left = std::min(left, centre.x);
        right = std::max(right, centre.x);
        bottom = std::min(bottom, centre.y);
        top = std::max(top, centre.y);
    }
    if (left > right) return;
    const float aspect = Engine::Screen::height() > 0 ? static_cast<float>(Engine::Screen::width()) /
                                                            static_cast<float>(Engine::Screen::height())
                                                      : 1.0f;
    // One slot of margin around the outer slots' centres, and room above and below for the goals.
    const float halfWidth = (right - left) / 2 + 1.0f;
    const float halfHeight = (top - bottom) / 2 + 1.0f;
    level.camera->SetOrthographicSize(std::max(halfHeight * 1.35f, halfWidth / aspect));
    level.camera->transform()->SetPosition({(left + right) / 2, (bottom + top) / 2, -10});
}

} // namespace KMatchThree::Autoplay
