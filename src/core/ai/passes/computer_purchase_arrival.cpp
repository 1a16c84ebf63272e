// The units of the computer's production lists whose date has come enter the map: each on a tile of its
// placement list, chosen near a goal of its country's plans, for a ship near the sea where it is most needed,
// and away from danger. Each arrival is a replay record, played at once.
#include <array>
#include <memory>
#include <string>

#include "ai/passes/computer_purchases.h"
#include "ai/passes/pass_view.h"
#include "events/plan_event.h"
#include "model/campaign.h"
#include "model/country.h"
#include "model/morale.h"
#include "model/production_struct.h"
#include "model/replay_actions.h"
#include "model/replay_struct.h"
#include "model/resource.h"
#include "model/unit_picture_numbers.h"
#include "rules/game.h"
#include "rules/turn/checked_country.h"
#include "support/constant_texts.h"
#include "support/country_ids.h"
#include "support/political_alignments.h"
#include "support/resource_ids.h"
#include "support/stored_graph.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"

namespace qvk {
namespace {

using U = UnitIdConstants;

constexpr int32_t arrival_record = ReplayAction::unit_placement;
constexpr int32_t highest_counted_sea_area = 100;
// How a desired position was found, as the working line shows it.
struct PlacementTag {
    static constexpr int32_t garrison = 0;
    static constexpr int32_t defensive = 1;
    static constexpr int32_t offensive = 2;
    static constexpr int32_t submarine = 4;
    static constexpr int32_t naval = 6;
    static constexpr int32_t first_tile = 7;
};
constexpr int32_t garrison_plan = 0;
constexpr int32_t offensive_plan = 8;
constexpr int32_t defensive_plan = 9;
// How far from a port a submarine looks for an enemy ship to hunt.
constexpr int32_t submarine_hunting_range = 15;

bool listed(const PositionList& list, const MapPosition& p)
{
    for (const auto& q : list)
        if (q && *q == p) return true;
    return false;
}

// The position the country's plans want the unit at.
std::shared_ptr<MapPosition> planned_purchase_position(Game& rules, const PositionList& placements, const Unit& unit,
                                                       int32_t& tag)
{
    const Campaign& campaign = *rules.campaign;

    // A goal of one of its country's Garrison plans among its placement tiles.
    for (const auto& plan : campaign.plan_event_list) {
        if (!plan || plan->country_id != unit.country_id || plan->id != garrison_plan) continue;
        for (const auto& goal : plan->goal_position_list)
            if (goal && listed(placements, *goal)) {
                tag = PlacementTag::garrison;
                return std::make_shared<MapPosition>(*goal);
            }
    }
    // The first goal of a Defensive plan, the smallest first, else of an Offensive plan, the largest first,
    // on ground of the unit's kind.
    const auto sorted = rules.sorted_plan_list_by_size(campaign.plan_event_list);
    const auto goal_on_own_ground = [&](const PlanEvent& plan, int32_t id) -> std::shared_ptr<MapPosition> {
        if (plan.country_id != unit.country_id || plan.id != id || plan.goal_position_list.is_empty()) return nullptr;
        const auto& goal = plan.goal_position_list.first();
        if (!goal || rules.tile_at(*goal).type_id != unit.type_id) return nullptr;
        return std::make_shared<MapPosition>(*goal);
    };
    for (int32_t i = sorted.count(); i >= 1; --i)
        if (auto goal = goal_on_own_ground(*sorted.i_th(i), defensive_plan)) {
            tag = PlacementTag::defensive;
            return goal;
        }
    for (int32_t i = 1; i <= sorted.count(); ++i)
        if (auto goal = goal_on_own_ground(*sorted.i_th(i), offensive_plan)) {
            tag = PlacementTag::offensive;
            return goal;
        }
    return nullptr;
}

std::shared_ptr<MapPosition> desired_purchase_position(Game& rules, const PositionList& placements, const Unit& unit,
                                                       int32_t& tag)
{
    const Campaign& campaign = *rules.campaign;
    std::shared_ptr<MapPosition> planned = planned_purchase_position(rules, placements, unit, tag);
    if (unit.type_id != TypeIdConstants::water) return planned;
    // The sea with the highest enemy ratio is worked out for every warship, planned for or not: its
    // renumbering of the naval connection map stands for what follows.
    const int32_t zone = seazone_with_the_highest_enemy_unit_ratio(rules);
    if (planned) return planned;

    const auto port_out_of_danger = [&](const MapPosition& p) {
        const Resource* r = campaign.resource_map.item(p.x, p.y).get();
        return r && r->id == ResourceIdConstants::port && !rules.sorted_threatened_port_by_land_list.has(p) &&
               !rules.sorted_threatened_port_by_air_list.has(p) && !rules.sorted_threatened_port_by_naval_list.has(p);
    };
    if (unit.id == U::sub) {
        // A port on the sea where the enemy outnumbers the side, with an enemy ship of that sea to hunt.
        if (zone == -1) return nullptr;
        for (const auto& p : placements) {
            if (!port_out_of_danger(*p) || rules.naval_connection_map.item(p->x, p->y) != zone) continue;
            const auto prey = rules.calculate_nearest_naval_unit_position(
                *p, unit.country_id, rules.unit_position_list(),
                {.connected = true, .enemy = true, .at_war = true, .straight_distance = true}, submarine_hunting_range);
            if (prey && rules.calculate_distance_between_naval_positions(*p, *prey) < 1000.0f) {
                tag = PlacementTag::submarine;
                return std::make_shared<MapPosition>(*p);
            }
        }
        return nullptr;
    }
    for (const auto& p : placements)
        if (port_out_of_danger(*p)) {
            tag = PlacementTag::naval;
            return std::make_shared<MapPosition>(*p);
        }
    return nullptr;
}

// Places the due unit of a production entry; false when it has nowhere to go.
bool place_arrived_unit(Game& rules, PassContext& context, PassView& view, const Country& country,
                        const std::shared_ptr<Unit>& unit)
{
    Campaign& campaign = *rules.campaign;
    PositionList& unit_purchase_placement_list = context.unit_purchase_placement_list;
    unit->set_control_id(country.parent_id);
    unit->set_index(qvk::unit_picture_number(*unit, campaign));
    unit->set_morale(float(campaign.morale->initial_morale) * 0.1f);
    unit_purchase_placement_list = rules.calculate_unit_purchase_placement_list(*unit);
    if (unit_purchase_placement_list.is_empty()) return false;

    int32_t tag = PlacementTag::first_tile;
    std::shared_ptr<MapPosition> placed;
    if (const auto desired = desired_purchase_position(rules, unit_purchase_placement_list, *unit, tag))
        placed = rules.calculate_placement_position_nearest_desired_purchase_position(*unit, *desired,
                                                                                      unit_purchase_placement_list);
    if (!placed) {
        tag = PlacementTag::first_tile;
        placed = std::make_shared<MapPosition>(*unit_purchase_placement_list.first());
    }

    if (!rules.options->fog_of_war || campaign.ai_fog_of_war_map.item(placed->x, placed->y) == Fog::full_view)
        view.pass_working_line(
            view.pass_text("#PURCHASING=") + "/" + view.pass_text("#PLACEMENT=") + "(" + std::to_string(tag) +
            "): " + (unit->name.empty() ? view.pass_text(unit_type_text_key(unit->id)) : unit->name));
    auto record = std::make_shared<ReplayStruct>();
    record->make(placed, nullptr, 0, 0, arrival_record, 0, {}, deep_copy(unit), false, false);
    context.replay_list.extend(record);
    view.pass_play();
    context.replay_list.wipe_out();
    return true;
}

} // namespace

int32_t seazone_with_the_highest_enemy_unit_ratio(Game& rules)
{
    rules.calculate_naval_connection_map(true);
    std::array<int32_t, highest_counted_sea_area + 1> own{}, enemy{};
    for (int32_t y = 0; y < rules.map_height; ++y)
        for (int32_t x = 0; x < rules.map_width; ++x) {
            const Unit* unit = rules.campaign->unit_map.item(x, y).get();
            const int32_t zone = rules.naval_connection_map.item(x, y);
            if (!unit || unit->type_id != TypeIdConstants::water || zone < 0 || zone > highest_counted_sea_area)
                continue;
            ++(rules.friendly_unit(*unit) ? own : enemy)[size_t(zone)];
        }
    int32_t best = 0, result = -1;
    for (int32_t zone = 0; zone <= highest_counted_sea_area; ++zone) {
        const int32_t surplus = enemy[size_t(zone)] - own[size_t(zone)];
        if (surplus > best) {
            best = surplus;
            result = zone;
        }
    }
    return result;
}

void place_units_whose_date_has_come(Game& game, PassContext& context, PassView& view)
{
    Campaign& campaign = *game.campaign;
    const Alignment side = campaign.axis_turn ? PoliticalAlignmentConstants::axis : PoliticalAlignmentConstants::allied;
    for (int32_t id = 1; id <= CountryIdConstants::highest_id; ++id) {
        Country& country = checked_country(campaign, id);
        const bool standing = !country.surrendered && !country.annexed;
        const bool takes_part =
            country.alignment == side && standing &&
            ((is_major_country_id(id) && country.alignment != PoliticalAlignmentConstants::neutral) ||
             (is_minor_country_id(id) && country.activation == Country::at_war));
        if (!takes_part) continue;
        int32_t i = 1;
        while (i <= country.production_list.count()) {
            const std::shared_ptr<ProductionStruct> entry = country.production_list.i_th(i);
            const bool placed =
                !(campaign.date < entry->date) && place_arrived_unit(game, context, view, country, entry->unit);
            view.pass_wait(300);
            if (placed)
                country.production_list.remove_i_th(i);
            else
                ++i;
        }
    }
}

} // namespace qvk
