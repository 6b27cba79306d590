#pragma once

#include "engine/scene/GameObject.h"
#include "framework/core/behaviours/BaseBehaviour.h"
#include "framework/core/events/Event.h"

#include <memory>
#include <string>
#include <vector>

namespace Korvane::Utilities {

/// A component that files its object under an editor-set tag text, so objects are found by tag.
/// The table holds objects weakly: a destroyed object is never handed out.
class ObjectTag : public BaseBehaviour {
public:
    ObjectTag() : BaseBehaviour(false) {}

    /// Raised with true or false when the engine enables or disables the component.
    Event<bool> onEnableStatusChanged;

    /// The tag text (the component's own, not the object's engine tag).
    const std::string& tag() const { return tagText; }
    /// Sets the tag text; it takes effect at the next Add.
    void tag(std::string value) { tagText = std::move(value); }
    /// Reads "tag".
    void SetFields(const Engine::FieldValues& fields) override;

    /// Files the object under the current tag.
    void Add();
    /// Takes the object out of the list of the tag it was filed under.
    void Remove();

    /// The first living object filed under the tag, or none.
    static std::shared_ptr<Engine::GameObject> Get(const std::string& tag);
    /// A new list of the living objects filed under the tag (empty when none).
    static std::vector<std::shared_ptr<Engine::GameObject>> GetAll(const std::string& tag);
    /// One of them, chosen with the main generator, or none.
    static std::shared_ptr<Engine::GameObject> GetRandom(const std::string& tag);
    /// The component T of the first object of the tag, or none.
    template <class T> static std::shared_ptr<T> Get(const std::string& tag) {
        const auto object = Get(tag);
        return object ? object->GetComponent<T>() : nullptr;
    }
    /// The components T of the objects of the tag.
    template <class T> static std::vector<std::shared_ptr<T>> GetAll(const std::string& tag) {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& object : GetAll(tag))
            if (auto component = object->GetComponent<T>()) found.push_back(std::move(component));
        return found;
    }
    /// The component T of a random object of the tag, or none.
    template <class T> static std::shared_ptr<T> GetRandom(const std::string& tag) {
        const auto object = GetRandom(tag);
        return object ? object->GetComponent<T>() : nullptr;
    }

    /// Launch step: files every tag of the scene, inactive ones included, and clears the table on unload.
    static void Initialize();

protected:
    void OnEnable() override { onEnableStatusChanged.Invoke(true); }
    void OnDisable() override { onEnableStatusChanged.Invoke(false); }
    void OnDestroy() override { Remove(); }

private:
    std::string tagText;
    std::string registeredTag;
};

} // namespace Korvane::Utilities
