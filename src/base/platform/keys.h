// Key codes and mouse-key flags as the game compares them: the values of the Windows virtual-key codes,
// the mouse message key flags and the WM_CHAR control characters, defined here for our own layer.
#pragma once

namespace qvk {

struct VirtualKey {
    static constexpr int left_button = 1;
    static constexpr int right_button = 2;
    static constexpr int middle_button = 4;
    static constexpr int backspace = 8;
    static constexpr int tab = 9;
    static constexpr int enter = 13;
    static constexpr int shift = 16;
    static constexpr int control = 17;
    static constexpr int alt = 18;
    static constexpr int pause = 19;
    static constexpr int caps_lock = 20;
    static constexpr int escape = 27;
    static constexpr int space = 32;
    static constexpr int page_up = 33;
    static constexpr int page_down = 34;
    static constexpr int end = 35;
    static constexpr int home = 36;
    static constexpr int left = 37;
    static constexpr int up = 38;
    static constexpr int right = 39;
    static constexpr int down = 40;
    static constexpr int insert = 45;
    static constexpr int del = 46;
    static constexpr int digit_0 = 48;  // '0' .. '9' are 48 .. 57
    static constexpr int letter_a = 65; // 'A' .. 'Z' are 65 .. 90, whatever the shift state
    static constexpr int f1 = 112;      // F1 .. F12 are 112 .. 123
    static constexpr int f2 = 113;
    static constexpr int f3 = 114;
    static constexpr int f4 = 115;
    static constexpr int left_shift = 160;
    static constexpr int right_shift = 161;
    static constexpr int left_control = 162;
    static constexpr int right_control = 163;
    static constexpr int left_alt = 164;
    static constexpr int right_alt = 165;
};

// The key flags that mouse handlers receive.
struct MouseKeys {
    static constexpr int left_button = 0x01;
    static constexpr int right_button = 0x02;
    static constexpr int shift = 0x04;
    static constexpr int control = 0x08;
    static constexpr int middle_button = 0x10;
};

// Character codes of the character handler: Ctrl+A .. Ctrl+Z arrive as 1 .. 26.
struct CharacterCode {
    static constexpr int backspace = 8;
    static constexpr int tab = 9;    // also Ctrl+I
    static constexpr int enter = 13; // also Ctrl+M
    static constexpr int escape = 27;
    static constexpr int control_letter(char upper_case_letter) { return upper_case_letter - 'A' + 1; }
};

// The hit code of the set-cursor handler for the client area.
constexpr int hit_client = 1;

// Standard dialog commands and results.
struct DialogResult {
    static constexpr int ok = 1;
    static constexpr int cancel = 2;
    static constexpr int yes = 6;
    static constexpr int no = 7;
};

} // namespace qvk
