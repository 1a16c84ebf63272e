// A turn travelling between the players: written and read back it is the turn that was written; a damaged
// or hostile one is refused with its reason, and nothing of it is kept.
#include "model/turn_file.h"

#include <gtest/gtest.h>

#include <functional>

#include "fixtures/graph_compare.h"
#include "fixtures/small_campaign.h"
#include "platform/file_system.h"
#include "support/country_ids.h"
#include "support/options.h"
#include "support/stored_graph.h"
#include "temporary_folder.h"

namespace qvk {
namespace turn_file_test {

using ReplayList = LinkedList<std::shared_ptr<ReplayStruct>>;

// With both positions null the record is a follow-up to the one before it, and value_1 is then
// checked as a strength; with positions given it is a move from start to end. Type 4 serves for
// both here.
std::shared_ptr<ReplayStruct> record(int type, std::shared_ptr<MapPosition> start, std::shared_ptr<MapPosition> end,
                                     int value_1 = 0, int country_id = CountryIdConstants::uk)
{
    auto r = std::make_shared<ReplayStruct>();
    r->make(std::move(start), std::move(end), value_1, 0, type, country_id, {}, nullptr, false, false);
    return r;
}

// A turn of the small campaign: the UK corps at (1, 0) moved to (2, 0) and moved on to (3, 0).
std::shared_ptr<SavedGame> small_turn()
{
    auto before = fixtures::small_campaign();
    // The two campaigns must be separate graphs: a case below damages the one at the turn's end
    // and leaves the one it began from whole. No record is played on the copy, so both start out
    // equal.
    auto after = deep_copy(before);
    ReplayList replays;
    replays.extend(record(4, fixtures::position(1, 0), fixtures::position(2, 0)));
    // The cases below pick records by their place, counted from 1: the first move, this follow-up
    // with strength 7, then the second move, which starts at (2, 0), where the first one ended.
    replays.extend(record(4, nullptr, nullptr, 7));
    replays.extend(record(4, fixtures::position(2, 0), fixtures::position(3, 0)));
    return make_saved_game(after, nullptr, before, std::make_shared<Options>(), Date(2026, 12, 27), "v1.00", {}, {}, {},
                           {}, 0, false, replays, Time(), Time());
}

// A stored graph of the right format but of another class.
std::string turn_bytes_of_campaign()
{
    MemorySink sink;
    store_graph(*fixtures::small_campaign(), sink);
    // The length is passed along because a stored graph may hold zero bytes, which would otherwise
    // end the text early.
    return std::string(reinterpret_cast<const char*>(sink.bytes.data()), sink.bytes.size());
}

TEST(TurnFile, ATurnReadBackIsTheTurnWritten)
{
    const auto turn = small_turn();
    const TurnReading read = read_turn(turn_bytes(*turn));
    // It has to stop the test here, since the comparisons below dereference the turn.
    ASSERT_TRUE(read.turn) << read.refusal;
    EXPECT_TRUE(read.refusal.empty());
    EXPECT_TRUE(fixtures::same_graph_by_attributes(*turn, *read.turn));
    // Storing the read turn again must give the same bytes, so the stored form may not depend on
    // which copy of the graph is written.
    EXPECT_EQ(turn_bytes(*read.turn), turn_bytes(*turn));
}

TEST(TurnFile, DamagedAndHostileTurnsAreRefusedWithTheirReason)
{
    struct Case {
        const char* what;
        // Called once, when the loop reaches the case, so each change is made to a fresh turn and
        // cannot leak into another case.
        std::function<std::string()> bytes;
        const char* reason;
    };
    // The first four hold no readable turn at all. The others change one thing in a good turn and
    // then store it properly, so the bytes read well and only a check of the contents can refuse
    // them.
    const Case cases[] = {
        {"a campaign instead of a saved game", [] { return turn_bytes_of_campaign(); }, "the file holds no saved game"},
        {"the bytes cut short",
         [] {
             const std::string b = turn_bytes(*small_turn());
             return b.substr(0, b.size() / 2);
         },
         "the turn could not be read"},
        {"no bytes at all", [] { return std::string(); }, "the turn could not be read"},
        {"larger than the limit", [] { return std::string(largest_turn_bytes + 1, 'x'); }, "the turn is larger than"},
        {"a move from an empty tile",
         [] {
             auto t = small_turn();
             t->replay_list.i_th(3)->start_position = fixtures::position(4, 0);
             return turn_bytes(*t);
         },
         "replay record 3: no unit at 4,0"},
        {"a record of no kind",
         [] {
             auto t = small_turn();
             t->replay_list.i_th(1)->type = 99;
             return turn_bytes(*t);
         },
         "replay record 1: no such record type 99"},
        {"a follow-up with nothing before it",
         [] {
             auto t = small_turn();
             // The follow-up moves up from second to first place, which is why the reason names
             // record 1.
             t->replay_list.remove_i_th(1);
             return turn_bytes(*t);
         },
         "replay record 1: a follow-up record with nothing before it"},
        {"a strength out of range",
         [] {
             auto t = small_turn();
             t->replay_list.i_th(2)->value_1 = 400;
             return turn_bytes(*t);
         },
         "replay record 2: a strength out of range"},
        {"a move off the map",
         [] {
             auto t = small_turn();
             // The start stays at (2, 0), where the corps stands by then, so only the end can be
             // at fault.
             t->replay_list.i_th(3)->end_position = fixtures::position(60, 0);
             return turn_bytes(*t);
         },
         "replay record 3: its end is not a tile of the map"},
        {"actions without the game they began from",
         [] {
             auto t = small_turn();
             // The replay list stays filled; it is the records without their starting campaign
             // that are refused.
             t->last_campaign = nullptr;
             return turn_bytes(*t);
         },
         "the turn's actions come without the game they began from"},
        {"a damaged campaign",
         [] {
             auto t = small_turn();
             t->campaign->tile_map.write(2, 3)->control_id = 50;
             return turn_bytes(*t);
         },
         "the saved game of the turn is damaged"},
    };
    for (const Case& c : cases) {
        const TurnReading read = read_turn(c.bytes());
        EXPECT_FALSE(read.turn) << c.what;
        // Searching backwards from position 0 can match only at the very start, so the reason must
        // open the refusal, while details such as the limit may follow it.
        EXPECT_EQ(read.refusal.rfind(c.reason, 0), 0u) << c.what << ": " << read.refusal;
    }
}

TEST(TurnFile, AFileIsWrittenWholeAndAnOversizedOneIsRefusedUnread)
{
    testing::TemporaryFolder folder;
    const std::string path = folder.game_path("turn.sav");
    const auto turn = small_turn();
    write_turn_file(path, *turn);
    const TurnReading read = read_turn_file(path);
    ASSERT_TRUE(read.turn) << read.refusal;
    EXPECT_TRUE(fixtures::same_graph_by_attributes(*turn, *read.turn));

    // This overwrites the good turn at the same path, one byte over the limit.
    file_system::write_file(path, std::string(largest_turn_bytes + 1, '\0'));
    const TurnReading oversized = read_turn_file(path);
    EXPECT_FALSE(oversized.turn);
    EXPECT_NE(oversized.refusal.find("turn.sav"), std::string::npos) << oversized.refusal;
    // A file that does not exist must also come back as a reading without a turn; an exception
    // would fail the test.
    EXPECT_FALSE(read_turn_file(folder.game_path("missing.sav")).turn);
}

} // namespace turn_file_test
} // namespace qvk
