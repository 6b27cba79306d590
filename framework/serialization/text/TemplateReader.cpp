#include "framework/serialization/text/TemplateReader.h"

#include "engine/platform/Debug.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

namespace Korvane::Serialization {
namespace {

const Entry* Child(const Entry& entry, std::string_view key) {
    for (const Entry& child : entry.childs)
        if (child.key && *child.key == key) return &child;
    return nullptr;
}

std::string Scalar(const Entry& entry, std::string_view key, std::string fallback) {
    const Entry* child = Child(entry, key);
    return child && child->value && child->form != Entry::Form::Block ? *child->value : std::move(fallback);
}

/// A nested block as the text of one block, which the component that owns the key reads itself.
std::string BlockText(const Entry& block) {
    Entry keyless = block;
    keyless.key.reset();
    Writer writer;
    writer.WriteEntry(keyless);
    return writer.ToString();
}

/// A nested block's entries as keys "<prefix>.<key>" for keyed ones and "<prefix>.<index>" for
/// keyless ones, so that engine components, which have no reader of the text format, get a
/// component's lists and small records as field values too.
void NestedFields(const Entry& block, const std::string& prefix, Engine::FieldValues& fields, int depth) {
    if (depth > 8) return;
    int index = 0;
    for (const Entry& child : block.childs) {
        const std::string key = prefix + "." + (child.key ? *child.key : std::to_string(index++));
        if (child.form == Entry::Form::Block)
            NestedFields(child, key, fields, depth + 1);
        else
            fields.Set(key, child.value.value_or(std::string()));
    }
}

/// The entries of a block as field values: scalars as their texts, nested blocks (a component's
/// lists and records) as their block texts and, entry by entry, as dotted keys.
Engine::FieldValues Fields(const Entry& block, std::string_view skippedKey = {}) {
    Engine::FieldValues fields;
    for (const Entry& child : block.childs) {
        if (!child.key || *child.key == skippedKey) continue;
        if (child.form == Entry::Form::Block) {
            fields.Set(*child.key, BlockText(child));
            NestedFields(child, *child.key, fields, 0);
        } else {
            fields.Set(*child.key, child.value.value_or(std::string()));
        }
    }
    return fields;
}

Engine::TemplateObject ReadObject(const Entry& entry) {
    Engine::TemplateObject object;
    object.name = Scalar(entry, "name", object.name);
    object.active = Scalar(entry, "active", "1") == "1";
    object.tag = Scalar(entry, "tag", object.tag);
    object.rectTransform = Scalar(entry, "rect", "0") == "1";
    if (const Entry* transform = Child(entry, "transform")) object.transform = Fields(*transform);
    if (const Entry* components = Child(entry, "components"))
        for (const Entry& component : components->childs) {
            if (component.form != Entry::Form::Block) continue;
            const std::string className = Scalar(component, "type", "");
            if (className.empty()) continue;
            object.components.push_back({className, Fields(component, "type")});
        }
    if (const Entry* children = Child(entry, "children"))
        for (const Entry& child : children->childs)
            if (child.form == Entry::Form::Block) object.children.push_back(ReadObject(child));
    return object;
}

} // namespace

std::optional<Engine::TemplateObject> TemplateReader::Parse(std::string_view text) {
    const Reader reader(text);
    if (reader.data().childs.empty()) return std::nullopt;
    return ReadObject(reader.data());
}

bool TemplateReader::LoadFile(const std::filesystem::path& path, const std::string& name) {
    // A device or a pipe under a template's name would be read for ever.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        Engine::Debug::LogError("Cannot read the template " + path.string() + ": not a regular file");
        return false;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Engine::Debug::LogError("Cannot read the template " + path.string());
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    const Reader checked(text.str());
    for (const auto& problem : checked.Problems())
        Engine::Debug::LogWarning("The template " + path.string() + ", line " + std::to_string(problem.line) + ": " +
                                  problem.message);
    auto tree = Parse(text.str());
    if (!tree) {
        Engine::Debug::LogError("No template in " + path.string());
        return false;
    }
    Engine::Templates::Register(name, std::move(*tree));
    return true;
}

std::size_t TemplateReader::LoadFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::vector<std::filesystem::path> files;
    for (const auto& item : std::filesystem::directory_iterator(folder, error))
        if (item.is_regular_file(error) && item.path().extension() == ".ks") files.push_back(item.path());
    std::sort(files.begin(), files.end());
    std::size_t loaded = 0;
    for (const auto& file : files)
        if (LoadFile(file, file.stem().string())) ++loaded;
    return loaded;
}

} // namespace Korvane::Serialization
