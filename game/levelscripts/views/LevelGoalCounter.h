#pragma once

#include "framework/core/behaviours/Behaviour.h"
#include "framework/core/routines/Enumerator.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Sprite;
} // namespace Engine

namespace Engine::UI {
class Image;
class Label;
} // namespace Engine::UI

namespace Korvane {
class ContentAnimator;
} // namespace Korvane

namespace KMatchThree::Core {

/// One goal of a level as the screens before and after the level show it: its icon (drawn by one or
/// more images), a label and the "Awake", "Complete" and "Hide" clips.
class LevelGoalCounter : public Korvane::Behaviour {
public:
    /// The images that all show the goal's icon.
    std::vector<std::shared_ptr<Engine::UI::Image>> iconRenderers;
    /// The goal's amount.
    std::shared_ptr<Engine::UI::Label> label;
    /// The counter's clips; the animator of its own object when none is set.
    std::shared_ptr<Korvane::ContentAnimator> animator;

    /// Sets the sprite of every icon image.
    void SetIcon(const std::shared_ptr<Engine::Sprite>& sprite);
    /// Writes the goal's amount.
    void SetText(const std::string& text);
    /// Empty text, "Complete" rewound to its start, active, then "Awake".
    void Show();
    /// Without clips inactive at once; else "Hide" plays on the global routine core and the counter
    /// goes inactive when it ends.
    void Hide();
    /// Finds the parts the template names and code has not set.
    void FindParts();
    /// Reads "iconRenderers" (a list of paths), "label" (a path) besides the behaviour's own fields.
    void SetFields(const Engine::FieldValues& fields) override;

private:
    std::shared_ptr<Korvane::ContentAnimator> Animator();
    static Korvane::Enumerator Hiding(std::weak_ptr<LevelGoalCounter> counter,
                                      std::shared_ptr<Korvane::ContentAnimator> clips);
    std::vector<std::string> iconPaths;
    std::string labelPath;
};

/// A place on a level's screens that hands out one goal view per goal, reusing hidden ones before
/// making a new one from its template.
class LevelGoalContainer : public Korvane::Behaviour {
public:
    /// The template the counters are made from.
    std::string counterTemplate;
    /// The counters made so far.
    std::vector<std::shared_ptr<LevelGoalCounter>> counters;

    /// The first inactive counter, else a new one under the container with its local placement reset;
    /// none when the template makes none.
    std::shared_ptr<LevelGoalCounter> GetNewCounter();
    /// Reads "counter" (the template's name) besides the behaviour's own fields.
    void SetFields(const Engine::FieldValues& fields) override;
};

} // namespace KMatchThree::Core
