#pragma once

#include "framework/core/contexts/ILiveContexted.h"
#include "framework/core/contexts/LiveContext.h"
#include "framework/core/entities/GameEntity.h"
#include "framework/core/jobs/JobInterfaces.h"
#include "framework/core/routines/CoroutineCore.h"
#include "game/board/events/LevelEvents.h"
#include "game/board/events/PuzzleSimulation.h"

#include <cstdint>
#include <memory>

namespace Engine {
class Transform;
} // namespace Engine

namespace Korvane::Spaces {
class Space;
} // namespace Korvane::Spaces

namespace KMatchThree {

namespace Core {
class LevelContent;
} // namespace Core

/// The board of one level run: its own live context "LevelField", seeded generator, event hub,
/// simulation mode and routine core, and the one door through which level content enters or leaves
/// the board.
class Field : public Korvane::GameEntity,
              public Korvane::Jobs::ISelfUpdate,
              public Korvane::ContentManager::ILiveContextHolder {
public:
    /// Makes the field of a level space with the board's seed (0: one drawn from the main generator)
    /// and publishes it, the space and the event hub in its live context.
    static std::shared_ptr<Field> Create(const std::shared_ptr<Korvane::Spaces::Space>& levelSpace, std::int64_t seed);
    /// Use Create: the field must be owned before its context can name it.
    Field(const std::shared_ptr<Korvane::Spaces::Space>& levelSpace, std::int64_t seed);

    /// The board's live context, "LevelField"; holds every content on the board.
    std::shared_ptr<Korvane::ContentManager::LiveContext> fieldContext;
    /// The board's event hub.
    std::shared_ptr<LevelEvents> events;
    /// The board's own routine core, stepped once per frame; board content runs its routines on it.
    std::shared_ptr<Korvane::Coroutines::CoroutineCore> coroutine;
    /// The current simulation mode.
    std::shared_ptr<Core::PuzzleSimulation> simulation;
    /// The object under which every body of the board hangs.
    std::shared_ptr<Engine::Transform> root;

    /// The level space.
    std::shared_ptr<Korvane::Spaces::Space> levelSpace() const { return spaceOfLevel.lock(); }
    /// The seed the board's generator started from.
    std::int64_t seed() const { return boardSeed; }

    /// Sets the mode and tells every simulation-sensitive item of the board.
    void SetSimulation(std::shared_ptr<Core::PuzzleSimulation> mode);
    /// Enters a content into the board, in the fixed order that decides every content's generator.
    void AddContent(const std::shared_ptr<Core::LevelContent>& content);
    /// Takes a content of this field's space out of the board; content of another space is left alone.
    void RemoveContent(const std::shared_ptr<Core::LevelContent>& content);

    /// Steps the board's routine core once.
    void UpdateFrame(Korvane::Jobs::Updater& updater) override;
    /// The board's live context.
    std::shared_ptr<Korvane::ContentManager::LiveContext> GetContext() override { return fieldContext; }
    /// Makes the board's root object under the space's root.
    void OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) override;
    /// Ends the board: its context with every content, its routines and its root.
    void OnRemoveFromSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) override;

private:
    std::weak_ptr<Korvane::Spaces::Space> spaceOfLevel;
    std::int64_t boardSeed = 0;
};

} // namespace KMatchThree
