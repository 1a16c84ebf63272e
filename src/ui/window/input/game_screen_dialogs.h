// The window's dialogs of the game menu's research button and of the unit pop-up menu, each made at its
// first opening and kept for the window's life (window/input/game_screen_dialogs.cpp opens them). The
// dialogs are only named here: whoever makes or lets go of the group includes their headers.
#pragma once

#include "window/input/shared_dialog.h"

namespace qvk {

class FortifyDialog;
class ReinforceUnitDialog;
class RenameDialog;
class ResearchDialog;
class UpgradeDialog;

struct GameScreenDialogs {
    SharedDialog<ResearchDialog> research_dialog;
    SharedDialog<ReinforceUnitDialog> reinforce_unit_dialog;
    SharedDialog<UpgradeDialog> upgrade_dialog;
    SharedDialog<FortifyDialog> fortify_dialog;
    SharedDialog<RenameDialog> rename_dialog;
};

} // namespace qvk
