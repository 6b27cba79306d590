#pragma once

#include "framework/core/routines/Enumerator.h"
#include "game/board/events/PuzzleSimulation.h"

#include <memory>
#include <string>

namespace Korvane {
class ContentSound;
} // namespace Korvane

namespace KMatchThree::Core {

class LevelContent;

/// The clip and sound driver of one level content: it plays named clips on the content's body and
/// named sounds through the body's sound player, and nothing that the simulation mode forbids.
class LevelContentAnimator {
public:
    /// A clip played once.
    class OneShotLayer;

    /// The driver of the owner; it finds the sound player on the body's own object.
    explicit LevelContentAnimator(const std::shared_ptr<LevelContent>& owner);

    /// The owner (held weakly: the owner owns its animator).
    std::weak_ptr<LevelContent> levelContent;
    /// The sound player of the owner's body; none when the body has none.
    std::shared_ptr<Korvane::ContentSound> sound;
    /// The mode it obeys; set by the owner.
    std::shared_ptr<PuzzleSimulation> simulation;

    /// Whether the body has a clip of that name.
    bool HasClip(const std::string& clip) const;
    /// Plays the named sound when the mode allows sounds and there is a sound player.
    void PlaySound(const std::string& name);
    /// Plays the clip's sound, then the clip; none when the clip cannot play.
    std::shared_ptr<OneShotLayer> PlayClip(const std::string& clip);
    /// A routine: PlayClip, then waits until its layer is complete.
    Korvane::Enumerator PlayClipAndWait(std::string clip);
    /// A routine that waits while a layer is in front and not complete.
    Korvane::Enumerator Wait();
    /// Whether any layer waits or plays.
    bool IsPlaying() const;
    /// Cuts every layer at once.
    void StopAllImmediate();
};

} // namespace KMatchThree::Core
