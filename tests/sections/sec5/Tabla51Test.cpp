#include <gtest/gtest.h>
TEST(Tabla51, Compila) {}
