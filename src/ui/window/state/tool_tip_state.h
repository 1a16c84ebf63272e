// The tool tips of the game menu and the notification-area icon.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/rect.h"
#include "platform/tool_tip.h"
#include "platform/tray_icon.h"

namespace qvk {

// One tool of the tool-tip control: its rectangle in the client and its text.
struct ToolInfo {
    Rect rect;
    std::string text;
};

struct ToolTipState {
    std::unique_ptr<ToolTip> tool_tip; // one control for the window's life, made when first needed
    ToolInfo tool_info_1;
    ToolInfo tool_info_2;
    ToolInfo tool_info_3;
    ToolInfo tool_info_4;
    ToolInfo tool_info_5;
    ToolInfo tool_info_6;
    ToolInfo tool_info_7;
    ToolInfo tool_info_8;
    std::optional<TrayIcon> tray_icon; // kept as state: no icon is shown
};

} // namespace qvk
