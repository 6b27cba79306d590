/*
 * Fills a list of effect templates from a comma-separated field and publishes the list through a
 * static weak pointer, which registers it on waking without keeping it alive.
 */
#include "framework/ui/animation/components/EffectList.h"

#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"
#include "framework/core/assets/AssetManager.h"

#include <string_view>

namespace Korvane {
namespace {

std::weak_ptr<EffectList>& Registered() {
    static std::weak_ptr<EffectList> instance;
    return instance;
}

} // namespace

std::shared_ptr<EffectList> EffectList::Instance() {
    auto instance = Registered().lock();
    return instance && instance->IsAlive() ? instance : nullptr;
}

void EffectList::SetFields(const Engine::FieldValues& fields) {
    Component::SetFields(fields);
    const std::string* names = fields.Find("effectList");
    // A missing field keeps the current list, while a present but empty one clears it.
    if (!names) return;
    effectList.clear();
    std::string_view rest = *names;
    while (!rest.empty()) {
        const auto comma = rest.find(',');
        // Names are not trimmed, and one that yields no asset is skipped, so later templates move
        // up an index.
        if (auto effect = ContentManager::AssetManager::GetAsset(std::string(rest.substr(0, comma))))
            effectList.push_back(std::move(effect));
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
}

void EffectList::Awake() { Registered() = std::static_pointer_cast<EffectList>(shared_from_this()); }

} // namespace Korvane
