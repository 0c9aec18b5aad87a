/*
 * Takes work off the main thread and brings the results back. A job waits in the pool's queue
 * until one of the workers runs it, and its callback then goes into the main queue. A coroutine
 * empties that queue in batches and calls one callback of a batch per frame. Each queue has its
 * own mutex.
 */
#include "framework/core/Threads.h"

#include "framework/core/EachSecond.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>

namespace zovav {
namespace {

// Set during static initialisation, so the thread that loads the program counts as the main
// thread.
const std::thread::id uiThreadId = std::this_thread::get_id();

class MainQueue {
public:
    void push(CallbackVoid callback) {
        const std::lock_guard lock(mutex_);
        actionQueued_.push_back(std::move(callback));
        hasActionInQueue_ = true;
    }

    std::vector<CallbackVoid> take() {
        const std::lock_guard lock(mutex_);
        // Lowered under the same lock that empties the list, so a later `push` raises it again and
        // no callback is left unnoticed.
        hasActionInQueue_ = false;
        return std::exchange(actionQueued_, {});
    }

    bool hasActions() const { return hasActionInQueue_; }

private:
    std::mutex mutex_;
    std::vector<CallbackVoid> actionQueued_;
    std::atomic<bool> hasActionInQueue_ = false;
};

// Never destroyed: a worker may still answer while the process exits.
MainQueue& mainQueue() {
    static MainQueue* const queue = new MainQueue;
    return *queue;
}

Routine drainMainQueue() {
    co_await nextFrame();
    // A drain that finds the queue already emptied by another gets an empty list and ends.
    const std::vector<CallbackVoid> taken = mainQueue().take();
    for (const CallbackVoid& callback : taken) {
        guarded(callback);
        co_await nextFrame();
    }
}

class WorkerPool : public Singleton<WorkerPool> {
public:
    WorkerPool() {
        for (std::jthread& worker : workers_) {
            worker = std::jthread([this](const std::stop_token& stop) { work(stop); });
        }
    }

    void submit(CallbackVoid job) {
        const std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
        ++unfinished_;
        // Workers and `waitUntilIdle` sleep on the same condition, so waking just one could wake
        // the wrong one.
        changed_.notify_all();
    }

    void waitUntilIdle() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return unfinished_ == 0; });
    }

private:
    void work(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        // After a stop request the wait returns whether jobs remain, so a worker leaves only when
        // the queue is empty.
        while (changed_.wait(lock, stop, [this] { return !jobs_.empty(); })) {
            CallbackVoid job = std::move(jobs_.front());
            jobs_.pop_front();
            lock.unlock();
            takeAndCall(job);
            lock.lock();
            // Counted down after the job has returned, so an idle pool has already queued its
            // callbacks on the main queue.
            --unfinished_;
            changed_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<CallbackVoid> jobs_;
    int unfinished_ = 0;
    // Declared last, so destroyed first: the threads are joined while the mutex and the queue
    // still exist.
    std::array<std::jthread, 3> workers_;
};

} // namespace

void UIThread::switchToUiThread(CallbackVoid callback) {
    mainQueue().push(std::move(callback));
}

bool UIThread::isUiThread() {
    return getThreadId() == uiThreadId;
}

void UIThread::processActionsInQueue() {
    if (mainQueue().hasActions()) {
        EachSecond::startCoroutine(drainMainQueue());
    }
}

void UIThread::clear() {
    // The callbacks are destroyed after the lock is released, so what they captured may queue
    // something in its destructor.
    mainQueue().take();
}

void SeparateThread::executeInSeparateThread(CallbackVoid task, Callback callback) {
    WorkerPool::Instance().submit([task = std::move(task), callback = std::move(callback)]() mutable {
        std::exception_ptr failure;
        try {
            task();
        } catch (...) {
            failure = std::current_exception();
        }
        // The task travels along so that what it captured is released on the main thread.
        UIThread::switchToUiThread(
            [task = std::move(task), callback = std::move(callback), failure] { callIfSet(callback, failure); });
    });
}

Routine SeparateThread::executeInSeparateThreadAndWait(CallbackVoid task, Callback callback) {
    // Lives in this routine's frame, so a stopped routine is not called back.
    const Object waiting;
    bool finished = false;
    Callback finish = owned(&waiting, [&finished, &callback](const std::exception_ptr& failure) {
        // Set before the callback, so that the routine ends even if the callback throws.
        finished = true;
        if (callback) {
            callback(failure);
        } else if (failure) {
            Log::exception(failure);
        }
    });
    executeInSeparateThread(std::move(task), std::move(finish));
    while (!finished) {
        co_await nextFrame();
    }
}

void SeparateThread::waitUntilIdle() {
    if (WorkerPool* pool = WorkerPool::existing()) {
        pool->waitUntilIdle();
    }
}

void resetProcessState() {
    // The order matters: once the workers are idle, their answers are all queued and the first
    // clear drops them. The second drops what the managers queue while being destroyed.
    SeparateThread::waitUntilIdle();
    UIThread::clear();
    Singletons::reset();
    UIThread::clear();
}

} // namespace zovav
