/*
 * Builds a page on which the player picks one of two saves, and carries out the choice. Show
 * passes the page to its host, Building lays out the texts and the two buttons, and a click hands
 * the matching module list to Use, which installs it, saves and closes. The page has to be owned
 * by a shared_ptr before Show is called, because Show and the click handlers take their pointers
 * from that owner.
 */
#include "game/meta/player/PlayerDataConflictPopup.h"

#include "framework/serialization/localization/Localization.h"
#include "framework/ui/composed/ComposedPage.h"
#include "framework/ui/composed/elements/ComposedButton.h"
#include "framework/ui/composed/elements/ComposedFlexibleSpace.h"
#include "framework/ui/composed/elements/ComposedText.h"
#include "framework/ui/composed/elements/ComposedTitle.h"

#include <chrono>
#include <cstdio>

namespace KMatchThree::Meta {
namespace {

using Korvane::Localizations::Localization;

constexpr const char* titleKey = "Popups/PlayerConflict/title";
constexpr const char* descriptionKey = "Popups/PlayerConflict/description";
constexpr const char* cloudKey = "Popups/PlayerConflict/cloud";
constexpr const char* localKey = "Popups/PlayerConflict/local";

// Ticks are 100-nanosecond steps counted from 0001-01-01, so the epoch offset is subtracted before
// dividing by 10,000,000 to get Unix seconds. A value of 621355968000000000 ticks gives
// "1970-01-01 00:00:00"; zero ticks gives "0001-01-01 00:00:00".
std::string DateTimeText(Korvane::DateTime value) {
    using namespace std::chrono;
    constexpr std::int64_t ticksToUnixEpoch = 621'355'968'000'000'000;
    const sys_seconds instant{seconds{(value.ticks - ticksToUnixEpoch) / 10'000'000}};
    // Rounding down rather than towards zero keeps the time of day non-negative for instants
    // before 1970 as well.
    const auto day = floor<days>(instant);
    const year_month_day date{day};
    const hh_mm_ss time{instant - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

} // namespace

void PlayerDataConflictPopup::Show() {
    const auto host = Korvane::ComposedPages::ComposedPage::ByID("FullScreen");
    // Without the host nothing is shown and neither save is applied; the log entry is the only
    // sign of it.
    if (!host) {
        Engine::Debug::LogError("There is no composed-page host \"FullScreen\" to show the save choice in");
        return;
    }
    host->Show(shared_from_this());
}

std::string PlayerDataConflictPopup::GetDescription(const PlayerData::ModuleList& modules) {
    // The cast gives null for modules of other types, which are passed over; a set with no
    // DataInfo falls through to the text of a default DateTime.
    for (const auto& module : modules)
        if (const auto info = std::dynamic_pointer_cast<PlayerData::DataInfo>(module))
            return DateTimeText(info->lastSaveTime);
    return DateTimeText({});
}

// The chosen set has to become the current data before TryToSave, or the save would be tried with
// the previous data. The argument may be a member of this very page, so the caller must keep the
// page alive during the call, as the click handler does with its locked pointer.
void PlayerDataConflictPopup::Use(const PlayerData::ModuleList& modules) {
    PlayerData::SetRawData(PlayerData::ModulesToRawData(modules), true);
    PlayerData::TryToSave();
    Close();
}

std::vector<std::string> PlayerDataConflictPopup::GetKeys() { return {titleKey, descriptionKey, cloudKey, localKey}; }

void PlayerDataConflictPopup::Building() {
    if (const auto title = AddElement<Korvane::ComposedPages::ComposedTitle>()) {
        title->SetTitle(Localization::localized(titleKey));
        // The title offers no close button, so it gives no way to leave without choosing.
        title->closeButton(false);
    }
    AddCentredText(Localization::localized(descriptionKey));
    AddElement<Korvane::ComposedPages::ComposedFlexibleSpace>();
    AddCentredText(GetDescription(cloud));
    AddChoice(cloudKey, true);
    AddCentredText(GetDescription(local));
    AddChoice(localKey, false);
}

void PlayerDataConflictPopup::AddCentredText(const std::string& text) {
    if (const auto element = AddElement<Korvane::ComposedPages::ComposedText>()) {
        element->SetAlignment(Engine::UI::TextAnchor::MiddleCenter);
        element->SetText(text);
        element->SetHeight({30, 250});
    }
}

void PlayerDataConflictPopup::AddChoice(const std::string& labelKey, bool useCloud) {
    const auto button = AddElement<Korvane::ComposedPages::ComposedButton>();
    if (!button) return;
    button->SetLabel(Localization::localized(labelKey));
    // The handler holds the page weakly, so a button inside the page does not keep that page
    // alive. The list is picked from the page at the click, and a page already gone makes the
    // click do nothing.
    const std::weak_ptr<Page> self = weak_from_this();
    button->onClick = [self, useCloud] {
        const auto page = std::static_pointer_cast<PlayerDataConflictPopup>(self.lock());
        if (page) page->Use(useCloud ? page->cloud : page->local);
    };
}

} // namespace KMatchThree::Meta
