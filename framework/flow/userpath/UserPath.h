#pragma once

#include "framework/core/events/Event.h"
#include "framework/flow/graphs/NodeSystem.h"
#include "framework/flow/userpath/UserPathState.h"
#include "framework/serialization/stores/Storage.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Core {

/// An application-flow graph: what the application does around its screens when it is launched or
/// gains or loses the focus, as a graph of sources, filters and conditions. The paths are elements of
/// the catalogue "UserPath"; they are read once and live for the whole run. The path names its ID
/// itself rather than through ISerializableID: a second ISerializable base beside the graph's would
/// make every conversion to ISerializable ambiguous.
class UserPath : public Nodes::NodeSystem {
public:
    /// A source that fires on application events.
    class AppEvent : public UserPathSource {
    public:
        /// The application events (flags).
        enum class Event : std::int32_t { None = 0, FirstLaunch = 1, Launch = 2, Focus = 4, Unfocus = 8 };

        /// The events that start a run ("events"); a new node listens to the launch.
        Event events = Event::Launch;

        /// Starts a run on each event of "events" from now on, until the launch unloads.
        void Initialize() override;
        /// Pushes "Output" and ends.
        Enumerator Logic() override;
        /// Writes "ID", then "events".
        void Serialize(Serialization::Writer& writer) const override;
        /// Reads "ID", then "events".
        void Deserialize(const Serialization::Reader& reader) override;

    private:
        void Listen(Korvane::Event<>& appEvent);
    };

    /// The path's ID in the catalogue ("ID").
    std::string id;

    /// The path's ID.
    const std::string& ID() const { return id; }

    /// The catalogue "UserPath" (content folder, plain text), read at first use.
    static Serialization::Storage<UserPath>& storage();
    /// Uses this catalogue instead of the shipped one (tests); none returns to the shipped one.
    static void SetStorage(std::shared_ptr<Serialization::Storage<UserPath>> catalogue);
    /// Launch step (order 1): launches every path of the catalogue, in catalogue order.
    static void Initialize();
    /// Initializes every state of the graph, in node order.
    void Launch();

    /// The logic node bases, then the user-path states.
    std::vector<std::type_index> GetSupportedNodeTypes() const override;
    /// Writes "ID", then "nodes" and "connections".
    void Serialize(Serialization::Writer& writer) const override;
    /// Reads "ID", then "nodes" and "connections".
    void Deserialize(const Serialization::Reader& reader) override;
};

/// Both sets of application events.
constexpr UserPath::AppEvent::Event operator|(UserPath::AppEvent::Event left, UserPath::AppEvent::Event right) {
    return static_cast<UserPath::AppEvent::Event>(static_cast<std::int32_t>(left) | static_cast<std::int32_t>(right));
}

} // namespace Korvane::Core
