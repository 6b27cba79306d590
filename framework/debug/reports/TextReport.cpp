/*
 * Runs a stored function on request and keeps its processed result as the report's text.
 */
#include "framework/debug/reports/TextReport.h"

#include "engine/platform/Debug.h"
#include "framework/debug/secrets/SecretTexts.h"

#include <stdexcept>

namespace Korvane::InEngineReporting {

TextReport::TextReport(std::function<std::string()> refresher) : refresher(std::move(refresher)) {}

bool TextReport::Refresh() {
    try {
        // Thrown into the handler below, so a missing function is logged and reported like a
        // failing one.
        if (!refresher) throw std::invalid_argument("The report has no refresher");
        // The text is built in locals and assigned to snapshot last, so an exception leaves the
        // previous text untouched.
        const std::string text = refresher();
        std::string expanded;
        for (const char character : text) {
            if (character == '\t')
                expanded += "   ";
            else
                expanded += character;
        }
        snapshot = expanded.empty() ? std::string("NULL") : DebugTools::SecretTexts::Hide(expanded);
        return true;
    } catch (...) {
        Engine::Debug::LogException(std::current_exception());
        return false;
    }
}

} // namespace Korvane::InEngineReporting
