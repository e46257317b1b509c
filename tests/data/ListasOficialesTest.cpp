// The official lists that come with the default database, read through the same queries that the
// waste browser, the contact dialog and the emission checks run on them.
#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>
#include <cmath>

#include "core/FormatoTexto.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "tests/support/CarpetaAplicacionTemporal.h"

using namespace zqv::db;

namespace {

const QString kSeparador = QStringLiteral("     ");

class ListasOficiales : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(carpeta.Valida()) << carpeta.Error().toStdString();
    db = espacio.OpenDatabase(carpeta.Ruta_Base());
  }
  void TearDown() override { db.Close(); }

  // Each row's fields joined as a pick list shows them: key, five blanks, description.
  QStringList Elementos(const QString& sql, const QVariantList& valores = {}) {
    QStringList r;
    Recordset rs = db.OpenRecordset(sql, valores, dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
      QStringList campos;
      for (int i = 0; i < rs.Fields().Count(); ++i) campos << rs.Fields(i).Value().toString();
      r << campos.join(kSeparador);
    }
    return r;
  }
  QVariant Valor(const QString& sql, const QVariantList& valores) {
    Recordset rs = db.OpenRecordset(sql, valores, dbOpenSnapshot);
    return rs.Eof() ? QVariant() : rs.Fields(0).Value();
  }

  zqv::pruebas::CarpetaAplicacionTemporal carpeta;
  Workspace espacio;
  Database db;
};

// The browser's cut of a pick-list text: up to the first blank and the next n characters, trimmed.
QString Corte(const QString& texto, int n) {
  const qsizetype blanco = texto.indexOf(QLatin1Char(' '));
  return (blanco < 0 ? texto : texto.left(blanco + 1 + n)).trimmed();
}

QStringList Claves(const QStringList& elementos) {
  QStringList r;
  for (const QString& e : elementos) r << e.section(kSeparador, 0, 0);
  return r;
}

TEST_F(ListasOficiales, SustanciasDelRegistroConSusNombres) {
  EXPECT_EQ(Valor("SELECT count(*) FROM CATSUS", {}).toInt(), 200);
  const struct {
    const char* clave;
    const char* nombre;
  } casos[] = {
      {"71-43-2", "Benceno"}, {"Pb", "Compuestos de plomo"}, {"7439-92-1", "Plomo"}, {"PCDDs", "Dioxinas"}};
  for (const auto& c : casos) {
    EXPECT_EQ(
        Valor("Select ctsu_nsdc From CATSUS Where ctsu_cas = ?", {QString::fromUtf8(c.clave)}).toString(),
        QString::fromUtf8(c.nombre))
        << c.clave;
  }
  // The scans of the substance names count one match per row: each name stands there exactly once.
  EXPECT_EQ(Valor("SELECT count(*) FROM CATSUS WHERE (SELECT count(*) FROM CATLSTZOLP "
                  "WHERE lower(ctlst_nom) = lower(ctsu_nsdc)) <> 1",
                  {})
                .toInt(),
            0);
  EXPECT_EQ(Valor("SELECT count(*) FROM CATLSTZOLP", {}).toInt(),
            Valor("SELECT count(DISTINCT lower(ctsu_nsdc)) FROM CATSUS", {}).toInt());
}

TEST_F(ListasOficiales, ElNavegadorDeResiduosHallaCadaListado) {
  const QString enListado = QStringLiteral("Where ctrp_list = ?");
  QStringList listados;
  for (const QString& e : Elementos("Select ctcl_id, ctcl_desc From CATCLN5205")) listados << Corte(e, 2);
  EXPECT_EQ(listados, QStringList({"Listado 1", "Listado 2", "Listado 3", "Listado 4", "Listado 5"}));

  // Listings 1 and 2: every source offered in the second box lists its wastes by its key.
  const struct {
    const char* listado;
    int fuentes;
    int residuos;
  } porFuente[] = {{"Listado 1", 10, 88}, {"Listado 2", 1, 21}};
  for (const auto& c : porFuente) {
    SCOPED_TRACE(c.listado);
    const QStringList fuentes =
        Elementos("Select Distinct(ctrp_fesp), ctrp_dfes From CATRPN5205 " + enListado, {c.listado});
    EXPECT_EQ(fuentes.size(), c.fuentes);
    int residuos = 0;
    for (const QString& fuente : fuentes) {
      const QStringList lista =
          Elementos("Select ctrp_id_rp, ctrp_desc_rp From CATRPN5205 " + enListado + " And ctrp_fesp = ?",
                    {c.listado, Corte(fuente, 3)});
      EXPECT_FALSE(lista.isEmpty()) << fuente.toStdString();
      residuos += lista.size();
    }
    EXPECT_EQ(residuos, c.residuos);
  }
  const QStringList giro1 = Claves(
      Elementos("Select ctrp_id_rp, ctrp_desc_rp From CATRPN5205 Where ctrp_list = ? And ctrp_fesp = ?",
                {"Listado 1", Corte(QStringLiteral("Giro 1") + kSeparador + "Beneficio de metales", 3)}));
  EXPECT_EQ(giro1, QStringList({"E1/01", "E1/02", "E1/03", "E1/04"}));

  // Listings 3 and 4 fill the list at once, with the CAS number.
  const QStringList agudos =
      Elementos("Select ctrp_id_rp, ctrp_cas, ctrp_desc_rp From CATRPN5205 " + enListado, {"Listado 3"});
  EXPECT_EQ(agudos.size(), 130);
  EXPECT_TRUE(agudos.contains(QStringLiteral("H026") + kSeparador + "5344-82-1" + kSeparador +
                              QString::fromUtf8("1-(o-Clorofenil)tiourea/2-Clorofeniltiourea")));
  EXPECT_EQ(Elementos("Select ctrp_id_rp From CATRPN5205 " + enListado, {"Listado 4"}).size(), 249);

  // Listing 5: a type, then (but for three types) an activity.
  const QSet<QString> sinActividad = {"CATALIZADORES GASTADOS", "BATERIAS, CELDAS Y PILAS", "ESCORIAS"};
  const QStringList tipos =
      Elementos("Select Distinct(ctrp_tipo_res) From CATRPN5205 " + enListado, {"Listado 5"});
  for (const QString& t : sinActividad) EXPECT_TRUE(tipos.contains(t)) << t.toStdString();
  int residuos = 0;
  for (const QString& tipo : tipos) {
    SCOPED_TRACE(tipo.toStdString());
    if (sinActividad.contains(tipo)) {
      residuos +=
          Elementos("Select ctrp_id_rp, ctrp_desc_rp From CATRPN5205 " + enListado + " And ctrp_tipo_res = ?",
                    {"Listado 5", tipo})
              .size();
      continue;
    }
    const QStringList actividades =
        Elementos("Select distinct(ctrp_acti) From CATRPN5205 " + enListado + " And ctrp_tipo_res = ?",
                  {"Listado 5", tipo});
    EXPECT_FALSE(actividades.isEmpty());
    for (const QString& a : actividades) {
      EXPECT_FALSE(a.isEmpty());
      residuos += Elementos("Select ctrp_id_rp, ctrp_desc_rp From CATRPN5205 " + enListado +
                                " And ctrp_tipo_res = ? And ctrp_acti = ?",
                            {"Listado 5", tipo, a})
                      .size();
    }
  }
  EXPECT_EQ(residuos, 107);
  EXPECT_TRUE(Claves(Elementos("Select ctrp_id_rp, ctrp_desc_rp From CATRPN5205 " + enListado +
                                   " And ctrp_tipo_res = ? And ctrp_acti = ?",
                               {"Listado 5", "LODOS", "Beneficio de metales"}))
                  .contains(QStringLiteral("RP 4/04")));

  // The waste tables show a chosen key only when the hazardous-waste catalogue names it.
  EXPECT_EQ(
      Valor("SELECT count(*) FROM CATRPN5205 l WHERE NOT EXISTS (SELECT * FROM CATRP c "
            "WHERE c.ctrp_id_rp = l.ctrp_id_rp AND c.ctrp_cat = '1' AND c.ctrp_desc_rp = l.ctrp_desc_rp)",
            {})
          .toInt(),
      0);
  // So is every key the browser offers from its other two catalogues (wastes under management
  // plans, generic types): a key missing there left the cell empty, and an earlier choice erased.
  for (const char* sql : {"SELECT ctpm_id_rp FROM CATRPSPM", "SELECT ctge_clve FROM CATCLTGRP"}) {
    const QStringList faltan = Elementos(
        QString::fromLatin1(sql) + QStringLiteral(" t WHERE NOT EXISTS (SELECT * FROM CATRP c WHERE "
                                                  "c.ctrp_id_rp = t.%1 AND c.ctrp_cat IN ('1', '2', '3'))")
                                       .arg(QString::fromLatin1(sql).section(u' ', 1, 1)));
    EXPECT_TRUE(faltan.isEmpty()) << sql << ": " << faltan.join(u',').toStdString();
  }

  // Every hazard mark is one the browser turns into a column of the caller's row.
  const QSet<QString> marcas = {"c", "r", "e", "t", "te", "th", "tt", "i", "b"};
  Recordset rs = db.OpenRecordset("Select ctrp_id_rp, ctrp_cpr From CATRPN5205", dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext()) {
    const QString texto = rs.Fields(1).Value().toString();
    EXPECT_FALSE(texto.isEmpty()) << rs.Fields(0).Value().toString().toStdString();
    for (const QString& m : texto.split(QLatin1Char(',')))
      EXPECT_TRUE(marcas.contains(m.trimmed().toLower())) << rs.Fields(0).Value().toString().toStdString();
  }
}

TEST_F(ListasOficiales, ClavesLadaDeCadaEstado) {
  const struct {
    const char* estado;
    std::vector<const char*> con;
    std::vector<const char*> sin;
  } casos[] = {
      {"19", {"81", "867"}, {"33"}}, {"09", {"55", "56"}, {"81"}}, {"14", {"33", "437"}, {"55"}},
      {"28", {"867"}, {}},  // a code that reaches into a neighbouring state is listed under both
      {"05", {"867", "872"}, {}},
  };
  for (const auto& c : casos) {
    const QStringList ladas =
        Elementos("Select distinct CATLADA_LADA From CATLADAS Where CATLADA_ENTIDAD = ?", {c.estado});
    for (const char* l : c.con) EXPECT_TRUE(ladas.contains(l)) << c.estado << " " << l;
    for (const char* l : c.sin) EXPECT_FALSE(ladas.contains(l)) << c.estado << " " << l;
  }
}

TEST_F(ListasOficiales, PoderesCalorificosDeLaListaNacional) {
  const struct {
    const char* combustible;
    const char* columna;
    double valor;
  } casos[] = {
      {"GN", "ctpc_mjm3_comb", 39.083},    // MJ/m3, 20 °C and 100 kPa
      {"CBP", "ctpc_mjm3_comb", 41865.0},  // 6,656 MJ per barrel
      {"DI", "ctpc_mjm3_comb", 38147.7},  {"CA", "ctpc_mjkg_comb", 19.432},
      {"GN", "ctpc_mjkg_comb", 48.0},   // no MJ/kg in the national list: the IPCC default
      {"CBP", "ctpc_mjkg_comb", 40.4},  // the same
  };
  for (const auto& c : casos) {
    const QVariant v =
        Valor(QStringLiteral("Select %1 From CATPODCAL Where ctpc_clve = ?").arg(c.columna), {c.combustible});
    EXPECT_NEAR(v.toDouble(), c.valor, c.valor * 0.01) << c.combustible << " " << c.columna;
  }
  // A heating value per cubic metre of a solid would need its density.
  EXPECT_TRUE(Valor("Select ctpc_mjm3_comb From CATPODCAL Where ctpc_clve = ?", {"CA"}).isNull());
}

TEST_F(ListasOficiales, FactoresIpccEnToneladasPorUnidadDeCombustible) {
  const double mjkg = Valor("Select ctpc_mjkg_comb From CATPODCAL Where ctpc_clve = ?", {"CBP"}).toDouble();
  const double mjm3 = Valor("Select ctpc_mjm3_comb From CATPODCAL Where ctpc_clve = ?", {"GN"}).toDouble();
  const struct {
    const char* combustible;
    const char* columna;
    double esperado;
  } casos[] = {
      {"CBP", "ctipcc_ton", 77400 * mjkg / 1e6},  // kg/TJ x TJ/Gg: t of CO2 per t of fuel oil
      {"GN", "ctipcc_m3", 56100 * mjm3 / 1e9},
  };
  for (const auto& c : casos) {
    const double v =
        Valor(QStringLiteral("Select %1 From CATIPCC Where ctipcc_nombre = ? And ctipcc_combus = ?")
                  .arg(c.columna),
              {QString::fromUtf8("Bióxido de carbono"), c.combustible})
            .toDouble();
    EXPECT_NEAR(v, c.esperado, c.esperado * 1e-5) << c.combustible;
  }
  EXPECT_NEAR(77400 * mjkg / 1e6, 3.127, 0.001);
}

// The factor that the table 2.3 emission check takes for one fuel row: pass 1 looks a listed
// pollutant up by its name, pass 2 a pollutant typed by the user by its normalised name or formula.
struct Factor {
  QString catalogo;
  double valor = 0;
};

double PorUnidad(const Recordset& rs, const char* tonelada, const char* m3, const QString& unidad) {
  const char* columna = unidad == QLatin1String("3") ? tonelada : unidad == QLatin1String("8") ? m3 : nullptr;
  return columna ? rs[QString::fromLatin1(columna)].toDouble() : 0;  // a Null factor reads 0
}

Factor Factor_Listado(Database& db, const QString& contaminante, const QString& combustible,
                      const QString& unidad) {
  Recordset ipcc = db.OpenRecordset("Select * From CATIPCC Where ctipcc_nombre = ? and ctipcc_combus = ?",
                                    {contaminante, combustible}, dbOpenSnapshot);
  if (!ipcc.Eof()) return {QStringLiteral("IPCC"), PorUnidad(ipcc, "ctipcc_ton", "ctipcc_m3", unidad)};
  Recordset ap42 =
      db.OpenRecordset("Select * From CATAP42 Where ap42_contam_ZOLP_ZQV = ? and ap42_combus = ?",
                       {contaminante, combustible}, dbOpenSnapshot);
  if (ap42.Eof()) return {};
  return {QStringLiteral("AP-42"), PorUnidad(ap42, "ap42_ton", "ap42_m3", unidad)};
}

Factor Factor_Otro(Database& db, const QString& contaminante, const QString& combustible,
                   const QString& unidad) {
  using zqv::core::Normaliza_Texto;
  const QString n = Normaliza_Texto(contaminante);
  Factor r;
  bool hallado = false;
  double ultimo = 0;
  Recordset ipcc =
      db.OpenRecordset("Select * From CATIPCC Where ctipcc_combus = ?", {combustible}, dbOpenSnapshot);
  for (; !ipcc.Eof(); ipcc.MoveNext()) {
    if (ipcc["ctipcc_nombre"].isNull() || ipcc["ctipcc_formula"].isNull()) continue;
    if (!Normaliza_Texto(ipcc["ctipcc_formula"].toString()).contains(n) &&
        !Normaliza_Texto(ipcc["ctipcc_nombre"].toString()).contains(n))
      continue;
    hallado = true;
    ultimo = PorUnidad(ipcc, "ctipcc_ton", "ctipcc_m3", unidad);
    if (ultimo > 0) r = {QStringLiteral("IPCC"), r.valor + ultimo};
  }
  if (hallado && ultimo != 0) return r;
  Recordset ap42 =
      db.OpenRecordset("Select * From CATAP42 Where ap42_combus = ?", {combustible}, dbOpenSnapshot);
  for (; !ap42.Eof(); ap42.MoveNext()) {
    if (ap42["ap42_contam_ZOLP_ZQV"].isNull() || ap42["ap42_otroNomb"].isNull()) continue;
    if (Normaliza_Texto(ap42["ap42_contam_ZOLP_ZQV"].toString()).contains(n) ||
        Normaliza_Texto(ap42["ap42_otroNomb"].toString()).contains(n))
      return {QStringLiteral("AP-42"), r.valor + PorUnidad(ap42, "ap42_ton", "ap42_m3", unidad)};
  }
  return r;
}

TEST_F(ListasOficiales, UnaCalderaDeGasNaturalHallaElFactorAp42DeLosNOx) {
  // One boiler burning a million cubic metres of natural gas a year.
  const double gas = 1e6;
  const QString nox = Valor("Select ctcc_desc From CATCCRI Where ctcc_clve = ?", {"NO"}).toString();
  const Factor listado = Factor_Listado(db, nox, "GN", "8");
  EXPECT_EQ(listado.catalogo, "AP-42") << "no IPCC row stands in its way";
  // 100 lb per million standard cubic feet: 1.602 t of NOx.
  EXPECT_NEAR(listado.valor * gas, 1.602, 0.001);

  for (const char* tecleado : {"NOx", "óxidos de NITRÓGENO"}) {
    const Factor otro = Factor_Otro(db, QString::fromUtf8(tecleado), "GN", "8");
    EXPECT_EQ(otro.catalogo, "AP-42") << tecleado;
    EXPECT_DOUBLE_EQ(otro.valor, listado.valor) << tecleado;
  }

  // In tonnes of gas there is no AP-42 factor (it would need the gas's density): nothing is added.
  EXPECT_EQ(Factor_Listado(db, nox, "GN", "3").valor, 0);
  // Carbon dioxide has an IPCC row, which wins over AP-42's.
  const QString co2 = Valor("Select ctcc_desc From CATCCRI Where ctcc_clve = ?", {"BO"}).toString();
  const Factor dioxido = Factor_Listado(db, co2, "GN", "8");
  EXPECT_EQ(dioxido.catalogo, "IPCC");
  EXPECT_NEAR(dioxido.valor * gas, 2192.6, 1);
  // The sulphur row: the check multiplies the diesel factor by the sulphur content in percent.
  const QString so2 = Valor("Select ctcc_desc From CATCCRI Where ctcc_clve = ?", {"SO"}).toString();
  EXPECT_EQ(so2, QStringLiteral("Bioxido de azufre"));
  const Factor azufre = Factor_Listado(db, so2, "DI", "8");
  EXPECT_EQ(azufre.catalogo, "AP-42");
  EXPECT_NEAR(azufre.valor * 0.5 * 1000, 8.51, 0.01) << "142 S lb per thousand gallons, 1000 m3 at 0.5 % S";
}

}  // namespace
