// The view of the computer's passes over the core alone: the unwatched game's view, whose strikes cost what
// the test says in place of the rules' dice, which writes down the working lines, the enemies that showed
// themselves and the news of the passes, and reads its texts from a table (a key without a text reads as
// empty). No window takes part.
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "events/plan_event.h"
#include "model/campaign.h"
#include "model/resource.h"
#include "model/unit.h"
#include "rules/game.h"
#include "rules/turn/debug_logs.h"
#include "rules/unwatched_view.h"
#include "support/localization_text.h"

namespace qvk::testing {

class UnwatchedPassView : public UnwatchedView {
public:
    explicit UnwatchedPassView(Game& game) : UnwatchedView(game, no_texts()) { ai_turn = true; }

    std::map<std::string, std::string, std::less<>> texts = {{"#THINKING=", "Thinking"},
                                                             {"#COMBAT=", "Combat "},
                                                             {"#CORPS=", "Corps"},
                                                             {"#ARTILLERY=", "Artillery"},
                                                             {"#ROCKETS=", "Rockets"},
                                                             {"#AIR_FLEET=", "Air Fleet"},
                                                             {"#TACTICAL_BOMBERS=", "Tactical Bombers"},
                                                             {"#STRATEGIC_BOMBERS=", "Strategic Bombers"}};
    std::vector<std::string> lines;    // the working lines, in order
    std::vector<MapPosition> contacts; // the hidden enemies that showed themselves, in order
    // What the passes announce, in order: the scripted events, the declarations of war, the purchases placed,
    // the upgrades and the MPP shown.
    std::vector<std::string> news;
    std::vector<int> waits;  // the passes' own pauses, in milliseconds
    bool debug_logs = false; // the planning log is written (when the game's options allow it)
    // What a strike does, in place of the rules' resolution; none leaves the strengths as they are.
    std::function<void(const MapPosition& attacker, const MapPosition& defender)> strike;
    int strikes_resolved = 0;

    // Every strike costs the defender `loss` points and the attacker `own_loss`, down to 0 at most.
    void strikes_cost(int loss, int own_loss = 0)
    {
        strike = [this, loss, own_loss](const MapPosition& a, const MapPosition& d) {
            Campaign& c = *game.campaign;
            auto lose = [](int& strength, int points) { strength = std::max(0, strength - points); };
            lose(c.unit_map.item(a.x, a.y)->strength, own_loss);
            if (auto u = c.unit_map.item(d.x, d.y))
                lose(u->strength, loss);
            else if (auto r = c.resource_map.item(d.x, d.y))
                lose(r->strength, loss);
        };
    }
    int lines_starting(const std::string& start) const
    {
        return int(std::count_if(lines.begin(), lines.end(),
                                 [&](const std::string& line) { return line.rfind(start, 0) == 0; }));
    }

    std::string turn_text(std::string_view key) const override
    {
        const auto text = texts.find(key);
        return text == texts.end() ? std::string() : text->second;
    }
    bool pass_debug_logging() const override { return debug_logging(game, debug_logs); }
    void pass_working_line(const std::string& text) override { lines.push_back(text); }
    void pass_script_event(const std::string& popup, int32_t country_id) override
    {
        if (!popup.empty()) news.push_back(popup + " flag " + std::to_string(country_id));
        UnwatchedView::pass_script_event(popup, country_id);
    }
    void pass_purchase_shown(const MapPosition&, const std::string& message, int32_t country_id) override
    {
        news.push_back("purchase " + message + " flag " + std::to_string(country_id));
    }
    void pass_mpp_shown() override { news.push_back("mpp"); }
    void pass_upgrade_shown(const MapPosition& p, bool resource) override
    {
        news.push_back(std::string(resource ? "resource" : "unit") + " upgrade at " + std::to_string(p.x) + "," +
                       std::to_string(p.y));
    }
    void pass_wait(int32_t milliseconds) override
    {
        waits.push_back(milliseconds);
        UnwatchedView::pass_wait(milliseconds);
    }
    void pass_declaration_of_war(const PlanEvent& plan, int32_t target_id) override
    {
        news.push_back("war " + std::to_string(plan.country_id) + " on " + std::to_string(target_id));
        UnwatchedView::pass_declaration_of_war(plan, target_id);
    }
    void pass_contact_shown(const MapPosition& hidden, const std::string&, int32_t) override
    {
        contacts.push_back(hidden);
    }
    void combat_strike(const MapPosition& attacker, const MapPosition& defender, const CombatFlags&) override
    {
        ++strikes_resolved;
        if (strike) strike(attacker, defender);
    }

private:
    static const LocalizationText& no_texts()
    {
        static const ApplicationText none;
        return none;
    }
};

} // namespace qvk::testing
