#pragma once

#include <memory>

namespace Engine {
class Camera;
class GameObject;
class RenderTexture;
} // namespace Engine

namespace KMatchThree {

/// The last picture of a board that has left the screen: a won level's board is removed before its
/// result card comes in, and the card is meant to stand over the board, dimmed, not over an empty
/// screen. While the board lives the still is taken again every frame; once it is gone the last one
/// is shown where the camera saw it, behind everything else.
class BoardStill {
public:
    BoardStill();
    ~BoardStill();
    BoardStill(const BoardStill&) = delete;
    BoardStill& operator=(const BoardStill&) = delete;

    /// Draws what the camera shows now into the still.
    void Take(Engine::Camera& camera);
    /// Shows the last still over the camera's view; nothing before the first Take.
    void Show(const Engine::Camera& camera);
    /// Hides the still and forgets it.
    void Clear();
    /// Whether the still is on the screen.
    bool Shown() const;

private:
    std::shared_ptr<Engine::RenderTexture> target;
    std::shared_ptr<Engine::GameObject> picture;
    bool taken = false;
};

} // namespace KMatchThree
