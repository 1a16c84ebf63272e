// A game over a 6 x 2 map for the scripted events: the UK holds columns 0 to 2 with its capital on (0, 0),
// Italy columns 3 to 5 with its capital on (4, 1), leaning Axis at 60 %. The clock stands still, so the waits
// of the handlers take no time; the view writes down what it was asked to show. The program
// folder is a fresh temporary one.
#pragma once

#include <gtest/gtest.h>

#include "events/event_conditions.h"
#include "fixtures/recording_turn_view.h"
#include "fixtures/rules_game.h"
#include "platform/clock.h"
#include "rules/drawn_map.h"
#include "support/country_ids.h"
#include "support/political_alignments.h"
#include "temporary_folder.h"
#include <functional>
#include <memory>
#include <string>

namespace qvk::testing {

class ScriptTest : public ::testing::Test {
protected:
    using C = CountryIdConstants;
    using A = PoliticalAlignmentConstants;

    ScriptTest()
    {
        campaign = uniform_campaign(6, 2);
        for (int x = 3; x < 6; ++x)
            for (int y = 0; y < 2; ++y) tile(*campaign, x, y).country_id = tile(*campaign, x, y).control_id = C::italy;
        Country& italy = country(C::italy);
        italy.activation = 60;
        italy.capitals_list.extend(fixtures::position(4, 1));
        italy.initial_units_list.wipe_out();
        view.texts = {{"#ITALY=", "Italy"}, {"#UK=", "United Kingdom"}, {"#GERMANY=", "Germany"}};
        view.set_game(fixtures::game_of(campaign, folder.game_path()));
        view.game->make_script_variable_arrays();
    }

    Country& country(int id) { return *campaign->country_array.item(id); }
    Options& options() { return *view.game->options; }

    static std::shared_ptr<GlobalVariableStruct> any_variable()
    {
        auto g = std::make_shared<GlobalVariableStruct>();
        g->make_global_variable(1, 1, 100);
        return g;
    }
    static std::shared_ptr<LinkStruct> link(int decision, int flag)
    {
        auto l = std::make_shared<LinkStruct>();
        l->make_link(decision, flag);
        return l;
    }
    // An event switched on, sure to fire once its tests hold, unlinked, of the given type.
    template <class E>
    static std::shared_ptr<E> event(const std::string& name, int type = 0, const std::string& popup = "")
    {
        auto e = std::make_shared<E>();
        e->make_game_event({}, name, popup, "", "", 100, true, type, 0, 0, any_variable(), link(0, 0));
        return e;
    }
    static std::shared_ptr<VariableConditionEventStruct> condition(int country_id, Alignment alignment, int activation)
    {
        auto c = std::make_shared<VariableConditionEventStruct>();
        c->country_id = country_id;
        c->alignment = alignment;
        c->activation = activation;
        return c;
    }

    TemporaryFolder folder; // the program folder, for the debug logs
    std::shared_ptr<Campaign> campaign;
    fixtures::RecordingTurnView view;
    clock::ScopedTestClock test_clock;
};

} // namespace qvk::testing
