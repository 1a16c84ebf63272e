// Input that tests give the program as if the person had pressed keys and moved the mouse: queued as the
// system's own messages, so that they take the same way through the window system.
#include "platform/message_loop.h"

#include "platform/window_system.h"

namespace qvk {

namespace test_input {
namespace {
void queue(MessageKind kind, int x = 0, int y = 0, int code = 0)
{
    WindowSystem::get().post(input_message(kind, x, y, code));
}
} // namespace

void mouse_move(int x, int y) { queue(MessageKind::mouse_move, x, y); }
void left_button_down(int x, int y) { queue(MessageKind::left_button_down, x, y); }
void left_button_up(int x, int y) { queue(MessageKind::left_button_up, x, y); }
void left_button_double_click(int x, int y) { queue(MessageKind::left_button_double_click, x, y); }
void right_button_down(int x, int y)
{
    queue(MessageKind::right_button_down, x, y);
    queue(MessageKind::right_button_up, x, y);
}
void left_click(int x, int y)
{
    left_button_down(x, y);
    left_button_up(x, y);
}
void key_down(int virtual_key) { queue(MessageKind::key_down, 0, 0, virtual_key); }
void key_up(int virtual_key) { queue(MessageKind::key_up, 0, 0, virtual_key); }
void character(int character_code) { queue(MessageKind::char_down, 0, 0, character_code); }
void key_press(int virtual_key, int character_code)
{
    key_down(virtual_key);
    if (character_code) character(character_code);
    key_up(virtual_key);
}
void focus_lost() { queue(MessageKind::focus_lost); }
void focus_gained() { queue(MessageKind::focus_gained); }
} // namespace test_input

} // namespace qvk
