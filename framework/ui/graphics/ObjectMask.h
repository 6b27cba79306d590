#pragma once

#include "framework/core/behaviours/BaseBehaviour.h"
#include "framework/ui/UIRefresh.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Korvane::UI {

/// What an object mask does with the result of its formula.
enum class ComparisonAction : std::int32_t { MakeActive = 0, UnlockButton = 1 };

/// Shows, hides or unlocks the framework's buttons on objects by a formula over reference values
/// ("Lives > 0", "A == B"): on every UI refresh, when started and whenever it is enabled.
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
