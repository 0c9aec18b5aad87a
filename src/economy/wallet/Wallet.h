#pragma once

namespace zovav {

class PendingActionRegistry;

/// Lets templates use the wallet's pop-ups and widgets.
void registerWalletClasses();

void addWalletActionKinds(PendingActionRegistry& kinds);

} // namespace zovav
