#include "model/LineBreaks.h"

namespace korvel::ui {

size_t lineBreakLength(std::string_view text, size_t position) {
    if (position >= text.size()) return 0;
    if (text[position] == '\n') return insideLineBreak(text, position) ? 0 : 1;
    if (text[position] != '\r') return 0;
    return position + 1 < text.size() && text[position + 1] == '\n' ? 2 : 1;
}

bool insideLineBreak(std::string_view text, size_t position) {
    return position > 0 && position < text.size() && text[position - 1] == '\r' && text[position] == '\n';
}

}  // namespace korvel::ui
