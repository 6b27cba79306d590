/*
 * Finds scene objects by a tag text, using one shared table that lists objects under each tag. The
 * launch adds the tagged objects of the scene, queries pass over those that have died, and the
 * unload empties the table. Get and GetRandom both choose from the live objects that GetAll
 * collects.
 */
#include "framework/core/behaviours/ObjectTag.h"

#include "engine/scene/FieldValues.h"
#include "engine/scene/Scene.h"
#include "framework/core/assets/AssetManager.h"
#include "framework/core/launch/OnLaunchAttribute.h"
#include "framework/core/values/KRandom.h"

#include <algorithm>
#include <map>

namespace Korvane::Utilities {
namespace {

using Objects = std::vector<std::weak_ptr<Engine::GameObject>>;

// Entries are weak, so being listed does not keep an object alive.
std::map<std::string, Objects>& Table() {
    static std::map<std::string, Objects> table;
    return table;
}

} // namespace

void ObjectTag::SetFields(const Engine::FieldValues& fields) { tagText = fields.Text("tag", tagText); }

void ObjectTag::Add() {
    // Remembers the tag used as the key, so Remove looks in the right list even if tagText changes
    // later.
    registeredTag = tagText;
    Table()[registeredTag].push_back(gameObject());
}

void ObjectTag::Remove() {
    if (registeredTag.empty()) return;
    const auto listed = Table().find(registeredTag);
    if (listed == Table().end()) return;
    const auto object = gameObject();
    auto& objects = listed->second;
    const auto found =
        std::find_if(objects.begin(), objects.end(),
                     [&object](const std::weak_ptr<Engine::GameObject>& entry) { return entry.lock() == object; });
    // Erasing keeps the others in order, so Get still returns the earliest live object added.
    if (found != objects.end()) objects.erase(found);
}

std::vector<std::shared_ptr<Engine::GameObject>> ObjectTag::GetAll(const std::string& tag) {
    std::vector<std::shared_ptr<Engine::GameObject>> found;
    const auto listed = Table().find(tag);
    if (listed == Table().end()) return found;
    // A dead object is skipped but its entry stays in the list.
    for (const auto& entry : listed->second)
        if (auto object = entry.lock(); Engine::IsAlive(object)) found.push_back(std::move(object));
    return found;
}

std::shared_ptr<Engine::GameObject> ObjectTag::Get(const std::string& tag) {
    const auto all = GetAll(tag);
    return all.empty() ? nullptr : all.front();
}

std::shared_ptr<Engine::GameObject> ObjectTag::GetRandom(const std::string& tag) {
    const auto all = GetAll(tag);
    if (all.empty()) return nullptr;
    // The upper bound is the last index: three objects give 0 and 2. An empty list has already
    // returned, so the bound is not negative.
    const auto index = KRandom::main()->Range(0, static_cast<std::int32_t>(all.size()) - 1);
    return all[static_cast<std::size_t>(index)];
}

void ObjectTag::Initialize() {
    const auto roots = Engine::Scene::RootObjects();
    const auto templates = ContentManager::AssetManager::TemplatesRoot();
    for (const auto& root : roots) {
        // Without this, queries would also return template objects.
        if (root == templates) continue;
        for (const auto& objectTag : root->GetComponentsInChildren<ObjectTag>(true)) objectTag->Add();
    }
    OnLaunchAttribute::unload().Add([] { Table().clear(); });
}

} // namespace Korvane::Utilities
