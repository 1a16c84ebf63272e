// The computer buys a corps for an empty town of its side that no unit could reach in time: which country
// builds it, who pays, the checks before the purchase, and whether it stands on the town at once or joins
// the production queue.
#include <string>

#include "ai/passes/protective_choices.h"
#include "model/campaign.h"
#include "model/country.h"
#include "model/reinforce_reformation_struct.h"
#include "model/resource.h"
#include "model/tile.h"
#include "model/unit.h"
#include "rules/commits/placement_commit.h"
#include "rules/commits/purchase_commit.h"
#include "rules/commits/replay_application.h"
#include "rules/game.h"
#include "rules/turn/unit_levels.h"
#include "support/country_ids.h"
#include "support/research_areas.h"
#include "support/resource_ids.h"
#include "support/rounding.h"
#include "support/stored_graph.h"
#include "support/unit_ids.h"
#include "support/unit_pictures.h"

namespace qvk {

namespace {

using U = UnitIdConstants;

} // namespace

std::shared_ptr<Unit> ProtectiveMovement::corps_template(int32_t sprite_set) const
{
    const SpriteDataList* templates = game.unit_sprite_data_list.get();
    const int32_t item = unit_kind_picture(sprite_set, U::corps);
    if (!templates || !templates->valid_index(item))
        throw Failure("no corps picture of sprite set " + std::to_string(sprite_set));
    auto copy = std::dynamic_pointer_cast<Unit>(deep_copy(templates->i_th(item)));
    if (!copy) throw Failure("the corps picture of sprite set " + std::to_string(sprite_set) + " is no unit");
    return copy;
}

int32_t ProtectiveMovement::city_defender_price(int32_t owner_id) const
{
    const Country& owner = *game.campaign->country_array.item(owner_id);
    const int32_t base = owner.unit_build_info->cost_array.item(U::corps);
    const int32_t increment = owner.research->increment_array.item(ResearchConstants::production_technology);
    const int32_t level = owner.research->level_array.item(ResearchConstants::production_technology);
    return base - rounded(base * increment * 0.01 * level);
}

CityDefenderPurchase ProtectiveMovement::purchase_city_defender(const MapPosition& target, const std::string& key,
                                                                const std::string& tag)
{
    Game& rules = game;
    Campaign& campaign = *rules.campaign;
    const Options& options = *rules.options;
    const Tile& tile = rules.tile_at(target);
    const Resource* resource = campaign.resource_map.item(target.x, target.y).get();
    const int32_t owner_id = tile.country_id, controller_id = tile.control_id;
    Country& owner = *campaign.country_array.item(owner_id);
    Country& controller = *campaign.country_array.item(controller_id);
    if (!resource || resource->id == ResourceIdConstants::fortification) return CityDefenderPurchase::none;

    auto below_limit = [&](int32_t country_id) {
        const Country& country = *campaign.country_array.item(country_id);
        return options.soft_build_limits ||
               country.unit_build_info->limit_array.item(U::corps) - rules.number_of_unit_type(country_id, U::corps) >=
                   1;
    };
    // The corps would stand on the target: the controller's placement list for a corps of its own, in its
    // sprites (a minor that holds its own town wears the minor sprites of its side).
    auto placeable = [&] {
        const std::shared_ptr<Unit> probe = corps_template(unit_sprite_row(game, controller_id));
        probe->country_id = probe->control_id = controller_id;
        context.unit_purchase_placement_list = rules.calculate_unit_purchase_placement_list(*probe);
        for (const std::shared_ptr<MapPosition>& q : context.unit_purchase_placement_list)
            if (q && *q == target) return true;
        return false;
    };
    const int32_t price = city_defender_price(owner_id);
    const bool minor_builds = placeable() && is_minor_country_id(owner_id) && !owner.surrendered &&
                              controller.mpp >= price && below_limit(owner_id);
    if (!minor_builds && !(placeable() && controller.mpp >= price && below_limit(controller_id)))
        return CityDefenderPurchase::none;

    // Whose unit: a major's own; a minor's, led by its parent, when its controller could pay the full price;
    // else the controller's.
    int32_t country_id = controller_id, control_id = controller_id, sprite_set = unit_sprite_row(game, controller_id);
    const int32_t full_price = owner.unit_build_info->cost_array.item(U::corps);
    if (is_major_country_id(owner_id)) {
        country_id = control_id = sprite_set = owner_id;
    } else if (!owner.surrendered && controller.mpp >= full_price && below_limit(owner_id)) {
        country_id = owner_id;
        control_id = owner.parent_id;
        sprite_set = unit_sprite_row(game, owner_id);
    }
    const Country& builder = *campaign.country_array.item(country_id);

    std::shared_ptr<Unit> corps = corps_template(sprite_set);
    corps->country_id = country_id;
    corps->control_id = control_id;
    corps->strength = 10;
    corps->experience = 0.0f;
    corps->morale = float(campaign.morale->initial_morale) * 0.1f;
    corps->combat_target_info = deep_copy(builder.combat_target_info.item(corps->id));
    CombatTargetStruct& values = *corps->combat_target_info;
    values.set_o((values.soft_attack() + values.tank_attack()) / 2);
    values.set_d((values.soft_defence() + values.tank_defence()) / 2);
    const int32_t list_price = builder.unit_build_info->cost_array.item(corps->id);
    corps->cost = list_price;
    // The first name of the build list that no unit of the country bears.
    const auto& names = builder.unit_build_info->name_array.item(corps->id);
    for (int32_t i = 1; i <= names.count() && corps->name.empty(); ++i)
        if (!rules.has_unit_name(country_id, corps->id, names.i_th(i))) corps->name = names.i_th(i);
    // A name marked "*" belonged to a destroyed unit: it comes back after its re-formation delay and loses
    // the mark, in the list too.
    const bool reformed = corps->name.find('*') != std::string::npos;
    const Date arrival =
        arrival_date(campaign.date, options.production_delay, builder.unit_build_info->delay_array.item(corps->id),
                     campaign.reinforce_reformation_list.i_th(corps->id + 1)->reformation_delay, reformed);
    if (reformed) {
        const std::string unmarked = corps->name.substr(0, corps->name.size() - 1);
        rules.replace_build_list_name(country_id, corps->id, corps->name, unmarked);
        corps->name = unmarked;
    }
    if (options.soft_build_limits) {
        const int32_t left =
            builder.unit_build_info->limit_array.item(corps->id) - rules.number_of_unit_type(country_id, corps->id);
        if (left < 1) corps->exceeded_builds = -left + 1;
    }
    set_unit_levels(game, *corps);
    rules.set_updated_unit_research_values(*corps, false, false, list_price);

    // The line of a move onto the target from the target itself: hidden where the computer does not see it.
    PassStepChoices line;
    line.key = key;
    line.tag = tag;
    if (const std::string text = pass_thinking_line(game, view, *corps, target, target, target, line); !text.empty())
        view.pass_working_line(text);
    if (!options.fog_of_war && !options.production_delay)
        view.pass_purchase_shown(target, view.pass_text("#PURCHASING=") + "...", country_id);

    CityDefenderPurchase result = CityDefenderPurchase::queued;
    if (options.production_delay) {
        file_in_production_list(*campaign.country_array.item(country_id), corps, arrival);
    } else {
        place_unit_and_update_fog(game, corps, target);
        view.pass_redraw();
        result = CityDefenderPurchase::placed;
    }
    controller.set_mpp(controller.mpp - price);
    view.pass_mpp_shown();
    return result;
}

} // namespace qvk
