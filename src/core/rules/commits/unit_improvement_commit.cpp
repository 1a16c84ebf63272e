/*
 * Applies strength purchases, level changes and renamings to units and resources. Upgrades work in
 * two stages: levels are stepped on a copy, which can be dropped without a trace on the map, and a
 * commit then puts that copy on the tile and charges the payer. Renaming relies on the caller
 * having asked first whether the name is free, because the write itself does not refuse a name in
 * use.
 */
#include "rules/commits/unit_improvement_commit.h"

#include "model/campaign.h"
#include "model/resource.h"
#include "model/unit.h"
#include "rules/commits/placement_commit.h"
#include "rules/game.h"
#include "support/unit_ids.h"
#include "support/unit_pictures.h"

namespace qvk {

namespace {

using U = UnitIdConstants;

bool is_transport_unit(const Unit& unit) { return unit.id == U::transport || unit.id == U::amphibious_transport; }

// Transports are counted by their cargo in the name queries of the rules; a transport's own name is
// compared among the country's transports of its kind.
bool other_transport_bears_name(const Campaign& campaign, const Unit& self, const std::string& name)
{
    // Walks the whole unit map and leaves out the unit itself by address, so its own current name
    // is no clash.
    const Map<std::shared_ptr<Unit>>& units = campaign.unit_map;
    for (int32_t y = 0; y < units.height(); ++y)
        for (int32_t x = 0; x < units.width(); ++x) {
            const Unit* unit = units.item(x, y).get();
            if (unit && unit != &self && unit->country_id == self.country_id && unit->id == self.id &&
                unit->name == name)
                return true;
        }
    return false;
}

} // namespace

void reinforce_unit(Unit& unit, int32_t points, float experience)
{
    unit.set_experience(experience);
    unit.set_strength(unit.strength + points);
}

void pay_for_reinforcement(Game& game, Unit& unit, int32_t price)
{
    unit.set_action_points(0);
    unit.set_strikes(0);
    Country& controller = *game.campaign->country_array.item(unit.control_id);
    controller.set_mpp(controller.mpp - price);
}

void step_upgrade_level(Game& game, Unit& copy, int32_t k, int32_t level, bool up, int32_t base_cost)
{
    // Any `k` other than 1 or 2 lands on the third level.
    if (k == 1)
        copy.set_level_1(level);
    else if (k == 2)
        copy.set_level_2(level);
    else
        copy.set_level_3(level);
    // The picture moves one place per call whatever the level difference, so levels have to be
    // changed one at a time: going from 1 to 3 in one call would leave the picture one step
    // behind.
    if (k == 1 && picture_follows_first_level(copy.id)) copy.set_index(copy.index + (up ? 1 : -1));
    // Runs after the level is written, so that the values are worked out from the new level.
    game.set_updated_unit_research_values(copy, false, false, base_cost);
}

void step_upgrade_level(Resource& copy, int32_t level) { copy.set_resource_level(level); }

void commit_unit_upgrade(Game& game, const std::shared_ptr<Unit>& copy, const MapPosition& at, Country& payer,
                         int32_t cost)
{
    // Set on the copy before it is placed, so the unit that appears on the map is already spent.
    copy->set_action_points(0);
    copy->set_strikes(0);
    place_unit_and_update_fog(game, copy, at);
    payer.set_mpp(payer.mpp - cost);
}

void commit_resource_upgrade(Game& game, const std::shared_ptr<Resource>& copy, const MapPosition& at, Country& payer,
                             int32_t cost)
{
    // The map now shares the copy with the caller; later changes through that pointer change the
    // live resource.
    game.campaign->resource_map.put(copy, at.x, at.y);
    payer.set_mpp(payer.mpp - cost);
}

bool unit_name_free(const Game& game, const Unit& unit, const std::string& name)
{
    // The unit's own name has to pass before the searches, since its own build list entry would
    // otherwise report it as taken.
    if (name == unit.name || name.empty()) return true;
    const bool borne = is_transport_unit(unit) ? other_transport_bears_name(*game.campaign, unit, name)
                                               : game.has_unit_name(unit.country_id, unit.id, name);
    return !borne && !game.build_list_has_unit_name(unit.country_id, unit.id, name);
}

void rename_unit(Game& game, Unit& unit, const std::string& name)
{
    // Copied, because the list is searched by the old name and set_name overwrites it at the end.
    const std::string old_name = unit.name;
    const int32_t country = unit.country_id, kind = unit.id;
    // From "A" to "B", a listed "A" becomes "B"; from "A" to nothing, it is removed. If the old
    // name is empty or unlisted, "B" is added unless already there.
    if (!old_name.empty() && game.build_list_has_unit_name(country, kind, old_name)) {
        if (name.empty())
            game.remove_build_list_name(country, kind, old_name);
        else
            game.replace_build_list_name(country, kind, old_name, name);
    } else if (!name.empty() && !game.build_list_has_unit_name(country, kind, name)) {
        game.add_build_list_name(country, kind, name);
    }
    unit.set_name(name);
}

} // namespace qvk
