/*
 * Checks which paths namesADevice takes for Windows devices rather than files. The decision rests
 * on the text of the path, in one of two ways: a device or object namespace prefix is enough by
 * itself, otherwise the last component is compared with the reserved names. The cases pair each
 * accepted form with near misses that have to remain files.
 */
#include "platform/DeviceNames.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "support/CaseNames.h"

namespace korvel::platform {
namespace {

struct PathCase {
    const char* description;
    std::string path;
    // True also for an ordinary file behind a namespace prefix, such as Main.as after \\?\,
    // because the prefix alone decides.
    bool device;
};

void PrintTo(const PathCase& sample, std::ostream* out) { *out << sample.description; }

class DeviceNamesTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(DeviceNamesTest, TellsDevicesFromFiles) {
    // The path is added to the failure message, as the printed parameter shows only the
    // description.
    EXPECT_EQ(namesADevice(GetParam().path), GetParam().device) << GetParam().path;
}

// The last component is cut at its first dot, blanks at the end of what is left are dropped, and
// the rest is compared without regard to case: "con.tar.gz" and "con .as" both come down to "con".
// The whole remainder must match, so "Console" and "COM10" are files. Folders and server names
// don't count, which keeps C:\CON\Main.as a file, while in "C:NUL" the name follows the drive
// directly. The bytes C2 B9 are the UTF-8 form of superscript one, which Windows accepts as a port
// digit.
INSTANTIATE_TEST_SUITE_P(
    Paths, DeviceNamesTest,
    ::testing::Values(
        PathCase{"console alone", "CON", true},
        PathCase{"console in a folder", R"(C:\work\CON)", true},
        PathCase{"null device with an ending in lower case", R"(C:\work\nul.txt)", true},
        PathCase{"auxiliary device with a source ending", R"(C:\work\src\Aux.as)", true},
        PathCase{"printer with forward slashes", "C:/work/prn.as", true},
        PathCase{"first serial port", "COM1", true},
        PathCase{"last serial port with an ending", R"(C:\work\com9.as)", true},
        PathCase{"serial port with a superscript digit", "C:\\work\\COM\xC2\xB9", true},
        PathCase{"first parallel port", R"(C:\work\LPT1)", true},
        PathCase{"last parallel port in mixed case", R"(C:\work\lPt9.txt)", true},
        PathCase{"console input", R"(C:\work\CONIN$)", true},
        PathCase{"console with trailing dots and blanks", "C:\\work\\CON. .", true},
        PathCase{"console with a blank before its ending", R"(C:\work\con .as)", true},
        PathCase{"console with two endings", R"(C:\work\con.tar.gz)", true},
        PathCase{"device on a drive without a folder", "C:NUL", true},
        PathCase{"device namespace", R"(\\.\COM1)", true},
        PathCase{"pipe in the device namespace", R"(\\.\pipe\x)", true},
        PathCase{"device namespace with forward slashes", "//./COM1", true},
        PathCase{"device namespace of a drive", R"(\\.\C:)", true},
        PathCase{"literal path namespace", R"(\\?\C:\work\Main.as)", true},
        PathCase{"literal path namespace with forward slashes", "//?/GLOBALROOT/Device/Null", true},
        PathCase{"native object namespace", R"(\??\C:\work\Main.as)", true},
        PathCase{"source file", R"(C:\work\Main.as)", false},
        PathCase{"file whose name starts with a device's", R"(C:\work\Console.as)", false},
        PathCase{"file whose name ends with a device's", R"(C:\work\xcon.as)", false},
        PathCase{"serial port number past nine", R"(C:\work\COM10)", false},
        PathCase{"serial port without a number", R"(C:\work\COM.as)", false},
        PathCase{"device name as a folder only", R"(C:\CON\Main.as)", false},
        PathCase{"device name as an ending only", R"(C:\work\Main.con)", false},
        PathCase{"network share", R"(\\server\share\Main.as)", false},
        PathCase{"network share of a server named like a device", R"(\\nul\share\Main.as)", false},
        PathCase{"relative source file", "Main.as", false}),
    test_support::NameFromDescription{});

}  // namespace
}  // namespace korvel::platform
