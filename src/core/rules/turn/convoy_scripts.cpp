// The convoys at sea meet the enemy's submarines: first those lying on a convoy's path, then those a step
// off it. Each submarine strikes once a turn; what it sinks is the convoy's loss for the collection.
#include "rules/turn/convoy_scripts.h"

#include <algorithm>
#include <vector>

#include "events/convoy_event.h"
#include "model/campaign.h"
#include "model/sub.h"
#include "rules/game.h"
#include "rules/resources/convoy_raids.h"
#include "rules/turn/event_firing.h"
#include "rules/turn/turn_handler_state.h"
#include "rules/turn/turn_view.h"
#include "support/constant_texts.h"
#include "support/country_ids.h"
#include "support/failure.h"
#include "support/rounding.h"
#include "support/surface_type_ids.h"

namespace qvk {

namespace {

// The submarine at the position, if one stands there.
Sub* sub_at(const Campaign& campaign, const MapPosition& p)
{
    return dynamic_cast<Sub*>(campaign.unit_map.item(p.x, p.y).get());
}

} // namespace

void handle_convoy_scripts(Game& game, TurnView& view)
{
    guarded_engine("handle_convoy_scripts", [&] {
        Campaign& campaign = *game.campaign;
        Game& rules = game;
        auto& lost_convoy_mpp_array = view.turn_state().lost_convoy_mpp_array;
        rules.calculate_naval_connection_map(false);

        // The enemy's marks of earlier raids go; the own side's stay until the enemy has moved again.
        for (int32_t x = 0; x < rules.map_width; ++x)
            for (int32_t y = 0; y < rules.map_height; ++y) {
                const auto* marked = dynamic_cast<const Unit*>(campaign.raider_map.item(x, y).get());
                if (marked && dynamic_cast<const Sub*>(marked) && rules.enemy_unit(*marked))
                    campaign.raider_map.put(nullptr, x, y);
            }

        // The enemy's submarines at war, hunting: each may strike once.
        std::vector<MapPosition> candidates = convoy_raids::hunting_submarines(rules);

        lost_convoy_mpp_array = {};
        std::array<int32_t, 7> received{};
        std::array<int32_t, CountryIdConstants::highest_id + 1> first_loss{};
        LinkedList<std::string> summary_lines;
        LinkedList<int32_t> summary_countries;
        const auto name = [&](int32_t id) { return view.turn_text(country_text_key(id)); };

        // One submarine's strike on the convoy at its position.
        const auto strike = [&](const MapPosition& p, const ConvoyEvent& convoy, int32_t& lost, int32_t amount) {
            Sub& sub = *sub_at(campaign, p);
            campaign.raider_map.put(campaign.unit_map.item(p.x, p.y), p.x, p.y);
            const float loss = convoy_raids::strike_loss(rules, sub, convoy, lost, amount);
            lost += rounded(loss);
            const float gain = campaign.combat_list.i_th(5), most = campaign.combat_list.i_th(12);
            sub.set_experience(sub.experience + gain < most ? sub.experience + gain : most);
            if (sub.supply >= 1) sub.set_supply(sub.supply - 1);
            const std::string label = sub.name.empty() ? view.turn_text(unit_type_text_key(sub.id)) : sub.name;
            view.turn_activity(label + " (" + std::to_string(p.x) + "," + std::to_string(p.y) + ") " +
                               view.turn_text("#CONVOY_TEXT_2=") + " " + name(convoy.country_id) + " -> " +
                               name(convoy.transfer_id) + " " + view.turn_text("#CONVOY_TEXT_3=") + ".  " +
                               name(convoy.transfer_id) + " " + view.turn_text("#LOST=") + " " +
                               std::to_string(rounded(loss)) + " " + view.turn_text("#MPP=") +
                               std::to_string(sub.country_id));
        };
        // The raider summary's line of a convoy struck in this pass: one line a source country.
        const auto summarise = [&](const ConvoyEvent& convoy, const std::vector<MapPosition>& raids) {
            for (const MapPosition& p : raids) {
                if (summary_countries.has(convoy.country_id)) return;
                const bool axis = rules.axis_unit(*sub_at(campaign, p));
                summary_lines.extend(view.turn_text(axis ? "#CONVOY_TEXT_1a=" : "#CONVOY_TEXT_1b=") + " " +
                                     name(convoy.country_id) + " -> " + name(convoy.transfer_id) + " " +
                                     view.turn_text("#CONVOY_TEXT_3="));
                summary_countries.extend(convoy.country_id);
            }
        };
        // A convoy's popup shows the first time it sails, and never again.
        const auto first_sailing = [&](ConvoyEvent& convoy) {
            show_event_popup(view, convoy, convoy.country_id, "handle_convoy_scripts");
            convoy.set_popup("");
        };

        const auto& convoys = rules.active_convoy_event_list;
        const auto& paths = rules.active_convoy_event_path_list;
        if (paths.count() != convoys.count()) throw Failure("the convoys and their paths do not match");

        // The submarines on the paths.
        for (int32_t i = 1; i <= convoys.count(); ++i) {
            ConvoyEvent& convoy = *convoys.i_th(i);
            first_sailing(convoy);
            const int32_t amount = convoy_raids::planned_amount(rules, convoy, received);
            const PositionValueList& path = paths.i_th(i);
            int32_t lost = 0;
            std::vector<MapPosition> raids;
            for (auto it = candidates.begin(); it != candidates.end();) {
                if (path.has(*it) &&
                    convoy_raids::may_strike(rules, *sub_at(campaign, *it), *it, convoy, lost, amount)) {
                    strike(*it, convoy, lost, amount);
                    raids.push_back(*it);
                    it = candidates.erase(it);
                } else {
                    ++it;
                }
            }
            received[size_t(convoy.transfer_id)] += amount - lost;
            lost_convoy_mpp_array.at(size_t(convoy.transfer_id)).push_back(lost);
            first_loss[size_t(convoy.country_id)] = lost;
            if (lost > 0) summarise(convoy, raids);
        }
        // The submarines a step off the paths.
        for (int32_t i = 1; i <= convoys.count(); ++i) {
            ConvoyEvent& convoy = *convoys.i_th(i);
            first_sailing(convoy);
            const int32_t amount =
                convoy_raids::planned_amount(rules, convoy, received) - first_loss[size_t(convoy.country_id)];
            int32_t lost = 0;
            std::vector<MapPosition> raids;
            for (const MapPosition& q : paths.i_th(i)) {
                for (auto it = candidates.begin(); it != candidates.end();) {
                    if (rules.position_within_range_of_other_position(*it, q, 1, TypeIdConstants::water) &&
                        convoy_raids::may_strike(rules, *sub_at(campaign, *it), *it, convoy, lost, amount)) {
                        strike(*it, convoy, lost, amount);
                        raids.push_back(*it);
                        it = candidates.erase(it);
                    } else {
                        ++it;
                    }
                }
            }
            received[size_t(convoy.transfer_id)] -= lost;
            lost_convoy_mpp_array.at(size_t(convoy.transfer_id)).push_back(lost);
            if (lost > 0) summarise(convoy, raids);
        }
        // Each major's list: the first half becomes each convoy's whole loss; the second half keeps what the
        // second pass sank.
        for (std::vector<int32_t>& losses : lost_convoy_mpp_array) {
            const size_t half = losses.size() / 2;
            for (size_t j = 0; j < half; ++j) losses[j] += losses[j + half];
        }

        if (summary_lines.is_empty()) return;
        view.turn_sound(TurnSound::raiders);
        view.turn_raider_summary(5000, summary_lines, summary_countries);
        view.turn_screen();
    });
}

} // namespace qvk
