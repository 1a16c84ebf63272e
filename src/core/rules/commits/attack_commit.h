// The writes of an attack that are not the combat itself, without a window: what an attack from where the
// unit stands costs, a hidden unit that the attack or a defensive reaction brings out of the fog, a unit
// that reacted to the attack, and an attacker that had moved keeping a strike for another attack.
#pragma once

#include "rules/commits/replay_application.h"

namespace qvk {

class Game;
class MapPosition;
class Unit;

// An attack without a move first costs the attacker a strike (its last one leaves none) and the movement
// cost of an attack in action points; a unit that fires from where it stands spends all of them.
void pay_for_attack_from_where_it_stands(Game& game, Unit& attacker);

// A unit hidden by the fog on `at` comes out; true when it was hidden.
bool reveal_hidden_unit(Game& game, const MapPosition& at);

// The unit on `at` that fires against the attack (defensive artillery, anti-air, interceptors) spends its
// turn and, when hidden, comes out of the fog.
void commit_defensive_reaction(Game& game, const MapPosition& at);

// An attacker that had moved from `left` and has two strikes or more attacks again from where it stands:
// one strike fewer, no action points, and nothing hidden on the tile it left.
void keep_attacker_for_another_strike(Game& game, Unit& attacker, const MapPosition& left);

// A unit destroyed in combat counts as a loss of its commanding country (a transport sunk in defence, its
// cargo too) and gives its name back to its country's pool, starred when it may be formed again: when its
// supply is at least its type's least for a re-formation. Partisans and transports give no name back.
void record_unit_destroyed_in_combat(Game& game, const Unit& unit, bool defender);

// The submarine on `submarine` dives away from an attack and comes up on a free sea tile drawn at random
// among those within two points of movement, in the same waters, with no ship next to it. Its leaving and
// its placement there go to `records` in a game whose turns are recorded (e-mail, network, or the
// computer's move); the map changes at once unless the computer moves (then playing the records moves it).
// Whether the map changed now.
bool dive_submarine(Game& game, ReplayList& records, const MapPosition& submarine, bool computer_moving);

} // namespace qvk
