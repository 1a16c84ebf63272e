// Names of the error results of the display and sound calls, as the error log writes them.
//
// The codes are 32-bit result codes compared as exact bit patterns; the names are the interfaces' error
// constants in lower case ("dderr_surfacelost", "dserr_bufferlost"). Each table is built at its first use.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

namespace qvk {

using ErrorNameTable = std::unordered_map<int32_t, std::string>;

const ErrorNameTable& direct_draw_error_names();
const ErrorNameTable& direct_sound_error_names();

// The name written when a table has none for a code.
inline constexpr const char* unspecified_error_name = "Unspecified Errors";

// The table's name for the code, or "Unspecified Errors".
const std::string& error_name(const ErrorNameTable& table, int32_t code);

// Result codes the loggers treat specially.
namespace result_code {
inline constexpr int32_t ok = 0;
inline constexpr int32_t unsupported = static_cast<int32_t>(0x80004001u);
inline constexpr int32_t generic = static_cast<int32_t>(0x80004005u);
inline constexpr int32_t invalid_rect = static_cast<int32_t>(0x88760096u);
inline constexpr int32_t out_of_video_memory = static_cast<int32_t>(0x8876017Cu);
inline constexpr int32_t surface_lost = static_cast<int32_t>(0x887601C2u);
inline constexpr int32_t was_still_drawing = static_cast<int32_t>(0x8876021Cu);
inline constexpr int32_t primary_surface_already_exists = static_cast<int32_t>(0x88760234u);
inline constexpr int32_t cant_create_dc = static_cast<int32_t>(0x88760249u);
inline constexpr int32_t buffer_lost = static_cast<int32_t>(0x88780096u);
} // namespace result_code

// The display failures after which the game cannot go on.
bool is_fatal_direct_draw_code(int32_t code);

} // namespace qvk
