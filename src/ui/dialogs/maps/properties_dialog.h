// The properties dialog: everything the player may know of one thing on the map. For a river or terrain
// feature and for a resource or fortification: the tile's picture with it, its name, owner and status,
// its sides, its defence bonuses, and for a resource its level, defence values and spotting ranges. For a
// unit: its counter, picture and flag, its research level marks, its experience medals, its title, its
// level lines and the table of its combat values next to its type's. OK closes; the second button (units
// only) opens the unit's battle honours.
//
// Viewing never changes the game: the values a unit would have after its research are worked out on a copy.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "dialogs/maps/game_screen_dialog.h"
#include "model/map_position.h"
#include "platform/surface.h"
#include "platform/text.h"
#include "support/stored_containers.h"

namespace qvk {

class Country;
class HonoursDialog;
class Game;
class Resource;
class Stored;
class Terrain;
class Tile;
class Unit;

class PropertiesDialog : public GameScreenDialog {
public:
    // Its look and the places of its parts (dialogs/dialog_layout.h).
    static const DialogLayout layout;
    // Its parts, in the order of its table.
    enum class Part : int32_t {
        unit_ok_button,
        properties_honours_button,
        terrain_ok_button,
        properties_level_box,
        properties_unit_text,
        properties_experience_text,
        properties_name_text,
        properties_owner_text,
        properties_status_text,
    };

    PropertiesDialog();
    ~PropertiesDialog() override;

    static constexpr int32_t ok_button_command = 40001;
    static constexpr int32_t honours_command = 40002;
    static constexpr int32_t close_command = 40003;
    static constexpr int32_t disabled = 4;

    // Shows the object (a river or terrain feature, a resource or a unit; none shows the bare picture)
    // over the game window; returns when the dialog is closed, with its result.
    int32_t activate_dialog(MainWindow& window, std::shared_ptr<const Stored> object);

    // ---- layout ----
    std::vector<Rect> button_rectangles() const override; // OK, and honours with a unit
    std::vector<std::string> button_labels() const override;
    Rect properties_ok_button_rectangle() const;
    Rect properties_honours_button_rectangle() const { return part_rectangle(Part::properties_honours_button); }
    // The anchor of everything inside the picture.
    Rect properties_level_box_rectangle() const { return part_rectangle(Part::properties_level_box); }
    Rect properties_unit_text_rectangle() const { return part_rectangle(Part::properties_unit_text); }
    Rect properties_experience_text_rectangle() const { return part_rectangle(Part::properties_experience_text); }
    // The unit table: a label and a value rectangle per row; and the three level lines.
    enum class Row {
        soft_attack,
        tank_attack,
        air_attack,
        bomber_attack,
        naval_attack,
        carrier_attack,
        submarine_attack,
        strategic_attack,
        soft_defence,
        tank_defence,
        air_defence,
        bomber_defence,
        naval_defence,
        carrier_defence,
        submarine_defence,
        land_spotting,
        naval_spotting,
        action_points,
        opr,
        strike_range,
        strikes,
        de,
        dm,
        target_type,
        cost
    };
    Rect label_rectangle(Row row) const;
    Rect value_rectangle(Row row) const;
    Rect level_text_rectangle(int32_t line) const; // line 1 to 3
    // The terrain and resource texts; `row` counts from 1 in the columns of several rows.
    Rect properties_name_text_rectangle() const { return part_rectangle(Part::properties_name_text); }
    Rect properties_owner_text_rectangle() const { return part_rectangle(Part::properties_owner_text); }
    Rect properties_status_text_rectangle() const { return part_rectangle(Part::properties_status_text); }
    Rect properties_sides_text_rectangle() const;
    enum class Column {
        terrain_bonus_label,
        terrain_bonus_value,
        terrain_movement_label,
        terrain_movement_value,
        resource_bonus_label,
        resource_bonus_value,
        resource_defence_label,
        resource_defence_value,
        resource_land_spotting_label,
        resource_land_spotting_value,
        resource_naval_spotting_label,
        resource_naval_spotting_value
    };
    Rect column_rectangle(Column column, int32_t row = 1) const;

    // The localised names of the eight directions, north first, clockwise; a diagonal is two names.
    Array<std::string> direction_text() const;
    // The localised names of the eight target types.
    Array<std::string> target_type_text() const;

    // ---- what a paint draws, by what is shown ----
    void draw_unit_to_buffer();
    void draw_unit_text_to_buffer();
    void draw_unit_level_text_to_buffer();
    void draw_unit_properties_text_to_buffer();
    void draw_terrain_to_buffer();
    void draw_terrain_text_to_buffer();
    void draw_terrain_properties_text_to_buffer();
    void draw_resource_to_buffer();
    void draw_resource_text_to_buffer();
    void draw_resource_level_text_to_buffer();
    void draw_resource_properties_text_to_buffer();

    // ---- the texts the paint writes, as the player reads them ----
    // The unit's title line, its experience line (when it shows as text) and its level lines (empty where
    // a line is not drawn).
    std::string unit_title_text() const;
    std::string unit_experience_text() const;
    std::array<std::string, 3> unit_level_texts() const;
    // The value the table shows in a row: the type's value, with the unit's own in brackets where it differs
    // and may be seen; empty for a row the unit does not have.
    std::string unit_value_text(Row row) const;
    // The states of the five experience medals, and of the two bonus medals of a computer's unit.
    std::array<int32_t, 5> experience_medal_states() const;
    std::array<int32_t, 2> bonus_medal_states() const;
    // The tile's status line (without its leading blank): liberated, surrendered, occupied, or the owner's
    // side and activation; empty for a sea tile.
    std::string status_text() const;
    std::string name_text() const;
    std::string sides_text() const;
    std::string resource_level_text() const;
    bool resource_level_visible() const;

    std::shared_ptr<const Tile> tile;
    std::shared_ptr<const Terrain> terrain;
    std::shared_ptr<const Resource> resource;
    std::shared_ptr<const Unit> unit;
    // The unit as its research makes it: a copy, recomputed at every paint, that the table reads.
    std::shared_ptr<const Unit> updated_unit;
    int32_t original_cost = 0;
    std::array<int32_t, 2> properties_button_states{};

protected:
    std::string dialog_bitmap_name() const override;
    void setup_own_parts() override;
    bool paint_suppressed() const override;
    bool button_disabled(int32_t button) const override { return properties_button_states.at(button) == disabled; }
    void draw_own_parts_to_buffer() override;
    void on_command(int32_t command_id) override;
    // The unit's battle honours, over the properties.
    virtual void open_honours_dialog();

private:
    std::unique_ptr<HonoursDialog> honours_dialog_; // made when first opened
    // The unit is in plain view of the side to move.
    bool unit_in_view() const;
    bool computer_unit() const;
    // A sheet's sprite drawn at (x, y) of the buffer through a memory picture of its own size, keyed on its
    // top-left pixel or opaque; nothing while the surfaces are lost or for a number the sheet lacks.
    void draw_surface_sprite(const SurfacePtr& sheet, const SpriteArray& sprites, int32_t number, int32_t x, int32_t y,
                             bool transparent);
    void draw_text(const std::string& text, const Rect& r, TextFormat format, ColorRef colour, bool background_first,
                   bool heavy_shade = false);
    int32_t unit_colour_column() const;
    void draw_unit_counter_to_buffer();
    void draw_unit_level_to_buffer();
    void draw_unit_secondary_level_to_buffer();
    void draw_unit_tertiary_level_to_buffer();
    void draw_unit_experience_medals_to_buffer();
    void refresh_updated_unit();
    void draw_tile_layers(int32_t y_offset);
    void draw_resource_level_to_buffer();
    void draw_resource_level_value_to_buffer();
    bool friendly_shown() const;
};

} // namespace qvk
