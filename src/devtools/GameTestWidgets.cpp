/*
 * Lists the widget classes of the device panel with their priorities and how to make each.
 */
#include "devtools/GameTestWidget.h"
#include "devtools/widgets/BirdTreeEventGameTest.h"
#include "devtools/widgets/BonusCollectionGameTest.h"
#include "devtools/widgets/LevelGameTest.h"
#include "devtools/widgets/SalesGameTest.h"

namespace zovav {

namespace {

// Gives each class a plain function that fits the `create` pointer of the table.
template <class T>
std::unique_ptr<UGameTestWidget> make() {
    return std::make_unique<T>();
}

} // namespace

std::span<const GameTestWidgetClass> deviceTestWidgets() {
    // Static, because the returned span only points at it.
    static const GameTestWidgetClass table[] = {
        {0, make<AppLovinGameTest>},        {1, make<LevelGameTest>}, {2, make<BirdTreeEventGameTest>},
        {3, make<BonusCollectionGameTest>}, {4, make<SalesGameTest>},
    };
    return table;
}

} // namespace zovav
