/*
 * Checks compile on save from the watched folders through to the compiler run and the player
 * start, using test doubles for the folder watcher, compiler and launcher. A raised source path
 * switches on timerSaves, and a tick after the quiet time starts the run. Tests therefore raise
 * paths, let the quiet time pass and tick the timer by hand, then look at what the doubles
 * recorded. The switch starts off, so each test turns it on first.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "doubles/TestServices.h"
#include "support/CaseNames.h"

namespace korvel::ui {
namespace {

using Folders = std::vector<std::string>;

// A program whose inputs all look right, in compile mode, with class paths on.
class CompileOnSaveTest : public ::testing::Test {
protected:
    CompileOnSaveTest() {
        form["Text1"].setText(R"(C:\mtasc\mtasc.exe)");
        form["textAs"].setText(R"(C:\work\src\Main.as)");
        form["textSwfSave"].setText(R"(C:\work\movie.swf)");
        form["textPlayer7"].setText(R"(C:\fp7\SAFlashPlayer.exe)");
        form["CheckPath"].userClick();
        // Mixes a plain folder, a relative one with blanks around it, and the source folder again
        // in capitals with a trailing backslash. The quoted second field holds a folder with a
        // blank in its name.
        form["textPath1"].setText(R"(D:\lib;classes ; C:\WORK\SRC\)");
        form["textPath2"].setText(R"("E:\more classes")");
    }
    // Waits out the quiet time, then the timer ticks as it does while a save waits.
    void tickAfterQuietTime() {
        // A real wait, as ticking the timer does not make time pass. It has to stay longer than
        // the quiet time the program keeps, or the tick would come too early and start nothing.
        std::this_thread::sleep_for(std::chrono::milliseconds(350));
        form["timerSaves"].elapse();
    }

    doubles::TestProgram test;
    Window& form = test.form1;
};

TEST_F(CompileOnSaveTest, WatchesTheSourceFolderAndEachClassPathFolderWhileOn) {
    EXPECT_EQ(test.folderWatcher.watches, 0) << "off by default";
    form["compileOnSave"].userClick();
    EXPECT_EQ(test.folderWatcher.watched, (Folders{R"(C:\work\src)", R"(D:\lib)", R"(C:\work\classes)",
                                                   R"(E:\more classes)"}))
        << "split at ';' as the compiler splits, relative to the working folder, each folder once";

    form["textAs"].setText(R"(C:\other\Main.as)");
    EXPECT_EQ(test.folderWatcher.watched.front(), R"(C:\other)") << "follows the source field";
    // This placeholder text stands for no folder, so the quoted one drops out. C:\WORK\SRC now
    // appears because the source folder, which it repeated before, has moved to C:\other.
    form["textPath2"].setText("(leer)");
    EXPECT_EQ(test.folderWatcher.watched,
              (Folders{R"(C:\other)", R"(D:\lib)", R"(C:\work\classes)", R"(C:\WORK\SRC)"}));
    form["CheckPath"].userClick();
    EXPECT_EQ(test.folderWatcher.watched, Folders{R"(C:\other)"}) << "class paths off";
    // Counts the calls, since opening the same folders anew would leave the watched list looking
    // unchanged.
    const int watches = test.folderWatcher.watches;
    form["textPath1"].setText(R"(F:\unused)");
    EXPECT_EQ(test.folderWatcher.watches, watches) << "nothing changed, nothing opened anew";

    test.program.frmDOSOutput()["compileOnSave"].userClick();
    EXPECT_EQ(test.folderWatcher.watched, Folders{}) << "off again";
}

TEST_F(CompileOnSaveTest, ABurstOfSavesRunsTheShortcutActionOnce) {
    form["compileOnSave"].userClick();
    test.folderWatcher.raise(R"(C:\work\src\Main.as)");
    test.folderWatcher.raise(R"(C:\work\src\Main.as)");
    test.folderWatcher.raise(R"(D:\lib\util\Strings.AS)");
    EXPECT_TRUE(form["timerSaves"].enabled()) << "a save waits";
    tickAfterQuietTime();
    EXPECT_EQ(test.compilerRuns.size(), 1u);
    EXPECT_EQ(test.launcher.started, std::vector<std::string>{R"(C:\fp7\SAFlashPlayer.exe C:\work\movie.swf)"});
    EXPECT_FALSE(form["timerSaves"].enabled()) << "nothing waits any more";
    // One more tick with nothing waiting must not compile again.
    form["timerSaves"].elapse();
    EXPECT_EQ(test.compilerRuns.size(), 1u);
}

TEST_F(CompileOnSaveTest, OnlySourcesCount) {
    form["compileOnSave"].userClick();
    // Main.as~ begins like a source, but its ending is .as~, so it must not count.
    for (const char* path : {R"(C:\work\src\movie.swf)", R"(C:\work\src\notes.txt)", R"(C:\work\src\Main.as~)"}) {
        test.folderWatcher.raise(path);
        EXPECT_FALSE(form["timerSaves"].enabled()) << path;
    }
}

TEST_F(CompileOnSaveTest, ASaveDuringARunLeadsToOneMoreRunAfterIt) {
    form["compileOnSave"].userClick();
    // Called in the middle of the scripted compiler run. The tick inside it must not start a
    // second run within the first; the save has to stay waiting instead.
    test.nextRun.during = [this] {
        test.folderWatcher.raise(R"(C:\work\src\Main.as)");
        form["timerSaves"].elapse();  // the timer ticks while the run keeps the windows answering
    };
    test.folderWatcher.raise(R"(C:\work\src\Main.as)");
    tickAfterQuietTime();
    EXPECT_EQ(test.compilerRuns.size(), 1u);
    EXPECT_TRUE(form["timerSaves"].enabled()) << "the save during the run waits";
    // Taken away so that the second run doesn't raise yet another save.
    test.nextRun.during = nullptr;
    tickAfterQuietTime();
    EXPECT_EQ(test.compilerRuns.size(), 2u);
}

TEST_F(CompileOnSaveTest, AFailedCompileWaitsForTheNextSave) {
    form["compileOnSave"].userClick();
    // Exit code 1 makes this run a failed compile. The save that led to it is used up all the
    // same, so the timer goes off.
    test.nextRun = doubles::ScriptedRun{{"C:/work/src/Main.as:3: characters 1-2 : parse error\r\n"}, 1};
    test.folderWatcher.raise(R"(C:\work\src\Main.as)");
    tickAfterQuietTime();
    EXPECT_EQ(test.compilerRuns.size(), 1u);
    EXPECT_FALSE(form["timerSaves"].enabled());
    tickAfterQuietTime();
    EXPECT_EQ(test.compilerRuns.size(), 1u) << "no retry by itself";
}

TEST_F(CompileOnSaveTest, TurningItOffDropsAWaitingSave) {
    form["compileOnSave"].userClick();
    test.folderWatcher.raise(R"(C:\work\src\Main.as)");
    form["compileOnSave"].userClick();
    EXPECT_FALSE(form["timerSaves"].enabled());
    // Even a tick after the full quiet time finds no save to act on.
    tickAfterQuietTime();
    EXPECT_TRUE(test.compilerRuns.empty());
}

TEST_F(CompileOnSaveTest, ASaveAfterTheOptionsWindowClosedMakesNoWindowAnew) {
    form["compileOnSave"].userClick();
    form.close();
    test.folderWatcher.raise(R"(C:\work\src\Main.as)");
    // existing() hands back the window if there is one, and null shows that the save did not bring
    // the closed window back.
    EXPECT_EQ(test.program.form1.existing(), nullptr);
    EXPECT_TRUE(test.compilerRuns.empty());
}

}  // namespace
}  // namespace korvel::ui
