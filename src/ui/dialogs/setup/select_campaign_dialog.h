// The choice of the campaign of a new game: a paged list of the campaign files (name, date, description),
// an information box on the selected one, and three buttons: start it, show its victory conditions, back.
//
//     SelectCampaignDialog& dialog = ...;              // made once per run, kept by the main window
//     if (dialog.activate_dialog(main_window) == SelectCampaignDialog::chosen)
//         start_game_from(dialog.campaign);          // read, checked, its own files already in force
//
// On `chosen` the campaign's own pictures, sounds and texts (its campaign.ini) are in force in the main
// window's path lists and texts until the window builds them anew (support_file_path) on its way back to
// the main menu. On `cancelled` nothing has changed.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/arrow_pictures.h"
#include "dialogs/game_dialog.h"
#include "dialogs/setup/campaign_list.h"

namespace qvk {

class Campaign;
class InformationMessageDialog;
class VictoryConditionsDialog;

class SelectCampaignDialog : public GameDialog {
public:
    // Its look and the places of its parts (dialogs/dialog_layout.h).
    static const DialogLayout layout;
    // Its parts, in the order of its table.
    enum class Part : int32_t {
        up_arrow,
        down_arrow,
        ok_button,
        victory_conditions_button,
        cancel_button,
        first_name_cell,
        first_date_cell,
        first_description_cell,
        page_info,
        info_1,
        info_2,
        info_3,
        author
    };

    SelectCampaignDialog();
    ~SelectCampaignDialog() override;

    static constexpr int32_t chosen = 1;
    static constexpr int32_t cancelled = 2; // the back button, or Escape
    static constexpr int32_t rows_per_page = 14;

    // Opens the dialog over the main window (the folder is read anew at each opening) and returns when it
    // has closed: `chosen` with `campaign` and `last_path` set, or `cancelled`.
    int32_t activate_dialog(Window& window);

    std::shared_ptr<Campaign> campaign; // the confirmed campaign; meaningless after `cancelled`
    std::string last_path;              // the confirmed campaign's own folder, ending with a backslash

    // ---- what the list shows ----
    std::vector<CampaignRow> rows;
    int32_t last_item_selected = 1; // from 1
    int32_t list_offset = 0;        // rows above the page shown: 0 or a multiple of 14
    int32_t page_number() const { return list_offset / rows_per_page + 1; }
    int32_t page_count() const;
    // The page text above the list: empty with one page, else "Page 1 of 2".
    std::string page_info_text() const;

    // A picture of the selected campaign's victory conditions is in its folder; false with no row.
    bool has_victory_conditions() const;
    // The state of each button, shared by every opening of the run: 0 usable, 4 not (the victory
    // conditions button of a campaign without a picture).
    static std::array<int32_t, 3>& campaign_button_states();

    // ---- layout (client coordinates, from the centred picture) ----
    std::vector<Rect> button_rectangles() const override;
    std::vector<std::string> button_labels() const override
    {
        return {localized_text("#START_BUTTON="), localized_text("#VICTORY_CONDITIONS_BUTTON="),
                localized_text("#CMD_CANCEL=")};
    }
    Rect ok_button_rectangle() const { return part_rectangle(Part::ok_button); }
    Rect victory_conditions_button_rectangle() const { return part_rectangle(Part::victory_conditions_button); }
    Rect cancel_button_rectangle() const { return part_rectangle(Part::cancel_button); }
    Rect name_cell_rectangle(int32_t row = 1) const;
    Rect date_cell_rectangle(int32_t row = 1) const;
    Rect description_cell_rectangle(int32_t row = 1) const;
    Rect row_rectangle(int32_t row = 1) const; // rows of the page from 1, each 20 pixels below the one above
    Rect list_box_rectangle() const;
    Rect page_info_rectangle() const { return part_rectangle(Part::page_info); }
    Rect up_arrow_rectangle() const { return part_rectangle(Part::up_arrow); }
    Rect down_arrow_rectangle() const { return part_rectangle(Part::down_arrow); }
    Rect page_arrows_rectangle() const;
    Rect page_up_arrow_rectangle() const;
    Rect page_down_arrow_rectangle() const;
    Rect info_1_rectangle() const { return part_rectangle(Part::info_1); }
    Rect info_2_rectangle() const { return part_rectangle(Part::info_2); }
    Rect info_3_rectangle() const { return part_rectangle(Part::info_3); }
    Rect info_4_rectangle() const;
    Rect author_rectangle() const { return part_rectangle(Part::author); }
    Rect info_box_rectangle() const;

    // ---- drawing ----
    void draw_campaign_lists_to_buffer();
    void draw_campaign_lists_to_screen();
    void draw_highlight_box_to_buffer(int32_t item);
    void erase_highlight_box_on_buffer(int32_t item);
    void draw_campaign_info_text_to_buffer(int32_t item);
    void draw_campaign_info_text_to_screen(int32_t item);
    void draw_page_arrows_to_screen();
    void draw_page_info_text_to_screen();

    // The confirmed campaign's own pictures, sounds and texts, switched on by its campaign.ini, laid over
    // the game's. A folder without campaign.ini, or one whose campaign.ini lacks a key or holds a value
    // that is no number, shows a warning and changes nothing.
    void set_custom_paths_and_verify_customizations(const std::string& folder);

    // The boxes this dialog shows over itself, made at their first use.
    InformationMessageDialog& information_message_dialog();
    VictoryConditionsDialog& victory_conditions_dialog();

    bool up_arrow_down = false;
    bool down_arrow_down = false;
    bool painted = false; // a paint has completed since the set-up: the page text is drawn only then

protected:
    std::optional<std::string> picture_file_path(std::string_view file_name) const override;
    bool button_disabled(int32_t button) const override;
    void setup_own_parts() override;
    bool paint_suppressed() const override;
    void draw_own_parts_to_buffer() override;
    void draw_own_parts_to_screen() override;
    void on_button_highlighted(int32_t button) override;
    void on_button_left() override;
    void on_own_move(int x, int y) override;
    void on_own_press(int x, int y) override;
    void on_own_release(int x, int y) override;
    void on_command(int32_t command_id) override;
    void release_own_resources() override;

private:
    void draw_row(int32_t item);
    void select(int32_t item, bool page_changed);
    void refresh_victory_conditions_button();
    void draw_status_text(const std::string& text);
    void load_selected_campaign();
    void show_load_error();
    const CampaignRow* row_of(int32_t item) const;
    const ApplicationSupport& support() const;

    BitmapPtr down_arrowa_bitmap;
    BitmapPtr down_arrowb_bitmap;
    ArrowPictures page_arrows;
    std::optional<DeviceContext> list_box_buffer_dc;
    std::optional<DeviceContext> info_box_buffer_dc;
    std::unique_ptr<InformationMessageDialog> information_message_dialog_;
    std::unique_ptr<VictoryConditionsDialog> victory_conditions_dialog_;
};

} // namespace qvk
