#pragma once

#include "framework/core/behaviours/BaseBehaviour.h"
#include "framework/ui/UIRefresh.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Korvane::UI {

/// What an object mask does with the result of its formula.
enum class ComparisonAction : std::int32_t { MakeActive = 0, UnlockButton = 1 };

/// Something a mask can make interactable or not (the framework's buttons).
class IInteractable {
public:
    virtual ~IInteractable() = default;
    /// Whether it takes presses.
    virtual bool interactable() const = 0;
    /// Lets it take presses or not.
    virtual void SetInteractable(bool value) = 0;
};

/// Where object masks read reference values: the owner of the reference values installs the look-up
/// (the value of a name as text); until then every name reads as none.
class ReferenceValueLink {
public:
    using Lookup = std::function<std::optional<std::string>(const std::string& name)>;
    /// Installs the look-up; an empty one removes it.
    static void Install(Lookup lookup);
    /// The value of a name as text, or none.
    static std::optional<std::string> Get(const std::string& name);
};

/// Shows, hides or unlocks objects by a formula over reference values ("Lives > 0", "A == B"):
/// on every UI refresh, when started and whenever it is enabled.
class ObjectMask : public BaseBehaviour, public IUIRefresh {
public:
    /// One named argument of the formula, read from a reference value.
    struct Arg {
        /// The name the formula uses.
        std::string name;
        /// The reference value read.
        std::string reference;
        /// The number the formula sees (made on use).
        double value = 0;
    };

    /// Act on every direct child of the object.
    bool allChild = true;
    /// Further objects to act on.
    std::vector<std::weak_ptr<Engine::GameObject>> targets;
    ComparisonAction action = ComparisonAction::MakeActive;
    std::vector<Arg> arguments;
    /// The formula; it is true when it gives exactly 1.
    std::string expression = "A == B";

    bool visible() const override;
    /// Evaluates the formula and applies the action (only while enabled).
    void Refresh() override;
    /// The formula's result with the current reference values; errors are logged and give false.
    bool Evaluate();

    /// Reads "allChild", "action", "expression" and "arguments" ("name:reference,name:reference").
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Apply(Engine::GameObject& object, bool result) const;
    bool registered = false;
};

} // namespace Korvane::UI
