#pragma once

#include "framework/ui/scroll/VirtualizedScrollItemBody.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {
class GameObject;
} // namespace Engine

namespace KMatchThree::Core {

class Booster;

/// The list-item body of a booster: its icon, the count held (or the empty look), whether a
/// pre-level booster is chosen, its title and description. Its parts are child objects of the body
/// found by path; a missing part is skipped.
class BoosterButton : public Korvane::UI::VirtualizedScrollItemBody {
public:
    /// The booster shown.
    std::shared_ptr<Booster> booster;
    /// Child paths of the parts ("icon", "count", "empty", "selected", "title", "description").
    std::string iconPath = "Icon";
    std::string countPath = "Count";
    std::string emptyPath = "Empty";
    std::string selectedPath = "Selected";
    std::string titlePath = "Title";
    std::string descriptionPath = "Description";

    /// Shows the sprite of that name, white, or a transparent icon when there is none.
    void SetIcon(const std::string& spriteName) const;
    /// Shows the count held: the empty look below 1, the count label above 0.
    void SetCount(std::int32_t count) const;
    /// Shows the chosen look exactly while chosen.
    void SetSelected(bool chosen) const;
    /// Puts the texts into the title and description labels.
    void SetTexts(const std::string& title, const std::string& description) const;
    /// The child object at a path, or none.
    std::shared_ptr<Engine::GameObject> Part(const std::string& path) const;

    /// Binds the body's button so that a click calls the booster's OnClick (the only listener).
    void Initialize() override;
    /// Reads the child paths.
    void SetFields(const Engine::FieldValues& fields) override;

private:
    std::uint64_t clickToken = 0;
};

} // namespace KMatchThree::Core
