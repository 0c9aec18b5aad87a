#pragma once

#include <string>

#include "framework/core/Callbacks.h"
#include "framework/core/Singleton.h"

namespace zovav {

/// The identifier of this installation. The device's login derives from it: never log it.
class ApiUserId : public Singleton<ApiUserId> {
public:
    /// On the first start, asks the platform for the advertising identifier to derive it from.
    static void init(const CallbackVoid& callback);

    /// Made and stored on first use, and never changed. A stored one that does not open the records that are there,
    /// or none beside them, sets the save aside as damaged, and a new one is made.
    static std::string getUserDeviceId();

    static std::string generateDeviceIdFromAdId(std::string advertisingId);

    /// What a device proves its identity with.
    static std::string deviceLoginToken(const std::string& deviceId);

private:
    static constexpr const char* USER_ID_KEY = "UID4";
    static constexpr size_t AD_ID_INSERT_CODE_INDEX = 6;

    std::string createDeviceId() const;
    /// Whether the records in store are this device's, or there are none.
    static bool opensTheSave(const std::string& deviceId);

    std::string adIdBasedDeviceId_;
    std::string deviceUserId_;
};

} // namespace zovav
