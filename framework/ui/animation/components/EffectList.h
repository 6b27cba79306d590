#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Korvane {

/// A scene-wide list of effect templates; the last one to wake is the registered instance.
class EffectList : public Engine::Component {
public:
    /// The templates, in order.
    std::vector<std::shared_ptr<Engine::GameObject>> effectList;

    /// The registered instance, or none when no list woke.
    static std::shared_ptr<EffectList> Instance();
    /// The templates.
    const std::vector<std::shared_ptr<Engine::GameObject>>& GetEffectList() const { return effectList; }
    /// Reads "effectList": asset names joined by ",".
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    void Awake() override;
};

} // namespace Korvane
