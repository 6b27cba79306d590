#pragma once

#include <memory>

namespace KMatchThree::Core {

class LevelScriptBase;

// TODO(issue-30): the level-entry panel is a screen, above the level scripts; it implements this.
/// The level-entry panel (behaviour id "ReadyLevel"), which a lost level turns into its fail popup.
class ILevelEntryPanel {
public:
    /// The behaviour id of the panel.
    static constexpr const char* behaviourID = "ReadyLevel";

    virtual ~ILevelEntryPanel() = default;
    /// Fills the panel with the level; failPopup shows it as the fail popup, episodePopup as the
    /// episode's entry.
    virtual void SetLevel(const std::shared_ptr<LevelScriptBase>& script, bool failPopup, bool episodePopup) = 0;
};

} // namespace KMatchThree::Core
