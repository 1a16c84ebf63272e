// The income of the side that has just played: its majors' resources, then its convoys, then the summary.
#include "rules/turn/mpp_collection.h"

#include "model/campaign.h"
#include "rules/game.h"
#include "rules/turn/turn_handler_state.h"
#include "rules/turn/turn_view.h"
#include "support/country_ids.h"
#include "support/failure.h"
#include "support/months_and_seasons.h"
#include "support/political_alignments.h"
#include "support/rounding.h"

namespace qvk {

namespace {

using LostList = LinkedList<int32_t>;

// What the convoy phase recorded for the n-th convoy (from 1) into the receiver: nothing when it recorded less.
int32_t recorded_loss(const std::array<std::vector<int32_t>, 7>& lost, int32_t receiver, int32_t n)
{
    if (receiver < 0 || size_t(receiver) >= lost.size()) return 0;
    const std::vector<int32_t>& list = lost[size_t(receiver)];
    return n >= 1 && size_t(n) <= list.size() ? list[size_t(n - 1)] : 0;
}

} // namespace

void handle_mpp_collection(Game& game, TurnView& view)
{
    guarded_engine("handle_mpp_collection", [&] {
        using C = CountryIdConstants;
        Game& rules = game;
        const auto& lost_convoy_mpp_array = view.turn_state().lost_convoy_mpp_array;
        Campaign& campaign = *rules.campaign;
        const Alignment side =
            campaign.axis_turn ? PoliticalAlignmentConstants::axis : PoliticalAlignmentConstants::allied;
        auto country = [&](int32_t id) -> Country& {
            auto&& found = campaign.country_array.item(id);
            if (!found) throw Failure("no country " + std::to_string(id));
            return *found;
        };
        // The stocks the summary shows: of the side's majors still in the war.
        auto stocks = [&] {
            Array<int32_t> mpp(C::first_major, C::last_major);
            for (int32_t id = C::first_major; id <= C::last_major; ++id) {
                const Country& major = country(id);
                if (major.alignment == side && (!major.surrendered || rules.has_active_minor(id)))
                    mpp.put(major.mpp, id);
            }
            return mpp;
        };

        const Array<int32_t> old_mpp_array = stocks();
        if (side == PoliticalAlignmentConstants::axis)
            rules.calculate_axis_military_production_points();
        else
            rules.calculate_allied_military_production_points();
        const Array<int32_t> new_mpp_array = stocks();

        Array<LostList> convoy_mpp_array(C::first_major, C::last_major);
        Array<LostList> convoy_season_decrease_array(C::first_major, C::last_major);
        Array<LostList> convoy_country_id_array(C::first_major, C::last_major);
        Array<int32_t> received(C::first_major, C::last_major); // net convoy income by receiver

        for (const auto& convoy : rules.active_convoy_event_list) {
            const std::optional<ConvoyTerms> terms = rules.convoy_terms(*convoy);
            if (!terms) continue;
            const int32_t source_id = terms->country_id;
            const int32_t receiver_id = terms->transfer_id;
            // Only a major can receive: the summary and the stocks are kept per major.
            if (!is_major_country_id(receiver_id)) continue;
            Country& source = country(source_id);
            if (country(receiver_id).alignment != side || (source.alignment != side && !source.surrendered)) continue;
            const int32_t decrease = terms->season_decrease_array.item(season_index(campaign.season));
            int32_t amount = 0;
            if (is_major_country_id(source_id)) {
                // A major passes on what it earned this turn, convoys received earlier in the list included.
                const int32_t earned = source.mpp - old_mpp_array.item(source_id) + received.item(source_id);
                amount = earned * terms->percentage / 100 * decrease / 100;
            } else {
                int32_t controller = source.activation != Country::at_war ? C::neutral : source.parent_id;
                if (source.surrendered) controller = source.occupier_id;
                const int32_t income =
                    rounded(rules.calculate_military_production_points_from_country(source_id, controller));
                amount = income * terms->percentage / 100 * decrease / 100;
            }
            convoy_mpp_array.item(receiver_id).extend(amount);
            convoy_season_decrease_array.item(receiver_id).extend(decrease);
            convoy_country_id_array.item(receiver_id).extend(source_id);
            if (is_major_country_id(source_id)) source.set_mpp(source.mpp - amount);
            const int32_t carried = convoy_mpp_array.item(receiver_id).count();
            received.item(receiver_id) += amount - recorded_loss(lost_convoy_mpp_array, receiver_id, carried);
        }
        for (int32_t id = C::first_major; id <= C::last_major; ++id)
            country(id).set_mpp(country(id).mpp + received.item(id));

        // The computer's collection under fog of war is not shown.
        if (view.turn_in_computer_turn() && rules.options->fog_of_war) return;
        view.turn_sound(TurnSound::mpp_collection);
        view.turn_convoy_summary(15000, old_mpp_array, new_mpp_array, convoy_mpp_array, lost_convoy_mpp_array,
                                 convoy_season_decrease_array, convoy_country_id_array);
        view.turn_screen();
    });
}

} // namespace qvk
