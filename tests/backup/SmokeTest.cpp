/*
 * Passes once the test program builds and runs, asserting nothing about backups.
 */
#include <gtest/gtest.h>
TEST(Esqueleto, Compila) { SUCCEED(); }
