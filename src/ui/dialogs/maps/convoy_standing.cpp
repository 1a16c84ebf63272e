/*
 * Answers questions about one convoy from the alignment, surrender, annexation and activation of
 * its two countries and the state of its two ports, and works out the production points it
 * carries. The small tests are put together: shown joins the side and exclusion tests, while
 * running and failed split the triggered convoys by whether the route is open. The totals walk the
 * list once and hand the sums so far back to the amount of each convoy, so the order of the list
 * changes the result. Nothing is cached; each call reads the campaign anew.
 */
#include "dialogs/maps/convoy_standing.h"

#include "events/convoy_event.h"
#include "model/campaign.h"
#include "model/resource.h"
#include "model/tile.h"
#include "rules/game.h"
#include "support/country_ids.h"
#include "support/months_and_seasons.h"
#include "support/political_alignments.h"
#include "support/rounding.h"

namespace qvk {

namespace {

using A = PoliticalAlignmentConstants;

const Country& country_of(const Game& game, int32_t id) { return *game.campaign->country_array.item(id); }

// The tile and the resource of a port; none where the map holds none.
struct Port {
    const Tile* tile = nullptr;
    const Resource* resource = nullptr;
};

// A missing or off-map position gives an empty port. A tile whose map item is not a Resource gives
// a port with a null resource, and convoy_route_open takes either as closed.
Port port_at(const Game& game, const std::shared_ptr<MapPosition>& at)
{
    const Campaign& c = *game.campaign;
    if (!at || !c.tile_map.valid_position(at->x, at->y)) return {};
    return {c.tile_map.item(at->x, at->y).get(),
            dynamic_cast<const Resource*>(c.resource_map.item(at->x, at->y).get())};
}

// The major (or the neutral pseudo-country) whose income a sender's resources count for.
int32_t sending_major(const Game& game, int32_t sender_id)
{
    const Country& sender = country_of(game, sender_id);
    int32_t major = sender.parent_id;
    if (is_major_country_id(sender_id))
        major = sender_id;
    else if (is_minor_country_id(sender_id) && sender.activation != Country::at_war)
        major = CountryIdConstants::neutral;
    // Tested last so that surrender outweighs the cases above: a surrendered minor that is not at
    // war counts for its occupier, not for the neutral pseudo-country.
    if (sender.surrendered) major = sender.occupier_id;
    return major;
}

} // namespace

// Any surrendered sender passes here, whoever occupies it. convoy_excluded turns away the one
// whose occupier is of another alignment than the receiver, so the two tests belong together.
bool convoy_on_sides(const Game& game, const ConvoyEvent& e)
{
    const Country& sender = country_of(game, e.country_id);
    const Country& receiver = country_of(game, e.transfer_id);
    return (receiver.alignment == A::axis || receiver.alignment == A::allied) &&
           (sender.alignment == receiver.alignment || sender.surrendered);
}

bool convoy_excluded(const Game& game, const ConvoyEvent& e)
{
    const Country& sender = country_of(game, e.country_id);
    const Country& receiver = country_of(game, e.transfer_id);
    // The occupier is looked up only after the sender is known to have surrendered, because
    // country_of dereferences whatever the id leads to.
    return receiver.surrendered ||
           (sender.surrendered && country_of(game, sender.occupier_id).alignment != receiver.alignment) ||
           receiver.annexed || sender.annexed;
}

bool convoy_route_open(const Game& game, const ConvoyEvent& e)
{
    const Port source = port_at(game, e.source_position), destination = port_at(game, e.destination_position);
    if (!source.tile || !destination.tile || !source.resource || !destination.resource)
        return false; // a port without its resource cannot load or unload
    // Both ports are tested against the same limit: a strength of 5 keeps the route open, 4 at
    // either end closes it.
    if (source.resource->resource_strength() < 5 || destination.resource->resource_strength() < 5) return false;
    const Country& sender = country_of(game, e.country_id);
    const Country& receiver = country_of(game, e.transfer_id);
    const bool source_held = game.occupied_tile(*source.tile);
    const bool freed_by_occupier =
        sender.surrendered && country_of(game, sender.occupier_id).alignment == receiver.alignment;
    // An occupied source port closes the route unless the neutral pseudo-country controls it or
    // the sender has surrendered to the receiver's alignment.
    if (source_held && source.tile->control_id != CountryIdConstants::neutral && !freed_by_occupier) return false;
    // A surrendered sender can load only from an occupied port; one that is not occupied closes
    // the route.
    if (sender.surrendered && !source_held) return false;
    return !game.occupied_tile(*destination.tile) || destination.tile->control_id == CountryIdConstants::neutral;
}

bool convoy_triggered(const Game& game, const ConvoyEvent& e)
{
    return country_of(game, e.country_id).activation >= e.trigger &&
           country_of(game, e.transfer_id).activation >= e.transfer_id_trigger;
}

bool convoy_shown(const Game& game, const ConvoyEvent& e)
{
    return e.flag && convoy_on_sides(game, e) && !convoy_excluded(game, e);
}

// An untriggered convoy neither fails nor runs, so a false result here does not mean that it
// sails.
bool convoy_failed(const Game& game, const ConvoyEvent& e)
{
    return !convoy_route_open(game, e) && convoy_triggered(game, e);
}

bool convoy_runs(const Game& game, const ConvoyEvent& e)
{
    return convoy_route_open(game, e) && convoy_triggered(game, e);
}

bool controlled_by_side_to_move(const Game& game, const Country& c)
{
    const Alignment own = game.campaign->axis_turn ? A::axis : A::allied;
    const Alignment other = own == A::axis ? A::allied : A::axis;
    if (c.alignment == own) return !c.surrendered;
    // A country of neither alignment is not controlled even when it has surrendered, since its
    // alignment must be that of the opposing side.
    return c.alignment == other && c.surrendered && country_of(game, c.occupier_id).alignment == own;
}

int32_t convoy_season_rate(const Game& game, const ConvoyEvent& e)
{
    const int32_t season = season_index(game.campaign->season);
    // A season outside the array gives a rate of 0, which makes the amount 0 as well.
    return e.season_decrease_array.valid_index(season) ? e.season_decrease_array.item(season) : 0;
}

int32_t convoy_amount(const Game& game, const ConvoyEvent& e, const ConvoyTotals& totals)
{
    const int32_t rate = convoy_season_rate(game, e);
    const int32_t c = e.country_id;
    if (is_major_country_id(c)) {
        // The base is what earlier convoys brought plus the country's own points. With 15 received
        // and 40 made it is 55; a percentage of 50 gives 27, and a rate of 50 then gives 13.
        const int32_t base = totals[c] + rounded(game.calculate_military_production_points(c));
        return convoy_share(base, e.percentage, rate);
    }
    // Other senders have no entry in the totals, so only their own income counts, and indexing the
    // totals by their id could run past the array.
    const int32_t income = rounded(game.calculate_military_production_points_from_country(c, sending_major(game, c)));
    return convoy_share(income, e.percentage, rate);
}

// A convoy that brings a major 20 points raises the base of that major's own convoy only if it
// stands earlier in the list.
ConvoyTotals convoy_totals(const Game& game, const ConvoyList& convoys)
{
    ConvoyTotals totals{};
    for (const auto& e : convoys) {
        // Only the majors keep a total; a convoy to anyone else is outside the reckoning.
        if (!e->flag || !is_major_country_id(e->transfer_id)) continue;
        if (convoy_on_sides(game, *e) && !convoy_excluded(game, *e) && convoy_route_open(game, *e))
            totals[e->transfer_id] += convoy_amount(game, *e, totals);
    }
    return totals;
}

} // namespace qvk
