/*
 * Checks how waste rows, their transports and their destinations are stored and read, first
 * through the free functions and then through the transport grid that sits on them. The rows are
 * nested: a report and modality own numbered wastes, a waste owns numbered transports, and a
 * transport owns numbered destinations, so deletions must reach downwards without touching rows
 * that share a number elsewhere. ManejoResiduosTest supplies the modalities and direct SQL reads,
 * and TransportesTest adds an opener form, the pop-up grid and a scripted UI service. In the grid
 * cases an expected message is queued before the click or key that raises it. What the form saves
 * is then confirmed by reading the database.
 */
#include <QCoreApplication>
#include <QPointer>
#include <QTest>

#include "core/Globales.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Botones.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/Teclado.h"
#include "platform/ui/TextBox.h"
#include "sections/sec4/EdicionResiduos.h"
#include "sections/sec4/estatal/manejo/ManejoResiduos.h"
#include "sections/sec4/estatal/manejo/frmSec4_1BEsta6.h"
#include "sections/sec4/estatal/manejo/frmSec4_1BEsta62.h"
#include "tests/core/BaseAbierta.h"
#include "tests/support/ServicioUIGuionado.h"
#include "tests/support/TextoUtf8.h"

namespace zqv::sec4 {
namespace {

using core::G;
using namespace manejo;

using pruebas::Q;

// Cell 1 stays empty, which makes the row a new one: Guarda_Residuos picks its key and returns it.
// A test that wants to update a stored row writes the key into cell 1 itself. The address has
// blanks between its bracketed parts on purpose, since reading it back gives the parts joined
// without them.
CeldasResiduo Residuo(const char* nombre) {
  CeldasResiduo c;
  c[2] = Q(nombre);
  c[3] = Q("[Calle: Juárez] [Estado: AGUASCALIENTES] [Municipio: Asientos]");
  c[4] = Q("RME");
  c[6] = Q("DEM");
  c[7] = Q("12.5");
  c[8] = Q("ton");
  return c;
}

// Unlike a waste, a transport carries its number from the caller, and the save keeps it. The
// blanks after the labels and at the end of cells 2 and 3 are deliberate: "[Cant1: 7] " must come
// back as "[Cant1:7]". Cell 6, the address, is left empty.
CeldasTransporte Transporte(int numero, const char* nombre) {
  CeldasTransporte c;
  c[1] = QString::number(numero);
  c[2] = Q("[Cant1: 7] ");
  c[3] = Q("[Unid1:kg] ");
  c[4] = Q("[Nombre: ") + Q(nombre) + Q("]");
  c[7] = Q("D");
  return c;
}

// The number is chosen by the caller and may repeat under different transports. Cell 2 is the
// destination's modality and cell 4, the authorization, stays empty unless a test fills it.
CeldasDestino Destino(int numero) {
  CeldasDestino c;
  c[1] = QString::number(numero);
  c[2] = Q("RS");
  c[3] = Q("[Nombre: Planta]");
  return c;
}

class ManejoResiduosTest : public pruebas::BaseAbierta {
 protected:
  Modalidad Alm() { return {G().gsReporte[0], Q("ALM")}; }
  Modalidad Rec() { return {G().gsReporte[0], Q("REC")}; }
  // Returns the first field of the first row, or an invalid QVariant when no row matches. An
  // invalid QVariant also answers true to isNull(), so a check for Null needs another assertion
  // showing that the row exists.
  QVariant Valor(const QString& sql, const QVariantList& v) {
    db::Recordset rs = Base().OpenRecordset(sql, v, db::dbOpenSnapshot);
    return rs.Eof() ? QVariant() : rs.Fields(0).Value();
  }
  // A column name cannot be bound as a parameter, so campo is joined into the SQL and must be a
  // literal from the test. The modality is fixed to ALM, so rows saved under Rec() are not found
  // here.
  QVariant Transp(const char* campo, int numero, int residuo = 1) {
    return Valor(Q("SELECT ") + Q(campo) +
                     Q(" FROM MANTDRESOLUR WHERE mtrars_clve_sis = ? AND mtrars_moma = 'ALM' AND "
                       "mtrars_clve_manrs = ? AND mtrars_clve = ?"),
                 {G().gsReporte[0], residuo, numero});
  }
  // Counts by report and transport number alone, across wastes and modalities, so a destination
  // left behind by a deleted waste would still show up.
  int Destinos(int transporte) {
    return Cuenta(
        Q("SELECT COUNT(*) FROM MANDESTRESOLUR WHERE mdesrs_clve_sis = ? AND mdesrs_clve_mtrars = ?"),
        {G().gsReporte[0], transporte});
  }
};

TEST_F(ManejoResiduosTest, ClavesConsecutivasPorModalidadYAutorizacion) {
  // Keys run per modality and not per table: ALM gets 1 and 2, and the first REC row starts again
  // at 1.
  EXPECT_EQ(Guarda_Residuos(Base(), Alm(), Q("A-1"), {Residuo("Uno"), Residuo("Dos")}), (QList<int>{1, 2}));
  EXPECT_EQ(Guarda_Residuos(Base(), Rec(), Q("R-9"), {Residuo("Otro")}), (QList<int>{1}));
  CeldasResiduo guardado = Residuo(" O'Brien ");
  // With key 2 in cell 1 this row replaces "Dos" instead of adding a waste. The same call adds
  // "Tres", which gets 3, the next key after the highest in ALM.
  guardado[1] = Q("2");
  guardado[6] = Q("OTR: lodos: secos");
  guardado[8] = Q("zz");
  EXPECT_EQ(Guarda_Residuos(Base(), Alm(), Q("A-2"), {guardado, Residuo("Tres")}), (QList<int>{2, 3}));
  // The authorization belongs to the modality, so saving with A-2 replaces A-1 for all of ALM and
  // leaves R-9 in REC alone.
  EXPECT_EQ(Lee_Autorizacion(Base(), Alm()), Q("A-2"));
  EXPECT_EQ(Lee_Autorizacion(Base(), Rec()), Q("R-9"));
  const QList<CeldasResiduo> leidos = Lee_Residuos(Base(), Alm());
  ASSERT_EQ(leidos.size(), 3);
  EXPECT_EQ(leidos[1][2], Q(" O'Brien "));  // the name keeps its blanks
  // The cell is split at its first colon and the text after it loses its leading blank; the second
  // colon belongs to the text and survives with its blank.
  EXPECT_EQ(leidos[1][6], Q("OTR:lodos: secos"));
  EXPECT_EQ(leidos[1][8], QString());  // a unit the catalogue lacks is stored as Null
  EXPECT_EQ(leidos[0][3], Q("[Calle: Juárez][Estado: AGUASCALIENTES][Municipio: Asientos]"));
  EXPECT_EQ(leidos[0][7], Q("12.5"));
  EXPECT_EQ(leidos[0][8], Q("ton"));
  // Without a modality nothing is written: its rows would never load again.
  EXPECT_TRUE(Guarda_Residuos(Base(), {G().gsReporte[0], QString()}, Q("X"), {Residuo("Nada")}).isEmpty());
  // Three ALM rows plus one REC row make four, so the call without a modality added none.
  EXPECT_EQ(Cuenta(Q("SELECT COUNT(*) FROM MANRESOLUR"), {}), 4);
}

TEST_F(ManejoResiduosTest, EliminarElUltimoResiduoQuitaLaAutorizacion) {
  Guarda_Residuos(Base(), Alm(), Q("A-1"), {Residuo("Uno"), Residuo("Dos")});
  // Waste 2 is given a transport and a destination so that its deletion has two levels to clear.
  Guarda_Transportes(Base(), Alm(), 2, {Transporte(1, "T")});
  Guarda_Destinos(Base(), Alm(), 2, 1, {Destino(1)});
  Elimina_Residuo(Base(), Alm(), 2);
  // Waste 1 still uses the authorization, so it must outlive the deletion of waste 2.
  EXPECT_TRUE(Lee_Autorizacion(Base(), Alm()).has_value());
  EXPECT_EQ(Destinos(1), 0);
  EXPECT_TRUE(Lee_Transportes(Base(), Alm(), 2).isEmpty());
  // The highest key comes back for the next new waste, without transports.
  EXPECT_EQ(Guarda_Residuos(Base(), Alm(), Q("A-1"), {Residuo("Nuevo")}), (QList<int>{2}));
  // With the second of these calls the modality has no wastes left, and the authorization goes
  // with the last one.
  Elimina_Residuo(Base(), Alm(), 1);
  Elimina_Residuo(Base(), Alm(), 2);
  EXPECT_FALSE(Lee_Autorizacion(Base(), Alm()).has_value());
}

TEST_F(ManejoResiduosTest, TransportesSeGuardanYLeenComoSeCapturaron) {
  CeldasTransporte a = Transporte(1, "O'Neil");
  a[6] = Q("[Calle: Sur 3] [Estado: AGUASCALIENTES] [Municipio: Asientos]");
  // A frequency cell holds a code and, after a colon, its detail. "SF:15" is stored as SF plus the
  // days 15, while "O: cada feria" puts its text in a separate column; reading joins the parts
  // again.
  a[7] = Q("SF:15");
  CeldasTransporte b = Transporte(3, "B");
  b[2] = Q("[Cant1:12.5]");
  b[3] = Q("[Unid1:zz] ");
  b[7] = Q("O: cada feria");
  CeldasTransporte c = Transporte(2, "C");
  c[7] = Q("D,S");
  // The numbers are passed in the order 1, 3, 2 so that the ascending order on reading cannot come
  // from the order of insertion.
  Guarda_Transportes(Base(), Alm(), 1, {a, b, c});
  EXPECT_EQ(Transp("mtrars_nom", 1).toString(), Q("O'Neil"));
  EXPECT_EQ(Transp("mtrars_frec", 1).toString(), Q("SF"));
  EXPECT_EQ(Transp("mtrars_dias_frec", 1).toString(), Q("15"));
  EXPECT_DOUBLE_EQ(Transp("mtrars_cant", 3).toDouble(), 12.5);
  EXPECT_TRUE(Transp("mtrars_unid", 3).isNull());
  EXPECT_EQ(Transp("mtrars_otro_frec", 3).toString(), Q("cada feria"));
  // The state and municipality names in the address cell are resolved to one combined code when
  // the row is saved.
  EXPECT_EQ(Transp("mtrars_dlmn", 1).toString(), Q("01002"));
  const QList<CeldasTransporte> leidos = Lee_Transportes(Base(), Alm(), 1);
  ASSERT_EQ(leidos.size(), 3);
  EXPECT_EQ(leidos[1][1], Q("2"));  // in ascending number
  EXPECT_EQ(leidos[1][7], Q("D,S"));
  EXPECT_EQ(leidos[0][2], Q("[Cant1:7]"));
  EXPECT_EQ(leidos[0][3], Q("[Unid1:kg]"));
  EXPECT_EQ(leidos[0][7], Q("SF:15"));
  EXPECT_EQ(leidos[2][3], QString());
  // An emptied address cell keeps the stored address.
  a[6].clear();
  Guarda_Transportes(Base(), Alm(), 1, {a});
  EXPECT_EQ(Transp("mtrars_calle", 1).toString(), Q("Sur 3"));
}

TEST_F(ManejoResiduosTest, EliminarUnTransporteQuitaSoloSusDestinos) {
  Guarda_Transportes(Base(), Alm(), 1, {Transporte(1, "A"), Transporte(2, "B"), Transporte(3, "C")});
  // Each of the three transports gets destinations 1 and 2, so only the transport number tells
  // these rows apart.
  for (int t : {1, 2, 3}) Guarda_Destinos(Base(), Alm(), 1, t, {Destino(1), Destino(2)});
  // Waste 2 also has a transport numbered 2. Deleting transport 2 of waste 1 must therefore match
  // on the waste as well, or this one would lose its destination.
  Guarda_Transportes(Base(), Alm(), 2, {Transporte(2, "Otro residuo")});
  Guarda_Destinos(Base(), Alm(), 2, 2, {Destino(1)});
  Elimina_Transporte(Base(), Alm(), 1, 2);
  EXPECT_EQ(Lee_Destinos(Base(), Alm(), 1, 2).size(), 0);
  EXPECT_EQ(Lee_Destinos(Base(), Alm(), 1, 1).size(), 2);
  EXPECT_EQ(Lee_Destinos(Base(), Alm(), 1, 3).size(), 2);
  EXPECT_EQ(Lee_Destinos(Base(), Alm(), 2, 2).size(), 1);
  // The remaining transports are not renumbered: after 2 goes, 3 is still found as 3.
  EXPECT_FALSE(Transporte_Guardado(Base(), Alm(), 1, 2));
  EXPECT_TRUE(Transporte_Guardado(Base(), Alm(), 1, 3));
}

TEST_F(ManejoResiduosTest, DestinosPartenLaModalidadYLeenEtiquetas) {
  struct Caso {
    const char *celda, *codigo, *texto;
  };
  int n = 0;
  // The cell splits at the colon into a code and a free text, both trimmed. "RES-08" has no colon
  // and is all code; ":solo texto" has nothing before it, so the code column must hold Null and
  // not an empty string.
  for (const Caso& k : {Caso{"O: composta casera ", "O", "composta casera"}, Caso{"RES-08", "RES-08", ""},
                        Caso{":solo texto", "", "solo texto"}}) {
    // Each case takes its own destination number, because the query below looks rows up by that
    // number alone.
    CeldasDestino d = Destino(++n);
    d[2] = Q(k.celda);
    d[4] = Q("[Autorización:AU-1]");
    Guarda_Destinos(Base(), Alm(), 1, 1, {d});
    auto v = [&](const char* campo) {
      return Valor(Q("SELECT ") + Q(campo) + Q(" FROM MANDESTRESOLUR WHERE mdesrs_clve = ?"), {n});
    };
    EXPECT_EQ(v("mdesrs_momadf").toString(), Q(k.codigo)) << k.celda;
    EXPECT_EQ(v("mdesrs_momadf").isNull(), QString(Q(k.codigo)).isEmpty()) << k.celda;
    EXPECT_EQ(v("mdesrs_otr_momadf").toString(), Q(k.texto)) << k.celda;
    EXPECT_EQ(v("mdesrs_naut").toString(), Q("AU-1"));
    EXPECT_EQ(v("mdesrs_nom").toString(), Q("Planta"));
  }
  EXPECT_EQ(Lee_Destinos(Base(), Alm(), 1, 1).at(0)[3], Q("[Nombre:Planta]"));
}

// The transport grid, opened over a stand-in opener as the modality table opens it.
class TransportesTest : public ManejoResiduosTest {
 protected:
  // The waste is saved before the pop-up opens so that the transports captured in the grid have a
  // stored parent with key 1.
  void SetUp() override {
    ManejoResiduosTest::SetUp();
    opener = new ui::Forma(Q("frmResSolid6"));
    rejillaOpener = new ui::FlexGrid(opener);
    opener->Show();
    Guarda_Residuos(Base(), Alm(), Q("A-1"), {Residuo("Uno")});
    Abre();
  }
  // grid is a plain pointer into the form, so it has to be taken again whenever a new form is
  // opened, and it dangles once forma is gone.
  void Abre() {
    forma = new frmSec4_1BEsta6();
    forma->PopupNow(*opener, rejillaOpener, 1, 2, Q("ALM"));
    grid = forma->mshGrid;
  }
  void TearDown() override {
    // What a case left typed in the pop-up goes unasked: the closing's question is tested on its own.
    if (forma) forma->Descarta();
    // Unloading the opener closes the pop-up too, which is why the discard comes first. The
    // pointers are checked because a case may already have closed the forms.
    if (opener) opener->Unload();
    delete opener.data();
    // No event loop runs between cases, so pending deletions are carried out here, before the base
    // fixture is torn down.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ManejoResiduosTest::TearDown();
  }
  // The grid acts on its current cell, so row and column are set before the key is emitted.
  void Tecla(int fila, int columna, int tecla) {
    grid->SetRow(fila);
    grid->SetCol(columna);
    emit grid->KeyPress(tecla);
  }
  pruebas::ServicioUIGuionado ui_;
  QPointer<ui::Forma> opener;
  ui::FlexGrid* rejillaOpener = nullptr;
  QPointer<frmSec4_1BEsta6> forma;
  ui::FlexGrid* grid = nullptr;
};

TEST_F(TransportesTest, CapturaGuardaYRecarga) {
  // The grid fades in from fully transparent.
  const std::vector<int> alfas = ui_.Opacidades(forma->Ventana());
  ASSERT_FALSE(alfas.empty());
  EXPECT_EQ(alfas.front(), 0);
  // Data starts at row 4, so five rows mean a single row, blank except for its number.
  ASSERT_EQ(grid->Rows(), 5);
  EXPECT_EQ(grid->TextMatrix(4, 1), Q("1"));
  ui_.EsperaMensaje(Q("falta de información"));
  forma->cmdComando[0]->Click();  // an untouched row is not written
  EXPECT_TRUE(Lee_Transportes(Base(), Alm(), 1).isEmpty());

  Tecla(4, 2, '1');
  ui::TextBox* caja = forma->Edicion->txtDato;
  ASSERT_TRUE(caja->isVisible());
  // The opening key is the first digit; the letter is told its reason where it is typed and
  // never goes in.
  ui_.EsperaMensaje(Q("solo admite números"));
  QTest::keyClicks(caja, Q("2a"));
  EXPECT_EQ(grid->TextMatrix(4, 2), Q("[Cant1:12]"));
  QTest::keyClicks(caja, Q(".5"));
  EXPECT_EQ(grid->TextMatrix(4, 2), Q("[Cant1:12.5]"));
  QTest::keyClick(caja, Qt::Key_Return);
  EXPECT_EQ(grid->Col(), 3);
  Tecla(4, 3, ui::vbKeyReturn);
  ui::ListBox* unidades = forma->lstCATUNID;
  ASSERT_TRUE(unidades->isVisible());
  // The blank after "kg" keeps longer codes that begin with the same letters from matching.
  // Selecting an entry is what writes it into the cell.
  for (int i = 0; i < unidades->ListCount(); ++i)
    if (unidades->List(i).startsWith(Q("kg "))) unidades->SetListIndex(i);
  EXPECT_EQ(grid->TextMatrix(4, 3), Q("[Unid1:kg] "));
  int tecla = ui::vbKeyEscape;
  emit unidades->KeyPress(tecla);
  // A typed carrier name goes in labelled, so the save keeps it.
  Tecla(4, 4, 'F');
  QTest::keyClicks(caja, Q("letes"));
  EXPECT_EQ(grid->TextMatrix(4, 4), Q("[Nombre: Fletes]"));
  QTest::keyClick(caja, Qt::Key_Escape);

  forma->cmdComando[1]->Click();
  EXPECT_EQ(grid->TextMatrix(5, 1), Q("2"));
  // Row 5 has a carrier but no quantity, so the save reports it, writes row 4 and paints the
  // missing cell.
  grid->SetTextMatrix(5, 4, Q("[Nombre: Sin cantidad]"));
  ui_.EsperaMensaje(Q("falta de información"));
  forma->cmdComando[0]->Click();
  const QList<CeldasTransporte> guardados = Lee_Transportes(Base(), Alm(), 1);
  ASSERT_EQ(guardados.size(), 1);
  EXPECT_DOUBLE_EQ(Transp("mtrars_cant", 1).toDouble(), 12.5);
  EXPECT_EQ(Transp("mtrars_nom", 1).toString(), Q("Fletes"));
  grid->SetRow(5);
  grid->SetCol(2);
  EXPECT_EQ(grid->CellBackColor(), 3398397);

  // The reload rebuilds the grid from the database: the unsaved row 5 disappears and the name
  // returns in its stored form, without the blank after the label.
  forma->cmdComando[3]->Click();
  EXPECT_EQ(grid->Rows(), 5);
  EXPECT_EQ(grid->TextMatrix(4, 4), Q("[Nombre:Fletes]"));
}

TEST_F(TransportesTest, HerramientasDeCopiaConMarcadores) {
  grid->SetTextMatrix(4, 4, Q("[Nombre: A]"));
  forma->cmdComando[1]->Click();
  forma->cmdComando[1]->Click();
  EdicionResiduos& e = *forma->Edicion;
  grid->SetRow(4);
  grid->SetCol(4);
  // Tool 0 marks the current cell and notes its position as "[row,column]" in row 0 of the hidden
  // copy grid, under the cell's column.
  e.imgTool_Click(0);
  EXPECT_EQ(e.mshCopiarPegar->TextMatrix(0, 4), Q("[4,4]"));
  grid->SetRow(5);
  e.imgTool_Click(0);  // the mark moves: the first cell gets its own colour back
  EXPECT_EQ(e.mshCopiarPegar->TextMatrix(0, 4), Q("[5,4]"));
  grid->SetRow(4);
  EXPECT_EQ(grid->CellBackColor(), grid->BackColor());
  grid->SetRow(6);
  e.imgTool_Click(1);
  EXPECT_EQ(grid->TextMatrix(6, 4), QString());  // what row 5 held when it was marked
  grid->SetRow(4);
  grid->SetCol(4);
  // Tool 3 marks a whole row, noted in row 2 of the copy grid, and tool 4 pastes it over the
  // current row.
  e.imgTool_Click(3);
  EXPECT_EQ(e.mshCopiarPegar->TextMatrix(2, 0), Q("[4,4]"));
  grid->SetRow(6);
  e.imgTool_Click(4);
  EXPECT_EQ(grid->TextMatrix(6, 4), Q("[Nombre: A]"));
  EXPECT_EQ(grid->TextMatrix(6, 1), Q("3"));  // the number is never pasted
  grid->SetRow(4);
  grid->SetCol(8);
  EXPECT_NE(grid->CellBackColor(), 14942183);  // the icon column stays out of the row copy
}

TEST_F(TransportesTest, DestinosSoloDeUnTransporteGuardadoYCierreConElOpener) {
  grid->SetRow(4);
  grid->SetCol(8);
  // Destinations hang on a stored transport, so a double click on a row not yet saved is refused
  // with this message.
  ui_.EsperaMensaje(Q("Guarde su información antes de continuar"));
  emit grid->DblClick();
  grid->SetTextMatrix(4, 2, Q("[Cant1:3]"));
  forma->cmdComando[0]->Click();
  grid->SetRow(4);
  grid->SetCol(8);
  emit grid->DblClick();
  auto* destinos = qobject_cast<frmSec4_1BEsta62*>(ui::Forms::Busca(Q("frmSec4_1BEsta62")));
  ASSERT_TRUE(destinos);
  EXPECT_EQ(destinos->ClaveTransporte(), 1);
  QPointer<frmSec4_1BEsta62> vivo(destinos);
  // Typed names and numbers are labelled and kept by the save.
  destinos->mshGrid->SetTextMatrix(4, 2, Q("RS"));
  destinos->mshGrid->SetRow(4);
  destinos->mshGrid->SetCol(3);
  int tecla = 'P';
  emit destinos->mshGrid->KeyPress(tecla);
  QTest::keyClicks(destinos->Edicion->txtDato, Q("lanta"));
  destinos->cmdComando[0]->Click();
  EXPECT_EQ(Lee_Destinos(Base(), Alm(), 1, 1).at(0)[3], Q("[Nombre:Planta]"));
  // Closing the opener must take down the transport form and the destinations form opened from it;
  // the QPointers turn null once the deferred deletions have run.
  opener->Unload();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(forma);
  EXPECT_FALSE(vivo);
}

TEST_F(TransportesTest, EliminarPreguntaYConservaElUnicoRenglon) {
  // The rows go straight to the database behind the open form, so the reload button has to be
  // clicked before the grid shows them.
  Guarda_Transportes(Base(), Alm(), 1, {Transporte(1, "A"), Transporte(2, "B"), Transporte(3, "C")});
  forma->cmdComando[3]->Click();
  ASSERT_EQ(grid->Rows(), 7);
  // Each stored row is shown once, with its number.
  for (int fila = 4; fila < 7; ++fila) {
    EXPECT_EQ(grid->TextMatrix(fila, 1), QString::number(fila - 3));
    EXPECT_GT(grid->RowHeight(fila), 0);
  }
  grid->SetRow(5);
  ui_.EsperaMensaje(Q("Una vez eliminada la transferencia"), ui::vbYes);
  forma->cmdComando[2]->Click();
  EXPECT_EQ(Lee_Transportes(Base(), Alm(), 1).size(), 2);
  // Transports 1 and 3 remain, and the new row takes 4: numbering continues from the highest and
  // does not fill the gap left by 2.
  forma->cmdComando[1]->Click();
  EXPECT_EQ(grid->TextMatrix(grid->Rows() - 1, 1), Q("4"));
  // Rows 1, 3 and 4 are removed from the top, the last of them never saved. The final deletion
  // blanks the row instead of removing it, so the grid keeps five rows.
  for (int i = 0; i < 3; ++i) {
    grid->SetRow(4);
    ui_.EsperaMensaje(Q("Una vez eliminada"), ui::vbYes);
    forma->cmdComando[2]->Click();
  }
  EXPECT_EQ(grid->Rows(), 5);
  EXPECT_EQ(grid->TextMatrix(4, 2), QString());
  EXPECT_TRUE(Lee_Transportes(Base(), Alm(), 1).isEmpty());
}

}  // namespace
}  // namespace zqv::sec4
