#include "game/levelscripts/space/PuzzleSpace.h"

#include "engine/platform/Debug.h"
#include "framework/core/behaviours/Behaviour.h"
#include "framework/core/camera/CameraOperator.h"
#include "framework/core/camera/SpaceCamera.h"
#include "framework/core/contexts/LiveContext.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/core/types/TypeRegistry.h"
#include "framework/debug/panel/DebugPanel.h"
#include "framework/serialization/text/Serializator.h"
#include "framework/ui/labels/LabelFormat.h"
#include "framework/ui/pages/Page.h"
#include "game/board/content/LevelContent.h"
#include "game/board/events/LevelScriptEvents.h"
#include "game/board/field/Field.h"
#include "game/board/levels/LevelScriptOrdered.h"
#include "game/board/modifiers/LevelSpaceLists.h"
#include "game/board/placement/FieldRectController.h"
#include "game/board/records/ContentInfo.h"
#include "game/gameplay/boosters/LevelBooster.h"
#include "game/gameplay/pipeline/LevelGameplay.h"
#include "game/gameplay/tasks/WaitTask.h"
#include "game/levelscripts/field/ILevelEntryPanel.h"
#include "game/levelscripts/limitations/LevelMovements.h"
#include "game/levelscripts/pipeline/LevelScriptPipeline.h"
#include "game/levelscripts/run/PlayLogLink.h"
#include "game/levelscripts/space/IDifficultyMarker.h"
#include "game/levelscripts/space/PuzzleSpaceLink.h"

#include <string>

namespace KMatchThree::Core {
namespace {

using Korvane::Enumerator;
using Korvane::Coroutines::GlobalCoroutine;
using Korvane::Spaces::Space;
using Korvane::UI::Page;

Enumerator ShowAndWait(const char* id) {
    if (const auto page = Page::Get(id)) {
        Enumerator show = page->ShowAndWait();
        co_yield show;
    }
}

void ShowDifficulty(const char* behaviourID, LevelDifficulty difficulty) {
    for (const auto& behaviour : Korvane::Behaviour::GetAllByID<Korvane::Behaviour>(behaviourID))
        if (const auto marker = std::dynamic_pointer_cast<IDifficultyMarker>(behaviour))
            marker->SetDifficulty(difficulty);
}

void SetLabels(const char* behaviourID, const std::string& value) {
    for (const auto& label : Korvane::Behaviour::GetAllByID<Korvane::UI::LabelFormat>(behaviourID))
        label->Set("value", value);
}

// The lose-life warning before the running level is left: passed tells whether the player may go (false without a
// running level).
Enumerator Warned(std::shared_ptr<bool> passed) {
    if (!PuzzleSpace::Current()) co_return;
    Enumerator warning = PuzzleSpace::LoseLifeWarrning([passed](bool value) { *passed = value; });
    co_yield warning;
}

// Whether the level's run still goes on: neither won nor lost on any of its boards.
bool StillPlayed(const std::shared_ptr<PuzzleSpace>& space) {
    if (!space) return false;
    for (const auto& field : space->context()->GetAll<KMatchThree::Field>())
        if (field->fieldContext)
            for (const auto& gameplay : field->fieldContext->GetAll<LevelGameplay>())
                if (gameplay->IsLevelComplete() || gameplay->IsLevelFailed()) return false;
    return true;
}

void DestroyCurrent() {
    if (const auto space = PuzzleSpace::Current()) space->Destroy();
}

} // namespace

void PuzzleSpace::TryToStart(std::shared_ptr<LevelScriptBase> script) {
    // Every way into a level passes here, so the stake is taken once per run and a refusal leaves the
    // player on the page they were on.
    if (!script || !PuzzleSpaceLink::BeginRun()) {
        if (!script) Engine::Debug::LogError("A level run cannot start without a level script");
        return;
    }
    Start(std::move(script));
}

void PuzzleSpace::Start(std::shared_ptr<LevelScriptBase> script) {
    if (!script) {
        Engine::Debug::LogError("A level run cannot start without a level script");
        return;
    }
    PuzzleRun::Reset();
    LevelBooster::enableUseBooster = false;
    PuzzleSpaceLink::SetPlayingLevel(script->order);
    PlayLogLink::StartLevel(script->order, static_cast<std::int32_t>(script->difficulty));
    Space::KillAll<PuzzleSpace>();
    Space::BlindCatchSpace<PuzzleSpace>(
        [script](const std::shared_ptr<PuzzleSpace>& space) { space->nextScript = script; });
    Space::Show<PuzzleSpace>();
}

void PuzzleSpace::Continue(bool bContinue, bool bFree, std::int32_t addCount) {
    const auto space = Current();
    if (!space) return;
    if (bContinue) {
        if (!bFree) continueCount += 1;
        if (PlayLogLink::IsPending()) PlayLogLink::AddContinue(bFree);
        for (const auto& limitation : space->context()->GetAll<LevelMovements>()) limitation->AddMoveLeft(addCount);
    } else {
        continueCount = -1;
    }
    // Every play mode goes back to its wait task, not only the swap mode: the offer ended the wait
    // task of whichever mode ran out of moves, and nothing else resumes its pipeline.
    for (const auto& field : space->context()->GetAll<KMatchThree::Field>())
        if (field->fieldContext)
            for (const auto& gameplay : field->fieldContext->GetAll<LevelGameplay>()) gameplay->NextTask<WaitTask>();
    Page::Back();
}

void PuzzleSpace::Restart() { GlobalCoroutine::Run(Restarting()); }

Enumerator PuzzleSpace::Restarting() {
    const bool playing = StillPlayed(Current());
    const auto passed = std::make_shared<bool>(false);
    Enumerator warned = Warned(passed);
    co_yield warned;
    if (!*passed || !Current()) co_return;
    // A level still in play gave its life up to the warning; without another one it must not play on for nothing.
    // It closes, and the no-life notice comes over the lobby once that is up (the loading page would hide it), as
    // at a start without lives. Should a life have come back by then, the level starts again as asked.
    if (playing && !PuzzleSpaceLink::CanBeginRun()) {
        const auto script = Current()->context()->GetArgument<LevelScriptBase>();
        auto fresh = script ? Korvane::Serialization::ISerializableExtensions::Clone(script) : nullptr;
        Close();
        while (Current() || (Page::GetCurrent() && Page::GetCurrent()->ID() == "Loading")) co_yield nullptr;
        Enumerator settle = Page::WaitAnimation();
        co_yield settle;
        if (script && PuzzleSpaceLink::BeginRun()) Start(fresh ? fresh : script);
        co_return;
    }
    // Checked before the level goes: without a life the player stays before the ended level they left.
    if (!PuzzleSpaceLink::BeginRun()) co_return;
    Enumerator field = ShowAndWait("Field");
    co_yield field;
    const auto space = Current();
    if (!space) co_return;
    const auto script = space->context()->GetArgument<LevelScriptBase>();
    space->Destroy();
    if (!script) co_return;
    // The graph's nodes keep what they did in the run that ends; the new run starts from a copy.
    auto fresh = Korvane::Serialization::ISerializableExtensions::Clone(script);
    Start(fresh ? fresh : script);
}

void PuzzleSpace::Leave() { GlobalCoroutine::Run(Leaving()); }

Enumerator PuzzleSpace::Leaving() {
    const auto passed = std::make_shared<bool>(false);
    Enumerator warned = Warned(passed);
    co_yield warned;
    if (*passed && Current()) Close();
}

void PuzzleSpace::NextLevel() { GlobalCoroutine::Run(NextLevelLogic()); }

Enumerator PuzzleSpace::NextLevelLogic() {
    const auto next = GetNextLevel();
    if (!next) co_return;
    ShowDifficulty(IDifficultyMarker::lobbyID, next->difficulty);
    SetLabels("LevelNumber", next->ToString());
    if (next->IsPreview()) {
        Enumerator load = next->LoadCompletely();
        co_yield load;
    }
    for (const auto& behaviour : Korvane::Behaviour::GetAllByID<Korvane::Behaviour>(ILevelEntryPanel::behaviourID))
        if (const auto panel = std::dynamic_pointer_cast<ILevelEntryPanel>(behaviour))
            panel->SetLevel(next, false, false);
    Enumerator selected = ShowAndWait("LevelSelected");
    co_yield selected;
    DestroyCurrent();
}

void PuzzleSpace::Close() {
    PuzzleSpaceLink::SetPlayingLevel(0);
    LevelSpaceLists::ClearTeleports();
    GlobalCoroutine::Run(Closing());
}

Enumerator PuzzleSpace::Closing() {
    Enumerator loading = ShowAndWait("Loading");
    co_yield loading;
    DestroyCurrent();
    co_yield nullptr;
    // Before the lobby exists the player goes back to the first screen, not left on the loading page.
    if (const auto lobby = Page::Get("Lobby"))
        lobby->Show();
    else if (const auto first = Page::GetDefault())
        first->Show();
}

std::shared_ptr<LevelScriptOrdered> PuzzleSpace::GetNextLevel() {
    const std::int32_t number = GetCurrentLevelNumber();
    if (number <= 0) return nullptr;
    return PuzzleSpaceLink::GetLevel(number + 1);
}

bool PuzzleSpace::HasNextLevel() { return GetNextLevel() != nullptr; }

std::int32_t PuzzleSpace::GetCurrentLevelNumber() {
    const auto space = Current();
    return space ? LevelNumberOf(space->context()) : 0;
}

std::int32_t PuzzleSpace::LevelNumberOf(const std::shared_ptr<Korvane::ContentManager::LiveContext>& spaceContext) {
    if (!spaceContext) return 0;
    const auto ordered = std::dynamic_pointer_cast<LevelScriptOrdered>(spaceContext->GetArgument<LevelScriptBase>());
    return ordered ? ordered->order : 0;
}

Enumerator PuzzleSpace::LoseLifeWarrning(std::function<void(bool)> callback) {
    if (const auto& warning = PuzzleSpaceLink::hooks().loseLifeWarning) {
        Enumerator shown = warning(callback);
        co_yield shown;
        co_return;
    }
    if (callback) callback(true);
}

std::shared_ptr<PuzzleSpace> PuzzleSpace::Current() {
    for (const auto& space : Space::all())
        if (auto puzzle = std::dynamic_pointer_cast<PuzzleSpace>(space); puzzle && !puzzle->IsDestroyed())
            return puzzle;
    return nullptr;
}

Enumerator PuzzleSpace::Complete() {
    coroutine->Run(Launch());
    co_return;
}

Enumerator PuzzleSpace::Launch() {
    PuzzleSpaceLink::SetStoreInGame(true);
    if (const auto loading = Page::Get("Loading")) loading->Show();
    SetLabels("Field.Limitation", "");
    while (!PuzzleSpaceLink::IsLevelsLoaded()) co_yield nullptr;
    Enumerator settle = Page::WaitAnimation();
    co_yield settle;

    const auto script = std::move(nextScript);
    nextScript.reset();
    if (!script) {
        Engine::Debug::LogError("A level space was launched without a level script");
        co_return;
    }
    AddItem(std::make_shared<FieldRectController>());
    auto camera = std::make_shared<Korvane::Spaces::SpaceCamera>();
    AddItem(camera);
    auto cameraOperator = std::make_shared<Korvane::Spaces::CameraOperator>();
    cameraOperator->allowToRotate = false;
    cameraOperator->allowToZoom = false;
    cameraOperator->allowToMove = false;
    AddItem(cameraOperator);

    if (script->IsPreview()) {
        Enumerator load = script->LoadCompletely();
        co_yield load;
    }
    // A level whose file was refused has no graph to run: the run ends instead of waiting for a board.
    if (script->IsPreview()) {
        Engine::Debug::LogError("The level \"" + script->ID.value_or("") + "\" cannot be played: its file was refused");
        Close();
        co_return;
    }
    const auto ordered = std::dynamic_pointer_cast<LevelScriptOrdered>(script);
    if (ordered) ordered->OnSelect();
    context()->SetArgument<LevelScriptBase>(script);
    ShowDifficulty(IDifficultyMarker::levelID, script->difficulty);
    OnLaunch(script);
    script->Launch(context());

    const std::weak_ptr<Space> weakSpace = shared_from_this();
    Korvane::DebugTools::DebugPanel::Log("Destroy Space", "Gameplay", [weakSpace] {
        if (const auto space = weakSpace.lock(); space && !space->IsDestroyed()) space->Destroy();
    });
}

void PuzzleSpace::Destroy() {
    if (IsDestroyed()) return;
    // The context forgets the script as the space goes, so it is taken first.
    const auto own = context();
    const auto script = own ? own->GetArgument<LevelScriptBase>() : nullptr;
    Space::Destroy();
    if (script) script->Close(own);
}

void PuzzleSpace::OnLaunch(const std::shared_ptr<LevelScriptBase>& script) {
    auto pipeline = std::make_shared<LevelScriptPipeline>();
    pipeline->stars = script->stars;
    AddItem(pipeline);
    scriptEvents = context()->GetArgument<LevelScriptEvents>();
    for (const auto& record : script->extensions) {
        if (!record || !record->Reference) continue;
        const auto extension = Korvane::Serialization::ISerializableExtensions::Clone(record->Reference);
        if (!extension) continue;
        extension->ApplyDesign(*record);
        AddItem(extension);
    }
    if (const auto ordered = std::dynamic_pointer_cast<LevelScriptOrdered>(script))
        PuzzleSpaceLink::SetupField(std::static_pointer_cast<Space>(shared_from_this()), ordered->worldName);
}

void RegisterSpaceTypes() {
    Korvane::TypeRegistry::Instance().Register<PuzzleSpace, Korvane::Spaces::Space>("KMatchThree.Core.PuzzleSpace");
}

} // namespace KMatchThree::Core
