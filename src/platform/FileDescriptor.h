/*
 * Owns one descriptor, which can be moved but not copied, so that two owners do not close the same
 * number.
 */
#pragma once

#include <unistd.h>
#include <utility>

namespace platform {

/// Closes what `open` returned.
class FileDescriptor {
public:
    explicit FileDescriptor(int number) : _number(number) {}
    FileDescriptor(FileDescriptor&& other) noexcept : _number(std::exchange(other._number, -1)) {}
    // The number held before passes to `other`, whose destructor closes it.
    FileDescriptor& operator=(FileDescriptor&& other) noexcept
    {
        std::swap(_number, other._number);
        return *this;
    }
    ~FileDescriptor()
    {
        if (IsOpen()) {
            ::close(_number);
        }
    }

    bool IsOpen() const { return _number >= 0; }
    int Number() const { return _number; }

private:
    int _number = -1;
};

} // namespace platform
