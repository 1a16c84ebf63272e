// The computer's unit upgrades: each pass visits its units, takes those it accepts, draws which of their
// three research levels to raise, and raises it for the price of the step.
#include <string>

#include "ai/passes/pass_view.h"
#include "ai/passes/upgrades.h"
#include "events/plan_event.h"
#include "model/campaign.h"
#include "model/country.h"
#include "model/land_unit.h"
#include "model/research.h"
#include "model/resource.h"
#include "model/unit_kinds.h"
#include "model/unit_research_slots.h"
#include "model/weather.h"
#include "rules/commits/placement_commit.h"
#include "rules/game.h"
#include "rules/turn/checked_country.h"
#include "support/constant_texts.h"
#include "support/country_ids.h"
#include "support/failure.h"
#include "support/fog_states.h"
#include "support/months_and_seasons.h"
#include "support/resource_ids.h"
#include "support/rounding.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"
#include "support/unit_pictures.h"
#include "support/weather_states.h"

namespace qvk {
namespace {

using U = UnitIdConstants;

// A range test on the id, both ends included, so the outcome rests on the numeric order of the
// unit id constants: renumbering them changes which units the land passes accept.
bool is_land_pass_type(int32_t id) { return id >= U::corps && id <= U::strategic_bombers; }

// Any k other than 1 or 2 gives the third level, so callers must keep k within 1 to 3. The pointer
// leads into the unit itself, and writing through it changes the unit.
int* level_of(Unit& unit, int32_t k) { return k == 1 ? &unit.level_1 : k == 2 ? &unit.level_2 : &unit.level_3; }

// The chance the weather or the season gives a land unit of being upgraded: a zone under rain or fog, then
// the season, each roll made only when the one before failed.
bool weather_or_season_chance(Game& rules, const MapPosition& p)
{
    const Campaign& campaign = *rules.campaign;
    const int32_t zone = campaign.weather_map.item(p.x, p.y);
    // The list is tested for being empty and the index for being valid before i_th reads the zone.
    // The roll stands last, so a random number is drawn here only for a zone in mud.
    if (!campaign.weather_zone_list.is_empty() && zone != no_weather_zone &&
        campaign.weather_zone_list.valid_index(zone) &&
        campaign.weather_zone_list.i_th(zone)->primary == GroundState::mud && rules.random_boolean(25))
        return true;
    // A failed mud roll still leaves the season's roll: a unit in a muddy zone in winter is drawn
    // for twice, with 25 each time, while one on dry ground in summer is drawn for once, with 10.
    switch (campaign.season) {
    case Season::summer: return rules.random_boolean(10);
    case Season::spring: return rules.random_boolean(20);
    case Season::fall: return rules.random_boolean(20);
    case Season::winter: return rules.random_boolean(25);
    default: return false;
    }
}

} // namespace

// Works out all three steps without changing the unit. Two countries may be involved: the one
// named by upgrade_research_country sets how far a level can rise, while the unit's own country
// supplies the base cost, the price factors and the stock that must cover the step.
Array<int32_t> upgrade_helper(const Game& game, const Unit& unit)
{
    return guarded_engine("upgrade_helper", [&] {
        Array<int32_t> prices(1, 3);
        const Country& own = checked_country(*game.campaign, unit.country_id);
        const Research& levels = *checked_country(*game.campaign, game.upgrade_research_country(unit)).research;
        const int32_t base = own.unit_build_info->cost_array.item(unit.id);
        const int32_t before = unit.cost;
        const int unit_levels[3] = {unit.level_1, unit.level_2, unit.level_3};
        for (int32_t k = 1; k <= 3; ++k) {
            const ResearchSlot* slot = unit_research_slot(unit.id, k);
            // A level is passed over when the unit kind has no research slot for it or when it
            // already equals the researched level. Its item then keeps the 0 that callers read as
            // not available.
            if (!slot || unit_levels[k - 1] == levels.level_array.item(slot->area)) continue;
            const int32_t price =
                unit_level_price(base, own.research->upgrade_list.i_th(unit.id).item(k), own.research->relative_cost);
            // A free first level is no step at all; the others may be free.
            if (k == 1 && price == 0) continue;
            // The item is the whole new cost, not the price of the step. With a present cost of
            // 100 and a price of 12 it becomes 112, and a free second or third level gives 100,
            // which still differs from 0. With only 10 in stock the step of 12 is left at 0.
            if (price <= own.mpp) prices.put(before + price, k);
        }
        return prices;
    });
}

namespace {

// One upgrade pass of the side to move: (1) land units and air fleets when the weather or the season gives a
// chance, (2) those of a major holding more than twice its income, (3) warships in port, (4) those of a major
// holding more than twice its income.
enum class UpgradePass { land, land_special, naval, naval_special };

// Runs one pass over the map or the land unit list: the loop finds units, a candidate test accepts
// or refuses each, and upgrade_unit changes the accepted one at once. Later units in the same pass
// are therefore judged against the stock that earlier upgrades have left. Only references to the
// game and the view are held, so both must outlive the object.
class UnitUpgrades {
public:
    UnitUpgrades(Game& game, PassView& view) : game(game), view(view) {}

    // The first capital of the unit's country is threatened by neither land nor air.
    bool capital_untroubled(int32_t country_id) const
    {
        const Country& country = checked_country(*game.campaign, country_id);
        // A country with no capital, or whose first entry is null, counts as troubled, so its
        // units are not upgraded.
        if (country.capitals_list.is_empty() || !country.capitals_list.first()) return false;
        const MapPosition& capital = *country.capitals_list.first();
        return !game.sorted_threatened_city_by_land_list.has(capital) &&
               !game.sorted_threatened_city_by_air_list.has(capital);
    }

    // The majors' incomes, rounded, for the wealth test of the special passes.
    Array<int32_t> major_incomes()
    {
        // The bounds 1 to 6 let a major's country id serve directly as the index. The incomes are
        // worked out once at the start of a pass, whereas the stock they are compared with is read
        // anew for each unit.
        Array<int32_t> incomes(1, 6);
        for (int32_t major = 1; major <= 6; ++major)
            incomes.put(rounded(double(game.calculate_military_production_points(major))), major);
        return incomes;
    }

    bool land_upgrade_candidate(UpgradePass pass, const MapPosition& p, const Unit& unit, const Array<int32_t>& incomes)
    {
        Game& rules = game;
        const Campaign& campaign = *rules.campaign;
        // The cast is unchecked; upgrade_land_units has already made sure by dynamic_cast that the
        // unit is a LandUnit.
        const auto& land = static_cast<const LandUnit&>(unit);
        if (!campaign.upgrades) return false;
        if (const auto& plan = campaign.plan_map.item(p.x, p.y); plan && plan->id == 0) return false; // garrison
        // Not while an enemy land unit of a country at war stands beside it, its own country being at war.
        if (checked_country(*game.campaign, unit.country_id).activation == Country::at_war &&
            rules.adjacent_units(1, p, unit.type_id, TypeIdConstants::land, true, true))
            return false;
        // With the weather option off, the first land pass upgrades nothing. The special pass
        // skips this line altogether and makes no roll.
        if (pass == UpgradePass::land && (!rules.options->weather || !weather_or_season_chance(rules, p))) return false;
        if (!is_land_pass_type(unit.id)) return false;
        // A unit the other side does not see, or an infantry or gun unit it does not watch closely, may be
        // upgraded without the stock to pay for it in advance and without action points under the fog.
        const Fog seen = campaign.ai_fog_of_war_map.item(p.x, p.y);
        // A unit with an id past rockets gets the waiver only when its cell is hidden; one from
        // corps to rockets gets it at anything below full view.
        const bool waiver =
            (fog_index(seen) < fog_index(Fog::full_view) && unit.id >= U::corps && unit.id <= U::rockets) ||
            seen == Fog::hidden;
        // Both land passes ask for a supply of at least 5. Only the first hands the waiver to
        // upgradeable_unit; in the special pass the waiver counts for nothing but the action
        // points below.
        if (pass == UpgradePass::land) {
            if (unit.supply < 5 || !rules.upgradeable_unit(unit, waiver)) return false;
        } else if (!rules.upgradeable_unit(unit, false) || unit.supply < 5) {
            return false;
        }
        if (!rules.friendly_unit(unit) || land.unloaded) return false;
        // An upgrade leaves the unit with no action points, so without fog of war this line keeps
        // a later pass from taking the same unit again. With fog of war and the waiver it does
        // not.
        if (unit.action_points == 0 && !(rules.options->fog_of_war && waiver)) return false;
        if (!capital_untroubled(unit.country_id)) return false;
        // The check for a major comes first because the incomes are indexed by major only. The
        // comparison is strict: with an income of 100, a stock of 201 passes and one of 200 does
        // not.
        if (pass == UpgradePass::land_special &&
            !(is_major_country_id(unit.control_id) &&
              checked_country(*game.campaign, unit.control_id).mpp > 2 * incomes.item(unit.control_id)))
            return false;
        return true;
    }

    bool naval_upgrade_candidate(UpgradePass pass, const MapPosition& p, const Unit& unit,
                                 const Array<int32_t>& incomes)
    {
        Game& rules = game;
        const Fog seen = rules.campaign->ai_fog_of_war_map.item(p.x, p.y);
        const bool unseen = seen == Fog::hidden || seen == Fog::spotted;
        if (pass == UpgradePass::naval) {
            // The roll is made only for an unseen ship, and only in the ordinary pass. A failed
            // roll does not refuse the ship; it merely has to meet upgradeable_unit without the
            // waiver.
            const bool waiver = unseen && rules.random_boolean(25);
            if (!rules.upgradeable_unit(unit, waiver)) return false;
        } else if (!rules.upgradeable_unit(unit, false)) {
            return false;
        }
        if (!rules.friendly_unit(unit)) return false;
        // This looks at whether the ship is unseen, not at the waiver, so a ship without action
        // points can pass under fog of war even when the roll above failed.
        if (unit.action_points == 0 && !(rules.options->fog_of_war && unseen)) return false;
        if (!capital_untroubled(unit.country_id)) return false;
        if (pass == UpgradePass::naval_special &&
            !(is_major_country_id(unit.control_id) &&
              checked_country(*game.campaign, unit.control_id).mpp > 2 * incomes.item(unit.control_id)))
            return false;
        return true;
    }

    void upgrade_unit(UpgradePass pass, const MapPosition& p, const std::shared_ptr<Unit>& unit)
    {
        Game& rules = game;
        // The first draw comes before the prices are known, so it uses up a random number even for
        // a unit that turns out to have no step to take.
        int32_t choice = rules.random_integer(1, 3);
        const Array<int32_t> prices = upgrade_helper(game, *unit);
        // Without this return the loop below would never end when no level can be raised. With
        // prices of 0, 112 and 0 it goes on drawing until it hits 2.
        if (prices.item(1) == 0 && prices.item(2) == 0 && prices.item(3) == 0) return;
        while (prices.item(choice) == 0) choice = rules.random_integer(1, 3);

        const bool land = pass == UpgradePass::land || pass == UpgradePass::land_special;
        // The working line and the upgrade marker appear only if the player may see the cell. The
        // redraw, the wait and the stock display at the end run in either case.
        if (!rules.options->fog_of_war || rules.campaign->ai_fog_of_war_map.item(p.x, p.y) == FogConstants::full_view) {
            static const char* const tags[] = {"(1): ", "(2): ", "(3): ", "(4): "};
            const std::string tag = tags[pass == UpgradePass::land           ? 0
                                         : pass == UpgradePass::land_special ? 1
                                         : pass == UpgradePass::naval        ? 2
                                                                             : 3];
            view.pass_working_line(view.pass_text("#CMD_UPGRADE=") + tag +
                                   (unit->name.empty() ? view.pass_text(unit_type_text_key(unit->id)) : unit->name));
            view.pass_upgrade_shown(p, false);
        }
        *level_of(*unit, choice) += 1;
        // The picture moves on one index with the first level only, and only for land pass units
        // whose kind has such pictures.
        if (land && choice == 1 && picture_follows_first_level(unit->id)) unit->set_index(unit->index + 1);
        // The upgrade costs the unit the rest of its turn: neither action points nor strikes
        // remain.
        unit->set_action_points(0);
        unit->set_strikes(0);
        Country& payer = checked_country(*game.campaign, land ? unit->country_id : unit->control_id);
        // The item holds the full new cost, so the present cost is added back and only the step is
        // paid: 150 - 112 + 100 leaves 138, a price of 12. It must be settled before the values
        // are refreshed below, while the unit's cost is still the one the item was built on.
        payer.set_mpp(payer.mpp - prices.item(choice) + unit->cost);
        // Called after the level has risen, so that the refresh works from the new level.
        rules.set_updated_unit_research_values(
            *unit, false, false,
            checked_country(*game.campaign, unit->country_id).unit_build_info->cost_array.item(unit->id));
        // The position is the one the unit already holds; it is placed again rather than moved.
        place_unit_and_update_fog(game, unit, p);
        view.pass_redraw();
        view.pass_wait(500);
        view.pass_mpp_shown();
    }

    void upgrade_land_units(UpgradePass pass)
    {
        view.pass_working_line(view.pass_text("#THINKING=") + "...");
        // Outside the special pass the array is only a filler, since the candidate test reads
        // incomes in that pass alone.
        const Array<int32_t> incomes = pass == UpgradePass::land_special ? major_incomes() : Array<int32_t>(1, 6);
        const PositionValueList positions = game.sorted_defensive_land_unit_list;
        for (const MapPosition& p : positions) {
            // A listed position may have no unit or one that is not a LandUnit; both are skipped.
            // The shared pointer keeps the unit alive while it is upgraded and placed again.
            const std::shared_ptr<Unit> unit = game.campaign->unit_map.item(p.x, p.y);
            if (!unit || !dynamic_cast<const LandUnit*>(unit.get())) continue;
            if (land_upgrade_candidate(pass, p, *unit, incomes)) upgrade_unit(pass, p, unit);
        }
    }

    void upgrade_naval_units(UpgradePass pass)
    {
        view.pass_working_line(view.pass_text("#THINKING=") + "...");
        const Array<int32_t> incomes = pass == UpgradePass::naval_special ? major_incomes() : Array<int32_t>(1, 6);
        const Campaign& campaign = *game.campaign;
        for (int32_t x = 0; x < game.map_width; ++x)
            for (int32_t y = 0; y < game.map_height; ++y) {
                const MapPosition p(x, y);
                const Resource* port = campaign.resource_map.item(x, y).get();
                // Ships are found through the ports, not through a unit list: every cell of the
                // map is visited, and one without a port is dropped before its unit is looked at.
                if (!campaign.upgrades || !port || port->id != ResourceIdConstants::port) continue;
                const std::shared_ptr<Unit> unit = campaign.unit_map.item(x, y);
                if (!unit || !unit_kinds::is_warship(unit->id)) continue;
                if (naval_upgrade_candidate(pass, p, *unit, incomes)) upgrade_unit(pass, p, unit);
            }
    }

private:
    Game& game;
    PassView& view;
};

} // namespace

// Each of the four entry points builds its own UnitUpgrades for the one call, so nothing is
// carried from pass to pass except what the game itself holds.
void animate_upgrades_of_land_units(Game& game, PassView& view)
{
    guarded_engine("animate_upgrades_of_land_units",
                   [&] { UnitUpgrades(game, view).upgrade_land_units(UpgradePass::land); });
}

void animate_upgrades_of_land_units_special(Game& game, PassView& view)
{
    guarded_engine("animate_upgrades_of_land_units_special",
                   [&] { UnitUpgrades(game, view).upgrade_land_units(UpgradePass::land_special); });
}

void animate_upgrades_of_naval_units(Game& game, PassView& view)
{
    guarded_engine("animate_upgrades_of_naval_units",
                   [&] { UnitUpgrades(game, view).upgrade_naval_units(UpgradePass::naval); });
}

void animate_upgrades_of_naval_units_special(Game& game, PassView& view)
{
    guarded_engine("animate_upgrades_of_naval_units_special",
                   [&] { UnitUpgrades(game, view).upgrade_naval_units(UpgradePass::naval_special); });
}

} // namespace qvk
