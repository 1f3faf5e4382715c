#include "engine/core/WorkerPool.h"

#include <algorithm>

namespace engine {

namespace {

/// Which lane the thread works in: set once as a helper starts, 0 on every other thread.
thread_local int threadLane = 0;

/// Tells the core that this is a spin, which spares its sibling thread and the memory bus.
void pause()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__)
    asm volatile("yield");
#endif
}

int sparedCores()
{
    const int cores = int(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 0, WorkerPool::MostHelpers);
}

} // namespace

WorkerPool::WorkerPool() : WorkerPool(sparedCores()) {}

WorkerPool::WorkerPool(int helpers)
{
    SetHelpers(helpers);
}

WorkerPool::~WorkerPool()
{
    stop();
}

void WorkerPool::SetHelpers(int helpers)
{
    stop();
    _stopping = false;
    helpers = std::clamp(helpers, 0, MostHelpers);
    for (int lane = 1; lane <= helpers; ++lane) {
        _threads.emplace_back([this, lane] { serve(lane); });
    }
}

int WorkerPool::Lane()
{
    return threadLane;
}

template <class F>
void WorkerPool::awaitBriefly(F&& ready)
{
    // The clock is read only now and then: a pause is a few tens of cycles.
    constexpr int PausesBetweenLooks = 64;
    const auto until = std::chrono::steady_clock::now() + Linger;
    while (!ready()) {
        for (int i = 0; i < PausesBetweenLooks; ++i) {
            pause();
        }
        if (std::chrono::steady_clock::now() >= until) {
            return;
        }
    }
}

template <class F>
void WorkerPool::await(F&& ready)
{
    while (!ready()) {
        pause();
    }
}

WorkerPool::Awake::Awake(WorkerPool& pool) : _pool(pool)
{
    _pool.hold(1);
}

WorkerPool::Awake::~Awake()
{
    _pool.hold(-1);
}

void WorkerPool::hold(int change)
{
    if (_threads.empty()) {
        return;
    }
    {
        const std::lock_guard lock(_mutex);
        _holds.fetch_add(change, std::memory_order_relaxed);
    }
    if (change > 0) {
        _wake.notify_all();
    }
}

void WorkerPool::run(int count, Job job)
{
    if (count <= 0) {
        return;
    }
    if (_threads.empty() || count == 1) {
        for (int task = 0; task < count; ++task) {
            job.call(job.function, task);
        }
        return;
    }
    {
        const std::lock_guard lock(_mutex);
        _job = job;
        _count = count;
        _next.store(1, std::memory_order_relaxed);
        _open = true;
        _generation.fetch_add(1, std::memory_order_release);
    }
    // Costs next to nothing when every helper is awake and none sleeps.
    _wake.notify_all();
    job.call(job.function, 0);
    work(job, count);
    {
        const std::lock_guard lock(_mutex);
        _open = false;
    }
    // Those inside have taken their last tasks already; the caller waits only for them to end.
    awaitBriefly([this] { return _active.load(std::memory_order_acquire) == 0; });
    std::unique_lock lock(_mutex);
    _done.wait(lock, [this] { return _active.load(std::memory_order_relaxed) == 0; });
}

void WorkerPool::serve(int lane)
{
    threadLane = lane;
    std::uint64_t joined = 0;
    std::unique_lock lock(_mutex);
    const auto joinable = [&] { return _open && _generation.load(std::memory_order_relaxed) != joined; };
    for (;;) {
        _wake.wait(lock, [&] { return _stopping || joinable() || _holds.load(std::memory_order_relaxed) > 0; });
        if (_stopping) {
            return;
        }
        if (!joinable()) {
            // Kept awake: watches for the next job, or for the end of the hold.
            const std::uint64_t watched = _generation.load(std::memory_order_relaxed);
            lock.unlock();
            await([&] {
                return _generation.load(std::memory_order_acquire) != watched ||
                       _holds.load(std::memory_order_relaxed) == 0 || _stopping.load(std::memory_order_relaxed);
            });
            lock.lock();
            continue;
        }
        joined = _generation.load(std::memory_order_relaxed);
        _active.fetch_add(1, std::memory_order_relaxed);
        const Job job = _job;
        const int count = _count;
        lock.unlock();
        work(job, count);
        lock.lock();
        if (_active.fetch_sub(1, std::memory_order_release) == 1) {
            _done.notify_one();
        }
    }
}

void WorkerPool::work(const Job& job, int count)
{
    for (int task = _next.fetch_add(1, std::memory_order_relaxed); task < count;
         task = _next.fetch_add(1, std::memory_order_relaxed)) {
        job.call(job.function, task);
    }
}

void WorkerPool::stop()
{
    {
        const std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    for (std::thread& thread : _threads) {
        thread.join();
    }
    _threads.clear();
}

} // namespace engine
