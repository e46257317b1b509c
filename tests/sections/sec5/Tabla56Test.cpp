// The reasons-for-changes table: row checks, storage and reading on a fresh database, and the
// justification cell written and read back.
#include <gtest/gtest.h>

#include "core/Globales.h"
#include "platform/db/Recordset.h"
#include "sections/sec5/datos/Tabla56.h"
#include "tests/sections/sec5/PruebaSeccion5.h"
#include "tests/support/CarpetaAplicacionTemporal.h"

namespace zqv::pruebas {
namespace {

using sec5::Renglon56;

// The leading empty string fills position 0, so the arguments land at positions 1 to 5: name, CAS,
// justification, programme, comment. The column numbers expected from Celdas_Vacias56 below count
// on this order.
Renglon56 Fila56(const QString& nombre, const QString& cas, const QString& just, const QString& prog,
                 const QString& com = {}) {
  return {QString(), nombre, cas, just, prog, com};
}

class Tabla56Prueba : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here makes gtest skip the test body, so no test runs against a database that
    // was not laid out.
    ASSERT_TRUE(carpeta.Valida()) << carpeta.Error().toStdString();
    core::Reinicia_Globales();
    core::G().gdbBase = db::Workspace::Default().OpenDatabase(carpeta.Ruta_Base());
  }
  void TearDown() override {
    // Closed here because `carpeta`, a member, is destroyed only after TearDown and takes the
    // database file with it.
    core::G().gdbBase.Close();
    core::Reinicia_Globales();
  }
  static db::Database& Base() { return core::G().gdbBase; }
  // Reads the rows of every report, not just kClave's, so a test also notices a save that touches
  // another report. Nulls become "<nulo>" to tell them from stored empty text.
  QStringList Filas() {
    auto rs = Base().OpenRecordset(
        QStringLiteral("SELECT rzem_clve_sis, rzem_cas, rzem_just, rzem_pmsq, rzem_com FROM RAZEMITRA "
                       "ORDER BY rowid"),
        {}, db::dbOpenSnapshot);
    QStringList filas;
    for (; !rs.Eof(); rs.MoveNext()) {
      QStringList v;
      for (int i = 0; i < 5; ++i) {
        const QVariant x = rs.Fields(i).Value();
        v << (x.isNull() ? QStringLiteral("<nulo>") : x.toString());
      }
      filas << v.join(u'|');
    }
    rs.Close();
    return filas;
  }
  // Gives an empty string when the catalogue lacks the CAS; the caller asserts against that before
  // using the name.
  QString Nombre_De(const QString& cas) {
    auto rs = Base().OpenRecordset(QStringLiteral("SELECT ctsu_nsdc FROM CATSUS WHERE ctsu_cas = ?"), {cas},
                                   db::dbOpenSnapshot);
    const QString n = rs.Eof() ? QString() : rs.Fields(0).Value().toString();
    rs.Close();
    return n;
  }
  CarpetaAplicacionTemporal carpeta;
};

TEST_F(Tabla56Prueba, GuardaRenglonesCompletosRecortadosYLosRelee) {
  const QString cas = QStringLiteral("100-42-5");
  const QString nombre = Nombre_De(cas);
  ASSERT_FALSE(nombre.isEmpty());
  // A row under another key, which both saves below must leave alone.
  Base().Execute(QStringLiteral("INSERT INTO RAZEMITRA (rzem_clve_sis, rzem_cas) VALUES ('OTRO', 'x')"), {},
                 db::dbFailOnError);
  sec5::Guarda_Razones(Base(), kClave,
                       {Fila56(nombre, " " + cas + " ", "A,B", " sí ", ""),
                        Fila56("sin CAS", "", "CNS", "no"),  // incomplete: left out
                        Fila56("Desconocida", "999-99-9", "NA", "no", "nota")});
  // The CAS and the programme lose their outer blanks, and the empty comment of the first row is
  // stored as null.
  EXPECT_EQ(Filas(), (QStringList{"OTRO|x|<nulo>|<nulo>|<nulo>", "K1|100-42-5|A,B|sí|<nulo>",
                                  "K1|999-99-9|NA|no|nota"}));

  const auto leidos = sec5::Lee_Razones(Base(), kClave);
  ASSERT_EQ(leidos.size(), 2u);
  // The name is not among the columns Filas selects; reading has to find it again in the catalogue
  // through the CAS. The null comment comes back as empty text.
  EXPECT_EQ(leidos[0], (Renglon56{QString(), nombre, cas, "A,B", "sí", ""}));
  // A CAS the catalogue lacks comes back without a name, so the next save finds the row incomplete.
  EXPECT_EQ(leidos[1][sec5::kCol56Nombre], QString());
  EXPECT_EQ(sec5::Celdas_Vacias56(leidos[1]), std::vector<int>{sec5::kCol56Nombre});

  // Saving again with nothing complete empties the report's rows only.
  sec5::Guarda_Razones(Base(), kClave, {Fila56("", "", "", "")});
  // The old rows go even when there is nothing to put in their place, and only those under kClave.
  EXPECT_EQ(Filas(), QStringList{"OTRO|x|<nulo>|<nulo>|<nulo>"});
}

TEST_F(Tabla56Prueba, UnRenglonRechazadoConservaLosAnteriores) {
  sec5::Guarda_Razones(Base(), kClave, {Fila56("a", "1-1-1", "CNS", "p")});
  const QStringList antes = Filas();
  // The first new row is acceptable and the second carries a CAS of 300 characters. The throw must
  // therefore undo both the removal of the old row and whatever was already inserted, or the
  // comparison below fails.
  EXPECT_ANY_THROW(sec5::Guarda_Razones(
      Base(), kClave, {Fila56("b", "2-2-2", "NA", "p"), Fila56("c", QString(300, 'x'), "NA", "p")}));
  EXPECT_EQ(Filas(), antes);
}

TEST(Tabla56, RevisionesDeRenglon) {
  // Neither the empty position 0 nor the empty comment is reported: only positions 1 to 4 are
  // required.
  EXPECT_TRUE(sec5::Celdas_Vacias56(Fila56("a", "1", "CNS", "p")).empty());
  // A name made of blanks counts as empty, hence 1; the missing justification gives 3.
  EXPECT_EQ(sec5::Celdas_Vacias56(Fila56(" ", "1", "", "p", "c")), (std::vector<int>{1, 3}));
  // Names are compared without regard to case, and each row of the repeated group is listed by its
  // index from 0, the first one included.
  EXPECT_EQ(sec5::Renglones_Nombre_Repetido56(
                {Fila56("Benceno", "", "", ""), Fila56("x", "", "", ""), Fila56("BENCENO", "", "", "")}),
            (std::vector<int>{0, 2}));
  // Empty names count as repeated.
  EXPECT_EQ(sec5::Renglones_Nombre_Repetido56({Fila56("", "", "", ""), Fila56("", "", "", "")}),
            (std::vector<int>{0, 1}));
  // One empty name alone has no other row to repeat.
  EXPECT_TRUE(sec5::Renglones_Nombre_Repetido56({Fila56("", "", "", "")}).empty());
}

TEST(Tabla56, CeldaDeJustificacion) {
  struct Caso {
    QStringList marcadas;
    QString otro;
    QString celda;
  };
  // CNS and NA stand alone: the first of them among the ticked codes displaces the rest and the
  // text, so A, CNS, B gives "CNS" and NA, CNS gives "NA". O counts only with a text, which is
  // trimmed; without one, A and O give "A". O always brings its own comma, so on its own it yields
  // ",O:motivo".
  const Caso casos[] = {
      {{"A", "B"}, "", "A,B"},
      {{"A", "CNS", "B"}, "texto", "CNS"},
      {{"NA", "CNS"}, "", "NA"},
      {{"O"}, " motivo ", ",O:motivo"},
      {{"A", "O"}, "", "A"},
      {{"A", "O"}, "otro", "A,O:otro"},
      {{}, "", ""},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(sec5::Arma_Claves_Justificacion(c.marcadas, c.otro), c.celda) << c.celda.toStdString();

  // The leading comma written for a lone O must not come back as an empty code.
  auto l = sec5::Lee_Claves_Celda(QStringLiteral(",O:motivo"));
  EXPECT_EQ(l.claves, QStringList{"O"});
  EXPECT_EQ(l.texto, "motivo");
  // Blanks around codes, commas and the colon are dropped, but letter case stays as found: "a" is
  // not turned into "A".
  l = sec5::Lee_Claves_Celda(QStringLiteral("a, b ,  O : uno"));
  EXPECT_EQ(l.claves, (QStringList{"a", "b", "O"}));
  EXPECT_EQ(l.texto, "uno");
  // From a list entry, only the code is kept, without the padding and description after it.
  EXPECT_EQ(sec5::Clave_Entrada_Justificacion(QStringLiteral("CNS     Cambio no significativo")), "CNS");
}

}  // namespace
}  // namespace zqv::pruebas
