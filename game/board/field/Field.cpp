#include "game/board/field/Field.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/spaces/Space.h"
#include "framework/core/spaces/SpaceObject.h"
#include "framework/core/spaces/SpaceTime.h"
#include "framework/core/values/KRandom.h"
#include "game/board/content/LevelContent.h"

namespace KMatchThree {

std::shared_ptr<Field> Field::Create(const std::shared_ptr<Korvane::Spaces::Space>& levelSpace, std::int64_t seed) {
    auto field = std::make_shared<Field>(levelSpace, seed);
    field->fieldContext->SetArgument<Field>(field);
    if (levelSpace) {
        if (levelSpace->time) field->fieldContext->SetArgument<Korvane::Spaces::SpaceTime>(levelSpace->time);
        field->fieldContext->SetArgument<Korvane::Spaces::Space>(levelSpace);
    }
    field->fieldContext->SetArgument<LevelEvents>(field->events);
    field->SetSimulation(std::make_shared<Core::GeneralPuzzleSimulation>());
    return field;
}

Field::Field(const std::shared_ptr<Korvane::Spaces::Space>& levelSpace, std::int64_t seed)
    : fieldContext(Korvane::ContentManager::LiveContext::Create("LevelField")), events(std::make_shared<LevelEvents>()),
      coroutine(std::make_shared<Korvane::Coroutines::CoroutineCore>()), spaceOfLevel(levelSpace),
      boardSeed(seed != 0 ? seed : Korvane::Utilities::KRandom::main()->Seed()) {
    random(std::make_shared<Korvane::Utilities::KRandom>(boardSeed));
}

void Field::SetSimulation(std::shared_ptr<Core::PuzzleSimulation> mode) {
    simulation = std::move(mode);
    for (const auto& sensitive : fieldContext->GetAll<IPuzzleSimulationSensitive>())
        sensitive->OnChangeSimulation(simulation);
}

void Field::AddContent(const std::shared_ptr<Core::LevelContent>& content) {
    if (!content || !fieldContext->Add(content, true)) return;
    const auto target = levelSpace();
    content->space(target);
    content->field(std::static_pointer_cast<Field>(shared_from_this()));
    content->random(random()->NewRandom());
    content->OnChangeSimulation(simulation);
    content->OnAddToSpace(target);
    if (target) target->onAddItem.Invoke(content);
    content->enabled(true);
    if (content->body && root) {
        const auto transform = content->body->transform();
        transform->SetParent(root, false);
        transform->SetLocalPosition({});
        transform->SetLocalRotation(Engine::Quaternion::identity());
        transform->SetLocalScale({1, 1, 1});
    }
}

void Field::RemoveContent(const std::shared_ptr<Core::LevelContent>& content) {
    const auto target = levelSpace();
    if (!content || content->space() != target) return;
    // A content being killed has already left its space and context; it only forgets them.
    if (fieldContext->Contains(std::static_pointer_cast<Korvane::ContentManager::ILiveContexted>(content))) {
        content->enabled(false);
        content->OnRemoveFromSpace(target);
        fieldContext->Remove(content);
    }
    content->space(nullptr);
    content->field(nullptr);
}

void Field::UpdateFrame(Korvane::Jobs::Updater&) {
    coroutine->Update(Korvane::Coroutines::CoroutineCore::Loop::Update);
}

void Field::OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) {
    GameEntity::OnAddToSpace(target);
    const auto object = Engine::GameObject::Create("Field");
    root = object->transform();
    if (target && target->root) root->SetParent(target->root, false);
}

void Field::OnRemoveFromSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) {
    GameEntity::OnRemoveFromSpace(target);
    fieldContext->Destroy();
    coroutine->Clear();
    if (root) Engine::GameObject::Destroy(root->gameObject());
    root.reset();
}

} // namespace KMatchThree
