#pragma once

#include <windows.h>

#include <string>

#include "harness/Harness.h"
#include "harness/Workspace.h"

namespace korvel::e2e {

// Korvel started with no stored settings, its paths pointing at the stand-ins of a workspace whose
// compiler follows `compilerScript`: ready for a compile.
struct ReadyToCompile {
    explicit ReadyToCompile(const std::string& compilerScript) {
        workspace.setCompilerScript(compilerScript);
        if (form1) fillPathsForCompile(form1, workspace);
    }

    // Before Korvel starts: it finds no settings, and passes the workspace's environment on.
    const bool settingsCleared = clearStoredSettings();
    StandinWorkspace workspace;
    KorvelProcess korvel;
    // Nothing when Korvel did not show it.
    HWND form1 = korvel.waitForVisibleWindow("Form1");
};

}  // namespace korvel::e2e
