// Who holds the tiles that a land unit passes or empties.
#include "rules/commits/tile_control.h"

#include <memory>
#include <string>

#include "model/campaign.h"
#include "model/country.h"
#include "model/fortification.h"
#include "model/tile.h"
#include "model/unit.h"
#include "rules/commits/replay_view.h"
#include "rules/game.h"
#include "rules/turn/checked_country.h"
#include "support/constant_texts.h"
#include "support/country_ids.h"
#include "support/failure.h"
#include "support/political_alignments.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"

namespace qvk {

namespace {

using R = ResourceIdConstants;

bool fortification_kind(int32_t kind) { return kind == R::fortification || kind == R::fortress; }

// Towns are what gets logged and honoured when a unit enters them.
bool town_kind(int32_t kind) { return kind == R::village || kind == R::city || kind == R::capital; }

// What a walk reads of one tile before it decides: owner O, controller C and mover (M, K).
struct TileControlStep {
    // The two countries are the campaign's own records, not copies, while the ids and alignments
    // below are values taken when the step is made.
    const Country& owner;
    const Country& controller;
    int32_t mover_control_id;
    int32_t mover_country_id;
    // Two sides are kept because they come from different ids: this one from the mover's country,
    // the next from the country that controls the mover.
    Alignment mover_alignment;
    Alignment control_alignment;

    bool held_by_mover_side() const { return controller.alignment == control_alignment; }
    bool owner_on_mover_side() const { return owner.alignment == mover_alignment; }
    // True for a tile held by the other side in two cases: its owner is on the mover's side and
    // has not surrendered, or is against it and has. An owner on the mover's side that has
    // surrendered gives false, so the mover takes the tile for itself.
    bool returns_to_owner() const
    {
        return !held_by_mover_side() &&
               ((!owner.surrendered && owner_on_mover_side()) || (owner.surrendered && !owner_on_mover_side()));
    }
};

// The changes of hands on the game, with what the view shows of them.
class TileControl {
public:
    TileControl(Game& game, ReplayView& view) : game(game), view(view) {}

    Game& game;
    ReplayView& view;

    Country& country(int32_t country_id) const { return checked_country(*game.campaign, country_id); }

    TileControlStep step_of(const Tile& t, int32_t m, int32_t k) const
    {
        // Filled by position, so the order must follow the fields: the country's alignment (k)
        // comes before the controller's (m).
        return {country(t.country_id), country(t.control_id), m, k, country(k).alignment, country(m).alignment};
    }

    std::string text(std::string_view key) const { return view.replay_text(key); }

    // The country shown on a tile's messages: its owner, or its holder when it is occupied.
    int32_t flag_country(const Tile& tile) const
    {
        return game.occupied_tile(tile) ? tile.control_id : tile.country_id;
    }

    bool capital_occupied(const Country& owner) const
    {
        // Judged by the first capital in the list. A country without capitals counts as not
        // occupied, and the test comes first so that an empty list is not read.
        return !owner.capitals_list.is_empty() && game.occupied_tile(game.tile_at(*owner.capitals_list.first()));
    }

    // The two marks go together. A tile taken gets the mover's control and country; one given back
    // gets the owner's parent and the owner itself.
    void give_tile(const MapPosition& q, int32_t control_id, int32_t auxiliary_id)
    {
        game.set_new_tile_control(q, control_id);
        game.set_auxilary_control_id(q, auxiliary_id);
    }

    void blast(const MapPosition& q)
    {
        // Everything here is for show, so a fast replay leaves it out. The callers change the
        // resource before they call.
        if (view.replay_fast()) return;
        view.replay_sound(ReplaySound::fortification_destroyed, nullptr);
        view.replay_screen();
        view.replay_wait(250);
        view.replay_explosion(q);
    }

    void overrun_fortification(const MapPosition& q, const std::shared_ptr<Resource>& resource, int32_t flag)
    {
        // Null for a resource that is not a Fortification, which is then treated as one that
        // survives being overrun.
        auto* works = dynamic_cast<Fortification*>(resource.get());
        const std::string x = !resource->name.empty()       ? resource->name
                              : resource->id == R::fortress ? text("#FORTRESS=")
                                                            : text("#FORTIFICATION=");
        // Three outcomes: works marked for it vanish from the map, others with strength left fall
        // to 0, and works already at 0 bring neither a message nor a blast.
        if (works && works->destroy_on_overrun) {
            game.campaign->resource_map.put(nullptr, q.x, q.y);
            view.replay_splash(x + " " + text("#DESTROYED_BY_COMBAT="), flag);
        } else if (resource->strength > 0) {
            resource->set_resource_strength(0);
            view.replay_splash(x + " " + text("#HEAVILY_DAMAGED_FROM_COMBAT="), flag);
        } else {
            return;
        }
        blast(q);
    }

    void scorched_earth(const MapPosition& q, const std::shared_ptr<Resource>& resource, int32_t owner_id,
                        bool liberation, int32_t flag)
    {
        if (!resource || resource->strength <= 0) return;
        const int32_t policy = country(owner_id).scorched_earth_flag;
        // Policy 3 burns in both cases, 2 when the tile is freed, 1 when it is taken. Under policy
        // 1 a liberation leaves the resource whole.
        const bool burns = policy == 3 || policy == (liberation ? 2 : 1);
        if (!burns) return;
        resource->set_resource_strength(0);
        const std::string x = resource->name.empty() ? text(resource_type_text_key(resource->id)) : resource->name;
        view.replay_splash(x + " " + text("#DESTROYED="), flag);
        blast(q);
    }

    // The town taken or freed goes into the activity summary, and a town taken into the mover's honours. A
    // recorded turn played back logged its towns as it was played.
    void log_town(const Resource& resource, int32_t owner_id, int32_t mover_country_id, Unit* honoured)
    {
        if (view.replay_playing()) return;
        // Compares the town's owner with the mover's country, so a town of the mover's own side
        // counts as liberated whoever held it.
        const bool liberated = country(owner_id).alignment == country(mover_country_id).alignment;
        const std::string key = text(liberated ? "#LIBERATED=" : "#CAPTURED=");
        const std::string kind = text(resource_type_text_key(resource.id));
        // The owner's id follows the key's text directly, with no space between. A named town puts
        // its kind in brackets; an unnamed one shows the kind alone.
        view.replay_activity(resource.name.empty()
                                 ? kind + " " + key + std::to_string(owner_id)
                                 : resource.name + " (" + kind + ") " + key + std::to_string(owner_id));
        // Honours go to a unit that captured a town by entering it; callers pass null when the
        // town changed hands from a neighbouring tile.
        if (!liberated && honoured) {
            const std::string x = resource.name.empty() ? kind : resource.name;
            std::string year = std::to_string(game.campaign->date.year());
            // Keeps the last two digits: 1943 becomes 43, written after the tab and an apostrophe.
            if (year.size() > 2) year = year.substr(year.size() - 2);
            honoured->battle_honours.extend(x + " (" + text(country_text_key(owner_id)) + ")\t'" + year);
        }
    }

    void entered(const MapPosition& q, bool last_tile, int32_t m, int32_t k, Unit& unit);
    void adjacent(int32_t m, int32_t k, const MapPosition& q);
};

void TileControl::entered(const MapPosition& q, bool last_tile, int32_t m, int32_t k, Unit& unit)
{
    const Tile& t = game.tile_at(q);
    // Held for the whole walk of this tile: an overrun may take the works off the map, and the
    // pointer is still used for the level afterwards.
    const std::shared_ptr<Resource> r = game.campaign->resource_map.item(q.x, q.y);
    // The owner's id is the tile's: a country record's own `id` holds its surrender worth in play.
    const int32_t owner_id = t.country_id;
    const TileControlStep step = step_of(t, m, k);
    const Country& o = step.owner;
    if (step.held_by_mover_side()) {
        // Whether the mover may claim the tile from its own side. A tile with a resource and a
        // unit is left to its holder when passed on the way, but not on the last tile, where the
        // unit is the mover itself.
        const bool unheld = !r || !game.has_unit(q) || last_tile;
        if (!step.owner_on_mover_side() && ((unheld && !o.surrendered) || step.controller.surrendered)) {
            give_tile(q, m, k);
            view.replay_mini_map(q);
        } else if (step.owner_on_mover_side() && o.surrendered) {
            give_tile(q, m, k);
            view.replay_mini_map(q);
        } else if (step.owner_on_mover_side() && capital_occupied(o) && is_minor_country_id(owner_id)) {
            // A minor country on the mover's side whose capital is occupied has its tiles put
            // under its parent's control, with the minor as the auxiliary holder.
            give_tile(q, o.parent_id, owner_id);
            view.replay_mini_map(q);
        }
    } else if (step.returns_to_owner()) {
        if (r && town_kind(r->id)) log_town(*r, owner_id, k, &unit);
        if (!o.surrendered) {
            // An occupied fortification is overrun in place of the scorched earth, so the two do
            // not both strike it. The flag is read before the tile changes hands and so shows the
            // old holder.
            if (r && fortification_kind(r->id) && game.occupied_tile(t))
                overrun_fortification(q, r, t.control_id);
            else if (step.owner_on_mover_side())
                scorched_earth(q, r, owner_id, true, flag_country(t));
            give_tile(q, o.parent_id, owner_id);
        } else {
            if (r && fortification_kind(r->id)) overrun_fortification(q, r, flag_country(t));
            // The owner has surrendered on the other side, so the tile goes to the occupier on
            // record, with the mover's country as the auxiliary holder.
            give_tile(q, o.occupier_id, k);
        }
        view.replay_mini_map(q);
        if (r) r->set_resource_level(0);
    } else {
        if (r && fortification_kind(r->id)) overrun_fortification(q, r, flag_country(t));
        // Comes after the overrun on purpose of effect: works brought down to strength 0 there are
        // passed over here, without a second message.
        if (!step.owner_on_mover_side()) scorched_earth(q, r, owner_id, false, flag_country(t));
        if (r && town_kind(r->id)) log_town(*r, owner_id, k, &unit);
        give_tile(q, m, k);
        view.replay_mini_map(q);
        // A resource starts again from level 0 when its tile changes sides. The branch for tiles
        // already held by the mover's side leaves the level alone.
        if (r) r->set_resource_level(0);
    }

    // The neighbours, the diagonals first; on the last row only even columns have lower neighbours.
    const bool even = q.x % 2 == 0;
    // Columns are staggered, so the rows to the side depend on the column. From (4,3) the first
    // four are (5,2), (5,3), (3,3) and (3,2); from (5,3) they are (6,3), (6,4), (4,4) and (4,3).
    // The last four are the same for both, and two of them lie two columns away.
    const MapPosition around[8] = {even ? MapPosition(q.x + 1, q.y - 1) : MapPosition(q.x + 1, q.y),
                                   even ? MapPosition(q.x + 1, q.y) : MapPosition(q.x + 1, q.y + 1),
                                   even ? MapPosition(q.x - 1, q.y) : MapPosition(q.x - 1, q.y + 1),
                                   even ? MapPosition(q.x - 1, q.y - 1) : MapPosition(q.x - 1, q.y),
                                   MapPosition(q.x, q.y - 1),
                                   MapPosition(q.x + 2, q.y),
                                   MapPosition(q.x, q.y + 1),
                                   MapPosition(q.x - 2, q.y)};
    for (const MapPosition& n : around) {
        if (n.x < 0 || n.x >= game.map_width || n.y < 0 || n.y >= game.map_height) continue;
        const bool lower = n.y == q.y + 1;
        // With 20 rows, (5,18) would have (5,19) below it; that column is odd and the row is the
        // last, so it is skipped, while (4,19) and (6,19) are kept.
        if (lower && n.y == game.map_height - 1 && n.x % 2 != 0) continue;
        // The neighbour is handled by `adjacent`, which does not look at neighbours of its own, so
        // control spreads one step from the path.
        animate_adjacent_tile_control_after_land_unit_move_on_map_surface(game, view, m, k, n);
    }
}

void TileControl::adjacent(int32_t m, int32_t k, const MapPosition& q)
{
    const Tile& t = game.tile_at(q);
    const std::shared_ptr<Resource> r = game.campaign->resource_map.item(q.x, q.y);
    const int32_t owner_id = t.country_id;
    const TileControlStep step = step_of(t, m, k);
    const Country& o = step.owner;
    // A tile with a unit falls only if it is water without a resource. An empty one falls if it
    // has no resource, or has a port for which the search for neighbours finds nobody. Towns and
    // works must be entered to change hands.
    const bool undefended = game.has_unit(q)
                                ? t.type_id == TypeIdConstants::water && !r
                                : !r || (r->id == R::port && !game.adjacent_units(1, q, TypeIdConstants::water,
                                                                                  TypeIdConstants::land, true, true));
    // Sea and neutral owners are left out, and both the tile's controller and the mover's country
    // must be at war.
    const bool can_change =
        owner_id != CountryIdConstants::sea && o.alignment != PoliticalAlignmentConstants::neutral &&
        step.controller.activation == Country::at_war && country(k).activation == Country::at_war && undefended;
    if (can_change) {
        if (step.held_by_mover_side()) {
            // Like the rules for an entered tile, but without the test for a unit on a resource,
            // as `undefended` has settled that.
            if ((!step.owner_on_mover_side() && (!o.surrendered || step.controller.surrendered)) ||
                (step.owner_on_mover_side() && o.surrendered))
                give_tile(q, m, k);
            else if (step.owner_on_mover_side() && capital_occupied(o) && is_minor_country_id(owner_id))
                give_tile(q, o.parent_id, owner_id);
        } else if (step.returns_to_owner()) {
            // A port is the one resource that can fall from next door. It is logged, but with null
            // for the unit, since nobody entered it.
            if (r && r->id == R::port) log_town(*r, owner_id, k, nullptr);
            if (o.surrendered) {
                give_tile(q, o.occupier_id, k);
            } else {
                // The flag is taken from the holder, so this comes before the tile is given back.
                if (step.owner_on_mover_side()) scorched_earth(q, r, owner_id, true, flag_country(t));
                give_tile(q, o.parent_id, owner_id);
            }
            if (r) r->set_resource_level(0);
        } else {
            give_tile(q, m, k);
            // Here the message carries the owner's flag rather than the holder's, as flag_country
            // would no longer be reading the old control.
            if (!step.owner_on_mover_side()) scorched_earth(q, r, owner_id, false, t.country_id);
            if (r && r->id == R::port) log_town(*r, owner_id, k, nullptr);
            if (r) r->set_resource_level(0);
        }
    }
    // Redrawn for each neighbour looked at, changed or not.
    view.replay_mini_map(q);
}

} // namespace

void animate_tile_control_update_after_land_unit_move(Game& game, ReplayView& view, const PositionList& path)
{
    guarded_engine("animate_tile_control_update_after_land_unit_move", [&] {
        if (path.count() < 2) return;
        const MapPosition last = *path.last();
        // The mover is found on the last tile, so it must have been placed there before this call;
        // with no unit there nothing changes hands.
        const std::shared_ptr<Unit> unit = game.campaign->unit_map.item(last.x, last.y);
        if (!unit) return;
        TileControl control(game, view);
        const int32_t m = unit->control_id, k = unit->country_id;
        // Entries count from 1, and the first is the tile the unit set out from. A path of four
        // enters the second, third and fourth, and just the fourth counts as the last tile.
        for (int32_t i = 2; i <= path.count(); ++i) control.entered(*path.i_th(i), i == path.count(), m, k, *unit);
    });
}

void animate_adjacent_tile_control_after_land_unit_move_on_map_surface(Game& game, ReplayView& view, int32_t control_id,
                                                                       int32_t country_id, const MapPosition& position)
{
    // Takes the mover's two ids instead of a unit, so it can be called for one tile without a
    // path.
    guarded_engine("animate_adjacent_tile_control_after_land_unit_move_on_map_surface",
                   [&] { TileControl(game, view).adjacent(control_id, country_id, position); });
}

} // namespace qvk
