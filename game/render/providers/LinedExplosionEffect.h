#pragma once

#include "framework/core/behaviours/BaseBehaviour.h"
#include "framework/ui/animation/animator/ContentAnimator.h"

#include <memory>
#include <vector>

namespace Korvane::Effects {

/// The waves of a line explosion: a template wave pointing right and the copies made of it.
class LinedExplosionEffect : public BaseBehaviour {
public:
    LinedExplosionEffect() : BaseBehaviour(false) {}

    /// The template wave, a child of the body.
    std::shared_ptr<ContentAnimator> rightWave;
    /// The waves made so far, the template first.
    std::vector<std::shared_ptr<ContentAnimator>> waves;

    /// The wave of that index (a negative one counts as 0), made from the template when missing;
    /// its transform reset and its object off. None without a template.
    std::shared_ptr<ContentAnimator> Wave(int index);
    /// Switches every wave off.
    void DeactivateAll();

    /// The length of one texture run in slots (the streak takes its middle half); above 0, every wave
    /// draws a streak of light that fades towards its tail, made here, instead of its renderer's own
    /// material.
    float bandLength = 0;

    /// Reads "rightWave" (the name of the child that is the template wave) and "bandLength".
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    void Awake() override;

private:
    void GiveBand(const std::shared_ptr<ContentAnimator>& wave) const;
    std::string rightWaveName;
};

} // namespace Korvane::Effects
