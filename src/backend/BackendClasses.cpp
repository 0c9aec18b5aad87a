/*
 * Registers four backend classes with the shared Templates instance, each under a string equal to
 * its class name. A renamed class therefore needs its string and the templates that use it checked
 * together.
 */
#include "backend/BackendClasses.h"

#include "backend/avatars/PlayerAvatarPopUp.h"
#include "backend/avatars/PlayerAvatarViewer.h"
#include "backend/pictures/WebSprite.h"
#include "stage/templates/Templates.h"

namespace zovav {

void registerBackendClasses() {
    Templates& templates = Templates::Instance();
    templates.registerClass<PlayerAvatarViewer>("PlayerAvatarViewer");
    templates.registerClass<PlayerAvatarAutoUpdate>("PlayerAvatarAutoUpdate");
    templates.registerClass<PlayerAvatarPopUp>("PlayerAvatarPopUp");
    templates.registerClass<WebSprite>("WebSprite");
}

} // namespace zovav
