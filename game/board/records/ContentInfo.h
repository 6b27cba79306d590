#pragma once

#include "framework/core/types/KindCast.h"
#include "framework/serialization/text/ISerializable.h"

#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace KMatchThree::Core {

class ContentInfoVariable;
class LevelContent;

/// A level file's reference to a prototype of the "LevelContent" catalogue with the typed variables
/// that configure its copy.
class ContentInfo final : public Korvane::Serialization::ISerializable {
public:
    /// An empty record; reading fills it.
    ContentInfo() = default;
    /// A record of the prototype; its variables are made when first needed.
    explicit ContentInfo(std::shared_ptr<LevelContent> prototype);
    /// A record of the prototype with these variables.
    ContentInfo(std::shared_ptr<LevelContent> prototype, std::vector<std::shared_ptr<ContentInfoVariable>> variables);

    /// The prototype; none when the record's ID names none.
    std::shared_ptr<LevelContent> Reference;
    /// The prototype's content base kind, taken when the prototype is set; none without one.
    std::optional<std::type_index> BaseType;

    /// The prototype's ID; none without a prototype.
    std::optional<std::string> ID() const;
    /// The variables in order, made from the prototype first when there are none yet.
    const std::vector<std::shared_ptr<ContentInfoVariable>>& Variables();
    /// Whether the variables were made or given.
    bool HasVariables() const { return variables.has_value(); }
    /// The variables made or given so far; none before.
    const std::vector<std::shared_ptr<ContentInfoVariable>>* MadeVariables() const {
        return variables ? &*variables : nullptr;
    }
    /// The first variable that is a T, or none.
    template <class T> std::shared_ptr<T> GetVariable() {
        for (const auto& variable : Variables())
            if (auto typed = Korvane::KindPointerCast<T>(variable)) return typed;
        return nullptr;
    }

    /// Writes "ID" (empty without a prototype), then the keys of each variable made so far.
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Finds the prototype by "ID"; with one, makes its variables and lets each read its keys.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;

private:
    void SetReference(std::shared_ptr<LevelContent> prototype);

    std::optional<std::vector<std::shared_ptr<ContentInfoVariable>>> variables;
};

} // namespace KMatchThree::Core
