// The computer's fortification work: engineers of a Fortify plan start building on their site, wait while an
// enemy stands beside it, and go there and start on arrival. On open British land; the Allies move.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ai/passes/fortification.h"
#include "ai/reorganization_map.h"
#include "model/engineers.h"
#include "support/country_ids.h"
#include "support/plan_ids.h"
#include "support/unit_ids.h"

namespace qvk {
namespace fortification_test {

using C = CountryIdConstants;
using P = PlanIdConstants;
using U = UnitIdConstants;
using testing::place_unit;
using testing::Reorganization;

// Adds the text that opens the pass's move line; the second test expects that line to begin with
// "Fortification".
struct FortifyMap : Reorganization {
    FortifyMap() { window.texts.emplace("#FORTIFICATION=", "Fortification"); }

    std::shared_ptr<Engineers> engineers(int x, int y)
    {
        // The cast is unchecked and holds only because the unit is made as engineers.
        return std::static_pointer_cast<Engineers>(ours(x, y, U::engineers));
    }
    // The plan's goal is the site, but it is assigned to the engineer's own tile (x, y), which may
    // lie elsewhere. Edge 42 is a marker: finding it in fortification_edge_id shows that the
    // engineer took it from this plan.
    std::shared_ptr<PlanEvent> fortify(const MapPosition& site, int x, int y, int country_id = C::uk)
    {
        auto made = plan(P::fortify, {site}, country_id);
        made->edge_id = 42;
        assign(made, x, y);
        return made;
    }
};

const MapPosition site(6, 4);

TEST(Fortification, AnEngineerOnItsSiteStartsUnlessAnEnemyAtWarStandsBesideIt)
{
    struct Case {
        const char* what;
        // Runs once the engineer and its plan are on the map; the last row relies on the plan
        // already lying on the site.
        std::function<void(FortifyMap&)> set_up;
        bool starts;
    };
    const Case cases[] = {
        {"nothing beside it", [](FortifyMap&) {}, true},
        {"an enemy corps beside it", [](FortifyMap& t) { place_unit(*t.campaign, 7, 4, C::germany, U::corps); }, false},
        {"the enemy's country not at war",
         [](FortifyMap& t) {
             place_unit(*t.campaign, 7, 4, C::germany, U::corps);
             // The corps still stands beside the site, so the activation of 50 is all that sets
             // this row apart from the one before.
             t.campaign->country_array.item(C::germany)->activation = 50;
         },
         true},
        {"its own country not at war",
         [](FortifyMap& t) {
             place_unit(*t.campaign, 7, 4, C::germany, U::corps);
             t.uk().activation = 50;
         },
         true},
        {"another country's plan",
         [](FortifyMap& t) { t.campaign->plan_map.item(site.x, site.y)->country_id = C::france; }, false},
    };
    for (const Case& c : cases) {
        FortifyMap t;
        auto engineer = t.engineers(site.x, site.y);
        t.fortify(site, site.x, site.y);
        c.set_up(t);

        animate_fortification(t.window.game, t.window.pass_context, t.window);

        EXPECT_EQ(t.where(engineer), site) << c.what;
        // Asserted, because the start date is dereferenced next and would be null if the engineer
        // had not started.
        ASSERT_EQ(engineer->fortification_start_date != nullptr, c.starts) << c.what;
        if (c.starts) {
            EXPECT_EQ(*engineer->fortification_start_date, t.campaign->date) << c.what;
            EXPECT_EQ(engineer->fortification_edge_id, 42) << c.what;
        }
    }
}

TEST(Fortification, AnEngineerOnItsWayGoesToTheSiteAndStartsOnArrival)
{
    FortifyMap t;
    auto engineer = t.engineers(4, 4);
    auto plan = t.fortify(site, 4, 4);

    animate_fortification(t.window.game, t.window.pass_context, t.window);

    EXPECT_EQ(t.where(engineer), site);
    ASSERT_TRUE(engineer->fortification_start_date);
    EXPECT_EQ(engineer->fortification_edge_id, 42);
    // The plan travels with its engineer: the same object now lies on (6, 4) and the tile left
    // behind has none.
    EXPECT_EQ(t.campaign->plan_map.item(site.x, site.y), plan);
    EXPECT_EQ(t.campaign->plan_map.item(4, 4), nullptr);
    EXPECT_EQ(t.move_lines(), std::vector<std::string>{"Fortification Ours -> (6,4)"});
}

TEST(Fortification, AFarEngineerGetsNearerWithItsPlanAndABuildingOneStays)
{
    FortifyMap t;
    auto far = t.engineers(1, 1);
    auto plan = t.fortify(MapPosition(14, 8), 1, 1);
    auto building = t.engineers(3, 8);
    t.fortify(MapPosition(10, 8), 3, 8);
    // The start date marks these engineers as building, so they stay on (3, 8) although their goal
    // is (10, 8).
    building->set_fortification_start_date(std::make_shared<Date>(t.campaign->date));

    animate_fortification(t.window.game, t.window.pass_context, t.window);

    const MapPosition end = t.where(far);
    // The tile reached is left open: it need only be nearer the goal than (1, 1) was, and no work
    // starts short of the site.
    EXPECT_LT(t.distance(end, MapPosition(14, 8)), t.distance(MapPosition(1, 1), MapPosition(14, 8)));
    EXPECT_FALSE(far->fortification_start_date);
    EXPECT_EQ(t.campaign->plan_map.item(end.x, end.y), plan);
    EXPECT_EQ(t.where(building), MapPosition(3, 8));
}

} // namespace fortification_test
} // namespace qvk
