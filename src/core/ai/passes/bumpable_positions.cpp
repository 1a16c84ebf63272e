// Whether the unit on a position could hand it over: a garrison to a corps, a special unit on a town to one
// of the side's fighting land units. The searches take the standing unit off the map so that its tile counts
// as free, and always put it back.
#include <array>

#include "ai/passes/protective_choices.h"
#include "model/campaign.h"
#include "model/land_unit.h"
#include "model/tile.h"
#include "rules/engine/unit_off_its_tile.h"
#include "rules/game.h"
#include "support/resource_ids.h"
#include "support/unit_ids.h"

namespace qvk {

namespace {

using U = UnitIdConstants;
using R = ResourceIdConstants;

// A unit standing on one of these must stay while the enemy's land forces could reach it.
constexpr std::array<int32_t, 5> towns_and_works{R::village, R::city, R::capital, R::fortification, R::fortress};

} // namespace

bool ProtectiveMovement::bumpable_land_garrison_position(const MapPosition& garrison_position, int32_t plan_country,
                                                         bool operational_allowed)
{
    view.pass_working_line(view.pass_text("#THINKING=") + "...");
    const MapPosition p(garrison_position.x, garrison_position.y);
    auto garrison = land_unit_at(p);
    if (!game.friendly_tile(game.tile_at(p)) || !garrison || garrison->action_points == 0) return false;
    const UnitOffItsTile aside(game, p);
    const bool at_war = tile_owner_at_war(p);

    // Searches 1 and 2 take only the plan's own country, 3 and 4 any country of the side.
    bool found = false;
    for (const bool own_country_only : {true, false})
        for (const bool by_rail : {false, true}) {
            if (found || (by_rail && !operational_allowed)) continue;
            auto eligible = [&](const LandUnit& unit, const MapPosition& q) {
                return unit.action_points != 0 && unit.strength >= 5 &&
                       (!own_country_only || unit.country_id == plan_country) && plan_spares_unit(q) &&
                       !guard_must_stay(q, towns_and_works);
            };
            found = replacement_offered(p, U::corps, at_war, by_rail, eligible);
        }
    return found;
}

bool ProtectiveMovement::bumpable_special_unit_position(const MapPosition& position, bool operational_allowed)
{
    view.pass_working_line(view.pass_text("#THINKING=") + "...");
    const MapPosition p(position.x, position.y);
    auto standing = land_unit_at(p);
    if (!game.friendly_tile(game.tile_at(p)) || !standing || standing->action_points == 0) return false;
    const std::tuple<int32_t, int32_t, bool> key{p.x, p.y, operational_allowed};
    if (keeps_replacements)
        if (const auto kept = kept_replacements.find(key); kept != kept_replacements.end()) {
            if (kept->second.movement) context.unit_movement_list = *kept->second.movement;
            if (kept->second.operate) context.unit_operate_list = *kept->second.operate;
            return kept->second.found;
        }
    movement_list_written = operate_list_written = false;
    const UnitOffItsTile aside(game, p);
    const bool at_war = tile_owner_at_war(p);

    auto eligible = [&](const LandUnit& unit, const MapPosition& q) {
        return unit.action_points != 0 && unit.strength >= 5 && !busy_unit(unit) && plan_spares_unit(q) &&
               !guard_must_stay(q, towns_and_works);
    };
    // Every fighting kind by road first; by rail only when none can walk in.
    bool found = false;
    for (const bool by_rail : {false, true})
        for (int32_t kind = U::corps; kind <= U::paratroops; ++kind) {
            if (found || (by_rail && !operational_allowed)) continue;
            found = replacement_offered(p, kind, at_war, by_rail, eligible);
        }
    if (keeps_replacements) {
        KeptReplacement& kept = kept_replacements[key];
        kept.found = found;
        if (movement_list_written) kept.movement = context.unit_movement_list;
        if (operate_list_written) kept.operate = context.unit_operate_list;
    }
    return found;
}

bool bumpable_land_garrison_position(Game& game, PassContext& context, PassView& view,
                                     const MapPosition& garrison_position, int32_t plan_country,
                                     bool operational_allowed)
{
    return ProtectiveMovement(game, context, view)
        .bumpable_land_garrison_position(garrison_position, plan_country, operational_allowed);
}

bool bumpable_special_unit_position(Game& game, PassContext& context, PassView& view, const MapPosition& position,
                                    bool operational_allowed)
{
    return ProtectiveMovement(game, context, view).bumpable_special_unit_position(position, operational_allowed);
}

} // namespace qvk
