// A recorded turn may come from the other player, by e-mail or over the network: every record is tested
// against the model before it is played. A record that fails is skipped; it names why.
#include "rules/commits/replay_application.h"

#include "model/campaign.h"
#include "model/country.h"
#include "model/land_unit.h"
#include "model/paratroops.h"
#include "model/replay_actions.h"
#include "model/replay_struct.h"
#include "model/tile.h"
#include "model/transport.h"
#include "model/unit_classes.h"
#include "rules/game.h"
#include "rules/movement/movement_costs.h"
#include "support/country_ids.h"
#include "support/political_alignments.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"
#include "support/unit_ids.h"
#include "support/unit_pictures.h"

namespace qvk {

using TileKind = TypeIdConstants;

namespace {

using U = UnitIdConstants;

// Ten points and the elite points above them.
constexpr int32_t highest_replayed_strength = 15;

// 0 is allowed, since a unit destroyed by fire is recorded with strength 0.
bool strength_in_range(int32_t value) { return value >= 0 && value <= highest_replayed_strength; }

std::string cell(const MapPosition& p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

} // namespace

// Runs the tests that kinds share first, then those of the record's own kind, and returns the
// first reason found. The order matters: later tests read positions and units that earlier ones
// have shown to exist. Nothing in the game or the list is changed.
std::string replay_record_refusal(const Game& game, const ReplayList& list, int32_t cursor)
{
    const ReplayStruct& r = *list.i_th(cursor);
    const Campaign& c = *game.campaign;
    auto is_continuation = [&](int32_t index, int32_t type) { return is_replay_continuation(list, index, type); };
    auto on_map = [&](const std::shared_ptr<MapPosition>& p) {
        // A missing position fails here, so callers need no null test of their own. The range is
        // checked before the tile is fetched, and an empty slot in the tile map counts as off the
        // map.
        return p && c.tile_map.valid_position(p->x, p->y) && c.tile_map.item(p->x, p->y);
    };
    auto unit_at = [&](const std::shared_ptr<MapPosition>& p) -> const Unit* {
        // Null means either no such tile or no unit on it; callers that must tell these apart test
        // on_map first.
        return on_map(p) ? c.unit_map.item(p->x, p->y).get() : nullptr;
    };
    // A unit of a record that stands on the map already would stand there twice.
    auto on_unit_map = [&](const Unit* unit) {
        // Compares the objects themselves, not ids or names, so another unit with the same name
        // does not match.
        for (int32_t x = 0; x < c.unit_map.width(); ++x)
            for (int32_t y = 0; y < c.unit_map.height(); ++y)
                if (c.unit_map.item(x, y).get() == unit) return true;
        return false;
    };
    auto country_exists = [&](int32_t id) { return c.country_array.valid_index(id) && c.country_array.item(id); };
    // A strength that fire leaves: in range, and never above what the unit has.
    auto fired_strength = [&](int32_t value, const Unit* unit) {
        // For a unit of strength 7 the values 0 to 7 pass and 8 is refused. Without a unit only
        // the general range counts.
        return strength_in_range(value) && (!unit || value <= unit->strength);
    };
    // Records about a country as a whole carry no start tile, so for them the start is not tested
    // and no unit is looked up.
    const bool start_needed = !replay_of_a_country(r.type);
    if (!is_replay_action(r.type)) return "no such record type " + std::to_string(r.type);
    // Also stops a leftover continuation that the walk reaches by itself: it has no start, and the
    // steps would read one.
    if (start_needed && !on_map(r.start_position)) return "its start is not a tile of the map";
    const Unit* a = start_needed ? unit_at(r.start_position) : nullptr;
    const bool end_needed = replay_ends_on_tile(r.type);
    if (end_needed && !on_map(r.end_position)) return "its end is not a tile of the map";
    const Unit* d = end_needed ? unit_at(r.end_position) : nullptr;
    // A unit may leave from a tile that is already empty, and a placement needs an empty one, so
    // neither asks for a unit here.
    const bool needs_unit_at_start =
        r.type != ReplayAction::unit_leaves && r.type != ReplayAction::unit_placement && start_needed;
    if (needs_unit_at_start && !a) return "no unit at " + cell(*r.start_position);

    const bool aimed = replay_aims_at_end(r.type);
    // Reads both positions, so a kind that replay_aims_at_end names must also have its start and
    // end tested above.
    if (aimed && *r.start_position == *r.end_position) return "a unit fires at its own tile";

    switch (r.type) {
    case ReplayAction::attack:
        // An attack may be aimed at a resource with no unit on it, so an empty tile alone is no
        // reason to refuse.
        if (!d && !c.resource_map.item(r.end_position->x, r.end_position->y))
            return "nothing to attack at " + cell(*r.end_position);
        if (!fired_strength(r.value_1, a)) return "the attacker's strength is out of range";
        // value_2 may exceed the strength of the unit there only when the tile also has a
        // resource.
        if (!strength_in_range(r.value_2) ||
            (d && r.value_2 > d->strength && !c.resource_map.item(r.end_position->x, r.end_position->y)))
            return "the target's strength is out of range";
        if (list.valid_index(cursor + 1)) {
            const ReplayStruct& next = *list.i_th(cursor + 1);
            // Only a continuation is a follow-up strike; an attack with tiles of its own is tested
            // when the cursor reaches it. Its bound is the target's strength before the first
            // strike, as nothing has been applied yet.
            if (next.type == ReplayAction::attack && !next.start_position && !next.end_position &&
                (!strength_in_range(next.value_2) || (next.unit && d && next.value_2 > d->strength)))
                return "the follow-up strike's strength is out of range";
        }
        return {};
    case ReplayAction::submarine_dive:
    case ReplayAction::interception:
    case ReplayAction::escort:
    case ReplayAction::defensive_artillery:
    case ReplayAction::defensive_anti_air:
        if (!d) return "no unit fired at on " + cell(*r.end_position);
        // A dive is exempt because replaying it reads no strengths.
        if (r.type != ReplayAction::submarine_dive && (!fired_strength(r.value_1, a) || !fired_strength(r.value_2, d)))
            return "a strength is out of range";
        return {};
    case ReplayAction::move:
    case ReplayAction::operational_move: {
        if (r.type == ReplayAction::operational_move && !dynamic_cast<const LandUnit*>(a))
            return "only land and air units move by rail or air";
        // A drop may meet a hidden unit at its tile; every other move ends on a free tile.
        if (d && d != a && !(r.type == ReplayAction::move && prepared_paratroops(*a))) return "its end is taken";
        for (const auto& p : r.list)
            if (!on_map(p)) return "its path leaves the map";
        // Goes through all the continuations that follow directly. None may leave the unit
        // stronger than it was before the move.
        for (int32_t i = cursor + 1; is_continuation(i, ReplayAction::move); ++i)
            if (!strength_in_range(list.i_th(i)->value_1) || list.i_th(i)->value_1 > a->strength)
                return "a strength after the move is out of range";
        // A drop's strength record says whether it met an enemy: it must agree with the map.
        if (is_continuation(cursor + 1, ReplayAction::move)) {
            const int32_t mark = list.i_th(cursor + 1)->value_2;
            // A unit found at the end that is the mover itself, on a path back to its start, is no
            // contact.
            const bool contact = d && d != a;
            if (mark != ReplayStruct::unmarked_drop && mark != ReplayStruct::failed_drop_survivors &&
                mark != ReplayStruct::landing_casualties)
                return "a drop's strength record of no kind";
            // The two marks need opposite things of the end tile: survivors of a failed drop need
            // an enemy there, landing casualties need none. An unmarked record passes both ways,
            // as take_drop_record accepts it for either.
            if (mark == ReplayStruct::failed_drop_survivors && !contact) return "a failed drop that met no enemy";
            if (mark == ReplayStruct::landing_casualties && contact) return "a landing onto an enemy's tile";
        }
        return {};
    }
    case ReplayAction::landing: {
        const auto* transport = dynamic_cast<const Transport*>(a);
        // Covers three cases at once: the unit is no transport, the transport is empty, or its
        // cargo is not a land unit.
        if (!transport || !dynamic_cast<const LandUnit*>(transport->unit.get())) return "no transport with a land unit";
        if (on_unit_map(transport->unit.get())) return "its cargo stands on the map already";
        // Also refuses a landing on the transport's own tile, because the unit found at the end is
        // then the transport.
        if (d) return "its end is taken";
        if (game.tile_at(*r.end_position).type_id == TypeIdConstants::water) return "it lands at sea";
        // Looks at two continuations at most, and measures them against the transport's strength,
        // not the cargo's.
        for (int32_t i = cursor + 1; is_continuation(i, ReplayAction::landing) && i <= cursor + 2; ++i)
            if (!strength_in_range(list.i_th(i)->value_1) || list.i_th(i)->value_1 > a->strength)
                return "a strength after landing is out of range";
        return {};
    }
    // The start tile has been tested above; whether a unit still stands there makes no difference.
    case ReplayAction::unit_leaves: return {};
    case ReplayAction::reinforcement:
        // The sum is made in 64 bits so that a huge recorded value cannot wrap round into the
        // range. A unit of 12 may gain 3 and reach 15, but not 4.
        if (r.value_1 <= 0 || int64_t(a->strength) + r.value_1 > highest_replayed_strength)
            return "the reinforcement is out of range";
        return {};
    case ReplayAction::embarkation:
    case ReplayAction::amphibious_embarkation:
        if (!dynamic_cast<const LandUnit*>(a) || a->type_id == TypeIdConstants::water) return "only land units embark";
        if (d) return "its end is taken";
        // Refuses only an end of type land; a tile of another type than land or water passes.
        if (game.tile_at(*r.end_position).type_id == TypeIdConstants::land) return "it embarks on land";
        // An amphibious embarkation needs no port, so only the plain kind is tested.
        if (r.type == ReplayAction::embarkation &&
            !game.adjacent_resource_type_position(*r.start_position, TileKind::land, ResourceIdConstants::port, 5,
                                                  false))
            return "no port next to it";
        if (!game.unit_sprite_data_list) return "no transport pictures to make it from";
        {
            // The transport is to be made from the sheet's template for the unit's country, so
            // that template must exist and be a Transport before the record is accepted. The slot
            // is 3 or 4 below the row's length, depending on the kind of embarkation.
            const int32_t picture =
                unit_picture(unit_sprite_row(game, a->country_id),
                             unit_pictures_per_row - (r.type == ReplayAction::amphibious_embarkation ? 3 : 4));
            if (!game.unit_sprite_data_list->valid_index(picture) ||
                !dynamic_cast<const Transport*>(game.unit_sprite_data_list->i_th(picture).get()))
                return "no transport picture for its country";
        }
        return {};
    case ReplayAction::declaration_of_war:
    case ReplayAction::country_join:
    case ReplayAction::annexation:
    case ReplayAction::territory:
        // Ids up to and including the sea's are refused even when the array has an entry for them.
        if (r.country_id <= CountryIdConstants::sea || !country_exists(r.country_id))
            return "no such country " + std::to_string(r.country_id);
        if (r.type == ReplayAction::country_join && r.value_1 != alignment_index(Alignment::axis) &&
            r.value_1 != alignment_index(Alignment::allied))
            return "no such side " + std::to_string(r.value_1);
        // These two kinds name a second country in value_1, which must exist as well.
        if ((r.type == ReplayAction::annexation || r.type == ReplayAction::territory) &&
            (r.value_1 <= 0 || !country_exists(r.value_1)))
            return "no such country " + std::to_string(r.value_1);
        if (r.type == ReplayAction::territory)
            for (const auto& p : r.list)
                if (!on_map(p)) return "a listed tile is not on the map";
        return {};
    case ReplayAction::unit_placement: {
        const Unit* placed = r.unit.get();
        if (!placed) return "no unit to place";
        // a was looked up for this kind too, though it was not demanded, so a unit found there
        // means the tile is taken.
        if (a) return "its tile is taken";
        if (on_unit_map(placed)) return "the unit stands on the map already";
        // The unit came with the record, so its id and its class are checked against each other
        // before other code relies on them.
        if (!is_unit_id(placed->id) || !unit_class_fits_type(*placed)) return "the unit is of no kind";
        if (!country_exists(placed->country_id) || !country_exists(placed->control_id))
            return "the unit has no country";
        if (!strength_in_range(placed->strength)) return "the unit's strength is out of range";
        // An empty transport passes, and so does one with other cargo; only a transport inside a
        // transport is refused.
        if (const auto* transport = dynamic_cast<const Transport*>(placed);
            transport && transport->unit && dynamic_cast<const Transport*>(transport->unit.get()))
            return "a transport carries a transport";
        const TypeId ground = game.tile_at(*r.start_position).type_id;
        const bool naval = placed->type_id == TypeIdConstants::water;
        // Ground that is neither land nor water takes naval and other units alike.
        if ((naval && ground == TypeIdConstants::land) || (!naval && ground == TypeIdConstants::water))
            return "the unit cannot stand on its tile";
        return {};
    }
    default: return {};
    }
}

} // namespace qvk
