// Scripted surrenders: the terms a country that has just surrendered must accept (listed tiles go to another
// country, its units there move away or give themselves up), and the script that knocks out a whole country
// on a date, with the units that escape to a friend.
#pragma once

#include <cstdint>

#include "rules/engine/position_lists.h"

namespace qvk {

class FreeUnitEvent;
class Game;
class MapPosition;
class Surrender1Event;
class Surrender2Event;
class TurnView;

// Surrenders: the listed tiles of a country that has just surrendered change hands (kind 1, with the
// activation events that watch surrenders); a whole country is knocked out by script (kind 2), and the free
// unit events hand some of its units to a friend.
void handle_surrender_1_scripts(Game& game, TurnView& view, int32_t decision_id);
void handle_surrender_2_scripts(Game& game, TurnView& view, int32_t decision_id);
// A unit gives itself up on the screen and leaves the map.
void show_unit_surrender_notice(Game& game, TurnView& view, const MapPosition& position);
void hand_over_surrender_terms(Game& game, TurnView& view, const Surrender1Event& event);
void knock_out_country(Game& game, TurnView& view, const Surrender2Event& event, int32_t decision_id);
// The free unit events of the country, tried in turn: each that fires hands units of the country to its
// receiver (never the one in `kept_seat`), their positions added to `freed`.
void free_unit_events_pass(Game& game, int32_t country_id, int32_t decision_id, const MapPosition* kept_seat,
                           PositionValueList& freed);
void free_units_to(Game& game, const FreeUnitEvent& event, int32_t country_id, const MapPosition* kept_seat,
                   PositionValueList& freed);
// The side to move's units on the fallen country's soil carry its name and the year in their honours.
void award_battle_honours(Game& game, const TurnView& view, int32_t country_id);

} // namespace qvk
