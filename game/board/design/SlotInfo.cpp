/*
 * Files the content records of one slot into containers by the base type of the content they refer
 * to. The entry list begins with one empty entry for each ranked type, in rank order, and a
 * container is made only when the first record of its kind arrives. Reading rests on that order:
 * the first container that holds something supplies the slot's current content, and through it the
 * colour. Loading and copying pass their records through AddContent, so the same filing rules hold
 * for both.
 */
#include "game/board/design/SlotInfo.h"

#include "framework/core/routines/RoutineMemory.h"
#include "framework/core/types/KindCast.h"
#include "framework/core/types/TypeRegistry.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Serializator.h"
#include "framework/serialization/text/Writer.h"
#include "game/board/content/BaseContentOrderAttribute.h"
#include "game/board/records/ContentVariables.h"
#include "game/board/slotcontent/SlotContent.h"
#include "game/board/slotcontent/SlotContentInterfaces.h"

#include <algorithm>

namespace KMatchThree::Core {
namespace {

// The entry of that kind. The kinds of one program share their names, so the names are compared by address first:
// the comparison of two different kinds otherwise compares their names letter by letter.
template <class Entries> auto EntryOf(Entries& entries, std::type_index kind) {
    // A different address does not prove a different kind, so a miss here is settled by the second
    // search with the full comparison. A kind that is absent costs both passes.
    const auto same = [&](const SlotInfo::Entry& each) { return each.first.name() == kind.name(); };
    const auto found = std::find_if(entries.begin(), entries.end(), same);
    if (found != entries.end()) return found;
    return std::find_if(entries.begin(), entries.end(),
                        [&](const SlotInfo::Entry& each) { return each.first == kind; });
}

} // namespace

// Compares the family the content declares, not its own class, so a subclass is filed with its
// family. A record without a reference fits nowhere.
bool SlotInfo::ContentInfoContainer::Fits(const ContentInfo& record) const {
    return record.Reference && record.Reference->GetContentBaseType() == baseType;
}

void SlotInfo::SingleContentContainer::Add(const std::shared_ptr<ContentInfo>& record) {
    // A fitting record replaces the one held; a record that does not fit leaves it in place.
    if (record && Fits(*record)) content = record;
}

void SlotInfo::SingleContentContainer::Remove(const std::shared_ptr<ContentInfo>& record) {
    if (content == record) content.reset();
}

void SlotInfo::SingleContentContainer::Remove(const Filter& filter) {
    if (content && filter && filter(*content)) content.reset();
}

std::vector<std::shared_ptr<ContentInfo>> SlotInfo::SingleContentContainer::Records() const {
    // Gives an empty list, not a list with a null in it: GetContent uses the records without
    // testing them.
    if (!content) return {};
    return {content};
}

void SlotInfo::MultipleContentContainer::Add(const std::shared_ptr<ContentInfo>& record) {
    if (!record || !Fits(*record)) return;
    // Duplicates are told by pointer, so two separate records with the same ID can lie side by
    // side.
    if (std::find(content.begin(), content.end(), record) == content.end()) content.push_back(record);
}

void SlotInfo::MultipleContentContainer::Remove(const std::shared_ptr<ContentInfo>& record) {
    std::erase(content, record);
}

void SlotInfo::MultipleContentContainer::Remove(const Filter& filter) {
    if (!filter) return;
    std::erase_if(content, [&](const std::shared_ptr<ContentInfo>& record) { return record && filter(*record); });
}

std::vector<std::shared_ptr<ContentInfo>> SlotInfo::MultipleContentContainer::Records() const { return content; }

const std::vector<std::type_index>& SlotInfo::ContentBaseTypes() {
    // Every slot record of a level starts from this list, and walking the whole registry for each
    // one was a fifth of a fast level run; it changes only when types or orders are registered.
    struct Cache {
        std::uint64_t generation = 0;
        std::size_t size = 0;
        std::uint64_t orders = 0;
        bool made = false;
        std::vector<std::type_index> types;
    };
    static Cache cache;
    const auto& registry = Korvane::TypeRegistry::Instance();
    // A change in any of the counts forces a new list. The made flag is needed because a registry
    // with all counts at zero would otherwise match the untouched cache.
    if (cache.made && cache.generation == registry.generation() && cache.size == registry.size() &&
        cache.orders == BaseContentOrderAttribute::revision())
        return cache.types;
    std::vector<std::pair<std::int32_t, std::type_index>> ranked;
    for (const Korvane::TypeInfo* info : registry.FindInheritors<SlotContent>(true)) {
        const std::int32_t order = BaseContentOrderAttribute::GetOrder(info->type);
        // A type without an order gets no entry up front; AddContent appends one behind the ranked
        // types if such a record turns up.
        if (order != BaseContentOrderAttribute::noOrder) ranked.emplace_back(order, info->type);
    }
    // Stable, so equal orders keep the registry's sequence: A, B, C with orders 2, 1, 2 come out
    // as B, A, C.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::type_index> types;
    types.reserve(ranked.size());
    for (const auto& entry : ranked) types.push_back(entry.second);
    // Callers get a reference into this cache, and a rebuild by a later call replaces the list
    // under it, so it should not be held across registrations.
    cache = {registry.generation(), registry.size(), BaseContentOrderAttribute::revision(), true, std::move(types)};
    return cache.types;
}

SlotInfo::SlotInfo() { Reset(); }

SlotInfo::SlotInfo(Korvane::Utilities::int2 at) : coordinate(at) { Reset(); }

void SlotInfo::Reset() {
    const auto& types = ContentBaseTypes();
    content.clear();
    content.reserve(types.size());
    // The null container keeps the kind's place in the order without an allocation, so code that
    // walks the entries must test for it.
    for (const std::type_index& type : types) content.emplace_back(type, nullptr);
}

// Null stands for a kind without an entry as well as for an entry whose container was not made
// yet; callers here take both as empty.
std::shared_ptr<SlotInfo::ContentInfoContainer> SlotInfo::Find(std::type_index type) const {
    const auto entry = EntryOf(content, type);
    return entry == content.end() ? nullptr : entry->second;
}

std::vector<std::shared_ptr<ContentInfo>> SlotInfo::Content() const {
    std::vector<std::shared_ptr<ContentInfo>> all;
    VisitContent([&all](const std::shared_ptr<ContentInfo>& record) { all.push_back(record); });
    return all;
}

void SlotInfo::AddContent(const std::shared_ptr<ContentInfo>& record) {
    if (!record || !record->Reference) return;
    const auto* piece = Korvane::KindCast<const SlotContent>(record->Reference.get());
    if (!piece) return;
    const std::type_index kind = piece->GetContentBaseType();
    auto entry = EntryOf(content, kind);
    // A kind outside the ranked list goes to the back, so ranked content comes before it in
    // GetCurrentContent(). The iterator is taken from insert because growing the vector makes the
    // old one invalid.
    if (entry == content.end()) entry = content.insert(content.end(), Entry(kind, nullptr));
    // The first record of a kind settles its container for good: for a unique piece a later record
    // replaces the earlier one, for others the records gather.
    if (!entry->second) {
        // A level's copy makes every slot's containers anew at each start, and the heap's quick lists run dry
        // in such a burst: the blocks wait in the routine lists of their size for the next start instead.
        if (piece->IsUniqueContent())
            entry->second = std::allocate_shared<SingleContentContainer>(
                Korvane::Coroutines::RoutineAllocator<SingleContentContainer>{}, kind);
        else
            entry->second = std::allocate_shared<MultipleContentContainer>(
                Korvane::Coroutines::RoutineAllocator<MultipleContentContainer>{}, kind);
    }
    entry->second->Add(record);
}

void SlotInfo::AddContent(const std::shared_ptr<SlotContent>& piece) {
    if (piece) AddContent(std::make_shared<ContentInfo>(piece));
}

void SlotInfo::RemoveContent(const std::shared_ptr<ContentInfo>& record) {
    if (!record || !record->BaseType) return;
    // The container is found by the base type kept in the record, and the record in it by pointer;
    // another record with the same ID stays.
    if (const auto container = Find(*record->BaseType)) container->Remove(record);
}

void SlotInfo::RemoveContent(const Filter& filter) {
    for (const auto& entry : content)
        if (entry.second) entry.second->Remove(filter);
}

std::shared_ptr<ContentInfo> SlotInfo::GetContent(const SlotContent& piece) const {
    const auto container = Find(piece.GetContentBaseType());
    if (!container) return nullptr;
    for (const auto& record : container->Records())
        if (record->Reference && record->Reference->ID() == piece.ID()) return record;
    return nullptr;
}

std::shared_ptr<ContentInfo> SlotInfo::GetContent(const Filter& filter) const {
    if (!filter) return nullptr;
    // Walks a separate list that holds shares of the records, so a filter that edits this slot
    // does not upset the loop.
    for (const auto& record : Content())
        if (filter(*record)) return record;
    return nullptr;
}

bool SlotInfo::HasContent() const { return GetCurrentContent() != nullptr; }

bool SlotInfo::HasContent(const SlotContent& piece) const {
    // Searches the records of all kinds by ID, while GetContent for a piece looks only in the
    // container of that piece's base type.
    return GetContent([&](const ContentInfo& record) { return record.ID() == piece.ID(); }) != nullptr;
}

bool SlotInfo::HasBaseContent(std::type_index type) const {
    const auto container = Find(type);
    return container && !container->IsEmpty();
}

bool SlotInfo::HasBaseContent(const SlotContent& piece) const { return HasBaseContent(piece.GetContentBaseType()); }

std::shared_ptr<ContentInfo> SlotInfo::GetCurrentContent() const {
    // The colour bake asks this of every neighbour of every cell: no list is made for it.
    for (const auto& entry : content)
        if (entry.second && !entry.second->IsEmpty()) return entry.second->First();
    return nullptr;
}

ItemColorInfo SlotInfo::GetCurrentColor() const {
    const auto current = GetCurrentContent();
    // Reading asks for coloured content as well as a colour variable; SetCurrentColor asks only
    // for the variable, so a colour it stores may still read as None here.
    if (!current || !Korvane::IsKind<IColored>(current->Reference.get())) return ItemColorInfo::None;
    const auto colored = current->GetVariable<ColoredVariable>();
    return colored ? colored->info : ItemColorInfo::None;
}

void SlotInfo::SetCurrentColor(const ItemColorInfo& color) {
    const auto current = GetCurrentContent();
    if (!current) return;
    if (const auto colored = current->GetVariable<ColoredVariable>()) colored->info = color;
}

void SlotInfo::Serialize(Korvane::Serialization::Writer& writer) const {
    writer.Write("coordinate", coordinate);
    // The containers are flattened into one list without their kinds, because Deserialize files
    // each record anew by its reference.
    writer.Write("content", Content());
}

void SlotInfo::Deserialize(const Korvane::Serialization::Reader& reader) {
    reader.Read("coordinate", coordinate);
    // Clears what the slot held, so reading replaces the old records instead of adding to them.
    Reset();
    for (const auto& record : reader.ReadCollection<std::shared_ptr<ContentInfo>>("content"))
        if (record && record->Reference && record->Reference->IsAlive()) AddContent(record);
}

// Expects a newly made record: there is no Reset here, so records already held would stay beside
// the copied ones.
bool SlotInfo::CopyFieldsFrom(const SlotInfo& from) {
    if (from.coordinate.IsNull()) return false;
    coordinate = from.coordinate;
    // The records in the order Content() lists them, read in place: every level start copies every slot's record.
    from.VisitContent([this](const std::shared_ptr<ContentInfo>& source) {
        // Each record is cloned, so a colour set later on the copy leaves the source design alone.
        const auto record = Korvane::KindPointerCast<ContentInfo>(
            Korvane::Serialization::ISerializableExtensions::CloneObject(*source));
        if (record && record->Reference && record->Reference->IsAlive()) AddContent(record);
    });
    return true;
}

} // namespace KMatchThree::Core
