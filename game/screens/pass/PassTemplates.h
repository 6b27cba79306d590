#pragma once

#include <cstddef>

namespace KMatchThree::Screens {

/// The season pass's templates ("Templates/UI/Pass" of the content folder): the pass page, its tier row, the lobby's
/// pass box, the pass-over popup and the premium-track popup. Like the reward popups' they stay out of the asset
/// registry, whose templates are built at launch by layers that do not know the screens' classes.
class PassTemplates {
public:
    /// The content folder's place of the templates.
    static constexpr const char* folder = "Templates/UI/Pass";
    /// Reads every template of the folder; how many were read.
    static std::size_t Load();
};

} // namespace KMatchThree::Screens
