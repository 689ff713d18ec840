#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace korvel::e2e {

// The common dialogs of another process, found and driven from outside as Wine shows them.

// A visible dialog (class #32770) of the process owned by `owner`: waits for it, nullptr if none came.
HWND waitForDialogOwnedBy(DWORD processId, HWND owner);
// Clicks the named button of `window` and waits for the dialog that it opens, owned by `window`.
HWND clickForDialog(DWORD processId, HWND window, const std::string& button);
// Waits until the dialog has gone; false when it stayed.
bool waitUntilClosed(HWND dialog);
// Presses a dialog's button by its id (IDOK, IDCANCEL, IDYES, ...); posted, as the press may
// open another modal window.
void pressDialogButton(HWND dialog, int buttonId);

// The texts of a combo box's items.
std::vector<std::string> comboBoxItems(HWND comboBox);
// The Explorer-style file dialog's "Files of type" list.
HWND fileTypeList(HWND fileDialog);
// The Explorer-style file dialog's "Look in" box, which names the folder shown.
HWND folderList(HWND fileDialog);
// The file dialog's file name box as it reads.
std::string fileNameText(HWND fileDialog);
// Writes `path` into the file dialog's file name box and presses its OK button.
void chooseFile(HWND fileDialog, const std::string& path);

// The colour dialog's red, green and blue boxes as they read, e.g. {"255", "255", "255"}.
std::vector<std::string> colourBoxTexts(HWND colourDialog);
// Writes the colour into the red, green and blue boxes and presses OK.
void chooseColour(HWND colourDialog, int red, int green, int blue);

}  // namespace korvel::e2e
