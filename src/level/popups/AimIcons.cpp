/*
 * Merges aims by kind and paints a list of aims into a row of ready-made item nodes.
 */
#include "level/popups/AimIcons.h"

#include "match3/engine/level/AimList.h"
#include "shell/resources/GlobalIconStorage.h"
#include "stage/widgets/Label.h"
#include "stage/widgets/SpriteWidget.h"

#include <algorithm>

namespace zovav {

// Kinds keep the order in which they first appear. Aims of A with 5 left, B with 3 and A with 2
// become A with 7 and B with 3.
std::vector<AimPart> aimKinds(std::span<const AimPart> aims) {
    std::vector<AimPart> kinds;
    for (const AimPart& aim : aims) {
        const auto kind = std::ranges::find(kinds, aim.getTypeHash(), &AimPart::getTypeHash);
        if (kind == kinds.end()) {
            kinds.push_back(aim);
        } else {
            kind->remaining += aim.remaining;
        }
    }
    return kinds;
}

void showAimIcons(const Node& row, std::span<const AimPart> aims, bool withCounts) {
    const IconStorage& icons = *GlobalIconStorage::Instance().aimIcons;
    const std::vector<Node*> items = row.children();
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Set both ways, so a row filled once with fewer aims gets its hidden items back when it
        // is filled again with more.
        items[i]->setActive(i < aims.size());
        if (i < aims.size()) {
            items[i]->find<SpriteWidget>("icon")->setSprite(icons.getIcon(aims[i].getIconName()));
            Label& count = *items[i]->find<Label>("count");
            count.setVisible(withCounts && aims[i].remaining > 0);
            count.setNumber(aims[i].remaining);
        }
    }
}

} // namespace zovav
