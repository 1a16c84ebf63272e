#include <gtest/gtest.h>

#include <random>

#include "model/map_position.h"
#include "model/replay_struct.h"
#include "support/graph_receiver.h"
#include "support/network_messages.h"
#include "support/stored_graph.h"
#include "support/turn_clock.h"

namespace qvk {
namespace graph_receiver_test {

std::vector<uint8_t> stored(const Stored& graph)
{
    MemorySink bytes;
    store_graph(graph, bytes);
    return std::move(bytes.bytes);
}

// Bytes that do not pack: a text of this many random letters fills stored blocks.
std::string random_text(size_t n)
{
    std::mt19937 random(7);
    std::string text(n, ' ');
    for (char& c : text) c = char('a' + random() % 26);
    return text;
}

// Feeds the bytes in pieces of `piece` bytes and collects every graph that comes out.
std::vector<std::shared_ptr<Stored>> receive(GraphReceiver& receiver, const std::vector<uint8_t>& bytes, size_t piece)
{
    std::vector<std::shared_ptr<Stored>> graphs;
    for (size_t at = 0; at < bytes.size(); at += piece) {
        const size_t n = std::min(piece, bytes.size() - at);
        receiver.take({bytes.data() + at, n});
        while (auto graph = receiver.next_graph()) graphs.push_back(graph);
    }
    return graphs;
}

// The kind byte with the first block of a stored graph, and its second block.
std::pair<std::vector<uint8_t>, std::vector<uint8_t>> never_ending_blocks(const std::vector<uint8_t>& bytes)
{
    auto block_end = [&](size_t at) {
        return at + 6 +
               (size_t(bytes[at + 1]) << 24 | size_t(bytes[at + 2]) << 16 | size_t(bytes[at + 3]) << 8 | bytes[at + 4]);
    };
    const size_t first_end = block_end(1);
    const size_t second_end = block_end(first_end);
    return {std::vector<uint8_t>(bytes.begin(), bytes.begin() + long(first_end)),
            std::vector<uint8_t>(bytes.begin() + long(first_end), bytes.begin() + long(second_end))};
}

TEST(GraphReceiver, SuccessiveGraphsComeOutWholeAndInOrderHoweverTheBytesAreCut)
{
    // A chat line, a replay list, a text of several stored blocks (the last one full), and a pause.
    LinkedList<std::shared_ptr<ReplayStruct>> actions;
    auto move = std::make_shared<ReplayStruct>();
    move->start_position = std::make_shared<MapPosition>(3, 4);
    move->end_position = std::make_shared<MapPosition>(4, 4);
    move->type = 4;
    actions.extend(move);
    const Message full_blocks(random_text(2 * 262144 - 64));
    const Stored* sent[] = {new TextMessage("Anna: hello"), &actions, &full_blocks,
                            new PauseMessage("wait" + pause_request_tag())};
    std::vector<uint8_t> stream;
    for (const Stored* graph : sent) {
        const auto bytes = stored(*graph);
        stream.insert(stream.end(), bytes.begin(), bytes.end());
    }
    for (size_t piece : {size_t(1), size_t(7), size_t(4096), size_t(65536), stream.size()}) {
        SCOPED_TRACE(piece);
        GraphReceiver receiver(8 << 20);
        const auto graphs = receive(receiver, stream, piece == 1 ? 997 : piece);
        ASSERT_EQ(graphs.size(), 4u);
        for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(same_graph(*graphs[i], *sent[i])) << i;
        EXPECT_EQ(graphs[0]->stored_class().name(), "TEXT_MESSAGE");
        EXPECT_EQ(std::dynamic_pointer_cast<TextMessage>(graphs[0])->text(), "Anna: hello");
        EXPECT_TRUE(std::dynamic_pointer_cast<PauseMessage>(graphs[3]));
        EXPECT_TRUE(std::dynamic_pointer_cast<LinkedList<std::shared_ptr<ReplayStruct>>>(graphs[1]));
        EXPECT_FALSE(receiver.graph_under_way());
    }
    delete sent[0];
    delete sent[3];
}

TEST(GraphReceiver, AGraphThatEndsOnAFullBlockIsTakenWhenTheNextGraphBeginsOrTheStreamGoesQuiet)
{
    // 262144 stored bytes make exactly one full block; the reader finds it whole once it is tried.
    for (size_t n = 262000; n < 262200; ++n) {
        const Message text(random_text(n));
        const auto bytes = stored(text);
        GraphReceiver receiver(8 << 20);
        receiver.take(bytes);
        const auto graph = receiver.next_graph();
        ASSERT_TRUE(graph) << n;
        EXPECT_TRUE(same_graph(*graph, text));
    }
}

TEST(GraphReceiver, RefusesWhatIsNoGraphOfTheGame)
{
    const auto good = stored(TextMessage("hello"));
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    std::vector<uint8_t> unknown_block = good;
    unknown_block[1] = 9;
    std::vector<uint8_t> damaged = good;
    for (size_t i = 8; i < damaged.size(); ++i) damaged[i] ^= 0x5A;
    std::vector<uint8_t> cut = good;
    cut.pop_back();
    cut[5] = uint8_t(cut[5] - 1); // one payload byte less, announced as such: a short last block
    const Case cases[] = {
        {"text", {'H', 'E', 'L', 'L', 'O', '\n'}},
        {"an unknown block kind", unknown_block},
        {"a damaged block", damaged},
        {"a graph cut short", cut},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GraphReceiver receiver(1 << 20);
        EXPECT_THROW(
            {
                receiver.take(c.bytes);
                while (receiver.next_graph()) {}
            },
            Failure);
    }
}

TEST(GraphReceiver, AnOversizedOrNeverEndingGraphIsRefusedOnceItPassesTheLimit)
{
    const size_t limit = 1 << 20;
    // An announced block that would pass the limit is refused before its bytes come.
    {
        GraphReceiver receiver(limit);
        std::vector<uint8_t> head = {7, 1, 0x7F, 0xFF, 0xFF, 0xFF, 0};
        receiver.take(head);
        EXPECT_THROW(receiver.next_graph(), Failure);
    }
    // A graph that never ends: its first block, then its second over and over, each a full block of its
    // text. It is refused when its blocks pass the limit, not later.
    {
        GraphReceiver receiver(limit);
        const auto bytes = stored(Message(random_text(3 * 262144)));
        const auto blocks = never_ending_blocks(bytes);
        receiver.take(blocks.first);
        EXPECT_FALSE(receiver.next_graph());
        size_t sent = blocks.first.size();
        bool refused = false;
        while (!refused && sent < 4 * limit) {
            try {
                receiver.take(blocks.second);
                sent += blocks.second.size();
                EXPECT_FALSE(receiver.next_graph());
            } catch (const Failure& failure) {
                refused = true;
                EXPECT_NE(std::string(failure.what()).find("more than 1048576 bytes"), std::string::npos)
                    << failure.what();
            }
        }
        EXPECT_TRUE(refused);
        EXPECT_LE(sent, limit + 262144 + 6);
    }
    // A real graph larger than the limit.
    {
        GraphReceiver receiver(limit);
        const auto bytes = stored(Message(random_text(2 * limit)));
        EXPECT_THROW(receive(receiver, bytes, 65536), Failure);
    }
}

TEST(NetworkMessages, TheTagsEndTheirTexts)
{
    EXPECT_EQ(terminate_text(""), "{!TERMINATE!}");
    EXPECT_EQ(terminate_text("Anna"), "Anna{!TERMINATE!}");
    std::string before;
    EXPECT_TRUE(ends_with_tag("Anna{!TERMINATE!}", terminate_tag(), &before));
    EXPECT_EQ(before, "Anna");
    EXPECT_TRUE(ends_with_tag("A pause has been requested.{!PAUSE_REQUEST!}", pause_request_tag()));
    EXPECT_FALSE(ends_with_tag("{!TERMINATE!} and more", terminate_tag()));
    EXPECT_FALSE(ends_with_tag("", terminate_tag()));
}

TEST(TurnClock, TheTimeLeftCountsTheWholeTimeElapsed)
{
    struct Case {
        Time play_time;
        Time master_clock;
        Time play_clock;
        int minute, second;
    };
    const Case cases[] = {
        {Time(0, 5, 30), Time(10, 0, 0), Time(10, 0, 20), 5, 10},
        {Time(0, 5, 30), Time(10, 0, 0), Time(10, 0, 30), 5, 0},
        {Time(0, 5, 30), Time(10, 0, 0), Time(10, 0, 31), 4, 59}, // a late tick still gives the right time
        {Time(0, 5, 0), Time(10, 0, 0), Time(10, 0, 20), 4, 40},
        {Time(0, 5, 0), Time(10, 0, 0), Time(10, 4, 59), 0, 1},
        {Time(0, 5, 0), Time(10, 0, 0), Time(10, 7, 0), 0, 0},    // never below nothing
        {Time(0, 2, 0), Time(23, 59, 30), Time(0, 0, 40), 0, 50}, // past midnight
        {Time(0, 60, 0), Time(12, 0, 0), Time(12, 0, 0), 60, 0},
    };
    for (const Case& c : cases) {
        const Time left = turn_time_left(c.play_time, c.master_clock, c.play_clock);
        EXPECT_EQ(left.hour(), 0);
        EXPECT_EQ(left.minute(), c.minute) << seconds_of(c.play_clock);
        EXPECT_EQ(left.second(), c.second) << seconds_of(c.play_clock);
    }
    EXPECT_EQ(turn_time_left(Time(0, 5, 30), std::nullopt, Time(1, 0, 0)), Time(0, 5, 30));
    EXPECT_EQ(turn_time_left(Time(0, 5, 30), Time(1, 0, 0), std::nullopt), Time(0, 5, 30));
}

} // namespace graph_receiver_test
} // namespace qvk
