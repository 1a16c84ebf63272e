/*
 * Works out, step by step, what a convoy carries and what a raiding submarine takes from it. The
 * caller collects the raiders, fixes the planned amount, then for each submarine asks whether it
 * may strike and, if so, how much it sinks. Nothing is stored here: the caller keeps the running
 * loss and the amounts received, and passes them back in. The season's share enters both the
 * amount and the loss, and a share of zero stops the raids altogether.
 */
#include "rules/resources/convoy_raids.h"

#include "events/convoy_event.h"
#include "model/campaign.h"
#include "model/sub.h"
#include "rules/resources/resource_calculations.h"
#include "support/country_ids.h"
#include "support/failure.h"
#include "support/months_and_seasons.h"
#include "support/research_areas.h"
#include "support/rounding.h"
#include "support/surface_type_ids.h"

namespace qvk::convoy_raids {

namespace {

const Country& country(const ResourceCalculations& game, int32_t id) { return *game.campaign->country_array.item(id); }

} // namespace

std::vector<MapPosition> hunting_submarines(const ResourceCalculations& game)
{
    const Campaign& campaign = *game.campaign;
    std::vector<MapPosition> found;
    for (int32_t x = 0; x < game.map_width; ++x)
        for (int32_t y = 0; y < game.map_height; ++y) {
            // The cast gives null for an empty cell as well as for any other unit, so one test
            // covers both.
            const auto* sub = dynamic_cast<const Sub*>(campaign.unit_map.item(x, y).get());
            if (!sub || country(game, sub->country_id).activation != Country::at_war) continue;
            const bool other_side = campaign.axis_turn ? game.allied_unit(*sub) : game.axis_unit(*sub);
            if (other_side && sub->mode == SubModeConstants::hunt) found.emplace_back(x, y);
        }
    return found;
}

int32_t season_share(const ResourceCalculations& game, const ConvoyEvent& convoy)
{
    const int32_t season = season_index(game.campaign->season);
    if (!convoy.season_decrease_array.valid_index(season))
        throw Failure("the convoy " + convoy.name + " has no share for season " + std::to_string(season));
    return convoy.season_decrease_array.item(season);
}

// A major is its own controller, even when surrendered. A minor not at war counts as neutral,
// other countries fall to their parent.
int32_t source_controller(const ResourceCalculations& game, int32_t source_id)
{
    if (is_major_country_id(source_id)) return source_id;
    const Country& source = country(game, source_id);
    int32_t controller = is_minor_country_id(source_id) && source.activation != Country::at_war
                             ? CountryIdConstants::neutral
                             : source.parent_id;
    // Comes last so that the occupier overrides both the neutral and the parent case.
    if (source.surrendered) controller = source.occupier_id;
    return controller;
}

// Integer division cuts off at each step, so the order of the factors matters. For a major with 10
// received, an income of 50, 25 percent and a season share of 50: 60 * 25 / 100 = 15, then 15 * 50
// / 100 = 7.
int32_t planned_amount(ResourceCalculations& game, const ConvoyEvent& convoy, const std::array<int32_t, 7>& received)
{
    const int32_t source = convoy.country_id;
    const int32_t share = season_share(game, convoy);
    if (is_major_country_id(source)) {
        const int32_t income = rounded(game.calculate_military_production_points(source));
        return ((received[size_t(source)] + income) * convoy.percentage) / 100 * share / 100;
    }
    const int32_t income =
        rounded(game.calculate_military_production_points_from_country(source, source_controller(game, source)));
    return (convoy.percentage * income) / 100 * share / 100;
}

bool may_strike(const ResourceCalculations& game, const Sub& sub, const MapPosition& position,
                const ConvoyEvent& convoy, int32_t lost, int32_t amount)
{
    const Country& source = country(game, convoy.country_id);
    const Alignment raider_side = country(game, sub.country_id).alignment;
    // Once the source has surrendered its goods go to the occupier, so the test turns round and
    // raiders of the source's own alignment become the hostile ones.
    const bool hostile = source.surrendered ? raider_side == source.alignment : raider_side != source.alignment;
    if (!hostile || game.adjacent_units(1, position, TypeIdConstants::water, TypeIdConstants::water, false, true))
        return false;
    const Campaign& campaign = *game.campaign;
    const int32_t zone = campaign.weather_map.item(position.x, position.y);
    // A cell without a valid weather zone counts as calm sea.
    const SeaState sea =
        campaign.weather_zone_list.valid_index(zone) ? campaign.weather_zone_list.i_th(zone)->sea : SeaState::calm;
    return season_share(game, convoy) != 0 && sea != SeaState::ice && lost < amount;
}

// Expects that may_strike has just passed with the same `lost` and `amount`. It draws a random
// number, so asking twice can give two answers.
float strike_loss(ResourceCalculations& game, const Sub& sub, const ConvoyEvent& convoy, int32_t lost, int32_t amount)
{
    constexpr int32_t asw = ResearchConstants::anti_submarine_warfare;
    const Country& source = country(game, convoy.country_id);
    int32_t escort = country(game, convoy.transfer_id).research->level_array.item(asw);
    // The escort is the better of the two research levels, but the source's counts only while it
    // is at war.
    if (source.activation == Country::at_war && source.research->level_array.item(asw) > escort)
        escort = source.research->level_array.item(asw);
    // The lead is at least 1. Level 3 against escort 1 gives 3, so strength 10 rolls between 10 +
    // 20 / 2 = 20 and 10 + 30 / 2 = 25; without a lead it is 10 to 15.
    const int32_t advantage = sub.level_1 - escort > 0 ? 1 + (sub.level_1 - escort) : 1;
    const int32_t s = sub.strength;
    const int32_t roll = game.random_integer(s + ((advantage - 1) * s) / 2, s + (advantage * s) / 2);
    const int32_t multiplier = country(game, sub.country_id).research->raid_multiplier;
    float loss = float(double(roll) * 0.1 * double(multiplier) * double(season_share(game, convoy)) / 100.0);
    const Campaign& campaign = *game.campaign;
    const Economy& economy = *campaign.economy;
    // Scales the loss to the turn's length: a turn half as long as the normalization period sinks
    // half as much.
    if (economy.normalized)
        loss = float(economy.turn_length_of(campaign.date)) * loss / float(economy.normalization_period);
    // Caps the loss at what is still afloat. This stays positive only because `lost` is below
    // `amount`.
    if (float(lost) + loss > float(amount)) loss = float(amount - lost);
    return loss;
}

} // namespace qvk::convoy_raids
