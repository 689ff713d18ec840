/*
 * Carries the options window's state between the settings store and the program, driven by one
 * table. A row names a key, what it restores, and its place in the load order and in the save
 * order. Loading reads the whole store first and then applies the values step by step, because
 * setting a control can run its handlers. Saving collects the values from the controls, the
 * windows and Module1 and writes them in save order. The launch bar's place is handled here too,
 * so saving has to come before that window closes.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "settings/StoredSetting.h"
#include "settings/TwipsText.h"
#include "ui/main/Form1.h"
#include "ui/main/PlayerInstallFolders.h"
#include "ui/shared/Module1.h"
#include "ui/shared/Services.h"
#include "ui/shared/WindowEdges.h"

namespace korvel::ui {
namespace {

using settings::SettingKind;

// What a key restores besides a field: a window's edge, the compile mode, the carried flag or a
// switch of the menus.
enum class Restores {
    Field,
    // Saved like a Field, but without a stored value the load searches the disk for a player.
    PlayerPath,
    MainEdge,
    BarEdge,
    // Restored here but not saved here: both of its rows have a saveOrder of 0.
    OutputEdge,
    // Loaded through Module1, so that both windows follow, and saved from the check box.
    CompileState,
    CmdState,
    CompileOnSave,
    ClosePreviousMovie
};

// A row takes part in three orders: its position in the table for reading, loadStep for applying
// and saveOrder for writing. For example, compileState stands before cmdState in the table and is
// written before it, 30 against 33, but is applied after it, step 10 against 9.
struct Form1Setting {
    settings::SettingKey key;
    Restores restores;
    const char* control = nullptr;          // the field, check box or list of a Field or PlayerPath row
    WindowEdge edge = WindowEdge::Left;     // of an edge row
    int loadStep = 0;                       // restored step by step, in table order within a step
    int saveOrder = 0;                      // 0: written by the output window, not here
};

constexpr const char* path = "Path";
constexpr const char* position = "Position";
constexpr const char* options = "Settings";

// A plain field row. The edge is a filler that Field rows do not read.
Form1Setting field(const char* section, const char* key, SettingKind kind, const char* control, int loadStep,
                   int saveOrder) {
    return {{section, key, kind}, Restores::Field, control, WindowEdge::Left, loadStep, saveOrder};
}
// An edge row has no control, and its key is always in the "Position" section.
Form1Setting edge(const char* key, Restores restores, WindowEdge edge, int loadStep, int saveOrder) {
    return {{position, key, SettingKind::Twips}, restores, nullptr, edge, loadStep, saveOrder};
}

// Every key of the options window, in the order the store is read. Without a stored text a
// field keeps its initial value from the layout.
const std::vector<Form1Setting>& form1Settings() {
    using K = SettingKind;
    // Steps begin at 3, and just their relation counts. Within a step a check box comes before the
    // fields that depend on it, as cp does before cp1 to cp3, so its own behaviour has run by the
    // time they are filled. Give a new row a saveOrder that no other row uses.
    static const std::vector<Form1Setting> table = {
        field(path, "mtasc", K::Text, "Text1", 3, 1),
        edge("x", Restores::MainEdge, WindowEdge::Left, 5, 5),
        edge("y", Restores::MainEdge, WindowEdge::Top, 5, 6),
        edge("x2", Restores::BarEdge, WindowEdge::Left, 6, 7),
        edge("y2", Restores::BarEdge, WindowEdge::Top, 6, 8),
        edge("x3", Restores::OutputEdge, WindowEdge::Left, 12, 0),
        edge("y3", Restores::OutputEdge, WindowEdge::Top, 12, 0),
        {{path, "player6", K::Text}, Restores::PlayerPath, "textPlayer6", WindowEdge::Left, 4, 2},
        {{path, "player7", K::Text}, Restores::PlayerPath, "textPlayer7", WindowEdge::Left, 4, 3},
        {{path, "player8", K::Text}, Restores::PlayerPath, "textPlayer8", WindowEdge::Left, 4, 4},
        field(options, "hoehe", K::Text, "hoehe", 7, 9),
        field(options, "breite", K::Text, "breite", 7, 10),
        field(options, "fps", K::Text, "frameRate", 7, 11),
        field(options, "farbe", K::Text, "farbe", 7, 12),
        field(options, "asFile", K::Text, "textAs", 7, 13),
        field(options, "swfSaveFile", K::Text, "textSwfSave", 7, 14),
        field(options, "swfFindFile", K::Text, "textSwfFind", 7, 15),
        field(options, "main", K::Check, "CheckMain", 8, 16),
        field(options, "cp", K::Check, "CheckPath", 8, 17),
        field(options, "cp1", K::Text, "textPath1", 8, 18),
        field(options, "cp2", K::Text, "textPath2", 8, 19),
        field(options, "cp3", K::Text, "textPath3", 8, 20),
        field(options, "player", K::Check, "checkPlayer", 8, 21),
        field(options, "version", K::Index, "Combo1", 8, 22),
        field(options, "strict", K::Check, "checkStrict", 8, 23),
        field(options, "frame", K::Check, "checkFrame", 8, 24),
        field(options, "frameNumber", K::Text, "textFrame", 8, 25),
        field(options, "mx", K::Check, "checkMx", 8, 26),
        field(options, "exclude", K::Check, "checkExclude", 8, 27),
        field(options, "excludeFile", K::Text, "textExclude", 8, 28),
        field(options, "verbose", K::Check, "checkVerbose", 8, 29),
        {{options, "compileState", K::Check}, Restores::CompileState, "checkNoCompile", WindowEdge::Left, 10, 30},
        // Written after the open-only SWF file, as earlier versions did.
        {{options, "cmdState", K::Flag}, Restores::CmdState, nullptr, WindowEdge::Left, 9, 33},
        field(options, "playerShortCut", K::Index, "comboPlayer", 11, 31),
        field(options, "swfNoCompile", K::Text, "textNoCompile", 11, 32),
        field(options, "trace", K::Check, "checkTrace", 13, 34),
        field(options, "textTrace", K::Text, "textTrace", 13, 35),
        field(options, "pack", K::Check, "checkPack", 13, 36),
        field(options, "textPack", K::Text, "textPack", 13, 37),
        field(options, "group", K::Check, "checkGroup", 13, 38),
        field(options, "keep", K::Check, "checkKeep", 13, 39),
        field(options, "msvc", K::Check, "checkMsvc", 13, 40),
        // After the source and class path fields, which compile on save watches.
        {{options, "compileOnSave", K::Flag}, Restores::CompileOnSave, nullptr, WindowEdge::Left, 14, 41},
        {{options, "closePreviousMovie", K::Flag}, Restores::ClosePreviousMovie, nullptr, WindowEdge::Left, 14, 42},
    };
    return table;
}

// Where the window opens when no usable place is stored; a stored edge of -20 or less counts as
// none, as it did before.
constexpr int defaultLeft = 4110;
// Like the default left, this serves the options window alone; the launch bar has its starting
// place in its own design.
constexpr int defaultTop = 1725;
// The lowest edge that is accepted: -19 is kept, while -20 gives way to the default.
constexpr int lowestStoredEdge = -19;

// Goes through the control's setters, so handlers such as Change run as they would for the user's
// input. Number kinds pass through storedNumber, while text is taken unchanged.
void restoreField(Control& control, SettingKind kind, const std::string& text) {
    switch (kind) {
        case SettingKind::Text:
            control.setText(text);
            break;
        case SettingKind::Check:
            control.setValue(settings::storedNumber(text));
            break;
        case SettingKind::Index:
            control.setListIndex(settings::storedNumber(text));
            break;
        // No control holds these kinds; their rows are applied by loadSettings itself. Naming them
        // instead of using a default lets a compiler warn when a new kind is not handled.
        case SettingKind::Twips:
        case SettingKind::Flag:
            break;
    }
}

// The reverse of restoreField for one control. Check and Index return from the switch, and the
// other kinds leave it to return the control's text.
std::string storedText(const Control& control, SettingKind kind) {
    switch (kind) {
        case SettingKind::Check:
            return control.checked() ? "1" : "0";
        case SettingKind::Index:
            return std::to_string(control.listIndex());
        case SettingKind::Text:
        case SettingKind::Twips:
        case SettingKind::Flag:
            break;
    }
    return control.text();
}

}  // namespace

// Runs from onLoad after both lists were set to index 1, so a missing "version" key leaves Combo1
// at its second item, "7". The colour check and the input check follow in onLoad, as they need the
// restored texts.
void Form1::loadSettings() {
    const std::vector<Form1Setting>& table = form1Settings();
    std::vector<std::optional<std::string>> stored;
    // All keys are read before any value is applied, so a handler started by a restored control
    // cannot change what a later row receives. The entries match the table by index.
    for (const Form1Setting& setting : table) stored.push_back(settings::readStored(services_.settings, setting.key));

    // Row numbers are sorted instead of the rows, so that one number still finds both the setting
    // and its stored text.
    std::vector<size_t> loadOrder(table.size());
    for (size_t row = 0; row < table.size(); ++row) loadOrder[row] = row;
    // Stable, because rows of the same step must keep their table order. The result begins 0, 7,
    // 8, 9, 1, 2: mtasc at step 3, the three players at step 4, then the window's edges at step 5.
    std::stable_sort(loadOrder.begin(), loadOrder.end(),
                     [&table](size_t a, size_t b) { return table[a].loadStep < table[b].loadStep; });

    for (const size_t row : loadOrder) {
        const Form1Setting& setting = table[row];
        const std::optional<std::string>& text = stored[row];
        switch (setting.restores) {
            case Restores::Field:
                // Without a stored text the control is left alone, so its handlers do not run
                // either.
                if (text) restoreField((*this)[setting.control], setting.key.kind, *text);
                break;
            case Restores::PlayerPath:
                // Called even without a stored text, since that is the case that starts the
                // search.
                restorePlayerPath((*this)[setting.control], text);
                break;
            case Restores::MainEdge: {
                const int fallback = setting.edge == WindowEdge::Left ? defaultLeft : defaultTop;
                const int twips = text ? settings::storedNumber(*text) : fallback;
                // Left and top are judged separately: a stored x of -20 with a y of 300 opens the
                // window at 4110, 300. A missing text already arrives as the fallback and passes
                // unchanged.
                setEdge(*this, setting.edge, twips >= lowestStoredEdge ? twips : fallback);
                break;
            }
            case Restores::BarEdge:
                // Neither the default nor the lower limit applies here. Without a stored edge the
                // bar keeps the place of its design, 12165 and 735.
                if (text) setEdge(windows_.miniBar(), setting.edge, settings::storedNumber(*text));
                break;
            case Restores::OutputEdge:
                // Only a stored place creates the output window.
                if (text) setEdge(windows_.frmDOSOutput(), setting.edge, settings::storedNumber(*text));
                break;
            case Restores::CompileState:
                // Made on every start: it shows one set of player buttons on both windows.
                module1_.setCompileMode(text && settings::storedNumber(*text) == 1);
                break;
            case Restores::CmdState:
                // A missing key, or any number but 1, means off. The flag is assigned directly,
                // while the two menu switches below go through setters of Module1.
                module1_.cmdState = text && settings::storedNumber(*text) == 1;
                break;
            case Restores::CompileOnSave:
                module1_.setCompileOnSave(text && settings::storedNumber(*text) == 1);
                break;
            case Restores::ClosePreviousMovie:
                module1_.setClosePreviousMovie(text && settings::storedNumber(*text) == 1);
                break;
        }
    }
}

// Fills one player field from the store, or from the first known install path that exists on this
// disk.
void Form1::restorePlayerPath(Control& field, const std::optional<std::string>& stored) {
    // A stored path is taken as it is, even when its file is gone: only an empty one is searched.
    if (stored) {
        field.setText(*stored);
        return;
    }
    // The order of the candidates is their priority, as the search stops at the first existing
    // file. When none exists, the field keeps the text it has.
    for (const std::string& candidate : playerInstallPaths(field.name())) {
        if (services_.files.fileExists(candidate)) {
            field.setText(candidate);
            return;
        }
    }
}

// Called from onUnload before the other windows are closed, because the launch bar's edges are
// read from the window itself.
void Form1::saveSettings() {
    // Pointers into the static table, which outlives this call, so the rows need no copying.
    std::vector<const Form1Setting*> saved;
    for (const Form1Setting& setting : form1Settings()) {
        // Leaves out x3 and y3, the two rows with 0.
        if (setting.saveOrder > 0) saved.push_back(&setting);
    }
    // The save numbers are distinct, 1 to 42, so a sort that is not stable gives one fixed order.
    std::sort(saved.begin(), saved.end(), [](const auto* a, const auto* b) { return a->saveOrder < b->saveOrder; });
    for (const Form1Setting* setting : saved) {
        std::string text;
        switch (setting->restores) {
            case Restores::Field:
            // A path found by the search is written like one the user chose, so the next start
            // takes it from the store instead of searching again.
            case Restores::PlayerPath:
                text = storedText((*this)[setting->control], setting->key.kind);
                break;
            case Restores::MainEdge:
                text = settings::twipsText(edgeOf(*this, setting->edge));
                break;
            case Restores::BarEdge:
                text = settings::twipsText(edgeOf(windows_.miniBar(), setting->edge));
                break;
            case Restores::CompileState:
                // The check box is the source here, although loading sets the mode through
                // Module1.
                text = (*this)[setting->control].checked() ? "1" : "0";
                break;
            case Restores::CmdState:
                text = module1_.cmdState ? "1" : "0";
                break;
            case Restores::CompileOnSave:
                text = module1_.compileOnSave ? "1" : "0";
                break;
            case Restores::ClosePreviousMovie:
                text = module1_.closePreviousMovie ? "1" : "0";
                break;
            case Restores::OutputEdge:
                // The filter on saveOrder already keeps these rows out. The case completes the
                // switch, and it skips the write below, which would otherwise store an empty text
                // as the output window's place.
                continue;
        }
        settings::writeStored(services_.settings, setting->key, text);
    }
}

}  // namespace korvel::ui
