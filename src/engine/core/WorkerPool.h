#pragma once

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
///
/// Waking the sleeping helpers takes the caller tens of microseconds, and them a hundred or so, as long as a small
/// job itself. Jobs that follow each other closely, as the walk of a frame's scene and its drawing do, can keep the
/// helpers awake in between (`Awake`), so that they are woken once, ahead of the first job; and the caller watches
/// for the helpers to be done with a job before it sleeps.
class WorkerPool {
public:
    static constexpr int MostHelpers = 3;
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

    /// While one lives, the helpers are woken and watch for the next job in place of sleeping, which takes a core
    /// each: keep it for a few jobs in a row, a millisecond or so.
    class Awake {
    public:
        explicit Awake(WorkerPool& pool);
        Awake(const Awake&) = delete;
        Awake& operator=(const Awake&) = delete;
        ~Awake();

    private:
        WorkerPool& _pool;
    };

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
    /// Spins until `ready()` holds, for at most `Linger`.
    template <class F>
    static void awaitBriefly(F&& ready);
    /// Spins until `ready()` holds.
    template <class F>
    static void await(F&& ready);
    void hold(int change);

    /// How long the caller watches for the helpers to end a job before it sleeps: they end within microseconds of it
    /// unless one has lost its core.
    static constexpr std::chrono::microseconds Linger{200};

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _done;
    std::vector<std::thread> _threads;
    Job _job;
    int _count = 0;
    std::atomic<int> _next = 0;
    /// Counts the jobs, so that a helper joins each at most once. Written under the lock; read without it only by a
    /// helper watching for the next job.
    std::atomic<std::uint64_t> _generation = 0;
    /// The job may still be joined; once the caller has taken the last task, a helper that wakes late stays out.
    bool _open = false;
    /// Helpers inside the job. Written under the lock; read without it only by the caller watching for the end.
    std::atomic<int> _active = 0;
    /// How many `Awake` live. Written under the lock; read without it by the helpers watching.
    std::atomic<int> _holds = 0;
    /// Written under the lock; read without it by the helpers watching.
    std::atomic<bool> _stopping = false;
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
    struct alignas(64) Padded {
        T value{};
    };

    std::array<Padded, WorkerPool::MostLanes> _lanes;
};

} // namespace engine
