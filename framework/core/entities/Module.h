#pragma once

#include <memory>

namespace Korvane {

class GameEntity;

/// A small plain object attached to one entity; the entity finds its modules by class.
class Module {
public:
    virtual ~Module() = default;

    /// A new M through its parameterless constructor, attached to the entity.
    template <class M> static std::shared_ptr<M> Emit(const std::shared_ptr<GameEntity>& entity) {
        auto module = std::make_shared<M>();
        module->gameEntity = entity;
        return module;
    }

    /// The entity the module is attached to (held weakly: the entity owns its modules).
    std::weak_ptr<GameEntity> gameEntity;
};

} // namespace Korvane
