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
    // A tap sound is found by its key in the map configuration's table, and a key missing there plays the default.
    if (const TemplateElement* config = library.findTemplate("MapConfig")) {
        for (const TemplateElement& table : config->children) {
            const TemplateAttribute* id = table.find("id");
            if (table.tag != "MapDictionary" || !id || id->value != "clickSounds") {
                continue;
            }
            for (const TemplateElement& entry : table.children) {
                if (const TemplateAttribute* name = entry.find("name"); entry.tag == "data.entry" && name) {
                    build.names["map-tap-sound"].insert(name->value);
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
