#include "resources/InstallResources.h"

#include "resources/MenuTable.h"
#include "resources/StringTable.h"

namespace resources {

void InstallResources()
{
    InstallStringTable();
    InstallMenusAndAccelerators();
}

} // namespace resources
