// The war map: the political map of the campaign in play. Every country that still stands shows its flag
// at its capital, framed by its side; a click on a flag selects the country and shows its side, its
// activation and the resources it holds; the buttons declare war on the selected country, switch the
// flags to their activation numbers and back, and return to the map dialog.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "dialogs/maps/game_screen_dialog.h"
#include "support/country_ids.h"

namespace qvk {

class Country;
class InformationMessageDialog;
class QuestionMessageDialog;

class WarMapDialog : public GameScreenDialog {
public:
    // Its look and the places of its parts (dialogs/dialog_layout.h).
    static const DialogLayout layout;
    // Its parts, in the order of its table.
    enum class Part : int32_t {
        declare_war_button,
        show_activations_button,
        return_button,
        city_sprite,
        port_sprite,
        oil_sprite,
        mine_sprite,
        fortress_sprite
    };

    WarMapDialog();
    ~WarMapDialog() override;

    static constexpr int32_t declare_war_command = 40001;
    static constexpr int32_t show_activations_command = 40002;
    static constexpr int32_t return_command = 40003;
    static constexpr int32_t disabled = 4;
    static constexpr int32_t no_flag = -1;

    // ---- layout ----
    std::vector<Rect> button_rectangles() const override; // declare war, activations, return
    std::vector<std::string> button_labels() const override
    {
        return {localized_text("#DECLARE_WAR_BUTTON="), localized_text("#ACTIVATIONS_BUTTON="),
                localized_text("#RETURN_BUTTON=")};
    }
    Rect declare_war_button_rectangle() const { return part_rectangle(Part::declare_war_button); }
    Rect show_activations_button_rectangle() const { return part_rectangle(Part::show_activations_button); }
    Rect return_button_rectangle() const { return part_rectangle(Part::return_button); }
    Rect map_image_rectangle() const;
    Rect country_line_rectangle() const;
    Rect hint_line_rectangle() const;
    Rect city_sprite_rectangle() const { return part_rectangle(Part::city_sprite); }
    Rect port_sprite_rectangle() const { return part_rectangle(Part::port_sprite); }
    Rect oil_sprite_rectangle() const { return part_rectangle(Part::oil_sprite); }
    Rect mine_sprite_rectangle() const { return part_rectangle(Part::mine_sprite); }
    Rect fortress_sprite_rectangle() const { return part_rectangle(Part::fortress_sprite); }
    // The "x n" label right of a resource sprite.
    static Rect count_label_rectangle(const Rect& sprite);
    Rect text_panel_rectangle() const;

    // ---- drawing ----
    void draw_map_to_buffer();
    // Every standing country's flag (or activation number) and frame into the buffer; the flag rectangles
    // are made anew.
    void draw_flags_to_buffer();
    // The flag of the country and the selection frame on the screen; what the frame covers is kept.
    void draw_highlight_flag(int32_t id);
    // What the last highlight covered, back on the screen.
    void draw_unhighlight_flag(int32_t id);
    // The selected country's line and resource counts in the text panel, and the panel to the screen.
    void draw_text_to_buffer();
    void draw_text_to_screen();

    // The declaration of war on the selected country: warnings for what may not be declared, a question
    // for what may; on yes the turn carries it out (recorded first for the other player in e-mail and
    // network games). The selection is cleared after a question.
    void declare_war();

    void on_right_button_down(int keys, int x, int y) override;

    // The war map's two message boxes, each made at its first use (a test may put in its own first).
    InformationMessageDialog& war_map_information_dialog();
    QuestionMessageDialog& war_map_question_dialog();
    std::unique_ptr<InformationMessageDialog> information_dialog;
    std::unique_ptr<QuestionMessageDialog> question_dialog;

    std::optional<DeviceContext> flag_highlights_sprite_dc;
    std::optional<DeviceContext> resource_sprites_dc;
    std::optional<DeviceContext> highlight_buffer_dc;
    std::optional<DeviceContext> buffer_dc;
    BitmapPtr flag_highlights_bitmap;
    BitmapPtr resource_sprites_bitmap;
    BitmapPtr highlight_buffer_bitmap;
    BitmapPtr buffer_bitmap;
    SpriteArray flag_highlights_sprite_array;
    SpriteArray resource_sprites_array;
    // The flag rectangle of each country, by id (item 0 unused); empty where a country has no flag.
    std::array<Rect, CountryIdConstants::highest_id + 1> flag_rect_array{};
    bool flag_highlighted = false;
    bool show_activations = false;
    int32_t last_flag_highlighted = no_flag;
    // 4 in entry 0 while the game is over: no war is declared then.
    std::array<int32_t, 3> war_map_button_states{};

protected:
    void setup_own_parts() override;
    bool paint_suppressed() const override;
    bool button_disabled(int32_t button) const override { return war_map_button_states.at(button) == disabled; }
    void draw_own_parts_to_buffer() override;
    void draw_own_parts_to_screen() override;
    void on_own_press(int x, int y) override;
    void on_command(int32_t command_id) override;
    void release_own_resources() override;

private:
    // The picture's left edge, the client's middle and the picture's bottom edge.
    struct Anchors {
        int32_t x0, cx, yb;
    };
    Anchors anchors() const;
    // The country belongs to the side to move.
    bool own_side(const Country& c) const;
    Size frame_size() const;
    // The flag or, with the activations shown, the neutral flag with the activation number on it.
    void draw_flag(DeviceContext& dc, int32_t id, const Rect& r);
    void draw_frame(DeviceContext& dc, int32_t frame, const Rect& flag);
    void restore_text_panel();
    void draw_hint();
    void clear_selection();
    // The screen as it is into the buffer: the message boxes show the buffer behind them.
    void keep_screen_for_box();
    void warn(const std::string& key);
};

} // namespace qvk
