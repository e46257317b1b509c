/*
 * Keeps a report's warehouses (CARALMAC), the wastes stored in them (GENALREP) and the storage
 * forms of each waste (FORALREPE), and checks them against the wastes generated (GEMAREPE). The
 * three storage tables are tied by report key and warehouse number, so the routines that number or
 * delete change them together inside one transaction. Wastes travel as rows of cells whose layout
 * depends on the report year; a row must be read, prefilled and saved with the same year or its
 * cells land in the wrong columns. Evalua_Criterios_Almacenes works on the saved tables, not on
 * cells, so it sees only what has been written.
 */
#include "sections/sec4/AlmacenesResiduos.h"

#include <QSet>
#include <cmath>

#include "core/Busquedas.h"
#include "core/CatalogoUnidades.h"
#include "core/ConversionUnidades.h"
#include "core/FormatoTexto.h"
#include "core/Globales.h"
#include "core/LecturaNumeros.h"
#include "core/RenglonesRepetidos.h"
#include "core/ValoresCampo.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "sections/sec4/ResiduosTexto.h"

namespace zqv::sec4 {
namespace {

using core::Abreviatura_Unidad;
using core::Campo;
using core::Nulo_Si_Vacio;

// The whole trimmed text must be an integer: " 12 " gives 12, while "", "12a" and values beyond
// int give nullopt, which the callers take as a row to leave alone.
std::optional<int> Numero_Entero(const QString& texto) {
  bool ok = false;
  const int n = texto.trimmed().toInt(&ok);
  return ok ? std::optional<int>(n) : std::nullopt;
}

// Text before and after the first ":", both trimmed; no ":" gives the whole text and nothing.
std::pair<QString, QString> Parte_Dos_Puntos(const QString& texto) {
  // Later colons stay in the second part: "A: b: c" gives "A" and "b: c".
  const int i = texto.indexOf(QLatin1Char(':'));
  if (i < 0) return {texto.trimmed(), QString()};
  return {texto.left(i).trimmed(), texto.mid(i + 1).trimmed()};
}

// Builds the comma-separated cell that Guarda_Residuos_Almacen later splits. A form A without
// extra text and a form B with "caja" give "A,B:caja"; rowid order keeps the forms as they were
// entered. A null residuo matches no row and gives an empty text.
QString Formas_Almacenamiento(db::Database& base, const QString& reporte, int almacen, const QVariant& residuo) {
  db::Recordset rs = base.OpenRecordset(
      QStringLiteral("SELECT farp_clve, farp_otro FROM FORALREPE WHERE farp_clve_sis = ? AND farp_nalm = ? "
                     "AND farp_garp_clve = ? ORDER BY rowid"),
      {reporte, almacen, residuo}, db::dbOpenSnapshot);
  QStringList formas;
  for (; !rs.Eof(); rs.MoveNext()) {
    const QString clave = Campo(rs, "farp_clve"), otro = Campo(rs, "farp_otro");
    const QString forma = otro.isEmpty() ? clave : clave + QLatin1Char(':') + otro;
    if (!forma.isEmpty()) formas << forma;
  }
  rs.Close();
  return formas.join(QLatin1Char(','));
}

}  // namespace

QList<Almacen> Lee_Almacenes(db::Database& base, const QString& reporte) {
  QList<Almacen> almacenes;
  db::Recordset rs = base.OpenRecordset(
      QStringLiteral("SELECT caal_nalm, caal_tial, caal_cval, caal_cvav, caal_cvai FROM CARALMAC "
                     "WHERE caal_clve_sis = ? ORDER BY caal_nalm"),
      {reporte}, db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext())
    almacenes << Almacen{Campo(rs, "caal_nalm"), Campo(rs, "caal_tial"), Campo(rs, "caal_cval"),
                         Campo(rs, "caal_cvav"), Campo(rs, "caal_cvai")};
  rs.Close();
  return almacenes;
}

// Builds the warehouse table from the wastes when the report has no warehouse yet. Returns true
// only if it wrote something; one existing warehouse is enough to leave everything as it is.
bool Crea_Almacenes_Faltantes(db::Database& base, const QString& reporte) {
  db::Recordset rs = base.OpenRecordset(
      QStringLiteral("SELECT COUNT(*) FROM CARALMAC WHERE caal_clve_sis = ?"), {reporte}, db::dbOpenSnapshot);
  const bool hayAlmacen = rs.Fields(0).Value().toInt() > 0;
  rs.Close();
  if (hayAlmacen) return false;

  db::Transaccion transaccion(base);
  // Wastes without a number sort first, because IS NOT NULL is 0 for them. The position counter
  // below therefore runs 1, 2, 3 over exactly those rows.
  rs = base.OpenRecordset(
      QStringLiteral("SELECT rowid, garp_clve, garp_nalm FROM GENALREP WHERE garp_clve_sis = ? "
                     "ORDER BY garp_nalm IS NOT NULL, garp_nalm"),
      {reporte}, db::dbOpenSnapshot);
  struct Fila {
    qint64 id;
    QVariant clave;
    QVariant numero;
  };
  // All rows are read before any is updated: the highest number in use must be known before the
  // first new one is given out, and the updates change the very column this query sorts by.
  QList<Fila> filas;
  QSet<int> usados;
  int mayor = 0;
  for (; !rs.Eof(); rs.MoveNext()) {
    Fila f{rs.Fields(0).Value().toLongLong(), rs[QStringLiteral("garp_clve")], rs[QStringLiteral("garp_nalm")]};
    if (!f.numero.isNull()) {
      usados.insert(f.numero.toInt());
      mayor = std::max(mayor, f.numero.toInt());
    }
    filas << f;
  }
  rs.Close();
  // Nothing has been written at this point, so leaving without Commit loses no change.
  if (filas.isEmpty()) return false;

  db::Statement numera = base.Prepare(QStringLiteral("UPDATE GENALREP SET garp_nalm = ? WHERE rowid = ?"));
  // Storage forms are looked up by warehouse number as well as by waste, so they must receive the
  // number given to their waste. Forms that already have a number are not touched.
  db::Statement numeraFormas = base.Prepare(
      QStringLiteral("UPDATE FORALREPE SET farp_nalm = ? WHERE farp_clve_sis = ? AND farp_nalm IS NULL "
                     "AND farp_garp_clve = ?"));
  // New warehouses start with these fixed codes; Guarda_Almacenes replaces them when the user's
  // rows are saved.
  db::Statement agrega = base.Prepare(
      QStringLiteral("INSERT INTO CARALMAC (caal_clve_sis, caal_nalm, caal_tial, caal_cval, caal_cvav, caal_cvai) "
                     "VALUES (?, ?, 'BJ', 'LA', 'VN', 'IN')"));
  QSet<int> creados;
  int cuenta = 0;
  for (Fila& f : filas) {
    ++cuenta;
    int numero;
    if (f.numero.isNull()) {
      // The customary numbers from 12 upward, unless that would join another warehouse's wastes.
      numero = cuenta + 11;
      // With 3 as the highest number in use, two unnumbered wastes get 12 and 13. With 20 in use,
      // 12 is not above it, so they get 21 and 22. Raising mayor after each one keeps the new
      // numbers distinct.
      if (usados.contains(numero) || numero <= mayor) numero = mayor + 1;
      mayor = std::max(mayor, numero);
      usados.insert(numero);
      numera.Execute({numero, f.id});
      numeraFormas.Execute({numero, reporte, f.clave});
    } else {
      numero = f.numero.toInt();
    }
    // Several wastes may share a warehouse, which must still get a single row.
    if (!creados.contains(numero)) {
      agrega.Execute({reporte, numero});
      creados.insert(numero);
    }
  }
  transaccion.Commit();
  return true;
}

// Updates or adds the given warehouses and never deletes: one missing from renglones stays stored
// until Elimina_Almacen removes it. Rows whose number is not an integer are skipped.
void Guarda_Almacenes(db::Database& base, const QString& reporte, const QList<Almacen>& renglones) {
  db::Transaccion transaccion(base);
  db::Statement agrega = base.Prepare(
      QStringLiteral("INSERT INTO CARALMAC (caal_clve_sis, caal_nalm) VALUES (?, ?)"));
  db::Statement tipo = base.Prepare(
      QStringLiteral("UPDATE CARALMAC SET caal_tial = ? WHERE caal_clve_sis = ? AND caal_nalm = ?"));
  db::Statement datos = base.Prepare(
      QStringLiteral("UPDATE CARALMAC SET caal_cval = ?, caal_cvav = ?, caal_cvai = ? "
                     "WHERE caal_clve_sis = ? AND caal_nalm = ?"));
  for (const Almacen& a : renglones) {
    const auto numero = Numero_Entero(a.numero);
    if (!numero) continue;
    db::Recordset rs = base.OpenRecordset(
        QStringLiteral("SELECT COUNT(*) FROM CARALMAC WHERE caal_clve_sis = ? AND caal_nalm = ?"),
        {reporte, *numero}, db::dbOpenSnapshot);
    const bool hay = rs.Fields(0).Value().toInt() > 0;
    rs.Close();
    // The row has to exist before the updates below, which would otherwise match nothing and lose
    // the data without an error.
    if (!hay) agrega.Execute({reporte, *numero});
    // An empty type keeps the stored one, unlike the three columns of the next update, which are
    // overwritten even with empty text.
    if (!a.tipo.isEmpty()) tipo.Execute({a.tipo, reporte, *numero});
    datos.Execute({a.local, a.ventilacion, a.iluminacion, reporte, *numero});
  }
  transaccion.Commit();
}

// Deletes the warehouse with its wastes and their storage forms in one transaction, so that no
// waste is left pointing to a warehouse that is gone. A number that is not an integer deletes
// nothing.
void Elimina_Almacen(db::Database& base, const QString& reporte, const QString& numero) {
  const auto n = Numero_Entero(numero);
  if (!n) return;
  db::Transaccion transaccion(base);
  base.Execute(QStringLiteral("DELETE FROM CARALMAC WHERE caal_clve_sis = ? AND caal_nalm = ?"), {reporte, *n},
               db::dbFailOnError);
  base.Execute(QStringLiteral("DELETE FROM GENALREP WHERE garp_clve_sis = ? AND garp_nalm = ?"), {reporte, *n},
               db::dbFailOnError);
  base.Execute(QStringLiteral("DELETE FROM FORALREPE WHERE farp_clve_sis = ? AND farp_nalm = ?"), {reporte, *n},
               db::dbFailOnError);
  transaccion.Commit();
}

// Chooses the cell layout for reading, prefilling and saving: 2007 takes the older one, 2008 the
// current one.
bool Formato_Actual(int anio) { return anio >= 2008; }

int Cuenta_Residuos_Almacen(db::Database& base, const QString& reporte, int almacen) {
  db::Recordset rs = base.OpenRecordset(
      QStringLiteral("SELECT COUNT(*) FROM GENALREP WHERE garp_clve_sis = ? AND garp_nalm = ?"),
      {reporte, almacen}, db::dbOpenSnapshot);
  const int n = rs.Fields(0).Value().toInt();
  rs.Close();
  return n;
}

// Current layout, cells 1 to 6: waste, quantity, unit, forms, time, letter with date. Older
// layout: name, code with other text, quantity, unit, forms, time. Any change here must be matched
// in Guarda_Residuos_Almacen, which reads the same positions back.
QList<CeldasAlmacenado> Lee_Residuos_Almacenados(db::Database& base, const QString& reporte, int almacen,
                                                 int anio) {
  QList<CeldasAlmacenado> filas;
  const bool actual = Formato_Actual(anio);
  // The LEFT JOIN keeps wastes whose code has no catalogue row; an inner join would hide them, and
  // the next save, which replaces the whole warehouse, would delete them.
  db::Recordset rs = base.OpenRecordset(
      actual ? QStringLiteral(
                   "SELECT GENALREP.*, ctrp_cat, ctrp_desc_rp, ctrp_tipo_res, ctrp_cate, ctrp_tipo FROM GENALREP "
                   "LEFT JOIN CATRP ON garp_id_rp = ctrp_id_rp WHERE garp_clve_sis = ? AND garp_nalm = ? "
                   "ORDER BY garp_clve")
             : QStringLiteral("SELECT * FROM GENALREP WHERE garp_clve_sis = ? AND garp_nalm = ? ORDER BY garp_clve"),
      {reporte, almacen}, db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext()) {
    CeldasAlmacenado c;
    const QString formas = Formas_Almacenamiento(base, reporte, almacen, rs[QStringLiteral("garp_clve")]);
    const QString unidad = Abreviatura_Unidad(base, Campo(rs, "garp_unid"));
    if (actual) {
      c[1] = Texto_Residuo(Campo(rs, "garp_id_rp"), Campo(rs, "garp_otro_o"), Fila_Catalogo_Residuo(rs))
                 .value_or(QString());
      c[2] = core::Texto_Numero(rs[QStringLiteral("garp_cant")]);
      c[3] = unidad;
      c[4] = formas;
      c[5] = core::Texto_Numero(rs[QStringLiteral("garp_prdo")]);
      const QString fecha = Campo(rs, "garp_fech");
      // A date without a letter is shown as ":date". The leading colon is what lets the save put
      // it back in the date column and not in the letter.
      c[6] = Campo(rs, "garp_ofic") + (fecha.isEmpty() ? QString() : QLatin1Char(':') + fecha);
    } else {
      c[1] = Campo(rs, "garp_nom");
      const QString otro = Campo(rs, "garp_otro_o");
      c[2] = Campo(rs, "garp_cvre") + (otro.isEmpty() ? QString() : QLatin1Char(':') + otro);
      c[3] = core::Texto_Numero(rs[QStringLiteral("garp_cant")]);
      c[4] = unidad;
      c[5] = formas;
      c[6] = core::Texto_Numero(rs[QStringLiteral("garp_prdo")]);
    }
    filas << c;
  }
  rs.Close();
  return filas;
}

// Offers the generated wastes as starting rows for a warehouse and writes nothing. Storage forms
// and time stay unfilled, since the generation table read here does not supply them, and wastes
// without a catalogue row are left out by the inner join.
QList<CeldasAlmacenado> Precarga_Residuos_Generados(db::Database& base, const QString& reporte, int anio) {
  QList<CeldasAlmacenado> filas;
  const bool actual = Formato_Actual(anio);
  db::Recordset rs = base.OpenRecordset(
      QStringLiteral("SELECT gmrp_id_rp, gmrp_otro_cvre, gmrp_cagc, gmrp_cagu, ctrp_cat, ctrp_desc_rp, "
                     "ctrp_tipo_res, ctrp_cate, ctrp_tipo FROM GEMAREPE INNER JOIN CATRP ON gmrp_id_rp = ctrp_id_rp "
                     "WHERE gmrp_clve_sis = ? ORDER BY gmrp_clve"),
      {reporte}, db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext()) {
    CeldasAlmacenado c;
    const QString texto =
        Texto_Residuo(Campo(rs, "gmrp_id_rp"), Campo(rs, "gmrp_otro_cvre"), Fila_Catalogo_Residuo(rs))
            .value_or(QString());
    const QString cantidad = core::Texto_Numero(rs[QStringLiteral("gmrp_cagc")]);
    const QString unidad = Abreviatura_Unidad(base, Campo(rs, "gmrp_cagu"));
    // Each layout keeps the waste, its quantity and its unit in the cells its own write reads.
    if (actual) {
      c[1] = texto;
      c[2] = cantidad;
      c[3] = unidad;
    } else {
      const QString otro = Campo(rs, "gmrp_otro_cvre");
      c[2] = Campo(rs, "gmrp_id_rp") + (otro.isEmpty() ? QString() : QLatin1Char(':') + otro);
      c[3] = cantidad;
      c[4] = unidad;
    }
    filas << c;
  }
  rs.Close();
  return filas;
}

// Replaces everything stored in one warehouse by the given rows, so renglones must hold the full
// list: a row left out is deleted, and an empty list clears the warehouse. Wastes get new keys on
// each save, in list order, which is the order Lee_Residuos_Almacenados sorts by.
void Guarda_Residuos_Almacen(db::Database& base, const QString& reporte, int almacen, int anio,
                             const QList<CeldasAlmacenado>& renglones) {
  const bool actual = Formato_Actual(anio);
  db::Transaccion transaccion(base);
  base.Execute(QStringLiteral("DELETE FROM GENALREP WHERE garp_clve_sis = ? AND garp_nalm = ?"), {reporte, almacen},
               db::dbFailOnError);
  base.Execute(QStringLiteral("DELETE FROM FORALREPE WHERE farp_clve_sis = ? AND farp_nalm = ?"),
               {reporte, almacen}, db::dbFailOnError);
  // Taken after the delete and over the whole report, so that new keys do not collide with those
  // of other warehouses. With no wastes left MAX is null, which converts to 0, and numbering
  // starts at 1.
  db::Recordset rs = base.OpenRecordset(
      QStringLiteral("SELECT MAX(garp_clve) FROM GENALREP WHERE garp_clve_sis = ?"), {reporte}, db::dbOpenSnapshot);
  qint64 siguiente = rs.Fields(0).Value().toLongLong() + 1;
  rs.Close();
  // Storage forms left by earlier writes under a number now free must not attach to a new waste.
  rs = base.OpenRecordset(QStringLiteral("SELECT MAX(farp_garp_clve) FROM FORALREPE WHERE farp_clve_sis = ?"),
                          {reporte}, db::dbOpenSnapshot);
  // If the remaining wastes reach key 7 but leftover forms reach 9, the candidates are 8 and 10,
  // and the first new waste takes 10.
  siguiente = std::max(siguiente, rs.Fields(0).Value().toLongLong() + 1);
  rs.Close();

  db::Statement residuo = base.Prepare(
      QStringLiteral("INSERT INTO GENALREP (garp_clve_sis, garp_clve, garp_nalm, garp_id_rp, garp_otro_o, garp_nom, "
                     "garp_cvre, garp_cant, garp_unid, garp_prdo, garp_ofic, garp_fech) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
  db::Statement forma = base.Prepare(
      QStringLiteral("INSERT INTO FORALREPE (farp_clve_sis, farp_garp_clve, farp_nalm, farp_clve, farp_otro) "
                     "VALUES (?, ?, ?, ?, ?)"));
  for (const CeldasAlmacenado& c : renglones) {
    const qint64 clave = siguiente++;
    QVariant idRp, otro, nombre, cvre, ofic, fecha, prdo;
    QString celdaCantidad, celdaUnidad, celdaFormas, celdaTiempo;
    if (actual) {
      const auto [codigo, texto] = Parte_Dos_Puntos(c[1]);
      idRp = Nulo_Si_Vacio(codigo);
      // Text after the colon is stored only for codes that carry their own wording. For the rest
      // it is dropped, because reading joins the catalogue again by code.
      if (Es_Codigo_Otro(codigo)) otro = Nulo_Si_Vacio(texto);
      celdaCantidad = c[2];
      celdaUnidad = c[3];
      celdaFormas = c[4];
      celdaTiempo = c[5];
      // Splits at the first colon: "AB:x" gives letter "AB" and date "x". Without a colon the
      // whole cell is the letter and the date stays null.
      const int i = c[6].indexOf(QLatin1Char(':'));
      ofic = Nulo_Si_Vacio((i < 0 ? c[6] : c[6].left(i)).trimmed());
      if (i >= 0) fecha = Nulo_Si_Vacio(c[6].mid(i + 1).trimmed());
    } else {
      nombre = Nulo_Si_Vacio(c[1].trimmed());
      const auto [codigo, texto] = Parte_Dos_Puntos(c[2]);
      cvre = Nulo_Si_Vacio(codigo);
      otro = Nulo_Si_Vacio(texto);
      celdaCantidad = c[3];
      celdaUnidad = c[4];
      celdaFormas = c[5];
      celdaTiempo = c[6];
    }
    const double tiempo = core::Numero_O_Cero(celdaTiempo, QStringLiteral("Periodo de almacenamiento"));
    // A time of 0 is stored as null, so it reads back as missing; a quantity of 0 is stored as 0
    // and still counts as a quantity in criterion 156.
    if (tiempo != 0) prdo = tiempo;
    residuo.Execute({reporte, clave, almacen, idRp, otro, nombre, cvre,
                     core::Numero_O_Cero(celdaCantidad, QStringLiteral("Cantidad almacenada")),
                     core::Clave_Unidad(base, celdaUnidad), prdo, ofic, fecha});
    // Without a valid warehouse number the waste itself is kept but its storage forms are not
    // written.
    if (almacen < 1) continue;
    for (const QString& pieza : celdaFormas.split(QLatin1Char(','))) {
      const auto [codigo, texto] = Parte_Dos_Puntos(pieza);
      // Splitting an empty cell still yields one empty piece, and "A,,B" yields one in the middle;
      // neither may become a form row.
      if (codigo.isEmpty()) continue;
      forma.Execute({reporte, clave, almacen, codigo, Nulo_Si_Vacio(texto)});
    }
  }
  transaccion.Commit();
}

// Tells whether the stored quantities fall short of the generated one, after converting each to
// the generated unit. An unknown generated quantity, or no stored quantity at all, counts as a
// shortfall; null quantities among others are skipped.
bool Almacenado_Menor_Que_Generado(const std::vector<CantidadAlmacenada>& almacenadas,
                                   const QVariant& generada, const QString& unidadGenerada) {
  if (generada.isNull()) return true;
  double suma = 0;
  bool conCantidad = false, sinConversion = false;
  for (const CantidadAlmacenada& a : almacenadas) {
    if (a.cantidad.isNull()) continue;
    conCantidad = true;
    const double cantidad = a.cantidad.toDouble();
    if (a.unidad == unidadGenerada) {
      suma += cantidad;
    } else if (core::Convierte_Unidades(1, a.unidad, unidadGenerada) != 0) {
      suma += core::Convierte_Unidades(cantidad, a.unidad, unidadGenerada);
    } else {
      sinConversion = true;
    }
  }
  if (!conCantidad) return true;
  // Quantities typed with three decimals must not fall short by the last bit of their sum.
  const double meta = generada.toDouble();
  // The margin is relative to the target: 0.7 + 0.1 sums to slightly under 0.8 in binary yet
  // passes, while 999.999 against 1000 is still short, as the margin there is only 0.000001.
  const bool corto = suma < meta - 1e-9 * std::fabs(meta);
  // What no factor converts may well make up the difference; the program cannot tell.
  return corto && !sinConversion;
}

// Two rows count as repeated when their first two cells match, ignoring case and outer spaces.
// Those cells are waste and quantity in the current layout, so the same waste with another
// quantity is not a repeat; in the older one they are name and code.
QString Clave_Repetido_Almacenado(const CeldasAlmacenado& c) {
  return core::Clave_Celdas({c[1].trimmed(), c[2].trimmed()}, Qt::CaseInsensitive);
}

// Evaluates the three criteria for the report currently open in the globals and returns the
// notices that Registra_Criterio gathers in avisos. Each criterion is registered whether it passes
// or fails.
std::vector<AvisoCriterio> Evalua_Criterios_Almacenes() {
  auto& g = core::G();
  auto& base = g.gdbBase;
  const QString reporte = g.gsReporte[0];
  std::vector<AvisoCriterio> avisos;

  // 155: every generated waste is stored in some warehouse.
  db::Recordset rs = base.OpenRecordset(
      QStringLiteral("SELECT COUNT(*) FROM GEMAREPE WHERE gmrp_clve_sis = ? AND NOT EXISTS (SELECT 1 FROM GENALREP "
                     "WHERE garp_clve_sis = gmrp_clve_sis AND garp_id_rp = gmrp_id_rp)"),
      {reporte}, db::dbOpenSnapshot);
  const bool faltan = rs.Fields(0).Value().toInt() > 0;
  rs.Close();
  Registra_Criterio(155, !faltan, QStringLiteral("Verificar registrar residuos peligrosos de tabla 4.1"), avisos);

  // 156: what every warehouse stores of each generated waste adds up to at least the quantity
  // generated; one waste may be split among several warehouses, each in its own unit, so every
  // stored quantity is converted to the unit generated before it is added.
  QStringList cortos;
  rs = base.OpenRecordset(QStringLiteral("SELECT gmrp_id_rp, gmrp_cagc, gmrp_cagu FROM GEMAREPE WHERE "
                                         "gmrp_clve_sis = ? ORDER BY gmrp_clve"),
                          {reporte}, db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext()) {
    db::Recordset al = base.OpenRecordset(
        QStringLiteral("SELECT garp_id_rp, garp_otro_o, garp_cant, garp_unid, ctrp_cat, ctrp_desc_rp, "
                       "ctrp_tipo_res, ctrp_cate, ctrp_tipo FROM GENALREP INNER JOIN CATRP ON garp_id_rp = "
                       "ctrp_id_rp WHERE garp_clve_sis = ? AND garp_id_rp = ? ORDER BY garp_nalm, garp_clve"),
        {reporte, rs[QStringLiteral("gmrp_id_rp")]}, db::dbOpenSnapshot);
    // A generated waste stored nowhere is not reported here, because criterion 155 already covers
    // it.
    if (!al.Eof()) {
      // The shortfall is named after the first stored row.
      const QString codigo = Campo(al, "garp_id_rp"), otro = Campo(al, "garp_otro_o");
      QString etiqueta;
      if (!otro.isEmpty())
        etiqueta = codigo.isEmpty() ? QString() : codigo + QStringLiteral(": ") + otro;
      else if (!Es_Codigo_Otro(codigo))
        etiqueta = codigo;
      else
        etiqueta = Texto_Residuo(codigo, QString(), Fila_Catalogo_Residuo(al)).value_or(codigo);
      std::vector<CantidadAlmacenada> almacenadas;
      for (; !al.Eof(); al.MoveNext())
        almacenadas.push_back({al[QStringLiteral("garp_cant")], Campo(al, "garp_unid")});
      if (Almacenado_Menor_Que_Generado(almacenadas, rs[QStringLiteral("gmrp_cagc")],
                                        Campo(rs, "gmrp_cagu")) &&
          !etiqueta.isEmpty())
        cortos << etiqueta;
    }
    al.Close();
  }
  rs.Close();
  const QString listaCortos = cortos.join(QStringLiteral(", "));
  // The message holds the placeholder "A,B,C", which gives way to the labels of the wastes that
  // fell short, for example "X1, X2".
  Registra_Criterio(156, cortos.isEmpty(), QStringLiteral("Verificar correspondencia de cantidad almacenada y generada"),
                    avisos, [&](QString m) { return m.replace(QStringLiteral("A,B,C"), listaCortos); });

  // 158: a storage time over six months needs its extension letter.
  QStringList tiempos, residuos;
  // A time of exactly 183 passes and 184 without a letter fails. Wastes with a null time are not
  // selected, and both a null and an empty letter count as missing.
  rs = base.OpenRecordset(
      QStringLiteral("SELECT garp_id_rp, garp_otro_o, garp_prdo, ctrp_desc_rp FROM GENALREP LEFT JOIN CATRP ON "
                     "garp_id_rp = ctrp_id_rp WHERE garp_clve_sis = ? AND garp_prdo > 183 AND "
                     "(garp_ofic IS NULL OR garp_ofic = '') ORDER BY garp_nalm, garp_clve"),
      {reporte}, db::dbOpenSnapshot);
  // Kept apart from the two lists because empty texts are not added to them; the criterion must
  // fail even when a row leaves nothing to show.
  bool cuenta = false;
  for (; !rs.Eof(); rs.MoveNext()) {
    cuenta = true;
    const QString tiempo = core::Texto_Numero(rs[QStringLiteral("garp_prdo")]);
    if (!tiempo.isEmpty()) tiempos << tiempo;
    const QString codigo = Campo(rs, "garp_id_rp");
    const QString descripcion = Campo(rs, "ctrp_desc_rp");
    QString etiqueta;
    // Codes containing a capital O are labelled with the text typed for them, the others with the
    // catalogue description, or with the code alone when the description is null.
    if (codigo.contains(QLatin1Char('O')))
      etiqueta = codigo + QLatin1Char(':') + Campo(rs, "garp_otro_o");
    else
      etiqueta = rs[QStringLiteral("ctrp_desc_rp")].isNull() && descripcion.isEmpty()
                     ? codigo
                     : codigo + QLatin1Char(':') + descripcion;
    if (!etiqueta.isEmpty()) residuos << etiqueta;
  }
  rs.Close();
  const QString separador = QStringLiteral(", \r\n");
  const QString listaTiempos = tiempos.join(separador), listaResiduos = residuos.join(separador);
  Registra_Criterio(158, !cuenta, QStringLiteral("Verificar correspondencia de cantidad almacenada y generasda"),
                    avisos, [&](QString m) {
                      // The times go in first: a waste description that happened to contain "XX"
                      // would otherwise have it replaced by the list of times.
                      m.replace(QStringLiteral("XX"), listaTiempos);
                      return m.replace(QStringLiteral("a y b"), listaResiduos);
                    });
  return avisos;
}

}  // namespace zqv::sec4
