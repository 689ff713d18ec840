/*
 * Checks that numbers of twips survive the way to text and back, and that text in another form, or
 * too large, gives no value.
 */
#include "settings/TwipsText.h"

#include <gtest/gtest.h>

namespace korvel::settings {
namespace {

TEST(TwipsTextTest, ReadsBackWhatItWritesAndNothingElse) {
    for (const int twips : {0, 15, 12885, -450}) EXPECT_EQ(twipsFromText(twipsText(twips)), twips);
    for (const char* text : {"", " 15", "15 ", "1.5", "15twips", "+15", "0x10", "99999999999", "10000001"}) {
        EXPECT_EQ(twipsFromText(text), std::nullopt) << '"' << text << '"';
    }
}

}  // namespace
}  // namespace korvel::settings
