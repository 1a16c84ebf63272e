#include "self_play.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <map>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "ai/passes/computer_turn.h"
#include "graph_differences.h"
#include "model/campaign.h"
#include "model/campaign_check.h"
#include "model/saved_game.h"
#include "model/turn_file.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "play_folder.h"
#include "rules/engine/play_record.h"
#include "rules/engine/saved_game_folders.h"
#include "rules/engine/stored_play.h"
#include "rules/game.h"
#include "rules/turn/end_of_turn.h"
#include "rules/turn/game_opening.h"
#include "rules/turn/game_start.h"
#include "rules/turn/intelligence_reports.h"
#include "rules/turn/turn_start.h"
#include "rules/turn/turns_remaining.h"
#include "support/error_log.h"
#include "support/options.h"
#include "support/storage.h"
#include "support/stored_graph.h"

namespace qvk::autoplay {

namespace {

using Clock = std::chrono::steady_clock;

} // namespace

// ---- the view ----

SelfPlayView::SelfPlayView(Game& game_, const LocalizationText& texts, SelfPlay& play_)
    : UnwatchedView(game_, texts), play(play_)
{}

void SelfPlayView::turn_hand_over(TurnHandOver next)
{
    if (next == TurnHandOver::computer_turn)
        play.play_computer_turn();
    else
        play.hand_over(next);
}

void SelfPlayView::combat_strike(const MapPosition& attacker, const MapPosition& defender, const CombatFlags& flags)
{
    play.count_strike(attacker, defender, [&] { UnwatchedView::combat_strike(attacker, defender, flags); });
}

std::optional<std::string> SelfPlayView::ask_for_text(const std::string& title, const std::string&, bool,
                                                      const std::string& warning, const std::string&)
{
    // Each side's password is its own prompt's title: a warning means an answer was refused.
    if (!warning.empty()) play.note_failure(title + ": " + warning);
    return title;
}

// ---- the game ----

SelfPlay::SelfPlay(std::string program_folder, const SelfPlaySettings& settings_)
    : settings(settings_), support(std::move(program_folder)), count(settings_, summary, support)
{}

bool SelfPlay::start_up()
{
    if (const std::optional<std::string> failure = support.check_and_load_start_up_files()) {
        note_failure("the game did not start in " + support.program_folder() + ": " + *failure);
        return false;
    }
    return true;
}

void SelfPlay::take_up(std::unique_ptr<Game> new_game, PlayRecord record)
{
    // The view of the game before goes first: it holds that game.
    view.reset();
    game = std::move(new_game);
    view = std::make_unique<SelfPlayView>(*game, support, *this);
    static_cast<PlayRecord&>(*view) = std::move(record);
    // A game nobody watches shows its units as the settings file has them, and its last turn's summary.
    view->three_d_units = support.setting_is_on("#3D_UNITS=");
    view->last_turn_summary = support.setting_is_on("#LAST_TURN_SUMMARY=");
    view->all_sides_computer = settings.all_sides_computer();
    view->on_phase = [this](std::string_view routine) { on_phase(routine); };
    const Campaign& campaign = *game->campaign;
    view_centre = campaign.center_position ? *campaign.center_position
                                           : MapPosition(campaign.tile_map.width() / 2, campaign.tile_map.height() / 2);
}

PlayStamp SelfPlay::play_stamp() const
{
    const ApplicationSupport& texts = support;
    return {support.program_folder(),
            [&texts](std::string_view key) { return texts.localized_text(key); },
            Date(),
            "autoplay",
            view_centre,
            Time(),
            Time()};
}

std::shared_ptr<SavedGame> SelfPlay::saved_game() const { return saved_game_of_play(*game, *view, play_stamp()); }

bool SelfPlay::store_autosave()
{
    try {
        qvk::store_autosave(*game, *view, play_stamp());
        return true;
    } catch (const std::exception& failure) {
        note_failure(std::string("the autosave was not stored: ") + failure.what());
        return false;
    }
}

bool SelfPlay::start_new_game()
{
    using Mode = SelfPlaySettings::Mode;
    const std::string& folder = support.program_folder();
    std::shared_ptr<Campaign> campaign =
        checked_campaign(retrieve_stored_object(folder + "Campaigns\\" + settings.campaign + ".cgn"));
    if (!campaign) {
        note_failure("no campaign " + settings.campaign + " in the data folder");
        return false;
    }
    // The options of the way of playing and the rules object; the campaign's variables and its one list of
    // plans. Against the computer on every side its debug switch gives it every side.
    const bool computer = settings.mode == Mode::computer;
    auto options = std::make_shared<Options>();
    options->set_ai(computer);
    options->hotseat = settings.mode == Mode::hotseat;
    options->email = settings.mode == Mode::email;
    take_up(new_game_of_campaign(campaign, options, folder, settings.all_sides_computer()), {});
    // The side: a person who ends every turn at once takes the side named; else a campaign with its `t` switch
    // gives the player the side that moves first; against the computer the player takes the Axis (the
    // computer plays both); between people nobody chooses.
    using Side = SelfPlaySettings::Side;
    if (settings.passive_side != Side::none)
        options->set_axis_ai(settings.passive_side == Side::allies);
    else if (campaign->t)
        options->set_axis_ai(!campaign->axis_started);
    else if (computer)
        options->set_axis_ai(false);
    // The scripted events meant for another way of playing the sides go, as the sides are known.
    if (!settings.all_sides_computer()) game->remove_inapplicable_ai_flagged_events();
    // The options as the settings file has them; the game's random numbers from the chosen seed on.
    game->rnd.set_seed(settings.seed);
    count.take_stock(*campaign);
    take_game_option_settings(*options, *campaign, support);
    if (campaign->t) options->set_fog_of_war(false);
    // At one screen both people choose their passwords now; by e-mail the side that moves first does.
    if (!choose_new_game_passwords(*options, campaign->axis_turn, *view)) {
        note_failure("the game's passwords were not chosen");
        return false;
    }
    prepare_first_turn(*game, *view);
    // The game between people by e-mail keeps the game as each turn begins: the other side's replay starts
    // from it; the others store the game as it starts as the first autosave.
    if (options->email) {
        view->last_campaign = deep_copy(game->campaign);
        view->email_game_tag = new_email_game_tag();
    } else
        store_autosave();
    open_first_turn();
    return true;
}

bool SelfPlay::send_email_turn()
{
    try {
        units_sent = standing_units(*game->campaign);
        store_email_turn(*game, *view, play_stamp());
        email_turn_sent = true;
        return true;
    } catch (const std::exception& failure) {
        note_failure(std::string("the e-mail turn was not stored: ") + failure.what());
        return false;
    }
}

bool SelfPlay::open_sent_email_turn()
{
    // The other side's program finds the turn in its e-mail folder, as the multiplayer menu's continue lists it.
    email_turn_sent = false;
    const PlayStamp stamp = play_stamp();
    const std::string file_name = email_turn_file_name(*game->campaign, view->email_game_tag, stamp.text);
    TurnReading read = read_turn_file(play_mode_folder(*game, stamp) + "\\" + file_name);
    if (!read.turn) {
        note_failure("no turn was opened from the e-mail folder: " + read.refusal);
        return false;
    }
    view->email_game_tag = email_game_tag_of_file(file_name);
    const EmailTurnOpened opened = open_email_turn(*read.turn, *this, support.program_folder(), false);
    if (opened == EmailTurnOpened::refused) {
        note_failure("the turn was not opened: it was refused or the side to move did not give its password");
        return false;
    }
    // Kept games are taken up with the random numbers they were kept with: the game of the opened turn, made
    // anew, goes on from them too (its own come from the time of day).
    if (!settings.store_folder.empty())
        game->rnd.set_seed(reseed(settings.seed, settings.opened_after + int32_t(summary.side_turns.size())));
    // The opened turn's units are objects of their own, copies of those sent: what the turn's opening does
    // is counted in the side-turn it begins, as at one screen.
    count.game_reopened(units_sent, *game->campaign);
    units_sent.clear();
    if (opened == EmailTurnOpened::person_turn) start_person_turn(*game, *view);
    return true;
}

std::string SelfPlay::email_folder() const { return support.program_folder() + email_save_folder(play_stamp().text); }

std::optional<std::string> SelfPlay::ask_for_text(const std::string& title, const std::string& prompt, bool hidden,
                                                  const std::string& warning, const std::string& initial)
{
    return view->ask_for_text(title, prompt, hidden, warning, initial);
}

void SelfPlay::email_game_opened(std::unique_ptr<Game> opened, const SavedGame&, bool played_back)
{
    take_up(std::move(opened), std::move(static_cast<PlayRecord&>(*view)));
    view->playing_replay = played_back;
}

void SelfPlay::email_game_after_replay(std::unique_ptr<Game> after)
{
    // The view stays on the tile the turn was played back around.
    const MapPosition centre = view_centre;
    take_up(std::move(after), std::move(static_cast<PlayRecord&>(*view)));
    view_centre = centre;
}

bool SelfPlay::computer_to_move() const
{
    const Options& options = *game->options;
    return options.ai && (game->campaign->axis_turn == options.axis_ai || view->all_sides_computer);
}

void SelfPlay::open_first_turn()
{
    const bool computer = computer_to_move();
    view->ai_turn = view->playing_replay = computer;
    if (computer) {
        calculate_both_fogs_of_war(*game);
        view->turn_facing();
    } else {
        handle_turns_remaining(*game, *view);
    }
    handle_unit_intelligence_reports(*game, *view);
    open_turn_scripts(*game, *view);
    if (!computer) {
        // A person's first side-turn counts from the units as the start left them, like the computer's.
        count.take_stock(*game->campaign);
        stock_taken_at_start = true;
        return;
    }
    play_computer_turn();
    handle_end_turn(*game, *view);
}

bool SelfPlay::open_kept_game()
{
    TurnReading read = read_turn_file(file_system::game_path(settings.opened_game));
    if (!read.turn) {
        note_failure("the kept game was refused: " + read.refusal);
        return false;
    }
    if (read.turn->options->ai != (settings.mode == SelfPlaySettings::Mode::computer)) {
        note_failure("the kept game is not one of the settings' mode");
        return false;
    }
    // The game as the next side's turn begins: the random numbers as the stored game's, then the turn's start
    // as the end of the turn before goes on to it.
    PlayRecord record;
    std::unique_ptr<Game> opened = game_of_saved_game(*read.turn, std::move(read.turn->campaign), record,
                                                      support.program_folder(), settings.all_sides_computer());
    take_up(std::move(opened), std::move(record));
    rebuild_opened_game(*game);
    game->rnd.set_seed(reseed(settings.seed, settings.opened_after));
    count.take_stock(*game->campaign);
    stock_taken_at_start = true;
    const bool computer = computer_to_move();
    view->ai_turn = view->playing_replay = computer;
    if (!computer) {
        hand_over(TurnHandOver::person_turn);
        return true;
    }
    start_computer_turn(*game, *view);
    play_computer_turn();
    handle_end_turn(*game, *view);
    return true;
}

void SelfPlay::play_computer_turn()
{
    // A new game's first turn: the units as the start left them (it takes the neutral countries' units off
    // the map after the options).
    if (!stock_taken_at_start) count.take_stock(*game->campaign);
    stock_taken_at_start = true;
    count.computer_turn_begins(*game->campaign);
    view->play_computer_turn_unwatched();
    summary.side_turns.push_back(count.side_turn_line(*game->campaign));
    const SideTurn& turn = summary.side_turns.back();
    if (after_side_turn) after_side_turn(*this, turn);
    const Campaign& campaign = *game->campaign;
    if (!campaign.game_over && campaign.date > campaign.end_date) summary.past_end_date = true;
    if (limit_reached(turn) || summary.past_end_date) stop_after_side_turn();
    count.take_stock(campaign);
}

bool SelfPlay::limit_reached(const SideTurn& turn) const
{
    return settings.side_turn_limit > 0 && turn.number >= settings.side_turn_limit;
}

void SelfPlay::stop_after_side_turn()
{
    // The side that moves next is a person's: the game's loop hands the turn over and returns.
    view->all_sides_computer = false;
    game->set_debug_ai(false);
    game->options->set_axis_ai(game->campaign->axis_turn);
}

void SelfPlay::hand_over(TurnHandOver next)
{
    switch (next) {
    case TurnHandOver::person_turn:
        // The person's turn opens as the play mode opens it: the autosave first, at one screen the side's
        // password.
        // By e-mail the turn goes to the other player, whose program opens it.
        if (game->options->email) {
            send_email_turn();
            return;
        }
        store_autosave();
        if (game->options->hotseat && !side_gives_password(*game->options, game->campaign->axis_turn, *view)) {
            note_failure("the side to move did not give its password");
            return;
        }
        start_person_turn(*game, *view);
        return;
    case TurnHandOver::decided_game:
        // The decided game is kept as the last autosave: loaded by its name, it shows its outcome.
        // By e-mail the last turn goes to the other player like every turn, the outcome with it: the war's end
        // is the rules object's, so it is noted before the other side's game takes its place.
        if (game->options->email) {
            count.note_war_end(*game);
            send_email_turn();
            return;
        }
        store_autosave();
        return;
    case TurnHandOver::network_turn: note_failure("a network game is not played on the rules alone"); return;
    case TurnHandOver::computer_turn: play_computer_turn(); return;
    }
}

void SelfPlay::count_strike(const MapPosition& attacker, const MapPosition& defender,
                            const std::function<void()>& resolve)
{
    count.strike(*game->campaign, attacker, defender, resolve);
}

void SelfPlay::on_phase(std::string_view routine)
{
    // The last step of passing the turn: the game as the next side's turn begins, as its autosave has it.
    if (settings.store_folder.empty() || routine != "reset_war_map_surface" || game->campaign->game_over) return;
    const int32_t after = settings.opened_after + int32_t(summary.side_turns.size());
    try {
        store_saved_game_file(file_system::game_path(settings.store_folder),
                              "side-turn " + std::to_string(after) + ".sav", *saved_game());
    } catch (const std::exception& failure) {
        note_failure("the game after side-turn " + std::to_string(after) + " was not kept: " + failure.what());
    }
    game->rnd.set_seed(reseed(settings.seed, after));
    count.take_stock(*game->campaign);
}

void SelfPlay::play_people_turns()
{
    while (summary.failures.empty()) {
        if (email_turn_sent && !open_sent_email_turn()) break;
        const Campaign& campaign = *game->campaign;
        // The person ends the turn as it opened.
        if (!count.person_side_turn_ended(campaign)) break;
        if (after_side_turn) after_side_turn(*this, summary.side_turns.back());
        // Against the computer its turn after the last side-turn is not played.
        if (limit_reached(summary.side_turns.back())) stop_after_side_turn();
        count.take_stock(campaign);
        handle_end_turn(*game, *view);
    }
}

void SelfPlay::note_end()
{
    if (!game) return;
    summary.game_over = game->campaign->game_over;
    summary.end_date = iso_date(game->campaign->date);
    count.note_war_end(*game);
    count.note_last_state(*game->campaign);
    summary.victory_summary.assign(view->victory_texts.begin(), view->victory_texts.end());
}

SelfPlaySummary play_whole_game(const SelfPlaySettings& settings, AfterSideTurn after_side_turn)
{
    const Clock::time_point start = Clock::now();
    SelfPlaySummary summary;
    PlayFolder folder(settings.data_folder);
    clock::ScopedTestClock test_clock;
    {
        SelfPlay play(folder.game_path(), settings);
        watch_error_log([&play](const std::string& line) {
            std::fprintf(stderr, "autoplay: %s\n", line.c_str());
            play.note_failure(line);
        });
        play.after_side_turn = std::move(after_side_turn);
        if (play.start_up()) {
            const bool started = settings.opened_game.empty() ? play.start_new_game() : play.open_kept_game();
            // Against the computer on every side the game is played to its end as it starts; with a person's side
            // turn by turn.
            if (started && !settings.all_sides_computer()) play.play_people_turns();
            play.note_end();
        }
        watch_error_log({});
        summary = std::move(play.summary);
    }
    summary.seconds = seconds_since(start);
    return summary;
}

namespace {

// The game stored after the side-turn, in the folder of kept games.
std::filesystem::path kept_game(const std::filesystem::path& folder, int32_t side_turn)
{
    return folder / ("side-turn " + std::to_string(side_turn) + ".sav");
}

// The first places where two kept games differ; none when both read back alike.
std::vector<std::string> kept_game_differences(const std::filesystem::path& first, const std::filesystem::path& second)
{
    const TurnReading a = read_turn_file(file_system::game_path(first));
    const TurnReading b = read_turn_file(file_system::game_path(second));
    if (!a.turn || !b.turn) return {"a kept game was refused: " + a.refusal + b.refusal};
    a.turn->date_stamp = b.turn->date_stamp;
    // The campaign first: what the rules play on.
    std::vector<std::string> places = graph_differences(*a.turn->campaign, *b.turn->campaign, 8);
    return places.empty() ? graph_differences(*a.turn, *b.turn, 8) : places;
}

// Makes a folder of the kept games; throws std::runtime_error naming it and the reason, as a play folder does.
void make_kept_folder(const std::filesystem::path& folder)
{
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    if (failure)
        throw std::runtime_error("the folder of the kept games " + folder.string() +
                                 " cannot be made: " + failure.message());
}

} // namespace

std::vector<std::string> reload_differences(const SelfPlaySettings& settings, int32_t side_turns_after, int32_t every)
{
    const std::filesystem::path kept =
        temporary_folder() / ("qvk_autoplay_kept_" + std::to_string(getpid()) + "_" + std::to_string(settings.seed));
    std::filesystem::remove_all(kept);
    make_kept_folder(kept / "whole");
    SelfPlaySettings storing = settings;
    storing.store_folder = kept / "whole";
    const SelfPlaySummary whole = play_whole_game(storing);
    const int32_t played = int32_t(whole.side_turns.size());
    std::vector<std::string> differences;
    for (const std::string& failure : whole.failures) differences.push_back("the whole game logged " + failure);
    std::map<int32_t, std::string> lines;
    for (const SideTurn& turn : whole.side_turns) lines[turn.number] = turn.line();
    for (int32_t after = every; after < played; after += every) {
        const std::string stored = "stored after side-turn " + std::to_string(after) + ": ";
        SelfPlaySettings opening = settings;
        opening.opened_game = kept_game(storing.store_folder, after);
        opening.opened_after = after;
        opening.side_turn_limit = std::min(after + side_turns_after, played);
        opening.store_folder = kept / std::to_string(after);
        if (!std::filesystem::exists(opening.opened_game)) {
            differences.push_back(stored + "not kept");
            continue;
        }
        make_kept_folder(opening.store_folder);
        const SelfPlaySummary reopened = play_whole_game(opening);
        if (!reopened.failures.empty()) {
            differences.push_back(stored + "logged " + reopened.failures.front());
            continue;
        }
        const size_t expected = size_t(opening.side_turn_limit - after);
        if (reopened.side_turns.size() != expected) {
            differences.push_back(stored + std::to_string(reopened.side_turns.size()) + " side-turns played on, not " +
                                  std::to_string(expected));
            continue;
        }
        // The games kept on the way, side-turn by side-turn, then the lines.
        std::string first_difference;
        for (int32_t side_turn = after + 1; side_turn < opening.side_turn_limit && first_difference.empty();
             ++side_turn) {
            const std::vector<std::string> places = kept_game_differences(kept_game(storing.store_folder, side_turn),
                                                                          kept_game(opening.store_folder, side_turn));
            if (places.empty()) continue;
            first_difference = "the game kept after side-turn " + std::to_string(side_turn) + " differs:";
            for (const std::string& place : places) first_difference += " " + place + ";";
        }
        const auto differing = std::ranges::find_if(
            reopened.side_turns, [&](const SideTurn& turn) { return turn.line() != lines[turn.number]; });
        if (!first_difference.empty()) {
            differences.push_back(stored + first_difference);
        } else if (differing != reopened.side_turns.end()) {
            differences.push_back(stored + "played \"" + lines[differing->number] + "\", read back \"" +
                                  differing->line() + "\"");
        } else if (opening.side_turn_limit == played &&
                   (reopened.game_over != whole.game_over || reopened.winner != whole.winner ||
                    reopened.end_date != whole.end_date)) {
            differences.push_back(stored + "the war ended on " + whole.end_date + " won by " + whole.winner +
                                  ", read back on " + reopened.end_date + " won by " + reopened.winner);
        }
        std::filesystem::remove_all(opening.store_folder);
    }
    std::filesystem::remove_all(kept);
    return differences;
}

} // namespace qvk::autoplay
