#include "ui/output/FrmDOSOutput.h"

#include <algorithm>
#include <functional>

#include "settings/StoredSetting.h"
#include "settings/TwipsText.h"
#include "ui/output/FailureMessage.h"
#include "ui/output/FrmDOSOutputLayout.h"
#include "ui/shared/Module1.h"
#include "ui/shared/Services.h"
#include "ui/shared/SwitchItems.h"
#include "ui/shared/WindowEdges.h"

namespace korvel::ui {
namespace {

// The text box keeps this much less than the window's outer size.
constexpr int widthOutsideText = 100;
constexpr int heightOutsideText = 680;

struct OutputSetting {
    settings::SettingKey key;
    WindowEdge edge;
    bool restoredHere;  // the place is restored by the options window's load
};

// The window's own keys, in the order they are written.
constexpr OutputSetting outputSettings[] = {
    {{"Position", "x3", settings::SettingKind::Twips}, WindowEdge::Left, false},
    {{"Position", "y3", settings::SettingKind::Twips}, WindowEdge::Top, false},
    {{"Settings", "width3", settings::SettingKind::Twips}, WindowEdge::Width, true},
    {{"Settings", "height3", settings::SettingKind::Twips}, WindowEdge::Height, true},
};

}  // namespace

FrmDOSOutput::FrmDOSOutput(WindowHost* host, const Services& services, Module1& module1)
    : CompilerOutput(host, frmDOSOutputWindow(), frmDOSOutputLayout()),
      services_(services),
      module1_(module1),
      txtOutputs_((*this)["txtOutputs"]) {
    Load = [this] { onLoad(); };
    QueryUnload = [this](bool& keep) { onQueryUnload(keep); };
    Unload = [this] { onUnload(); };
    Resize = [this] { onResize(); };
    KeyDown = [this](int keyCode, int shift) {
        module1_.shortcutKeyDown(keyCode, shift);
        errorKeyDown(keyCode, shift);
    };
    txtOutputs_.Change = [this] { followTheEnd(); };
    wireTextSizes();
    wireErrorLinks();
    wireSwitchItems(*this, module1_, services_);
}

FrmDOSOutput::~FrmDOSOutput() = default;

void FrmDOSOutput::onLoad() {
    objDOS = services_.makeRunner();
    // txtOutputs keeps the text; the runner need not keep it too.
    objDOS->CollectOutputs = false;
    objDOS->ReceiveOutputs = [this](const std::string& piece) { ReceiveOutputs(piece); };
    // The pieces of a block that arrived at once are shown with one update of the view.
    objDOS->ReceiveBlock = [this](const std::function<void()>& raisePieces) {
        const HeldMirroring held(txtOutputs_);
        raisePieces();
    };
    for (const OutputSetting& setting : outputSettings) {
        if (!setting.restoredHere) continue;
        const auto stored = settings::readStored(services_.settings, setting.key);
        // A size of zero or less is not one the window ever had.
        if (stored && settings::storedNumber(*stored) > 0) setEdge(*this, setting.edge, settings::storedNumber(*stored));
    }
    restoreTextSize();
    // The text box follows the size the window opens with, stored or not.
    onResize();
}

// The user's close during a run only hides the window: the run goes on, its output still arriving.
void FrmDOSOutput::onQueryUnload(bool& keep) {
    if (!running_) return;
    keep = true;
    hide();
}

void FrmDOSOutput::onUnload() {
    // Closed with the program: a run in progress ends with all it started.
    if (objDOS) objDOS->cancel();
    objDOS.reset();
    for (const OutputSetting& setting : outputSettings) {
        settings::writeStored(services_.settings, setting.key, settings::twipsText(edgeOf(*this, setting.edge)));
    }
    storeTextSize();
}

void FrmDOSOutput::onResize() {
    txtOutputs_.setPlace(
        {0, 0, std::max(0, frame().width - widthOutsideText), std::max(0, frame().height - heightOutsideText)});
}

void FrmDOSOutput::losGehts(const std::string& was) {
    lastRunStarted_ = false;
    errorScanner_.restart();
    runFolder_ = services_.workingFolder.current();
    escapeStripper_.restart();
    headedPlayerStart_.reset();
    const std::shared_ptr<process::DOSOutputs> runner = objDOS;
    running_ = true;
    try {
        runner->setCommandLine(was);
        runner->ExecuteCommand();
    } catch (...) {
        services_.messages.show(failureMessage(std::current_exception()));
    }
    running_ = false;
    lastRunCancelled_ = runner->cancelled();
    appendHeldTrace();
}

std::optional<unsigned long> FrmDOSOutput::lastExitCode() const {
    return objDOS ? objDOS->ExitCode() : std::nullopt;
}

void FrmDOSOutput::ReceiveOutputs(const std::string& piece) {
    lastRunStarted_ = true;
    // The text holds the output as shown, so that the view and the error rules see no escapes.
    const std::string& shown = escapeStripper_.shown(piece);
    // Appended, never set again whole: the output may run to megabytes.
    txtOutputs_.appendText(shown);
    if (errorScanner_.foundIn(shown)) module1_.compileFailed = true;
}

// Keeps the end of the output in view while the caret stands there with nothing selected, as
// build panes do; a selection or a caret the user put elsewhere stays where it is, and so does
// the view. A text set again shorter, as a new run empties it, is followed anew.
void FrmDOSOutput::followTheEnd() {
    const size_t length = txtOutputs_.text().size();
    const bool caretAtEnd =
        txtOutputs_.selectionLength() == 0 && static_cast<size_t>(txtOutputs_.selectionStart()) == followedLength_;
    const bool follows = caretAtEnd || length < followedLength_;
    followedLength_ = length;
    if (follows) txtOutputs_.setSelection(static_cast<int>(length), 0);
}

}  // namespace korvel::ui
