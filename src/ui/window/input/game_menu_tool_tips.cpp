// The game menu's tool tips: one control for the window's life, holding a tool for each button on show.
#include "window/game_window.h"

namespace qvk {

void GameWindow::update_game_menu_tool_tips()
{
    // The control is made once and refilled: making one at every page change left the old ones behind.
    if (!tool_tip) tool_tip = std::make_unique<ToolTip>(*this);
    tool_tip->remove_all_tools();
    ToolInfo* infos[8] = {&tool_info_1, &tool_info_2, &tool_info_3, &tool_info_4,
                          &tool_info_5, &tool_info_6, &tool_info_7, &tool_info_8};
    for (ToolInfo* info : infos) *info = ToolInfo{};
    tool_tip->activate(tool_tips);
    if (!tool_tips) return;
    const std::vector<Rect> rects = game_menu_buttons_rect_array();
    for (int32_t position = 1; position <= 8; ++position) {
        const int32_t n = game_menu_buttons_offset * 8 + position;
        const std::string key = game_menu_button_help_key(n);
        if (key.empty()) continue;
        *infos[position - 1] = ToolInfo{rects[n], localized_text(key)};
        tool_tip->add_tool(rects[n], infos[position - 1]->text);
    }
}

} // namespace qvk
