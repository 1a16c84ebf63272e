/*
 * Checks stream sockets through connected pairs inside the process and, at the end, through a
 * listener on the loopback address. Where megabytes are sent and must arrive, one end writes on
 * the test's thread while a second thread reads, since a write larger than the socket buffer
 * blocks until the peer takes bytes. The received text is then compared with the generated one.
 */
#include "platform/socket_stream.h"

#include <gtest/gtest.h>

#include <pthread.h>
#include <signal.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/platform_error.h"

namespace qvk {
namespace socket_stream_test {

// Reads until `count` bytes have come or the peer closes.
std::string read_all(SocketStream& s, size_t count)
{
    // Gives up when a read brings nothing for 5000 ms or reports 0 for a closed peer, so a failure
    // shows as a short string and not as a hang.
    std::string got;
    std::vector<char> buffer(65536);
    while (got.size() < count) {
        std::optional<size_t> n = s.read_some(buffer.data(), buffer.size(), 5000);
        if (!n || *n == 0) break;
        got.append(buffer.data(), *n);
    }
    return got;
}

std::string pattern(size_t size)
{
    std::string s(size, '\0');
    // 7 and 26 share no factor, so the letters run a, h, o, v, c and on through all 26 before they
    // repeat; swapped or shifted pieces show up in a comparison.
    for (size_t i = 0; i < size; ++i) s[i] = static_cast<char>('a' + (i * 7) % 26);
    return s;
}

TEST(SocketStream, BytesArriveInOrder)
{
    auto [a, b] = SocketStream::pair();
    a->write("{!PAUSE_REQUEST!}");
    EXPECT_EQ(read_all(*b, 17), "{!PAUSE_REQUEST!}");
}

TEST(SocketStream, AWriteLargerThanTheSocketBufferGoesOnAfterPartialWrites)
{
    auto [a, b] = SocketStream::pair();
    std::string sent = pattern(8 * 1024 * 1024);
    std::string received;
    // The init-capture gives the lambda a real reference to b, because C++17 does not let a
    // structured binding be captured directly.
    std::thread reader([&, &b = b] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50)); // the writer meets a full buffer first
        received = read_all(*b, sent.size());
    });
    a->write(sent);
    reader.join();
    EXPECT_EQ(received.size(), sent.size());
    // Compared inside EXPECT_TRUE so that a mismatch does not print two strings of 8 MB.
    EXPECT_TRUE(received == sent);
}

TEST(SocketStream, AWriteThatStaysBlockedFailsAfterTheTimeOut)
{
    auto [a, b] = SocketStream::pair();
    a->set_write_timeout(100);
    auto start = std::chrono::steady_clock::now();
    try {
        a->write(pattern(16 * 1024 * 1024)); // nobody reads
        FAIL() << "the write did not fail";
    } catch (const PlatformError& e) {
        EXPECT_STREQ(e.what(), "Socket unavailable for writing");
    }
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
}

TEST(SocketStream, AClosedPeerFailsTheWriteWithoutASignal)
{
    auto [a, b] = SocketStream::pair();
    b->close();
    try {
        // Either write may be the one that throws. An unhandled SIGPIPE would end the process
        // here, so reaching the catch also shows that no signal came.
        a->write(pattern(1024));
        a->write(pattern(1024));
        FAIL() << "the write did not fail";
    } catch (const PlatformError& e) {
        EXPECT_TRUE(e.result_code() == EPIPE || e.result_code() == ECONNRESET) << e.what();
    }
    a->close();
    EXPECT_THROW(a->write("x"), PlatformError);
}

TEST(SocketStream, ReadingTellsClosedFromNothingYet)
{
    auto [a, b] = SocketStream::pair();
    char c;
    // No value means that the 20 ms passed without data; a value of 0 means that the peer has
    // closed.
    EXPECT_FALSE(b->read_some(&c, 1, 20).has_value());
    a->close();
    EXPECT_EQ(b->read_some(&c, 1, 1000), std::optional<size_t>(0));
}

extern "C" void ignore_signal(int) {}

TEST(SocketStream, AWaitInterruptedByASignalIsRepeated)
{
    struct sigaction action {};
    action.sa_handler = ignore_signal; // no SA_RESTART: the wait returns EINTR
    struct sigaction before {};
    // Must come before the helper starts, as the default action of SIGUSR1 ends the process.
    sigaction(SIGUSR1, &action, &before);
    auto [a, b] = SocketStream::pair();
    a->set_write_timeout(5000);
    std::string sent = pattern(4 * 1024 * 1024);
    pthread_t writer = pthread_self();
    std::string received;
    std::thread helper([&, &b = b] {
        // Reading begins only after the fifth signal, about 100 ms in, so the signals meet a
        // writer waiting on a full buffer, well inside its 5000 ms limit.
        for (int i = 0; i < 5; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            pthread_kill(writer, SIGUSR1);
        }
        received = read_all(*b, sent.size());
    });
    a->write(sent);
    helper.join();
    sigaction(SIGUSR1, &before, nullptr);
    EXPECT_TRUE(received == sent);
}

TEST(SocketStream, AConnectionToAListenerCarriesBytes)
{
    // Port 0 lets the system pick a free port, which port() then reports.
    SocketListener listener(0);
    ASSERT_GT(listener.port(), 0);
    EXPECT_EQ(listener.accept(10), nullptr);
    auto client = SocketStream::connect("127.0.0.1", listener.port());
    auto server = listener.accept(2000);
    ASSERT_NE(server, nullptr);
    client->write("turn");
    EXPECT_EQ(read_all(*server, 4), "turn");
    // Relies on nothing listening on port 1 of this machine.
    EXPECT_THROW(SocketStream::connect("127.0.0.1", 1), PlatformError);
}

} // namespace socket_stream_test
} // namespace qvk
