#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

/// The processor's unit of memory. Data that threads write apart lies on lines of its own.
inline constexpr std::size_t CacheLine = 64;

/// Asks the memory for the lines from `start` on that `bytes` reach, counted from `start` itself. The frame's walks
/// wait on memory more than they compute, and misses asked for together overlap.
inline void PrefetchBytes(const void* start, std::size_t bytes)
{
    const auto* line = static_cast<const char*>(start);
    for (const char* end = line + bytes; line < end; line += CacheLine) {
        __builtin_prefetch(line);
    }
}

/// Every cache line of a list that is soon to be read or written.
template <class T>
void PrefetchAll(const std::vector<T>& list)
{
    const auto end = reinterpret_cast<std::uintptr_t>(list.data() + list.size());
    for (auto line = reinterpret_cast<std::uintptr_t>(list.data()) & ~(CacheLine - 1); line < end; line += CacheLine) {
        __builtin_prefetch(reinterpret_cast<const void*>(line));
    }
}

} // namespace engine
