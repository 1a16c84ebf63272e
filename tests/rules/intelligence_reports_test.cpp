// Intelligence reports on a small drawn map: the Allies are to move; only the majors a test names have
// intelligence research, each at a sure chance.
#include <gtest/gtest.h>

#include "fixtures/recording_turn_view.h"
#include "platform/clock.h"
#include "rules/supply_map_fixture.h"
#include "rules/turn/intelligence_reports.h"
#include "support/country_ids.h"
#include "support/research_areas.h"
#include "support/unit_ids.h"

namespace qvk::testing {
namespace intelligence_reports_test {

using C = CountryIdConstants;
using U = UnitIdConstants;

// A map of eleven columns and three rows: two of land above one of water. Germany controls columns
// 0 to 2 and France columns 6 and 7, so a test picks whose land a unit stands on by its x alone.
struct IntelligenceMap : SupplyMap {
    IntelligenceMap() : SupplyMap({"LLLLLLLLLLL", "LLLLLLLLLLL", "WWWWWWWWWWW"})
    {
        // Every major starts at level 0 and so reports nothing until a test raises it; otherwise a
        // second reporter could take a unit the test expects from the first.
        for (int id = C::first_major; id <= C::last_major; ++id) research(id, 0);
        for (int x = 0; x < 3; ++x) control_column(x, C::germany);
        for (int x = 6; x < 8; ++x) control_column(x, C::france);
    }
    void research(int country_id, int level)
    {
        country(country_id).research->level_array.item(ResearchConstants::intelligence) = level;
        country(country_id).research->increment_array.item(ResearchConstants::intelligence) = 10;
    }
    // Puts a German corps on the map and then sets the fog value of its cell: 1 leaves it hidden,
    // and 3 is what the tests use for a unit already seen. The unit is returned so that a test can
    // compare the very object.
    std::shared_ptr<Unit> hidden(int x, int y, int fog = 1)
    {
        auto placed = unit(x, y, U::corps, C::germany);
        campaign->fog_of_war_map.write(x, y) = static_cast<Fog>(fog);
        return placed;
    }
    // The fog option has to be switched on here, because without it no report is made at all.
    // Cells and research can still be changed afterwards, as the game works on the same campaign.
    std::unique_ptr<Game> game_with_fog()
    {
        auto made = game();
        made->options->fog_of_war = true;
        return made;
    }
};

// The enemy units are shuffled before they are reported, so the order of the reports depends on
// the random numbers. Sorting by x and then y makes the list comparable.
std::vector<std::pair<int, int>> reported(const std::vector<FogOfWarCalculations::IntelligenceReport>& reports)
{
    std::vector<std::pair<int, int>> out;
    for (const auto& report : reports) out.emplace_back(report.position.x, report.position.y);
    std::sort(out.begin(), out.end());
    return out;
}

TEST(IntelligenceReports, WhichHiddenUnitsAreToldAndByWhom)
{
    IntelligenceMap map;
    map.research(C::uk, 10);
    map.research(C::france, 10);
    map.hidden(1, 1); // in Germany itself
    map.hidden(6, 1); // in France, which Germany occupies: France's report
    // Only the control changes; the tile's country stays France. That difference is what makes the
    // land occupied.
    tile(*map.campaign, 6, 1).control_id = C::germany;
    map.hidden(4, 2);    // at sea
    map.hidden(3, 1, 3); // seen already
    // In Britain, held by Germany: the British report it as occupied land of their own.
    map.control(9, 1, C::germany);
    tile(*map.campaign, 9, 1).country_id = C::uk;
    map.hidden(9, 1);
    auto game = map.game_with_fog();
    const auto reports = game->calculate_unit_intelligence_reports();
    // Five units were placed and four are told: the one on (3, 1) is missing because it is seen
    // already.
    EXPECT_EQ(reported(reports), (std::vector<std::pair<int, int>>{{1, 1}, {4, 2}, {6, 1}, {9, 1}}));
    for (const auto& report : reports) {
        // Both majors have a sure chance, so the reporter follows from the place alone: France for
        // its own occupied land at x = 6, Britain for the other three.
        EXPECT_EQ(report.country_id, report.position.x == 6 ? C::france : C::uk) << report.position.x;
        EXPECT_EQ(map.campaign->intelligence_map.item(report.position.x, report.position.y), report.unit);
    }
}

TEST(IntelligenceReports, AThirdMajorsLandNotOccupiedByTheReporterIsNotTold)
{
    IntelligenceMap map;
    // France stays at level 0. The same cell is reported in the test above, where France has
    // research, so here only the missing reporter makes the difference.
    map.research(C::uk, 10);
    map.hidden(6, 1); // in occupied France, but Britain reports
    tile(*map.campaign, 6, 1).control_id = C::germany;
    EXPECT_TRUE(map.game_with_fog()->calculate_unit_intelligence_reports().empty());
}

TEST(IntelligenceReports, WithoutResearchNothingIsDrawnAndWithoutFogOnlyTheClearingHappens)
{
    IntelligenceMap map;
    map.hidden(1, 1);
    map.hidden(4, 2);
    auto stale = fixtures::unit(map.country(C::germany), U::army, "Old");
    map.campaign->intelligence_map.put(stale, 1, 1); // a unit stands there now: cleared
    map.campaign->intelligence_map.put(stale, 8, 0); // no unit there: kept
    auto game = map.game_with_fog();
    // A copy of the random sequence is advanced by hand beside the game's. If the next numbers
    // agree, exactly as many were drawn as the test took from the copy.
    RandomSequence before = game->rnd;
    EXPECT_TRUE(game->calculate_unit_intelligence_reports().empty());
    before.next_real();
    before.next_real(); // the shuffle of the two enemy units, and nothing more
    EXPECT_EQ(before.next_real(), game->rnd.next_real());
    EXPECT_EQ(map.campaign->intelligence_map.item(1, 1), nullptr);
    EXPECT_EQ(map.campaign->intelligence_map.item(8, 0), stale);

    map.research(C::uk, 10);
    game->options->fog_of_war = false;
    // Copied again, since the sequence has moved on. This time nothing is drawn in between: with
    // the fog off not even the shuffle takes place, although Britain now has research.
    before = game->rnd;
    EXPECT_TRUE(game->calculate_unit_intelligence_reports().empty());
    EXPECT_EQ(before.next_real(), game->rnd.next_real());
}

TEST(IntelligenceReports, TheComputersSideIsToldWithoutAShowAndTheLastCampaignFollows)
{
    clock::ScopedTestClock test_clock;
    IntelligenceMap map;
    map.research(C::uk, 10);
    auto revealed = map.hidden(4, 2);
    fixtures::RecordingTurnView view;
    view.set_game(map.game_with_fog());
    // On the computer's turn the report must not be shown, so the view has to end without a
    // recorded call while the maps are still filled.
    view.ai_turn = true;
    view.last_campaign = std::make_shared<Campaign>();
    handle_unit_intelligence_reports(*view.game, view);
    EXPECT_TRUE(view.calls.empty());
    EXPECT_EQ(map.campaign->intelligence_map.item(4, 2), revealed);
    ASSERT_NE(view.last_campaign->intelligence_map.item(4, 2), nullptr);
    // The kept campaign needs its own object; sharing the unit would let later changes in play
    // reach the campaign that is kept.
    EXPECT_NE(view.last_campaign->intelligence_map.item(4, 2), revealed); // a copy of its own
}

TEST(IntelligenceReports, TheReportTellsTheUnitAndWhereItWasSeen)
{
    IntelligenceMap map;
    auto hq = map.unit(1, 1, U::hq, C::germany);
    hq->name = "Rommel";
    auto city = map.city(1, 0, 5);
    city->name = "Essen";
    map.unit(4, 2, U::sub, C::germany);
    auto zone = std::make_shared<Weather>();
    zone->name = "North Sea";
    map.campaign->weather_zone_list.extend(zone);
    // The weather map stores a zone's place in the list, counted from 1, so the count right after
    // adding the zone is the number of that zone.
    map.campaign->weather_map.write(4, 2) = map.campaign->weather_zone_list.count();
    fixtures::RecordingTurnView view;
    view.texts = {{"#INTELLIGENCE_REPORT=", "Report:"}, {"#SPOTTED_NEAR=", "near"}, {"#SPOTTED_IN_THE=", "in the"}};
    view.set_game(map.game());
    EXPECT_EQ(intelligence_report_text(*view.game, view, *hq, MapPosition(1, 1)), "Report: Rommel near Essen");
    const std::string at_sea =
        intelligence_report_text(*view.game, view, *map.campaign->unit_map.item(4, 2), MapPosition(4, 2));
    // "in the North Sea" has 16 characters. Only the end is compared because the test gives the
    // submarine no name of its own; a text shorter than 16 would make substr throw.
    EXPECT_EQ(at_sea.substr(at_sea.size() - 16), "in the North Sea");
}

} // namespace intelligence_reports_test
} // namespace qvk::testing
