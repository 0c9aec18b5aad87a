#include "backend/player/TaskRecords.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zovav {
namespace {

using ::testing::ElementsAre;

TEST(TaskRecordsTest, EntriesDropTrailingZeros) {
    const std::vector<CompletedTask> tasks{{1, 10}, {2, 1, 5000}, {3, 10, 0, 150}, {4, 12, 7, 9}};
    const JSONArray written = CompletedTask::toArray(tasks);
    EXPECT_EQ(written.ToString(), "[[1,10],[2,1,5000],[3,10,0,150],[4,12,7,9]]");
    EXPECT_EQ(CompletedTask::readArray(written), tasks);

    EXPECT_THAT(CompletedTask::readArray(JSONArray(R"([[5], 7, [6, 11], []])")), ElementsAre(CompletedTask{6, 11}));
    EXPECT_THAT(TaskPaidDecorItem::readArray(JSONArray(R"([[2], [2, 15, 99]])")),
                ElementsAre(TaskPaidDecorItem{2, 15}));
    EXPECT_EQ(TaskPaidDecorItem::toArray({{2, 15}}).ToString(), "[[2,15]]");
}

} // namespace
} // namespace zovav
