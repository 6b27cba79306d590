#pragma once

#include <memory>

namespace KMatchThree::Core {

class LevelScriptBase;
class Score;

// TODO(issue-30): the level-clear panel is a screen, above the level scripts; it implements this.
/// The level-clear panel (behaviour id "ClearLevelPopup"), filled with the won level before its page
/// "LevelComplete" shows.
class ILevelClearPanel {
public:
    /// The behaviour id of the panel.
    static constexpr const char* behaviourID = "ClearLevelPopup";

    virtual ~ILevelClearPanel() = default;
    /// Takes the level script and the run's score.
    virtual void SetInfo(const std::shared_ptr<LevelScriptBase>& script, const std::shared_ptr<Score>& score) = 0;
};

} // namespace KMatchThree::Core
