#pragma once

#include "framework/core/guards/DelayedAccess.h"
#include "framework/serialization/text/ISerializable.h"
#include "services/analytics/AnalyticIntegration.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Analytics {

/// Records the events in the editor and keeps them in the data folder's "DebugAnalytics.ks", so a
/// developer can read what a session sent.
class DebugAnalyticsIntegration final : public AnalyticIntegration {
public:
    /// One recorded event: its name and its parameter texts.
    class RecordedEvent final : public Serialization::ISerializable {
    public:
        /// Writes "name", "time" (the unscaled time now) and "dict".
        void Serialize(Serialization::Writer& writer) const override;
        /// Reads "name" and "dict", and keeps the read "time" in the dictionary under "time".
        void Deserialize(const Serialization::Reader& reader) override;

        std::string name;
        std::map<std::string, std::string> dict;
    };

    /// The recorded list as the file holds it.
    class EventList final : public Serialization::ISerializable {
    public:
        void Serialize(Serialization::Writer& writer) const override;
        void Deserialize(const Serialization::Reader& reader) override;

        std::vector<std::shared_ptr<RecordedEvent>> events;
    };

    /// The file's name in the data folder.
    static constexpr const char* fileName = "DebugAnalytics.ks";

    DebugAnalyticsIntegration();
    std::string GetName() const override { return "Debug Analytics"; }
    /// In the editor: reads the file, adds the panel action "Clear" and starts the writer; elsewhere
    /// switches itself off.
    void Initialize() override;
    void Event(std::string_view name) override;
    /// Records the event; a later segment of an ID replaces the earlier.
    void Event(std::string_view name, const std::vector<Segment>& segments) override;
    /// Empties the list.
    void Clear();
    /// One pass of the writer: writes the list when it changed and the one-second gate is open.
    void WriteStep();

    /// The recorded events.
    const std::vector<std::shared_ptr<RecordedEvent>>& events() const { return list.events; }

private:
    void Append(std::shared_ptr<RecordedEvent> recorded);

    EventList list;
    bool changed = false;
    Utilities::DelayedAccess gate{1.0f, Utilities::DelayedAccess::AccessMoment::Delayed};
};

} // namespace Korvane::Analytics
