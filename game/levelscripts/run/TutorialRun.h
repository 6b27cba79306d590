#pragma once

namespace KMatchThree::Core {

// TODO(issue-30): these run-wide flags belong to the level space's class-wide state beside the
// pipeline's (LevelRun), which the start of every run resets; they stand here until it keeps them.
/// The tutorial's state of the current level run that the level-script nodes read and set.
struct TutorialRun {
    /// The player pressed the dialogue box's skip button: every later tutorial wait passes at once.
    static inline bool skipTutorial = false;
    /// The tutorial-begin event was reported in this run; the level-complete node reports the end.
    static inline bool logTutorialEvent = false;

    /// Clears the flags for a new run.
    static void Reset() {
        skipTutorial = false;
        logTutorialEvent = false;
    }
};

} // namespace KMatchThree::Core
