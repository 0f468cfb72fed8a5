#include "tools/ToolWindows.h"

#include "control/aControl.h"
#include "tools/sConnect.h"
#include "tools/sFileRipper.h"
#include "tools/xCracker.h"

void RegisterToolWindows()
{
    // A fresh cracker every time: closing the open one ends its trace.
    aControl::RegisterToolOpener("Pass Cracker", [](aControl& control) {
        if (xCracker* open = xCracker::Open())
            open->close();
        (new xCracker(control.State(), &control))->show();
    });
    // The ripper is simply shown: an open one keeps its state and comes forward.
    aControl::RegisterToolOpener("File Ripper", [](aControl& control) {
        if (sFileRipper* open = sFileRipper::Open()) {
            open->raise();
            open->setFocus(Qt::OtherFocusReason);
            return;
        }
        (new sFileRipper(control.State(), &control))->show();
    });
    // The control center refuses while the connection's trace runs; otherwise a fresh window.
    aControl::RegisterToolOpener(aControl::ConnectEntry, [](aControl& control) {
        if (sConnect* open = sConnect::Open())
            open->close();
        (new sConnect(control.State(), &control))->show();
    });
}
