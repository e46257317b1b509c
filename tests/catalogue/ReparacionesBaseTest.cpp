// The repairs and the criterion texts that every load of the catalogue runs.
#include <gtest/gtest.h>

#include <algorithm>

#include "catalogue/ReparacionesBase.h"
#include "catalogue/TextosCriterios.h"
#include "platform/db/Esquema.h"
#include "platform/db/Recordset.h"
#include "tests/catalogue/BaseCatalogo.h"

using namespace zqv::catalogo;
using namespace zqv::db;
using zqv::pruebas::Tablas_Distintas;
using zqv::pruebas::Volcado;
using zqv::pruebas::Vuelca_Base;

namespace {

constexpr int kCascada = dbRelationUpdateCascade | dbRelationDeleteCascade;

class Reparaciones : public zqv::pruebas::BaseCatalogo {
 protected:
  // What a load of the catalogue does to the database, in its order.
  int Carga() {
    Repara_Base_Antes_De_Lista(Base());
    Repara_Base_Tras_Anio(Base());
    const int textos = Actualiza_Textos_Criterios(Base());
    Repara_Base_Tras_Textos(Base());
    return textos;
  }
  FieldDef Campo(const QString& tabla, const QString& columna) {
    return Base().TableDefs()[tabla].Fields()[columna];
  }
  QStringList Relaciones_Entre(const QString& tabla, const QString& foranea) {
    QStringList r;
    auto relaciones = Base().Relations();
    for (int i = 0; i < relaciones.Count(); ++i)
      if (relaciones[i].Table == tabla && relaciones[i].ForeignTable == foranea) r << relaciones[i].Name;
    return r;
  }
  QStringList Filas(const QString& sql) {
    QStringList r;
    auto rs = Base().OpenRecordset(sql, dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
      QStringList valores;
      for (int i = 0; i < rs.Fields().Count(); ++i)
        valores << (rs.Fields(i).Value().isNull() ? QStringLiteral("<null>")
                                                  : rs.Fields(i).Value().toString());
      r << valores.join(u'/');
    }
    rs.Close();
    return r;
  }
};

TEST_F(Reparaciones, UnaBaseEntregadaQuedaComoEsta) {
  const Volcado antes = Vuelca_Base(Base());
  EXPECT_EQ(Carga(), 0) << "the delivered texts are the program's";
  EXPECT_EQ(Tablas_Distintas(antes, Vuelca_Base(Base())), QStringList());
}

// A database made before the waste browser offered the generic types, the wastes under
// management plans and the listings' keys lacks them in its waste catalogue: the load gives them
// back exactly as shipped, and touches nothing else, a stored report's wastes least of all.
TEST_F(Reparaciones, UnCatalogoDeResiduosAnteriorRecibeLasClavesQueOfreceElBuscador) {
  const Volcado entregada = Vuelca_Base(Base());
  Base().Execute(QStringLiteral("DELETE FROM CATRP WHERE ctrp_id_rp IN ('A2', 'S2', 'PM1', 'PM2', 'PM3', 'PM4') "
                                "OR ctrp_id_rp IN (SELECT ctrp_id_rp FROM CATRPN5205)"),
                 dbFailOnError);
  ASSERT_EQ(Filas(QStringLiteral("SELECT ctrp_id_rp FROM CATRP WHERE ctrp_id_rp IN ('PM1', 'A2', 'E1/01')")),
            QStringList());
  Carga();
  EXPECT_EQ(Tablas_Distintas(entregada, Vuelca_Base(Base())), QStringList());
  EXPECT_EQ(Filas(QStringLiteral("SELECT ctrp_id_rp, ctrp_desc_rp, ctrp_cat FROM CATRP WHERE ctrp_id_rp = 'PM3'")),
            QStringList{QStringLiteral("PM3/Lámparas fluorescentes/1")});
  EXPECT_EQ(Completa_Catalogo_Residuos(Base()), 0) << "a repaired catalogue is left as it is";
  // A key the database already holds keeps its own description.
  Base().Execute(QStringLiteral("UPDATE CATRP SET ctrp_desc_rp = 'Aceite de transformador' WHERE ctrp_id_rp = 'A2'"),
                 dbFailOnError);
  Carga();
  EXPECT_EQ(Filas(QStringLiteral("SELECT ctrp_desc_rp FROM CATRP WHERE ctrp_id_rp = 'A2'")),
            QStringList{QStringLiteral("Aceite de transformador")});
}

TEST_F(Reparaciones, UnaBaseDanadaSeReparaUnaVezYDespuesNoSeToca) {
  const Volcado entregada = Vuelca_Base(Base());

  // An older layout: no header relations, narrow NRA columns, no fuel-code width.
  Base().Relations().Delete(QStringLiteral("CTTRACEDCONTROLWSERV"));
  Base().Relations().Delete(QStringLiteral("CTTRACEDMOVSCLASIFICA"));
  Base().AlterColumn(QStringLiteral("CONTROLWSERV"), QStringLiteral("ctrw_nra"), dbText, 10);
  Base().AlterColumn(QStringLiteral("MOVSCLASIFICA"), QStringLiteral("mcla_NRA"), dbText, 8);
  // A destination's quantity as the 16-bit whole number it once was, holding a stored quantity.
  Base().AlterColumn(QStringLiteral("DESTRESOLUR"), QStringLiteral("desrs_cant"), dbInteger, 0);
  Ejecuta(QStringLiteral("INSERT INTO DESTRESOLUR (desrs_clve_sis, desrs_clve_gmrs, desrs_clve_trars, desrs_cant) "
                         "VALUES ('aaaaaa0019', 1, 1, 3500)"));

  const QString nra = QStringLiteral("ABC0100111111");
  for (const auto& [clave, anio] : {std::pair{"aaaaaa0019", "2019"}, std::pair{"bbbbbb0020", "2020"}})
    Ejecuta(QStringLiteral("INSERT INTO CTTRACED (ctcd_clve_sis, ctcd_nra, ctcd_anio) VALUES (?, ?, ?)"),
            {QString::fromLatin1(clave), nra, QString::fromLatin1(anio)});
  const QVariant nulo;
  const std::pair<QVariant, QVariant> establecimientos[] = {
      {nra, QStringLiteral("2019")},                              // its report exists: stays
      {nra, QStringLiteral("2018")},                              // other years of the NRA do not save it
      {QStringLiteral("XYZ0100111111"), QStringLiteral("2019")},  // unknown NRA
      {nra, nulo},                                                // a Null year never matches its delete
  };
  for (const auto& [n, a] : establecimientos)
    Ejecuta(QStringLiteral("INSERT INTO ESTABLE (esta_nra, esta_anio) VALUES (?, ?)"), {n, a});
  const std::pair<QVariant, QVariant> marcas[] = {
      {QStringLiteral("aaaaaa0019"), QStringLiteral("2019")},  // stays
      {QStringLiteral("aaaaaa0019"), QStringLiteral("2020")},  // key of a report of another year
      {QStringLiteral("zzzzzz0019"), QStringLiteral("2019")},  // no such report
      {QStringLiteral("aaaaaa0019"), nulo},                    // stays
  };
  for (const auto& [c, a] : marcas)
    Ejecuta(QStringLiteral("INSERT INTO CONTROLWSERV (ctcd_clve_sis, ctrw_anio) VALUES (?, ?)"), {c, a});
  for (const QVariant& c : {QVariant(QStringLiteral("aaaaaa0019")), QVariant(QStringLiteral("bbbbbb0020")),
                            QVariant(QStringLiteral("zzzzzz0019")), nulo})
    Ejecuta(QStringLiteral("INSERT INTO MOVSCLASIFICA (ctcd_Clve_Sis) VALUES (?)"), {c});

  // Catalogue rows of an older delivery.
  Ejecuta(QStringLiteral("UPDATE CATEQGEN SET cteg_capeq = 'x' WHERE cteg_id = 214"));
  Ejecuta(QStringLiteral("UPDATE CATEQGEN SET cteg_nomap = '5', cteg_subsector = '6W' WHERE cteg_id = 195"));
  Ejecuta(QStringLiteral("UPDATE CATDEST SET ctda_desc = 'Canal federal' WHERE ctda_clve = 'TR6'"));
  Ejecuta(QStringLiteral("DELETE FROM CATDEST WHERE ctda_clve IN ('TR10', 'TR11')"));
  Ejecuta(QStringLiteral("DELETE FROM CATALMGA WHERE ctmac_clave = 'TAN'"));
  Ejecuta(QStringLiteral(
      "UPDATE CATMASUS SET ctms_desc = 'Subproducto' WHERE ctms_cate = 'SP' AND ctms_id = 'SP'"));
  // Direct-measurement formulas under names the table 2.3 check does not know.
  Ejecuta(QStringLiteral(
      "UPDATE CATFORMMD SET calculo = 'EMISIÓN ANUAL DE NOX' WHERE calculo = 'EMISION ANUAL NOx'"));
  Ejecuta(QStringLiteral(
      "UPDATE CATFORMMD SET calculo = 'EMISIÓN ANUAL DE SO2' WHERE calculo = 'EMISION ANUAL SO2'"));
  Ejecuta(
      QStringLiteral("UPDATE CATFORMMD SET calculo = 'EMISIÓN ANUAL DE PARTÍCULAS' WHERE calculo = 'EMISION "
                     "ANUAL PST y OTROS'"));
  Ejecuta(QStringLiteral("UPDATE CATFORMMD SET contam = 'PST' WHERE nomClve = 13 AND contam = 'Particulas'"));
  Ejecuta(QStringLiteral("UPDATE CATEQNORMA SET eqno_param = 'PST' WHERE eqno_clve = 2"));

  // Criterion texts: one replaced, one with its doubled blank lost, one differing only in case;
  // a criterion the program holds no text for keeps its own.
  Ejecuta(QStringLiteral("UPDATE REPERRTAB SET rpcr_desc = 'Texto anterior' WHERE rpcr_id_crit = 7"));
  Ejecuta(
      QStringLiteral("UPDATE REPERRTAB SET rpcr_msg = REPLACE(rpcr_msg, '  ', ' ') WHERE rpcr_id_crit = 16"));
  Ejecuta(QStringLiteral("UPDATE REPERRTAB SET rpcr_msg = UPPER(rpcr_msg) WHERE rpcr_id_crit = 21"));
  Ejecuta(QStringLiteral(
      "INSERT INTO REPERRTAB (rpcr_id_crit, rpcr_desc, rpcr_msg) VALUES (999, 'propia', 'suya')"));

  EXPECT_EQ(Carga(), 3);

  EXPECT_EQ(Filas("SELECT esta_nra, esta_anio FROM ESTABLE ORDER BY esta_anio"),
            QStringList({"ABC0100111111/<null>", "ABC0100111111/2019"}));
  EXPECT_EQ(Filas("SELECT ctcd_clve_sis, ctrw_anio FROM CONTROLWSERV ORDER BY ctrw_anio"),
            QStringList({"aaaaaa0019/<null>", "aaaaaa0019/2019"}));
  EXPECT_EQ(Filas("SELECT ctcd_Clve_Sis FROM MOVSCLASIFICA ORDER BY ctcd_Clve_Sis"),
            QStringList({"<null>", "aaaaaa0019", "bbbbbb0020"}));

  for (const auto& [tabla, columna] :
       {std::pair{"CONTROLWSERV", "ctrw_nra"}, std::pair{"MOVSCLASIFICA", "mcla_NRA"}}) {
    const FieldDef campo = Campo(QString::fromLatin1(tabla), QString::fromLatin1(columna));
    EXPECT_EQ(campo.Type, dbText) << columna;
    EXPECT_EQ(campo.Size, 13) << columna;
  }
  for (const auto& [nombre, foranea] : {std::pair{"CTTRACEDCONTROLWSERV", "ctcd_clve_sis"},
                                        std::pair{"CTTRACEDMOVSCLASIFICA", "ctcd_Clve_Sis"}}) {
    const Relation r = Base().Relations()[QString::fromLatin1(nombre)];
    EXPECT_EQ(r.Table, "CTTRACED");
    EXPECT_EQ(r.Attributes, kCascada) << nombre;
    ASSERT_EQ(r.Fields.size(), 1);
    EXPECT_EQ(r.Fields[0].Name, "ctcd_clve_sis");
    EXPECT_EQ(r.Fields[0].ForeignName, QString::fromLatin1(foranea));
  }
  // A destination carries what a waste's generation may be; the quantity it held stays.
  EXPECT_EQ(Campo(QStringLiteral("DESTRESOLUR"), QStringLiteral("desrs_cant")).Type, dbDouble);
  Ejecuta(QStringLiteral("INSERT INTO DESTRESOLUR (desrs_clve_sis, desrs_clve_gmrs, desrs_clve_trars, desrs_cant) "
                         "VALUES ('aaaaaa0019', 1, 2, 35000.5)"));
  EXPECT_EQ(Filas("SELECT desrs_cant FROM DESTRESOLUR WHERE desrs_clve_sis = 'aaaaaa0019' ORDER BY desrs_clve_trars"),
            QStringList({"3500", "35000.5"}));
  // The new relations cascade: a header takes its mark and its classification with it.
  Ejecuta(
      QStringLiteral("UPDATE CTTRACED SET ctcd_clve_sis = 'cccccc0020' WHERE ctcd_clve_sis = 'bbbbbb0020'"));
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM MOVSCLASIFICA WHERE ctcd_Clve_Sis = 'cccccc0020'"), 1);

  // Catalogues and texts are back to what the program delivers, the foreign criterion aside.
  const Volcado reparada = Vuelca_Base(Base());
  for (const char* tabla : {"CATEQGEN", "CATDEST", "CATALMGA", "CATMASUS", "CATFORMMD", "CATEQNORMA"})
    EXPECT_EQ(reparada[QString::fromLatin1(tabla)], entregada[QString::fromLatin1(tabla)]) << tabla;
  QStringList textos = reparada[QStringLiteral("REPERRTAB")];
  EXPECT_EQ(textos.size(), entregada[QStringLiteral("REPERRTAB")].size() + 1);
  textos.removeIf([](const QString& f) { return f.contains(QLatin1String("propia")); });
  EXPECT_EQ(textos, entregada[QStringLiteral("REPERRTAB")]);
  EXPECT_EQ(Valor("SELECT rpcr_msg FROM REPERRTAB WHERE rpcr_id_crit = 999").toString(), "suya");

  // The second load finds nothing to do.
  EXPECT_EQ(Carga(), 0);
  EXPECT_EQ(Tablas_Distintas(reparada, Vuelca_Base(Base())), QStringList());
}

TEST_F(Reparaciones, LosTextosDeCriteriosSeGuardanExactos) {
  const auto textos = Textos_Criterios();
  ASSERT_EQ(textos.size(), 114u);
  EXPECT_TRUE(std::is_sorted(textos.begin(), textos.end(), [](auto& a, auto& b) { return a.id < b.id; }));
  Ejecuta(QStringLiteral("UPDATE REPERRTAB SET rpcr_desc = NULL, rpcr_msg = ''"));
  EXPECT_EQ(Actualiza_Textos_Criterios(Base()), 114);
  // Spot checks of what is easy to lose: a doubled blank, inner quotation marks, accents.
  EXPECT_EQ(
      Valor("SELECT rpcr_desc FROM REPERRTAB WHERE rpcr_id_crit = 7").toString(),
      QStringLiteral("Verificar que se capturó el RFC  y que este corresponde a la nomenclatura correcta "
                     "para personas físicas o morales."));
  EXPECT_TRUE(Valor("SELECT rpcr_desc FROM REPERRTAB WHERE rpcr_id_crit = 200")
                  .toString()
                  .contains(QStringLiteral("la palabra \"fundici\" acompañado")));
  EXPECT_EQ(Valor("SELECT rpcr_msg FROM REPERRTAB WHERE rpcr_id_crit = 211").toString(),
            QStringLiteral(
                "Verificar en la Tabla 5.2  la emisión anual de Dioxinas y/o Furanos, cerciorarse que son "
                "correctos sus cálculos de estimación de emisiones."));
}

TEST_F(Reparaciones, UnRenglonDeCriterioFaltanteSeOmite) {
  Ejecuta(QStringLiteral("DELETE FROM REPERRTAB WHERE rpcr_id_crit = 9"));
  Ejecuta(QStringLiteral("UPDATE REPERRTAB SET rpcr_msg = 'x' WHERE rpcr_id_crit = 10"));
  EXPECT_EQ(Actualiza_Textos_Criterios(Base()), 1);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM REPERRTAB WHERE rpcr_id_crit = 9"), 0);
}

// The fuel relation is renewed only where one exists, and never lost on the way.
class RelacionCombustible : public Reparaciones {
 protected:
  void SetUp() override {
    Reparaciones::SetUp();
    Base().Relations().Delete(QStringLiteral("CATENERELCONSCOMB"));
    Base().AlterColumn(QStringLiteral("CONSCOMB"), QStringLiteral("comb_tecom"), dbText, 5);
    combustible = Valor("SELECT MIN(ctce_id) FROM CATENEREL").toString();
    Ejecuta(QStringLiteral(
                "INSERT INTO CONSCOMB (comb_clve_sis, comb_ptem, comb_tecom) VALUES ('aaaaaa0019', 1, ?)"),
            {combustible});
  }
  void Relaciona(const QString& nombre, const QString& campoForaneo, int atributos) {
    Relation r =
        Base().CreateRelation(nombre, QStringLiteral("CATENEREL"), QStringLiteral("CONSCOMB"), atributos);
    RelationField campo = r.CreateField(QStringLiteral("ctce_id"));
    campo.ForeignName = campoForaneo;
    r.Fields.append(campo);
    Base().Relations().Append(r);
  }
  void Modifica() { modificarRelacion(Base(), QStringLiteral("CATENEREL"), QStringLiteral("CONSCOMB")); }
  QString combustible;
};

TEST_F(RelacionCombustible, UnaRelacionConOtroNombreSeReemplazaAlEnsanchar) {
  Relaciona(QStringLiteral("Combustibles"), QStringLiteral("comb_tecom"), 0);
  Modifica();
  EXPECT_EQ(Relaciones_Entre("CATENEREL", "CONSCOMB"), QStringList({"CATENERELCONSCOMB"}));
  const Relation r = Base().Relations()[QStringLiteral("CATENERELCONSCOMB")];
  EXPECT_EQ(r.Attributes, kCascada);
  EXPECT_EQ(r.Fields[0].ForeignName, "comb_tecom");
  EXPECT_EQ(Campo("CONSCOMB", "comb_tecom").Size, 10);
  EXPECT_EQ(Valor("SELECT comb_tecom FROM CONSCOMB").toString(), combustible);

  const Volcado una = Vuelca_Base(Base());
  Modifica();
  EXPECT_EQ(Tablas_Distintas(una, Vuelca_Base(Base())), QStringList());
}

TEST_F(RelacionCombustible, SinRelacionLaColumnaQuedaComoEsta) {
  Modifica();
  EXPECT_TRUE(Relaciones_Entre("CATENEREL", "CONSCOMB").isEmpty());
  EXPECT_EQ(Campo("CONSCOMB", "comb_tecom").Size, 5);
}

TEST_F(RelacionCombustible, UnReemplazoFallidoConservaLaRelacionAnterior) {
  // The old relation ties another column, so a fuel code outside the catalogue slipped in; the new
  // relation refuses it.
  Relaciona(QStringLiteral("Combustibles"), QStringLiteral("comb_otro"), 0);
  Ejecuta(QStringLiteral(
      "INSERT INTO CONSCOMB (comb_clve_sis, comb_ptem, comb_tecom) VALUES ('aaaaaa0019', 2, 'ZZ')"));
  const Volcado antes = Vuelca_Base(Base());
  EXPECT_THROW(Modifica(), ErrorBD);
  EXPECT_EQ(Tablas_Distintas(antes, Vuelca_Base(Base())), QStringList());
  EXPECT_EQ(Relaciones_Entre("CATENEREL", "CONSCOMB"), QStringList({"Combustibles"}));
}

}  // namespace
