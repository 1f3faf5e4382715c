/*
 * Plays the time server on a loopback UDP socket: it receives the query's packet, fills in a time,
 * sends it back and compares the result.
 */
#include "platform/NetworkTime.h"

#include "platform/FileDescriptor.h"

#include <arpa/inet.h>
#include <array>
#include <gtest/gtest.h>

namespace {

TEST(NetworkTimeTest, ReadsTheServersTransmitTime)
{
    const platform::FileDescriptor server(::socket(AF_INET, SOCK_DGRAM, 0));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    const timeval patience{.tv_sec = 10, .tv_usec = 0};
    // Without a receive timeout, a query that never arrives would hang the test.
    ASSERT_EQ(::setsockopt(server.Number(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience), 0);
    ASSERT_EQ(::bind(server.Number(), generic, size), 0);
    // Binding to port 0 lets the system pick a free port, which is read back here for the query.
    ASSERT_EQ(::getsockname(server.Number(), generic, &size), 0);

    const platform::NetworkTime query("127.0.0.1", ntohs(address.sin_port));
    std::array<std::uint32_t, 12> packet{};
    ASSERT_EQ(::recvfrom(server.Number(), packet.data(), sizeof packet, 0, generic, &size), 48);
    EXPECT_EQ(ntohl(packet[0]), 0x1B000000u);
    packet[10] = htonl(3'913'056'000u);
    // The fraction counts in units of 1/2^32, so 0x80000000 is the half second expected below.
    packet[11] = htonl(0x80000000u);
    ASSERT_EQ(::sendto(server.Number(), packet.data(), sizeof packet, 0, generic, size), 48);

    EXPECT_EQ(query.Result().time, engine::DateTime(2024, 1, 1).AddSeconds(0.5));
    EXPECT_FALSE(platform::NetworkTime("").Result().hostFound);
}

} // namespace
