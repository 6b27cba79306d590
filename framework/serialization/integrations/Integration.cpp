/*
 * Keeps the catalogue of integrations and starts the usable ones at launch. The catalogue sits in
 * one static slot, filled on demand by storage() or replaced through SetStorage. InitializeOnLoad
 * walks it once and marks those that fail, which Get then passes over.
 */
#include "framework/serialization/integrations/Integration.h"

#include "engine/platform/Debug.h"
#include "framework/core/guards/OnceAccess.h"

#include <exception>

namespace Korvane::Integrations {
namespace {

// Returns the slot itself by reference, so that callers can fill or replace the pointer.
std::shared_ptr<Serialization::Storage<Integration>>& Catalogue() {
    static std::shared_ptr<Serialization::Storage<Integration>> catalogue;
    return catalogue;
}

} // namespace

void Integration::Serialize(Serialization::Writer& writer) const {
    writer.Write("active", active);
    writer.Write("storageElementFlags", flags);
}

void Integration::Deserialize(const Serialization::Reader& reader) {
    reader.Read("active", active);
    reader.Read("storageElementFlags", flags);
}

// The reference borrows from the slot: do not keep it across a SetStorage call, which may destroy
// the catalogue.
Serialization::Storage<Integration>& Integration::storage() {
    auto& catalogue = Catalogue();
    if (!catalogue)
        catalogue = std::make_shared<Serialization::Storage<Integration>>(
            catalogueName, Serialization::TextCatalog::StreamingAssets, true);
    return *catalogue;
}

void Integration::SetStorage(std::shared_ptr<Serialization::Storage<Integration>> catalogue) {
    Catalogue() = std::move(catalogue);
}

void Integration::InitializeOnLoad() {
    if (!Utilities::OnceAccess::GetAccess("Integration")) return;
    // A copy: a starting integration may look others up, which must not disturb this walk.
    const std::vector<std::shared_ptr<Integration>> items = storage().items();
    for (const auto& integration : items) {
        if (!integration->active || !integration->HasAllNecessarySDK()) continue;
        // The try block surrounds a single integration, so if the second of three throws, the
        // third is still started. The bare catch also takes exceptions not derived from
        // std::exception.
        try {
            integration->Initialize();
        } catch (...) {
            integration->initializeFailed = true;
            Engine::Debug::LogException(std::current_exception());
        }
    }
}

} // namespace Korvane::Integrations
