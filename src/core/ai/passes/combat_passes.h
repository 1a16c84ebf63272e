// The computer's attack passes: ground attacks, strikes of aircraft, guns and warships, each made through
// the pass step on the pass context and played through the view.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ai/passes/pass_context.h"
#include "model/map_position.h"

namespace qvk {

class Game;
class PassView;
class Unit;

// ---- the passes, by kind of attacker ----

// Every ground combat unit goes to an attack position (or into a city it can take) and strikes from there,
// or strikes from where it stands and may then advance: a first sweep of the units with two strikes or
// more, which strike while they can, then one of every unit, which strikes once (land_unit_combat.cpp).
void animate_land_unit_combat(Game& game, PassContext& context, PassView& view);
// Strategic bombers, tactical bombers and air fleets strike from where they stand, each sortie after the
// enemy's air defence over the target (air_strikes.cpp).
void animate_bomber_unit_combat(Game& game, PassContext& context, PassView& view);
void animate_tactical_bomber_unit_combat(Game& game, PassContext& context, PassView& view);
void animate_air_fleet_unit_combat(Game& game, PassContext& context, PassView& view);
// Rockets and artillery fire from where they stand (gun_strikes.cpp).
void animate_rocket_unit_combat(Game& game, PassContext& context, PassView& view);
void animate_artillery_unit_combat(Game& game, PassContext& context, PassView& view);
// Destroyers hunt submarines; the whole surface fleet and the submarines strike and sail on (sea_strikes.cpp).
void animate_destroyer_unit_combat(Game& game, PassContext& context, PassView& view);
void animate_naval_combat(Game& game, PassContext& context, PassView& view);
// Paratroops are readied for a drop beyond their walk towards a plan's goal, and dropped on a later turn on
// or next to it, where they hold, move on or strike (paratroop_drops.cpp).
void animate_paratroop_unit_combat(Game& game, PassContext& context, PassView& view);

// ---- shared by the attack passes (combat_pass_lines.cpp) ----

// A unit gathering for a build-up holds its fire unless the build-up's goal lies within its widest reach.
bool held_back_by_build_up(Game& game, const MapPosition& position);

// The units of the kind (by type) that are ready strike from where they stand, at a target chosen anew
// before every strike, while they have strikes and targets; `strike` makes and plays one strike, or answers
// false when the unit holds its fire for the turn.
using StrikeFromTile = bool (*)(Game& game, PassContext& context, PassView& view, Unit& unit,
                                const MapPosition& position, const MapPosition& target);
void strike_from_where_they_stand(Game& game, PassContext& context, PassView& view, int32_t unit_id,
                                  StrikeFromTile strike);

// The submarine attacked on `target` from `tile` dives away: the dive recorded, and its move to where it
// comes up (air_strikes.cpp).
void record_submarine_dive(Game& game, PassContext& context, PassView& view, const MapPosition& tile,
                           const MapPosition& target);

// One shot of rockets or artillery (gun_strikes.cpp).
bool fire_gun(Game& game, PassContext& context, PassView& view, Unit& unit, const MapPosition& position,
              const MapPosition& target);

// ---- shared by the passes that strike after a move (strike_moves.cpp) ----

// A best attack position's weight as a combat line's tag: 12.5 stays 12.5, 3.0 shows as 3.
std::string weight_tag(float weight);

// A move to strike from, through the passes' shared step, the plan entry left where it is (the passes carry
// it after their strikes): where the unit ended, its own tile when it found no way, none when it was lost;
// the context's last_pass_move tells what it met. With `strike_after_contact`, after a hidden enemy that did
// not strike first the unit strikes once.
std::optional<MapPosition> move_to_strike(Game& game, PassContext& context, PassView& view, const MapPosition& from,
                                          const MapPosition& to, int32_t range_kind, bool strike_after_contact);

// ---- the air strikes (air_strikes.cpp) ----

// One sortie of a bomber, tactical bomber or air fleet, played, with those who fought it spent; false when
// it spares the target.
bool strike_from_the_air(Game& game, PassContext& context, PassView& view, Unit& unit, const MapPosition& position,
                         const MapPosition& target);
// One sortie of the unit at `position` on `target`, after the enemy's air defence over the target: the units
// that fought it (anti-air, interceptor, escort), which cannot act again this turn.
std::vector<std::shared_ptr<Unit>> fly_sortie(Game& game, PassContext& context, PassView& view, Unit& unit,
                                              const MapPosition& position, const MapPosition& target);
// An air unit of an offensive leaves a fortress off its way alone while it can still come nearer the goal.
bool spares_fortress(Game& game, PassContext& context, const Unit& unit, const MapPosition& position,
                     const MapPosition& target);

// ---- the ground attacks (advance_after_combat.cpp) ----

// After attacking in place, the unit moves on into a city, towards its goal or an enemy city, or aside to
// make room before its goal.
void advance_after_combat(Game& game, PassContext& context, PassView& view, const MapPosition& position,
                          bool first_sweep);

} // namespace qvk
