// Rockets and artillery fire from where they stand, at a target chosen anew before every strike, while they
// have strikes, targets and strength left.
#include <functional>

#include "rules/game.h"
#include "support/failure.h"
#include "support/unit_ids.h"
#include "window/animation/animate_combat.h"

namespace qvk {

void AnimateCombat::animate_rocket_unit_combat()
{
    guarded_window(*this, "animate_rocket_unit_combat", [&] {
        strike_from_where_they_stand(UnitIdConstants::rockets, std::bind_front(&AnimateCombat::fire_gun, this));
    });
}

void AnimateCombat::animate_artillery_unit_combat()
{
    guarded_window(*this, "animate_artillery_unit_combat", [&] {
        strike_from_where_they_stand(UnitIdConstants::artillery, std::bind_front(&AnimateCombat::fire_gun, this));
    });
}

bool AnimateCombat::fire_gun(Unit& unit, const MapPosition& position, const MapPosition& target)
{
    draw_combat_line(std::to_string(game->combat_mode), unit.id);
    animate_unit_combat_and_tile_control_update(position, target);
    animate_replay_list();
    replay_list.wipe_out();
    draw_working_text_to_screen("");
    return true;
}

} // namespace qvk
