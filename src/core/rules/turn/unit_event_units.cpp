// The units a unit event brings: each made from the template of its country's picture row and kind, given
// the event unit's name, strength and experience, its country's combat values and price, and put at or near
// the event's position.
#include "rules/turn/unit_event_units.h"

#include "events/unit_event.h"
#include "model/campaign.h"
#include "model/combat_summaries.h"
#include "model/combat_target_struct.h"
#include "model/hq_struct.h"
#include "model/land_unit.h"
#include "model/resource.h"
#include "model/unit_build_struct.h"
#include "rules/commits/placement_commit.h"
#include "rules/engine/unit_prices.h"
#include "rules/engine/what_if.h"
#include "rules/game.h"
#include "rules/turn/checked_country.h"
#include "rules/turn/unit_levels.h"
#include "support/country_ids.h"
#include "support/failure.h"
#include "support/political_alignments.h"
#include "support/stored_graph.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"
#include "support/unit_pictures.h"

namespace qvk {

namespace {

using U = UnitIdConstants;

// Used by event_unit_position for units that are not land units; land units go by their
// operational list instead.
constexpr int32_t naval_search_range = 5;

} // namespace

// Picks a picture number from the row and the kind's slot, then copies the template stored under
// that number. The trial unit of unit_event_has_room is made here too, so nothing in this step may
// touch the map or the country's lists.
std::shared_ptr<Unit> unit_from_template(const Game& game, int32_t kind, int32_t country_id)
{
    const Country& country = checked_country(*game.campaign, country_id);
    // The row of a major's own pictures, or of the minors of its side.
    const int32_t row = is_major_country_id(country_id)
                            ? country_id
                            : (country.alignment == PoliticalAlignmentConstants::allied ? 7 : 8);
    // A minor of any alignment but allied, a neutral one included, reads row 8.
    const int32_t picture = unit_picture(row, unit_kind_slot(kind));
    const auto& templates = game.unit_sprite_data_list;
    // Checked before i_th, so a missing list or a number outside it ends in a Failure that names
    // the picture and the kind.
    if (!templates || !templates->valid_index(picture))
        throw Failure("no unit template " + std::to_string(picture) + " for a unit of kind " + std::to_string(kind));
    // The copy has to be deep: callers go on to change name, strength, cost and picture index, and
    // on a shared object those changes would pass to every later unit of this template.
    auto unit = std::dynamic_pointer_cast<Unit>(deep_copy(templates->i_th(picture)));
    if (!unit) throw Failure("the unit template " + std::to_string(picture) + " is no unit");
    unit->set_country_id(country_id);
    // Control goes to the country's parent, which need not be the country itself.
    unit->set_control_id(country.parent_id);
    return unit;
}

// Country and kind are read from the unit, so both must be set before the call.
void give_template_values(const Game& game, Unit& unit)
{
    const Country& country = checked_country(*game.campaign, unit.country_id);
    // Campaign morale is kept at ten times the unit's scale: 70 there gives about 7 here.
    unit.set_morale(float(game.campaign->morale->initial_morale) * 0.1f);
    // The unit gets its own copy, so the summary update below does not write into the country's
    // table.
    auto values = deep_copy(country.combat_target_info.item(unit.id));
    update_summary_values(unit, *values);
    unit.set_combat_target_info(values);
    unit.set_cost(country.unit_build_info->cost_array.item(unit.id));
}

// The name is settled first, since an HQ's rating comes with it and the price depends on the
// rating. The unit is returned unplaced; the caller finds its position and may still drop it.
std::shared_ptr<Unit> new_unit_of_event(Game& game, const UnitEvent& event, const Unit& model)
{
    const Country& k = checked_country(*game.campaign, event.country_id);
    const UnitBuildStruct& build = *k.unit_build_info;
    const std::shared_ptr<Unit> unit = unit_from_template(game, model.id, event.country_id);
    // Null for every other kind, so the later tests of hq stand for the kind as well.
    auto* hq = unit->id == U::hq ? dynamic_cast<LandUnit*>(unit.get()) : nullptr;

    // Names are compared within one country and one kind only.
    auto in_use = [&](const std::string& name) { return game.has_unit_name(unit->country_id, unit->id, name); };
    if (!model.name.empty() && !in_use(model.name)) {
        unit->set_name(model.name);
        if (hq && game.build_list_has_unit_name(unit->country_id, U::hq, model.name))
            hq->set_hq_rating(game.build_list_hq_rating(unit->country_id, U::hq, model.name));
    } else if (hq) {
        // The first free name in list order wins, and its rating comes with it: with the first
        // entry in use, the second gives both. A name already on the template stops the loop at
        // once.
        for (const std::shared_ptr<HqStruct>& entry : build.hq_list) {
            if (!unit->name.empty()) break;
            if (!in_use(entry->name)) {
                unit->set_name(entry->name);
                hq->set_hq_rating(entry->rating);
            }
        }
    } else if (build.name_array.valid_index(unit->id)) {
        for (const std::string& name : build.name_array.item(unit->id)) {
            if (!unit->name.empty()) break;
            if (!in_use(name)) unit->set_name(name);
        }
    }
    // "Alpha*" becomes "Alpha". The shortened name was not tested above, so it is looked up again,
    // and a unit whose name is taken goes unnamed.
    if (unit->name.find('*') != std::string::npos) unit->name.pop_back();
    if (in_use(unit->name)) unit->set_name("");

    unit->set_strength(model.strength);
    unit->set_experience(model.experience);
    give_template_values(game, *unit);
    // Kept before the HQ price replaces it, because the research update below is handed the plain
    // price.
    const int32_t base_cost = unit->cost;
    if (hq) {
        // A rating still at 0 counts as 3, and must be set before hq_price reads it.
        if (hq->hq_rating == 0) hq->set_hq_rating(3);
        unit->set_cost(hq_price(unit->cost, hq->hq_rating));
    }
    if (event.full_research) {
        set_unit_levels(game, *unit);
        game.set_updated_unit_research_values(*unit, false, false, base_cost);
    }
    // Has to follow the research step, which may change level_1: at level 2 the picture lies two
    // after the template's.
    if (picture_follows_first_level(unit->id)) unit->index += unit->level_1;
    if (game.options->soft_build_limits) {
        // The 1 added below stands for the new unit: with a limit of 4 and 4 units present it
        // exceeds by 1, with 6 present by 3.
        const int32_t count = game.number_of_unit_type(unit->country_id, unit->id);
        const int32_t limit = build.limit_array.item(unit->id);
        if (limit <= count) unit->set_exceeded_builds(count - limit + 1);
    }
    return unit;
}

std::shared_ptr<MapPosition> event_unit_position(Game& game, const UnitEvent& event, const std::shared_ptr<Unit>& unit,
                                                 EventOperateList operate_list)
{
    if (!event.map_position) throw Failure("a unit event has no position");
    const MapPosition m = *event.map_position;
    Campaign& campaign = *game.campaign;
    const auto& resource = campaign.resource_map.item(m.x, m.y);
    // A missing resource counts as one of strength 0: the units look for a place.
    if (!game.has_unit(m) && resource && resource->resource_strength() >= event_position_strong_resource)
        return std::make_shared<MapPosition>(m);
    if (unit->type_id == TypeIdConstants::land) {
        // The search is made as if the unit stood on the position, with the fog value it would have there:
        // it leaves no trace on the map.
        WhatIf placed(game);
        placed.put_unit(unit, m);
        placed.put_fog(fog_value_of_placed_unit(game, *unit, m), m);
        const PositionValueList destinations = operate_list == EventOperateList::scripted
                                                   ? game.calculate_unit_event_operate_list(m)
                                                   : game.calculate_unit_operate_list(m);
        if (destinations.is_empty()) return nullptr;
        return std::make_shared<MapPosition>(destinations.first());
    }
    for (const MapPosition& p :
         game.calculate_range_list_from_position(m, naval_search_range, TypeIdConstants::water, true))
        if (!game.has_unit(p)) return std::make_shared<MapPosition>(p);
    return nullptr;
}

} // namespace qvk
