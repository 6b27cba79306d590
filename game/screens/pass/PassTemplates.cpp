/*
 * Joins the content folder with the fixed pass subfolder and returns the template reader's count
 * for it.
 */
#include "game/screens/pass/PassTemplates.h"

#include "engine/platform/ApplicationPaths.h"
#include "framework/serialization/text/TemplateReader.h"

namespace KMatchThree::Screens {

std::size_t PassTemplates::Load() {
    return Korvane::Serialization::TemplateReader::LoadFolder(Engine::ApplicationPaths::ContentFolder() / folder);
}

} // namespace KMatchThree::Screens
