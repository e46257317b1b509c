/*
 * Sets an 8-point sans-serif font for the whole application and builds separate fonts for text
 * that differs from it.
 */
#include "platform/ui/LetraPredeterminada.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

namespace zqv::ui {

void Aplica_Letra_Predeterminada() {
  QFont letra = QApplication::font();
  const QStringList familias = QFontDatabase::families();
  // The first installed family wins; with none of them, the current family stays and just the hint
  // and size change.
  for (const QString& preferida : {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                                   QStringLiteral("DejaVu Sans")}) {
    if (familias.contains(preferida)) {
      letra.setFamily(preferida);
      break;
    }
  }
  letra.setStyleHint(QFont::SansSerif);
  letra.setPointSize(8);
  QApplication::setFont(letra);
}

QFont Letra_Formas(double puntos, bool negrita) {
  QFont f(QStringLiteral("Liberation Sans"));
  f.setPointSizeF(puntos);
  if (negrita) f.setBold(true);
  return f;
}

}  // namespace zqv::ui
