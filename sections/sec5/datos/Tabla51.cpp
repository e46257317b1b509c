/*
 * Moves the substance-use table between grid blocks and three database tables, and judges the
 * stored rows. A save flattens each block into separate material, mode and substance rows, tied
 * together by report, category and material number. Reading goes the other way: modes and
 * substances are fetched grouped by the material's rowid, then handed out while the materials are
 * walked in order. The criteria work on what is stored, not on the grid, so a save has to come
 * before an evaluation for its rows to count. Evaluating only returns results; a second call takes
 * them, records them and picks the failure boxes.
 */
#include "sections/sec5/datos/Tabla51.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <cmath>

#include "core/Busquedas.h"
#include "core/CatalogoUnidades.h"
#include "core/Criterios.h"
#include "core/FormatoTexto.h"
#include "core/LecturaNumeros.h"
#include "core/ValoresCampo.h"
#include "platform/db/Recordset.h"
#include "sections/sec5/datos/ConsultasSeccion5.h"

namespace zqv::sec5 {

namespace {

using core::Recorta_Blancos;
using core::Texto_Campo;


bool Blanco(const QString& t) { return Recorta_Blancos(t).isEmpty(); }
using core::O_Blanco;

// The rows of `sql`, whose first column is a material's rowid, grouped by that material in the
// order the statement gives them: one read for all the materials instead of one per material.
using Filas = std::vector<std::vector<QVariant>>;
// Column 0 becomes the key and is left out of the stored row, so callers index one lower than the
// SELECT list: its second column is [0]. A material without parts gets no entry at all, which
// means that an entry found here holds at least one row.
QHash<qint64, Filas> Por_Material(db::Database& base, const QString& sql, const QVariantList& valores) {
  QHash<qint64, Filas> grupos;
  db::Recordset rs = base.OpenRecordset(sql, valores, db::dbOpenSnapshot);
  const int columnas = rs.Fields().Count();
  for (; !rs.Eof(); rs.MoveNext()) {
    std::vector<QVariant> fila;
    for (int i = 1; i < columnas; ++i) fila.push_back(rs.Fields(i).Value());
    grupos[rs.Fields(0).Value().toLongLong()].push_back(std::move(fila));
  }
  rs.Close();
  return grupos;
}

// The handling modes and the substances of the report's materials: `filtro` and `valores` select
// the INSUZOLP rows (aliased i); each substance with its catalogue name. A material without a
// number looks for the parts stored under 0. The materials lead the join, so that each finds its
// parts through their index rather than every part scanning the materials. Each material's parts
// come in the order they were stored; ordered by the parts' rowid alone, every part of the report
// was first copied and sorted whole, where in the materials' order only each material's few are.
const QString kUnionModos = QStringLiteral(
    "SELECT i.rowid, m.masu_abre, m.masu_otro FROM INSUZOLP i CROSS JOIN MANESUST m ON m.masu_clve_sis = "
    "i.insu_clve_sis AND m.masu_clve_insu = ifnull(i.insu_clve, 0) AND m.masu_clve_tima = i.insu_tima "
    "WHERE %1 ORDER BY i.insu_tima, i.insu_clve, m.rowid");
// Read by position once grouped: [0] CAS, [1] percentage, [2] quantity, [3] unit, [4] catalogue
// name. The LEFT JOIN keeps a substance whose CAS the catalogue lacks, with a null name; a plain
// join would drop it from the reading and from the sums of the criteria.
const QString kUnionSustancias = QStringLiteral(
    "SELECT i.rowid, s.idsu_cas, s.idsu_peso, s.idsu_cant, s.idsu_unid, c.ctsu_nsdc FROM INSUZOLP i CROSS "
    "JOIN IDENSUST s ON s.idsu_clve_sis = i.insu_clve_sis AND s.idsu_clve_insu = ifnull(i.insu_clve, 0) AND "
    "s.idsu_clve_tima = i.insu_tima LEFT JOIN CATSUS c ON c.ctsu_cas = ifnull(s.idsu_cas, ' ') WHERE %1 "
    "ORDER BY i.insu_tima, i.insu_clve, s.rowid");

// The CAS cell as compared for repetitions.
QString Cas_Comparable(const QString& celda) {
  // "50-00-0 : x" is compared as "50-00-0". A cell without ":" is compared just as it stands,
  // outer blanks included, since only the cut piece is trimmed.
  const qsizetype dos = celda.indexOf(u':');
  return dos < 0 ? celda : Recorta_Blancos(celda.left(dos));
}

// The first text of the pair, or the second when the first is stored empty; a missing value reads
// as one blank, so a name never given is never matched.
QString Nombre_O_Quimico(const QVariant& nombre, const QVariant& quimico) {
  // The missing-value blank is not an empty text, so it stops the fallback: a null name with
  // chemical name "Plomo" gives " ", while an empty name with the same chemical name gives
  // "Plomo".
  QString t = nombre.isNull() ? core::kCeldaVacia : nombre.toString();
  if (t.isEmpty()) t = quimico.isNull() ? core::kCeldaVacia : quimico.toString();
  return t;
}

}  // namespace

bool Es_Separador(const Renglon51& r) { return r[kColTipo] == QLatin1String("-"); }

// "MP, ,OT: a:b" gives ("MP", "") and ("OT", "a:b"): the blank piece is dropped, and only the
// first ":" separates, so later ones stay in the text. Emptiness is tested before the cut, so ":x"
// is kept as an entry with an empty code.
std::vector<std::pair<QString, QString>> Divide_Modalidades(const QString& celda) {
  std::vector<std::pair<QString, QString>> entradas;
  for (const QString& pieza : celda.split(u',')) {
    const QString entrada = Recorta_Blancos(pieza);
    if (entrada.isEmpty()) continue;
    const qsizetype dos = entrada.indexOf(u':');
    if (dos < 0)
      entradas.emplace_back(entrada, QString());
    else
      entradas.emplace_back(Recorta_Blancos(entrada.left(dos)), Recorta_Blancos(entrada.mid(dos + 1)));
  }
  return entradas;
}

// Trimming comes last because the replacements can themselves leave blanks at the ends: ",a:b"
// becomes " a b" and then "a b".
QString Limpia_Texto_Otro(const QString& texto) {
  QString t = texto;
  t.replace(u',', u' ').replace(u':', u' ');
  return Recorta_Blancos(t);
}

// "OT" is skipped in the list because the text alone decides whether that entry is written. Ticked
// "MP" and "OT" with text "x" give "MP,OT:x"; "OT" with no text gives the single blank. The result
// must stay in the form Divide_Modalidades cuts, since a save passes the cell through it.
QString Compone_Modalidades(const std::vector<QString>& codigosMarcados, const QString& textoOtro) {
  QStringList codigos;
  for (const QString& c : codigosMarcados) {
    if (c == QLatin1String("OT")) continue;
    if (c == QLatin1String("ND") || c == QLatin1String("NA")) {
      // Assigning, not appending, discards the codes gathered so far, and the break ignores those
      // after it: "MP", "ND", "NA" leave "ND". Other text, if there is some, is still added behind
      // it.
      codigos = QStringList{c};
      break;
    }
    codigos << c;
  }
  QString celda = codigos.join(u',');
  const QString otro = Limpia_Texto_Otro(textoOtro);
  if (!otro.isEmpty()) celda += (celda.isEmpty() ? QStringLiteral("OT:") : QStringLiteral(",OT:")) + otro;
  return O_Blanco(celda);
}

// Returns column numbers, name before modes. A cell with nothing but blanks counts as blank, which
// matters because kCeldaVacia is a blank and not an empty text.
std::vector<int> Celdas_Material_Vacias(const Renglon51& r) {
  std::vector<int> vacias;
  for (int c : {kColMaterial, kColModalidad})
    if (Blanco(r[c])) vacias.push_back(c);
  return vacias;
}

// The percentage is not among the required cells, so a row lacking only that is still stored by
// Guarda_Insumos.
std::vector<int> Celdas_Sustancia_Vacias(const Renglon51& r) {
  std::vector<int> vacias;
  for (int c : {kColSustancia, kColCas, kColCantidad, kColUnidad})
    if (Blanco(r[c])) vacias.push_back(c);
  return vacias;
}

// Every pair is listed, lower index first, not just neighbours: the same CAS in rows 0, 1 and 2
// gives (0,1), (0,2) and (1,2).
std::vector<std::pair<int, int>> Sustancias_Repetidas(const Bloque51& bloque) {
  std::vector<std::pair<int, int>> pares;
  for (size_t i = 0; i < bloque.size(); ++i)
    for (size_t j = i + 1; j < bloque.size(); ++j)
      if (Cas_Comparable(bloque[i][kColCas]) == Cas_Comparable(bloque[j][kColCas]))
        pares.emplace_back(int(i), int(j));
  return pares;
}

// All rows are gathered in memory before the tables are touched, then the three tables are
// rewritten in one call. An empty list of blocks therefore clears the category.
void Guarda_Insumos(db::Database& base, const QString& clave, const QString& categoria,
                    const std::vector<Bloque51>& bloques) {
  db::Transaccion transaccion(base);
  const core::CatalogoUnidades unidades(base);
  std::vector<QVariantList> materiales, modos, sustancias;
  int numero = 0;
  for (const Bloque51& bloque : bloques) {
    // Only the first row is asked for the name and modes; the same cells in the block's later rows
    // are not looked at.
    if (bloque.empty() || !Celdas_Material_Vacias(bloque.front()).empty()) continue;
    // Advanced only for blocks that are kept, so the numbers have no gaps: with the second of
    // three blocks incomplete, the others are stored as 1 and 2. Modes and substances carry the
    // same number, the link by which every later join finds them.
    ++numero;
    const Renglon51& primero = bloque.front();
    materiales.push_back({clave, numero, categoria, Recorta_Blancos(primero[kColMaterial])});
    for (const auto& [codigo, otro] : Divide_Modalidades(primero[kColModalidad]))
      modos.push_back({clave, numero, categoria, codigo, otro.isEmpty() ? QVariant() : QVariant(otro)});
    // Skipping substance rows does not take back the material: a block whose substance rows are
    // all incomplete still stores its name and modes, and reads back as a single row.
    for (const Renglon51& r : bloque) {
      if (!Celdas_Sustancia_Vacias(r).empty()) continue;
      const QVariant vPeso = core::Valor_Numero(r[kColPorcentaje], QStringLiteral("% en peso"));
      const QVariant vCantidad = core::Valor_Numero(r[kColCantidad], QStringLiteral("Cantidad anual"));
      // The grid shows the unit's abbreviation while the table keeps its code; Lee_Insumos makes
      // the opposite conversion. The substance name is not stored, as reading takes it from the
      // catalogue by CAS.
      sustancias.push_back({clave, numero, categoria, Recorta_Blancos(r[kColCas]), vPeso, vCantidad,
                            Recorta_Blancos(unidades.Clave(Recorta_Blancos(r[kColUnidad])))});
    }
  }
  // The order of the names here must match the order of the values pushed above, since the two are
  // paired by position only.
  const QString columnasMaterial = QStringLiteral("insu_clve_sis, insu_clve, insu_tima, insu_noin");
  const QString columnasModo = QStringLiteral("masu_clve_sis, masu_clve_insu, masu_clve_tima, masu_abre, masu_otro");
  const QString columnasSustancia = QStringLiteral(
      "idsu_clve_sis, idsu_clve_insu, idsu_clve_tima, idsu_cas, idsu_peso, idsu_cant, idsu_unid");
  // Each condition has two placeholders, report then category, filled from the one list at the
  // end. Without the category in them, saving one category would wipe the report's others.
  core::Reescribe_Filas(base,
                        {{QStringLiteral("INSUZOLP"), columnasMaterial,
                          QStringLiteral("insu_clve_sis = ? AND insu_tima = ?"), materiales},
                         {QStringLiteral("MANESUST"), columnasModo,
                          QStringLiteral("masu_clve_sis = ? AND masu_clve_tima = ?"), modos},
                         {QStringLiteral("IDENSUST"), columnasSustancia,
                          QStringLiteral("idsu_clve_sis = ? AND idsu_clve_tima = ?"), sustancias}},
                        {clave, categoria});
  transaccion.Commit();
}

// Selecting the constant 1 instead of a column lets null mean one thing only, that no row matched;
// a stored null could otherwise be taken for an absent material.
bool Hay_Insumos(db::Database& base, const QString& clave, const QString& categoria) {
  return !Primer_Valor(base,
                       QStringLiteral("SELECT 1 FROM INSUZOLP WHERE insu_clve_sis = ? AND insu_tima = ?"),
                       {clave, categoria})
              .isNull();
}

// Three reads serve the whole category however many materials it has. The two grouped ones come
// first, and the walk over the materials then picks up each one's parts by rowid.
std::vector<Bloque51> Lee_Insumos(db::Database& base, const QString& clave, const QString& categoria) {
  const core::CatalogoUnidades unidades(base);
  const QString filtro = QStringLiteral("i.insu_clve_sis = ? AND i.insu_tima = ?");
  const QHash<qint64, Filas> modos = Por_Material(base, kUnionModos.arg(filtro), {clave, categoria});
  const QHash<qint64, Filas> sustancias = Por_Material(base, kUnionSustancias.arg(filtro), {clave, categoria});
  std::vector<Bloque51> bloques;
  db::Recordset rs = base.OpenRecordset(
      QStringLiteral("SELECT rowid, insu_noin FROM INSUZOLP WHERE insu_clve_sis = ? AND insu_tima = ? "
                     "ORDER BY insu_clve, rowid"),
      {clave, categoria}, db::dbOpenSnapshot);
  // Counts from 0, unlike the stored number, which a save starts at 1: the first material shows
  // "0" in column 1.
  for (int posicion = 0; !rs.Eof(); rs.MoveNext(), ++posicion) {
    const qint64 fila = rs.Fields(0).Value().toLongLong();
    Renglon51 material;
    material[kColMarca] = core::kCeldaVacia;
    material[kColTipo] = QString::number(posicion);
    material[kColMaterial] = O_Blanco(Texto_Campo(rs.Fields(1).Value()));
    QStringList entradas;
    // A material without modes has no entry in the hash, and value() then gives an empty list, so
    // the cell ends up blank. Stored ("MP", null) and ("OT", "x") become "MP,OT:x", which
    // Divide_Modalidades cuts back into the same two entries.
    for (const auto& modo : modos.value(fila)) {
      QString entrada = Texto_Campo(modo[0]);
      const QString otro = Texto_Campo(modo[1]);
      if (!otro.isEmpty()) entrada += u':' + otro;
      entradas << entrada;
    }
    material[kColModalidad] = O_Blanco(Recorta_Blancos(entradas.join(u',')));

    Bloque51 bloque;
    for (const auto& sust : sustancias.value(fila)) {
      // Each substance row starts as a copy of the material's cells, so every row of the block
      // repeats the name and modes, not just the first.
      Renglon51 r = material;
      r[kColCas] = sust[0].isNull() ? core::kCeldaVacia : sust[0].toString();
      r[kColSustancia] = Texto_Campo(sust[4]);
      r[kColPorcentaje] = Texto_Campo(sust[1]);
      r[kColCantidad] = Texto_Campo(sust[2]);
      r[kColUnidad] = Recorta_Blancos(unidades.Abreviatura(Texto_Campo(sust[3])));
      bloque.push_back(r);
    }
    // Keeps a material without substances visible, and keeps every block non-empty, so front() is
    // valid for the callers.
    if (bloque.empty()) bloque.push_back(material);
    bloques.push_back(std::move(bloque));
  }
  rs.Close();
  return bloques;
}

// "SP" proposes from the products and every other category from the inputs. "UD" narrows the
// inputs to type "PT" and "UI" to "SS"; a further category takes them all.
std::vector<Renglon51> Precarga_Insumos(db::Database& base, const QString& clave, const QString& categoria) {
  std::vector<Renglon51> renglones;
  const bool productos = categoria == QLatin1String("SP");
  QString sql;
  QVariantList valores{clave};
  // Both statements put name, chemical name and unit in columns 0 to 2, so the loop reads either
  // one alike. Columns 3 and 4 exist only for the inputs and must stay behind the `productos`
  // test.
  if (productos) {
    sql = QStringLiteral(
        "SELECT prod_nomb, prod_nqui, prod_unid FROM PRODUCTO WHERE prod_clve_sis = ? ORDER BY rowid");
  } else {
    sql = QStringLiteral(
        "SELECT m.mapri_ncom, m.mapri_nqui, m.mapri_unid, m.mapri_cas, c.ctsu_nsdc FROM MATPRI m LEFT JOIN "
        "CATSUS c ON c.ctsu_cas = ifnull(m.mapri_cas, '') WHERE m.mapri_clve_sis = ?");
    if (categoria == QLatin1String("UD") || categoria == QLatin1String("UI")) {
      sql += QStringLiteral(" AND m.mapri_tipo = ?");
      valores << (categoria == QLatin1String("UD") ? QStringLiteral("PT") : QStringLiteral("SS"));
    }
    sql += QStringLiteral(" ORDER BY m.rowid");
  }
  const core::CatalogoUnidades unidades(base);
  db::Recordset rs = base.OpenRecordset(sql, valores, db::dbOpenSnapshot);
  // The position advances for skipped inputs too, because continue still runs the loop's
  // increment: if the first input has no catalogue name, the first proposed row carries "1".
  for (int posicion = 0; !rs.Eof(); rs.MoveNext(), ++posicion) {
    Renglon51 r;
    if (!productos) {
      const QVariant cas = rs.Fields(3).Value();
      const QString nombre = Texto_Campo(rs.Fields(4).Value());
      if (nombre.isEmpty()) continue;
      r[kColCas] = cas.isNull() ? core::kCeldaVacia : cas.toString();
      r[kColSustancia] = nombre;
    }
    r[kColMarca] = core::kCeldaVacia;
    r[kColTipo] = QString::number(posicion);
    r[kColMaterial] = Nombre_O_Quimico(rs.Fields(0).Value(), rs.Fields(1).Value());
    r[kColModalidad] = core::kCeldaVacia;
    const QVariant unidad = rs.Fields(2).Value();
    const QString claveUnidad = unidad.isNull() ? QStringLiteral("0") : unidad.toString();
    // Only unit code 2 is carried over; with another code, or none (read as "0"), the unit cell
    // stays empty. An empty unit makes Celdas_Sustancia_Vacias report the row until one is
    // entered.
    if (core::Val_Guardado(claveUnidad) == 2) r[kColUnidad] = Recorta_Blancos(unidades.Abreviatura(claveUnidad));
    renglones.push_back(r);
  }
  rs.Close();
  return renglones;
}

// ---------------------------------------------------------------------------- criteria

namespace {

struct Sustancia51 {
  double peso = 0;
  double cantidad = 0;
  QString unidad;
};

// One material with its parts already turned into numbers, so that the criteria can walk it
// several times without reading the database again.
struct Material51 {
  QString categoria;
  QString nombre;
  // Tells a material with no mode rows from one whose first code is empty; `modo` is empty in both
  // cases.
  bool conModos = false;
  QString modo;  // the first handling code
  std::vector<Sustancia51> sustancias;
};

// Sums of percentages are compared with their round values: typed decimals do not add up exactly.
bool Igual(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b)); }

// Takes the whole report, so the filter names no category and needs a single value. Materials come
// by category and then by number, the order in which failing names are later listed.
std::vector<Material51> Lee_Materiales(db::Database& base, const QString& clave) {
  const QString filtro = QStringLiteral("i.insu_clve_sis = ?");
  const QHash<qint64, Filas> modos = Por_Material(base, kUnionModos.arg(filtro), {clave});
  const QHash<qint64, Filas> sustancias = Por_Material(base, kUnionSustancias.arg(filtro), {clave});
  std::vector<Material51> materiales;
  db::Recordset rs = base.OpenRecordset(
      QStringLiteral("SELECT rowid, insu_tima, insu_noin FROM INSUZOLP WHERE insu_clve_sis = ? "
                     "ORDER BY insu_tima, insu_clve, rowid"),
      {clave}, db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext()) {
    Material51 m;
    const qint64 fila = rs.Fields(0).Value().toLongLong();
    m.categoria = Texto_Campo(rs.Fields(1).Value());
    m.nombre = Texto_Campo(rs.Fields(2).Value());
    const auto modo = modos.constFind(fila);
    if (modo != modos.cend()) {
      m.conModos = true;
      // front() is valid because Por_Material creates an entry only when it adds a row to it.
      m.modo = Texto_Campo(modo->front()[0]);
    }
    for (const auto& sust : sustancias.value(fila))
      m.sustancias.push_back({core::Val_Guardado(Texto_Campo(sust[1])), core::Val_Guardado(Texto_Campo(sust[2])),
                              Texto_Campo(sust[3])});
    materiales.push_back(std::move(m));
  }
  rs.Close();
  return materiales;
}

QString Mensaje_Catalogo(db::Database& base, short criterio) {
  return Texto_Campo(Primer_Valor(
      base, QStringLiteral("SELECT rpcr_msg FROM REPERRTAB WHERE rpcr_id_crit = ?"), {criterio}));
}

// The Section I rows (inputs or products) as the criteria read them, in one read each.
struct Seccion1 {
  // Names of the rows, in stored order; blank and empty names left out, and for inputs the rows
  // whose CAS number the substance catalogue lacks.
  QStringList nombres;
  // Quantity and unit of each row, in stored order.
  std::vector<std::pair<QVariant, QVariant>> cantidades;
  // The first row whose name or chemical name is the key, compared as the database compares
  // text (letter case ignored).
  QHash<QString, int> primeraPorNombre;
  // The chemical names present.
  QSet<QString> quimicos;

  // The quantity and unit of the first row named `nombre` in either column; nullptr when none.
  const std::pair<QVariant, QVariant>* Cantidad(const QString& nombre) const {
    // The keys were case-folded when inserted, so the name has to be folded as well; looked up as
    // typed, "Plomo" would miss the key "plomo".
    const auto it = primeraPorNombre.constFind(nombre.toCaseFolded());
    return it == primeraPorNombre.cend() ? nullptr : &cantidades[size_t(*it)];
  }
};

// The same columns 0 to 3 serve inputs and products; the catalogue name in column 4 is selected
// for inputs only.
Seccion1 Lee_Seccion1(db::Database& base, const QString& clave, bool insumos) {
  Seccion1 s;
  db::Recordset rs = base.OpenRecordset(
      insumos ? QStringLiteral(
                    "SELECT m.mapri_ncom, m.mapri_nqui, m.mapri_cant, m.mapri_unid, c.ctsu_nsdc FROM MATPRI m "
                    "LEFT JOIN CATSUS c ON c.ctsu_cas = ifnull(m.mapri_cas, '') WHERE m.mapri_clve_sis = ? "
                    "ORDER BY m.rowid")
              : QStringLiteral(
                    "SELECT prod_nomb, prod_nqui, prod_cant, prod_unid FROM PRODUCTO WHERE prod_clve_sis = ? "
                    "ORDER BY rowid"),
      {clave}, db::dbOpenSnapshot);
  for (int i = 0; !rs.Eof(); rs.MoveNext(), ++i) {
    const QVariant nombre = rs.Fields(0).Value(), quimico = rs.Fields(1).Value();
    // Must run for every row and before the continue below: primeraPorNombre stores the row number
    // `i` as an index into this list, and leaving out one row would shift all the later ones.
    s.cantidades.emplace_back(rs.Fields(2).Value(), rs.Fields(3).Value());
    // Rows come in stored order, so the first one to claim a name keeps it; Null matches nothing.
    for (const QVariant& n : {nombre, quimico})
      if (!n.isNull() && !s.primeraPorNombre.contains(n.toString().toCaseFolded()))
        s.primeraPorNombre.insert(n.toString().toCaseFolded(), i);
    if (!quimico.isNull()) {
      s.quimicos.insert(quimico.toString().toCaseFolded());
    }
    // Filters only `nombres`. The row's quantity and names are already registered, so Cantidad can
    // still find an input that the catalogue test leaves out. Testing `insumos` first keeps column
    // 4 from being read for products.
    if (insumos && Texto_Campo(rs.Fields(4).Value()).isEmpty()) continue;
    const QString n = Nombre_O_Quimico(nombre, quimico);
    if (!n.isEmpty()) s.nombres << n;
  }
  rs.Close();
  return s;
}

// Each row whose name is one of the list's, whatever order the two are in: a Section I row the
// user kept counts even when an earlier one was deleted or stored after it.
template <typename Accion>
void Filas_En_Lista(const QStringList& lista, const QStringList& nombresFilas, Accion accion) {
  // The action runs once per matching row, with that row's index, and repeats in the list make no
  // difference: list A, B against rows B, C, A, B calls it for 0, 2 and 3. Names are compared
  // exactly here, letter case included, unlike in Seccion1::Cantidad.
  const QSet<QString> nombres(lista.cbegin(), lista.cend());
  for (int i = 0; i < nombresFilas.size(); ++i)
    if (!nombresFilas[i].isEmpty() && nombres.contains(nombresFilas[i])) accion(i, nombresFilas[i]);
}

// The joins yield a name once for each pairing of substance and mode, so without the catalogue a
// material with 2 substances and 3 modes appears 6 times; one lacking either does not appear.
// Criterion 169 only asks whether something matched, so the repeats do not alter its outcome.
QStringList Nombres_Union(db::Database& base, const QString& clave, bool conCatalogo) {
  QString sql = QStringLiteral(
      "SELECT i.insu_noin FROM INSUZOLP i JOIN IDENSUST s ON s.idsu_clve_sis = i.insu_clve_sis AND "
      "s.idsu_clve_insu = i.insu_clve AND s.idsu_clve_tima = i.insu_tima JOIN MANESUST m ON m.masu_clve_sis "
      "= "
      "i.insu_clve_sis AND m.masu_clve_insu = i.insu_clve AND m.masu_clve_tima = i.insu_tima ");
  if (conCatalogo) sql += QStringLiteral("JOIN CATSUS c ON c.ctsu_cas = s.idsu_cas ");
  sql += QStringLiteral("WHERE i.insu_clve_sis = ? ORDER BY i.insu_tima, i.insu_clve, s.rowid, m.rowid");
  QStringList nombres;
  db::Recordset rs = base.OpenRecordset(sql, {clave}, db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext()) nombres << Texto_Campo(rs.Fields(0).Value());
  rs.Close();
  return nombres;
}

// Box text is left empty on a pass, and Registra_Criterios_Tabla51 takes that emptiness as the
// sign not to show a box. The title is filled in either way.
ResultadoCriterio51 Resultado(short criterio, bool cumple, const QString& mensaje, const QString& titulo) {
  ResultadoCriterio51 r;
  r.criterio = criterio;
  r.cumple = cumple;
  r.mensaje = cumple ? core::kCriterioCorrecto : mensaje;
  r.tituloCaja = titulo;
  r.textoCaja = cumple ? QString() : mensaje;
  return r;
}

// Failing names of one quantity walk: 170 against the inputs, 205 against the products.
QString Materiales_Con_Cantidad_Erronea(const std::vector<Material51>& materiales, const Seccion1& seccion1,
                                        bool insumos) {
  QStringList fallidos;
  const QStringList& lista = seccion1.nombres;
  if (lista.isEmpty()) return {};
  QStringList nombres;
  for (const Material51& m : materiales) nombres << m.nombre;
  // `nombres` was built in the order of `materiales`, so the index handed to the action selects
  // the material itself.
  Filas_En_Lista(lista, nombres, [&](int i, const QString& nombre) {
    const Material51& m = materiales[size_t(i)];
    if (!m.conModos) return;
    double s = 0, q = 0;
    int u = 0;
    bool primero = true;
    for (const Sustancia51& x : m.sustancias) {
      const int unidad = core::Entero_Guardado(x.unidad);
      // The first substance fixes the unit `u` in which the whole material is summed.
      if (primero) {
        s = x.peso;
        q = x.cantidad;
        u = unidad;
        primero = false;
      } else if (unidad == u) {
        s += x.peso;
        q += x.cantidad;
      } else if (insumos && u == 2 && unidad == 3) {
        s += x.peso;
        // One of unit 3 equals 1000 of unit 2. An input with 500 in unit 2 followed by 2 in unit 3
        // sums to 2500 in unit 2. An input substance in a unit that cannot be converted adds
        // neither its quantity nor its percentage.
        q += x.cantidad * 1000;
      } else if (insumos && u == 3 && unidad == 2) {
        s += x.peso;
        q += x.cantidad * 0.001;
      } else if (!insumos) {
        // For products a change of unit is not converted: zeroing both values makes the check
        // after the loop leave the material unjudged.
        q = 0;
        u = 0;
        break;
      }
    }
    // Also leaves out materials without substances, whose sum stays 0.
    if (!(q > 0 && u > 0)) return;
    double e = 0;
    if (const auto* fila = seccion1.Cantidad(m.nombre)) {
      const double cant = core::Val_Guardado(Texto_Campo(fila->first));
      const QString unidad = Recorta_Blancos(Texto_Campo(fila->second));
      double factor = 0;
      if (unidad == QLatin1String("2")) factor = u == 2 ? 1 : u == 3 ? 0.001 : u == 31 ? 1000 : 0;
      if (unidad == QLatin1String("3")) factor = u == 2 ? 1000 : u == 3 ? 1 : u == 31 ? 1000000 : 0;
      e = s / 100 * cant * factor;
    }
    if (!(e > 0)) return;
    // Handling "MP" needs 100 % and the expected amount, exact but for rounding. Other modes are
    // allowed a tenth either way: with 1000 expected, 900 to 1100 passes.
    const double t = 0.1 * e;
    const bool falla = m.modo == QLatin1String("MP") ? (!Igual(s, 100) || !Igual(q, e))
                                                     : (s <= 0 || s >= 100 || q < e - t || q > e + t);
    if (falla) fallidos << nombre;
  });
  return fallidos.join(QStringLiteral(", "));
}

}  // namespace

std::vector<ResultadoCriterio51> Evalua_Criterios_Tabla51(db::Database& base, const QString& clave) {
  std::vector<ResultadoCriterio51> resultados;
  const std::vector<Material51> materiales = Lee_Materiales(base, clave);

  // Percentages.
  int c167 = 0, c204 = 0, c168 = 0;
  for (const Material51& m : materiales) {
    // Materials without a handling code or without substances are not judged on percentages.
    if (!m.conModos || m.sustancias.empty() || m.modo.isEmpty()) continue;
    double s = 0;
    for (const Sustancia51& x : m.sustancias) s += x.peso;
    const size_t n = m.sustancias.size();
    if (m.modo == QLatin1String("MP")) {
      if (!Igual(s, 100)) {
        ++c167;
        // 168 fails only together with 167 or 204, when the failing sum comes from two or more
        // substances: "MP" with 60 + 30 fails 167 and 168, while a single 90 fails 167 alone.
        if (n >= 2) ++c168;
      }
    } else if (s <= 0 || s >= 100 || Igual(s, 100)) {
      ++c204;
      if (n >= 2) ++c168;
    }
  }
  const QString tituloPeso = QStringLiteral("Verificar el % en peso de sustancias ZOLP reportadas");
  resultados.push_back(Resultado(167, c167 == 0, Mensaje_Catalogo(base, 167), tituloPeso));
  resultados.push_back(Resultado(204, c204 == 0, Mensaje_Catalogo(base, 204), tituloPeso));
  resultados.push_back(Resultado(168, c168 == 0, Mensaje_Catalogo(base, 168), tituloPeso));

  const Seccion1 seccionInsumos = Lee_Seccion1(base, clave, true);
  const Seccion1 seccionProductos = Lee_Seccion1(base, clave, false);
  const QStringList& insumos = seccionInsumos.nombres;
  const QStringList& productos = seccionProductos.nombres;

  // Section I rows taken up by the table.
  {
    const QString clase = Texto_Campo(Primer_Valor(
        base,
        QStringLiteral("SELECT clas_Cuest_Clave FROM MOVSCLASIFICA WHERE ctcd_Clve_Sis = ? ORDER BY rowid"),
        {clave}));
    // Filled by hand instead of through Resultado because the stored message and the box text
    // differ here, and because a report of another class passes with a message of its own:
    // `cumple` keeps its default true and no box text is set.
    ResultadoCriterio51 r;
    r.criterio = 169;
    r.tituloCaja = QStringLiteral("Precarga de tabla 5.1");
    if (clase != QLatin1String("FFJF")) {
      r.mensaje = QStringLiteral("Criterio no aplicabe a este establecimiento");
    } else {
      int cuenta = 0;
      // One match among inputs or products is enough. Inputs are matched against materials with a
      // catalogued substance; for products the CAS need not be in the catalogue.
      Filas_En_Lista(insumos, Nombres_Union(base, clave, true), [&](int, const QString&) { ++cuenta; });
      Filas_En_Lista(productos, Nombres_Union(base, clave, false), [&](int, const QString&) { ++cuenta; });
      r.cumple = cuenta > 0;
      if (r.cumple) {
        r.mensaje = core::kCriterioCorrecto;
      } else {
        r.mensaje = QStringLiteral("Se deben de registrar por lo menos 1 fila del total de las precargados");
        r.textoCaja = QStringLiteral(
            "En base a la composición de los insumos y productos, revise que en la Tabla 5.1 se registren "
            "las "
            "sustancias ZOLP o el contenido de éstas cuando aplique.");
      }
    }
    resultados.push_back(r);
  }

  // Quantities against Section I.
  const QString f170 = Materiales_Con_Cantidad_Erronea(materiales, seccionInsumos, true);
  const QString f205 = Materiales_Con_Cantidad_Erronea(materiales, seccionProductos, false);
  // Each capital X in the catalogue text is replaced by the failing names, so the text can use
  // that letter only as their placeholder. With no failing names the altered text is discarded by
  // Resultado.
  resultados.push_back(Resultado(170, f170.isEmpty(), Mensaje_Catalogo(base, 170).replace(u'X', f170),
                                 QStringLiteral("Verificar cantidad de la sustancia ZOLP(insumos)")));
  resultados.push_back(Resultado(205, f205.isEmpty(), Mensaje_Catalogo(base, 205).replace(u'X', f205),
                                 QStringLiteral("Verificar cantidad de la sustancia ZOLP(productos)")));

  // Combustion gases.
  int c171 = 0;
  // Looks only at "SP" materials whose name contains "combusti" or "gases" in any letter case.
  // Such a name must equal, letter case aside, the chemical name of a product in Section I; a
  // match with the product's other name does not count.
  for (const Material51& m : materiales) {
    if (m.categoria != QLatin1String("SP")) continue;
    const QString minusculas = m.nombre.toLower();
    if (!minusculas.contains(QLatin1String("combusti")) && !minusculas.contains(QLatin1String("gases")))
      continue;
    if (!seccionProductos.quimicos.contains(m.nombre.toCaseFolded())) ++c171;
  }
  resultados.push_back(Resultado(171, c171 == 0, Mensaje_Catalogo(base, 171),
                                 QStringLiteral("Verificar registro de sustancias CO2 y/o NO2")));
  return resultados;
}

// Handles the results in the order given, so the boxes come out in evaluation order.
std::vector<ResultadoCriterio51> Registra_Criterios_Tabla51(
    const std::vector<ResultadoCriterio51>& resultados) {
  std::vector<ResultadoCriterio51> cajas;
  for (const ResultadoCriterio51& r : resultados) {
    // The call with an empty value serves as a probe: an empty answer means that the report has no
    // row for the criterion, and the result is passed over before its box is collected. 169 is not
    // probed, so its box appears regardless.
    if (r.criterio != 169 && core::Registra_Resultado_Criterio(r.criterio, QString()).isEmpty()) continue;
    if (!r.textoCaja.isEmpty()) cajas.push_back(r);
    core::Registra_Resultado_Criterio(r.criterio, r.cumple ? QStringLiteral("1") : QStringLiteral("0"));
    core::Actualiza_Mensaje_Criterio(r.criterio, r.mensaje);
  }
  return cajas;
}

}  // namespace zqv::sec5
