#pragma once
// The program-wide report state the forms share instead of passing the open report to each
// other. One object, reset to its start values between tests (and never saved).
#include <QString>
#include <QVariant>
#include <array>
#include <memory>

#include "platform/db/Database.h"

namespace zqv::core {

struct Globales {
  // Database connection: the engine's default workspace and Dbzolp.accdb, open for the whole run.
  zqv::db::Workspace* gwsEspacio = nullptr;
  zqv::db::Database gdbBase;

  // Open report: element 0 the system key, element 1 the establishment's NRA.
  std::array<QString, 2> gsReporte;
  short gnAnioReporte = 0;
  QString gsJurisdiccion;  // "F", "E" or empty (every state test compares with "E")
  QString gsActividad;
  QString gsClaveMenu;
  bool gbNuevoPeriodo = false;

  // Classification of the open report.
  QString gsSec411, gsSec412, gsSec421, gsSec422, gsSec4142;

  // State edition.
  bool gbEdicionEstatal = false;
  QString gsCarpetaEstatal;
  short gnClaveEstado = 0;

  // Defaults and switches.
  short gnAnioCambioCatalogo = 0;
  double gdColorFondoModificado = 16703719;
  double gdColorLetraModificado = 2627031;
  double gdColorFondoCelda = 15918830;
  double gdColorLetraCelda = 0;
  bool gbGenerandoReporte = false;
  // Set while the delivery renews the diagram pictures through the diagram editor.
  bool gbRegeneraDiagramas = false;
  QString gsNombreArchivosTramite;

  // Exchange between forms.
  std::array<QString, 6> gsSeleccion;
  QVariant gvTipoPersona;
  // The contact list the contact dialog edits: "T" telephones, "F" faxes, "M" e-mail addresses.
  QVariant gvTipoLista;
  QString gsClaveRespaldo;
  bool gbBusquedaActiva = false;
  QVariant gvCampoBusqueda, gvTextoBusqueda, gvCampoOrden;
  QString gsCampoOrden;
  short gnPestanaTabla = 0;
};

// The one shared instance.
Globales& G();
// The open report's system key, element 0 of gsReporte: the key of every row the report owns.
inline const QString& Clave_Reporte() { return G().gsReporte[0]; }
// Back to the start values (no report open, no database); tests call it between cases.
void Reinicia_Globales();

// A report of state jurisdiction opened in the state edition: the forms show the state texts,
// headings and colours.
bool Vista_Estatal();

}  // namespace zqv::core
