#pragma once

#include "framework/core/routines/RoutineMemory.h"
#include "framework/core/types/KindCast.h"
#include "framework/core/values/Int2.h"
#include "framework/serialization/text/ISerializable.h"
#include "game/board/colors/ItemColorInfo.h"
#include "game/board/content/LevelContent.h"
#include "game/board/records/ContentInfo.h"

#include <functional>
#include <memory>
#include <optional>
#include <typeindex>
#include <utility>
#include <vector>

namespace KMatchThree::Core {

class SlotContent;

/// The record of one slot of a field design: its coordinate and the content records of what lies on
/// it, grouped by base kind in the slots' stack order.
class SlotInfo : public Korvane::Serialization::ISerializable {
public:
    /// Accepts or refuses a content record.
    using Filter = std::function<bool(const ContentInfo&)>;

    /// The records of one base kind, in slot order.
    class ContentInfoContainer {
    public:
        explicit ContentInfoContainer(std::type_index baseType) : baseType(baseType) {}
        virtual ~ContentInfoContainer() = default;
        /// The base kind the container holds.
        std::type_index BaseType() const { return baseType; }
        /// Takes a record whose prototype is of the container's base kind.
        virtual void Add(const std::shared_ptr<ContentInfo>& record) = 0;
        /// Drops that very record.
        virtual void Remove(const std::shared_ptr<ContentInfo>& record) = 0;
        /// Drops every record the filter accepts.
        virtual void Remove(const Filter& filter) = 0;
        /// The records, in order.
        virtual std::vector<std::shared_ptr<ContentInfo>> Records() const = 0;
        /// Whether Records() would be empty; no list is made to tell.
        virtual bool IsEmpty() const = 0;
        /// The first of Records(); only for a container that is not empty.
        virtual std::shared_ptr<ContentInfo> First() const = 0;

    protected:
        /// Whether the record's prototype has the container's base kind.
        bool Fits(const ContentInfo& record) const;

    private:
        std::type_index baseType;
    };

    /// One record, for the base kinds a slot holds one of (blocks, chips, generators).
    class SingleContentContainer final : public ContentInfoContainer {
    public:
        using ContentInfoContainer::ContentInfoContainer;
        /// The record; none when empty.
        std::shared_ptr<ContentInfo> content;
        /// Replaces the record.
        void Add(const std::shared_ptr<ContentInfo>& record) override;
        /// Clears the record when it is that one.
        void Remove(const std::shared_ptr<ContentInfo>& record) override;
        /// Clears the record when the filter accepts it.
        void Remove(const Filter& filter) override;
        /// The record, when there is one.
        std::vector<std::shared_ptr<ContentInfo>> Records() const override;
        /// Whether there is no record.
        bool IsEmpty() const override { return !content; }
        /// The record.
        std::shared_ptr<ContentInfo> First() const override { return content; }
    };

    /// Any number of records, for the other base kinds (modifiers).
    class MultipleContentContainer final : public ContentInfoContainer {
    public:
        using ContentInfoContainer::ContentInfoContainer;
        /// The records in the order they were added.
        std::vector<std::shared_ptr<ContentInfo>> content;
        /// Appends the record once.
        void Add(const std::shared_ptr<ContentInfo>& record) override;
        /// Removes the record.
        void Remove(const std::shared_ptr<ContentInfo>& record) override;
        /// Removes every record the filter accepts.
        void Remove(const Filter& filter) override;
        /// The records in order.
        std::vector<std::shared_ptr<ContentInfo>> Records() const override;
        /// Whether the list is empty.
        bool IsEmpty() const override { return content.empty(); }
        /// The first record added.
        std::shared_ptr<ContentInfo> First() const override { return content.front(); }
    };

    /// A base kind and its container (none while it holds nothing).
    using Entry = std::pair<std::type_index, std::shared_ptr<ContentInfoContainer>>;

    /// Every slot-content class that has a base-content order, its own or inherited, sorted stably by
    /// that order, ties in the type registry's order.
    static const std::vector<std::type_index>& ContentBaseTypes();

    /// A record with an empty entry for every base kind.
    SlotInfo();
    /// The same at a coordinate.
    explicit SlotInfo(Korvane::Utilities::int2 coordinate);

    /// The slot's coordinate.
    Korvane::Utilities::int2 coordinate;
    /// The containers by base kind, in stack order; later kinds are appended. Every kind that has an order has
    /// its place, so the list is long, and a level's copy makes one for each of its slots at every start: it
    /// waits in the routine lists between starts instead of going through the heap.
    std::vector<Entry, Korvane::Coroutines::RoutineAllocator<Entry>> content;

    /// Every record, container by container, each in its own order.
    std::vector<std::shared_ptr<ContentInfo>> Content() const;
    /// Calls visit with each record Content() lists, in the same order, read in place.
    template <class Visit> void VisitContent(Visit&& visit) const {
        // Kind casts: every level start walks every slot's records, and the two containers are all there are.
        for (const auto& entry : content) {
            if (!entry.second) continue;
            if (const auto* single = Korvane::KindCast<const SingleContentContainer>(entry.second.get())) {
                if (single->content) visit(single->content);
            } else if (const auto* many = Korvane::KindCast<const MultipleContentContainer>(entry.second.get())) {
                for (const auto& record : many->content) visit(record);
            } else {
                for (const auto& record : entry.second->Records()) visit(record);
            }
        }
    }
    /// Adds a record of slot content; others are ignored.
    void AddContent(const std::shared_ptr<ContentInfo>& record);
    /// Adds a new record of the piece.
    void AddContent(const std::shared_ptr<SlotContent>& piece);
    /// Removes that record from its kind's container.
    void RemoveContent(const std::shared_ptr<ContentInfo>& record);
    /// Removes every record the filter accepts.
    void RemoveContent(const Filter& filter);
    /// The first record whose prototype is a T.
    template <class T> std::shared_ptr<ContentInfo> GetContent() const {
        return GetContent([](const ContentInfo& record) { return IsOf<T>(record); });
    }
    /// The first record of the piece's base kind with the piece's ID.
    std::shared_ptr<ContentInfo> GetContent(const SlotContent& piece) const;
    /// The first record the filter accepts.
    std::shared_ptr<ContentInfo> GetContent(const Filter& filter) const;
    /// Whether there is any record.
    bool HasContent() const;
    /// Whether some record has the piece's ID.
    bool HasContent(const SlotContent& piece) const;
    /// Whether the container of that base kind exists and holds a record.
    bool HasBaseContent(std::type_index type) const;
    /// The same for the piece's base kind.
    bool HasBaseContent(const SlotContent& piece) const;
    /// The same for T.
    template <class T> bool HasBaseContent() const { return HasBaseContent(std::type_index(typeid(T))); }
    /// The first record: the block when there is one, else the chip, and so on.
    std::shared_ptr<ContentInfo> GetCurrentContent() const;
    /// The colour of the current record when its prototype is coloured and it has a colour; None otherwise.
    ItemColorInfo GetCurrentColor() const;
    /// Sets the colour of the current record when it has one.
    void SetCurrentColor(const ItemColorInfo& color);
    /// Sets the known colour of that ID.
    void SetCurrentColorID(std::int32_t id) { SetCurrentColor(ItemColorInfo::ByID(id)); }

    /// Writes "coordinate", then "content".
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads "coordinate", then the records of living slot-content prototypes, in file order.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;
    /// Gives this new record what Deserialize gives it from the source's text, its records cloned (field by field
    /// where they can be); false for a source without a coordinate.
    bool CopyFieldsFrom(const SlotInfo& from);

private:
    template <class T> static bool IsOf(const ContentInfo& record) {
        return record.Reference && Korvane::KindCast<const T>(record.Reference.get()) != nullptr;
    }
    void Reset();
    std::shared_ptr<ContentInfoContainer> Find(std::type_index type) const;
};

} // namespace KMatchThree::Core
