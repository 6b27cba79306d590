#pragma once

#include "framework/core/contexts/ILiveContexted.h"

#include <memory>
#include <string>

namespace Engine {
class Transform;
}

namespace Korvane::Colors {
class UIColorScheme;
}

namespace Korvane::ComposedPages {

class Page;

/// A host of composed pages: its live context receives the emitted elements, its container holds them.
class IPageContainer : public ContentManager::ILiveContextHolder {
public:
    /// Closes the current page.
    virtual void Close() = 0;
    /// The transform that receives the elements, or none.
    virtual std::shared_ptr<Engine::Transform> GetContainer() = 0;
    /// Shows the page.
    virtual void Show(const std::shared_ptr<Page>& page) = 0;
    /// The page shown now, or none.
    virtual std::shared_ptr<Page> GetCurrentPage() = 0;
    /// The colour scheme the host's elements are painted with, or none.
    virtual std::shared_ptr<Colors::UIColorScheme> GetColorScheme() = 0;
};

/// The scheme of that ID in the "UIColor" catalogue; the current scheme for an empty ID or one that
/// names no scheme.
std::shared_ptr<Colors::UIColorScheme> SchemeByID(const std::string& id);

} // namespace Korvane::ComposedPages
