/*
 * Holds one process-wide job list, built on the first call of Jobs and dropped by Reset. Pass runs
 * those jobs that are update jobs, highest priority first. Until the list is built, Pass and
 * Unsubscribe do nothing and do not build it.
 */
#include "framework/core/JobSystem.h"

#include "framework/core/SelfUpdateJob.h"

#include <algorithm>
#include <optional>

namespace Korvane::Jobs {
namespace {

std::optional<std::vector<std::shared_ptr<IJob>>>& Built() {
    static std::optional<std::vector<std::shared_ptr<IJob>>> jobs;
    return jobs;
}

} // namespace

std::vector<std::shared_ptr<IJob>> JobSystem::RegisterJobs() {
    std::vector<std::shared_ptr<IJob>> jobs{std::make_shared<SelfUpdateJob>()};
    // Priorities 1, 5, 5 become 5, 5, 1, with equal ones kept in listed order.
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
    // The copy keeps the jobs alive if one of them calls Reset during the pass.
    const std::vector<std::shared_ptr<IJob>> jobs = *Built();
    for (const auto& job : jobs)
        if (auto update = std::dynamic_pointer_cast<IUpdateJob>(job)) update->Do();
}

void JobSystem::Reset() { Built().reset(); }

} // namespace Korvane::Jobs
