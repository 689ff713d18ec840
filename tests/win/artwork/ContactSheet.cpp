// Draws every picture on a light and on a dark background into one bitmap for people to look
// at, in the folder that KORVEL_SCREENSHOTS names (a Windows path); without it, nothing.
#include "platform/win32/artwork/PictureIcons.h"

#include "platform/win32/base/DeviceContexts.h"
#include "platform/win32/base/UniqueHandle.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

namespace korvel::win32 {
namespace {

using korvel::ui::Picture;

constexpr Picture sheetPictures[] = {Picture::CompileAndOpen6, Picture::CompileAndOpen7, Picture::CompileAndOpen8,
                                     Picture::OpenOnly6,       Picture::OpenOnly7,       Picture::OpenOnly8,
                                     Picture::SwitchWindows};
constexpr int pictureCount = static_cast<int>(std::size(sheetPictures));
constexpr int pictureSizes[] = {20, 30, 40};
constexpr int windowIconSizes[] = {16, 32};
constexpr int margin = 12;
constexpr int gap = 6;
// Seven columns are spaced by the largest picture size, 40, so the widest row fits: 12 + 7 * 46 +
// 12 + 16 + 6 + 32 + 12 = 412 pixels. A size above 40 in pictureSizes needs this sum and
// panelHeight changed too.
constexpr int sheetWidth = margin + pictureCount * (40 + gap) + margin + 16 + gap + 32 + margin;
// The three rows of 20, 30 and 40 pixels with their gaps and margins: 12 + 26 + 36 + 40 + 12 =
// 126.
constexpr int panelHeight = margin + (20 + gap) + (30 + gap) + 40 + margin;

std::filesystem::path screenshotFolder() {
    wchar_t folder[MAX_PATH];
    const DWORD length = ::GetEnvironmentVariableW(L"KORVEL_SCREENSHOTS", folder, MAX_PATH);
    // The call returns 0 for an unset variable and, when the buffer is too small, the size it
    // would need, which is at least MAX_PATH. Both give an empty path, on which the test skips
    // itself.
    if (length == 0 || length >= MAX_PATH) return {};
    return std::filesystem::path(folder);
}

void drawIcon(HDC context, HICON icon, int x, int y, int size) {
    ::DrawIconEx(context, x, y, icon, size, size, 0, nullptr, DI_NORMAL);
}

// One row of pictures for each size; the window icons at the right of the first row.
void drawPanel(HDC context, PictureIcons& icons, int top, COLORREF background) {
    const RECT panel{0, top, sheetWidth, top + panelHeight};
    const UniqueGdiObject brush(::CreateSolidBrush(background));
    ::FillRect(context, &panel, static_cast<HBRUSH>(brush.get()));
    int y = top + margin;
    for (const int size : pictureSizes) {
        int x = margin;
        for (const Picture picture : sheetPictures) {
            drawIcon(context, icons.picture(picture, size), x, y, size);
            x += size + gap;
        }
        y += size + gap;
    }
    // Counted back from the right edge: 412 - 12 - 32 - 6 - 16 = 346, just where the 40-pixel row
    // and a margin end. The 16-pixel icon stands at 346 and the 32-pixel one at 368, which leaves
    // the right margin free.
    int x = sheetWidth - margin - 32 - gap - 16;
    for (const int size : windowIconSizes) {
        drawIcon(context, icons.windowIcon(size), x, top + margin, size);
        x += size + gap;
    }
}

// A plain bottom-up, opaque 32-bit BMP, as every image tool reads it.
void writeBitmapFile(const std::filesystem::path& file, int width, int height, const std::uint32_t* topDown) {
    BITMAPINFOHEADER header{};
    header.biSize = sizeof(header);
    header.biWidth = width;
    // A positive height declares the rows bottom-up, which is why the loop below writes the last
    // row first.
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = 32;
    header.biCompression = BI_RGB;
    BITMAPFILEHEADER fileHeader{};
    fileHeader.bfType = 0x4D42;  // "BM"
    fileHeader.bfOffBits = sizeof(fileHeader) + sizeof(header);
    // Rows of 4-byte pixels need no padding, so the size is plain: 14 + 40 + 412 * 252 * 4 =
    // 415350 bytes for the whole sheet.
    fileHeader.bfSize = fileHeader.bfOffBits + static_cast<DWORD>(width) * height * 4;
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&fileHeader), sizeof(fileHeader));
    out.write(reinterpret_cast<const char*>(&header), sizeof(header));
    std::vector<std::uint32_t> row(width);
    for (int y = height - 1; y >= 0; --y) {
        const std::uint32_t* source = topDown + static_cast<size_t>(y) * width;
        // GDI fills leave the top byte at zero, which a reader that honours alpha would show as
        // transparent.
        for (int x = 0; x < width; ++x) row[x] = source[x] | 0xFF000000u;
        out.write(reinterpret_cast<const char*>(row.data()), static_cast<std::streamsize>(row.size() * 4));
    }
}

TEST(ContactSheet, ShowsEveryPictureOnLightAndDark) {
    const std::filesystem::path folder = screenshotFolder();
    if (folder.empty()) GTEST_SKIP() << "KORVEL_SCREENSHOTS is not set";

    const int sheetHeight = panelHeight * 2;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = sheetWidth;
    // Negative for a top-down section, so that the first row in memory is the top one, as
    // writeBitmapFile expects.
    info.bmiHeader.biHeight = -sheetHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    // The pixels behind bits belong to the bitmap, so sheet has to outlive the writing of the
    // file.
    const UniqueGdiObject sheet(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    ASSERT_TRUE(sheet);
    const UniqueDeviceContext context(::CreateCompatibleDC(nullptr));
    {
        // The drawing and the flush share this scope. GDI may batch its calls, and only after
        // GdiFlush do the pixels in memory hold all that was drawn, ready to be read directly.
        const SelectedObject drawnOn(context.get(), sheet.get());
        PictureIcons icons;
        drawPanel(context.get(), icons, 0, RGB(240, 240, 240));
        drawPanel(context.get(), icons, panelHeight, RGB(32, 32, 36));
        ::GdiFlush();
    }

    const std::filesystem::path file = folder / L"artwork-contact-sheet.bmp";
    writeBitmapFile(file, sheetWidth, sheetHeight, static_cast<const std::uint32_t*>(bits));
    EXPECT_TRUE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace korvel::win32
