/*
 * Takes the player from the first page through the title into a level or the lobby. Showing the
 * title starts a routine that waits on flags, while server replies and button clicks arrive
 * separately and set them: IsStartGame for the start reply, bCheckSaveFile for the save question.
 * A path that fails to set its flag would leave the title waiting forever, so a missing service or
 * failed request sets it too. The loading page's tips are chosen here as well.
 */
#include "game/screens/title/Title.h"

#include "engine/display/Screen.h"
#include "engine/platform/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/core/routines/Waits.h"
#include "framework/core/values/KRandom.h"
#include "framework/serialization/localization/Localization.h"
#include "framework/serialization/stores/GameData.h"
#include "framework/serialization/stores/StoreFile.h"
#include "framework/serialization/text/Serializator.h"
#include "framework/ui/App.h"
#include "framework/ui/buttons/Button.h"
#include "framework/ui/pages/Page.h"
#include "game/board/levels/LevelScriptOrdered.h"
#include "game/levelscripts/space/PuzzleSpace.h"
#include "game/meta/catalogue/StoreItem.h"
#include "game/meta/launch/InitialPoint.h"
#include "game/meta/launch/Launcher.h"
#include "game/meta/levels/LevelManager.h"
#include "game/meta/pass/PassData.h"
#include "game/meta/player/PlayerData.h"
#include "game/meta/profile/UserData.h"
#include "game/screens/links/ServerLinks.h"
#include "game/screens/views/WarningToast.h"

#include <algorithm>

namespace KMatchThree {
namespace {

using Screens::ServerLinks;

// A missing root or child gives null, which Bind and SetActive accept, so a layout may leave a
// part out.
std::shared_ptr<Engine::GameObject> Child(const std::shared_ptr<Engine::GameObject>& root, std::string_view path) {
    const auto found = root && root->transform() ? root->transform()->Find(path) : nullptr;
    return found ? found->gameObject() : nullptr;
}

void Bind(const std::shared_ptr<Engine::GameObject>& part, std::function<void()> action) {
    const auto button = part ? part->GetComponent<Korvane::Button>() : nullptr;
    if (button) button->onClick.Add(std::move(action));
}

void SetActive(const std::shared_ptr<Engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

// Missing user data also counts as not received.
bool FirstInstallReceived() {
    const auto user = Meta::PlayerData::userData();
    return user && user->IsGetFirstInstall();
}

} // namespace

float Title::DisplayScale(float dpi) {
    float d = dpi;
    // The floor keeps the result from dropping below that of 400 dpi: 420 becomes 357, is raised
    // to 400 and gives 0.67. 480 becomes 408 and gives 0.68, and the factor reaches 1 from about
    // 706 dpi.
    if (d >= 400) d = std::max(d * 0.85f, 400.0f);
    return std::min(d / 600.0f, 1.0f);
}

void Title::SetDisplayScale() { Engine::Screen::SetFixedDpiFactor(DisplayScale(Engine::Screen::dpi())); }

bool Title::IsReadableSave(const std::string& text) {
    const auto& store = Korvane::Core::App::data();
    if (!store || text.empty()) return false;
    const auto saveText = Korvane::Serialization::StoreFile::ToSaveText(text, store->Key(), "modules");
    if (!saveText || saveText->empty()) return false;
    // A scratch store without a file: reading into it can only fail, never touch the player's save.
    Korvane::Serialization::GameData scratch("CloudSaveCheck", "");
    // A parse error becomes a plain false here, so it does not escape into the click or reply that
    // asked.
    try {
        Korvane::Serialization::Serializator::FromTextData(scratch, *saveText);
    } catch (const std::exception& error) {
        Engine::Debug::LogError(std::string("The cloud save could not be read: ") + error.what());
        return false;
    }
    // Text that parses but brings no modules is not accepted as a save.
    return !scratch.Modules().empty();
}

void Title::OnInitialize() {
    UIPanel::OnInitialize();
    const auto root = gameObject();
    goExistSavedData = Child(root, "ExistSavedData");
    goLogo = Child(root, "Logo");
    // The buttons hold the title weakly, so their actions do not keep it alive, and a click after
    // it is gone does nothing.
    const std::weak_ptr<Title> self = std::static_pointer_cast<Title>(shared_from_this());
    Bind(Child(root, "ExistSavedData/Reset"), [self] {
        if (const auto title = self.lock()) title->OnClickDataReset();
    });
    Bind(Child(root, "ExistSavedData/Continue"), [self] {
        if (const auto title = self.lock()) title->OnClickDataContinue();
    });
}

void Title::OnEnable() {
    UIPanel::OnEnable();
    auto& links = ServerLinks::Installed();
    ServerLinks::Call(links.clearAdvertFlags);
    SetActive(goExistSavedData, false);
    // Cleared before the routine starts, or a reply from an earlier showing would let it run ahead
    // of the new one.
    IsStartGame = false;
    ::LevelManager::SetWoldKind();
    Korvane::Coroutines::GlobalCoroutine::Run(Loading());
    ServerLinks::Call(links.removeBanner);
    ServerLinks::Call(links.startNotifications);
    const std::weak_ptr<Title> self = std::static_pointer_cast<Title>(shared_from_this());
    // Without a start service this counts as a reply with test mode off, which releases the
    // waiting routine.
    if (!links.sendStart) {
        OnStartReply(false);
        return;
    }
    links.sendStart([self](bool test) {
        if (const auto title = self.lock()) title->OnStartReply(test);
    });
}

void Title::OnStartReply(bool test) {
    testMode = test;
    // A later showing still updates testMode, but the switches are applied only on the first
    // reply.
    if (!IsSetTestMode) {
        IsSetTestMode = true;
        const auto& apply = ServerLinks::Installed().applyTestSwitches;
        if (apply) apply(testMode);
    }
    IsStartGame = true;
}

Korvane::Enumerator Title::Loading() {
    SetActive(goLogo, false);
    while (!Launcher::IsLaunched()) co_yield nullptr;
    while (!InitialPoint::IsLevelsLoaded()) co_yield nullptr;
    while (!IsStartGame) co_yield nullptr;
    savedData.reset();
    // A player who already has the first-install gift skips the cloud save, so local progress is
    // not replaced.
    bCheckSaveFile = FirstInstallReceived();
    if (!bCheckSaveFile) {
        const auto& load = ServerLinks::Installed().loadCloudSave;
        if (load) {
            const std::weak_ptr<Title> self = std::static_pointer_cast<Title>(shared_from_this());
            load([self](std::optional<std::string> data) {
                if (const auto title = self.lock()) title->OnCloudSave(std::move(data));
            });
        } else {
            // With no cloud service there is nothing to ask, so the question is settled at once.
            bCheckSaveFile = true;
        }
    }
    while (!bCheckSaveFile) co_yield nullptr;
    SetDisplayScale();
    Korvane::Enumerator showing = Showing();
    co_yield showing;
}

void Title::OnCloudSave(std::optional<std::string> data) {
    if (!data) {
        bCheckSaveFile = true;
        return;
    }
    savedData = std::move(data);
    // In test mode the flag stays false, and the routine waits until one of the two buttons
    // settles the question.
    if (testMode) {
        SetActive(goExistSavedData, true);
        return;
    }
    OnClickDataContinue();
}

void Title::OnClickDataContinue() {
    const auto& store = Korvane::Core::App::data();
    // The text is checked before it replaces anything, since SetRawData overwrites the live save.
    if (savedData && store && IsReadableSave(*savedData)) {
        store->SetRawData(*savedData);
    } else if (savedData) {
        // The local save stays as it is; the player learns why the cloud progress did not arrive.
        Engine::Debug::LogError("The cloud save is damaged; the local save is kept");
        if (const auto toast = WarningToast::Instance())
            toast->ShowToast(Korvane::Localizations::Localization::localized(damagedSaveKey));
    }
    // Reached whether the cloud save was applied, refused or absent, so the start goes on in each
    // case.
    SetActive(goExistSavedData, false);
    bCheckSaveFile = true;
}

void Title::OnClickDataReset() {
    SetActive(goExistSavedData, false);
    bCheckSaveFile = true;
}

Korvane::Enumerator Title::Showing() {
    // Read again, because a cloud save may just have replaced the player data: a restored player
    // who already had the gift goes to the lobby. The value is kept from before the gift is
    // granted below, so a first start still leads to level 1.
    bool toLobby = FirstInstallReceived();
    if (!toLobby) {
        const auto pack =
            Korvane::Store::StoreItem::storage().GetItemByID<Korvane::Store::StorePack>(firstInstallPackID);
        const auto user = Meta::PlayerData::userData();
        if (pack) {
            for (const auto& item : pack->items)
                if (item) item->Redeem(true);
        } else {
            // Left unreceived, every start would ask for the cloud save again and overwrite local progress.
            Engine::Debug::LogError(
                "The store has no pack \"first_install\"; the first-install gift is marked received");
        }
        if (user) user->ReceiveFirstInstall();
    }
    const auto& links = ServerLinks::Installed();
    ServerLinks::Call(links.initAds);
    if (const auto pass = Meta::PlayerData::orvantaPassData()) pass->InitPass();
    if (toLobby) {
        if (const auto lobby = Korvane::UI::Page::Get("Lobby")) lobby->Show();
        ServerLinks::Call(links.showBanner);
        co_return;
    }
    const auto level = ::LevelManager::GetCurrentLevel(1);
    // A preview level is loaded completely first, and the routine waits for that before the level
    // starts.
    if (level && level->IsPreview()) {
        Korvane::Enumerator load = level->LoadCompletely();
        co_yield load;
    }
    if (level) Core::PuzzleSpace::TryToStart(level);
    ServerLinks::Call(links.showBanner);
}

void Loading::OnInitialize() {
    UIPanel::OnInitialize();
    // Cleared so that a repeated initialization does not list the tips twice.
    goTips.clear();
    const auto tips = Child(gameObject(), "Tips");
    if (!tips || !tips->transform()) return;
    for (int index = 0; index < tips->transform()->childCount(); ++index)
        if (const auto tip = tips->transform()->GetChild(index)) goTips.push_back(tip->gameObject());
}

int Loading::NextTip(int previous, int count) {
    // No tips gives -1, which matches no index, so nothing is shown.
    if (count <= 0) return -1;
    const auto& random = Korvane::Utilities::KRandom::main();
    // A previous index outside the list is treated like a first showing, and a single tip has to
    // repeat.
    if (previous < 0 || previous >= count || count == 1) return count == 1 ? 0 : random->Range(0, count - 1);
    // The step is never 0 or a full round, so the same tip cannot return: after tip 3 of 5, steps
    // 1 to 4 give 4, 0, 1 and 2.
    return (previous + random->Range(1, count - 1)) % count;
}

void Loading::OnEnable() {
    UIPanel::OnEnable();
    const int count = static_cast<int>(goTips.size());
    // tipIndex survives between showings, which is how the last tip is known.
    tipIndex = NextTip(tipIndex, count);
    for (int index = 0; index < count; ++index) SetActive(goTips[static_cast<std::size_t>(index)], index == tipIndex);
}

void InitPage::OnEnable() {
    UIPanel::OnEnable();
    Korvane::Coroutines::GlobalCoroutine::Run(ShowTitle());
}

Korvane::Enumerator InitPage::ShowTitle() {
    Korvane::Enumerator wait = Korvane::Coroutines::WaitRel(delay);
    co_yield wait;
    if (const auto title = Korvane::UI::Page::Get("Title")) title->Show();
}

} // namespace KMatchThree
