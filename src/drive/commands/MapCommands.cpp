#include "drive/Commands.h"
#include "drive/Driver.h"
#include "drive/Script.h"
#include "stage/Stage.h"
#include "world/map/IsoInput.h"
#include "world/map/IsoTransform.h"
#include "world/map/WorldRenderer.h"

#include <fmt/format.h>

namespace zovav {

using enum Commands::Needs;

void addMapCommands(Commands& commands) {
    commands.add("tap-map ID", "Brings the drawn map object of that id into view and taps it", Loaded,
                 [](Driver& driver, const Arguments& args) {
                     const WorldRenderer* renderer = Stage::Instance().root().findFirst<WorldRenderer>();
                     const SerObject* object = renderer ? renderer->getIsoById(args.text(0)) : nullptr;
                     if (!object || !object->objectTransform) {
                         throw ScriptFailure(fmt::format("no map object '{}' is drawn", args.text(0)));
                     }
                     if (IsoInput* input = renderer->input()) {
                         input->centerCameraOn(*object->objectTransform, false);
                     }
                     driver.runFrames(2);
                     driver.tapAt(object->objectTransform->node().worldPosition());
                 });
}

} // namespace zovav
