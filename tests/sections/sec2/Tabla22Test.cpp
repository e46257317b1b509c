// Table 2.2: the year purge, the writer and reader of its records, the row checks and the grid's
// row operations, driven through the form on a fresh database.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QTest>

#include "backup/EscritorRespaldo.h"
#include "backup/ListaRespaldo.h"
#include "core/CatalogoUnidades.h"
#include "core/FiltrosTeclado.h"
#include "core/Globales.h"
#include "core/RutinasProceso.h"
#include "dialogs/frmSec2_2Pop1.h"
#include "platform/db/Esquema.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Botones.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Forma.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/TextBox.h"
#include "sections/sec2/FormasSeccion2.h"
#include "sections/sec2/datos/Tabla22.h"
#include "sections/sec2/frmSec2_2.h"
#include "tests/support/CantidadesTecleadas.h"
#include "tests/support/CarpetaAplicacionTemporal.h"
#include "tests/support/ServicioUIGuionado.h"

namespace zqv::pruebas {
namespace {

using sec2::Renglon22;

const QString kClave = QStringLiteral("K1");

class Tabla22Prueba : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(carpeta.Valida()) << carpeta.Error().toStdString();
    core::Reinicia_Globales();
    auto& g = core::G();
    g.gdbBase = db::Workspace::Default().OpenDatabase(carpeta.Ruta_Base());
    g.gsReporte[0] = kClave;
    g.gsReporte[1] = QStringLiteral("NRA1");
    g.gnAnioReporte = 2013;
    g.gsJurisdiccion = QStringLiteral("F");
    // Two emission points with stacks.
    for (int p : {1, 2}) {
      Ejecuta("INSERT INTO DESCPRO (depro_clve_sis, depro_ptem, depro_subn, depro_nomb) VALUES (?, ?, ?, ?)",
              {kClave, p, QStringLiteral("P%1").arg(p), QStringLiteral("Proceso %1").arg(p)});
      Ejecuta("INSERT INTO DUCTEMI (duce_clve_sis, duce_ptem) VALUES (?, ?)", {kClave, p});
    }
  }

  void TearDown() override {
    servicio.ToleraMensajes(true);
    ui::Forms::DescargaTodas();
    EXPECT_EQ(servicio.Pendientes(), 0);
    core::G().gdbBase.Close();
    core::Reinicia_Globales();
  }

  void Ejecuta(const QString& sql, const QVariantList& v = {}) {
    core::G().gdbBase.Execute(sql, v, db::dbFailOnError);
  }
  int Cuenta(const QString& sql, const QVariantList& v = {}) {
    auto rs = core::G().gdbBase.OpenRecordset(sql, v, db::dbOpenSnapshot);
    const int n = rs.Eof() ? 0 : rs.Fields(0).Value().toInt();
    rs.Close();
    return n;
  }
  // Every row of the table, in stored order, as text.
  QStringList Filas(const QString& tabla) {
    auto rs = core::G().gdbBase.OpenRecordset(QStringLiteral("SELECT * FROM ") + tabla + " ORDER BY rowid",
                                              db::dbOpenSnapshot);
    QStringList filas;
    for (; !rs.Eof(); rs.MoveNext()) {
      QStringList valores;
      for (int i = 0; i < rs.Fields().Count(); ++i) {
        const QVariant v = rs.Fields(i).Value();
        valores << (v.isNull() ? QStringLiteral("<nulo>") : v.toString());
      }
      filas << valores.join(u'|');
    }
    rs.Close();
    return filas;
  }

  sec2::frmSec2_2* Abre() {
    auto* f = new sec2::frmSec2_2();
    f->SetLiberarAlDescargar(true);
    f->Show();
    return f;
  }

  // A complete row of point `punto`, norm key `norma` (code `codigo`) and parameter `parametro`.
  static void Llena(ui::FlexGrid& g, int fila, const QString& punto, const QString& codigo,
                    const QString& norma, const QString& parametro,
                    const QString& sistemas = QStringLiteral("NA")) {
    const QStringList valores = {" ", " ", punto, " ", codigo, parametro, "100", "mg", "1.5",
                                 "",  "3", "",    "2", "mg",   sistemas,  "90",  "MD", norma};
    for (int c = 0; c < sec2::kColumnas22; ++c)
      if (c != sec2::kColTipo) g.SetTextMatrix(fila, c, valores[c]);
  }

  CarpetaAplicacionTemporal carpeta;
  ServicioUIGuionado servicio;
};

// Every parameter the pop-up offers under every norm the year offers, saved from the grid and
// read back after the form opens again (which runs the year purge): nothing is lost. A later
// year that no longer admits a norm purges its rows, and only those.
TEST_F(Tabla22Prueba, LoQueElAnioOfreceSobreviveALaPurgaDelAnio) {
  struct Caso {
    int anio;
    int normaRetirada;  // a norm of 2012 that this year no longer offers (0: none)
  };
  const std::vector<Caso> casos = {{2011, 13}, {2012, 0}, {2013, 1}, {2020, 1}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.anio);
    Ejecuta("DELETE FROM CONTAPARMNOR");
    Ejecuta("DELETE FROM SISEQUIC");
    core::G().gnAnioReporte = short(c.anio);
    auto* f = Abre();
    std::vector<Renglon22> grid;
    QStringList ofrecidos;  // "norm key/parameter" as the grid shows them
    for (int i = 0; i < f->List1->ListCount(); ++i) {
      const QString norma = f->List1->List(i);
      const QString codigo = f->lstCATNOROF->List(i).section(' ', 0, 0);
      for (QString parametro : dialogos::frmSec2_2Pop1::Parametros_De_Norma(norma)) {
        if (parametro == "Otro") parametro = "Otro:x";
        Renglon22 r;
        const QStringList valores = {" ", " ", "P1", " ", codigo, parametro, "100", "mg", "1.5",
                                     "",  "",  "",   "2", "mg",   "NA",      "",    "",   norma};
        for (int k = 0; k < sec2::kColumnas22; ++k) r[k] = valores[k];
        grid.push_back(r);
        ofrecidos << norma + "/" + parametro;
      }
    }
    ASSERT_GT(ofrecidos.size(), 20);
    sec2::Guarda_Parametros_Normados(core::G().gdbBase, kClave, grid);
    f->Unload();

    auto Leidos = [&] {
      QStringList leidos;
      auto* forma = Abre();
      for (int r = 3; r < forma->mshGrid->Rows(); ++r)
        if (!sec2::Es_Separador(forma->Renglon(r)))
          leidos << forma->mshGrid->TextMatrix(r, sec2::kColClaveNorma) + "/" +
                        forma->mshGrid->TextMatrix(r, sec2::kColParametro);
      forma->Unload();
      leidos.sort();
      return leidos;
    };
    ofrecidos.sort();
    EXPECT_EQ(Leidos(), ofrecidos);
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM SISEQUIC WHERE sieq_clve_sis = ?", {kClave}), ofrecidos.size());
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM CONTAPARMNOR WHERE copn_para_norm IS NULL"), 0);

    // What 2012 offers, opened in this year: only the rows of the norm it withdrew go.
    if (c.normaRetirada == 0) continue;
    core::G().gnAnioReporte = 2012;
    f = Abre();
    QStringList quedan;
    grid.clear();
    for (int i = 0; i < f->List1->ListCount(); ++i) {
      const QString norma = f->List1->List(i);
      for (const QString& parametro : dialogos::frmSec2_2Pop1::Parametros_De_Norma(norma)) {
        if (parametro == "Otro") continue;
        Renglon22 r;
        const QStringList valores = {" ", " ", "P1", " ", "N",  parametro, "100", "mg", "1.5",
                                     "",  "",  "",   "2", "mg", "NA",      "",    "",   norma};
        for (int k = 0; k < sec2::kColumnas22; ++k) r[k] = valores[k];
        grid.push_back(r);
        if (norma != QString::number(c.normaRetirada)) quedan << norma + "/" + parametro;
      }
    }
    sec2::Guarda_Parametros_Normados(core::G().gdbBase, kClave, grid);
    f->Unload();
    core::G().gnAnioReporte = short(c.anio);
    quedan.sort();
    EXPECT_EQ(Leidos(), quedan);
  }
}

// A database or backup written with the earlier catalogue, where the 2011 norm had the keys
// 2 to 5, keeps its rows: they move to the current keys before the purge could take them.
TEST_F(Tabla22Prueba, LasClavesDelCatalogoAnteriorSeActualizanSinPerderFilas) {
  Ejecuta("DELETE FROM CATEQNORMA WHERE eqno_normp IN (1, 2, 13)");
  for (const auto& [clave, norma, nombre] : std::vector<std::tuple<int, int, QString>>{
           {2, 13, "PST"}, {3, 13, "SO2"}, {4, 13, "Nox"}, {5, 13, "CO"}, {6, 2, "Particulas"}})
    Ejecuta("INSERT INTO CATEQNORMA (eqno_clve, eqno_normp, eqno_param) VALUES (?, ?, ?)",
            {clave, norma, nombre});
  for (const auto& [ptem, norma, parametro] :
       std::vector<std::tuple<int, int, int>>{{1, 13, 4}, {1, 13, 5}, {2, 2, 6}, {2, 13, 11}})
    Ejecuta(
        "INSERT INTO CONTAPARMNOR (copn_clve_sis, copn_ptem, copn_norm, copn_para_norm) VALUES (?, ?, ?, ?)",
        {kClave, ptem, norma, parametro});
  // Control systems: one of the current layout, one restored without its norm.
  Ejecuta(
      "INSERT INTO SISEQUIC (sieq_clve_sis, sieq_ptem, sieq_para_norm, sieq_equi, sieq_norm) "
      "VALUES (?, 1, 4, 'A', 13)",
      {kClave});
  Ejecuta("INSERT INTO SISEQUIC (sieq_clve_sis, sieq_ptem, sieq_para_norm, sieq_equi) VALUES (?, 2, 6, 'B')",
          {kClave});
  for (int vez = 0; vez < 2; ++vez) {
    auto* f = Abre();
    QStringList vistos;
    for (int r = 3; r < f->mshGrid->Rows(); ++r)
      if (!sec2::Es_Separador(f->Renglon(r)))
        vistos << f->mshGrid->TextMatrix(r, sec2::kColClaveNorma) + "/" +
                      f->mshGrid->TextMatrix(r, sec2::kColParametro) + "/" +
                      f->mshGrid->TextMatrix(r, sec2::kColSistemas);
    EXPECT_EQ(vistos, QStringList({"13/Nox/A", "13/CO/", "2/Particulas/B", "13/Exceso de aire/"}));
    f->Unload();
  }
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM CATEQNORMA WHERE eqno_normp = 1"), 4);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM CATEQNORMA WHERE eqno_normp = 13 AND eqno_clve IN (63, 64, 65, 66)"),
            4);
}

TEST_F(Tabla22Prueba, LaCargaDependeDelAnioYDelReporteAbierto) {
  struct Caso {
    int anio;
    QString primera, ultima;  // norm keys of the list
    int normas;
  };
  const std::vector<Caso> casos = {{2011, "1", "99", 13}, {2012, "1", "99", 14}, {2013, "2", "99", 13}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.anio);
    core::G().gnAnioReporte = short(c.anio);
    auto* f = Abre();
    EXPECT_EQ(f->List1->ListCount(), c.normas);
    EXPECT_EQ(f->lstCATNOROF->ListCount(), c.normas);
    EXPECT_EQ(f->List1->List(0), c.primera);
    EXPECT_EQ(f->List1->List(c.normas - 1), c.ultima);
    EXPECT_EQ(f->lstCATNOROF->List(0).section(' ', 0, 0),
              c.anio == 2013 ? "NOM-043-KAMBIROT-1993" : "NOM-085-KAMBIROT-1994");
    f->Unload();
  }
  // Without an open report nothing is read or purged.
  Ejecuta("INSERT INTO CONTAPARMNOR (copn_clve_sis, copn_norm, copn_para_norm) VALUES (?, 1, 2)", {kClave});
  core::G().gsReporte[0].clear();
  auto* f = Abre();
  EXPECT_EQ(f->mshGrid->Rows(), 4);
  EXPECT_EQ(f->lstDESCPRO->ListCount(), 0);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM CONTAPARMNOR"), 1);
}

// The load reads the catalogues once instead of once a row: every parameter key and every unit
// key of the shipped catalogues shows as the single look-up finds it, and a point shows its
// equipment as the diagram lists it.
TEST_F(Tabla22Prueba, LaCargaMuestraLoQueCadaConsultaEncuentra) {
  auto& base = core::G().gdbBase;
  Ejecuta(
      "INSERT INTO PROCOM (prco_clve_sis, prco_ptem, prco_nomb, prco_o_eqac) VALUES (?, 7, '028', 'horno')",
      {kClave});
  Ejecuta("INSERT INTO PROCOM (prco_clve_sis, prco_ptem, prco_nomb) VALUES (?, 8, '029')", {kClave});
  Ejecuta("INSERT INTO PGENER (pgen_clve_sis, pgen_ptem, pgen_pgen) VALUES (?, 1, 7)", {kClave});
  Ejecuta("INSERT INTO PGENER (pgen_clve_sis, pgen_ptem, pgen_pgen) VALUES (?, 1, 8)", {kClave});
  QVariantList parametros, unidades;
  for (auto rs = base.OpenRecordset(QStringLiteral("SELECT DISTINCT eqno_clve FROM CATEQNORMA"),
                                    db::dbOpenSnapshot);
       !rs.Eof(); rs.MoveNext())
    parametros << rs.Fields(0).Value();
  for (auto rs = base.OpenRecordset(QStringLiteral("SELECT ctun_clve FROM CATUNID"), db::dbOpenSnapshot);
       !rs.Eof(); rs.MoveNext())
    unidades << rs.Fields(0).Value();
  ASSERT_GT(parametros.size(), 10);
  ASSERT_GT(unidades.size(), 10);
  const int n = int(std::max(parametros.size(), unidades.size()));
  for (int i = 0; i < n; ++i)
    Ejecuta(
        "INSERT INTO CONTAPARMNOR (copn_clve_sis, copn_ptem, copn_norm, copn_para_norm, copn_vmp_unid, "
        "copn_unid_prom) VALUES (?, 1, 3, ?, ?, ?)",
        {kClave, parametros.value(i % parametros.size()), unidades.value(i % unidades.size()),
         unidades.value((i + 1) % unidades.size())});
  const auto grupos =
      sec2::Lee_Parametros_Normados(base, kClave, {{QStringLiteral("3"), QStringLiteral("N3")}});
  ASSERT_EQ(grupos.size(), 1u);
  ASSERT_EQ(int(grupos[0].size()), n);
  auto primero = [&](const char* sql, const QVariant& clave) {
    auto rs = base.OpenRecordset(QString::fromLatin1(sql), {clave}, db::dbOpenSnapshot);
    return rs.Eof() ? QString() : rs.Fields(0).Value().toString();
  };
  for (int i = 0; i < n; ++i) {
    const Renglon22& r = grupos[0][size_t(i)];
    SCOPED_TRACE(i);
    EXPECT_EQ(r[sec2::kColParametro], primero("SELECT eqno_param FROM CATEQNORMA WHERE eqno_clve = ?",
                                              parametros.value(i % parametros.size())));
    EXPECT_EQ(r[sec2::kColVmpUnid], core::Abreviatura_Unidad(base, unidades.value(i % unidades.size())));
    EXPECT_EQ(r[sec2::kColUnidProm],
              core::Abreviatura_Unidad(base, unidades.value((i + 1) % unidades.size())));
    EXPECT_EQ(r[sec2::kColPunto], QStringLiteral("P1"));
    EXPECT_EQ(r[sec2::kColEquipo], core::Lista_Equipos_Del_Proceso(QString(), QStringLiteral("1")).trimmed());
  }
  EXPECT_TRUE(grupos[0][0][sec2::kColEquipo].contains(QStringLiteral("028:horno 'Caldera'")));
}

TEST(Tabla22Division, SistemasSeDividenPorComaYDosPuntos) {
  using Items = std::vector<std::pair<QString, QString>>;
  const std::vector<std::pair<QString, Items>> casos = {
      {"NA", {{"NA", ""}}},
      {"A,OC1:d", {{"A", ""}, {"OC1", "d"}}},
      {" OC1 : filtro húmedo ", {{"OC1", "filtro húmedo"}}},
      {"A,", {{"A", ""}}},
      {",,", {{"", ""}, {"", ""}}},
      {",A", {{"", ""}, {"A", ""}}},
      {"A,,B", {{"A", ""}, {"", ""}, {"B", ""}}},
      {"", {}},
  };
  for (const auto& [celda, esperado] : casos)
    EXPECT_EQ(sec2::Divide_Sistemas(celda), esperado) << celda.toStdString();
}

TEST_F(Tabla22Prueba, GuardarYRecargarConservaTextosYOrden) {
  auto* f = Abre();
  ui::FlexGrid& g = *f->mshGrid;
  ASSERT_EQ(g.Rows(), 4);
  // One group of three parameters at P1 under NOM-040 and a second group at P2.
  Llena(g, 3, "P1", "NOM-040-KAMBIROT-2002", "3", "Otro:x", "A,OC1:d");
  g.SetTextMatrix(3, sec2::kColMetodo, "OC:x");
  g.SetRow(3);
  g.SetCol(6);
  f->cmdInserta->Click();
  Llena(g, 3, "P1", "NOM-040-KAMBIROT-2002", "3", "CO");
  f->cmdInserta->Click();
  Llena(g, 3, "P1", "NOM-040-KAMBIROT-2002", "3", "Particulas");
  f->cmdAgregar->Click();
  Llena(g, g.Rows() - 1, "P2", "NOM-039-KAMBIROT-1993", "6", "SO2", "ND");
  servicio.ToleraMensajes(true);
  f->cmdGuardar->Click();
  servicio.ToleraMensajes(false);

  ASSERT_EQ(Cuenta("SELECT COUNT(*) FROM CONTAPARMNOR WHERE copn_clve_sis = ?", {kClave}), 4);
  EXPECT_EQ(Cuenta("SELECT copn_para_norm FROM CONTAPARMNOR WHERE copn_otro_para = 'x'"), 1);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM CONTAPARMNOR WHERE copn_mce = 'OC' AND copn_otro_mce = 'x'"), 1);
  EXPECT_EQ(
      Cuenta("SELECT COUNT(*) FROM SISEQUIC WHERE sieq_equi = 'OC1' AND sieq_otro = 'd' AND sieq_norm = 3"),
      1);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM CONTAPARMNOR WHERE copn_cant_mon2 IS NULL AND copn_cant_mon3 = 3"),
            4);

  // Grid order after the reload: the rows as they were in the grid, groups as they were stored.
  const QStringList esperado = {"Particulas", "CO", "Otro:x", "", "SO2"};
  QStringList vistos;
  for (int r = 3; r < g.Rows(); ++r) vistos << g.TextMatrix(r, sec2::kColParametro);
  EXPECT_EQ(vistos, esperado);
  EXPECT_EQ(g.TextMatrix(5, sec2::kColSistemas), "A,OC1:d");
  EXPECT_EQ(g.TextMatrix(5, sec2::kColMetodo), "OC:x");
  EXPECT_EQ(g.TextMatrix(3, sec2::kColNorma), "NOM-040-KAMBIROT-2002");
  EXPECT_EQ(g.TextMatrix(3, sec2::kColMonitoreo1 + 1), "");
  EXPECT_EQ(g.TextMatrix(3, sec2::kColVmpCant), "100");
  EXPECT_TRUE(sec2::Es_Separador(f->Renglon(6)));

  const QStringList parametros = Filas("CONTAPARMNOR");
  const QStringList sistemas = Filas("SISEQUIC");
  servicio.ToleraMensajes(true);
  f->cmdGuardar->Click();
  EXPECT_EQ(Filas("CONTAPARMNOR"), parametros);
  EXPECT_EQ(Filas("SISEQUIC"), sistemas);
}

TEST_F(Tabla22Prueba, UnParametroBajoDosNormasNoDuplicaSusSistemas) {
  // A database made before the systems kept their norm gets the column when the form loads.
  {
    auto definicion = core::G().gdbBase.TableDefs()["SISEQUIC"];
    definicion.Fields().Delete("sieq_norm");
  }
  auto* f = Abre();
  ui::FlexGrid& g = *f->mshGrid;
  Llena(g, 3, "P1", "OTRA", "99", "Otro:x", "A,B");
  f->cmdAgregar->Click();
  Llena(g, g.Rows() - 1, "P1", "NOM-040-KAMBIROT-2002", "3", "Otro:y", "C");
  servicio.ToleraMensajes(true);
  for (int vez = 0; vez < 3; ++vez) f->cmdGuardar->Click();
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM SISEQUIC WHERE sieq_clve_sis = ?", {kClave}), 3);
  EXPECT_EQ(g.TextMatrix(3, sec2::kColSistemas), "A,B");
  EXPECT_EQ(g.TextMatrix(5, sec2::kColSistemas), "C");
  // Rows restored from a backup carry no norm: they belong to both.
  Ejecuta("UPDATE SISEQUIC SET sieq_norm = NULL");
  f->cmdCancelar->Click();
  EXPECT_EQ(g.TextMatrix(3, sec2::kColSistemas), "A,B,C");
}

TEST_F(Tabla22Prueba, ElRespaldoDeLosSistemasConservaSuListaDeColumnas) {
  Ejecuta(
      "INSERT INTO SISEQUIC (sieq_clve_sis, sieq_ptem, sieq_para_norm, sieq_equi, sieq_norm) "
      "VALUES (?, 1, 8, 'NA', 3)",
      {kClave});
  backup::EscritorRespaldo escritor;
  QBuffer salida;
  salida.open(QIODevice::WriteOnly);
  for (const backup::EntradaRespaldo& e : backup::Lista_Respaldo(false))
    if (e.tabla == "SISEQUIC") escritor.Respalda_Tabla(salida, e);
  const QString linea = QString::fromLatin1(salida.data()).trimmed();
  EXPECT_TRUE(linea.startsWith(
      "Insert Into SISEQUIC(sieq_clve_sis,sieq_ptem,sieq_para_norm,sieq_equi,sieq_otro) Values('K1',"))
      << linea.toStdString();
  EXPECT_FALSE(linea.contains("sieq_norm"));
}

TEST_F(Tabla22Prueba, UnaFallaAMitadDelGuardadoConservaLasFilasAnteriores) {
  Ejecuta(
      "INSERT INTO CONTAPARMNOR (copn_clve_sis, copn_ptem, copn_norm, copn_para_norm) VALUES (?, 1, 3, 8)",
      {kClave});
  Ejecuta("INSERT INTO SISEQUIC (sieq_clve_sis, sieq_ptem, sieq_para_norm, sieq_equi) VALUES (?, 1, 8, 'NA')",
          {kClave});
  Ejecuta(
      "CREATE TRIGGER falla BEFORE INSERT ON SISEQUIC WHEN NEW.sieq_equi = 'FALLA' "
      "BEGIN SELECT RAISE(ABORT, 'falla'); END");
  Renglon22 r;
  const QStringList valores = {" ", " ", "P1", " ", "N",  "CO",      "1", "mg", "",
                               "",  "",  "",   "1", "mg", "A,FALLA", "",  "",   "3"};
  for (int c = 0; c < sec2::kColumnas22; ++c) r[c] = valores[c];
  EXPECT_ANY_THROW(sec2::Guarda_Parametros_Normados(core::G().gdbBase, kClave, {r, r}));
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM CONTAPARMNOR WHERE copn_clve_sis = ?", {kClave}), 1);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM SISEQUIC WHERE sieq_clve_sis = ? AND sieq_equi = 'NA'", {kClave}),
            1);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM SISEQUIC WHERE sieq_clve_sis = ?", {kClave}), 1);
}

TEST_F(Tabla22Prueba, CodigosTecleadosLleganComoValores) {
  Renglon22 r;
  const QStringList valores = {" ", " ",   "P1' OR '1'='1",
                               " ", "N",   "CO'; DROP TABLE CATUNID; --",
                               "1", "m'g", "",
                               "",  "",    "",
                               "1", "mg",  "NA",
                               "",  "",    "3"};
  for (int c = 0; c < sec2::kColumnas22; ++c) r[c] = valores[c];
  sec2::Guarda_Parametros_Normados(core::G().gdbBase, kClave, {r});
  EXPECT_EQ(Cuenta("SELECT copn_ptem FROM CONTAPARMNOR WHERE copn_clve_sis = ?", {kClave}), 0);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM CONTAPARMNOR WHERE copn_para_norm IS NULL"), 1);
  EXPECT_GT(Cuenta("SELECT COUNT(*) FROM CATUNID"), 0);
}

TEST_F(Tabla22Prueba, ComprobacionesDelGuardado) {
  auto* f = Abre();
  ui::FlexGrid& g = *f->mshGrid;
  // Incomplete first row: "No" writes nothing.
  Llena(g, 3, "P1", "NOM-040-KAMBIROT-2002", "3", "CO");
  g.SetTextMatrix(3, sec2::kColPromedio, " ");
  servicio.EsperaMensaje("Se detectaron renglones incompletos", ui::vbNo);
  f->cmdGuardar->Click();
  EXPECT_EQ(g.TextMatrix(3, sec2::kColPromedio), " ");
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM CONTAPARMNOR"), 0);
  // Repeated rows (same point, norm and parameter name, any case) are refused.
  Llena(g, 3, "P1", "NOM-040-KAMBIROT-2002", "3", "Otro:a");
  g.SetRow(3);
  g.SetCol(6);
  f->cmdInserta->Click();
  Llena(g, 3, "P1", "NOM-040-KAMBIROT-2002", "3", "otro:b");
  servicio.EsperaMensaje("Se detectaron datos repetidos");
  f->cmdGuardar->Click();
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM CONTAPARMNOR"), 0);
  // The later row of the pair in one colour, the earlier in another; the cursor on the earlier.
  EXPECT_EQ(g.Row(), 3);
  EXPECT_EQ(g.Col(), sec2::kColParametro);
  for (const auto& [fila, color] : {std::pair{3, 0x80000018L}, std::pair{4, 14154201L}}) {
    g.SetRow(fila);
    g.SetCol(sec2::kColParametro);
    EXPECT_EQ(g.CellBackColor(), color) << fila;
  }
  // Only the current row's monitorings are looked at; the reminder does not stop the save.
  g.SetTextMatrix(3, sec2::kColParametro, "CO");
  for (int c = 8; c <= 11; ++c) g.SetTextMatrix(4, c, "");
  g.SetRow(4);
  g.SetCol(6);
  servicio.EsperaMensaje("los valores de los monitoreos");
  f->cmdGuardar->Click();
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM CONTAPARMNOR"), 2);
}

// A later row of a group that lacks a required cell is asked about like a first row: No keeps
// the grid and the table as they were, Yes writes the complete rows only.
TEST_F(Tabla22Prueba, UnRenglonIncompletoQueNoEsElPrimeroDeSuGrupoSePregunta) {
  auto* f = Abre();
  ui::FlexGrid& g = *f->mshGrid;
  Llena(g, 3, "P1", "NOM-085-KAMBIROT-2011", "13", "Nox");
  g.SetRow(3);
  g.SetCol(6);
  f->cmdInserta->Click();
  Llena(g, 3, "P1", "NOM-085-KAMBIROT-2011", "13", "CO");
  g.SetTextMatrix(4, sec2::kColPromedio, " ");
  ASSERT_EQ(g.TextMatrix(4, sec2::kColParametro), "Nox");
  servicio.EsperaMensaje("Se detectaron renglones incompletos", ui::vbNo);
  f->cmdGuardar->Click();
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM CONTAPARMNOR"), 0);
  EXPECT_EQ(g.TextMatrix(4, sec2::kColParametro), "Nox");
  servicio.EsperaMensaje("Se detectaron renglones incompletos", ui::vbYes);
  servicio.ToleraMensajes(true);
  f->cmdGuardar->Click();
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM CONTAPARMNOR"), 1);
}

// The grid's row operations: new group, inserted parameter row, deleted parameter row and
// deleted group, each from a known layout.
TEST_F(Tabla22Prueba, OperacionesDeRenglones) {
  auto* f = Abre();
  ui::FlexGrid& g = *f->mshGrid;
  auto Tipos = [&] {
    QString s;
    for (int r = 3; r < g.Rows(); ++r) s += sec2::Es_Separador(f->Renglon(r)) ? u'-' : u'd';
    return s;
  };
  auto Puntos = [&] {
    QStringList s;
    for (int r = 3; r < g.Rows(); ++r) s << g.TextMatrix(r, sec2::kColParametro);
    return s.join(u'|');
  };
  // Groups A (one row), B (two rows), C (one row).
  auto Prepara = [&] {
    f->cmdCancelar->Click();
    Llena(g, 3, "P1", "N", "3", "a1");
    f->cmdAgregar->Click();
    Llena(g, g.Rows() - 1, "P2", "N", "3", "b2");
    g.SetCol(6);
    f->cmdInserta->Click();
    Llena(g, g.Row(), "P2", "N", "3", "b1");
    f->cmdAgregar->Click();
    Llena(g, g.Rows() - 1, "P1", "N", "6", "c1");
    ASSERT_EQ(Tipos(), "d-dd-d");
  };
  auto En = [&](int fila, int col) {
    g.SetRow(fila);
    g.SetCol(col);
  };

  Prepara();
  EXPECT_EQ(g.Row(), 8);
  EXPECT_EQ(g.Col(), 2);
  EXPECT_EQ(Puntos(), "a1||b1|b2||c1");
  // Entering a group column on a later row of a group lands on its first row; the cursor never
  // rests on a separator.
  En(6, 4);
  EXPECT_EQ(g.Row(), 5);
  En(7, 6);
  EXPECT_EQ(g.Row(), 8);
  // Deleting the first group's only row: the next group starts at row 3, no separator left.
  En(3, 6);
  f->cmdEliminaSub->Click();
  EXPECT_EQ(Tipos(), "dd-d");
  EXPECT_EQ(Puntos(), "b1|b2||c1");
  // The only row of a later group stays, emptied.
  En(6, 6);
  f->cmdEliminaSub->Click();
  EXPECT_EQ(Tipos(), "dd-d");
  EXPECT_EQ(g.TextMatrix(6, sec2::kColParametro), " ");
  EXPECT_EQ(g.TextMatrix(6, sec2::kColNorma), "");

  // Group deletion: middle, first, last, and the only one.
  Prepara();
  En(6, 6);
  f->cmdEliminar->Click();
  EXPECT_EQ(Puntos(), "a1||c1");
  Prepara();
  En(3, 6);
  f->cmdEliminar->Click();
  EXPECT_EQ(Puntos(), "b1|b2||c1");
  Prepara();
  En(8, 6);
  f->cmdEliminar->Click();
  EXPECT_EQ(Puntos(), "a1||b1|b2");
  f->cmdCancelar->Click();
  En(3, 6);
  f->cmdEliminar->Click();
  EXPECT_EQ(g.Rows(), 4);
  EXPECT_EQ(g.TextMatrix(3, sec2::kColTipo), "x");
  EXPECT_EQ(g.TextMatrix(3, sec2::kColClaveNorma), "");

  // A norm chosen for a group empties the parameter and units of its rows only.
  Prepara();
  En(5, 4);
  f->lstCATNOROF->SetListIndex(0);
  for (int r : {5, 6}) {
    EXPECT_EQ(g.TextMatrix(r, sec2::kColClaveNorma), f->List1->List(0));
    EXPECT_EQ(g.TextMatrix(r, sec2::kColParametro), "");
    EXPECT_EQ(g.TextMatrix(r, sec2::kColUnidProm), "");
    EXPECT_EQ(g.TextMatrix(r, sec2::kColPromedio), "2");
  }
  EXPECT_EQ(g.TextMatrix(3, sec2::kColParametro), "a1");
}

TEST_F(Tabla22Prueba, ListaDePuntosEscribeSoloLoQueSeElige) {
  auto* f = Abre();
  ui::FlexGrid& g = *f->mshGrid;
  ASSERT_EQ(f->lstDESCPRO->ListCount(), 2);
  g.SetRow(3);
  g.SetCol(2);
  int tecla = core::kTeclaEnter;
  emit g.KeyPress(tecla);
  ASSERT_TRUE(f->lstDESCPRO->Visible());
  EXPECT_EQ(g.TextMatrix(3, 2), " ");
  f->lstDESCPRO->SetListIndex(1);
  EXPECT_EQ(g.TextMatrix(3, 2), "P2");
  tecla = core::kTeclaEnter;
  emit f->lstDESCPRO->KeyPress(tecla);
  EXPECT_FALSE(f->lstDESCPRO->Visible());
  EXPECT_EQ(g.Col(), 3);
  // Opened again on a filled cell, the list shows the cell's point.
  g.SetCol(2);
  tecla = core::kTeclaEnter;
  emit g.KeyPress(tecla);
  EXPECT_EQ(f->lstDESCPRO->ListIndex(), 1);
}

// The quantity and efficiency cells typed as a user types them: the opening key is the first
// character, what cannot be read is refused with its reason, never stored as another number.
TEST_F(Tabla22Prueba, EditoresDeValores) {
  auto* f = Abre();
  ui::FlexGrid& g = *f->mshGrid;
  auto cierra = [f] {
    for (ui::TextBox* caja : {f->txtCantidad, f->txtMaterial})
      if (caja->Visible()) QTest::keyClick(caja, Qt::Key_Escape);
  };
  Verifica_Teclas(servicio, g, 3,
                  {{8, "1234.75⏎", "1234.75", ""},
                   {8, ".5⏎", ".5", ""},
                   {8, "7,500⏎", "7500", ""},
                   {8, "1.5.", "1.5.", "ya tiene un punto"},
                   // A refused letter never goes in: the cell keeps its blank.
                   {8, "x", " ", "solo admite números"},
                   {15, "100⏎", "100", ""},
                   {15, "na⏎", "NA", ""},
                   {15, "101", "101", "no puede ser mayor que 100"},
                   {15, "nn", "N", "Escriba un número o NA o ND"},
                  {15, "1234.75", "123", "no puede ser mayor que 100"}},
                  cierra);
  // What no save would take is not left for the close to ask about: its save would be refused
  // and the window would stay open.
  g.SetTextMatrix(3, 8, QStringLiteral("12"));
  g.SetTextMatrix(3, 15, QStringLiteral("12"));
}

TEST_F(Tabla22Prueba, LasEmergentesSeAbrenPorNombreYEscribenLaFila) {
  sec2::Registra_Formas_Seccion2();
  auto* f = Abre();
  ui::FlexGrid& g = *f->mshGrid;
  Llena(g, 3, QStringLiteral("P1"), QStringLiteral("NOM-043"), QStringLiteral("2"), QStringLiteral("PST"),
        QStringLiteral("CC"));
  auto abre = [&](int columna) -> ui::Forma* {
    g.SetRow(3);
    g.SetCol(columna);
    int tecla = core::kTeclaEnter;
    emit g.KeyPress(tecla);
    return ui::Forms::Busca(columna == 4 ? QStringLiteral("frmLista2")
                                         : QStringLiteral("frmSec2_2Pop%1").arg(columna == 5 ? 1 : columna == 14 ? 3 : 2));
  };
  // Escape on its list closes a pop-up, as the user does before opening the next one.
  auto cierra = [](ui::ListBox& lista) {
    int tecla = core::kTeclaEscape;
    emit lista.KeyPress(tecla);
  };
  auto fila = [](ui::ListBox& lista, const QString& inicio) {
    for (int i = 0; i < lista.ListCount(); ++i)
      if (lista.List(i).startsWith(inicio)) return i;
    return -1;
  };

  ui::Forma* sistemas = abre(14);
  ASSERT_NE(sistemas, nullptr);
  EXPECT_TRUE(sistemas->Visible());
  auto* marcas = sistemas->findChild<ui::ListBox*>(QStringLiteral("List1"));
  const int fm = fila(*marcas, QStringLiteral("FM "));
  ASSERT_GE(fm, 0);
  marcas->SetListIndex(fm);
  marcas->SetSelected(fm, true);
  EXPECT_EQ(g.TextMatrix(3, 14), QStringLiteral("CC,FM"));
  cierra(*marcas);
  EXPECT_FALSE(sistemas->Visible());

  ui::Forma* unidades = abre(13);
  ASSERT_NE(unidades, nullptr);
  auto* lista = unidades->findChild<ui::ListBox*>(QStringLiteral("List1"));
  lista->SetListIndex(fila(*lista, QStringLiteral("ppm ")));
  EXPECT_EQ(g.TextMatrix(3, 13), QStringLiteral("ppm"));
  EXPECT_EQ(g.TextMatrix(3, 7), QStringLiteral("ppm"));
  cierra(*lista);

  ui::Forma* parametros = abre(5);
  ASSERT_NE(parametros, nullptr);
  lista = parametros->findChild<ui::ListBox*>(QStringLiteral("List1"));
  EXPECT_TRUE(parametros->Visible());
  EXPECT_GE(fila(*lista, QStringLiteral("Otro")), 0);
  lista->SetListIndex(fila(*lista, QStringLiteral("Opacidad del humo")));
  EXPECT_EQ(g.TextMatrix(3, 5), QStringLiteral("Opacidad del humo"));
  cierra(*lista);

  ui::Forma* normas = abre(4);
  ASSERT_NE(normas, nullptr);
  EXPECT_TRUE(normas->Visible());
}

}  // namespace
}  // namespace zqv::pruebas
