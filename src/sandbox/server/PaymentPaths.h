#pragma once

#include "sandbox/server/ServerPaths.h"

namespace zovav {

/// The payment id, the transaction check and the acceptance of a payment.
///
/// The check grants the goods, once for each transaction of the stand-in store, and lists the payment as pending.
/// Accepting it only says that the player has been told, and moves it into the payment history.
void addPaymentPaths(ServerPaths& server);

} // namespace zovav
