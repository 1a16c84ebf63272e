/*
 * Turns a saved game into bytes or a file and back, and refuses a turn that does not hold
 * together. read_turn_file loads the bytes and passes them to read_turn, which checks size, stored
 * graph, root type and saved game before replay_list_refusal walks the actions against
 * last_campaign. Each stage relies on the ones before it, so their order matters. A refusal
 * travels as text beside a null turn, and an accepted turn comes with an empty text.
 */
#include "model/turn_file.h"

#include <set>
#include <utility>

#include "model/campaign_check.h"
#include "model/country.h"
#include "model/replay_actions.h"
#include "model/unit.h"
#include "platform/file_system.h"
#include "support/country_ids.h"
#include "support/stored_graph.h"

namespace qvk {

namespace {

// Ten points and the elite points above them.
constexpr int32_t highest_strength = 15;

// Both ends count: 0 and 15 pass, -1 and 16 do not.
bool strength_in_range(int32_t value) { return value >= 0 && value <= highest_strength; }

std::string numbered(int32_t index, const std::string& fault)
{
    return "replay record " + std::to_string(index) + ": " + fault;
}

} // namespace

std::string turn_bytes(const SavedGame& turn)
{
    MemorySink sink;
    store_graph(turn, sink);
    // The length is passed explicitly because the stored bytes may contain zeros, at which a plain
    // C string would end.
    return std::string(reinterpret_cast<const char*>(sink.bytes.data()), sink.bytes.size());
}

std::string replay_list_refusal(const Campaign& start, const LinkedList<std::shared_ptr<ReplayStruct>>& list)
{
    if (list.count() > most_turn_replay_records)
        return "the turn holds " + std::to_string(list.count()) + " replay records, more than " +
               std::to_string(most_turn_replay_records);
    const auto& tiles = start.tile_map;
    // A null position, one outside the grid and a cell without a tile all count as off the map.
    // The tests run in this order so that nothing is looked up with a bad position.
    auto on_map = [&](const std::shared_ptr<MapPosition>& p) {
        return p && tiles.valid_position(p->x, p->y) && tiles.item(p->x, p->y);
    };
    // Id 0 is refused even where the array has an entry for it.
    auto country_exists = [&](int32_t id) {
        return id > 0 && start.country_array.valid_index(id) && start.country_array.item(id);
    };
    // Where a unit may stand when a record is played: where one stood as the turn began, or where an
    // earlier record brought or placed one.
    std::set<std::pair<int32_t, int32_t>> reachable;
    for (int32_t x = 0; x < start.unit_map.width(); ++x)
        for (int32_t y = 0; y < start.unit_map.height(); ++y)
            if (start.unit_map.item(x, y)) reachable.insert({x, y});
    // Tiles are only ever added to the set. After a move from 4,7 to 5,7 both count as places
    // where a unit may stand, so this is a coarse test that does not follow single units.
    auto unit_may_stand = [&](const MapPosition& p) { return reachable.count({p.x, p.y}) > 0; };

    int32_t previous_type = -1;
    // The list counts from 1, and so do the record numbers in the refusal texts.
    for (int32_t i = 1; i <= list.count(); ++i) {
        const std::shared_ptr<ReplayStruct>& record = list.i_th(i);
        if (!record) return numbered(i, "missing");
        const ReplayStruct& r = *record;
        if (!is_replay_action(r.type)) return numbered(i, "no such record type " + std::to_string(r.type));
        // A record without positions whose type has no follow-ups is not a continuation; unless it
        // is a country record, it fails below at its missing start.
        const bool continuation = !r.start_position && !r.end_position && replay_has_follow_ups(r.type);
        const bool country_record = replay_of_a_country(r.type);
        if (continuation) {
            // A strike's follow-up, a strength after a move or a landing: only behind a record of its kind.
            if (previous_type != r.type) return numbered(i, "a follow-up record with nothing before it");
            if (!strength_in_range(r.value_1) || !strength_in_range(r.value_2))
                return numbered(i, "a strength out of range");
        } else if (country_record) {
            if (!country_exists(r.country_id)) return numbered(i, "no such country " + std::to_string(r.country_id));
            for (const auto& p : r.list)
                if (!on_map(p)) return numbered(i, "a listed tile is not on the map");
        } else {
            if (!on_map(r.start_position)) return numbered(i, "its start is not a tile of the map");
            const bool has_end = replay_ends_on_tile(r.type);
            if (has_end && !on_map(r.end_position)) return numbered(i, "its end is not a tile of the map");
            for (const auto& p : r.list)
                if (!on_map(p)) return numbered(i, "its path leaves the map");
            if (r.type == ReplayAction::unit_placement) {
                if (!r.unit) return numbered(i, "no unit to place");
                // Added before later records are looked at, so a unit placed by record 3 may move
                // in record 4.
                reachable.insert({r.start_position->x, r.start_position->y});
            } else if (r.type != ReplayAction::unit_leaves && !unit_may_stand(*r.start_position)) {
                return numbered(i, "no unit at " + std::to_string(r.start_position->x) + "," +
                                       std::to_string(r.start_position->y));
            }
            const bool fire = replay_fires(r.type);
            if (fire && (!strength_in_range(r.value_1) || !strength_in_range(r.value_2)))
                return numbered(i, "a strength out of range");
            // Stricter than the strength test: a reinforcement of 0 is refused, while a strength
            // of 0 is allowed.
            if (r.type == ReplayAction::reinforcement && (r.value_1 <= 0 || r.value_1 > highest_strength))
                return numbered(i, "the reinforcement is out of range");
            // The end is read without a test of its own, so any type that moves a unit must also
            // be one that replay_ends_on_tile names.
            if (replay_moves_unit(r.type)) reachable.insert({r.end_position->x, r.end_position->y});
        }
        // Follow-ups set this too, so several of the same type may stand in a row.
        previous_type = r.type;
    }
    return {};
}

TurnReading read_turn(std::string_view bytes)
{
    // Tested before any parsing. The limit is 8 times 1048576, or 8388608 bytes, and a turn of
    // exactly that size passes.
    if (bytes.size() > largest_turn_bytes)
        return {nullptr, "the turn is larger than " + std::to_string(largest_turn_bytes) + " bytes"};
    std::shared_ptr<Stored> root;
    try {
        MemorySource source(bytes);
        root = retrieve_graph(source);
    } catch (const std::exception& failure) {
        return {nullptr, std::string("the turn could not be read: ") + failure.what()};
    }
    // Asked separately so that a readable graph with another root gets its own text instead of
    // being called damaged.
    if (!std::dynamic_pointer_cast<SavedGame>(root)) return {nullptr, "the file holds no saved game"};
    std::shared_ptr<SavedGame> turn = checked_saved_game(root);
    if (!turn) return {nullptr, "the saved game of the turn is damaged"};
    // A turn without actions skips this block and is accepted even when it has no last_campaign.
    if (!turn->replay_list.is_empty()) {
        const std::string refusal = turn->last_campaign ? replay_list_refusal(*turn->last_campaign, turn->replay_list)
                                                        : "the turn's actions come without the game they began from";
        if (!refusal.empty()) {
            release_graph(*turn);
            return {nullptr, refusal};
        }
    }
    return {std::move(turn), {}};
}

void write_turn_file(const std::string& game_path, const SavedGame& turn)
{
    file_system::write_file(game_path, turn_bytes(turn));
}

TurnReading read_turn_file(const std::string& game_path)
{
    std::string bytes;
    try {
        bytes = file_system::read_file(game_path, largest_turn_bytes);
    } catch (const std::exception& failure) {
        // A failed read becomes a refusal, so the caller handles it like a turn that fails its
        // checks.
        return {nullptr, failure.what()};
    }
    return read_turn(bytes);
}

} // namespace qvk
