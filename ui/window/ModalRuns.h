#pragma once

#include <functional>

namespace ui {

// Dialogs and message boxes run loops of their own. A request to end the
// program that arrives inside one (a signal, the end of the session) must not
// close the windows under it: the code that opened it still runs when its
// loop returns.

// Whether a dialog or a message box is running its own loop now.
bool InModalRun();

// Ends every dialog and message box that runs now as if Cancel had been
// chosen, innermost first, and calls then() once control is back in a loop
// with none of them running (a run that the code after a dialog opens is
// ended in the same way).
void EndModalRunsThen(std::function<void()> then);

} // namespace ui
