#pragma once

#include <memory>
#include <vector>

namespace Engine {
class GameObject;
} // namespace Engine

namespace KMatchThree {
class Field;
} // namespace KMatchThree

namespace KMatchThree::Core {

/// The marks a player needs to read a board that does not simply fall down: a spout on every slot that
/// makes new chips, pointing the way they fall, and an arrow on every slot whose pieces fall another
/// way than down. They hang under the board's root, so they move and scale with it.
class BoardMarks {
public:
    /// Marks the built board; nothing for a board that is not built yet.
    explicit BoardMarks(const std::shared_ptr<Field>& field);
    ~BoardMarks();
    BoardMarks(const BoardMarks&) = delete;
    BoardMarks& operator=(const BoardMarks&) = delete;

    /// The spouts placed.
    std::size_t GeneratorCount() const { return generators; }
    /// The arrows placed.
    std::size_t ArrowCount() const { return arrows; }

private:
    void Place(const std::shared_ptr<Field>& field, const char* sprite, float x, float y, float degrees, int order);

    std::vector<std::shared_ptr<Engine::GameObject>> objects;
    std::size_t generators = 0;
    std::size_t arrows = 0;
};

} // namespace KMatchThree::Core
