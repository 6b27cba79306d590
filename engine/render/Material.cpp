/*
 * Keeps per-material property values as id-to-value lists searched linearly, one each for tiling,
 * shift and colour. Names turn into ids through a single table shared by the whole process, so an
 * id means the same property in every material. Getters fall back to a default when nothing is
 * stored, and HasColor tells a stored white from that default.
 */
#include "engine/render/Material.h"

#include <algorithm>
#include <mutex>

namespace Engine {
namespace {

// The pointer reaches into the vector and a later append can invalidate it, so callers copy the
// value at once.
template <class T> const T* FindValue(const std::vector<std::pair<int, T>>& values, int id) {
    const auto found =
        std::find_if(values.begin(), values.end(), [id](const auto& entry) { return entry.first == id; });
    return found == values.end() ? nullptr : &found->second;
}

template <class T> void StoreValue(std::vector<std::pair<int, T>>& values, int id, T value) {
    for (auto& entry : values)
        if (entry.first == id) {
            entry.second = value;
            return;
        }
    values.emplace_back(id, value);
}

} // namespace

// An id is the name's position in a list that only grows: the first name asked for gets 0, the
// next 1. The lock spans both search and append, so two threads cannot add the same name twice.
int Material::PropertyToID(std::string_view name) {
    static std::mutex lock;
    static std::vector<std::string> names;
    std::lock_guard guard(lock);
    const auto found = std::find(names.begin(), names.end(), name);
    if (found != names.end()) return static_cast<int>(found - names.begin());
    names.emplace_back(name);
    return static_cast<int>(names.size()) - 1;
}

int Material::MainTextureID() {
    static const int id = PropertyToID("_MainTex");
    return id;
}

int Material::TintColorID() {
    static const int id = PropertyToID("_TintColor");
    return id;
}

Vector2 Material::GetTextureScale(int id) const {
    const Vector2* value = FindValue(scales, id);
    return value ? *value : Vector2{1, 1};
}

void Material::SetTextureScale(int id, Vector2 value) { StoreValue(scales, id, value); }

Vector2 Material::GetTextureOffset(int id) const {
    const Vector2* value = FindValue(offsets, id);
    return value ? *value : Vector2{};
}

void Material::SetTextureOffset(int id, Vector2 value) { StoreValue(offsets, id, value); }

Color Material::GetColor(int id) const {
    const Color* value = FindValue(colors, id);
    return value ? *value : Color::white();
}

void Material::SetColor(int id, Color value) { StoreValue(colors, id, value); }

bool Material::HasColor(int id) const { return FindValue(colors, id) != nullptr; }

} // namespace Engine
