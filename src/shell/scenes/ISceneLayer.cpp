/*
 * Gives a layer's node a newly taken depth and remembers that depth for `myDepth`.
 */
#include "shell/scenes/ISceneLayer.h"

#include "shell/scenes/GameScene.h"
#include "stage/widgets/Panel.h"

namespace zovav {

void ISceneLayer::takeNextDepth() {
    myDepth_ = GameScene::NextDepth();
    node().ensure<Panel>().setDepth(myDepth_);
}

} // namespace zovav
