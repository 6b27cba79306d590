#pragma once

#include "framework/debug/panel/DebugPanel.h"

namespace Korvane::DebugTools {

/// An editable debug variable; the entry keeps the message while the very same variable is logged.
class DebugVariableMessage final : public DebugPanel::IMessage {
public:
    std::int32_t CastPriority() const override { return 1; }
    std::shared_ptr<DebugPanel::IMessage> TryToEmitFor(const DebugValue& value) const override;
    bool Update(const DebugValue& value) override;
    bool IsExtendable() const override { return false; }
    std::string ToString() const override { return {}; }

    std::shared_ptr<DebugVariableBase> variable;
};

} // namespace Korvane::DebugTools
