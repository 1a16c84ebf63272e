// A game window over a 6 x 2 map for the scripted events: the UK holds columns 0 to 2 with its capital on
// (0, 0), Italy columns 3 to 5 with its capital on (4, 1), leaning Axis at 60 %. The clock stands still, so
// the waits of the handlers take no time; the window writes down what it was asked to show. The program
// folder is a fresh temporary one.
#pragma once

#include <gtest/gtest.h>

#include "events/event_conditions.h"
#include "fixtures/recording_windows.h"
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

class ScriptWindow : public fixtures::RecordingWindow {
public:
    int32_t decision_answer = 6;              // what the person answers in the decision dialog: 6 yes, 7 no
    std::function<void()> while_splash_shows; // called while each splash message shows, when set
    int32_t show_decision_message(const std::string& message, const std::vector<std::string>& images,
                                  const std::vector<std::string>& sounds) override
    {
        calls.push_back("decision " + message + joined(images) + joined(sounds));
        return decision_answer;
    }
    void show_event_splash_message(int32_t delay, const std::string& message, int32_t country_id,
                                   const std::vector<std::string>& images,
                                   const std::vector<std::string>& sounds) override
    {
        calls.push_back("splash " + std::to_string(delay) + " " + message + " flag " + std::to_string(country_id) +
                        joined(images) + joined(sounds));
        if (while_splash_shows) while_splash_shows();
    }
    void animate_explosion(const MapPosition& p) override { calls.push_back("explosion " + cell(p)); }

    static std::string joined(const std::vector<std::string>& names)
    {
        std::string text;
        for (const std::string& name : names) text += " [" + name + "]";
        return text;
    }
};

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
        window.texts = {{"#ITALY=", "Italy"}, {"#UK=", "United Kingdom"}, {"#GERMANY=", "Germany"}};
        window.set_game(fixtures::game_of(campaign, folder.game_path()));
        window.game->make_script_variable_arrays();
    }

    Country& country(int id) { return *campaign->country_array.item(id); }
    Options& options() { return *window.game->options; }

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
    ScriptWindow window;
    clock::ScopedTestClock test_clock;
};

} // namespace qvk::testing
