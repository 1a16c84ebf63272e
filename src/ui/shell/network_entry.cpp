// Hosting and joining a network game from the multiplayer menu. The host gives the port it listens on
// (7343 unless changed), waits for the other player and then chooses the campaign, the side, the turn timer
// and the options as for any new game; the other player gives the host's address (kept in the four address
// settings for the next time) and port, and waits for the game the host chose. A network game kept in the
// network folder is taken up again the same way: one side hosts it, the other joins.
#include <array>
#include <charconv>

#include "model/saved_game.h"
#include "support/draw_text_routines.h"
#include "support/network_messages.h"
#include "support/text_directory_file_support.h"
#include "window/main_window.h"

namespace qvk {

namespace {

constexpr int default_network_port = 7343;

// A whole number in the range, or none.
std::optional<int> number_in(std::string_view text, int lowest, int highest)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < lowest || value > highest)
        return std::nullopt;
    return value;
}

// The four numbers of a dotted address, or none.
std::optional<std::array<int, 4>> address_numbers(const std::string& text)
{
    std::array<int, 4> numbers{};
    size_t at = 0;
    for (size_t i = 0; i < 4; ++i) {
        const size_t dot = i < 3 ? text.find('.', at) : text.size();
        if (dot == std::string::npos) return std::nullopt;
        const std::optional<int> number = number_in(std::string_view(text).substr(at, dot - at), 0, 255);
        if (!number) return std::nullopt;
        numbers[i] = *number;
        at = dot + 1;
    }
    return numbers;
}

} // namespace

std::optional<int> MainWindow::ask_for_network_port(const std::string& title)
{
    for (;;) {
        const std::optional<std::string> typed =
            ask_for_text(title, localized_text("#NETWORK_TEXT_6="), false, "", std::to_string(default_network_port));
        if (!typed) return std::nullopt;
        if (const std::optional<int> port = number_in(*typed, 1, 65535)) return port;
    }
}

void MainWindow::host_network_game()
{
    const std::optional<int> port = ask_for_network_port(localized_text("#NETWORK_SERVER="));
    if (!port || !host_network_game_on_port(*port)) return;
    start_new_game(PlayMode::network);
    if (!game) {
        // The host chose no game after all: the other player is let go.
        send_network_message(TextMessage(terminate_text(profile_name)), soft_grey_font_color, false);
        close_network_connection();
        draw_main_screen_text_to_screen("");
    }
}

void MainWindow::host_kept_network_game(SavedGame& kept)
{
    // The other player joins as for a new game and receives the kept game; each side's kept game names
    // the other side as the one played elsewhere, so this side plays its own side again.
    const std::optional<int> port = ask_for_network_port(localized_text("#NETWORK_SERVER="));
    if (!port || !host_network_game_on_port(*port)) {
        invalidate();
        return;
    }
    open_saved_game(kept);
}

void MainWindow::join_network_game()
{
    std::string kept;
    for (int i = 0; i < 4; ++i)
        kept += (i ? "." : "") + std::to_string(static_cast<int>(setting_value("#IP_" + std::to_string(i) + "=")));
    std::optional<std::array<int, 4>> address;
    while (!address) {
        const std::optional<std::string> typed =
            ask_for_text(localized_text("#NETWORK_CLIENT="), localized_text("#NETWORK_TEXT_4="), false, "", kept);
        if (!typed) return;
        address = address_numbers(*typed);
    }
    const std::optional<int> port = ask_for_network_port(localized_text("#NETWORK_CLIENT="));
    if (!port) return;
    // The address is offered again next time.
    const std::string settings = program_folder() + "qvk.ini";
    std::string host;
    for (int i = 0; i < 4; ++i) {
        const std::string key = "#IP_" + std::to_string(i) + "=";
        replace_in_file(key + " " + std::to_string(static_cast<int>(setting_value(key))),
                        key + " " + std::to_string((*address)[size_t(i)]), settings);
        host += (i ? "." : "") + std::to_string((*address)[size_t(i)]);
    }
    load_settings(settings);
    join_network_game_at(host, *port);
}

} // namespace qvk
