#pragma once

#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"
#include "framework/core/values/FloatRange.h"
#include "game/render/bursts/ParticleInfo.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Korvane::Effects {

/// The template values the bursts share.
class BurstFields {
public:
    /// A particle template named by its child object's name, with its count.
    using NamedInfo = std::pair<std::string, std::int32_t>;

    /// A range written "(a;b)" or as one number; the fallback when absent.
    static Utilities::FloatRange Range(const Engine::FieldValues& fields, std::string_view key,
                                       Utilities::FloatRange fallback);
    /// "Child:count,Child:count" (a name without a count counts 1).
    static std::vector<NamedInfo> Infos(std::string_view text);
    /// The infos of the named children of the object (names it lacks are left out).
    static std::vector<ParticleInfo> Resolve(const std::vector<NamedInfo>& named,
                                             const std::shared_ptr<Engine::GameObject>& owner);
};

} // namespace Korvane::Effects
