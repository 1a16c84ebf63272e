// The computer's restrengthening: damaged units of the side take strength points back for MPP and a share
// of their experience; an experienced unit at full strength sometimes takes an elite point. Each
// restrengthening is a replay record, played at once.
#include <memory>
#include <string>

#include "ai/passes/pass_view.h"
#include "ai/passes/restrengthening.h"
#include "model/campaign.h"
#include "model/country.h"
#include "model/land_unit.h"
#include "model/replay_actions.h"
#include "model/replay_struct.h"
#include "model/resource.h"
#include "rules/game.h"
#include "rules/turn/checked_country.h"
#include "support/constant_texts.h"
#include "support/options.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"

namespace qvk {
namespace {

using R = ResourceIdConstants;
using U = UnitIdConstants;
// The public functions each pick a pass and end in consider_restrengthening, for one position or
// for every position restrengthen_units walks. It checks place and unit, tries normal points, then
// an elite point, and calls restrengthen_unit at most once. That function works out points and
// cost, plays the record and charges the unit's controller. The passes share state through the
// unit: its action points drop to zero, so a later pass refuses it, and whichever pass runs first
// has first claim on it.
constexpr int32_t restrengthening_record = ReplayAction::reinforcement;

// The passes, by their place in the turn; `single` is the one unit a protective pass reinforces where it stands.
enum class RestrengtheningPass { single, capitals, towns, land, land_special, naval };

// The pass's enumerator value is the index, so the table must keep the order of
// RestrengtheningPass and grow with it. The bracket stays open in the table to let the elite mark
// in: land gives "(3): " for normal points and "(3E): " for an elite one.
std::string pass_tag(int pass_index, bool elite)
{
    static const char* const tags[] = {"(S", "(1", "(2", "(3", "(4", "(5"};
    return std::string(tags[pass_index]) + (elite ? "E" : "") + "): ";
}

// The tests every restrengthening asks first: the place, a unit of the side with action points that may take
// points.
bool restrengthening_place_and_unit(Game& game, RestrengtheningPass pass, const MapPosition& p)
{
    const Campaign& campaign = *game.campaign;
    const Resource* resource = campaign.resource_map.item(p.x, p.y).get();
    switch (pass) {
    case RestrengtheningPass::capitals:
        if (!resource || resource->id != R::capital) return false;
        break;
    case RestrengtheningPass::towns:
        // Every resource id from village upwards counts here except the capital, which has its own
        // pass.
        if (!resource || resource->id < R::village || resource->id == R::capital) return false;
        break;
    case RestrengtheningPass::naval:
        if (!resource || resource->id != R::port) return false;
        break;
    // The single unit and both land passes accept any tile, with or without a resource.
    default: break;
    }
    const Unit* unit = campaign.unit_map.item(p.x, p.y).get();
    if (!unit) return false;
    const auto* land = dynamic_cast<const LandUnit*>(unit);
    // Outside the naval pass the unit must be a LandUnit, which also makes the dereference of
    // `land` in the last line valid. The naval pass returns before that line, since `land` may be
    // null there.
    if (pass != RestrengtheningPass::naval && !land) return false;
    if (!game.friendly_unit(*unit) || unit->action_points == 0) return false;
    if (pass == RestrengtheningPass::naval) return unit->id != U::transport && unit->id != U::amphibious_transport;
    return !land->unloaded;
}

// The caller must have made sure that a unit stands on the position and can take points of the
// chosen kind, since nothing is tested again here.
void restrengthen_unit(Game& rules, PassContext& context, PassView& view, RestrengtheningPass pass,
                       const MapPosition& p, bool elite)
{
    const std::shared_ptr<Unit> unit = rules.campaign->unit_map.item(p.x, p.y);
    const Fog seen = rules.campaign->ai_fog_of_war_map.item(p.x, p.y);
    if (!rules.options->fog_of_war || (seen != Fog::hidden && seen != Fog::spotted))
        view.pass_working_line(view.pass_text("#RESTRENGTHENING=") + pass_tag(int(pass), elite) +
                               (unit->name.empty() ? view.pass_text(unit_type_text_key(unit->id)) : unit->name));
    // Points and cost are worked out while the unit is untouched, before its experience falls and
    // the record is played.
    const int32_t points =
        elite ? rules.calculate_max_elite_reinforcement_points(p) : rules.calculate_max_reinforcement_points(p);
    const int32_t cost = elite ? rules.calculate_elite_reinforcement_cost(points, *unit)
                               : rules.calculate_reinforcement_cost(points, *unit);
    // Only normal points cost experience; an elite point leaves it as it is.
    if (!elite) unit->set_experience(unit->experience - rules.calculate_experience_point_loss(*unit, points));
    // Without action points the unit fails restrengthening_place_and_unit, so no later pass can
    // restrengthen it again until it gets new ones.
    unit->set_action_points(0);
    unit->set_strikes(0);

    auto record = std::make_shared<ReplayStruct>();
    record->make(std::make_shared<MapPosition>(p), nullptr, points, 0, restrengthening_record, 0, {}, nullptr, false,
                 false);
    context.replay_list.extend(record);
    view.pass_play();
    // The list is emptied after playing so that this record is not still there when the next
    // unit's is added.
    context.replay_list.wipe_out();

    // The controller pays, which need not be the country the unit belongs to.
    Country& controller = checked_country(*rules.campaign, unit->control_id);
    controller.set_mpp(controller.mpp - cost);
    view.pass_mpp_shown();
}

// Reinforces the unit on the position as the pass's rules allow, normally or as elite.
void consider_restrengthening(Game& rules, PassContext& context, PassView& view, RestrengtheningPass pass,
                              const MapPosition& p)
{
    const Campaign& campaign = *rules.campaign;
    // This result must be tested before the lambdas below are called: capital_untroubled and
    // weak_enough dereference the unit on the position without a null test.
    const bool place_and_unit = restrengthening_place_and_unit(rules, pass, p);
    const auto threatened = [&] {
        return rules.sorted_threatened_city_by_land_list.has(p) || rules.sorted_threatened_city_by_air_list.has(p) ||
               rules.sorted_threatened_city_by_naval_list.has(p) ||
               rules.adjacent_units(1, p, TypeIdConstants::land, TypeIdConstants::land, true, true) ||
               rules.adjacent_units(1, p, TypeIdConstants::land, TypeIdConstants::water, true, true);
    };
    // A country whose main capital is under threat by land or air spends nothing on units in ports.
    const auto capital_untroubled = [&] {
        const Country& controller = checked_country(campaign, campaign.unit_map.item(p.x, p.y)->control_id);
        // A controller without a capital counts as troubled, so its units in ports get nothing.
        if (controller.capitals_list.is_empty() || !controller.capitals_list.first()) return false;
        const MapPosition& capital = *controller.capitals_list.first();
        return !rules.sorted_threatened_city_by_land_list.has(capital) &&
               !rules.sorted_threatened_city_by_air_list.has(capital);
    };
    // A badly weakened unit is always worth it; one less weakened only by the luck of the draws.
    const auto weak_enough = [&] {
        const Unit& unit = *campaign.unit_map.item(p.x, p.y);
        const int32_t s = unit.strength;
        // Strength 5 or less passes without a draw. At strength 7 an HQ or a unit from tank group
        // to strategic bomber passes on a first draw of 2 or 3 (7 <= 10 - 3); failing that it gets
        // the second draw like the others, where only a 3 helps. Strength 9 never passes, as even
        // a draw of 2 leaves the limit at 8.
        if (s <= 5) return true;
        const bool expensive = unit.id == U::hq || (unit.id >= U::tank_group && unit.id <= U::strategic_bombers);
        if (expensive && s <= 10 - rules.random_integer(2, 4)) return true;
        return s <= 10 - rules.random_integer(3, 5);
    };

    // Kept apart from `normal` because the elite rule below must know whether the unit could have
    // taken normal points, even when the pass then decided against it.
    const bool normal_may =
        campaign.reinforcement && place_and_unit && rules.calculate_max_reinforcement_points(p) != 0;
    bool normal = normal_may;
    if (normal) {
        switch (pass) {
        case RestrengtheningPass::towns: normal = threatened(); break;
        case RestrengtheningPass::land: normal = weak_enough(); break;
        case RestrengtheningPass::naval: normal = capital_untroubled() && rules.random_boolean(50); break;
        // Units in capitals, the single unit and those of the special land pass take their points
        // without a further condition.
        default: break;
        }
    }
    if (normal) {
        restrengthen_unit(rules, context, view, pass, p, false);
        return;
    }
    // No elite point for the single unit, nor for a unit of (3) that could take normal points but was not
    // weak enough.
    if (pass == RestrengtheningPass::single || (pass == RestrengtheningPass::land && normal_may)) return;

    // The order matters: the value test dereferences the unit, which is known to exist only once
    // place_and_unit holds.
    bool elite = campaign.elite_reinforcement && place_and_unit &&
                 rules.calculate_max_elite_reinforcement_points(p) != 0 &&
                 rules.calculate_max_elite_reinforcement_value(*campaign.unit_map.item(p.x, p.y)) != 0;
    if (elite) {
        switch (pass) {
        case RestrengtheningPass::capitals:
        case RestrengtheningPass::land: elite = rules.random_boolean(10); break;
        case RestrengtheningPass::towns: elite = threatened() && rules.random_boolean(10); break;
        case RestrengtheningPass::naval:
            // Both draws must succeed with the capital untroubled in between, so an elite point in
            // port is rarer than in the other passes that draw.
            elite = rules.random_boolean(10) && capital_untroubled() && rules.random_boolean(50);
            break;
        // Only the special land pass gets here, and it takes the elite point without a draw.
        default: break;
        }
    }
    if (elite) restrengthen_unit(rules, context, view, pass, p, true);
}

void restrengthen_units(Game& game, PassContext& context, PassView& view, RestrengtheningPass pass)
{
    view.pass_working_line(view.pass_text("#THINKING=") + "...");
    if (pass == RestrengtheningPass::land || pass == RestrengtheningPass::land_special) {
        // The walk uses a copy, so a change to the game's list during a restrengthening cannot
        // disturb the loop.
        const PositionValueList positions = game.sorted_defensive_land_unit_list;
        for (const MapPosition& p : positions)
            consider_restrengthening(game, context, view, pass, MapPosition(p.x, p.y));
        return;
    }
    // The other passes visit the whole map and leave it to restrengthening_place_and_unit to drop
    // the tiles that are not theirs.
    for (int32_t x = 0; x < game.map_width; ++x)
        for (int32_t y = 0; y < game.map_height; ++y)
            consider_restrengthening(game, context, view, pass, MapPosition(x, y));
}

} // namespace

void animate_restrengthening_of_units_in_capitals(Game& game, PassContext& context, PassView& view)
{
    restrengthen_units(game, context, view, RestrengtheningPass::capitals);
}

void animate_restrengthening_of_units_in_cities_and_fortifications(Game& game, PassContext& context, PassView& view)
{
    restrengthen_units(game, context, view, RestrengtheningPass::towns);
}

// Only units in the game's sorted defensive list are considered, so that list must be filled
// beforehand.
void animate_restrengthening_of_land_units(Game& game, PassContext& context, PassView& view)
{
    restrengthen_units(game, context, view, RestrengtheningPass::land);
}

// Walks the same list as the pass above but asks for no weakness, so it reaches the units that
// pass left out as too strong.
void animate_restrengthening_of_land_units_special(Game& game, PassContext& context, PassView& view)
{
    restrengthen_units(game, context, view, RestrengtheningPass::land_special);
}

void animate_restrengthening_of_naval_units(Game& game, PassContext& context, PassView& view)
{
    restrengthen_units(game, context, view, RestrengtheningPass::naval);
}

// Bypasses the walk and its opening text. It does nothing when the position has no suitable land
// unit, and it never gives an elite point.
void animate_restrengthening_of_unit(Game& game, PassContext& context, PassView& view, const MapPosition& position)
{
    consider_restrengthening(game, context, view, RestrengtheningPass::single, position);
}

} // namespace qvk
