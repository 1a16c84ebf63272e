// The conditions the computer's script events carry: its plans and its purchase, diplomacy and research
// events all hold the same five lists, and each list is judged the same way for all of them. Each test
// answers true when the event must not go ahead on its account, walks its list from the first item and stops
// at the first that decides; the two position tests draw from the game's random numbers.
#pragma once

#include "events/event_conditions.h"
#include "events/tactical_condition_event_struct.h"
#include "model/campaign.h"
#include "rules/engine/computer_work_maps.h"
#include "rules/paths/path_and_range_calculations.h"
#include "support/failure.h"

namespace qvk::script_conditions {

// The kinds of threat a tactical condition names.
struct ThreatKind {
    static constexpr int32_t any = 0;
    static constexpr int32_t land = 1;
    static constexpr int32_t air = 2;
    static constexpr int32_t naval = 3;
};

inline const MapPosition& condition_place(const std::shared_ptr<MapPosition>& place)
{
    if (!place) throw Failure("a script condition names no position");
    return *place;
}

// A place the event must keep is not held by the side to move.
template <class Event>
bool friendly_position_failure(const PathAndRangeCalculations& game, const Event& event)
{
    for (const auto& place : event.friendly_position_list)
        if (!game.friendly_tile(game.tile_at(condition_place(place)))) return true;
    return false;
}

// A country the event waits for is not where it asks: its side, at least its activation (below war asking
// for a country not yet at war), and surrendered or not.
template <class Event>
bool variable_failure(const PathAndRangeCalculations& game, const Event& event)
{
    return !country_conditions_hold(*game.campaign, event.list, ConditionForm::war_status);
}

// A place the event watches is threatened in the way its condition names, by the computer's last assessment.
template <class Event>
bool tactical_failure(const ComputerWorkMaps& maps, const Event& event)
{
    for (const auto& item : event.tactical_condition_list) {
        const TacticalConditionEventStruct& condition = event_list_item(item);
        const MapPosition& p = condition_place(condition.map_position);
        const auto asks = [&](int32_t threat) { return condition.id == ThreatKind::any || condition.id == threat; };
        const bool by_land = asks(ThreatKind::land) && (maps.sorted_threatened_city_by_land_list.has(p) ||
                                                        maps.sorted_threatened_port_by_land_list.has(p));
        const bool by_air = asks(ThreatKind::air) && (maps.sorted_threatened_city_by_air_list.has(p) ||
                                                      maps.sorted_threatened_port_by_air_list.has(p));
        const bool by_sea = asks(ThreatKind::naval) && (maps.sorted_threatened_city_by_naval_list.has(p) ||
                                                        maps.sorted_threatened_port_by_naval_list.has(p));
        if (by_land || by_air || by_sea) return true;
    }
    return false;
}

// Whether units of a side stand near a place: a script condition asks about a whole side, whatever country
// it names.
inline bool side_range_condition_holds(PathAndRangeCalculations& game, const Activation2ConditionEventStruct& condition)
{
    Activation2ConditionEventStruct side_condition = condition;
    side_condition.country_id = 0;
    return range_condition_holds(game, side_condition);
}

// None of the event's activate conditions holds: an event without one never goes ahead.
template <class Event>
bool position_activate_failure(PathAndRangeCalculations& game, const Event& event)
{
    for (const auto& condition : event.activate_list)
        if (side_range_condition_holds(game, event_list_item(condition))) return false;
    return true;
}

// One of the event's cancel conditions holds.
template <class Event>
bool position_cancel_failure(PathAndRangeCalculations& game, const Event& event)
{
    for (const auto& condition : event.cancel_list)
        if (side_range_condition_holds(game, event_list_item(condition))) return true;
    return false;
}

} // namespace qvk::script_conditions
