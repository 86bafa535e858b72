// The automatic text setting records: copies are their own, moves leave the source empty.
#include <gtest/gtest.h>

#include <utility>

#include "room_text/MvAutoTextSetting.h"

namespace {

// Follows one filled record through copying, moving and assigning to show that copies share no
// entries and that moved-from records end up empty.
TEST(AutoTextSetting, CopiesAndMoves) {
  MvAutoTextSettingTemplate source;
  EXPECT_TRUE(source.setting.entries.empty());
  EXPECT_EQ(source.setting.number, 0);
  source.setting.entries = {{"Flow", 2}, {"Size", 1}};
  source.setting.number = 7;

  MvAutoTextSettingTemplate copy(source);
  // The source keeps 2 under the same key, so the map was copied and not shared.
  copy.setting.entries["Flow"] = 5;
  EXPECT_EQ(source.setting.entries.at("Flow"), 2);
  EXPECT_EQ(copy.setting.number, 7);

  MvAutoTextSettingTemplate moved(std::move(source));
  EXPECT_EQ(moved.setting.entries.size(), 2u);
  EXPECT_EQ(moved.setting.number, 7);
  EXPECT_TRUE(source.setting.entries.empty());  // NOLINT(bugprone-use-after-move)

  MvAutoTextSetting assigned;
  assigned = std::move(moved.setting);
  EXPECT_EQ(assigned.entries.at("Size"), 1);
  EXPECT_TRUE(moved.setting.entries.empty());  // NOLINT(bugprone-use-after-move)
  // The target already holds Flow = 2 from the move, and copy assignment has to replace it with 5.
  assigned = copy.setting;
  EXPECT_EQ(assigned.entries.at("Flow"), 5);
}

}  // namespace
