#pragma once
// What the first registration page stores: the establishment's row of the report year (ESTABLE),
// the report row (CTTRACED) and, when the establishment takes another NRA, every row of the old
// one. No window is involved; every value reaches SQL as a bound parameter.
#include <QString>
#include <QVariant>
#include <array>

#include "platform/db/Database.h"

namespace zqv::registro {

// What the save does for the establishment, settled before anything is written.
struct PlanEstablecimiento {
  QString nra;             // the NRA the page is saved under
  QString anterior;        // the NRA whose rows move to `nra` (empty: none move)
  bool direccion = false;  // and its address row with the dialog's state and municipality
  QString entidad, municipio;
};

// The page's values as the save writes them, each already trimmed.
struct DatosRegistro {
  bool estatal = false;          // state jurisdiction: the state number is the establishment's own
  bool edicionEstatal = false;   // the program runs with the state files
  bool federal = true;           // the NRA box is shown (else the state number box)
  QString cajaNRA;               // the NRA box as the save leaves it
  QString numeroEstatal;         // the state identification number
  QString actividad, rupa, rfc, nombre, actividadPrincipal, habitaciones;
  bool licenciasFederales = true;        // the federal licence boxes are shown
  std::array<QString, 3> lau;            // the three parts of the single licence
  QString licenciaFuncionamiento;        // federal operating licence
  QString licenciaEstatal;               // state operating licence
  QVariant tipoResponsable;              // "I", "E" or Null
  QString responsable, consultor, legal, curp, anio;
  int anioReporte = 0;
};

enum class GuardadoRegistro {
  Hecho,
  NRAOcupado,  // the new number already has rows: moving would join two establishments
  SinClave,    // no system key could be made for a new report
  NoHecho,     // the NRA could not be moved
};

struct ResultadoRegistro {
  GuardadoRegistro estado = GuardadoRegistro::NoHecho;
  QString nuevaClave;  // the system key made for a new report
};

// Writes the page for the report `clave` (empty: a new report, whose key is made here), in one
// transaction: nothing stays written unless the result is Hecho. Database errors pass to the
// caller with nothing changed.
ResultadoRegistro Guarda_Datos_Registro(db::Database& base, const PlanEstablecimiento& plan,
                                        const DatosRegistro& d, const QString& clave);

}  // namespace zqv::registro
