#pragma once
// Tools that some tests check against from outside the project (the W3C HTML validator with Java,
// xmllint, an X server). `scripts/test` installs them all and says so: there a missing tool fails
// the test that needs it. A test program run by hand without them skips that test, saying what is
// missing.
#include <gtest/gtest.h>

#include <QtGlobal>

namespace zqv::pruebas {

// Whether this run must have every tool the tests use: under `scripts/test` or a CI service.
inline bool Se_Exigen_Herramientas() {
  return qEnvironmentVariableIsSet("ZQV_PRUEBAS_COMPLETAS") || qEnvironmentVariableIsSet("CI");
}

}  // namespace zqv::pruebas

// Ends the test for want of a tool: a failure where every tool must be there, else a skip.
#define ZQV_FALTA_HERRAMIENTA(motivo)                                     \
  do {                                                                    \
    if (::zqv::pruebas::Se_Exigen_Herramientas()) GTEST_FAIL() << motivo; \
    GTEST_SKIP() << motivo;                                               \
  } while (false)
