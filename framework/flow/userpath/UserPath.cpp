#include "framework/flow/userpath/UserPath.h"

#include "engine/platform/Debug.h"
#include "framework/core/launch/OnLaunchAttribute.h"
#include "framework/flow/nodes/BasicNode.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"
#include "framework/ui/App.h"

#include <exception>
#include <typeindex>

namespace Korvane::Core {
namespace {

std::shared_ptr<Serialization::Storage<UserPath>>& Catalogue() {
    static std::shared_ptr<Serialization::Storage<UserPath>> catalogue;
    return catalogue;
}

bool Has(UserPath::AppEvent::Event events, UserPath::AppEvent::Event flag) {
    return (static_cast<std::int32_t>(events) & static_cast<std::int32_t>(flag)) != 0;
}

} // namespace

void UserPath::AppEvent::Initialize() {
    if (Has(events, Event::FirstLaunch)) Listen(App::onFirstLaunch());
    if (Has(events, Event::Launch)) Listen(App::onLaunch());
    if (Has(events, Event::Focus)) Listen(App::onFocus());
    if (Has(events, Event::Unfocus)) Listen(App::onUnfocus());
}

void UserPath::AppEvent::Listen(Korvane::Event<>& appEvent) {
    const std::weak_ptr<UserPathState> self = weak_from_this();
    // The paths initialize again at every launch pass; the handlers of the pass before fall silent then, so
    // one event never starts a source twice. They are silenced rather than removed: the application
    // record may have been reset in between, and an old token could then name someone else's handler.
    auto live = std::make_shared<bool>(true);
    appEvent.Add([self, live] {
        if (!*live) return;
        if (const auto state = self.lock()) state->Start();
    });
    Utilities::OnLaunchAttribute::unload().Add([live] { *live = false; });
}

Enumerator UserPath::AppEvent::Logic() {
    Push(outputPort, {});
    co_return;
}

void UserPath::AppEvent::Serialize(Serialization::Writer& writer) const {
    UserPathSource::Serialize(writer);
    writer.Write("events", events);
}

void UserPath::AppEvent::Deserialize(const Serialization::Reader& reader) {
    UserPathSource::Deserialize(reader);
    reader.Read("events", events);
}

Serialization::Storage<UserPath>& UserPath::storage() {
    auto& catalogue = Catalogue();
    if (!catalogue)
        catalogue = std::make_shared<Serialization::Storage<UserPath>>(
            "UserPath", Serialization::TextCatalog::StreamingAssets, false);
    return *catalogue;
}

void UserPath::SetStorage(std::shared_ptr<Serialization::Storage<UserPath>> catalogue) {
    Catalogue() = std::move(catalogue);
}

void UserPath::Initialize() {
    // One broken path must not keep the others from listening.
    for (const auto& path : storage().items()) {
        try {
            path->Launch();
        } catch (const std::exception& error) {
            Engine::Debug::LogException(error);
        }
    }
}

void UserPath::Launch() {
    for (const auto& node : nodes)
        if (const auto state = std::dynamic_pointer_cast<UserPathState>(node)) state->Initialize();
}

std::vector<std::type_index> UserPath::GetSupportedNodeTypes() const {
    return {std::type_index(typeid(Nodes::BasicNode)), std::type_index(typeid(UserPathState))};
}

void UserPath::Serialize(Serialization::Writer& writer) const {
    writer.Write("ID", id);
    NodeSystem::Serialize(writer);
}

void UserPath::Deserialize(const Serialization::Reader& reader) {
    reader.Read("ID", id);
    NodeSystem::Deserialize(reader);
}

} // namespace Korvane::Core
