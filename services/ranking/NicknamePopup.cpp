/*
 * Takes a nickname, sends it to the server and, once it is accepted, passes it to RankingMgr and
 * swaps itself for the leaderboard. OnVaueChange and OnClickDone apply the same length rule, so
 * the mask and the send agree.
 */
#include "services/ranking/NicknamePopup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/widgets/InputField.h"
#include "services/network/NetworkMgr.h"
#include "services/ranking/RankingMgr.h"
#include "services/ranking/RankingPackets.h"
#include "services/toast/Toast.h"

namespace KMatchThree::Services {

std::size_t NicknamePopup::CodePoints(const std::string& text) {
    std::size_t count = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped. "é" is C3 A9: C3 counts, A9
    // does not, giving 1.
    for (unsigned char byte : text) count += (byte & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

void NicknamePopup::OnEnable() {
    PopupPage::OnEnable();
    // The handler is added once, however often the popup is enabled.
    if (input && !bound) {
        std::weak_ptr<NicknamePopup> weak = std::dynamic_pointer_cast<NicknamePopup>(shared_from_this());
        input->onValueChanged().Add([weak](const std::string& text) {
            if (auto self = weak.lock()) self->OnVaueChange(text);
        });
        bound = true;
    }
    if (input) input->SetTextWithoutNotify("");
    // The text was cleared without an event, so the mask is updated by hand.
    OnVaueChange("");
}

void NicknamePopup::OnVaueChange(const std::string& text) {
    if (doneMask) doneMask->SetActive(CodePoints(text) < minimumLength);
}

void NicknamePopup::OnClickDone() {
    const std::string text = input ? input->text() : std::string();
    if (CodePoints(text) < minimumLength) return;
    const auto network = NetworkMgr::Instance();
    if (!network) {
        OnNickname("", false);
        return;
    }
    std::weak_ptr<NicknamePopup> weak = std::dynamic_pointer_cast<NicknamePopup>(shared_from_this());
    network->SendData(1109, text, std::string(), false, [weak](const std::string& reply, bool succeeded) {
        if (auto self = weak.lock()) self->OnNickname(reply, succeeded);
    });
}

void NicknamePopup::OnNickname(const std::string& text, bool succeeded) {
    const auto reply = succeeded ? Recv_1109::Read(text) : std::nullopt;
    // A failed or unreadable reply becomes 0 and ends in the connection toast, so the reply surely
    // exists where its nickname is read below.
    const std::int32_t ret = reply ? reply->ret : 0;
    if (ret == 3) {
        Toast::ShowKey("txt_nickname_bad_word");
        return;
    }
    if (ret != 1 && ret != 2) {
        Toast::ShowKey("txt_no_internet");
        return;
    }
    const auto manager = RankingMgr::Instance();
    if (manager) manager->SetNickname(reply->nickName);
    if (ret == 2) Toast::ShowKey("txt_nickname_exist");
    if (manager) manager->OpenLeaderboardPopup();
    Close();
}

} // namespace KMatchThree::Services
