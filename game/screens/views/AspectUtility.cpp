/*
 * Fits a camera's viewport to a fixed aspect by comparing the screen's width over height with that
 * ratio. Awake applies it once and subscribes Apply to screen resizes, and OnDestroy takes the
 * subscription back. SetFields just stores values, so they show at the next Apply.
 */
#include "game/screens/views/AspectUtility.h"

#include "engine/display/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"
#include "framework/ui/App.h"

// Rectangles are in fractions of the screen. With a ratio of 0.45, a screen of 0.36 gives height
// 0.8 starting at y 0.1; one of 0.6 with pillarBox gives width 0.75 starting at x 0.125. An equal
// aspect, or a switched-off bar, fills the screen.
Engine::Rect AspectUtility::Viewport(float aspect, float fixedAspectRatio, bool letterBox, bool pillarBox) {
    if (letterBox && aspect < fixedAspectRatio) {
        const float height = aspect / fixedAspectRatio;
        return {0, (1 - height) / 2, 1, height};
    }
    if (pillarBox && aspect > fixedAspectRatio) {
        const float width = fixedAspectRatio / aspect;
        return {(1 - width) / 2, 0, width, 1};
    }
    return {0, 0, 1, 1};
}

void AspectUtility::Apply() {
    if (!cam)
        if (const auto object = gameObject()) cam = object->GetComponent<Engine::Camera>();
    const int height = Engine::Screen::height();
    // A height of zero would divide by zero below. A camera not found now is looked up again at
    // the next Apply.
    if (!cam || height <= 0) return;
    const float aspect = static_cast<float>(Engine::Screen::width()) / static_cast<float>(height);
    cam->SetRect(Viewport(aspect, fixedAspectRatio, IsUseLetterBox, IsUsePillarBox));
}

void AspectUtility::SetFields(const Engine::FieldValues& fields) {
    Behaviour::SetFields(fields);
    fixedAspectRatio = fields.Float("fixedAspectRatio", fixedAspectRatio);
    IsUseLetterBox = fields.Bool("IsUseLetterBox", IsUseLetterBox);
    IsUsePillarBox = fields.Bool("IsUsePillarBox", IsUsePillarBox);
}

void AspectUtility::Awake() {
    Apply();
    // The handler holds a weak pointer, so the subscription does not keep the component alive.
    const std::weak_ptr<AspectUtility> self = std::static_pointer_cast<AspectUtility>(shared_from_this());
    resizeToken = Korvane::Core::App::onScreenResize().Add([self] {
        if (const auto utility = self.lock()) utility->Apply();
    });
    listening = true;
}

void AspectUtility::OnDestroy() {
    if (listening) Korvane::Core::App::onScreenResize().Remove(resizeToken);
    listening = false;
}
