// A main window over a copy of the sample data's pictures, texts and settings, shown on the dummy video
// driver, and a way to play input to a dialog once it is on screen.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/setup/setting_lines.h"
#include "fixtures/build_folders.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/keys.h"
#include "platform/message_loop.h"
#include "temporary_folder.h"
#include "window/main_window.h"

namespace qvk::testing {

// A main window whose logger writes down a failure instead of ending the program.
class ReportingMainWindow : public MainWindow {
public:
    using MainWindow::MainWindow;
    void log_error(const std::string& routine, const std::string& text, std::optional<int32_t>) override
    {
        logged.push_back(routine + ": " + text);
    }
    std::vector<std::string> logged;
};

// A dialog that plays the test's input once it is first on screen (input queued earlier would land while
// the dialog is still 1 × 1).
template <class Dialog>
class Scripted : public Dialog {
public:
    std::function<void(Scripted&)> when_shown;
    bool shown = false;

    // Runs the step once the input queued before it has been handled (it travels as a command of its own).
    void then(std::function<void()> step)
    {
        steps_.push_back(std::move(step));
        post_menu_command(*this, step_command);
    }
    void on_menu_command(int command_id) override
    {
        if (command_id != step_command) return Dialog::on_menu_command(command_id);
        std::function<void()> step = std::move(steps_.front());
        steps_.pop_front();
        step();
    }

protected:
    void draw_own_parts_to_screen() override
    {
        Dialog::draw_own_parts_to_screen();
        if (!shown && when_shown) {
            shown = true;
            when_shown(*this);
        }
    }

private:
    static constexpr int step_command = 0x7ffe;
    std::deque<std::function<void()>> steps_;
};

// The window may be a ReportingMainWindow of the test's own, that writes down what it is asked to draw.
template <class TestWindow = ReportingMainWindow>
class DialogTestWith : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::filesystem::path data = std::filesystem::path(qvk::fixtures::build_folder()) / "data";
        std::filesystem::copy(data / "Interface", folder.native() / "Interface",
                              std::filesystem::copy_options::recursive);
        for (const char* file : {"qvk.ini", "localization.txt"})
            std::filesystem::copy(data / file, folder.native() / file);
        reset_message_state_for_tests();
        window.support_file_path();
        window.load_localized_texts(folder.game_path("localization.txt"));
        window.load_settings(folder.game_path("qvk.ini"));
        window.create("dialogs", 0, 0, width, height);
        window.show();
        run_until_idle();
        window.client_buffer_bitmap = make_bitmap(width, height);
        window.client_buffer_dc = DeviceContext(window.client_buffer_bitmap);
        window.client_buffer_dc->fill_rect(Rect{0, 0, width, height}, backdrop);
        window.show_main_screen = false; // the main menu is not drawn here, so no title line
    }
    void TearDown() override
    {
        window.destroy();
        reset_message_state_for_tests();
    }

    static Point centre(const Rect& r) { return Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }
    static void click(const Rect& r)
    {
        const Point p = centre(r);
        test_input::left_click(p.x, p.y);
    }
    static void escape() { test_input::key_press(VirtualKey::escape, CharacterCode::escape); }
    // Plays the input once the dialog is on screen, then Escape unless the input closes it; `open` opens it
    // and answers its result.
    template <class Dialog, class Open>
    static int32_t play(Scripted<Dialog>& dialog, std::function<void()> input, bool then_escape, Open open)
    {
        dialog.shown = false;
        dialog.when_shown = [input = std::move(input), then_escape](auto&) {
            input();
            if (then_escape) escape();
        };
        return open();
    }
    // Writes the key's line of the test's qvk.ini and loads the settings again.
    void set_line(const std::string& key, const std::string& line)
    {
        write_key_line(key, line, folder.game_path("qvk.ini"));
        window.load_settings(folder.game_path("qvk.ini"));
    }

    static constexpr int width = 1024;
    static constexpr int height = 768;
    static constexpr ColorRef backdrop = rgb(10, 20, 30);

    clock::ScopedTestClock test_clock{10000};
    TemporaryFolder folder;
    TestWindow window{folder.game_path()};
};

using DialogTest = DialogTestWith<>;

} // namespace qvk::testing
