#pragma once

#include "framework/core/behaviours/Behaviour.h"
#include "framework/core/routines/Enumerator.h"
#include "game/screens/parts/PartPaths.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Engine::UI {
class Label;
}

namespace Korvane {
class ContentAnimator;
}

class PassIcon;

/// One tier row of the pass page: the tier number, its free and premium rewards, whether it is reached, and the
/// lock line drawn under the first tier not reached yet.
class PassItem : public Korvane::Behaviour {
public:
    /// The lock line's clips.
    static constexpr const char* lockingClip = "Locking";
    static constexpr const char* lockClip = "Lock";
    static constexpr const char* unlockClip = "Unlock";

    std::shared_ptr<PassIcon> passIcon_free, passIcon_active;
    /// Texts that show the tier number.
    std::vector<std::shared_ptr<Engine::UI::Label>> labelIndex;
    /// Shown when the tier is reached, and when it is not.
    std::shared_ptr<Engine::GameObject> goOn, goOff;
    std::shared_ptr<Engine::GameObject> goLockLine;
    std::shared_ptr<Korvane::ContentAnimator> lockLineAnimator;
    /// The 0-based tier index.
    std::int32_t mIndex = 0;
    bool IsLock = true;
    bool IsInit = false;

    PassItem();

    /// Shows the tier's number and rewards; once per row.
    void Init(std::int32_t index);
    /// Shows whether the tier is reached, from the pass data.
    void SetInfo();
    /// Plays the lock line's unlock and hides it.
    Korvane::Enumerator UnlockAndWait();
    /// Shows the lock line and plays its lock, then its idle clip.
    Korvane::Enumerator LockAndWait();

    /// Reads the parts' paths: "passIcon_free", "passIcon_active", "labelIndex" (paths split by ';'), "goOn",
    /// "goOff", "goLockLine" (its content animator is the lock line's).
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    void OnInitialize() override;

private:
    void FindParts();

    bool partsFound = false;
    KMatchThree::Screens::PartPaths parts;
};
