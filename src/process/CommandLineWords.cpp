/*
 * Splits a command line into words and swaps some of them while copying the rest unchanged. The
 * first word and the later ones are read by different rules, so each has its own reader, and both
 * report where the word ended in the line. withWordsReplaced drives them from left to right and
 * writes new texts through quotedArgument where quoting is needed.
 */
#include "process/CommandLineWords.h"

namespace korvel::process {
namespace {

bool isBlank(char character) { return character == ' ' || character == '\t'; }

// `end` is the index just past the word in the line, closing quotation mark included; `text` is
// the word without its quoting; `quoted` records that a mark acted as quoting or was escaped.
struct Word {
    size_t end = 0;
    std::string text;
    bool quoted = false;
};

// The program's name: quotation marks only group, backslashes are plain.
Word programWordAt(std::string_view line) {
    Word word;
    bool inQuotes = false;
    size_t at = 0;
    // A blank ends the word only outside quotes, so a mark left open takes in the rest of the
    // line.
    for (; at < line.size() && (inQuotes || !isBlank(line[at])); ++at) {
        if (line[at] == '"') {
            inQuotes = !inQuotes;
            word.quoted = true;
        } else {
            word.text += line[at];
        }
    }
    word.end = at;
    return word;
}

// An argument: backslashes before a quotation mark stand for half as many, and an odd one out
// makes the mark a plain character; a doubled mark inside quotes is a plain one.
Word argumentWordAt(std::string_view line, size_t at) {
    Word word;
    bool inQuotes = false;
    while (at < line.size() && (inQuotes || !isBlank(line[at]))) {
        size_t backslashes = 0;
        while (at < line.size() && line[at] == '\\') {
            ++backslashes;
            ++at;
        }
        if (at == line.size() || line[at] != '"') {
            word.text.append(backslashes, '\\');
            // These backslashes were plain. The character after them is taken too, unless it is a
            // blank that ends the word.
            if (at < line.size() && (inQuotes || !isBlank(line[at]))) word.text += line[at++];
            continue;
        }
        // Three backslashes and a mark give one backslash and a plain mark; two and a mark give
        // one backslash, and the mark opens or closes quotes.
        word.text.append(backslashes / 2, '\\');
        word.quoted = true;
        if (backslashes % 2 == 1) {
            word.text += '"';
        } else if (inQuotes && at + 1 < line.size() && line[at + 1] == '"') {
            word.text += '"';
            // Skips the first mark of the pair; the step below skips the second, and the quotes
            // stay open.
            ++at;
        } else {
            inQuotes = !inQuotes;
        }
        ++at;
    }
    word.end = at;
    return word;
}

// `text` as one quoted argument: each quotation mark in it escaped, with the backslashes right
// before it doubled.
std::string quotedArgument(const std::string& text) {
    std::string escaped;
    size_t backslashes = 0;
    for (const char character : text) {
        // The backslashes before the mark are already copied, so adding as many again plus one
        // doubles them and escapes the mark: one backslash and a mark become three and a mark.
        if (character == '"') escaped.append(backslashes + 1, '\\');
        backslashes = character == '\\' ? backslashes + 1 : 0;
        escaped += character;
    }
    return '"' + closedByQuote(escaped);
}

}  // namespace

std::string closedByQuote(const std::string& text) {
    const size_t lastOther = text.find_last_not_of('\\');
    // With no other character, or no text at all, the whole length counts as trailing backslashes.
    const size_t trailingBackslashes = text.size() - (lastOther == std::string::npos ? 0 : lastOther + 1);
    return text + std::string(trailingBackslashes, '\\') + '"';
}

std::string programWord(std::string_view line) { return programWordAt(line).text; }

std::string withWordsReplaced(std::string_view line, const WordReplacement& replacement) {
    std::string result;
    size_t kept = 0;
    size_t at = 0;
    bool first = true;
    while (at < line.size()) {
        if (!first) {
            while (at < line.size() && isBlank(line[at])) ++at;
            if (at == line.size()) break;
        }
        // A line that starts with a blank has an empty program word ending at 0; the next pass
        // then skips the blanks and reads an argument.
        const Word word = first ? programWordAt(line) : argumentWordAt(line, at);
        first = false;
        const std::optional<std::string> text = replacement(word.text);
        if (text && *text != word.text) {
            // An empty text needs quotes too, or the argument would vanish from the line.
            const bool needsQuotes = word.quoted || text->find_first_of(" \t\"") != std::string::npos || text->empty();
            // `kept` marks where the uncopied part begins. Replacing b by x in "a b c" appends "a
            // " and "x" and moves it to 3; the final append adds " c".
            result.append(line.substr(kept, at - kept));
            result += needsQuotes ? quotedArgument(*text) : *text;
            kept = word.end;
        }
        at = word.end;
    }
    result.append(line.substr(kept));
    return result;
}

}  // namespace korvel::process
