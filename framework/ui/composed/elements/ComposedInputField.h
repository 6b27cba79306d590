#pragma once

#include "engine/ui/widgets/InputField.h"
#include "framework/ui/composed/elements/ComposedElementTitled.h"

#include <functional>
#include <memory>
#include <string>

namespace Korvane::ComposedPages {

/// A titled one-line text input of a composed page: each change of the text runs onValueChanged.
class ComposedInputField : public ComposedElementTitled {
public:
    /// What a change of the text does; none does nothing.
    std::function<void(const std::string&)> onValueChanged;

    /// Which characters the field takes.
    void SetInputType(Engine::UI::InputField::ContentType type);
    /// Replaces the text (which runs onValueChanged when it changed).
    void SetText(const std::string& text);
    /// The text typed so far.
    std::string GetText() const;
    /// The text input, or none.
    std::shared_ptr<Engine::UI::InputField> field() const { return Part<Engine::UI::InputField>(fieldPath); }
    /// Passes each change of the text to onValueChanged.
    void Initialize() override;
    /// Empty title, standard input, no onValueChanged, empty text.
    void Rollout() override;
    /// Reads "field", the path of the text input, and the title's path.
    void SetFields(const Engine::FieldValues& fields) override;

private:
    Engine::ObjectReference fieldPath;
    bool hooked = false;
};

} // namespace Korvane::ComposedPages
