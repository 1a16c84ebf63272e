// A game window whose drawing and dialogs write down what they were asked to do, with the localised texts
// a test gives it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "window/game_window.h"

namespace qvk::testing {

class RecordingWindow : public GameWindow {
public:
    std::vector<std::string> calls;
    std::map<std::string, std::string, std::less<>> texts;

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
    void draw_update_mini_map_dc(const MapPosition& p) override { calls.push_back("mini map " + cell(p)); }
    void show_splash_message(int32_t delay, const std::string& message, int32_t country_id) override
    {
        calls.push_back("splash " + std::to_string(delay) + " " + message + " flag " + std::to_string(country_id));
    }

    static std::string cell(const MapPosition& p) { return std::to_string(p.x) + "," + std::to_string(p.y); }
};

} // namespace qvk::testing
