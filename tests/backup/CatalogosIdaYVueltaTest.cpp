// Every code the program's lists offer on the shipped database, stored in the column the list
// fills, backed up and restored into another shipped database, comes back as it was: the
// restore's corrections of older backups and its clean-ups meet no code a list offers today.
#include <gtest/gtest.h>

#include <QFile>

#include "backup/EncabezadoRespaldo.h"
#include "backup/EscritorRespaldo.h"
#include "backup/ListaRespaldo.h"
#include "backup/RecuperaRespaldo.h"
#include "core/Globales.h"
#include "platform/db/Recordset.h"
#include "tests/backup/RespaldoPrueba.h"
#include "tests/support/CarpetaAplicacionTemporal.h"

namespace zqv::backup {
namespace {

using pruebas::Golden;
using pruebas::kAnio;
using pruebas::kClave;
using pruebas::kNra;

// A list of the program and the column it fills: `codigos` reads what the list offers, the way
// its form reads it; `inserta` stores one row per code as the form does (its values: the report's key, or
// its NRA where the table is kept by NRA and year; then the code; then the row's number).
struct Lista {
  const char* tabla;
  const char* columna;
  const char* codigos;
  const char* inserta;
};

const Lista kListas[] = {
    // 1.2 inputs: the physical state (a17 corrects older states) and the chemical name, where the
    // printed report asks for "NA" or "ND", which a17 must not take for a state.
    {"MATPRI", "mapri_fis", "SELECT ctef_clave FROM CATEFS",
     "INSERT INTO MATPRI (mapri_clve_sis, mapri_fis, mapri_clve, mapri_tipo, mapri_ncom, mapri_nqui, mapri_cant, "
     "mapri_unid) VALUES (?, ?, 'I' || ?, 'PT', 'Insumo', 'ND', 1, '2')"},
    {"MATPRI", "mapri_nqui", "SELECT 'NA' UNION ALL SELECT 'ND'",
     "INSERT INTO MATPRI (mapri_clve_sis, mapri_nqui, mapri_clve, mapri_tipo, mapri_ncom, mapri_fis, mapri_cant, "
     "mapri_unid) VALUES (?, ?, 'Q' || ?, 'SS', 'Insumo', 'S', 1, '2')"},
    // Storage forms of tables 1.2 and 1.3, every physical state's list (a19 and a35 correct
    // older storage codes).
    {"FORALMIN", "fain_falm",
     "SELECT ctmac_clave FROM CATALMGA UNION SELECT ctal_clve FROM CATALMLI UNION SELECT ctas_clve FROM CATALMSO "
     "UNION SELECT ctae_clve FROM CATALMEN UNION SELECT 'OF'",
     "INSERT INTO FORALMIN (fain_clve_sis, fain_falm, fain_clve, fain_clve_mapri, fain_clve_tipo) "
     "VALUES (?, ?, ?, 'I1', 'PT')"},
    {"ALMAPROD", "almp_clve",
     "SELECT ctmac_clave FROM CATALMGA UNION SELECT ctal_clve FROM CATALMLI UNION SELECT ctas_clve FROM CATALMSO "
     "UNION SELECT ctae_clve FROM CATALMEN UNION SELECT 'OF'",
     "INSERT INTO ALMAPROD (almp_clve_sis, almp_clve, almp_clve_prod) VALUES (?, ?, ?)"},
    // 1.4.1 fuels and the areas of 1.4.1 and 1.4.2 (a45; the clean-up of areas).
    {"CONENER", "coen_tsum", "SELECT ctce_id FROM CATENEREL WHERE ctce_te = 'CF' AND ctce_id NOT IN ('EE')",
     "INSERT INTO CONENER (coen_clve_sis, coen_tsum, coen_clve, coen_arco, coen_cant, coen_unid) "
     "VALUES (?, ?, 'F' || ?, 'PP', 1, '3')"},
    {"CONENER", "coen_arco", "SELECT 'PP' UNION ALL SELECT 'SA' UNION ALL SELECT 'AE'",
     "INSERT INTO CONENER (coen_clve_sis, coen_arco, coen_clve, coen_tsum, coen_cant, coen_unid) "
     "VALUES (?, ?, 'A' || ?, 'DI', 1, '3')"},
    // 2.1.1 equipment, burners and fuels (a20, a44).
    {"PROCOM", "prco_nomb", "SELECT cteg_clve FROM CATEQGEN",
     "INSERT INTO PROCOM (prco_clve_sis, prco_nomb, prco_ptem, prco_tque) VALUES (?, ?, ?, '331')"},
    {"PROCOM", "prco_tque", "SELECT cttq_clve FROM CATTIQUE",
     "INSERT INTO PROCOM (prco_clve_sis, prco_tque, prco_ptem, prco_nomb) VALUES (?, ?, 1000 + ?, '028')"},
    {"CONSCOMB", "comb_tecom", "SELECT ctce_id FROM CATENEREL WHERE ctce_te = 'CF'",
     "INSERT INTO CONSCOMB (comb_clve_sis, comb_tecom, comb_ptem, comb_conc, comb_conu) VALUES (?, ?, ?, 1, '3')"},
    // 3.1 sources (a3), 3.2.1 destinations (a4, and the clean-up of the discharge's kind), 3.2.3
    // parameters (a23).
    {"FUENEXT", "fuex_clve", "SELECT ctfuex_clve FROM CATFUENEX",
     "INSERT INTO FUENEXT (fuex_clve_sis, fuex_clve, fuex_clve_cagu) VALUES (?, ?, 1 + 0 * ?)"},
    {"DESAGRE", "dagr_dest", "SELECT ctda_clve FROM CATDEST WHERE ctda_emitrans = 'T'",
     "INSERT INTO DESAGRE (dagr_clve_sis, dagr_dest, dagr_des, dagr_tipo, dagr_rehi, dagr_volu, dagr_cant, "
     "dagr_unid) VALUES (?, ?, ?, 'T', 'NA', 1000, 1, '8')"},
    {"EMIDESAGUA", "emag_para", "SELECT ctca_id FROM CATCONAG",
     "INSERT INTO EMIDESAGUA (emag_clve_sis, emag_para, emag_des, emag_conc) VALUES (?, ?, 1 + 0 * ?, '1')"},
    // Section IV: the waste keys (a25, a26) and the modalities of table 4.3 (a27).
    {"GEMAREPE", "gmrp_id_rp", "SELECT ctrp_id_rp FROM CATRP",
     "INSERT INTO GEMAREPE (gmrp_clve_sis, gmrp_id_rp, gmrp_clve, gmrp_nom) VALUES (?, ?, ?, 'Residuo')"},
    {"GENALREP", "garp_id_rp", "SELECT ctrp_id_rp FROM CATRP",
     "INSERT INTO GENALREP (garp_clve_sis, garp_id_rp, garp_clve, garp_nalm, garp_nom, garp_cant, garp_unid) "
     "VALUES (?, ?, ?, 1, 'Residuo', 1, '2')"},
    {"MANRP", "manr_empr_moma",
     "SELECT ctmm_clve FROM CATTMOMA WHERE ctmm_clve IN ('REU', 'COP', 'REC', 'TRA', 'INC', 'DIF')",
     "INSERT INTO MANRP (manr_clve_sis, manr_empr_moma, manr_clve, manr_cant, manr_unid) VALUES (?, ?, ?, 1, '2')"},
    // Section V: the substances by CAS number or key (a28, and the substances the replay drops).
    {"IDENSUST", "idsu_cas", "SELECT ctsu_cas FROM CATSUS",
     "INSERT INTO IDENSUST (idsu_clve_sis, idsu_clve_insu, idsu_clve_tima, idsu_cas, idsu_cant, idsu_unid) "
     "VALUES (?, 1, 'A', ?, 1, '2' || substr(?, 1, 0))"},
    {"EMITRANS", "emtr_cas", "SELECT ctsu_cas FROM CATSUS",
     "INSERT INTO EMITRANS (emtr_clve_sis, emtr_cas, emtr_clve, emtr_tipo, emtr_cant, emtr_unid) "
     "VALUES (?, ?, ?, 'A', 1, '2')"},
    {"ECACCI", "eacc_cas", "SELECT ctsu_cas FROM CATSUS",
     "INSERT INTO ECACCI (eacc_clve_sis, eacc_cas, eacc_clve, eacc_tipo, eacc_emic, eacc_emiu) "
     "VALUES (?, ?, ?, 'A', 1, '2')"},
    {"PREVSUST", "prev_cas", "SELECT ctsu_cas FROM CATSUS",
     "INSERT INTO PREVSUST (prev_clve_sis, prev_cas, prev_clve_apcc) VALUES (?, ?, 1 + 0 * ?)"},
    {"DIFINSUS", "difi_cas", "SELECT ctsu_cas FROM CATSUS",
     "INSERT INTO DIFINSUS (difi_clve_sis, difi_clve_disu, difi_tipo_disu, difi_cas, difi_cant, difi_unid) "
     "VALUES (?, 1, 'A', ?, 1, '2' || substr(?, 1, 0))"},
    {"TRADISUS", "tdis_cas", "SELECT ctsu_cas FROM CATSUS",
     "INSERT INTO TRADISUS (tdis_clve_sis, tdis_cas, tdis_clve, tdis_cont, tdis_cant, tdis_unid) "
     "VALUES (?, ?, ?, 'A', 1, '2')"},
    // Registration: the telephone, fax and e-mail kinds the contacts window offers (the clean-up
    // of kinds).
    {"TELEFONO", "tipo_telefono",
     "SELECT id_tipo_telefono FROM TIPO_TELEFONO WHERE id_tipo_telefono IN ('01', '06', '07', '12', '04', '05')",
     "INSERT INTO TELEFONO (ident_pgral, tipo_persona, tipo_telefono, numero, ctcd_anio) "
     "VALUES (?, 'M', ?, '3300' || ?, '2012')"},
    {"CORREO_ELECTRONICO", "tipo_correo_electronico",
     "SELECT id_correo FROM TIPO_CORREO_ELECTRONICO WHERE id_correo IN ('01', '03')",
     "INSERT INTO CORREO_ELECTRONICO (ident_pgral, tipo_persona, tipo_correo_electronico, direccion_correo, "
     "ctcd_anio) VALUES (?, 'M', ?, 'c' || ? || '@ejemplo.mx', '2012')"},
};

class CatalogosIdaYVuelta : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(origen.Valida()) << origen.Error().toStdString();
    ASSERT_TRUE(destino.Valida()) << destino.Error().toStdString();
    core::Reinicia_Globales();
    auto& g = core::G();
    g.gsJurisdiccion = QStringLiteral("F");
    g.gnAnioReporte = kAnio;
    g.gdbBase = db::Workspace::Default().OpenDatabase(origen.Ruta_Base());
    // The report the lists' rows belong to: the golden backup's, restored as a user would.
    ASSERT_TRUE(Restaura(Golden()).completo);
    g.gsReporte = {kClave, kNra};
  }
  void TearDown() override {
    core::G().gdbBase.Close();
    core::Reinicia_Globales();
  }

  ResultadoRecuperacion Restaura(const QString& ruta) {
    EncabezadoRespaldo e;
    EXPECT_TRUE(Lee_Encabezado_Respaldo(ruta, &e));
    core::G().gnAnioReporte = short(e.anio);
    return Restaura_Respaldo_Texto(core::G().gdbBase, ruta, e, QString());
  }

  static QStringList Valores(db::Database& base, const QString& sql, const QVariantList& v = {}) {
    QStringList r;
    for (db::Recordset rs = base.OpenRecordset(sql, v, db::dbOpenSnapshot); !rs.Eof(); rs.MoveNext())
      r << rs.Fields(0).Value().toString();
    return r;
  }

  pruebas::CarpetaAplicacionTemporal origen, destino;
};

TEST_F(CatalogosIdaYVuelta, CadaCodigoQueOfreceUnaListaVuelveIgual) {
  auto& base = core::G().gdbBase;
  std::map<QString, EntradaRespaldo> entradas;
  for (const EntradaRespaldo& e : Lista_Respaldo(false)) entradas.emplace(e.tabla, e);

  // The rows of the golden report in these tables are not the lists' and go first.
  std::set<QString> tablas;
  for (const Lista& l : kListas) tablas.insert(QString::fromLatin1(l.tabla));
  for (const QString& t : tablas) {
    const EntradaRespaldo& e = entradas.at(t);
    base.Execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(t, e.campoClave), {e.PorNra() ? kNra : kClave},
                 db::dbFailOnError);
  }
  std::map<const Lista*, QStringList> ofrecidos;
  for (const Lista& l : kListas) {
    const QStringList codigos = Valores(base, QString::fromLatin1(l.codigos));
    ASSERT_FALSE(codigos.isEmpty()) << l.tabla << '.' << l.columna << ": la lista no ofrece nada";
    const bool porNra = entradas.at(QString::fromLatin1(l.tabla)).PorNra();
    for (int i = 0; i < codigos.size(); ++i)
      base.Execute(QString::fromLatin1(l.inserta), {porNra ? kNra : kClave, codigos[i], i + 1}, db::dbFailOnError);
    ofrecidos[&l] = codigos;
  }

  EscritorRespaldo escritor;
  const QString ruta = origen.Ruta(QStringLiteral("Listas.zqv"));
  ASSERT_TRUE(escritor.Genera(ruta).Exito());
  base.Close();
  base = db::Workspace::Default().OpenDatabase(destino.Ruta_Base());
  const ResultadoRecuperacion r = Restaura(ruta);
  ASSERT_TRUE(r.completo) << r.mensaje.toStdString();

  for (const Lista& l : kListas) {
    const EntradaRespaldo& e = entradas.at(QString::fromLatin1(l.tabla));
    QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(QString::fromLatin1(l.columna), e.tabla, e.campoClave);
    QVariantList v{e.PorNra() ? kNra : kClave};
    if (e.PorNra()) {
      sql += QStringLiteral(" AND %1 = ?").arg(e.campoAnio);
      v << QString::number(kAnio);
    }
    QStringList vueltos = Valores(base, sql, v);
    vueltos.removeDuplicates();
    QStringList faltan;
    for (const QString& c : ofrecidos[&l])
      if (!vueltos.contains(c)) faltan << c;
    EXPECT_TRUE(faltan.isEmpty()) << l.tabla << '.' << l.columna << ": no volvieron " << faltan.join(u' ').toStdString()
                                  << "; volvieron " << vueltos.join(u' ').toStdString();
    // Nothing turned into a code the list does not offer (where the table's rows are all this
    // list's: another list's rows keep a fixed value in this column).
    QStringList otros;
    for (const QString& c : vueltos)
      if (!ofrecidos[&l].contains(c)) otros << c;
    const bool compartida = std::count_if(std::begin(kListas), std::end(kListas), [&](const Lista& x) {
                              return QLatin1String(x.tabla) == QLatin1String(l.tabla);
                            }) > 1;
    if (!compartida) {
      EXPECT_TRUE(otros.isEmpty()) << l.tabla << '.' << l.columna << ": volvieron códigos que la lista no ofrece "
                                   << otros.join(u' ').toStdString();
    }
  }
}

}  // namespace
}  // namespace zqv::backup
