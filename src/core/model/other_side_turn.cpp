// What one turn of the other side may change of this side's game in a network game, and what it may not.
#include <algorithm>
#include <cstdint>
#include <string>
#include <type_traits>

#include "model/campaign.h"
#include "model/country.h"
#include "model/turn_check_helpers.h"
#include "model/turn_file.h"
#include "support/country_ids.h"
#include "support/political_alignments.h"
#include "support/stored_graph.h"

namespace qvk {

namespace {

using Side = PoliticalAlignmentConstants;
using turn_checks::alignment_of;
using turn_checks::country_at;
using turn_checks::event_could_change;

std::string country_named(int32_t id) { return "country " + std::to_string(id); }

// The controller of the tile at the position in the campaign, -1 when there is none.
int32_t controller_at(const Campaign& campaign, const MapPosition& at)
{
    if (!campaign.tile_map.valid_position(at.x, at.y)) return -1;
    const auto& tile = campaign.tile_map.item(at.x, at.y);
    return tile ? tile->control_id : -1;
}

// A capital of the country passed to another controller in the turn, or stands held by the side the country
// is not on: a surrender, a liberation or the change of side that follows one.
bool capital_taken(const Campaign& before, const Campaign& after, int32_t id)
{
    const Country* country = country_at(before, id);
    if (!country) return false;
    for (const auto& capital : country->capitals_list) {
        if (!capital) continue;
        const int32_t was = controller_at(before, *capital);
        const int32_t is = controller_at(after, *capital);
        if (was != is) return true;
        if (is >= 0 && alignment_of(after, is) != alignment_of(before, id)) return true;
    }
    return false;
}

// The events that may bring a country to a side or into the war name it as the one they happen to or the
// one that receives what they give: war entries, activations, the consequences of a surrender, annexations.
bool event_could_change_side(const Campaign& before, const Campaign& after, int32_t id)
{
    return event_could_change(before, after, [id](const auto& event) {
        bool named = false;
        if constexpr (requires { event.country_id; }) named = named || event.country_id == id;
        if constexpr (requires { event.transfer_id; }) named = named || event.transfer_id == id;
        return named;
    });
}

// Only a surrender event makes the country it names surrender, and an annexation annexes it; the other
// events that name a country wait for its surrender or act on it at war.
bool event_could_surrender(const Campaign& before, const Campaign& after, int32_t id)
{
    return event_could_change(before, after, [id](const auto& event) {
        using Event = std::decay_t<decltype(event)>;
        if constexpr (std::is_same_v<Event, Surrender2Event> || std::is_same_v<Event, AnnexationEvent>)
            return event.country_id == id;
        return false;
    });
}

// A major of the side has diplomacy chits on the country: the diplomacy phase at the end of that side's turn
// may move it towards that side by one success, and into the war when that success can bring its readiness
// on that side to 100.
bool courted_by(const Campaign& before, const Country& country, int32_t id, Alignment side, bool into_war)
{
    const int32_t leaning = country.alignment == side            ? country.activation
                            : country.alignment == Side::neutral ? 0
                                                                 : -country.activation;
    for (int32_t major = CountryIdConstants::first_major; major <= CountryIdConstants::last_major; ++major) {
        const Country* courting = country_at(before, major);
        if (!courting || courting->alignment != side || !courting->diplomacy) continue;
        const Diplomacy& diplomacy = *courting->diplomacy;
        if (diplomacy.chits_on(id) <= 0) continue;
        if (!into_war || int64_t(leaning) + diplomacy.effect_max + std::max(diplomacy.bonus_max, 0) >= Country::at_war)
            return true;
    }
    return false;
}

// The first country whose side, war or surrender changed in the other side's turn in a way no rule of that
// turn explains; empty when there is none.
std::string country_refusal(const Campaign& before, const Campaign& after, Alignment this_side)
{
    const Alignment other_side = this_side == Side::axis ? Side::allied : Side::axis;
    for (int32_t id = 1; id <= CountryIdConstants::highest_id; ++id) {
        const Country* was = country_at(before, id);
        const Country* is = country_at(after, id);
        if (!was || !is) continue;
        const bool side_changed = was->alignment != is->alignment;
        const bool war_changed = was->is_at_war() != is->is_at_war();
        const bool surrender_changed = was->surrendered != is->surrendered || was->annexed != is->annexed;
        if (!side_changed && !war_changed && !surrender_changed) continue;
        if (capital_taken(before, after, id) || capital_taken(before, after, was->parent_id)) continue;
        if (surrender_changed ? event_could_surrender(before, after, id) : event_could_change_side(before, after, id))
            continue;
        if (!surrender_changed && !was->is_at_war()) {
            // A country not at war that the other side declares war on joins this side; the other side's
            // diplomacy may draw it to that side.
            if (is->alignment == this_side && (is->is_at_war() || !side_changed)) continue;
            if (courted_by(before, *was, id, other_side, is->is_at_war())) continue;
        }
        return country_named(id) +
               (surrender_changed ? "'s surrender"
                : side_changed    ? "'s side"
                                  : "'s war") +
               " changed in the other side's turn without a rule of the game that could change it";
    }
    return {};
}

// A war the other side's turn decided: by a victory event of the campaign whose side holds every position it
// lists from its date on, or by the campaign's end date passed.
bool war_end_explained(const Campaign& before, const Campaign& after)
{
    if (after.date > before.end_date) return true;
    for (const auto& event : before.victory_event_list) {
        if (!event || !event->flag || !event_date_reached(after, event->date)) continue;
        bool held = true;
        for (const auto& item : event->list) {
            const auto* position = dynamic_cast<const MapPosition*>(item.get());
            const int32_t controller = position ? controller_at(after, *position) : -1;
            held = held && controller >= 0 && alignment_of(after, controller) == event->alignment;
        }
        if (held) return true;
    }
    return false;
}

} // namespace

std::string other_side_turn_refusal(const Campaign& before, const Campaign& after, Alignment side)
{
    for (int32_t id = CountryIdConstants::first_major; id <= CountryIdConstants::last_major; ++id) {
        const Country* was = country_at(before, id);
        const Country* is = country_at(after, id);
        if (!was || !is || was->alignment != side || is->alignment != side) continue;
        const bool same = was->research && is->research
                              ? uncompressed_stream(*was->research) == uncompressed_stream(*is->research)
                              : !was->research && !is->research;
        if (!same) return "the research of " + country_named(id) + " changed in the other side's turn";
    }
    if (before.economy && after.date != before.date_after_turn())
        return "the date is not the one the other side's turn leads to";
    if (std::string refusal = country_refusal(before, after, side); !refusal.empty()) return refusal;
    if (after.game_over && !before.game_over && !war_end_explained(before, after))
        return "the war ended in the other side's turn without a victory the campaign holds";
    return {};
}

} // namespace qvk
