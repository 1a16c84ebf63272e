// The window's dialogs of the unit pop-up menu, each made at its first opening and kept for the window's
// life (window/input/unit_dialogs.cpp opens them).
#pragma once

#include "dialogs/unit/fortify_dialog.h"
#include "dialogs/unit/reinforce_unit_dialog.h"
#include "dialogs/unit/rename_dialog.h"
#include "dialogs/unit/upgrade_dialog.h"
#include "window/input/shared_dialog.h"

namespace qvk {

struct UnitDialogs {
    SharedDialog<ReinforceUnitDialog> reinforce_unit_dialog;
    SharedDialog<UpgradeDialog> upgrade_dialog;
    SharedDialog<FortifyDialog> fortify_dialog;
    SharedDialog<RenameDialog> rename_dialog;
};

} // namespace qvk
