#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/Program.h"
#include "doubles/MemorySettingsStore.h"
#include "process/OpenAction.h"
#include "support/RecordingMessageBox.h"
#include "ui/shared/Services.h"

namespace korvel::doubles {

// No file type here has an edit action: a file is opened with its open action, as the real
// launcher decides, or refused.
class RecordingLauncher : public process::ProgramLauncher {
public:
    std::optional<std::string> start(const std::string& commandLine) override {
        started.push_back(commandLine);
        return failure;
    }
    process::FileEditing editFile(const std::string& path) override {
        if (!process::mayOpenWithOpenAction(path, ".COM;.EXE;.BAT;.CMD;.VBS;.JS")) {
            return {process::FileEditing::Outcome::Refused};
        }
        edited.push_back(path);
        if (failure) return {process::FileEditing::Outcome::Failed, *failure};
        return {};
    }
    std::optional<std::string> startPlayer(const std::string& commandLine, process::TraceReceiver receive) override {
        started.push_back(commandLine);
        if (!failure) playerTrace = std::move(receive);
        return failure;
    }
    void closeLastPlayer() override { closeRequests.push_back(started.size()); }
    std::vector<std::string> started;
    std::vector<std::string> edited;  // the files opened for editing
    // Where the last started player's trace lines go, as the real launcher hands them on.
    process::TraceReceiver playerTrace;
    // Each request to close the last player: how many programs had been started then.
    std::vector<size_t> closeRequests;
    std::optional<std::string> failure;  // the reason to report, when starting should fail
};

// What the next compiler run prints and how it ends.
struct ScriptedRun {
    std::vector<std::string> pieces;
    std::optional<unsigned long> exitCode = 0;
    bool starts = true;
    // What the user does while the run goes on, after its pieces have arrived, as a real run
    // lets the windows answer then.
    std::function<void()> during;
};

// A runner that plays a script instead of starting a program, raising its events as a real one:
// the script's pieces arrive as one block, then what happens during the run, then the final
// empty piece. A cancel during the run ends it as a failed compile.
class ScriptedDOSOutputs : public process::DOSOutputs {
public:
    ScriptedDOSOutputs(platform::MessageBoxService& messages, const ScriptedRun& script, std::vector<std::string>& ran)
        : messages_(messages), script_(script), ran_(ran) {}
    void setCommandLine(const std::string& DOSCommand) override { commandLine_ = DOSCommand; }
    std::string CommandLine() const override { return commandLine_; }
    std::string Outputs() const override { return outputs_; }
    std::optional<unsigned long> ExitCode() const override { return exitCode_; }
    std::string ExecuteCommand(const std::string& commandLine) override {
        if (!commandLine.empty()) commandLine_ = commandLine;
        exitCode_.reset();
        cancelled_ = false;
        if (!script_.starts) {
            messages_.show("File or command not found", platform::MessageIcon::Stop);
            return {};
        }
        ran_.push_back(commandLine_);
        outputs_.clear();
        const auto raisePieces = [this] {
            for (const std::string& piece : script_.pieces) raise(piece);
        };
        if (ReceiveBlock) {
            ReceiveBlock(raisePieces);
        } else {
            raisePieces();
        }
        running_ = true;
        if (script_.during) script_.during();
        running_ = false;
        raise("");
        exitCode_ = cancelled_ ? std::optional<unsigned long>(1) : script_.exitCode;
        return outputs_;
    }
    void cancel() override { cancelled_ = cancelled_ || running_; }
    bool cancelled() const override { return cancelled_; }

private:
    void raise(const std::string& piece) {
        if (CollectOutputs) outputs_ += piece;
        if (ReceiveOutputs) ReceiveOutputs(piece);
    }
    platform::MessageBoxService& messages_;
    const ScriptedRun& script_;
    std::vector<std::string>& ran_;
    std::string commandLine_;
    std::string outputs_;
    std::optional<unsigned long> exitCode_;
    bool running_ = false;
    bool cancelled_ = false;
};

// What a dialog was asked to show.
struct DialogRequest {
    std::string dialog;  // the design's name, "colour" for the colour dialog
    std::uint32_t flags;
    ui::Colour initialColour = 0;
    std::string initialFolder;
    std::string fileName;
};

// Dialogs that answer as told: the next answer, or a cancel when none is set.
class ScriptedDialogs : public platform::CommonDialogs {
public:
    std::optional<std::string> showFileDialog(const ui::CommonDialog& dialog, std::uint32_t flags) override {
        requests.push_back({dialog.name, flags, 0, dialog.initialFolder, dialog.fileName});
        return std::exchange(nextPath, std::nullopt);
    }
    std::optional<ui::Colour> showColourDialog(ui::Colour initial, std::uint32_t flags) override {
        requests.push_back({"colour", flags, initial});
        return std::exchange(nextColour, std::nullopt);
    }
    std::vector<DialogRequest> requests;
    std::optional<std::string> nextPath;
    std::optional<ui::Colour> nextColour;
};

// A text dialog whose user types each of the given answers in turn and presses OK, until the
// dialog accepts one; cancelled when none is left.
class ScriptedTextDialog : public platform::TextDialog {
public:
    std::optional<std::string> askText(const platform::TextRequest& request) override {
        requests.push_back(request);
        while (!answers.empty()) {
            std::string answer = answers.front();
            answers.erase(answers.begin());
            if (request.accepts(answer)) return answer;
        }
        return std::nullopt;
    }
    std::vector<platform::TextRequest> requests;
    std::vector<std::string> answers;
};

class CountingBeeper : public platform::Beeper {
public:
    void beep() override { ++beeps; }
    int beeps = 0;
};

// A disk that holds exactly the files and folders it is told of.
class KnownFiles : public platform::FileExistence {
public:
    KnownFiles() = default;
    explicit KnownFiles(std::set<std::string> files) : existing(std::move(files)) {}
    bool fileExists(const std::string& path) const override { return existing.count(path) > 0; }
    bool folderExists(const std::string& path) const override { return folders.count(path) > 0; }
    std::set<std::string> existing;
    std::set<std::string> folders;
};

class FixedWorkingFolder : public platform::WorkingFolder {
public:
    std::string current() const override { return folder; }
    std::string folder = R"(C:\work)";
};

// Holds the folders it was last told to watch; a test raises their changes.
class RecordingFolderWatcher : public platform::FolderWatcher {
public:
    void watch(const std::vector<std::string>& folders, Changed changed) override {
        watched = folders;
        changed_ = std::move(changed);
        ++watches;
    }
    void raise(const std::string& path) const {
        if (changed_) changed_(path);
    }
    std::vector<std::string> watched;
    int watches = 0;

private:
    Changed changed_;
};

// An mm.cfg held in memory: none until written, or as a test sets it.
class MemoryDebugPlayerConfig : public platform::DebugPlayerConfigFile {
public:
    std::string path() const override { return R"(C:\users\dev\mm.cfg)"; }
    std::optional<std::string> read() const override { return bytes; }
    bool write(const std::string& written) override {
        if (!writable) return false;
        bytes = written;
        return true;
    }
    std::optional<std::string> bytes;
    bool writable = true;
};

// Records each time the program gave up being the running instance, with what `moment` says then.
class RecordingInstanceClaim : public platform::InstanceClaim {
public:
    explicit RecordingInstanceClaim(std::function<size_t()> moment = [] { return size_t{0}; })
        : moment_(std::move(moment)) {}
    void giveUp() override { givenUp.push_back(moment_()); }
    std::vector<size_t> givenUp;

private:
    std::function<size_t()> moment_;
};

// The program with test doubles for every platform service and no native windows.
struct TestProgram {
    TestProgram() = default;
    // Starts as a later run would find the store and the disk.
    explicit TestProgram(const std::vector<settings::StoredText>& stored, std::set<std::string> existingFiles = {})
        : settings(stored), files(std::move(existingFiles)) {}

    support::RecordingMessageBox messages;
    settings::MemorySettingsStore settings;
    RecordingLauncher launcher;
    ScriptedRun nextRun;
    std::vector<std::string> compilerRuns;
    ScriptedDialogs dialogs;
    CountingBeeper beeper;
    KnownFiles files;
    ScriptedTextDialog textDialog;
    FixedWorkingFolder workingFolder;
    RecordingFolderWatcher folderWatcher;
    MemoryDebugPlayerConfig debugPlayerConfig;
    // When it gave up: after how many settings writes.
    RecordingInstanceClaim instance{[this] { return settings.writes().size(); }};
    ui::Services services{messages, settings, launcher,
                          [this] { return std::make_unique<ScriptedDOSOutputs>(messages, nextRun, compilerRuns); },
                          dialogs, beeper, files, instance, textDialog, workingFolder, folderWatcher,
                          debugPlayerConfig};
    app::Program program{nullptr, services};
    ui::Window& form1 = program.form1();
};

}  // namespace korvel::doubles
