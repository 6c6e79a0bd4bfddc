#include <gtest/gtest.h>

#include "numeric/conversii.hpp"

TEST(Smoke, Reads) { EXPECT_EQ(olmera::numar_din_text("12"), 12); }
