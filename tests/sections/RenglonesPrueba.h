#pragma once
// Complete rows of the section tables, as their saves take them, for the tests that walk many
// tables at once; each names the row by the one cell the test reads back.
#include <QString>

#include "core/Globales.h"
#include "platform/db/Database.h"
#include "sections/sec1/tablas/DatosTablas.h"
#include "sections/sec2/chimeneas/datos/Tabla212.h"
#include "sections/sec2/equipos/datos/Tabla211.h"
#include "sections/sec4/estatal/manejo/ManejoResiduos.h"
#include "sections/sec4/estatal/manejo/RuidoVibraciones.h"

namespace zqv::pruebas {

// The key of the open report.
inline QString Clave() { return core::G().gsReporte[0]; }

// Processes of the open report's diagram, shown as "P1" … "Pn", that take inputs, burn fuel and
// emit to the air.
inline void Procesos(int n) {
  for (int p = 1; p <= n; ++p)
    core::G().gdbBase.Execute(
        QStringLiteral("INSERT INTO DESCPRO (depro_clve_sis, depro_diag, depro_ptem, depro_subn, depro_nomb, "
                       "depro_mapr, depro_comb, depro_aire) VALUES (?, 1, ?, ?, ?, 'SI', 'SI', 'SI')"),
        {core::G().gsReporte[0], p, QStringLiteral("P%1").arg(p), QStringLiteral("Proceso %1").arg(p)},
        db::dbFailOnError);
}

// Table 1.2: an input consumed at process P1.
inline sec1::RenglonInsumo Insumo(const QString& nombre) {
  return {nombre,
          QStringLiteral("NA"),
          QString(),
          QStringLiteral("P1"),
          QStringLiteral("S"),
          QStringLiteral("COS"),
          QStringLiteral("4"),
          QStringLiteral("kg")};
}

// Table 1.3: product number `numero`.
inline sec1::RenglonProducto Producto(int numero, const QString& nombre) {
  return {numero,
          nombre,
          QStringLiteral("NA"),
          QStringLiteral("S"),
          QStringLiteral("COS"),
          QStringLiteral("5"),
          QStringLiteral("5"),
          QStringLiteral("ton")};
}

// Table 2.1.1: an emitting equipment that burns nothing, at `punto`, working `horas` a year.
inline sec2::Renglon211 Equipo(const QString& punto, const QString& horas) {
  sec2::Renglon211 r;
  r.fill(QStringLiteral(" "));
  r[sec2::kColEquipo211] = QStringLiteral("162");
  r[sec2::kColPunto211] = punto;
  r[sec2::kColHoras211] = horas;
  r[sec2::kColEmision211] = QStringLiteral("C");
  r[sec2::kColCapacidad211] = QStringLiteral("5");
  r[sec2::kColUnidadCap211] = QStringLiteral("MJ/h");
  r[sec2::kColQuemador211] = QStringLiteral("1");
  return r;
}

// Table 2.1.2: a stack named `nombre` at emission point `punto`, fed by `generacion`.
inline sec2::Renglon212 Chimenea(const QString& nombre, const QString& punto, const QString& generacion) {
  sec2::Renglon212 r;
  r[1] = nombre;
  r[2] = punto;
  r[3] = generacion;
  r[4] = QStringLiteral("10");
  r[5] = QStringLiteral("8");
  r[6] = QStringLiteral("0.5");
  r[7] = QStringLiteral("ND");
  r[10] = QStringLiteral("12.5");
  r[11] = QStringLiteral("150");
  return r;
}

// Table 4.1.2: a waste received from `generador`.
inline sec4::manejo::CeldasResiduo Residuo_Recibido(const QString& generador) {
  sec4::manejo::CeldasResiduo c;
  c[2] = generador;
  c[3] = QStringLiteral("[Calle: Uno]");
  c[4] = QStringLiteral("RSU");
  c[6] = QStringLiteral("RO");
  c[7] = QStringLiteral("3");
  c[8] = QStringLiteral("kg");
  return c;
}

// Table 6.1: a noise source named `nombre`.
inline sec4::ruido::Celdas Fuente_Ruido(const QString& nombre) {
  sec4::ruido::Celdas c;
  c[1] = nombre;
  c[2] = QStringLiteral("X");
  c[4] = QStringLiteral("RC");
  c[5] = QStringLiteral("08:00-18:00");
  c[6] = QStringLiteral("OT:aislante");
  c[7] = QStringLiteral("ZH");
  c[8] = QStringLiteral("68");
  return c;
}

}  // namespace zqv::pruebas
