#include "framework/core/CoreTypes.h"

#include "framework/core/EngineComponents.h"
#include "framework/core/JobSystem.h"
#include "framework/core/JobUtility.h"
#include "framework/core/OnLaunchAttribute.h"
#include "framework/core/OnLaunchModifier.h"
#include "framework/core/PhysicsJobs.h"
#include "framework/core/TypeRegistry.h"

namespace Korvane {

void RegisterCoreTypes() {
    TypeRegistry::Instance().Register<Utilities::OnLaunchModifier>("Korvane.Utilities.OnLaunchModifier");
    RegisterEngineComponents();
    Jobs::JobUtility::RegisterJobTypes();
    // Order 0, in the launch table's order; the spaces' own order-0 step belongs before these.
    Utilities::OnLaunchAttribute::Register(0, "Korvane.Jobs.Physics2DJob", "Initialize", [] {
        Jobs::Physics2DJob::Initialize();
        return std::optional<Enumerator>{};
    });
    Utilities::OnLaunchAttribute::Register(0, "Korvane.Jobs.Physics3DJob", "Initialize", [] {
        Jobs::Physics3DJob::Initialize();
        return std::optional<Enumerator>{};
    });
    Utilities::OnLaunchAttribute::Register(0, "Korvane.Jobs.JobSystem", "Initialize", [] {
        Jobs::JobSystem::Initialize();
        return std::optional<Enumerator>{};
    });
}

} // namespace Korvane
