#pragma once

#include "framework/core/behaviours/Behaviour.h"
#include "framework/core/routines/Enumerator.h"
#include "framework/serialization/text/DateTime.h"

#include <memory>
#include <string>

namespace Korvane::UI {
class LabelFormat;
}

/// The lobby's badge of the daily free gifts: the time left until local midnight, and a tap opens the gifts.
class BadgeDailyFree : public Korvane::Behaviour {
public:
    /// The countdown, as its "value".
    std::shared_ptr<Korvane::UI::LabelFormat> labelTimer;
    /// The next local midnight.
    Korvane::DateTime nextDay;

    /// Writes the time left; at midnight the next one is taken.
    void UpdateTimer();
    /// Opens the daily free gifts.
    void OnClickBadge();

    /// Reads "labelTimer" (a path) and binds the badge's own button to OnClickBadge.
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Korvane::Enumerator Timer();
    std::string timerPath;
    Korvane::Enumerator timer;
};
