#pragma once
// The scripted UI service of the tests. It installs itself when built and puts the previous
// service back when destroyed. Every message box is recorded; each must have been announced
// with EsperaMensaje, in order, or the test fails and the box takes its default button. Modal
// forms are filled by a callback; pickers, input boxes, colours and pop-up menus answer from
// queues. Nothing ever waits for a person.
#include <QPoint>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "platform/ui/ServicioUI.h"

namespace zqv::pruebas {

struct MensajeRegistrado {
  QString texto;
  QString titulo;  // as shown: an empty title already turned into the program's name
  int estilo = 0;
  int botones() const { return ui::BotonesDe(estilo); }
  int icono() const { return ui::IconoDe(estilo); }
  int respuesta = 0;
};

class ServicioUIGuionado : public ui::ServicioUI {
 public:
  ServicioUIGuionado();
  ~ServicioUIGuionado() override;
  ServicioUIGuionado(const ServicioUIGuionado&) = delete;
  ServicioUIGuionado& operator=(const ServicioUIGuionado&) = delete;

  // The next message must contain `parteDelTexto`; it is answered `respuesta`.
  void EsperaMensaje(const QString& parteDelTexto, int respuesta = ui::vbOK);
  // Messages are answered with their default button without failing (for tests that do not
  // care what a form says).
  void ToleraMensajes(bool b) { tolera_ = b; }
  // While tolerating, messages containing `parteDelTexto` are answered `respuesta` instead of
  // their default button (a test closing its windows leaves unsaved edits behind this way).
  void RespondeSiempre(const QString& parteDelTexto, int respuesta) {
    fijas_.push_back({parteDelTexto, respuesta});
  }
  // Messages containing `parteDelTexto` that no expectation waits for are answered `respuesta`,
  // tolerated or not (a test whose forms close over edits it does not mean to keep).
  void ContestaSiempre(const QString& parteDelTexto, int respuesta) {
    siempre_.push_back({parteDelTexto, respuesta});
  }
  // Runs as each message box is shown, before it is answered: a test changes the world while the
  // user reads a question (another program takes the file meanwhile).
  void AlMostrarMensaje(std::function<void(const QString& texto)> hecho) { alMostrar_ = std::move(hecho); }
  // The next input box answers `texto`, or is cancelled.
  // The next input box is answered with `texto` typed into its field key by key: each key through
  // the box's filter, none past its length (each refusal says so, as the box would).
  void EsperaEntrada(const QString& texto);
  void CancelaEntrada();
  // The next modal showing of the form named `nombre` (any form when empty) runs `llenar`,
  // which fills controls and clicks buttons; afterwards the form is hidden when still shown.
  void AlMostrarModal(const QString& nombre, std::function<void(ui::Forma&)> llenar);
  // The next picker (open, save or folder) answers `ruta`; an empty text is a cancel.
  void EsperaRuta(const QString& ruta);
  void EsperaColor(std::optional<long> color);
  void EsperaMenu(int indice);

  const std::vector<MensajeRegistrado>& Mensajes() const { return mensajes_; }
  QStringList TextosDeMensajes() const;
  // The prompts of the input boxes shown.
  const QStringList& Entradas() const { return entradasMostradas_; }
  const std::vector<ui::DialogoArchivo>& Selectores() const { return selectores_; }
  const QStringList& DocumentosAbiertos() const { return documentos_; }
  const std::vector<QStringList>& Menus() const { return menus_; }
  QString TextoPortapapeles() const { return portapapeles_; }
  // The opacities applied, per window, in order.
  std::vector<int> Opacidades(const QWidget* ventana) const;
  int VentanasImpresas() const { return impresas_; }
  int EventosPermitidos() const { return eventos_; }
  std::optional<int> CodigoDeTermino() const { return termino_; }
  // Expectations announced and not yet used.
  int Pendientes() const;

  int MsgBox(const QString& texto, int estilo = ui::vbOKOnly, const QString& titulo = {}) override;
  ui::RespuestaEntrada InputBox(const QString& texto, const QString& titulo = {}, const QString& porDefecto = {},
                                const ui::ReglaEntrada& regla = {}) override;
  void MostrarModal(ui::Forma& forma) override;
  QString AbreArchivo(const ui::DialogoArchivo& d) override;
  QString GuardaArchivo(const ui::DialogoArchivo& d) override;
  QString EligeCarpeta(const QString& titulo, const QString& carpetaInicial = {}) override;
  bool EligeColor(long inicial, long& elegido) override;
  int MenuEmergente(const QStringList& opciones, const QPoint& posicionGlobal) override;
  bool AbreDocumento(const QString& rutaOUrl) override;
  QString Portapapeles() override { return portapapeles_; }
  void SetPortapapeles(const QString& texto) override { portapapeles_ = texto; }
  void LimpiaPortapapeles() override { portapapeles_.clear(); }
  bool Opacidad(QWidget* ventana, int alfa) override;
  bool ImprimeVentana(QWidget* ventana) override;
  int PunteroRaton() const override { return puntero_; }
  void SetPunteroRaton(int puntero) override { puntero_ = puntero; }
  void PermiteEventos() override;
  void Termina(int codigo) override { termino_ = codigo; }

 private:
  struct Espera {
    QString parte;
    int respuesta;
  };
  struct Llenado {
    QString nombre;
    std::function<void(ui::Forma&)> llenar;
  };
  QString SiguienteRuta(const QString& que);

  ui::InstalaServicioUI instalacion_;
  std::deque<Espera> esperas_;
  std::vector<Espera> fijas_;
  std::vector<Espera> siempre_;
  std::deque<ui::RespuestaEntrada> entradas_;
  std::deque<Llenado> llenados_;
  std::deque<QString> rutas_;
  std::deque<std::optional<long>> colores_;
  std::deque<int> opcionesMenu_;
  std::vector<MensajeRegistrado> mensajes_;
  std::vector<ui::DialogoArchivo> selectores_;
  std::vector<QStringList> menus_;
  QStringList documentos_;
  QStringList entradasMostradas_;
  QString portapapeles_;
  std::vector<std::pair<const QWidget*, int>> opacidades_;
  int impresas_ = 0;
  int eventos_ = 0;
  int puntero_ = ui::vbDefault;
  bool tolera_ = false;
  std::optional<int> termino_;
  std::function<void(const QString&)> alMostrar_;
};

}  // namespace zqv::pruebas
