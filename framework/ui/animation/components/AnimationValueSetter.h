#pragma once

#include "engine/animation/IAnimatable.h"
#include "engine/math/Color.h"
#include "framework/core/behaviours/BaseBehaviour.h"
#include "framework/core/events/Event.h"
#include "framework/ui/animation/components/AnimatedMembers.h"

#include <any>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Korvane {

/// Forwards a value that clips animate (a number, a switch or a colour) into any member of another
/// component, named by its class and a path of member names. It starts switched off; the clip
/// switches it on while it drives the value.
class AnimationValueSetter : public BaseBehaviour, public Engine::IAnimatable {
public:
    /// The kind of the written member.
    enum class ValueType { None = -1, Float = 0, Bool = 1, Color = 2 };

    /// The object whose component is written; none for the setter's own object.
    std::weak_ptr<Engine::GameObject> targetGameObject;
    /// The registered class name of the written component.
    std::string targetComponent;
    /// Member names from the component down to the written member.
    std::vector<std::string> path;
    float valueFloat = 0;
    bool valueBool = false;
    Engine::Color valueColor = Engine::Color::white();
    /// Raised after each write.
    Event<> onSetValue;
    /// The resolved component.
    std::weak_ptr<Engine::Component> component;
    /// The resolved path.
    std::vector<const AnimatedMembers::Member*> memberInfos;
    ValueType valueType = ValueType::None;
    bool isInitialized = false;
    /// The value written last, or the member's value when the setter was switched on.
    std::any lastValue;

    /// The object written.
    std::shared_ptr<Engine::GameObject> TargetGameObject() const;
    /// Resolves the component and the path (once resolved, nothing).
    void Refresh();
    /// Writes the animated value when it changed.
    void Apply();
    /// The member's current value; empty without component or path.
    std::any GetRealValue();
    /// Writes the value, converted to the member's type, along the path.
    void SetRealValue(const std::any& value);
    /// A value converted to a type: colours to bytes and back, a float to a byte (0..1 to 0..255,
    /// rounded up) and back; anything else unchanged.
    static std::any Convert(const std::any& value, std::type_index type);
    /// The kind of values a member type takes.
    static ValueType GetValueType(std::type_index type);

    /// Takes "enabled", "valueFloat", "valueBool" and "valueColor.r" to ".a" from clips.
    bool SetAnimatedFloat(std::string_view property, float value) override;
    std::optional<float> GetAnimatedFloat(std::string_view property) const override;

    /// Reads "targetComponent", "path" (names joined by "."), "target" (a child path below the own
    /// object), "valueFloat", "valueBool" and "valueColor".
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override { Apply(); }

private:
    std::any AnimatedValue() const;
    void Write(void* owner, std::size_t index, const std::any& value);
    std::string targetPath;
};

} // namespace Korvane
