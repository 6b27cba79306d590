#include "framework/flow/userpath/SaveStateNode.h"

#include "framework/flow/userpath/UserPath.h"
#include "framework/flow/userpath/UserPathData.h"
#include "framework/ui/App.h"

namespace Korvane::Core {

std::shared_ptr<UserPathData> SaveStateNode::Data() {
    const auto& store = App::data();
    return store ? store->GetModule<UserPathData>() : nullptr;
}

void SaveStateNode::Initialize() {
    const auto holder = path();
    const auto data = Data();
    if (holder && data && data->GetState(holder->id) == ID) Start();
}

void SaveStateNode::OnStart() {
    const auto holder = path();
    if (const auto data = Data(); holder && data) data->SetState(holder->id, ID);
}

void SaveStateNode::OnEnd() {
    UserPathFilter::OnEnd();
    const auto holder = path();
    if (const auto data = Data(); holder && data) data->SetState(holder->id, -1);
}

} // namespace Korvane::Core
