#pragma once

namespace zovav {

class Build;

/// Turns content/prices.txt into prices.json. A product without a row would be free or unsellable, so it is an error.
void buildPrices(Build& build);

} // namespace zovav
