// The chits the computer buys for its diplomacy and research events in force: one diplomacy chit per event
// on its target, research chits on the areas each event favours. A country short of MPP still gets a chit
// now and then, free.
#include "ai/passes/computer_chits.h"
#include "ai/passes/pass_view.h"
#include "events/diplomacy_event.h"
#include "events/research_event.h"
#include "model/campaign.h"
#include "model/country.h"
#include "model/diplomacy.h"
#include "model/research.h"
#include "rules/game.h"
#include "rules/turn/checked_country.h"
#include "support/country_ids.h"
#include "support/failure.h"
#include "support/political_alignments.h"
#include "support/research_areas.h"

namespace qvk {
namespace {

constexpr int32_t free_chit_chance = 15;

Alignment side_to_move(const Campaign& campaign)
{
    return campaign.axis_turn ? PoliticalAlignmentConstants::axis : PoliticalAlignmentConstants::allied;
}

// Pays the price when the country can; a chit it cannot pay for comes free.
void pay_for_chit(Country& country, int32_t price)
{
    if (price <= country.mpp) country.set_mpp(country.mpp - price);
}

} // namespace

void handle_ai_diplomacy_assignment(Game& rules, PassView& view)
{
    guarded_engine("handle_ai_diplomacy_assignment", [&] {
        view.pass_working_line(view.pass_text("#THINKING=") + "...");
        const Alignment side = side_to_move(*rules.campaign);

        // The side's majors at war take their chits off countries that have joined the war.
        for (int32_t major = 1; major <= 6; ++major) {
            Country& investor = checked_country(*rules.campaign, major);
            if (investor.alignment != side || investor.activation != Country::at_war) continue;
            for (int32_t j = 1; j <= CountryIdConstants::highest_id; ++j)
                if (checked_country(*rules.campaign, j).activation == Country::at_war &&
                    investor.diplomacy->chits_on(j) != 0)
                    investor.diplomacy->chit_array.put(0, j);
        }

        for (const auto& event : rules.campaign->diplomacy_event_list) {
            Country& investor = checked_country(*rules.campaign, event->country_id);
            Diplomacy& diplomacy = *investor.diplomacy;
            if (diplomacy.max_chits == diplomacy.total_diplomacy_chits()) continue;
            const int32_t target = event->diplomacy_id;
            const bool friendly = investor.alignment == checked_country(*rules.campaign, target).alignment;
            const int32_t price = diplomacy.chit_price(target, friendly);
            const bool free_chit = rules.random_boolean(free_chit_chance);
            if (price <= investor.mpp || free_chit) {
                diplomacy.chit_array.put(diplomacy.chit_array.item(target) + 1, target);
                pay_for_chit(investor, price);
            }
        }
    });
}

void handle_ai_research_assignment(Game& rules, PassView& view)
{
    guarded_engine("handle_ai_research_assignment", [&] {
        view.pass_working_line(view.pass_text("#THINKING=") + "...");
        const Alignment side = side_to_move(*rules.campaign);

        // The chits of areas researched to the end come off, and half their price comes back.
        for (int32_t major = 1; major <= 6; ++major) {
            Country& researcher = checked_country(*rules.campaign, major);
            if (researcher.alignment != side) continue;
            Research& research = *researcher.research;
            for (int32_t area = 0; area <= ResearchConstants::highest_area; ++area) {
                if (research.level_array.item(area) != research.max_level_array.item(area)) continue;
                researcher.set_mpp(researcher.mpp +
                                   research.cost_array.item(area) * research.chit_array.item(area) / 2);
                research.chit_array.put(0, area);
            }
        }

        for (const auto& event : rules.campaign->research_event_list) {
            Country& researcher = checked_country(*rules.campaign, event->country_id);
            Research& research = *researcher.research;
            // A country sitting on more than four turns of its income funds eleven rounds at once.
            const float income =
                rules.calculate_military_production_points_from_country(event->country_id, researcher.parent_id);
            const int32_t rounds = 4.0 * income < double(researcher.mpp) ? 11 : 1;
            for (int32_t round = 0; round < rounds; ++round)
                for (int32_t area = 0; area <= ResearchConstants::highest_area; ++area) {
                    const int32_t chance = event->research_array.item(area).item(0);
                    if (chance == 0 || !rules.random_boolean(chance)) continue;
                    if (research.chit_array.item(area) == research.max_chits_array.item(area) ||
                        research.level_array.item(area) == research.max_level_array.item(area))
                        continue;
                    const int32_t price = research.cost_array.item(area);
                    const bool free_chit = rules.random_boolean(free_chit_chance);
                    if ((price <= researcher.mpp || free_chit) &&
                        research.research_funding_mpp() + price <= research.max_mpp) {
                        research.chit_array.put(research.chit_array.item(area) + 1, area);
                        pay_for_chit(researcher, price);
                    }
                }
        }
    });
}

} // namespace qvk
