#pragma once

#include "engine/scene/ObjectReference.h"
#include "framework/core/behaviours/Behaviour.h"
#include "framework/ui/UIRefresh.h"
#include "game/meta/lives/LifeSystemBar.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Korvane {
class AnimationSampler;
}

namespace Korvane::Features {

/// The lives bar of a scene: a heart per life (copies of the first heart), the infinite-lives icon,
/// the count beyond the hearts and one of its three labels, redrawn once a second and on every UI refresh.
class LifeBarView : public Behaviour, public UI::IUIRefresh {
public:
    /// The first heart, whose clip goes from empty (0) to full (1).
    Engine::ObjectReference originalLifeIcon;
    /// The template the other hearts are made from, beside the first.
    std::string iconTemplate;
    /// Shown instead of the hearts while infinite lives run.
    Engine::ObjectReference infiniteLifeIcon;
    /// Label formats: the time to the next life, the infinite time left, the full bar; the count beyond the hearts.
    Engine::ObjectReference progressLabel, infiniteLabel, fullLabel, iconExtra;
    /// What the bar shows.
    LifeSystemBar bar;

    /// The hearts, the first one first.
    const std::vector<std::shared_ptr<AnimationSampler>>& icons() const { return hearts; }
    /// Redraws the bar from the running lives.
    void Refresh() override;
    /// True while the bar is active and enabled.
    bool visible() const override { return Behaviour::visible(); }

    /// Reads the parts' paths, "iconTemplate" and "maxIconCount".
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    /// Hides the bar without lives; otherwise makes the hearts.
    void OnInitialize() override;
    void Update() override;

private:
    void Show(const Engine::ObjectReference& part, bool shown) const;
    void SetValue(const Engine::ObjectReference& part, const char* name, const std::string& value) const;

    std::vector<std::shared_ptr<AnimationSampler>> hearts;
    std::optional<float> lastDraw;
};

} // namespace Korvane::Features
