/*
 * Finds icon sprites for goal counters, either directly by name or by looking up a colour in a
 * chip's template. For a colour, ChipSpriteName picks the body and SpriteIn searches its object
 * tree depth first for the repaint component.
 */
#include "game/levelscripts/goals/GoalIcons.h"

#include "engine/scene/Template.h"
#include "engine/ui/sprites/SpriteSheet.h"
#include "game/board/content/LevelContent.h"
#include "game/board/kinds/SimpleChip.h"

#include <charconv>
#include <optional>

namespace KMatchThree::Core {
namespace {

// The component that paints a piece in its colour lists its sprites as "colour:sprite" texts.
constexpr const char* spriteRepaint = "KMatchThree.Core.SetSpriteRepaint";

// The result has three cases: a sprite name, an empty string when the repaint component lacks the
// colour, and nullopt when this branch has no such component. Only nullopt lets the search go on
// to the next sibling.
std::optional<std::string> SpriteIn(const Engine::TemplateObject& object, std::int32_t colorID) {
    for (const auto& component : object.components) {
        if (component.className != spriteRepaint) continue;
        for (const auto& entry : component.fields.List("sprites")) {
            const std::size_t split = entry.find(':');
            if (split == std::string::npos) continue;
            std::int32_t id = 0;
            const auto [end, error] = std::from_chars(entry.data(), entry.data() + split, id);
            // The whole text before the first colon must be the number: for colorID 3,
            // "3:sheet/red" gives "sheet/red", while "3a:sheet/red" is skipped.
            if (error == std::errc() && end == entry.data() + split && id == colorID) return entry.substr(split + 1);
        }
        // Only the first repaint component of the piece counts.
        return std::string();
    }
    // An optional that holds an empty string still tests true, so a repaint component without the
    // colour ends the search here as well.
    for (const auto& child : object.children)
        if (auto found = SpriteIn(child, colorID)) return found;
    return std::nullopt;
}

} // namespace

std::shared_ptr<Engine::Sprite> GoalIcons::Named(const std::string& name) {
    if (name.empty()) return nullptr;
    return Engine::UI::SpriteSheet::FindSprite(name);
}

std::string GoalIcons::ChipSpriteName(std::int32_t colorID, const std::string& chipBody) {
    std::string body = chipBody;
    if (body.empty())
        if (const auto chip = LevelContent::GetDefault<SimpleChip>()) body = chip->bodyName();
    const Engine::TemplateObject* tree = body.empty() ? nullptr : Engine::Templates::Find(body);
    if (!tree) return {};
    // Callers cannot tell a missing component from a missing colour; both come out as an empty
    // name.
    return SpriteIn(*tree, colorID).value_or(std::string());
}

} // namespace KMatchThree::Core
