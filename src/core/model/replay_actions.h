// The kinds of replay record (ReplayStruct.type) and what each one holds. The numbers are stored: turn files,
// e-mail games and network messages carry them, so a kind keeps its number for good.
#pragma once

#include <cstdint>
#include <iterator>

namespace qvk {

struct ReplayAction {
    enum Kind : int32_t {
        attack = 0,                  // a strike; records without tiles behind it hold the follow-up strikes
        submarine_dive = 1,          // a submarine dives away from an attack
        interception = 2,            // interceptors meet an air attack
        escort = 3,                  // a bomber's escort meets the interceptors
        move = 4,                    // a move along a path; records without tiles behind it hold strengths
        landing = 5,                 // a transport lands its troops; a record without tiles holds their strength
        operational_move = 6,        // a move by rail or by air
        unit_leaves = 7,             // a unit passes out of the watcher's sight
        reinforcement = 8,           // a unit is reinforced by value_1 points
        embarkation = 9,             // a land unit boards a transport
        amphibious_embarkation = 10, // a land unit boards an amphibious transport
        declaration_of_war = 11,     // a country declares war
        country_join = 12,           // a country joins a side (value_1)
        unit_placement = 13,         // a new unit appears on its tile
        defensive_artillery = 14,    // artillery fires at a land attacker
        defensive_anti_air = 15,     // anti-air fires at an air attacker
        annexation = 16,             // a country is annexed
        territory = 17,              // tiles pass to another country
    };
    static constexpr int32_t highest = territory;
};

// What a kind of record holds: whether it ends on a tile, whether that tile is the target's (the unit stays
// where it stood), whether it carries the strengths that fire left, whether it is a country's record with no
// tile of its own, and whether records without tiles may follow it.
struct ReplayActionTraits {
    int32_t action;
    bool ends_on_tile;
    bool aims_at_end;
    bool fires;
    bool of_a_country;
    bool has_follow_ups;
};

// clang-format off
inline constexpr ReplayActionTraits replay_action_traits[] = {
    //  action                                  ends   aims   fires  country follow-ups
    {ReplayAction::attack,                      true,  true,  true,  false, true},
    {ReplayAction::submarine_dive,              true,  true,  false, false, false},
    {ReplayAction::interception,                true,  true,  true,  false, false},
    {ReplayAction::escort,                      true,  true,  true,  false, false},
    {ReplayAction::move,                        true,  false, false, false, true},
    {ReplayAction::landing,                     true,  false, false, false, true},
    {ReplayAction::operational_move,            true,  false, false, false, false},
    {ReplayAction::unit_leaves,                 false, false, false, false, false},
    {ReplayAction::reinforcement,               false, false, false, false, false},
    {ReplayAction::embarkation,                 true,  false, false, false, false},
    {ReplayAction::amphibious_embarkation,      true,  false, false, false, false},
    {ReplayAction::declaration_of_war,          false, false, false, true,  false},
    {ReplayAction::country_join,                false, false, false, true,  false},
    {ReplayAction::unit_placement,              false, false, false, false, false},
    {ReplayAction::defensive_artillery,         true,  true,  true,  false, false},
    {ReplayAction::defensive_anti_air,          true,  true,  true,  false, false},
    {ReplayAction::annexation,                  false, false, false, true,  false},
    {ReplayAction::territory,                   false, false, false, true,  false},
};
// clang-format on

static_assert(std::size(replay_action_traits) == ReplayAction::highest + 1, "one row for every kind");
constexpr bool replay_action_rows_in_order()
{
    for (int32_t i = 0; i <= ReplayAction::highest; ++i)
        if (replay_action_traits[i].action != i) return false;
    return true;
}
static_assert(replay_action_rows_in_order(), "the row of a kind stands at its number");

constexpr bool is_replay_action(int32_t type) { return type >= 0 && type <= ReplayAction::highest; }

// The row of a kind; an unknown number (outside input) has none, and every question about it answers no.
constexpr ReplayActionTraits replay_action_of(int32_t type)
{
    return is_replay_action(type) ? replay_action_traits[type]
                                  : ReplayActionTraits{type, false, false, false, false, false};
}

constexpr bool replay_ends_on_tile(int32_t type) { return replay_action_of(type).ends_on_tile; }
// The end is the target's tile: an attack, a dive or fire, after which the unit stands where it stood.
constexpr bool replay_aims_at_end(int32_t type) { return replay_action_of(type).aims_at_end; }
// The record holds the strengths that the fire left (value_1 the firer's, value_2 the target's).
constexpr bool replay_fires(int32_t type) { return replay_action_of(type).fires; }
// A move of some kind: the unit stands on the end tile afterwards.
constexpr bool replay_moves_unit(int32_t type) { return replay_ends_on_tile(type) && !replay_aims_at_end(type); }
// A country's record, with no start tile.
constexpr bool replay_of_a_country(int32_t type) { return replay_action_of(type).of_a_country; }
constexpr bool replay_has_follow_ups(int32_t type) { return replay_action_of(type).has_follow_ups; }

} // namespace qvk
