// The info bar's line above the map: what stands at the position under the pointer, its name or weather and
// its coordinates, and who owns it; only the coordinates after a scroll; and, while the pointer rests on a
// target, the losses both sides may expect.
#include "model/air_fleet.h"
#include "model/campaign.h"
#include "model/country.h"
#include "model/resource.h"
#include "model/tile.h"
#include "model/transport.h"
#include "model/unit_kinds.h"
#include "model/weather.h"
#include "rules/engine/unit_off_its_tile.h"
#include "support/constant_texts.h"
#include "support/country_ids.h"
#include "support/failure.h"
#include "support/fog_states.h"
#include "support/months_and_seasons.h"
#include "support/political_alignments.h"
#include "support/resource_ids.h"
#include "support/unit_ids.h"
#include "window/game_draw_window.h"
#include "window/panels/panel_texts.h"

#include <algorithm>
#include <cmath>

namespace qvk {

using U = UnitIdConstants;

namespace {

// Works out the info bar's texts and puts them on the window. info_bar_texts gathers the strings
// without drawing: it starts from the coordinates, puts words in front of them, and lets later
// steps replace the left and right texts, so the order of its steps is the order of priority.
// draw_info_bar_text_to_screen lays those strings out in the buffer and copies the finished strip.
// The loss estimate takes another path: it asks the game's combat calculations for figures and
// writes them on the window over a freshly drawn bar, leaving the buffer without them.
constexpr int32_t neutral_controller = 7;

std::string coordinates(int32_t x, int32_t y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

} // namespace

Array<std::string> GameDrawWindow::target_class_text() const
{
    Array<std::string> texts(0, 7);
    // The order is the numbering of the target classes: a unit's combat_target_info->tt indexes it
    // directly. Entry 7 is the one the loss estimate uses for a resource.
    const char* keys[] = {
        "#SOFT=", "#TANK=", "#AIR=", "#BOMBER=", "#NAVAL=", "#NAVAL_CARRIER=", "#SUBMARINE=", "#STRATEGIC="};
    for (int32_t i = 0; i <= 7; ++i) texts.put(localized_text(keys[i]), i);
    return texts;
}

Array<std::string> GameDrawWindow::ground_condition_text() const
{
    // The order must match ground_state_index, whose result is used to pick from this array.
    return Array<std::string>(0, {localized_text("#CLEAR="), localized_text("#MUD="), localized_text("#FROZEN=")});
}

GameDrawWindow::InfoBarTexts GameDrawWindow::info_bar_texts(int32_t x, int32_t y) const
{
    InfoBarTexts texts;
    texts.middle = coordinates(x, y);
    const Campaign& c = *game->campaign;
    const Options& options = *game->options;
    const MapPosition p(x, y);
    const Tile* tile = tile_at(p);
    // Off the map there is no owner, weather or feature to look up, so the coordinates stand
    // alone. The map lookups below rely on this return.
    if (!tile) return texts;
    const Array<std::string> countries = country_text(*this);
    const Array<std::string> alignments = alignment_text(*this);
    const Map<Fog>& fog_map = fog_map_in_force();
    const Fog fog = fog_map.valid_position(x, y) ? fog_map.item(x, y) : Fog::unmarked;

    // Right: the owner and its status, or the sea zone.
    const Country* owner = country(tile->country_id);
    const Country* controller = country(tile->control_id);
    const std::string owner_name = name_of(countries, tile->country_id);
    // With the weather option off, zone stays null; then no weather words are added, and a sea
    // tile has no text on the right.
    const Weather* zone = options.weather ? weather_zone_at(x, y) : nullptr;
    if (tile->country_id != CountryIdConstants::sea && owner) {
        // A tile without a known controller counts as held by a neutral one.
        const Alignment controller_alignment = controller ? controller->alignment : Alignment::neutral;
        // The order of these tests matters. A surrendered country whose tile is held by its own
        // alignment reads as liberated, and that must be settled before the surrender test, which
        // would also match it. With objectives on, the surrender text is not used and the later
        // tests decide.
        if (owner->surrendered && owner->alignment == controller_alignment) {
            texts.right =
                owner_name + " (" + localized_text("#LIBERATED=") + " -> " + name_of(countries, tile->control_id) + ")";
        } else if (owner->surrendered && !c.objectives) {
            // Names the country's occupier, whereas the liberated and occupied texts name whoever
            // controls this tile.
            texts.right = owner_name + " (" + localized_text("#SURRENDERED=") + " -> " +
                          name_of(countries, owner->occupier_id) + ")";
        } else if (owner->alignment != Alignment::neutral && tile->control_id != neutral_controller &&
                   owner->alignment != controller_alignment) {
            texts.right =
                owner_name + " (" + localized_text("#OCCUPIED=") + " -> " + name_of(countries, tile->control_id) + ")";
        } else if (owner->alignment == Alignment::neutral) {
            texts.right = owner_name + " (" + name_of(alignments, alignment_index(Alignment::neutral)) + ")";
        } else {
            texts.right = owner_name + " (" + name_of(alignments, alignment_index(owner->alignment)) + ":" +
                          std::to_string(owner->activation) + "%)";
            // The viewer is the side to move unless seen_by_side_not_to_move() says otherwise: on
            // an axis turn, true != false gives axis and true != true gives allied.
            const bool viewer_axis = c.axis_turn != seen_by_side_not_to_move();
            const bool own_side =
                viewer_axis ? owner->alignment == Alignment::axis : owner->alignment == Alignment::allied;
            // The industry figure belongs to major countries, and under fog of war to those on the
            // viewer's side.
            if (is_major_country_id(tile->country_id) && (!options.fog_of_war || own_side)) {
                int32_t industry = owner->industrial_modifier;
                // Research adds level times increment to the modifier: a modifier of 100 with
                // level 2 and increment 10 shows as ":120%". Both arrays are tested for the index
                // before they are read.
                if (owner->research && owner->research->level_array.valid_index(17) &&
                    owner->research->increment_array.valid_index(17))
                    industry += owner->research->level_array.item(17) * owner->research->increment_array.item(17);
                texts.industry_shown = true;
                texts.industry = ":" + std::to_string(industry) + "%";
            }
        }
    } else if (tile->country_id == CountryIdConstants::sea && zone) {
        texts.right = zone->name;
    }

    // The weather words before the coordinates: the climate of a feature's zone, or what the ground, the
    // sea and the sky are like.
    const bool land_tile = tile->country_id != CountryIdConstants::sea;
    // The text grows leftwards: the sky goes in front of the coordinates first, then the climate,
    // ground or sea word goes in front of that. A clear sky adds nothing.
    auto weather_prefix = [&](bool feature) {
        if (!zone) return;
        if (zone->secondary != Sky::clear)
            texts.middle = "(" + name_of(weather_text(*this), sky_index(zone->secondary)) + ") " + texts.middle;
        // For a feature, a frozen or desert zone is named by its climate. For a bare tile a frozen
        // zone counts on land, but at sea only in winter; in other seasons the sea's state is
        // given instead.
        const bool climate = feature ? zone->zone == Climate::frozen || zone->zone == Climate::desert
                                     : zone->zone == Climate::desert ||
                                           (zone->zone == Climate::frozen && (land_tile || c.season == Season::winter));
        const std::string word = climate      ? name_of(climate_text(*this), climate_index(zone->zone))
                                 : !land_tile ? name_of(weather_text(*this), sea_state_index(zone->sea))
                                              : name_of(ground_condition_text(), ground_state_index(zone->primary));
        texts.middle = word + " " + texts.middle;
    };
    // A feature's own name takes the place of the weather words, which appear only for features
    // without one.
    auto feature_text = [&](const Terrain& feature, const Array<std::string>& kinds) {
        if (!feature.name.empty())
            texts.middle = feature.name + " " + texts.middle;
        else
            weather_prefix(true);
        texts.left = name_of(kinds, feature.id);
    };

    // Left and middle: what stands there.
    const Unit* unit = unit_at(x, y);
    const Resource* resource = c.resource_map.item(x, y).get();
    const Terrain* terrain = c.terrain_map.item(x, y).get();
    const Terrain* river = c.river_map.item(x, y).get();
    const bool hidden = temporarily_hiding_units;
    const Array<std::string> unit_types = unit_type_text(*this);
    // One branch runs, in the order unit, resource, terrain, river, so a visible unit hides the
    // name of what it stands on. A unit in hidden fog is passed over, and the feature below it is
    // described.
    if (unit && !hidden && (!options.fog_of_war || fog != FogConstants::hidden)) {
        // Under fog the unit's name needs full view; in a partly seen position its type still
        // shows, without the name.
        if (!unit->name.empty() && (!options.fog_of_war || fog == FogConstants::full_view))
            texts.middle = unit->name + " " + texts.middle;
        texts.left = name_of(unit_types, unit->id);
        // In full view a loaded transport is described by the unit it carries.
        if (const auto* transport = dynamic_cast<const Transport*>(unit);
            transport && unit_kinds::is_transport(unit->id) && fog == FogConstants::full_view && transport->unit)
            texts.left = name_of(unit_types, transport->unit->id);
        // The unit's side replaces the owner text, so the owner's industry figure has to go as
        // well.
        texts.right = localized_text(game->axis_unit(*unit) ? "#AXIS_UNIT=" : "#ALLIED_UNIT=");
        texts.industry_shown = false;
    } else if (resource && !hidden) {
        feature_text(*resource, resource_type_text(*this));
    } else if (terrain && !hidden) {
        feature_text(*terrain, terrain_text(*this));
    } else if (river && !hidden) {
        feature_text(*river, terrain_text(*this));
    } else {
        weather_prefix(false);
    }
    // In hidden fog this replaces the kind of feature set above with the plain surface type.
    if ((!unit && !resource && !terrain && !river) || (options.fog_of_war && fog == FogConstants::hidden))
        texts.left = name_of(surface_type_text(*this), type_id_index(tile->type_id));

    // The cost of moving the selected unit there, last; an enemy port in its reach says why it is no move. A
    // tile where a unit is seen is no move either (a press there selects that unit), though the way may pass it.
    const std::string cost_label = localized_text("#MOVEMENT_COST=") + " = ";
    const bool unit_seen = unit && (!options.fog_of_war || fog != FogConstants::hidden);
    const bool reached = unit_position_selected && selected_unit_is_moveable && !unit_seen &&
                         game->edge_list_has_map_position(unit_movement_list, p);
    // Tested before the cost, so a port that blocks the move gives its reason and not a number.
    if (reached && enemy_port_at(p)) {
        texts.left = localized_text("#ENEMY_PORT_TEXT=");
        texts.left_color = gold_font_color;
    } else if (reached && unit_controlled_movement_list.is_empty()) {
        texts.left = cost_label + general_number(game->return_edge_list_weight(unit_movement_list, p));
        texts.left_color = gold_font_color;
    } else if (!unit_controlled_movement_list.is_empty()) {
        const int32_t step = int32_t(std::lround(game->return_edge_list_weight(unit_movement_list, p)));
        texts.left = cost_label + std::to_string(step + unit_controlled_movement_weight);
        texts.left_color = gold_font_color;
    }
    return texts;
}

// The position must be on the map, since the resource map is read without a test. info_bar_texts
// has found a tile there before it asks.
bool GameDrawWindow::enemy_port_at(const MapPosition& p) const
{
    const Resource* resource = game->campaign->resource_map.item(p.x, p.y).get();
    return resource && resource->id == ResourceIdConstants::port && game->enemy_resource(*resource, p);
}

namespace {

void draw_info_text(DeviceContext& dc, const DeviceContext& background, const std::string& text, const Rect& rect,
                    ColorRef color, TextFormat format = text_centred)
{
    draw_text_in_rectangle(dc, background, text, rect, format, arial_14_semibold_font(), color, black_color, true,
                           false, false);
}

// Where the right column's text goes: the whole column, or, beside the industry icon of the given width and its
// figure, the room left of them, with as much again taken from the free end of the middle column, so that
// "Germany (Axis:100%)" stands whole beside them. No icon: a width below 0.
Rect right_text_rectangle(const ScreenLayout& layout, int32_t industry_icon_width)
{
    Rect right = layout.info_bar_right_text_rectangle();
    // A width of 0 still makes room, for an industry figure whose icon bitmap is missing.
    if (industry_icon_width < 0) return right;
    const int32_t icon_left = layout.info_bar_industry_text_rectangle().left - 2 - industry_icon_width;
    // With a column from 700 to 900, the figure at 860 and an icon 20 wide, the icon starts at 838
    // and the text ends at 834. That gives up 66 pixels, and half of them, 33, are won back by
    // moving the left edge to 667.
    const int32_t given_up = right.right - (icon_left - 4);
    right.right = icon_left - 4;
    right.left -= given_up / 2;
    return right;
}

} // namespace

void GameDrawWindow::draw_info_bar_text_to_screen(int32_t x, int32_t y)
{
    guarded_window(*this, "draw_info_bar_text_to_screen", [&] {
        if (!client_dc || !client_buffer_dc || !game || !game->campaign) return;
        const InfoBarTexts texts = info_bar_texts(x, y);
        draw_info_bar_to_buffer_dc();
        const ScreenLayout layout = screen_layout();
        DeviceContext& buffer = *client_buffer_dc;
        draw_info_text(buffer, buffer, texts.left, layout.info_bar_left_text_rectangle(), texts.left_color);
        draw_info_text(buffer, buffer, texts.middle, layout.info_bar_middle_text_rectangle(), white_color);
        // The three cases are -1 for no industry figure, 0 for a figure without an icon bitmap,
        // and otherwise the icon's width.
        draw_info_text(buffer, buffer, texts.right,
                       right_text_rectangle(layout, !texts.industry_shown ? -1
                                                    : industry_bitmap     ? industry_bitmap->width()
                                                                          : 0),
                       white_color);
        if (texts.industry_shown) {
            draw_info_text(buffer, buffer, texts.industry, layout.info_bar_industry_text_rectangle(), white_color,
                           text_left);
            draw_industry_to_buffer_dc();
        }
        // The bar was painted afresh above, which wiped the clock. It must be back in the buffer
        // before the strip is copied, or it would vanish from the window.
        draw_timer_text_to_buffer_dc();
        draw_info_bar_from_buffer_to_screen();
    });
}

void GameDrawWindow::draw_map_position_text_to_screen(int32_t x, int32_t y)
{
    // Reads nothing from the campaign, so it needs only the two device contexts.
    guarded_window(*this, "draw_map_position_text_to_screen", [&] {
        if (!client_dc || !client_buffer_dc) return;
        draw_info_bar_to_buffer_dc();
        draw_info_text(*client_buffer_dc, *client_buffer_dc, coordinates(x, y),
                       screen_layout().info_bar_middle_text_rectangle(), white_color);
        draw_timer_text_to_buffer_dc();
        draw_info_bar_from_buffer_to_screen();
    });
}

void GameDrawWindow::draw_estimated_combat_losses_text_to_screen(const MapPosition& source, const MapPosition& target)
{
    guarded_window(*this, "draw_estimated_combat_losses_text_to_screen", [&] {
        if (!client_dc || !client_buffer_dc || !game || !game->campaign) return;
        Campaign& c = *game->campaign;
        const Options& options = *game->options;
        const std::shared_ptr<Unit> attacker = c.unit_map.item(source.x, source.y);
        if (!attacker) return;
        // These shared pointers keep the unit and the resource alive while the unit is off the map
        // below.
        const std::shared_ptr<Unit> defender = c.unit_map.item(target.x, target.y);
        const std::shared_ptr<Resource> resource = c.resource_map.item(target.x, target.y);
        // True when a bombarding unit strikes a resource that has a unit on it; the resource is
        // then the target and the unit's losses are a separate figure. Fortifications and
        // amphibious transports are excepted, and there the unit is the target.
        const bool resource_attack = unit_kinds::bombards(attacker->id) && defender && resource &&
                                     resource->id != ResourceIdConstants::fortification &&
                                     defender->id != U::amphibious_transport;
        const Array<std::string> classes = target_class_text();
        auto fog_at = [&](const MapPosition& p) { return c.fog_of_war_map.item(p.x, p.y); };
        auto target_class = [&](const Unit& u) {
            return name_of(classes, u.combat_target_info ? u.combat_target_info->tt : 0);
        };

        // The estimate is written straight on the window, so the bar is drawn there first to
        // remove the previous text.
        draw_info_bar_to_screen();
        // A unit standing on a struck resource is off the map while the resource's losses are worked out.
        int32_t a = 0;
        std::string debug_left, debug_right;
        {
            // The unit is off its tile for the length of this block. It has to be back before the
            // search for interceptors, which looks at the fleets on the map, so the block must not
            // be widened to take that in.
            const UnitOffItsTile aside(*game, target, resource_attack);
            a = game->calculate_estimated_attacker_losses(source, target, false, unit_moved);
            if (debug_combat)
                debug_right =
                    (!defender || (resource && unit_kinds::bombards(attacker->id)) ? name_of(classes, 7)
                                                                                   : target_class(*defender)) +
                    " -> " + game->defender_type_value;
        }

        // An interceptor in reach of the target adds what it would cost the attacker.
        const auto* defending_fleet = dynamic_cast<const AirFleet*>(defender.get());
        const bool enemy_fleet_near =
            unit_kinds::air_or_carrier(attacker->id) &&
            game->enemy_air_fleet_within_range_of_position(
                target, {.within_spotting_range = true, .with_action_points = true, .intercept_mode = true});
        // Besides a fleet near the target, a fleet that is itself the target of strategic bombers
        // can intercept, given mode 0 or 1, some supply, strength of at least 5 and action points
        // left.
        const bool intercepted =
            enemy_fleet_near || (attacker->id == U::strategic_bombers && defending_fleet &&
                                 (defending_fleet->mode == 0 || defending_fleet->mode == 1) && defender->supply > 0 &&
                                 defender->strength >= 5 && defender->action_points != 0);
        // A bomber's escort: an air fleet of its side, in escort mode and able to act, in reach of the target.
        const bool escorted = (attacker->id == U::tactical_bombers || attacker->id == U::strategic_bombers) &&
                              game->friendly_air_fleet_within_range_of_position(
                                  target, attacker->control_id, {.with_action_points = true, .escort_mode = true});
        // Stays the target when the defending fleet is the one that intercepts; a fleet found
        // nearby replaces it.
        MapPosition interceptor = target;
        if (enemy_fleet_near)
            if (auto found = game->enemy_air_fleet_position_within_range_of_position(
                    target, {.within_spotting_range = true, .with_action_points = true, .intercept_mode = true}))
                interceptor = *found;
        // The interceptor's strike is worked out with the roles changed: it is the source and the
        // attacker's position the target. An escort spares an attacker that has no fighters, and
        // an interceptor in hidden fog adds nothing to the figure.
        if (intercepted && (unit_kinds::has_fighters(attacker->id) || !escorted) &&
            !(options.fog_of_war && fog_at(interceptor) == FogConstants::hidden))
            a += game->calculate_estimated_defender_losses(interceptor, source, false, false, true);
        // Two strikes can add up to more than the attacker has: 4 + 3 against a strength of 6
        // shows 6.
        a = std::min(a, attacker->strength);

        int32_t d = 0;
        {
            // The unit is taken aside a second time, so that the resource's losses are worked out
            // without it, as in the first block.
            const UnitOffItsTile aside(*game, target, resource_attack);
            d = game->calculate_estimated_defender_losses(source, target, false, unit_moved, false);
            if (debug_combat) {
                debug_left = target_class(*attacker) + " -> " + game->attacker_type_value;
                if (!game->defender_bonus_value.empty()) debug_right += game->defender_bonus_value;
            }
        }
        // Losses are capped at the strength of whatever is struck: the resource when no unit is
        // there or when the resource is the target, otherwise the unit.
        if (!defender || resource_attack) {
            if (resource && resource->strength < d) d = resource->strength;
        } else if (defender->strength < d) {
            d = defender->strength;
        }
        int32_t u = 0;
        // Runs after the block above, with the unit back on its tile, so the same call now gives
        // the unit's own losses. resource_attack implies that there is a defender.
        if (resource_attack)
            u = std::min(game->calculate_estimated_defender_losses(source, target, false, false, false),
                         defender->strength);

        // A resource has its own fog map, so its position can count as in view there while the fog
        // map for units hides it. Without a view both figures become question marks.
        const bool in_view =
            !options.fog_of_war || fog_at(target) == FogConstants::full_view ||
            (resource && c.resource_fog_of_war_map.item(target.x, target.y) == FogConstants::full_view);
        const std::string attacker_label = localized_text("#ATTACKER=") + "=";
        const std::string defender_label = localized_text("#DEFENDER=") + "=";
        std::string text = in_view ? attacker_label + std::to_string(a) + "  :  " + defender_label + std::to_string(d)
                                   : attacker_label + " ?" + "  :  " + defender_label + " ?";
        // The unit's figure follows in brackets, as in "Attacker=2  :  Defender=3(1)". It is left
        // out when the unit's position is in hidden fog, even if the resource there is in view.
        if (in_view && resource_attack && !(options.fog_of_war && fog_at(target) == FogConstants::hidden))
            text += "(" + std::to_string(u) + ")";
        const ScreenLayout layout = screen_layout();
        draw_info_text(*client_dc, *client_buffer_dc, text, layout.info_bar_middle_text_rectangle(), gold_font_color);

        if (intercepted && (!options.fog_of_war || fog_at(interceptor) > FogConstants::hidden)) {
            // Measured on the finished text, brackets included, so that the icons clear its ends.
            const int32_t width = text_size(text, arial_14_semibold_font()).width;
            draw_interceptor_escort_to_screen(true, width);
            if (escorted) draw_interceptor_escort_to_screen(false, width);
        }
        // Debug texts take the two side columns, which the estimate itself leaves free.
        if (debug_combat) {
            draw_info_text(*client_dc, *client_buffer_dc, debug_left, layout.info_bar_left_text_rectangle(),
                           gold_font_color);
            draw_info_text(*client_dc, *client_buffer_dc, debug_right, layout.info_bar_right_text_rectangle(),
                           gold_font_color);
        }
    });
}

} // namespace qvk
