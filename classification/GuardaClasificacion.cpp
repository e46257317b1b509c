/*
 * Builds the classification row from the questionnaire's answers and stores it with everything
 * that depends on it. Construye_Fila makes an ordered list of columns, Secciones picks the section
 * tokens out of that list, and Grupos_Criterios maps the tokens to criteria groups.
 * Guarda_Clasificacion takes the finished row, finds the report's key, and does its writes between
 * the opening of the transaction and its commit. The row is therefore the single source for both
 * the INSERT and the criteria that get created.
 */
#include "classification/GuardaClasificacion.h"

#include "classification/DepuracionSecciones.h"
#include "classification/ReglasCuestionario.h"
#include "core/ImagenesDiagrama.h"
#include "platform/db/Recordset.h"

namespace zqv::clasificacion {

namespace {

// The letter for a yes. An answer of "N" and an empty one are treated alike by Construye_Fila:
// neither writes columns.
const QString kS = QStringLiteral("S");

// Answer 6 is tested before 7, and with neither given the note is empty, though its column is
// still written.
QString Nota_No_Indica(const ReglasCuestionario& r) {
  if (r.Opcion(6))
    return QStringLiteral("Comuniquese a su Delegación correspondiente de KAMBIROT, para ") +
           QStringLiteral("determinar si su categoría es como grande generador.");
  if (r.Opcion(7))
    return QStringLiteral("Comuniquese a su Delegación correspondiente de KAMBIROT, ya que ") +
           QStringLiteral("no se identifica la obligación de presentar la ZQV.");
  return QString();
}

}  // namespace

// Gives the first column whose name matches in any letter case. An absent column yields an invalid
// QVariant; use Tiene to tell that from a column that holds an empty value.
QVariant FilaClasificacion::Valor(const QString& columna) const {
  for (const auto& [c, v] : columnas)
    if (c.compare(columna, Qt::CaseInsensitive) == 0) return v;
  return {};
}

bool FilaClasificacion::Tiene(const QString& columna) const {
  for (const auto& par : columnas)
    if (par.first.compare(columna, Qt::CaseInsensitive) == 0) return true;
  return false;
}

// Tokens are recognised by column name, not by value: names ending in "seccarep" in any case, plus
// mcla_Aterceros_RmeRsu, which holds "sec412" without that ending. Flag columns holding "S" are
// skipped this way.
QStringList FilaClasificacion::Secciones() const {
  QStringList s;
  for (const auto& [c, v] : columnas) {
    const QString valor = v.toString();
    if (c.endsWith(QLatin1String("seccarep"), Qt::CaseInsensitive) ||
        c.compare(QLatin1String("mcla_Aterceros_RmeRsu"), Qt::CaseInsensitive) == 0)
      s << valor;
  }
  return s;
}

// For decisive option 0 with strFfjfAr "S", the other answers "N" and no noise section, the tokens
// come out as sec12, sec3, sec5, secreg. Grupos_Criterios then gives secreg, sec12, sec3, sec5.
FilaClasificacion Construye_Fila(const ReglasCuestionario& r, int opcionDecisiva, int claveSector,
                                 const QString& nra, bool ruido) {
  FilaClasificacion f;
  auto& c = f.columnas;
  // Writes the flag and its section token as a pair or not at all, so a token never appears
  // without its "S".
  auto par = [&c](const QString& bandera, const char* columna, const char* columnaSeccion,
                  const char* seccion) {
    if (bandera != kS) return;
    c.emplace_back(QString::fromLatin1(columna), bandera);
    c.emplace_back(QString::fromLatin1(columnaSeccion), QString::fromLatin1(seccion));
  };
  c.emplace_back(QStringLiteral("csec_cve_sector"), claveSector);
  c.emplace_back(QStringLiteral("mcla_nra"), nra.trimmed());
  switch (opcionDecisiva) {
    case 0:
      c.emplace_back(QStringLiteral("mcla_sector_seccarep"), QStringLiteral("sec12"));
      c.emplace_back(QStringLiteral("clas_cuest_clave"), r.strCveClasif);
      par(r.strFfjfAr, "mcla_dentro_ar", "mcla_dentro_ar_seccarep", "sec3");
      par(r.strFfjfRp, "mcla_Dentro_RmeRsu", "mcla_Dentro_RmeRsu_SeccArep", "sec411");
      par(r.strFfjfRp10, "mcla_Dentro_Rp10T", "mcla_Dentro_Rp10T_SeccArep", "sec421422");
      break;
    case 2:
      c.emplace_back(QStringLiteral("mcla_sector_seccarep"), QStringLiteral("sec411412"));
      c.emplace_back(QStringLiteral("clas_cuest_clave"), r.strCveClasif);
      c.emplace_back(QStringLiteral("mcla_rmeomsu"), kS);
      par(r.strMrpAr, "mcla_rmeomsu_Ar", "mcla_rmeomsu_Ar_SeccArep", "sec3");
      par(r.strMrpRp10, "mcla_rmeomsu_Rp10T", "mcla_rmeomsu_Rp10T_SeccArep", "sec421");
      break;
    case 10:
      c.emplace_back(QStringLiteral("mcla_sector_seccarep"), QStringLiteral("sec421422"));
      c.emplace_back(QStringLiteral("clas_cuest_clave"), r.strCveClasif);
      c.emplace_back(QStringLiteral("mcla_MPG_Rp"), kS);
      par(r.strGgrpAr, "mcla_MPG_Dar", "mcla_MPG_Dar_SeccArep", "sec3");
      par(r.strGgrpRp, "mcla_MPG_RmeRsu", "mcla_MPG_RmeRsu_SeccArep", "sec411");
      break;
    default:  // 12: less than 10 tonnes, no category of its own
      c.emplace_back(QStringLiteral("clas_cuest_clave"), r.strCveClasif);
      c.emplace_back(QStringLiteral("mcla_noindica"), kS);
      par(r.strNiRp, "mcla_noindica_rp", "mcla_noindica_seccarep", "sec421422");
      c.emplace_back(QStringLiteral("mcla_noindica_nota"), Nota_No_Indica(r));
      break;
  }
  // Section V and the registration data are written for all categories, so their two criteria
  // groups are called for by each row built here.
  c.emplace_back(QStringLiteral("mcla_ReportaS5_seccarep"), QStringLiteral("sec5"));
  if (ruido && opcionDecisiva != 12)
    c.emplace_back(QStringLiteral("mcla_ReportaS6_SeccArep"), QStringLiteral("sec6"));
  c.emplace_back(QStringLiteral("mcla_datosgral_seccarep"), QStringLiteral("secreg"));
  // Option 2 needs no such column, because its sector token "sec411412" is already written above.
  if ((opcionDecisiva == 0 && r.strFfjfRt == kS) || (opcionDecisiva == 10 && r.strGgrpRt == kS))
    c.emplace_back(QStringLiteral("mcla_Aterceros_RmeRsu"), QStringLiteral("sec412"));
  return f;
}

// The tests run in a fixed order, so the order of the row's columns does not matter. "sec421" and
// "sec421422" both lead to "sec4142", which is added once; sec411, sec412 and sec6 call for no
// group.
QStringList Grupos_Criterios(const FilaClasificacion& fila) {
  const QStringList s = fila.Secciones();
  QStringList grupos;
  for (const char* g : {"secreg", "sec12", "sec3"})
    if (s.contains(QLatin1String(g))) grupos << QString::fromLatin1(g);
  if (s.contains(QLatin1String("sec421")) || s.contains(QLatin1String("sec421422")))
    grupos << QStringLiteral("sec4142");
  if (s.contains(QLatin1String("sec5"))) grupos << QStringLiteral("sec5");
  return grupos;
}

QString Guarda_Clasificacion(db::Database& base, const DatosGuardado& d) {
  const QString anio = QString::number(d.anio);
  QString clave;
  {
    // If several headers share the NRA and year, the one with the lowest rowid is used. The inner
    // block ends the recordset's life before the transaction opens.
    auto rs = base.OpenRecordset(
        QStringLiteral(
            "SELECT ctcd_clve_sis FROM CTTRACED WHERE ctcd_nra = ? AND ctcd_anio = ? ORDER BY rowid"),
        {d.nra.trimmed(), anio}, db::dbOpenSnapshot);
    if (rs.Eof()) throw db::ErrorBD::DeNumero(3021);
    clave = rs[QStringLiteral("ctcd_clve_sis")].toString();
    rs.Close();
  }
  // Declared outside the transaction's block because the names are needed after it closes.
  QStringList imagenes;
  {
    db::Transaccion transaccion(base);
    // One classification per report: a report saved again keeps only its newest answers.
    base.Execute(QStringLiteral("DELETE FROM MOVSCLASIFICA WHERE ctcd_clve_sis = ?"), {clave},
                 db::dbFailOnError);
    QStringList columnas{QStringLiteral("mcla_clas_clave"), QStringLiteral("ctcd_clve_sis")};
    QVariantList valores{1, clave};
    for (const auto& [c, v] : d.fila.columnas) {
      columnas << c;
      valores << v;
    }
    QStringList marcas;
    // One mark per column keeps the placeholders in step with valores; three columns give "?,?,?".
    // Column names go into the SQL text itself, so they must come from the constants in
    // Construye_Fila.
    for (int i = 0; i < columnas.size(); ++i) marcas << QStringLiteral("?");
    base.Execute(QStringLiteral("INSERT INTO MOVSCLASIFICA (%1) VALUES (%2)")
                     .arg(columnas.join(QLatin1Char(',')), marcas.join(QLatin1Char(','))),
                 valores, db::dbFailOnError);

    if (d.actualizaActividad)
      base.Execute(QStringLiteral("UPDATE ESTABLE SET esta_ca = ? WHERE esta_nra = ? AND esta_anio = ?"),
                   {d.claseActividad.trimmed(), d.nra, anio}, db::dbFailOnError);

    // Rows the report already has keep the outcome the sections recorded in them.
    auto inserta = base.Prepare(QStringLiteral(
        "INSERT INTO CRITREPORT (ctre_clve_sis, crte_id_crit, ctre_ok) "
        "SELECT ?, rpcr_id_crit, '0' FROM REPERRTAB WHERE rpcr_sec_clve = ? AND NOT EXISTS "
        "(SELECT 1 FROM CRITREPORT WHERE ctre_clve_sis = ? AND crte_id_crit = REPERRTAB.rpcr_id_crit) "
        "ORDER BY rpcr_sec_clve, rpcr_id_crit"));
    // The key is bound twice: first as the value to insert, then in the NOT EXISTS test. Saving
    // the same classification again thus inserts no second row for a criterion.
    for (const QString& grupo : Grupos_Criterios(d.fila)) inserta.Execute({clave, grupo, clave});

    // Without a key there is no report to purge, so the deletes are skipped.
    if (!clave.isEmpty())
      imagenes = Elimina_secciones(base, clave, d.seccionesAplicables, d.seccionesObligadas);
    transaccion.Commit();
  }
  core::Elimina_Imagenes_Sin_Uso(base, imagenes);
  return clave;
}

}  // namespace zqv::clasificacion
