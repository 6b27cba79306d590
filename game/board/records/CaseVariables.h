#pragma once

#include "game/board/records/CaseRecords.h"
#include "game/board/records/ContentInfoVariable.h"

#include <memory>
#include <string_view>
#include <vector>

namespace KMatchThree::Core {

class ContentInfo;

/// A variable that holds a list of typed blocks under one key. Reading clears the list and appends
/// what the key holds, so a missing key gives an empty list.
template <class Record> class ListVariable : public ContentInfoVariable {
public:
    std::vector<std::shared_ptr<Record>> cases;

protected:
    /// Writes the cases as a list of typed blocks.
    void WriteList(Korvane::Serialization::Writer& writer, std::string_view key) const;
    /// Replaces the cases with those under the key.
    void ReadList(const Korvane::Serialization::Reader& reader, std::string_view key);
};

/// The random cases of an extended chip generator: "ECGCases".
class ECGCasesVariable final : public ListVariable<ExtendedChipGeneratorCase> {
public:
    /// Writes the list under "ECGCases".
    void Serialize(Korvane::Serialization::Writer& writer) const override { WriteList(writer, "ECGCases"); }
    /// Reads the list under "ECGCases".
    void Deserialize(const Korvane::Serialization::Reader& reader) override { ReadList(reader, "ECGCases"); }
};

/// The index cases of an extended chip generator: "IndexECGCases".
class IndexECGCasesVariable final : public ListVariable<ExtendedChipGeneratorIndexCase> {
public:
    /// Writes the list under "IndexECGCases".
    void Serialize(Korvane::Serialization::Writer& writer) const override { WriteList(writer, "IndexECGCases"); }
    /// Reads the list under "IndexECGCases".
    void Deserialize(const Korvane::Serialization::Reader& reader) override { ReadList(reader, "IndexECGCases"); }
};

/// The cases of the random-content generator: "ECGCases".
class RanbomECGCasesVariable final : public ListVariable<RanbomChipGeneratorCase> {
public:
    /// Writes the list under "ECGCases".
    void Serialize(Korvane::Serialization::Writer& writer) const override { WriteList(writer, "ECGCases"); }
    /// Reads the list under "ECGCases".
    void Deserialize(const Korvane::Serialization::Reader& reader) override { ReadList(reader, "ECGCases"); }
};

/// The cases of the chip count limiter: "CCLCase".
class CCLCasesVariable final : public ListVariable<ChipCountLimiterCase> {
public:
    /// Writes the list under "CCLCase".
    void Serialize(Korvane::Serialization::Writer& writer) const override { WriteList(writer, "CCLCase"); }
    /// Reads the list under "CCLCase".
    void Deserialize(const Korvane::Serialization::Reader& reader) override { ReadList(reader, "CCLCase"); }
};

/// The queue of records a generator charge hands out: "chipsCharge".
class ChipGeneratorChargeVariable final : public ListVariable<ContentInfo> {
public:
    /// Writes the list under "chipsCharge".
    void Serialize(Korvane::Serialization::Writer& writer) const override { WriteList(writer, "chipsCharge"); }
    /// Reads the list under "chipsCharge".
    void Deserialize(const Korvane::Serialization::Reader& reader) override { ReadList(reader, "chipsCharge"); }
};

} // namespace KMatchThree::Core
