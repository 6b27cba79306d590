#pragma once

#include "framework/core/behaviours/Behaviour.h"
#include "game/screens/parts/PartPaths.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {
class GameObject;
}

namespace Engine::UI {
class Image;
}

namespace Korvane::UI {
class LabelFormat;
}

/// One day's box of the attendance popup: closed or opened, with its day number, the "today" look (focus and
/// today label) or the missed mark.
class DailyRewardBox : public Korvane::Behaviour {
public:
    /// How a closed box is marked.
    enum TodayOrMissed : std::int32_t { Plain = 0, Today = 1, Missed = 2 };

    DailyRewardBox();

    std::shared_ptr<Engine::UI::Image> imgIconClose, imgIconOpen;
    /// The day number, as its "value".
    std::shared_ptr<Korvane::UI::LabelFormat> labelDay;
    std::shared_ptr<Engine::GameObject> goBoxClose, goBoxOpen, goFocus, goToadyLabel, goMissed;

    /// Shows the box of a 0-based day, opened when got, else closed in the given look.
    void SetInfo(std::int32_t dayCount, bool bGet, std::int32_t todayOrMissed);
    /// The closed picture becomes the sprite of the name, the opened one that of the name + "opened", each only
    /// when it exists; an empty name (a day without its pack) shows no picture.
    void SetBoxIcon(const std::string& iconName);

    /// Reads the parts' paths: "imgIconClose", "imgIconOpen", "labelDay", "goBoxClose", "goBoxOpen", "goFocus",
    /// "goToadyLabel" and "goMissed".
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    void OnInitialize() override;

private:
    void FindParts();
    KMatchThree::Screens::PartPaths parts;
};
