#include "game/board/records/RecordCopies.h"

#include "framework/serialization/text/FieldCopy.h"
#include "game/board/content/LevelContent.h"
#include "game/board/records/ContentInfo.h"
#include "game/board/records/ContentVariables.h"

#include <functional>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace KMatchThree::Core {
namespace {

using Korvane::Serialization::FieldCopy;

// A variable's keys and the copy of its fields onto a new variable of its class, as reading its own entries does. A
// record reads every variable from one block, so a key two variables share would reach the second from the first.
struct VariableCopy {
    std::vector<std::string_view> keys;
    std::function<void(const ContentInfoVariable& from, ContentInfoVariable& to)> copy;
};

std::unordered_map<std::type_index, VariableCopy>& VariableCopies() {
    static std::unordered_map<std::type_index, VariableCopy> copies;
    return copies;
}

// The colour block keeps the ID of a known colour only.
ItemColorInfo ReadBack(const ItemColorInfo& info) {
    ItemColorInfo read;
    read.type = info.type;
    read.ID = info.type == ItemColor::Known ? info.ID : 0;
    return read;
}

template <class V> void AddVariable(std::vector<std::string_view> keys, std::function<void(const V&, V&)> copy) {
    VariableCopies().insert_or_assign(
        std::type_index(typeid(V)),
        VariableCopy{std::move(keys), [copy](const ContentInfoVariable& from, ContentInfoVariable& to) {
                         copy(static_cast<const V&>(from), static_cast<V&>(to));
                     }});
    FieldCopy::Register<V>(std::function<std::shared_ptr<V>(const V&)>([copy](const V& from) {
        auto to = std::make_shared<V>();
        copy(from, *to);
        return to;
    }));
}

// The record as reading its text makes it: the prototype found again by its ID, a new variable of each class the
// prototype asks for, each filled from the variable of the same place. A record whose variables were never made
// writes none, and each new one reads no key of its own: every class with a copy then keeps its defaults. Declined
// when the variables differ from the prototype's classes, a class has no copy, or two of them share a key.
std::shared_ptr<ContentInfo> CopyRecord(const ContentInfo& from) {
    if (!from.Reference) return nullptr;
    auto prototype = LevelContent::GetItem<LevelContent>(from.Reference->ID());
    if (!prototype) return nullptr;
    auto variables = prototype->EmitVariables();
    const auto* given = from.MadeVariables();
    if (given && variables.size() != given->size()) return nullptr;
    const auto& copies = VariableCopies();
    std::vector<std::string_view> keys = {"ID"};
    for (std::size_t index = 0; index < variables.size(); ++index) {
        const ContentInfoVariable& made = *variables[index];
        const auto found = copies.find(std::type_index(typeid(made)));
        if (found == copies.end()) return nullptr;
        for (const std::string_view key : found->second.keys) {
            for (const std::string_view taken : keys)
                if (taken == key) return nullptr;
            keys.push_back(key);
        }
        if (!given) continue;
        const auto& source = (*given)[index];
        if (!source || typeid(*source) != typeid(made)) return nullptr;
        found->second.copy(*source, *variables[index]);
    }
    return std::make_shared<ContentInfo>(std::move(prototype), std::move(variables));
}

} // namespace

void RegisterRecordCopies() {
    AddVariable<ColoredVariable>(
        {"info"}, [](const ColoredVariable& from, ColoredVariable& to) { to.info = ReadBack(from.info); });
    AddVariable<LayeredVariable>({"layers"},
                                 [](const LayeredVariable& from, LayeredVariable& to) { to.layers = from.layers; });
    AddVariable<CountVariable>({"count"}, [](const CountVariable& from, CountVariable& to) { to.count = from.count; });
    // An empty ID reads back as none.
    AddVariable<ContentIDVariable>({"id"}, [](const ContentIDVariable& from, ContentIDVariable& to) {
        to.id = from.id && !from.id->empty() ? from.id : std::nullopt;
    });
    // The count is written only when not all are collected; otherwise the new variable keeps its own.
    AddVariable<CollectionSizeVariable>({"colall", "colcount"},
                                        [](const CollectionSizeVariable& from, CollectionSizeVariable& to) {
                                            to.colall = from.colall;
                                            if (!from.colall) to.colcount = from.colcount;
                                        });
    FieldCopy::Register<ContentInfo>(std::function<std::shared_ptr<ContentInfo>(const ContentInfo&)>(CopyRecord));
}

} // namespace KMatchThree::Core
