/*
 * Settles on one identifier for the device and derives its login token from it. getUserDeviceId
 * takes the identifier in memory, else the stored one, else a new one, and checks it against the
 * secured records. init should have called back before that first happens: without an advertising
 * identifier, a new device gets a random one, which is then stored.
 */
#include "backend/client/ApiUserId.h"

#include <algorithm>

#include "backend/actions/ApiPendingActions.h"
#include "backend/client/OfflineCopy.h"
#include "framework/storage/KeyValue.h"
#include "framework/storage/SecuredKeyValue.h"
#include "framework/util/Random.h"
#include "framework/util/TimeUtilsMS.h"
#include "platform/Crypto.h"
#include "platform/Settings.h"
#include "platform/ports/DevicePort.h"
#include "platform/ports/Ports.h"

namespace zovav {
namespace {

constexpr const char* kMasked = "***";

} // namespace

void ApiUserId::init(const CallbackVoid& callback) {
    ApiUserId& state = Instance();
    // An identifier that is stored or already derived makes the request needless.
    if (!KeyValue::readString(USER_ID_KEY).empty() || !state.adIdBasedDeviceId_.empty()) {
        callback();
        return;
    }
    const auto onAnswer = [&state, callback](const DevicePort::AdvertisingId& answer) {
        Log::info("[DeviceID] advertisingId {} {} {}", kMasked, answer.trackingEnabled ? "True" : "False",
                  answer.error);
        if (!answer.id.empty() && answer.trackingEnabled) {
            state.adIdBasedDeviceId_ = generateDeviceIdFromAdId(answer.id);
            Log::info("[DeviceID] generatedDeviceId {}", kMasked);
        }
        callback();
    };
    // False means that no answer will come, so the callback has to be called here or the start
    // would wait for ever.
    if (!ports().device->requestAdvertisingId(owned(&state, onAnswer))) {
        Log::info("[DeviceID] The advertising identifier request is not supported on this platform");
        callback();
    }
}

std::string ApiUserId::getUserDeviceId() {
    ApiUserId& state = Instance();
    if (!state.deviceUserId_.empty()) {
        return state.deviceUserId_;
    }
    std::string id = KeyValue::readString(USER_ID_KEY);
    bool isStored = !id.empty();
    if (!isStored) {
        id = state.createDeviceId();
    }
    // A newly made identifier is tested too: one derived from the same advertising identifier
    // comes out as before and can still open the records.
    if (!opensTheSave(id)) {
        // A new identifier would start a new player beside the records, online too, and leave them for good.
        KeyValue::setAsideSave(isStored ? "its device identifier does not open its records"
                                        : "it has lost its device identifier");
        if (isStored) {
            id = state.createDeviceId();
            isStored = false;
        }
    }
    state.deviceUserId_ = id;
    if (!isStored) {
        KeyValue::writeString(USER_ID_KEY, id);
        KeyValue::flush();
    }
    return id;
}

// A save without records fits any identifier. Otherwise one of the two records is enough.
bool ApiUserId::opensTheSave(const std::string& deviceId) {
    // The queue is the first record that a device writes, and it is never removed.
    return !SecuredKeyValue::holdsRecords() ||
           SecuredKeyValue::holds(ApiPendingActions::storageKeyOf(deviceId), ApiPendingActions::storageScope()) ||
           SecuredKeyValue::holds(OfflineCopy::STORAGE_PLAYER, deviceId);
}

std::string ApiUserId::createDeviceId() const {
    if (!adIdBasedDeviceId_.empty()) {
        Log::info("[DeviceID] Hardware Device ID={}", kMasked);
        return adIdBasedDeviceId_;
    }
    Log::info("[DeviceID] Generate random Device ID={}", kMasked);
    // Gives, for example, "qx-12345678-1700000000000"; the time makes it unlikely that two devices
    // draw the same one.
    return fmt::format("qx-{}-{}", URandom::generator().range(10'000'000, 90'000'001), TimeUtilsMS::Now());
}

std::string ApiUserId::generateDeviceIdFromAdId(std::string advertisingId) {
    std::ranges::reverse(advertisingId);
    // The position is capped at the length because std::string::insert throws beyond the end; a
    // shorter identifier gets the code appended. Changing any of these steps would give the same
    // device another identifier.
    advertisingId.insert(std::min(AD_ID_INSERT_CODE_INDEX, advertisingId.size()),
                         settings().text("device.adIdInsertCode"));
    return Crypto::hash64(advertisingId);
}

std::string ApiUserId::deviceLoginToken(const std::string& deviceId) {
    // Computed from the identifier each time, so nothing has to be stored. Another "device.idKey"
    // would change the token of every device.
    return Crypto::hash64(deviceId + settings().text("device.idKey"));
}

} // namespace zovav
