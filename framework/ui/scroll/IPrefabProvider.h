#pragma once

#include <memory>
#include <string>

namespace Korvane::UI {

class VirtualizedScrollItemBody;

/// Where the bodies of a virtualized scroll come from and go back to.
class IPrefabProvider {
public:
    virtual ~IPrefabProvider() = default;
    /// The body template of the name, or none.
    virtual std::shared_ptr<VirtualizedScrollItemBody> GetPrefab(const std::string& name) = 0;
    /// A live body made from the template, or none.
    virtual std::shared_ptr<VirtualizedScrollItemBody>
    Emit(const std::shared_ptr<VirtualizedScrollItemBody>& prefab) = 0;
    /// Releases a body.
    virtual void Remove(const std::shared_ptr<VirtualizedScrollItemBody>& body) = 0;
};

/// Bodies from the asset registry, reused through its pool.
class AssetManagerPrefabProvider : public IPrefabProvider {
public:
    /// The registered template's body component.
    std::shared_ptr<VirtualizedScrollItemBody> GetPrefab(const std::string& name) override;
    /// An instance of the template, a parked one when there is one.
    std::shared_ptr<VirtualizedScrollItemBody> Emit(const std::shared_ptr<VirtualizedScrollItemBody>& prefab) override;
    /// Kills the body back into the pool.
    void Remove(const std::shared_ptr<VirtualizedScrollItemBody>& body) override;
};

} // namespace Korvane::UI
