#include "engine/core/WorkerPool.h"

#include <algorithm>

namespace engine {

namespace {

/// Which lane the thread works in: set once as a helper starts, 0 on every other thread.
thread_local int threadLane = 0;

/// A turn of a spin. It lets any other thread that is ready run first: on a busy machine a spinning thread would
/// otherwise take turns from those that it waits for.
void giveWay()
{
    constexpr int Pauses = 16;
    for (int i = 0; i < Pauses; ++i) {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#elif defined(__aarch64__)
        asm volatile("yield");
#endif
    }
    std::this_thread::yield();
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
        ++_generation;
    }
    _wake.notify_all();
    job.call(job.function, 0);
    work(job, count);
    {
        const std::lock_guard lock(_mutex);
        _open = false;
    }
    // Those inside have taken their last tasks already; the caller waits only for them to end. They end within
    // microseconds of it, unless one has lost its core, and being woken would take it longer than that.
    const auto until = std::chrono::steady_clock::now() + Watch;
    while (_active.load(std::memory_order_acquire) != 0 && std::chrono::steady_clock::now() < until) {
        giveWay();
    }
    std::unique_lock lock(_mutex);
    _done.wait(lock, [this] { return _active.load(std::memory_order_relaxed) == 0; });
}

void WorkerPool::serve(int lane)
{
    threadLane = lane;
    std::uint64_t joined = 0;
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [&] { return _stopping || (_open && _generation != joined); });
        if (_stopping) {
            return;
        }
        joined = _generation;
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
