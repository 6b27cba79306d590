#pragma once

#include <cstddef>

namespace KMatchThree::Screens {

/// The reward and daily popups' templates ("Templates/UI/Rewards" of the content folder). They stay out of the
/// asset registry, whose every template is built at launch by layers that do not know the screens' classes; the
/// screens that show the popups read them with this.
class RewardTemplates {
public:
    /// The content folder's place of the templates.
    static constexpr const char* folder = "Templates/UI/Rewards";
    /// Reads every template of the folder; how many were read.
    static std::size_t Load();
};

} // namespace KMatchThree::Screens
