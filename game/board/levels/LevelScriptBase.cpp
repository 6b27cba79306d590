/*
 * Reads, runs and writes a level script. The preview flag steers the reading: Deserialize stops
 * after the header while it is set, and LoadCompletely later fills the same object from the level
 * file once a separate parse of the text has passed the checks. Launch and Close frame one run by
 * passing its context to the nodes that implement ILevelScriptNode. GetLocalizationKeys ties these
 * parts together by loading the localized levels of the catalogue in full.
 */
#include "game/board/levels/LevelScriptBase.h"

#include "engine/platform/Debug.h"
#include "engine/platform/PlayerPrefs.h"
#include "framework/core/extensions/ExtensionString.h"
#include "framework/core/extensions/ExtensionsIEnumerator.h"
#include "framework/core/types/TypeRegistry.h"
#include "framework/flow/nodes/BasicNode.h"
#include "framework/serialization/stores/TextData.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Serializator.h"
#include "framework/serialization/text/Writer.h"
#include "game/board/colors/LevelColorSettings.h"
#include "game/board/levels/Level.h"
#include "game/board/levels/LevelFileCheck.h"
#include "game/board/levels/LevelFiles.h"
#include "game/board/levels/LevelScriptNodes.h"
#include "game/board/levels/LevelScriptOrdered.h"
#include "game/board/records/ContentInfo.h"

#include <exception>

namespace KMatchThree::Core {

using Korvane::Serialization::TextCatalog;
using Korvane::Serialization::TextData;

std::vector<std::type_index> LevelScriptBase::GetSupportedNodeTypes() const {
    // The level-script node base lives above the board; the registry knows it once its library is in.
    const Korvane::TypeInfo* scriptNode = Korvane::TypeRegistry::Instance().Find("KMatchThree.Core.LevelScriptNode");
    // While the registry lacks that class, the interface type takes its place, so the list still
    // has two entries.
    return {scriptNode ? scriptNode->type : std::type_index(typeid(ILevelScriptNode)),
            std::type_index(typeid(Korvane::Nodes::BasicNode))};
}

std::shared_ptr<LevelScriptBase> LevelScriptBase::LoadScript(std::string_view text, bool preview) {
    if (text.empty()) return nullptr;
    try {
        const std::string whole(text);
        // The callback sets the fields before the keys are read. Deserialize tests preview to
        // decide how far to read, so setting it afterwards would be too late.
        auto script =
            Korvane::Serialization::Serializator::FromTextData<LevelScriptBase>(whole, [&](LevelScriptBase& created) {
                created.preview = preview;
                created.raw = whole;
            });
        if (!script) {
            Engine::Debug::LogError("The level text names no level-script class");
            return nullptr;
        }
        // A full script has no more use for its text, while a preview keeps it so that
        // LoadCompletely can parse it without reading the level file.
        if (!preview) script->raw.reset();
        return script;
    } catch (const std::exception& error) {
        Engine::Debug::LogError("The level text names no level-script class: " + std::string(error.what()));
        return nullptr;
    }
}

std::shared_ptr<LevelScriptBase> LevelScriptBase::GetTestScript() {
    constexpr std::string_view idKey = "TestScript_ID";
    constexpr std::string_view typeKey = "TestScript_Type";
    // With only one of the two keys set, nothing is deleted and nothing is logged.
    if (!Engine::PlayerPrefs::HasKey(idKey) || !Engine::PlayerPrefs::HasKey(typeKey)) return nullptr;
    const std::string id = Engine::PlayerPrefs::GetString(idKey);
    const std::string type = Engine::PlayerPrefs::GetString(typeKey);
    // The test level opens once, and a refused one must not come back at every start either.
    Engine::PlayerPrefs::DeleteKey(idKey);
    Engine::PlayerPrefs::DeleteKey(typeKey);
    const Korvane::TypeInfo* scriptClass = LevelFiles::FindScriptClass(type);
    if (!scriptClass) {
        Engine::Debug::LogError("The test level type \"" + type + "\" names no level-script class");
        return nullptr;
    }
    // The class's short name is the folder: a class named LevelScriptOrdered with the ID "12"
    // gives "LevelScriptOrdered/level_12.ks".
    const auto file = LevelFiles::LevelFile(scriptClass->Name(), id);
    if (!file) return nullptr;
    std::optional<std::string> text;
    // An exception is logged here and leaves text unset, so the check below ends the call with its
    // own error as well.
    try {
        text = TextData::LoadText(*file, TextCatalog::StreamingAssets);
    } catch (const std::exception& error) {
        Engine::Debug::LogException(error);
    }
    if (!text || text->empty()) {
        Engine::Debug::LogError("The test level file \"" + *file + "\" is missing or empty");
        return nullptr;
    }
    return LevelFileCheck::Read(*file, *text);
}

std::optional<std::string> LevelScriptBase::LevelFilePath() const {
    const Korvane::TypeInfo* info = Korvane::TypeRegistry::Instance().Find(std::type_index(typeid(*this)));
    // The registry is asked for the dynamic type, so a derived script gets the folder of its own
    // class. The fixed name serves only a class that is not registered.
    const std::string folder = info ? std::string(info->Name()) : std::string("LevelScriptOrdered");
    return LevelFiles::LevelFile(folder, ID.value_or(""));
}

Korvane::Enumerator LevelScriptBase::LoadCompletely() {
    // A script that is already complete ends here, so running the routine again does not parse
    // anything twice.
    if (!preview) co_return;
    if (!raw || raw->empty()) {
        if (const auto file = LevelFilePath()) {
            std::optional<std::string> text;
            // The callback writes into text by reference. That is valid because text lives in this
            // coroutine's frame, which stays in place while the routine is suspended at the
            // co_yield, and raw is set only after it resumes.
            Korvane::Enumerator reading = TextData::LoadTextProcess(
                *file, [&text](std::optional<std::string> read) { text = std::move(read); },
                TextCatalog::StreamingAssets);
            co_yield reading;
            raw = std::move(text);
        }
    }
    if (!raw || raw->empty()) {
        Engine::Debug::LogError(std::string(noRawDataError) + " (level \"" + ID.value_or("") + "\")");
        co_return;
    }
    // The text leaves the script before it is checked, so a refused level does not hold on to it,
    // and the next call reads the file again. The reset is needed because an optional that was
    // moved from still counts as set.
    const std::string text = std::move(*raw);
    raw.reset();
    // A damaged level stays a preview, which the level space refuses to play.
    const auto checked = LoadScript(text, false);
    // The parsed copy serves only the checks, so a fault leaves this script's own header and nodes
    // as they were. A null copy is passed on too, since Faults reports it as a fault.
    if (!LevelFileCheck::Accept(LevelFilePath().value_or("level \"" + ID.value_or("") + "\""),
                                LevelFileCheck::Faults(text, checked.get())))
        co_return;
    // This must come before the second parse: with preview still set, Deserialize would return
    // after the header and the graph would stay unread.
    preview = false;
    Korvane::Serialization::Serializator::FromTextData(*this, text);
}

void LevelScriptBase::Launch(const std::shared_ptr<Korvane::ContentManager::LiveContext>& context) {
    if (!context) return;
    // shared_from_this needs the script to be owned by a shared_ptr already; one on the stack
    // cannot be launched.
    context->SetArgument<LevelScriptBase>(std::static_pointer_cast<LevelScriptBase>(shared_from_this()));
    std::vector<std::shared_ptr<ILevelScriptNode>> scriptNodes;
    for (const auto& node : nodes)
        if (auto scriptNode = std::dynamic_pointer_cast<ILevelScriptNode>(node)) scriptNodes.push_back(scriptNode);
    // Two passes are needed: with one, a node launched early could reach a later node that has no
    // context yet.
    for (const auto& node : scriptNodes) node->SetContext(context);
    for (const auto& node : scriptNodes) {
        // A node that throws is logged and the rest still launch.
        try {
            node->OnLauch();
        } catch (const std::exception& error) {
            Engine::Debug::LogException(error);
        }
    }
}

void LevelScriptBase::Close(const std::shared_ptr<Korvane::ContentManager::LiveContext>& context) {
    if (!context) return;
    for (const auto& node : nodes)
        if (const auto scriptNode = std::dynamic_pointer_cast<ILevelScriptNode>(node)) scriptNode->OnClose(context);
}

// Build nodes without a design are left out, so an index in the result need not match the position
// of a build node.
std::vector<std::shared_ptr<Level>> LevelScriptBase::GetDesigns() const {
    std::vector<std::shared_ptr<Level>> designs;
    for (const auto& node : nodes)
        if (const auto holder = std::dynamic_pointer_cast<ILevelDesignNode>(node))
            if (auto design = holder->GetLevel()) designs.push_back(std::move(design));
    return designs;
}

std::string LevelScriptBase::ReadableClassName() const {
    const Korvane::TypeInfo* info = Korvane::TypeRegistry::Instance().Find(std::type_index(typeid(*this)));
    return Korvane::Extensions::ExtensionString::NameFormat(info ? info->Name() : std::string_view("LevelScript"));
}

std::string LevelScriptBase::ToString() const { return name.empty() ? ReadableClassName() : name; }

std::string LevelScriptBase::GetFullLocalizationKey(std::string_view key) const {
    return "Levels/" + LocalizationPath() + "/" + std::string(key);
}

std::vector<std::string> LevelScriptBase::GetLocalizationKeys() {
    std::vector<std::string> keys;
    std::optional<std::string> text;
    try {
        text = TextData::LoadText(LevelScriptOrderedPreviews::path, TextCatalog::StreamingAssets);
    } catch (const std::exception& error) {
        Engine::Debug::LogException(error);
    }
    if (!text || text->empty()) return keys;
    LevelScriptOrderedPreviews catalogue;
    Korvane::Serialization::Serializator::FromTextData(catalogue, *text);
    for (const auto& script : catalogue.scripts) {
        // Levels without localized texts are skipped before their files are read. A level that
        // fails its checks stays a preview whose graph was not read. Keys are not made unique, so
        // one that two nodes use appears twice.
        if (!script || !script->IsLocalized()) continue;
        // Files are read at once here, so the whole load ends within the call.
        Korvane::Enumerator load = Korvane::Extensions::ExtensionsIEnumerator::Complete(script->LoadCompletely());
        // The empty body is intended: each MoveNext drives the load one step further, and the
        // nodes may be looked at only after the last one.
        while (load.MoveNext()) {
        }
        for (const auto& node : script->nodes)
            if (const auto localized = std::dynamic_pointer_cast<ILocalizedLevelScriptNode>(node))
                for (auto& key : localized->GetLocalizationKeys(*script)) keys.push_back(std::move(key));
    }
    return keys;
}

void LevelScriptBase::Serialize(Korvane::Serialization::Writer& writer) const {
    writer.Write("order", order);
    writer.Write("id", ID);
    writer.Write("name", name);
    writer.Write("stars", stars);
    writer.Write("colorSettings", colorSettings);
    writer.Write("localizationKey", localizationKey);
    writer.Write("difficulty", difficulty);
    // The catalogue is written with this flag set, so its entries end here and carry no graph.
    if (preloadMode) return;
    writer.Write("chipBody", chipBody);
    writer.Write("extensions", extensions);
    NodeSystem::Serialize(writer);
}

void LevelScriptBase::Deserialize(const Korvane::Serialization::Reader& reader) {
    reader.Read("order", order);
    reader.Read("id", ID);
    reader.Read("name", name);
    // A missing or null entry keeps the present stars object, so reading never leaves stars null.
    // The colour settings below differ: an entry that reads as null clears them.
    if (std::shared_ptr<LevelStars> read; reader.Read("stars", read) && read) stars = read;
    if (std::shared_ptr<LevelColorSettings> read; reader.Read("colorSettings", read)) colorSettings = read;
    reader.Read("localizationKey", localizationKey);
    reader.Read("difficulty", difficulty);
    // For a preview, the chip body, the extensions and the graph keep the values they had before
    // the call.
    if (preview) return;
    reader.Read("chipBody", chipBody);
    // A file without this key leaves the list alone; one that has it replaces the list, with null
    // records dropped, so a second read does not add to the first.
    if (reader.FindEntry("extensions")) {
        extensions.clear();
        for (auto& record : reader.ReadCollection<std::shared_ptr<ContentInfo>>("extensions"))
            if (record) extensions.push_back(std::move(record));
    }
    NodeSystem::Deserialize(reader);
}

} // namespace KMatchThree::Core
