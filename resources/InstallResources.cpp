#include "resources/InstallResources.h"

#include "resources/StringTable.h"

namespace resources {

void InstallResources()
{
    InstallStringTable();
}

} // namespace resources
