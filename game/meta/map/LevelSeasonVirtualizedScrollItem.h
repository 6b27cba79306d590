#pragma once

#include "engine/scene/ObjectReference.h"
#include "framework/ui/scroll/VirtualizedScrollItem.h"

#include <any>
#include <memory>
#include <vector>

namespace Engine::UI {
class Image;
class Label;
} // namespace Engine::UI

namespace Korvane::Colors {
class UIColorScheme;
} // namespace Korvane::Colors

namespace KMatchThree::Seasons {
class LevelMap;
} // namespace KMatchThree::Seasons

namespace KMatchThree::Meta {

/// One season of a season list: the world's name over a picture, painted in the colours of the season's
/// map. Its list is every map of the "LevelMaps" catalogue.
class LevelSeasonVirtualizedScrollItem
    : public Korvane::UI::VirtualizedScrollItemOf<std::shared_ptr<Seasons::LevelMap>> {
public:
    /// The label that shows the world's name.
    Engine::ObjectReference title;
    /// The season's picture, set on the template.
    Engine::ObjectReference preview;
    /// The item's own colours, filled from the map it shows; the current scheme is never touched.
    const std::shared_ptr<Korvane::Colors::UIColorScheme> scheme;

    LevelSeasonVirtualizedScrollItem();

    /// Shows the map's world name and repaints the item's tree with the map's colours.
    void UpdateInfo(const std::shared_ptr<Seasons::LevelMap>& map) override;
    using VirtualizedScrollItemOf::UpdateInfo;
    /// Every map of the catalogue, in catalogue order.
    std::vector<std::any> SourceProvider() override;

    /// The title label, or none.
    std::shared_ptr<Engine::UI::Label> titleLabel() const;
    /// The preview image, or none.
    std::shared_ptr<Engine::UI::Image> previewImage() const;

    /// Reads "title" and "preview", the paths of the two parts.
    void SetFields(const Engine::FieldValues& fields) override;
};

} // namespace KMatchThree::Meta
