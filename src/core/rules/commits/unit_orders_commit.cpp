/*
 * Carries out orders on units already on the map, changing the unit, its country's MPP and name
 * list, and the HQ lists that refer to units by tile. Because those lists hold positions and not
 * units, each order here that removes, moves or attaches a unit updates them as well. Whether an
 * order is allowed is not asked here: most functions take for granted that the tile holds a unit
 * of the right kind.
 */
#include "rules/commits/unit_orders_commit.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "model/air_fleet.h"
#include "model/campaign.h"
#include "model/carrier.h"
#include "model/engineers.h"
#include "model/hq.h"
#include "model/hq_struct.h"
#include "model/paratroops.h"
#include "model/sub.h"
#include "model/unit_build_struct.h"
#include "rules/commits/move_commit.h"
#include "rules/commits/placement_commit.h"
#include "rules/commits/purchase_commit.h"
#include "rules/game.h"
#include "rules/supply/unit_supply_calculations.h"
#include "support/surface_type_ids.h"
#include "support/unit_pictures.h"

namespace qvk {

int32_t disband_refund(const Unit& unit)
{
    // Cost 200, strength 8 and supply 5 give 200 * 0.1 * 5 = 100, so 20 back for a land unit and 5
    // for a ship. A unit without supply gives nothing.
    const double share = unit.type_id == TypeIdConstants::water ? 0.05 : 0.2;
    return static_cast<int32_t>(std::lround(unit.cost * 0.1 * std::min(unit.strength, unit.supply) * share));
}

void disband_unit(Game& game, const MapPosition& at)
{
    // This pointer keeps the unit alive past its removal from the map, as its country, kind and
    // name are still read below.
    const std::shared_ptr<Unit> unit = game.campaign->unit_map.item(at.x, at.y);
    Country& country = *game.campaign->country_array.item(unit->country_id);
    country.set_mpp(country.mpp + disband_refund(*unit));
    remove_unit_and_clear_fog(game, at);
    game.clear_hq_attached_unit_list_of_old_unit_position(at, unit->country_id);
    if (game.build_list_has_unit_name(unit->country_id, unit->id, unit->name))
        game.remove_build_list_name(unit->country_id, unit->id, unit->name);
}

void replace_hq_commander(Game& game, Hq& hq, const HqStruct& commander)
{
    Country& country = *game.campaign->country_array.item(hq.country_id);
    // Priced by the HQ's kind and the new commander's rating; the old commander brings no refund.
    country.set_mpp(country.mpp - country.commander_cost(hq.id, commander.rating));
    hq.set_name(commander.name);
    hq.hq_rating = commander.rating;
    hq.set_action_points(0);
}

void order_unit_mode(Campaign& campaign, const MapPosition& at, int32_t mode)
{
    // An empty tile gives a null pointer, on which every cast fails, so nothing happens.
    Unit* unit = campaign.unit_map.item(at.x, at.y).get();
    if (auto* sub = dynamic_cast<Sub*>(unit))
        sub->set_mode(mode);
    else if (auto* fleet = dynamic_cast<AirFleet*>(unit))
        fleet->set_mode(mode);
    else if (auto* carrier = dynamic_cast<Carrier*>(unit))
        carrier->set_mode(mode);
    else if (auto* hq = dynamic_cast<Hq*>(unit))
        hq->set_hq_mode(mode);
}

void toggle_drop_preparation(Paratroops& paratroops)
{
    paratroops.set_prepared(!paratroops.prepared);
    // Reads the flag after the flip. Preparing with 3 action points leaves 0, so cancelling
    // straight afterwards finds 0 and gives none back.
    const int32_t left = paratroops.prepared ? 0 : paratroops.action_points > 0 ? 1 : 0;
    paratroops.set_action_points(left);
    paratroops.set_strikes(left);
}

void stop_fortification_work(Engineers& engineers)
{
    engineers.set_fortification_edge_id(0);
    engineers.set_fortification_start_date(nullptr);
    // Engineers with 4 action points drop to 1; those with none stay at 0, and their strikes are
    // left as they are.
    if (engineers.action_points > 0) {
        engineers.set_action_points(1);
        engineers.set_strikes(1);
    }
}

void start_fortification_work(Engineers& engineers, int32_t edge_id, const Date& date)
{
    engineers.set_fortification_edge_id(edge_id);
    // The engineers get their own copy of the date, so the start stays fixed when the caller's
    // date moves on.
    engineers.set_fortification_start_date(std::make_shared<Date>(date));
}

void change_hq_attachment(Game& game, const MapPosition& member_at, const MapPosition* hq_at)
{
    Campaign& campaign = *game.campaign;
    const Unit& member = *campaign.unit_map.item(member_at.x, member_at.y);
    // Leaving the old list comes first, so that attaching again to the same HQ does not list the
    // tile twice. A null `hq_at` stops there and only detaches.
    game.clear_hq_attached_unit_list_of_old_unit_position(member_at, member.country_id);
    if (hq_at)
        dynamic_cast<Hq&>(*campaign.unit_map.item(hq_at->x, hq_at->y))
            .attached_unit_list.extend(std::make_shared<MapPosition>(member_at));
    // The range lists are rebuilt from the attachments, so this has to follow the list changes.
    if (campaign.axis_turn)
        UnitSupplyCalculations(game).calculate_axis_hq_attachment_range_lists();
    else
        UnitSupplyCalculations(game).calculate_allied_hq_attachment_range_lists();
}

void undo_unit_move(Game& game, const MapPosition& to, const MapPosition& from, bool three_d_units)
{
    const std::shared_ptr<Unit> unit = game.campaign->unit_map.item(to.x, to.y);
    // Taken off `to` before being placed on `from`; the shared pointer holds the unit in between.
    // No action points are given back here.
    remove_unit_and_clear_fog(game, to);
    place_unit_and_update_fog(game, unit, from);
    if (three_d_units) {
        auto* paratroops = dynamic_cast<Paratroops*>(unit.get());
        const int32_t k = nation_set_of(*game.campaign, *unit);
        // Only prepared paratroops of a nation set above 0 get their picture reset; other units
        // keep the one they have.
        if (paratroops && paratroops->prepared && k > 0) unit->set_index(unit_kind_picture(k, unit->id));
    }
    follow_unit_in_hq_lists(game, *unit, to, from);
}

} // namespace qvk
