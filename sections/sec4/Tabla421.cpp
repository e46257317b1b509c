/*
 * Moves the rows of GEMAREPE between the database and the grid's array of cells, keyed by the
 * report and the waste number. Reading joins each waste to its CATRP row and composes the cell
 * texts; saving has Valores_Renglon take those texts apart and writes one list of values per row.
 * Both directions use the same ordered list of mark columns and the unit catalogue. Saving and
 * deleting each run in a transaction of their own that takes effect only at its Commit.
 */
#include "sections/sec4/Tabla421.h"

#include "core/Busquedas.h"
#include "core/CatalogoUnidades.h"
#include "core/ConversionUnidades.h"
#include "core/ErrorSistema.h"
#include "core/FormatoTexto.h"
#include "core/LecturaNumeros.h"
#include "core/RenglonesRepetidos.h"
#include "core/ValoresCampo.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "sections/sec4/ResiduosTexto.h"

namespace zqv::sec4 {

// The key is built from the texts as displayed. Column 3 carries the description as well as the
// code, so two wastes under the same "other" code with different own texts do not count as
// repeated.
QString Clave_Repetido_421(const CeldasResiduo& c) {
  return core::Clave_Celdas({c[2], c[3], c[16]}, Qt::CaseInsensitive);
}
namespace {

// The order is binding: entry i is grid column 4 + i when reading and marcas[i] when saving, and
// it fixes the place of each mark in both SQL statements. Reordering the list alone would move
// marks to other hazards.
const std::array<const char*, 9> kColumnasMarca = {"gmrp_corr", "gmrp_reac", "gmrp_expl",
                                                   "gmrp_toxi", "gmrp_te",   "gmrp_th",
                                                   "gmrp_tt",   "gmrp_infl", "gmrp_biol"};

}  // namespace

using core::Campo;
using core::Nulo_Si_Vacio;

bool Faltan_Modalidades_Actuales(db::Database& base) {
  db::Recordset rs = base.OpenRecordset(
      QStringLiteral("SELECT 1 FROM CATPMANRP WHERE ctmd_clve = 'TF9'"), db::dbOpenSnapshot);
  const bool falta = rs.Eof();
  rs.Close();
  return falta;
}

void Limpia_Marcas_Anios(db::Database& base, const QString& reporte) {
  base.Execute(QStringLiteral("UPDATE ANIOGEN SET agen_clve = NULL WHERE agen_clve_sis = ?"), {reporte},
               db::dbFailOnError);
}

QList<CeldasResiduo> Lee_Residuos_Generados(db::Database& base, const QString& reporte) {
  const core::CatalogoUnidades unidades(base);
  QList<CeldasResiduo> residuos;
  db::Recordset rs = base.OpenRecordset(
      QStringLiteral("SELECT GEMAREPE.*, ctrp_cat, ctrp_desc_rp, ctrp_tipo_res, ctrp_cate, ctrp_tipo "
                     "FROM GEMAREPE INNER JOIN CATRP ON gmrp_id_rp = ctrp_id_rp "
                     "WHERE gmrp_clve_sis = ? ORDER BY gmrp_clve"),
      {reporte}, db::dbOpenSnapshot);
  // With no rows there is nothing to place, so the column positions below are not looked up.
  if (rs.Eof()) return residuos;
  // Each column is found once for all the rows: looking every value up by its name cost more
  // than the rest of a row's reading.
  const int columnas = rs.Fields().Count();
  // Gives the index of the first column with that name, ignoring case. The indexes stay valid for
  // the whole loop because they depend on the query and not on the current row.
  const auto posicion = [&](const char* nombre) {
    const QLatin1String buscado(nombre);
    for (int i = 0; i < columnas; ++i)
      if (rs.Fields(i).Name().compare(buscado, Qt::CaseInsensitive) == 0) return i;
    // Raises the same error a look-up by name does.
    rs.Fields(QString(buscado));
    return -1;
  };
  const int clave = posicion("gmrp_clve"), nombre = posicion("gmrp_nrg_nomb"), numero = posicion("gmrp_nrg_num"),
            codigo = posicion("gmrp_id_rp"), otro = posicion("gmrp_otro_cvre"), mezcla = posicion("gmrp_mezc"),
            cantidadGuardada = posicion("gmrp_cagc"), unidadGuardada = posicion("gmrp_cagu"),
            areas = posicion("gmrp_areas"), modalidades = posicion("gmrp_mm"), plan = posicion("gmrp_pm"),
            autorizacion = posicion("gmrp_naut"), cat = posicion("ctrp_cat"), descripcion = posicion("ctrp_desc_rp"),
            tipoResiduo = posicion("ctrp_tipo_res"), categoria = posicion("ctrp_cate"), tipo = posicion("ctrp_tipo");
  std::array<int, 9> marcas{};
  for (size_t i = 0; i < marcas.size(); ++i) marcas[i] = posicion(kColumnasMarca[i]);
  // Reads from whichever row the recordset stands on, since it holds the recordset by reference.
  const auto texto = [&](int i) { return core::Texto_Campo(rs.Fields(i).Value()); };
  for (; !rs.Eof(); rs.MoveNext()) {
    const QString idResiduo = texto(codigo);
    if (idResiduo.isEmpty()) continue;
    CeldasResiduo c;
    c[1] = texto(clave);
    // Both labels are written even when a value is empty, so a waste without a generator reads
    // "[Nombre: ][Número: ]".
    c[2] = QStringLiteral("[Nombre: ") + texto(nombre) + QStringLiteral("][Número: ") + texto(numero) +
           QLatin1Char(']');
    if (const auto textoResiduo =
            Texto_Residuo(idResiduo, texto(otro),
                          {rs.Fields(cat).Value(), texto(descripcion), texto(tipoResiduo), texto(categoria), texto(tipo)}))
      c[3] = *textoResiduo;
    // Index 0 fills column 4 and index 8 fills column 12.
    for (size_t i = 0; i < marcas.size(); ++i) c[4 + i] = texto(marcas[i]);
    c[13] = texto(mezcla);
    QString cantidad = texto(cantidadGuardada);
    const QString unidad = texto(unidadGuardada);
    QString abreviatura = unidades.Abreviatura(unidad);
    if (unidad != QLatin1String("2") && unidad != QLatin1String("3")) {
      // Older reports hold other mass units: the table shows them in tonnes, and the next save
      // stores them so.
      if (cantidad.isEmpty()) {
        // A unit alone would say nothing, so it goes together with the missing quantity.
        abreviatura.clear();
      } else {
        // The conversion needs the key the row was stored with; only the cells change here, and
        // the table keeps its old quantity and unit until a save.
        cantidad = core::Texto_Numero(core::Convierte_A_Unidad_Base(core::Val_Guardado(cantidad), unidad));
        abreviatura = unidades.Abreviatura(QStringLiteral("3"));
      }
    }
    c[14] = cantidad;
    c[15] = abreviatura;
    c[16] = texto(areas);
    c[17] = texto(modalidades);
    c[18] = texto(plan);
    c[19] = texto(autorizacion);
    residuos << c;
  }
  rs.Close();
  return residuos;
}

bool Residuo_Generado_Guardado(db::Database& base, const QString& reporte, int numero) {
  // Numbers below 1 are answered without a query.
  if (numero < 1) return false;
  db::Recordset rs = base.OpenRecordset(
      QStringLiteral("SELECT gmrp_clve FROM GEMAREPE WHERE gmrp_clve_sis = ? AND gmrp_clve = ?"),
      {reporte, numero}, db::dbOpenSnapshot);
  const bool guardado = !rs.Eof();
  rs.Close();
  return guardado;
}

void Elimina_Residuo_Generado(db::Database& base, const QString& reporte, int numero) {
  // The waste and everything hanging on it go together or not at all.
  db::Transaccion transaccion(base);
  // Transfers and yearly quantities are found by the waste's number, so any left behind would show
  // up under a new waste that took the same number.
  base.Execute(QStringLiteral("DELETE FROM TRANREPE WHERE trrp_clve_sis = ? AND trrp_clve_gmrp = ?"),
               {reporte, numero}, db::dbFailOnError);
  base.Execute(QStringLiteral("DELETE FROM ANIOGEN WHERE agen_clve_sis = ? AND agen_clve_gmrp = ?"),
               {reporte, numero}, db::dbFailOnError);
  base.Execute(QStringLiteral("DELETE FROM GEMAREPE WHERE gmrp_clve_sis = ? AND gmrp_clve = ?"),
               {reporte, numero}, db::dbFailOnError);
  transaccion.Commit();
}

std::optional<FallaGuardado> Guarda_Residuos_Generados(db::Database& base, const QString& reporte,
                                                       const QList<RenglonGenerado>& renglones) {
  // Declared outside the try so that the handler can read it. It stays -1 while the statements are
  // being prepared.
  qsizetype renglon = -1;
  try {
    // All rows or none: a failing row must not leave the table half written.
    db::Transaccion transaccion(base);
    const core::CatalogoUnidades unidades(base);
    // The update and the insert take the same 22 values in the same order: 4 texts, 9 marks, 7
    // further columns and the 2 keys. The keys come last because the update needs them in its
    // WHERE.
    QString actualiza = QStringLiteral(
        "UPDATE GEMAREPE SET gmrp_nrg_nomb = ?, gmrp_nrg_num = ?, gmrp_id_rp = ?, gmrp_otro_cvre = ?, ");
    QString columnas = QStringLiteral("gmrp_nrg_nomb, gmrp_nrg_num, gmrp_id_rp, gmrp_otro_cvre, ");
    for (const char* marca : kColumnasMarca) {
      actualiza += QLatin1String(marca) + QStringLiteral(" = ?, ");
      columnas += QLatin1String(marca) + QStringLiteral(", ");
    }
    actualiza += QStringLiteral(
        "gmrp_mezc = ?, gmrp_cagc = ?, gmrp_cagu = ?, gmrp_areas = ?, gmrp_mm = ?, gmrp_pm = ?, "
        "gmrp_naut = ? WHERE gmrp_clve_sis = ? AND gmrp_clve = ?");
    columnas += QStringLiteral(
        "gmrp_mezc, gmrp_cagc, gmrp_cagu, gmrp_areas, gmrp_mm, gmrp_pm, gmrp_naut, "
        "gmrp_clve_sis, gmrp_clve");
    db::Statement update = base.Prepare(actualiza);
    // 21 repeated placeholders plus the closing one make the 22. A new column must be added to
    // both statements, to this count and to the value list.
    db::Statement insert =
        base.Prepare(QStringLiteral("INSERT INTO GEMAREPE (") + columnas + QStringLiteral(") VALUES (") +
                     QString(QStringLiteral("?, ")).repeated(21) + QStringLiteral("?)"));
    for (renglon = 0; renglon < renglones.size(); ++renglon) {
      const RenglonGenerado& r = renglones[renglon];
      const ValoresResiduo v = Valores_Renglon(r.celdas);
      QVariantList valores{Nulo_Si_Vacio(v.nombre), Nulo_Si_Vacio(v.numero), Nulo_Si_Vacio(v.codigo),
                           Nulo_Si_Vacio(v.otro)};
      // An emptied cell empties its column: the reload must show what the user left.
      for (bool marca : v.marcas) valores << (marca ? QVariant(QStringLiteral("X")) : QVariant());
      valores << (v.mezcla ? QVariant(QStringLiteral("M")) : QVariant());
      // The unit is looked up only when there is a quantity; otherwise both columns become Null.
      const QString unidad = v.cantidad ? unidades.Clave(v.abreviaturaUnidad) : QString();
      valores << (v.cantidad ? QVariant(*v.cantidad) : QVariant()) << Nulo_Si_Vacio(unidad)
              << Nulo_Si_Vacio(v.areas) << Nulo_Si_Vacio(v.modalidades) << Nulo_Si_Vacio(v.plan)
              << Nulo_Si_Vacio(v.autorizacion);
      valores << reporte << r.numero;
      // When the update touches no row, the number is not stored yet and the same list goes to the
      // insert. If a number comes twice in the rows given, the later row overwrites the earlier
      // one.
      if (update.Execute(valores) == 0) insert.Execute(valores);
    }
    transaccion.Commit();
    return std::nullopt;
  } catch (const db::ErrorArchivoBD&) {
    // No fault of a row: the caller tells the user what happened to the file.
    throw;
  } catch (const std::exception& e) {
    // After the loop the index equals the row count, so a failing Commit on 3 rows arrives here
    // with 3 and is reported as -1, since no single row caused it.
    return FallaGuardado{renglon < renglones.size() ? renglon : -1, core::Numero_Error(e),
                         core::Descripcion_Error(e)};
  }
}

}  // namespace zqv::sec4
