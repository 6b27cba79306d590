#pragma once

#include "framework/core/behaviours/Behaviour.h"
#include "framework/core/routines/Enumerator.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class GameObject;
namespace UI {
class Image;
class Label;
} // namespace UI
} // namespace Engine

namespace Korvane {
class Button;
class ContentAnimator;
namespace UI {
class LabelFormat;
} // namespace UI
} // namespace Korvane

namespace KMatchThree {

class EpisodeButton;

/// One row of the episode list: the episode's number, progress gauge, clear count and progress icon,
/// and its twenty level buttons, unrolled and rolled up by its clips.
class EpisodeContainer : public Korvane::Behaviour {
public:
    /// Levels per episode.
    static constexpr std::int32_t levelsPerEpisode = 20;
    /// The progress icons by index.
    enum Icon : std::size_t { Current = 0, Locked = 1, AllThreeStars = 2, ManyThreeStars = 3, FewThreeStars = 4 };

    std::shared_ptr<Korvane::UI::LabelFormat> label;
    std::shared_ptr<Korvane::ContentAnimator> animator;
    std::vector<std::shared_ptr<EpisodeButton>> buttons;
    std::vector<std::shared_ptr<Engine::GameObject>> ico_progress;
    std::shared_ptr<Engine::UI::Image> progressGauge;
    std::shared_ptr<Engine::UI::Label> labClearCount;
    std::shared_ptr<Korvane::Button> buttonSelect;
    std::int32_t startNumber = 0;
    std::int32_t lastNumber = 0;
    std::function<void(std::int32_t)> onClick;
    std::int32_t index = 0;

    /// Fills the row for an episode; true when the next level lies in it.
    bool SetInfo(std::int32_t episodeIndex, std::function<void(std::int32_t)> callback);
    /// The icon shown now.
    std::size_t ShownIcon() const { return shownIcon; }
    /// Fills the buttons and unrolls the row.
    Korvane::Enumerator RollingOut();
    /// Rolls the row up.
    Korvane::Enumerator RollingUp();
    /// Poses the row rolled up.
    Korvane::Enumerator RollUp();
    /// The row button: hands the row's index to the callback.
    void OnClick();
    /// Whether the level buttons show.
    bool IsUnrolled() const;
    /// Heights of the row rolled up and of its unrolled level buttons.
    static constexpr float rolledHeight = 110;
    static constexpr float levelsHeight = 700;

protected:
    void OnInitialize() override;

private:
    Korvane::Enumerator PlayClip(const char* clip);
    void SetUnrolled(bool unrolled);
    std::shared_ptr<Engine::GameObject> levels;
    std::size_t shownIcon = Locked;
};

} // namespace KMatchThree
