#pragma once

#include "framework/core/assets/AssetManager.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace Korvane::Serialization {

/// The asset registry's authored file in the content folder: a block whose "aItems" list holds blocks, each with
/// the registered asset's name under "item" and an editor-side note under "path", in registry order.
class AssetManagerResource {
public:
    using Item = ContentManager::AssetManager::Item;
    /// The file's name, relative to the content folder.
    static constexpr std::string_view fileName = "Korvane.ContentManager.AssetManager.ks";

    /// The items of a registry text, in order. What the text format cannot read is logged with its
    /// line; a block without an asset name is logged and left out.
    static std::vector<Item> Parse(std::string_view text);
    /// The items of the content file; none (the registry then has no resource) when there is no file.
    static std::optional<std::vector<Item>> Load();
    /// Reads and registers, under its asset name, the template of every item whose path names a file
    /// inside the content folder; a path that leaves it (absolute, "..") or names anything but a
    /// regular file is refused with an error naming the item. Returns how many were registered.
    static std::size_t LoadTemplates(const std::vector<Item>& items);
    /// Makes the asset registry read its resource from the content file.
    static void Install();
};

} // namespace Korvane::Serialization
