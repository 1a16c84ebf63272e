// A game window whose drawing and dialogs write down what they were asked to do, with the localised texts
// a test gives it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "window/game_window.h"

namespace qvk::testing {

// Every override appends to the one list, so a test can check the order between different kinds of
// drawing as well as what was drawn. The exact wording of each entry matters, since tests compare
// whole strings.
class RecordingWindow : public GameWindow {
public:
    std::vector<std::string> calls;
    // The transparent std::less<> lets window_text look up a string_view without first building a
    // std::string.
    std::map<std::string, std::string, std::less<>> texts;

    // A key with no entry gives an empty string instead of failing, so a test fills in just the
    // texts it cares about.
    std::string window_text(std::string_view key) const override
    {
        auto found = texts.find(key);
        return found == texts.end() ? std::string() : found->second;
    }

    void center_map_on_map_position(const MapPosition& p, bool redraw) override
    {
        calls.push_back("center " + cell(p) + (redraw ? " redraw" : ""));
    }
    void draw_unit_selection_highlight_on_map_surface(const MapPosition& p) override
    {
        calls.push_back("highlight " + cell(p));
    }
    void draw_map_layers_on_map_surface() override { calls.push_back("layers"); }
    void draw_map_to_screen() override { calls.push_back("screen"); }
    void draw_map_on_mini_map_dc() override { calls.push_back("mini map"); }
    void draw_mini_map_to_screen() override { calls.push_back("mini map screen"); }
    // The cell tells this entry from a whole redraw: "mini map 3,4" against plain "mini map".
    void draw_update_mini_map_dc(const MapPosition& p) override { calls.push_back("mini map " + cell(p)); }
    void show_splash_message(int32_t delay, const std::string& message, int32_t country_id) override
    {
        calls.push_back("splash " + std::to_string(delay) + " " + message + " flag " + std::to_string(country_id));
    }

    void show_splash_turn_summary(int32_t delay, const std::string& first, const std::string& second) override
    {
        calls.push_back("turn summary " + std::to_string(delay) + " " + first + " / " + second);
    }
    // The unnamed parameters leave no trace in the entry, so a test cannot check them through
    // calls.
    void show_splash_convoy_mpp_summary(int32_t delay, const Array<int32_t>& old_mpp, const Array<int32_t>& new_mpp,
                                        const Array<LinkedList<int32_t>>& convoys, const std::array<std::vector<int32_t>, 7>&,
                                        const Array<LinkedList<int32_t>>&, const Array<LinkedList<int32_t>>&) override
    {
        std::string line = "convoy summary " + std::to_string(delay);
        // Majors are numbered from 1. One that goes from 10 to 25 MPP with convoys of 5 and 10
        // adds " 10>25+5+10".
        for (int32_t major = 1; major <= 6; ++major) {
            line += " " + std::to_string(old_mpp.item(major)) + ">" + std::to_string(new_mpp.item(major));
            for (int32_t amount : convoys.item(major)) line += "+" + std::to_string(amount);
        }
        calls.push_back(line);
    }
    void play_mpp_collection_sound() override { calls.push_back("mpp sound"); }
    void draw_panels_over_black_map_to_screen() override { calls.push_back("panels over black"); }

    static std::string cell(const MapPosition& p) { return std::to_string(p.x) + "," + std::to_string(p.y); }
};

} // namespace qvk::testing
