// Who holds the tiles that a land unit passes or empties: taken, liberated, handed to the occupier or to a
// minor's parent, with fortifications overrun, scorched earth, captured towns logged and honoured.
#include "model/campaign.h"
#include "model/country.h"
#include "model/fortification.h"
#include "model/tile.h"
#include "model/unit.h"
#include "rules/game.h"
#include "sound/sound.h"
#include "support/country_ids.h"
#include "support/failure.h"
#include "support/political_alignments.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"
#include "window/animation/animation_engine.h"

namespace qvk {

using TileKind = TypeIdConstants;

namespace {

using R = ResourceIdConstants;

// Settles who controls the tiles a land unit passes and those around them. The walk over the path
// handles each tile after the first and then hands its neighbours to the adjacent-tile method,
// which replayed attacks also call for an emptied tile. Both fill a TileControlStep and pick one
// of three cases: the mover's side holds the tile already, the tile goes back through its owner,
// or the mover takes it. Messages and flags that show the old holder must come before give_tile.
// Control changes in a fast replay too, while messages and blasts do not appear.
bool fortification_kind(int32_t kind) { return kind == R::fortification || kind == R::fortress; }

// The kinds that the walk over a path logs as liberated or captured. Ports are not among them; the
// adjacent-tile method logs those.
bool town_kind(int32_t kind) { return kind == R::village || kind == R::city || kind == R::capital; }

} // namespace

// What a walk reads of one tile before it decides: owner O, controller C and mover (M, K).
struct AnimationEngine::TileControlStep {
    // References to the country records, not copies, so a step is meant for one tile and must not
    // outlive them.
    const Country& owner;
    const Country& controller;
    int32_t mover_control_id;
    int32_t mover_country_id;
    // Taken from the unit's own country, while control_alignment comes from the country that
    // controls the unit. Who holds a tile is judged by the second, whose side its owner is on by
    // the first.
    Alignment mover_alignment;
    Alignment control_alignment;

    bool held_by_mover_side() const { return controller.alignment == control_alignment; }
    bool owner_on_mover_side() const { return owner.alignment == mover_alignment; }
    // True for a tile held by the other side in two cases: its owner is a friend still fighting,
    // who gets it back, or an opponent that has surrendered, whose occupier gets it. A surrendered
    // friend's tile gives false, so the mover takes it.
    bool returns_to_owner() const
    {
        return !held_by_mover_side() &&
               ((!owner.surrendered && owner_on_mover_side()) || (owner.surrendered && !owner_on_mover_side()));
    }
};

// Control and auxiliary id are written together so that they never describe different holders.
// Takers pass the mover's controller and country; a returned tile gets the owner's parent and the
// owner.
void AnimationEngine::give_tile(const MapPosition& q, int32_t control_id, int32_t auxiliary_id)
{
    game->set_new_tile_control(q, control_id);
    game->set_auxilary_control_id(q, auxiliary_id);
}

void AnimationEngine::tile_message(const std::string& text, int32_t flag)
{
    if (!fast_replay()) show_splash_message(1500, text, flag);
}

void AnimationEngine::tile_blast(const MapPosition& q)
{
    if (fast_replay()) return;
    if (sound_effects && sound) sound->play_fortification_destroyed_sound();
    draw_map_to_screen();
    wait_milliseconds(250);
    animate_explosion(q);
}

// Either removes the works from the map or leaves them there at strength 0, depending on
// destroy_on_overrun. Works already at 0 that are not to be removed return early, with neither
// message nor blast.
void AnimationEngine::overrun_fortification(const MapPosition& q, const std::shared_ptr<Resource>& resource,
                                            int32_t flag)
{
    auto* works = dynamic_cast<Fortification*>(resource.get());
    const std::string x = !resource->name.empty()       ? resource->name
                          : resource->id == R::fortress ? window_text("#FORTRESS=")
                                                        : window_text("#FORTIFICATION=");
    if (works && works->destroy_on_overrun) {
        game->campaign->resource_map.put(nullptr, q.x, q.y);
        tile_message(x + " " + window_text("#DESTROYED_BY_COMBAT="), flag);
    } else if (resource->strength > 0) {
        resource->set_resource_strength(0);
        tile_message(x + " " + window_text("#HEAVILY_DAMAGED_FROM_COMBAT="), flag);
    } else {
        return;
    }
    tile_blast(q);
}

void AnimationEngine::scorched_earth(const MapPosition& q, const std::shared_ptr<Resource>& resource, int32_t owner_id,
                                     bool liberation, int32_t flag)
{
    if (!resource || resource->strength <= 0) return;
    const int32_t policy = country_record(owner_id).scorched_earth_flag;
    // Policy 3 burns in both cases, 2 only on liberation and 1 only on capture. An owner with
    // policy 2 thus loses the resource when the tile is liberated and keeps it when the tile is
    // captured; with 0 nothing burns.
    const bool burns = policy == 3 || policy == (liberation ? 2 : 1);
    if (!burns) return;
    resource->set_resource_strength(0);
    const std::string x = resource->name.empty() ? resource_kind_text(resource->id) : resource->name;
    tile_message(x + " " + window_text("#DESTROYED="), flag);
    tile_blast(q);
}

void AnimationEngine::log_town(const Resource& resource, int32_t owner_id, int32_t mover_country_id, Unit* honoured)
{
    // A replay adds neither a summary line nor an honour here.
    if (playing_replay) return;
    // Liberation means that the owner and the mover's country share an alignment, whoever held the
    // town until now.
    const bool liberated = country_record(owner_id).alignment == country_record(mover_country_id).alignment;
    const std::string key = window_text(liberated ? "#LIBERATED=" : "#CAPTURED=");
    const std::string kind = resource_kind_text(resource.id);
    activity_summary_list.extend(resource.name.empty()
                                     ? kind + " " + key + std::to_string(owner_id)
                                     : resource.name + " (" + kind + ") " + key + std::to_string(owner_id));
    // Honours are for captures only. Callers with no unit to honour pass null and still get the
    // summary line.
    if (!liberated && honoured) {
        const std::string x = resource.name.empty() ? kind : resource.name;
        honoured->battle_honours.extend(x + " (" + country_name(owner_id) + ")\t" + year_tag());
    }
}

void AnimationEngine::animate_tile_control_update_after_land_unit_move(const PositionList& path)
{
    guarded_window(*this, "animate_tile_control_update_after_land_unit_move", [&] {
        // A path of one position is no move. The walk below starts at position 2, so the starting
        // tile is not touched.
        if (path.count() < 2) return;
        Campaign& c = *game->campaign;
        const MapPosition last = *path.last();
        // The unit is looked up at the end of the path, so it must already have been put there. If
        // that tile is empty, no control changes.
        const std::shared_ptr<Unit> unit = c.unit_map.item(last.x, last.y);
        if (!unit) return;
        const int32_t m = unit->control_id, k = unit->country_id;
        for (int32_t i = 2; i <= path.count(); ++i) {
            const MapPosition q = *path.i_th(i);
            const Tile& t = game->tile_at(q);
            // A shared pointer of its own: an overrun may take the resource off the map, and its
            // level is still set further down.
            const std::shared_ptr<Resource> r = c.resource_map.item(q.x, q.y);
            const Country& o = country_record(t.country_id);
            // The owner's id is the tile's: a country record's own `id` holds its surrender worth in play.
            const int32_t owner_id = t.country_id;
            const TileControlStep step{o, country_record(t.control_id), m,
                                       k, country_record(k).alignment,  country_record(m).alignment};
            // Only the first capital in the list counts; an owner without one is treated as not
            // occupied.
            const bool capital_occupied =
                !o.capitals_list.is_empty() && game->occupied_tile(game->tile_at(*o.capitals_list.first()));
            if (step.held_by_mover_side()) {
                // The last tile counts as unheld because the unit found there is the mover itself.
                // Without that test a resource tile at the end of the path would look defended.
                const bool unheld = !r || !game->has_unit(q) || i == path.count();
                // An opponent's tile that the mover's side holds already passes to the mover if it
                // is unheld and the owner still fights, or if its present controller has
                // surrendered.
                if (!step.owner_on_mover_side() && ((unheld && !o.surrendered) || step.controller.surrendered)) {
                    give_tile(q, m, k);
                    draw_update_mini_map_dc(q);
                } else if (step.owner_on_mover_side() && o.surrendered) {
                    give_tile(q, m, k);
                    draw_update_mini_map_dc(q);
                } else if (step.owner_on_mover_side() && capital_occupied && is_minor_country_id(owner_id)) {
                    // A friendly minor whose capital is occupied has the tile held by its parent,
                    // with the minor as auxiliary.
                    give_tile(q, o.parent_id, owner_id);
                    draw_update_mini_map_dc(q);
                }
            } else if (step.returns_to_owner()) {
                if (r && town_kind(r->id)) log_town(*r, owner_id, k, unit.get());
                if (!o.surrendered) {
                    // Works on an occupied tile are overrun. In the other cases a friendly owner's
                    // resource may burn instead, so the two do not both strike one tile.
                    if (r && fortification_kind(r->id) && game->occupied_tile(t))
                        overrun_fortification(q, r, t.control_id);
                    else if (step.owner_on_mover_side())
                        scorched_earth(q, r, owner_id, true, flag_country(t));
                    // If the owner is country 12 with parent 3, control becomes 3 and the
                    // auxiliary id 12.
                    give_tile(q, o.parent_id, owner_id);
                } else {
                    if (r && fortification_kind(r->id)) overrun_fortification(q, r, flag_country(t));
                    // The owner has surrendered, so its occupier gets control and the mover's
                    // country is kept only as auxiliary.
                    give_tile(q, o.occupier_id, k);
                }
                draw_update_mini_map_dc(q);
                if (r) r->set_resource_level(0);
            } else {
                // Overrun, burning and logging come before give_tile, so that the flag shown is
                // read from the tile as it was.
                if (r && fortification_kind(r->id)) overrun_fortification(q, r, flag_country(t));
                if (!step.owner_on_mover_side()) scorched_earth(q, r, owner_id, false, flag_country(t));
                if (r && town_kind(r->id)) log_town(*r, owner_id, k, unit.get());
                give_tile(q, m, k);
                draw_update_mini_map_dc(q);
                if (r) r->set_resource_level(0);
            }

            // The neighbours, the diagonals first; on the last row only even columns have lower neighbours.
            const bool even = q.x % 2 == 0;
            // Odd columns sit half a tile lower, so the diagonal rows depend on the column. From
            // (4, 5) they are (5, 4), (5, 5), (3, 5) and (3, 4); from (5, 5) they are (6, 5), (6,
            // 6), (4, 6) and (4, 5). The tiles two columns away in the same row are included as
            // well.
            const MapPosition around[8] = {even ? MapPosition(q.x + 1, q.y - 1) : MapPosition(q.x + 1, q.y),
                                           even ? MapPosition(q.x + 1, q.y) : MapPosition(q.x + 1, q.y + 1),
                                           even ? MapPosition(q.x - 1, q.y) : MapPosition(q.x - 1, q.y + 1),
                                           even ? MapPosition(q.x - 1, q.y - 1) : MapPosition(q.x - 1, q.y),
                                           MapPosition(q.x, q.y - 1),
                                           MapPosition(q.x + 2, q.y),
                                           MapPosition(q.x, q.y + 1),
                                           MapPosition(q.x - 2, q.y)};
            for (const MapPosition& n : around) {
                if (n.x < 0 || n.x >= map_width || n.y < 0 || n.y >= map_height) continue;
                const bool lower = n.y == q.y + 1;
                if (lower && n.y == map_height - 1 && n.x % 2 != 0) continue;
                animate_adjacent_tile_control_after_land_unit_move_on_map_surface(m, k, n);
            }
        }
    });
}

// For a tile that the unit does not enter. Unlike the walk, it changes nothing unless the tile is
// undefended and the war conditions hold, so towns and fortifications have to be entered to be
// taken.
void AnimationEngine::animate_adjacent_tile_control_after_land_unit_move_on_map_surface(int32_t control_id,
                                                                                        int32_t country_id,
                                                                                        const MapPosition& position)
{
    guarded_window(*this, "animate_adjacent_tile_control_after_land_unit_move_on_map_surface", [&] {
        Campaign& c = *game->campaign;
        const MapPosition& q = position;
        const int32_t m = control_id, k = country_id;
        const Tile& t = game->tile_at(q);
        const std::shared_ptr<Resource> r = c.resource_map.item(q.x, q.y);
        const Country& o = country_record(t.country_id);
        const int32_t owner_id = t.country_id;
        const TileControlStep step{o, country_record(t.control_id), m,
                                   k, country_record(k).alignment,  country_record(m).alignment};
        // A tile with a unit passes only if it is water without a resource. An empty one passes if
        // it has no resource, or a port for which adjacent_units finds nothing. An empty city is
        // therefore refused.
        const bool undefended =
            game->has_unit(q)
                ? t.type_id == TypeIdConstants::water && !r
                : !r || (r->id == R::port && !game->adjacent_units(1, q, TileKind::water, TileKind::land, true, true));
        // The controller of the tile and the mover's country must both be at war. The owner only
        // has to exist and be other than neutral.
        const bool can_change = owner_id != 0 && o.alignment != PoliticalAlignmentConstants::neutral &&
                                step.controller.activation == Country::at_war &&
                                country_record(k).activation == Country::at_war && undefended;
        if (can_change) {
            const bool capital_occupied =
                !o.capitals_list.is_empty() && game->occupied_tile(game->tile_at(*o.capitals_list.first()));
            if (step.held_by_mover_side()) {
                // The same choice as in the walk, without its test for a holding unit, which
                // undefended has already settled.
                if ((!step.owner_on_mover_side() && (!o.surrendered || step.controller.surrendered)) ||
                    (step.owner_on_mover_side() && o.surrendered))
                    give_tile(q, m, k);
                else if (step.owner_on_mover_side() && capital_occupied && is_minor_country_id(owner_id))
                    give_tile(q, o.parent_id, owner_id);
            } else if (step.returns_to_owner()) {
                // A resource that gets this far can only be a port. No unit entered it, so nobody
                // is honoured.
                if (r && r->id == R::port) log_town(*r, owner_id, k, nullptr);
                if (o.surrendered) {
                    give_tile(q, o.occupier_id, k);
                } else {
                    // Before give_tile, because flag_country reads the tile as it stands.
                    if (step.owner_on_mover_side()) scorched_earth(q, r, owner_id, true, flag_country(t));
                    give_tile(q, o.parent_id, owner_id);
                }
                if (r) r->set_resource_level(0);
            } else {
                give_tile(q, m, k);
                // May follow give_tile here, since the flag is the owner's id, and give_tile sets
                // only control and auxiliary id.
                if (!step.owner_on_mover_side()) scorched_earth(q, r, owner_id, false, t.country_id);
                if (r && r->id == R::port) log_town(*r, owner_id, k, nullptr);
                if (r) r->set_resource_level(0);
            }
        }
        // Redrawn even if nothing changed, so callers need not do it themselves.
        draw_update_mini_map_dc(q);
    });
}

} // namespace qvk
