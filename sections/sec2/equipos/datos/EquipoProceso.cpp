#include "sections/sec2/equipos/datos/EquipoProceso.h"

#include <set>
#include <stdexcept>

#include "core/Busquedas.h"
#include "core/CatalogoUnidades.h"
#include "core/FormatoTexto.h"
#include "core/LecturaNumeros.h"
#include "core/ValoresCampo.h"
#include "platform/db/Recordset.h"
#include "sections/sec2/equipos/datos/Tabla211.h"

namespace zqv::sec2 {

namespace {

using core::Texto_Campo;

using core::Abreviatura_Unidad;
using core::Clave_Unidad;
using core::Recortado_O_Nulo;

}  // namespace

double Numero_O_Error(const QString& texto, const QString& campo) {
  const core::NumeroLeido n = core::Lee_Numero(texto);
  if (n.estado == core::NumeroLeido::Invalido)
    throw std::invalid_argument(
        QStringLiteral("%1: \"%2\". %3").arg(campo, texto.trimmed(), n.mensaje).toStdString());
  return n.valor;
}

QString Proceso_De_Numero(db::Database& base, const QString& clave, const QString& numero) {
  // The unary plus keeps the planner on the shown-number index instead of a walk of every process.
  auto rs = base.OpenRecordset(QStringLiteral("SELECT depro_ptem FROM DESCPRO WHERE depro_clve_sis = ? AND "
                                              "depro_subn = ? AND +depro_ptem IS NOT NULL"),
                               {clave, numero}, db::dbOpenSnapshot);
  const QString p = rs.Eof() ? QString() : Texto_Campo(rs.Fields(0).Value()).trimmed();
  rs.Close();
  return p;
}

std::optional<EquipoProceso> Lee_Equipo_Proceso(db::Database& base, const QString& clave, int proceso) {
  auto rs = base.OpenRecordset(
      QStringLiteral("SELECT * FROM PROCOM WHERE prco_clve_sis = ? AND prco_ptem = ? ORDER BY rowid"),
      {clave, proceso}, db::dbOpenSnapshot);
  if (rs.Eof()) {
    rs.Close();
    return std::nullopt;
  }
  EquipoProceso e;
  e.equipo = Texto_Campo(rs[QStringLiteral("prco_nomb")]);
  e.otroEquipo = Texto_Campo(rs[QStringLiteral("prco_o_eqac")]);
  const QVariant horas = rs[QStringLiteral("prco_tieop")];
  e.horas = horas.isNull() ? QString() : core::Texto_Numero(horas.toDouble());
  e.emision = Texto_Campo(rs[QStringLiteral("prco_temis")]).trimmed();
  const QVariant capacidad = rs[QStringLiteral("prco_cecc")];
  e.capacidad = capacidad.isNull() ? QString() : core::Texto_Numero(capacidad.toDouble());
  e.unidad = Abreviatura_Unidad(base, Texto_Campo(rs[QStringLiteral("prco_cecu")]));
  e.quemador = Texto_Campo(rs[QStringLiteral("prco_tque")]);
  e.otroQuemador = Texto_Campo(rs[QStringLiteral("prco_otro_tque")]);
  rs.Close();
  auto cc = base.OpenRecordset(
      QStringLiteral(
          "SELECT comb_tecom, comb_conc, comb_conu FROM CONSCOMB WHERE comb_ptem = ? AND comb_clve_sis = ? "
          "ORDER BY comb_tecom"),
      {proceso, clave}, db::dbOpenSnapshot);
  for (; !cc.Eof(); cc.MoveNext()) {
    const QVariant cantidad = cc.Fields(1).Value();
    e.combustibles.push_back({Texto_Campo(cc.Fields(0).Value()),
                              cantidad.isNull() ? QString() : core::Texto_Numero(cantidad.toDouble()),
                              Abreviatura_Unidad(base, Texto_Campo(cc.Fields(2).Value()))});
  }
  cc.Close();
  return e;
}

QStringList Faltantes_Tabla211(db::Database& base, const EquipoProceso& e) {
  // The block table 2.1.1 reads back from what the dialog stores: a cell of the user's own is
  // "code:text", a capacity of 0 shows empty, and a process without fuels is one row without one.
  const auto conOtro = [](const QString& codigo, const QString& otro) {
    return otro.trimmed().isEmpty() ? codigo.trimmed() : codigo.trimmed() + QLatin1Char(':') + otro.trimmed();
  };
  Renglon211 r;
  r[kColEquipo211] = conOtro(e.equipo, e.otroEquipo);
  // The dialog's process is its generation point.
  r[kColPunto211] = QStringLiteral("1");
  r[kColHoras211] = e.horas.trimmed();
  r[kColEmision211] = e.emision.trimmed();
  const core::NumeroLeido capacidad = core::Lee_Numero(e.capacidad);
  r[kColCapacidad211] = capacidad.Es_Valido() && capacidad.valor != 0.0 ? e.capacidad.trimmed() : QString();
  r[kColQuemador211] = conOtro(e.quemador, e.otroQuemador);
  Bloque211 bloque;
  bool conCombustibles = false;
  for (const CombustibleProceso& c : e.combustibles) {
    const bool tipo = !c.tipo.trimmed().isEmpty(), cantidad = !c.cantidad.trimmed().isEmpty(),
               unidad = !c.unidad.trimmed().isEmpty();
    conCombustibles = conCombustibles || tipo || cantidad || unidad;
    // A fuel row only partly filled is refused by the write itself, naming what it lacks.
    if (!tipo || !cantidad || !unidad) continue;
    Renglon211 f = r;
    f[kColCombustible211] = c.tipo.trimmed();
    f[kColCantidad211] = c.cantidad.trimmed();
    f[kColUnidadComb211] = c.unidad.trimmed();
    bloque.push_back(f);
  }
  if (!conCombustibles) bloque.push_back(r);

  EmisoresCombustion emisores(base);
  std::set<int> faltan;
  for (int c : Faltantes_Equipo(emisores, r)) faltan.insert(c);
  // The table leaves a block without its equipment row whole; the dialog names all at once.
  if (emisores.Es(r[kColEquipo211]))
    for (const Renglon211& f : bloque)
      for (int c : Faltantes_Combustible(emisores, f)) faltan.insert(c);
  static const std::pair<int, const char*> kNombres[] = {
      {kColEquipo211, "Nombre de la maquinaria o actividad. "},
      {kColHoras211, "Tiempo de operación del equipo. "},
      {kColEmision211, "Tipo de emisión. "},
      {kColCapacidad211, "Capacidad del equipo. "},
      {kColQuemador211, "Tipo de quemador. "},
      {kColCombustible211, "Consumo anual de combustible(s). "},
      {kColCantidad211, "Consumo anual de combustible(s). "},
  };
  QStringList nombres;
  for (const auto& [columna, nombre] : kNombres)
    if (faltan.count(columna) && !nombres.contains(QString::fromUtf8(nombre))) nombres << QString::fromUtf8(nombre);
  return nombres;
}

void Guarda_Equipo_Proceso(db::Database& base, const QString& clave, int proceso, const EquipoProceso& e) {
  // Every number is read before anything is written, so a mistyped one leaves the rows intact.
  // A blank hours or capacity is stored empty, and a capacity typed without its unit keeps its
  // number: neither becomes an invented 0.
  const QVariant horas = e.horas.trimmed().isEmpty()
                             ? QVariant()
                             : QVariant(Numero_O_Error(e.horas, QStringLiteral("Tiempo de operación")));
  const bool conCapacidad = !e.capacidad.trimmed().isEmpty() && !e.unidad.trimmed().isEmpty();
  const QVariant capacidad =
      e.capacidad.trimmed().isEmpty()
          ? QVariant()
          : QVariant(Numero_O_Error(e.capacidad, QStringLiteral("Capacidad del equipo")));
  // A fuel row is stored whole or refused: one with only some of its type, quantity and unit
  // would otherwise vanish at the save without a word. An empty row is no fuel.
  std::vector<double> cantidades;
  for (size_t i = 0; i < e.combustibles.size(); ++i) {
    const CombustibleProceso& c = e.combustibles[i];
    const bool tipo = !c.tipo.trimmed().isEmpty(), cantidad = !c.cantidad.trimmed().isEmpty(),
               unidadCombustible = !c.unidad.trimmed().isEmpty();
    if (!tipo && !cantidad && !unidadCombustible) {
      cantidades.push_back(0.0);
      continue;
    }
    QStringList faltan;
    if (!tipo) faltan << QStringLiteral("el tipo");
    if (!cantidad) faltan << QStringLiteral("la cantidad");
    if (!unidadCombustible) faltan << QStringLiteral("la unidad");
    if (!faltan.isEmpty())
      throw std::invalid_argument(QStringLiteral("Combustible del renglón %1: falta %2.")
                                      .arg(i + 1)
                                      .arg(faltan.join(QStringLiteral(" y ")))
                                      .toStdString());
    cantidades.push_back(Numero_O_Error(c.cantidad, QStringLiteral("Cantidad de combustible")));
  }

  db::Transaccion transaccion(base);
  QVariant unidad;
  if (conCapacidad) unidad = Recortado_O_Nulo(Clave_Unidad(base, e.unidad.trimmed()));
  const QVariantList valores = {Recortado_O_Nulo(e.equipo),
                                Recortado_O_Nulo(e.otroEquipo),
                                horas,
                                Recortado_O_Nulo(e.emision),
                                capacidad,
                                unidad,
                                Recortado_O_Nulo(e.quemador),
                                Recortado_O_Nulo(e.otroQuemador),
                                clave,
                                proceso};
  const int cambiados = base.Execute(
      QStringLiteral(
          "UPDATE PROCOM SET prco_nomb = ?, prco_o_eqac = ?, prco_tieop = ?, prco_temis = ?, prco_cecc = ?, "
          "prco_cecu = ?, prco_tque = ?, prco_otro_tque = ? WHERE rowid = (SELECT MIN(rowid) FROM PROCOM "
          "WHERE prco_clve_sis = ? AND prco_ptem = ?)"),
      valores, db::dbFailOnError);
  if (cambiados == 0)
    base.Execute(
        QStringLiteral(
            "INSERT INTO PROCOM (prco_nomb, prco_o_eqac, prco_tieop, prco_temis, prco_cecc, prco_cecu, "
            "prco_tque, prco_otro_tque, prco_clve_sis, prco_ptem) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        valores, db::dbFailOnError);
  // The fuels follow the grid whether or not a burner type was chosen: a process keeps the
  // fuels its user entered.
  base.Execute(QStringLiteral("DELETE FROM CONSCOMB WHERE comb_ptem = ? AND comb_clve_sis = ?"),
               {proceso, clave}, db::dbFailOnError);
  db::Statement agrega =
      base.Prepare(QStringLiteral("INSERT INTO CONSCOMB (comb_clve_sis, comb_ptem, comb_tecom, comb_conc, "
                                  "comb_conu) VALUES (?, ?, ?, ?, ?)"));
  for (size_t i = 0; i < e.combustibles.size(); ++i) {
    const CombustibleProceso& c = e.combustibles[i];
    if (c.tipo.trimmed().isEmpty() || c.cantidad.trimmed().isEmpty() || c.unidad.trimmed().isEmpty())
      continue;
    agrega.Execute({clave, proceso, c.tipo.trimmed(), cantidades[i], Clave_Unidad(base, c.unidad.trimmed())});
  }
  transaccion.Commit();
}

}  // namespace zqv::sec2
