/*
 * Adds a world and a level number to the level script, and stores the catalogue as a list of
 * headers. The base class does the trimming through two flags that the catalogue sets on its
 * scripts: preloadMode while writing and preview before reading.
 */
#include "game/board/levels/LevelScriptOrdered.h"

#include "framework/core/behaviours/Behaviour.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"
#include "framework/ui/labels/LabelFormat.h"

namespace KMatchThree::Core {

// Order 7 with the name "Lake" gives "7. Lake"; an empty name puts the readable class name after
// the number.
std::string LevelScriptOrdered::ToString() const { return std::to_string(order) + ". " + LevelScriptBase::ToString(); }

void LevelScriptOrdered::OnSelect() const {
    for (const auto& label : Korvane::Behaviour::GetAllByID<Korvane::UI::LabelFormat>("LevelNumber"))
        label->Set("value", std::to_string(order));
    for (const auto& label : Korvane::Behaviour::GetAllByID<Korvane::UI::LabelFormat>("Score"))
        label->Set("value", "0");
}

void LevelScriptOrdered::Serialize(Korvane::Serialization::Writer& writer) const {
    writer.Write("world", worldName);
    writer.Write("path", path);
    LevelScriptBase::Serialize(writer);
}

void LevelScriptOrdered::Deserialize(const Korvane::Serialization::Reader& reader) {
    reader.Read("world", worldName);
    LevelScriptBase::Deserialize(reader);
}

void LevelScriptOrderedPreviews::Serialize(Korvane::Serialization::Writer& writer) const {
    // The flag is set on the shared scripts themselves, although this method is const. It has to
    // be cleared after the write, or a later full write of the same script would lose its graph.
    for (const auto& script : scripts)
        if (script) script->preloadMode = true;
    writer.Write("scripts", scripts);
    for (const auto& script : scripts)
        if (script) script->preloadMode = false;
}

void LevelScriptOrderedPreviews::Deserialize(const Korvane::Serialization::Reader& reader) {
    // Clearing first keeps a repeated read from appending. Null entries are dropped below, so
    // positions here can differ from those in the file.
    scripts.clear();
    // Each script is a preview before its keys are read, so the full part is never parsed here.
    const auto markPreview = [](Korvane::Serialization::ISerializable& created) {
        if (auto* script = dynamic_cast<LevelScriptBase*>(&created)) script->MarkAsPreview();
    };
    for (auto& script : reader.ReadCollection<std::shared_ptr<LevelScriptOrdered>>("scripts", markPreview))
        if (script) {
            script->MarkAsPreview();
            scripts.push_back(std::move(script));
        }
}

} // namespace KMatchThree::Core
