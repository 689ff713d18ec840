/*
 * Tests the output window through the messages a native edit control answers, and compares the
 * replies with the text held by the program's own control. The fixture starts the program in this
 * process, opens the window and keeps the handles of the window and its text view. Text enters by
 * a captured run, by WM_SETTEXT or through the control; selection, line count, caret and clipboard
 * are then read back. Positions are in UTF-16 units, while the control takes and returns UTF-8.
 * Tests that press keys or read the caret set the focus to the view first.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "../InProcessProgram.h"
#include "platform/win32/base/DeviceContexts.h"
#include "platform/win32/base/TextConversion.h"
#include "support/CaseNames.h"
#include "support/win32/ClipboardText.h"
#include "support/win32/StoredSettings.h"
#include "support/win32/TextSelection.h"
#include "support/win32/WindowText.h"
#include "ui/output/FrmDOSOutput.h"

namespace korvel::wintest {
namespace {

using win32::toWide;
using Selection = support::TextSelection;
using support::selectionOf;

// Holds keys down for this thread's key state, as the user would while the next key arrives.
class HeldKeys {
public:
    // Copies the present state and changes just the given keys, so toggles such as Caps Lock stay
    // as they were. The high bit, 0x80, marks a key as down for GetKeyState. The saved state comes
    // back when the object goes out of scope, so the braces around its use decide how long the
    // keys are held.
    explicit HeldKeys(std::initializer_list<int> keys) {
        GetKeyboardState(saved_);
        BYTE state[256];
        std::copy(std::begin(saved_), std::end(saved_), state);
        for (int key : keys) state[key] = 0x80;
        SetKeyboardState(state);
    }
    ~HeldKeys() { SetKeyboardState(saved_); }

private:
    BYTE saved_[256];
};

// Sent straight to the window procedure, so the key is handled before this returns. No message
// loop translates it, hence no WM_CHAR follows.
void press(HWND window, int key) { SendMessageW(window, WM_KEYDOWN, static_cast<WPARAM>(key), 0); }

// A device context starts with the system font, so the control's own font is selected before
// measuring.
TEXTMETRICW metricsOf(HWND control) {
    const win32::WindowDeviceContext dc(control);
    const win32::SelectedObject font(dc.get(), reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc.get(), &metrics);
    return metrics;
}

class OutputWindowTest : public ::testing::Test {
protected:
    // The window has to exist before it can be looked up by name, so output is bound first, in the
    // initialiser.
    OutputWindowTest() : output(app.program.frmDOSOutput()) {
        window = windowNamed("frmDOSOutput");
        text = windowNamed("txtOutputs", window);
    }
    ~OutputWindowTest() override { output.close(); }
    int visibleLines() const {
        RECT client;
        GetClientRect(text, &client);
        // The division drops a line that is only partly visible at the bottom.
        return client.bottom / metricsOf(text).tmHeight;
    }
    // The first visible line counts from zero, so the end is in view when it plus the visible
    // lines reaches the total: of 40 lines with 12 visible, the first shown must be 28 or later.
    void expectEndInView() const {
        const auto lines = static_cast<int>(SendMessageW(text, EM_GETLINECOUNT, 0, 0));
        const auto first = static_cast<int>(SendMessageW(text, EM_GETFIRSTVISIBLELINE, 0, 0));
        EXPECT_GE(first + visibleLines(), lines) << "first shown " << first << " of " << lines;
    }

    // The window starts at its initial size: nothing stored from an earlier run.
    const bool settingsCleared = support::clearStoredSettings();
    // Members are built in the order of declaration: the settings are cleared before the program
    // starts and could read them, and output refers into app, which therefore comes before it.
    InProcessProgram app;
    ui::CompilerOutput& output;
    HWND window = nullptr;
    HWND text = nullptr;
};

TEST_F(OutputWindowTest, CompilerOutputArrivesWholeWithItsEndInView) {
    // One line goes to the error stream and 3000 to standard output. The script ends its lines
    // with LF, while the window must show each with CR LF, so expected is built alongside.
    std::string script = "err Main.as:3: characters 4-9 : parse error Unexpected ;\n";
    std::wstring expected = L"Main.as:3: characters 4-9 : parse error Unexpected ;\r\n";
    for (int line = 1; line <= 3000; ++line) {
        const std::string listing = "Main.as:" + std::to_string(line) + ": checked class Main" + std::to_string(line);
        script += "out " + listing + "\n";
        expected += toWide(listing) + L"\r\n";
    }
    useStandinScript(script + "exit 1\nnoswf\n");
    output.show();  // painted while the run goes on
    output.losGehts("\"" + win32::toUtf8(support::besideThisProgram(L"mtasc.exe")) + "\" -swf movie.swf Main.as");
    pumpMessages();

    EXPECT_TRUE(app.messages.shown.empty());
    EXPECT_TRUE(app.program.module1.compileFailed);
    EXPECT_EQ(output.lastExitCode(), 1u);
    // Compared inside EXPECT_TRUE, so a failure prints a short note and not two texts of 3001
    // lines.
    EXPECT_TRUE(toWide(support::windowText(text)) == expected) << "the text differs";
    const auto length = static_cast<DWORD>(expected.size());
    // An empty selection at the very end: the caret has followed the output.
    EXPECT_EQ(selectionOf(text), (Selection{length, length}));
    expectEndInView();
}

// The positions of the menu's items that show a check mark.
std::vector<int> tickedItems(HMENU menu) {
    std::vector<int> ticked;
    for (int index = 0; index < GetMenuItemCount(menu); ++index) {
        if (GetMenuState(menu, static_cast<UINT>(index), MF_BYPOSITION) & MF_CHECKED) ticked.push_back(index);
    }
    return ticked;
}

TEST_F(OutputWindowTest, MenuSetsTheTextSizeOfTheFixedPitchFontAndTicksIt) {
    RECT client;
    GetClientRect(window, &client);
    // 162 by 200 pixels.
    EXPECT_EQ(client.right, 2430 / 15);
    EXPECT_EQ(client.bottom, 3000 / 15) << "the menu bar is not part of the client area";

    HMENU bar = GetMenu(window);
    ASSERT_NE(bar, nullptr);
    wchar_t caption[32] = {};
    GetMenuStringW(bar, 0, caption, 32, MF_BYPOSITION);
    EXPECT_STREQ(caption, L"Text size");
    HMENU sizes = GetSubMenu(bar, 0);
    ASSERT_EQ(GetMenuItemCount(sizes), 3);
    EXPECT_EQ(tickedItems(sizes), std::vector<int>{}) << "the initial size is none of the menu's";

    const struct {
        const wchar_t* item;
        double points;
        // Points become pixels by 96 / 72: 8 gives 10.67, rounded to 11, 10 gives 13.33, rounded
        // to 13, and 12 gives 16.
        LONG pixels;  // at 96 DPI
    } cases[] = {{L"small", 8, 11}, {L"medium", 10, 13}, {L"XL", 12, 16}};
    for (int index = 0; index < 3; ++index) {
        GetMenuStringW(sizes, static_cast<UINT>(index), caption, 32, MF_BYPOSITION);
        EXPECT_STREQ(caption, cases[index].item);
        // With a zero high word and no control handle, WM_COMMAND is what a click on the menu item
        // sends.
        SendMessageW(window, WM_COMMAND, GetMenuItemID(sizes, index), 0);
        EXPECT_EQ(output["txtOutputs"].fontSize(), cases[index].points);
        EXPECT_EQ(tickedItems(sizes), std::vector<int>{index});
        LOGFONTW font{};
        GetObjectW(reinterpret_cast<HGDIOBJ>(SendMessageW(text, WM_GETFONT, 0, 0)), sizeof font, &font);
        // A negative lfHeight asks for the height of the characters without internal leading,
        // which is what a point size measures.
        EXPECT_EQ(font.lfHeight, -cases[index].pixels) << win32::toUtf8(cases[index].item);
        EXPECT_STREQ(font.lfFaceName, L"Courier New");
    }
    // TMPF_FIXED_PITCH set means variable pitch.
    EXPECT_EQ(metricsOf(text).tmPitchAndFamily & TMPF_FIXED_PITCH, 0) << "the font that stands in is monospaced";
}

TEST_F(OutputWindowTest, AnswersLikeAnEditControl) {
    SendMessageW(text, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"first line\r\nsecond \u00fcber\r\n"));
    // The literal is split after \xBC because a hex escape takes every hex digit that follows, and
    // the b and e of "ber" are such digits.
    EXPECT_EQ(output["txtOutputs"].text(), "first line\r\nsecond \xC3\xBC" "ber\r\n") << "a change from outside";
    // 10 characters and a break make 12, 11 more and a break make 25.
    EXPECT_EQ(selectionOf(text), (Selection{25, 25})) << "its change handler put the caret at the end";

    SetFocus(text);
    SendMessageW(text, EM_SETSEL, 6, 10);
    SendMessageW(text, WM_COPY, 0, 0);
    EXPECT_EQ(support::clipboardText(), L"line");
    {
        const HeldKeys shift{VK_SHIFT};
        press(text, VK_RIGHT);
        press(text, VK_RIGHT);
    }
    // The first step goes from 10 over CR and LF to 12, the second to 13, while the anchor stays
    // at 6.
    EXPECT_EQ(selectionOf(text), (Selection{6, 13})) << "the line break is one step";
    press(text, VK_HOME);
    // The caret stood at 13, on the second line, which starts at 12; without Shift the selection
    // collapses there.
    EXPECT_EQ(selectionOf(text), (Selection{12, 12}));
    {
        const HeldKeys control{VK_CONTROL};
        press(text, 'A');
        press(text, 'C');
    }
    EXPECT_EQ(selectionOf(text), (Selection{0, 25}));
    EXPECT_EQ(support::clipboardText(), L"first line\r\nsecond \u00fcber\r\n");

    const LONG lineHeight = metricsOf(text).tmHeight;
    // Half a line height aims at the middle of the first line, away from the border between two
    // lines.
    SendMessageW(text, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(0, lineHeight / 2));
    SendMessageW(text, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(1000, lineHeight / 2));
    // The pointer is far beyond the text, yet the selection stops at 10, before the line break.
    EXPECT_EQ(selectionOf(text), (Selection{0, 10})) << "dragged to the end of the first line";
    SendMessageW(text, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(0, lineHeight + lineHeight / 2));
    SendMessageW(text, WM_LBUTTONUP, 0, MAKELPARAM(0, lineHeight + lineHeight / 2));
    EXPECT_EQ(selectionOf(text), (Selection{0, 12})) << "and on to the start of the second";
}

TEST_F(OutputWindowTest, ATextSetWholeShowsTheSelectionTheWindowKeeps) {
    SendMessageW(text, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"first line\r\n"));
    SetFocus(text);
    SendMessageW(text, EM_SETSEL, 0, 5);
    SendMessageW(text, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"first line\r\nsecond line\r\n"));
    EXPECT_EQ(selectionOf(text), (Selection{0, 5})) << "the user's selection, which the window keeps";
    output["txtOutputs"].setText("first line\r\nsecond line\r\nthird\r\n");
    EXPECT_EQ(selectionOf(text), (Selection{0, 5})) << "and a text set in code";
    SendMessageW(text, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"short"));
    // The old selection 0 to 5 would still fit into these five characters, so it is the shrinking
    // of the text that moves the caret to the end.
    EXPECT_EQ(selectionOf(text), (Selection{5, 5})) << "a shorter text is followed from its end";
}

TEST_F(OutputWindowTest, PositionsCountUtf16UnitsOverCharactersOfEveryLength) {
    // One, two, three and four bytes in UTF-8; the last is two UTF-16 units.
    output["txtOutputs"].appendText("a\xC3\xBC\xE2\x82\xAC\xF0\x9D\x84\x9Ez");
    // Eleven bytes, but 1 + 1 + 1 + 2 + 1 = 6 units; the four-byte character occupies 3 to 5.
    EXPECT_EQ(SendMessageW(text, WM_GETTEXTLENGTH, 0, 0), 6);
    SetFocus(text);
    SendMessageW(text, EM_SETSEL, 3, 5);
    SendMessageW(text, WM_COPY, 0, 0);
    EXPECT_EQ(support::clipboardText(), L"\U0001D11E");
    press(text, VK_LEFT);
    EXPECT_EQ(selectionOf(text), (Selection{3, 3})) << "one step over the whole character";
    press(text, VK_LEFT);
    EXPECT_EQ(selectionOf(text), (Selection{2, 2}));
    {
        const HeldKeys shift{VK_SHIFT};
        press(text, VK_RIGHT);
        press(text, VK_RIGHT);
    }
    // Two steps, from 2 to 3 and from 3 to 5: the caret never stops at 4, between the two
    // surrogates.
    EXPECT_EQ(selectionOf(text), (Selection{2, 5}));
}

TEST_F(OutputWindowTest, PiecesCutInsideACharacterAndLongLinesShowWhole) {
    ui::Control& model = output["txtOutputs"];
    // The first byte of a two-byte character ends this piece and the second begins the next, so
    // the view must join them and not show two broken characters.
    model.appendText("Gr\xC3");
    model.appendText("\xBC\xC3\x9F" "e ");
    EXPECT_EQ(toWide(support::windowText(text)), L"Gr\u00fc\u00dfe ");
    EXPECT_EQ(SendMessageW(text, EM_GETLINECOUNT, 0, 0), 1);

    std::string words;
    for (int word = 0; word < 200; ++word) words += "word" + std::to_string(word) + " ";
    model.appendText(words);
    pumpMessages();
    const auto wrapped = SendMessageW(text, EM_GETLINECOUNT, 0, 0);
    EXPECT_GT(wrapped, 20) << "one long line wraps at the window's width";
    expectEndInView();

    SetWindowPos(window, nullptr, 0, 0, 600, 400, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_LT(SendMessageW(text, EM_GETLINECOUNT, 0, 0), wrapped) << "and again when the window grows";
    // Wrapping adds nothing to the text: the six units of the first two pieces plus the words,
    // which are ASCII and so have as many units as bytes.
    EXPECT_EQ(SendMessageW(text, WM_GETTEXTLENGTH, 0, 0), static_cast<LRESULT>(6 + words.size()));
}

struct PieceCase {
    const char* description;
    size_t bytes;
};
// GoogleTest finds this by argument-dependent lookup and prints the description for a parameter,
// not its raw bytes.
void PrintTo(const PieceCase& pieceCase, std::ostream* out) { *out << pieceCase.description; }

class AppendedInPiecesTest : public OutputWindowTest, public ::testing::WithParamInterface<PieceCase> {
protected:
    // The layout as the edit-control messages show it: the number of lines and where the caret
    // stands at each position.
    std::pair<LRESULT, std::vector<std::pair<LONG, LONG>>> layout() const {
        std::vector<std::pair<LONG, LONG>> carets;
        const auto length = static_cast<int>(SendMessageW(text, WM_GETTEXTLENGTH, 0, 0));
        // Runs up to and including length, so the caret after the last character is recorded too.
        // The selection is moved on the way and is left at the end.
        for (int position = 0; position <= length; ++position) {
            SendMessageW(text, EM_SETSEL, position, position);
            POINT caret{};
            GetCaretPos(&caret);
            carets.emplace_back(caret.x, caret.y);
        }
        return {SendMessageW(text, EM_GETLINECOUNT, 0, 0), carets};
    }
};

TEST_P(AppendedInPiecesTest, WrapsAsTheWholeTextDoes) {
    // Many lines at the window's width: blanks, tabs, a word too long for a line, characters of
    // two to four bytes, a line break.
    std::string sample;
    // Words 2, 7, 12 and so on are followed by a tab, whose width depends on where in the line it
    // falls.
    for (int word = 0; word < 30; ++word) sample += "word" + std::to_string(word) + (word % 5 == 2 ? "\t" : " ");
    sample += "averyveryverylongwordthatwrapswithinitself \xC3\xBC\xE2\x82\xAC\xF0\x9F\x98\x80 end\r\nnext";
    ui::Control& model = output["txtOutputs"];
    SetFocus(text);  // the caret exists only while the view has the focus
    model.setText(sample);
    const auto whole = layout();
    ASSERT_GT(whole.first, 10) << "the sample wraps";

    model.setText("");
    // Pieces are cut by bytes with no regard for characters, so they may split a UTF-8 sequence or
    // the CR LF; substr makes the last one shorter where needed.
    for (size_t start = 0; start < sample.size(); start += GetParam().bytes) {
        model.appendText(sample.substr(start, GetParam().bytes));
        SendMessageW(text, EM_GETLINECOUNT, 0, 0);  // laid out before the next piece comes
    }
    EXPECT_EQ(layout(), whole);
}

INSTANTIATE_TEST_SUITE_P(Pieces, AppendedInPiecesTest,
                         ::testing::Values(PieceCase{"one byte at a time", 1}, PieceCase{"three bytes at a time", 3},
                                           PieceCase{"seven bytes at a time", 7}),
                         test_support::NameFromDescription{});

TEST_F(OutputWindowTest, LinesEndAtCrLfAtLfAndAtACrAlone) {
    const struct {
        const char* description;
        std::vector<std::string> pieces;  // the view lays out each before the next comes
        LRESULT lines;
    } cases[] = {
        {"CR alone", {"a\rb\rc"}, 3},
        {"CR LF", {"a\r\nb\r\nc"}, 3},
        {"LF alone", {"a\nb\nc"}, 3},
        {"CR LF cut between CR and LF", {"a\r", "\nb"}, 2},
        {"CR CR LF", {"a\r", "\r\n"}, 3},
    };
    ui::Control& model = output["txtOutputs"];
    for (const auto& lineCase : cases) {
        model.setText("");
        for (const std::string& piece : lineCase.pieces) {
            model.appendText(piece);
            // Asking for the count makes the view lay out the piece now. Without it the pieces
            // could be laid out together, and a CR at the end of one would not be met alone: "a\r"
            // has to become two lines, and the LF that follows must not add a third.
            SendMessageW(text, EM_GETLINECOUNT, 0, 0);
        }
        EXPECT_EQ(SendMessageW(text, EM_GETLINECOUNT, 0, 0), lineCase.lines) << lineCase.description;
    }
}

TEST_F(OutputWindowTest, ACopyKeepsWhatFollowsANulCharacter) {
    // The explicit length keeps the NUL and what follows; without it the string would end at "ab".
    output["txtOutputs"].appendText(std::string("ab\0cd", 5));
    SetFocus(text);
    // From 0 to -1 selects the whole text.
    SendMessageW(text, EM_SETSEL, 0, -1);
    SendMessageW(text, WM_COPY, 0, 0);
    EXPECT_EQ(support::clipboardText(), L"ab\u2400cd") << "the NUL, which would end the copied text, as its symbol";
}

}  // namespace
}  // namespace korvel::wintest
