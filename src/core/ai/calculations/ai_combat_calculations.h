// Whom the computer player attacks and from where: the weakest enemy a unit can strike and the best tile to strike
// it from, by the target rules of each kind of attacker.
#pragma once

#include <cstdint>
#include <memory>

#include "ai/calculations/ai_planning_calculations.h"

namespace qvk {

class AiCombatCalculations : public AiPlanningCalculations {
public:
    using AiPlanningCalculations::AiPlanningCalculations;

    // The number (1 to 18) of the target rule that made the last target choice, 0 when it found nothing:
    // 1 to 7 for aircraft, artillery and rockets, 8 to 12 for land units, 13 to 18 for ships.
    int32_t combat_mode = 0;

    // A fresh combat map, every cell 0: the attacks of the computer's turn are counted from here on.
    void reset_combat_map();

    // ---- what the choice of an attack tile asks of the map (combat_position_lists.cpp) ----

    // Every cell with a resource of the other side, column by column.
    PositionList enemy_resource_position_list() const;
    // The neighbours adjacent_tile_type_position counts: of the kind, steppable for the medium, with `coast`
    // a neutral-controlled one left out only when it is coastal, without it always.
    PositionList adjacent_tile_type_list(const MapPosition& position, TypeId medium, TypeId wanted_kind,
                                         bool coast) const;

    // The position of `candidate_list` (a copy of it) that the unit on the attacker's position should attack,
    // none when no candidate is worth an attack; `combat_mode` tells which rule chose it. In bad weather
    // aircraft and carriers lose the candidates under rain, fog, snow or sandstorms: they leave the
    // caller's list. `attacker_moved` goes to the loss estimates.
    std::shared_ptr<MapPosition> calculate_weakest_attackable_enemy_position(const MapPosition& attacker_position,
                                                                             PositionValueList& candidate_list,
                                                                             bool attacker_moved);
    std::shared_ptr<MapPosition> calculate_weakest_attackable_enemy_position(const MapPosition& attacker_position,
                                                                             PositionValueList&& candidate_list,
                                                                             bool attacker_moved)
    {
        return calculate_weakest_attackable_enemy_position(attacker_position, candidate_list, attacker_moved);
    }

    // Where the unit on the position should strike from, and whom: node1 the tile to attack from (its own or
    // one of the movement range), node2 the target, weight the rule that chose the target. The target left
    // weakest wins, one destroyed or standing on the goal first; among the tiles that strike it, the one
    // leaving it weakest and then the one nearest the goal. None when no target is in reach.
    std::shared_ptr<MapEdge> calculate_best_attack_position(const MapPosition& position, const MapPosition& goal,
                                                            const EdgeList& movement_list);

private:
    friend class TargetRules;
};

} // namespace qvk
