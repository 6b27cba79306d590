#include "game/board/animation/LevelContentAnimator.h"

#include "engine/scene/GameObject.h"
#include "framework/ui/audio/ContentSound.h"
#include "game/board/content/LevelContent.h"

namespace KMatchThree::Core {

class LevelContentAnimator::OneShotLayer {};

LevelContentAnimator::LevelContentAnimator(const std::shared_ptr<LevelContent>& owner) : levelContent(owner) {
    if (!owner || !owner->body) return;
    if (const auto object = owner->body->gameObject()) sound = object->GetComponent<Korvane::ContentSound>();
}

bool LevelContentAnimator::HasClip(const std::string&) const { return false; }

void LevelContentAnimator::PlaySound(const std::string& name) {
    if (sound && simulation && simulation->AllowSounds()) sound->Play(name);
}

std::shared_ptr<LevelContentAnimator::OneShotLayer> LevelContentAnimator::PlayClip(const std::string& clip) {
    PlaySound(clip);
    return nullptr;
}

Korvane::Enumerator LevelContentAnimator::PlayClipAndWait(std::string clip) {
    PlayClip(clip);
    co_return;
}

Korvane::Enumerator LevelContentAnimator::Wait() { co_return; }

bool LevelContentAnimator::IsPlaying() const { return false; }

void LevelContentAnimator::StopAllImmediate() {}

} // namespace KMatchThree::Core
