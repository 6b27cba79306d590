#pragma once

#include "framework/core/behaviours/Behaviour.h"
#include "framework/ui/UIRefresh.h"

#include <memory>
#include <string>

namespace Engine::UI {
class Label;
}

namespace Korvane {

/// A behaviour that computes a text and writes it into the label on its object: when it becomes
/// enabled, at each UI refresh, and in the frame after it was marked dirty.
class LabelTextProviderBehaviour : public Behaviour, public UI::IUIRefresh {
public:
    /// Marks the label for rewriting at its next frame.
    void SetDirty() { isDirty = true; }
    /// Whether a rewrite is pending.
    bool dirty() const { return isDirty; }
    /// Writes the text into the label (or, without one, the object's world text) and clears the dirty mark.
    void SetText(const std::string& text);
    /// Writes GetText.
    void Refresh() override;
    /// True while the object is active in the scene.
    bool visible() const override;
    /// The text to show.
    virtual std::string GetText() = 0;
    /// The label written to, found on the object at the first write.
    std::shared_ptr<Engine::UI::Label> label() const { return target.lock(); }

protected:
    void OnEnable() override;
    /// Rewrites the label in a frame in which it was marked dirty; nothing otherwise.
    void Update() override;
    /// Called before each write with the label about to receive the text.
    virtual void PrepareLabel(Engine::UI::Label&) {}

private:
    std::weak_ptr<Engine::UI::Label> target;
    bool isDirty = true;
};

} // namespace Korvane
