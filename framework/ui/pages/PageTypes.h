#pragma once

namespace Korvane {

/// Registers the page records, their extensions, the panel and the page manager's launch step.
/// Called by the UI library's registration.
void RegisterPageTypes();

} // namespace Korvane
