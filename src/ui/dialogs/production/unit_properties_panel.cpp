// The purchase dialog's properties panel: every combat value the buying country holds for the unit type,
// and in brackets the unit's own value where its chosen research levels change it.
#include <cstdio>

#include "dialogs/production/purchase_unit_dialog.h"
#include "model/campaign.h"
#include "model/country.h"
#include "model/unit.h"
#include "platform/raster_ops.h"
#include "rules/game.h"
#include "support/draw_text_routines.h"
#include "support/unit_ids.h"

namespace qvk {

namespace {

// Blocks are numbered from 1, so entry 0 only fills the place before them. Negative values lie
// above the centre: block 2 starts 124 pixels above it and block 3 starts 23 below.
constexpr int32_t block_top[5] = {0, -271, -124, 23, 155}; // from the client centre

std::string whole(int32_t v) { return std::to_string(v); }

std::string real(float v)
{
    char digits[32];
    // %g leaves out trailing zeros, so 2.0 is shown as "2" and 1.5 as "1.5". Its six significant
    // digits, with sign and exponent, fit well within the 32 characters.
    std::snprintf(digits, sizeof digits, "%g", double(v));
    return digits;
}

// The country's value, and the unit's in brackets when it differs.
std::string compared(int32_t country, int32_t unit)
{
    // A country value of 3 and a unit value of 4 give "3[4]"; two equal values give just "3".
    return country == unit ? whole(country) : whole(country) + "[" + whole(unit) + "]";
}

std::string compared(float country, float unit)
{
    return country == unit ? real(country) : real(country) + "[" + real(unit) + "]";
}

// Holding the getter as a member pointer lets one table entry read the same value from both the
// country's and the unit's structure. The order of a table is the order of its rows on screen, so
// a new entry moves those after it down.
struct RealRow {
    const char* key;
    float (CombatTargetStruct::*value)() const;
};

int opr_of(const CombatTargetStruct& v) { return v.opr; }

constexpr RealRow attack_rows[] = {
    {"#PROPERTIES_TEXT_12=", &CombatTargetStruct::soft_attack},
    {"#PROPERTIES_TEXT_13=", &CombatTargetStruct::tank_attack},
    {"#PROPERTIES_TEXT_14=", &CombatTargetStruct::air_attack},
    {"#PROPERTIES_TEXT_15=", &CombatTargetStruct::bomber_attack},
    {"#PROPERTIES_TEXT_16=", &CombatTargetStruct::naval_attack},
    {"#PROPERTIES_TEXT_17=", &CombatTargetStruct::carrier_attack},
    {"#PROPERTIES_TEXT_18=", &CombatTargetStruct::submarine_attack},
    {"#PROPERTIES_TEXT_19=", &CombatTargetStruct::strategic_attack},
};
constexpr RealRow defence_rows[] = {
    {"#PROPERTIES_TEXT_20=", &CombatTargetStruct::soft_defence},
    {"#PROPERTIES_TEXT_21=", &CombatTargetStruct::tank_defence},
    {"#PROPERTIES_TEXT_22=", &CombatTargetStruct::air_defence},
    {"#PROPERTIES_TEXT_23=", &CombatTargetStruct::bomber_defence},
    {"#PROPERTIES_TEXT_24=", &CombatTargetStruct::naval_defence},
    {"#PROPERTIES_TEXT_25=", &CombatTargetStruct::carrier_defence},
    {"#PROPERTIES_TEXT_26=", &CombatTargetStruct::submarine_defence},
};
// The place in this array is the number target_type() returns, so 2 picks "#AIR=". The order must
// stay in step with those numbers.
constexpr const char* target_type_keys[8] = {
    "#SOFT=", "#TANK=", "#AIR=", "#BOMBER=", "#NAVAL=", "#NAVAL_CARRIER=", "#SUBMARINE=", "#STRATEGIC="};

} // namespace

// Labels and values compute the same top from block and row, so each pair shares a line. Labels
// end 367 pixels right of the centre and values begin at 375, which leaves an 8 pixel gap between
// the right-aligned and left-aligned texts.
Rect PurchaseUnitDialog::unit_properties_label_rectangle(int32_t block, int32_t row) const
{
    const int32_t top = cy() + block_top[block] + row_height * (row - 1);
    return Rect{cx() + 210, top, cx() + 367, top + row_height};
}

Rect PurchaseUnitDialog::unit_properties_value_rectangle(int32_t block, int32_t row) const
{
    const int32_t top = cy() + block_top[block] + row_height * (row - 1);
    return Rect{cx() + 375, top, cx() + 440, top + row_height};
}

void PurchaseUnitDialog::draw_unit_properties_text_to_buffer()
{
    guarded("draw_unit_properties_text_to_buffer", [&] {
        // The background is restored before the unit is checked, so the panel is wiped even when
        // there is no unit to describe.
        properties_box_buffer.restore(*client_buffer_dc, unit_properties_box_rectangle());
        if (!unit || !unit->combat_target_info) return;
        const CombatTargetStruct& own = *unit->combat_target_info;
        const CombatTargetStruct* model = country(unit->country_id).combat_target_info.item(unit->id).get();
        // Without a country entry for this type, the unit's own values stand in for it. Both sides
        // of each comparison are then the same object, so no brackets appear.
        const CombatTargetStruct& kind = model ? *model : own;
        auto draw = [&](const std::string& shown, const Rect& r, TextFormat format) {
            draw_text_in_rectangle(*client_buffer_dc, *client_buffer_dc, shown, r, format, arial_14_semibold_font(),
                                   black_color, silver_font_color, true, false, false);
        };
        // Block 1: ranges, action points and strikes; the operational range only for paratroops.
        const bool paratroops = unit->id == UnitIdConstants::paratroops;
        struct Line {
            const char* key;
            int32_t country, unit;
            bool shown;
        };
        // Both values of every line are read here, and the shown flag only decides about drawing.
        // A hidden line still keeps its row: for other units than paratroops row 4 stays blank and
        // strike range remains in row 5.
        const Line lines[8] = {
            {"#PROPERTIES_TEXT_27=", kind.land_spotting_range(), own.land_spotting_range(), true},
            {"#PROPERTIES_TEXT_28=", kind.naval_spotting_range(), own.naval_spotting_range(), true},
            {"#PROPERTIES_TEXT_29=", kind.maximum_action_points(), own.maximum_action_points(), true},
            {"#PROPERTIES_TEXT_30=", opr_of(kind), opr_of(own), paratroops},
            {"#PROPERTIES_TEXT_31=", kind.strike_range(), own.strike_range(), true},
            {"#PROPERTIES_TEXT_32=", kind.maximum_strikes(), own.maximum_strikes(), true},
            {"#PROPERTIES_TEXT_33=", kind.de, own.de, true},
            {"#PROPERTIES_TEXT_34=", kind.dm, own.dm, true},
        };
        for (int32_t r = 1; r <= 8; ++r)
            if (lines[r - 1].shown)
                draw(localized_text(lines[r - 1].key), unit_properties_label_rectangle(1, r), text_right);
        for (int32_t r = 1; r <= 8; ++r)
            if (lines[r - 1].shown)
                draw(compared(lines[r - 1].country, lines[r - 1].unit), unit_properties_value_rectangle(1, r),
                     text_left);
        auto real_block = [&](int32_t block, const auto& rows) {
            int32_t r = 1;
            for (const RealRow& row : rows)
                draw(localized_text(row.key), unit_properties_label_rectangle(block, r++), text_right);
            // The row count starts again at 1 so that each value lands beside its label. Both
            // loops walk the same table in the same order.
            r = 1;
            for (const RealRow& row : rows)
                draw(compared((kind.*row.value)(), (own.*row.value)()), unit_properties_value_rectangle(block, r++),
                     text_left);
        };
        real_block(2, attack_rows);
        real_block(3, defence_rows);
        draw(localized_text("#GAME_PROPERTIES_TEXT_3="), unit_properties_label_rectangle(4, 1), text_right);
        const int32_t target = own.target_type();
        // The range check guards the array lookup. A target type outside 0 to 7 leaves the value
        // blank, while its label is still drawn.
        draw(target >= 0 && target < 8 ? localized_text(target_type_keys[target]) : std::string(),
             unit_properties_value_rectangle(4, 1), text_left);
    });
}

// This only copies the finished panel from the client buffer, so
// draw_unit_properties_text_to_buffer has to run first for a new unit or level to show.
void PurchaseUnitDialog::draw_unit_properties_to_screen()
{
    guarded("draw_unit_properties_to_screen", [&] {
        const Rect r = unit_properties_box_rectangle();
        client_dc->bit_blt(r.left, r.top, r.width(), r.height(), *client_buffer_dc, r.left, r.top, SRCCOPY);
    });
}

} // namespace qvk
