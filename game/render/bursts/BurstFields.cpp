/*
 * Turns template text into burst settings: number ranges, and lists of particle names with counts.
 * Names and objects are handled in two steps, because Infos needs only the text while Resolve
 * needs the owner's children to exist.
 */
#include "game/render/bursts/BurstFields.h"

#include "engine/scene/Transform.h"

namespace Korvane::Effects {

// A single number is tried first and becomes a one-value range; any other text goes to the range
// parser. The fallback covers a missing key, not malformed text.
Utilities::FloatRange BurstFields::Range(const Engine::FieldValues& fields, std::string_view key,
                                         Utilities::FloatRange fallback) {
    const std::string* text = fields.Find(key);
    if (!text) return fallback;
    if (const auto single = Engine::FieldValues::ParseFloat(*text)) return Utilities::FloatRange(*single);
    return Utilities::FloatRange::Parse(*text);
}

// Entries without a name or with an unreadable count are skipped: "Spark:3,Dust,:2" gives Spark 3
// and Dust 1.
std::vector<BurstFields::NamedInfo> BurstFields::Infos(std::string_view text) {
    std::vector<NamedInfo> infos;
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        const std::string_view entry = text.substr(0, comma);
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
        const std::size_t colon = entry.find(':');
        const std::string name(entry.substr(0, colon));
        if (name.empty()) continue;
        const auto count = colon == std::string_view::npos ? std::optional<int>(1)
                                                           : Engine::FieldValues::ParseInt(entry.substr(colon + 1));
        if (count) infos.emplace_back(name, *count);
    }
    return infos;
}

std::vector<ParticleInfo> BurstFields::Resolve(const std::vector<NamedInfo>& named,
                                               const std::shared_ptr<Engine::GameObject>& owner) {
    std::vector<ParticleInfo> infos;
    if (!Engine::IsAlive(owner)) return infos;
    const auto root = owner->transform();
    // Looks at direct children only and takes the first of each name, keeping the order of the
    // list.
    for (const auto& [name, count] : named)
        for (int index = 0; index < root->childCount(); ++index)
            if (const auto child = root->GetChild(index); child && child->gameObject()->name() == name) {
                infos.push_back({child, count});
                break;
            }
    return infos;
}

} // namespace Korvane::Effects
