#pragma once

#include "framework/core/events/Event.h"
#include "framework/core/routines/Enumerator.h"
#include "framework/serialization/stores/Storage.h"
#include "framework/serialization/stores/StorageElementFlags.h"
#include "framework/serialization/text/ISerializable.h"
#include "framework/ui/pages/ActiveAnimation.h"
#include "framework/ui/pages/PageExtension.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Korvane {
class UIPanel;
}

namespace Korvane::UI {

/// A screen of the game: a record of the "Pages" catalogue that says, for each registered panel,
/// whether it is shown, hidden or left alone while the page is current. The static side is the
/// page manager: it shows pages (deferring shows while anything animates and running the deferred
/// ones one per frame), keeps the current page and a history, and counts the busy tokens that
/// panels, popups, buttons and game code share as the UI's busy signal. Main thread only.
class Page : public Serialization::ISerializableID,
             public Serialization::IStorageElementExtraData,
             public std::enable_shared_from_this<Page> {
public:
    /// One panel's mode while the page is current.
    class PanelInfo : public Serialization::ISerializable {
    public:
        /// Hidden, shown, or left as it is.
        enum class Mode : std::int32_t { Disable = 0, Enable = 1, Ignore = 2 };

        /// The link ID of the panel.
        std::int32_t linkID = 0;
        /// The panel's mode.
        Mode mode = Mode::Disable;

        /// The panel registered under the link ID, or none.
        std::shared_ptr<UIPanel> panel() const;
        /// Writes "linkID" and "mode".
        void Serialize(Serialization::Writer& writer) const override;
        /// Reads them back.
        void Deserialize(const Serialization::Reader& reader) override;
    };
    using Mode = PanelInfo::Mode;

    /// The page's ID, unique within the catalogue.
    std::string id;
    /// The mode of every registered panel that panels does not list.
    Mode defaultMode = Mode::Disable;
    /// The panels whose mode differs from the default.
    std::vector<std::shared_ptr<PanelInfo>> panels;
    /// The extensions, each of its own class.
    std::vector<std::shared_ptr<PageExtension>> extensions;
    /// The catalogue flags; DefaultElement marks the default page.
    Serialization::StorageElementFlags flags = Serialization::StorageElementFlags::None;

    std::string ID() const override { return id; }
    void ID(std::string value) override { id = std::move(value); }
    Serialization::StorageElementFlags storageElementFlags() const override { return flags; }
    void storageElementFlags(Serialization::StorageElementFlags value) override { flags = value; }
    /// Writes "ID", "storageElementFlags", "defaultMode", the panel entries that differ from the
    /// default mode as "panels", and "extensions".
    void Serialize(Serialization::Writer& writer) const override;
    /// Reads them back; the read collections replace the lists.
    void Deserialize(const Serialization::Reader& reader) override;

    /// Shows the page; immediate switches the panels without animation. While anything animates
    /// the show is queued and runs later.
    void Show(bool immediate = false);
    /// Waits until nothing animates, shows the page with animation, then waits again.
    Enumerator ShowAndWait();

    // The page manager.

    /// The catalogue "Pages" (content folder, encrypted), loaded at first use.
    static Serialization::Storage<Page>& storage();
    /// Uses this catalogue instead of the shipped one (tests and tools); none returns to the shipped one.
    static void SetStorage(std::shared_ptr<Serialization::Storage<Page>> catalogue);
    /// Launch step (order -99): initialises and shows the default page with animation.
    static void OnLaunch();
    /// Registers the panels and starts the show queue; nothing when already initialised.
    static void Initialize();
    /// Registers the panels that joined the behaviours since (screens built after the launch); a link
    /// ID that is taken already keeps its panel.
    static void RegisterPanels();
    /// True after initialisation, false again after the launch's unload.
    static bool IsInitialized();
    /// The first record with exactly that ID, or none.
    static std::shared_ptr<Page> Get(std::string_view id);
    /// The catalogue's default record, or none.
    static std::shared_ptr<Page> GetDefault();
    /// The history's current entry; the default page when the history has none.
    static std::shared_ptr<Page> GetCurrent();
    /// The first record that has the tag, or none.
    static std::shared_ptr<Page> GetWithTag(std::string_view tag);
    /// The first registered panel whose object has exactly that name, or none.
    static std::shared_ptr<UIPanel> GetPanel(std::string_view name);
    /// The panel registered under the link ID, or none.
    static std::shared_ptr<UIPanel> GetPanel(std::int32_t linkID);
    /// True while any busy token exists, and always while the manager is not initialised.
    static bool IsAnimating();
    /// True while any busy token exists.
    static bool HasActiveAnimations();
    /// A new busy token; the UI counts as animating until it is disposed or dropped.
    static std::shared_ptr<ActiveAnimation> NewActiveAnimation();
    /// A routine that ends at the first step at which nothing animates.
    static Enumerator WaitAnimation();
    /// Steps the history back and shows that page; ignored while animating.
    static void Back();
    /// Steps the history back and makes that page current without changing any panel; ignored while
    /// animating.
    static void HistoryBack();
    /// Raised with the page after each completed show.
    static Event<std::shared_ptr<Page>>& onShow();
    /// The page shown last, or none.
    static std::shared_ptr<Page> current();
    /// The pages of the history, oldest first, and the cursor's position in them.
    static std::vector<std::shared_ptr<Page>> HistoryEntries();
    static std::int32_t HistoryIndex();
    /// Number of deferred shows.
    static std::size_t QueueCount();
    /// Back to a fresh process (for tests).
    static void Reset();

private:
    void SwitchPanels(bool immediate);
    static Enumerator ShowQueue();
};

} // namespace Korvane::UI
