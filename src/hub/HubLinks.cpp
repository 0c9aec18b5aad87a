/*
 * Wraps a template name in a callback that owns it and instantiates it in a strip.
 */
#include "hub/HubLinks.h"

#include "stage/templates/Templates.h"

namespace zovav {

HubLinks::ButtonMaker HubLinks::fromTemplate(std::string name) {
    return [name = std::move(name)](GameScene&, Node& strip) { Templates::Instance().instantiate(name, strip); };
}

} // namespace zovav
