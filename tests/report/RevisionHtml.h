#pragma once
// Checks of a written report that do not trust the writer's own bookkeeping: element balance,
// libxml2's HTML parser and the W3C validator; and a stretch of it as text.
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <initializer_list>
#include <optional>

#include "tests/support/Herramientas.h"

namespace zqv::pruebas {

// Element balance, independent of the writer's own bookkeeping: every end tag closes the
// innermost open element and nothing stays open.
inline QString Revisa_Estructura(const QString& html) {
  static const QRegularExpression etiqueta(QStringLiteral("<(/?)([A-Za-z][A-Za-z0-9]*)[^>]*>"));
  static const QStringList vacios = {"img", "input", "meta", "br", "hr", "link"};
  QStringList pila;
  auto it = etiqueta.globalMatch(html);
  while (it.hasNext()) {
    const auto m = it.next();
    const QString nombre = m.captured(2).toLower();
    if (vacios.contains(nombre)) continue;
    if (m.captured(1).isEmpty()) {
      pila.append(nombre);
    } else if (pila.isEmpty() || pila.takeLast() != nombre) {
      return QStringLiteral("</%1> fuera de lugar en la posición %2").arg(nombre).arg(m.capturedStart());
    }
  }
  return pila.isEmpty() ? QString() : QStringLiteral("sin cerrar: ") + pila.join(' ');
}

// A second opinion from libxml2's HTML parser. Where every tool must be there, a missing xmllint
// is a finding; elsewhere the check is left out.
inline QString Revisa_Con_Xmllint(const QString& ruta) {
  const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
  if (xmllint.isEmpty())
    return Se_Exigen_Herramientas()
               ? QStringLiteral("xmllint is not installed (scripts/dependencias installs it)")
               : QString();
  QProcess p;
  p.start(xmllint, {QStringLiteral("--html"), QStringLiteral("--noout"), ruta});
  if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
    return QStringLiteral("xmllint did not run to its end");
  return QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
}

// The W3C validator's errors, less those the printed form's fixed markup brings: no doctype, the
// legacy charset (and the bytes it reads wrongly without it), the unused page-break style of the
// head, the form's empty action and the column spans of its fixed layout.
// Null when the validator or Java is not installed; a run that does not end is an error.
inline std::optional<QStringList> Errores_Validador(const QString& ruta) {
  const QString jar =
      QStringLiteral(ZQV_SOURCE_DIR "/tests/report/validador/node_modules/vnu-jar/build/dist/vnu.jar");
  const QString java = QStandardPaths::findExecutable(QStringLiteral("java"));
  if (!QFile::exists(jar) || java.isEmpty()) return std::nullopt;
  QProcess p;
  p.start(java, {QStringLiteral("-jar"), jar, QStringLiteral("--errors-only"), ruta});
  if (!p.waitForFinished(180000) || p.exitStatus() != QProcess::NormalExit)
    return QStringList{QStringLiteral("the validator did not run to its end: ") + p.errorString()};
  QStringList errores;
  const QStringList lineas = QString::fromUtf8(p.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
  static const QRegularExpression admitidos(QStringLiteral(
      "doctype|charset|encoding|Malformed byte sequence|CSS: “Page”: Parse Error|"
      "attribute “action” on element “form”|Table column \\d+ established by element “td” has no cells"));
  for (const QString& l : lineas) {
    if (!admitidos.match(l).hasMatch()) errores << l;
  }
  return errores;
}

// The stretch of a written report from `desde` up to `hasta`, the first after `despues`, with its
// line breaks shown as "|".
inline QString Tramo(const QString& html, const QString& despues, const QString& desde,
                     const QString& hasta) {
  const int a = html.indexOf(desde, html.indexOf(despues));
  if (a < 0) return QStringLiteral("(no está: ") + desde + QLatin1Char(')');
  const int b = html.indexOf(hasta, a);
  return html.mid(a, b < 0 ? -1 : b - a).replace(QStringLiteral("\r\n"), QStringLiteral("|"));
}

// Lines as Tramo shows them, each ended by "|".
inline QString Lineas(std::initializer_list<const char*> lineas) {
  QStringList l;
  for (const char* x : lineas) l << QString::fromUtf8(x);
  return l.join(QLatin1Char('|')) + QLatin1Char('|');
}

}  // namespace zqv::pruebas
