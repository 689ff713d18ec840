/*
 * Describes the options window and its controls as data, which Form1 passes to its Window base.
 * Small helpers fill in what similar controls share, such as container, tab and starting state,
 * and makeLayout joins their results with entries written out in full. The controls' behaviour is
 * attached elsewhere by looking up their names, so a name here is a key that other files depend
 * on. The finished list is built once and then shared by reference.
 */
#include "ui/main/Form1Layout.h"

#include "pipeline/CommandLine.h"
#include "ui/main/LinkAddresses.h"

namespace korvel::ui {
namespace {

using K = ControlKind;
// Must equal the name of the tab strip's entry in makeLayout, which is written there as a literal.
// Controls refer to their container by this text.
const std::string tabStrip = "SSTab1";
// Like the tab strip's name, this must match the literal in the frame's own entry.
const std::string frame = "Frame1";
// Hidden: its items follow the system menu's own.
const std::string systemMenu = "menuSystem";
// Shared by dropField and by the two drop fields written out by hand, textSwfFind and textExclude.
// The player path fields accept files too but carry no tip.
const std::string dropToolTip = "You can use drag & drop with this field";
// For the two headings of the last tab, "Help" and "Disclaimer".
const Font boldFont{"MS Sans Serif", 8.25, true};

// Places a label directly on a page of the tab strip. Pass false for autoSize where the label
// should keep the rectangle given, as Label28 does with a height of 495 for its text.
ControlDesign label(std::string name, std::string caption, Rect place, int tab, bool autoSize = true) {
    return {.name = std::move(name), .kind = K::Label, .place = place, .caption = std::move(caption),
            .container = tabStrip, .tab = tab, .autoSize = autoSize};
}

// Sets no tab: the frame is the container, and it is the frame's own entry that stands on tab 0.
// Coordinates count from the frame's corner, not from the tab strip's.
ControlDesign frameLabel(std::string name, std::string caption, Rect place) {
    return {.name = std::move(name), .kind = K::Label, .place = place, .caption = std::move(caption),
            .container = frame, .autoSize = true};
}

// The starting text of a text box travels in caption, which has no other use for this kind. It is
// what the field shows when the settings store holds no text for it.
ControlDesign textBox(std::string name, Rect place, int tab, std::string text = {}) {
    return {.name = std::move(name), .kind = K::TextBox, .place = place, .caption = std::move(text),
            .container = tabStrip, .tab = tab};
}

// What a drop does is decided by the dropTargets table in DropTargets.cpp. A new drop field
// therefore needs a row there in addition to acceptsFiles here.
ControlDesign dropField(std::string name, Rect place, int tab) {
    ControlDesign design = textBox(std::move(name), place, tab);
    design.acceptsFiles = true;
    design.toolTip = dropToolTip;
    return design;
}

// The Click handler comes from the table in FileChoosers.cpp. This helper puts the button on the
// tab strip, so swfSave and swfFind, which belong to the frame, are written out in makeLayout
// instead. Pass false for enabled when the field beside it starts disabled, as with exclude and
// textExclude.
ControlDesign browseButton(std::string name, Rect place, int tab, bool enabled = true) {
    return {.name = std::move(name), .kind = K::Button, .place = place, .caption = "...",
            .container = tabStrip, .tab = tab, .enabled = enabled};
}

// Sets no value, so the box starts with the default of ControlDesign until loadSettings restores a
// stored one.
ControlDesign checkBox(std::string name, std::string caption, Rect place, int tab) {
    return {.name = std::move(name), .kind = K::CheckBox, .place = place, .caption = std::move(caption),
            .container = tabStrip, .tab = tab};
}

// A text box that belongs to the check box on its left, such as textTrace to checkTrace. It starts
// disabled to agree with a box that has no starting value. The layout records no link between the
// two, so enabling the field is left to the window's code.
ControlDesign dependentField(std::string name, Rect place, int tab, std::string text = {}) {
    ControlDesign design = textBox(std::move(name), place, tab, std::move(text));
    design.enabled = false;
    return design;
}

// Starts in the same state that the Validate handler in FieldFilters.cpp gives an emptied field:
// placeholder text in grey. Change the text or the colour in both places, or an untouched field
// will look different from an emptied one. It is disabled at first, like the other fields that
// depend on a check box.
ControlDesign classPathField(std::string name, Rect place) {
    ControlDesign design = dropField(std::move(name), place, 1);
    design.caption = pipeline::classPathPlaceholder;
    design.enabled = false;
    design.foreColour = systemAppWorkspace;
    return design;
}

// The caption of one class path field, disabled together with it. Its place must follow the
// field's: the label's top lies 45 below the field's, for example 1545 beside 1500.
ControlDesign pathLabel(std::string name, Rect place) {
    ControlDesign design = label(std::move(name), "Path:", place, 1);
    design.enabled = false;
    return design;
}

// Built as an ordinary label on the last tab, then changed in kind and colour. The address serves
// as the visible caption, so the text shown and the constant in LinkAddresses.h cannot drift
// apart.
ControlDesign linkLabel(std::string name, std::string address, Rect place) {
    ControlDesign design = label(std::move(name), std::move(address), place, 4);
    // Replaces the kind that label has set; container, tab and automatic size stay as they were.
    design.kind = K::LinkLabel;
    design.foreColour = systemHighlight;
    return design;
}

// An icon of the help page. Use the art of the button that the text beside it explains, so that
// the user recognises it: Image1 shares SwitchWindows with miniOpen.
ControlDesign picture(std::string name, Picture art, Rect place) {
    return {.name = std::move(name), .kind = K::Picture, .place = place, .container = tabStrip, .tab = 4,
            .picture = art};
}

// Names no container, so the button stands on the window itself and does not belong to a tab. Its
// top of 5400 lies below the end of the tab strip, 120 + 5175 = 5295. Both player sets use the
// lefts 3600, 3960 and 4320, so two buttons lie on each of these places and just one of them may
// be visible.
ControlDesign playerButton(std::string name, Picture art, int left, std::string toolTip, bool visible) {
    return {.name = std::move(name), .kind = K::PictureButton, .place = {left, 5400, 375, 375},
            .visible = visible, .toolTip = std::move(toolTip), .picture = art};
}

// Each container is listed before the controls that name it: the tab strip, then the frame, and
// the system menu before its items. The starting states must agree with one another. As
// createHeader starts chosen, textSwfFind and swfFind start disabled, and as CheckPath has no
// starting value, the class path fields do too.
std::vector<ControlDesign> makeLayout() {
    // Places inside a container count from its corner. The frame has its left at 120 on the tab
    // strip, so textSwfSave at 2640 lines up with the fields placed at 2760 on the strip itself,
    // and swfSave at 6000 with the browse buttons at 6120. When moving the frame, correct the
    // lefts of its contents to keep these columns.
    std::vector<ControlDesign> layout = {
        {.name = "SSTab1", .kind = K::TabStrip, .place = {120, 120, 6615, 5175},
         .items = {"AS -> SWF", "MTASC Options 1", "MTASC Options 2", "Flash Player", "?"}},

        // Tab 0: compiler, source and SWF target.
        label("Label10", "Path to mtasc.exe:", {240, 705, 1320, 195}, 0),
        dropField("Text1", {2760, 660, 3255, 285}, 0),
        browseButton("mtascFind", {6120, 675, 255, 255}, 0),
        label("Label9", "ActionScript source file:", {240, 1155, 1815, 255}, 0, false),
        dropField("textAs", {2760, 1140, 3255, 285}, 0),
        browseButton("asFind", {6120, 1155, 255, 255}, 0),
        {.name = "Frame1", .kind = K::Frame, .place = {120, 2340, 6375, 2655}, .caption = "Choose SWF File",
         .container = tabStrip, .tab = 0},

        {.name = "createHeader", .kind = K::OptionButton, .place = {120, 360, 2295, 375},
         .caption = "Make new SWF file:", .container = frame, .value = 1},
        {.name = "textSwfSave", .kind = K::TextBox, .place = {2640, 405, 3255, 285}, .container = frame},
        {.name = "swfSave", .kind = K::Button, .place = {6000, 420, 255, 255}, .caption = "...", .container = frame},
        frameLabel("Label1", "Dimensions:", {1080, 840, 855, 195}),
        {.name = "breite", .kind = K::TextBox, .place = {2640, 795, 495, 285}, .caption = "550",
         .container = frame, .maxLength = 4},
        frameLabel("Label4", "(width)", {3240, 840, 465, 195}),
        frameLabel("Label12", "x", {4080, 840, 75, 195}),
        {.name = "hoehe", .kind = K::TextBox, .place = {4440, 795, 495, 285}, .caption = "400",
         .container = frame, .maxLength = 4},
        frameLabel("Label5", "(height)", {5040, 840, 525, 195}),
        frameLabel("Label6", "Frame rate:", {1140, 1215, 795, 195}),
        {.name = "frameRate", .kind = K::TextBox, .place = {2640, 1177, 375, 285}, .caption = "12",
         .container = frame, .maxLength = 2},
        frameLabel("Label7", "fps", {3120, 1200, 210, 255}),
        frameLabel("Label11", "Background color:", {630, 1605, 1305, 195}),
        frameLabel("Label14", "0x", {2420, 1605, 165, 195}),
        {.name = "farbe", .kind = K::TextBox, .place = {2640, 1560, 735, 285}, .caption = "FFFFFF",
         .container = frame, .maxLength = 6},
        {.name = "farbVorschau", .kind = K::Shape, .place = {3420, 1575, 255, 255}, .container = frame,
         .foreColour = black},
        {.name = "colorPicker", .kind = K::Button, .place = {3720, 1575, 255, 255}, .caption = "...",
         .container = frame},
        {.name = "Option1", .kind = K::OptionButton, .place = {120, 2175, 2535, 255},
         .caption = "Use existing SWF file:", .container = frame},
        {.name = "textSwfFind", .kind = K::TextBox, .place = {2640, 2160, 3255, 285}, .container = frame,
         .enabled = false, .acceptsFiles = true, .toolTip = dropToolTip},
        {.name = "swfFind", .kind = K::Button, .place = {6000, 2160, 255, 255}, .caption = "...",
         .container = frame, .enabled = false},

        // Tab 1: MTASC options.
        checkBox("CheckMain", "Automatically call function 'main()'", {240, 705, 3015, 195}, 1),
        checkBox("CheckPath", "Add directories to classpath;", {240, 1185, 3495, 195}, 1),
        pathLabel("Label2", {2040, 1545, 375, 195}),
        classPathField("textPath1", {2760, 1500, 3255, 285}),
        pathLabel("Label8", {2040, 1905, 375, 195}),
        classPathField("textPath2", {2760, 1860, 3255, 285}),
        pathLabel("Label13", {2040, 2265, 375, 195}),
        classPathField("textPath3", {2760, 2220, 3255, 285}),
        checkBox("checkPlayer", "FlashPlayer version", {240, 2700, 1815, 195}, 1),
        {.name = "Combo1", .kind = K::DropDownList, .place = {2760, 2640, 615, 315}, .container = tabStrip,
         .tab = 1, .enabled = false, .items = {"6", "7", "8"}},
        {.name = "playerText", .kind = K::Label, .place = {3480, 2700, 1260, 195}, .caption = "(6 r89 and above)",
         .container = tabStrip, .tab = 1, .enabled = false, .visible = false, .autoSize = true},
        checkBox("checkStrict", "Strict data type checking", {240, 3180, 2295, 195}, 1),
        checkBox("checkFrame", "Export classes in frame:", {240, 3660, 2415, 195}, 1),
        {.name = "textFrame", .kind = K::TextBox, .place = {2760, 3615, 495, 285}, .caption = "1",
         .container = tabStrip, .tab = 1, .enabled = false, .maxLength = 4},
        checkBox("checkMx", "Use MX V2 components", {240, 4140, 2655, 195}, 1),
        checkBox("checkExclude", "Use exclude file:", {240, 4620, 2295, 195}, 1),
        {.name = "textExclude", .kind = K::TextBox, .place = {2760, 4575, 3255, 285}, .container = tabStrip,
         .tab = 1, .enabled = false, .acceptsFiles = true, .toolTip = dropToolTip},
        browseButton("exclude", {6120, 4590, 255, 255}, 1, false),

        // Tab 2: more MTASC options.
        checkBox("checkTrace", "replace 'trace' function with:", {240, 705, 2535, 195}, 2),
        dependentField("textTrace", {2760, 660, 3255, 285}, 2),
        checkBox("checkPack", "-pack", {240, 1185, 2175, 195}, 2),
        dependentField("textPack", {2760, 1140, 3255, 285}, 2),
        checkBox("checkGroup", "-group", {240, 1665, 2295, 195}, 2),
        checkBox("checkKeep", "-keep", {240, 2145, 2295, 195}, 2),
        checkBox("checkMsvc", "-msvc", {240, 2625, 1815, 195}, 2),
        checkBox("checkVerbose", "\"Verbose Mode\" (more compiler info during compilation process)",
                 {240, 3105, 6015, 195}, 2),

        // Tab 3: Flash Players and open-only mode.
        label("Label3", "Path to FlashPlayer 6:", {240, 705, 1695, 195}, 3, false),
        {.name = "textPlayer6", .kind = K::TextBox, .place = {2760, 660, 3255, 285}, .container = tabStrip,
         .tab = 3, .acceptsFiles = true},
        browseButton("player6Find", {6120, 675, 255, 255}, 3),
        label("Label15", "Path to FlashPlayer 7:", {240, 1185, 1545, 195}, 3),
        {.name = "textPlayer7", .kind = K::TextBox, .place = {2760, 1140, 3255, 285}, .container = tabStrip,
         .tab = 3, .acceptsFiles = true},
        browseButton("player7Find", {6120, 1155, 255, 255}, 3),
        label("Label16", "Path to FlashPlayer 8:", {240, 1665, 1545, 195}, 3),
        {.name = "textPlayer8", .kind = K::TextBox, .place = {2760, 1620, 3255, 285}, .container = tabStrip,
         .tab = 3, .acceptsFiles = true},
        browseButton("player8Find", {6120, 1635, 255, 255}, 3),
        label("Label18", "<STRG> + <RETURN> opens:", {240, 2130, 2415, 255}, 3, false),
        {.name = "comboPlayer", .kind = K::DropDownList, .place = {2760, 2100, 1575, 315}, .container = tabStrip,
         .tab = 3, .items = {"FlashPlayer 6", "FlashPlayer 7", "FlashPlayer 8"}},
        {.name = "checkNoCompile", .kind = K::CheckBox, .place = {240, 3480, 6015, 615},
         // "openend" as users have always read it: texts of the program stay as written.
         .caption = "Don't use MTASC (SWF file referenced in field below will be openend in FlashPlayer "
                    "without mtasc compilation.)",
         .container = tabStrip, .tab = 3, .wordWrap = true},
        label("Label17", "SWF-file:", {1560, 4245, 645, 195}, 3),
        dropField("textNoCompile", {2760, 4200, 3255, 285}, 3),
        browseButton("noCompileFind", {6120, 4215, 255, 255}, 3),

        // Tab 4: help, links and disclaimer.
        {.name = "Label25", .kind = K::Label, .place = {240, 720, 405, 195}, .caption = "Help",
         .container = tabStrip, .tab = 4, .autoSize = true, .font = boldFont},
        label("Label19", "Information on how to setup and use MTASC can be found here:", {240, 960, 5415, 495}, 4,
              false),
        linkLabel("Label20", links::compilerHomePage, {1920, 1200, 1635, 195}),
        picture("Image1", Picture::SwitchWindows, {240, 1560, 300, 300}),
        label("Label21", "Switch to Launch-Bar / Options Dialogue", {840, 1620, 2910, 195}, 4),
        picture("Image2", Picture::CompileAndOpen8, {240, 1920, 300, 300}),
        label("Label22", "Compile with MTASC and open in FlashPlayer 6/7/8", {840, 1980, 3690, 195}, 4),
        picture("Image3", Picture::OpenOnly8, {240, 2280, 300, 300}),
        label("Label23", "Open in FlashPlayer 6/7/8 (don't compile)", {840, 2310, 4575, 255}, 4, false),
        {.name = "Label24", .kind = K::Label, .place = {240, 2760, 6165, 585},
         .caption = "Key command <CTRL> + <Return> works the same as in Flash IDE (see tab 'FlashPlayer' for "
                    "settings). Calling this utility repeatedly from another program (e.g. editor) has the same "
                    "effect as using <CTRL>+<Return> key command directly.",
         .container = tabStrip, .tab = 4, .wordWrap = true},
        {.name = "Label26", .kind = K::Label, .place = {240, 3720, 885, 195}, .caption = "Disclaimer",
         .container = tabStrip, .tab = 4, .autoSize = true, .font = boldFont},
        label("Label27", "", {240, 3960, 4410, 195}, 4),
        label("Label28", "", {240, 4200, 6015, 495}, 4, false),
        linkLabel("Label29", links::contactMailAddress, {240, 4800, 1335, 195}),
        linkLabel("Label30", links::makerHomePage, {2160, 4800, 2040, 195}),

        // Bottom row: the compile set is shown until the compile mode says otherwise.
        playerButton("open6", Picture::CompileAndOpen6, 3600, "Compile and open in FlashPlayer 6", true),
        playerButton("openPlayer6", Picture::OpenOnly6, 3600, "Open in FlashPlayer 6", false),
        playerButton("open7", Picture::CompileAndOpen7, 3960, "Compile and open in FlashPlayer 7", true),
        playerButton("openPlayer7", Picture::OpenOnly7, 3960, "Open in FlashPlayer 7", false),
        playerButton("open8", Picture::CompileAndOpen8, 4320, "Compile and open in FlashPlayer 8", true),
        playerButton("openPlayer8", Picture::OpenOnly8, 4320, "Open in FlashPlayer 8", false),
        playerButton("miniOpen", Picture::SwitchWindows, 4800, "Switch to Launch Bar", true),
        {.name = "schluss", .kind = K::Button, .place = {5280, 5400, 1455, 375}, .caption = "&Quit"},

        // Never seen.
        {.name = "textK", .kind = K::TextBox, .place = {120, 5880, 6615, 260}, .visible = false,
         .readOnly = true, .border = false, .backColour = systemHighlightText},
        {.name = "Timer1", .kind = K::Timer, .enabled = false, .visible = false, .interval = 250},
        {.name = systemMenu, .kind = K::Menu, .visible = false},
        {.name = "editorCommandLine", .kind = K::MenuItem, .caption = "&Editor command line...",
         .container = systemMenu},
        {.name = "compileOnSave", .kind = K::MenuItem, .caption = "Compile on sa&ve", .container = systemMenu},
        {.name = "closePreviousMovie", .kind = K::MenuItem, .caption = "Close &previous movie",
         .container = systemMenu},
        {.name = "enableTraceLog", .kind = K::MenuItem, .caption = "Enable &trace log of the debug player...",
         .container = systemMenu},
        // Ticks only while a save waits for compile on save.
        {.name = "timerSaves", .kind = K::Timer, .enabled = false, .visible = false, .interval = 50},
    };
    return layout;
}

}  // namespace

// The sizes follow from the contents: the tab strip ends at 120 + 6615 = 6735, as does the Quit
// button at 5280 + 1455, and a margin of 120 gives the width of 6855. The bottom row ends at 5775,
// which leaves 60 below it.
WindowDesign form1Window() {
    // No position is given, because loadSettings places the window from the stored edges or its
    // own defaults. The keyPreview flag goes with the KeyDown handler of Form1, which serves
    // shortcuts for the window as a whole.
    return {.name = "Form1", .caption = "Korvel", .border = BorderStyle::FixedSingle, .minButton = true,
            .showInTaskbar = true, .keyPreview = true, .systemMenu = systemMenu, .clientWidth = 6855,
            .clientHeight = 5835};
}

// Returns the same list at each call, and the reference stays valid until the program ends.
const std::vector<ControlDesign>& form1Layout() {
    // Built at the first call, not at program start. Do not call it from the initialiser of a
    // global in another file: the name strings above might not be constructed yet.
    static const std::vector<ControlDesign> layout = makeLayout();
    return layout;
}

}  // namespace korvel::ui
