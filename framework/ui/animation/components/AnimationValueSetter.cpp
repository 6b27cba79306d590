/*
 * Carries a value animated by a clip onto a member of another component, reached by a path of
 * member names. Refresh resolves the component and the path, SetAnimatedFloat receives the clip's
 * numbers, and Apply writes the value out when it differs from lastValue. OnEnable takes the
 * member's present value as the starting point for that comparison. Until Refresh has succeeded
 * memberInfos is empty, and reading or writing the member does nothing.
 */
#include "framework/ui/animation/components/AnimationValueSetter.h"

#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"
#include "framework/core/types/TypeRegistry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Korvane {
namespace {

// Empty values, differing types and types not listed count as different, which makes Apply write.
// A byte member read in OnEnable therefore never equals the animated float, and the first Apply
// writes it even when the two mean the same.
bool SameValue(const std::any& left, const std::any& right) {
    if (!left.has_value() || !right.has_value() || left.type() != right.type()) return false;
    if (const auto* value = std::any_cast<float>(&left)) return *value == std::any_cast<float>(right);
    if (const auto* value = std::any_cast<bool>(&left)) return *value == std::any_cast<bool>(right);
    if (const auto* value = std::any_cast<std::uint8_t>(&left)) return *value == std::any_cast<std::uint8_t>(right);
    if (const auto* value = std::any_cast<Engine::Color>(&left)) return *value == std::any_cast<Engine::Color>(right);
    if (const auto* value = std::any_cast<Engine::Color32>(&left))
        return *value == std::any_cast<Engine::Color32>(right);
    return false;
}

float* ColorChannel(Engine::Color& color, std::string_view property) {
    if (property == "valueColor.r") return &color.r;
    if (property == "valueColor.g") return &color.g;
    if (property == "valueColor.b") return &color.b;
    if (property == "valueColor.a") return &color.a;
    return nullptr;
}

} // namespace

// A live targetGameObject comes first, then the child at targetPath, then the own object when that
// path is empty. A path that leads nowhere gives none and does not fall back to the own object.
std::shared_ptr<Engine::GameObject> AnimationValueSetter::TargetGameObject() const {
    auto target = targetGameObject.lock();
    if (Engine::IsAlive(target)) return target;
    const auto own = gameObject();
    if (!own || targetPath.empty()) return own;
    const auto child = own->transform()->Find(targetPath);
    return child ? child->gameObject() : nullptr;
}

void AnimationValueSetter::Refresh() {
    // A resolved setter is not resolved again, so target, component and path must be set before
    // the first success. A failed attempt leaves the flag unset and can be repeated.
    if (isInitialized) return;
    const auto target = TargetGameObject();
    const TypeRegistry& registry = TypeRegistry::Instance();
    const TypeInfo* wanted = registry.Find(targetComponent);
    std::shared_ptr<Engine::Component> found;
    if (target && wanted)
        for (const auto& candidate : target->GetAllComponents()) {
            // typeid on a reference to the object gives its actual class, so a component derived
            // from the wanted type matches too. The first match in the object's order is taken.
            const Engine::Component& candidateObject = *candidate;
            const TypeInfo* info = registry.Find(std::type_index(typeid(candidateObject)));
            if (info && registry.IsAssignable(*info, wanted->type)) {
                found = candidate;
                break;
            }
        }
    component = found;
    if (!found) return;
    // Collected in a local list, so a path that breaks off half way leaves memberInfos untouched.
    // Each step searches in the type of the member before it: for "color", "a" the second name is
    // looked up in the colour's type.
    std::vector<const AnimatedMembers::Member*> members;
    const Engine::Component& foundObject = *found;
    std::type_index type(typeid(foundObject));
    for (const std::string& name : path) {
        const AnimatedMembers::Member* member = AnimatedMembers::Find(type, name);
        if (!member) return;
        members.push_back(member);
        type = member->type;
    }
    if (members.empty()) return;
    memberInfos = std::move(members);
    isInitialized = true;
    valueType = GetValueType(memberInfos.back()->type);
}

AnimationValueSetter::ValueType AnimationValueSetter::GetValueType(std::type_index type) {
    if (type == typeid(float) || type == typeid(std::uint8_t)) return ValueType::Float;
    if (type == typeid(bool)) return ValueType::Bool;
    if (type == typeid(Engine::Color) || type == typeid(Engine::Color32)) return ValueType::Color;
    return ValueType::None;
}

// Bridges the animated types and the member's type. A fraction becomes a byte by clamping and
// rounding up: 0.5 gives 127.5 and so 128, and 1.2 gives 255. A pair without a conversion is
// returned unchanged, and a setter made by AnimatedMembers::Register ignores a value of the wrong
// type.
std::any AnimationValueSetter::Convert(const std::any& value, std::type_index type) {
    if (!value.has_value() || std::type_index(value.type()) == type) return value;
    if (const auto* color = std::any_cast<Engine::Color>(&value); color && type == typeid(Engine::Color32))
        return Engine::Color32::From(*color);
    if (const auto* bytes = std::any_cast<Engine::Color32>(&value); bytes && type == typeid(Engine::Color))
        return static_cast<Engine::Color>(*bytes);
    if (const auto* number = std::any_cast<float>(&value); number && type == typeid(std::uint8_t))
        return static_cast<std::uint8_t>(std::ceil(std::clamp(*number, 0.0f, 1.0f) * 255));
    if (const auto* byte = std::any_cast<std::uint8_t>(&value); byte && type == typeid(float))
        return static_cast<float>(*byte) / 255;
    return value;
}

std::any AnimationValueSetter::GetRealValue() {
    Refresh();
    const auto target = component.lock();
    if (!target || !target->IsAlive() || memberInfos.empty()) return {};
    void* owner = target.get();
    std::any held;
    for (std::size_t index = 0;; ++index) {
        std::any value = memberInfos[index]->get(owner);
        if (index + 1 == memberInfos.size()) return value;
        // The owner of the next step lies inside held, so held must outlive that step's get. The
        // address is taken after the move because moving an any can relocate its content.
        held = std::move(value);
        owner = memberInfos[index]->address(held);
    }
}

void AnimationValueSetter::SetRealValue(const std::any& value) {
    const auto target = component.lock();
    if (!target || !target->IsAlive() || memberInfos.empty()) return;
    Write(target.get(), 0, value);
}

void AnimationValueSetter::Write(void* owner, std::size_t index, const std::any& value) {
    const AnimatedMembers::Member& member = *memberInfos[index];
    if (index + 1 == memberInfos.size()) {
        member.set(owner, Convert(value, member.type));
        return;
    }
    // Inner members are values: the changed copy goes back into its owner.
    std::any inner = member.get(owner);
    // For "color", "a" this changes a in a copy of the colour, and the set below hands the whole
    // colour back to the component, so the component's own setter runs.
    Write(member.address(inner), index + 1, value);
    member.set(owner, inner);
}

std::any AnimationValueSetter::AnimatedValue() const {
    switch (valueType) {
    case ValueType::Float:
        return valueFloat;
    case ValueType::Bool:
        return valueBool;
    case ValueType::Color:
        return valueColor;
    case ValueType::None:
        break;
    }
    return {};
}

// Compares with the value last applied, not with the member as it is now: if other code changes
// the member meanwhile, it is not written again until the animated value changes. A setter that
// cannot be resolved switches itself off.
void AnimationValueSetter::Apply() {
    if (!isInitialized) Refresh();
    if (!isInitialized) {
        SetEnabled(false);
        return;
    }
    const std::any value = AnimatedValue();
    if (SameValue(value, lastValue)) return;
    // Stored before the write and the event, so a handler that calls Apply again with the same
    // value stops at the comparison.
    lastValue = value;
    SetRealValue(value);
    onSetValue.Invoke();
}

// Stays off after waking until something enables it, such as a clip that animates "enabled".
void AnimationValueSetter::Awake() {
    Refresh();
    SetEnabled(false);
}

void AnimationValueSetter::OnEnable() { lastValue = GetRealValue(); }

bool AnimationValueSetter::SetAnimatedFloat(std::string_view property, float value) {
    if (property == "enabled") {
        // Curves carry only numbers, so switches turn on above one half: 0.5 is still off.
        SetEnabled(value > 0.5f);
        return true;
    }
    if (property == "valueFloat") {
        valueFloat = value;
        return true;
    }
    if (property == "valueBool") {
        valueBool = value > 0.5f;
        return true;
    }
    if (float* channel = ColorChannel(valueColor, property)) {
        *channel = value;
        return true;
    }
    return false;
}

std::optional<float> AnimationValueSetter::GetAnimatedFloat(std::string_view property) const {
    if (property == "enabled") return enabled() ? 1.0f : 0.0f;
    if (property == "valueFloat") return valueFloat;
    if (property == "valueBool") return valueBool ? 1.0f : 0.0f;
    // ColorChannel needs a colour it may change, which this const method cannot offer, so it reads
    // from a copy.
    Engine::Color color = valueColor;
    if (const float* channel = ColorChannel(color, property)) return *channel;
    return std::nullopt;
}

void AnimationValueSetter::SetFields(const Engine::FieldValues& fields) {
    BaseBehaviour::SetFields(fields);
    targetComponent = fields.Text("targetComponent", targetComponent);
    // A given path replaces the old one as a whole. It is split at dots and empty parts are
    // skipped: "color.a" and "color..a" both give "color" and "a".
    if (const std::string* names = fields.Find("path")) {
        path.clear();
        std::string_view rest = *names;
        while (!rest.empty()) {
            const auto dot = rest.find('.');
            if (dot != 0) path.emplace_back(rest.substr(0, dot));
            rest = dot == std::string_view::npos ? std::string_view() : rest.substr(dot + 1);
        }
    }
    if (const std::string* target = fields.Find("target")) targetPath = *target;
    valueFloat = fields.Float("valueFloat", valueFloat);
    valueBool = fields.Bool("valueBool", valueBool);
    valueColor = fields.ColorValue("valueColor", valueColor);
}

} // namespace Korvane
