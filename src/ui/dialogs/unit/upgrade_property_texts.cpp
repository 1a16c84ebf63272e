// The upgrade dialog's texts about its object: the combat values of the properties box, each the value of
// the object's type with the object's own value in brackets where it differs, and the header lines of the
// object box (a unit's name and experience, a resource's name, country and standing).
#include <string>

#include "dialogs/unit/unit_picture_pieces.h"
#include "dialogs/unit/unit_texts.h"
#include "dialogs/unit/upgrade_dialog.h"
#include "model/campaign.h"
#include "model/combat_target_struct.h"
#include "model/resource.h"
#include "model/tile.h"
#include "model/unit.h"
#include "model/unit_build_struct.h"
#include "platform/raster_ops.h"
#include "rules/game.h"
#include "support/application_support.h"
#include "support/constant_texts.h"
#include "support/country_ids.h"
#include "support/draw_text_routines.h"
#include "support/options.h"
#include "support/political_alignments.h"
#include "support/unit_ids.h"
#include "window/dialog_host.h"
#include "window/panels/panel_texts.h"
#include "window/state/display_option_state.h"
#include "window/state/game_play_state.h"
#include "window/state/selection_state.h"
#include "window/state/window_groups.h"

namespace qvk {

namespace {

using Column = UpgradeDialog::Column;

// Turns an object's combat values, names and standing into text in the client buffer. Constant
// tables tie a label key and a cell, given as column and row, to a member of CombatTargetStruct,
// so one loop can read the same member from the type's record and from the object's own. The
// properties routines restore the stored background before they draw; the header routines do not,
// and rely on the object box having been redrawn first. A resource takes its values from the same
// array of records as the units, and its level is added to one of them only when resource_in_sight
// allows it.
struct RealRow {
    const char* key;
    Column column;
    int32_t row;
    float CombatTargetStruct::*value;
};

// Rows count from 1 within each column. The unit's box draws the whole table and the resource's
// box its defence rows, so a row added under Column::defence appears in both.
constexpr RealRow attack_and_defence_rows[] = {
    {"#PROPERTIES_TEXT_12=", Column::attack, 1, &CombatTargetStruct::sa},
    {"#PROPERTIES_TEXT_13=", Column::attack, 2, &CombatTargetStruct::ta},
    {"#PROPERTIES_TEXT_14=", Column::attack, 3, &CombatTargetStruct::aa},
    {"#PROPERTIES_TEXT_15=", Column::attack, 4, &CombatTargetStruct::ba},
    {"#PROPERTIES_TEXT_16=", Column::attack, 5, &CombatTargetStruct::na},
    {"#PROPERTIES_TEXT_17=", Column::attack, 6, &CombatTargetStruct::ca},
    {"#PROPERTIES_TEXT_18=", Column::attack, 7, &CombatTargetStruct::ua},
    {"#PROPERTIES_TEXT_19=", Column::attack, 8, &CombatTargetStruct::ra},
    {"#PROPERTIES_TEXT_20=", Column::defence, 1, &CombatTargetStruct::sd},
    {"#PROPERTIES_TEXT_21=", Column::defence, 2, &CombatTargetStruct::td},
    {"#PROPERTIES_TEXT_22=", Column::defence, 3, &CombatTargetStruct::ad},
    {"#PROPERTIES_TEXT_23=", Column::defence, 4, &CombatTargetStruct::bd},
    {"#PROPERTIES_TEXT_24=", Column::defence, 5, &CombatTargetStruct::nd},
    {"#PROPERTIES_TEXT_25=", Column::defence, 6, &CombatTargetStruct::cd},
    {"#PROPERTIES_TEXT_26=", Column::defence, 7, &CombatTargetStruct::ud},
};

// Kept apart from RealRow because a pointer to an int member has another type than one to a float
// member. That type also picks the value_text overload, and with it the number format.
struct IntegerRow {
    const char* key;
    Column column;
    int32_t row;
    int CombatTargetStruct::*value;
};

// Row 4 of the lower left and rows 5 and 6 of the lower right are left out here, because
// draw_unit_properties_text_to_buffer fills them itself.
constexpr IntegerRow range_rows[] = {
    {"#PROPERTIES_TEXT_27=", Column::lower_left, 1, &CombatTargetStruct::sl},
    {"#PROPERTIES_TEXT_28=", Column::lower_left, 2, &CombatTargetStruct::sn},
    {"#PROPERTIES_TEXT_29=", Column::lower_left, 3, &CombatTargetStruct::ap},
    {"#PROPERTIES_TEXT_31=", Column::lower_right, 1, &CombatTargetStruct::sr},
    {"#PROPERTIES_TEXT_32=", Column::lower_right, 2, &CombatTargetStruct::srk},
    {"#PROPERTIES_TEXT_33=", Column::lower_right, 3, &CombatTargetStruct::de},
    {"#PROPERTIES_TEXT_34=", Column::lower_right, 4, &CombatTargetStruct::dm},
};

} // namespace

// Equal values give one number; otherwise the object's own follows in square brackets, so base 3
// and own 4 read 3[4]. The floats themselves are compared, before either is formatted.
std::string UpgradeDialog::value_text(float base, float own) const
{
    return general_number(base) + (own != base ? "[" + general_number(own) + "]" : "");
}

std::string UpgradeDialog::value_text(int32_t base, int32_t own) const
{
    return std::to_string(base) + (own != base ? "[" + std::to_string(own) + "]" : "");
}

// The label is right aligned and the value left aligned, each in its own rectangle for the same
// column and row. An empty label is skipped and the value keeps its place.
void UpgradeDialog::draw_property(Column column, int32_t row, const std::string& label, const std::string& value)
{
    const FontPtr& font = arial_14_semibold_font();
    if (!label.empty())
        draw_text_in_rectangle(*client_buffer_dc, *client_buffer_dc, label, upgrade_label_rectangle(column, row),
                               text_right, font, gold_font_color, black_color, true, true, false);
    draw_text_in_rectangle(*client_buffer_dc, *client_buffer_dc, value, upgrade_value_rectangle(column, row), text_left,
                           font, gold_font_color, black_color, true, true, false);
}

// Gives the header lines of units and resources one common font and colour; the caller supplies
// any leading space.
void UpgradeDialog::buffer_line(const std::string& text, const Rect& r)
{
    draw_text_in_rectangle(*client_buffer_dc, *client_buffer_dc, text, r, text_left, arial_14_semibold_font(),
                           white_color, black_color, true, false, false);
}

void UpgradeDialog::draw_unit_properties_text_to_buffer()
{
    guarded("draw_unit_properties_text_to_buffer", [&] {
        const Rect box = upgrade_properties_box_rectangle();
        client_buffer_dc->bit_blt(box.left, box.top, box.width(), box.height(), *properties_box_buffer_dc, 0, 0,
                                  SRCCOPY);
        MainWindow& w = *main_window;
        // The base values belong to the unit's country as well as its type, so two countries can
        // show different bases for the same kind of unit.
        const Country& country = DialogHost(w).country_record(unit->country_id);
        const CombatTargetStruct& base = *country.combat_target_info.item(unit->id);
        const CombatTargetStruct& own = *unit->combat_target_info;
        for (const RealRow& r : attack_and_defence_rows)
            draw_property(r.column, r.row, localized_text(r.key), value_text(base.*r.value, own.*r.value));
        for (const IntegerRow& r : range_rows)
            draw_property(r.column, r.row, localized_text(r.key), value_text(base.*r.value, own.*r.value));
        // This value is shown for paratroops alone; for other units the cell stays as the
        // background left it.
        if (unit->id == UnitIdConstants::paratroops)
            draw_property(Column::lower_left, 4, localized_text("#PROPERTIES_TEXT_30="), value_text(base.opr, own.opr));
        // The target type is a name looked up from the unit's own record, with no comparison
        // against the base and no brackets.
        draw_property(Column::lower_right, 5, localized_text("#GAME_PROPERTIES_TEXT_3="),
                      target_type_text(application_support(w)).item(own.tt));
        const bool transport =
            unit->id == UnitIdConstants::transport || unit->id == UnitIdConstants::amphibious_transport;
        // Both kinds of transport pass an empty label, so draw_property writes their cost without
        // a caption. The base cost comes from the country's cost array, the bracketed one from the
        // unit.
        draw_property(Column::lower_right, 6, transport ? "" : localized_text("#PROPERTIES_TEXT_35="),
                      value_text(country.unit_build_info->cost_array.item(unit->id), unit->cost));
    });
}

// Tells whether the resource's level may be shown: without fog of war, on a tile that counts for
// the side to move, or with units found next to the selected resource.
bool UpgradeDialog::resource_in_sight() const
{
    const Game& game = *game_play_state(*main_window).game;
    if (!game.options->fog_of_war) return true;
    if (game.campaign->axis_turn ? game.axis_tile(*tile) : game.allied_tile(*tile)) return true;
    // The search starts from the selected position, not from the tile member, so the selection
    // must still be the resource on show.
    const MapPosition& at = selection_state(*main_window).last_resource_position_selected;
    // Land and water are tried in all four pairings, and the first one that finds units ends the
    // search.
    for (const auto& [medium, kind] : {std::pair{TypeId::land, TypeId::land}, std::pair{TypeId::water, TypeId::water},
                                       std::pair{TypeId::land, TypeId::water}, std::pair{TypeId::water, TypeId::land}})
        if (game.adjacent_units(1, at, medium, kind, false, false)) return true;
    return false;
}

void UpgradeDialog::draw_resource_properties_text_to_buffer()
{
    guarded("draw_resource_properties_text_to_buffer", [&] {
        const Rect box = upgrade_properties_box_rectangle();
        client_buffer_dc->bit_blt(box.left, box.top, box.width(), box.height(), *properties_box_buffer_dc, 0, 0,
                                  SRCCOPY);
        MainWindow& w = *main_window;
        const auto& values = DialogHost(w).country_record(tile->country_id).combat_target_info;
        // Resources share the array that units index by their id, shifted by 22: a resource with
        // id 3 reads entry 25.
        const int32_t entry = 22 + resource->id;
        // The index is checked before the entry is read, and the entry may itself be null. The
        // background is already restored, so the box is left empty, not with the previous object's
        // values.
        if (!values.valid_index(entry) || !values.item(entry))
            return; // a campaign without values for its resources shows none
        const CombatTargetStruct& base = *values.item(entry);
        for (const RealRow& r : attack_and_defence_rows) {
            if (r.column != Column::defence) continue;
            std::string text = general_number(base.*r.value);
            // Just the bd row takes the level into account: base 2 with level 3 puts 5 in the
            // brackets. Out of sight the brackets are missing, so the level is not given away.
            if (r.value == &CombatTargetStruct::bd && resource->resource_level() > 0 && resource_in_sight())
                text += "[" + general_number(static_cast<float>(resource->resource_level()) + base.bd) + "]";
            draw_property(r.column, r.row, localized_text(r.key), text);
        }
        // These two reuse the labels of the unit's lower left rows 1 and 2 but stand in the lower
        // right column, and show the base value alone.
        draw_property(Column::lower_right, 1, localized_text("#PROPERTIES_TEXT_27="), std::to_string(base.sl));
        draw_property(Column::lower_right, 2, localized_text("#PROPERTIES_TEXT_28="), std::to_string(base.sn));
    });
}

void UpgradeDialog::draw_unit_text_to_buffer()
{
    guarded("draw_unit_text_to_buffer", [&] {
        buffer_line(unit_name_line(application_support(*main_window), *unit), upgrade_unit_name_rectangle());
    });
}

// Shows the experience as medals or as a number, by the display option. Both branches draw into
// the client buffer, not straight to the screen.
void UpgradeDialog::draw_unit_experience_medals_to_screen()
{
    guarded("draw_unit_experience_medals_to_screen", [&] {
        const Rect r = upgrade_experience_rectangle();
        if (display_option_state(*main_window).unit_experience_medals)
            draw_experience_medals(*main_window, *client_buffer_dc, *unit, unit->experience, r.left, r.top);
        else
            draw_text_in_rectangle(*client_buffer_dc, *client_buffer_dc,
                                   " " + localized_text("#EXPERIENCE=") + "=" + general_number(unit->experience), r,
                                   text_left, arial_14_semibold_font(), white_color, black_color, true, true, false);
    });
}

// The first matching case wins, so the order of the tests matters: a surrendered owner is dealt
// with before the occupied test, which could match it too.
std::string UpgradeDialog::resource_status_text() const
{
    MainWindow& w = *main_window;
    if (tile->country_id == CountryIdConstants::sea) return ""; // the sea has no standing
    const Country& owner = DialogHost(w).country_record(tile->country_id);
    const Country& controller = DialogHost(w).country_record(tile->control_id);
    const Array<std::string> countries = country_text(application_support(w));
    // Surrendered, but the tile is held by a country of the owner's own alignment: the text names
    // that controller.
    if (owner.surrendered && owner.alignment == controller.alignment)
        return localized_text("#LIBERATED=") + " -> " + countries.item(tile->control_id);
    // This names the occupier recorded for the whole country, which need not be the controller of
    // this tile.
    if (owner.surrendered) return localized_text("#SURRENDERED=") + " -> " + countries.item(owner.occupier_id);
    // An owner that still fights has lost this tile to a country of another alignment. A tile
    // controlled by the neutral country id does not count as occupied.
    if (tile->control_id != CountryIdConstants::neutral && owner.alignment != PoliticalAlignmentConstants::neutral &&
        owner.alignment != controller.alignment)
        return localized_text("#OCCUPIED=") + " -> " + countries.item(tile->control_id);
    if (owner.alignment == PoliticalAlignmentConstants::neutral)
        return alignment_names().item(alignment_index(Alignment::neutral));
    // What remains is an aligned owner whose tile is not occupied; an activation of 80 gives the
    // alignment's name followed by :80%.
    return alignment_names().item(alignment_index(owner.alignment)) + ":" + std::to_string(owner.activation) + "%";
}

void UpgradeDialog::draw_resource_text_to_buffer()
{
    guarded("draw_resource_text_to_buffer", [&] {
        MainWindow& w = *main_window;
        const std::string type = resource_type_text(application_support(w)).item(resource->id);
        // A named resource shows its type in brackets after the name; an unnamed one shows the
        // type alone.
        buffer_line(" " + (resource->name.empty() ? type : resource->name + " (" + type + ")"),
                    upgrade_resource_name_rectangle());
        // This line names the tile's owner; a different controller can appear only in the status
        // line below it.
        buffer_line(" " + country_text(application_support(w)).item(tile->country_id),
                    upgrade_resource_country_rectangle());
        buffer_line(" " + resource_status_text(), upgrade_resource_status_rectangle());
    });
}

} // namespace qvk
