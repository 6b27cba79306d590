#pragma once

#include "framework/core/behaviours/Behaviour.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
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

/// One goal's counter on screen: its icon, the amount left, and its "Awake", "Get", "Complete" and
/// "Failed" clips. "Get" and "Failed" no longer play once "Complete" has played.
class GoalCounter : public Korvane::Behaviour {
public:
    /// The goal's icon.
    std::shared_ptr<Engine::UI::Image> icon;
    /// The amount left.
    std::shared_ptr<Engine::UI::Label> labelCount;
    /// Objects the clips drive: an effect, the check mark and the cross mark.
    std::shared_ptr<Engine::GameObject> eff;
    std::shared_ptr<Engine::GameObject> ico_check;
    std::shared_ptr<Engine::GameObject> ico_X;
    /// The counter's clips; the animator of its own object when none is set.
    std::shared_ptr<Korvane::ContentAnimator> animator;
    /// Whether "Complete" has played since the last Show.
    bool isPlayedComplete = false;

    /// Sets the icon's sprite.
    void SetIcon(const std::shared_ptr<Engine::Sprite>& sprite);
    /// Writes the amount left.
    void SetCount(const std::string& text);
    /// Resets the counter, makes it active and plays "Awake".
    void Show();
    /// Makes the counter inactive.
    void Hide();
    /// Plays "Get" while completion has not played.
    void PlayGet();
    /// Plays "Failed" while completion has not played.
    void PlayFail();
    /// Plays "Complete" once.
    void PlayComplete();
    /// Empty text, marks hidden, text at unit scale and active; then the UI refresh, so goals write at once.
    void Rollout();
    /// Finds the parts that the template names and code has not set; the container calls it once the
    /// counter's whole tree exists.
    void FindParts();
    /// Reads "icon", "labelCount", "eff", "ico_check" and "ico_X" (paths from the counter's object)
    /// besides the behaviour's own fields.
    void SetFields(const Engine::FieldValues& fields) override;

private:
    void Play(const std::string& clip);
    std::string iconPath, labelPath, effPath, checkPath, crossPath;
};

/// A place on screen that hands out one counter per goal, reusing hidden counters before making a
/// new one from its template.
class GoalContainer : public Korvane::Behaviour {
public:
    /// The template the counters are made from.
    std::string counterTemplate;
    /// Goals emit no counters here (a preview panel fills it itself).
    bool IsDontUpdate = false;
    /// The counters made so far.
    std::vector<std::shared_ptr<GoalCounter>> counters;

    /// The first inactive counter, else a new one under the container; none when the template makes none.
    std::shared_ptr<GoalCounter> GetNewCounter();
    /// Makes every counter inactive.
    void AllDeActive();
    /// Reads "counter" (the template's name) and "IsDontUpdate" besides the behaviour's own fields.
    void SetFields(const Engine::FieldValues& fields) override;
};

} // namespace KMatchThree::Core
