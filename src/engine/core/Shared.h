#pragma once

#include <atomic>

namespace engine {

namespace detail {

template <class T>
inline std::atomic<T*> sharedInstance = nullptr;

void AtShutdown(void (*release)());
void ReleaseShared();
/// Held while a shared thing is made, so that two threads asking at once for the first time get one.
void LockMaking();
void UnlockMaking();

} // namespace detail

/// The one `T` of the running engine, made on first use and destroyed with the engine, after the last object and in
/// the reverse order of making. Whatever would be a static variable lives here, so each engine starts clean. Any
/// thread may ask for it; what it then does with it is up to the `T`.
template <class T>
T& Shared()
{
    if (T* const instance = detail::sharedInstance<T>.load(std::memory_order_acquire)) [[likely]] {
        return *instance;
    }
    detail::LockMaking();
    T* instance = detail::sharedInstance<T>.load(std::memory_order_relaxed);
    if (!instance) {
        try {
            instance = new T();
        } catch (...) {
            detail::UnlockMaking();
            throw;
        }
        detail::sharedInstance<T>.store(instance, std::memory_order_release);
        detail::AtShutdown([] {
            delete detail::sharedInstance<T>.load(std::memory_order_relaxed);
            detail::sharedInstance<T>.store(nullptr, std::memory_order_relaxed);
        });
    }
    detail::UnlockMaking();
    return *instance;
}

} // namespace engine
