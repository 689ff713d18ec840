// Reads back from the built Korvel.exe what Explorer, shortcuts, the taskbar and the file's
// properties show: its icon and its version.
#include <windows.h>

#include <shellapi.h>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/win32/base/TextConversion.h"
#include "platform/win32/base/UniqueHandle.h"
#include "support/CaseNames.h"
#include "support/win32/TestPrograms.h"

namespace korvel::win32 {
namespace {

// Built once, before any test runs; the built program must lie in the same folder as this test
// program.
const std::wstring program = support::besideThisProgram(L"Korvel.exe");

int iconWidth(HICON icon) {
    const IconBitmaps bitmaps = iconBitmaps(icon);
    BITMAP bitmap{};
    // Any failure gives 0, which matches none of the expected widths and so fails the caller's
    // check.
    if (!bitmaps.colour || !::GetObjectW(bitmaps.colour.get(), sizeof(bitmap), &bitmap)) return 0;
    return bitmap.bmWidth;
}

TEST(ProgramIcon, ExtractIconGivesTheApplicationIconAtSixteenAndThirtyTwoPixels) {
    // Index 0 with a count of 1 asks for the first icon in its two system sizes, large and small.
    // At 96 DPI these are 32 and 16 pixels.
    UniqueIcon large, small;
    ::ExtractIconExW(program.c_str(), 0, large.put(), small.put(), 1);
    ASSERT_TRUE(large) << "Korvel.exe holds no icon";
    ASSERT_TRUE(small);
    EXPECT_EQ(iconWidth(large.get()), 32);
    EXPECT_EQ(iconWidth(small.get()), 16);
}

// The header of an icon group resource and its entries, as resource compilers store them.
#pragma pack(push, 2)
struct IconGroupEntry {
    // Packing to 2 bytes makes an entry 4 + 4 + 4 + 2 = 14 bytes long. With default alignment it
    // would be padded to 16, and each entry after the first would be read from the wrong place.
    BYTE width, height, colours, reserved;
    WORD planes, bitCount;
    DWORD bytes;
    WORD id;
};
// Takes 6 bytes; `count` entries follow it directly.
struct IconGroupHeader {
    WORD reserved, type, count;
};
#pragma pack(pop)

struct FreeModule {
    void operator()(HMODULE module) const { ::FreeLibrary(module); }
};

// The pixel sizes that the icon group `id` holds; a width of 0 stands for 256.
std::set<int> iconGroupSizes(HMODULE module, int id) {
    const HRSRC found = ::FindResourceW(module, MAKEINTRESOURCEW(id), RT_GROUP_ICON);
    if (!found) return {};
    // The pointer leads into the loaded module, so nothing is freed here, but it holds only while
    // the module stays loaded.
    const auto* header = static_cast<const IconGroupHeader*>(::LockResource(::LoadResource(module, found)));
    // Checks that the resource is long enough for the count it claims before an entry is read. Ten
    // entries, for example, need 6 + 10 * 14 = 146 bytes.
    if (!header || ::SizeofResource(module, found) < sizeof(IconGroupHeader) + header->count * sizeof(IconGroupEntry)) {
        return {};
    }
    const auto* entries = reinterpret_cast<const IconGroupEntry*>(header + 1);
    std::set<int> sizes;
    // 256 does not fit in the width's single byte, hence the 0. The set merges entries that share
    // a width, such as one size in several colour depths.
    for (int entry = 0; entry < header->count; ++entry) sizes.insert(entries[entry].width ? entries[entry].width : 256);
    return sizes;
}

struct IconGroupCase {
    const char* description;
    int id;
    std::set<int> sizes;
};

// GoogleTest finds this by its name and prints the description in messages instead of the raw
// bytes of the case.
void PrintTo(const IconGroupCase& testCase, std::ostream* out) { *out << testCase.description; }

// Each holds every size that 96 to 192 DPI ask for, so that none is scaled.
const std::set<int> pictureSizes{20, 25, 30, 35, 40};
// The scales are 100, 125, 150, 175 and 200 percent. A 16-pixel icon thus needs 16, 20, 24, 28 and
// 32, a 32-pixel one 32, 40, 48, 56 and 64, and a 20-pixel picture 20, 25, 30, 35 and 40.
const IconGroupCase iconGroupCases[] = {
    {"application icon", 1, {16, 20, 24, 28, 32, 40, 48, 56, 64, 256}},
    {"red ball 6", 101, pictureSizes},
    {"red ball 7", 102, pictureSizes},
    {"red ball 8", 103, pictureSizes},
    {"grey ball 6", 104, pictureSizes},
    {"grey ball 7", 105, pictureSizes},
    {"grey ball 8", 106, pictureSizes},
    {"switch windows", 107, pictureSizes},
};

class ProgramIconGroup : public ::testing::TestWithParam<IconGroupCase> {};

TEST_P(ProgramIconGroup, HoldsEverySizeTheScreensAskFor) {
    // Loaded as data, the program's code does not run and its imports are not resolved, while its
    // resources can still be found.
    const std::unique_ptr<std::remove_pointer_t<HMODULE>, FreeModule> module(
        ::LoadLibraryExW(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE));
    ASSERT_TRUE(module);
    // The sets must be equal, so a surplus size fails as well as a missing one. A group that is
    // not found gives an empty set and fails too.
    EXPECT_EQ(iconGroupSizes(module.get(), GetParam().id), GetParam().sizes);
}

INSTANTIATE_TEST_SUITE_P(EveryIcon, ProgramIconGroup, ::testing::ValuesIn(iconGroupCases),
                         test_support::NameFromDescription{});

// The version resource's texts, in the one language it holds.
class ProgramVersion : public ::testing::Test {
protected:
    void SetUp() override {
        DWORD ignored = 0;
        data_.resize(::GetFileVersionInfoSizeW(program.c_str(), &ignored));
        // A size of 0 means there is no version resource. A fatal failure in SetUp also keeps the
        // test's body from running on an empty buffer.
        ASSERT_FALSE(data_.empty()) << "Korvel.exe holds no version";
        ASSERT_TRUE(::GetFileVersionInfoW(program.c_str(), 0, static_cast<DWORD>(data_.size()), data_.data()));
    }

    std::string text(const wchar_t* name) const {
        void* value = nullptr;
        UINT length = 0;
        const std::wstring path = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
        // The value points into `data_` and must not be freed. A name that is absent gives an
        // empty text, which fails the comparisons below.
        if (!::VerQueryValueW(data_.data(), path.c_str(), &value, &length) || length == 0) return {};
        return toUtf8(static_cast<const wchar_t*>(value));
    }

    std::vector<BYTE> data_;
};

TEST_F(ProgramVersion, NamesTheProductItsMakerAndTheBuildsVersion) {
    EXPECT_EQ(text(L"ProductName"), "Korvel");
    EXPECT_EQ(text(L"CompanyName"), "Wendrik");
    EXPECT_EQ(text(L"FileVersion"), KORVEL_VERSION);
    EXPECT_EQ(text(L"ProductVersion"), KORVEL_VERSION);
    EXPECT_EQ(text(L"OriginalFilename"), "Korvel.exe");
    EXPECT_NE(text(L"FileDescription").find("Korvel"), std::string::npos);
    EXPECT_NE(text(L"LegalCopyright").find("Wendrik"), std::string::npos);
}

TEST_F(ProgramVersion, FixedPartCarriesTheSameNumber) {
    void* value = nullptr;
    UINT length = 0;
    ASSERT_TRUE(::VerQueryValueW(data_.data(), L"\\", &value, &length));
    ASSERT_GE(length, sizeof(VS_FIXEDFILEINFO));
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
    // The first three parts lie in the high and low words: 0x00010002 and 0x00030000 give "1.2.3".
    // The fourth part is left out here, but the comparison of the low halves below includes it.
    const std::string number = std::to_string(HIWORD(fixed->dwFileVersionMS)) + "." +
                               std::to_string(LOWORD(fixed->dwFileVersionMS)) + "." +
                               std::to_string(HIWORD(fixed->dwFileVersionLS));
    EXPECT_EQ(number, KORVEL_VERSION);
    EXPECT_EQ(fixed->dwProductVersionMS, fixed->dwFileVersionMS);
    EXPECT_EQ(fixed->dwProductVersionLS, fixed->dwFileVersionLS);
}

}  // namespace
}  // namespace korvel::win32
