#include "self_play.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <numeric>
#include <set>
#include <sstream>
#include <utility>

#include "ai/calculations/ai_position_calculations.h"
#include "dialogs/setup/options_dialog.h"
#include "graph_differences.h"
#include "model/campaign.h"
#include "model/campaign_check.h"
#include "model/country.h"
#include "model/diplomacy.h"
#include "model/research.h"
#include "model/resource.h"
#include "model/saved_game.h"
#include "model/tile.h"
#include "model/transport.h"
#include "model/turn_file.h"
#include "model/unit.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/message_box.h"
#include "platform/window_system.h"
#include "rules/engine/saved_game_entries.h"
#include "rules/engine/saved_game_folders.h"
#include "rules/game.h"
#include "shipped_settings.h"
#include "support/country_ids.h"
#include "support/error_log.h"
#include "support/options.h"
#include "support/political_alignments.h"
#include "support/storage.h"
#include "support/support_files.h"
#include "support/text_directory_file_support.h"
#include "window/input/menu_command_ids.h"

namespace qvk::autoplay {

namespace {

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// The diplomacy chits a major power has placed, by target country.
std::vector<int32_t> placed_chits(const Country& country)
{
    std::vector<int32_t> chits;
    for (int32_t id = 1; id <= CountryIdConstants::highest_id; ++id)
        chits.push_back(country.diplomacy->chit_array.valid_index(id) ? country.diplomacy->chit_array.item(id) : 0);
    return chits;
}

// The side of an alignment in a SidePair: 0 the Axis, 1 the Allies; -1 for the neutrals.
int side_of(Alignment alignment)
{
    return alignment == PoliticalAlignmentConstants::axis     ? 0
           : alignment == PoliticalAlignmentConstants::allied ? 1
                                                              : -1;
}

// The side (0 Axis, 1 Allies, 2 neutral) of the country that controls a tile, when it is at war.
int holding_side(const Campaign& campaign, const MapPosition& at)
{
    const int32_t id = campaign.tile_map.item(at.x, at.y)->control_id;
    const auto& country = campaign.country_array.valid_index(id) ? campaign.country_array.item(id) : nullptr;
    const int side = country && country->is_at_war() ? side_of(country->alignment) : -1;
    return side < 0 ? 2 : side;
}

std::optional<MapPosition> city_named(const Campaign& campaign, std::string_view name)
{
    for (int32_t x = 0; x < campaign.resource_map.width(); ++x)
        for (int32_t y = 0; y < campaign.resource_map.height(); ++y)
            if (const Resource* resource = campaign.resource_map.item(x, y).get(); resource && resource->name == name)
                return MapPosition(x, y);
    return std::nullopt;
}

// The game's program folder for one self-played game, a fresh temporary folder: the data folder's folders of
// support files and of campaigns linked into it, its texts copied, and the settings file as the game ships
// it, with sound effects off (nobody listens). What the game writes there (settings, saved games, error
// files) never reaches the data folder, and what the data folder holds of an earlier game (its settings,
// its saved games and autosave) plays no part: every data folder plays the same game.
class PlayFolder {
public:
    explicit PlayFolder(const std::filesystem::path& data)
    {
        static int count = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("qvk_autoplay_" + std::to_string(getpid()) + "_" + std::to_string(++count));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
        const std::filesystem::path from = std::filesystem::absolute(data);
        std::filesystem::copy_file(from / "localization.txt", path_ / "localization.txt");
        std::set<std::string> folders = {
            file_key_text("#CAMPAIGNS=", file_system::game_path(from / "localization.txt")).value_or("Campaigns")};
        for (const std::string& file : ApplicationSupportFileInfo::application_support_files())
            if (const size_t separator = file.find('\\'); separator != std::string::npos)
                folders.insert(file.substr(0, separator));
        for (const std::string& folder : folders)
            if (std::filesystem::exists(from / folder))
                std::filesystem::create_directory_symlink(from / folder, path_ / folder);
        std::istringstream in(shipped_settings);
        std::ostringstream settings;
        for (std::string line; std::getline(in, line);)
            settings << (line.rfind("#SOUND_EFFECTS=", 0) == 0 ? "#SOUND_EFFECTS= 0" : line) << "\n";
        std::ofstream(path_ / "qvk.ini") << settings.str();
    }
    ~PlayFolder() { std::filesystem::remove_all(path_); }
    PlayFolder(const PlayFolder&) = delete;
    PlayFolder& operator=(const PlayFolder&) = delete;

    std::string game_path() const { return file_system::game_path(path_) + "\\"; }

private:
    std::filesystem::path path_;
};

} // namespace

std::string pair_text(const SidePair& pair) { return std::to_string(pair[0]) + "/" + std::to_string(pair[1]); }

uint32_t reseed(uint32_t seed, int32_t side_turn) { return seed * 1000003u + uint32_t(side_turn) * 7919u; }

std::string iso_date(const Date& date)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year(), date.month(), date.day());
    return text;
}

StandingUnits standing_units(const Campaign& campaign)
{
    StandingUnits units;
    for (int32_t x = 0; x < campaign.unit_map.width(); ++x)
        for (int32_t y = 0; y < campaign.unit_map.height(); ++y)
            if (const std::shared_ptr<Unit>& unit = campaign.unit_map.item(x, y)) {
                const auto* transport = dynamic_cast<const Transport*>(unit.get());
                units[unit.get()] = {unit, MapPosition(x, y), transport != nullptr};
                if (transport && transport->unit)
                    units[transport->unit.get()] = {transport->unit, MapPosition(x, y), false};
            }
    return units;
}

std::string SideTurn::line() const
{
    std::ostringstream text;
    text << "side-turn " << number << " " << date << " " << (axis ? "Axis" : "Allies") << " towns " << pair_text(towns)
         << " mpp " << pair_text(mpp) << " research " << pair_text(research) << " areas " << pair_text(research_areas)
         << " moved " << moved << " strikes " << strikes << " bought " << bought << " lost " << lost << " wars "
         << wars_begun << " chits " << chits;
    if (!declared.empty()) {
        text << " declared";
        for (const int32_t id : declared) text << " " << id;
    }
    return text.str();
}

double SelfPlaySummary::mean_side_turn_seconds() const
{
    if (side_turns.empty()) return 0.0;
    return std::accumulate(side_turns.begin(), side_turns.end(), 0.0,
                           [](double sum, const SideTurn& turn) { return sum + turn.seconds; }) /
           double(side_turns.size());
}

double SelfPlaySummary::max_side_turn_seconds() const
{
    double longest = 0.0;
    for (const SideTurn& turn : side_turns) longest = std::max(longest, turn.seconds);
    return longest;
}

std::vector<std::string> SelfPlaySummary::lines() const
{
    char times[96];
    std::snprintf(times, sizeof times, "side-turn-seconds mean %.3f max %.3f", mean_side_turn_seconds(),
                  max_side_turn_seconds());
    char whole[48];
    std::snprintf(whole, sizeof whole, "game-seconds %.1f", seconds);
    std::vector<std::string> out = {"side-turns " + std::to_string(side_turns.size()),
                                    std::string("game-over ") + (game_over ? "yes" : "no"),
                                    "end-date " + end_date,
                                    "winner " + winner + (stalemate ? ", stalemate" : ""),
                                    std::string("past-end-date ") + (past_end_date ? "yes" : "no"),
                                    "failures " + std::to_string(failures.size()),
                                    times,
                                    whole};
    for (const std::string& text : victory_summary) out.push_back("victory " + text);
    for (const std::string& failure : failures) out.push_back("failure " + failure);
    return out;
}

SelfPlayWindow::SelfPlayWindow(std::string program_folder, const SelfPlaySettings& settings_)
    : MainWindow(std::move(program_folder)), settings(settings_), reseed_when_shown(!settings_.opened_game.empty())
{}

MainWindow::CampaignChoice SelfPlayWindow::select_campaign()
{
    CampaignChoice choice;
    choice.campaign =
        checked_campaign(retrieve_stored_object(program_folder() + "Campaigns\\" + settings.campaign + ".cgn"));
    choice.last_path = program_folder() + "Campaigns\\_" + settings.campaign + "\\";
    choice.result_id = choice.campaign ? 1 : 2;
    if (!choice.campaign) summary.failures.push_back("no campaign " + settings.campaign + " in the data folder");
    return choice;
}

// With debug_ai the computer plays both sides, whichever is chosen.
bool SelfPlayWindow::run_choose_side_dialog()
{
    game->options->set_axis_ai(false);
    return true;
}

int32_t SelfPlayWindow::run_options_dialog()
{
    // The options as the settings file has them; the game's random numbers from the chosen seed on.
    game->rnd.set_seed(settings.seed);
    take_stock();
    return OptionsDialog::accepted;
}

int32_t SelfPlayWindow::show_question_message(const std::string&, const std::string&, const std::string&,
                                              const std::string&)
{
    return 6;
}

int32_t SelfPlayWindow::show_decision_message(const std::string&, const std::vector<std::string>&,
                                              const std::vector<std::string>&)
{
    return 6;
}

void SelfPlayWindow::show_information_message(const std::string&, const std::string&, const std::string&,
                                              const std::string&)
{}

std::shared_ptr<Unit> SelfPlayWindow::run_new_units_dialog() { return nullptr; }

void SelfPlayWindow::show_splash_victory_summary(int32_t, const LinkedList<std::string>& texts)
{
    summary.victory_summary.assign(texts.begin(), texts.end());
    // By e-mail the game that decided the war is closed as its turn is sent: its end is kept now.
    note_war_end();
}

void SelfPlayWindow::note_war_end()
{
    if (!game || !game->war_end.decided()) return;
    const WarEnd& end = game->war_end;
    summary.stalemate = end.outcome == WarEnd::Outcome::stalemate;
    summary.winner = end.outcome != WarEnd::Outcome::victory           ? "none"
                     : end.winner == PoliticalAlignmentConstants::axis ? "Axis"
                                                                       : "Allies";
}

void SelfPlayWindow::note_last_state()
{
    const Campaign& campaign = *game->campaign;
    const int32_t last = settings.opened_after + int32_t(summary.side_turns.size());
    summary.idle_units = {};
    for (const auto& [unit, standing] : standing_units(campaign)) {
        const auto moved = last_moved.find(unit);
        if (standing.transport || moved == last_moved.end() || last - moved->second < idle_side_turns) continue;
        const auto& country = campaign.country_array.item(unit->country_id);
        if (const int side = country ? side_of(country->alignment) : -1; side >= 0) ++summary.idle_units[size_t(side)];
    }
    summary.axis_minors.clear();
    for (int32_t id = CountryIdConstants::first_minor; id <= CountryIdConstants::last_minor; ++id) {
        const auto& country = campaign.country_array.valid_index(id) ? campaign.country_array.item(id) : nullptr;
        if (country && country->alignment == PoliticalAlignmentConstants::axis && country->is_at_war())
            summary.axis_minors.push_back(id);
    }
}

MultiplayerChoice::Choice SelfPlayWindow::run_multiplayer_dialog()
{
    if (multiplayer_menus++ > 0) return MultiplayerChoice::continue_game;
    return settings.mode == SelfPlaySettings::Mode::email ? MultiplayerChoice::email : MultiplayerChoice::hotseat;
}

std::optional<std::string> SelfPlayWindow::run_saved_game_dialog(std::vector<SavedGameEntry> entries)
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

std::optional<std::string> SelfPlayWindow::ask_for_text(const std::string& title, const std::string&, bool,
                                                        const std::string& warning, const std::string&)
{
    if (!warning.empty()) summary.failures.push_back(title + ": " + warning);
    return title;
}

void SelfPlayWindow::play_people_game()
{
    on_menu_command(MenuCommandIds::multiplayer);
    while (summary.failures.empty()) {
        if (!game || !initialized) {
            // By e-mail: the turn went into the e-mail folder; the other side opens it.
            const size_t opened = opened_turns.size();
            on_menu_command(MenuCommandIds::multiplayer);
            if (opened_turns.size() == opened || !game || !initialized) {
                summary.failures.push_back("no turn was opened from the e-mail folder");
                break;
            }
            // The opened turn's units are objects of their own.
            last_moved.clear();
            take_stock();
        }
        const Campaign& campaign = *game->campaign;
        if (campaign.game_over) break;
        if (settings.side_turn_limit > 0 && int32_t(summary.side_turns.size()) >= settings.side_turn_limit) break;
        if (campaign.date > campaign.end_date) {
            summary.past_end_date = true;
            break;
        }
        // The person ends the turn as it opened.
        summary.side_turns.push_back(side_turn_line());
        if (after_side_turn) after_side_turn(*this, summary.side_turns.back());
        take_stock();
        on_menu_command(MenuCommandIds::end_turn);
    }
}

void SelfPlayWindow::on_end_of_turn_phase(std::string_view routine)
{
    // The last step of passing the turn: the game as the next side's turn begins, as its autosave has it.
    if (settings.store_folder.empty() || routine != "reset_war_map_surface" || game->campaign->game_over) return;
    const int32_t after = settings.opened_after + int32_t(summary.side_turns.size());
    store_autosave();
    const TextOfKey text = text_of_key();
    std::filesystem::copy_file(file_system::native_path(play_mode_folder() + "\\" + autosave_file_name(text)),
                               settings.store_folder / ("side-turn " + std::to_string(after) + ".sav"),
                               std::filesystem::copy_options::overwrite_existing);
    game->rnd.set_seed(reseed(settings.seed, after));
    take_stock();
}

void SelfPlayWindow::draw_map_layers_on_map_surface()
{
    // The opened game on the screen, before anything of its turn: its random numbers as the stored game's.
    if (!reseed_when_shown || !game) return;
    reseed_when_shown = false;
    game->rnd.set_seed(reseed(settings.seed, settings.opened_after));
    take_stock();
}

void SelfPlayWindow::wait_milliseconds(int32_t milliseconds)
{
    if (milliseconds > 0) clock::advance(uint32_t(milliseconds));
}

namespace {

// What a strike may change on a tile: the unit there (a transport's cargo) and its strength, or the strength of
// the resource when no unit stands there.
struct StruckPlace {
    std::shared_ptr<const Unit> unit;
    int32_t strength = 0;

    bool operator==(const StruckPlace&) const = default;
};

StruckPlace struck_place(const Campaign& campaign, const MapPosition& at)
{
    std::shared_ptr<const Unit> unit = campaign.unit_map.item(at.x, at.y);
    if (const auto* transport = dynamic_cast<const Transport*>(unit.get()); transport && transport->unit)
        unit = transport->unit;
    if (unit) return {unit, unit->strength};
    const auto& resource = campaign.resource_map.item(at.x, at.y);
    return {nullptr, resource ? resource->strength : 0};
}

} // namespace

void SelfPlayWindow::combat_strike(const MapPosition& attacker, const MapPosition& defender, const CombatFlags& flags)
{
    ++strikes;
    const Campaign& campaign = *game->campaign;
    const StruckPlace striking = struck_place(campaign, attacker), struck = struck_place(campaign, defender);
    MainWindow::combat_strike(attacker, defender, flags);
    if (!striking.unit) return;
    const auto& country = campaign.country_array.item(striking.unit->country_id);
    const int side = country ? side_of(country->alignment) : -1;
    if (side < 0) return;
    ++summary.strikes[size_t(side)];
    if (struck_place(campaign, attacker) == striking && struck_place(campaign, defender) == struck)
        ++summary.futile_strikes[size_t(side)];
}

void SelfPlayWindow::animate_and_handle_artificial_intelligence()
{
    // A new game's first turn: the units as the start left them (it takes the neutral countries' units off
    // the map after the options).
    if (!stock_taken_at_start && settings.opened_game.empty() && summary.side_turns.empty()) take_stock();
    stock_taken_at_start = true;
    {
        const Campaign& campaign = *game->campaign;
        at_war_before_turn.clear();
        chits_before_turn.clear();
        for (int32_t id = campaign.country_array.lower(); id <= campaign.country_array.upper(); ++id) {
            const auto& country = campaign.country_array.item(id);
            if (!country) continue;
            at_war_before_turn[id] = country->activation == Country::at_war;
            if (is_major_country_id(id) && country->diplomacy) chits_before_turn[id] = placed_chits(*country);
        }
    }
    MainWindow::animate_and_handle_artificial_intelligence();
    summary.side_turns.push_back(side_turn_line());
    const SideTurn& turn = summary.side_turns.back();
    if (after_side_turn) after_side_turn(*this, turn);
    const Campaign& campaign = *game->campaign;
    if (!campaign.game_over && campaign.date > campaign.end_date) summary.past_end_date = true;
    if ((settings.side_turn_limit > 0 && turn.number >= settings.side_turn_limit) || summary.past_end_date) {
        // The side that moves next is a person's: the game's loop hands the turn over and returns.
        debug_ai = false;
        game->set_debug_ai(false);
        game->options->set_axis_ai(game->campaign->axis_turn);
    }
    take_stock();
}

void SelfPlayWindow::take_stock()
{
    const Campaign& campaign = *game->campaign;
    last_units = standing_units(campaign);
    last_at_war.clear();
    for (int32_t id = campaign.country_array.lower(); id <= campaign.country_array.upper(); ++id)
        if (const auto& country = campaign.country_array.item(id))
            last_at_war[id] = country->activation == Country::at_war;
    strikes = 0;
    side_turn_start = Clock::now();
    if (!cities_looked_for) {
        cities_looked_for = true;
        for (const std::string_view name : watched_cities)
            if (const std::optional<MapPosition> at = city_named(campaign, name))
                cities.push_back({std::string(name), *at, -1});
        follow_cities("");
    }
}

void SelfPlayWindow::follow_cities(const std::string& date)
{
    static constexpr std::array<const char*, 3> names = {"Axis", "Allies", "neutral"};
    // A city changes hands when another country takes control of it: not when its own country enters the war.
    for (WatchedCity& city : cities) {
        const int32_t controller = game->campaign->tile_map.item(city.at.x, city.at.y)->control_id;
        if (city.controller >= 0 && controller != city.controller)
            summary.hand_overs[city.name].push_back({date, names[size_t(holding_side(*game->campaign, city.at))]});
        city.controller = controller;
    }
}

SideTurn SelfPlayWindow::side_turn_line()
{
    const Campaign& campaign = *game->campaign;
    SideTurn turn;
    turn.number = settings.opened_after + int32_t(summary.side_turns.size()) + 1;
    turn.date = iso_date(campaign.date);
    turn.axis = campaign.axis_turn;
    turn.strikes = strikes;
    turn.seconds = seconds_since(side_turn_start);

    for (int32_t x = 0; x < campaign.resource_map.width(); ++x)
        for (int32_t y = 0; y < campaign.resource_map.height(); ++y) {
            const Resource* resource = campaign.resource_map.item(x, y).get();
            const Tile* tile = campaign.tile_map.item(x, y).get();
            if (!resource || !tile || !is_city_resource_kind(resource->id)) continue;
            if (const int side = holding_side(campaign, MapPosition(x, y)); side < 2) ++turn.towns[size_t(side)];
        }
    std::array<std::set<int32_t>, 2> areas;
    const int moving_side =
        side_of(campaign.axis_turn ? PoliticalAlignmentConstants::axis : PoliticalAlignmentConstants::allied);
    for (int32_t id = campaign.country_array.lower(); id <= campaign.country_array.upper(); ++id) {
        const auto& country = campaign.country_array.item(id);
        const int side = country ? side_of(country->alignment) : -1;
        if (side < 0) continue;
        // A country that only leans to a side, or has fallen, spends nothing of the side's.
        if (country->is_at_war() && !country->surrendered) turn.mpp[size_t(side)] += country->mpp;
        if (is_major_country_id(id) && country->research) {
            const Array<int>& levels = country->research->level_array;
            for (int32_t area = levels.lower(); area <= levels.upper(); ++area) {
                turn.research[size_t(side)] += levels.item(area);
                if (levels.item(area) > 0) areas[size_t(side)].insert(area);
            }
        }
        if (is_major_country_id(id) && side == moving_side && country->diplomacy && chits_before_turn.contains(id)) {
            const std::vector<int32_t> now = placed_chits(*country), &before = chits_before_turn[id];
            for (size_t target = 0; target < now.size() && target < before.size(); ++target)
                turn.chits += std::max(0, now[target] - before[target]);
        }
        const bool at_war = country->activation == Country::at_war;
        if (at_war && !last_at_war[id]) ++turn.wars_begun;
        if (at_war && at_war_before_turn.contains(id) && !at_war_before_turn[id]) turn.declared.push_back(id);
    }
    for (size_t side = 0; side < 2; ++side) turn.research_areas[side] = int32_t(areas[side].size());

    // Units by identity: where they stand now against where they stood; a transport comes and goes with
    // every embarking and landing, so only its cargo is counted.
    const StandingUnits now = standing_units(campaign);
    for (const auto& [unit, standing] : now) {
        const auto before = last_units.find(unit);
        if (before == last_units.end()) {
            if (!standing.transport) ++turn.bought;
            last_moved[unit] = turn.number;
        } else if (!(before->second.at == standing.at)) {
            ++turn.moved;
            last_moved[unit] = turn.number;
        } else {
            last_moved.try_emplace(unit, turn.number - 1);
        }
    }
    for (const auto& [unit, standing] : last_units)
        if (!now.contains(unit)) {
            if (!standing.transport) ++turn.lost;
            last_moved.erase(unit);
        }
    follow_cities(turn.date);
    return turn;
}

SelfPlaySummary play_whole_game(const SelfPlaySettings& settings,
                                std::function<void(SelfPlayWindow&, const SideTurn&)> after_side_turn)
{
    const Clock::time_point start = Clock::now();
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
        SelfPlayWindow window(folder.game_path(), settings);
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
            window.debug_ai = settings.mode == SelfPlaySettings::Mode::computer;
            if (!window.debug_ai) {
                window.play_people_game();
            } else if (!settings.opened_game.empty()) {
                // A kept game as the autosave of a game against the computer, taken up again from the main
                // menu as the last game.
                const TextOfKey text = window.text_of_key();
                const std::filesystem::path folder =
                    file_system::native_path(window.program_folder() + save_folders(text, false).front());
                std::filesystem::create_directories(folder);
                std::filesystem::copy_file(settings.opened_game, folder / autosave_file_name(text),
                                           std::filesystem::copy_options::overwrite_existing);
                window.on_menu_command(MenuCommandIds::continue_last_game);
            } else {
                // The main menu's first button: a new game against the computer, played to its end inside it.
                const Rect button = window.main_menu_button_rectangle(1);
                window.on_left_button_down(0, button.left + 10, button.top + 10);
                window.on_left_button_up(0, button.left + 10, button.top + 10);
            }
            if (window.game) {
                window.summary.game_over = window.game->campaign->game_over;
                window.summary.end_date = iso_date(window.game->campaign->date);
                window.note_war_end();
                window.note_last_state();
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

} // namespace

std::vector<std::string> reload_differences(const SelfPlaySettings& settings, int32_t side_turns_after, int32_t every)
{
    const std::filesystem::path kept =
        std::filesystem::temp_directory_path() /
        ("qvk_autoplay_kept_" + std::to_string(getpid()) + "_" + std::to_string(settings.seed));
    std::filesystem::remove_all(kept);
    std::filesystem::create_directories(kept / "whole");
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
        std::filesystem::create_directories(opening.store_folder);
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
