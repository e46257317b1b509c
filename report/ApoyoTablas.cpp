/*
 * Sends table rows and footnotes to the report line by line, builds cell and list text, and
 * records a failed writer's error as a message.
 */
#include "report/ApoyoTablas.h"

#include <QStringList>

#include "core/ErrorSistema.h"

namespace zqv::report {

void Escribe_Fila(DocumentoReporte& doc, std::initializer_list<const char*> celdas) {
  doc.Linea(QStringLiteral("<tr>"));
  for (const char* c : celdas) doc.Linea(QString::fromUtf8(c));
  doc.Linea(QStringLiteral("</tr>"));
}

QString Celda(const QString& contenido) {
  return QStringLiteral("<td>") + contenido + QStringLiteral("</td>");
}

void Escribe_Notas(DocumentoReporte& doc, const char* apertura, std::initializer_list<const char*> notas,
                   const char* cierre) {
  const QString inicio = QString::fromUtf8(apertura);
  const QString fin = QString::fromUtf8(cierre);
  for (const char* n : notas) doc.Linea(inicio + QString::fromUtf8(n) + fin);
}

// Only exceptions derived from std::exception leave a message; others pass through unrecorded.
void Con_Aviso(ContextoReporte& ctx, const QString& titulo, const std::function<void()>& cuerpo) {
  try {
    cuerpo();
  } catch (const std::exception& e) {
    ctx.avisos.emplace_back(
        titulo, QString::number(core::Numero_Error(e)) + QStringLiteral("\n\r") + core::Descripcion_Error(e));
    // A bare throw keeps the exception's own type, which throwing e would slice to std::exception.
    throw;
  }
}

// "a", "", "b" gives "a, b"; with no filled items the result is empty.
QString Une_Items(const QStringList& items) {
  QStringList llenos;
  for (const QString& i : items)
    if (!i.isEmpty()) llenos << i;
  return llenos.join(QStringLiteral(", "));
}

}  // namespace zqv::report
