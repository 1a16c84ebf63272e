// Twelve further switches kept in qvk.ini, opened from the options dialog: eight display preferences of
// the game screen (borders, HQ attachment, interception and escort ranges, experience medals, unit and
// resource strengths, research values) and four rules (production delay, soft build limits, research,
// diplomacy). A press turns a switch over in the file at once. The second button opens the campaign's
// script list.
//
//     options_dialog.advanced_dialog().activate_dialog(options_dialog);   // 1 after OK or Enter, 2 after Escape
#pragma once

#include <memory>
#include <string>

#include "dialogs/game_dialog.h"
#include "dialogs/setup/switch_pictures.h"

namespace qvk {

class ScriptDialog;

class AdvancedDialog : public GameDialog {
public:
    // Its look and the places of its parts (dialogs/dialog_layout.h).
    static const DialogLayout layout;
    // Its parts, in the order of its table.
    enum class Part : int32_t { advanced_ok_button, advanced_cancel_button };

    AdvancedDialog();
    ~AdvancedDialog() override;

    int32_t activate_dialog(Window& options_dialog);

    static constexpr int32_t switch_count = 12;
    static const char* switch_key(int32_t s); // s from 0
    Rect switch_rectangle(int32_t s) const;
    Rect switch_label_rectangle(int32_t s) const;
    // A display switch may always be changed (borders only in a campaign with borders); a rule switch
    // on the main screen or when the game's options allow changes, and only when the campaign has the
    // rule (purchases, research, diplomacy).
    bool may_change(int32_t s) const;
    SwitchPictures::Look switch_look(int32_t s) const;

    std::vector<Rect> button_rectangles() const override;
    std::vector<std::string> button_labels() const override
    {
        return {localized_text("#OK="), localized_text("#SCRIPTS_BUTTON=")};
    }
    void draw_switches_to_buffer();
    void draw_text_to_screen();

    ScriptDialog& script_dialog();

protected:
    void setup_own_parts() override { switches.load(*this); }
    bool paint_suppressed() const override;
    void draw_own_parts_to_buffer() override { draw_switches_to_buffer(); }
    void draw_own_parts_to_screen() override;
    void on_button_highlighted(int32_t button) override;
    void on_button_left() override;
    void on_own_press(int x, int y) override;
    void on_command(int32_t command_id) override;
    void release_own_resources() override { switches.release(); }

private:
    bool campaign_flag(int32_t s) const;
    void draw_title(const std::string& key);
    std::string settings_file() const { return execution_path + "qvk.ini"; }

    SwitchPictures switches;
    std::unique_ptr<ScriptDialog> script_dialog_;
};

} // namespace qvk
