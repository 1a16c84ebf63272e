/*
 * Sends stored graphs through a SocketSink over a connected pair of sockets and checks the bytes
 * that arrive at the other end. The expected bytes come from storing the same graph into memory,
 * so both ways of storing must agree byte for byte. The failing cases use a socket nobody reads
 * and one already closed.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/socket_stream.h"
#include "support/socket_sink.h"
#include "support/stored_containers.h"

namespace qvk {
namespace socket_sink_test {

std::vector<uint8_t> stored(const Stored& root)
{
    MemorySink sink;
    store_graph(root, sink);
    return sink.bytes;
}

std::vector<uint8_t> read_all(SocketStream& socket, size_t expected)
{
    // Room for 16 bytes more than expected, so surplus bytes can show up as a longer result.
    std::vector<uint8_t> got(expected + 16);
    size_t n = 0;
    while (n < expected) {
        auto part = socket.read_some(got.data() + n, got.size() - n, 2000);
        if (!part || *part == 0) break;
        n += *part;
    }
    got.resize(n);
    return got;
}

TEST(SocketSink, AGraphArrivesWholeWithItsKindByteInFront)
{
    auto [sender, receiver] = SocketStream::pair();
    LinkedList<std::string> message{"move", "attack", std::string(300000, 'x')}; // more than a socket buffer
    const auto expected = stored(message);
    std::vector<uint8_t> got;
    // The reader must run while the graph is being written, since the message does not fit the
    // socket buffer. Its result may be looked at only after the join.
    std::thread reader([&, &receiver = receiver] { got = read_all(*receiver, expected.size()); });
    SocketSink sink(*sender);
    store_graph(message, sink);
    reader.join();
    EXPECT_EQ(got, expected);

    MemorySource source(got);
    auto back = std::dynamic_pointer_cast<LinkedList<std::string>>(retrieve_graph(source));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, message);
}

TEST(SocketSink, KindByteAloneIsHeldBack)
{
    auto [sender, receiver] = SocketStream::pair();
    SocketSink sink(*sender);
    const uint8_t kind = 7;
    // The sink reports the byte as written but keeps it, and sends it ahead of the next block.
    EXPECT_EQ(sink.write(&kind, 1), 1);
    uint8_t byte = 0;
    EXPECT_FALSE(receiver->read_some(&byte, 1, 50)); // nothing sent yet
    const uint8_t block[3] = {1, 2, 3};
    EXPECT_EQ(sink.write(block, 3), 3);
    EXPECT_EQ(read_all(*receiver, 4), (std::vector<uint8_t>{7, 1, 2, 3}));
}

TEST(SocketSink, ASocketThatStaysUnwritableFails)
{
    auto [sender, receiver] = SocketStream::pair();
    sender->set_write_timeout(100);
    LinkedList<std::string> message{std::string(4 << 20, 'x')}; // nobody reads: the socket fills up
    SocketSink sink(*sender);
    try {
        store_graph(message, sink);
        ADD_FAILURE() << "no failure";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.text(), "Socket unavailable for writing");
    }
    receiver->close();
    SocketSink closed(*receiver);
    EXPECT_THROW(store_graph(message, closed), InputOutputFailure);
}

} // namespace socket_sink_test
} // namespace qvk
