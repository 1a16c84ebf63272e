// A joined game whose host breaks the rules: the host here is the test itself, on a raw socket. It sends a
// proper first game, which the joined program shows, and then something no host of the game sends. Each
// time the program refuses it with a clear message, closes the connection, goes back to the main menu with
// the game it had kept in its network folder, writes nothing anywhere else, and ends normally.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "fixtures/kept_mpp.h"
#include "model/campaign.h"
#include "model/campaign_check.h"
#include "model/country.h"
#include "model/diplomacy.h"
#include "model/hq.h"
#include "model/map_position.h"
#include "model/replay_struct.h"
#include "model/saved_game.h"
#include "model/unit_research_slots.h"
#include "peer_program.h"
#include "platform/socket_stream.h"
#include "support/country_ids.h"
#include "support/network_messages.h"
#include "support/options.h"
#include "support/political_alignments.h"
#include "support/research_areas.h"
#include "support/storage.h"
#include "support/stored_graph.h"

namespace qvk {
namespace hostile_peer_test {

using testing::PeerWindow;
using testing::PeerProcess;
using testing::campaign_digest;
using testing::ProgramFolder;

std::string stored(const Stored& root)
{
    MemorySink sink;
    store_graph(root, sink);
    return std::string(sink.bytes.begin(), sink.bytes.end());
}

std::string random_bytes(size_t n, unsigned seed)
{
    std::mt19937 random(seed);
    std::string bytes(n, 0);
    for (char& c : bytes) c = char(random() % 256);
    return bytes;
}

// The host's first game of the sample campaign, in which the host moves first, its majors' infantry weapons a
// level ahead of their units: a turn of the host may upgrade them.
std::shared_ptr<SavedGame> first_game(const ProgramFolder& folder)
{
    auto campaign = checked_campaign(retrieve_stored_object(folder.game_path() + "Campaigns\\Europe 1939.cgn"));
    for (int32_t id = CountryIdConstants::first_major; id <= CountryIdConstants::last_major; ++id)
        if (Country& major = *campaign->country_array.item(id);
            major.alignment ==
            (campaign->axis_turn ? PoliticalAlignmentConstants::axis : PoliticalAlignmentConstants::allied))
            major.research->level_array.put(major.research->level_array.item(ResearchConstants::infantry_weapons) + 1,
                                            ResearchConstants::infantry_weapons);
    auto options = std::make_shared<Options>();
    options->network = true;
    options->set_axis_ai(!campaign->axis_turn); // the host's view: the other side is the one not to move
    return make_saved_game(campaign, nullptr, nullptr, options, Date(2026, 12, 27), "v1.00", {}, {}, {}, {}, 0, false,
                           {}, Time(0, 5, 0), Time(0, 5, 0));
}

// Every file below the folder, symbolic links into the sample data left out.
std::set<std::string> files_in(const std::filesystem::path& folder)
{
    std::set<std::string> files;
    for (auto it = std::filesystem::recursive_directory_iterator(folder);
         it != std::filesystem::recursive_directory_iterator(); ++it) {
        if (it->is_symlink()) {
            it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file()) files.insert(std::filesystem::relative(it->path(), folder).string());
    }
    return files;
}

// Sends until the other side has closed the connection (a write fails) or the bytes run out.
bool sent_until_closed(SocketStream& socket, const std::function<std::string(size_t)>& piece, size_t pieces)
{
    try {
        for (size_t n = 0; n < pieces; ++n) socket.write(piece(n));
    } catch (const std::exception&) {
        return true;
    }
    return false;
}

struct Hostile {
    const char* what;
    std::function<bool(SocketStream&)> send; // true when the other side closed while it was sent
    const char* refusal;                     // what the message box says
};

TEST(HostilePeer, EachBreachIsRefusedTheConnectionClosedAndTheKeptGameLeftAsItWas)
{
    // A graph that never ends: the first block of a real graph too large to send, so that what has come
    // reads as the start of a graph at every block, then its second block again and again.
    const std::string too_large = stored(TextMessage(random_bytes(9 << 20, 5)));
    auto block_at = [&](size_t at) {
        const auto byte = [&](size_t i) { return size_t(uint8_t(too_large[at + i])); };
        return too_large.substr(at, 6 + (byte(1) << 24 | byte(2) << 16 | byte(3) << 8 | byte(4)));
    };
    const std::string first_block = too_large.substr(0, 1) + block_at(1);
    const std::string next_block = block_at(first_block.size());
    // A move from a tile of the sample campaign where no unit stands, next to an empty tile.
    const std::string move_of_no_unit = [] {
        ProgramFolder sample;
        const std::shared_ptr<Campaign> campaign = first_game(sample)->campaign;
        LinkedList<std::shared_ptr<ReplayStruct>> moves;
        for (int32_t x = 0; x + 1 < campaign->unit_map.width() && moves.is_empty(); ++x)
            if (!campaign->unit_map.item(x, 0) && !campaign->unit_map.item(x + 1, 0)) {
                auto move = std::make_shared<ReplayStruct>();
                move->make(std::make_shared<MapPosition>(x, 0), std::make_shared<MapPosition>(x + 1, 0), 0, 0, 4, 0, {},
                           nullptr, false, false);
                moves.extend(move);
            }
        return stored(moves);
    }();
    // The host's turn handed over with the research of one of the joined side's majors raised, which no
    // turn of the host can do.
    const std::string turn_that_raises_research = [] {
        ProgramFolder sample;
        const std::shared_ptr<SavedGame> turn = first_game(sample);
        Campaign& campaign = *turn->campaign;
        const Alignment joined_side =
            campaign.axis_turn ? PoliticalAlignmentConstants::allied : PoliticalAlignmentConstants::axis;
        campaign.set_axis_turn(!campaign.axis_turn);
        for (int32_t id = CountryIdConstants::first_major; id <= CountryIdConstants::last_major; ++id) {
            Country& major = *campaign.country_array.item(id);
            if (major.alignment != joined_side || !major.research) continue;
            major.research->level_array.put(major.research->level_array.item(0) + 1, 0);
            break;
        }
        return stored(*turn);
    }();
    // The host's turn as it could end (the date the turn leads to, the joined side to move), changed as given.
    auto host_turn = [](const std::function<void(Campaign&, Alignment host_side)>& change) {
        ProgramFolder sample;
        const std::shared_ptr<SavedGame> turn = first_game(sample);
        Campaign& campaign = *turn->campaign;
        const Alignment host_side =
            campaign.axis_turn ? PoliticalAlignmentConstants::axis : PoliticalAlignmentConstants::allied;
        campaign.set_date(campaign.date_after_turn());
        campaign.set_axis_turn(!campaign.axis_turn);
        change(campaign, host_side);
        return stored(*turn);
    };
    // The host's turn that keeps the most MPP the joined side lets it keep, after a purchase made as given.
    auto host_turn_keeping_the_most_mpp = [&](const std::function<void(Campaign&, Alignment host_side)>& buy) {
        ProgramFolder sample;
        const std::shared_ptr<Campaign> began = first_game(sample)->campaign;
        std::shared_ptr<Campaign> ended;
        host_turn([&](Campaign& c, Alignment) { ended = deep_copy(c); });
        const Alignment host_side =
            began->axis_turn ? PoliticalAlignmentConstants::axis : PoliticalAlignmentConstants::allied;
        const int64_t most = fixtures::most_mpp_kept(*began, *ended, host_side);
        EXPECT_GT(most, 0);
        return host_turn([&](Campaign& c, Alignment side) {
            buy(c, side);
            fixtures::give_mpp(c, side, most);
        });
    };
    const std::string turn_ten_years_on = host_turn([](Campaign& c, Alignment) { c.set_date(c.date.plus_days(3652)); });
    const std::string turn_of_neutrals_at_war = host_turn([](Campaign& c, Alignment host_side) {
        for (int32_t id = CountryIdConstants::neutral + 1; id <= CountryIdConstants::highest_id; ++id) {
            Country& country = *c.country_array.item(id);
            if (country.alignment != PoliticalAlignmentConstants::neutral || country.is_at_war()) continue;
            country.alignment = host_side;
            country.activation = Country::at_war;
        }
    });
    const std::string turn_that_surrenders_this_side = host_turn([](Campaign& c, Alignment host_side) {
        for (int32_t id = CountryIdConstants::first_major; id <= CountryIdConstants::last_major; ++id) {
            Country& major = *c.country_array.item(id);
            if (major.alignment != host_side) major.set_surrendered(true);
        }
    });
    // The host's own forces changed as no turn of it can: a unit moved 40 columns with no record of a move,
    // every unit at strength 99, a million MPP more for each major.
    auto host_units = [](Campaign& c, Alignment host_side, const std::function<bool(int32_t x, int32_t y)>& visit) {
        for (int32_t x = 0; x < c.unit_map.width(); ++x)
            for (int32_t y = 0; y < c.unit_map.height(); ++y)
                if (const auto& unit = c.unit_map.item(x, y);
                    unit && c.country_array.item(unit->control_id)->alignment == host_side && !visit(x, y))
                    return;
    };
    // A unit of the host moved the columns east, to an empty tile, with no record of a move.
    auto turn_that_moves_a_unit_unrecorded_by = [&](int32_t columns) {
        return host_turn([&](Campaign& c, Alignment host_side) {
            host_units(c, host_side, [&](int32_t x, int32_t y) {
                if (x + columns >= c.unit_map.width() || c.unit_map.item(x + columns, y)) return true;
                c.unit_map.put(c.unit_map.item(x, y), x + columns, y);
                c.unit_map.put(nullptr, x, y);
                return false;
            });
        });
    };
    const std::string turn_that_moves_a_unit_unrecorded = turn_that_moves_a_unit_unrecorded_by(40);
    const std::string turn_that_moves_a_unit_one_tile_unrecorded = turn_that_moves_a_unit_unrecorded_by(1);
    const std::string turn_that_buys_a_chit_for_nothing = host_turn_keeping_the_most_mpp([](Campaign& c,
                                                                                            Alignment side) {
        for (int32_t major = CountryIdConstants::first_major; major <= CountryIdConstants::last_major; ++major) {
            Diplomacy* d = c.country_array.item(major)->diplomacy.get();
            if (c.country_array.item(major)->alignment != side || !d) continue;
            for (int32_t target = CountryIdConstants::neutral + 1; target <= CountryIdConstants::highest_id; ++target)
                if (c.country_array.item(target)->alignment == PoliticalAlignmentConstants::neutral) {
                    d->chit_array.put(d->chits_on(target) + 1, target);
                    return;
                }
        }
    });
    const std::string turn_that_buys_a_commander_for_nothing =
        host_turn_keeping_the_most_mpp([&](Campaign& c, Alignment host_side) {
            host_units(c, host_side, [&](int32_t x, int32_t y) {
                auto* hq = dynamic_cast<Hq*>(c.unit_map.item(x, y).get());
                if (!hq) return true;
                hq->set_name("a new commander");
                hq->set_hq_rating(hq->hq_rating + 1);
                return false;
            });
        });
    const std::string turn_that_lowers_its_chit_prices = host_turn([](Campaign& c, Alignment host_side) {
        for (int32_t major = CountryIdConstants::first_major; major <= CountryIdConstants::last_major; ++major)
            if (Diplomacy* d = c.country_array.item(major)->diplomacy.get();
                d && c.country_array.item(major)->alignment == host_side)
                d->minor_enemy_cost = d->minor_friendly_cost = 1;
    });
    const std::string turn_that_upgrades_a_unit_for_nothing =
        host_turn_keeping_the_most_mpp([&](Campaign& c, Alignment host_side) {
            host_units(c, host_side, [&](int32_t x, int32_t y) {
                Unit& unit = *c.unit_map.item(x, y);
                const ResearchSlot* slot = unit_research_slot(unit.id, 1);
                if (!slot || slot->area != ResearchConstants::infantry_weapons || !is_major_country_id(unit.country_id))
                    return true;
                const Country& own = *c.country_array.item(unit.country_id);
                unit.set_level_1(unit.level_1 + 1);
                set_unit_values_at_levels(unit, own, *own.research, own.unit_build_info->cost_array.item(unit.id));
                return false;
            });
        });
    const std::string turn_that_gives_a_minor_one_mpp_more =
        host_turn_keeping_the_most_mpp([](Campaign& c, Alignment host_side) {
            for (int32_t id = CountryIdConstants::neutral + 1; id <= CountryIdConstants::highest_id; ++id)
                if (Country& minor = *c.country_array.item(id);
                    minor.alignment == host_side || minor.alignment == PoliticalAlignmentConstants::neutral) {
                    minor.mpp += 1;
                    return;
                }
        });
    const std::string turn_of_units_at_strength_99 = host_turn([&](Campaign& c, Alignment host_side) {
        host_units(c, host_side, [&](int32_t x, int32_t y) {
            c.unit_map.item(x, y)->strength = 99;
            return true;
        });
    });
    const std::string turn_of_a_million_mpp_more = host_turn([](Campaign& c, Alignment host_side) {
        for (int32_t id = CountryIdConstants::first_major; id <= CountryIdConstants::last_major; ++id)
            if (Country& major = *c.country_array.item(id); major.alignment == host_side) major.mpp += 1000000;
    });
    // A decided war is not handed on: its last turn still names the side that sent it.
    const std::string turn_that_ends_the_war = host_turn([](Campaign& c, Alignment) {
        c.set_game_over(true);
        c.set_axis_turn(!c.axis_turn);
    });
    // Writes the bytes whole; the other side reads them as one graph.
    auto sending = [](const std::string& bytes) {
        return [bytes](SocketStream& s) {
            s.write(bytes);
            return true;
        };
    };
    const Hostile cases[] = {
        {"garbage",
         [](SocketStream& s) {
             return sent_until_closed(
                 s, [](size_t n) { return "GET / HTTP/1.0\r\n" + random_bytes(4096, unsigned(n)); }, 64);
         },
         "not a stored graph"},
        {"an oversized graph",
         [](SocketStream& s) {
             const std::string huge = stored(TextMessage(random_bytes(9 << 20, 3)));
             return sent_until_closed(
                 s, [&](size_t n) { return huge.substr(n * 65536, 65536); }, huge.size() / 65536 + 1);
         },
         "more than 8388608 bytes"},
        {"a never-ending graph",
         [&](SocketStream& s) {
             return sent_until_closed(
                 s, [&](size_t n) { return n == 0 ? first_block : next_block; }, 256);
         },
         "more than 8388608 bytes"},
        {"a graph of no network game",
         [](SocketStream& s) {
             s.write(stored(MapPosition(3, 4)));
             return true;
         },
         "MAP_POSITION, which no network game holds"},
        {"a move of a unit that is not there",
         [&](SocketStream& s) {
             s.write(move_of_no_unit);
             return true;
         },
         "a move that cannot be played: replay record 1: no unit at"},
        {"a turn that changes the research of this side",
         [&](SocketStream& s) {
             s.write(turn_that_raises_research);
             return true;
         },
         "a game that cannot come from its turn: the research of country"},
        {"a turn ten years on", sending(turn_ten_years_on),
         "a game that cannot come from its turn: the date is not the one the other side's turn leads to"},
        {"a turn that brings the neutrals into the war on the sender's side", sending(turn_of_neutrals_at_war),
         "changed in the other side's turn without a rule of the game that could change it"},
        {"a turn that surrenders this side's majors", sending(turn_that_surrenders_this_side),
         "'s surrender changed in the other side's turn without a rule"},
        {"a turn that ends the war on its first date", sending(turn_that_ends_the_war),
         "the war ended in the other side's turn without a victory the campaign holds"},
        {"a turn that moves a unit of the sender with no record", sending(turn_that_moves_a_unit_unrecorded),
         "stands where no record of the turn moved, placed or landed it"},
        {"a turn that moves a unit of the sender one tile with no record",
         sending(turn_that_moves_a_unit_one_tile_unrecorded),
         "stands where no record of the turn moved, placed or landed it"},
        {"a turn that buys a diplomacy chit and keeps its price", sending(turn_that_buys_a_chit_for_nothing),
         "MPP after paying at least"},
        {"a turn that gives an HQ a new commander and keeps its price", sending(turn_that_buys_a_commander_for_nothing),
         "MPP after paying at least"},
        {"a turn that upgrades a unit and keeps its price", sending(turn_that_upgrades_a_unit_for_nothing),
         "MPP after paying at least"},
        {"a turn that gives a minor one MPP more than the turn yields", sending(turn_that_gives_a_minor_one_mpp_more),
         "MPP after paying at least"},
        {"a turn that makes the sender's diplomacy chits cost 1 MPP", sending(turn_that_lowers_its_chit_prices),
         "has diplomacy chit prices other than at the turn's start"},
        {"a turn that brings every unit of the sender to strength 99", sending(turn_of_units_at_strength_99),
         "has strength 99, more than its turn gave it"},
        {"a turn that gives each major of the sender a million MPP more", sending(turn_of_a_million_mpp_more),
         "MPP, more than a country holds"},
        {"an unfinished pause request",
         [](SocketStream& s) {
             s.write(stored(PauseMessage("wait")));
             return true;
         },
         "pause request without its tag"},
    };
    for (const Hostile& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramFolder folder;
        folder.set_line("qvk.ini", "#SOUND_EFFECTS=", "#SOUND_EFFECTS= 0");
        const std::set<std::string> before = files_in(folder.path());
        SocketListener host(0);
        const int port = host.port();
        PeerProcess joined(folder, [port](PeerWindow& peer) {
            if (peer.step == 0 && peer.join_network_game_at("127.0.0.1", port)) peer.step = 1;
            if (peer.step == 1 && peer.initialized) {
                peer.note("game shown " + campaign_digest(*peer.game->campaign));
                peer.step = 2;
            }
            if (peer.step == 2 && !peer.initialized && peer.show_main_screen && !peer.connection) {
                peer.note("back at the main menu");
                post_quit_message(0);
            }
        });
        std::unique_ptr<SocketStream> socket = host.accept(20000);
        ASSERT_TRUE(socket);
        socket->set_write_timeout(10000);
        const std::shared_ptr<SavedGame> game = first_game(folder);
        socket->write(stored(*game));
        ASSERT_TRUE(joined.wait_for("game shown")) << joined.log();

        c.send(*socket);
        ASSERT_TRUE(joined.wait_for("back at the main menu")) << joined.log();
        EXPECT_NE(joined.log().find(c.refusal), std::string::npos) << joined.log();
        EXPECT_NE(joined.log().find("info Network Error | The connection to the other player was lost."),
                  std::string::npos);
        // The connection is closed from the joined side.
        char byte;
        std::optional<size_t> got;
        try {
            got = socket->read_some(&byte, 1, 10000);
        } catch (const std::exception&) {
            got = 0;
        }
        EXPECT_TRUE(got && *got == 0);
        EXPECT_EQ(joined.wait_for_exit(), 0) << joined.log();

        // The game kept is the host's first game; nothing was written outside the game's own folders.
        const std::string kept = folder.game_path() + "Multiplayer\\Network\\Autosave Turn.sav";
        const std::shared_ptr<SavedGame> saved = checked_saved_game(retrieve_stored_object(kept));
        ASSERT_TRUE(saved);
        EXPECT_NE(joined.log().find("game shown " + campaign_digest(*saved->campaign)), std::string::npos);
        std::set<std::string> written;
        for (const std::string& file : files_in(folder.path()))
            if (!before.count(file)) written.insert(file);
        for (const std::string& file : written)
            EXPECT_TRUE(file.rfind("Multiplayer/Network/", 0) == 0 || file == "peer.log" ||
                        file.rfind("ERROR/", 0) == 0)
                << file;
    }
}

// A joined program whose host floods it with chat, as fast as the socket takes it: the program goes on
// ticking while the lines come in (its timers, and so its keys and screen, never wait long), and once the
// host closes the connection it is back at the main menu within seconds.
TEST(HostilePeer, AFloodOfChatKeepsTheGameAnsweringAndAClosedConnectionEndsIt)
{
    ProgramFolder folder;
    folder.set_line("qvk.ini", "#SOUND_EFFECTS=", "#SOUND_EFFECTS= 0");
    SocketListener host(0);
    const int port = host.port();
    using steady = std::chrono::steady_clock;
    PeerProcess joined(
        folder, [port, last = steady::time_point(), longest = steady::duration()](PeerWindow& peer) mutable {
            const steady::time_point now = steady::now();
            if (peer.step == 0 && peer.join_network_game_at("127.0.0.1", port)) peer.step = 1;
            if (peer.step == 1 && peer.initialized) {
                peer.note("game shown");
                peer.step = 2;
            } else if (peer.step == 2) {
                longest = std::max(longest, now - last);
                if (peer.chat_seen("the last line")) {
                    peer.note("longest wait between ticks " +
                              std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(longest).count()) +
                              " ms");
                    peer.step = 3;
                }
            } else if (peer.step == 3 && !peer.initialized && peer.show_main_screen && !peer.connection) {
                peer.note("back at the main menu");
                post_quit_message(0);
            }
            last = now;
        });
    std::unique_ptr<SocketStream> socket = host.accept(20000);
    ASSERT_TRUE(socket);
    socket->set_write_timeout(20000);
    socket->write(stored(*first_game(folder)));
    ASSERT_TRUE(joined.wait_for("game shown")) << joined.log();

    // About 1 MB of chat, each line as long as a chat line may be, in pieces of 64 KB.
    std::string lines;
    for (int n = 0; lines.size() < (1u << 20); ++n) lines += stored(TextMessage(std::string(190, 'a' + n % 26)));
    lines += stored(TextMessage("the last line"));
    for (size_t at = 0; at < lines.size(); at += 65536) socket->write(lines.substr(at, 65536));
    ASSERT_TRUE(joined.wait_for("longest wait between ticks", std::chrono::seconds(120))) << joined.log();
    const std::string log = joined.log();
    const size_t said = log.find("longest wait between ticks ");
    EXPECT_LT(std::stoi(log.substr(said + 27)), 1000) << log.substr(said, 60);

    socket.reset();
    const steady::time_point closed = steady::now();
    ASSERT_TRUE(joined.wait_for("back at the main menu", std::chrono::seconds(30))) << joined.log();
    EXPECT_LT(steady::now() - closed, std::chrono::seconds(5));
    EXPECT_NE(joined.log().find("info Network Error | The connection to the other player was lost."),
              std::string::npos);
    EXPECT_EQ(joined.wait_for_exit(), 0) << joined.log();
}

} // namespace hostile_peer_test
} // namespace qvk
