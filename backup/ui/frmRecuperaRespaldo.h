#pragma once
// The restore window: the user picks a .zqv backup, sees the report data of its header, and
// restores it; the window replays the file into the database, repairs what it brought in and
// offers the check list of the restored report. The catalogue window opens it by name and comes
// back with a fade-in when it closes.
#include <QString>
#include <array>

#include "backup/RecuperaRespaldo.h"
#include "platform/ui/Forma.h"

namespace zqv::ui {
class CommandButton;
class Label;
class TextBox;
class TextBoxMultiLinea;
class Frame;
}  // namespace zqv::ui

namespace zqv::backup {

class frmRecuperaRespaldo : public zqv::ui::Forma {
  Q_OBJECT
 public:
  frmRecuperaRespaldo();

  // The NRA under which a report is stored anew (empty for a text backup).
  QString Clave_NRA_Nueva;

  zqv::ui::Label* lblRuta;
  zqv::ui::TextBox* txtRutaArchivo;
  std::array<zqv::ui::CommandButton*, 5> cmdComando{};
  std::array<zqv::ui::TextBox*, 12> txtDato{};
  std::array<zqv::ui::Label*, 12> lblDatos{};
  zqv::ui::TextBoxMultiLinea* txtReporte;
  zqv::ui::Frame* picConfReg;
  zqv::ui::Label* lblMensajeConfReg;
  zqv::ui::CommandButton* btnConfReg;
  zqv::ui::Label* lblError;

  void cmdComando_Click(int Index);

  // The header of the backup at `ruta` into the data boxes and the window's state. False, with
  // the boxes empty and the reason in `error`, when the file is no backup that can be read.
  bool Lee_Encabezado_Respaldo(const QString& ruta, QString* error = nullptr);
  void Limpia_Datos_Respaldo();

  // The restore from a database file of an earlier version, or from an older zipped backup; no
  // command of the window starts it. Unpacks the archive named by txtRutaArchivo into the working
  // folder; false when a step failed (each failure is in the log).
  bool Descomprime_Respaldo_Anterior();
  // Checks the source database at `ruta` and shows its main data; on success the restore and NRA
  // commands are enabled and the source stays open.
  void Verifica_Base_Origen(const QString& ruta);
  // The database file the working folder holds; empty when there is none.
  static QString Ruta_Base_Temporal();
  bool Existe_Base_Temporal() const { return !Ruta_Base_Temporal().isEmpty(); }
  // Copies the source report into the open database under a new key and the year of the year box
  // (or of the report state when it holds one).
  void Cambia_Anio_Reporte();
  bool Busca_Establecimiento_Existente(const QString& nra, const QString& claveSistema, const QString& anio);
  const QString& Clave_Sis_Nueva() const { return strClaveSisNueva; }
  bool Base_Origen_Abierta() const { return dbOrigen.IsOpen(); }

  const EncabezadoRespaldo& Encabezado() const { return encabezado_; }
  bool Restaurando() const { return restaurando_; }

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& Cancel, int UnloadMode) override;
  void Form_Unload(int& Cancel) override;

 private:
  void Elige_Respaldo();
  bool Elige_Archivo_Respaldo();
  void Recupera_Respaldo();
  void Muestra_CheckList();
  // The NRA of the report the check list is for.
  QString Nra_CheckList() const;
  // Hides the check-list command once the restored report is no longer stored (rejected from its
  // check list, or deleted); true while it is.
  bool Revisa_CheckList();
  // Tells the user why the restore stopped before anything was written.
  // Tells why the restore stopped, under a title that names the cause (the backup by default), and
  // drops the working copy.
  void Rechaza_Respaldo(const QString& mensaje,
                        const QString& titulo = QStringLiteral("Verifique el origen del respaldo"));
  // The chosen file copied to the working folder; false, told and with nothing left there, when
  // it could not be.
  bool Copia_De_Trabajo();
  // The restore of the working copy, past the choice.
  void Recupera_Copia();
  void Agrega_Reporte(const QString& texto);
  bool Abre_Base_Origen(const QString& ruta);
  void Muestra_Datos_Principales();
  void Cierra_Base_Origen();
  void cmdNRA();
  // The restore reads numbers the same way under every regional setting; false would mean a
  // build in which that no longer holds.
  static bool Lectura_Independiente_De_Configuracion();
  void txtDato_KeyPress(int Index, int& KeyAscii);

  EncabezadoRespaldo encabezado_;
  QString strNraRespaldo;
  QString strClaveSisRespaldo;
  QString strClaveSisNueva;
  QString gsClaveReporteAnterior;
  bool restaurando_ = false;
  db::Database dbOrigen;
};

// Makes the backup and restore windows openable by name ("frmRespaldo", "frmRecuperaRespaldo").
void Registra_Formas_Recuperacion();

}  // namespace zqv::backup
