#include <string>

#include "ui/main/Form1.h"
#include "ui/main/LinkAddresses.h"
#include "ui/shared/Services.h"

namespace korvel::ui {
namespace {

struct Link {
    const char* label;
    const char* handler;  // the system's protocol handler, followed directly by the address
    const char* address;
};

constexpr const char* webHandler = "rundll32.exe url.dll,FileProtocolHandler ";
constexpr const char* mailHandler = "rundll32.exe url.dll,MailToProtocolHandler ";

constexpr Link linkLabels[] = {
    {"Label20", webHandler, links::compilerHomePage},
    {"Label29", mailHandler, links::contactMailAddress},
    {"Label30", webHandler, links::makerHomePage},
};

}  // namespace

void Form1::wireLinks() {
    for (const Link& link : linkLabels) {
        // A failed start is not reported: the label stays readable, the address can be typed.
        (*this)[link.label].Click = [this, &link] { services_.launcher.start(std::string(link.handler) + link.address); };
    }
}

}  // namespace korvel::ui
