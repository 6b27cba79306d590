/*
 * Holds the list reading and writing shared by the case variables, which differ only in record
 * class and key.
 */
#include "game/board/records/CaseVariables.h"

#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"
#include "game/board/records/ContentInfo.h"

namespace KMatchThree::Core {

template <class Record>
void ListVariable<Record>::WriteList(Korvane::Serialization::Writer& writer, std::string_view key) const {
    writer.Write(key, cases);
}

template <class Record>
void ListVariable<Record>::ReadList(const Korvane::Serialization::Reader& reader, std::string_view key) {
    // Cleared first, so reading twice does not double the list; null records are then dropped.
    cases.clear();
    for (auto& record : reader.ReadCollection<std::shared_ptr<Record>>(key))
        if (record) cases.push_back(std::move(record));
}

// The template bodies are visible only in this source file, so a new record class needs its own
// line here or its variable will not link.
template class ListVariable<ExtendedChipGeneratorCase>;
template class ListVariable<ExtendedChipGeneratorIndexCase>;
template class ListVariable<RanbomChipGeneratorCase>;
template class ListVariable<ChipCountLimiterCase>;
template class ListVariable<ContentInfo>;

} // namespace KMatchThree::Core
