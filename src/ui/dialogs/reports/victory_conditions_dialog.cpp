/*
 * Shows one picture file as a dialog and closes on its button; a helper builds the picture's path
 * from a campaign name. The caller's path is stored first and read again when the base dialog asks
 * for its bitmap.
 */
#include "dialogs/reports/victory_conditions_dialog.h"

#include "platform/bmp_io.h"
#include "platform/file_system.h"
#include "support/application_support.h"
#include "window/state/window_groups.h"

namespace qvk {

namespace {

// clang-format off
constexpr DialogPart victory_conditions_dialog_parts[] = {
    {VictoryConditionsDialog::Part::close_button, "close_button", Across::client_middle, Down::client_middle_plus_half, {-50, -58, 50, -22}},
};
// clang-format on
static_assert(parts_in_order<VictoryConditionsDialog::Part>(victory_conditions_dialog_parts));

} // namespace

const DialogLayout VictoryConditionsDialog::layout{
    .look = {"victory_conditions.bmp", "small_menu_buttons.bmp", {100, 36}}, .parts = victory_conditions_dialog_parts};

int32_t VictoryConditionsDialog::activate_dialog(Window& opener, const std::string& picture_path)
{
    // Set before the dialog runs, because load_dialog_bitmap takes the file from this field and
    // not from the name in the layout.
    path = picture_path;
    return run_dialog(opener);
}

std::optional<std::string> VictoryConditionsDialog::picture_file_path(std::string_view file_name) const
{
    return main_window ? application_support(*main_window).interface_file_path(file_name) : std::nullopt;
}

BitmapPtr VictoryConditionsDialog::load_dialog_bitmap() const { return load_bmp(file_system::native_path(path)); }

void VictoryConditionsDialog::on_command(int32_t command_id)
{
    if (command_id == ok_command || command_id == first_button_command) close_dialog(1);
}

std::optional<std::string> victory_conditions_path(const std::string& campaigns_folder, const std::string& name)
{
    if (!file_system::is_plain_file_name(name) || name.find("..") != std::string::npos) return std::nullopt;
    // The folder C:\Campaigns and the name Europe give
    // C:\Campaigns\_Europe\Interface\victory_conditions.bmp.
    return campaigns_folder + "\\_" + name + "\\Interface\\victory_conditions.bmp";
}

} // namespace qvk
