// Stand-in text editor: records its command line (see StandinIo.h) and ends at once.
#include "StandinIo.h"

int main() {
    standin::logCommandLine();
    return 0;
}
