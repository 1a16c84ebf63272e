// The game window's splashes and message boxes, and the summaries shown when a turn is put on the screen.
#include <memory>

#include "dialogs/messages/decision_message_main_dialog.h"
#include "dialogs/messages/message_box_dialog.h"
#include "dialogs/splash/splash_convoy_mpp_summary_dialog.h"
#include "dialogs/splash/splash_dialog.h"
#include "dialogs/splash/splash_message_dialog.h"
#include "dialogs/splash/splash_raider_summary_dialog.h"
#include "dialogs/splash/splash_summary_dialog.h"
#include "dialogs/splash/splash_turn_summary_dialog.h"
#include "dialogs/splash/splash_victory_summary_dialog.h"
#include "platform/raster_ops.h"
#include "support/draw_text_routines.h"
#include "support/vorn_delay.h"
#include "window/game_window.h"

namespace qvk {

namespace {

// The names as the dialogs take them: one text, the names separated by commas.
std::string comma_list(const std::vector<std::string>& names)
{
    // The separator depends on the text so far, not on the position: "a" and "b" give "a, b",
    // while an empty first name adds neither text nor comma. An empty list gives an empty text.
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

} // namespace

// One slot per dialog, all empty at first and filled by once() when a dialog is first asked for.
// The struct has to be complete before the accessors below, because they create it with
// make_shared.
struct GameWindow::Dialogs {
    std::unique_ptr<SplashMessageDialog> splash_message;
    std::unique_ptr<SplashSummaryDialog> splash_summary;
    std::unique_ptr<SplashRaiderSummaryDialog> splash_raider_summary;
    std::unique_ptr<SplashConvoyMppSummaryDialog> splash_convoy_mpp_summary;
    std::unique_ptr<SplashTurnSummaryDialog> splash_turn_summary;
    std::unique_ptr<SplashVictorySummaryDialog> splash_victory_summary;
    std::unique_ptr<InformationMessageMainDialog> information_message_main;
    std::unique_ptr<QuestionMessageMainDialog> question_message_main;
    std::unique_ptr<DecisionMessageMainDialog> decision_message_main;
};

namespace {

// The dialog of the slot, made on the first call.
template <class Dialog, class... Owner>
Dialog& once(std::unique_ptr<Dialog>& slot, Owner&... owner)
{
    // Later calls return the same object, so a dialog's fields keep their values from one showing
    // to the next until activate_dialog sets them again. The arguments in owner count only on the
    // call that creates the dialog.
    if (!slot) slot = std::make_unique<Dialog>(owner...);
    return *slot;
}

} // namespace

// Each use defines one GameWindow accessor, which creates the shared Dialogs on the first request
// for any dialog and then the one dialog it names. __VA_OPT__ puts in the comma only when an owner
// is given, so the same macro serves dialogs with and without a constructor argument.
#define QVK_ONCE_DIALOG(routine, member, Dialog, ...)                                                                  \
    Dialog& GameWindow::routine()                                                                                      \
    {                                                                                                                  \
        if (!dialogs_) dialogs_ = std::make_shared<Dialogs>();                                                         \
        return once(dialogs_->member __VA_OPT__(, ) __VA_ARGS__);                                                      \
    }
// The splashes are bound to this window when they are made. The three message dialogs are made
// without an owner and receive the window with each activate_dialog call instead.
QVK_ONCE_DIALOG(splash_message_dialog, splash_message, SplashMessageDialog, *this)
QVK_ONCE_DIALOG(splash_summary_dialog, splash_summary, SplashSummaryDialog, *this)
QVK_ONCE_DIALOG(splash_raider_summary_dialog, splash_raider_summary, SplashRaiderSummaryDialog, *this)
QVK_ONCE_DIALOG(splash_convoy_mpp_summary_dialog, splash_convoy_mpp_summary, SplashConvoyMppSummaryDialog, *this)
QVK_ONCE_DIALOG(splash_turn_summary_dialog, splash_turn_summary, SplashTurnSummaryDialog, *this)
QVK_ONCE_DIALOG(splash_victory_summary_dialog, splash_victory_summary, SplashVictorySummaryDialog, *this)
QVK_ONCE_DIALOG(information_message_main_dialog, information_message_main, InformationMessageMainDialog)
QVK_ONCE_DIALOG(question_message_main_dialog, question_message_main, QuestionMessageMainDialog)
QVK_ONCE_DIALOG(decision_message_main_dialog, decision_message_main, DecisionMessageMainDialog)
#undef QVK_ONCE_DIALOG

void GameWindow::show_splash_message(int32_t delay, const std::string& message, int32_t country_id)
{
    // Uses the same dialog object as show_event_splash_message, so each of the two replaces what
    // the other left in it.
    splash_message_dialog().activate_dialog(delay, message, country_id, "", "");
}

void GameWindow::show_splash_turn_summary(int32_t delay, const std::string& first, const std::string& second)
{
    splash_turn_summary_dialog().activate_dialog(delay, first, second);
}

void GameWindow::show_splash_victory_summary(int32_t delay, const LinkedList<std::string>& texts)
{
    splash_victory_summary_dialog().activate_dialog(delay, texts);
}

void GameWindow::show_splash_convoy_mpp_summary(int32_t delay, const Array<int32_t>& old_mpp_array,
                                                const Array<int32_t>& new_mpp_array,
                                                const Array<LinkedList<int32_t>>& convoy_mpp_array,
                                                const std::array<std::vector<int32_t>, 7>& lost_convoy_mpp_array,
                                                const Array<LinkedList<int32_t>>& convoy_season_decrease_array,
                                                const Array<LinkedList<int32_t>>& convoy_country_id_array)
{
    splash_convoy_mpp_summary_dialog().activate_dialog(delay, old_mpp_array, new_mpp_array, convoy_mpp_array,
                                                       lost_convoy_mpp_array, convoy_season_decrease_array,
                                                       convoy_country_id_array);
}

int32_t GameWindow::show_question_message(const std::string& title, const std::string& line_1,
                                          const std::string& line_2, const std::string& line_3)
{
    // The dialog's answer goes back to the caller unchanged; show_information_message drops it.
    return question_message_main_dialog().activate_dialog(*this, white_color, title, line_1, line_2, line_3);
}

void GameWindow::show_information_message(const std::string& title, const std::string& line_1,
                                          const std::string& line_2, const std::string& line_3)
{
    information_message_main_dialog().activate_dialog(*this, white_color, title, line_1, line_2, line_3);
}

void GameWindow::handle_splash_summaries()
{
    // Shows the pending summaries in a fixed order: losses, activity, research, then the outcome
    // of the war. splash_summary_dialog_popup is set for the whole run, including the waits, and
    // cleared as the last step. The window is drawn into the buffer first, because the screen is
    // restored from that buffer after each splash.
    guarded_window(*this, "handle_splash_summaries", [&] {
        splash_summary_dialog_popup = true;
        wait_milliseconds(100);
        draw_client_to_buffer_dc();
        // The entries hold references, so wiping a list through this table empties the window's
        // own list. The header number picks the top picture in SplashSummaryDialog.
        const struct {
            LinkedList<std::string>& list;
            int32_t header;
        } summaries[] = {{losses_summary_list, 1}, {activity_summary_list, 2}, {research_summary_list, 3}};
        for (const auto& summary : summaries) {
            if (!ai_turn && !summary.list.is_empty() && last_turn_summary) {
                splash_summary_dialog().activate_dialog(15000, summary.list, summary.header);
                draw_client_buffer_to_screen();
            }
            // Done outside the condition: on a computer player's turn, or with last_turn_summary
            // off, the events are dropped unseen and do not pile up for a later turn. It must also
            // follow activate_dialog, which keeps a pointer to the list.
            summary.list.wipe_out();
        }
        // Unlike the lists above, this one does not depend on last_turn_summary and is emptied
        // only when it is shown, so on a computer player's turn it stays for a later call.
        if (!ai_turn && !victory_summary_list.is_empty()) {
            wait_milliseconds(500);
            // The panels around the map as they stand, the game menu column without its buttons.
            draw_panels_to_screen();
            if (sound_effects) play_game_over_sound();
            show_splash_victory_summary(0, victory_summary_list);
            // The dialog copied the first line into its own message, so nothing still refers to
            // the list.
            victory_summary_list.wipe_out();
            draw_client_buffer_to_screen();
            draw_reset_buffer_dc();
            draw_client_buffer_to_screen();
            // The column was drawn without its buttons before the splash, so they are put back
            // last, on top of the restored screen.
            draw_all_game_menu_buttons_to_screen();
        }
        splash_summary_dialog_popup = false;
    });
}

int32_t GameWindow::show_decision_message(const std::string& message, const std::vector<std::string>& images,
                                          const std::vector<std::string>& sounds)
{
    // Both lists are flattened into comma-separated texts, so a name that itself contains a comma
    // could not be told from two names.
    return decision_message_main_dialog().activate_dialog(*this, message, comma_list(images), comma_list(sounds));
}

void GameWindow::show_event_splash_message(int32_t delay, const std::string& message, int32_t country_id,
                                           const std::vector<std::string>& images,
                                           const std::vector<std::string>& sounds)
{
    splash_message_dialog().activate_dialog(delay, message, country_id, comma_list(images), comma_list(sounds));
}

void GameWindow::show_splash_raider_summary(int32_t delay, const LinkedList<std::string>& lines,
                                            const LinkedList<int32_t>& countries)
{
    // The dialog holds pointers to both lists, so the caller must keep them alive while it is up.
    // Line k belongs to country k, so the two must be in the same order.
    splash_raider_summary_dialog().activate_dialog(delay, lines, countries);
}

} // namespace qvk
