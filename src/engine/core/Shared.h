#pragma once

namespace engine {

namespace detail {

template <class T>
inline T* sharedInstance = nullptr;

void AtShutdown(void (*release)());
void ReleaseShared();

} // namespace detail

/// The one `T` of the running engine, made on first use and destroyed with the engine, after the last object and in
/// the reverse order of making. Whatever would be a static variable lives here, so each engine starts clean.
template <class T>
T& Shared()
{
    if (!detail::sharedInstance<T>) [[unlikely]] {
        detail::sharedInstance<T> = new T();
        detail::AtShutdown([] {
            delete detail::sharedInstance<T>;
            detail::sharedInstance<T> = nullptr;
        });
    }
    return *detail::sharedInstance<T>;
}

} // namespace engine
