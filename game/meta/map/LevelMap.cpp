/*
 * Keeps a scrolling column of level locations in which a location and its buttons exist only while
 * the camera can see them. Entering a space runs BuildLocations, which measures the templates into
 * slots; from then on camera moves reach OnMove, which tests the slots and calls Create or Remove
 * on them. Create places the picture, then has the map add the buttons and redraw the line. These
 * steps share the slots, so BuildLocations has to come before OnMove, and before a CameraLimiter
 * is made from the templates. Progress comes in through CurrentLevel, for the button states and
 * the camera height alike.
 */
#include "game/meta/map/LevelMap.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/assets/AssetManager.h"
#include "framework/core/camera/SpaceCamera.h"
#include "framework/core/spaces/Space.h"
#include "framework/serialization/entities/GameEntitySerializer.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"
#include "framework/ui/App.h"
#include "framework/ui/colors/UIColorScheme.h"
#include "framework/ui/shapes/KLine2D.h"
#include "game/board/levels/LevelScriptOrdered.h"
#include "game/board/levels/LevelWorld.h"
#include "game/meta/levels/LevelManager.h"
#include "game/meta/map/LevelButton.h"
#include "game/meta/map/LevelMapLocation.h"
#include "game/meta/player/PlayerData.h"
#include "game/meta/progress/LevelProgressModule.h"

#include <algorithm>

namespace KMatchThree::Seasons {

namespace {

using Korvane::ContentManager::AssetManager;
using Korvane::Serialization::Storage;

// Handed out by reference, so that storage can fill the pointer and ResetStorage can empty it.
std::shared_ptr<Storage<LevelMap>>& Catalogue() {
    static std::shared_ptr<Storage<LevelMap>> catalogue;
    return catalogue;
}

// One past the last level of the progress: a last level of 7 makes 8 the current one, whether or
// not a world has a level of that order.
std::int32_t CurrentLevel() { return Meta::PlayerData::levelProgress()->GetLastLevel() + 1; }

// The level series of the base world when the catalogue has spread it over worlds of their own.
std::shared_ptr<Core::LevelWorld> BaseWorld() {
    auto merged = std::make_shared<Core::LevelWorld>(std::string(LevelManager::world_base_id));
    for (const auto& world : Core::LevelWorld::all())
        if (world && world->name != LevelManager::world_b_id)
            merged->levels.insert(merged->levels.end(), world->levels.begin(), world->levels.end());
    // The worlds come in catalogue order, so the sort is what puts level 11 after level 10 when
    // their worlds are stored the other way round. Levels of equal order keep their catalogue
    // order.
    std::stable_sort(merged->levels.begin(), merged->levels.end(),
                     [](const auto& a, const auto& b) { return a->order < b->order; });
    // Null rather than an empty world, so that world() caches nothing and looks again at its next
    // call.
    return merged->levels.empty() ? nullptr : merged;
}

// FillButtons and BackgroundOf both take the picture's name from here, so the backgrounds they
// give agree. It is empty for a template without an object.
std::string TemplateName(const LevelMapLocationBody& prefab) {
    const auto object = prefab.gameObject();
    return object ? object->name() : std::string();
}

} // namespace

Storage<LevelMap>& LevelMap::storage() {
    auto& catalogue = Catalogue();
    if (!catalogue)
        catalogue = std::make_shared<Storage<LevelMap>>("LevelMaps",
                                                        Korvane::Serialization::TextCatalog::StreamingAssets, false);
    return *catalogue;
}

// References handed out by storage() must not be kept across this call, as it lets go of the
// pointer behind them.
void LevelMap::ResetStorage() { Catalogue().reset(); }

// A world of exactly that name wins; the merged one is only the fallback for the base world. The
// first hit is kept for good, so worldName has to be set before the first call. A miss is not kept
// and is searched again.
std::shared_ptr<Core::LevelWorld> LevelMap::world() {
    if (worldCache) return worldCache;
    for (const auto& each : Core::LevelWorld::all())
        if (each && each->name == worldName) return worldCache = each;
    if (worldName == LevelManager::world_base_id) worldCache = BaseWorld();
    return worldCache;
}

// Matches the level's order, not its index in the world.
std::shared_ptr<Core::LevelScriptOrdered> LevelMap::GetCurrentLevel(std::int32_t levelOrder) {
    const auto levels = world();
    if (!levels) return nullptr;
    for (const auto& level : levels->levels)
        if (level && level->order == levelOrder) return level;
    return nullptr;
}

void LevelMap::SetupField(const std::shared_ptr<Korvane::Spaces::Space>&) {
    // The colour goes in before the refresh, so that what the refresh redraws can already read it.
    // Without a current scheme the refresh still runs.
    if (const auto& scheme = Korvane::Colors::UIColorScheme::current()) FillColorScheme(*scheme);
    Korvane::UI::UIRefresh::Invoke();
}

void LevelMap::FillColorScheme(Korvane::Colors::UIColorScheme& scheme) const {
    scheme.SetColor("Main.Field", fieldColor);
}

// Stacks the slots from height 0 upwards and counts levels along the way: locations with 10 and 8
// points get firstLevel 0 and 10. The current level's height is worked out here too, so it is as
// old as the last call.
void LevelMap::BuildLocations() {
    const std::int32_t current = CurrentLevel();
    locationInfos.clear();
    templates.clear();
    float height = 0;
    std::int32_t levels = 0;
    const std::weak_ptr<LevelMap> self = std::static_pointer_cast<LevelMap>(shared_from_this());
    for (std::size_t index = 0; index < locations.size(); ++index) {
        LocationInfo info;
        // Weak, since the map owns the slots and a strong pointer back would keep it alive for
        // ever.
        info.map = self;
        info.index = index;
        info.prefab = AssetManager::GetPrefab<LevelMapLocationBody>(locations[index]);
        info.firstLevel = levels;
        info.bottom = height;
        if (info.prefab) {
            templates.push_back(info.prefab);
            const LevelMapLocationBody& prefab = *info.prefab;
            info.top = height + prefab.Length();
            // A negative offset counts as zero, so the visible range is never smaller than the
            // slot: a slot from 10 to 20 with offsets of 2 below and -3 above is visible from 8 to
            // 20.
            info.bottomVisible = info.bottom - std::max(prefab.visibilityOffsetBottom, 0.0f);
            info.topVisible = info.top + std::max(prefab.visibilityOffsetTop, 0.0f);
            const auto provider = prefab.pointsProvider();
            const auto count = provider ? static_cast<std::int32_t>(provider->points.size()) : 0;
            levels += count;
            // Both ends are inclusive, so a level on a border matches twice and the later slot
            // wins. With 10 points in the first location and 10 in the second, level 10 first
            // gives point 9, held by the clamp, and then point 0 of the second location.
            if (count > 0 && info.firstLevel <= current && current <= levels) {
                // The point after the current level's own one, held inside the location, on the map's
                // height rather than the picture's own.
                const auto point = static_cast<std::size_t>(std::clamp(current - info.firstLevel, 0, count - 1));
                currentLevelPosition = info.bottom - prefab.bottom + provider->points[point].y;
            }
        } else {
            // A missing template keeps its slot with no height and no levels, so the indexes still
            // match locations while the neighbours close up.
            info.top = height;
            info.bottomVisible = info.topVisible = height;
        }
        height = info.top;
        locationInfos.push_back(std::move(info));
    }
}

void LevelMap::OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) {
    GameEntity::OnAddToSpace(target);
    const auto owner = context();
    // The callbacks below hold the map weakly: they neither keep it alive nor touch it once it is
    // gone.
    const std::weak_ptr<LevelMap> self = std::static_pointer_cast<LevelMap>(shared_from_this());
    if (owner) {
        owner->Catch<Korvane::Spaces::SpaceCamera>([self](const std::shared_ptr<Korvane::Spaces::SpaceCamera>& caught) {
            const auto map = self.lock();
            if (!map) return;
            map->camera = caught;
            map->moveToken = caught->onMove.Add([self](Engine::Vector2) {
                if (const auto alive = self.lock()) alive->OnMove();
            });
            map->subscribedToMove = true;
        });
        owner->Catch<Korvane::Spaces::CameraOperator>(
            [self](const std::shared_ptr<Korvane::Spaces::CameraOperator>& caught) {
                if (const auto map = self.lock()) map->cameraOperator = caught;
            });
    }
    BuildLocations();
    line = AssetManager::Create<Korvane::Shapes::KLine2D>(levelLineName);
    if (line && target && target->root) line->transform()->SetParent(target->root, false);
    resizeToken = Korvane::Core::App::onScreenResize().Add([self] {
        if (const auto map = self.lock()) map->OnScreenResize();
    });
    subscribedToResize = true;
    // Shows the first locations without waiting for a move. It does nothing if the camera has not
    // been caught yet; the subscription then brings the first pass.
    OnMove();
}

void LevelMap::OnRemoveFromSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) {
    GameEntity::OnRemoveFromSpace(target);
    if (line) {
        if (const auto object = line->gameObject()) Engine::GameObject::Destroy(object);
        line.reset();
    }
    // The flags guard the tokens: a token of a subscription that was never made, or is already
    // removed, is not handed back.
    if (subscribedToResize) Korvane::Core::App::onScreenResize().Remove(resizeToken);
    subscribedToResize = false;
    if (subscribedToMove && camera) camera->onMove.Remove(moveToken);
    subscribedToMove = false;
    for (auto& info : locationInfos) info.Remove();
}

// Progress may have changed since the buttons were made, so the live ones get their states again.
// The resize pass follows because OnScreenResize ignores a disabled map.
void LevelMap::OnEnable() {
    std::vector<std::shared_ptr<LevelButton>> shown;
    for (const auto& info : locationInfos)
        if (info.visible && info.location)
            shown.insert(shown.end(), info.location->buttons.begin(), info.location->buttons.end());
    ApplyButtonStates(shown);
    OnScreenResize();
}

void LevelMap::Refresh() { OnEnable(); }

void LevelMap::OnMove() {
    if (!camera) return;
    const float bottom = camera->Bottom(), top = camera->Top();
    for (auto& info : locationInfos) {
        // The ranges overlap when they merely touch. The flag is set before Create, because
        // BuildLine, called from there, skips slots that are not visible.
        info.visible = info.topVisible >= bottom && info.bottomVisible <= top;
        if (info.visible && !info.location)
            info.Create();
        else if (!info.visible && info.location)
            info.Remove();
    }
}

void LevelMap::OnScreenResize() {
    if (!enabled() || !Korvane::IsAlive(cameraOperator)) return;
    // The view's size first: the bounds depend on how tall the view is.
    if (const auto& limiter = cameraOperator->limiter(); limiter && camera) limiter->SetupCamera(camera);
    cameraOperator->Crop();
    // A new view height can bring slots in or out even when the camera stays where it was.
    OnMove();
}

void LevelMap::ShowCurrentLevel() {
    if (!Korvane::IsAlive(cameraOperator)) return;
    cameraOperator->position({0, currentLevelPosition});
    // The wanted height may lie too near an end of the column, so it is cropped before the slots
    // are tested against the view.
    cameraOperator->Crop();
    OnMove();
}

// With 8 as the current level, 7 is open with its best stars, 8 plays the current look and 9 is
// locked. Buttons without a level are left as they are.
void LevelMap::ApplyButtonStates(const std::vector<std::shared_ptr<LevelButton>>& buttons) const {
    const std::int32_t current = CurrentLevel();
    const auto progress = Meta::PlayerData::levelProgress();
    for (const auto& button : buttons) {
        if (!button || !button->level) continue;
        const std::int32_t order = button->level->order;
        if (order == current) {
            button->UnlockCurrent();
        } else if (order > current) {
            button->Lock();
        } else {
            button->UnlockFast();
            button->SetStars(progress->GetBestStar(order));
        }
    }
}

void LevelMap::FillButtons(LocationInfo& info) {
    const auto levels = world();
    if (!levels || !info.location) return;
    const auto picture = info.location->locationBody();
    const auto provider = picture ? picture->pointsProvider() : nullptr;
    if (!provider) return;
    const std::string pictureName = TemplateName(*info.prefab);
    const auto count = static_cast<std::int32_t>(provider->points.size());
    const auto worldCount = static_cast<std::int32_t>(levels->levels.size());
    // Stops at whichever runs out first, levels or points: firstLevel 20 in a world of 25 with 10
    // points makes five buttons.
    for (std::int32_t k = 0; info.firstLevel + k < worldCount && k < count; ++k) {
        auto button = Korvane::Spaces::SpacePhysicalItemBase::New<LevelButton>(levelButtonName);
        // Set before AddItem, since the button writes its level's number into the labels when it
        // enters the space.
        button->level = levels->levels[static_cast<std::size_t>(info.firstLevel + k)];
        const Engine::Vector2 point = provider->points[static_cast<std::size_t>(k)];
        if (button->level) button->level->background = {pictureName, point.y};
        const auto owner = space();
        if (!owner) return;
        owner->AddItem(button);
        if (!button->body) {
            button->Kill();
            return;
        }
        info.location->buttons.push_back(button);
        // Points are relative to the picture, so the location must already stand in its place;
        // Create sees to that.
        button->position(info.location->position() + point);
        button->ApplyTransform();
    }
    ApplyButtonStates(info.location->buttons);
}

// Works from the templates instead of the slots, so it needs neither a live location nor an
// earlier BuildLocations.
Core::LevelBackgroundInfo LevelMap::BackgroundOf(std::int32_t order) {
    const auto levels = world();
    if (!levels) return {};
    const auto found = std::find_if(levels->levels.begin(), levels->levels.end(),
                                    [order](const auto& level) { return level && level->order == order; });
    if (found == levels->levels.end()) return {};
    // The buttons go in world order over the locations' points, bottom location first, as FillButtons places them.
    auto index = static_cast<std::int32_t>(found - levels->levels.begin());
    for (const auto& name : locations) {
        const auto prefab = AssetManager::GetPrefab<LevelMapLocationBody>(name);
        const auto provider = prefab ? prefab->pointsProvider() : nullptr;
        const auto count = provider ? static_cast<std::int32_t>(provider->points.size()) : 0;
        // Index 12 with locations of 10 and 8 points becomes 2 in the second one, its third point.
        // A missing template counts no points, as in BuildLocations.
        if (index < count) return {TemplateName(*prefab), provider->points[static_cast<std::size_t>(index)].y};
        index -= count;
    }
    return {};
}

// Starts from an empty line each time and goes through the slots bottom to top, so the points
// follow the level order.
void LevelMap::BuildLine() {
    if (!line) return;
    line->Clear();
    for (const auto& info : locationInfos) {
        if (!info.visible || !info.location) continue;
        for (const auto& button : info.location->buttons)
            if (button) line->AddPoint(button->position());
    }
}

bool LevelMap::LocationInfo::Create() {
    const auto owner = map.lock();
    const auto target = owner ? owner->space() : nullptr;
    if (!target || !prefab) return false;
    auto made = Korvane::Spaces::SpacePhysicalItemBase::New<LevelMapLocation>(TemplateName(*prefab));
    target->AddItem(made);
    // The body comes with AddItem; an item left without one is killed and the slot stays empty, so
    // a later OnMove tries again.
    if (!made->locationBody()) {
        made->Kill();
        return false;
    }
    location = made;
    // Puts the picture's lower edge on the slot's bottom: with a bottom edge of -5 and a slot
    // bottom of 20, the location stands at 25. This precedes FillButtons, which adds the
    // location's position to each point.
    location->position({0, bottom - location->BottomEdge()});
    location->ApplyTransform();
    owner->FillButtons(*this);
    owner->BuildLine();
    return true;
}

void LevelMap::LocationInfo::Remove() {
    if (!location) return;
    // The slot is emptied before the kill, so nothing that runs during it finds a dying location
    // here.
    const auto gone = std::move(location);
    location.reset();
    gone->Kill();
}

// Copies the lengths once, so a limiter does not follow a later BuildLocations. Without templates
// the bounds are all zero.
LevelMap::CameraLimiter::CameraLimiter(const LevelMap& map) {
    const auto& found = map.locationTemplates();
    float length = 0;
    for (const auto& prefab : found) length += prefab->Length();
    edges = {0, found.empty() ? 0 : found.front()->bottom, 0, length};
}

bool LevelMap::CameraLimiter::CropPosition(Engine::Vector2 position, Engine::Vector2& cropped, Engine::Vector2 viewSize,
                                           float) {
    const float half = viewSize.y * 0.5f;
    // For a column from 0 to 100 and a view 20 high, half is 10 and the banner's share about 1.67,
    // so the centre may go from about 8.33 to 90.
    float low = edges.yMin() + half - viewSize.y * bannerShare, high = edges.yMax() - half;
    // A column shorter than the view: the view stays on its middle.
    if (low > high) low = high = (edges.yMin() + edges.yMax()) * 0.5f;
    cropped = position;
    // False means the position may stay; x has to match exactly, which keeps the camera from
    // drifting sideways.
    if (position.x == edges.x && position.y >= low && position.y <= high) return false;
    cropped = {edges.x, std::clamp(position.y, low, high)};
    return true;
}

void LevelMap::CameraLimiter::SetupCamera(const std::shared_ptr<Korvane::Spaces::SpaceCamera>& target) {
    if (target) target->viewSizeHorizontal(LevelMapLocationBody::Width * 0.5f);
}

// The keys must stay the same as those in Deserialize.
void LevelMap::Serialize(Korvane::Serialization::Writer& writer) const {
    Korvane::Serialization::GameEntitySerializer::Serialize(*this, writer);
    writer.Write("worldName", worldName);
    writer.Write("levelButton", levelButtonName);
    writer.Write("levelLine", levelLineName);
    writer.Write("locations", locations);
    writer.Write("fieldColor", fieldColor);
}

void LevelMap::Deserialize(const Korvane::Serialization::Reader& reader) {
    Korvane::Serialization::GameEntitySerializer::Deserialize(*this, reader);
    reader.Read("worldName", worldName);
    reader.Read("levelButton", levelButtonName);
    reader.Read("levelLine", levelLineName);
    // Without the entry the present list is kept rather than replaced by an empty one.
    if (reader.FindEntry("locations")) locations = reader.ReadCollection<std::string>("locations").ToVector();
    reader.Read("fieldColor", fieldColor);
}

} // namespace KMatchThree::Seasons
