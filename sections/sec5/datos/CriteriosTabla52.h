#pragma once
// The verification criteria of the emissions and transfers table, gathered without any window.
// Each Evalua_ function reads the open report's tables and returns what the save records; the
// Mensaje_ functions compose a failure message from the catalogue message. Criterion 184 is in
// Criterio184.h, shared with the delivery.
#include <QString>
#include <QStringList>

#include "platform/db/Database.h"

namespace zqv::sec5 {

// 166: substances expected for the activity, per medium, that the report does not show.
struct Resultado166 {
  QStringList aire, agua, suelo;
  bool cumple() const { return aire.isEmpty() && agua.isEmpty() && suelo.isEmpty(); }
};
Resultado166 Evalua_Criterio_166(db::Database& base, const QString& clave, const QString& actividad);
QString Mensaje_Criterio_166(const Resultado166& r, const QString& catalogo);

// 176, 178, 179: transfers to co-processing, treatment, incineration, final disposal and others
// without an emission-factor reference, with short provider data, without a modality.
struct Resultado176 {
  int sinReferencia = 0;  // 176
  int sinProveedor = 0;   // 178
  int sinModalidad = 0;   // 179
};
Resultado176 Evalua_Criterios_Transferencias(db::Database& base, const QString& clave);

// 180: emissions to soil repeated as transfers ("substance (material)" per repetition).
QStringList Evalua_Criterio_180(db::Database& base, const QString& clave);
QString Mensaje_Criterio_180(const QStringList& repetidos, const QString& catalogo);

// 182: rows whose amount is not below what table 5.1 declares for their material.
int Evalua_Criterio_182(db::Database& base, const QString& clave);

// 188: hazardous wastes generated above their reference without their substance reported above it.
struct Resultado188 {
  int fallas = 0;
  QString residuos;
};
Resultado188 Evalua_Criterio_188(db::Database& base, const QString& clave);
QString Mensaje_Criterio_188(const Resultado188& r, const QString& catalogo);

// 186: at least one hazardous waste tied to register substances must have a row named after it.
struct Resultado186 {
  int encontrados = 0;
  int faltantes = 0;
  QString claves;
  QString nombres;
  bool registra() const { return encontrados > 0 || faltantes > 0; }
  bool cumple() const { return encontrados > 0; }
};
Resultado186 Evalua_Criterio_186(db::Database& base, const QString& clave);
QString Mensaje_Criterio_186(const Resultado186& r, const QString& catalogo);

// 211: dioxins and furans emitted to air, in grams; passes when none is reported or the sum is
// above 0 and at most 1.
struct Resultado211 {
  bool hallado = false;
  double gramos = 0;
  bool cumple() const { return !hallado || (gramos > 0 && gramos <= 1); }
};
Resultado211 Evalua_Criterio_211(db::Database& base, const QString& clave);

// Adds an item to a ", "-joined list; an empty item is skipped.
void Agrega_A_Lista(QString& lista, const QString& item);

}  // namespace zqv::sec5
