// The resource box: the ground under a resource, its picture and its lines (name, status, value in MPP,
// efficiency), and the shorter form the defender text shows for a struck resource.
#include "model/campaign.h"
#include "model/country.h"
#include "model/resource.h"
#include "model/resource_struct.h"
#include "model/tile.h"
#include "support/constant_texts.h"
#include "support/country_ids.h"
#include "support/failure.h"
#include "support/fog_states.h"
#include "support/political_alignments.h"
#include "window/game_draw_window.h"
#include "window/panels/panel_texts.h"

namespace qvk {

namespace {

// Ids whose value line reads 0 MPP whatever their strength.
constexpr int32_t fortification = 6, fortress = 7;

} // namespace

// Works out the four texts and their one shared colour without drawing anything. The game and its
// campaign are read unchecked here, so they must be set before the call, as
// draw_resource_text_to_screen makes sure.
GameDrawWindow::ResourceLines GameDrawWindow::resource_lines(const Resource& resource, const MapPosition& p,
                                                             bool defender) const
{
    const Campaign& c = *game->campaign;
    const Tile* tile = tile_at(p);
    const Country* owner = tile ? country(tile->country_id) : nullptr;
    const Country* controller = tile ? country(tile->control_id) : nullptr;
    // A position without a tile, or a tile without a country, counts as neutral, so the status
    // below falls to its first branch.
    const Alignment owner_alignment = owner ? owner->alignment : PoliticalAlignmentConstants::neutral;
    const Alignment controller_alignment = controller ? controller->alignment : PoliticalAlignmentConstants::neutral;
    const bool at_war = owner && owner->activation == Country::at_war;
    // Such a minor's resource is treated like a friendly one in the box: its figures show through
    // fog and its lines are white.
    const bool minor_not_at_war = tile && is_minor_country_id(tile->country_id) && !at_war;
    const bool friendly = game->friendly_resource(resource, p);
    auto L = [&](const char* key) { return localized_text(key); };

    const std::string type = name_of(resource_type_text(*this), resource.id);
    const std::string name = resource.name.empty() ? type : resource.name + " (" + type + ")";

    const std::string status_label = L("#STATUS=") + " ";
    std::string status;
    // The order matters: neutral comes first, so a neutral owner never shows a percentage. An
    // owner not yet at war then shows its alignment with its activation, except in the defender
    // form. After that the controller decides: an axis resource held by a controller that is not
    // axis reads as allied and occupied, and the reverse. An owner of another alignment leaves the
    // text empty, and the line is not drawn.
    if (owner_alignment == PoliticalAlignmentConstants::neutral)
        status = status_label + L("#NEUTRAL=");
    else if (!defender && !at_war)
        status = status_label + name_of(alignment_text(*this), alignment_index(owner_alignment)) + " (" +
                 std::to_string(owner ? owner->activation : 0) + "%)";
    else if (owner_alignment == PoliticalAlignmentConstants::axis)
        status = controller_alignment == PoliticalAlignmentConstants::axis
                     ? status_label + L("#PA_AXIS=")
                     : status_label + L("#PA_ALLIED=") + " (" + L("#OCCUPIED=") + ")";
    else if (owner_alignment == PoliticalAlignmentConstants::allied)
        status = controller_alignment == PoliticalAlignmentConstants::allied
                     ? status_label + L("#PA_ALLIED=")
                     : status_label + L("#PA_AXIS=") + " (" + L("#OCCUPIED=") + ")";

    const bool unseen =
        game->options->fog_of_war && c.resource_fog_of_war_map.item(p.x, p.y) != FogConstants::full_view;
    // The defender form goes by the fog alone; the box also shows the figures of friendly
    // resources and of minors not at war.
    const bool hidden = defender ? unseen : unseen && !friendly && !minor_not_at_war;
    std::string value, efficiency;
    if (hidden) {
        value = L("#VALUE=") + " -";
        efficiency = L("#EFFICIENCY=") + " -";
    } else {
        // A resource's entry stands at its id plus one; an index the list does not have, or an
        // empty entry, counts as 0 a point.
        const int32_t per_point = c.resource_list.valid_index(resource.id + 1) && c.resource_list.i_th(resource.id + 1)
                                      ? c.resource_list.i_th(resource.id + 1)->value
                                      : 0;
        // With 3 a point and a strength of 8 the lines read 24 MPP and 80%.
        const int32_t mpp = resource.id == fortification || resource.id == fortress ? 0 : per_point * resource.strength;
        value = L("#VALUE=") + " " + std::to_string(mpp) + " " + L("#MPP=");
        efficiency = L("#EFFICIENCY=") + " " + std::to_string(10 * resource.strength) + "%";
    }

    const ColorRef color = !defender && (friendly || minor_not_at_war) ? white_color : gold_font_color;
    using Line = ResourceBoxLine;
    ResourceLines lines;
    lines[Line::name] = {name, color};
    lines[Line::status] = {status, color};
    lines[Line::value] = {value, color};
    lines[Line::efficiency] = {efficiency, color};
    // The defender form leaves here, before the lines below are blanked, so it keeps its value and
    // efficiency even for a neutral owner or a fortification.
    if (defender) return lines;
    // A neutral's resource in gold shows no value; a fortification has no efficiency.
    if (color == gold_font_color && owner_alignment == PoliticalAlignmentConstants::neutral) {
        lines[Line::value].text.clear();
        lines[Line::efficiency].text.clear();
    }
    if (resource.id == fortification) lines[Line::efficiency].text.clear();
    return lines;
}

// The pictures are laid over one another, so their order counts: ground, national ground, then the
// resource 13 pixels higher. On the national sheet, tile 5 under controller 3 is sprite 5 + 72 * 2
// = 149. Without a tile no picture is drawn in the plain form, but the lines still are.
void GameDrawWindow::draw_resource_with_lines(const Resource& resource, const MapPosition& p, bool defender)
{
    const ScreenLayout layout = screen_layout();
    const int32_t x = layout.rx(), y = game_rect.bottom;
    if (defender) {
        // The defender form has no ground under the picture, only the resource itself.
        draw_box_sprite_to_screen(resource_surface, resource_sprite_array, resource.index, {x + 3, y + 10},
                                  "draw_resource_text_to_screen*");
    } else if (const Tile* tile = tile_at(p)) {
        draw_box_sprite_to_screen(tile_surface, tile_sprite_array, tile->index, {x + 3, y + 20},
                                  "draw_resource_text_to_screen*");
        // The national tile sheet holds the plain sheet's 72 tiles once for each controller.
        if (national_colors)
            draw_box_sprite_to_screen(national_tile_surface, national_tile_sprite_array,
                                      tile->index + 72 * (tile->control_id - 1), {x + 3, y + 20},
                                      "draw_resource_text_to_screen**");
        draw_box_sprite_to_screen(resource_surface, resource_sprite_array, resource.index, {x + 3, y + 7},
                                  "draw_resource_text_to_screen***");
    }
    const ResourceLines lines = resource_lines(resource, p, defender);
    for (size_t i = 0; i < resource_box_line_count; ++i) {
        const auto line = static_cast<ResourceBoxLine>(i);
        // Each line has its own fixed rectangle, so an empty one leaves a gap and the others do
        // not move up.
        if (!lines[line].text.empty()) draw_box_line(lines[line], layout.resource_box_line(line), true);
    }
}

void GameDrawWindow::draw_resource_text_to_screen(int32_t x, int32_t y)
{
    guarded_window(*this, "draw_resource_text_to_screen", [&] {
        if (!client_dc || !client_buffer_dc || !game || !game->campaign) return;
        // Drawn before the lookup, so a position without a resource still gets its box, with
        // nothing written in it.
        draw_resource_box_to_screen();
        if (const auto& resource = game->campaign->resource_map.item(x, y))
            draw_resource_with_lines(*resource, MapPosition(x, y), false);
    });
}

} // namespace qvk
