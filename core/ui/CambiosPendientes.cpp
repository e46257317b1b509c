#include "core/ui/CambiosPendientes.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSignalBlocker>
#include <algorithm>

#include "platform/ui/Botones.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Forma.h"
#include "platform/ui/ServicioUI.h"

namespace zqv::core {

namespace {

struct Salida {
  bool activa = false;
  bool cerrando = false;
  // The windows that answered No while they were asked.
  QList<QPointer<ui::Forma>> sinGuardar;
};

Salida& Salida_Actual() {
  static Salida salida;
  return salida;
}

}  // namespace

SalidaConsultada::SalidaConsultada() { Salida_Actual() = Salida{true, false, {}}; }
SalidaConsultada::~SalidaConsultada() { Salida_Actual() = Salida{}; }
void SalidaConsultada::Cierra() { Salida_Actual().cerrando = true; }

int Pregunta_Guardar_Cambios() {
  Salida& salida = Salida_Actual();
  ui::Forma* forma = ui::Forma::EnConsulta();
  if (salida.activa && salida.cerrando && forma && salida.sinGuardar.contains(forma)) return ui::vbNo;
  const int respuesta =
      ui::MsgBox(QStringLiteral("SI.- Guarda y continua\rNO.- Continua y se pierden los cambios\r"
                                "Cancelar.- Cancela el cambio de pagina"),
                 ui::vbYesNoCancel | ui::vbQuestion, QStringLiteral("¿Desea Guardar los Cambios?"));
  if (salida.activa && !salida.cerrando && forma && respuesta == ui::vbNo) salida.sinGuardar << forma;
  return respuesta;
}

bool Confirma_Cambios_Pendientes(bool hayCambios, const std::function<bool()>& guarda) {
  if (!hayCambios) return true;
  switch (Pregunta_Guardar_Cambios()) {
    case ui::vbYes:
      return guarda();
    case ui::vbNo:
      return true;
    default:
      return false;
  }
}

QStringList Contenido_Grid(const ui::FlexGrid& grid, int primeraFila,
                           const std::function<bool(int fila)>& omite, int primeraColumna,
                           int ultimaColumna) {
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
      contenido << QString::number(int(marca->checkState()));
    } else if (const auto* boton = qobject_cast<const QAbstractButton*>(w); boton && boton->isCheckable()) {
      contenido << QString::number(int(boton->isChecked()));
    }
  }
  return contenido;
}

bool CambiosPendientes::Confirma(const std::function<void()>& guarda) {
  return Confirma_Cambios_Pendientes(Hay_Cambios(), [&] {
    guarda();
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
