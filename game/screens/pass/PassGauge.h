#pragma once

#include "framework/core/behaviours/Behaviour.h"
#include "framework/core/routines/Enumerator.h"
#include "game/screens/parts/PartPaths.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Engine {
class RectTransform;
}

namespace Engine::UI {
class Label;
}

/// The season pass's star gauge: the tier being filled, its stars against its threshold and a bar whose width shows
/// the fill. Animated, it fills tier after tier at five full gauges a second up to the target.
class PassGauge : public Korvane::Behaviour {
public:
    /// Fill speed, in full gauges per second.
    static constexpr float fillSpeed = 5;
    /// The pause on a full gauge before the next tier's begins.
    static constexpr float fullPause = 0.1f;

    /// "stars / threshold".
    std::shared_ptr<Engine::UI::Label> labelCount;
    /// The tier number being filled.
    std::shared_ptr<Engine::UI::Label> labelRewardIndex;
    /// The bar whose width shows the fill.
    std::shared_ptr<Engine::RectTransform> gaugeTransform;
    /// The width of a full bar.
    float gWidth = 0;
    /// Stars shown on the tier being filled.
    std::int32_t starCount = 0;
    /// The tier index being filled (30: every tier reached).
    std::int32_t pass_index = 0;
    /// Runs once an animated fill has arrived.
    std::function<void()> onFinishCallback;

    PassGauge();

    /// Shows a tier count and stars, at once or filling up to them; onFinished runs when it has arrived (at once
    /// when nothing is to fill; never for an unanimated set).
    void SetGauge(bool animated, std::int32_t index, std::int32_t stars, std::function<void()> onFinished = {});
    /// The animated SetGauge.
    void UpdateGauge(std::int32_t index, std::int32_t stars, std::function<void()> onFinished);
    /// Whether an animated fill is on its way.
    bool IsFilling() const { return filling; }
    /// The bar's width now.
    float Width() const;

    /// Reads "labelCount", "labelRewardIndex", "gaugeTransform" (paths from the gauge's object) and "gWidth".
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    void OnInitialize() override;

private:
    void FindParts();
    void Draw(float fill, std::int32_t threshold, std::int32_t shownStars);
    Korvane::Enumerator Fill(std::uint64_t run, std::int32_t targetIndex, std::int32_t targetStars);

    std::uint64_t runs = 0;
    bool filling = false;
    KMatchThree::Screens::PartPaths parts;
};
