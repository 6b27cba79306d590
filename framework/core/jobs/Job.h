#pragma once

#include "framework/core/guards/CodeLocker.h"
#include "framework/core/jobs/JobInterfaces.h"
#include "framework/core/types/KindCast.h"

#include "engine/platform/Debug.h"

#include <deque>
#include <exception>
#include <memory>
#include <vector>

namespace Korvane::Jobs {

/// The base of every job over subscribers of interface S. Subscribing while the job works is
/// queued and applied, in order, right after the work; any thread may subscribe.
template <class S> class Job : public virtual IJob {
public:
    std::shared_ptr<ContentManager::LiveContext> context() const override { return owner.lock(); }
    void SetContext(std::weak_ptr<ContentManager::LiveContext> value) override { owner = std::move(value); }

    void Subscribe(const std::shared_ptr<ISubscriber>& subscriber) override { Request(true, subscriber); }
    void Unsubscribe(const std::shared_ptr<ISubscriber>& subscriber) override {
        // A space asks every job to drop a leaving item; one that is not an S was never on the list.
        if (KindCast<S>(subscriber.get())) Request(false, subscriber);
    }
    std::int32_t GetPriority() const override { return 0; }
    bool IsSuitable(const std::shared_ptr<ISubscriber>& subscriber) override {
        return KindCast<S>(subscriber.get()) != nullptr;
    }
    /// Only an S is ever listed: AddNow and Unsubscribe pass over anything else.
    bool ServesKind(const ISubscriber& subscriber) const override { return KindCast<const S>(&subscriber) != nullptr; }

    /// One pass: the work, then the subscriptions asked for meanwhile, in the order asked.
    virtual void Do() {
        locker.Lock();
        try {
            ToWork();
        } catch (...) {
            Engine::Debug::LogException(std::current_exception());
        }
        // Each action is taken from the queue under its lock and applied outside it, so a
        // subscriber that subscribes again from its own callbacks queues instead of waiting on itself.
        while (true) {
            queueLocker.Lock();
            if (queue.empty()) {
                queueLocker.Unlock();
                break;
            }
            const Action action = queue.front();
            queue.pop_front();
            queueLocker.Unlock();
            if (action.subscribe)
                AddNow(action.target);
            else
                RemoveNow(action.target);
        }
        locker.Unlock();
    }

    /// The subscribers, in subscription order (one twice when it subscribed twice).
    const std::vector<std::shared_ptr<S>>& subscribers() const { return list; }

protected:
    /// The work itself.
    virtual void ToWork() = 0;
    /// Called after a subscriber joined.
    virtual void OnSubscribe(const std::shared_ptr<S>&) {}
    /// Called after a subscriber left.
    virtual void OnUnsubscribe(const std::shared_ptr<S>&) {}
    /// Calls foreign code for one subscriber: its exception is logged and the pass goes on.
    template <class Call> static void Isolated(Call&& call) {
        try {
            call();
        } catch (...) {
            Engine::Debug::LogException(std::current_exception());
        }
    }

    std::vector<std::shared_ptr<S>> list;

private:
    struct Action {
        bool subscribe;
        std::shared_ptr<ISubscriber> target;
    };

    void Request(bool subscribe, const std::shared_ptr<ISubscriber>& target) {
        if (locker.TryLock()) {
            if (subscribe)
                AddNow(target);
            else
                RemoveNow(target);
            locker.Unlock();
            return;
        }
        queueLocker.Lock();
        queue.push_back({subscribe, target});
        queueLocker.Unlock();
    }

    void AddNow(const std::shared_ptr<ISubscriber>& target) {
        Isolated([&] {
            if (auto* filtered = KindCast<IJobFiltered>(target.get()))
                if (!filtered->IsSuitableForJob(*this)) return;
            auto typed = KindPointerCast<S>(target);
            if (!typed) return;
            list.push_back(typed);
            OnSubscribe(typed);
        });
    }

    void RemoveNow(const std::shared_ptr<ISubscriber>& target) {
        // Every dying piece leaves every job of its space, and a list that holds nothing (a board without
        // bodies) is not searched.
        if (list.empty()) return;
        Isolated([&] {
            const S* typed = KindCast<S>(target.get());
            if (!typed) return;
            for (auto at = list.begin(); at != list.end(); ++at)
                if (at->get() == typed) {
                    const std::shared_ptr<S> leaving = std::move(*at);
                    list.erase(at);
                    OnUnsubscribe(leaving);
                    return;
                }
        });
    }

    std::weak_ptr<ContentManager::LiveContext> owner;
    Utilities::CodeLocker locker;
    Utilities::CodeLocker queueLocker;
    std::deque<Action> queue;
};

} // namespace Korvane::Jobs
