#pragma once

#include "engine/core/Prefetch.h"

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

/// A few threads that help the calling thread through one job at a time, made once and asleep between jobs:
/// `Shared<WorkerPool>().Run(tasks, [&](int task) { ... })`. The threads wait on a condition, so a pool with nothing
/// to do costs no processor time. Each thread has a lane of its own, 0 for the calling thread (and any thread that is
/// not a helper), so that what a job keeps per thread can be kept per lane (`PerLane`).
class WorkerPool {
public:
    /// A heavy fight is drawn in a tenth to a quarter less time on eight threads than on four (docs/speed.md).
    static constexpr int MostHelpers = 7;
    static constexpr int MostLanes = MostHelpers + 1;

    /// With as many helpers as the machine has cores to spare, up to `MostHelpers`.
    WorkerPool();
    explicit WorkerPool(int helpers);
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;
    ~WorkerPool();

    int Helpers() const { return int(_threads.size()); }
    /// Ends the helpers and starts that many anew, between jobs. With none, every job runs on the calling thread.
    void SetHelpers(int helpers);

    /// Calls `job(task)` once for each task from 0 to `count` - 1 and returns when all have returned. The calling
    /// thread takes task 0, and then every thread takes the next task not yet taken, so tasks start in order. A job
    /// must not throw, and must not run the pool again.
    template <class F>
    void Run(int count, F&& job)
    {
        run(count, {&job, [](void* function, int task) { (*static_cast<F*>(function))(task); }});
    }

    /// The calling thread's lane: 1 to `Helpers()` on a helper, 0 on any other thread.
    static int Lane();

private:
    struct Job {
        void* function = nullptr;
        void (*call)(void*, int) = nullptr;
    };

    void run(int count, Job job);
    void serve(int lane);
    /// Takes tasks until none is left.
    void work(const Job& job, int count);
    void stop();

    /// How long the caller of a job watches for the helpers to end their last tasks before it sleeps.
    static constexpr std::chrono::microseconds Watch{200};

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _done;
    std::vector<std::thread> _threads;
    Job _job;
    int _count = 0;
    std::atomic<int> _next = 0;
    /// Counts the jobs, so that a helper joins each at most once.
    std::uint64_t _generation = 0;
    /// The job may still be joined; once the caller has taken the last task, a helper that wakes late stays out.
    bool _open = false;
    /// Helpers inside the job. Written under the lock; read without it by the caller watching for the end.
    std::atomic<int> _active = 0;
    bool _stopping = false;
};

/// One `T` for each lane of the worker pool: scratch space or a cache that each thread keeps to itself. A thread uses
/// only its own, so they need no lock.
template <class T>
class PerLane {
public:
    T& Mine() { return _lanes[WorkerPool::Lane()].value; }
    /// Every lane's, for the calling thread to change while no job runs.
    template <class F>
    void ForEach(F&& change)
    {
        for (Padded& lane : _lanes) {
            change(lane.value);
        }
    }

private:
    /// Each on cache lines of its own, so that threads do not contend for them.
    struct alignas(CacheLine) Padded {
        T value{};
    };

    std::array<Padded, WorkerPool::MostLanes> _lanes;
};

} // namespace engine
