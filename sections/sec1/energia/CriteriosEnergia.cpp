/*
 * Decides whether a report's stored energy rows satisfy two rules, reading the database and
 * writing nothing. Cumple_Criterio_49 sorts the diagrams with fuel into services and process ones
 * by their names, then holds that against the row counts from Cuenta_Areas. Cumple_Criterio_53
 * stands alone and looks at a single quantity.
 */
#include "sections/sec1/energia/CriteriosEnergia.h"

#include "core/Busquedas.h"
#include "core/FormatoTexto.h"
#include "core/Globales.h"
#include "platform/db/Recordset.h"

namespace zqv::seccion1 {

namespace {

// The area list goes into the SQL text itself, since one bound parameter cannot stand for a list,
// so it must come as quoted codes with commas, like 'SA','AE'.
int Cuenta_Areas(const QString& clave, const QString& areas) {
  auto rs = core::G().gdbBase.OpenRecordset(
      QStringLiteral("SELECT COUNT(*) FROM CONENER WHERE coen_clve_sis = ? AND coen_arco IN (%1)").arg(areas),
      {clave}, db::dbOpenSnapshot);
  const int n = rs.Eof() ? 0 : rs.Fields(0).Value().toInt();
  rs.Close();
  return n;
}

}  // namespace

bool Es_Diagrama_Servicios(const QString& nombre) {
  const QString n = core::Normaliza_Texto(nombre);
  return n.contains(QLatin1String("servicio")) &&
         (n.contains(QLatin1String("auxiliar")) || n.contains(QLatin1String("general")));
}

bool Cumple_Criterio_49(const QString& clave) {
  auto& base = core::G().gdbBase;
  int procesos = 0;
  int servicios = 0;
  auto diagramas = base.OpenRecordset(
      QStringLiteral("SELECT depro_diag FROM DESCPRO WHERE depro_clve_sis = ? AND depro_comb = 'SI' "
                     "GROUP BY depro_diag"),
      {clave}, db::dbOpenSnapshot);
  for (; !diagramas.Eof(); diagramas.MoveNext()) {
    const QVariant numero = diagramas.Fields(0).Value();
    auto nombre = base.OpenRecordset(
        QStringLiteral("SELECT diag_nomb FROM DIAGRAMA WHERE diag_clve_sis = ? AND diag_clve = ?"),
        {clave, numero.isNull() ? 0 : numero.toInt()}, db::dbOpenSnapshot);
    // A diagram number with no row in DIAGRAMA counts as neither kind; a null number is looked up
    // as 0.
    if (!nombre.Eof()) {
      if (Es_Diagrama_Servicios(core::Texto_Campo(nombre.Fields(0).Value())))
        ++servicios;
      else
        ++procesos;
    }
    nombre.Close();
  }
  diagramas.Close();

  const int auxiliares = Cuenta_Areas(clave, QStringLiteral("'SA'"));
  const int todas = Cuenta_Areas(clave, QStringLiteral("'SA','AE','PP'"));
  // An 'SA' row is in both counts, so with both kinds of diagram it is auxiliares that decides:
  // three 'PP' rows and no 'SA' row fail, one 'SA' row alone passes.
  if (procesos > 0 && servicios > 0) return todas >= 1 && auxiliares >= 1;
  if (procesos > 0) return todas >= 1;
  if (servicios > 0) return auxiliares >= 1;
  return false;
}

bool Cumple_Criterio_53(const QString& clave) {
  auto rs = core::G().gdbBase.OpenRecordset(
      QStringLiteral("SELECT coen_cant FROM CONENER WHERE coen_clve_sis = ? AND coen_arco = 'SE'"), {clave},
      db::dbOpenSnapshot);
  bool cumple = true;
  if (!rs.Eof()) {
    const QVariant cantidad = rs.Fields(0).Value();
    // A null quantity passes, as does having no row; text that does not convert to a number reads
    // as 0 and fails.
    cumple = cantidad.isNull() || cantidad.toDouble() != 0.0;
  }
  rs.Close();
  return cumple;
}

}  // namespace zqv::seccion1
