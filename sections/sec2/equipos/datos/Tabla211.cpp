/*
 * Turns a report's stored equipment into grid blocks and back, and checks the stored rows against
 * the table's criteria. Reading joins each PROCOM row to its CONSCOMB fuels through the process
 * number; saving tests each block for completeness, resolves its shown number to a process and
 * writes both tables in one transaction. A catalogue code and its free text share one "code:text"
 * cell, joined on reading and split by Divide on saving, so both directions must keep that format.
 * Which cells are required depends on whether the catalogue lists the equipment as a combustion
 * emitter, an answer cached in EmisoresCombustion. The criteria query the database and not the
 * grid, so they see an edit only once it has been saved.
 */
#include "sections/sec2/equipos/datos/Tabla211.h"

#include <QDate>
#include <QLocale>
#include <cmath>
#include <set>

#include "core/Busquedas.h"
#include "core/CatalogoUnidades.h"
#include "core/FormatoTexto.h"
#include "core/LecturaNumeros.h"
#include "core/RutinasProceso.h"
#include "core/ValoresCampo.h"
#include "platform/db/ErrorBD.h"
#include "platform/db/Recordset.h"

namespace zqv::sec2 {

namespace {

using core::Recorta_Blancos;
using core::Texto_Campo;

const QString kBlanco = QStringLiteral(" ");

using core::Abreviatura_Unidad;
using core::Clave_Unidad;
using core::Nulo_Si_Vacio;
using core::O_Blanco;

// "key:text" split at the first colon, both sides trimmed; no colon gives the whole trimmed text.
std::pair<QString, QString> Divide(const QString& celda, bool* conDosPuntos = nullptr) {
  // Only the first colon separates, so "012:a:b" gives "012" and "a:b". "012" and "012:" both give
  // an empty second part; `conDosPuntos` is what lets a caller tell a plain code from a free text
  // left unfilled.
  const qsizetype n = celda.indexOf(u':');
  if (conDosPuntos) *conDosPuntos = n >= 0;
  if (n < 0) return {celda.trimmed(), QString()};
  return {celda.left(n).trimmed(), celda.mid(n + 1).trimmed()};
}

// The shown number of a process, empty when the report has no such process.
QString Numero_MostradoTabla211(db::Database& base, const QString& clave, const QVariant& ptem) {
  // A null process number is looked up as process 0.
  auto rs = base.OpenRecordset(
      QStringLiteral("SELECT depro_subn FROM DESCPRO WHERE depro_clve_sis = ? AND depro_ptem = ?"),
      {clave, ptem.isNull() ? 0 : ptem.toInt()}, db::dbOpenSnapshot);
  const QString t = rs.Eof() ? QString() : Texto_Campo(rs.Fields(0).Value()).trimmed();
  rs.Close();
  return t;
}

// Collects the first column of `sql`, skipping nulls and keeping the query's order. The query must
// take exactly one parameter, the report key; sorting and removal of repeats are left to its SQL.
QStringList Codigos_Combustible(db::Database& base, const QString& sql, const QString& clave) {
  QStringList codigos;
  auto rs = base.OpenRecordset(sql, {clave}, db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext()) {
    const QVariant v = rs.Fields(0).Value();
    if (!v.isNull()) codigos << v.toString();
  }
  rs.Close();
  return codigos;
}

// The codes of `origen` that `destino` lacks (empty codes never count).
QStringList Faltan_En(const QStringList& origen, const QStringList& destino) {
  QStringList faltan;
  for (const QString& c : origen)
    if (!c.isEmpty() && !destino.contains(c)) faltan << c;
  return faltan;
}

}  // namespace

bool Es_Emisor_Combustion(db::Database& base, const QString& claveEquipo) {
  if (claveEquipo.isEmpty()) return false;
  // Both conditions must hold in the same catalogue row, and the texts are compared exactly,
  // accent and case included. The loop ends at the first row that qualifies.
  auto rs =
      base.OpenRecordset(QStringLiteral("SELECT cteg_genemi, cteg_eqcomb FROM CATEQGEN WHERE cteg_clve = ?"),
                         {claveEquipo}, db::dbOpenSnapshot);
  bool emisor = false;
  for (; !rs.Eof() && !emisor; rs.MoveNext())
    emisor = Texto_Campo(rs.Fields(0).Value()) == QLatin1String("SI") &&
             Texto_Campo(rs.Fields(1).Value()) == QStringLiteral("Combustión");
  rs.Close();
  return emisor;
}

bool EmisoresCombustion::Es(const QString& claveEquipo) {
  // Negative answers are cached too, so a key that is no emitter also costs a single query. A
  // catalogue change made while the object lives is not seen for keys already asked.
  auto v = vistos_.constFind(claveEquipo);
  if (v == vistos_.constEnd()) v = vistos_.insert(claveEquipo, Es_Emisor_Combustion(base_, claveEquipo));
  return *v;
}

// Returns column indexes in ascending order. For the equipment cell, "012" and ":Horno" are
// complete, while an empty cell, "012:" and ":" are missing: a colon announces a free text, which
// must then be there, with or without a code before it.
std::vector<int> Faltantes_Equipo(EmisoresCombustion& emisores, const Renglon211& r) {
  std::vector<int> faltan;
  bool conDosPuntos = false;
  const auto [clave, otro] = Divide(r[kColEquipo211], &conDosPuntos);
  if (clave.isEmpty() && !conDosPuntos)
    faltan.push_back(kColEquipo211);
  else if (conDosPuntos && otro.isEmpty())
    faltan.push_back(kColEquipo211);
  // The cell is looked up whole and untrimmed, so "012:Horno" is an emitter only if that entire
  // text is a catalogue key, not because "012" is one.
  const bool combustion = emisores.Es(r[kColEquipo211]);
  // The two kinds of equipment have different required cells: point, hours and emission for the
  // others, operating capacity for a combustion emitter. An emitter with no point therefore passes
  // here, and it is Guarda_Equipos that rejects it with an error.
  if (!combustion)
    for (int c : {kColPunto211, kColHoras211, kColEmision211})
      if (r[c].trimmed().isEmpty()) faltan.push_back(c);
  if (combustion && r[kColCapacidad211].trimmed().isEmpty()) faltan.push_back(kColCapacidad211);
  return faltan;
}

std::vector<int> Faltantes_Combustible(EmisoresCombustion& emisores, const Renglon211& r) {
  std::vector<int> faltan;
  // Equipment that is not a combustion emitter needs no fuel data, so an empty result here does
  // not prove that the row has a fuel. The test reads the row's own equipment cell, which must
  // therefore be filled in on every fuel row and not just on the block's first.
  if (!emisores.Es(r[kColEquipo211])) return faltan;
  bool conDosPuntos = false;
  const auto [quemador, otro] = Divide(r[kColQuemador211], &conDosPuntos);
  // Same colon rule as for the equipment: "Q1" and ":Otro" are complete, "Q1:" and an empty cell
  // are not.
  if (conDosPuntos ? otro.isEmpty() : quemador.isEmpty()) faltan.push_back(kColQuemador211);
  for (int c : {kColCombustible211, kColCantidad211})
    if (r[c].trimmed().isEmpty()) faltan.push_back(c);
  return faltan;
}

std::vector<int> Faltantes_Equipo(db::Database& base, const Renglon211& r) {
  // The cache lasts for this one call, so a loop over many rows should create its own
  // EmisoresCombustion and use the other overload.
  EmisoresCombustion emisores(base);
  return Faltantes_Equipo(emisores, r);
}

std::vector<int> Faltantes_Combustible(db::Database& base, const Renglon211& r) {
  EmisoresCombustion emisores(base);
  return Faltantes_Combustible(emisores, r);
}

bool Es_Equipo_De_Control(const QString& celdaEquipo, QString& lista) {
  const QString n = core::Normaliza_Texto(celdaEquipo);
  // The fragments have no accents, capitals or blanks because they are searched for in normalised
  // text; a new one must be written the same way. They match anywhere in the name, whereas "049"
  // has to be the whole text.
  static const char* const kPartes[] = {"ciclon",
                                        "colector",
                                        "colectordepolvos",
                                        "filtro",
                                        "precipitadorelectrostatico",
                                        "precipitadordeparticulas",
                                        "camaradesedimentacion",
                                        "lavadorhumedo"};
  bool control = n == QLatin1String("049");
  for (const char* parte : kPartes) control = control || n.contains(QLatin1String(parte));
  // `lista` is extended, not reset, so one string can gather the devices of many rows; it stays
  // untouched when the cell is no control device.
  if (control) lista = lista.isEmpty() ? n : lista + QStringLiteral(", ") + n;
  return control;
}

QString Codigo_Combustible(const QString& celda) {
  // Without a colon the whole cell is the code; ":Leña" gives an empty code.
  const qsizetype n = celda.indexOf(u':');
  return n < 0 ? celda.trimmed() : celda.left(n).trimmed();
}

std::vector<Bloque211> Lee_Equipos(db::Database& base, const QString& clave) {
  // One read of the table: the process numbers, the units and the fuels of every equipment are
  // read once for all of them, instead of queries for every row.
  db::Transaccion lectura(base);
  // Shown numbers keyed by process number, so each equipment row finds its point without a query
  // of its own.
  const QHash<qint64, QString> numeros = core::Nombres_De_Los_Procesos(base, clave);
  const core::CatalogoUnidades unidades(base);
  struct Combustible {
    QString tipo, cantidad, unidad;
  };
  // Fuels grouped by the text of their process number. The equipment loop looks them up with the
  // same toString() form, and the two must stay alike or the fuels would not be found.
  QHash<QString, std::vector<Combustible>> combustiblesDe;
  {
    auto combustibles = base.OpenRecordset(
        QStringLiteral("SELECT comb_ptem, comb_tecom, comb_otro, comb_conc, comb_conu FROM CONSCOMB "
                       "WHERE comb_clve_sis = ? AND comb_ptem IS NOT NULL ORDER BY rowid"),
        {clave}, db::dbOpenSnapshot);
    for (; !combustibles.Eof(); combustibles.MoveNext()) {
      QString tipo = Texto_Campo(combustibles.Fields(1).Value());
      const QString otro = Texto_Campo(combustibles.Fields(2).Value());
      // Joined as "code:text", the form Guarda_Equipos splits again when saving.
      if (!otro.isEmpty()) tipo += QLatin1Char(':') + otro;
      const QVariant cantidad = combustibles.Fields(3).Value();
      combustiblesDe[combustibles.Fields(0).Value().toString()].push_back(
          {tipo, cantidad.isNull() ? QString() : core::Texto_Numero(cantidad.toDouble()),
           unidades.Abreviatura(Texto_Campo(combustibles.Fields(4).Value()))});
    }
    combustibles.Close();
  }
  std::vector<Bloque211> bloques;
  auto equipos =
      base.OpenRecordset(QStringLiteral("SELECT * FROM PROCOM WHERE prco_clve_sis = ? ORDER BY rowid"),
                         {clave}, db::dbOpenSnapshot);
  int posicion = 0;
  for (; !equipos.Eof(); equipos.MoveNext(), ++posicion) {
    Renglon211 r;
    r[kColMarca211] = kBlanco;
    // The row's place in stored order, counted from 0. All the fuel rows of one block carry the
    // same value, since they are copied from this row.
    r[kColTipo211] = QString::number(posicion);
    QString equipo = Texto_Campo(equipos[QStringLiteral("prco_nomb")]);
    const QString otroEquipo = Texto_Campo(equipos[QStringLiteral("prco_o_eqac")]);
    if (!otroEquipo.isEmpty()) equipo += QLatin1Char(':') + otroEquipo;
    r[kColEquipo211] = equipo;
    const QVariant ptem = equipos[QStringLiteral("prco_ptem")];
    // A null process number is looked up as 0, and a process without a shown number yields the
    // blank form of the cell.
    r[kColPunto211] = O_Blanco(numeros.value(ptem.isNull() ? 0 : ptem.toInt()).trimmed());
    const QVariant horas = equipos[QStringLiteral("prco_tieop")];
    r[kColHoras211] = O_Blanco(horas.isNull() ? QString() : core::Texto_Numero(horas.toDouble()));
    r[kColEmision211] = O_Blanco(Texto_Campo(equipos[QStringLiteral("prco_temis")]).trimmed());
    const QVariant diseno = equipos[QStringLiteral("prco_ccde")];
    // A stored 0 is treated like null for both capacities, so it is shown as not filled in. The
    // hours above differ: only null is blank there, and 0 is shown as a number.
    r[kColDiseno211] = O_Blanco(
        diseno.isNull() || diseno.toDouble() == 0.0 ? QString() : core::Texto_Numero(diseno.toDouble()));
    const QVariant capacidad = equipos[QStringLiteral("prco_cecc")];
    r[kColCapacidad211] = O_Blanco(capacidad.isNull() || capacidad.toDouble() == 0.0
                                       ? QString()
                                       : core::Texto_Numero(capacidad.toDouble()));
    QString unidad = unidades.Abreviatura(Texto_Campo(equipos[QStringLiteral("prco_cecu")]));
    const QString otraUnidad = Texto_Campo(equipos[QStringLiteral("prco_otra_cecu")]);
    if (!otraUnidad.isEmpty()) unidad += QLatin1Char(':') + otraUnidad;
    r[kColUnidadCap211] = O_Blanco(unidad.trimmed());
    QString quemador = Texto_Campo(equipos[QStringLiteral("prco_tque")]);
    const QString otroQuemador = Texto_Campo(equipos[QStringLiteral("prco_otro_tque")]);
    if (!otroQuemador.isEmpty()) quemador += QLatin1Char(':') + otroQuemador;
    r[kColQuemador211] = O_Blanco(quemador);

    Bloque211 bloque;
    // Equipment without a process number cannot be matched to fuels and gets a single row.
    if (!ptem.isNull())
      for (const Combustible& c : combustiblesDe.value(ptem.toString())) {
        // Each fuel row starts as a full copy of the equipment's cells, which lets
        // Faltantes_Combustible judge it without seeing the rest of the block.
        Renglon211 f = r;
        f[kColCombustible211] = c.tipo;
        f[kColCantidad211] = c.cantidad;
        f[kColUnidadComb211] = c.unidad;
        bloque.push_back(f);
      }
    // Equipment without fuels still yields one row, so no block returned is empty and its first
    // row can be relied on to hold the equipment.
    if (bloque.empty()) bloque.push_back(r);
    bloques.push_back(std::move(bloque));
  }
  equipos.Close();
  return bloques;
}

int Proceso_De_Punto(db::Database& base, const QString& clave, const QString& celda) {
  // Trimming comes first so that a leading blank is not taken for the end of the number: " 3
  // Caldera" becomes "3 Caldera" and then "3".
  QString numero = celda.trimmed();
  const qsizetype blanco = numero.indexOf(u' ');
  if (blanco >= 0) numero = numero.left(blanco).trimmed();
  if (numero.isEmpty()) return -1;
  // The unary plus keeps the planner on the shown-number index: a range on depro_ptem would walk
  // every process of the report for each block saved.
  auto rs = base.OpenRecordset(
      QStringLiteral("SELECT depro_ptem FROM DESCPRO WHERE depro_clve_sis = ? AND depro_subn = ? "
                     "AND +depro_ptem IS NOT NULL"),
      {clave, numero}, db::dbOpenSnapshot);
  const int p = rs.Eof() ? -1 : rs.Fields(0).Value().toInt();
  rs.Close();
  return p;
}

void Guarda_Equipos(db::Database& base, const QString& clave, const std::vector<Bloque211>& bloques) {
  // One transaction: a block that cannot be written keeps every stored row, instead of leaving
  // its old row to the sweep below.
  db::Transaccion transaccion(base);
  // All the report's fuels go first because the loop below only inserts them; old rows left in
  // place would be duplicated.
  base.Execute(QStringLiteral("DELETE FROM CONSCOMB WHERE comb_clve_sis = ?"), {clave}, db::dbFailOnError);
  // Takes its parameters in the same order as the insert below: ten cell values, then report key
  // and process number. One value list serves both statements, so a column added to one must be
  // added to the other in the same position. Both set prco_db_estatus to 1, the mark that saves a
  // row from the final sweep.
  db::Statement actualiza = base.Prepare(QStringLiteral(
      "UPDATE PROCOM SET prco_nomb = ?, prco_o_eqac = ?, prco_tieop = ?, prco_temis = ?, prco_ccde = ?, "
      "prco_cecc = ?, prco_cecu = ?, prco_otra_cecu = ?, prco_tque = ?, prco_otro_tque = ?, "
      "prco_db_estatus = 1 WHERE prco_clve_sis = ? AND prco_ptem = ?"));
  db::Statement agrega = base.Prepare(QStringLiteral(
      "INSERT INTO PROCOM (prco_nomb, prco_o_eqac, prco_tieop, prco_temis, prco_ccde, prco_cecc, prco_cecu, "
      "prco_otra_cecu, prco_tque, prco_otro_tque, prco_db_estatus, prco_clve_sis, prco_ptem) "
      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, ?, ?)"));
  // A fuel the catalogue lacks is refused by the relation and simply not kept.
  db::Statement combustible = base.Prepare(
      QStringLiteral(
          "INSERT INTO CONSCOMB (comb_clve_sis, comb_ptem, comb_tecom, comb_otro, comb_conc, comb_conu) "
          "VALUES (?, ?, ?, ?, ?, ?)"),
      db::dbSinOpciones);
  EmisoresCombustion emisores(base);
  const core::CatalogoUnidades unidades(base);

  for (size_t b = 0; b < bloques.size(); ++b) {
    const Bloque211& bloque = bloques[b];
    if (bloque.empty()) continue;
    const Renglon211& r = bloque.front();
    // A skipped block is not marked, so the sweep at the end removes its stored row if that still
    // has status 0 or null; its fuels are already deleted.
    if (!Faltantes_Equipo(emisores, r).empty()) continue;
    const int ptem = Proceso_De_Punto(base, clave, r[kColPunto211]);
    // Reached with an empty point only by a combustion emitter, since for other equipment
    // Faltantes_Equipo already reports the cell. Throwing before the commit keeps the stored rows,
    // and `b` tells the caller which element of `bloques` to point at.
    if (ptem < 0) {
      const QString punto = r[kColPunto211].trimmed();
      throw ErrorGuardado211(
          int(b),
          punto.isEmpty()
              ? QStringLiteral("Indique el punto de generación del equipo \"%1\".")
                    .arg(r[kColEquipo211].trimmed())
              : QStringLiteral("El punto de generación \"%1\" no corresponde a ningún proceso del diagrama.")
                    .arg(punto));
    }

    const auto [equipo, otroEquipo] = Divide(r[kColEquipo211]);
    const QVariant diseno = core::Valor_Numero(r[kColDiseno211], QStringLiteral("Capacidad de diseño"));
    const QVariant capacidad =
        core::Valor_Numero(r[kColCapacidad211], QStringLiteral("Capacidad de operación"));
    const QString unidadCelda = r[kColUnidadCap211].trimmed();
    // Stays null when the cell is blank. Otherwise the part before the colon is turned from
    // abbreviation into unit key, and the part after it is kept as the free-text unit.
    QVariant unidad;
    QString otraUnidad;
    if (!unidadCelda.isEmpty()) {
      const auto [abre, otra] = Divide(unidadCelda);
      unidad = unidades.Clave(abre);
      otraUnidad = otra;
    }
    bool quemadorConOtro = false;
    const auto [quemador, otroQuemador] = Divide(r[kColQuemador211], &quemadorConOtro);
    // The order must follow the placeholders of both statements; report key and process number
    // come last because they are the WHERE values of the update.
    const QVariantList valores = {equipo,
                                  otroEquipo,
                                  core::Valor_Numero(r[kColHoras211], QStringLiteral("Tiempo de operación")),
                                  r[kColEmision211].trimmed(),
                                  diseno,
                                  capacidad,
                                  unidad,
                                  otraUnidad,
                                  Nulo_Si_Vacio(quemador),
                                  quemadorConOtro ? Nulo_Si_Vacio(otroQuemador) : QVariant(QString()),
                                  clave,
                                  ptem};
    try {
      // The update is tried first, and zero affected rows means that the process has no row yet.
      // If two blocks name the same process, the second finds the first one's row and overwrites
      // it.
      if (actualiza.Execute(valores) == 0) agrega.Execute(valores);
    } catch (const db::ErrorArchivoBD&) {
      // No fault of the equipment's: the whole save ends.
      throw;
    } catch (const db::ErrorBD& e) {
      throw ErrorGuardado211(
          int(b), QStringLiteral("No se pudo guardar el equipo \"%1\" del punto %2: %3")
                      .arg(r[kColEquipo211].trimmed(), r[kColPunto211].trimmed(), e.Description()));
    }

    for (const Renglon211& f : bloque) {
      // Nothing is ever reported missing for equipment that is not an emitter, so its fuel rows
      // pass this test and are stored whenever they have a fuel.
      if (!Faltantes_Combustible(emisores, f).empty()) continue;
      const QString celda = f[kColCombustible211];
      // A row without a fuel carries nothing to store.
      if (celda.trimmed().isEmpty()) continue;
      QString tipo = celda;
      // Remains null unless the cell has a colon: "X1:Leña" is stored as type "X1" with other text
      // "Leña".
      QVariant otro;
      if (celda.contains(u':')) {
        const auto [c, o] = Divide(celda);
        tipo = c;
        otro = o;
      }
      const QString unidadComb = f[kColUnidadComb211].trimmed();
      const QString claveUnidad = unidadComb.isEmpty() ? QString() : unidades.Clave(unidadComb);
      combustible.Execute({clave, ptem, tipo, otro,
                           core::Numero_O_Cero(f[kColCantidad211], QStringLiteral("Consumo de combustible")),
                           Nulo_Si_Vacio(claveUnidad)});
    }
  }
  // The rows written above carry status 1, so status 0 or null marks those that no saved block
  // claimed. This must run after all blocks and before the reset below, which would otherwise make
  // the new rows look unclaimed and delete them too.
  base.Execute(QStringLiteral("DELETE FROM PROCOM WHERE prco_clve_sis = ? AND (prco_db_estatus IN (0) OR "
                              "prco_db_estatus IS NULL)"),
               {clave}, db::dbFailOnError);
  // Returns the kept rows to 0 so that the next save can again tell the rows it writes from the
  // leftovers.
  base.Execute(
      QStringLiteral(
          "UPDATE PROCOM SET prco_db_estatus = 0 WHERE prco_clve_sis = ? AND prco_db_estatus IN (1)"),
      {clave}, db::dbFailOnError);
  transaccion.Commit();
}

// ----------------------------------------------------------------------------- criteria

namespace {

// The fuels of table 2.1.1 and the fuels table 1.4.1 burns for production, services and
// self-generation, each without repeats and in code order.
std::pair<QStringList, QStringList> Combustibles_Tablas_211_141(db::Database& base, const QString& clave) {
  // The first list is table 2.1.1 and the second table 1.4.1; both callers unpack the pair in that
  // order, and swapping it would exchange their results.
  return {
      Codigos_Combustible(base,
                          QStringLiteral("SELECT comb_tecom FROM CONSCOMB WHERE comb_clve_sis = ? GROUP BY "
                                         "comb_tecom ORDER BY comb_tecom"),
                          clave),
      Codigos_Combustible(
          base,
          QStringLiteral("SELECT coen_tsum FROM CONENER WHERE coen_clve_sis = ? AND coen_arco "
                         "IN ('PP','SA','AE') GROUP BY coen_tsum ORDER BY coen_tsum"),
          clave)};
}

}  // namespace

QStringList Combustibles_Sin_Equipo(db::Database& base, const QString& clave) {
  // Fuels burnt according to table 1.4.1 that no equipment of table 2.1.1 uses. With A and B in
  // 1.4.1 and only A in 2.1.1, the result is B.
  const auto [tabla211, tabla141] = Combustibles_Tablas_211_141(base, clave);
  return Faltan_En(tabla141, tabla211);
}

QStringList Combustibles_No_Declarados(db::Database& base, const QString& clave) {
  // The opposite direction: fuels used by equipment of table 2.1.1 that table 1.4.1 does not list
  // for those three uses.
  const auto [tabla211, tabla141] = Combustibles_Tablas_211_141(base, clave);
  return Faltan_En(tabla211, tabla141);
}

double Horas_Anuales_Establecimiento(db::Database& base, const QString& clave, int anioReporte) {
  auto rs = base.OpenRecordset(
      QStringLiteral("SELECT ctcd_lvh, ctcd_sh, ctcd_dh, ctcd_sema FROM CTTRACED WHERE ctcd_clve_sis = ?"),
      {clave}, db::dbOpenSnapshot);
  // A report without a schedule gives 0 hours, which Equipos_Con_Exceso_Horas takes as no limit to
  // compare with.
  if (rs.Eof()) {
    rs.Close();
    return 0.0;
  }
  // Whole days and hours, kept as doubles: a figure typed too large for an integer still gives its hours.
  auto entero = [&](int i) { return std::trunc(core::Val_Guardado(Texto_Campo(rs.Fields(i).Value()))); };
  // The first figure counts for five days, the other two for one day each. With 8, 5 and 0 the
  // week has 5 * 8 + 5 + 0 = 45 hours; 52 weeks of a common year then give 45 * 52.15 = 2346.75,
  // and 50 weeks give 45 * 50 = 2250. The number of weeks is not cut to a whole number.
  const double semanal = 5 * entero(0) + entero(1) + entero(2);
  double semanas = core::Val_Guardado(Texto_Campo(rs.Fields(3).Value()));
  rs.Close();
  // A year of 52 weeks has one day more (two in a leap year) than 52 whole weeks; the report
  // year decides which.
  if (semanas == 52.0) semanas = QDate::isLeapYear(anioReporte) ? 52.29 : 52.15;
  return semanal * semanas;
}

QStringList Equipos_Con_Exceso_Horas(db::Database& base, const QString& clave, int anioReporte) {
  const double anuales = Horas_Anuales_Establecimiento(base, clave, anioReporte);
  QStringList lista;
  auto rs = base.OpenRecordset(
      QStringLiteral("SELECT prco_ptem, prco_tieop FROM PROCOM WHERE prco_clve_sis = ? ORDER BY rowid"),
      {clave}, db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext()) {
    // Null hours count as 0 and are never an excess. With a limit of 168 * 52.15 = 8761.2 hours,
    // 8761.2 passes and 8761.21 is listed, as 876121 hundredths exceed 876120.
    const double horas = rs.Fields(1).Value().isNull() ? 0.0 : rs.Fields(1).Value().toDouble();
    // Compared in hundredths so that 52.15 weeks times whole hours is not lost to rounding.
    if (horas > 0 && anuales > 0 && std::llround(horas * 100) > std::llround(anuales * 100)) {
      const QString numero = Numero_MostradoTabla211(base, clave, rs.Fields(0).Value());
      // An equipment over the limit is left out when its process has no shown number, because
      // there is nothing to name it by.
      if (!numero.isEmpty()) lista << numero;
    }
  }
  rs.Close();
  return lista;
}

bool Capacidades_Completas(db::Database& base, const QString& clave) {
  auto rs =
      base.OpenRecordset(QStringLiteral("SELECT prco_ccde, prco_cecc FROM PROCOM WHERE prco_clve_sis = ?"),
                         {clave}, db::dbOpenSnapshot);
  // A report without equipment passes. A null capacity converts to 0 and so fails just as a stored
  // 0 does; the first failing row ends the loop.
  bool completas = true;
  for (; !rs.Eof() && completas; rs.MoveNext())
    completas = rs.Fields(0).Value().toDouble() != 0.0 && rs.Fields(1).Value().toDouble() != 0.0;
  rs.Close();
  return completas;
}

bool Quemadores_Completos(db::Database& base, const QString& clave) {
  auto rs =
      base.OpenRecordset(QStringLiteral("SELECT prco_nomb, prco_tque FROM PROCOM WHERE prco_clve_sis = ?"),
                         {clave}, db::dbOpenSnapshot);
  EmisoresCombustion emisores(base);
  bool completos = true;
  for (; !rs.Eof() && completos; rs.MoveNext()) {
    const QString equipo = Texto_Campo(rs.Fields(0).Value());
    // Only combustion emitters need a burner code. The key asked here is the stored code alone,
    // without the free text that a grid cell may append to it.
    if (emisores.Es(equipo) && Texto_Campo(rs.Fields(1).Value()).isEmpty()) completos = false;
  }
  rs.Close();
  return completos;
}

QStringList Procesos_Combustion_Sin_Equipo(db::Database& base, const QString& clave) {
  // Processes that already have at least one equipment row, gathered once so that the loop below
  // needs no query to test each process.
  std::set<int> conEquipo;
  auto equipos = base.OpenRecordset(
      QStringLiteral("SELECT prco_ptem FROM PROCOM WHERE prco_clve_sis = ? AND prco_ptem IS NOT NULL"),
      {clave}, db::dbOpenSnapshot);
  for (; !equipos.Eof(); equipos.MoveNext()) conEquipo.insert(equipos.Fields(0).Value().toInt());
  equipos.Close();
  QStringList lista;
  auto procesos = base.OpenRecordset(
      QStringLiteral(
          "SELECT depro_ptem, depro_subn FROM DESCPRO WHERE depro_clve_sis = ? AND depro_comb = 'SI' "
          "ORDER BY rowid"),
      {clave}, db::dbOpenSnapshot);
  for (; !procesos.Eof(); procesos.MoveNext()) {
    const QVariant ptem = procesos.Fields(0).Value();
    // A process with a null number cannot be in the set, so it goes on to the lookup, which treats
    // it as process 0. The list keeps the stored order of the processes.
    if (!ptem.isNull() && conEquipo.count(ptem.toInt())) continue;
    const QString numero = Numero_MostradoTabla211(base, clave, ptem);
    if (!numero.isEmpty()) lista << numero;
  }
  procesos.Close();
  return lista;
}

}  // namespace zqv::sec2
