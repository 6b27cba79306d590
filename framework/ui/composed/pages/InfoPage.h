#pragma once

#include "framework/ui/composed/Page.h"

#include <memory>
#include <string>
#include <utility>

namespace Engine {
class Sprite;
}

namespace Korvane::ComposedPages {

/// A title, a picture and a text; each part is left out when it is empty.
class InfoPage : public Page {
public:
    InfoPage() = default;
    /// A page with those parts.
    InfoPage(std::string title, std::string text, std::shared_ptr<Engine::Sprite> sprite)
        : title(std::move(title)), text(std::move(text)), sprite(std::move(sprite)) {}

    std::string title;
    std::string text;
    std::shared_ptr<Engine::Sprite> sprite;

protected:
    void Building() override;
};

} // namespace Korvane::ComposedPages
