#pragma once

#include "framework/core/behaviours/Behaviour.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine::UI {
class Image;
class Label;
} // namespace Engine::UI

namespace Korvane::Store {
class StorePackItemCount;
}

/// A small icon and count of one reward item, as the pass and leaderboard screens list them.
class BoxRewardItem : public Korvane::Behaviour {
public:
    std::shared_ptr<Engine::UI::Image> imgReward;
    std::shared_ptr<Engine::UI::Label> labelRewardCount;

    /// Shows the item's icon and "x" + count, or hides the widget when the item has no icon.
    void SetInfo(const Korvane::Store::StorePackItemCount& item);
    /// Sets the icon and count without showing or hiding the widget; whether the item has an icon.
    bool SetInfo(const std::string& itemID, std::int32_t itemCount);

    /// Reads "imgReward" and "labelRewardCount" (paths from the widget's object).
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    void OnInitialize() override;

private:
    void FindParts();
    std::string imagePath, countPath;
};
