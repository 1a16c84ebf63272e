// Resource events: the resources they hold keep their strength until the event fires, on its date or before
// it when its range conditions hold.
#include "events/resource_event.h"
#include "events/script_fixture.h"
#include "rules/turn/resource_scripts.h"
#include <gtest/gtest.h>

namespace qvk {
namespace resource_scripts_test {

// Runs the resource event handler on the fixture's small map and checks which events fire, what
// the view is told and which cells stay held. Each test queues events through hold(), with range
// conditions built by near(), then calls the handler or asks the game directly through held(). The
// events live in the campaign that the game works on, so a firing shows up in both the event list
// and the held cells.
class ResourceScripts : public testing::ScriptTest {
protected:
    // Half a year before the date hold() gives its events, so a test that leaves the clock alone
    // can fire one only through a range condition.
    ResourceScripts() { campaign->set_date(Date(1940, 6, 1)); }
    // Italy's resources at (3, 0) and (5, 1) are held until 1941, or until the condition holds before.
    std::shared_ptr<ResourceEvent> hold(std::vector<std::shared_ptr<Activation2ConditionEventStruct>> conditions,
                                        const std::string& popup = "The Po valley works again")
    {
        auto e = event<ResourceEvent>("Po valley", 0, popup);
        e->list.extend(std::make_shared<MapPosition>(3, 0));
        e->list.extend(std::make_shared<MapPosition>(5, 1));
        for (auto& c : conditions) e->condition_position_list.extend(c);
        e->date = Date(1941, 1, 1);
        e->country_id = C::italy;
        // The list and the caller share this one event, so a test can still change it after
        // queuing, as with the flag below.
        campaign->resource_event_list.extend(e);
        return e;
    }
    static std::shared_ptr<Activation2ConditionEventStruct> near(Alignment alignment, int units)
    {
        auto rc = std::make_shared<Activation2ConditionEventStruct>();
        rc->map_position = std::make_shared<MapPosition>(4, 1);
        rc->min_distance = rc->max_distance = 1;
        // With no such unit near (4, 1), a count of 0 holds and a count of 1 fails; the cases rely
        // on this.
        rc->min_units = rc->max_units = units;
        rc->alignment = alignment;
        return rc;
    }
    std::vector<MapPosition> held() const
    {
        std::vector<MapPosition> cells;
        for (const MapPosition& p : view.game->held_resource_positions()) cells.push_back(p);
        return cells;
    }
};

TEST_F(ResourceScripts, TheEventFiresOnItsDateOrWhenAConditionHoldsBefore)
{
    const struct {
        const char* what;
        Date date;
        std::vector<std::shared_ptr<Activation2ConditionEventStruct>> conditions;
        // One condition that holds is enough, even after one that fails. The last case shows that
        // an empty condition list blocks the event even on its date.
        bool fires;
    } cases[] = {
        {"before its date, no Axis unit near", Date(1940, 6, 1), {near(A::axis, 1)}, false},
        {"before its date, the second condition holds", Date(1940, 6, 1), {near(A::axis, 1), near(A::axis, 0)}, true},
        {"on its date, whatever stands near", Date(1941, 1, 1), {near(A::axis, 1)}, true},
        {"on its date without a condition", Date(1941, 1, 1), {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // An event that did not fire stays queued and would spoil the next case's emptiness check.
        campaign->resource_event_list.wipe_out();
        campaign->set_date(c.date);
        hold(c.conditions);
        handle_resource_scripts(*view.game, view, 0);
        EXPECT_EQ(campaign->resource_event_list.is_empty(), c.fires);
        EXPECT_EQ(held().empty(), c.fires) << "the hold ends with the event";
    }
}

TEST_F(ResourceScripts, AFiredEventWithAPopupShowsItAtItsFirstPositionAndOneWithoutShowsNothing)
{
    hold({near(A::neutral, 0)});
    handle_resource_scripts(*view.game, view, 0);
    // Stops the test here if too few calls were recorded, before the indexing below.
    ASSERT_GE(view.calls.size(), 2u);
    EXPECT_EQ(view.calls[0], "center 3,0 redraw");
    EXPECT_EQ(view.calls[1], "splash 5000 The Po valley works again flag 6");
    EXPECT_EQ(view.activity_summary_list.first(), "The Po valley works again6");

    // The first firing's calls must go, or the emptiness check below would fail.
    view.calls.clear();
    hold({near(A::neutral, 0)}, "");
    handle_resource_scripts(*view.game, view, 0);
    EXPECT_TRUE(view.calls.empty());
    EXPECT_TRUE(campaign->resource_event_list.is_empty());
}

TEST_F(ResourceScripts, OnlyTheEventsSwitchedOnHoldTheirResources)
{
    hold({near(A::axis, 1)});
    hold({near(A::axis, 1)})->flag = false;
    // The comparison is order-sensitive: the cells come in the order hold() listed them, each
    // once.
    EXPECT_EQ(held(), (std::vector<MapPosition>{{3, 0}, {5, 1}}));
}

} // namespace resource_scripts_test
} // namespace qvk
