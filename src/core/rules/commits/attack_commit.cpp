#include "rules/commits/attack_commit.h"

#include <algorithm>

#include "model/campaign.h"
#include "model/unit_kinds.h"
#include "rules/commits/move_commit.h"
#include "rules/game.h"

namespace qvk {

void pay_for_attack_from_where_it_stands(Game& game, Unit& attacker)
{
    if (unit_kinds::fires_from_where_it_stands(attacker.id))
        attacker.set_action_points(0);
    else
        attacker.set_action_points(std::max(0, attacker.action_points - game.campaign->movement_cost_list.i_th(12)));
    attacker.set_strikes(attacker.strikes < 2 ? 0 : attacker.strikes - 1);
}

bool reveal_hidden_unit(Game& game, const MapPosition& at)
{
    Map<int>& fog = game.campaign->fog_of_war_map;
    if (fog.item(at.x, at.y) != 1) return false;
    fog.put(2, at.x, at.y);
    return true;
}

void commit_defensive_reaction(Game& game, const MapPosition& at)
{
    end_unit_turn(*game.campaign->unit_map.item(at.x, at.y));
    reveal_hidden_unit(game, at);
}

void keep_attacker_for_another_strike(Game& game, Unit& attacker, const MapPosition& left)
{
    game.campaign->fog_of_war_map.put(0, left.x, left.y);
    attacker.set_action_points(0);
    attacker.set_strikes(attacker.strikes - 1);
}

} // namespace qvk
