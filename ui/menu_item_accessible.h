#pragma once

namespace talvo {

// Teaches Qt's accessibility how a screen reader reads the commands of the
// program's menus: each with its shortcut key (F5, Ctrl+O...) in the form the
// desktop's accessibility expects, and a command that can be ticked (Cheat
// Mode) as checked or not checked. Installed once, before the menus are made.
void InstallMenuItemAccessibility();

}  // namespace talvo
