/*
 * Checks that withWordsReplaced splits a Windows command line into words, offers each to a
 * callback and writes back only those that the callback replaces. The callback sees a word without
 * its quotes and escapes, while the text between words and the words left alone keep their exact
 * spelling. Each case therefore checks two results: the words looked up, in order, and the
 * finished line.
 */
#include "process/CommandLineWords.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "support/CaseNames.h"

namespace korvel::process {
namespace {

struct WordsCase {
    const char* description;
    std::string line;
    // Keyed by the word as read, without quotes or escapes. An empty map means that the line must
    // come back unchanged.
    std::map<std::string, std::string> replacements;
    std::vector<std::string> words;
    std::string replaced;
};

void PrintTo(const WordsCase& sample, std::ostream* out) { *out << sample.description; }

class CommandLineWordsTest : public ::testing::TestWithParam<WordsCase> {};

TEST_P(CommandLineWordsTest, EachWordIsLookedUpAsReadAndOnlyReplacedWordsChange) {
    // Records each lookup, so a word that is skipped, split wrongly or asked for twice shows up
    // even when the finished line is right.
    std::vector<std::string> looked;
    const std::string replaced = withWordsReplaced(GetParam().line, [&](const std::string& word) {
        looked.push_back(word);
        const auto found = GetParam().replacements.find(word);
        // An empty optional tells the function to leave the word as it stands, which differs from
        // replacing it with an empty string.
        return found == GetParam().replacements.end() ? std::nullopt : std::optional(found->second);
    });
    EXPECT_EQ(looked, GetParam().words);
    EXPECT_EQ(replaced, GetParam().replaced);
}

// The program name has its own rule: backslashes in it are plain, so "C:\tools\"x reads as
// C:\tools\x. In later words a backslash counts as an escape only before a quotation mark, so
// "C:\classes\\" ends in one backslash while C:\a\\b keeps both. Writing reverses this: a
// replacement ending in a backslash gets it doubled before the closing mark, and \" inside one
// becomes \\\". Without that the mark would be read as part of the word and the next words would
// run into it. Quotes stay where the word had them and are added when the replacement holds a
// blank. "Main".as, given back as read, is not rewritten at all.
INSTANTIATE_TEST_SUITE_P(
    Lines, CommandLineWordsTest,
    ::testing::Values(
        WordsCase{"bare words are read as they stand",
                  "mtasc.exe -swf out.swf Main.as",
                  {},
                  {"mtasc.exe", "-swf", "out.swf", "Main.as"},
                  "mtasc.exe -swf out.swf Main.as"},
        WordsCase{"quoted program with a blank is one word",
                  R"("C:\My Tools\mtasc.exe" -v)",
                  {},
                  {R"(C:\My Tools\mtasc.exe)", "-v"},
                  R"("C:\My Tools\mtasc.exe" -v)"},
        WordsCase{"backslashes in the program name are plain",
                  R"("C:\tools\"x -v)",
                  {},
                  {R"(C:\tools\x)", "-v"},
                  R"("C:\tools\"x -v)"},
        WordsCase{"doubled backslashes before the closing mark stand for one each",
                  R"(m.exe -cp "C:\classes\\" -v)",
                  {},
                  {"m.exe", "-cp", R"(C:\classes\)", "-v"},
                  R"(m.exe -cp "C:\classes\\" -v)"},
        WordsCase{"backslashes not before a mark stand for themselves",
                  R"(m.exe C:\a\\b)",
                  {},
                  {"m.exe", R"(C:\a\\b)"},
                  R"(m.exe C:\a\\b)"},
        WordsCase{"escaped mark is part of the word",
                  R"(m.exe "x\"y" z)",
                  {},
                  {"m.exe", R"(x"y)", "z"},
                  R"(m.exe "x\"y" z)"},
        WordsCase{"doubled mark inside quotes is one plain mark",
                  R"(m.exe "x""y" z)",
                  {},
                  {"m.exe", R"(x"y)", "z"},
                  R"(m.exe "x""y" z)"},
        WordsCase{"blanks and tabs between words are kept",
                  "m.exe  -main \t x  ",
                  {{"x", "y"}},
                  {"m.exe", "-main", "x"},
                  "m.exe  -main \t y  "},
        WordsCase{"replaced quoted word keeps its quotes and the rest stays",
                  R"(m.exe -swf "C:\ソース\a.swf" "C:\ソース\Main.as")",
                  {{R"(C:\ソース\Main.as)", R"(C:\7A1F~1\Main.as)"}},
                  {"m.exe", "-swf", R"(C:\ソース\a.swf)", R"(C:\ソース\Main.as)"},
                  R"(m.exe -swf "C:\ソース\a.swf" "C:\7A1F~1\Main.as")"},
        WordsCase{"replaced bare program stays bare",
                  R"(C:\ソース\mtasc.exe -v)",
                  {{R"(C:\ソース\mtasc.exe)", R"(C:\7A1F~1\mtasc.exe)"}},
                  {R"(C:\ソース\mtasc.exe)", "-v"},
                  R"(C:\7A1F~1\mtasc.exe -v)"},
        WordsCase{"replacement with a blank is quoted",
                  "m.exe a",
                  {{"a", "b c"}},
                  {"m.exe", "a"},
                  R"(m.exe "b c")"},
        WordsCase{"replaced folder keeps the backslash before its closing mark",
                  R"(m.exe -cp "C:\ソース\\" -v)",
                  {{R"(C:\ソース\)", R"(C:\7A1F~1\)"}},
                  {"m.exe", "-cp", R"(C:\ソース\)", "-v"},
                  R"(m.exe -cp "C:\7A1F~1\\" -v)"},
        WordsCase{"replacement with quotation marks stays one word, its marks escaped",
                  "m.exe a -v",
                  {{"a", R"(C:\a\" -x "b)"}},
                  {"m.exe", "a", "-v"},
                  R"(m.exe "C:\a\\\" -x \"b" -v)"},
        WordsCase{"word given back as read keeps its form",
                  R"(m.exe "Main".as)",
                  {{"Main.as", "Main.as"}},
                  {"m.exe", "Main.as"},
                  R"(m.exe "Main".as)"}),
    test_support::NameFromDescription{});

}  // namespace
}  // namespace korvel::process
