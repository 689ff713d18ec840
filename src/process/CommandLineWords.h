#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace korvel::process {

// Gives the text to put in place of a word of a command line, as the program reads the word; none
// to keep it.
using WordReplacement = std::function<std::optional<std::string>(const std::string& word)>;

// `text` and the quotation mark that closes it. By the platform's argument rules backslashes right
// before a quotation mark escape it, so that "C:\classes\" would swallow the rest of the line;
// doubled, they stand for themselves and the mark closes.
std::string closedByQuote(const std::string& text);

// The program a command line starts, as the platform reads its first word: quotation marks only
// group, backslashes are plain.
std::string programWord(std::string_view line);

// `line` with each word that `replacement` gives another text for replaced by that text, quoted
// when the word was or the text has a blank or a quotation mark, which is escaped; everything else
// kept byte for byte. Words are read by the platform's argument rules and given to `replacement`
// in turn, the program's word first.
std::string withWordsReplaced(std::string_view line, const WordReplacement& replacement);

}  // namespace korvel::process
