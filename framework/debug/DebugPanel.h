#pragma once

#include <functional>
#include <locale>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Korvane::DebugTools {

/// The developer's debug panel: named entries in groups, each showing a value or offering an action.
/// Kept in memory; the panel's view reads them back.
class DebugPanel {
public:
    /// One panel entry.
    struct Entry {
        std::string group;
        std::string name;
        std::string value;
        std::function<void()> action;
    };

    /// Shows the value's text in the named entry of the group, replacing what it showed.
    /// An empty group is "Untitled"; an empty name is refused with the error "name".
    template <class T>
    requires(!std::is_invocable_v<const T&>) static void Log(std::string_view name, std::string_view group,
                                                             const T& value) {
        std::ostringstream text;
        text.imbue(std::locale::classic());
        text << value;
        Store(name, group, text.str(), {});
    }
    /// Offers the action in the named entry of the group.
    static void Log(std::string_view name, std::string_view group, std::function<void()> action);
    /// The entry of that name in that group, or none.
    static std::optional<Entry> Find(std::string_view name, std::string_view group);
    /// Every entry, in the order first logged.
    static std::vector<Entry> Entries();
    /// Forgets every entry and the listening view (a fresh process, for tests).
    static void Clear();
    /// Whether a panel view listens; code that logs every frame does so only while one does.
    static bool IsActive();
    /// Set by the panel view when it starts or stops listening.
    static void SetActive(bool value);

private:
    static void Store(std::string_view name, std::string_view group, std::string value, std::function<void()> action);
};

} // namespace Korvane::DebugTools
