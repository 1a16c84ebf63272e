// A game between people by e-mail on the game's own window, headless.
#include "email_window_play.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/setup/options_dialog.h"
#include "model/campaign.h"
#include "model/campaign_check.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/window_system.h"
#include "play_folder.h"
#include "rules/engine/saved_game_entries.h"
#include "rules/game.h"
#include "side_turn_count.h"
#include "support/error_log.h"
#include "support/options.h"
#include "support/storage.h"
#include "window/input/menu_command_ids.h"
#include "window/main_window.h"

namespace qvk::autoplay {

namespace {

// The game's main window with the people's answers given in code: the chosen campaign, the options of the
// settings file, every question answered yes, e-mail from the multiplayer menu, then its continue.
class EmailPlayWindow : public MainWindow {
public:
    EmailPlayWindow(std::string program_folder, const SelfPlaySettings& settings_)
        : MainWindow(std::move(program_folder)), settings(settings_)
    {}

    const SelfPlaySettings& settings;
    SelfPlaySummary summary;
    SideTurnCount count{settings, summary};
    std::function<void(const SideTurn&)> after_side_turn;

    CampaignChoice select_campaign() override
    {
        CampaignChoice choice;
        choice.campaign =
            checked_campaign(retrieve_stored_object(program_folder() + "Campaigns\\" + settings.campaign + ".cgn"));
        choice.last_path = program_folder() + "Campaigns\\_" + settings.campaign + "\\";
        choice.result_id = choice.campaign ? 1 : 2;
        if (!choice.campaign) summary.failures.push_back("no campaign " + settings.campaign + " in the data folder");
        return choice;
    }
    int32_t run_options_dialog() override
    {
        // The options as the settings file has them; the game's random numbers from the chosen seed on.
        game->rnd.set_seed(settings.seed);
        count.take_stock(*game->campaign);
        return OptionsDialog::accepted;
    }
    int32_t show_question_message(const std::string&, const std::string&, const std::string&,
                                  const std::string&) override
    {
        return 6;
    }
    int32_t show_decision_message(const std::string&, const std::vector<std::string>&,
                                  const std::vector<std::string>&) override
    {
        return 6;
    }
    void show_information_message(const std::string&, const std::string&, const std::string&,
                                  const std::string&) override
    {}
    std::shared_ptr<Unit> run_new_units_dialog() override { return nullptr; }
    void show_splash_victory_summary(int32_t, const LinkedList<std::string>& texts) override
    {
        summary.victory_summary.assign(texts.begin(), texts.end());
        // The game that decided the war is closed as its turn is sent: its end is kept now.
        if (game) count.note_war_end(*game);
    }
    MultiplayerChoice::Choice run_multiplayer_dialog() override
    {
        return multiplayer_menus++ > 0 ? MultiplayerChoice::continue_game : MultiplayerChoice::email;
    }
    std::optional<std::string> run_saved_game_dialog(std::vector<SavedGameEntry> entries) override
    {
        // The list comes before its files are read (the game's dialog reads them while it is shown).
        SavedGameListing listing;
        std::optional<std::string> chosen;
        for (SavedGameEntry& entry : entries) {
            read_saved_game_entry(entry, listing);
            if (entry.readable && !opened_turns.contains(entry.path)) {
                if (chosen) summary.failures.push_back("more than one turn to open: " + *chosen + ", " + entry.path);
                chosen = entry.path;
            }
        }
        if (chosen) opened_turns.insert(*chosen);
        return chosen;
    }
    // Each side's password is its own prompt's title.
    std::optional<std::string> ask_for_text(const std::string& title, const std::string&, bool,
                                            const std::string& warning, const std::string&) override
    {
        if (!warning.empty()) summary.failures.push_back(title + ": " + warning);
        return title;
    }

    void play_people_game()
    {
        on_menu_command(MenuCommandIds::multiplayer);
        while (summary.failures.empty()) {
            if (!game || !initialized) {
                // The turn went into the e-mail folder; the other side opens it.
                const size_t opened = opened_turns.size();
                on_menu_command(MenuCommandIds::multiplayer);
                if (opened_turns.size() == opened || !game || !initialized) {
                    summary.failures.push_back("no turn was opened from the e-mail folder");
                    break;
                }
                // The opened turn's units are objects of their own.
                count.forget_units();
                count.take_stock(*game->campaign);
            }
            const Campaign& campaign = *game->campaign;
            // The person ends the turn as it opened.
            if (!count.person_side_turn_ended(campaign)) break;
            if (after_side_turn) after_side_turn(summary.side_turns.back());
            count.take_stock(campaign);
            on_menu_command(MenuCommandIds::end_turn);
        }
    }

    // Nobody watches: nothing is drawn, the splashes only pass their time, and the pauses only move the test
    // clock on.
    void draw_map_layers_on_map_surface() override {}
    void reset_war_map_surface() override {}
    void draw_map_to_screen() override {}
    void draw_map_entry_to_screen(const MapPosition&) override {}
    void draw_map_surface_to_buffer() override {}
    void draw_map_entry_to_buffer(int32_t, int32_t, int32_t, int32_t) override {}
    void draw_map_to_screen_from_buffer() override {}
    void draw_map_entry_to_screen_from_buffer(const MapPosition&, int32_t, int32_t) override {}
    void draw_reset_buffer_dc() override {}
    void draw_client_buffer_to_screen() override {}
    void initialize_side_dependent_pictures() override {}
    void draw_working_text_to_screen(const std::string&) override {}
    void draw_mini_map_to_screen() override {}
    void draw_scroll_box_to_screen(int32_t, int32_t) override {}
    void draw_mpp_text_to_screen() override {}
    void draw_unit_box_to_screen() override {}
    void draw_map_position_text_to_screen(int32_t, int32_t) override {}
    void show_splash_message(int32_t delay, const std::string&, int32_t) override { wait_milliseconds(delay); }
    void show_event_splash_message(int32_t delay, const std::string&, int32_t, const std::vector<std::string>&,
                                   const std::vector<std::string>&) override
    {
        wait_milliseconds(delay);
    }
    void show_splash_raider_summary(int32_t delay, const LinkedList<std::string>&, const LinkedList<int32_t>&) override
    {
        wait_milliseconds(delay);
    }
    void show_splash_turn_summary(int32_t delay, const std::string&, const std::string&) override
    {
        wait_milliseconds(delay);
    }
    void show_splash_convoy_mpp_summary(int32_t delay, const Array<int32_t>&, const Array<int32_t>&,
                                        const Array<LinkedList<int32_t>>&, const std::array<std::vector<int32_t>, 7>&,
                                        const Array<LinkedList<int32_t>>&, const Array<LinkedList<int32_t>>&) override
    {
        wait_milliseconds(delay);
    }
    void wait_milliseconds(int32_t milliseconds) override
    {
        if (milliseconds > 0) clock::advance(uint32_t(milliseconds));
    }

protected:
    void combat_strike(const MapPosition& attacker, const MapPosition& defender, const CombatFlags& flags) override
    {
        count.strike(*game->campaign, attacker, defender,
                     [&] { MainWindow::combat_strike(attacker, defender, flags); });
    }

private:
    int32_t multiplayer_menus = 0;
    std::set<std::string> opened_turns;
};

} // namespace

SelfPlaySummary play_email_game_on_window(const SelfPlaySettings& settings,
                                          std::function<void(const SideTurn&)> after_side_turn)
{
    const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    // Nobody watches or listens: SDL's drivers without a screen or a sound device, unless others are named.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // A signal to end ends the program, as it ends any other (SDL would turn it into a quit message).
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);
    WindowSystem::get().set_unseen(true);
    PlayFolder folder(settings.data_folder);
    clock::ScopedTestClock test_clock;
    set_message_box_responder([](const MessageBoxRequest&) { return 1; });

    SelfPlaySummary summary;
    {
        EmailPlayWindow window(folder.game_path(), settings);
        watch_error_log([&window](const std::string& line) {
            std::fprintf(stderr, "autoplay: %s\n", line.c_str());
            window.summary.failures.push_back(line);
        });
        window.after_side_turn = std::move(after_side_turn);
        window.make();
        if (window.runable) {
            window.show();
            window.show_splash_1 = false;
            window.show_main_screen = true;
            window.play_people_game();
            if (window.game) {
                window.summary.game_over = window.game->campaign->game_over;
                window.summary.end_date = iso_date(window.game->campaign->date);
                window.count.note_war_end(*window.game);
                window.count.note_last_state(*window.game->campaign);
            }
        } else {
            window.summary.failures.push_back("the game did not start in " + folder.game_path());
        }
        if (window.exists()) window.destroy();
        watch_error_log({});
        summary = std::move(window.summary);
    }
    set_message_box_responder({});
    WindowSystem::get().set_unseen(false);
    summary.seconds = seconds_since(start);
    return summary;
}

} // namespace qvk::autoplay
