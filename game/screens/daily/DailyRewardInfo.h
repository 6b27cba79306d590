#pragma once

#include "framework/core/behaviours/Behaviour.h"
#include "framework/ui/popups/PopupPage.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Engine::UI {
class Image;
class Label;
} // namespace Engine::UI

namespace Korvane::Store {
class StorePack;
}

/// One row of the attendance list: the day, its chest and the icons and counts of the day's items.
class DailyRewardContainer : public Korvane::Behaviour {
public:
    std::shared_ptr<Engine::UI::Label> labelDayCount;
    std::shared_ptr<Engine::UI::Image> imgChest;
    /// The item slots, each with its icon and count text.
    std::vector<std::shared_ptr<Engine::GameObject>> goReward;
    std::vector<std::shared_ptr<Engine::UI::Image>> imgRewardIcon;
    std::vector<std::shared_ptr<Engine::UI::Label>> labelCount;

    /// Fills the row of a 0-based day from its pack; exactly the filled slots show, and without a pack no chest.
    void SetInfo(std::int32_t dayCount, const std::shared_ptr<Korvane::Store::StorePack>& pack);

    /// Reads "labelDayCount", "imgChest" and "goReward" (the object whose children are the slots; a slot shows
    /// its "Icon" and "Count").
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    void OnInitialize() override;

private:
    void FindParts();
    std::string dayPath, chestPath, slotsPath;
};

/// The popup that lists the seven days' rewards of the attendance cycle (popup "DailyRewardInfo").
class DailyRewardInfo : public Korvane::PopupPages::PopupPage {
public:
    /// The popup's ID.
    static constexpr const char* popupID = "DailyRewardInfo";

    /// One row per day.
    std::vector<std::shared_ptr<DailyRewardContainer>> containers;

    /// Fills the row of a 0-based day.
    void SetInfo(std::int32_t dayCount, const std::shared_ptr<Korvane::Store::StorePack>& pack);
    /// Reads "containers" (the object whose children are the rows) and "btnClose" (the button that closes it).
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    void OnInitialize() override;

private:
    void FindParts();
    std::string rowsPath, closePath;
};
