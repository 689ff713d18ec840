/*
 * Checks the in-memory settings store that stands in for a real one in tests: a text is found
 * again under its application, section and key, and a later write replaces it.
 */
#include "doubles/MemorySettingsStore.h"

#include <gtest/gtest.h>

namespace korvel::settings {
namespace {

TEST(MemorySettingsStoreTest, AbsentKeyReadsEmpty) {
    MemorySettingsStore store;
    EXPECT_EQ(store.readSetting("Wendrik", "Path", "swfSaveFile"), "");
}

TEST(MemorySettingsStoreTest, LaterWriteReplacesTheText) {
    MemorySettingsStore store;
    // The blanks at both ends must survive, so the store may not trim.
    store.writeSetting("Wendrik", "Path", "textPath1", " (leer) ");
    EXPECT_EQ(store.readSetting("Wendrik", "Path", "textPath1"), " (leer) ");
    // Reads back just like a key that was never written.
    store.writeSetting("Wendrik", "Path", "textPath1", "");
    EXPECT_EQ(store.readSetting("Wendrik", "Path", "textPath1"), "");
}

TEST(MemorySettingsStoreTest, ApplicationSectionAndKeyEachTellTextsApart) {
    MemorySettingsStore store;
    store.writeSetting("Wendrik", "Position", "top", "4110");
    EXPECT_EQ(store.readSetting("Wendrik", "Position", "top"), "4110");
    // Each of these reads differs from the stored entry in exactly one part.
    EXPECT_EQ(store.readSetting("Other", "Position", "top"), "");
    EXPECT_EQ(store.readSetting("Wendrik", "Settings", "top"), "");
    EXPECT_EQ(store.readSetting("Wendrik", "Position", "left"), "");
}

}  // namespace
}  // namespace korvel::settings
