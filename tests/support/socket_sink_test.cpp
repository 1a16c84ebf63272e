#include <gtest/gtest.h>

#include <deque>

#include "support/socket_sink.h"
#include "support/stored_containers.h"

namespace qvk {
namespace {

// A socket that takes at most `chunk` bytes a send and answers the sink's waits from a script.
class ScriptedChannel : public SocketChannel {
public:
    size_t chunk = 1 << 20;
    int blocked_sends = 0;              // sends that would block before bytes go through
    std::deque<Wait> waits;             // answers to wait_writable; writable when empty
    std::vector<std::vector<uint8_t>> sends;
    std::vector<int> wait_times;

    long send_some(const uint8_t* bytes, size_t length) override
    {
        if (blocked_sends > 0) {
            --blocked_sends;
            return 0;
        }
        const size_t n = std::min(length, chunk);
        sends.emplace_back(bytes, bytes + n);
        return long(n);
    }
    Wait wait_writable(int milliseconds) override
    {
        wait_times.push_back(milliseconds);
        if (waits.empty()) return Wait::writable;
        Wait w = waits.front();
        waits.pop_front();
        return w;
    }
};

std::vector<uint8_t> stored(const Stored& root)
{
    MemorySink sink;
    store_graph(root, sink);
    return sink.bytes;
}

TEST(SocketSink, KindByteGoesInFrontOfTheFirstBlockInOneSend)
{
    LinkedList<std::string> message{"move", "attack"};
    ScriptedChannel channel;
    SocketSink sink(channel);
    store_graph(message, sink);
    ASSERT_EQ(channel.sends.size(), 1u);
    EXPECT_EQ(channel.sends[0], stored(message));
}

TEST(SocketSink, PartialSendsAndBlockedSocketsAreRepeated)
{
    LinkedList<std::string> message{"a", "b", "c"};
    ScriptedChannel channel;
    channel.chunk = 5;
    channel.blocked_sends = 2;
    channel.waits = {SocketChannel::Wait::interrupted, SocketChannel::Wait::writable};
    SocketSink sink(channel);
    store_graph(message, sink);
    std::vector<uint8_t> joined;
    for (const auto& s : channel.sends) joined.insert(joined.end(), s.begin(), s.end());
    EXPECT_EQ(joined, stored(message));
    EXPECT_EQ(channel.wait_times.front(), 60000);
}

TEST(SocketSink, Failures)
{
    LinkedList<int32_t> message{1};
    ScriptedChannel silent;
    silent.blocked_sends = 1;
    silent.waits = {SocketChannel::Wait::timed_out};
    SocketSink sink(silent);
    try {
        store_graph(message, sink);
        ADD_FAILURE() << "no failure";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.text(), "Socket unavailable for writing");
    }

    ScriptedChannel broken;
    broken.blocked_sends = 1;
    broken.waits = {SocketChannel::Wait::failed};
    SocketSink broken_sink(broken);
    EXPECT_THROW(store_graph(message, broken_sink), InputOutputFailure);
}

} // namespace
} // namespace qvk
