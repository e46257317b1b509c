// Names and values written into SQL text.
#include <gtest/gtest.h>

#include <QDate>

#include "platform/db/Citas.h"

using zqv::db::Cita;
using zqv::db::Literal;

TEST(Citas, NombresYLiterales) {
  EXPECT_EQ(Cita("CATUNID"), "\"CATUNID\"");
  // A quote inside the name is doubled within the outer pair, and an empty name still gives the
  // bare pair.
  EXPECT_EQ(Cita("a\"b"), "\"a\"\"b\"");
  EXPECT_EQ(Cita(""), "\"\"");

  struct Caso {
    QVariant valor;
    const char* sql;
  };
  // True becomes -1, not 1. Quotes in text are doubled, so the two after the a become four and the
  // rest stays inside the literal.
  const Caso casos[] = {
      {QVariant(), "NULL"},
      {QVariant(true), "-1"},
      {QVariant(false), "0"},
      {QVariant(42), "42"},
      {QVariant(qlonglong(-5000000000LL)), "-5000000000"},
      {QVariant(2.5), "2.5"},
      {QVariant(QStringLiteral("O'Brien")), "'O''Brien'"},
      {QVariant(QStringLiteral("")), "''"},
      {QVariant(QStringLiteral("a'' or 1=1 --")), "'a'''' or 1=1 --'"},
      {QVariant(QDate(2024, 2, 29)), "'2024-02-29'"},
  };
  for (const auto& c : casos) EXPECT_EQ(Literal(c.valor), QString::fromUtf8(c.sql)) << c.sql;
}
