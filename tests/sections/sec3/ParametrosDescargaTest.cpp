/*
 * Exercises how the parameters of a water discharge are completed, saved, reloaded and removed,
 * and how discharge volumes are compared with the report's total. Discharges are inserted straight
 * into the tables, parameter rows are built in memory and passed to the save, and the result is
 * checked both as raw records and through the load. Emissions belong to one discharge, while the
 * total volume and the parameter totals belong to the whole report, so a second discharge sees the
 * same totals. In the raw results "~" stands for Null.
 */
#include <QLocale>

#include "sections/sec3/datos/ParametrosDescarga.h"
#include "tests/sections/sec1/tablas/TablasPrueba.h"

namespace zqv::pruebas {
namespace {

using sec3::RenglonParametro;

class ParametrosDescarga : public Tablas {
 protected:
  void Descarga(int numero, const QString& tipo, const QVariant& volumen) {
    Inserta(QStringLiteral("INSERT INTO DESAGRE (dagr_clve_sis, dagr_des, dagr_tipo, dagr_volu) VALUES (?, ?, ?, ?)"),
            {Clave(), numero, tipo, volumen});
  }
  // The key of a catalogue row is the parameter's number as text, which the save stores in
  // emag_para and toea_para.
  static RenglonParametro Catalogo(const QString& id, const QString& nombre) {
    RenglonParametro r;
    r.catalogo = true;
    r.clave = id;
    r.nombre = nombre;
    return r;
  }
  // For a parameter outside the catalogue the name is what gets stored; after loading, the key
  // holds that name too, so the "X" passed by the tests does not come back.
  static RenglonParametro Otro(const QString& clave, const QString& nombre, const QString& conc,
                               const QString& carga = {}, const QString& total = {}, const QString& unidad = {}) {
    return RenglonParametro{false, clave, nombre, conc, carga, total, unidad};
  }
  std::vector<RenglonParametro> DosDelCatalogo() { return {Catalogo("7", "GRASAS"), Catalogo("9", "SST")}; }
};

TEST_F(ParametrosDescarga, CargasDeConcentracionPorVolumenSoloDondeFaltan) {
  // One row for each outcome: 12.5 times 2000 gives 25000, a code is copied, a load already
  // present stays, and an empty concentration leaves the load empty.
  std::vector<RenglonParametro> r{Otro("X", "A", "12.5"), Otro("X", "B", "ND"), Otro("X", "C", "2.5", "99"),
                                  Otro("X", "D", "")};
  const QLocale antes;
  // German writes decimals with a comma, so this proves that numbers are read and written with a
  // point whatever the user's locale. The default is process-wide and has to be put back before
  // other tests run.
  QLocale::setDefault(QLocale(QLocale::German));
  sec3::Completa_Cargas(r, 2000);
  QLocale::setDefault(antes);
  EXPECT_EQ(r[0].carga, "25000");
  EXPECT_EQ(r[1].carga, "ND");  // a code is no measurement to multiply: the load reports the same
  EXPECT_EQ(r[1].concentracion, "ND");
  EXPECT_EQ(r[2].carga, "99");
  EXPECT_EQ(r[3].carga, "");
  std::vector<RenglonParametro> d{Otro("X", "A", "0.3")};
  sec3::Completa_Cargas(d, 0.5);
  EXPECT_EQ(d[0].carga, "0.15");
}

TEST_F(ParametrosDescarga, SoloUnaConcentracionPorVolumenEsMasa) {
  // The norm suffix after "--" must not hide the parameter's name, and case does not matter for
  // "pH".
  for (const char* nombre : {"Temperatura", "Temperatura--NOM-001", "pH", "pH--NOM-002", "PH", "Materia flotante",
                             "Coliformes fecales", "Huevos de helminto", "Toxicidad aguda", "Color verdadero"})
    EXPECT_FALSE(sec3::Es_Concentracion(QString::fromUtf8(nombre))) << nombre;
  // "Phenol" begins with the same letters as pH, so a test on the prefix alone would wrongly leave
  // it without a load.
  for (const char* nombre : {"Grasas y aceites--NOM-001", "Fósforo total", "Phenol", "Cromo", "Fenol"})
    EXPECT_TRUE(sec3::Es_Concentracion(QString::fromUtf8(nombre))) << nombre;
  std::vector<RenglonParametro> r{Otro("1", "Temperatura", "28.5"), Otro("17", "pH--NOM-002", "7.2", "9"),
                                  Otro("2", "Grasas y aceites", "3")};
  sec3::Completa_Cargas(r, 42500500);
  EXPECT_EQ(r[0].carga, "");
  // 3 times 42500500 has nine digits and must be written out in full; a default six-digit number
  // format would turn it into an exponent.
  EXPECT_EQ(r[2].carga, "127501500");
  // Completing fills only empty loads, whereas calculating also clears one that makes no sense:
  // the "9" stored for pH goes away.
  sec3::Calcula_Cargas(r, 42500500);
  EXPECT_EQ(r[1].carga, "");
}

TEST_F(ParametrosDescarga, GuardaYVuelveACargarIgual) {
  Descarga(1, "E", 1000);
  Descarga(2, "E", 5);
  auto filas = DosDelCatalogo();
  filas[0].concentracion = "2.5";
  filas[0].carga = "2500";
  filas[0].total = "3.5";
  filas[0].unidad = "kg";
  filas[1].concentracion = "NA";
  filas.push_back(Otro("X", "FENOL", "ND", "0", "4", "ton"));
  filas.push_back(Otro("X", "VACIO", "", "", "", ""));
  // The volume 1500 replaces the 1000 the discharge was inserted with, as the load below confirms.
  EXPECT_TRUE(sec3::Guarda_Parametros(Base(), Clave(), 2015, 1, "12.5", true, "1500", filas));

  EXPECT_EQ(Filas("SELECT ctcd_volu_tota FROM CTTRACED WHERE ctcd_clve_sis = ?", {Clave()}), QStringList{"12.5"});
  EXPECT_EQ(Filas("SELECT emag_para, emag_conc, emag_emis FROM EMIDESAGUA WHERE emag_clve_sis = ? ORDER BY 1",
                  {Clave()}),
            (QStringList{"7|2.5|2500", "9|NA|~"}));
  // VACIO has neither concentration nor load, so it gets no emission record; only its totals
  // record, filled with Nulls, keeps the name.
  EXPECT_EQ(Filas("SELECT opag_des, opag_nopa FROM OPEMIAGUA WHERE opag_clve_sis = ?", {Clave()}),
            QStringList{"1|FENOL"});
  // The unit is stored as a key, 3 for "ton", and turned back into its text on load.
  EXPECT_EQ(Filas("SELECT tooe_nopa, tooe_emis, tooe_unid FROM TOTOTEMISA WHERE tooe_clve_sis = ? ORDER BY 1",
                  {Clave()}),
            (QStringList{"FENOL|4|3", "VACIO|~|~"}));

  const auto d = sec3::Carga_Parametros(Base(), Clave(), 1, DosDelCatalogo());
  EXPECT_EQ(d.volumen, "1500");
  EXPECT_DOUBLE_EQ(d.volumenCargado, 1500);
  EXPECT_EQ(d.volumenTotal, "12.5");
  // Two catalogue rows come first, then the two others; stopping here on a different size keeps
  // the indexing below within the vector.
  ASSERT_EQ(d.renglones.size(), 4u);
  EXPECT_EQ(d.renglones[0].carga, "2500");
  EXPECT_EQ(d.renglones[0].total, "3.5");
  EXPECT_EQ(d.renglones[0].unidad, "kg");
  EXPECT_TRUE(d.renglones[0].guardado);
  EXPECT_EQ(d.renglones[1].concentracion, "NA");
  EXPECT_EQ(d.renglones[2].nombre, "FENOL");
  EXPECT_EQ(d.renglones[2].unidad, "ton");
  EXPECT_EQ(d.renglones[3].nombre, "VACIO");

  // Another discharge shows the report's totals, its catalogue rows empty and unmarked, and the
  // other parameters that only have a total.
  const auto otra = sec3::Carga_Parametros(Base(), Clave(), 2, DosDelCatalogo());
  ASSERT_EQ(otra.renglones.size(), 4u);
  EXPECT_FALSE(otra.renglones[0].guardado);
  EXPECT_EQ(otra.renglones[0].concentracion, "");
  EXPECT_EQ(otra.renglones[0].total, "3.5");
  EXPECT_EQ(otra.renglones[2].nombre, "FENOL");
  EXPECT_EQ(otra.renglones[2].concentracion, "");
  EXPECT_EQ(otra.renglones[2].total, "4");

  // Renaming an other parameter keeps its record; a cleared catalogue total keeps a Null record.
  auto nuevas = d.renglones;
  // The rows are a copy of what was loaded, so this save works on records that already exist.
  // Dropping the last row leaves VACIO out of it.
  nuevas[0].total.clear();
  nuevas[2].nombre = "FENOLES";
  nuevas.pop_back();
  // False does not mean that nothing was written: the records checked next have changed. The unit
  // of the cleared total becomes Null along with it, although the row still says "kg".
  EXPECT_FALSE(sec3::Guarda_Parametros(Base(), Clave(), 2015, 1, "12.5", false, "", nuevas));
  EXPECT_EQ(Filas("SELECT toea_para, toea_emis, toea_unid FROM TOTEMISAGUA WHERE toea_clve_sis = ?", {Clave()}),
            QStringList{"7|~|~"});
  EXPECT_EQ(Filas("SELECT opag_nopa FROM OPEMIAGUA WHERE opag_clve_sis = ?", {Clave()}), QStringList{"FENOLES"});
  EXPECT_EQ(Filas("SELECT dagr_volu FROM DESAGRE WHERE dagr_clve_sis = ? AND dagr_des = 1", {Clave()}),
            QStringList{"~"});

  // Removing discharge 1 takes its emissions away, but the total volume belongs to the report and
  // stays.
  sec3::Elimina_Parametros(Base(), Clave(), 1);
  const auto tras = sec3::Carga_Parametros(Base(), Clave(), 1, DosDelCatalogo());
  EXPECT_EQ(Filas("SELECT COUNT(*) FROM EMIDESAGUA WHERE emag_clve_sis = ?", {Clave()}), QStringList{"0"});
  EXPECT_EQ(tras.volumenTotal, "12.5");
}

TEST_F(ParametrosDescarga, NombresConApostrofoSonSoloTexto) {
  Descarga(1, "E", 10);
  std::vector<RenglonParametro> filas{Otro("X", "O'BRIEN", "1", "", "2", "kg")};
  sec3::Guarda_Parametros(Base(), Clave(), 2015, 1, "", false, "10", filas);
  const auto d = sec3::Carga_Parametros(Base(), Clave(), 1, {});
  ASSERT_EQ(d.renglones.size(), 1u);
  // The apostrophe would end a quoted SQL literal early; the name has to survive both saving and
  // loading, including the total that is matched to it.
  EXPECT_EQ(d.renglones[0].clave, "O'BRIEN");
  EXPECT_EQ(d.renglones[0].total, "2");
}

TEST_F(ParametrosDescarga, VolumenContraElTotal) {
  Descarga(1, "T", 400000);
  Descarga(2, "T", 350000);
  Descarga(3, "T", QVariant());
  struct Caso {
    const char* total;
    bool pregunta;
  };
  for (const Caso c : {Caso{"1000", false}, Caso{"900", true}, Caso{"", true}}) {
    // Discharge 3 is stored without a volume, so its typed text is used: 400000 + 350000 + 300000
    // is 1050000, or 1050 after dividing by 1000. Against 1000 the difference is let through,
    // against 900 or an empty total the user is asked.
    const auto r = sec3::Revisa_Volumen_Total(Base(), Clave(), 3, "300000", c.total);
    ASSERT_TRUE(r.has_value()) << c.total;
    EXPECT_DOUBLE_EQ(r->sumaM3, 1050);
    EXPECT_EQ(r->pregunta, c.pregunta) << c.total;
  }
  // Selected discharge 1: discharge 3 has no volume, so nothing is compared.
  EXPECT_FALSE(sec3::Revisa_Volumen_Total(Base(), Clave(), 1, "400000", "1").has_value());
}

}  // namespace
}  // namespace zqv::pruebas
