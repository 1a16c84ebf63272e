#include "rules/commits/unit_orders_commit.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "model/campaign.h"
#include "model/hq.h"
#include "model/hq_struct.h"
#include "model/unit_build_struct.h"
#include "rules/commits/placement_commit.h"
#include "rules/game.h"
#include "support/surface_type_ids.h"

namespace qvk {

int32_t disband_refund(const Unit& unit)
{
    const double share = unit.type_id == TypeIdConstants::water ? 0.05 : 0.2;
    return static_cast<int32_t>(std::lround(unit.cost * 0.1 * std::min(unit.strength, unit.supply) * share));
}

void disband_unit(Game& game, const MapPosition& at)
{
    const std::shared_ptr<Unit> unit = game.campaign->unit_map.item(at.x, at.y);
    Country& country = *game.campaign->country_array.item(unit->country_id);
    country.set_mpp(country.mpp + disband_refund(*unit));
    remove_unit_and_clear_fog(game, at);
    game.clear_hq_attached_unit_list_of_old_unit_position(at, unit->country_id);
    if (game.build_list_has_unit_name(unit->country_id, unit->id, unit->name))
        game.remove_build_list_name(unit->country_id, unit->id, unit->name);
}

int32_t commander_cost(const Game& game, const Hq& hq, int32_t rating)
{
    const Country& country = *game.campaign->country_array.item(hq.country_id);
    return static_cast<int32_t>(std::lround(country.unit_build_info->cost_array.item(hq.id) * 0.05 * rating));
}

void replace_hq_commander(Game& game, Hq& hq, const HqStruct& commander)
{
    Country& country = *game.campaign->country_array.item(hq.country_id);
    country.set_mpp(country.mpp - commander_cost(game, hq, commander.rating));
    hq.set_name(commander.name);
    hq.hq_rating = commander.rating;
    hq.set_action_points(0);
}

} // namespace qvk
