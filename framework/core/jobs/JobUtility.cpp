#include "framework/core/jobs/JobUtility.h"

#include "framework/core/jobs/PhysicsJobs.h"
#include "framework/core/jobs/SelfUpdateJob.h"
#include "framework/core/jobs/VisibilitySpecifiedJob.h"

namespace Korvane::Jobs {

std::vector<const TypeInfo*> JobUtility::AllJobs() { return TypeRegistry::Instance().FindInheritors<IJob>(true); }

void JobUtility::RegisterJobTypes() {
    TypeRegistry& registry = TypeRegistry::Instance();
    registry.Register<IJob>("Korvane.Jobs.IJob");
    registry.Register<IUpdateJob>("Korvane.Jobs.IUpdateJob");
    registry.Register<Spaces::ISpaceJob>("Korvane.Spaces.ISpaceJob");
    registry.Register<ICatchJob, IJob>("Korvane.Jobs.ICatchJob");
    registry.Register<SelfUpdateJob, IJob, IUpdateJob, Spaces::ISpaceJob>("Korvane.Jobs.SelfUpdateJob");
    registry.Register<VisibilitySpecifiedJob, IJob, IUpdateJob, ICatchJob, Spaces::ISpaceJob>(
        "Korvane.Jobs.VisibilitySpecifiedJob");
    registry.Register<Physics2DJob, IJob, Spaces::ISpaceJob>("Korvane.Jobs.Physics2DJob");
    registry.Register<Physics3DJob, IJob, Spaces::ISpaceJob>("Korvane.Jobs.Physics3DJob");
}

} // namespace Korvane::Jobs
