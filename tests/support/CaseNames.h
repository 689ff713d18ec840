#pragma once

// Names the cases of a parameterized test from their descriptions, so that ctest -R and
// --gtest_filter can pick one and a failure says which case it was: give the case type a PrintTo
// that prints its description, and pass NameFromDescription{} to INSTANTIATE_TEST_SUITE_P.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace korvel::test_support {

// Letters and digits kept, every run of other characters one '_': "open-only SWF" becomes
// "open_only_SWF", as a test name must hold only [A-Za-z0-9_].
inline std::string testNameOf(std::string_view description) {
    const auto isNameCharacter = [](char character) {
        return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
               (character >= '0' && character <= '9');
    };
    std::string name;
    bool separatorDue = false;
    for (const char character : description) {
        if (!isNameCharacter(character)) {
            separatorDue = !name.empty();
            continue;
        }
        if (separatorDue) name += '_';
        separatorDue = false;
        name += character;
    }
    return name;
}

// The case's printed description as its name; the printer and the name cannot disagree.
struct NameFromDescription {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return testNameOf(::testing::PrintToString(info.param));
    }
};

}  // namespace korvel::test_support
