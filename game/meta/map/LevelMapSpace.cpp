/*
 * Builds the space that shows one level map and runs the way into it from a button. The button's
 * routine writes the wanted id to a static string, shows the loading page, asks for the space and
 * polls until it exists and is idle, then shows the map page. The space's build reads the same
 * string to pick its catalogue entry, so the id has to be stored before the space is requested.
 * Apart from that path, an installed hook colours a level's field from the map whose world the
 * level belongs to.
 */
#include "game/meta/map/LevelMapSpace.h"

#include "engine/scene/FieldValues.h"
#include "framework/core/camera/CameraOperator.h"
#include "framework/core/camera/SpaceCamera.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/serialization/text/Serializator.h"
#include "framework/ui/buttons/Button.h"
#include "framework/ui/pages/Page.h"
#include "game/board/levels/LevelScriptOrdered.h"
#include "game/board/levels/LevelWorld.h"
#include "game/levelscripts/space/PuzzleSpaceLink.h"
#include "game/meta/map/LevelMap.h"

#include <algorithm>

namespace KMatchThree::Core {

using Korvane::Enumerator;
using Korvane::UI::Page;
using Seasons::LevelMap;

std::string& LevelMapSpace::nextLevelMapID() {
    static std::string id;
    return id;
}

// An id the catalogue lacks falls back to its first entry; with no entry at all the build ends
// with only the camera in the space. The entry is cloned, so the space holds its own map beside
// the catalogue's. The map comes before the operator because the limiter is made from it.
Enumerator LevelMapSpace::Complete() {
    camera = std::make_shared<Korvane::Spaces::SpaceCamera>();
    AddItem(camera);
    co_yield nullptr;
    auto& catalogue = LevelMap::storage();
    auto entry = catalogue.GetItem<LevelMap>([](const LevelMap& map) { return map.ID() == nextLevelMapID(); });
    if (!entry && !catalogue.items().empty()) entry = catalogue.items().front();
    if (!entry) co_return;
    levelMap = Korvane::Serialization::ISerializableExtensions::Clone(entry);
    if (!levelMap) co_return;
    AddItem(levelMap);
    auto cameraOperator = std::make_shared<Korvane::Spaces::CameraOperator>();
    cameraOperator->allowToRotate = false;
    cameraOperator->allowToZoom = false;
    cameraOperator->allowToMove = true;
    cameraOperator->limiter(std::make_shared<LevelMap::CameraLimiter>(*levelMap));
    AddItem(cameraOperator);
    levelMap->ShowCurrentLevel();
}

void LevelMapShowButton::Show() { Show(levelMapID); }

void LevelMapShowButton::Show(const std::string& ID) { Korvane::Coroutines::GlobalCoroutine::Run(Showing(ID)); }

// The id is taken by value because the routine outlives the call that starts it: a reference to a
// button's levelMapID could dangle after the first yield.
Enumerator LevelMapShowButton::Showing(std::string ID) {
    if (ID != nightCity) {
        if (const auto lobby = Page::Get("Lobby")) lobby->Show();
        co_return;
    }
    LevelMapSpace::nextLevelMapID() = ID;
    if (const auto loading = Page::Get("Loading")) {
        Enumerator shown = loading->ShowAndWait();
        co_yield shown;
    }
    // Shared with the callback, so the flag stays valid to write even if this routine's frame has
    // gone.
    auto created = std::make_shared<bool>(false);
    Korvane::Spaces::Space::Show<LevelMapSpace>([created](const std::shared_ptr<LevelMapSpace>&) { *created = true; });
    // The space is handed over as soon as it exists; the map is on it once its build has ended.
    while (!*created || Korvane::Spaces::Space::AnyBusy()) co_yield nullptr;
    if (const auto map = Page::Get("Map")) map->Show();
}

void LevelMapShowButton::InstallFieldColours() {
    // The current hooks are copied and only setupField is replaced, so installing the set carries
    // the other hooks over.
    auto hooks = PuzzleSpaceLink::hooks();
    hooks.setupField = [](const std::shared_ptr<Korvane::Spaces::Space>& space, const std::string& worldName) {
        for (const auto& map : LevelMap::storage().items()) {
            const auto world = map ? map->world() : nullptr;
            if (!world) continue;
            // A name matches the world itself or the worldName of one of its levels; the first map
            // that matches wins and the search stops.
            const bool holds = world->name == worldName ||
                               std::any_of(world->levels.begin(), world->levels.end(),
                                           [&](const auto& level) { return level && level->worldName == worldName; });
            if (!holds) continue;
            map->SetupField(space);
            return;
        }
    };
    PuzzleSpaceLink::Install(std::move(hooks));
}

void LevelMapShowButton::SetFields(const Engine::FieldValues& fields) {
    Engine::Behaviour::SetFields(fields);
    levelMapID = fields.Text("levelMapID", levelMapID);
}

void LevelMapShowButton::OnEnable() {
    const auto button = GetComponent<Korvane::Button>();
    if (!button) return;
    // Held weakly, so the button's action does not keep this component alive and does nothing once
    // it is gone.
    const std::weak_ptr<LevelMapShowButton> self = std::static_pointer_cast<LevelMapShowButton>(shared_from_this());
    button->SetAction([self] {
        if (const auto link = self.lock()) link->Show();
    });
}

} // namespace KMatchThree::Core
