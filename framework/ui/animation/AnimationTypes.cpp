#include "framework/ui/animation/AnimationTypes.h"

#include "framework/core/behaviours/BaseBehaviour.h"
#include "framework/core/types/TypeRegistry.h"
#include "framework/ui/animation/animator/AnimationSampler.h"
#include "framework/ui/animation/animator/ContentAnimator.h"
#include "framework/ui/animation/animator/ContentAnimatorAutoplay.h"
#include "framework/ui/animation/clips/ClipReader.h"

namespace Korvane {

void RegisterAnimationTypes() {
    TypeRegistry& registry = TypeRegistry::Instance();
    registry.Register<ContentAnimator, BaseBehaviour>("Korvane.ContentAnimator");
    registry.Register<AnimationSampler, BaseBehaviour>("Korvane.AnimationSampler");
    registry.Register<ContentAnimatorAutoplay, BaseBehaviour>("Korvane.ContentAnimatorAutoplay");
    ClipReader::InstallLoader();
}

} // namespace Korvane
