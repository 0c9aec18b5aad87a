#include "sandbox/server/ServerPaths.h"

#include "sandbox/server/Accounts.h"

namespace zovav {

ServerPaths ServerPaths::standard() {
    ServerPaths all;
    addAccountPaths(all);
    return all;
}

} // namespace zovav
