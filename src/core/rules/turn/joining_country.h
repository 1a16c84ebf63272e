// The map of a country that joins the war: its tiles pass to its controlling major and its starting units
// take the field.
#pragma once

#include <cstdint>
#include <memory>

namespace qvk {

class Game;
class MapPosition;
class TurnView;
class Unit;

// A joining country's tiles pass to its controlling major; a minor's resources restart at strength 5.
void animate_and_update_control_id_for_a_joining_country(Game& game, TurnView& view, int32_t country_id);
// A joining country's starting units are placed, each a fresh copy, under its controlling major; then the
// unit events of the country entering the war get their chance.
void animate_and_update_unit_map_for_a_country_when_adding_units(Game& game, TurnView& view, int32_t country_id);
// Where a joining country's starting unit goes: its start (or a free neighbour when the campaign varies the
// placement), else the first free tile within 5 (of the country, for a land unit); none when there is none.
std::shared_ptr<MapPosition> starting_unit_position(Game& game, const Unit& unit, const MapPosition& start,
                                                    int32_t country_id);

} // namespace qvk
