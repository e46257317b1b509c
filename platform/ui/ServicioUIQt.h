#pragma once
// The UI service on Qt's own dialogs, the desktop's handlers, the clipboard and the printer.
#include <QUrl>

#include "platform/ui/ServicioUI.h"

namespace zqv::ui {

class ServicioUIQt : public ServicioUI {
 public:
  int MsgBox(const QString& texto, int estilo = vbOKOnly, const QString& titulo = {}) override;
  RespuestaEntrada InputBox(const QString& texto, const QString& titulo = {},
                            const QString& porDefecto = {}, const ReglaEntrada& regla = {}) override;
  void MostrarModal(Forma& forma) override;
  QString AbreArchivo(const DialogoArchivo& d) override;
  QString GuardaArchivo(const DialogoArchivo& d) override;
  QString EligeCarpeta(const QString& titulo, const QString& carpetaInicial = {}) override;
  bool EligeColor(long inicial, long& elegido) override;
  int MenuEmergente(const QStringList& opciones, const QPoint& posicionGlobal) override;
  bool AbreDocumento(const QString& rutaOUrl) override;
  QString Portapapeles() override;
  void SetPortapapeles(const QString& texto) override;
  void LimpiaPortapapeles() override;
  bool Opacidad(QWidget* ventana, int alfa) override;
  bool ImprimeVentana(QWidget* ventana) override;
  int PunteroRaton() const override { return puntero_; }
  void SetPunteroRaton(int puntero) override;
  void PermiteEventos() override;
  void Termina(int codigo) override;

 private:
  int puntero_ = vbDefault;
};

// What AbreDocumento hands to the desktop: an existing file or folder, or an http, https or
// mailto address; anything else is refused (an invalid URL).
QUrl DestinoDeDocumento(const QString& rutaOUrl);

}  // namespace zqv::ui
