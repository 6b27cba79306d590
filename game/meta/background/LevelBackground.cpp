/*
 * Puts a map location's picture behind a level and keeps it over the camera's view. For picks the
 * record that names the picture; OnAddToSpace checks that name, has the base class add the content
 * and then waits for a camera. From then on camera moves, zooms and screen resizes all end in Fit,
 * which scales and shifts the picture. Removal from the space takes the handlers off again.
 */
#include "game/meta/background/LevelBackground.h"

#include "engine/platform/Debug.h"
#include "engine/scene/GameObject.h"
#include "framework/core/assets/AssetManager.h"
#include "framework/core/camera/SpaceCamera.h"
#include "framework/core/contexts/LiveContext.h"
#include "framework/serialization/text/Serializator.h"
#include "framework/ui/App.h"
#include "game/meta/map/LevelMap.h"
#include "game/meta/map/LevelMapLocationBody.h"
#include "game/meta/map/LevelMapSpace.h"

namespace KMatchThree::Core {

LevelBackground::Info LevelBackground::For(const LevelScriptBase& script) {
    if (!script.background.name.empty()) return script.background;
    // A level started before the map was ever shown (the title's first level, the lobby's start) has no
    // record yet: it gets the one its button on the map would give it.
    const std::string mapID = LevelMapShowButton::nightCity;
    const auto entry =
        Seasons::LevelMap::storage().GetItem<Seasons::LevelMap>([&](const auto& map) { return map.ID() == mapID; });
    const auto map = entry ? Korvane::Serialization::ISerializableExtensions::Clone(entry) : nullptr;
    return map ? map->BackgroundOf(script.order) : Info{};
}

std::type_index LevelBackground::BodyType() const { return std::type_index(typeid(Seasons::LevelMapLocationBody)); }

void LevelBackground::OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) {
    const bool known = !info.name.empty() &&
                       Korvane::ContentManager::AssetManager::GetPrefab<Seasons::LevelMapLocationBody>(info.name);
    if (!known)
        Engine::Debug::LogError("The level background \"" + info.name + "\" is not a location picture: none is shown");
    // The name has to be set before the base call, since body is read right after it. An unknown
    // name is replaced by an empty one.
    bodyName(known ? info.name : std::string());
    LevelContent::OnAddToSpace(target);
    locationBody = std::dynamic_pointer_cast<Seasons::LevelMapLocationBody>(body);
    if (!locationBody) return;
    if (const auto object = locationBody->gameObject()) Seasons::InitializeLocationComponents(*object, context());
    const auto owner = context();
    if (!owner) return;
    // The camera and the app hold the handlers below, so these capture a weak pointer: they do not
    // keep the background alive, and do nothing once it is gone.
    const std::weak_ptr<LevelBackground> self = std::static_pointer_cast<LevelBackground>(shared_from_this());
    owner->Catch<Korvane::Spaces::SpaceCamera>([self](const std::shared_ptr<Korvane::Spaces::SpaceCamera>& caught) {
        const auto background = self.lock();
        // The first camera caught is kept; a later one is ignored.
        if (!background || background->camera) return;
        background->camera = caught;
        background->moveToken = caught->onMove.Add([self](Engine::Vector2) {
            if (const auto alive = self.lock()) alive->OnCameraMove();
        });
        background->zoomToken = caught->onZoom.Add([self](float) {
            if (const auto alive = self.lock()) alive->Fit();
        });
        background->resizeToken = Korvane::Core::App::onScreenResize().Add([self] {
            if (const auto alive = self.lock()) alive->Fit();
        });
        background->subscribed = true;
        // Places the picture at once instead of at the first camera move.
        background->OnCameraMove();
    });
}

void LevelBackground::OnRemoveFromSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) {
    // Has to run before Unsubscribe, which clears the flag tested here and removes just the
    // camera's handlers.
    if (subscribed) Korvane::Core::App::onScreenResize().Remove(resizeToken);
    LevelContent::OnRemoveFromSpace(target);
    Unsubscribe();
}

void LevelBackground::Unsubscribe() {
    if (subscribed && camera) {
        camera->onMove.Remove(moveToken);
        camera->onZoom.Remove(zoomToken);
    }
    subscribed = false;
}

void LevelBackground::OnCameraMove() {
    if (!camera) return;
    const Engine::Vector2 at = camera->position();
    position({at.x, at.y - offset});
    Fit();
}

void LevelBackground::Fit() {
    if (!camera || !locationBody) return;
    const float scale = 2 * camera->viewSizeHorizontal() / Seasons::LevelMapLocationBody::Width;
    size(scale);
    // Starts from the position the last placement left, so a zoom or resize builds on earlier
    // shifts; OnCameraMove first returns the picture to the camera's height minus offset.
    Engine::Vector2 at = position();
    const float pictureBottom = at.y + locationBody->bottom * scale;
    // With the picture's lower edge at -10 and the view's at -12, the picture moves down by 2.
    if (camera->Bottom() < pictureBottom) at.y -= pictureBottom - camera->Bottom();
    // Applied last: a view taller than the picture shows the picture's top at its top.
    const float pictureTop = at.y + locationBody->top * scale;
    if (camera->Top() > pictureTop) at.y += camera->Top() - pictureTop;
    position(at);
    ApplyTransform();
}

} // namespace KMatchThree::Core
