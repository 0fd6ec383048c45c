/*
 * Passes one startup call on to three installers, strings first and dialog templates last.
 */
#include "resources/InstallResources.h"

#include "resources/DialogTemplates.h"
#include "resources/MenuTable.h"
#include "resources/StringTable.h"

namespace resources {

void InstallResources()
{
    InstallStringTable();
    InstallMenusAndAccelerators();
    InstallDialogTemplates();
}

} // namespace resources
