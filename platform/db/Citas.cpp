#include "platform/db/Citas.h"

namespace zqv::db {

QString Cita(const QString& identificador) {
  QString r = identificador;
  r.replace(QLatin1Char('"'), QLatin1String("\"\""));
  return QLatin1Char('"') + r + QLatin1Char('"');
}

QString Literal(const QVariant& valor) {
  if (!valor.isValid() || valor.isNull()) return QStringLiteral("NULL");
  switch (valor.typeId()) {
    case QMetaType::Bool:
      return valor.toBool() ? QStringLiteral("-1") : QStringLiteral("0");
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
      return valor.toString();
    default: {
      QString s = valor.toString();
      s.replace(QLatin1Char('\''), QLatin1String("''"));
      return QLatin1Char('\'') + s + QLatin1Char('\'');
    }
  }
}

}  // namespace zqv::db
