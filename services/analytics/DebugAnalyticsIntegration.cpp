/*
 * Keeps a list of events in memory and mirrors it to a file while running in the editor.
 * Initialize joins the hub, loads the list of the past session and starts a coroutine that calls
 * WriteStep on each pass. Event and Clear only alter the list and set the changed flag; the file
 * is touched later, in WriteStep, so a burst of events costs one write. The panel action and the
 * coroutine hold the integration weakly and do not prolong its life.
 */
#include "services/analytics/DebugAnalyticsIntegration.h"

#include "engine/loop/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/ApplicationPaths.h"
#include "engine/platform/Debug.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/debug/panel/DebugPanel.h"
#include "framework/serialization/stores/TextData.h"
#include "framework/serialization/text/NumberText.h"
#include "framework/serialization/text/Serializator.h"

#include <exception>
#include <fstream>
#include <functional>

namespace Korvane::Analytics {
namespace {

std::filesystem::path FilePath() {
    return Engine::ApplicationPaths::DataFolder() / DebugAnalyticsIntegration::fileName;
}

} // namespace

void DebugAnalyticsIntegration::RecordedEvent::Serialize(Serialization::Writer& writer) const {
    writer.Write("name", name);
    writer.Write("time", Serialization::NumberText::FormatFloat(Engine::Time::UnscaledTime()));
    writer.Write("dict", dict);
}

void DebugAnalyticsIntegration::RecordedEvent::Deserialize(const Serialization::Reader& reader) {
    reader.Read("name", name);
    reader.Read("dict", dict);
    std::string time;
    if (reader.Read("time", time)) dict["time"] = time;
}

void DebugAnalyticsIntegration::EventList::Serialize(Serialization::Writer& writer) const {
    writer.Write("events", events);
}

void DebugAnalyticsIntegration::EventList::Deserialize(const Serialization::Reader& reader) {
    // Loading replaces the list instead of adding to it, and null entries are dropped, so code
    // that walks the loaded events meets no null pointer.
    events.clear();
    for (auto& recorded : reader.ReadCollection<std::shared_ptr<RecordedEvent>>("events"))
        if (recorded) events.push_back(std::move(recorded));
}

DebugAnalyticsIntegration::DebugAnalyticsIntegration() { list.events.reserve(1000); }

void DebugAnalyticsIntegration::Initialize() {
    AnalyticIntegration::Initialize();
    if (!Engine::Application::isEditor()) {
        // The base call above has already joined the hub, so outside the editor the object stays a
        // sink but reports itself inactive.
        active = false;
        return;
    }
    // A missing or empty file is no error: the list just starts empty.
    if (const auto text = Serialization::TextData::LoadTextFromFile(FilePath()); text && !text->empty()) {
        try {
            Serialization::Serializator::FromTextData(list, *text);
        } catch (...) {
            // A damaged record of a past session must not stop this one from recording.
            Engine::Debug::LogException(std::current_exception());
            // Reading may have stopped halfway, so entries loaded before the failure are dropped
            // too.
            list.events.clear();
        }
    }
    auto self = std::static_pointer_cast<DebugAnalyticsIntegration>(shared_from_this());
    std::weak_ptr<DebugAnalyticsIntegration> weak = self;
    DebugTools::DebugPanel::Log("Clear", "Debug Analytics", std::function<void()>([weak] {
                                    if (auto integration = weak.lock()) integration->Clear();
                                }));
    // The weak pointer is a parameter, not a capture: a coroutine copies its parameters into its
    // frame, while captures would die with this temporary lambda.
    Coroutines::GlobalCoroutine::Run([](std::weak_ptr<DebugAnalyticsIntegration> owner) -> Enumerator {
        while (auto integration = owner.lock()) {
            integration->WriteStep();
            // Lets go of the strong reference before suspending. Held across the yield, it would
            // keep the integration alive and the loop would never end.
            integration.reset();
            co_yield nullptr;
        }
    }(weak));
}

void DebugAnalyticsIntegration::Event(std::string_view name) {
    auto recorded = std::make_shared<RecordedEvent>();
    recorded->name = name;
    Append(std::move(recorded));
}

void DebugAnalyticsIntegration::Event(std::string_view name, const std::vector<Segment>& segments) {
    auto recorded = std::make_shared<RecordedEvent>();
    recorded->name = name;
    for (const Segment& segment : segments) recorded->dict[segment.ID] = segment.value;
    Append(std::move(recorded));
}

void DebugAnalyticsIntegration::Clear() {
    list.events.clear();
    // Marks the empty list as a change, so the writer also empties the file.
    changed = true;
}

void DebugAnalyticsIntegration::Append(std::shared_ptr<RecordedEvent> recorded) {
    list.events.push_back(std::move(recorded));
    changed = true;
}

void DebugAnalyticsIntegration::WriteStep() {
    // The gate is asked only when there is something to write. If it is closed, the flag stays set
    // and a later pass tries again.
    if (!changed || !gate.GetAccess()) return;
    // Truncates because the whole list is written anew each time, not just the latest events.
    std::ofstream out(FilePath(), std::ios::binary | std::ios::trunc);
    if (!out) {
        Engine::Debug::LogWarning("Debug Analytics: cannot write " + FilePath().string());
        // Returns with the flag still set, so the write is retried once the gate opens again.
        return;
    }
    // The serializer is given a shared object, and the list is a plain member, so a copy is made;
    // it copies the pointers and shares the records.
    out << Serialization::Serializator::ToTextData(
        std::static_pointer_cast<Serialization::ISerializable>(std::make_shared<EventList>(list)));
    changed = false;
}

} // namespace Korvane::Analytics
