#pragma once

#include "engine/math/Vector.h"
#include "framework/core/contexts/ILiveContexted.h"
#include "framework/core/contexts/LiveContext.h"
#include "framework/core/entities/GameEntity.h"
#include "framework/core/jobs/JobInterfaces.h"
#include "framework/core/routines/CoroutineCore.h"
#include "framework/core/values/Area.h"
#include "framework/core/values/KRandom.h"
#include "game/board/colors/ItemColorInfo.h"
#include "game/board/content/ILevelGameplay.h"
#include "game/board/events/LevelEvents.h"
#include "game/board/events/PuzzleSimulation.h"
#include "game/board/placement/FieldPlacement.h"
#include "game/board/placement/FieldTransform.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Transform;
} // namespace Engine

namespace Korvane::Localizations {
class LocalizedText;
} // namespace Korvane::Localizations

namespace Korvane::Spaces {
class Space;
class SpaceCamera;
} // namespace Korvane::Spaces

namespace KMatchThree {

namespace Core {
class ExplosionParameters;
class Level;
class LevelContent;
class Slot;
class SlotInfo;
class SlotLayerBase;
class Slots;
class UIAreaRect;
} // namespace Core

/// A board piece that an explosion pushes (the chips). The chips live in their own folder and
/// implement this.
class IExplosionPushed {
public:
    virtual ~IExplosionPushed() = default;
    /// Adds the impulse to the piece's motion.
    virtual void AddImpuls(Engine::Vector2 impulse) = 0;
};

/// The board of one field design of a level run: its own live context "LevelField", seeded
/// generator, event hub, simulation mode and routine core, the build of the board from the design
/// in time-sliced steps, and the one door through which level content enters or leaves the board.
class Field : public Korvane::GameEntity,
              public Korvane::Jobs::ISelfUpdate,
              public Korvane::ContentManager::ILiveContextHolder {
public:
    /// How the rendering library shows the highlight of a group of slots: the asset, the slots, the
    /// centre slot and the colour.
    using Highlighter = std::function<void(const std::shared_ptr<Field>&, const std::string&,
                                           const std::vector<std::shared_ptr<Core::Slot>>&,
                                           const std::shared_ptr<Core::Slot>&, const Core::ItemColorInfo&)>;

    /// The wall-clock time the build may take before it lets a frame pass, in seconds.
    static constexpr float buildBudget = 0.025f;

    /// Makes the field of a design (its own copy, the build node's) in a level space: the seed
    /// (drawn and written back when the design's is 0), the live context with its arguments, the
    /// event hub and the general simulation mode.
    static std::shared_ptr<Field> Create(std::shared_ptr<Core::Level> design,
                                         const std::shared_ptr<Korvane::Spaces::Space>& levelSpace);
    /// Use Create: the field must be owned before its context can name it.
    Field(std::shared_ptr<Core::Level> design, const std::shared_ptr<Korvane::Spaces::Space>& levelSpace);

    /// The board's live context, "LevelField"; holds every content on the board.
    std::shared_ptr<Korvane::ContentManager::LiveContext> fieldContext;
    /// The field design; the field's own copy.
    std::shared_ptr<Core::Level> level;
    /// The space's camera, once there is one.
    std::shared_ptr<Korvane::Spaces::SpaceCamera> camera;
    /// The board's event hub.
    std::shared_ptr<LevelEvents> events;
    /// The play mode, set by the build.
    std::shared_ptr<Core::ILevelGameplay> gameplay;
    /// The slot registry, taken from the play mode.
    std::shared_ptr<Core::Slots> slots;
    /// The object under which every body of the board hangs.
    std::shared_ptr<Engine::Transform> root;
    /// Set once the level is complete; level-script nodes stop acting on a complete field.
    bool complete = false;
    /// How coordinates without a slot treat falling chips, from the design.
    Core::BlockingType nullSlotBlockingType = Core::BlockingType::Obstacle;
    /// When set, only slots in this layer can be acted on.
    std::shared_ptr<Core::SlotLayerBase> interactionLayer;
    /// When set, only slots in this layer count as highlighted.
    std::shared_ptr<Core::SlotLayerBase> highlightedLayer;
    /// Where the board's root stands and how large it is drawn.
    using FieldTransform = Core::FieldTransform;
    /// The screen areas the shown board follows; none while the board is not shown.
    std::optional<std::vector<std::shared_ptr<Core::UIAreaRect>>> uiAreaRects;
    /// The board's own routine core, stepped once per frame; board content runs its routines on it.
    std::shared_ptr<Korvane::Coroutines::CoroutineCore> coroutine;
    /// The current simulation mode.
    std::shared_ptr<Core::PuzzleSimulation> simulation;
    /// Why the build stopped, once it has; none while it runs and after it succeeded. The builder
    /// ends the level when it is set.
    std::optional<std::string> buildFailure;

    /// Whether a move of the board runs.
    bool animate() const { return placement.animate(); }
    /// The level space.
    std::shared_ptr<Korvane::Spaces::Space> levelSpace() const { return spaceOfLevel.lock(); }
    /// The seed the board's generator started from.
    std::int64_t seed() const { return boardSeed; }
    /// Whether the build ran to its end.
    bool IsBuilt() const { return built; }

    /// A routine on the caller's core that builds the board from the design; a design that cannot
    /// be built is logged, stops the build and leaves the reason in buildFailure.
    Korvane::Enumerator BuildStage();
    /// Starts the play mode.
    void Start();
    /// Steps the board's routine core once.
    void UpdateFrame(Korvane::Jobs::Updater& updater) override;
    /// Advances the space's time by one step and steps the board's routine core once.
    void ForceUpdate();
    /// Sets the mode and tells every simulation-sensitive item of the board.
    void SetSimulation(std::shared_ptr<Core::PuzzleSimulation> mode);

    /// Enters a content into the board, in the fixed order that decides every content's generator.
    void AddContent(const std::shared_ptr<Core::LevelContent>& content);
    /// Enters a content whose presence depends on what is shown (a booster bar's boosters): its generator
    /// is a keyed draw of the board's, so a board with a bar and one without play the same game.
    void AddShownContent(const std::shared_ptr<Core::LevelContent>& content, std::string_view key);
    /// Enters a content made from another content's generator (a chip generator's refill) and keeps the
    /// generator it was made with: the board's stream is left alone, so the order in which generators refill
    /// within a turn decides nothing.
    void AddGeneratedContent(const std::shared_ptr<Core::LevelContent>& content);
    /// Takes a content of this field's space out of the board; content of another space is left alone.
    void RemoveContent(const std::shared_ptr<Core::LevelContent>& content);
    /// A new slot at the record's coordinate, in the registry and on the board.
    std::shared_ptr<Core::Slot> CreateSlot(const Core::SlotInfo& record);
    /// Puts clones of the record's slot-content prototypes on the slot, in record order.
    void FillSlot(const std::shared_ptr<Core::Slot>& slot, Core::SlotInfo& record);
    /// CreateSlot, then FillSlot.
    std::shared_ptr<Core::Slot> CreateAndFillSlot(Core::SlotInfo& record);

    /// The board fitted into the area when it is given, active and enabled, else into the first such
    /// area of uiAreaRects; none without a live slot registry or such an area.
    std::optional<FieldTransform> GetTransform(const std::shared_ptr<Core::UIAreaRect>& area = nullptr) const;
    /// When no move runs and a placement exists, applies it at once.
    void OnUIRectChanged();
    /// Leaves the areas: their change events lose every listener, and uiAreaRects becomes none.
    void RectClear();
    /// A routine that moves the board to the target over the duration (space time) with the easing;
    /// it waits while another move runs or a page animates, and counts as a page animation.
    Korvane::Enumerator Move(FieldTransform target, float duration, Korvane::Utilities::EasingFunctions::Easing easing);
    /// A routine that waits for a placement, then moves the board there over 1 s. This routine, Showing and
    /// Hiding wait while the areas are inactive; with no "FieldRect" area at all the board fills the
    /// camera's view (logged once).
    Korvane::Enumerator RefreshPositionSmooth();
    /// A routine that brings the board in: from the right into its area, following the area from then on.
    Korvane::Enumerator Showing();
    /// A routine that takes the board out to the left, leaving the areas.
    Korvane::Enumerator Hiding();

    /// The design's area.
    Korvane::Utilities::area Area() const;
    /// Whether the slot is in the interaction layer (every slot without one).
    bool IsInteractable(const Core::Slot& slot) const;
    /// Whether the slot is in the highlighted layer (every slot without one).
    bool IsHighlightedSlot(const Core::Slot& slot) const;
    /// The number of the design's slot records in the interaction layer; 0 without one.
    std::int32_t interactionLayerCount() const;

    /// Pushes the chips around the centre away from it, harder the nearer they are; nothing without
    /// a record.
    void Explode(Engine::Vector2 centre, const std::shared_ptr<const Core::ExplosionParameters>& parameters);
    /// The push of a chip at offset d from the centre of an explosion reaching r with that force.
    static Engine::Vector2 ExplosionImpulse(Engine::Vector2 offset, float reach, float force);
    /// Shows the play mode's slot highlighter over the slots.
    void Highlight(const std::vector<std::shared_ptr<Core::Slot>>& group, const std::shared_ptr<Core::Slot>& centre,
                   const Core::ItemColorInfo& color = Core::ItemColorInfo::None);
    /// Installs the highlighter (an empty one shows nothing).
    static void SetHighlighter(Highlighter highlighter);
    /// A routine that shows the text on the label tagged "Feedback" and waits for its "Show" clip
    /// (1 s of space time without one); ends at once without such a label.
    Korvane::Enumerator Feedback(std::shared_ptr<Korvane::Localizations::LocalizedText> text);

    /// The board's live context.
    std::shared_ptr<Korvane::ContentManager::LiveContext> GetContext() override { return fieldContext; }
    /// Makes the board's invisible root object under the space's root and catches the space's camera.
    void OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) override;
    /// Ends the board: its context with every content, its routines and its root.
    void OnRemoveFromSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) override;

private:
    bool Fail(std::string reason);
    const std::shared_ptr<Korvane::Utilities::KRandom>& DisplayRandom();
    void Enter(const std::shared_ptr<Core::LevelContent>& content, std::shared_ptr<Korvane::Utilities::KRandom> stream);

    float SpaceDelta() const;
    std::optional<FieldTransform> PlacementOrFallback();

    Core::FieldPlacement placement;
    std::weak_ptr<Korvane::Spaces::Space> spaceOfLevel;
    std::int64_t boardSeed = 0;
    // The stream of display-only content, a keyed draw of the field's generator: effects that one
    // simulation shows and the other leaves out must not move the board's own stream.
    std::shared_ptr<Korvane::Utilities::KRandom> displayRandom;
    bool built = false;
    bool missingAreaLogged = false;
};

} // namespace KMatchThree
