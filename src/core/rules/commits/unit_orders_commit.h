// The writes of the player's unit orders, without a window: disbanding a unit, giving an HQ a new commander,
// a unit's mode, a drop prepared, fortification work, a unit attached to an HQ or detached from it, and a
// move taken back. The window asks the player first, then calls them and draws.
#pragma once

#include <cstdint>

namespace qvk {

class Campaign;
class Date;
class Engineers;
class Game;
class Hq;
class HqStruct;
class MapPosition;
class Paratroops;
class Unit;

// What disbanding gives back: a tenth of the cost for each point of the lower of strength and supply, a
// fifth of that for land and air units, a twentieth for ships; rounded.
int32_t disband_refund(const Unit& unit);

// The unit on `at` is disbanded: its country gets the refund, the unit leaves the map (its tile's fog holds
// nothing) and the HQ lists, and its name leaves its country's build list.
void disband_unit(Game& game, const MapPosition& at);

// The HQ takes the commander: its country pays the commander's cost (Country::commander_cost), the HQ bears the commander's name and
// rating, and it has no action points left.
void replace_hq_commander(Game& game, Hq& hq, const HqStruct& commander);

// The unit on `at` takes the mode: a submarine's (SubModeConstants), an air fleet's or a carrier's
// (AirModeConstants), an HQ's (HqModeConstants). A unit of another kind, or none, takes nothing.
void order_unit_mode(Campaign& campaign, const MapPosition& at, int32_t mode);

// The paratroops are prepared for a drop, or no longer: prepared, they have no action points and no strikes
// left; unprepared, one of each if they had action points, else none.
void toggle_drop_preparation(Paratroops& paratroops);

// The engineers stop the fortification they work on: it covers no side and has no start, and engineers with
// action points left keep one action point and one strike.
void stop_fortification_work(Engineers& engineers);

// The engineers start a fortification covering the sides `edge_id`, begun on `date`.
void start_fortification_work(Engineers& engineers, int32_t edge_id, const Date& date);

// The unit on `member_at` leaves the HQ list that holds it, and, attached, joins the list of the HQ on
// `hq_at`; the attachment ranges of the side to move are made again.
void change_hq_attachment(Game& game, const MapPosition& member_at, const MapPosition* hq_at);

// The move of the unit now on `to` is taken back: it stands on `from` again (the fog map on both tiles
// follows), the HQ that listed it at `to` lists it at `from`, and with unit pictures, paratroops prepared for
// a drop show their kind's picture again.
void undo_unit_move(Game& game, const MapPosition& to, const MapPosition& from, bool three_d_units);

} // namespace qvk
