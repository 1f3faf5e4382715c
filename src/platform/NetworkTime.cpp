/*
 * Asks a time server for the time over UDP on a detached thread. The constructor wraps `ask` in a
 * packaged task and keeps only its future, through which the answer crosses back. `ask` looks up
 * the host, sends one packet, waits for one reply and turns its transmit time into a date. A
 * failure is told in the `Answer`, by `hostFound` and `error`.
 */
#include "platform/NetworkTime.h"

#include "platform/FileDescriptor.h"

#include <array>
#include <netdb.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <system_error>
#include <thread>

namespace platform {

namespace {

using Packet = std::array<std::uint8_t, 48>;

/// Version 3, client mode.
constexpr std::uint8_t RequestHeader = 0x1B;
constexpr std::size_t TransmitSeconds = 40;
constexpr std::size_t TransmitFraction = 44;
// Limits the wait for a reply to a second and a half; the name lookup is not covered by it.
constexpr timeval Timeout{.tv_sec = 1, .tv_usec = 500'000};

std::int64_t wordAt(const Packet& packet, std::size_t offset)
{
    // The most significant byte comes first: 0, 0, 1, 2 gives 258. The 64-bit type leaves room for
    // the multiplication by 1000 in `transmitTime`.
    std::int64_t word = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        word = word << 8 | packet[offset + i];
    }
    return word;
}

engine::DateTime transmitTime(const Packet& packet)
{
    // The time is whole seconds since 1900 and a fraction in units of 1/2^32 second. A fraction of
    // 0x80000000 times 1000, shifted right by 32, is 500 milliseconds.
    const std::int64_t milliseconds =
        wordAt(packet, TransmitSeconds) * 1000 + (wordAt(packet, TransmitFraction) * 1000 >> 32);
    constexpr std::int64_t TicksPerMillisecond = 10'000;
    return engine::DateTime(1900, 1, 1) + engine::TimeSpan::FromTicks(milliseconds * TicksPerMillisecond);
}

NetworkTime::Answer ask(const std::string& host, int port)
{
    NetworkTime::Answer answer;
    addrinfo hints{};
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    if (host.empty() || ::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) {
        return answer;
    }
    // Frees the whole list on every way out, though only its first address is tried.
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> address(found, ::freeaddrinfo);
    answer.hostFound = true;

    const FileDescriptor socket(::socket(address->ai_family, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    Packet packet{RequestHeader};
    // The chain stops at the first step that fails, so `errno` below is that step's. Connecting a
    // datagram socket sends nothing; it fixes the peer, so that `recv` takes packets from that
    // address alone.
    const bool sent = socket.IsOpen() &&
                      ::setsockopt(socket.Number(), SOL_SOCKET, SO_RCVTIMEO, &Timeout, sizeof Timeout) == 0 &&
                      ::connect(socket.Number(), address->ai_addr, address->ai_addrlen) == 0 &&
                      ::send(socket.Number(), packet.data(), packet.size(), 0) >= 0;
    // The reply overwrites the request in the same buffer. A time-out also gives -1 here and so
    // becomes an error.
    const ssize_t received = sent ? ::recv(socket.Number(), packet.data(), packet.size(), 0) : -1;
    if (received < 0) {
        answer.error = std::generic_category().message(errno);
    } else if (received < std::ssize(packet)) {
        answer.error = "The reply is too short";
    } else {
        answer.time = transmitTime(packet);
    }
    return answer;
}

} // namespace

NetworkTime::NetworkTime(std::string host, int port)
{
    // The task owns its copy of the host, as the thread may outlive this object. Unlike the future
    // of `std::async`, this one does not wait for the thread when it is destroyed.
    std::packaged_task<Answer()> query([host = std::move(host), port] { return ask(host, port); });
    _answer = query.get_future().share();
    std::thread(std::move(query)).detach();
}

bool NetworkTime::IsDone() const
{
    // A wait of zero only polls, whereas `Result` would block until the answer is there.
    return _answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace platform
