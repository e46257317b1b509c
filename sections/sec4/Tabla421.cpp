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

QString Clave_Repetido_421(const CeldasResiduo& c) {
  return core::Clave_Celdas({c[2], c[3], c[16]}, Qt::CaseInsensitive);
}
namespace {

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
  for (; !rs.Eof(); rs.MoveNext()) {
    if (Campo(rs, "gmrp_id_rp").isEmpty()) continue;
    CeldasResiduo c;
    c[1] = Campo(rs, "gmrp_clve");
    c[2] = QStringLiteral("[Nombre: ") + Campo(rs, "gmrp_nrg_nomb") + QStringLiteral("][Número: ") +
           Campo(rs, "gmrp_nrg_num") + QLatin1Char(']');
    if (const auto texto =
            Texto_Residuo(Campo(rs, "gmrp_id_rp"), Campo(rs, "gmrp_otro_cvre"), Fila_Catalogo_Residuo(rs)))
      c[3] = *texto;
    for (int i = 0; i < 9; ++i) c[size_t(4 + i)] = Campo(rs, kColumnasMarca[size_t(i)]);
    c[13] = Campo(rs, "gmrp_mezc");
    QString cantidad = Campo(rs, "gmrp_cagc");
    const QString unidad = Campo(rs, "gmrp_cagu");
    QString abreviatura = unidades.Abreviatura(unidad);
    if (unidad != QLatin1String("2") && unidad != QLatin1String("3")) {
      // Older reports hold other mass units: the table shows them in tonnes, and the next save
      // stores them so.
      if (cantidad.isEmpty()) {
        abreviatura.clear();
      } else {
        cantidad = core::Texto_Numero(core::Convierte_A_Unidad_Base(core::Val_Guardado(cantidad), unidad));
        abreviatura = unidades.Abreviatura(QStringLiteral("3"));
      }
    }
    c[14] = cantidad;
    c[15] = abreviatura;
    c[16] = Campo(rs, "gmrp_areas");
    c[17] = Campo(rs, "gmrp_mm");
    c[18] = Campo(rs, "gmrp_pm");
    c[19] = Campo(rs, "gmrp_naut");
    residuos << c;
  }
  rs.Close();
  return residuos;
}

bool Residuo_Generado_Guardado(db::Database& base, const QString& reporte, int numero) {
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
  qsizetype renglon = -1;
  try {
    // All rows or none: a failing row must not leave the table half written.
    db::Transaccion transaccion(base);
    const core::CatalogoUnidades unidades(base);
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
      const QString unidad = v.cantidad ? unidades.Clave(v.abreviaturaUnidad) : QString();
      valores << (v.cantidad ? QVariant(*v.cantidad) : QVariant()) << Nulo_Si_Vacio(unidad)
              << Nulo_Si_Vacio(v.areas) << Nulo_Si_Vacio(v.modalidades) << Nulo_Si_Vacio(v.plan)
              << Nulo_Si_Vacio(v.autorizacion);
      valores << reporte << r.numero;
      if (update.Execute(valores) == 0) insert.Execute(valores);
    }
    transaccion.Commit();
    return std::nullopt;
  } catch (const db::ErrorArchivoBD&) {
    // No fault of a row: the caller tells the user what happened to the file.
    throw;
  } catch (const std::exception& e) {
    return FallaGuardado{renglon < renglones.size() ? renglon : -1, core::Numero_Error(e),
                         core::Descripcion_Error(e)};
  }
}

}  // namespace zqv::sec4
