/*
 * Checks how the view turns a window's model into native controls and keeps the two in step, with
 * one window that holds the various kinds of control. Tables of cases cover the window class made
 * for a kind, changes in the model that must show on the native control, native notifications that
 * must reach the model, and background colours. Single tests cover the timer, the link's cursor,
 * and controls on a hidden tab, which are made late but must still take their designed place in
 * the stacking order. Controls are found by their design names, so the tables depend on the names
 * in the shared design.
 */
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "../InProcessProgram.h"
#include "platform/win32/base/TextConversion.h"
#include "platform/win32/base/UniqueHandle.h"
#include "support/win32/WindowText.h"

namespace korvel::wintest {
namespace {

using ui::ControlDesign;
using ui::ControlKind;

// One control of every kind with a window, and a timer; the label lies on the tab strip's tab 0,
// a second text box on its tab 1.
std::vector<ControlDesign> everyKind() {
    // Designs with items are built as variables first, because `items` is filled in after the
    // other fields.
    ControlDesign list{.name = "list", .kind = ControlKind::DropDownList, .place = {120, 600, 1500, 315}};
    list.items = {"first", "second"};
    ControlDesign tabs{.name = "tabs", .kind = ControlKind::TabStrip, .place = {2000, 120, 3000, 2000}};
    tabs.items = {"zero", "one"};
    ControlDesign label{.name = "label", .kind = ControlKind::Label, .place = {120, 400, 900, 200},
                        .caption = "Label", .container = "tabs", .tab = 0};
    // A colour unlike the system's usual ones, which a colour case below expects to find again.
    label.backColour = ui::Colour{0x00336699};
    return {
        {.name = "text", .kind = ControlKind::TextBox, .place = {120, 120, 1500, 285}, .caption = "Text"},
        {.name = "output", .kind = ControlKind::TextBox, .place = {120, 3000, 1500, 900}, .multiLine = true,
         .readOnly = true},
        {.name = "check", .kind = ControlKind::CheckBox, .place = {120, 1000, 1500, 255}, .caption = "Check"},
        {.name = "option", .kind = ControlKind::OptionButton, .place = {120, 1300, 1500, 255}, .caption = "Option"},
        list,
        tabs,
        label,
        {.name = "laterText", .kind = ControlKind::TextBox, .place = {120, 700, 900, 285}, .caption = "Later",
         .container = "tabs", .tab = 1},
        {.name = "link", .kind = ControlKind::LinkLabel, .place = {120, 1600, 900, 200}, .caption = "Link"},
        {.name = "pushButton", .kind = ControlKind::Button, .place = {120, 1900, 1200, 375}, .caption = "Button"},
        {.name = "pictureButton", .kind = ControlKind::PictureButton, .place = {120, 2300, 375, 375}},
        {.name = "frame", .kind = ControlKind::Frame, .place = {5200, 120, 1500, 1500}, .caption = "Frame"},
        {.name = "shape", .kind = ControlKind::Shape, .place = {5200, 1800, 600, 600}},
        {.name = "picture", .kind = ControlKind::Picture, .place = {6000, 1800, 300, 300}},
        {.name = "timer", .kind = ControlKind::Timer, .enabled = false, .interval = 10},
    };
}

// The style bit: IsWindowVisible is false for every child of a hidden window.
bool shown(HWND native) { return (GetWindowLongW(native, GWL_STYLE) & WS_VISIBLE) != 0; }

RECT placeInParentPixels(HWND native) {
    RECT place;
    GetWindowRect(native, &place);
    // GetWindowRect gives screen coordinates. The rectangle is passed as two points, so both
    // corners are converted to the parent's client area.
    MapWindowPoints(nullptr, GetParent(native), reinterpret_cast<POINT*>(&place), 2);
    return place;
}

// A window with a control of every kind, made by the real view.
class NativeKindsTest : public ::testing::Test {
protected:
    // Left hidden: Wine waits for every visible top-level window that is destroyed.
    NativeKindsTest() {
        // The native window exists only after the load, so the handle is looked up afterwards.
        window.load();
        handle = windowNamed("kinds");
    }
    ~NativeKindsTest() override { window.close(); }

public:
    // Null if the control has no native window, as with a timer or a control that is not made yet.
    // Public, because the functions in the event cases call it from outside the class.
    HWND control(const std::string& name) const { return windowNamed(name, handle); }
    // What a control sends its parent window as a notification.
    void notifyParent(const std::string& name, UINT code) const {
        HWND native = control(name);
        // The form of a real notification: the control's number in the low word, the code in the
        // high word, and the control's handle as the last argument.
        SendMessageW(handle, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(native), code), reinterpret_cast<LPARAM>(native));
    }

protected:
    // The tab control's class, registered before the view makes one.
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_TAB_CLASSES};
    // A member, so that the registration runs as part of building the fixture. It must stay above
    // `view` and `window`.
    const BOOL commonControls = InitCommonControlsEx(&controls);
    HINSTANCE instance = GetModuleHandleW(nullptr);
    win32::PictureIcons pictures;
    win32::ApplicationWindow applicationWindow{instance, "KorvelKindsTest", "Korvel kinds test"};
    win32::Win32View view{instance, applicationWindow.handle(), pictures};
    ui::Window window{&view, ui::WindowDesign{.name = "kinds", .caption = "Kinds", .clientWidth = 7200,
                                              .clientHeight = 4500},
                      everyKind()};
    HWND handle = nullptr;
};

// `name` becomes part of the test's name, so it may hold only letters and digits; `control` is the
// name in the design.
struct ClassCase {
    const char* name;
    const char* control;
    const wchar_t* className;
};

void PrintTo(const ClassCase& classCase, std::ostream* out) { *out << classCase.name; }

class NativeClassTest : public NativeKindsTest, public ::testing::WithParamInterface<ClassCase> {};

TEST_P(NativeClassTest, EachKindMakesItsWindowClass) {
    HWND native = control(GetParam().control);
    ASSERT_NE(native, nullptr);
    wchar_t className[64] = {};
    GetClassNameW(native, className, 64);
    // Compared without regard to case, as Windows itself treats class names.
    EXPECT_EQ(lstrcmpiW(className, GetParam().className), 0) << win32::toUtf8(className);
}

// Several kinds share the Button class, so these cases do not tell them apart. A text box that is
// both read-only and multi-line gets a class of its own instead of Edit.
INSTANTIATE_TEST_SUITE_P(
    Kinds, NativeClassTest,
    ::testing::Values(ClassCase{"TextBoxIsAnEdit", "text", L"Edit"},
                      ClassCase{"ReadOnlyMultiLineTextBoxIsTheOutputView", "output", L"KorvelOutputText"},
                      ClassCase{"CheckBoxIsAButton", "check", L"Button"},
                      ClassCase{"OptionButtonIsAButton", "option", L"Button"},
                      ClassCase{"DropDownListIsAComboBox", "list", L"ComboBox"},
                      ClassCase{"TabStripIsATabControl", "tabs", L"SysTabControl32"},
                      ClassCase{"LabelIsAStatic", "label", L"Static"},
                      ClassCase{"LinkLabelIsAStatic", "link", L"Static"},
                      ClassCase{"ButtonIsAButton", "pushButton", L"Button"},
                      ClassCase{"PictureButtonIsAButton", "pictureButton", L"Button"},
                      ClassCase{"FrameIsAButton", "frame", L"Button"},
                      ClassCase{"ShapeIsDrawn", "shape", L"KorvelShape"},
                      ClassCase{"PictureIsDrawn", "picture", L"KorvelPicture"}),
    [](const ::testing::TestParamInfo<ClassCase>& info) { return std::string(info.param.name); });

TEST_F(NativeKindsTest, TimerHasNoWindowAndTicksWhileEnabled) {
    EXPECT_EQ(control("timer"), nullptr);
    int ticks = 0;
    window["timer"].Timer = [&ticks] { ++ticks; };
    window["timer"].setEnabled(true);
    // Timer messages arrive only while messages are pumped. The loop ends at the first tick and
    // gives up after 100 waits of 10 ms, about a second, so a slow machine does not fail the test.
    for (int wait = 0; wait < 100 && ticks == 0; ++wait) {
        Sleep(10);
        pumpMessages();
    }
    EXPECT_GT(ticks, 0);
    window["timer"].setEnabled(false);
    // Lets a tick that was already under way arrive before the count is taken. The 50 ms that
    // follow would be enough for about five ticks at an interval of 10 ms.
    pumpMessages();
    const int stopped = ticks;
    Sleep(50);
    pumpMessages();
    EXPECT_EQ(ticks, stopped);
}

// `change` acts on the model alone and `shows` looks at the native control alone, so a case passes
// only if the view carried the change across.
struct MirrorCase {
    const char* name;
    const char* control;
    std::function<void(ui::Window&)> change;
    std::function<bool(HWND native)> shows;
};

void PrintTo(const MirrorCase& mirrorCase, std::ostream* out) { *out << mirrorCase.name; }

class MirrorTest : public NativeKindsTest, public ::testing::WithParamInterface<MirrorCase> {};

TEST_P(MirrorTest, ChangeInCodeShowsOnTheNativeControl) {
    HWND native = control(GetParam().control);
    ASSERT_NE(native, nullptr);
    // Without this, a case whose expected state was there from the start would pass without
    // proving anything.
    EXPECT_FALSE(GetParam().shows(native)) << "shown before the change";
    GetParam().change(window);
    EXPECT_TRUE(GetParam().shows(native));
}

// The label lies on tab 0, which is current at first, so choosing tab 1 must hide it. The shape
// moves from 5200 to 5400 twips, and 5400 / 15 = 360 pixels is its new left edge.
INSTANTIATE_TEST_SUITE_P(
    Kinds, MirrorTest,
    ::testing::Values(
        MirrorCase{"TextBoxText", "text", [](ui::Window& w) { w["text"].setText("changed"); },
                   [](HWND native) { return support::windowText(native) == "changed"; }},
        MirrorCase{"TextBoxSelection", "text", [](ui::Window& w) { w["text"].setSelection(1, 2); },
                   [](HWND native) {
                       DWORD start = 0, end = 0;
                       SendMessageW(native, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                                    reinterpret_cast<LPARAM>(&end));
                       // The model takes a start and a length, the edit control reports a start
                       // and an end: 1 and 2 become 1 and 1 + 2 = 3.
                       return start == 1 && end == 3;
                   }},
        MirrorCase{"OutputViewText", "output", [](ui::Window& w) { w["output"].appendText("piece"); },
                   [](HWND native) { return support::windowText(native) == "piece"; }},
        MirrorCase{"CheckBoxValue", "check", [](ui::Window& w) { w["check"].setValue(1); },
                   [](HWND native) { return SendMessageW(native, BM_GETCHECK, 0, 0) == BST_CHECKED; }},
        MirrorCase{"OptionButtonValue", "option", [](ui::Window& w) { w["option"].setValue(1); },
                   [](HWND native) { return SendMessageW(native, BM_GETCHECK, 0, 0) == BST_CHECKED; }},
        MirrorCase{"DropDownListIndex", "list", [](ui::Window& w) { w["list"].setListIndex(1); },
                   [](HWND native) { return SendMessageW(native, CB_GETCURSEL, 0, 0) == 1; }},
        MirrorCase{"TabStripCurrentTab", "tabs", [](ui::Window& w) { w["tabs"].setCurrentTab(1); },
                   [](HWND native) { return SendMessageW(native, TCM_GETCURSEL, 0, 0) == 1; }},
        MirrorCase{"TabStripHidesTheOtherTabsControls", "label", [](ui::Window& w) { w["tabs"].setCurrentTab(1); },
                   [](HWND native) { return !shown(native); }},
        MirrorCase{"LabelCaption", "label", [](ui::Window& w) { w["label"].setText("renamed"); },
                   [](HWND native) { return support::windowText(native) == "renamed"; }},
        MirrorCase{"ButtonEnabled", "pushButton", [](ui::Window& w) { w["pushButton"].setEnabled(false); },
                   [](HWND native) { return !IsWindowEnabled(native); }},
        MirrorCase{"FrameVisible", "frame", [](ui::Window& w) { w["frame"].setVisible(false); },
                   [](HWND native) { return !shown(native); }},
        MirrorCase{"ShapePlace", "shape", [](ui::Window& w) { w["shape"].setPlace({5400, 1800, 600, 600}); },
                   [](HWND native) { return placeInParentPixels(native).left == 5400 / 15; }}),
    [](const ::testing::TestParamInfo<MirrorCase>& info) { return std::string(info.param.name); });

// `act` does something to the native control, or notifies its parent in the control's name;
// `raised` then judges the model's state and the number of events.
struct EventCase {
    const char* name;
    const char* control;
    std::function<void(const NativeKindsTest& test, HWND native)> act;
    std::function<bool(const ui::Control& model, int events)> raised;
};

void PrintTo(const EventCase& eventCase, std::ostream* out) { *out << eventCase.name; }

class EventTest : public NativeKindsTest, public ::testing::WithParamInterface<EventCase> {};

TEST_P(EventTest, NativeNotificationReachesTheModel) {
    ui::Control& model = window[GetParam().control];
    int events = 0;
    // The three events share one counter, so a case that expects exactly one also fails if another
    // of them comes along with it.
    model.Click = [&events] { ++events; };
    model.GotFocus = [&events] { ++events; };
    model.KeyPress = [&events](int& /*keyAscii*/) { ++events; };
    GetParam().act(*this, control(GetParam().control));
    EXPECT_TRUE(GetParam().raised(model, events)) << events << " events";
}

// BM_CLICK makes a button act as if it were pressed and released, so the notification to the
// parent comes from the control itself.
void click(const NativeKindsTest& /*test*/, HWND native) { SendMessageW(native, BM_CLICK, 0, 0); }
bool once(const ui::Control& /*model*/, int events) { return events == 1; }

// A frame is a Button window too, so its case sends the parent a click notification and expects no
// event. The key case sends WM_CHAR without setting the focus, so that no GotFocus is counted
// beside the KeyPress.
INSTANTIATE_TEST_SUITE_P(
    Kinds, EventTest,
    ::testing::Values(
        EventCase{"ButtonClick", "pushButton", click, once},
        EventCase{"PictureButtonClick", "pictureButton", click, once},
        EventCase{"CheckBoxClickChecksIt", "check", click,
                  [](const ui::Control& model, int events) { return events == 1 && model.value() == 1; }},
        EventCase{"OptionButtonClickSelectsIt", "option", click,
                  [](const ui::Control& model, int events) { return events == 1 && model.value() == 1; }},
        EventCase{"FrameTakesNoClick", "frame",
                  [](const NativeKindsTest& test, HWND) { test.notifyParent("frame", BN_CLICKED); },
                  [](const ui::Control&, int events) { return events == 0; }},
        EventCase{"LinkLabelClick", "link",
                  [](const NativeKindsTest& test, HWND) { test.notifyParent("link", STN_CLICKED); }, once},
        EventCase{"TextSetFromOutside", "text",
                  [](const NativeKindsTest&, HWND native) {
                      // A single-line edit control reports a text set this way to its parent as a
                      // change, much as it does for typing.
                      SendMessageW(native, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"typed"));
                  },
                  [](const ui::Control& model, int) { return model.text() == "typed"; }},
        EventCase{"TextBoxFocus", "text", [](const NativeKindsTest&, HWND native) { SetFocus(native); }, once},
        EventCase{"TextBoxKeyPress", "text",
                  [](const NativeKindsTest&, HWND native) { SendMessageW(native, WM_CHAR, 'k', 0); }, once},
        EventCase{"DropDownListSelection", "list",
                  [](const NativeKindsTest& test, HWND native) {
                      // Selecting by message does not make a combo box notify its parent, so the
                      // case sends the notification itself. For the tab strip below,
                      // TCM_SETCURFOCUS is used because, unlike TCM_SETCURSEL, it does notify.
                      SendMessageW(native, CB_SETCURSEL, 1, 0);
                      test.notifyParent("list", CBN_SELCHANGE);
                  },
                  [](const ui::Control& model, int) { return model.listIndex() == 1; }},
        EventCase{"TabStripSelection", "tabs",
                  [](const NativeKindsTest&, HWND native) { SendMessageW(native, TCM_SETCURFOCUS, 1, 0); },
                  [](const ui::Control& model, int) { return model.currentTab() == 1; }}),
    [](const ::testing::TestParamInfo<EventCase>& info) { return std::string(info.param.name); });

// `back` is a function so that the system colour is read while the test runs, not when the table
// is built.
struct ColourCase {
    const char* name;
    const char* control;
    bool disabled;
    COLORREF (*back)();
};

void PrintTo(const ColourCase& colourCase, std::ostream* out) { *out << colourCase.name; }

class ControlColourTest : public NativeKindsTest, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(ControlColourTest, BackColourOfTheDesignOrOfTheKind) {
    if (GetParam().disabled) window[GetParam().control].setEnabled(false);
    const win32::UniqueDeviceContext dc(CreateCompatibleDC(nullptr));
    // Windows sends this message to a control's parent to ask for its colours. The test asks in
    // the same way with a memory device context and then reads which background colour the answer
    // set on it.
    SendMessageW(handle, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc.get()),
                 reinterpret_cast<LPARAM>(control(GetParam().control)));
    EXPECT_EQ(GetBkColor(dc.get()), GetParam().back());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ControlColourTest,
    ::testing::Values(ColourCase{"DesignedBackColour", "label", false, [] { return COLORREF{0x00336699}; }},
                      ColourCase{"UsableTextBoxIsWindowColoured", "text", false,
                                 [] { return GetSysColor(COLOR_WINDOW); }},
                      ColourCase{"DisabledTextBoxIsButtonColoured", "text", true,
                                 [] { return GetSysColor(COLOR_BTNFACE); }},
                      ColourCase{"CheckBoxIsButtonColoured", "check", false,
                                 [] { return GetSysColor(COLOR_BTNFACE); }}),
    [](const ::testing::TestParamInfo<ColourCase>& info) { return std::string(info.param.name); });

TEST_F(NativeKindsTest, LinkLabelShowsTheHandCursor) {
    // Asks as Windows does when the mouse moves over the link's client area. A true result says
    // that the cursor has been set and nothing further should change it.
    EXPECT_TRUE(SendMessageW(handle, WM_SETCURSOR, reinterpret_cast<WPARAM>(control("link")),
                             MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)));
    // System cursors are shared, so loading the hand again gives the same handle and the two can
    // be compared directly.
    EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_HAND));
}

// Top to bottom.
std::vector<std::string> stackedControls(HWND window) {
    std::vector<std::string> order;
    // GW_CHILD gives the topmost child, and GW_HWNDNEXT the one directly below the last.
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        order.push_back(win32::automationName(child));
    }
    return order;
}

// The first eight stand in the order of the design. Below them come picture, shape, link and
// label, then frame and tabs, both groups in reverse order of design. The tab strip is at the
// bottom, so the controls that lie on it stay above it. The timer is absent, as it has no window.
const std::vector<std::string> designedStacking{"text",    "output",  "check", "option", "list",
                                                "laterText", "pushButton", "pictureButton", "picture", "shape",
                                                "link",    "label",   "frame", "tabs"};

TEST_F(NativeKindsTest, ControlsNotOnScreenAreMadeOnceTheFirstFrameIsShownAndStackedAsDesigned) {
    // The text box lies on tab 1 while tab 0 is current, so loading leaves it without a native
    // window until the idle call.
    EXPECT_EQ(control("laterText"), nullptr);
    view.idle();
    ASSERT_NE(control("laterText"), nullptr);
    EXPECT_EQ(support::windowText(control("laterText")), "Later");
    // Made, but still hidden, because its tab is not the current one.
    EXPECT_FALSE(shown(control("laterText")));
    // The late control must be put between the list and the push button; a new window left at
    // either end of the stack would fail here.
    EXPECT_EQ(stackedControls(handle), designedStacking);
}

TEST_F(NativeKindsTest, ControlsNotOnScreenAreMadeWhenShownBeforeTheFirstFrame) {
    // At this point the text goes to the model alone; the window made later must start with it and
    // not with the designed "Later".
    window["laterText"].setText("Changed while not made");
    // Switching tabs has to make the control at once, since no idle call comes before the checks.
    window["tabs"].setCurrentTab(1);
    ASSERT_NE(control("laterText"), nullptr);
    EXPECT_EQ(support::windowText(control("laterText")), "Changed while not made");
    EXPECT_TRUE(shown(control("laterText")));
    EXPECT_FALSE(shown(control("label")));
    // The stacking must be the same whichever way the control came to be made.
    EXPECT_EQ(stackedControls(handle), designedStacking);
}

}  // namespace
}  // namespace korvel::wintest
