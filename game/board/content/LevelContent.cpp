/*
 * Carries a piece of content through its life in a space: entry collects the event hubs, the play
 * mode and a fresh animator, enabling starts the clips and the blink loop, and death takes the
 * piece off its field. Hiding and blinking are routines handed to the field's routine core, so
 * they start only on a living field that has one. The prototype look-ups share one catalogue
 * pointer, filled on demand. The simulation mode is held both here and in the animator, and the
 * two are kept equal whichever of them arrives first.
 */
#include "game/board/content/LevelContent.h"

#include "engine/render/TextRenderer.h"
#include "framework/core/routines/RoutineMemory.h"
#include "framework/core/spaces/Space.h"
#include "framework/core/spaces/SpaceTime.h"
#include "framework/core/types/TypeRegistry.h"
#include "framework/core/values/KRandom.h"
#include "framework/serialization/entities/SpaceItemSerializer.h"
#include "framework/serialization/localization/ILocalized.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"
#include "framework/ui/animation/animator/ContentAnimator.h"
#include "framework/ui/vibration/Vibrator.h"
#include "game/board/animation/LevelContentAnimator.h"
#include "game/board/content/ContentEffects.h"
#include "game/board/content/ILevelGameplay.h"
#include "game/board/field/Field.h"
#include "game/board/records/ContentInfo.h"
#include "game/board/records/ContentInfoVariable.h"

namespace KMatchThree::Core {
namespace {

// A function-local static is built at its first use, so the pointer is ready whatever the order in
// which other files build their statics.
std::shared_ptr<LevelContent::Catalogue>& SharedCatalogue() {
    static std::shared_ptr<LevelContent::Catalogue> catalogue;
    return catalogue;
}

constexpr float vibrationSeconds = 0.02f;
constexpr float strongVibration = 0.7f;

} // namespace

// Fills the shared pointer whenever it is empty, at first use as well as after SetStorage was
// given none. The reference is good only until the next SetStorage, which may drop the last share
// of the catalogue.
LevelContent::Catalogue& LevelContent::storage() {
    auto& catalogue = SharedCatalogue();
    if (!catalogue)
        catalogue = std::make_shared<LevelContent::Catalogue>(
            "LevelContent", Korvane::Serialization::TextCatalog::StreamingAssets, false);
    return *catalogue;
}

void LevelContent::SetStorage(std::shared_ptr<Catalogue> catalogue) { SharedCatalogue() = std::move(catalogue); }

std::vector<std::shared_ptr<LevelContent>> LevelContent::GetKeys() {
    std::vector<std::shared_ptr<LevelContent>> found;
    // The cast is only a test; an empty item casts to nothing and is left out as well.
    for (const auto& item : storage().items())
        if (std::dynamic_pointer_cast<Korvane::Localizations::ILocalized>(item)) found.push_back(item);
    return found;
}

void LevelContent::VibrateWithPower(float power) {
    Korvane::Vibrator::AndroidVibrate(vibrationSeconds);
    // The power only picks the iOS kind: 0.7f gives Peek, 0.5f gives Pop, and the Android call
    // above is the same for both.
    Korvane::Vibrator::iOSVibrate(power >= strongVibration ? Korvane::Vibrator::IOSVibrationType::Peek
                                                           : Korvane::Vibrator::IOSVibrationType::Pop);
}

void LevelContent::HideAndKill() { RunOnField(HidingAndKill()); }

Korvane::Enumerator LevelContent::HidingAndKill() {
    Korvane::Enumerator hiding = Hiding();
    // Hiding leaves at once for dead content, so the kill has to wait until the yielded routine
    // has ended, or the clip would be cut.
    co_yield hiding;
    Kill();
}

Korvane::Enumerator LevelContent::Hiding() {
    if (!IsAlive()) co_return;
    // Without a clip to wait for, the content hides within this step.
    if (Korvane::Enumerator hide = lcAnimator ? lcAnimator->PlayClipAndWait("Hide") : nullptr) co_yield hide;
    // Reached with or without a clip; after a clip this comes at its end, so the piece does not
    // vanish halfway through it.
    enabled(false);
}

void LevelContent::Show() {
    enabled(true);
    if (lcAnimator) lcAnimator->PlayClip("Awake");
}

void LevelContent::Hide() {
    if (enabled()) RunOnField(Hiding());
}

// The end of the chain of overrides: a variable that no class took is dropped here without notice.
void LevelContent::SetupVariable(const Korvane::Serialization::ISerializable&) {}

std::vector<std::shared_ptr<ContentInfoVariable>> LevelContent::EmitVariables() const {
    std::vector<std::shared_ptr<ContentInfoVariable>> variables;
    const auto& registry = Korvane::TypeRegistry::Instance();
    // Skipped types leave no gap, so an index into GetVariblesTypes() need not fit the result.
    for (const std::type_index& type : GetVariblesTypes()) {
        const Korvane::TypeInfo* info = registry.Find(type);
        if (auto variable = info ? registry.Create<ContentInfoVariable>(*info) : nullptr)
            variables.push_back(std::move(variable));
    }
    return variables;
}

void LevelContent::ApplyDesign(ContentInfo& info) {
    for (const auto& variable : info.Variables())
        if (variable) SetupVariable(*variable);
}

void LevelContent::ShowScoreEffect(int points, const ItemColorInfo& colorInfo) {
    // The popup is only ever seen: a simulation without effects would build it and drop it unseen.
    if (simulation && !simulation->AllowEffects()) return;
    const auto mode = gameplay();
    if (!mode) return;
    const std::string effect = mode->scoreEffect();
    if (effect.empty()) return;
    const auto popup = ContentEffects::EmitTinted(field(), effect, position(), colorInfo);
    if (!popup) return;
    if (const auto label = popup->GetComponentInChildren<Engine::TextRenderer>(true))
        label->SetText(std::to_string(points));
}

// The animator exists only from OnAddToSpace on; a mode that comes earlier waits in the member and
// is handed over there.
void LevelContent::OnChangeSimulation(const std::shared_ptr<PuzzleSimulation>& mode) {
    simulation = mode;
    if (lcAnimator) lcAnimator->simulation = mode;
}

void LevelContent::OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) {
    // The hubs and the play mode are taken before the base step, so whatever that step sets off
    // finds them filled. The animator is made after it, so code running inside the step must allow
    // for an empty lcAnimator, as OnEnable does.
    const auto own = context();
    events = own ? own->GetArgument<LevelEvents>() : nullptr;
    scriptEvents = target && target->context() ? target->context()->GetArgument<LevelScriptEvents>() : nullptr;
    const auto mode = own ? own->Get<ILevelGameplay>() : nullptr;
    // Only a weak reference and a plain pointer are kept, so content does not keep its play mode
    // alive. Both must be set together, since playMode() trusts the pointer only as long as the
    // weak reference has not expired.
    gameplayReference = mode;
    gameplayObserved = mode.get();
    SpacePhysicalItem::OnAddToSpace(target);
    // Made for every piece that enters and dropped when it dies: its block waits for the next piece.
    lcAnimator =
        std::allocate_shared<LevelContentAnimator>(Korvane::Coroutines::RoutineAllocator<LevelContentAnimator>{},
                                                   std::static_pointer_cast<LevelContent>(shared_from_this()));
    lcAnimator->simulation = simulation;
}

void LevelContent::OnEnable() {
    SpacePhysicalItem::OnEnable();
    const auto board = field();
    if (!body || !Korvane::IsAlive(board)) return;
    if (const auto mode = gameplay(); mode && mode->IsPlaying()) {
        if (lcAnimator) lcAnimator->PlayClip("Awake");
    } else if (lcAnimator && lcAnimator->animator) {
        // Content made while the board is built shows at rest.
        lcAnimator->animator->RewindEnd("Awake");
    }
    RunOnField(Blink());
}

void LevelContent::OnKill() {
    // shared_from_this() needs a living owner, so this step must run while someone still holds the
    // content, never from its destructor.
    if (const auto board = field()) board->RemoveContent(std::static_pointer_cast<LevelContent>(shared_from_this()));
    SpacePhysicalItem::OnKill();
}

void LevelContent::Serialize(Korvane::Serialization::Writer& writer) const {
    Korvane::Serialization::SpaceItemSerializer::Serialize(*this, writer);
    writer.Write("ID", contentID);
}

void LevelContent::Deserialize(const Korvane::Serialization::Reader& reader) {
    Korvane::Serialization::SpaceItemSerializer::Deserialize(*this, reader);
    reader.Read("ID", contentID);
}

bool LevelContent::CopyFieldsFrom(const LevelContent& from) {
    // The text reads back the first "ID", which the entity part writes; the entity part's copy has
    // already set it here, as the ID is this class's own.
    return Korvane::Serialization::SpaceItemSerializer::Copy(from, *this);
}

void LevelContent::RunOnField(Korvane::Enumerator routine) {
    const auto board = field();
    // The caller gets no notice when the routine is not handed on, so content without a field
    // cannot count on Hide() or HideAndKill() to finish.
    if (!Korvane::IsAlive(board) || !board->coroutine) return;
    board->coroutine->Run(std::move(routine));
}

// The conditions are tested anew in each round, because the content may have been killed, disabled
// or given another simulation mode during the pause.
Korvane::Enumerator LevelContent::Blink() {
    for (;;) {
        // A content that may not animate has nothing to blink.
        if (!IsAlive() || !enabled() || !lcAnimator || !lcAnimator->HasClip("Blink")) co_return;
        if (!simulation || !simulation->AllowAnimations()) co_return;
        // A clip that is already running is not broken off; this round skips its blink and goes on
        // to the next pause.
        if (!lcAnimator->IsPlaying())
            if (Korvane::Enumerator blink = lcAnimator->PlayClipAndWait("Blink")) co_yield blink;
        const float pause = Korvane::Utilities::KRandom::display()->Range(blinkPauseMin, blinkPauseMax);
        const auto clock = time();
        // The pause is what keeps the endless loop from spinning, so without a clock to wait on
        // the routine ends.
        if (!clock) co_return;
        Korvane::Enumerator wait = clock->Wait(pause);
        co_yield wait;
    }
}

} // namespace KMatchThree::Core
