#pragma once

#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectReference.h"

#include <memory>
#include <string>
#include <string_view>

namespace Korvane::Store {

/// A part of a shop screen's tree named by a template path ("Coins/Label") or set by code, read as
/// the object or as one of its components.
class ShopPart {
public:
    /// Points the part at an object directly.
    void Set(const std::shared_ptr<Engine::GameObject>& object) { reference.Set(object); }
    /// Points the part at a path.
    void SetPath(std::string path) { reference.SetPath(std::move(path)); }
    /// Reads the part's path from the field of that key, when present.
    void Read(const Engine::FieldValues& fields, std::string_view key) {
        if (const std::string* path = fields.Find(key)) reference.SetPath(*path);
    }
    /// The object, found from the screen's own object; none when nothing matches.
    std::shared_ptr<Engine::GameObject> Object(const Engine::GameObject* from) const {
        return from ? reference.Resolve(*from) : nullptr;
    }
    /// The component of kind C on the object; none without the object or the component.
    template <class C> std::shared_ptr<C> Get(const Engine::GameObject* from) const {
        const auto object = Object(from);
        return object ? object->GetComponent<C>() : nullptr;
    }
    /// Shows or hides the object, when there is one.
    void Show(const Engine::GameObject* from, bool shown) const {
        if (const auto object = Object(from)) object->SetActive(shown);
    }

private:
    Engine::ObjectReference reference;
};

} // namespace Korvane::Store
