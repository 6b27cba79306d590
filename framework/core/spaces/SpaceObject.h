#pragma once

#include "framework/core/behaviours/ContextedBehaviour.h"

#include <memory>
#include <string_view>

namespace Korvane::Spaces {

class SpacePhysicalItemBase;

/// The engine side of a space item: the component on a body's object that points back to its item.
class SpaceObject : public ContentManager::ContextedBehaviour {
public:
    /// The tag of the colour-blind variants of a body's look.
    static constexpr std::string_view colorBlindTag = "ColorBlind";

    /// The item whose body this is; set by EmitBody.
    std::weak_ptr<SpacePhysicalItemBase> item;

    /// The body's end when its item is killed; the base kills the body.
    virtual void Destroying();
    /// Switches every descendant tagged "ColorBlind" (not the body's own object) on or off.
    void SetColorBlind(bool value);
};

} // namespace Korvane::Spaces
