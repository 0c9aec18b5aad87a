#include "screens/ScreenStep.h"

#include "Build.h"
#include "CopyStep.h"
#include "stage/templates/TemplateCheck.h"
#include "stage/templates/TemplateLibrary.h"

namespace zovav {

void buildScreens(Build& build) {
    const auto report = [&build](const std::vector<std::string>& errors) {
        for (const std::string& error : errors) {
            build.report(std::runtime_error(error));
        }
    };
    const Path folder = build.contentDir() / "screens";
    TemplateLibrary library;
    report(library.addFolder(folder, folder));
    // Offered to the world, whose objects name their tap effects.
    for (const std::string& name : library.names()) {
        build.names["template"].insert(name);
    }
    // Tap sounds and appear clips are found by their keys in the map configuration's tables; a tap sound missing
    // there plays the default, and an appear clip nothing.
    if (const TemplateElement* config = library.findTemplate("MapConfig")) {
        for (const TemplateElement& table : config->children) {
            const TemplateAttribute* id = table.find("id");
            const bool sounds = id && id->value == "clickSounds";
            if (table.tag != "MapDictionary" || !id || (!sounds && id->value != "mapAnimations")) {
                continue;
            }
            for (const TemplateElement& entry : table.children) {
                if (const TemplateAttribute* name = entry.find("name"); entry.tag == "data.entry" && name) {
                    build.names[sounds ? "map-tap-sound" : "map-appear-clip"].insert(name->value);
                }
            }
        }
    }
    report(checkTemplates(library, [&build](const std::string& kind, const std::string& name) {
        return build.names[kind].contains(name);
    }));
    copyFolder(build, "screens");
}

} // namespace zovav
