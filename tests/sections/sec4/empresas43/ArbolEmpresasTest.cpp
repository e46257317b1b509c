/*
 * Tests the storage of companies, their wastes and the transporters of each waste, all under the
 * current report. A grid row is a list of cells, and the list of numbers passed with the wastes
 * runs parallel to the rows, with 0 for a row not stored. Saves report failure through the
 * returned result, with its text, and the tests then read the tables back to see what was kept. A
 * company is added first, then its wastes, then the transporters of a waste by its number; the
 * establishment is the exception, as saving its wastes creates its row.
 */
#include <gtest/gtest.h>

#include "sections/sec4/empresas43/ArbolEmpresas.h"
#include "tests/core/BaseAbierta.h"
#include "tests/support/TextoUtf8.h"

namespace zqv::empresas43 {
namespace {

using core::G;

using pruebas::Q;

// A waste grid row: norm key, code, marks, type, modality, quantity and unit.
QStringList Residuo(const char* norma, const char* codigo, const char* cantidad = "5",
                    const char* unidad = "kg", const char* marca = "X") {
  // Only cell 3 of the marks, which run from 3 to 8, can be filled here. The type, cell 9, stays
  // empty, and the cases below show that it is not reported as missing.
  QStringList f(13);
  f[1] = Q(norma);
  f[2] = Q(codigo);
  f[3] = Q(marca);
  f[10] = QStringLiteral("RE1");
  f[11] = Q(cantidad);
  f[12] = Q(unidad);
  return f;
}

class ArbolEmpresasTest : public pruebas::BaseAbierta {
 protected:
  // Makes a fresh context on each call, so a test can change its copy without touching the next
  // one. The two company name fields are left unset, and only the renaming test fills them.
  ContextoEmpresa Ctx(long empresa, bool establecimiento = false) {
    ContextoEmpresa c;
    c.clave = G().gsReporte[0];
    c.nraReporte = G().gsReporte[1];
    c.empresa = empresa;
    c.establecimiento = establecimiento;
    return c;
  }
  // Gives the stored waste numbers in the order they are read, which the tests compare as it
  // stands.
  QList<long> Residuos(long empresa) {
    QList<long> n;
    for (const ResiduoGuardado& r : Lee_Residuos(Base(), G().gsReporte[0], empresa)) n << r.numero;
    return n;
  }
  int Transportes(long empresa, long residuo) {
    return Lee_Numeros_Transporte(Base(), G().gsReporte[0], empresa, residuo).size();
  }
};

TEST_F(ArbolEmpresasTest, RenglonesCompletosIncompletosYRepetidos) {
  struct Caso {
    QStringList fila;
    QList<int> faltan;
  };
  // With a norm key or the code SO6 no mark is needed. A1 without marks lacks columns 3 to 8 and
  // also reports 2, last in the list; the order counts, since whole lists are compared. With
  // neither key nor code, 1 and 2 are missing even though there is a mark.
  const std::vector<Caso> casos = {
      {Residuo("RP1.1/01", "", "5", "kg", ""), {}},
      {Residuo("", "SO6", "5", "kg", ""), {}},
      {Residuo("", "A1", "5", "kg", ""), {3, 4, 5, 6, 7, 8, 2}},
      {Residuo("", "", "5", "kg"), {1, 2}},
      {Residuo("RP1.1/01", "", "", ""), {11, 12}},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(Columnas_Faltantes(c.fila), c.faltan) << c.fila.join('|').toStdString();

  // Rows repeat when key and code match with letter case ignored. The pair holds positions counted
  // from zero: the first row and the third.
  const Tabla filas{Residuo("RP1", "a1"), Residuo("X", "Y"), Residuo("rp1", "A1")};
  EXPECT_EQ(Renglones_Repetidos(filas), (QList<QPair<int, int>>{{0, 2}}));

  // A text of 24 characters gets the dots and one of 23 does not, so the limit lies between them.
  EXPECT_EQ(Etiqueta_Residuo("N", QStringLiteral("O"), QStringLiteral("x").repeated(24)),
            QStringLiteral("N  O:") + QStringLiteral("x").repeated(24) + QStringLiteral("..."));
  EXPECT_EQ(Etiqueta_Residuo("N", QStringLiteral("O"), QStringLiteral("x").repeated(23)),
            QStringLiteral("N  O:") + QStringLiteral("x").repeated(23));
}

TEST_F(ArbolEmpresasTest, GuardarNumeraLosNuevosYConservaLosGuardados) {
  const QString clave = G().gsReporte[0];
  const long empresa = Siguiente_Empresa(Base(), clave, 0);
  EXPECT_EQ(empresa, 1);
  Agrega_Empresa(Base(), clave, empresa, QStringLiteral("CLIENTE1"));
  // The second row has no quantity. It is not stored, gets 0 in the list and uses up no number, so
  // the third row becomes waste 2.
  Tabla filas{Residuo("RP1.1/01", "O: Aceites"), Residuo("", "A1", "", "kg"),
              Residuo("RP2.1/01", "", "12.5", "kg")};
  QList<long> numeros;
  ASSERT_TRUE(Guarda_Residuos_Empresa(Base(), Ctx(empresa), filas, &numeros).ok);
  EXPECT_EQ(numeros, (QList<long>{1, 0, 2}));
  const QList<ResiduoGuardado> leidos = Lee_Residuos(Base(), clave, empresa);
  ASSERT_EQ(leidos.size(), 2);
  // The cell does not come back as typed: the space after the colon is gone.
  EXPECT_EQ(leidos[0].celdas[2], QStringLiteral("O:Aceites"));
  EXPECT_EQ(leidos[1].celdas[11], QStringLiteral("12.5"));
  EXPECT_EQ(leidos[1].celdas[12], QStringLiteral("kg"));
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT count(*) FROM MANREPE WHERE marp_unid = '2'")), 2);

  // Waste 1 is deleted; a new row must not take the number of a transporter's waste.
  ASSERT_TRUE(Guarda_Transportes_Residuo(Base(), Ctx(empresa), 2, {{"", "3", "ton", "Fletes:T-1", ""}}).ok);
  Elimina_Residuo(Base(), clave, empresa, 1);
  // The kept row now stands first but must stay number 2, because its transporter is stored under
  // that number. The new row, passed as 0, gets 3 and not the freed 1. Numbering by position would
  // give it 2, and with it the other waste's transporter.
  Tabla despues{leidos[1].celdas, Residuo("RP3", "B1")};
  QList<long> nums{2, 0};
  ASSERT_TRUE(Guarda_Residuos_Empresa(Base(), Ctx(empresa), despues, &nums).ok);
  EXPECT_EQ(nums, (QList<long>{2, 3}));
  EXPECT_EQ(Transportes(empresa, 2), 1);
  EXPECT_EQ(Transportes(empresa, 3), 0);
}

TEST_F(ArbolEmpresasTest, TransportesSeRenumeranYUnaFilaVaciaNoSeGuarda) {
  const QString clave = G().gsReporte[0];
  Agrega_Empresa(Base(), clave, 1, QStringLiteral("CLIENTE1"));
  QList<long> numeros;
  ASSERT_TRUE(Guarda_Residuos_Empresa(Base(), Ctx(1), {Residuo("RP1", "")}, &numeros).ok);
  // The empty row is skipped and the third one becomes number 2, leaving no gap. A row with no
  // transporter is still kept for its other cells, and "7,500" is stored as 7500.
  const Tabla filas{
      {"", "2", "kg", "Fletes:T-1", "Planta"}, {"", "", "", "", ""}, {"", "7,500", "lt", "", "P:9"}};
  ASSERT_TRUE(Guarda_Transportes_Residuo(Base(), Ctx(1), 1, filas).ok);
  EXPECT_EQ(Lee_Numeros_Transporte(Base(), clave, 1, 1), (QList<long>{1, 2}));
  const Tabla leidas = Lee_Transportes(Base(), clave, 1, 1);
  EXPECT_EQ(leidas[0], (QStringList{"", "2", "kg", "Fletes:T-1", "Planta"}));
  EXPECT_EQ(leidas[1], (QStringList{"", "7500", "lt", "", "P:9"}));
}

// A quantity that is not a number is refused with its row and text, and nothing is written:
// never stored as the number it begins with.
TEST_F(ArbolEmpresasTest, CantidadQueNoEsNumeroSeRechazaSinGuardarNada) {
  const QString clave = G().gsReporte[0];
  Agrega_Empresa(Base(), clave, 1, QStringLiteral("CLIENTE1"));
  QList<long> numeros;
  ASSERT_TRUE(Guarda_Residuos_Empresa(Base(), Ctx(1), {Residuo("RP1", "")}, &numeros).ok);
  ASSERT_TRUE(Guarda_Transportes_Residuo(Base(), Ctx(1), 1, {{"", "2", "kg", "T", ""}}).ok);
  // "7,50" and "1,5" are refused because their commas do not part off groups of three digits,
  // unlike the 7,500 accepted above.
  for (const char* texto : {"1.5x", "7,50", "1,5", "1.2.3"}) {
    SCOPED_TRACE(texto);
    // The bad row is the second, so the valid 3 before it would replace the stored 2 if rows were
    // written as they were checked. The message counts rows from one.
    const Guardado g =
        Guarda_Transportes_Residuo(Base(), Ctx(1), 1, {{"", "3", "kg", "T", ""}, {"", texto, "kg", "T", ""}});
    EXPECT_FALSE(g.ok);
    EXPECT_TRUE(g.error.contains(QString::fromLatin1(texto))) << g.error.toStdString();
    EXPECT_TRUE(g.error.contains(QString::fromUtf8("renglón 2"))) << g.error.toStdString();
    EXPECT_EQ(Lee_Transportes(Base(), clave, 1, 1), (Tabla{{"", "2", "kg", "T", ""}}));

    // The waste grid follows the same rule. Passing number 1 makes this an update of the stored
    // row, whose quantity must stay as it was.
    QStringList residuo = Lee_Residuos(Base(), clave, 1)[0].celdas;
    const QString antes = residuo[11];
    residuo[11] = QString::fromLatin1(texto);
    QList<long> n{1};
    const Guardado r = Guarda_Residuos_Empresa(Base(), Ctx(1), {residuo}, &n);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.error.contains(QString::fromLatin1(texto))) << r.error.toStdString();
    EXPECT_EQ(Lee_Residuos(Base(), clave, 1)[0].celdas[11], antes);
  }
}

TEST_F(ArbolEmpresasTest, BorrarUnaEmpresaNoTocaALasDemas) {
  const QString clave = G().gsReporte[0];
  // Both companies own a waste 1 with a transporter 1, so the deletion has to match the company as
  // well as the waste.
  for (long e : {1, 2}) {
    Agrega_Empresa(Base(), clave, e, QStringLiteral("C%1").arg(e));
    QList<long> n;
    ASSERT_TRUE(Guarda_Residuos_Empresa(Base(), Ctx(e), {Residuo("RP1", "")}, &n).ok);
    ASSERT_TRUE(Guarda_Transportes_Residuo(Base(), Ctx(e), 1, {{"", "1", "kg", "T", ""}}).ok);
  }
  // Another report has a company 1 with a waste 1 too, which must outlive the deletion.
  Inserta(
      QStringLiteral("INSERT INTO EMARESPE (emar_clve_sis, emar_clve_emp, emar_nra) VALUES ('otro', 1, 'X')"),
      {});
  Inserta(
      QStringLiteral("INSERT INTO MANREPE (marp_clve_sis, marp_clve_emp, marp_clve) VALUES ('otro', 1, 1)"),
      {});
  Elimina_Empresa(Base(), clave, 1);
  EXPECT_TRUE(Residuos(1).isEmpty());
  EXPECT_EQ(Residuos(2), (QList<long>{1}));
  EXPECT_EQ(Transportes(2, 1), 1);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT count(*) FROM MANREPE WHERE marp_clve_sis = 'otro'")), 1);
  EXPECT_EQ(Lee_Empresas(Base(), clave, G().gsReporte[1], false).size(), 1);
}

TEST_F(ArbolEmpresasTest, VistaDelEstablecimientoYNombreDeEmpresa) {
  const QString clave = G().gsReporte[0];
  // A save without complete rows leaves no establishment row behind.
  QList<long> n;
  // Skipping an incomplete row is no failure: the save succeeds and stores nothing.
  ASSERT_TRUE(Guarda_Residuos_Empresa(Base(), Ctx(kEmpresaEstablecimiento, true), {Residuo("", "")}, &n).ok);
  EXPECT_TRUE(Lee_Empresas(Base(), clave, G().gsReporte[1], true).isEmpty());
  ASSERT_TRUE(
      Guarda_Residuos_Empresa(Base(), Ctx(kEmpresaEstablecimiento, true), {Residuo("RP1", "")}, &n).ok);
  const QList<Empresa> propias = Lee_Empresas(Base(), clave, G().gsReporte[1], true);
  ASSERT_EQ(propias.size(), 1);
  EXPECT_EQ(propias[0].numero, kEmpresaEstablecimiento);

  Agrega_Empresa(Base(), clave, 4, QStringLiteral("VIEJO"));
  ContextoEmpresa c = Ctx(4);
  // The typed name differs from the stored one, so the save renames the company, trimming the
  // spaces, even with no waste rows.
  c.nraEmpresa = QStringLiteral(" NUEVO ");
  c.nraGuardado = QStringLiteral("VIEJO");
  ASSERT_TRUE(Guarda_Residuos_Empresa(Base(), c, {}, &n).ok);
  EXPECT_EQ(Lee_Empresas(Base(), clave, G().gsReporte[1], false)[0].nra, QStringLiteral("NUEVO"));
  // Company 4 is stored, so the next number is 5 although the last argument is only 2.
  EXPECT_EQ(Siguiente_Empresa(Base(), clave, 2), 5);
}

TEST_F(ArbolEmpresasTest, UnGuardadoQueFallaNoDejaNadaYLoInforma) {
  const QString clave = G().gsReporte[0];
  Agrega_Empresa(Base(), clave, 1, QStringLiteral("C1"));
  // The second row's code is longer than its column: the first must not stay written either.
  Tabla filas{Residuo("RP1", ""), Residuo("RP2", "ABCD:otro")};
  QList<long> n;
  const Guardado g = Guarda_Residuos_Empresa(Base(), Ctx(1), filas, &n);
  EXPECT_FALSE(g.ok);
  EXPECT_FALSE(g.error.isEmpty());
  EXPECT_TRUE(Residuos(1).isEmpty());
  // The numbers are not filled in when the save fails, so the caller cannot take a row for stored
  // when it is not.
  EXPECT_TRUE(n.isEmpty());
}

}  // namespace
}  // namespace zqv::empresas43
