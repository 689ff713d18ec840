/*
 * Gives the window slots factories that build their windows from the host, the services and the
 * shared module.
 */
#include "app/Program.h"

#include "ui/launchbar/MiniBar.h"
#include "ui/main/Form1.h"
#include "ui/output/FrmDOSOutput.h"

namespace korvel::app {

// The factories read host_ and services_, which are initialised last, so none may run before
// construction ends.
Program::Program(ui::WindowHost* host, const ui::Services& services)
    : form1([this] { return std::make_unique<ui::Form1>(host_, services_, module1, windows); }),
      miniBar([this] { return std::make_unique<ui::MiniBar>(host_, services_, module1, windows); }),
      frmDOSOutput([this] { return std::make_unique<ui::FrmDOSOutput>(host_, services_, module1); }),
      windows{form1, miniBar, frmDOSOutput},
      module1(services_, windows),
      host_(host),
      services_(services) {}

}  // namespace korvel::app
