#pragma once
#include <QString>
#include <QVariant>

namespace zqv::db {

// A name put between double quotes for SQL, any quote inside it doubled.
QString Cita(const QString& identificador);

// A value written as an SQL literal: Null, a yes/no as -1/0, numbers as they are, anything else
// (text, dates) between apostrophes with its own apostrophes doubled.
QString Literal(const QVariant& valor);

}  // namespace zqv::db
