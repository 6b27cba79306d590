#pragma once

#include "engine/animation/WrapMode.h"
#include "framework/core/routines/CoroutineCore.h"
#include "framework/core/routines/Enumerator.h"
#include "game/board/events/PuzzleSimulation.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Korvane {
class ContentAnimator;
class ContentSound;
} // namespace Korvane

namespace KMatchThree::Core {

class LevelContent;

/// The clip and sound driver of one level content: it plays named clips on the content's body
/// through the body's clip player and named sounds through its sound player, and nothing that the
/// simulation mode forbids. Clips wait as layers sorted by priority value; the layer in front plays,
/// and a layer that comes in front breaks the one playing (a one-shot clip always plays to its end).
class LevelContentAnimator : public std::enable_shared_from_this<LevelContentAnimator> {
public:
    /// The break test handed to a playing layer: true once a layer came in front of it.
    using BreakTest = std::function<bool()>;

    /// A waiting or playing entry of the animator's list.
    class IAnimationLayer {
    public:
        virtual ~IAnimationLayer() = default;
        /// Lower values play first.
        virtual std::int32_t priority() const = 0;
        /// True once the layer has played to its end.
        virtual bool isComplete() const = 0;
        /// A routine that plays the layer through the animator.
        virtual Korvane::Enumerator Play(std::shared_ptr<LevelContentAnimator> animator, BreakTest breaking) = 0;
        /// Asks the layer to finish.
        virtual void Stop() = 0;
    };

    /// A clip played once, always to its end.
    class OneShotLayer final : public IAnimationLayer {
    public:
        /// The priority of every one-shot clip.
        static constexpr std::int32_t oneShotPriority = 999;
        /// A layer of the clip.
        explicit OneShotLayer(std::string clip) : clip(std::move(clip)) {}
        std::string clip;
        /// 999.
        std::int32_t priority() const override { return oneShotPriority; }
        /// True once the clip has played.
        bool isComplete() const override { return complete; }
        /// Plays the clip's sound and the clip, waits for its end and completes; never breaks.
        Korvane::Enumerator Play(std::shared_ptr<LevelContentAnimator> animator, BreakTest breaking) override;
        /// Nothing: a one-shot clip plays to its end.
        void Stop() override {}

    private:
        bool complete = false;
    };

    /// An opening clip, a loop until asked to finish or broken, and a closing clip.
    class OpenLoopCloseLayer final : public IAnimationLayer {
    public:
        /// A layer of the three clips with the priority value.
        OpenLoopCloseLayer(std::string open, std::string loop, std::string close, std::int32_t priority)
            : open(std::move(open)), loop(std::move(loop)), close(std::move(close)), layerPriority(priority) {}
        std::string open;
        std::string loop;
        std::string close;
        /// The value it was made with.
        std::int32_t priority() const override { return layerPriority; }
        /// True once it closed after being stopped.
        bool isComplete() const override { return complete; }
        /// Open, loop until broken or stopped, close; completes only when stopped.
        Korvane::Enumerator Play(std::shared_ptr<LevelContentAnimator> animator, BreakTest breaking) override;
        /// Asks the loop to finish: the close clip plays and the layer completes.
        void Stop() override { toComplete = true; }
        /// Whether the layer was asked to finish.
        bool IsStopping() const { return toComplete; }

    private:
        std::int32_t layerPriority;
        bool complete = false;
        bool toComplete = false;
    };

    /// The driver of the owner; it finds the clip player and the sound player on the body's own object.
    explicit LevelContentAnimator(const std::shared_ptr<LevelContent>& owner);

    /// The owner (held weakly: the owner owns its animator).
    std::weak_ptr<LevelContent> levelContent;
    /// The clip player of the owner's body; none when the body has none.
    std::shared_ptr<Korvane::ContentAnimator> animator;
    /// The sound player of the owner's body; none when the body has none.
    std::shared_ptr<Korvane::ContentSound> sound;
    /// The mode it obeys; set by the owner.
    std::shared_ptr<PuzzleSimulation> simulation;
    /// The waiting and playing layers, by ascending priority value.
    std::vector<std::shared_ptr<IAnimationLayer>> layers;
    /// The list changed since the front layer started.
    bool isDirty = false;
    /// The layer now in front and playing, or none.
    std::shared_ptr<IAnimationLayer> currentlayer;

    /// False without a clip player or for an empty name; otherwise whether the body has that clip.
    bool HasClip(const std::string& clip) const;
    /// Plays the named sound when the mode allows sounds and there is a sound player.
    void PlaySound(const std::string& name);
    /// Plays the clip's sound, then queues the clip as a one-shot layer; the layer in front when it
    /// is a one-shot of the same clip; none when animations are forbidden or there is no clip player.
    std::shared_ptr<OneShotLayer> PlayClip(const std::string& clip);
    /// A routine: PlayClip, then waits until its layer is complete; none when no layer was made.
    Korvane::Enumerator PlayClipAndWait(const std::string& clip);
    /// A routine that waits while a layer is in front and not complete.
    Korvane::Enumerator Wait();
    /// Queues an open-loop-close layer; none when animations are forbidden or there is no clip player.
    std::shared_ptr<OpenLoopCloseLayer> PlayOpenLoopClose(const std::string& open, const std::string& loop,
                                                          const std::string& close, std::int32_t priority);
    /// Takes a listed layer out and asks it to finish.
    void Stop(const std::shared_ptr<IAnimationLayer>& layer);
    /// A routine: Stop, then, when the layer was in front, Wait.
    Korvane::Enumerator StopAndWait(std::shared_ptr<IAnimationLayer> layer);
    /// A routine: asks every layer to finish, empties the list, then Wait.
    Korvane::Enumerator StopAllAndWait();
    /// Cuts everything at once: the layers, the clip player and the layer routine.
    void StopAllImmediate();
    /// Whether any layer waits or plays.
    bool IsPlaying() const { return !layers.empty(); }
    /// For layers: the clip's sound, then the clip with the wrap mode when animations are allowed.
    void PlayClipInternal(const std::string& clip, Engine::WrapMode mode);
    /// For layers: plays the clip and waits for its end when animations are allowed; else ends at once.
    Korvane::Enumerator PlayClipAndWaitInternal(std::string clip);
    /// Marks the list changed and starts the layer routine when none runs.
    void Animate();

private:
    bool CanAnimate() const;
    std::shared_ptr<Korvane::Coroutines::CoroutineCore> Core() const;
    void Add(std::shared_ptr<IAnimationLayer> layer);
    bool Remove(const std::shared_ptr<IAnimationLayer>& layer);
    bool ClipPlayerRuns() const;
    Korvane::Enumerator Logic(std::uint64_t run);
    static Korvane::Enumerator WaitComplete(std::shared_ptr<IAnimationLayer> layer);

    std::shared_ptr<Korvane::Coroutines::CoroutineCore::Routine> logic;
    std::weak_ptr<Korvane::Coroutines::CoroutineCore::Routine> playing;
    bool running = false;
    bool breakFlag = false;
    std::uint64_t generation = 0;
};

} // namespace KMatchThree::Core
