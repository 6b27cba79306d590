#include "game/autoplay/launch/LevelLaunch.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "framework/core/behaviours/Behaviour.h"
#include "framework/core/camera/SpaceCamera.h"
#include "framework/core/contexts/LiveContext.h"
#include "framework/core/extensions/SameOwner.h"
#include "framework/core/input/TouchControl.h"
#include "framework/core/types/KindCast.h"
#include "framework/serialization/stores/Storage.h"
#include "framework/serialization/text/Serializator.h"
#include "framework/ui/pages/Page.h"
#include "game/board/events/PuzzleSimulation.h"
#include "game/board/field/Field.h"
#include "game/board/levels/LevelScriptBase.h"
#include "game/board/placement/UIAreaRect.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/Slots.h"
#include "game/gameplay/pipeline/LevelGameplay.h"
#include "game/levelscripts/space/PuzzleSpace.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <typeinfo>
#include <vector>

namespace KMatchThree::Autoplay {
namespace {

std::shared_ptr<Engine::Camera> SpaceCameraOf(const Korvane::Spaces::Space& space) {
    const auto item = space.context()->Get<Korvane::Spaces::SpaceCamera>();
    return item && Engine::IsAlive(item->camera) ? item->camera : nullptr;
}

// A board needs a screen area to be shown in; a level whose pages give none gets one over the middle
// of the camera's view, on the camera's object so that it goes with the level space.
void EnsureBoardArea(const Korvane::Spaces::Space& space) {
    if (!Korvane::Behaviour::GetAllByID<Core::UIAreaRect>(Core::UIAreaRect::behaviourID).empty()) return;
    const auto camera = SpaceCameraOf(space);
    if (!camera) return;
    const Engine::Rect area = LevelLaunch::BoardArea(*camera);
    const auto object = Engine::GameObject::CreateWithRectTransform("Board Area");
    object->transform()->SetParent(camera->transform(), false);
    const auto rect = std::static_pointer_cast<Engine::RectTransform>(object->transform());
    rect->SetSizeDelta({area.width, area.height});
    const Engine::Vector3 centre = camera->transform()->position();
    rect->SetPosition({area.center().x, area.center().y, centre.z + 1});
    auto placed = std::make_shared<Core::UIAreaRect>();
    placed->contextTag({Core::UIAreaRect::behaviourID});
    object->AddComponent(placed);
}

void BindBoard(const std::shared_ptr<Field>& field, Korvane::Spaces::Space& space) {
    const auto gameplay = std::dynamic_pointer_cast<Core::LevelGameplay>(field->gameplay);
    if (!gameplay || !gameplay->slots) return;
    for (const auto& [coordinate, slot] : gameplay->slots->all)
        if (slot) space.clickables.Set(slot);
}

// A content folder without the camera's template leaves the space camera without an engine camera,
// and the camera operator could not turn a finger into a board position: the camera gets a plain one
// under the space's root, before the operator that joins after it binds it.
void EnsureEngineCamera(Korvane::Spaces::SpaceCamera& item, const Korvane::Spaces::Space& space) {
    if (Engine::IsAlive(item.camera)) return;
    const auto object = Engine::GameObject::Create("Level Camera");
    if (space.root) object->transform()->SetParent(space.root, false);
    object->transform()->SetLocalPosition({0, 0, -10});
    item.camera = object->AddComponent<Engine::Camera>();
    item.camera->SetOrthographicSize(8);
    item.camera->SetBackgroundColor({0.09f, 0.11f, 0.2f, 1});
}

// The last few classes of entity that were neither a camera nor a board. Whether an entity is either depends on its
// class alone, and a board enters its pieces one class after another.
class PassedClasses {
public:
    bool Contains(const std::type_info& type) const { return std::find(kept.begin(), kept.end(), &type) != kept.end(); }
    void Add(const std::type_info& type) {
        kept[next] = &type;
        next = (next + 1) % kept.size();
    }

private:
    std::array<const std::type_info*, 4> kept{};
    std::size_t next = 0;
};

// Every board of the run plays in the chosen simulation, has a screen area and, once built, takes
// the run's input.
void WatchBoards(const std::shared_ptr<Korvane::Spaces::Space>& space, bool fast) {
    // The space's own event holds no strong reference to the space.
    const std::weak_ptr<Korvane::Spaces::Space> weakSpace = space;
    PassedClasses passed;
    space->onAddItem.Add([fast, weakSpace, passed](const std::shared_ptr<Korvane::GameEntity>& added) mutable {
        // Every piece a board enters passes here; only a camera or a board takes the space.
        if (!added || passed.Contains(typeid(*added))) return;
        if (const auto camera = Korvane::KindPointerCast<Korvane::Spaces::SpaceCamera>(added)) {
            if (const auto owner = weakSpace.lock()) EnsureEngineCamera(*camera, *owner);
            return;
        }
        const auto field = Korvane::KindPointerCast<Field>(added);
        if (!field) {
            passed.Add(typeid(*added));
            return;
        }
        const auto owner = weakSpace.lock();
        if (!owner) return;
        if (fast) field->SetSimulation(std::make_shared<Core::FastForwardSimulation>());
        EnsureBoardArea(*owner);
        owner->coroutine->Run(
            [](std::weak_ptr<Field> board, std::weak_ptr<Korvane::Spaces::Space> where) -> Korvane::Enumerator {
                while (true) {
                    const auto built = board.lock();
                    const auto target = where.lock();
                    if (!built || !built->IsAlive() || !target) co_return;
                    if (built->IsBuilt()) {
                        BindBoard(built, *target);
                        co_return;
                    }
                    co_yield nullptr;
                }
            }(field, weakSpace));
    });
}

} // namespace

std::shared_ptr<Field> OpenLevel::Board() const {
    if (!space || space->IsDestroyed()) return nullptr;
    const auto& context = space->context();
    // A board found before is still the first of its space while it lives there: boards that came since
    // stand after it, and the ones before it have gone.
    if (auto kept = foundBoard.lock();
        kept && Korvane::Extensions::SameOwner(foundIn, context) && kept->IsAlive() &&
        context->Contains(std::static_pointer_cast<Korvane::ContentManager::ILiveContexted>(kept)))
        return kept;
    const auto field = context->Get<KMatchThree::Field>();
    if (!field || !field->IsAlive()) return nullptr;
    foundBoard = field;
    foundIn = context;
    return field;
}

std::shared_ptr<Korvane::Controls::TouchControl> OpenLevel::Control() const {
    if (!space || space->IsDestroyed()) return nullptr;
    return space->context()->GetArgument<Korvane::Controls::TouchControl>();
}

std::shared_ptr<Engine::Camera> OpenLevel::Camera() const {
    return space && !space->IsDestroyed() ? SpaceCameraOf(*space) : nullptr;
}

std::shared_ptr<Core::LevelGameplay> OpenLevel::Gameplay() const {
    const auto field = Board();
    return field ? Korvane::KindPointerCast<Core::LevelGameplay>(field->gameplay) : nullptr;
}

const std::vector<std::string>& LevelLaunch::LevelPages() {
    static const std::vector<std::string> pages = {"Field", "LevelContinue", "LevelComplete", "LevelFailed"};
    return pages;
}

void LevelLaunch::InstallLevelPages() {
    // Every run asks, and the catalogue has the pages after the first: its text is written only when one is missing.
    std::vector<std::string> missing;
    for (const std::string& id : LevelPages())
        if (!Korvane::UI::Page::Get(id)) missing.push_back(id);
    if (missing.empty()) return;
    auto& shipped = Korvane::UI::Page::storage();
    std::string items;
    for (const auto& page : shipped.items())
        if (page) items += (items.empty() ? "" : ",") + Korvane::Serialization::Serializator::ToTextData(page);
    for (const std::string& id : missing)
        items += std::string(items.empty() ? "" : ",") + "{\"type\":\"Korvane.UI.Page\",\"ID\":\"" + id +
                 "\",\"defaultMode\":\"0\"}";
    auto storage = std::make_shared<Korvane::Serialization::Storage<Korvane::UI::Page>>();
    Korvane::Serialization::Serializator::FromTextData(
        *storage, "{\"type\":\"Korvane.Serialization.Storage<Korvane.UI.Page>\",\"items\":{" + items + "}}");
    storage->LoadFast();
    Korvane::UI::Page::SetStorage(storage);
}

OpenLevel LevelLaunch::Open(std::shared_ptr<Core::LevelScriptBase> script, bool fast) {
    OpenLevel level;
    level.script = script;
    Core::PuzzleSpace::Start(script);
    level.space = Core::PuzzleSpace::Current();
    if (!level.space) return level;
    WatchBoards(level.space, fast);
    return level;
}

void LevelLaunch::WatchEveryRun() {
    // A catch that never accepts stays for every space created later.
    Korvane::Spaces::Space::CatchSpace([](const std::shared_ptr<Korvane::Spaces::Space>& space) {
        if (std::dynamic_pointer_cast<Core::PuzzleSpace>(space)) WatchBoards(space, false);
        return false;
    });
}

void LevelLaunch::Watch(const std::shared_ptr<Korvane::Spaces::Space>& space, bool fast) {
    if (space) WatchBoards(space, fast);
}

Engine::Rect LevelLaunch::BoardArea(const Engine::Camera& camera) {
    const Engine::Vector3 centre = camera.transform()->position();
    const float height = camera.orthographicSize() * 2;
    const float width = height * camera.aspect();
    const Engine::Rect area{centre.x - width * 0.45f, centre.y - height * 0.32f, width * 0.9f, height * 0.6f};
    return area;
}

} // namespace KMatchThree::Autoplay
