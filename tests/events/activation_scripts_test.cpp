// Activation: a scripted push of a country's readiness for war, the swing of a minor pushed below nothing,
// the war entry at 100, the drift of the countries on the brink of war, and the push that follows a surrender.
#include "events/activation_1_event.h"
#include "events/activation_2_event.h"
#include "events/activation_3_event.h"
#include "events/script_fixture.h"
#include "rules/turn/activation_scripts.h"
#include <gtest/gtest.h>

namespace qvk {
namespace activation_scripts_test {

// Runs the activation handlers on a small campaign and compares what they leave behind: a
// country's side and activation, the events still queued, and the calls and summary lines the view
// recorded. The helpers build an event and put it in the matching campaign list, and the returned
// pointer is the queued object, so a test can still alter it before calling the handler. The
// campaign and view are shared by all passes of a table within one test, so each loop puts back
// the fields its cases disturb before it acts.
class ActivationScripts : public testing::ScriptTest {
public:
    using ScriptTest::country;

protected:
    ActivationScripts()
    {
        // The expected summary lines are put together from these texts, as in "Italy joins the
        // Axis6", so a change of wording here must be followed in the expectations.
        view.texts.insert({{"#JOINS_THE_AXIS=", "joins the Axis"},
                           {"#JOINS_THE_ALLIES=", "joins the Allies"},
                           {"#PREPARES_FOR_WAR=", "prepares for war"},
                           {"#ALBANIA=", "Albania"}});
        // Every other country stays well away from the brink, so that only the tested one drifts.
        for (int id = 1; id <= C::highest_id; ++id) {
            Country& other = country(id);
            // Exactly 100 is left alone because that is a country at war, while 90 to 99 would
            // drift during a handler call and add lines of its own to the summary. A country at 93
            // goes to 50, one at 89 or 100 keeps its value.
            if (other.activation >= 90 && other.activation != 100) other.activation = 50;
        }
        // Events made below are dated 1 May 1940, so on this date they are due; a case that needs
        // one not yet due moves the event's date past it.
        campaign->set_date(Date(1940, 6, 1));
    }
    // The callers here pass the same number as min and max, which takes chance out of the amount
    // and lets the tests expect exact results.
    static std::shared_ptr<ActivationEventStruct> change(int min, int max, Alignment alignment)
    {
        auto a = std::make_shared<ActivationEventStruct>();
        a->min = min;
        a->max = max;
        a->alignment = alignment;
        return a;
    }
    // The default type 0 is a one-chance event, gone after it fires or misses its roll; type 2
    // repeats and stays in the list.
    std::shared_ptr<Activation3Event> push_italy(int amount, Alignment alignment, int type = 0)
    {
        auto e = event<Activation3Event>("Italy leans", type, "Mussolini speaks");
        e->date = Date(1940, 5, 1);
        e->activation = change(amount, amount, alignment);
        e->country_id = C::italy;
        campaign->activation_3_event_list.extend(e);
        return e;
    }
    // An event that pushes Italy by 10 towards the Axis when the political event happens to the country
    // (0 for any) with the side behind it.
    std::shared_ptr<Activation1Event> watcher(const std::string& name, int country_id, int political_event,
                                              Alignment alignment, int type)
    {
        auto e = event<Activation1Event>(name, type, "");
        e->activation = change(10, 10, A::axis);
        e->condition = std::make_shared<Activation1ConditionEventStruct>();
        e->condition->country_id = country_id;
        // In the tests below 0 stands for a surrender and 1 for a declaration of war.
        e->condition->political_event = political_event;
        e->condition->alignment = alignment;
        e->country_id = C::italy;
        campaign->activation_1_event_list.extend(e);
        return e;
    }
    // Names come in list order, so the expectations fix the order of the surviving events as well
    // as which ones survive.
    std::vector<std::string> left_watching() const
    {
        std::vector<std::string> names;
        for (const auto& e : campaign->activation_1_event_list) names.push_back(e->name);
        return names;
    }
    // Copied into a vector so that whole summaries compare in one expectation. A line is the text
    // directly followed by the number of its flag, hence the digit at the end of "Mussolini
    // speaks6".
    std::vector<std::string> summary() const
    {
        std::vector<std::string> lines;
        for (const auto& line : view.activity_summary_list) lines.push_back(line);
        return lines;
    }
};

TEST_F(ActivationScripts, TheChangeTowardsOrAwayFromASide)
{
    // A push against a country's own side is subtracted. Albania of the Axis at 10, pushed 25 to
    // the Allies, reaches -15, so it changes side and keeps the 15; Italy, a major, with the same
    // numbers is held at 0 and stays in the Axis.
    const struct {
        const char* what;
        int country_id;
        Alignment alignment;
        int activation;
        Alignment change_alignment;
        int amount;
        Alignment alignment_after;
        int activation_after;
    } cases[] = {
        {"a neutral country takes the side first", C::albania, A::neutral, 20, A::allied, 25, A::allied, 45},
        {"towards its own side", C::albania, A::axis, 20, A::axis, 25, A::axis, 45},
        {"a minor pushed below nothing swings over", C::albania, A::axis, 10, A::allied, 25, A::allied, 15},
        {"an Allied minor swings to the Axis", C::albania, A::allied, 5, A::axis, 6, A::axis, 1},
        {"a major stops at nothing and keeps its side", C::italy, A::axis, 10, A::allied, 25, A::axis, 0},
        {"a change for no side leaves a neutral country neutral", C::albania, A::neutral, 20, A::neutral, 30,
         A::neutral, 50},
        {"one short of war", C::italy, A::axis, 70, A::axis, 29, A::axis, 99},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Country& k = country(c.country_id);
        k.alignment = c.alignment;
        k.activation = c.activation;
        // The change is passed as announced, yet nothing may be noted, because no case reaches
        // 100: the highest result is 99.
        apply_activation_change(*view.game, view, *change(c.amount, c.amount, c.change_alignment), c.country_id, true);
        EXPECT_EQ(k.alignment, c.alignment_after);
        EXPECT_EQ(k.activation, c.activation_after);
        // The summary is not wiped between cases, so this also shows that none of the earlier ones
        // left a line.
        EXPECT_TRUE(view.activity_summary_list.is_empty());
    }
}

TEST_F(ActivationScripts, ACountryPushedToWarJoinsAndIsAnnouncedOrQuietlyNoted)
{
    // The flag governs only the centring and the splash; the summary line is written in both
    // passes.
    for (bool announced : {true, false}) {
        SCOPED_TRACE(announced ? "announced" : "quiet");
        Country& italy = country(C::italy);
        // 80 and a push of 30 would make 110, which is held at the war value.
        italy.activation = 80;
        italy.alignment = A::axis;
        // Without this the quiet pass would find the splash left by the announced one.
        view.calls.clear();
        view.activity_summary_list.wipe_out();
        apply_activation_change(*view.game, view, *change(30, 30, A::axis), C::italy, announced);
        EXPECT_EQ(italy.activation, Country::at_war);
        EXPECT_EQ(summary(), std::vector<std::string>{"Italy joins the Axis6"});
        const auto shown = std::find(view.calls.begin(), view.calls.end(), "splash 3000 Italy joins the Axis flag 6");
        EXPECT_EQ(shown != view.calls.end(), announced);
        // The emptiness test comes first because front() on an empty list is undefined, and a
        // quiet entry may record no calls.
        EXPECT_EQ(!view.calls.empty() && view.calls.front() == "center 4,1 redraw", announced);
    }
}

TEST_F(ActivationScripts, TheWalksTestsAndTheirRetirement)
{
    const struct {
        const char* what;
        // Run after the event is queued, so a case can spoil either the event or the campaign. An
        // empty function means the plain case, in which the event fires. The fixture makes country
        // public because these functions reach it through a fixture reference.
        std::function<void(ActivationScripts&, Activation3Event&)> set_up;
        int activation_after;
        bool stays;
    } cases[] = {
        {"fires", {}, 70, false},
        {"its date not come",
         [](auto& t, auto& e) {
             e.date = Date(1941, 1, 1);
             (void)t;
         },
         60, true},
        {"the country at war", [](auto& t, auto&) { t.country(C::italy).activation = 100; }, 100, true},
        {"the country annexed", [](auto& t, auto&) { t.country(C::italy).annexed = true; }, 60, true},
        {"a condition fails: form A keeps it", [](auto&, auto& e) { e.list.extend(condition(C::uk, A::axis, 0)); }, 60,
         true},
        {"the roll fails: a one-chance event goes", [](auto&, auto& e) { e.trigger = 0; }, 60, false},
        {"the roll fails: a repeating event stays",
         [](auto&, auto& e) {
             // A trigger of 0 makes the roll fail. With type 2 the event outlives that miss, while
             // the same miss with type 0 removes it in the case above.
             e.trigger = 0;
             e.type = 2;
         },
         60, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        country(C::italy).activation = 60;
        country(C::italy).annexed = false;
        // Several cases leave their event queued, and it would otherwise fire in the next pass and
        // add a second 10.
        campaign->activation_3_event_list.wipe_out();
        auto e = push_italy(10, A::axis);
        if (c.set_up) c.set_up(*this, *e);
        // The last argument is the decision being handled; 0 is the turn's own pass.
        handle_activation_scripts(*view.game, view, 0);
        EXPECT_EQ(country(C::italy).activation, c.activation_after);
        // One event was queued, so the count is 1 if it stays and 0 if it was retired. Failing the
        // date, war, annexation or condition test keeps a one-chance event; failing the roll does
        // not.
        EXPECT_EQ(campaign->activation_3_event_list.count(), int(c.stays));
    }
}

TEST_F(ActivationScripts, AFiredEventShowsItsPopupWithoutCentringTheMap)
{
    push_italy(10, A::axis);
    handle_activation_scripts(*view.game, view, 0);
    // Stops the test here, since the next line reads the first call.
    ASSERT_FALSE(view.calls.empty());
    // A centring would have been recorded ahead of the splash, so looking at the first call is
    // enough.
    EXPECT_EQ(view.calls.front(), "splash 5000 Mussolini speaks flag 6");
    EXPECT_EQ(summary(), std::vector<std::string>{"Mussolini speaks6"});
}

TEST_F(ActivationScripts, RangeConditionsDecideTheSecondKind)
{
    // An empty condition list counts as a failure for this kind, unlike the third kind, where
    // push_italy adds no conditions and its event still fires.
    const struct {
        const char* what;
        bool with_condition;
        bool fires;
    } cases[] = {{"an empty list never fires", false, false}, {"an absence test of no side holds", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        country(C::italy).activation = 60;
        auto e = event<Activation2Event>("near Rome");
        e->date = Date(1940, 5, 1);
        e->activation = change(10, 10, A::axis);
        e->country_id = C::italy;
        // Only the place is filled in. With no side named, the condition holds and Italy goes from
        // 60 to 70.
        if (c.with_condition) {
            auto rc = std::make_shared<Activation2ConditionEventStruct>();
            rc->map_position = std::make_shared<MapPosition>(4, 1);
            e->list.extend(rc);
        }
        campaign->activation_2_event_list.wipe_out();
        campaign->activation_2_event_list.extend(e);
        handle_activation_scripts(*view.game, view, 0);
        EXPECT_EQ(country(C::italy).activation, c.fires ? 70 : 60);
    }
}

TEST_F(ActivationScripts, TheCountriesOnTheBrinkDriftToWarOnlyInTheTurnsOwnPass)
{
    const struct {
        const char* what;
        int activation;
        bool prepared;
        int decision_id;
        // The drift is a random step of 1 to 5, so 90 may end anywhere from 91 to 95. From 99 any
        // step reaches 100 and the cap makes the result exact.
        int least, most;
        std::vector<std::string> summary;
    } cases[] = {
        {"below the brink", 89, false, 0, 89, 89, {}},
        {"at war", 100, false, 0, 100, 100, {}},
        {"on the brink, told the first time", 90, false, 0, 91, 95, {"Italy prepares for war6"}},
        {"on the brink, already prepared", 90, true, 0, 91, 95, {}},
        {"one short of war joins", 99, true, 0, 100, 100, {"Italy joins the Axis6"}},
        {"a decision's pass leaves the drift out", 95, true, 4, 95, 95, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Country& italy = country(C::italy);
        italy.activation = c.activation;
        // This flag keeps the "prepares for war" line from being written again on later turns.
        italy.prepared_for_war = c.prepared;
        italy.alignment = A::axis;
        view.activity_summary_list.wipe_out();
        handle_activation_scripts(*view.game, view, c.decision_id);
        EXPECT_GE(italy.activation, c.least);
        EXPECT_LE(italy.activation, c.most);
        EXPECT_EQ(summary(), c.summary);
        // Covers the cases in which Italy drifted: the flag must be set by the first drift and
        // must survive later ones, including the one that takes Italy to war.
        if (c.activation >= 90 && c.activation < 100 && c.decision_id == 0) {
            EXPECT_TRUE(italy.prepared_for_war);
        }
    }
}

TEST_F(ActivationScripts, ASurrenderPushesTheCountriesThatWatchIt)
{
    // Albania (occupied by Germany, of the Axis) has surrendered: events for it, for any country, for
    // another country, and for the other side's surrenders.
    Country& albania = country(C::albania);
    albania.surrendered = true;
    // The side behind a surrender is that of the occupier, so Germany's alignment decides which
    // watchers match.
    albania.occupier_id = C::germany;
    country(C::germany).alignment = A::axis;
    watcher("for Albania", C::albania, 0, A::axis, 2);
    watcher("for any country", 0, 0, A::axis, 2);
    watcher("for Greece", C::greece, 0, A::axis, 0);
    watcher("for an Allied conquest", C::albania, 0, A::allied, 0);
    // It matches the surrender in country, kind and side, so only its link stands in the way, and
    // that counts as a miss.
    watcher("linked to an unanswered decision", C::albania, 0, A::axis, 0)->link->make_link(5, 1);
    country(C::italy).activation = 60;
    handle_surrender_activation_scripts(*view.game, view, C::albania, 0);
    // Two watchers fire, 60 + 10 + 10. Both are of type 2 and therefore remain in the list, while
    // the two that wait for something else are untouched.
    EXPECT_EQ(country(C::italy).activation, 80);
    // Form B: the one-chance event whose link failed at the surrender it waited for is gone.
    EXPECT_EQ(left_watching(),
              (std::vector<std::string>{"for Albania", "for any country", "for Greece", "for an Allied conquest"}));
}

TEST_F(ActivationScripts, ADeclarationOfWarPushesTheCountriesThatWatchIt)
{
    // The Axis declares war on Greece: Italy (at 60) is pushed by the events that watch it.
    campaign->set_axis_turn(true);
    watcher("on Greece", C::greece, 1, A::axis, 0);
    // Repeating, so it fires and stays, while the one-chance "on Greece" fires and goes.
    watcher("on anyone", 0, 1, A::axis, 2);
    watcher("a surrender", C::greece, 0, A::axis, 0);
    watcher("by the Allies", C::greece, 1, A::allied, 0);
    watcher("on Norway", C::norway, 1, A::axis, 0);
    watcher("linked to an unanswered decision", C::greece, 1, A::axis, 0)->link->make_link(9, 1);
    handle_declaration_of_war_events(*view.game, view, C::greece);
    // Only the two Axis watchers that cover Greece and have no failing link push Italy: 60 + 10 +
    // 10.
    EXPECT_EQ(country(C::italy).activation, 80);
    // The linked event is missing because its declaration came and its link failed; the other
    // three one-chance events were never put to that test.
    EXPECT_EQ(left_watching(), (std::vector<std::string>{"on anyone", "a surrender", "by the Allies", "on Norway"}));
}

} // namespace activation_scripts_test
} // namespace qvk
