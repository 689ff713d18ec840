/*
 * Leads from an error line in the output to its file in an editor. Double click, Enter, the menu
 * and goToError all end in openErrorAt, which reads the location from the text again, resolves the
 * file against runFolder_ and checks that it exists. It then starts the stored editor command or,
 * without one, the system's edit action.
 */
#include <string>

#include "model/Keys.h"
#include "platform/DeviceNames.h"
#include "ui/output/EditorCommand.h"
#include "ui/output/ErrorLocation.h"
#include "ui/output/FrmDOSOutput.h"
#include "ui/shared/EditorSetting.h"
#include "ui/shared/Module1.h"
#include "ui/shared/Services.h"

namespace korvel::ui {
namespace {

// Offered where opening a file for editing did not work.
const std::string editorOffer = "\r\n\r\nSet an editor with \"Editor command line...\" now?";

// The position may be anywhere in the line, since the whole line around it is looked up first. The
// result is empty when that line names no error location.
std::optional<ErrorLocation> errorAt(const Control& text, size_t position) {
    return errorLocation(textOf(text.text(), textLineAt(text.text(), position)));
}

}  // namespace

void FrmDOSOutput::wireErrorLinks() {
    txtOutputs_.IsLinkLine = [](std::string_view line) { return errorLocation(line).has_value(); };
    txtOutputs_.DblClick = [this] { openErrorAt(static_cast<size_t>(txtOutputs_.selectionStart())); };
    // Raised before the menu pops up, which is about the line where the selection starts.
    (*this)["menuOutput"].Click = [this] {
        (*this)["openInEditor"].setEnabled(errorAt(txtOutputs_, static_cast<size_t>(txtOutputs_.selectionStart())).has_value());
        (*this)["copyOutput"].setEnabled(txtOutputs_.selectionLength() > 0);
    };
    (*this)["openInEditor"].Click = [this] {
        openErrorAt(static_cast<size_t>(txtOutputs_.selectionStart()));
    };
    (*this)["editorCommandLine"].Click = [this] { askEditorCommandLine(services_); };
}

void FrmDOSOutput::errorKeyDown(int keyCode, int shift) {
    // Enter opens the error line where the caret is, as a double click does.
    if (keyCode == keyReturn && shift == 0) openErrorAt(static_cast<size_t>(txtOutputs_.selectionStart()));
    // Every key is passed on, even an Enter that has just opened a file.
    module1_.errorKeyDown(keyCode, shift);
}

void FrmDOSOutput::goToError(Direction direction) {
    const auto line = errorLineFrom(txtOutputs_.text(), static_cast<size_t>(txtOutputs_.selectionStart()),
                                    static_cast<size_t>(txtOutputs_.selectionLength()), direction);
    if (!line) return;
    // The whole line is selected because errorLineFrom takes that as the sign to move past it, so
    // repeated calls step from error to error. It comes before the opening, so the selection moves
    // on even when the file turns out to be missing.
    txtOutputs_.setSelection(static_cast<int>(line->start), static_cast<int>(line->length));
    openErrorAt(line->start);
}

void FrmDOSOutput::openErrorAt(size_t position) {
    const auto location = errorAt(txtOutputs_, position);
    if (!location) return;
    // With the run folder C:\work, a printed src/Main.as becomes C:\work\src\Main.as.
    const std::string file = resolvedErrorFile(location->file, runFolder_);
    // The system says that a device exists, wherever its name stands.
    if (platform::namesADevice(file) || !services_.files.fileExists(file)) {
        services_.messages.show("The file does not exist: " + file);
        return;
    }
    // A stored command replaces the system's edit action altogether: when it cannot be started,
    // its reason is shown and nothing else is tried.
    if (const auto editor = settings::readStored(services_.settings, editorKey)) {
        const std::string commandLine = editorCommandLine(*editor, file, location->line, location->column);
        if (const auto reason = services_.launcher.start(commandLine)) {
            services_.messages.show("The editor could not be started: " + commandLine + "\r\n" + *reason);
        }
        return;
    }
    const process::FileEditing editing = services_.launcher.editFile(file);
    // Stays empty unless the edit action failed or was refused, and an empty question is not
    // asked. Agreeing to the offer leads to the editor setting; this method does not try the file
    // again afterwards.
    std::string question;
    if (editing.outcome == process::FileEditing::Outcome::Failed) {
        question = "The file could not be opened for editing: " + file + "\r\n" + editing.reason;
    } else if (editing.outcome == process::FileEditing::Outcome::Refused) {
        question = "The file's type has no edit action, and opening it could run it:\r\n" + file;
    }
    if (!question.empty() && services_.messages.ask(question + editorOffer)) askEditorCommandLine(services_);
}

}  // namespace korvel::ui
