// The writes that make a unit's move final, without a window: the unit's turn ends, a paratroop drop lands,
// the HQ lists and the fog follow the unit, and a unit in a fortification digs in. The window calls them in
// this order around what it shows (the landing's splash, the spotted enemies, the tiles changing hands).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace qvk {

class Game;
class LandUnit;
class MapPosition;
class Paratroops;
class Unit;

// A unit's turn is over: no action points and no strikes left.
void end_unit_turn(Unit& unit);

// The unit that ended its move on `at` (one of the side to move) spends its turn: a transport that reached a
// port of strength 5 or more, and an amphibious transport with a tile to set its cargo on, keep one action
// point for the unloading and are marked as moved; a land unit loses its entrenchment.
void commit_unit_move_end(Game& game, Unit& unit, const MapPosition& at);

// Paratroops prepared for a drop land on `at`: one action point and one strike, full supply, the morale of
// the unit as it now stands, marked as unloaded and no longer listed by the HQ that listed `at`. Landing on
// rough terrain or on a resource, they lose between a half and all but one of their strength one time in two.
// Answers the strength left after the casualties, 0 when there were none.
int32_t land_paratroops(Game& game, Paratroops& paratroops, const MapPosition& at);

// The HQ lists and the fog after the land unit (none: another unit) moved from `from` to `to`: an HQ that
// listed the unit at `from` lists it at `to` (an HQ keeps its own list), the side's attachment ranges are
// made again for a land unit, and the fog map holds nothing hidden on the tile left behind.
void follow_moved_unit(Game& game, LandUnit* land, const MapPosition& from, const MapPosition& to);

// The unit as it arrives by operational movement: a copy that has spent its turn, with no entrenchment, no
// fortification work going on and no drop prepared, and that lost a share of its morale on the way (a
// percentage drawn between the campaign's least and greatest operational loss).
std::shared_ptr<Unit> unit_after_operational_move(Game& game, const Unit& unit);

// The unit on `from` moves by operational movement to `to`: its copy as it arrives there
// (unit_after_operational_move) stands on `to`, `arrived` is called, then the unit leaves `from` and the HQ
// list that held it there. The fog map follows on both tiles.
void commit_operational_move(Game& game, const MapPosition& from, const MapPosition& to,
                             const std::function<void()>& arrived);

// Paratroops that dropped show the picture of their kind in their nation's set again.
void show_landed_picture(Game& game, Unit& unit);

// An HQ of the unit's country that listed a unit at `from` lists it at `to`.
void relist_in_hq_lists(Game& game, const Unit& unit, const MapPosition& from, const MapPosition& to);
// The same for a land unit that is not an HQ itself; nothing for other units.
void follow_unit_in_hq_lists(Game& game, const Unit& unit, const MapPosition& from, const MapPosition& to);

// The drop is over: the paratroops are no longer prepared for one.
void end_drop(Paratroops& paratroops);

// The unit on the tile, if any, moves no more this turn: it has no action points left (its strikes stay).
void stop_unit_on(Game& game, const MapPosition& at);

// A copy of the unit (not on the map) with the action points and strikes given: the unit as the rules see
// it when it has gone part of its way, or when it may not move at all.
std::shared_ptr<Unit> unit_with_action_points(const Unit& unit, int32_t action_points, int32_t strikes);

// A land unit that ended its move in a fortification digs in to at least half the fortification's
// entrenchment value.
void entrench_in_fortification(Game& game, LandUnit& land, const MapPosition& at);

} // namespace qvk
