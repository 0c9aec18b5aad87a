#pragma once

namespace zovav {

class PendingActionRegistry;

/// Lets templates use the wallet's pop-ups and widgets.
void registerWalletClasses();

/// Lets analytics report the lives.
void connectWalletToAnalytics();

void addWalletActionKinds(PendingActionRegistry& kinds);

} // namespace zovav
