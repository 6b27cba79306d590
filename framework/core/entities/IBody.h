#pragma once

#include <memory>
#include <string>
#include <typeindex>

namespace Korvane {
class GameEntity;
} // namespace Korvane

namespace Korvane::Spaces {

/// An item shown by a body made from a registered template.
class IBody {
public:
    virtual ~IBody() = default;
    /// The class of body component that suits the item.
    virtual std::type_index BodyType() const = 0;
    /// The registered template name of the body; empty means no body.
    virtual const std::string& bodyName() const = 0;
    /// Sets the template name.
    virtual void bodyName(std::string value) = 0;
};

/// A component on a body that wants to know the item it shows.
class IOnSetBodyHandler {
public:
    virtual ~IOnSetBodyHandler() = default;
    /// The body was given to the item.
    virtual void OnSetBody(const std::shared_ptr<GameEntity>& item) = 0;
};

} // namespace Korvane::Spaces
