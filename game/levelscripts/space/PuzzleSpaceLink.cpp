/*
 * The calls forward to hooks kept in one process-wide set and fall back to a fixed answer where a
 * hook is empty: the setters do nothing, the yes-or-no questions answer true, and a level comes
 * from the shipped catalogue. Install replaces the whole set, so hooks of an earlier call do not
 * survive it.
 */
#include "game/levelscripts/space/PuzzleSpaceLink.h"

#include "engine/platform/Debug.h"
#include "framework/serialization/stores/TextData.h"
#include "framework/serialization/text/Serializator.h"
#include "game/board/levels/LevelScriptOrdered.h"

#include <exception>

namespace KMatchThree::Core {
namespace {

// A function-local static is built on first use, so hooks can be installed even during another
// file's static initialisation.
PuzzleSpaceLink::Hooks& Installed() {
    static PuzzleSpaceLink::Hooks installed;
    return installed;
}

// Loads and parses the catalogue anew at each call, and the first entry with the order wins. No
// text, no match and a parse error all give nullptr: with orders 1 to 40, asking for 41 gives
// none.
std::shared_ptr<LevelScriptOrdered> FromShippedCatalogue(std::int32_t order) {
    using Korvane::Serialization::TextData;
    try {
        const auto text =
            TextData::LoadText(LevelScriptOrderedPreviews::path, Korvane::Serialization::TextCatalog::StreamingAssets);
        if (!text) return nullptr;
        LevelScriptOrderedPreviews catalogue;
        Korvane::Serialization::Serializator::FromTextData(catalogue, *text);
        for (const auto& script : catalogue.scripts)
            if (script && script->order == order) return script;
    } catch (const std::exception& error) {
        Engine::Debug::LogError(std::string("The level catalogue cannot be read: ") + error.what());
    }
    return nullptr;
}

} // namespace

void PuzzleSpaceLink::Install(Hooks hooks) { Installed() = std::move(hooks); }

const PuzzleSpaceLink::Hooks& PuzzleSpaceLink::hooks() { return Installed(); }

void PuzzleSpaceLink::SetPlayingLevel(std::int32_t order) {
    if (Installed().setPlayingLevel) Installed().setPlayingLevel(order);
}

void PuzzleSpaceLink::SetStoreInGame(bool inGame) {
    if (Installed().setStoreInGame) Installed().setStoreInGame(inGame);
}

// The empty hook is tested first because calling an empty std::function throws.
bool PuzzleSpaceLink::IsLevelsLoaded() { return !Installed().isLevelsLoaded || Installed().isLevelsLoaded(); }

void PuzzleSpaceLink::SetupField(const std::shared_ptr<Korvane::Spaces::Space>& space, const std::string& world) {
    if (Installed().setupField) Installed().setupField(space, world);
}

bool PuzzleSpaceLink::BeginRun() { return !Installed().beginRun || Installed().beginRun(); }

bool PuzzleSpaceLink::CanBeginRun() { return !Installed().canBeginRun || Installed().canBeginRun(); }

std::shared_ptr<LevelScriptOrdered> PuzzleSpaceLink::GetLevel(std::int32_t order) {
    if (Installed().getLevel) return Installed().getLevel(order);
    return FromShippedCatalogue(order);
}

} // namespace KMatchThree::Core
