// The window's dialogs of the game menu's research button and of the unit pop-up menu, each made at its
// first opening and kept for the window's life (window/input/game_screen_dialogs.cpp opens them).
#pragma once

#include "dialogs/research/research_dialog.h"
#include "dialogs/unit/fortify_dialog.h"
#include "dialogs/unit/reinforce_unit_dialog.h"
#include "dialogs/unit/rename_dialog.h"
#include "dialogs/unit/upgrade_dialog.h"
#include "window/input/shared_dialog.h"

namespace qvk {

struct GameScreenDialogs {
    SharedDialog<ResearchDialog> research_dialog;
    SharedDialog<ReinforceUnitDialog> reinforce_unit_dialog;
    SharedDialog<UpgradeDialog> upgrade_dialog;
    SharedDialog<FortifyDialog> fortify_dialog;
    SharedDialog<RenameDialog> rename_dialog;
};

} // namespace qvk
