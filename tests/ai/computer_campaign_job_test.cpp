// The computer plays both sides of the sample campaign "Europe 1939" from its first turn. In its turns it
// buys units, funds research, courts the neutrals, declares the wars its plans open, ships troops and sends
// its fleets to sea: each side-turn is measured around the computer's own turn, so that only what the
// computer did is counted.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ai/ai_window.h"
#include "fixtures/rules_game.h"
#include "fixtures/sample_campaign.h"
#include "model/campaign_check.h"
#include "model/diplomacy.h"
#include "model/production_struct.h"
#include "model/research.h"
#include "model/transport.h"
#include "platform/clock.h"
#include "support/country_ids.h"
#include "support/political_alignments.h"
#include "support/unit_ids.h"

namespace qvk {
namespace computer_campaign_job_test {

using A = PoliticalAlignmentConstants;
using U = UnitIdConstants;

// The campaign as it stands at one moment, as far as the computer's job is concerned.
struct Snapshot {
    struct Place {
        int x = 0, y = 0;
        bool on_board = false;
    };
    std::map<const Unit*, Place> units;        // every unit on the map, those carried by a transport too
    std::set<const Unit*> ordered;             // units in the production lists
    std::map<int, std::vector<int>> research;  // major power -> chits per research area
    std::map<int, std::vector<int>> diplomacy; // major power -> chits per target country
    std::map<int, int> activation;             // country -> activation
};

Snapshot snapshot(const Campaign& c)
{
    Snapshot s;
    for (int x = 0; x < c.unit_map.width(); ++x)
        for (int y = 0; y < c.unit_map.height(); ++y) {
            const Unit* u = c.unit_map.item(x, y).get();
            if (!u) continue;
            s.units[u] = {x, y, false};
            if (const auto* t = dynamic_cast<const Transport*>(u); t && t->unit) s.units[t->unit.get()] = {x, y, true};
        }
    for (int id = CountryIdConstants::first_major; id <= CountryIdConstants::highest_id; ++id) {
        const Country& country = *c.country_array.item(id);
        for (const auto& p : country.production_list) s.ordered.insert(p->unit.get());
        s.activation[id] = country.activation;
        if (!is_major_country_id(id)) continue;
        for (int area = 0; area <= 17; ++area) s.research[id].push_back(country.research->chit_array.item(area));
        for (int t = CountryIdConstants::first_major; t <= CountryIdConstants::highest_id; ++t)
            s.diplomacy[id].push_back(country.diplomacy->chit_array.item(t));
    }
    return s;
}

// What one side did in one computer turn.
struct SideTurn {
    Alignment side = Alignment::neutral;
    Date date;
    int bought = 0, research_chits = 0, diplomacy_chits = 0, ships_sailed = 0, landed = 0;
    std::set<int> research_areas;
    std::vector<int> wars; // the countries it brought into the war
};

class SelfPlay : public testing::AiWindow {
public:
    Date until;
    std::vector<SideTurn> turns;

    // A long game: the working lines and turn steps are not kept.
    void draw_working_text_to_screen(const std::string&) override {}
    void on_computer_turn_step(std::string_view) override {}

    void animate_and_handle_artificial_intelligence() override
    {
        Campaign& c = *game->campaign;
        const Snapshot before = snapshot(c);
        GameWindow::animate_and_handle_artificial_intelligence();
        turns.push_back(measure(c, before, snapshot(c)));
        calls.clear();
        // The last computer turn: the person takes over and the loop of turns ends.
        if (!(c.date < until)) {
            game->options->ai = false;
            debug_ai = false;
        }
    }

    // One line per side-turn, for the failure messages.
    std::string summary() const
    {
        std::ostringstream out;
        for (const SideTurn& t : turns) {
            out << t.date.year() << "-" << t.date.month() << "-" << t.date.day()
                << (t.side == A::axis ? " Axis" : " Allies") << " bought " << t.bought << " research "
                << t.research_chits << " diplomacy " << t.diplomacy_chits << " ships " << t.ships_sailed << " landed "
                << t.landed << " wars";
            for (int w : t.wars) out << " " << w;
            out << "\n";
        }
        return out.str();
    }

private:
    SideTurn measure(const Campaign& c, const Snapshot& before, const Snapshot& after) const
    {
        SideTurn t;
        t.side = c.axis_turn ? A::axis : A::allied;
        t.date = c.date;
        auto side_of = [&](const Unit* u) { return c.country_array.item(u->country_id)->alignment; };
        auto is_new = [&](const Unit* u) { return !before.units.count(u) && !before.ordered.count(u); };
        for (const Unit* u : after.ordered)
            if (is_new(u) && side_of(u) == t.side) ++t.bought;
        for (const auto& [u, place] : after.units) {
            if (side_of(u) != t.side) continue;
            const bool transport = u->id == U::transport || u->id == U::amphibious_transport;
            auto was = before.units.find(u);
            if (was == before.units.end()) {
                if (!transport && !before.ordered.count(u)) ++t.bought;
                continue;
            }
            if (u->id >= U::battleship && u->id <= U::sub && (was->second.x != place.x || was->second.y != place.y))
                ++t.ships_sailed;
            if (was->second.on_board && !place.on_board && !transport) ++t.landed;
        }
        for (const auto& [id, chits] : after.research) {
            if (c.country_array.item(id)->alignment != t.side) continue;
            for (int area = 0; area <= 17; ++area) {
                const int placed = chits[size_t(area)] - before.research.at(id)[size_t(area)];
                if (placed > 0) {
                    t.research_chits += placed;
                    t.research_areas.insert(area);
                }
            }
        }
        for (const auto& [id, chits] : after.diplomacy) {
            if (c.country_array.item(id)->alignment != t.side) continue;
            for (size_t k = 0; k < chits.size(); ++k)
                t.diplomacy_chits += std::max(0, chits[k] - before.diplomacy.at(id)[k]);
        }
        for (const auto& [id, activation] : after.activation)
            if (activation == 100 && before.activation.at(id) != 100) t.wars.push_back(id);
        return t;
    }
};

// The sample campaign played by the computer on both sides from its first turn until the date.
class ComputerPlaysBothSides : public ::testing::Test {
protected:
    void play_until(const Date& until)
    {
        campaign = fixtures::sample_campaign();
        ASSERT_TRUE(campaign) << "the build has not written the sample data";
        window.set_game(fixtures::game_of(campaign, fixtures::sample_data_folder()));
        window.game->make_script_variable_arrays();
        Options& options = *window.game->options;
        options.set_ai(true);
        options.set_axis_ai(false);
        // As a game of the campaign started from the menu plays them: research and diplomacy.
        options.set_research(true);
        options.set_diplomacy(true);
        window.debug_ai = true;
        window.game->set_debug_ai(true);
        window.until = until;
        window.handle_end_turn(); // the opening Axis turn is the person's; from then on the computer moves
        ASSERT_FALSE(window.turns.empty());
        ASSERT_NO_THROW(check_campaign(*campaign));
    }

    int sum(Alignment side, int SideTurn::*field, const Date& from = Date(1939, 1, 1),
            const Date& to = Date(2000, 1, 1)) const
    {
        int total = 0;
        for (const SideTurn& t : window.turns)
            if (t.side == side && !(t.date < from) && t.date < to) total += t.*field;
        return total;
    }

    clock::ScopedTestClock test_clock;
    std::shared_ptr<Campaign> campaign;
    SelfPlay window;
};

// The opening months: each side buys units, funds research in several areas and courts the neutrals in its
// own turns, from the lists the campaign gives its major powers.
TEST_F(ComputerPlaysBothSides, EachSideBuysResearchesAndCourtsFromTheFirstTurns)
{
    ASSERT_NO_FATAL_FAILURE(play_until(Date(1940, 1, 1)));
    for (const Alignment side : {A::axis, A::allied}) {
        EXPECT_GT(sum(side, &SideTurn::bought), 0) << alignment_index(side) << "\n" << window.summary();
        EXPECT_GT(sum(side, &SideTurn::research_chits), 0) << alignment_index(side) << "\n" << window.summary();
        EXPECT_GT(sum(side, &SideTurn::diplomacy_chits), 0) << alignment_index(side) << "\n" << window.summary();
        std::set<int> areas;
        for (const SideTurn& t : window.turns)
            if (t.side == side) areas.insert(t.research_areas.begin(), t.research_areas.end());
        EXPECT_GE(areas.size(), 2u) << alignment_index(side) << "\n" << window.summary();
    }
}

// Instrumented, two and a half years of the war take over twenty minutes: the sanitizer build plays the
// opening months above and leaves the longer game to the release build.
#ifndef __SANITIZE_ADDRESS__
// Into the third winter of the war: the build-ups bring the neutrals into the war on both sides, troops go
// ashore from the sea, the fleets put to sea, and the buying goes on in every year. Germany's move on
// Denmark and Norway waits until two of its fighting units are free of other plans and of towns in danger,
// which in this game comes in the autumn of 1941; its landing in Norway follows that winter.
TEST_F(ComputerPlaysBothSides, ThePlansDeclareWarsLandTroopsAndSailTheFleets)
{
    ASSERT_NO_FATAL_FAILURE(play_until(Date(1942, 3, 1)));
    std::map<Alignment, std::set<int>> wars;
    for (const SideTurn& t : window.turns) wars[t.side].insert(t.wars.begin(), t.wars.end());
    for (const Alignment side : {A::axis, A::allied}) {
        EXPECT_FALSE(wars[side].empty()) << alignment_index(side) << "\n" << window.summary();
        EXPECT_GT(sum(side, &SideTurn::landed), 0) << alignment_index(side) << "\n" << window.summary();
        EXPECT_GT(sum(side, &SideTurn::ships_sailed), 0) << alignment_index(side) << "\n" << window.summary();
        for (int year : {1939, 1940, 1941, 1942})
            EXPECT_GT(sum(side, &SideTurn::bought, Date(year, 1, 1), Date(year + 1, 1, 1)), 0)
                << alignment_index(side) << " " << year << "\n"
                << window.summary();
    }
    // Germany's build-ups open its wars on the Low Countries, Denmark and the Soviet Union.
    for (int victim : {CountryIdConstants::benelux, CountryIdConstants::netherlands, CountryIdConstants::denmark,
                       CountryIdConstants::ussr})
        EXPECT_TRUE(wars[A::axis].count(victim)) << victim << "\n" << window.summary();
    // The research funded in the computer's turns raises each side's levels in several areas.
    for (const Alignment side : {A::axis, A::allied}) {
        std::set<int> raised;
        for (int id = CountryIdConstants::first_major; id <= CountryIdConstants::last_major; ++id) {
            const Country& country = *campaign->country_array.item(id);
            if (country.alignment != side) continue;
            for (int area = 0; area <= 17; ++area)
                if (country.research->level_array.item(area) > 0) raised.insert(area);
        }
        EXPECT_GE(raised.size(), 2u) << alignment_index(side) << "\n" << window.summary();
    }
}
#endif

} // namespace computer_campaign_job_test
} // namespace qvk
