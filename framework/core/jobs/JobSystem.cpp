/*
 * Keeps one process-wide list of jobs and runs it from a global coroutine. Jobs, which Subscribe
 * also goes through, builds the list on first use; Initialize starts the loop, and its passes do
 * nothing until that list exists.
 */
#include "framework/core/jobs/JobSystem.h"

#include "framework/core/guards/OnceAccess.h"
#include "framework/core/jobs/SelfUpdateJob.h"
#include "framework/core/routines/Enumerator.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/core/types/TypeRegistry.h"
#include "framework/debug/profiling/KProfiler.h"

#include <algorithm>
#include <optional>
#include <string>
#include <typeindex>

namespace Korvane::Jobs {
namespace {

// An empty optional means the jobs were not built yet, which Pass and Unsubscribe check so that
// neither of them builds the list.
std::optional<std::vector<std::shared_ptr<IJob>>>& Built() {
    static std::optional<std::vector<std::shared_ptr<IJob>>> jobs;
    return jobs;
}

Enumerator GlobalLoop() {
    co_yield nullptr;
    while (true) {
        JobSystem::Pass();
        co_yield nullptr;
    }
}

std::string TypeName(const IJob& job) {
    // typeid on a reference to a polymorphic object gives its concrete class, so the lookup is not
    // for IJob itself.
    const TypeInfo* info = TypeRegistry::Instance().Find(std::type_index(typeid(job)));
    return info ? std::string(info->Name()) : std::string("Job");
}

} // namespace

void JobSystem::Initialize() {
    if (!Utilities::OnceAccess::GetAccess("UpdaetJob")) return;
    Coroutines::GlobalCoroutine::Run(GlobalLoop());
}

std::vector<std::shared_ptr<IJob>> JobSystem::RegisterJobs() {
    std::vector<std::shared_ptr<IJob>> jobs{std::make_shared<SelfUpdateJob>()};
    // Stable, so jobs of equal priority keep their listed order.
    std::stable_sort(jobs.begin(), jobs.end(),
                     [](const auto& a, const auto& b) { return a->GetPriority() > b->GetPriority(); });
    return jobs;
}

const std::vector<std::shared_ptr<IJob>>& JobSystem::Jobs() {
    if (!Built()) Built() = RegisterJobs();
    return *Built();
}

void JobSystem::Unsubscribe(const std::shared_ptr<ISubscriber>& subscriber) {
    if (!Built()) return;
    for (const auto& job : *Built()) job->Unsubscribe(subscriber);
}

void JobSystem::Pass() {
    if (!Built()) return;
    // A copy holds its own shares, so a Reset made from inside Do cannot invalidate this loop.
    const std::vector<std::shared_ptr<IJob>> jobs = *Built();
    for (const auto& job : jobs)
        if (auto update = std::dynamic_pointer_cast<IUpdateJob>(job)) {
            const auto area = Profiling::KProfiler::Area("Global Job: (" + TypeName(*job) + ")");
            update->Do();
        }
}

void JobSystem::Reset() { Built().reset(); }

} // namespace Korvane::Jobs
