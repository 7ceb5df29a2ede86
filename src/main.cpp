// The editor's entry point on the desktop.
#include "desktopProgram.h"

int main() {
    return brimlake::runDesktopProgram([] { return brimlake::DesktopIdentity{}; });
}
