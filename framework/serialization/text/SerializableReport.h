#pragma once

#include "framework/debug/Reporter.h"
#include "framework/serialization/text/Entry.h"
#include "framework/serialization/text/ISerializable.h"

#include <memory>
#include <vector>

namespace Korvane::InEngineReporting {

/// An in-app report of a serializable object: refreshing it converts the object to its key/value
/// text and keeps the parsed entries for display. It does not keep the object alive.
class SerializableReport final : public IReport {
public:
    /// A report of the object.
    explicit SerializableReport(std::weak_ptr<const Serialization::ISerializable> object);
    /// Reads the object's current entries; an error is logged and the old entries stay.
    void Refresh() override;
    /// The entries of the last refresh (empty before the first one and once the object is gone).
    const std::vector<Serialization::Entry>& Entries() const { return entries; }

private:
    std::weak_ptr<const Serialization::ISerializable> object;
    std::vector<Serialization::Entry> entries;
};

} // namespace Korvane::InEngineReporting
