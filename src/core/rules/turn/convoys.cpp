// Convoys: when the computer's side ends its turn it weighs, without moving a point, what the enemy's
// submarines would sink of every convoy at sea, and sends more or less through its own convoys accordingly.
#include "rules/turn/convoys.h"

#include <vector>

#include "events/convoy_event.h"
#include "model/campaign.h"
#include "model/sub.h"
#include "rules/game.h"
#include "rules/resources/convoy_raids.h"
#include "rules/turn/checked_country.h"
#include "support/country_ids.h"
#include "support/failure.h"
#include "support/political_alignments.h"
#include "support/rounding.h"
#include "support/surface_type_ids.h"

namespace qvk {

namespace {

struct Raider {
    MapPosition position;
    const Sub* sub = nullptr;
    bool spent = false; // a raider strikes one convoy a run
};

} // namespace

bool active_convoy_event_list_has_convoy(const Game& game, int32_t country_id)
{
    return guarded_engine("active_convoy_event_list_has_convoy",
                          [&] { return convoy_list_has_source(game.active_convoy_event_list, country_id); });
}

bool inactive_convoy_event_list_has_convoy(const Game& game, int32_t country_id)
{
    return guarded_engine("inactive_convoy_event_list_has_convoy",
                          [&] { return convoy_list_has_source(game.inactive_convoy_event_list, country_id); });
}

bool convoy_list_has_source(const LinkedList<std::shared_ptr<ConvoyEvent>>& convoys, int32_t country_id)
{
    for (const auto& convoy : convoys)
        if (convoy->country_id == country_id) return true;
    return false;
}

void handle_dynamic_convoy_adjustment(Game& rules)
{
    guarded_engine("handle_dynamic_convoy_adjustment", [&] {
        Campaign& campaign = *rules.campaign;
        rules.calculate_naval_connection_map(false);

        // The raiders: the other side's submarines at war, hunting.
        std::vector<Raider> raiders;
        for (const MapPosition& p : convoy_raids::hunting_submarines(rules))
            raiders.push_back({p, dynamic_cast<const Sub*>(campaign.unit_map.item(p.x, p.y).get())});

        struct Convoy {
            ConvoyEvent* event;
            const PositionValueList* path; // its sea path, at the same place in the path list
        };
        std::vector<Convoy> convoys;
        const auto& events = rules.active_convoy_event_list;
        for (int32_t i = 1; i <= events.count(); ++i) {
            // A convoy to no major power has no place in the reckoning.
            if (!is_major_country_id(events.i_th(i)->transfer_id)) continue;
            const auto& paths = rules.active_convoy_event_path_list;
            convoys.push_back({events.i_th(i).get(), paths.valid_index(i) ? &paths.i_th(i) : nullptr});
        }

        std::array<int32_t, 7> received{}, major_loss{};
        std::array<int32_t, CountryIdConstants::highest_id + 1> first_loss{};
        auto planned = [&](const ConvoyEvent& convoy) { return convoy_raids::planned_amount(rules, convoy, received); };
        auto may_strike = [&](const Raider& raider, const ConvoyEvent& convoy, int32_t lost, int32_t amount) {
            return convoy_raids::may_strike(rules, *raider.sub, raider.position, convoy, lost, amount);
        };
        auto strike = [&](Raider& raider, const ConvoyEvent& convoy, int32_t& lost, int32_t amount) {
            lost += rounded(convoy_raids::strike_loss(rules, *raider.sub, convoy, lost, amount));
            raider.spent = true;
        };

        // First pass: the raiders on each convoy's path.
        for (const Convoy& convoy : convoys) {
            const int32_t amount = planned(*convoy.event);
            int32_t lost = 0;
            for (Raider& raider : raiders) {
                if (raider.spent || !convoy.path || !convoy.path->has(raider.position)) continue;
                if (may_strike(raider, *convoy.event, lost, amount)) strike(raider, *convoy.event, lost, amount);
            }
            const int32_t source = convoy.event->country_id, receiver = convoy.event->transfer_id;
            received[receiver] += amount - lost;
            first_loss[source] = lost;
            if (is_major_country_id(source)) major_loss[source] += lost;
        }
        // Second pass: the raiders within a step of its path.
        for (const Convoy& convoy : convoys) {
            const int32_t source = convoy.event->country_id;
            const int32_t amount = planned(*convoy.event) - first_loss[source];
            int32_t lost = 0;
            if (convoy.path) {
                for (const MapPosition& q : *convoy.path) {
                    for (Raider& raider : raiders) {
                        if (raider.spent || !rules.position_within_range_of_other_position(raider.position, q, 1,
                                                                                           TypeIdConstants::water))
                            continue;
                        if (may_strike(raider, *convoy.event, lost, amount))
                            strike(raider, *convoy.event, lost, amount);
                    }
                }
            }
            received[convoy.event->transfer_id] -= lost;
            if (is_major_country_id(source)) major_loss[source] += lost;
        }
        // The side's own majors send more where little was lost and less where much was.
        const Alignment side =
            campaign.axis_turn ? PoliticalAlignmentConstants::axis : PoliticalAlignmentConstants::allied;
        for (const Convoy& convoy : convoys) {
            const int32_t source = convoy.event->country_id;
            if (!is_major_country_id(source)) continue;
            const Country& country = checked_country(campaign, source);
            if (country.activation != Country::at_war || country.alignment != side) continue;
            const int32_t amount = planned(*convoy.event);
            const int32_t loss = major_loss[source];
            int32_t percentage = convoy.event->percentage;
            if (loss >= amount)
                percentage /= 2;
            else if (loss < amount / 2)
                percentage = std::min(percentage * 2, convoy.event->max_percentage);
            convoy.event->set_percentage(percentage);
        }
    });
}

} // namespace qvk
