/*
 * Reads small JSON resources from a temporary folder, on a worker or on the main thread, and
 * checks what reaches the caller's record. The constructor writes one good file and several bad
 * ones; load() resets the record, starts the routine under `owner` and runs frames so that the
 * answer can arrive. Percentages, errors and the record itself are then compared.
 */
#include "framework/json/JsonResource.h"

#include "framework/core/Singleton.h"
#include "framework/core/Threads.h"
#include "framework/loading/UnreadableResources.h"
#include "framework/network/AwaitableCallback.h"
#include "platform/Environment.h"
#include "platform/files/Files.h"
#include "support/AppTest.h"

namespace zovav {
namespace {

struct Price {
    // Not read by fromJSON, so its survival shows that the existing record was filled and not
    // replaced by a new one.
    std::string preset;
    std::int64_t amount = 0;
    bool decodedOnMainThread = false;

    void fromJSON(const JSONObject& json) {
        decodedOnMainThread = UIThread::isUiThread();
        amount = json.getLong("amount");
    }
};

class JsonResourceTest : public AppTest {
protected:
    JsonResourceTest() {
        environment().resourceDir = tempDir() / "resources";
        createPrivateFolder(environment().resourceDir);
        writeFileAtomically(environment().resourceDir / "price.json", R"({"amount":5})");
        writeFileAtomically(environment().resourceDir / "wrong.json", R"({"amount":{}})");
        writeFileAtomically(environment().resourceDir / "cut.json", R"({"amount":5, "pre)");
        writeFileAtomically(environment().resourceDir / "list.json", "[5]");
        // This file exists but lies outside the resource folder, so a name leading here is refused
        // for its place and not for its absence.
        writeFileAtomically(tempDir() / "outside.json", "{}");
    }

    void load(const std::string& name, bool onWorker) {
        percents.clear();
        // -1 differs both from the 5 in the file and from the default 0, so an untouched record
        // can be told from a reset one.
        result.value = Price{"kept", -1};
        const auto report = [this](int percent) { percents.push_back(percent); };
        startRoutine(&owner, onWorker ? JsonResource::readResourceFromFileMultithreaded(name, report, result)
                                      : JsonResource::readResourceFromFileAsync(name, report, result));
        runFrames(6);
    }

    Object owner;
    JsonResource::Result<Price> result;
    std::vector<int> percents;
};

TEST_F(JsonResourceTest, FillsThePresetRecordOnTheChosenThreadOrLeavesItAlone) {
    for (const bool onWorker : {true, false}) {
        load("price", onWorker);
        EXPECT_THAT(percents, testing::ElementsAre(10, 100));
        EXPECT_THAT(*result.value, testing::FieldsAre("kept", 5, !onWorker));

        // A reply may be damaged; a resource that cannot be read is reported, naming its file.
        for (const std::string name : {"wrong", "cut", "list"}) {
            SCOPED_TRACE(name);
            // Drops the singletons between rounds, so that state they hold from one file is not
            // carried into the next.
            Singletons::reset();
            load(name, onWorker);
            EXPECT_EQ(takeErrors(), 1);
            EXPECT_THAT(percents, testing::ElementsAre(10, 100));
            // On the main thread, fromJSON sets the flag before getLong throws on "wrong". The
            // flag is still false here, so a failed decode must not work directly on the caller's
            // record.
            EXPECT_THAT(*result.value, testing::FieldsAre("kept", -1, false));
            const std::string file = (environment().resourceDir / (name + ".json")).string();
            EXPECT_THAT(UnreadableResources::throwIfAny,
                        testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(file + " cannot be read")));
        }
    }
}

TEST_F(JsonResourceTest, ANameThatLeadsNowhereOrOutsideIsAMissingResource) {
    for (const std::string& name :
         {std::string("nothing"), std::string("a/../../outside"), (tempDir() / "outside").string()}) {
        load(name, true);
        EXPECT_EQ(takeErrors("Can't load Resource " + name), 1);
        // A missing resource reports no progress at all, while an unreadable one still goes
        // through 10 and 100.
        EXPECT_THAT(percents, testing::IsEmpty());
        EXPECT_THROW(JsonResource::readResourceFromFile<Price>(name), std::runtime_error);
    }
    EXPECT_THROW(JsonResource::readResourceFromFile<Price>("cut"), std::runtime_error);
}

TEST_F(JsonResourceTest, WorkThatOutlivesItsOwnerTouchesNothingOfIt) {
    auto holder = std::make_unique<JsonResource::Result<Price>>();
    startRoutine(&owner, JsonResource::readJsonNewThread(R"({"amount":5})", *holder));
    owner.expire();
    // The result is freed after its owner has expired and before the frames that could deliver the
    // answer, which must then not write to it.
    holder.reset();
    runFrames(6);
}

TEST_F(JsonResourceTest, AnAwaitableCallbackKeepsItsFirstAnswer) {
    const AwaitableCallback<int> answer;
    answer.callback()(1);
    answer.CallCallback(2);
    EXPECT_EQ(answer.value(), 1);
}

} // namespace
} // namespace zovav
