#include "framework/serialization/stores/AssetManagerResource.h"

#include "framework/core/diagnostics/Log.h"
#include "framework/serialization/stores/TextData.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/TemplateReader.h"

#include <exception>
#include <string>

namespace Korvane::Serialization {

std::vector<AssetManagerResource::Item> AssetManagerResource::Parse(std::string_view text) {
    const Reader reader(text);
    for (const Reader::Problem& problem : reader.Problems())
        KDebug::Log::Error(std::string(fileName) + ", line " + std::to_string(problem.line) + ": " + problem.message);
    std::vector<Item> items;
    const Entry* list = reader.FindEntry("aItems");
    if (!list) return items;
    for (const Entry& child : list->childs) {
        const Reader entry(reader, child);
        Item item{entry.Read<std::string>("item"), entry.Read<std::string>("path")};
        if (item.item.empty()) {
            KDebug::Log::Error(std::string(fileName) + ": an entry without an asset name is left out");
            continue;
        }
        items.push_back(std::move(item));
    }
    return items;
}

std::optional<std::vector<AssetManagerResource::Item>> AssetManagerResource::Load() {
    std::optional<std::string> text;
    try {
        text = TextData::LoadText(fileName, TextCatalog::StreamingAssets);
    } catch (const std::exception&) {
        KDebug::Log::Exception(std::current_exception());
    }
    if (!text) return std::nullopt;
    return Parse(*text);
}

std::size_t AssetManagerResource::LoadTemplates(const std::vector<Item>& items) {
    std::size_t loaded = 0;
    for (const Item& item : items) {
        if (item.path.empty()) continue;
        if (!TextData::IsSafeRelativePath(item.path)) {
            KDebug::Log::Error(std::string(fileName) + ": the template of " + item.item +
                               " is refused, its path leaves the content folder: " + item.path);
            continue;
        }
        const auto folder = TextData::GetPath(TextCatalog::StreamingAssets);
        if (folder && TemplateReader::LoadFile(*folder / item.path, item.item)) ++loaded;
    }
    return loaded;
}

void AssetManagerResource::Install() { ContentManager::AssetManager::SetResourceSource(&AssetManagerResource::Load); }

} // namespace Korvane::Serialization
