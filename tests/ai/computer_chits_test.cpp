// The chits the computer buys for its diplomacy and research events in force, the chits it takes back, and
// the free chit a country short of MPP sometimes gets.
#include <gtest/gtest.h>

#include "ai/passes/computer_chits.h"
#include "ai/purchasing_game.h"
#include "events/diplomacy_event.h"
#include "events/research_event.h"
#include "model/diplomacy.h"
#include "model/research.h"
#include "rules/engine/random_sequence.h"
#include "support/country_ids.h"
#include "support/political_alignments.h"
#include "support/research_areas.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"

namespace qvk {
namespace computer_chits_test {

using C = CountryIdConstants;
using testing::draws_since;

// A small purchasing game in which chits and research levels start at zero, so a test sets only
// the few values it is about. The helpers put diplomacy and research events into the campaign's
// lists. Each test then runs one assignment pass with the game and its window, and reads the
// outcome from the chit arrays, the country's MPP and, where chance matters, the number of random
// draws. The United Kingdom is the investor throughout, with other majors set up as contrasts.
class Chits : public ::testing::Test, protected testing::PurchasingGame {
protected:
    Chits()
    {
        // No chits anywhere, no research done, at most 3 chits an area and 5 levels.
        for (auto& c : campaign().country_array) {
            for (auto& chits : c->diplomacy->chit_array) chits = 0;
            Research& r = *c->research;
            for (int area = 0; area <= ResearchConstants::highest_area; ++area) {
                r.chit_array.put(0, area);
                r.level_array.put(0, area);
                r.max_level_array.put(5, area);
                r.max_chits_array.put(3, area);
                // A test that wants an area funded gives it a lower price of its own.
                r.cost_array.put(150, area);
            }
        }
        // Only this country gets a limit and prices here. The four prices differ, so the MPP left
        // after a purchase shows which one was charged.
        Diplomacy& d = diplomacy_of(C::uk);
        d.max_chits = 10;
        d.major_friendly_cost = 30;
        d.major_enemy_cost = 40;
        d.minor_friendly_cost = 10;
        d.minor_enemy_cost = 20;
    }
    Diplomacy& diplomacy_of(int id) { return *country(id).diplomacy; }
    Research& research_of(int id) { return *country(id).research; }
    // Events add up: a test that wants one target at a time has to empty the list first.
    void invest(int investor, int target)
    {
        auto e = std::make_shared<DiplomacyEvent>();
        e->country_id = investor;
        e->diplomacy_id = target;
        campaign().diplomacy_event_list.extend(e);
    }
    // A research event of the country whose areas have the given chances, the others none.
    void research(int country_id, std::initializer_list<std::pair<int, int>> chances)
    {
        auto e = std::make_shared<ResearchEvent>();
        e->country_id = country_id;
        e->research_array = Array<Array<int32_t>>(0, ResearchConstants::highest_area);
        // Each area needs its own inner array before a chance can be written into it below; the
        // chance goes in slot 0.
        for (int area = 0; area <= ResearchConstants::highest_area; ++area)
            e->research_array.put(Array<int32_t>(0, 1), area);
        for (auto [area, chance] : chances) e->research_array.item(area).put(chance, 0);
        campaign().research_event_list.extend(e);
    }
    // Counts the random numbers a pass uses, by comparing a copy of the generator taken beforehand
    // with its state afterwards.
    int draws(const std::function<void()>& run)
    {
        const RandomSequence before = game().rnd;
        run();
        return draws_since(before, game().rnd);
    }
};

// ------------------------------------------------------------------------------------------- diplomacy

TEST_F(Chits, TheSidesMajorsAtWarTakeTheirChitsOffCountriesAtWar)
{
    country(C::norway).activation = Country::at_war;
    // Short of being at war, so France must keep its chits on Norway although it is on the same
    // side. Sweden, not at war, is the contrast among the targets.
    country(C::france).activation = 90;
    for (int major : {C::uk, C::france, C::germany}) {
        diplomacy_of(major).chit_array.put(2, C::norway);
        diplomacy_of(major).chit_array.put(3, C::sweden);
    }
    const int mpp = country(C::uk).mpp;
    handle_ai_diplomacy_assignment(window.game, window);
    EXPECT_EQ(window.lines, std::vector<std::string>{"Thinking..."});
    EXPECT_EQ(diplomacy_of(C::uk).chits_on(C::norway), 0);
    EXPECT_EQ(diplomacy_of(C::uk).chits_on(C::sweden), 3);
    EXPECT_EQ(diplomacy_of(C::france).chits_on(C::norway), 2);  // not at war itself
    EXPECT_EQ(diplomacy_of(C::germany).chits_on(C::norway), 2); // not the side to move
    // Diplomacy chits taken off are not paid back, unlike those of a finished research area.
    EXPECT_EQ(country(C::uk).mpp, mpp);
}

TEST_F(Chits, AnEventBuysOneChitOnItsTargetAtThePriceOfItsKind)
{
    // On the Axis side Norway becomes an enemy minor, which completes the four kinds: friendly
    // major, enemy major, friendly minor and enemy minor.
    country(C::norway).alignment = PoliticalAlignmentConstants::axis;
    struct Case {
        int target, price;
    };
    for (const Case& c : {Case{C::usa, 30}, Case{C::germany, 40}, Case{C::canada, 10}, Case{C::norway, 20}}) {
        // Without this the events of the earlier targets would still be in force and compete for
        // the same MPP.
        campaign().diplomacy_event_list.wipe_out();
        invest(C::uk, c.target);
        // Exactly the price of one chit, so a balance of 0 shows that the full price of the right
        // kind was taken.
        country(C::uk).mpp = c.price;
        handle_ai_diplomacy_assignment(window.game, window);
        EXPECT_EQ(diplomacy_of(C::uk).chits_on(c.target), 1) << c.target;
        EXPECT_EQ(country(C::uk).mpp, 0) << c.target;
    }
}

TEST_F(Chits, AnInvestorWithAllItsChitsPlacedDrawsNothing)
{
    // All 10 chits allowed sit on Sweden while the event aims at Norway: the limit counts the
    // chits on all targets together.
    diplomacy_of(C::uk).chit_array.put(10, C::sweden);
    invest(C::uk, C::norway);
    EXPECT_EQ(draws([&] { handle_ai_diplomacy_assignment(window.game, window); }), 0);
    EXPECT_EQ(diplomacy_of(C::uk).chits_on(C::norway), 0);
}

TEST_F(Chits, AnInvestorShortOfMppSometimesGetsAChitFree)
{
    invest(C::uk, C::norway);
    int free_chits = 0;
    for (int turn = 0; turn < 40; ++turn) {
        // One MPP below the 10 a friendly minor costs, so a chit that appears can only be a free
        // one.
        country(C::uk).mpp = 9;
        diplomacy_of(C::uk).chit_array.put(0, C::norway);
        // A copy, so looking ahead leaves the game's own sequence where it was. The prediction
        // holds only while the free-chit draw is the first one the pass makes.
        RandomSequence next = game().rnd;
        const bool free_chit = boolean_from_draw(15, next.next_real());
        handle_ai_diplomacy_assignment(window.game, window);
        EXPECT_EQ(diplomacy_of(C::uk).chits_on(C::norway), free_chit ? 1 : 0);
        EXPECT_EQ(country(C::uk).mpp, 9);
        free_chits += free_chit;
    }
    EXPECT_LT(free_chits, 40);
}

// ------------------------------------------------------------------------------------------- research

TEST_F(Chits, AreasResearchedToTheEndGiveHalfTheirChitsBack)
{
    for (int major : {C::uk, C::germany}) {
        Research& r = research_of(major);
        r.level_array.put(5, ResearchConstants::jets); // its highest
        r.chit_array.put(3, ResearchConstants::jets);
        r.cost_array.put(25, ResearchConstants::jets);
        // Rockets are still at level 0, so these chits must stay.
        r.chit_array.put(2, ResearchConstants::rockets);
    }
    country(C::uk).mpp = 100;
    handle_ai_research_assignment(window.game, window);
    EXPECT_EQ(window.lines, std::vector<std::string>{"Thinking..."});
    EXPECT_EQ(research_of(C::uk).chit_array.item(ResearchConstants::jets), 0);
    EXPECT_EQ(research_of(C::uk).chit_array.item(ResearchConstants::rockets), 2);
    // Three chits at 25 are worth 75; half is 37.5, which counts as 37, and 100 + 37 = 137.
    EXPECT_EQ(country(C::uk).mpp, 137);
    EXPECT_EQ(research_of(C::germany).chit_array.item(ResearchConstants::jets), 3);

    // The first pass emptied the area, so the chits are put back for a second refund.
    research_of(C::uk).chit_array.put(3, ResearchConstants::jets);
    country(C::uk).mpp = 9990;
    handle_ai_research_assignment(window.game, window);
    // 9990 + 37 would be 10027; the balance stops at 9999.
    EXPECT_EQ(country(C::uk).mpp, 9999);
}

TEST_F(Chits, AnEventFundsTheAreasItFavoursWithinTheirLimits)
{
    Research& r = research_of(C::uk);
    // High enough that the country's limit on research spending plays no part here.
    r.max_mpp = 10000;
    r.cost_array.put(10, ResearchConstants::rockets);
    testing::place_resource(campaign(), 4, 3, ResourceIdConstants::capital, TypeIdConstants::land, 10);
    const float income = game().calculate_military_production_points_from_country(C::uk, C::uk);
    // Four turns of income must cover the price of 10, or the single round could not buy its chit.
    ASSERT_GE(4.0f * income, 10.0f);
    // The cast rounds down, so the balance cannot rise above four turns of income.
    country(C::uk).mpp = int(4.0f * income); // not more than four turns of income: one round
    const int mpp = country(C::uk).mpp;
    // The pass must therefore find the country by the event's country number and not by the id in
    // the record.
    country(C::uk).id = 412; // in play a country record's own id holds its surrender worth
    research(C::uk, {{ResearchConstants::rockets, 100}, {ResearchConstants::jets, 0}});
    // One round: the chance draw and the free-chit draw of the rockets; none for the jets.
    EXPECT_EQ(draws([&] { handle_ai_research_assignment(window.game, window); }), 2);
    EXPECT_EQ(r.chit_array.item(ResearchConstants::rockets), 1);
    EXPECT_EQ(r.chit_array.item(ResearchConstants::jets), 0);
    EXPECT_EQ(country(C::uk).mpp, mpp - 10);
}

TEST_F(Chits, ACountryRichInMppFundsElevenRoundsUpToTheAreasLimit)
{
    Research& r = research_of(C::uk);
    r.max_mpp = 10000;
    r.max_chits_array.put(4, ResearchConstants::rockets);
    r.cost_array.put(10, ResearchConstants::rockets);
    research(C::uk, {{ResearchConstants::rockets, 100}});
    country(C::uk).mpp = 5000;
    handle_ai_research_assignment(window.game, window);
    EXPECT_EQ(r.chit_array.item(ResearchConstants::rockets), 4);
    // Four chits at 10 each: 5000 - 40 = 4960. The area's limit of 4 ends the buying, not the
    // money.
    EXPECT_EQ(country(C::uk).mpp, 4960);
}

TEST_F(Chits, TheFundingOfAllAreasStaysWithinTheCountrysMostMpp)
{
    Research& r = research_of(C::uk);
    r.cost_array.put(10, ResearchConstants::rockets);
    // At the fixture's price of 150 the one jets chit alone would exceed the limit of 20 set
    // below.
    r.cost_array.put(10, ResearchConstants::jets);
    r.chit_array.put(1, ResearchConstants::jets);
    // The jets chit already uses 10 of the 20, which leaves room for one rockets chit at 10,
    // though the area itself would allow 3.
    r.max_mpp = 20;
    research(C::uk, {{ResearchConstants::rockets, 100}});
    country(C::uk).mpp = 5000;
    handle_ai_research_assignment(window.game, window);
    EXPECT_EQ(r.chit_array.item(ResearchConstants::rockets), 1);
    EXPECT_EQ(country(C::uk).mpp, 4990);
}

} // namespace computer_chits_test
} // namespace qvk
