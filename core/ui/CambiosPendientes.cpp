/*
 * Turns what a form or grid shows into a list of texts and compares it with the list kept from the
 * last load or save; a difference counts as unsaved edits. New stored lists go through Marca,
 * which also registers with an open database how to put the old one back. Confirma does not renew
 * the list after saving, so `guarda` has to do it.
 */
#include "core/ui/CambiosPendientes.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <algorithm>

#include "core/Globales.h"
#include "platform/db/Database.h"
#include "platform/ui/Botones.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/ServicioUI.h"

namespace zqv::core {

QStringList Contenido_Grid(const ui::FlexGrid& grid, int primeraFila,
                           const std::function<bool(int fila)>& omite, int primeraColumna,
                           int ultimaColumna) {
  // One past the last column read, cut to the grid's width: with 10 columns, 3 gives 4 and 20
  // gives 10.
  const int columnas = ultimaColumna < 0 ? grid.Cols() : std::min(ultimaColumna + 1, grid.Cols());
  QStringList filas;
  for (int f = primeraFila; f < grid.Rows(); ++f) {
    if (omite && omite(f)) continue;
    QStringList celdas;
    bool vacia = true;
    for (int c = primeraColumna; c < columnas; ++c) {
      const QString texto = grid.TextMatrix(f, c).trimmed();
      vacia = vacia && texto.isEmpty();
      celdas << texto;
    }
    // Blank cells keep their place between the tabs, so a value moved to another column changes
    // the entry.
    if (!vacia) filas << celdas.join(QLatin1Char('\t'));
  }
  return filas;
}

QStringList Contenido_Controles(const QWidget& forma, const std::function<bool(const QWidget&)>& omite) {
  QStringList contenido;
  for (const QWidget* w : forma.findChildren<QWidget*>()) {
    if (omite && omite(*w)) continue;
    if (const auto* linea = qobject_cast<const QLineEdit*>(w)) {
      // A combo box's own line is read through the combo box.
      if (!qobject_cast<const QComboBox*>(linea->parentWidget())) contenido << linea->text().trimmed();
    } else if (const auto* texto = qobject_cast<const QPlainTextEdit*>(w)) {
      contenido << texto->toPlainText().trimmed();
    } else if (const auto* combo = qobject_cast<const QComboBox*>(w)) {
      contenido << combo->currentText().trimmed();
    } else if (const auto* marca = qobject_cast<const QCheckBox*>(w)) {
      // Must come before the general button test, which a check box passes too: isChecked would
      // not tell partly checked from checked.
      contenido << QString::number(int(marca->checkState()));
    } else if (const auto* boton = qobject_cast<const QAbstractButton*>(w); boton && boton->isCheckable()) {
      contenido << QString::number(int(boton->isChecked()));
    }
  }
  return contenido;
}

void CambiosPendientes::Marca(QStringList guardado) {
  auto& base = G().gdbBase;
  // An unchanged list needs no undo. The comparison and the copy of the old list must come before
  // the assignment below.
  if (base.IsOpen() && guardado != guardado_)
    base.Al_Deshacer([vivo = std::weak_ptr<CambiosPendientes*>(vivo_), antes = guardado_] {
      if (const auto cambios = vivo.lock()) (*cambios)->guardado_ = antes;
    });
  guardado_ = std::move(guardado);
}

void CambiosPendientes::Toma_Guardado_Salvo(const QStringList& sinGuardar) {
  QStringList guardado = contenido_();
  // Takes out one occurrence per entry: contents A, A, B without A leave A, B, so one of the equal
  // rows still counts as unsaved.
  for (const QString& entrada : sinGuardar) guardado.removeOne(entrada);
  Marca(std::move(guardado));
}

void CambiosPendientes::Quita_Guardado(const QString& entrada) {
  QStringList guardado = guardado_;
  guardado.removeOne(entrada);
  Marca(std::move(guardado));
}

bool CambiosPendientes::Confirma(const std::function<void()>& guarda) {
  return Confirma_Cambios_Pendientes(Hay_Cambios(), [&] {
    guarda();
    // A save that stopped at its own checks leaves a difference, which is reported here as not
    // saved.
    return !Hay_Cambios();
  });
}

bool Confirma_Cambio_Opcion(CambiosPendientes& cambios, ui::OptionButton* anterior, ui::OptionButton& nueva,
                            const std::function<void()>& guarda) {
  if (!cambios.Hay_Cambios()) return true;
  auto elige = [](ui::OptionButton& opcion, bool valor) {
    const QSignalBlocker sinEventos(&opcion);
    opcion.SetValue(valor);
  };
  // With no previous option, or the same one chosen again, there is nothing to swap and only the
  // question is asked.
  const bool otra = anterior && anterior != &nueva;
  if (otra) {
    elige(nueva, false);
    elige(*anterior, true);
  }
  if (!cambios.Confirma(guarda)) return false;
  if (otra) {
    elige(*anterior, false);
    elige(nueva, true);
  }
  return true;
}

}  // namespace zqv::core
