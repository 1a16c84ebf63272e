/*
 * Switches the cursor between wait and arrow, keeping the dialog's field equal to the cursor set.
 */
#include "dialogs/modal_dialog.h"

#include "platform/message_loop.h"

namespace qvk {

void ModalDialog::change_dialog_cursor_to_wait()
{
    cursor = SystemCursor::wait;
    set_cursor(cursor);
}

void ModalDialog::change_dialog_cursor_to_default()
{
    cursor = SystemCursor::arrow;
    set_cursor(cursor);
}

} // namespace qvk
