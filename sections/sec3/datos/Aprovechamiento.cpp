/*
 * Turns the rows of a water-use grid into CONAGUA and FUENEXT records, and answers yes-or-no
 * questions about a report from what the database holds. Saving builds both row sets in memory
 * first and then replaces the stored ones in a single transaction. The two tables are tied
 * together by the report key plus the row's position in the grid. The criteria read the stored
 * tables, not the grid, so they have to run after the save to judge the new values.
 */
#include "sections/sec3/datos/Aprovechamiento.h"

#include <QHash>
#include <QRegularExpression>

#include "core/Busquedas.h"
#include "core/CatalogoUnidades.h"
#include "core/FormatoTexto.h"
#include "core/LecturaNumeros.h"
#include "core/ValoresCampo.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace zqv::sec3 {

namespace {


}  // namespace

// Only the first ":" separates code from text, so "RIB, OF:a:b" gives {RIB, empty} and {OF,
// "a:b"}.
QList<FuenteExtraccion> Divide_Fuentes(const QString& celda) {
  QList<FuenteExtraccion> fuentes;
  for (const QString& pieza : celda.split(QLatin1Char(','))) {
    const QString p = pieza.trimmed();
    // Empty pieces are dropped, so an empty cell or a trailing comma adds no source.
    if (p.isEmpty()) continue;
    const int dos = p.indexOf(QLatin1Char(':'));
    if (dos < 0)
      fuentes.append({p, {}});
    else
      fuentes.append({p.left(dos).trimmed(), p.mid(dos + 1).trimmed()});
  }
  return fuentes;
}

// The whole cell is compared with each code, case included and untrimmed: "RIB" matches, while
// "RIB,HU" does not, although both codes are listed.
bool Fuente_Requiere_Titulo(const QString& fuentes) {
  static const QStringList kCodigos = {"RIB", "HU", "MA", "AY", "VD", "ES", "PM", "RIO", "LA", "CE", "PO"};
  return kCodigos.contains(fuentes);
}

void Guarda_Aprovechamiento_Base(db::Database& base, const QString& clave,
                                 const std::vector<RenglonAprovechamiento>& renglones) {
  // Each unit of the catalogue is read once, not once a row; so is each region named.
  const core::CatalogoUnidades unidades(base);
  // Keyed by the trimmed cell text; names without a catalogue match are remembered too, so they
  // are not queried again.
  QHash<QString, QVariant> regiones;
  std::vector<QVariantList> aprovechamientos, fuentes;
  aprovechamientos.reserve(renglones.size());
  int numero = 0;
  for (const auto& r : renglones) {
    // Stored as cagu_clve and as fuex_clve_cagu, this number is what links a source to its use.
    ++numero;
    const QString region = r.region.trimmed();
    QVariant regh;  // not set when the cell is empty
    // The key and its visible label are both accepted and stored as the key, without a catalogue
    // query.
    if (region == core::kClaveRegionNoAplica || region == core::kRegionNoAplica) {
      regh = core::kClaveRegionNoAplica;
    } else if (!region.isEmpty()) {
      auto conocida = regiones.constFind(region);
      if (conocida == regiones.constEnd()) {
        auto rs = base.OpenRecordset(
            QStringLiteral("SELECT ctrh_cve FROM CATRGH WHERE ctrh_nomb = ? COLLATE ZQV_NOCASE"), {region},
            db::dbOpenSnapshot);
        // The cell holds a name of the list or what was stored; a stored key the catalogue does
        // not name is shown as it is and written back unchanged rather than dropped.
        conocida = regiones.insert(region, rs.Eof() ? QVariant(region) : QVariant(core::Texto_Campo(rs.Fields(0).Value())));
        rs.Close();
      }
      regh = *conocida;
    }
    // Quantity and unit count only as a pair. "1200" with an empty unit is stored as 0 with unit
    // "8", and that zero makes Criterio104_Pasa fail.
    double cantidad = 0;
    QString unidad = QStringLiteral("8");
    if (!r.cantidad.trimmed().isEmpty() && !r.unidad.trimmed().isEmpty()) {
      cantidad = core::Valor_Numero(r.cantidad, QStringLiteral("Cantidad")).toDouble();
      unidad = unidades.Clave(r.unidad);
    }
    // The values must stay in the order of the column lists passed to Reescribe_Filas below.
    aprovechamientos.push_back({clave, numero, r.titulo.trimmed(), regh, cantidad, unidad});
    for (const auto& f : Divide_Fuentes(r.fuentes))
      fuentes.push_back({clave, numero, f.codigo, f.otro.isEmpty() ? QVariant() : QVariant(f.otro)});
  }
  // Opened only after every lookup and number conversion, so an exception in those steps comes
  // before any stored row is touched.
  db::Transaccion t(base);
  // The sources are deleted before the uses they belong to and written after them.
  core::Reescribe_Filas(base,
                        {{QStringLiteral("CONAGUA"),
                          QStringLiteral("cagu_clve_sis, cagu_clve, cagu_ntas, cagu_regh, cagu_cant, cagu_unid"),
                          QStringLiteral("cagu_clve_sis = ?"), aprovechamientos},
                         {QStringLiteral("FUENEXT"), QStringLiteral("fuex_clve_sis, fuex_clve_cagu, fuex_clve, fuex_otro"),
                          QStringLiteral("fuex_clve_sis = ?"), fuentes}},
                        {clave});
  t.Commit();
}

bool Criterio104_Aplica(db::Database& base, const QString& clave, const QString& actividad) {
  auto rj = base.OpenRecordset(QStringLiteral("SELECT ctca_juris FROM CATCLAMB WHERE ctca_clve = ?"),
                               {actividad}, db::dbOpenSnapshot);
  const QString juris = rj.Eof() ? QString() : core::Texto_Campo(rj.Fields(0).Value());
  rj.Close();
  // An activity missing from the catalogue leaves juris empty and ends here as not applicable.
  if (juris != QLatin1String("F")) return false;
  auto rp = base.OpenRecordset(
      QStringLiteral("SELECT 1 FROM DESCPRO WHERE depro_clve_sis = ? AND depro_ares = 'SI'"), {clave},
      db::dbOpenSnapshot);
  const bool descarga = !rp.Eof();
  rp.Close();
  return descarga;
}

bool Criterio104_Pasa(db::Database& base, const QString& clave) {
  auto rs = base.OpenRecordset(QStringLiteral("SELECT cagu_cant FROM CONAGUA WHERE cagu_clve_sis = ?"), {clave},
                               db::dbOpenSnapshot);
  // `hay` makes a report without rights fail; otherwise the loop would find nothing wrong and pass
  // it.
  bool hay = false, pasa = true;
  for (; !rs.Eof(); rs.MoveNext()) {
    hay = true;
    const QVariant v = rs.Fields(0).Value();
    if (v.isNull() || v.toDouble() == 0) {
      pasa = false;
      break;
    }
  }
  rs.Close();
  return hay && pasa;
}

// A report without rights passes here, unlike in Criterio104_Pasa.
bool Criterio110_Pasa(db::Database& base, const QString& clave) {
  auto rs = base.OpenRecordset(
      QStringLiteral("SELECT c.cagu_ntas, (SELECT COUNT(*) FROM FUENEXT f WHERE f.fuex_clve_sis = c.cagu_clve_sis "
                     "AND f.fuex_clve_cagu = c.cagu_clve), (SELECT f.fuex_clve FROM FUENEXT f WHERE "
                     "f.fuex_clve_sis = c.cagu_clve_sis AND f.fuex_clve_cagu = c.cagu_clve) FROM CONAGUA c "
                     "WHERE c.cagu_clve_sis = ?"),
      {clave}, db::dbOpenSnapshot);
  bool pasa = true;
  for (; !rs.Eof(); rs.MoveNext()) {
    // The code column is meaningful only when the count is exactly 1; rights with no source or
    // several are not judged.
    if (rs.Fields(1).Value().toInt() != 1) continue;
    const QString codigo = core::Texto_Campo(rs.Fields(2).Value());
    const QString titulo = core::Texto_Campo(rs.Fields(0).Value());
    // With source "ST", the title "1234" fails and "12345" passes; only the length is tested.
    if ((codigo.contains(QLatin1String("ST")) || codigo.contains(QLatin1String("FS"))) && titulo.size() < 5)
      pasa = false;
  }
  rs.Close();
  return pasa;
}

// One row in either group is enough, so the query looks only for existence.
bool Cuestionario_Pide_Agua(db::Database& base, const QString& clave) {
  auto rs = base.OpenRecordset(
      QStringLiteral("SELECT 1 FROM CUEZQV WHERE cue_clve_sis = ? AND cue_clve_grp IN ('001', '003')"), {clave},
      db::dbOpenSnapshot);
  const bool hay = !rs.Eof();
  rs.Close();
  return hay;
}

}  // namespace zqv::sec3
