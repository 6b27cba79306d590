/*
 * Ties a prototype to the variables that hold one piece's own settings. The variables are made
 * from the prototype on first request, and reading relies on this: it finds the prototype by ID,
 * has fresh variables made and lets each read its part from the same reader.
 */
#include "game/board/records/ContentInfo.h"

#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"
#include "game/board/content/LevelContent.h"
#include "game/board/records/ContentInfoVariable.h"

namespace KMatchThree::Core {

ContentInfo::ContentInfo(std::shared_ptr<LevelContent> prototype) { SetReference(std::move(prototype)); }

ContentInfo::ContentInfo(std::shared_ptr<LevelContent> prototype,
                         std::vector<std::shared_ptr<ContentInfoVariable>> given) {
    SetReference(std::move(prototype));
    variables = std::move(given);
}

std::optional<std::string> ContentInfo::ID() const {
    if (!Reference) return std::nullopt;
    return Reference->ID();
}

const std::vector<std::shared_ptr<ContentInfoVariable>>& ContentInfo::Variables() {
    // An unset list differs from an empty one: only the unset list is filled here, and the result
    // is then kept, even when it is empty.
    if (!variables)
        variables = Reference ? Reference->EmitVariables() : std::vector<std::shared_ptr<ContentInfoVariable>>{};
    return *variables;
}

void ContentInfo::Serialize(Korvane::Serialization::Writer& writer) const {
    writer.Write("ID", ID().value_or(std::string()));
    // Variables that were never requested are not made just for writing, so the text then holds
    // the ID alone.
    if (!variables) return;
    for (const auto& variable : *variables)
        if (variable) variable->Serialize(writer);
}

void ContentInfo::Deserialize(const Korvane::Serialization::Reader& reader) {
    Reference.reset();
    BaseType.reset();
    // SetReference leaves the variables alone, so without this reset the list of the former
    // prototype would be reused below.
    variables.reset();
    const auto id = reader.Read<std::string>("ID");
    auto prototype = LevelContent::GetItem<LevelContent>(id);
    // An ID without a prototype leaves the record empty, with no reference, base type or
    // variables.
    if (!prototype) return;
    SetReference(std::move(prototype));
    for (const auto& variable : Variables())
        if (variable) variable->Deserialize(reader);
}

void ContentInfo::SetReference(std::shared_ptr<LevelContent> prototype) {
    Reference = std::move(prototype);
    BaseType.reset();
    if (Reference) BaseType = Reference->GetContentBaseType();
}

} // namespace KMatchThree::Core
