#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <clocale>
#include <limits>

#include "backup/EscritorRespaldo.h"
#include "backup/RecuperaRespaldo.h"
#include "core/Globales.h"
#include "core/LecturaNumeros.h"
#include "platform/db/Recordset.h"
#include "platform/sys/Texto1252.h"
#include "tests/backup/RespaldoPrueba.h"
#include "tests/support/CarpetaAplicacionTemporal.h"
#include "tests/support/DiscoPequeno.h"

namespace zqv::backup {
namespace {

using pruebas::Golden;
using pruebas::kClave;
using pruebas::kMomento;
using pruebas::kNra;
using pruebas::Lee;

// ------------------------------------------------------------------------------ value encoding

struct CasoValor {
  QVariant valor;
  int tipo;
  const char* esperado;
};

TEST(ValorRespaldo, CadaClaseDeColumna) {
  const CasoValor casos[] = {
      {QVariant(), db::dbBoolean, "False"},
      {QVariant(true), db::dbBoolean, "True"},
      {QVariant(-1), db::dbBoolean, "True"},
      {QVariant(0), db::dbBoolean, "False"},
      {QVariant(QStringLiteral("Verdadero")), db::dbBoolean, "True"},
      {QVariant(), db::dbDouble, "NULL"},  // never typed: not written as 0
      {QVariant(), db::dbInteger, "NULL"},
      {QVariant(0.0), db::dbDouble, "0"},
      {QVariant(1e-7), db::dbDouble, "0.0000001"},
      {QVariant(-1234.5), db::dbDouble, "-1234.5"},
      {QVariant(1e20), db::dbDouble, "100000000000000000000"},
      {QVariant(0.1 + 0.2), db::dbDouble, "0.3"},
      {QVariant(double(0.1f)), db::dbSingle, "0.1"},
      {QVariant(42), db::dbLong, "42"},
      {QVariant(qlonglong(-9000000000LL)), db::dbLong, "-9000000000"},
      {QVariant(QStringLiteral("1,5")), db::dbDouble, "NULL"},
      {QVariant(), db::dbText, "NULL"},
      {QVariant(QStringLiteral("")), db::dbText, "NULL"},
      {QVariant(QStringLiteral("   ")), db::dbText, "''"},
      {QVariant(QStringLiteral("Don't")), db::dbText, "'Don''t'"},
      {QVariant(QStringLiteral("  uno\r\ndos \r\n")), db::dbMemo, "'uno\ndos \n'"},
      {QVariant(QStringLiteral("\tfin")), db::dbText, "'\tfin'"},
      {QVariant(8.25), db::dbCurrency, "'8.25'"},
      {QVariant(QStringLiteral("2012-05-01")), db::dbDate, "'2012-05-01'"},
      {QVariant(std::numeric_limits<double>::infinity()), db::dbDouble, "0"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(Valor_Respaldo(c.valor, c.tipo), QString::fromUtf8(c.esperado))
        << c.valor.toString().toStdString() << " tipo " << c.tipo;
  // A number goes into the backup with the figures the grids and the printed report show, a value
  // halfway between two of them included.
  for (const double v : {670612976383970.5, -79825572454266.25, 1.5e-9, 123456.789, 1e300, 0.1 + 0.2})
    EXPECT_EQ(Valor_Respaldo(v, db::dbDouble), core::Texto_Numero(v)) << v;
}

// Long texts are copied in blocks up to the first character that needs more than a copy: such a
// character at every place of a block, and runs of them, must come out as in a short text.
TEST(ValorRespaldo, TextosLargosConCaracteresEspecialesEnCadaLugar) {
  const QString base = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJ");
  const QString especiales[] = {QStringLiteral("'"), QStringLiteral("\r"), QStringLiteral("ñ"),
                                QStringLiteral("€"), QStringLiteral("\n"), QStringLiteral("''ñ\r€"),
                                QStringLiteral("Ω"),  // Ω has no byte in the code page: '?'
                                // Letters of Latin-1 in a row, longer than a block of sixteen
                                // bytes, so that one of them straddles every block boundary.
                                QStringLiteral("ñáéíóúÑÁÉÍÓÚüÜ¿¡çÇ"), QStringLiteral("é'"),
                                QStringLiteral("ç\r"),
                                QStringLiteral("a\u00A0b"),   // the no-break space: C2 A0
                                QStringLiteral("a\u0085b")};  // a control character of Latin-1
  // Each special text at every place of a long text, and of every short one (shorter than a
  // block of sixteen bytes, and as long as one).
  QStringList textos;
  for (const QString& e : especiales) {
    for (int lugar = 0; lugar <= 40; ++lugar) textos << base.left(lugar) + e + base.mid(lugar, 20);
    for (int largo = 0; largo <= 16; ++largo)
      for (int lugar = 0; lugar <= largo; ++lugar)
        textos << base.left(lugar) + e + base.mid(lugar, largo - lugar);
  }
  for (const QString& texto : textos)
    for (const bool clasificacion : {false, true}) {
      // The rule, character by character: carriage returns dropped (not in the classification
      // block), each apostrophe twice, every character in the code page.
      QString esperado = texto;
      if (!clasificacion) esperado.remove(QLatin1Char('\r'));
      esperado.replace(QLatin1Char('\''), QLatin1String("''"));
      esperado = u'\'' + sys::Decodifica_1252(sys::Codifica_1252(esperado)) + u'\'';
      const QString escrito =
          clasificacion ? Valor_Respaldo_Clasificacion(texto, db::dbText) : Valor_Respaldo(texto, db::dbMemo);
      EXPECT_EQ(escrito, esperado) << texto.toStdString() << (clasificacion ? " (clasificación)" : "");
    }
}

// The writer encodes a text straight from the bytes the database holds, and any other value (or
// bytes that are no UTF-8) through its text: the two paths write every text alike.
TEST(ValorRespaldo, LosDosCaminosDeUnTextoEscribenLoMismo) {
  const QString largo = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789");
  const QString textos[] = {
      QStringLiteral(" \r a'b \r "),
      QStringLiteral("\t tab\t "),
      QStringLiteral("   "),
      QStringLiteral("ñ€Ω\r\n"),
      QStringLiteral("x\r"),
      QStringLiteral("''"),
      QStringLiteral("a\rb\r\nc"),
      QString(),
      QStringLiteral(" ") + largo + QStringLiteral("'ñ\r") + largo + QStringLiteral("\r ")};
  int vistos = 0;
  for (const QString& t : textos)
    for (const int tipo : {db::dbText, db::dbMemo}) {
      EXPECT_EQ(Valor_Respaldo(t, tipo), Valor_Respaldo(t.toUtf8(), tipo)) << t.toStdString();
      EXPECT_EQ(Valor_Respaldo_Clasificacion(t, tipo), Valor_Respaldo_Clasificacion(t.toUtf8(), tipo))
          << t.toStdString();
      ++vistos;
    }
  EXPECT_EQ(vistos, 18);
}

TEST(ValorRespaldo, ClasificacionEscribeLosTextosSinTocarlos) {
  EXPECT_EQ(Valor_Respaldo_Clasificacion(QStringLiteral(" a'b\r\n"), db::dbText),
            QStringLiteral("' a''b\r\n'"));
  EXPECT_EQ(Valor_Respaldo_Clasificacion(QStringLiteral(""), db::dbText), QStringLiteral("''"));
  EXPECT_EQ(Valor_Respaldo_Clasificacion(QVariant(), db::dbLong), QStringLiteral("NULL"));
}

TEST(ValorRespaldo, LineaDeVersionPorElFinDeLaClave) {
  const std::pair<const char*, const char*> casos[] = {
      {"abc1232007", ""},         {"abc1232008", "#NVC:7D8"}, {"abc1232012", "#NVC:7DC"},
      {"abc1232013", "#NVC:7DD"}, {"abc12320ab", ""},         {"", ""},
  };
  for (const auto& [clave, linea] : casos)
    EXPECT_EQ(Linea_Version(QString::fromLatin1(clave)), QString::fromLatin1(linea)) << clave;
}

// ------------------------------------------------------------------------------- whole backups

// The insert lines of `e`'s block for the rows `donde` selects, in their stored order, each value
// encoded on its own: what the writer must write for them.
QStringList Lineas_Esperadas(const EntradaRespaldo& e, const QString& donde, const QVariantList& valores) {
  QStringList esperadas;
  db::Recordset rs = core::G().gdbBase.OpenRecordset(
      QStringLiteral("SELECT ") + (e.columnas.isEmpty() ? QStringLiteral("*") : e.columnas) +
          QStringLiteral(" FROM ") + e.tabla + donde + QStringLiteral(" ORDER BY _rowid_"),
      valores, db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext()) {
    QStringList columnas, vals;
    for (int i = 0; i < rs.Fields().Count(); ++i) {
      const db::Field f = rs.Fields(i);
      if (f.Name() == u"nodo_clve") continue;
      columnas << f.Name();
      vals << Valor_Respaldo(f.Value(), f.Type());
    }
    esperadas << QStringLiteral("Insert Into ") + e.tabla + u'(' + columnas.join(u',') +
                     QStringLiteral(") Values(") + vals.join(u',') + QStringLiteral(");");
  }
  return esperadas;
}

class EscritorRespaldoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(carpeta.Valida()) << carpeta.Error().toStdString();
    core::Reinicia_Globales();
    auto& g = core::G();
    g.gdbBase = db::Workspace::Default().OpenDatabase(carpeta.Ruta_Base());
    g.gsReporte = {kClave, kNra};
    g.gnAnioReporte = 2012;
    g.gsJurisdiccion = QStringLiteral("F");
  }
  void TearDown() override {
    core::G().gdbBase.Close();
    core::Reinicia_Globales();
  }

  void Ejecuta(const QString& sql, const QVariantList& v = {}) {
    core::G().gdbBase.Execute(sql, v, db::dbFailOnError);
  }

  QString Ruta() const { return carpeta.Ruta(QStringLiteral("Respaldo.zqv")); }

  ResultadoRespaldo Genera(QStringList* detalles = nullptr) {
    AvisosRespaldo avisos;
    if (detalles) avisos.linea = [detalles](const QString& t) { detalles->append(t); };
    EscritorRespaldo escritor(std::move(avisos));
    escritor.SetMomento(kMomento);
    return escritor.Genera(Ruta());
  }

  QStringList Lineas() {
    QStringList lineas;
    EXPECT_TRUE(sys::Lee_Lineas_1252(Ruta(), &lineas));
    return lineas;
  }

  void Establecimiento() {
    Ejecuta(QStringLiteral("INSERT INTO ESTABLE (esta_nra, esta_anio, esta_rupa, esta_nomc, esta_apri) "
                           "VALUES (?, '2012', 'RUPA-9', ?, 'Fundición')"),
            {kNra, QStringLiteral("Fábrica O'Brien")});
  }

  // A small report that holds each case the encoding must get right.
  void Reporte() {
    Establecimiento();
    Ejecuta(QStringLiteral(
                "INSERT INTO CTTRACED (ctcd_clve_sis, ctcd_nra, ctcd_anio, ctcd_tec, ctcd_legal, "
                "ctcd_lau, ctcd_volu_tota, ctcd_bita) VALUES (?, ?, '2012', 'Ana Pérez', 'Luis Ñúñez', "
                "'LAU-1', 0.0000001, '')"),
            {kClave, kNra});
    Ejecuta(QStringLiteral(
                "INSERT INTO DIRECCION (ident_pgral, tipo_direccion, tipo_persona, calle, numero_exterior, "
                "numero_interior, delegacion_municipio, entidad_federativa, ctcd_anio) "
                "VALUES (?, '1', 'M', 'Av. Reforma', '12', '   ', '015', '09', '2012')"),
            {kNra});
    Ejecuta(
        QStringLiteral("INSERT INTO TELEFONO (ident_pgral, tipo_persona, tipo_telefono, numero, ctcd_anio) "
                       "VALUES (?, 'M', '1', '5555-0000', '2012')"),
        {kNra});
    Ejecuta(
        QStringLiteral("INSERT INTO TELEFONO (ident_pgral, tipo_persona, tipo_telefono, numero, ctcd_anio) "
                       "VALUES (?, 'M', '1', '5555-2011', '2011')"),
        {kNra});
    Ejecuta(QStringLiteral("INSERT INTO DIAGRAMA (diag_clve_sis, diag_clve, diag_num, diag_nomb) VALUES (?, "
                           "1, 1, 'Planta')"),
            {kClave});
    Ejecuta(
        QStringLiteral("INSERT INTO NODOS (nodo_clve_sis, nodo_diag, nodo_Left, nodo_Logical, nodo_Hidden, "
                       "nodo_FontSize, nodo_Text) VALUES (?, 1, 1234.5, -1, NULL, 8.25, 'Caldera')"),
        {kClave});
    Ejecuta(QStringLiteral("INSERT INTO RAZEMITRA (rzem_clve_sis, rzem_cas, rzem_just, rzem_com) "
                           "VALUES (?, '71-43-2', 'CNS', ?)"),
            {kClave, QStringLiteral("Primera línea\r\nsegunda línea")});
    Ejecuta(QStringLiteral("INSERT INTO OBACLASUG (obco_clve_sis, obco_obs_acla, obco_com_sug) VALUES (?, "
                           "'Sin cambios', NULL)"),
            {kClave});
    Ejecuta(QStringLiteral(
                "INSERT INTO MOVSCLASIFICA (mcla_clas_clave, ctcd_Clve_Sis, mcla_NRA, clas_cuest_clave) "
                "VALUES (7, ?, ?, '')"),
            {kClave, kNra});
    Ejecuta(QStringLiteral(
                "INSERT INTO MOVSCLASIFICA (mcla_clas_clave, ctcd_Clve_Sis, csec_cve_sector, mcla_noindica) "
                "VALUES (8, ?, 3, ' x ')"),
            {kClave});
    Ejecuta(
        QStringLiteral("INSERT INTO CRITREPORT (ctre_clve_sis, crte_id_crit, ctre_ok) VALUES (?, 12, 'No')"),
        {kClave});
    Ejecuta(
        QStringLiteral("INSERT INTO CRITREPORT (ctre_clve_sis, crte_id_crit, ctre_ok) VALUES (?, 3, 'Si')"),
        {kClave});
  }

  pruebas::CarpetaAplicacionTemporal carpeta;
};

TEST_F(EscritorRespaldoTest, BytesDeUnReporteFederal) {
  Reporte();
  ASSERT_TRUE(Genera().Exito());
  const QByteArray escrito = Lee(Ruta());
  const QByteArray esperado = Lee(Golden(QStringLiteral("federal.zqv")));
  ASSERT_FALSE(esperado.isEmpty());
  EXPECT_EQ(escrito, esperado) << escrito.toStdString();
}

TEST_F(EscritorRespaldoTest, LosMismosBytesConComaDecimal) {
  Reporte();
  const QLocale anterior;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  const std::string cLocale = std::setlocale(LC_ALL, nullptr);
  std::setlocale(LC_ALL, "de_DE.UTF-8");
  const bool exito = Genera().Exito();
  std::setlocale(LC_ALL, cLocale.c_str());
  QLocale::setDefault(anterior);
  ASSERT_TRUE(exito);
  EXPECT_EQ(Lee(Ruta()), Lee(Golden(QStringLiteral("federal.zqv"))));
}

// A stored text with characters the file's code page lacks is written with "?" in their place,
// and the run says which characters those were, so the window can tell the user.
TEST_F(EscritorRespaldoTest, NombraLosCaracteresQueElArchivoNoPuedeGuardar) {
  Reporte();
  ResultadoRespaldo r = Genera();
  ASSERT_TRUE(r.Exito());
  EXPECT_EQ(r.sinCodigo, QString());
  Ejecuta(QStringLiteral("UPDATE OBACLASUG SET obco_obs_acla = ? WHERE obco_clve_sis = ?"),
          {QString::fromUtf8("łódź 😀 ¿€? ł"), kClave});
  r = Genera();
  ASSERT_TRUE(r.Exito());
  EXPECT_EQ(r.sinCodigo, QString::fromUtf8("łź😀"));
  EXPECT_TRUE(Lineas().join(u'\n').contains(QString::fromUtf8("?ód? ? ¿€? ?")));
}

TEST_F(EscritorRespaldoTest, SinCabeceraDelReporteLaFechaEsDeLlenado) {
  Establecimiento();
  ASSERT_TRUE(Genera().Exito());
  const QStringList l = Lineas();
  ASSERT_GE(l.size(), 8);
  EXPECT_EQ(l.mid(4, 4),
            (QStringList{QStringLiteral("#Fecha de llenado: 09/03/2013 08:05:07"),
                         QStringLiteral("#Año de reporte: "), QStringLiteral("#Técnico responsable: "),
                         QStringLiteral("#Representante legal: ")}));
  EXPECT_FALSE(l.join(u'\n').contains(QStringLiteral("#Clave del sistema")));
}

// Beside the year's row an establishment may hold an empty row without a year (earlier versions
// made one first) and rows of other years: the header names the report year's.
TEST_F(EscritorRespaldoTest, LaCabeceraTomaLaFilaDelAnioDelReporte) {
  Ejecuta(QStringLiteral("INSERT INTO ESTABLE (esta_nra) VALUES (?)"), {kNra});
  Ejecuta(QStringLiteral("INSERT INTO ESTABLE (esta_nra, esta_anio, esta_nomc, esta_apri) VALUES (?, '2013', "
                         "'Nombre posterior', 'Otra')"),
          {kNra});
  Reporte();
  ASSERT_TRUE(Genera().Exito());
  const QStringList l = Lineas();
  ASSERT_GE(l.size(), 4);
  EXPECT_EQ(l.mid(0, 4), (QStringList{QStringLiteral("#NRA: ") + kNra, QStringLiteral("#RUPA: RUPA-9"),
                                      QStringLiteral("#Nombre común: Fábrica O'Brien"),
                                      QStringLiteral("#Actividad productiva: Fundición")}));
}

TEST_F(EscritorRespaldoTest, UnaSegundaCorridaReemplazaElArchivo) {
  Reporte();
  ASSERT_TRUE(Genera().Exito());
  const QByteArray primera = Lee(Ruta());
  ASSERT_TRUE(Genera().Exito());
  EXPECT_EQ(Lee(Ruta()), primera);
}

// Which blocks each kind of report carries.
struct CasoVariante {
  const char* nombre;
  const char* jurisdiccion;
  bool edicionEstatal;
  const char* lau;
  const char* lfEstatal;
  QStringList presentes;
  QStringList ausentes;
};

void PrintTo(const CasoVariante& c, std::ostream* os) { *os << c.nombre; }

class VariantesRespaldo : public EscritorRespaldoTest, public ::testing::WithParamInterface<CasoVariante> {};

TEST_P(VariantesRespaldo, BloquesSegunJurisdiccionYLicencia) {
  const CasoVariante& c = GetParam();
  auto& g = core::G();
  g.gsJurisdiccion = QString::fromLatin1(c.jurisdiccion);
  g.gbEdicionEstatal = c.edicionEstatal;
  Establecimiento();
  Ejecuta(QStringLiteral(
              "INSERT INTO CTTRACED (ctcd_clve_sis, ctcd_nra, ctcd_anio, ctcd_lau, ctcd_lf, ctcd_lf_esta) "
              "VALUES (?, ?, '2012', ?, NULL, ?)"),
          {kClave, kNra, QString::fromLatin1(c.lau), QString::fromLatin1(c.lfEstatal)});
  Ejecuta(QStringLiteral("INSERT INTO DIAGRAMA (diag_clve_sis, diag_clve, diag_num) VALUES (?, 1, 1)"),
          {kClave});
  Ejecuta(QStringLiteral("INSERT INTO GEMAREPE (gmrp_clve_sis, gmrp_clve) VALUES (?, 1)"), {kClave});
  Ejecuta(QStringLiteral("INSERT INTO GEMARESOLUR (gmrs_clve_sis, gmrs_clve) VALUES (?, 1)"), {kClave});
  Ejecuta(QStringLiteral("INSERT INTO GENEMRUVIBR (gnrv_clve_sis, gnrv_clve) VALUES (?, 1)"), {kClave});
  Ejecuta(QStringLiteral("INSERT INTO DESAGRE (dagr_clve_sis, dagr_des, dagr_tipo) VALUES (?, 1, 'T')"),
          {kClave});
  Ejecuta(QStringLiteral("INSERT INTO DESAGRE (dagr_clve_sis, dagr_des, dagr_tipo) VALUES (?, 2, 'E')"),
          {kClave});
  ASSERT_TRUE(Genera().Exito());
  const QString texto = Lineas().join(u'\n');
  for (const QString& p : c.presentes)
    EXPECT_TRUE(texto.contains(p)) << c.nombre << ": falta " << p.toStdString();
  for (const QString& a : c.ausentes)
    EXPECT_FALSE(texto.contains(a)) << c.nombre << ": sobra " << a.toStdString();
}

const QString kGemarepe = QStringLiteral("Insert Into GEMAREPE(");
const QString kResolur = QStringLiteral("Insert Into GEMARESOLUR(");
const QString kRuido = QStringLiteral("Insert Into GENEMRUVIBR(");
const QString kDiagrama = QStringLiteral("Insert Into DIAGRAMA(");
const QString kInsumos = QStringLiteral("Registros para 1.2 INSUMOS");
const QString kDescargaE = QStringLiteral("Values('abc1232012',2,'E'");
// Both editions carry the receiving body's name and the region the user typed.
const QString kDesagre = QStringLiteral(
    "Insert Into "
    "DESAGRE(dagr_clve_sis,dagr_des,dagr_tipo,dagr_dest,dagr_nomdes,dagr_rehi,dagr_volu,dagr_cant,"
    "dagr_unid,dagr_otro_dest)");
const QString kDesagreSinNombre =
    QStringLiteral("Insert Into DESAGRE(dagr_clve_sis,dagr_des,dagr_tipo,dagr_dest,dagr_volu,");
const QString kCabeceraCompleta = QStringLiteral("ctcd_volu_tota,ctcd_lf_esta");

INSTANTIATE_TEST_SUITE_P(
    Casos, VariantesRespaldo,
    ::testing::Values(
        CasoVariante{
            "federal",
            "F",
            false,
            "",
            "",
            {kGemarepe, QStringLiteral("$1 Registros para 4.1 REGISTRO DE GENERACIÓN"), kDiagrama, kInsumos,
             kDescargaE, kDesagre},
            {kResolur, kRuido, kCabeceraCompleta, QStringLiteral("4.2.1 REGISTRO"), kDesagreSinNombre}},
        CasoVariante{"federal sin licencia en la edición estatal",
                     "F",
                     true,
                     "",
                     "",
                     {kGemarepe},
                     {kDiagrama, kInsumos, QStringLiteral("Diagrama de Operación"), kResolur}},
        CasoVariante{"estatal con licencia",
                     "E",
                     true,
                     "",
                     "LF-7",
                     {kResolur, kRuido, kDiagrama, kInsumos, kGemarepe, kDesagre, kCabeceraCompleta,
                      QStringLiteral("$1 Registros para 4.2.1 REGISTRO DE GENERACIÓN"),
                      QStringLiteral("$0 Registros para 4.2.2 ALMACENAMIENTO")},
                     {kDescargaE, kDesagreSinNombre, QStringLiteral("Registros para 4.1 REGISTRO"),
                      QStringLiteral("Registros para 4.2 ALMACENAMIENTO")}},
        CasoVariante{"estatal sin licencia",
                     "E",
                     true,
                     "",
                     "NO APLICA",
                     {kResolur, kGemarepe},
                     {kDiagrama, kInsumos, QStringLiteral("Registros para 2.3 EMISIONES ANUALES")}},
        CasoVariante{"jurisdicción estatal fuera de la edición estatal",
                     "E",
                     false,
                     "",
                     "",
                     {kDiagrama, kInsumos},
                     {kGemarepe, kResolur, kRuido}}));

// A table far larger than one written block, with every kind of value: each line is the one the
// value encoding gives for the row's values as a recordset reads them, in the stored order. A
// text the database holds in bytes that are no UTF-8 (another program wrote them) is written as
// the engine reads it.
TEST_F(EscritorRespaldoTest, UnaTablaGrandeSeEscribeValorPorValor) {
  Reporte();
  const QString textos[] = {QStringLiteral("Caldera O'Brien"),
                            QString::fromUtf8("  Año ñandú  "),
                            QStringLiteral("uno\r\ndos"),
                            QString(),
                            QStringLiteral(""),
                            QString::fromUtf8("Łódź €"),
                            QStringLiteral("'"),
                            QStringLiteral(" \r ")};
  {
    db::Transaccion t(core::G().gdbBase);
    db::Statement nodo = core::G().gdbBase.Prepare(QStringLiteral(
        "INSERT INTO NODOS (nodo_clve_sis, nodo_diag, nodo_Left, nodo_Top, nodo_Logical, nodo_Hidden, "
        "nodo_FontSize, nodo_index_g, nodo_Text, nodo_tag) VALUES (?, 1, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (int i = 0; i < 20000; ++i) {
      const QString& texto = textos[i % std::size(textos)];
      nodo.Execute({kClave, i % 7 ? QVariant(i * 0.1) : QVariant(), i % 5 ? QVariant(1e-7 * i) : QVariant(-i),
                    i % 3 ? QVariant(-1) : QVariant(0), i % 4 ? QVariant() : QVariant(-1), 8.25 + i,
                    qlonglong(i) * 100000, texto.isNull() ? QVariant() : QVariant(texto),
                    QStringLiteral("Etiqueta %1 de la caldera número %1").arg(i)});
    }
    t.Commit();
  }
  Ejecuta(QStringLiteral("UPDATE NODOS SET nodo_tag = CAST(X'4361C3' AS TEXT) WHERE nodo_index_g = 700000"));

  EntradaRespaldo nodos;
  for (const EntradaRespaldo& e : Lista_Respaldo(false))
    if (e.tabla == u"NODOS") nodos = e;
  ASSERT_EQ(nodos.tabla, QStringLiteral("NODOS"));
  QBuffer b;
  b.open(QIODevice::WriteOnly);
  EscritorRespaldo escritor;
  escritor.Respalda_Tabla(b, nodos);

  const QString esperado = Lineas_Esperadas(nodos, QStringLiteral(" WHERE nodo_clve_sis = ?"), {kClave})
                               .join(QStringLiteral("\r\n")) +
                           QStringLiteral("\r\n");
  const QByteArray escrito = b.data();
  ASSERT_GT(escrito.size(), 2 * 1024 * 1024) << "the table spans several written blocks";
  EXPECT_EQ(escrito, sys::Codifica_1252(esperado));
  EXPECT_TRUE(escrito.contains("'Ca?'")) << "the bytes that are no UTF-8 read as the engine reads them";
}

// `e`'s block written on its own against what it must hold: its count line and the insert lines
// of the rows `donde` selects, in their stored order.
void Comprueba_Bloque(const EntradaRespaldo& e, const QString& donde, const QVariantList& valores, int filas,
                      const std::string& caso) {
  QBuffer b;
  b.open(QIODevice::WriteOnly);
  EscritorRespaldo escritor;
  escritor.Respalda_Tabla(b, e);
  QStringList escritas =
      sys::Decodifica_1252(b.data().constData(), b.data().size()).split(QStringLiteral("\r\n"));
  ASSERT_EQ(escritas.takeLast(), QString()) << caso;
  const QStringList esperadas = Lineas_Esperadas(e, donde, valores);
  ASSERT_EQ(esperadas.size(), filas) << caso;
  if (!e.titulo.isEmpty()) {
    ASSERT_GE(escritas.size(), 2) << caso;
    escritas.removeFirst();
    EXPECT_EQ(escritas.takeFirst(), QStringLiteral("$%1 Registros para ").arg(filas) + e.titulo) << caso;
  }
  EXPECT_EQ(escritas.join(u'\n').toStdString(), esperadas.join(u'\n').toStdString()) << caso;
}

EntradaRespaldo Entrada(const char* tabla) {
  for (const EntradaRespaldo& e : Lista_Respaldo(false))
    if (e.tabla == QLatin1String(tabla)) return e;
  ADD_FAILURE() << tabla << " no está en la lista del respaldo";
  return {};
}

// A block holds the report's rows and no other, in the order they were stored, whether they lie
// in one stretch of their table, between other reports' rows, or mixed with them row by row.
TEST_F(EscritorRespaldoTest, UnBloqueTomaSoloLasFilasDelReporte) {
  Establecimiento();
  const QString otraClave = QStringLiteral("zzz9992012");
  const QString otroNra = QStringLiteral("NRA0000000002");
  const auto nodo = [&](const QString& clave, int i) {
    // Stored in the other order than their index's (by diagram, descending here).
    Ejecuta(QStringLiteral(
                "INSERT INTO NODOS (nodo_clve_sis, nodo_diag, nodo_Left, nodo_Text) VALUES (?, ?, ?, ?)"),
            {clave, 100 - i, i, QStringLiteral("Nodo %1").arg(i)});
  };
  const auto telefono = [&](const QString& nra, const QString& anio, int i) {
    Ejecuta(
        QStringLiteral("INSERT INTO TELEFONO (ident_pgral, tipo_persona, tipo_telefono, numero, ctcd_anio) "
                       "VALUES (?, ?, '1', ?, ?)"),
        {nra, i % 2 ? QStringLiteral("A") : QStringLiteral("M"), QStringLiteral("5555-%1").arg(i), anio});
  };
  // NODOS: the report's rows in one stretch between another report's; TELEFONO: the report's
  // rows mixed with those of another year and of another establishment.
  for (int i = 0; i < 3; ++i) nodo(otraClave, i);
  for (int i = 10; i < 15; ++i) nodo(kClave, i);
  for (int i = 20; i < 23; ++i) nodo(otraClave, i);
  for (int i = 0; i < 9; ++i) {
    if (i % 3 != 2)
      telefono(kNra, QStringLiteral("2012"), i);
    else
      telefono(i % 2 ? otroNra : kNra, i % 2 ? QStringLiteral("2012") : QStringLiteral("2011"), i);
  }
  Comprueba_Bloque(Entrada("NODOS"), QStringLiteral(" WHERE nodo_clve_sis = ?"), {kClave}, 5, "NODOS");
  Comprueba_Bloque(Entrada("TELEFONO"), QStringLiteral(" WHERE ident_pgral = ? AND ctcd_anio = '2012'"),
                   {kNra}, 6, "TELEFONO");
}

// A table that holds the report's rows alone is read whole, and one other row anywhere in it (a
// key or a year that sorts before the report's or after it, a row without a key) keeps the
// block to the report's rows: the same lines either way.
TEST_F(EscritorRespaldoTest, UnaTablaSoloDelReporteYUnaFilaAjenaEnCadaLugar) {
  struct Caso {
    const char* nombre;
    QVariant clave;  // of the row that is not the report's; invalid for none
    QVariant anio;   // its year, for the table selected by NRA and year
    int lugar;       // where among the report's rows it is stored
    bool hueco;      // a row of the report deleted, so that the rowids have a gap
  };
  const Caso casos[] = {
      {"solo el reporte", QVariant(), QVariant(), 0, false},
      {"solo el reporte, con un hueco", QVariant(), QVariant(), 0, true},
      {"clave que va antes, al principio", QStringLiteral("aaa0012012"), QStringLiteral("2012"), 0, false},
      {"clave que va antes, al final", QStringLiteral("aaa0012012"), QStringLiteral("2012"), 6, false},
      {"clave que va después, en medio", QStringLiteral("zzz9992012"), QStringLiteral("2012"), 3, true},
      {"clave que va después, al principio", QStringLiteral("zzz9992012"), QStringLiteral("2012"), 0, false},
      {"sin clave", QVariant(QMetaType(QMetaType::QString)), QStringLiteral("2012"), 6, false},
      {"año anterior", QVariant(), QStringLiteral("2011"), 6, false},
      {"año siguiente", QVariant(), QStringLiteral("2013"), 0, false},
  };
  for (const Caso& c : casos) {
    Ejecuta(QStringLiteral("DELETE FROM NODOS"));
    Ejecuta(QStringLiteral("DELETE FROM TELEFONO"));
    // The report's rows are stored in another order than their index's (by diagram and by
    // type of person, descending).
    for (int i = 0; i < 6; ++i) {
      if (c.lugar == i && (c.clave.isValid() || c.anio.isValid())) {
        if (c.clave.isValid())
          Ejecuta(QStringLiteral("INSERT INTO NODOS (nodo_clve_sis, nodo_diag, nodo_Left) VALUES (?, 1, 99)"),
                  {c.clave});
        Ejecuta(QStringLiteral(
                    "INSERT INTO TELEFONO (ident_pgral, tipo_persona, tipo_telefono, numero, ctcd_anio) "
                    "VALUES (?, 'M', '1', 'ajeno', ?)"),
                {c.clave.isValid() ? c.clave : QVariant(kNra), c.anio});
      }
      Ejecuta(QStringLiteral(
                  "INSERT INTO NODOS (nodo_clve_sis, nodo_diag, nodo_Left, nodo_Text) VALUES (?, ?, ?, ?)"),
              {kClave, 100 - i, i, QStringLiteral("Nodo %1").arg(i)});
      Ejecuta(
          QStringLiteral("INSERT INTO TELEFONO (ident_pgral, tipo_persona, tipo_telefono, numero, ctcd_anio) "
                         "VALUES (?, ?, '1', ?, '2012')"),
          {kNra, i < 3 ? QStringLiteral("Z") : QStringLiteral("A"), QStringLiteral("5555-%1").arg(i)});
    }
    if (c.lugar == 6 && (c.clave.isValid() || c.anio.isValid())) {
      if (c.clave.isValid())
        Ejecuta(QStringLiteral("INSERT INTO NODOS (nodo_clve_sis, nodo_diag, nodo_Left) VALUES (?, 1, 99)"),
                {c.clave});
      Ejecuta(
          QStringLiteral("INSERT INTO TELEFONO (ident_pgral, tipo_persona, tipo_telefono, numero, ctcd_anio) "
                         "VALUES (?, 'M', '1', 'ajeno', ?)"),
          {c.clave.isValid() ? c.clave : QVariant(kNra), c.anio});
    }
    if (c.hueco) {
      Ejecuta(QStringLiteral("DELETE FROM NODOS WHERE nodo_Left = 2"));
      Ejecuta(QStringLiteral("DELETE FROM TELEFONO WHERE numero = '5555-2'"));
    }
    const int filas = c.hueco ? 5 : 6;
    Comprueba_Bloque(Entrada("NODOS"), QStringLiteral(" WHERE nodo_clve_sis = ?"), {kClave}, filas,
                     std::string("NODOS, ") + c.nombre);
    Comprueba_Bloque(Entrada("TELEFONO"), QStringLiteral(" WHERE ident_pgral = ? AND ctcd_anio = '2012'"),
                     {kNra}, filas, std::string("TELEFONO, ") + c.nombre);
  }
}

// Every kind of value a row can hold in every kind of column, as the writer reads it from the
// database: the exact bytes of each line. Texts long and short, with apostrophes, carriage
// returns, letters of the code page and characters it lacks at their ends and in their middle;
// numbers that round at their last figures, past 2^53, tiny and huge; Nulls, empty texts, blobs,
// bytes that are no UTF-8, and values of another kind than their column's.
TEST_F(EscritorRespaldoTest, LineasExactasDeCadaClaseDeValor) {
  Ejecuta(
      QStringLiteral("CREATE TABLE VALORES (v_clve TEXT(10) COLLATE ZQV_NOCASE, v_d DOUBLE, v_s FLOAT, "
                     "v_n INTEGER, v_b BIT, v_t TEXT(255) COLLATE ZQV_NOCASE, v_c CURRENCY)"));
  const QString largo = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789");
  const QVariant nulo;
  const QVariantList filas[] = {
      {nulo, nulo, nulo, nulo, nulo, nulo},
      {0.0, 0.0, qlonglong(0), 0, QStringLiteral("Don't"), 8.25},
      {-0.0, double(0.1f), qlonglong(9007199254740993LL), -1, QStringLiteral("''"), -0.5},
      {0.1 + 0.2, double(1.0f / 3.0f), qlonglong(-9223372036854775807LL - 1), 1,
       QStringLiteral("  Año ñandú \r "), 1e-7},
      {1.0 / 3.0, 16777217.0, qlonglong(9223372036854775807LL), 2, QStringLiteral("uno\r\ndos"),
       123456789.125},
      {-2.0 / 3.0, 1e-7, qlonglong(-1), 0, QStringLiteral("Łódź € Ω"), nulo},
      {123456789012345.67, 3.4028234663852886e38, nulo, nulo, largo + QStringLiteral("'ñ") + largo, nulo},
      {670612976383970.5, -1.5, nulo, nulo, largo.left(15) + QStringLiteral("é"), nulo},
      {0.000012345678901234567, 0.0, nulo, nulo, largo.left(16) + QStringLiteral("'"), nulo},
      {1e-300, nulo, nulo, nulo, QStringLiteral("€") + largo.left(17), nulo},
      {1e300, nulo, nulo, nulo, QStringLiteral(""), nulo},
      {9007199254740993.0, nulo, nulo, nulo, QStringLiteral("   "), nulo},
      {-1e15, nulo, nulo, nulo, QStringLiteral("\tfin\t"), nulo},
      {999999999999999.4, nulo, nulo, nulo, QStringLiteral("ä'ö'ü'ß¡¿"), nulo},
  };
  for (const QVariantList& f : filas)
    Ejecuta(QStringLiteral("INSERT INTO VALORES VALUES (?, ?, ?, ?, ?, ?, ?)"), QVariantList{kClave} + f);
  // Values of another kind than their column's, as another program may leave them.
  Ejecuta(QStringLiteral("INSERT INTO VALORES VALUES (?, 'abc', '2.5', 8.5, 'Verdadero', 42, 'x')"),
          {kClave});
  Ejecuta(QStringLiteral("INSERT INTO VALORES VALUES (?, X'3132', X'41', 0.5, 0.5, X'414243', X'27')"),
          {kClave});
  Ejecuta(
      QStringLiteral("INSERT INTO VALORES VALUES (?, NULL, NULL, NULL, 'no', CAST(X'4361C3' AS TEXT), 7)"),
      {kClave});
  Ejecuta(QStringLiteral("INSERT INTO VALORES VALUES ('otra', 1, 1, 1, 1, 'de otro reporte', 1)"));

  EntradaRespaldo e;
  e.tabla = QStringLiteral("VALORES");
  e.campoClave = QStringLiteral("v_clve");
  e.columnas = QStringLiteral("v_d,v_s,v_n,v_b,v_t,v_c");
  QBuffer b;
  b.open(QIODevice::WriteOnly);
  EscritorRespaldo escritor;
  escritor.Respalda_Tabla(b, e);

  const char* const valores[] = {
      "NULL,NULL,NULL,False,NULL,NULL",
      "0,0,0,False,'Don''t','8.25'",
      "0,0.1,9007199254740993,True,'''''','-0.5'",
      "0.3,0.3333333,-9223372036854775808,True,'A\xF1o \xF1"
      "and\xFA','0.0000001'",
      "0.333333333333333,16777220,9223372036854775807,True,'uno\ndos','123456789.125'",
      "-0.666666666666667,0.0000001,-1,False,'?\xF3"
      "d? \x80 ?',NULL",
      "123456789012346,340282300000000000000000000000000000000,NULL,False,"
      "'abcdefghijklmnopqrstuvwxyz0123456789''\xF1"
      "abcdefghijklmnopqrstuvwxyz0123456789',NULL",
      "670612976383971,-1.5,NULL,False,'abcdefghijklmno\xE9',NULL",
      "0.0000123456789012346,0,NULL,False,'abcdefghijklmnop''',NULL",
      "0.0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
      "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
      "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
      "00000000000001,NULL,NULL,False,'\x80"
      "abcdefghijklmnopq',NULL",
      "100000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
      "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
      "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
      "0000000000000,NULL,NULL,False,NULL,NULL",
      "9007199254740990,NULL,NULL,False,'',NULL",
      "-1000000000000000,NULL,NULL,False,'\tfin\t',NULL",
      "999999999999999,NULL,NULL,False,'\xE4''\xF6''\xFC''\xDF\xA1\xBF',NULL",
      "NULL,2.5,8.5,True,'42','x'",
      "12,NULL,0.5,True,'ABC',''''",
      "NULL,NULL,NULL,False,'Ca?','7'",
  };
  QByteArray esperado;
  for (const char* v : valores)
    esperado += QByteArray("Insert Into VALORES(v_d,v_s,v_n,v_b,v_t,v_c) Values(") + v + ");\r\n";
  const QByteArray escrito = b.data();
  const QList<QByteArray> lineas = escrito.split('\n'), esperadas = esperado.split('\n');
  for (qsizetype i = 0; i < std::max(lineas.size(), esperadas.size()); ++i)
    EXPECT_EQ(lineas.value(i).toStdString(), esperadas.value(i).toStdString()) << "línea " << i + 1;
  EXPECT_EQ(escrito, esperado);
}

// ------------------------------------------------------------------------------------ failures

TEST_F(EscritorRespaldoTest, SinEstablecimientoNoQuedaArchivo) {
  ASSERT_TRUE(sys::Escribe_Archivo_1252(Ruta(), QStringLiteral("respaldo anterior\r\n")));
  core::G().gsReporte = {QString(), QString()};
  QStringList detalles;
  const ResultadoRespaldo r = Genera(&detalles);
  EXPECT_EQ(r.estado, ResultadoRespaldo::SinEstablecimiento);
  EXPECT_EQ(r.descripcion, QStringLiteral("Problema al tratar de accesar a la base de datos."));
  EXPECT_FALSE(QFile::exists(Ruta()));
  EXPECT_TRUE(detalles.contains(r.descripcion));
  EXPECT_FALSE(detalles.contains(QStringLiteral("Guardando base de datos")));
}

TEST_F(EscritorRespaldoTest, UnaTablaIlegibleEsUnaFallaNoUnBloqueVacio) {
  Reporte();
  ASSERT_TRUE(sys::Escribe_Archivo_1252(Ruta(), QStringLiteral("respaldo anterior\r\n")));
  Ejecuta(QStringLiteral("DROP TABLE TRADISUS"));
  const ResultadoRespaldo r = Genera();
  EXPECT_EQ(r.estado, ResultadoRespaldo::Falla);
  EXPECT_NE(r.numero, 0);
  EXPECT_FALSE(r.descripcion.isEmpty());
  EXPECT_FALSE(QFile::exists(Ruta()));
}

TEST_F(EscritorRespaldoTest, UnArchivoQueNoSePuedeCrearEsUnaFalla) {
  Reporte();
  EscritorRespaldo escritor;
  const ResultadoRespaldo r = escritor.Genera(carpeta.Ruta(QStringLiteral("no-existe/Respaldo.zqv")));
  EXPECT_EQ(r.estado, ResultadoRespaldo::Falla);
  EXPECT_FALSE(r.descripcion.isEmpty());
}

// A disk with room for only part of the file: the writer and the restore's working copy both
// tell a full disk (no unnamed failure), leave nothing under the file's name or beside it, and
// an earlier file there keeps its bytes; with the room back the same command is whole.
TEST_F(EscritorRespaldoTest, UnDiscoQueTomaParteDelArchivoEsUnDiscoLleno) {
  Reporte();
  Ejecuta(QStringLiteral("UPDATE OBACLASUG SET obco_com_sug = ? WHERE obco_clve_sis = ?"),
          {QString(60000, QLatin1Char('x')), kClave});
  ASSERT_TRUE(Genera().Exito());
  const QByteArray entero = Lee(Ruta());
  ASSERT_GT(entero.size(), 3 * 4096);
  pruebas::DiscoPequeno disco;
  ZQV_SIN_DISCO_PEQUENO(disco);
  const QString anterior = disco.Ruta(QStringLiteral("Respaldo.zqv"));
  ASSERT_TRUE(sys::Escribe_Archivo_1252(anterior, QStringLiteral("respaldo anterior\r\n")));
  const QByteArray antes = Lee(anterior);
  ASSERT_TRUE(disco.Deja_Libres(8192));

  EscritorRespaldo escritor;
  escritor.SetMomento(kMomento);
  ResultadoRespaldo r = escritor.Genera(anterior);
  EXPECT_EQ(r.estado, ResultadoRespaldo::Falla);
  EXPECT_EQ(r.falla, db::FallaArchivo::Lleno) << r.descripcion.toStdString();
  EXPECT_EQ(r.archivo, anterior);
  // The backup window's details show this line: the program's words, not the system's English.
  EXPECT_EQ(r.descripcion.toStdString(),
            "Error de E/S en dispositivo: no hay espacio suficiente en el disco");
  // The writer's working file goes on a failure, as before; nothing is left beside it.
  EXPECT_FALSE(QFile::exists(anterior));
  EXPECT_EQ(QDir(disco.Ruta()).entryList(QDir::Files), QStringList{});

  ASSERT_TRUE(sys::Escribe_Archivo_1252(anterior, QStringLiteral("respaldo anterior\r\n")));
  const QString copia = disco.Ruta(QStringLiteral("Dbzolp.zqv"));
  ASSERT_TRUE(sys::Escribe_Archivo_1252(copia, QStringLiteral("copia anterior\r\n")));
  const CopiaRespaldo c = Copia_Respaldo(Ruta(), copia);
  EXPECT_FALSE(c.hecha);
  EXPECT_EQ(c.falla, db::FallaArchivo::Lleno) << c.error.toStdString();
  EXPECT_EQ(Lee(copia), QByteArray("copia anterior\r\n"));
  EXPECT_EQ(Lee(anterior), antes);
  EXPECT_EQ(QDir(disco.Ruta()).entryList(QDir::Files),
            (QStringList{QStringLiteral("Dbzolp.zqv"), QStringLiteral("Respaldo.zqv")}));

  disco.Libera();
  EXPECT_TRUE(Copia_Respaldo(Ruta(), copia).hecha);
  EXPECT_EQ(Lee(copia), entero);
  r = escritor.Genera(anterior);
  EXPECT_TRUE(r.Exito()) << r.descripcion.toStdString();
  EXPECT_EQ(Lee(anterior), entero);
}

TEST_F(EscritorRespaldoTest, CadaTablaDeLaListaSeLeeEnLaBaseNueva) {
  // Every entry of both variants, against the schema the program builds.
  Establecimiento();
  for (bool estatal : {false, true}) {
    EscritorRespaldo escritor;
    for (const EntradaRespaldo& e : Lista_Respaldo(estatal)) {
      QBuffer b;
      b.open(QIODevice::WriteOnly);
      EXPECT_NO_THROW(escritor.Respalda_Tabla(b, e)) << e.numero << " " << e.tabla.toStdString();
    }
  }
}

}  // namespace
}  // namespace zqv::backup
