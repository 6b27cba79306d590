/*
 * Switches the parts of a highlight overlay on and off. The part paths arrive as fields, and the
 * objects behind them are looked up when a highlight is shown. Showing starts by hiding the parts,
 * so nothing of an earlier highlight stays lit.
 */
#include "game/levelscripts/highlight/HighlightPopup.h"

#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectReference.h"

void HighlightPopup::FindParts() {
    const auto owner = gameObject();
    if (!owner) return;
    const auto find = [&](std::shared_ptr<Engine::GameObject>& part, const std::string& path) {
        // A part that is already set is kept; one that is still null is looked up again at the
        // next showing.
        if (!part && !path.empty()) part = Engine::ObjectReference::Find(*owner, path);
    };
    find(goGoalHighlight, goalPath);
    find(boosterBg, backgroundPath);
    find(goBoosterGrp, groupPath);
}

void HighlightPopup::ShowHighlight(const std::string& highlightObj) {
    FindParts();
    for (const auto& part : {boosterBg, goBoosterGrp, goGoalHighlight})
        if (part) part->SetActive(false);
    if (highlightObj == "Goal") {
        // "Goal" is tested before the booster bar, so this case works while container is still
        // null.
        if (goGoalHighlight) goGoalHighlight->SetActive(true);
    } else if (container && container->IsFieldBooster(highlightObj)) {
        if (boosterBg) boosterBg->SetActive(true);
        if (goBoosterGrp) goBoosterGrp->SetActive(true);
        container->SetHighlight(highlightObj);
    }
    if (const auto owner = gameObject()) owner->SetActive(true);
}

void HighlightPopup::HideHighlight() {
    if (const auto owner = gameObject()) owner->SetActive(false);
}

void HighlightPopup::SetFields(const Engine::FieldValues& fields) {
    BaseBehaviour::SetFields(fields);
    goalPath = fields.Text("goGoalHighlight", goalPath);
    backgroundPath = fields.Text("boosterBg", backgroundPath);
    groupPath = fields.Text("goBoosterGrp", groupPath);
}
