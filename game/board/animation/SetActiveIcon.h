#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace Engine {
class GameObject;
} // namespace Engine

namespace KMatchThree::Core {

/// An on/off pair of icons: one object shown when on, the other when off.
class SetActiveIcon : public Engine::Component {
public:
    /// The objects shown when on and when off: children of this object found by name, or set directly.
    std::shared_ptr<Engine::GameObject> goActive;
    std::shared_ptr<Engine::GameObject> goDeActive;

    /// On shows goActive and hides goDeActive; off the reverse.
    void SetActive(bool value);
    /// SetActive on every icon pair under the parent, inactive ones included.
    static void SetActive(const std::shared_ptr<Engine::GameObject>& parent, bool value);

    /// Reads "goActive" and "goDeActive": names of objects under this one.
    void SetFields(const Engine::FieldValues& fields) override;

private:
    void Resolve();

    std::string activeName;
    std::string deActiveName;
};

} // namespace KMatchThree::Core
