// The saved games, to load one or delete one: a row for each with its name, the game's date, the side to
// move and the day it was saved. A press on a row selects it (Up and Down move the selection); Load takes the
// selected game, Delete removes its file after a question, Back leaves. A damaged file shows as such and
// can only be deleted. The list opens at once: a file not read yet shows by its name and fills in as the
// dialog's timer reads the files one a tick, the rows in view first, while the player may already choose.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/setup/labelled_buttons_dialog.h"
#include "rules/engine/saved_game_entries.h"

namespace qvk {

class SavedGameDialog : public LabelledButtonsDialog {
public:
    // Its look and the places of its parts (dialogs/dialog_layout.h).
    static const DialogLayout layout;
    // Its parts, in the order of its table.
    enum class Part : int32_t { load_button, delete_button, saved_game_cancel_button };

    SavedGameDialog() : LabelledButtonsDialog("saved_game_dialog", layout) {}

    static constexpr int32_t load_button = 0;
    static constexpr int32_t delete_button = 1;
    static constexpr int32_t back_button = 2;
    static constexpr int32_t visible_rows = 15;

    // The path of the saved game chosen to load, or none when the player went back. The entries not read yet
    // are read into the listing (one of the dialog's own without one).
    std::optional<std::string> activate_dialog(Window& window, std::vector<SavedGameEntry> entries,
                                               SavedGameListing* listing = nullptr);

    std::vector<Rect> button_rectangles() const override;
    std::vector<std::string> button_labels() const override;
    Rect row_rectangle(int32_t visible_row) const;
    // The four columns of a row, as shown.
    std::vector<std::string> row_texts(const SavedGameEntry& entry) const;

    void on_key_down(int virtual_key, int key_data) override;
    void on_timer(int timer_id) override;

    std::vector<SavedGameEntry> entries;
    int32_t selected = -1;   // the entry selected, -1 for none
    int32_t first_shown = 0; // the entry in the first row

protected:
    void setup_own_parts() override;
    std::optional<std::string> picture_file_path(std::string_view file_name) const override;
    bool button_disabled(int32_t button) const override;
    void draw_own_parts_to_screen() override;
    void on_own_press(int x, int y) override;
    void on_command(int32_t command_id) override;
    // Asks before the file of the named game is deleted: yes or no.
    virtual bool confirm_delete(const std::string& name);

private:
    static constexpr int read_timer = 1;
    // Reads the next entry not read yet, in view first; false when every entry is read.
    bool read_next_entry();
    void draw_rows_to_screen();
    void select(int32_t entry);
    void delete_selected();
    // The four columns of a row; a damaged file's second reaches over the last two.
    std::vector<Rect> column_rectangles(const Rect& row, bool readable) const;
    int32_t picture_width() const;

    SavedGameListing* listing_ = nullptr;
    bool painted_ = false; // the rows are drawn as files are read only once the dialog is on screen
    SavedGameListing own_listing_;
};

} // namespace qvk
