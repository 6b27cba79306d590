#pragma once

#include "framework/debug/reports/Reporter.h"
#include "framework/serialization/text/Entry.h"
#include "framework/serialization/text/ISerializable.h"

#include <memory>
#include <optional>
#include <string_view>

namespace Korvane::InEngineReporting {

/// An in-app report of a serializable object: refreshing it converts the object to its key/value
/// text and keeps the parsed entry for display, secret texts hidden. It does not keep the object
/// alive: a refresh after the object is gone fails, so the registry drops the report.
class SerializableReport final : public Report {
public:
    /// A report of the object.
    explicit SerializableReport(std::weak_ptr<const Serialization::ISerializable> target);
    /// Stores a report of the object under the name in the registry.
    static void Add(std::string_view name, std::weak_ptr<const Serialization::ISerializable> target);

    /// Reads the object's current text; an error is logged, gives false and keeps the old entry.
    bool Refresh() override;
    bool OnGUI() override { return false; }
    std::string GetTextReport() const override { return {}; }
    /// The parsed text of the last successful refresh (none before the first one).
    const std::optional<Serialization::Entry>& GetEntry() const { return entry; }

private:
    std::weak_ptr<const Serialization::ISerializable> target;
    std::optional<Serialization::Entry> entry;
};

} // namespace Korvane::InEngineReporting
