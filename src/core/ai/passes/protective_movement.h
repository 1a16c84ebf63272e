// The computer's protective passes: the defence of its capitals, towns, garrisons and weak fronts, and its
// units pulled out of danger, each moved through the pass step on the pass context and shown through the
// view. The passes live one a file; the rules and walks they share in protective_rules.cpp, the way they
// carry out a move in protective_moves.cpp, the class that holds them in protective_choices.h.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>

#include "ai/passes/pass_context.h"
#include "ai/passes/pass_step.h"
#include "model/map_position.h"

namespace qvk {

class Game;
class PassView;
class PlanEvent;

// Unit kinds as a set, for the rules that name which kinds do something.
class UnitKindSet {
public:
    constexpr UnitKindSet() = default;
    constexpr UnitKindSet(std::initializer_list<int32_t> kinds)
    {
        for (int32_t kind : kinds) bits_ |= 1u << kind;
    }
    static constexpr UnitKindSet every_kind() { return UnitKindSet(~0u); }
    constexpr bool has(int32_t kind) const { return kind >= 0 && kind < 32 && ((bits_ >> kind) & 1u) != 0; }
    constexpr UnitKindSet without(UnitKindSet other) const { return UnitKindSet(bits_ & ~other.bits_); }

private:
    constexpr explicit UnitKindSet(uint32_t bits) : bits_(bits) {}
    uint32_t bits_ = 0;
};

// HQs, anti-air, artillery and rockets: the kinds that never attack after a protective move.
inline constexpr UnitKindSet support_kinds{0, 7, 8, 9};

// What becomes of the plan entry of the tile a protective move leaves.
enum class ProtectivePlanRule {
    kept,               // the entry stays as it was
    removed,            // the unit leaves its plan
    shrunk_and_removed, // and a fighting unit leaving an Offensive or Defensive plan lowers its initial size
    cleared,            // the tile's entry goes, the plan's counts stay as they are
};

// How a protective pass moves its units: the shared step's choices and the pass's own books.
struct ProtectiveMoveChoices {
    // Key, tag, operational moves, where the unit goes for its goal (the search), the acceptance test, when
    // the MPP figures are redrawn.
    PassStepChoices step;
    // Who strikes from the tile it reached: after a move without contact while it has strikes and targets,
    // after a contact whose enemy held back once (only units of a country at war).
    UnitKindSet attackers = UnitKindSet::every_kind();
    ProtectivePlanRule plan_rule = ProtectivePlanRule::removed;
};

// What became of a unit offered to the step: whether it went, and where it ended (none when it was lost).
struct ProtectiveMoveResult {
    bool moved = false;
    std::optional<MapPosition> end;
};

// A goal position of a Garrison plan, with its plan.
struct GarrisonEntry {
    std::shared_ptr<MapPosition> position;
    std::shared_ptr<PlanEvent> plan;
};

// What a bought defender did: nothing bought, queued for production, or standing on its town.
enum class CityDefenderPurchase { none, queued, placed };

// ---- the passes ----

// Each capital of the side that the enemy threatens by land draws units from the ranked defenders until its
// defence outweighs the threat.
void animate_protection_of_capitals(Game& game, PassContext& context, PassView& view);
// Every empty village, city and capital of the side that the enemy could take this turn gets a defender: the
// capitals first, then the other towns.
void animate_protection_of_cities_and_fortifications(Game& game, PassContext& context, PassView& view);
// A Garrison plan's position held by another kind of land unit goes to a corps that can take it this turn;
// the unit it frees heads for the enemy.
void animate_replacement_of_garrisoned_positions(Game& game, PassContext& context, PassView& view);
// The empty positions of Garrison plans get a unit that walks in, walks nearer, comes by rail, or a corps
// bought on the spot.
void animate_protection_of_land_garrison_positions(Game& game, PassContext& context, PassView& view);
// Loaded transports in port land their troops; damaged ships and loaded transports without a plan sail for
// port; ships in threatened waters, then in ports with enemy troops beside them, sail for a safe port.
void animate_protective_movement_of_naval_units(Game& game, PassContext& context, PassView& view);
// HQs, anti-air, artillery, rockets and aircraft in danger go somewhere safer.
void animate_protective_movement_of_special_units(Game& game, PassContext& context, PassView& view);
// Weak fighting land units that are threatened, or cannot be brought back to strength where they stand, are
// restrengthened on the spot or sent towards the nearest town of their side.
void animate_protective_movement_of_land_units(Game& game, PassContext& context, PassView& view);
// Towns of the side whose defence is weak against the threat by land, then from the air, draw units from the
// ranked defenders.
void animate_protection_of_weak_fronts(Game& game, PassContext& context, PassView& view);

// ---- who could take a unit's place (bumpable_positions.cpp) ----
// Both take the standing unit off the map while they search, so that its tile counts as free, and put it
// back before they answer; they move nothing.

// Whether a corps of the side (first of the plan's country, by road and then by rail when allowed, then of
// any friendly country) could take over the garrison position this turn.
bool bumpable_land_garrison_position(Game& game, PassContext& context, PassView& view,
                                     const MapPosition& garrison_position, int32_t plan_country,
                                     bool operational_allowed);
// Whether a corps, army, commando, engineers or paratroops unit of the side could take the place of the unit
// on the position this turn, by road or, when allowed, by rail.
bool bumpable_special_unit_position(Game& game, PassContext& context, PassView& view, const MapPosition& position,
                                    bool operational_allowed);

} // namespace qvk
