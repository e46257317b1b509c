/*
 * Checks the soil treatment rows of table 4.5, from the suelos functions that split cells into
 * TRATSUELO columns and join them again, up to the form that edits them. The first fixture reads
 * single stored fields and counts rows; the form fixture builds on it, so button clicks are
 * verified in the database as well as in the grid. A save takes the whole list of rows for the
 * report and numbers them from 1 in list order, which is how the tests find a row again.
 */
#include <QCoreApplication>
#include <QPointer>
#include <QTest>

#include "core/Globales.h"
#include "core/ui/RegistroFormas.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Botones.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/Teclado.h"
#include "platform/ui/TextBox.h"
#include "sections/sec4/EdicionResiduos.h"
#include "sections/sec4/tabla43/RegistroTabla43.h"
#include "sections/sec4/tabla43/TratamientosSuelo.h"
#include "sections/sec4/tabla43/frmTabla4_5.h"
#include "tests/core/BaseAbierta.h"
#include "tests/sections/sec4/tabla43/TablaAbierta.h"
#include "tests/support/ServicioUIGuionado.h"
#include "tests/support/TextoUtf8.h"

namespace zqv::sec4 {
namespace {

using core::G;
using CeldasSuelos = suelos::Celdas;

using pruebas::Q;

// A row that passes Celdas_Faltantes as it stands. Its modality is on site, so the carrier and
// destination in columns 15 and 16 may stay blank, and one filled treatment column, here 5, is
// enough.
CeldasSuelos Completa(const QString& id = Q("[NRG: G-1][RUPA: R-9]")) {
  CeldasSuelos c;
  c[2] = id;
  c[3] = Q("[Estado: AGUASCALIENTES][Modalidad: En el sitio]");
  c[4] = Q("R1: arcilla");
  c[5] = Q("B1,B2");
  c[13] = Q("12.5");
  c[14] = Q("kg");
  return c;
}

class TratamientosSueloTest : public pruebas::BaseAbierta {
 protected:
  // The column name is joined into the SQL because a name cannot be bound as a value. A missing
  // row gives an empty QVariant, so isNull alone does not tell it from a stored null.
  QVariant Valor(const QString& campo, int clave = 1) {
    db::Recordset rs = G().gdbBase.OpenRecordset(
        Q("SELECT ") + campo + Q(" FROM TRATSUELO WHERE trat_clve_sis = ? AND trat_clve = ?"),
        {G().gsReporte[0], clave}, db::dbOpenSnapshot);
    return rs.Eof() ? QVariant() : rs.Fields(0).Value();
  }
  int Filas() {
    return Cuenta(Q("SELECT COUNT(*) FROM TRATSUELO WHERE trat_clve_sis = ?"), {G().gsReporte[0]});
  }
};

TEST_F(TratamientosSueloTest, GuardaYLeeLasCeldasCompuestas) {
  CeldasSuelos c = Completa();
  c[3] = Q("[Estado: AGUASCALIENTES][Modalidad: Fuera del sitio]");
  c[15] = Q("[Nombre: Fletes][Número: T-7]");
  c[16] = Q("[Nombre: Planta][Número: D-2]");
  suelos::Guarda_Tratamientos(G().gdbBase, G().gsReporte[0], {c});
  // Column 2 is split by its labels: the NRG part goes to its own field, and the absent NRA is
  // stored as null rather than as empty text.
  EXPECT_EQ(Valor(Q("trat_nrg")).toString(), Q("G-1"));
  EXPECT_TRUE(Valor(Q("trat_nra")).isNull());
  EXPECT_EQ(Valor(Q("trat_motr")).toString(), Q("FS"));
  EXPECT_FALSE(Valor(Q("trat_edo")).isNull());
  EXPECT_EQ(Valor(Q("trat_tnum")).toString(), Q("T-7"));
  EXPECT_DOUBLE_EQ(Valor(Q("trat_tcant")).toDouble(), 12.5);
  const QList<CeldasSuelos> leidas = suelos::Lee_Tratamientos(G().gdbBase, G().gsReporte[0]);
  ASSERT_EQ(leidas.size(), 1);
  EXPECT_EQ(leidas[0][2], c[2]);
  EXPECT_EQ(leidas[0][3], c[3]);
  // The space after the colon is not kept: the cell is rebuilt from the separate key and text, so
  // "R1: arcilla" returns as "R1:arcilla".
  EXPECT_EQ(leidas[0][4], Q("R1:arcilla"));
  EXPECT_EQ(leidas[0][13], Q("12.5"));
  EXPECT_EQ(leidas[0][14], Q("kg"));
  EXPECT_EQ(leidas[0][15], c[15]);
}

TEST_F(TratamientosSueloTest, UnGuardadoSinCambiosNoEscribeYUnoConCambiosLosGuarda) {
  CeldasSuelos fuera = Completa(Q("[NRA: A-2]"));
  fuera[3] = Q("[Estado: AGUASCALIENTES][Modalidad: Fuera del sitio]");
  fuera[15] = Q("[Nombre: Fletes][Número: T-7]");
  fuera[16] = Q("[Nombre: Planta][Número: D-2]");
  suelos::Guarda_Tratamientos(G().gdbBase, G().gsReporte[0], {Completa(), fuera});
  // SQLite's total_changes() counts the rows inserted, updated or deleted since the connection was
  // opened. Deleting and inserting the same data again would therefore raise it, though the table
  // would look unchanged.
  const auto escritos = [] {
    db::Recordset rs = G().gdbBase.OpenRecordset(Q("SELECT total_changes()"), db::dbOpenSnapshot);
    return rs.Fields(0).Value().toLongLong();
  };
  const qint64 antes = escritos();
  // What the table shows, saved as it stands, is what is stored: nothing is written.
  QList<CeldasSuelos> leidas = suelos::Lee_Tratamientos(G().gdbBase, G().gsReporte[0]);
  suelos::Guarda_Tratamientos(G().gdbBase, G().gsReporte[0], leidas);
  EXPECT_EQ(escritos(), antes);
  EXPECT_EQ(Filas(), 2);

  // Any difference writes: a changed quantity, a row left out.
  leidas[1][13] = Q("13");
  suelos::Guarda_Tratamientos(G().gdbBase, G().gsReporte[0], leidas);
  EXPECT_GT(escritos(), antes);
  EXPECT_DOUBLE_EQ(Valor(Q("trat_tcant"), 2).toDouble(), 13);
  EXPECT_EQ(Valor(Q("trat_tnum"), 2).toString(), Q("T-7"));
  // The list replaces what was stored. The remaining row had key 2 and is found under key 1
  // afterwards, the default that Valor reads.
  suelos::Guarda_Tratamientos(G().gdbBase, G().gsReporte[0], {leidas[1]});
  EXPECT_EQ(Filas(), 1);
  EXPECT_EQ(Valor(Q("trat_nra")).toString(), Q("A-2"));
}

TEST_F(TratamientosSueloTest, TextosDelSuelo) {
  struct Caso {
    const char *celda, *clave, *otros;
  };
  // The cell is split at the colon: "R1: x" gives key R1 and text x, ":B" gives an empty key and
  // text B, and "S3" is all key.
  for (const Caso& k : {Caso{"R1: x", "R1", "x"}, Caso{":B", "", "B"}, Caso{"S3", "S3", ""}}) {
    CeldasSuelos c = Completa();
    c[4] = Q(k.celda);
    suelos::Guarda_Tratamientos(G().gdbBase, G().gsReporte[0], {c});
    EXPECT_EQ(Valor(Q("trat_clve_sue")).toString(), Q(k.clave)) << k.celda;
    EXPECT_EQ(Valor(Q("trat_otros")).toString(), Q(k.otros)) << k.celda;
    // A null also reads as empty text, so the comparison above would pass either way; this one
    // requires null when there is no text.
    EXPECT_EQ(Valor(Q("trat_otros")).isNull(), QString(Q(k.otros)).isEmpty()) << k.celda;
  }
}

TEST_F(TratamientosSueloTest, UnaFallaConservaLosRenglonesGuardados) {
  suelos::Guarda_Tratamientos(G().gdbBase, G().gsReporte[0], {Completa(), Completa(Q("[NRA: A-2]"))});
  CeldasSuelos larga = Completa(Q("[Otro: ") + QString(300, QLatin1Char('x')) + Q("]"));
  // The first row is valid and the second, with 300 characters in its identifier, makes the save
  // throw. Both earlier rows must survive, including the second, which the new list no longer has.
  EXPECT_ANY_THROW(suelos::Guarda_Tratamientos(G().gdbBase, G().gsReporte[0], {Completa(), larga}));
  EXPECT_EQ(Filas(), 2);
  EXPECT_EQ(Valor(Q("trat_nra"), 2).toString(), Q("A-2"));
}

TEST_F(TratamientosSueloTest, FueraDelSitioPideTransportistaYDestino) {
  CeldasSuelos c = Completa();
  EXPECT_TRUE(suelos::Celdas_Faltantes(c).isEmpty());
  c[3] = Q("[Modalidad: Fuera del sitio]");
  // Off site makes both the carrier and the destination mandatory; the other two modalities ask
  // for neither.
  EXPECT_EQ(suelos::Celdas_Faltantes(c), (QList<int>{15, 16}));
  c[3] = Q("[Modalidad: A un lado del sitio]");
  EXPECT_TRUE(suelos::Celdas_Faltantes(c).isEmpty());
  c[14].clear();  // a quantity without its unit marks the quantity only
  EXPECT_EQ(suelos::Celdas_Faltantes(c), (QList<int>{13}));
  c[5].clear();
  // Columns 5 to 12 form one group that needs at least one entry, so when all are blank the whole
  // group is reported. The 13 remains from the unit cleared above.
  EXPECT_EQ(suelos::Celdas_Faltantes(c), (QList<int>{5, 6, 7, 8, 9, 10, 11, 12, 13}));
}

// The form as the program opens it: by name.
class frmTabla4_5Test : public TablaAbierta<frmTabla4_5, TratamientosSueloTest> {
 protected:
  frmTabla4_5Test() : TablaAbierta(QStringLiteral("frmTabla4_5")) {}
  void Pon(int fila, const CeldasSuelos& c) {
    for (int k = 2; k < suelos::kColumnas; ++k) grid->SetTextMatrix(fila, k, c[k]);
  }
};

TEST_F(frmTabla4_5Test, GuardaYRecargaSusRenglones) {
  EXPECT_EQ(grid->Rows(), 4);
  Pon(3, Completa());
  forma->cmdAgregar->Click();
  Pon(4, Completa(Q("[NRA: A-2]")));
  forma->cmdAgregar->Click();  // left empty: dropped after the question
  ui_.EsperaMensaje(Q("renglones incompletos"), ui::vbYes);
  forma->cmdGuardar->Click();
  EXPECT_EQ(Filas(), 2);
  EXPECT_EQ(Valor(Q("trat_nra"), 2).toString(), Q("A-2"));
  // Three rows before the data plus the two saved ones: the blank row has left the grid too.
  EXPECT_EQ(grid->Rows(), 5);
  forma->Unload();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  forma = qobject_cast<frmTabla4_5*>(core::Abre_Forma(Q("frmTabla4_5")));
  ASSERT_TRUE(forma);
  EXPECT_EQ(forma->mshGrid->TextMatrix(4, 2), Q("[NRA: A-2]"));
  EXPECT_EQ(forma->mshGrid->TextMatrix(3, 4), Q("R1:arcilla"));
}

TEST_F(frmTabla4_5Test, RenglonesRepetidosOIncompletosNoSeGuardan) {
  suelos::Guarda_Tratamientos(G().gdbBase, G().gsReporte[0], {Completa()});
  // Cancelling reloads the grid, which brings the record just saved into row 3.
  forma->cmdCancelar->Click();
  forma->cmdAgregar->Click();
  // Differs from row 3 in letter case and in the treatments of column 5, and still counts as
  // repeated.
  CeldasSuelos otra = Completa(Q("[nrg: g-1][rupa: r-9]"));
  otra[4] = Q("r1:ARCILLA");
  otra[5] = Q("Q1");
  Pon(4, otra);
  // Both rows must be complete, or the question about incomplete rows would come up instead of the
  // one about repeated data.
  for (int r : {3, 4}) {
    CeldasSuelos c;
    for (int k = 2; k < suelos::kColumnas; ++k) c[k] = grid->TextMatrix(r, k);
    EXPECT_TRUE(suelos::Celdas_Faltantes(c).isEmpty())
        << r << " " << c[3].toStdString() << c[14].toStdString();
  }
  ui_.EsperaMensaje(Q("datos repetidos"));
  forma->cmdGuardar->Click();
  EXPECT_EQ(Filas(), 1);
  EXPECT_EQ(grid->TextMatrix(4, 5), Q("Q1"));  // the user's rows stay in the grid
  // Declining the question writes nothing either.
  Pon(4, CeldasSuelos{});
  ui_.EsperaMensaje(Q("renglones incompletos"), ui::vbNo);
  forma->cmdGuardar->Click();
  EXPECT_EQ(Filas(), 1);
  EXPECT_EQ(grid->Rows(), 5);
  // The empty row shows which of its cells are missing.
  const QList<int> faltan = suelos::Celdas_Faltantes(CeldasSuelos{});
  ASSERT_FALSE(faltan.isEmpty());
  for (int k : {faltan.first(), faltan.last()}) {
    // CellBackColor refers to the current cell, so row and column are set before it is read.
    grid->SetRow(4);
    grid->SetCol(k);
    EXPECT_EQ(grid->CellBackColor(), ui::RGB(228, 207, 163)) << k;
  }
}

TEST_F(frmTabla4_5Test, LaCantidadSoloAceptaNumeros) {
  grid->SetRow(3);
  grid->SetCol(13);
  int tecla = '1';
  // The key that opens the editor is also its first character, which is why typing 2 afterwards
  // gives 12.
  emit grid->KeyPress(tecla);
  ui::TextBox* caja = forma->Edicion->txtDato;
  ASSERT_TRUE(caja->isVisible());
  // The letter is told its reason where it is typed and never goes in.
  ui_.EsperaMensaje(Q("solo admite números"));
  QTest::keyClicks(caja, Q("2a"));
  EXPECT_EQ(caja->Text(), Q("12"));
  QTest::keyClicks(caja, Q(".5"));
  QTest::keyClick(caja, Qt::Key_Return);
  EXPECT_EQ(grid->TextMatrix(3, 13), Q("12.5"));
  EXPECT_FALSE(caja->isVisible());
}

TEST_F(frmTabla4_5Test, LaListaDeTratamientosMarcaYEscribeLasClaves) {
  grid->SetTextMatrix(3, 5, Q("B2, ZZ"));
  grid->SetRow(3);
  grid->SetCol(5);
  int tecla = ui::vbKeyReturn;
  emit grid->KeyPress(tecla);
  ui::ListBox* lista = forma->lstCATTITS;
  ASSERT_TRUE(lista->isVisible());
  ASSERT_GE(lista->ListCount(), 2);
  EXPECT_FALSE(lista->Selected(0));  // B1
  EXPECT_TRUE(lista->Selected(1));   // B2
  lista->SetSelected(0, true);
  // The cell is rewritten from the marked entries in list order, so ZZ, which matches no entry, is
  // dropped at the first change.
  EXPECT_EQ(grid->TextMatrix(3, 5), Q("B1,B2"));
  lista->SetSelected(0, false);
  lista->SetSelected(1, false);
  EXPECT_TRUE(grid->TextMatrix(3, 5).isEmpty());
}

TEST_F(frmTabla4_5Test, EliminarVaciaElUnicoRenglon) {
  Pon(3, Completa());
  grid->SetRow(3);
  // The grid keeps at least one data row: deleting the sole one empties it and the count stays at
  // 4, while with two rows the selected one is removed and the count falls from 5 to 4.
  forma->cmdEliminar->Click();
  EXPECT_EQ(grid->Rows(), 4);
  EXPECT_TRUE(grid->TextMatrix(3, 2).isEmpty());
  forma->cmdAgregar->Click();
  grid->SetRow(4);
  forma->cmdEliminar->Click();
  EXPECT_EQ(grid->Rows(), 4);
}

}  // namespace
}  // namespace zqv::sec4
