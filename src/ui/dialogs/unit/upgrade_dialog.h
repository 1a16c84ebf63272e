// Raising the research levels of one of the side's units, or the anti-aircraft level of a resource, up to
// what the country's research has reached, for MPP. The dialog works on a deep copy of the object: it shows
// the copy's picture, levels, combat values and the price of the raise, and only OK puts the copy back on
// the map and pays. Levels only go up: the arrows lower a level again, never below where it started.
//
//     UpgradeDialog dialog;
//     dialog.activate_dialog(main_window, unit_or_resource);  // found at the window's selected position
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "dialogs/arrow_pictures.h"
#include "dialogs/game_dialog.h"

namespace qvk {

class CombatTargetStruct;
class Country;
class Resource;
class Stored;
class Tile;
class Unit;

// The research area a level (1 to 3) of a unit kind stands for; none when the kind has no such level.
std::optional<int32_t> upgrade_level_area(int32_t unit_kind, int32_t level);

class UpgradeDialog : public GameDialog {
public:
    // Its look and the places of its parts (dialogs/dialog_layout.h).
    static const DialogLayout layout;
    // Its parts, in the order of its table.
    enum class Part : int32_t {
        ok_button,
        cancel_button,
        upgrade_object_box,
        resource_level_number,
        upgrade_resource_name,
        upgrade_resource_country,
        upgrade_resource_status,
        upgrade_properties_box,
        first_level_arrows,
    };
    static constexpr int32_t level_spacing = 37; // from one level's arrows to the next

    UpgradeDialog() : GameDialog("upgrade_dialog", layout) {}

    static constexpr int32_t disabled_look = 4;

    int32_t activate_dialog(Window& window, const std::shared_ptr<Stored>& object);

    // The object: exactly one of `unit` and `resource`, each a copy; the resource's tile.
    std::shared_ptr<const Tile> tile;
    std::shared_ptr<Resource> resource;
    std::shared_ptr<Unit> unit;
    std::array<int32_t, 3> initial_level{}; // the levels at opening: the arrows go no lower
    std::array<int32_t, 3> max_level{};     // the highest levels the research allows
    int32_t original_cost = 0;              // the unit copy's cost at its opening levels
    // The OK and Cancel buttons: 0 usable, 4 not (OK when the price is more than the MPP).
    static std::array<int32_t, 2>& upgrade_button_states();

    // The opening levels and, for a unit, its cost recomputed at them; no highest levels yet.
    void take_initial_values();
    // Level k (1 to 3) of the copy; a resource has level 1 only.
    int32_t level(int32_t k) const;
    // The highest levels the research allows now, as the level lines show them.
    void set_max_levels();
    // One step of level k, within the initial and the highest level; true when the level changed.
    bool step_level(int32_t k, bool up);
    // The country that pays, its MPP, and the price of the levels chosen.
    Country& paying_country() const;
    int32_t price() const;
    // Whether any level differs from the opening.
    bool changed() const;
    // OK: when the MPP suffice, the copy replaces the object on the map (a unit with no points left this
    // turn) and the price is paid; nothing at all when nothing was changed. False when the MPP do not
    // suffice, and the dialog stays open.
    bool upgrade();

    std::vector<Rect> button_rectangles() const override;
    std::vector<std::string> button_labels() const override
    {
        return {localized_text("#OK="), localized_text("#CMD_CANCEL=")};
    }
    Rect upgrade_level_arrows_rectangle(int32_t k) const;
    Rect upgrade_level_text_rectangle(int32_t k) const;
    Rect upgrade_cost_text_rectangle() const;
    Rect available_mpp_text_rectangle() const;
    Rect resource_level_number_rectangle() const { return part_rectangle(Part::resource_level_number); }
    Rect upgrade_object_box_rectangle() const { return part_rectangle(Part::upgrade_object_box); }
    Rect upgrade_unit_name_rectangle() const;
    Rect upgrade_experience_rectangle() const;
    Rect upgrade_resource_name_rectangle() const { return part_rectangle(Part::upgrade_resource_name); }
    Rect upgrade_resource_country_rectangle() const { return part_rectangle(Part::upgrade_resource_country); }
    Rect upgrade_resource_status_rectangle() const { return part_rectangle(Part::upgrade_resource_status); }
    Rect upgrade_properties_box_rectangle() const { return part_rectangle(Part::upgrade_properties_box); }
    // The rows of the properties box: attack 1-8, defence 1-7, lower left 1-4, lower right 1-6.
    enum class Column { attack, defence, lower_left, lower_right };
    Rect upgrade_label_rectangle(Column column, int32_t row) const;
    Rect upgrade_value_rectangle(Column column, int32_t row) const;

    // The texts of the properties box and the object box's header lines (tests read them).
    std::string value_text(float base, float own) const;
    std::string value_text(int32_t base, int32_t own) const;
    std::string resource_status_text() const;
    bool resource_in_sight() const;

    void on_timer(int timer_id) override;
    void on_set_focus() override;

protected:
    void setup_own_parts() override;
    bool paint_suppressed() const override;
    bool button_disabled(int32_t button) const override { return upgrade_button_states()[button] == disabled_look; }
    void draw_own_parts_to_buffer() override;
    void draw_own_parts_to_screen() override;
    void on_own_press(int x, int y) override;
    void on_own_release(int x, int y) override;
    void on_command(int32_t command_id) override;
    void release_own_resources() override;

private:
    Rect relative(int32_t left, int32_t top, int32_t right, int32_t bottom) const;
    Rect from_centre(int32_t left, int32_t top, int32_t right, int32_t bottom) const;
    Rect up_arrow(int32_t k) const { return arrows.up_arrow(upgrade_level_arrows_rectangle(k)); }
    Rect down_arrow(int32_t k) const { return arrows.down_arrow(upgrade_level_arrows_rectangle(k)); }
    int32_t base_cost() const;
    void close(int32_t result);

    // ---- pictures ----
    void draw_unit_to_buffer();
    void draw_resource_to_buffer();
    void draw_resource_level_to_buffer();
    void draw_resource_level_value_to_buffer();
    void draw_object_to_screen();
    void draw_properties_to_screen();
    void draw_arrows_to_screen();
    // ---- texts ----
    void draw_unit_level_text_to_screen();
    void draw_resource_level_text_to_screen();
    void draw_cost_to_screen();
    void draw_available_mpp_to_screen();
    void draw_unit_properties_text_to_buffer();
    void draw_resource_properties_text_to_buffer();
    void draw_unit_text_to_buffer();
    void draw_unit_experience_medals_to_screen();
    void draw_resource_text_to_buffer();
    void draw_property(Column column, int32_t row, const std::string& label, const std::string& value);
    void screen_line(const std::string& text, const Rect& r, ColorRef colour, bool restore);
    void buffer_line(const std::string& text, const Rect& r);
    void redraw_after_step();

    ArrowPictures arrows;
    std::optional<DeviceContext> properties_box_buffer_dc;
    std::optional<DeviceContext> object_box_buffer_dc;
    std::array<bool, 3> up_arrow_down{};
    std::array<bool, 3> down_arrow_down{};
};

} // namespace qvk
