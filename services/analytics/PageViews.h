#pragma once

namespace Korvane::Analytics {

/// The hub's launch step: every page shown sends "PageView_" and the page's ID, once per process.
void StartPageViews();

} // namespace Korvane::Analytics
