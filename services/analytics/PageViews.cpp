/*
 * Subscribes an event sender to page shows, behind a once-only gate that keeps a repeated call
 * from adding a second handler and counting each page twice.
 */
#include "services/analytics/PageViews.h"

#include "framework/analytics/Analytic.h"
#include "framework/core/guards/OnceAccess.h"
#include "framework/ui/pages/Page.h"

namespace Korvane::Analytics {

void StartPageViews() {
    if (!Utilities::OnceAccess::GetAccess("Analytic")) return;
    UI::Page::onShow().Add([](const std::shared_ptr<UI::Page>& page) {
        if (page) Analytic::Event("PageView_" + std::string(page->ID()));
    });
}

} // namespace Korvane::Analytics
