#pragma once

#include "engine/render/Sprite.h"
#include "framework/core/behaviours/BaseBehaviour.h"
#include "framework/core/routines/Enumerator.h"

#include <memory>

namespace KMatchThree::Core {

/// The overlay sprite on a child of a chip's body: a new sprite cross-fades in over the one shown,
/// one opacity unit per second of unscaled time. It steps its own fade once per frame.
class ContentOverlay : public Korvane::BaseBehaviour {
public:
    /// The overlay's full opacity.
    float alpha = 0.5f;

    /// The sprite wanted, or none.
    const std::shared_ptr<Engine::Sprite>& sprite() const { return wanted; }
    /// Wants the sprite (none: no overlay) and starts the fade when none runs.
    void SetOverlay(std::shared_ptr<Engine::Sprite> value);
    /// Whether a fade runs.
    bool IsChanging() const { return static_cast<bool>(spriteChanger); }

    /// Reads "alpha".
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    /// Shows the wanted sprite at once, at full opacity.
    void OnEnable() override;
    /// Forgets the wanted sprite and shows nothing.
    void OnDisable() override;
    /// Steps the fade once.
    void Update() override;

private:
    Korvane::Enumerator SpriteChanging();
    float Opacity();
    void Opacity(float value);

    std::shared_ptr<Engine::Sprite> wanted;
    Korvane::Enumerator spriteChanger;
};

} // namespace KMatchThree::Core
