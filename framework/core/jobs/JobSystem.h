#pragma once

#include "framework/core/jobs/JobInterfaces.h"

#include <memory>
#include <stdexcept>
#include <vector>

namespace Korvane::Jobs {

/// The global jobs, which serve objects outside spaces.
class JobSystem {
public:
    /// Subscribes the object to the first global job that is a J (building the jobs on first use);
    /// throws std::runtime_error("Job is not found") when there is none.
    template <class J> static void Subscribe(const std::shared_ptr<ISubscriber>& subscriber) {
        for (const auto& job : Jobs())
            if (std::dynamic_pointer_cast<J>(job)) {
                job->Subscribe(subscriber);
                return;
            }
        throw std::runtime_error("Job is not found");
    }
    /// Unsubscribes the object from every global job (nothing when they were never built).
    static void Unsubscribe(const std::shared_ptr<ISubscriber>& subscriber);
    /// The global jobs, highest priority first: one new self-update job.
    static std::vector<std::shared_ptr<IJob>> RegisterJobs();
    /// Launch step (order 0, once: "UpdaetJob"): starts the global loop on the global core, which
    /// waits one pass and then runs Pass every pass.
    static void Initialize();
    /// One pass of the global loop: Do on every update job, in list order (nothing before the jobs exist).
    static void Pass();
    /// The global jobs, built on first use.
    static const std::vector<std::shared_ptr<IJob>>& Jobs();
    /// Forgets the jobs (a fresh process, for tests).
    static void Reset();
};

} // namespace Korvane::Jobs
