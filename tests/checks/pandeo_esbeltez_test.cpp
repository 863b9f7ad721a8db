#include <gtest/gtest.h>
#include "checks/checks.h"
TEST(CoefPandeoOmega, Cero) { EXPECT_EQ(checks::CoefPandeoOmega(0.0, 2.1e6, 2600.0, 3.14159265359), 1.0); }
