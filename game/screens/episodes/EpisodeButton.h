#pragma once

#include "framework/core/behaviours/Behaviour.h"
#include "framework/core/routines/Enumerator.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {
class GameObject;
namespace UI {
class Label;
} // namespace UI
} // namespace Engine

namespace KMatchThree::Core {
class LevelScriptOrdered;
} // namespace KMatchThree::Core

namespace KMatchThree {

/// One level button of an unrolled episode: locked beyond the next level, else its difficulty and best stars;
/// an open button opens the level-entry panel.
class EpisodeButton : public Korvane::Behaviour {
public:
    /// The locked and open looks (children "NotOpenYet", "Opened").
    std::shared_ptr<Engine::GameObject> goNotOpenYet, goOpened;
    /// One background per difficulty (children "Opened/Difficulty0..2").
    std::vector<std::shared_ptr<Engine::GameObject>> goBgDifficulty;
    /// The star objects (children "Opened/Star1..3").
    std::vector<std::shared_ptr<Engine::GameObject>> goStarOn;
    /// The number texts (every label named "Number" below the button).
    std::vector<std::shared_ptr<Engine::UI::Label>> labelLavelNumber;
    /// The level of the button; none when hidden.
    std::shared_ptr<Core::LevelScriptOrdered> level;
    /// Whether the button shows its locked look.
    bool IsLocked() const;

    /// Fills the button for a level number; hidden beyond the catalogue.
    void SetInfo(std::int32_t levelNumber);
    /// Opens the level-entry panel on the level; a locked button does nothing.
    void OnClickStart();

protected:
    void OnInitialize() override;

private:
    Korvane::Enumerator Starting();
};

} // namespace KMatchThree
