// Rockets and artillery fire from where they stand, at a target chosen anew before every strike, while they
// have strikes, targets and strength left.
#include <string>

#include "ai/passes/combat_passes.h"
#include "ai/passes/pass_step.h"
#include "ai/passes/pass_view.h"
#include "rules/combat/combat_flags.h"
#include "rules/game.h"
#include "support/unit_ids.h"

namespace qvk {

void animate_rocket_unit_combat(Game& game, PassContext& context, PassView& view)
{
    strike_from_where_they_stand(game, context, view, UnitIdConstants::rockets, &fire_gun);
}

void animate_artillery_unit_combat(Game& game, PassContext& context, PassView& view)
{
    strike_from_where_they_stand(game, context, view, UnitIdConstants::artillery, &fire_gun);
}

bool fire_gun(Game& game, PassContext& context, PassView& view, Unit& unit, const MapPosition& position,
              const MapPosition& target)
{
    draw_combat_line(view, std::to_string(game.combat_mode), unit.id);
    view.pass_combat(position, target, {});
    view.pass_play();
    context.replay_list.wipe_out();
    view.pass_working_line("");
    return true;
}

} // namespace qvk
