// The terrain and resource views of the properties dialog: the tile's picture with the feature on it, its
// name, owner, status and sides, a resource's level, and the table of defence bonuses, defence values and
// spotting ranges.
#include "dialogs/maps/properties_dialog.h"

#include "model/campaign.h"
#include "model/country.h"
#include "model/resource.h"
#include "model/terrain.h"
#include "model/terrain_struct.h"
#include "model/tile.h"
#include "rules/game.h"
#include "support/application_support.h"
#include "support/constant_texts.h"
#include "support/country_ids.h"
#include "support/draw_text_routines.h"
#include "support/options.h"
#include "support/political_alignments.h"
#include "support/research_areas.h"
#include "support/resource_ids.h"
#include "support/surface_type_ids.h"
#include "support/terrain_ids.h"
#include "window/panels/panel_texts.h"
#include "window/state/display_option_state.h"
#include "window/state/selection_state.h"
#include "window/state/sprite_sheet_state.h"
#include "window/state/surface_state.h"
#include "window/state/window_groups.h"

namespace qvk {

namespace {

using Column = PropertiesDialog::Column;
constexpr int32_t river_kind = TerrainIdConstants::river;
constexpr int32_t anti_aircraft_radar = ResearchConstants::anti_aircraft_radar;
// The national sheet is laid out in blocks of this many sprites, one block per holding country
// counted from id 1. A tile with index 5 held by country 3 is drawn from sprite 5 + 72 * 2 = 149.
constexpr int32_t national_tile_block = 72;
constexpr int32_t first_resource_values = 22; // a country's combat values of resource kind k are item 22 + k

// Picks out the resource kinds whose edge mask is shown as a line of sides. Both kinds must stay
// listed here, because the resource text asks this function before it draws that line.
bool fortification_kind(int32_t kind)
{
    return kind == ResourceIdConstants::fortification || kind == ResourceIdConstants::fortress;
}

// The seven bonus values of a defence row, soft first, then the movement effect.
std::array<int32_t, 8> bonus_values(const TerrainStruct& r)
{
    // The order is a contract with bonus_keys: places 0 to 6 pair with the seven labels there, and
    // place 7, the movement effect, is labelled separately by both tables.
    return {r.sdb, r.tdb, r.adb, r.bdb, r.ndb, r.cdb, r.udb, r.me};
}

// Indexed by table row minus 1, in the order of bonus_values. The text numbers are not ascending
// (4 comes before 3), so a key cannot be computed from its row and the list must be reordered
// together with the values.
constexpr const char* bonus_keys[] = {"#TERRAIN_TEXT_4=", "#TERRAIN_TEXT_3=", "#TERRAIN_TEXT_5=", "#TERRAIN_TEXT_6=",
                                      "#TERRAIN_TEXT_7=", "#TERRAIN_TEXT_8=", "#TERRAIN_TEXT_9="};

} // namespace

// Decides between white and gold text. A terrain is judged by its tile alone, so without a tile it
// counts as not friendly; a resource is judged together with the position last selected on the
// map.
bool PropertiesDialog::friendly_shown() const
{
    const Game& g = game();
    if (terrain) return tile && g.friendly_tile(*tile);
    const MapPosition& at = selection_state(*main_window).last_resource_position_selected;
    return resource && g.friendly_resource(*resource, at);
}

// ---- pictures ----

void PropertiesDialog::draw_tile_layers(int32_t y_offset)
{
    // Without a tile the ground and the national colour are both left out, while the callers still
    // draw the feature itself.
    if (!tile) return;
    const SurfaceState& surfaces = surface_state(*main_window);
    const SpriteSheetState& sheets = sprite_sheet_state(*main_window);
    const DisplayOptionState& shown = display_option_state(*main_window);
    const Rect a = properties_level_box_rectangle();
    // The plain tile goes down first and the national colour is laid over it at the same offset.
    // Both calls need the same position, or the coloured layer would no longer cover its tile.
    draw_surface_sprite(surfaces.tile_surface, sheets.tile_sprite_array, tile->index, a.left - 5, a.top + y_offset,
                        true);
    // A tile held by no country has no colour of its own.
    if (shown.national_colors && tile->control_id > CountryIdConstants::sea)
        draw_surface_sprite(surfaces.national_tile_surface, sheets.national_tile_sprite_array,
                            tile->index + national_tile_block * (tile->control_id - 1), a.left - 5, a.top + y_offset,
                            true);
}

void PropertiesDialog::draw_terrain_to_buffer()
{
    guarded("draw_terrain_to_buffer", [&] {
        const SurfaceState& surfaces = surface_state(*main_window);
        const SpriteSheetState& sheets = sprite_sheet_state(*main_window);
        const Rect a = properties_level_box_rectangle();
        // The ground has to be drawn before the feature, which is then placed at the same offset
        // of 112 pixels above the box and so lies exactly on the tile.
        draw_tile_layers(-112);
        // Rivers have their own surface and sprite list, so the index of a river means nothing in
        // the general terrain list and the other way round.
        if (terrain->id == river_kind)
            draw_surface_sprite(surfaces.river_surface, sheets.river_sprite_array, terrain->index, a.left - 5,
                                a.top - 112, true);
        else
            draw_surface_sprite(surfaces.terrain_surface, sheets.terrain_sprite_array, terrain->index, a.left - 5,
                                a.top - 112, true);
    });
}

// Builds the picture from back to front: tile, resource sprite, then the level mark with its
// number. The resource sprite starts 13 pixels above the tile (124 against 111), so its top rises
// over the ground.
void PropertiesDialog::draw_resource_to_buffer()
{
    guarded("draw_resource_to_buffer", [&] {
        const SurfaceState& surfaces = surface_state(*main_window);
        const SpriteSheetState& sheets = sprite_sheet_state(*main_window);
        const Rect a = properties_level_box_rectangle();
        draw_tile_layers(-111);
        draw_surface_sprite(surfaces.resource_surface, sheets.resource_sprite_array, resource->index, a.left - 5,
                            a.top - 124, true);
        draw_resource_level_to_buffer();
    });
}

// Answers whether the player may learn the resource's level. The mark in the picture, the
// bracketed bomber defence and the level line all ask here, so a change to the rule reaches the
// three of them together.
bool PropertiesDialog::resource_level_visible() const
{
    const Game& g = game();
    if (!g.options->fog_of_war) return true;
    // With fog on, the side whose turn it is sees the level on its own tiles. The test follows the
    // turn, so the answer for the same resource can change when the other side moves.
    if (tile && (g.campaign->axis_turn ? g.axis_tile(*tile) : g.allied_tile(*tile))) return true;
    // A unit of the side to move next to it, by land or by sea.
    const MapPosition& at = selection_state(*main_window).last_resource_position_selected;
    constexpr TypeId land = TypeIdConstants::land, water = TypeIdConstants::water;
    // Four pairings of mover type and unit type are tried, the two same-type ones first, and the
    // first hit ends the search. Leaving out the mixed pairs would miss, for example, a ship
    // beside a resource on the coast.
    for (const auto& [mover, kind] : {std::pair{land, land}, {water, water}, {land, water}, {water, land}})
        if (g.adjacent_units(1, at, mover, kind, false, false)) return true;
    return false;
}

void PropertiesDialog::draw_resource_level_to_buffer()
{
    guarded("draw_resource_level_to_buffer", [&] {
        // The tile is tested first because the marker below reads it. A level of 0 or less gets no
        // mark at all, rather than a mark with a 0 in it.
        if (!tile || !resource_level_visible() || resource->resource_level() <= 0) return;
        // The sprite number is the holder's id when the tile's country is a major one. Tiles of
        // other countries share two sprites, 8 for the axis alignment and 7 for anything else,
        // whoever holds them.
        int32_t marker = tile->control_id;
        if (!is_major_country_id(tile->country_id))
            marker = country(tile->country_id).alignment == PoliticalAlignmentConstants::axis ? 8 : 7;
        const SurfaceState& surfaces = surface_state(*main_window);
        const SpriteSheetState& sheets = sprite_sheet_state(*main_window);
        const Rect a = properties_level_box_rectangle();
        draw_surface_sprite(surfaces.resource_level_surface, sheets.resource_level_sprite_array, marker, a.left + 70,
                            a.top - 62, true);
        // The number comes after the mark because it is written on top of it; the other order
        // would hide the digits under the sprite.
        draw_resource_level_value_to_buffer();
    });
}

void PropertiesDialog::draw_resource_level_value_to_buffer()
{
    const Rect a = properties_level_box_rectangle();
    // A field 14 pixels wide and 12 high, starting one pixel right of and one pixel above the
    // mark's corner at 70, -62. If the mark is moved, this rectangle has to move with it.
    draw_text(std::to_string(resource->resource_level()), Rect{a.left + 71, a.top - 63, a.left + 85, a.top - 51},
              text_centred, white_color, false, true);
}

// ---- the name, owner, status and sides lines ----

std::string PropertiesDialog::name_text() const
{
    const ApplicationSupport& texts = application_support(*main_window);
    // Reads both views through the common base, without a copy. If terrain is null the resource
    // must be set, since it is dereferenced without a test.
    const Terrain& shown = terrain ? *terrain : static_cast<const Terrain&>(*resource);
    // Terrain ids and resource ids are separate numberings, so the text list has to be chosen by
    // the same test that chose the object.
    const std::string kind =
        terrain ? name_of(terrain_text(texts), shown.id) : name_of(resource_type_text(texts), shown.id);
    // A feature with a name of its own shows the kind in brackets after it, as in "Name (kind)";
    // one without shows the kind alone. The leading blank keeps the text off the edge of its
    // field.
    return " " + (shown.name.empty() ? kind : shown.name + " (" + kind + ")");
}

// The cases are tested from the most special to the most general and the first match wins, so
// their order matters: a surrendered country must be caught before the occupation test, which
// could also be true for it.
std::string PropertiesDialog::status_text() const
{
    const ApplicationSupport& texts = application_support(*main_window);
    if (!tile || tile->country_id == CountryIdConstants::sea) return {}; // the sea belongs to no one
    const Country& owner = country(tile->country_id);
    const Country& holder = country(tile->control_id);
    const Array<std::string> names = country_text(texts);
    const Array<std::string> sides = alignment_text(texts);
    const std::string arrow = " -> ";
    // The country has surrendered, yet the tile is held by its own alignment, so it reads as
    // liberated and names the present holder. The next case names the occupier of the whole
    // country instead, which need not be the holder of this tile.
    if (owner.surrendered && owner.alignment == holder.alignment)
        return texts.localized_text("#LIBERATED=") + arrow + name_of(names, tile->control_id);
    if (owner.surrendered) return texts.localized_text("#SURRENDERED=") + arrow + name_of(names, owner.occupier_id);
    // Occupation needs two committed parties: a neutral holder or a neutral owner falls through to
    // the plain alignment lines below.
    if (tile->control_id != CountryIdConstants::neutral && owner.alignment != PoliticalAlignmentConstants::neutral &&
        owner.alignment != holder.alignment)
        return texts.localized_text("#OCCUPIED=") + arrow + name_of(names, tile->control_id);
    if (owner.alignment == PoliticalAlignmentConstants::neutral)
        return name_of(sides, alignment_index(Alignment::neutral));
    // What remains is a committed owner whose land is not in enemy hands. The alignment name is
    // followed by the activation, so a value of 60 ends the line with ":60%".
    return name_of(sides, alignment_index(owner.alignment)) + ":" + std::to_string(owner.activation) + "%";
}

std::string PropertiesDialog::sides_text() const
{
    const ApplicationSupport& texts = application_support(*main_window);
    // The mask holds one bit per direction, bit 0 being the first entry of direction_text. A mask
    // of 5 has bits 0 and 2 set and gives the first and third names joined by " + "; a mask of 0
    // leaves the label with nothing after it.
    const int32_t mask = terrain ? terrain->edge_id : resource->edge_id;
    const Array<std::string> directions = direction_text();
    std::string sides;
    for (int32_t bit = 0; bit < 8; ++bit)
        if (mask & (1 << bit)) sides += (sides.empty() ? "" : " + ") + directions.item(bit);
    return texts.localized_text("#GAME_PROPERTIES_TEXT_2=") + " " + sides;
}

void PropertiesDialog::draw_terrain_text_to_buffer()
{
    const ApplicationSupport& texts = application_support(*main_window);
    guarded("draw_terrain_text_to_buffer", [&] {
        const ColorRef colour = friendly_shown() ? white_color : gold_font_color;
        draw_text(name_text(), properties_name_text_rectangle(), text_left, colour, true);
        if (tile) {
            draw_text(" " + name_of(country_text(texts), tile->country_id), properties_owner_text_rectangle(),
                      text_left, colour, false);
            draw_text(" " + status_text(), properties_status_text_rectangle(), text_left, colour, false);
        }
        // The mask is cut to the eight bits that sides_text reads, so higher bits alone cannot
        // produce a label without directions.
        if (terrain->id == river_kind && (terrain->edge_id & 0xff) != 0)
            draw_text(sides_text(), properties_sides_text_rectangle(), text_left, colour, false);
    });
}

void PropertiesDialog::draw_resource_text_to_buffer()
{
    const ApplicationSupport& texts = application_support(*main_window);
    guarded("draw_resource_text_to_buffer", [&] {
        const ColorRef colour = friendly_shown() ? white_color : gold_font_color;
        draw_text(name_text(), properties_name_text_rectangle(), text_left, colour, true);
        // Owner and status both come from the tile, so without one these lines are left undrawn
        // and the name stands alone.
        if (tile) {
            draw_text(" " + name_of(country_text(texts), tile->country_id), properties_owner_text_rectangle(),
                      text_left, colour, false);
            draw_text(" " + status_text(), properties_status_text_rectangle(), text_left, colour, false);
        }
        if (fortification_kind(resource->id))
            draw_text(sides_text(), properties_sides_text_rectangle(), text_left, colour, false);
    });
}

// ---- the tables ----

void PropertiesDialog::draw_terrain_properties_text_to_buffer()
{
    const ApplicationSupport& texts = application_support(*main_window);
    guarded("draw_terrain_properties_text_to_buffer", [&] {
        const auto& rows = game().campaign->terrain_defence_list;
        // Terrain rows start at place 2 of the defence list: terrain id 3 reads row 5. A list too
        // short for the id leaves the table empty instead of reading past its end.
        if (!rows.valid_index(terrain->id + 2)) return;
        const std::array<int32_t, 8> values = bonus_values(*rows.i_th(terrain->id + 2));
        const std::string bonus = " " + texts.localized_text("#GAME_PROPERTIES_TEXT_1=");
        for (int32_t row = 1; row <= 7; ++row) {
            draw_text(texts.localized_text(bonus_keys[row - 1]) + bonus,
                      column_rectangle(Column::terrain_bonus_label, row), text_right, gold_font_color, true);
            draw_text(std::to_string(values[size_t(row - 1)]), column_rectangle(Column::terrain_bonus_value, row),
                      text_left, gold_font_color, true);
        }
        draw_text(texts.localized_text("#TERRAIN_TEXT_10="), column_rectangle(Column::terrain_movement_label),
                  text_right, gold_font_color, true);
        // Place 7 is the movement effect. It has its own label and value columns here, while the
        // resource table shows it as row 8 of its bonus columns.
        draw_text(std::to_string(values[7]), column_rectangle(Column::terrain_movement_value), text_left,
                  gold_font_color, true);
    });
}

void PropertiesDialog::draw_resource_properties_text_to_buffer()
{
    const ApplicationSupport& texts = application_support(*main_window);
    guarded("draw_resource_properties_text_to_buffer", [&] {
        const int32_t k = resource->id;
        const auto& rows = game().campaign->terrain_defence_list;
        // Resource rows of the same list start at place 12, so kind 3 reads row 15. If the row is
        // absent this part is skipped, but the defence and spotting values below are still drawn.
        if (rows.valid_index(k + 12)) {
            const std::array<int32_t, 8> values = bonus_values(*rows.i_th(k + 12));
            for (int32_t row = 1; row <= 8; ++row) {
                const std::string label = row <= 7 ? texts.localized_text(bonus_keys[row - 1]) + " Bonus"
                                                   : texts.localized_text("#TERRAIN_TEXT_10=");
                draw_text(label, column_rectangle(Column::resource_bonus_label, row), text_right, gold_font_color,
                          true);
                draw_text(std::to_string(values[size_t(row - 1)]), column_rectangle(Column::resource_bonus_value, row),
                          text_left, gold_font_color, true);
            }
        }
        // The owner's values for the kind; a campaign that gives its countries none shows no values.
        if (!tile) return;
        const auto& values = country(tile->country_id).combat_target_info;
        // Two different gaps are covered: a list that ends before this place, and a place that
        // exists but holds no values. Kind 3, for example, looks at item 25.
        if (!values.valid_index(first_resource_values + k) || !values.item(first_resource_values + k)) return;
        const CombatTargetStruct& e = *values.item(first_resource_values + k);
        // A fortification skips the seven defence rows and goes straight on to its spotting
        // ranges; a fortress does get the rows.
        if (k != ResourceIdConstants::fortification) {
            const float defences[] = {e.soft_defence(),  e.tank_defence(),    e.air_defence(),      e.bomber_defence(),
                                      e.naval_defence(), e.carrier_defence(), e.submarine_defence()};
            const int32_t level = resource->resource_level();
            for (int32_t row = 1; row <= 7; ++row) {
                std::string value = general_number(defences[row - 1]);
                // Row 4 is bomber defence, the one value the level raises here. With a base of 1.5
                // and a level of 2 the bracket holds 3.5. It must obey the same visibility rule as
                // the level mark, since the difference gives the level away.
                if (row == 4 && level > 0 && resource_level_visible())
                    value += "[" + general_number(static_cast<float>(level) + e.bomber_defence()) + "]";
                // Rows 1 to 7 use texts 20 to 26; the two spotting labels continue with 27 and 28.
                draw_text(texts.localized_text("#PROPERTIES_TEXT_" + std::to_string(19 + row) + "="),
                          column_rectangle(Column::resource_defence_label, row), text_right, gold_font_color, true);
                draw_text(value, column_rectangle(Column::resource_defence_value, row), text_left, gold_font_color,
                          true);
            }
        }
        draw_text(texts.localized_text("#PROPERTIES_TEXT_27="), column_rectangle(Column::resource_land_spotting_label),
                  text_right, gold_font_color, true);
        draw_text(std::to_string(e.land_spotting_range()), column_rectangle(Column::resource_land_spotting_value),
                  text_left, gold_font_color, true);
        draw_text(texts.localized_text("#PROPERTIES_TEXT_28="), column_rectangle(Column::resource_naval_spotting_label),
                  text_right, gold_font_color, true);
        draw_text(std::to_string(e.naval_spotting_range()), column_rectangle(Column::resource_naval_spotting_value),
                  text_left, gold_font_color, true);
    });
}

// Builds the level line, or an empty string when the level may not be shown, which the drawing
// method takes as a sign to draw nothing.
std::string PropertiesDialog::resource_level_text() const
{
    const ApplicationSupport& texts = application_support(*main_window);
    if (!tile || !resource_level_visible()) return {};
    const std::string text =
        name_of(research_area_text(texts), anti_aircraft_radar) + " " + std::to_string(resource->resource_level());
    // The bracketed figure is the holder's research level, not the resource's. Under fog it is
    // withheld for a resource that is not friendly, even when the resource's own level can be
    // seen.
    if (!friendly_shown() && game().options->fog_of_war) return text;
    // Research is taken from the country in control of the tile, not from its owner. A level list
    // without this area counts as level 0, so a resource of level 1 then ends in "1 (0)".
    const Array<int32_t>& levels = country(tile->control_id).research->level_array;
    return text + " (" +
           std::to_string(levels.valid_index(anti_aircraft_radar) ? levels.item(anti_aircraft_radar) : 0) + ")";
}

void PropertiesDialog::draw_resource_level_text_to_buffer()
{
    guarded("draw_resource_level_text_to_buffer", [&] {
        const std::string text = resource_level_text();
        if (!text.empty())
            draw_text(text, level_text_rectangle(1), text_left, friendly_shown() ? white_color : gold_font_color, true);
    });
}

} // namespace qvk
