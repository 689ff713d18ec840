#include "pipeline/Module1.h"

#include "pipeline/CommandLine.h"
#include "ui/main/Form1.h"

namespace korvel::pipeline {

Module1::Module1(ui::WindowSlot<ui::Form1>& form1) : form1_(form1) {}

std::string Module1::buildCommandLine() {
    ui::Form1& form = form1_();
    commandLine = composeCommandLine(form);
    form["textK"].setText(commandLine);
    return commandLine;
}

void Module1::setCompileMode(bool openOnly) {
    ui::Form1& form = form1_();
    // Its click handler calls back here with the same mode; that inner call finds the box set.
    form["checkNoCompile"].setValue(openOnly ? 1 : 0);
    for (const char* version : {"6", "7", "8"}) {
        form[std::string("open") + version].setVisible(!openOnly);
        form[std::string("openPlayer") + version].setVisible(openOnly);
    }
    compileMode = !openOnly;
}

}  // namespace korvel::pipeline
