/*
 * Checks which copy-data messages handedOverPath accepts as a path. The test lays the UTF-16 units
 * of each case out as raw bytes and passes them with a tag and a claimed length. A message is
 * taken only with the right tag, data present, a whole number of units, no NUL among them and a
 * length within the limit. A path that is taken must equal the units sent.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "platform/HandedOverPath.h"
#include "support/CaseNames.h"

namespace korvel::platform {
namespace {

// A copy-data message as another process may send it: the tag and the bytes of `units`, of which
// the message claims `bytes` (all of them unless given).
struct MessageCase {
    const char* description;
    std::uintptr_t tag;
    std::u16string units;
    // Counted in bytes, not units; left empty, it becomes twice the number of units.
    std::optional<std::size_t> bytes;
    bool taken;
    // Passes a null pointer while the length still claims bytes.
    bool noData = false;
};

void PrintTo(const MessageCase& message, std::ostream* out) { *out << message.description; }

class HandedOverPathTest : public ::testing::TestWithParam<MessageCase> {};

TEST_P(HandedOverPathTest, TakesOnlyThisProgramsPathOfAReasonableLength) {
    const MessageCase& message = GetParam();
    // One byte more than the units, so that an odd claimed length still reads within the buffer.
    std::vector<unsigned char> buffer(message.units.size() * sizeof(char16_t) + 1);
    // The spare byte also keeps the buffer from being empty when there are no units, so the "no
    // bytes" case tests the length and not a null pointer.
    std::memcpy(buffer.data(), message.units.data(), message.units.size() * sizeof(char16_t));
    const std::size_t bytes = message.bytes.value_or(message.units.size() * sizeof(char16_t));
    const std::optional<std::u16string> path =
        handedOverPath(message.tag, message.noData ? nullptr : buffer.data(), bytes);
    EXPECT_EQ(path.has_value(), message.taken);
    // Guards the dereference; a path taken against expectation has already failed the check above.
    if (path && message.taken) {
        EXPECT_EQ(*path, message.units);
    }
}

// The limit counts units and is inclusive: this length is taken, one more is refused.
const std::u16string longest(longestHandedOverPath, u'a');

// "C:\Main.as" has 10 units, or 20 bytes, so a claim of 19 cuts the last unit in half. The texts
// with a NUL give their length, 15 and 8, because construction from a bare pointer would stop at
// the NUL. The extra tag bit is bit 32, which a comparison of the low 32 bits alone would miss.
INSTANTIATE_TEST_SUITE_P(
    CopyData, HandedOverPathTest,
    ::testing::Values(
        MessageCase{"a path with this program's tag", handedOverPathTag, u"C:\\work\\src\\Main.as", {}, true},
        MessageCase{"a path beyond the ANSI code page", handedOverPathTag, u"C:\\\u00fcbung\\\u4e2d\u6587.as", {},
                    true},
        MessageCase{"another program's tag", 1, u"C:\\work\\src\\Main.as", {}, false},
        MessageCase{"the tag with one bit more", handedOverPathTag | 0x100000000ull, u"C:\\Main.as", {}, false},
        MessageCase{"no bytes", handedOverPathTag, u"", {}, false},
        MessageCase{"bytes claimed without data", handedOverPathTag, u"C:\\Main.as", {}, false, true},
        MessageCase{"half a unit at the end", handedOverPathTag, u"C:\\Main.as", 19, false},
        MessageCase{"a NUL inside", handedOverPathTag, std::u16string(u"C:\\a.as\0C:\\b.as", 15), {}, false},
        MessageCase{"a terminating NUL", handedOverPathTag, std::u16string(u"C:\\a.as\0", 8), {}, false},
        MessageCase{"the longest path", handedOverPathTag, longest, {}, true},
        MessageCase{"one unit beyond the longest path", handedOverPathTag, longest + u'a', {}, false}),
    test_support::NameFromDescription{});

}  // namespace
}  // namespace korvel::platform
