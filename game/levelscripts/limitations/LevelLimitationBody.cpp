/*
 * Keeps the texts and the warning state of one move counter and writes them to its labels. The
 * setters change the stored state first, and Apply then copies all of it to the scene. The labels
 * are looked up by path at each Apply, so a missing one is skipped while the stored values stay
 * readable.
 */
#include "game/levelscripts/limitations/LevelLimitationBody.h"

#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/text/Label.h"
#include "game/levelscripts/space/PuzzleSpace.h"

namespace KMatchThree::Core {
namespace {

std::shared_ptr<Engine::UI::Label> LabelAt(const std::shared_ptr<Engine::Transform>& root, const std::string& path) {
    if (!root) return nullptr;
    const auto child = root->Find(path);
    return child ? child->gameObject()->GetComponent<Engine::UI::Label>() : nullptr;
}

} // namespace

void LevelLimitationBody::SetFields(const Engine::FieldValues& fields) {
    SpaceObject::SetFields(fields);
    // An absent field keeps the path set before, at first the default.
    if (const auto* path = fields.Find("label")) labelPath = *path;
    if (const auto* path = fields.Find("label_Alert")) alertPath = *path;
}

void LevelLimitationBody::Rollout() {
    labelText.clear();
    alertText.clear();
    alertVisible = false;
    Apply();
}

void LevelLimitationBody::SetMoveLeft(std::int32_t moveLeft) {
    labelText = std::to_string(moveLeft);
    alertText = labelText;
    // 5 moves left show the warning, 6 or 0 hide it. The goal flag is read only here, so reaching
    // the goals changes the warning at the next call.
    alertVisible = moveLeft >= 1 && moveLeft <= 5 && !PuzzleSpace::IsReachTherGoal;
    Apply();
}

void LevelLimitationBody::Apply() const {
    const auto object = gameObject();
    const auto root = object ? object->transform() : nullptr;
    if (const auto label = LabelAt(root, labelPath)) label->SetText(labelText);
    if (const auto alert = LabelAt(root, alertPath)) {
        alert->SetText(alertText);
        alert->gameObject()->SetActive(alertVisible);
    }
}

} // namespace KMatchThree::Core
