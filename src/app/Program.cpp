#include "app/Program.h"

namespace korvel::app {

Program::Program(ui::WindowHost* host)
    : form1([this] { return std::make_unique<ui::Form1>(host_, module1); }), module1(form1), host_(host) {}

}  // namespace korvel::app
