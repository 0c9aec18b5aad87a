#include "world/WorldClasses.h"

#include "stage/templates/Templates.h"
#include "world/map/config/MapConfig.h"

namespace zovav {

void registerWorldClasses() {
    Templates& templates = Templates::Instance();
    templates.registerClass<MapConfig>("MapConfig");
    templates.registerClass<MapDictionary>("MapDictionary");
}

} // namespace zovav
