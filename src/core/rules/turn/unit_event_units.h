// The units a unit event brings: each made from the template of its country's picture row and kind, given
// the event unit's name, strength and experience, its country's combat values and price, and put at or near
// the event's position.
#pragma once

#include <cstdint>
#include <memory>

namespace qvk {

class Game;
class MapPosition;
class Unit;
class UnitEvent;

// A resource this strong on a free event position takes the units there without a search.
constexpr int32_t event_position_strong_resource = 5;

// A unit of the kind for the country, deep-copied from its picture row's template.
std::shared_ptr<Unit> unit_from_template(const Game& game, int32_t kind, int32_t country_id);
// The initial morale, the country's combat values and the price of the unit's kind.
void give_template_values(const Game& game, Unit& unit);
// A new unit for the event, made from the template of its country and the kind of `model`, with the
// model's name (or one of the country's build lists), strength and experience.
std::shared_ptr<Unit> new_unit_of_event(Game& game, const UnitEvent& event, const Unit& model);

// Which operational list places a land unit that cannot stand on the event's position: a move's own
// list, or the scripted units' list.
enum class EventOperateList { operational, scripted };
// Where the unit goes: the event's position when it is free and holds a strong resource; else a land
// unit the first place of its operational list from there, a ship the first free water within 5; none
// when there is none. The search leaves the position as it found it.
std::shared_ptr<MapPosition> event_unit_position(Game& game, const UnitEvent& event, const std::shared_ptr<Unit>& unit,
                                                 EventOperateList operate_list);

} // namespace qvk
