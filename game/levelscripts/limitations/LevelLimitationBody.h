#pragma once

#include "framework/core/assets/IReserved.h"
#include "framework/core/spaces/SpaceObject.h"

#include <cstdint>
#include <string>

namespace Engine {
class FieldValues;
} // namespace Engine

namespace KMatchThree::Core {

/// One move counter on screen: a pooled view of the move limitation, showing the moves left and, in
/// a second label, the same number as a warning when few moves remain.
class LevelLimitationBody : public Korvane::Spaces::SpaceObject, public Korvane::IReserved {
public:
    /// The path of the child label that shows the moves left ("label"; "Label" by default).
    std::string labelPath = "Label";
    /// The path of the child label that shows the warning ("label_Alert"; "Label_Alert" by default).
    std::string alertPath = "Label_Alert";

    /// Reads "label" and "label_Alert" (child paths).
    void SetFields(const Engine::FieldValues& fields) override;
    /// The pool's reset: both texts empty, the warning hidden.
    void Rollout() override;
    /// Shows the number in both labels; the warning shows exactly from 5 down to 1 moves left while
    /// the run is still short of its goals.
    void SetMoveLeft(std::int32_t moveLeft);

    /// The text of the moves-left label.
    const std::string& label() const { return labelText; }
    /// The text of the warning label.
    const std::string& label_Alert() const { return alertText; }
    /// Whether the warning label shows.
    bool alertShown() const { return alertVisible; }

private:
    void Apply() const;

    std::string labelText;
    std::string alertText;
    bool alertVisible = false;
};

} // namespace KMatchThree::Core
