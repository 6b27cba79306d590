#pragma once

#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"
#include "game/screens/parts/ScreenParts.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace KMatchThree::Screens {

/// The parts of a screen behaviour that its template names by paths from the behaviour's object: each path is
/// read from the field of its key, and each part is looked up once the object exists. The parts are the
/// behaviour's own members, so the list lives inside the behaviour and is never copied.
class PartPaths {
public:
    PartPaths() = default;
    /// Paths the behaviour resolves itself, one a key.
    PartPaths(std::initializer_list<const char*> keys) {
        for (const char* key : keys) Add(key);
    }
    PartPaths(const PartPaths&) = delete;
    PartPaths& operator=(const PartPaths&) = delete;

    /// A component part whose path is the field of the key.
    template <class Part> void Add(std::string key, std::shared_ptr<Part>& part) {
        entries.push_back({std::move(key), {}, [&part](const Engine::GameObject& from, const std::string& path) {
                               FindPart(from, path, part);
                           }});
    }
    /// An object part whose path is the field of the key.
    void Add(std::string key, std::shared_ptr<Engine::GameObject>& object) {
        entries.push_back({std::move(key), {}, [&object](const Engine::GameObject& from, const std::string& path) {
                               FindObject(from, path, object);
                           }});
    }
    /// A path the behaviour resolves itself (Path gives it).
    void Add(std::string key) { entries.push_back({std::move(key), {}, {}}); }

    /// Reads every key's path; a key that is absent keeps its path.
    void Read(const Engine::FieldValues& fields) {
        for (auto& entry : entries) entry.path = fields.Text(entry.key, entry.path);
    }
    /// Looks every part up from the object; a part already set, or one without a path, stays.
    void Find(const Engine::GameObject& from) const {
        for (const auto& entry : entries)
            if (entry.find) entry.find(from, entry.path);
    }
    /// The path read under the key; empty when none was.
    const std::string& Path(std::string_view key) const {
        static const std::string none;
        for (const auto& entry : entries)
            if (entry.key == key) return entry.path;
        return none;
    }

private:
    struct Entry {
        std::string key;
        std::string path;
        std::function<void(const Engine::GameObject&, const std::string&)> find;
    };
    std::vector<Entry> entries;
};

} // namespace KMatchThree::Screens
