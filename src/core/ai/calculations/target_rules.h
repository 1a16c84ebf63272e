// The target rules of the computer's attacks, for one attacker and one list of candidates: the tests and
// estimates every rule shares, and the rules of land units, of ships and of aircraft, artillery and rockets.
// Used by AiCombatCalculations only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "ai/calculations/ai_combat_calculations.h"
#include "support/function_ref.h"

namespace qvk {

class UnitOffItsTile;

class TargetRules {
public:
    TargetRules(AiCombatCalculations& game, const MapPosition& from, bool attacker_moved);

    // Each answers the number (from 1) of the chosen candidate, 0 when none, and sets combat_mode to the
    // rule that chose it.
    int32_t choose_land_target(const PositionValueList& candidates);
    int32_t choose_naval_target(const PositionValueList& candidates);
    int32_t choose_air_artillery_or_rocket_target(const PositionValueList& candidates);

private:
    // What the rules look at on one candidate cell.
    struct Cell {
        MapPosition position;
        const Tile* tile = nullptr;
        Resource* resource = nullptr;
        std::shared_ptr<Unit> defender;

        bool resource_of_kind(int32_t kind) const { return resource && resource->id == kind; }
    };
    // The estimates of an attack on the cell; `moved` is the rule's flag for the estimate.
    struct Estimate {
        int32_t value = 0; // defender's loss minus attacker's loss and supporting fire
        int32_t attacker_losses = 0;
        int32_t defender_losses = 0;
        int32_t return_fire = 0; // the balance after the counter-attack
    };

    // A candidate that holds a unit or a resource, with its number (from 1) in the list. Every rule asks
    // for a unit or a resource on the cell before anything else it does (estimates, draws, plans), so the
    // rules walk only these, read once per choice: nothing a rule does leaves a cell changed.
    struct Candidate {
        int32_t number = 0;
        Cell cell;
    };
    using Candidates = std::vector<Candidate>;

    Cell cell_at(const MapPosition& position) const;
    Candidates occupied(const PositionValueList& list) const;

    // ---- shared tests ----
    bool enemy_unit(const Cell& cell) const;
    bool at_war(int32_t country_id) const;
    bool defender_at_war(const Cell& cell) const;
    // The unit's country at war, or, for a resource, the owner of its tile.
    bool unit_or_resource_at_war(const Cell& cell) const;
    bool visible(const Cell& cell) const;
    // A land unit, or a ship in port or on another resource.
    bool land_target_kind(const Cell& cell) const;
    bool has_plan_type(int32_t plan_id) const;
    bool plan_goal(int32_t plan_id, const MapPosition& position) const;
    bool across_river(const Cell& cell) const;

    // Of the goals of the two kinds of plan (the same kind twice for one) that the rule's tests accept, the one
    // with the best exchange; of equals the first. `exchange` answers the exchange of an accepted candidate
    // better than the best so far, none when it refuses it.
    int32_t best_plan_goal(const Candidates& candidates, int32_t mode, int32_t plan_a, int32_t plan_b,
                           FunctionRef<std::optional<int32_t>(const Cell&, int32_t best)> exchange);
    // The last candidate that the rule's tests accept.
    int32_t last_accepted(const Candidates& candidates, int32_t mode, FunctionRef<bool(const Cell&)> accepts);
    // The candidate attacked most often this turn of those the rule's own tests accept; of equals the first.
    int32_t most_attacked(const Candidates& candidates, int32_t mode, FunctionRef<bool(const Cell&)> worth,
                          FunctionRef<bool(const Cell&)> accepts);
    // The estimate of the attack costs the defender at least a point, or destroys it.
    bool hurts(const Cell& cell) const;
    // The rule of land units and ships for a target the attack destroys (`remaining` below 1): a fair exchange,
    // within a tolerance drawn from low to high, that keeps more than 2 points. The tolerance is drawn for a
    // target left standing too, which needs no other estimate.
    bool destroyed_at_fair_exchange(const Cell& cell, int32_t remaining, int32_t low, int32_t high);
    // The follow-up of land units and ships: a fair exchange that keeps more than 4 points.
    bool fair_follow_up(const Cell& cell);

    // ---- estimates ----
    int32_t value(const Cell& cell, bool moved) const;
    int32_t attacker_losses(const Cell& cell, bool moved) const;
    int32_t defender_losses(const Cell& cell, bool moved) const;
    int32_t return_fire(const Cell& cell, bool moved) const;
    // The strength the attacker keeps after losing the estimate.
    int32_t kept(int32_t attacker_loss) const { return strength_less_loss(attacker.strength, attacker_loss); }
    int32_t draw(int32_t low, int32_t high) const;

    // ---- land rules ----
    int32_t plan_attack_by_land(const Candidates& candidates, int32_t mode, int32_t plan_a, int32_t plan_b,
                                bool spare_fortresses);
    int32_t weakest_by_land(const Candidates& candidates);

    // ---- naval rules ----
    bool surface_ship() const;
    bool shore_target(const Cell& cell, int32_t minimum_strength) const;
    bool visible_at_sea(const Cell& cell) const;
    bool sea_target(const Cell& cell) const;
    bool shore_unit(const Cell& cell) const;
    int32_t plan_attack_by_sea(const Candidates& candidates, int32_t mode, int32_t plan_a, int32_t plan_b);
    int32_t weakest_by_sea(const Candidates& candidates);

    // ---- rules of aircraft, artillery and rockets ----
    bool unit_striker() const;
    bool resource_striker() const;
    bool unit_target(const Cell& cell) const;
    bool resource_target(const Cell& cell) const;
    bool valuable_resource_target(const Cell& cell) const;
    bool lone_unit_target(const Cell& cell) const;
    float air_margin() const;
    // A draw from low to high; the odds pass for an exchange losing at most that much, always for tactical
    // bombers, and for strategic bombers whose own tile the air defence covers.
    bool odds(int32_t value, int32_t low, int32_t high) const;
    // Resource strikers weigh a resource alone: its unit leaves the map for as long as the answer lasts.
    UnitOffItsTile lift_off_resource(const Cell& cell);
    // What the strike leaves of the target: of the resource for a resource striker, else of the unit.
    int32_t remaining_after_strike(const Cell& cell) const;
    int32_t plan_strike(const Candidates& candidates, int32_t mode, int32_t plan_a, int32_t plan_b,
                        bool beside_friends);
    int32_t weakest_supported_strike(const Candidates& candidates);
    int32_t weakest_strike_beside_friends(const Candidates& candidates);

    AiCombatCalculations& game;
    const MapPosition& from;
    Unit& attacker;
    bool attacker_moved;
    mutable std::optional<uint32_t> plan_types; // a bit for each kind of plan the attacker's country has
};

} // namespace qvk
