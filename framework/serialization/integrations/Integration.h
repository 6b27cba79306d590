#pragma once

#include "framework/serialization/stores/Storage.h"
#include "framework/serialization/stores/StorageElementFlags.h"
#include "framework/serialization/text/ISerializable.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Integrations {

/// An outside service the game can be configured to use, kept in the "Integrations" catalogue. At
/// launch every active one whose SDK is present is started; code then finds one by its class.
class Integration : public Serialization::ISerializable,
                    public Serialization::IStorageElementExtraData,
                    public std::enable_shared_from_this<Integration> {
public:
    /// The launch order of the start-up.
    static constexpr std::int32_t INITIALIZE_ORDER = -900;
    /// The catalogue file's name.
    static constexpr const char* catalogueName = "Integrations";

    Serialization::StorageElementFlags storageElementFlags() const override { return flags; }
    void storageElementFlags(Serialization::StorageElementFlags value) override { flags = value; }

    /// Starts the service; the base does nothing.
    virtual void Initialize() {}
    /// The display name.
    virtual std::string GetName() const = 0;
    /// Writes "active" and "storageElementFlags".
    void Serialize(Serialization::Writer& writer) const override;
    /// Reads "active" and "storageElementFlags"; a missing key keeps its default.
    void Deserialize(const Serialization::Reader& reader) override;
    /// Whether the SDK the service needs is part of this build.
    virtual bool HasAllNecessarySDK() const { return true; }

    /// The catalogue, loaded at its first use.
    static Serialization::Storage<Integration>& storage();
    /// Puts another catalogue in place of the file's (tests, tools); none goes back to the file.
    static void SetStorage(std::shared_ptr<Serialization::Storage<Integration>> catalogue);
    /// The launch step: starts every active integration that has its SDK, once per process.
    static void InitializeOnLoad();

    /// The first integration of class I in catalogue order that is active, has its SDK and did not
    /// fail to start; none otherwise.
    template <class I> static std::shared_ptr<I> Get() {
        for (const auto& item : storage().items()) {
            auto typed = std::dynamic_pointer_cast<I>(item);
            if (typed && typed->active && typed->HasAllNecessarySDK() && !typed->initializeFailed) return typed;
        }
        return nullptr;
    }

    bool active = true;

protected:
    /// Whether Initialize threw: such a service never came up, so nobody may wait on it.
    bool initializeFailed = false;

private:
    Serialization::StorageElementFlags flags = Serialization::StorageElementFlags::None;
};

} // namespace Korvane::Integrations
