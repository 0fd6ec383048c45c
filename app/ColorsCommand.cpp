// The Colors command. Its dialog is not part of the program yet, so until
// it is the command opens nothing and changes nothing.
#include "app/TMapWindow.h"

namespace app {

void TMapWindow::CMColors(ui::TMessage&) {}

} // namespace app
