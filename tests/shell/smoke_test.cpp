#include "shell/fmain.h"
#include "support/stand_ins.h"

#include <QTabWidget>
#include <gtest/gtest.h>

TEST(MainWindow, IsBuiltWithItsFourPages)
{
    TestPlatform t;
    fMain w(t.platform);
    ASSERT_NE(w.SSTab1, nullptr);
    EXPECT_EQ(w.SSTab1->count(), 4);
    EXPECT_EQ(w.size(), QSize(466, 441));
}
