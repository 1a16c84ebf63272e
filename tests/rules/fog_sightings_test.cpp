// Both fog maps are the marks of what each spotter's lists name: over the sample campaign "Europe 1939", with
// the units' land and sea spotting ranges set apart from each other, rain over half the weather zones and each
// side to move, the player's map and the other side's map are those that the spotted unit and resource lists
// and the land and sea range lists of every spotter mark.
#include <gtest/gtest.h>

#include <algorithm>

#include "fixtures/rules_game.h"
#include "fixtures/sample_campaign.h"
#include "model/country.h"
#include "model/tile.h"
#include "model/unit.h"
#include "model/weather.h"
#include "support/political_alignments.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"
#include "support/weather_states.h"

namespace qvk {
namespace fog_sightings_test {

using Surface = TypeIdConstants;

// A cell only rises: it ends as the highest of its marks.
void mark(Map<Fog>& map, const MapPosition& p, Fog value)
{
    // Lower or equal values leave the cell alone, so the order of the visits cannot change the
    // result. This needs the numbers behind Fog to grow with visibility.
    if (int(value) > int(map.item(p.x, p.y))) map.put(value, p.x, p.y);
}

// Builds the expected maps from the lists of one position at a time, to compare with what the game
// calculates for the whole map. It only refers to the game and campaign, which must outlive it,
// and c must stay below game because its initializer reads it.
struct Sightings {
    Game& game;
    const Campaign& c = *game.campaign;

    // Tries the four pairings of land and water and stops at the first hit. With enemy false it
    // looks for units of the side to move beside q, with true for those of the other side.
    bool next_to(const MapPosition& q, bool enemy) const
    {
        for (const TypeId medium : {Surface::land, Surface::water})
            for (const TypeId kind : {Surface::land, Surface::water})
                if (game.adjacent_units(1, q, medium, kind, enemy, false)) return true;
        return false;
    }
    bool enemy_resource_spotter(const MapPosition& p) const
    {
        // Without a resource this ends before the tile's country is looked up. Neutrality goes by
        // the tile's country_id, not by who controls the tile.
        const Resource* resource = c.resource_map.item(p.x, p.y).get();
        return resource && game.enemy_resource(*resource, p) &&
               c.country_array.item(c.tile_map.item(p.x, p.y)->country_id)->alignment !=
                   PoliticalAlignmentConstants::neutral;
    }

    // The side to move's map: its units and resources see the other side's.
    void player(Map<Fog>& fog, Map<Fog>& resource_fog) const
    {
        for (int32_t x = 0; x < c.unit_map.width(); ++x)
            for (int32_t y = 0; y < c.unit_map.height(); ++y) {
                const MapPosition p(x, y);
                const Unit* unit = c.unit_map.item(x, y).get();
                const Resource* resource = c.resource_map.item(x, y).get();
                const bool own_resource = resource && game.friendly_resource(*resource, p);
                // An enemy unit starts as hidden and stays so unless a spotter's list names its
                // cell or it stands on a friendly resource.
                if (unit) mark(fog, p, game.friendly_unit(*unit) ? Fog::full_view : Fog::hidden);
                if (resource) mark(fog, p, own_resource ? Fog::full_view : Fog::hidden);
                // A unit on the cell decides alone: an enemy unit in a friendly city keeps that
                // city from spotting, and neutrality matters only where no unit stands.
                const bool spotter =
                    unit ? game.friendly_unit(*unit)
                         : own_resource && c.country_array.item(c.tile_map.item(x, y)->country_id)->alignment !=
                                               PoliticalAlignmentConstants::neutral;
                if (!spotter) continue;
                for (const MapPosition& q : game.calculate_spotted_unit_list(p, true))
                    mark(fog, q, next_to(q, false) ? Fog::full_view : Fog::spotted);
                const bool bomber = unit && unit->id == UnitIdConstants::strategic_bombers;
                // A distant resource gets no mark from a spotter other than strategic bombers, so
                // it may stay hidden in fog and blank in resource_fog.
                for (const MapPosition& q : game.calculate_spotted_resource_list(p, true))
                    if (bomber || next_to(q, false)) {
                        mark(fog, q, Fog::full_view);
                        mark(resource_fog, q, Fog::full_view);
                    }
            }
    }

    // The other side's map: what its units and resources see of the side to move.
    void other_side(Map<Fog>& fog) const
    {
        for (int32_t x = 0; x < c.unit_map.width(); ++x)
            for (int32_t y = 0; y < c.unit_map.height(); ++y) {
                const MapPosition p(x, y);
                const Unit* unit = c.unit_map.item(x, y).get();
                const Resource* resource = c.resource_map.item(x, y).get();
                if (unit) mark(fog, p, game.enemy_unit(*unit) ? Fog::full_view : Fog::hidden);
                if (resource) mark(fog, p, game.enemy_resource(*resource, p) ? Fog::full_view : Fog::hidden);
                if (unit ? game.enemy_unit(*unit) : enemy_resource_spotter(p)) {
                    for (const MapPosition& q : game.calculate_spotted_unit_list(p, false))
                        mark(fog, q, next_to(q, true) ? Fog::full_view : Fog::spotted);
                    for (const MapPosition& q : game.calculate_spotted_resource_list(p, false))
                        if (next_to(q, true)) mark(fog, q, Fog::full_view);
                    // Both lists are needed because the land list leaves out the sea and the naval
                    // list the land. The braces keep them in a temporary that lives until the
                    // outer loop ends.
                    for (const PositionValueList& cells :
                         {game.calculate_spotting_range_land_list(p), game.calculate_spotting_range_naval_list(p)})
                        for (const MapPosition& q : cells) {
                            // Empty cells in range are marked too, unlike on the player's map. A
                            // cell with one of this side's own units can be skipped, since its own
                            // visit marks it full_view.
                            const Unit* there = c.unit_map.item(q.x, q.y).get();
                            if (next_to(q, true))
                                mark(fog, q, Fog::full_view);
                            else if (!there || !game.enemy_unit(*there))
                                mark(fog, q, Fog::spotted);
                        }
                }
                // The floor for all cells: even empty ground out of sight ends as hidden, never
                // unmarked, and higher marks stay.
                mark(fog, p, Fog::hidden);
            }
    }
};

TEST(FogSightings, BothMapsAreTheMarksOfTheSpottersLists)
{
    auto campaign = fixtures::sample_campaign();
    ASSERT_TRUE(campaign) << "the build has not written the sample data";
    auto game = fixtures::game_of(campaign, fixtures::sample_data_folder());
    game->options->weather = true;
    for (int32_t i = 1; i <= campaign->weather_zone_list.count(); i += 2)
        campaign->weather_zone_list.i_th(i)->secondary = Sky::rain_fog;
    int32_t units = 0, apart = 0;
    for (int32_t x = 0; x < campaign->unit_map.width(); ++x)
        for (int32_t y = 0; y < campaign->unit_map.height(); ++y)
            if (Unit* unit = campaign->unit_map.item(x, y).get()) {
                // The ranges follow from the position, sl within 0 to 4 and sn within 0 to 3: a
                // unit at (3, 2) gets 7 % 5 = 2 on land and 11 % 4 = 3 at sea.
                unit->combat_target_info->sl = (x + 2 * y) % 5;
                unit->combat_target_info->sn = (3 * x + y) % 4;
            }
    for (int32_t x = 0; x < campaign->unit_map.width(); ++x)
        for (int32_t y = 0; y < campaign->unit_map.height(); ++y)
            if (const Unit* unit = campaign->unit_map.item(x, y).get()) {
                ++units;
                if (unit->combat_target_info->sl != unit->combat_target_info->sn) ++apart;
            }
    ASSERT_GT(units, 100);
    ASSERT_GT(apart, units / 2);

    for (const bool axis_turn : {true, false}) {
        campaign->set_axis_turn(axis_turn);
        const Sightings lists{*game};
        const int32_t width = campaign->unit_map.width(), height = campaign->unit_map.height();

        game->calculate_fog_of_war(true);
        Map<Fog> fog(width, height), resource_fog(width, height);
        lists.player(fog, resource_fog);
        EXPECT_TRUE(campaign->fog_of_war_map == fog) << "axis turn " << axis_turn;
        EXPECT_TRUE(campaign->resource_fog_of_war_map == resource_fog) << "axis turn " << axis_turn;
        // Two blank maps would also be equal, so these floors make sure the comparison had
        // something to compare.
        EXPECT_GT(std::count(fog.cells().begin(), fog.cells().end(), Fog::spotted), 10);
        EXPECT_GT(std::count(fog.cells().begin(), fog.cells().end(), Fog::full_view), 50);

        // A blank map for each side to move, so no mark from the first round can pass for one of
        // the second.
        campaign->ai_fog_of_war_map = Map<Fog>(width, height);
        game->calculate_ai_fog_of_war(false);
        Map<Fog> other(width, height);
        lists.other_side(other);
        EXPECT_TRUE(campaign->ai_fog_of_war_map == other) << "axis turn " << axis_turn;
        EXPECT_GT(std::count(other.cells().begin(), other.cells().end(), Fog::spotted), 100);
        EXPECT_GT(std::count(other.cells().begin(), other.cells().end(), Fog::full_view), 100);
    }
}

} // namespace fog_sightings_test
} // namespace qvk
