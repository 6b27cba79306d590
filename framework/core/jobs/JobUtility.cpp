#include "framework/core/jobs/JobUtility.h"

#include "framework/core/jobs/PhysicsJobs.h"
#include "framework/core/jobs/SelfUpdateJob.h"
#include "framework/core/jobs/VisibilitySpecifiedJob.h"

#include <cstdint>

namespace Korvane::Jobs {

std::vector<const TypeInfo*> JobUtility::AllJobs() {
    // Every new space asks, and walking the whole registry for the few job classes was most of a
    // space's creation; the answer changes only when types are registered or the registry is cleared.
    struct Cache {
        std::uint64_t generation = 0;
        std::size_t size = 0;
        bool made = false;
        std::vector<const TypeInfo*> jobs;
    };
    static Cache cache;
    const TypeRegistry& registry = TypeRegistry::Instance();
    if (!cache.made || cache.generation != registry.generation() || cache.size != registry.size())
        cache = {registry.generation(), registry.size(), true, registry.FindInheritors<IJob>(true)};
    return cache.jobs;
}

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
