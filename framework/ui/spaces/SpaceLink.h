#pragma once

#include "framework/core/behaviours/Behaviour.h"
#include "framework/core/types/TypeSelector.h"

#include <memory>

namespace Korvane::Spaces {

class Space;

/// A scene behaviour that shows the space of a class while it is enabled and hides it when disabled;
/// a space it had to create is destroyed with it.
class SpaceLink : public Behaviour {
public:
    /// The class of the space.
    TypeSelector spaceType;
    /// Delay hiding until the page animations have ended.
    bool waitUI = false;

    /// The space this link created, or none.
    const std::shared_ptr<Space>& space() const { return created; }
    /// Pauses the first space of the class; nothing when there is none.
    void Pause();
    /// Resumes the first space of the class; nothing when there is none.
    void Unpause();
    /// Reads "spaceType" (a class name) and "waitUI" besides the behaviour's own fields.
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Destroys the space it created, then ends as a behaviour.
    void OnKill() override;

private:
    std::shared_ptr<Space> FirstOfClass();
    std::shared_ptr<Space> created;
};

} // namespace Korvane::Spaces
