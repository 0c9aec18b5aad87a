/*
 * Builds the loading steps on either side of the consent question. The first list sets up global
 * state, then runs the device's services beside the translations; the second starts the social and
 * analytics services. AnrCheck is told "EssLoad.st" at the very start and "EssLoad.fn" at the very
 * end, so the consent step falls between the two marks.
 */
#include "app/startup/EssentialLoading.h"

#include "app/ActionKinds.h"
#include "app/startup/AnalyticsLoading.h"
#include "app/startup/SocialLoading.h"
#include "backend/actions/ApiPendingActions.h"
#include "backend/client/ApiUserId.h"
#include "framework/config/GameConfig.h"
#include "framework/device/DeviceServices.h"
#include "framework/loading/LoadingTasks.h"
#include "framework/storage/KeyValue.h"
#include "framework/storage/SecuredKeyValue.h"
#include "framework/text/Languages.h"
#include "framework/text/Translation.h"
#include "framework/util/TimeUtilsMS.h"
#include "services/analytics/SessionManager.h"
#include "shell/resources/SoundManager.h"

namespace zovav::EssentialLoading {
namespace {

void configureTranslation() {
    Translation& translation = Translation::Instance();
    translation.setSupportedLanguages(languageCodes());
    translation.setLanguageSynonims(languageSynonyms());
}

// The languages and their synonyms are set in the first step, ahead of the translation's own task.
LoadingTaskPtr getTranslationTask() {
    return LoadingTaskList::create({
        {LoadingTaskSimple::createSync(configureTranslation), 10},
        {Translation::Instance().getLoadingTask(), 90},
    });
}

// The order matters: SecuredKeyValue is initialised with the device id, so ApiUserId comes first,
// and the lambda puts off reading that id until its step runs.
LoadingTaskPtr getDeviceTask() {
    return LoadingTaskList::createFromList({
        LoadingTaskSimple::create(ApiUserId::init),
        LoadingTaskSimple::createSync([] { SecuredKeyValue::init(ApiUserId::getUserDeviceId()); }),
        LoadingTaskSimple::createSync([] { SoundManager::Instance(); }),
        LoadingTaskCoroutine::createSimple([] { return ApiPendingActions::Instance().init(allPendingActionKinds()); }),
        LoadingTaskSimple::createSync(SessionManager::init),
    });
}

} // namespace

// The KeyValue prefix is set before the parallel part starts, so both branches run with it in
// place.
LoadingTaskPtr getPreConsentLoadingTasks() {
    return LoadingTaskList::createFromList({
        LoadingTaskList::createFromSyncMethods({
            [] { AnrCheck::setMessage("EssLoad.st"); },
            [] { SafeAreaScreen::setFPS(60); },
            [] { KeyValue::setPrefix(GameConfig::GameId); },
            TimeUtilsMS::loadDebugExtraTime,
        }),
        LoadingTaskParallel::create(getDeviceTask(), getTranslationTask()),
    });
}

// The initial loader calls this while it builds its list, before consent is asked for. Service
// calls therefore belong inside the steps, not in this body.
LoadingTaskPtr getPostConsentLoadingTasks() {
    return LoadingTaskList::createFromList({
        SocialLoading::getLoadingTask(),
        AnalyticsLoading::getLoadingTask(),
        LoadingTaskSimple::createSync([] { AnrCheck::setMessage("EssLoad.fn"); }),
    });
}

} // namespace zovav::EssentialLoading
