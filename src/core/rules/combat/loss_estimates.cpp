// The two loss estimates: what an attack is expected to cost the attacker and the target, without chance.
#include <cmath>
#include <cstdio>

#include "model/fortification.h"
#include "model/land_unit.h"
#include "model/unit_kinds.h"
#include "rules/combat/combat_calculations.h"
#include "rules/engine/map_neighbours.h"
#include "support/failure.h"
#include "support/resource_ids.h"
#include "support/rounding.h"
#include "support/surface_type_ids.h"
#include "support/target_types.h"
#include "support/unit_ids.h"
#include "support/weather_states.h"

namespace qvk {
namespace {

using unit_kinds::one_of;
using unit_kinds::fires_from_afar;
using unit_kinds::air_or_carrier;

using UnitId = UnitIdConstants;
using Surface = TypeIdConstants;

constexpr int32_t computer_bonus_item = 17; // combat_list: percent of the computer's readiness bonus and reduction
constexpr int32_t land_bonus_item = 18;     // percent added to the readiness of an unmoved land attacker

// A loss rounded and held within the ceiling of losses: the computer's scores add and subtract up to four.
int32_t rounded_loss(double loss) { return rounded(held_within(loss, loss_ceiling)); }

// %g keeps up to six significant digits and drops trailing zeros, so 3.0 reads "3" and 2.5 reads
// "2.5".
std::string real_text(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", double(value));
    return text;
}

// The class is that of the attacker being answered. An unknown class gives 0, which the attacker
// estimate takes as no return fire and so no loss.
float defence_by_class(const CombatTargetStruct& values, int target_type)
{
    switch (target_type) {
    case TargetTypeConstants::soft: return values.soft_defence();
    case TargetTypeConstants::tank: return values.tank_defence();
    case TargetTypeConstants::air: return values.air_defence();
    case TargetTypeConstants::bomber: return values.bomber_defence();
    case TargetTypeConstants::naval: return values.naval_defence();
    case TargetTypeConstants::carrier: return values.carrier_defence();
    case TargetTypeConstants::submarine: return values.submarine_defence();
    default: return 0.0f;
    }
}

// The class is that of the target. An unknown class gives 0, and the attack then rests on
// experience alone.
float attack_by_class(const CombatTargetStruct& values, int target_type)
{
    switch (target_type) {
    case TargetTypeConstants::soft: return values.soft_attack();
    case TargetTypeConstants::tank: return values.tank_attack();
    case TargetTypeConstants::air: return values.air_attack();
    case TargetTypeConstants::bomber: return values.bomber_attack();
    case TargetTypeConstants::naval: return values.naval_attack();
    case TargetTypeConstants::carrier: return values.carrier_attack();
    case TargetTypeConstants::submarine: return values.submarine_attack();
    default: return 0.0f;
    }
}

// Returns a reference into the unit's own record, so it must not outlive the unit or a replacement
// of its values.
const CombatTargetStruct& values_of(const Unit& unit)
{
    if (!unit.combat_target_info) throw Failure("A unit in combat has no combat values.");
    return *unit.combat_target_info;
}

// The river or fortification side of `from` that faces the neighbouring cell `to`; false when not neighbours.
bool side_faces(int edge_id, const MapPosition& from, const MapPosition& to)
{
    // Bit n of edge_id marks the side in direction n: an edge_id of 5, binary 101, covers
    // directions 0 and 2. The sign is tested first because shifting by a negative count is
    // undefined.
    const int direction = direction_of_step(from.x, from.y, to.x, to.y);
    return direction >= 0 && ((edge_id >> direction) & 1);
}

} // namespace

float CombatCalculations::combat_value(int32_t item) const { return campaign->combat_list.i_th(item); }

// Goes by axis_ai alone and does not ask whether the computer plays at all; callers test
// options->ai themselves.
bool CombatCalculations::computer_side(const Unit& unit) const
{
    return options->axis_ai ? axis_unit(unit) : allied_unit(unit);
}

// The bonus is added at each reading and not stored, so the unit's own experience stays as it is.
float CombatCalculations::combat_experience(const Unit& unit) const
{
    if (options->ai && computer_side(unit)) return unit.experience + options->computer_experience_bonus;
    return unit.experience;
}

// Needs a defender or a resource. The defender goes first, so the resource may be null whenever a
// unit is given. The attacker estimate and the resolution both use this value, which keeps them
// agreed on when there is no return fire.
float CombatCalculations::return_fire_value(const Unit& attacker, const Unit* defender, const Resource* resource,
                                            const Tile& tile) const
{
    const int attacker_class = values_of(attacker).target_type();
    if (defender) return defence_by_class(values_of(*defender), attacker_class);
    // A resource fires back with its controller's values of its type; a campaign without them gives none.
    const auto& records = country(tile.control_id).combat_target_info;
    // A country's list holds the unit records first and the resource records after them: resource
    // id 0 lies just behind the highest unit id.
    const int index = resource->id + UnitId::highest_id + 1;
    float value = records.valid_index(index) && records.item(index)
                      ? defence_by_class(*records.item(index), attacker_class)
                      : 0.0f;
    // Added even where no record was found, so a level 2 resource without one still answers
    // strategic bombers with 2.
    if (attacker.id == UnitId::strategic_bombers) value += float(resource->level);
    return value;
}

// A missing entry is a Failure, while an unknown class gives no value. Callers then keep the bonus
// they already had instead of replacing it with 0.
std::optional<int32_t> CombatCalculations::terrain_bonus(int32_t entry, int32_t target_type) const
{
    const TerrainStruct* bonuses = campaign->terrain_defence_list.i_th(entry).get();
    if (!bonuses) throw Failure("The terrain defence entry " + std::to_string(entry) + " is missing.");
    switch (target_type) {
    case TargetTypeConstants::soft: return bonuses->sdb;
    case TargetTypeConstants::tank: return bonuses->tdb;
    case TargetTypeConstants::air: return bonuses->adb;
    case TargetTypeConstants::bomber: return bonuses->bdb;
    case TargetTypeConstants::naval: return bonuses->ndb;
    case TargetTypeConstants::carrier: return bonuses->cdb;
    case TargetTypeConstants::submarine: return bonuses->udb;
    default: return std::nullopt;
    }
}

// However many conditions hold, the answer is a single yes, so the loss is halved once. Without
// the weather option, or where the position has no weather zone, nothing is halved.
bool CombatCalculations::weather_halves_loss(const Unit& attacker, const MapPosition& defender_position) const
{
    if (!options->weather) return false;
    // The weather over the target decides; that over the attacker is not looked at.
    const Weather* weather = weather_zone_at(defender_position);
    if (!weather) return false;
    const bool flies =
        one_of(attacker.id, {UnitId::air_fleet, UnitId::tactical_bombers, UnitId::strategic_bombers, UnitId::carrier});
    // Tests a span of the Sky values, so it depends on their order: a state placed between
    // rain_fog and sandstorms would count as well.
    if (flies && weather->secondary >= Sky::rain_fog && weather->secondary <= Sky::sandstorms) return true;
    if (attacker.id == UnitId::carrier && weather->sea == SeaState::storms) return true;
    // These conditions count for every attacker, land units included; the rain and sandstorm test
    // above concerns just the flying kinds.
    return weather->zone == Climate::frozen || weather->primary == GroundState::frozen ||
           weather->sea == SeaState::storms;
}

// The loss is the target's return fire times its readiness, less a third of the attacker's
// experience, plus its own cover where counted, times the attacker's readiness. Halving, the
// computer's reduction and certain suppression follow. It also sets defender_type_value, so a call
// changes what the panels read.
int32_t CombatCalculations::calculate_estimated_attacker_losses(const MapPosition& attacker_position,
                                                                const MapPosition& defender_position,
                                                                bool computer_attack, bool attacker_moved)
{
    return guarded_engine("calculate_estimated_attacker_losses", [&]() -> int32_t {
        const Unit* attacker = campaign->unit_map.item(attacker_position.x, attacker_position.y).get();
        const Unit* defender = campaign->unit_map.item(defender_position.x, defender_position.y).get();
        const Resource* resource = campaign->resource_map.item(defender_position.x, defender_position.y).get();
        if (!attacker) throw Failure("No unit stands on the attacker's position.");
        if (!defender && !resource) throw Failure("Neither unit nor resource stands on the defender's position.");
        const Tile& tile = tile_at(defender_position);
        const CombatTargetStruct& attacker_values = values_of(*attacker);

        float attacker_ready = calculate_unit_readiness(*attacker, attacker_position) / 10.0f;
        // The bonus is a percentage: a listed 25 multiplies the readiness by 1.25. Units that fire
        // from afar do not get it.
        if (!attacker_moved && attacker->type_id == Surface::land && !fires_from_afar(attacker->id))
            attacker_ready = (combat_value(land_bonus_item) / 100.0f + 1.0f) * attacker_ready;
        // Multiplies on top of the land bonus: 10 and 20 percent together give 1.1 × 1.2 = 1.32.
        if (computer_attack) attacker_ready = (combat_value(computer_bonus_item) / 100.0f + 1.0f) * attacker_ready;

        // A resource has no readiness, so a tenth of its strength stands in for it: strength 10
        // gives 1, strength 5 gives 0.5.
        const float defender_ready = defender ? calculate_unit_readiness(*defender, defender_position) / 10.0f
                                              : float(3.0 * resource->resource_strength() * 0.03333333333333333);
        const float defence = return_fire_value(*attacker, defender, resource, tile);
        // Set before the early returns below, so the text is current even when the loss comes out
        // as 0.
        defender_type_value = real_text(defence);

        // The computer weighs the cover of the cell it attacks from.
        float own_cover = 0.0f;
        // Cover counts against a unit's class, so a bare resource as target gives none.
        if (computer_attack && defender) {
            const int defender_class = values_of(*defender).target_type();
            // Terrain entries start at id + 2 of the defence list and resource entries at id + 12.
            if (const Terrain* terrain = campaign->terrain_map.item(attacker_position.x, attacker_position.y).get())
                if (const std::optional<int32_t> cover = terrain_bonus(terrain->id + 2, defender_class))
                    own_cover = float(*cover);
            // A resource's cover replaces that of the terrain and is not added to it: terrain 1
            // and resource 3 give 3.
            if (const Resource* own = campaign->resource_map.item(attacker_position.x, attacker_position.y).get())
                if (const std::optional<int32_t> cover = terrain_bonus(own->id + 12, defender_class))
                    own_cover = float(*cover);
        }

        const float attacker_experience = combat_experience(*attacker);
        float loss;
        // Against a resource with defence 3 and strength 10, an attacker with experience 1.5 and
        // readiness 2 loses 3 × 1 - 1.5 × 2 / 3 = 2. For HQs and transports the defender's
        // experience is left out; other units add a third of it to their defence.
        if (!defender)
            loss = defence * defender_ready - (attacker_experience * attacker_ready) / 3.0f;
        else if (one_of(defender->id, {UnitId::hq, UnitId::transport, UnitId::amphibious_transport}))
            loss = defence * defender_ready - attacker_ready * (attacker_experience / 3.0f + own_cover);
        else
            loss = (combat_experience(*defender) / 3.0f + defence) * defender_ready -
                   attacker_ready * (attacker_experience / 3.0f + own_cover);
        // Rounded before the halving, which then cuts off the fraction: 4.6 becomes 5 and, in bad
        // weather, 2.
        int32_t result = rounded_loss(loss);

        if (weather_halves_loss(*attacker, defender_position)) result /= 2;
        // The same percentage that raised the readiness now lowers the loss: 20 percent turns 5
        // into 4. With options->ai off the side is not asked, and debug_ai turns the reduction
        // off.
        if (computer_attack && !debug_ai && (!options->ai || computer_side(*attacker)))
            result = rounded_loss(float(result) - combat_value(computer_bonus_item) * float(result) / 100.0f);

        // A negative result means the attacker's strength outweighs the return fire, which costs
        // it nothing.
        if (result < 0 || defence == 0.0f) return 0;
        // A suppression of 100 is certain, so the estimate can count on it. Smaller chances are
        // left out here and rolled in the resolution.
        if (defender && defender->type_id == Surface::land && attacker_values.land_attack_suppression() == 100)
            return 0;
        if (defender && defender->type_id == Surface::water && attacker_values.naval_attack_suppression() == 100)
            return 0;
        // A unit on a resource passes this test as well as the one for its own type. The three
        // warship kinds are excepted at a land resource, as in the resolution, and the two must
        // stay alike.
        if (resource && tile.type_id == Surface::land && attacker_values.land_attack_suppression() == 100 &&
            !one_of(attacker->id, {UnitId::battleship, UnitId::cruiser, UnitId::destroyer}))
            return 0;
        if (resource && tile.type_id == Surface::water && attacker_values.naval_attack_suppression() == 100) return 0;
        // Not capped by the attacker's strength, so it can be more than the unit has.
        return result;
    });
}

// The loss is the attack value with a third of the attacker's experience, times its readiness,
// less the target's defence. Ground, rivers, range and weather then reduce it step by step. It
// sets attacker_type_value and defender_bonus_value on the way. The contact flag has no effect
// here.
int32_t CombatCalculations::calculate_estimated_defender_losses(const MapPosition& attacker_position,
                                                                const MapPosition& defender_position,
                                                                bool /*enemy_contact*/, bool no_land_bonus,
                                                                bool exposed_defender)
{
    return guarded_engine("calculate_estimated_defender_losses", [&]() -> int32_t {
        const Unit* attacker = campaign->unit_map.item(attacker_position.x, attacker_position.y).get();
        const Unit* defender = campaign->unit_map.item(defender_position.x, defender_position.y).get();
        const Resource* resource = campaign->resource_map.item(defender_position.x, defender_position.y).get();
        if (!attacker) throw Failure("No unit stands on the attacker's position.");
        if (!defender && !resource) throw Failure("Neither unit nor resource stands on the defender's position.");
        const CombatTargetStruct& attacker_values = values_of(*attacker);
        const int attacker_class = attacker_values.target_type();
        // Fortification sides and rivers matter just between neighbouring cells; a step to any
        // other cell gives a negative direction.
        const bool adjacent =
            direction_of_step(defender_position.x, defender_position.y, attacker_position.x, attacker_position.y) >= 0;
        const bool transport_target =
            defender && one_of(defender->id, {UnitId::transport, UnitId::amphibious_transport});

        float ready = calculate_unit_readiness(*attacker, attacker_position) / 10.0f;
        if (!no_land_bonus && attacker->type_id == Surface::land && !fires_from_afar(attacker->id))
            ready = (combat_value(land_bonus_item) / 100.0f + 1.0f) * ready;
        if (transport_target) ready = ready * 1.5f;

        // A resource has no target class, so it is met with the strategic attack value.
        const float attack = defender ? attack_by_class(attacker_values, values_of(*defender).target_type())
                                      : attacker_values.strategic_attack();
        attacker_type_value = real_text(attack);

        float defence;
        float bonus = 0.0f;
        if (!defender) {
            // A tenth of the resource's strength, the same measure as in the attacker estimate; no
            // bonus or experience joins it.
            defence = float(3.0 * resource->resource_strength()) * (1.0f / 30.0f);
        } else {
            defence = calculate_unit_readiness(*defender, defender_position) / 10.0f;
            if (const Terrain* terrain = campaign->terrain_map.item(defender_position.x, defender_position.y).get())
                if (const std::optional<int32_t> cover = terrain_bonus(terrain->id + 2, attacker_class))
                    bonus = float(*cover);
            // The resource's bonus takes the place of the terrain's: 2 and 3 give 3, not 5. If the
            // class has no value, the terrain's bonus stays.
            if (resource)
                if (const std::optional<int32_t> cover = terrain_bonus(resource->id + 12, attacker_class))
                    bonus = float(*cover);
            if (dynamic_cast<const LandUnit*>(defender)) {
                // Without supply, or shut in a town with no free cell and no friend beside it, no cover.
                const bool town =
                    resource && one_of(resource->id, {ResourceIdConstants::village, ResourceIdConstants::city,
                                                      ResourceIdConstants::capital});
                // The defender belongs to the side that is not moving, so on the Axis turn its
                // friends are the Allied units.
                const bool friend_beside =
                    campaign->axis_turn ? adjacent_allied_units(1, defender_position, Surface::land, Surface::land)
                                        : adjacent_axis_units(1, defender_position, Surface::land, Surface::land);
                // Supply of 0 is enough by itself. The town case needs both the lack of a free
                // cell and the lack of a friend, so either one keeps the cover.
                if (defender->supply <= 0 ||
                    (town && !adjacent_empty_tile(defender_position, Surface::land, Surface::land, false) &&
                     !friend_beside))
                    bonus = 0.0f;
            }
            // A fortification covers only the sides it faces, against those that close in.
            if (dynamic_cast<const Fortification*>(resource) && adjacent && !fires_from_afar(attacker->id) &&
                attacker->id != UnitId::carrier && !side_faces(resource->edge_id, defender_position, attacker_position))
                bonus = 0.0f;
        }
        // Built after both cancellations above, so a unit without supply shows "(+0)".
        defender_bonus_value = defender ? "(+" + real_text(bonus) + ")" : "";

        // Experience 3, attack 4 and readiness 2 give (1 + 4) × 2 = 10.
        const float attack_term = (combat_experience(*attacker) / 3.0f + attack) * ready;
        int32_t loss;
        if (!defender) {
            loss = rounded_loss(attack_term - defence);
        } else {
            // With an attack term of 10, defence 2, experience 3, entrenchment 2 and bonus 1, an
            // ordinary land unit loses 10 - (1 + 2 + 1) × 2 = 2. An HQ, a gun or a unit attacked
            // by a ship does without its experience and loses 10 - 3 × 2 = 4. An exposed one keeps
            // just its experience and loses 10 - 3 × 2 / 3 = 8.
            const float defender_experience = combat_experience(*defender);
            const auto* land = dynamic_cast<const LandUnit*>(defender);
            // Tested before the exposed case, so a transport has neither bonus nor experience in
            // either case, and it loses one point more than the rounded difference.
            if (transport_target && !land)
                loss = rounded_loss(attack_term - defence) + 1;
            else if (exposed_defender)
                loss = rounded_loss(attack_term - defender_experience * defence / 3.0f);
            else if (!land)
                loss = rounded_loss(attack_term - (bonus + defender_experience / 3.0f) * defence);
            else if (defender->id == UnitId::hq || attacker->type_id == Surface::water ||
                     one_of(defender->id, {UnitId::artillery, UnitId::rockets}))
                loss = rounded_loss(attack_term - float(land->entrenchment + bonus) * defence);
            else
                loss = rounded_loss(attack_term -
                                    (defender_experience / 3.0f + float(land->entrenchment) + bonus) * defence);
        }

        // Units firing from afar skip both the ground and the river reductions.
        if (!fires_from_afar(attacker->id)) {
            // Attacking out of ground that weakens attacks.
            if (const Terrain* terrain = campaign->terrain_map.item(attacker_position.x, attacker_position.y).get()) {
                const TerrainStruct* ground = campaign->terrain_defence_list.i_th(terrain->id + 2).get();
                if (!ground) throw Failure("The terrain defence entry of the attacker's ground is missing.");
                // A single -1 among the seven values marks the ground as weakening. The break
                // keeps it to one halving even when several values are -1.
                for (int value :
                     {ground->sdb, ground->tdb, ground->adb, ground->bdb, ground->ndb, ground->cdb, ground->udb})
                    if (value == -1) {
                        loss /= 2;
                        break;
                    }
            }
            // Across a river on either cell's facing side.
            if (adjacent &&
                !one_of(attacker->id, {UnitId::battleship, UnitId::cruiser, UnitId::destroyer, UnitId::carrier})) {
                // Each cell's river is tested by itself. If both mark the shared side the loss is
                // halved twice: 8 becomes 4, then 2.
                if (const Terrain* river = campaign->river_map.item(defender_position.x, defender_position.y).get())
                    if (side_faces(river->edge_id, defender_position, attacker_position)) loss /= 2;
                if (const Terrain* river = campaign->river_map.item(attacker_position.x, attacker_position.y).get())
                    if (side_faces(river->edge_id, attacker_position, defender_position)) loss /= 2;
            }
        }

        if (one_of(attacker->id, {UnitId::artillery, UnitId::rockets})) {
            // Guns lose accuracy beyond their country's strike range of the type.
            const Country& owner = country(attacker->country_id);
            // The range comes from the country's record for the unit's type, not from the values
            // the gun itself carries.
            const auto& template_values = owner.combat_target_info.item(attacker->id);
            if (!template_values || !owner.research) throw Failure("The gun's country lacks its values.");
            const float beyond = calculate_distance_between_positions(attacker_position, defender_position) -
                                 float(template_values->strike_range());
            // Two cells beyond the range at an accuracy loss of 10 take off 20 percent: 10 becomes
            // 8. Far enough out the result turns negative, and the check near the end makes it 0.
            if (beyond > 0.0f)
                loss = rounded_loss(float(loss) -
                                    (beyond * float(owner.research->artillery_accuracy_loss) / 100.0f) * float(loss));
        }

        // Transports are spared this halving. It comes after the other reductions, and as
        // whole-number division cuts fractions, moving it could change the result: 5 becomes 2.
        if (!transport_target && weather_halves_loss(*attacker, defender_position)) loss /= 2;

        if (loss < 0) return 0;
        // As in the resolution, this concerns land and water attackers, and just a certain
        // suppression of 100 counts in the estimate.
        if (defender &&
            ((attacker->type_id == Surface::land && values_of(*defender).land_defence_suppression() == 100) ||
             (attacker->type_id == Surface::water && values_of(*defender).naval_defence_suppression() == 100)))
            return 0;
        // May exceed the target's strength; the resolution stops the strength at 0.
        return loss;
    });
}

} // namespace qvk
