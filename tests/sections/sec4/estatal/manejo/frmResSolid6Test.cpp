/*
 * Drives the solid waste form as a user would and checks what reaches the database. The usual path
 * is to pick a modality in the combo, type the authorization number, fill grid rows from row 2 on
 * and click save; the combo choice decides which wastes are shown and under which modality they
 * are stored. Other cases go through the address editor and the transport form opened from a grid
 * cell. Scripted answers to the form's questions must be queued before the action that asks them.
 */
#include <QCoreApplication>
#include <QPointer>
#include <QTest>

#include "core/Globales.h"
#include "core/ui/RegistroFormas.h"
#include "dialogs/emergentes/frmSec4_1EstaPop2.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/Teclado.h"
#include "platform/ui/TextBox.h"
#include "sections/sec4/estatal/manejo/ManejoResiduos.h"
#include "sections/sec4/estatal/manejo/RegistroManejoRuido.h"
#include "sections/sec4/estatal/manejo/frmResSolid6.h"
#include "sections/sec4/estatal/manejo/frmSec4_1BEsta6.h"
#include "tests/sections/sec4/estatal/FormaEstatalAbierta.h"
#include "tests/support/ServicioUIGuionado.h"
#include "tests/support/TextoUtf8.h"

namespace zqv::sec4 {
namespace {

using core::G;

using pruebas::Q;

class frmResSolid6Test : public FormaEstatalAbierta<frmResSolid6> {
 protected:
  frmResSolid6Test()
      : FormaEstatalAbierta(Q("frmResSolid6"), Registra_Formas_Manejo_Ruido,
                            {Q("frmResSolid6"), Q("frmRuidVib1")}) {}
  void SetUp() override {
    FormaEstatalAbierta::SetUp();
    Abre();
  }
  // Selecting an entry makes the form switch modality, which may raise a question if there are
  // unsaved data. A text that is not in the list changes nothing.
  void Elige(const char* descripcion) {
    for (int i = 0; i < forma->cboMOMA->ListCount(); ++i)
      if (forma->cboMOMA->List(i) == Q(descripcion)) forma->cboMOMA->SetListIndex(i);
  }
  // Fills the cells a row needs to be accepted by the save. It overwrites the address and the
  // residue in columns 3 and 6, so a test that wants other values sets them after this call.
  void Pon(int fila, const char* nombre) {
    grid->SetTextMatrix(fila, 2, Q(nombre));
    grid->SetTextMatrix(fila, 3, Q("[Calle: Uno]"));
    grid->SetTextMatrix(fila, 4, Q("RSU"));
    grid->SetTextMatrix(fila, 6, Q("RO"));
    grid->SetTextMatrix(fila, 7, Q("3"));
    grid->SetTextMatrix(fila, 8, Q("kg"));
  }
  int Residuos(const char* moma) {
    return Cuenta(Q("SELECT COUNT(*) FROM MANRESOLUR WHERE manrs_clve_sis = ? AND manrs_moma = ?"),
                  {G().gsReporte[0], Q(moma)});
  }
};

TEST_F(frmResSolid6Test, SinModalidadNoGuarda) {
  EXPECT_EQ(forma->Modalidad(), Q("ALM"));  // no entry reads "ALM": the combo shows none
  EXPECT_EQ(forma->cboMOMA->ListIndex(), -1);
  forma->cboMOMA->SetListIndex(-1);
  // No entry has this text, so the combo stays without a selection and what is typed next still
  // belongs to the initial ALM.
  Elige("No existe");
  forma->txtNumAuto->SetText(Q("A-1"));
  Pon(2, "Uno");
  // A modality picked and then gone from the catalogue leaves none: the save refuses.
  forma->cboMOMA->AddItem(Q("Sin clave"));
  // What was typed under the previous modality is dropped on purpose.
  ui_.EsperaMensaje(Q("Guarda y continua"), ui::vbNo);
  Elige("Sin clave");
  EXPECT_TRUE(forma->Modalidad().isEmpty());
  // The switch cleared the form, so the row and number are typed again; otherwise the save could
  // refuse for lack of data and not for lack of a modality.
  Pon(2, "Uno");
  forma->txtNumAuto->SetText(Q("A-1"));
  ui_.EsperaMensaje(Q("Seleccione la modalidad"));
  forma->cmdGuardar->Click();
  EXPECT_EQ(Cuenta(Q("SELECT COUNT(*) FROM MANRESOLUR"), {}), 0);
}

TEST_F(frmResSolid6Test, GuardaConClavesPorModalidadYRecarga) {
  Elige("Acopio");
  EXPECT_EQ(forma->Modalidad(), Q("ACO"));
  forma->txtNumAuto->SetText(Q("AU-7"));
  Pon(2, "Uno");
  forma->cmdAgregar->Click();
  Pon(3, "Dos");
  forma->cmdAgregar->Click();  // left empty: dropped after the question
  // The yes accepts dropping the incomplete row, after which the two complete ones are saved.
  ui_.EsperaMensaje(Q("datos faltantes"), ui::vbYes);
  forma->cmdGuardar->Click();
  EXPECT_EQ(Residuos("ACO"), 2);
  // Two heading rows plus the two saved wastes; the third, empty row is gone.
  ASSERT_EQ(grid->Rows(), 4);
  EXPECT_EQ(grid->TextMatrix(3, 1), Q("2"));
  EXPECT_EQ(grid->TextMatrix(3, 8), Q("kg"));

  Elige("Reciclaje");  // another modality starts empty, numbered on its own
  EXPECT_TRUE(forma->txtNumAuto->Text().isEmpty());
  EXPECT_EQ(grid->Rows(), 3);
  forma->txtNumAuto->SetText(Q("R-1"));
  Pon(2, "Tres");
  forma->cmdGuardar->Click();
  EXPECT_EQ(manejo::Lee_Residuos(Base(), {G().gsReporte[0], Q("REC")}).at(0)[1], Q("1"));

  // Closing and reopening the form makes the following values come from the database and not from
  // what the widgets still held.
  Cierra();
  Abre();
  Elige("Acopio");
  EXPECT_EQ(forma->txtNumAuto->Text(), Q("AU-7"));
  EXPECT_EQ(grid->TextMatrix(2, 2), Q("Uno"));
  // The second save changes rows that already have keys, so the authorization is replaced and the
  // count stays at two. The apostrophe in the name must pass through the SQL unharmed.
  forma->txtNumAuto->SetText(Q("AU-8"));
  grid->SetTextMatrix(2, 2, Q("Uno'"));
  forma->cmdGuardar->Click();
  EXPECT_EQ(manejo::Lee_Autorizacion(Base(), {G().gsReporte[0], Q("ACO")}), Q("AU-8"));
  EXPECT_EQ(Residuos("ACO"), 2);
}

TEST_F(frmResSolid6Test, DireccionTecleadaSinPaisSeGuarda) {
  Elige("Acopio");
  forma->txtNumAuto->SetText(Q("AU-7"));
  Pon(2, "Uno");
  // The address that Pon wrote is removed so that whatever is saved comes from the editor.
  grid->SetTextMatrix(2, 3, QString());
  grid->SetRow(2);
  grid->SetCol(3);
  int tecla = ui::vbKeyReturn;
  emit grid->KeyPress(tecla);
  auto* editor = qobject_cast<emergentes::frmSec4_1EstaPop2*>(ui::Forms::Busca("frmSec4_1EstaPop2"));
  ASSERT_TRUE(editor);
  // Typed in the Enter order, which never reaches the country, and left with Esc.
  QTest::keyClicks(editor->txtEmpresa[0], Q("Reforma"));
  QTest::keyClick(editor->txtEmpresa[0], Qt::Key_Return);
  QTest::keyClicks(editor->txtEmpresa[1], Q("10"));
  QTest::keyClick(editor->txtEmpresa[1], Qt::Key_Return);
  QTest::keyClicks(editor->txtEmpresa[2], Q("Centro"));
  QTest::keyClick(editor->txtEmpresa[2], Qt::Key_Escape);
  // The editor is destroyed through a deferred deletion, which has to be run by hand before
  // looking it up by name.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(ui::Forms::Busca("frmSec4_1EstaPop2"));
  forma->cmdGuardar->Click();
  auto rs = Base().OpenRecordset(
      Q("SELECT manrs_calle, manrs_numext, manrs_col, manrs_pais FROM MANRESOLUR WHERE manrs_clve_sis = ?"),
      {G().gsReporte[0]}, db::dbOpenSnapshot);
  ASSERT_FALSE(rs.Eof());
  EXPECT_EQ(rs.Fields(0).Value().toString(), Q("Reforma"));
  EXPECT_EQ(rs.Fields(1).Value().toString(), Q("10"));
  EXPECT_EQ(rs.Fields(2).Value().toString(), Q("Centro"));
  // A country that was never typed is stored as Null and does not stop the rest of the address
  // from being saved.
  EXPECT_TRUE(rs.Fields(3).Value().isNull());
}

TEST_F(frmResSolid6Test, TransporteSoloDeUnRenglonGuardadoYEliminarElUltimo) {
  Elige("Acopio");
  forma->txtNumAuto->SetText(Q("AU-7"));
  Pon(2, "Uno");
  grid->SetRow(2);
  grid->SetCol(10);
  // Column 10 leads to the transports, which need the key of a stored waste; on an unsaved row the
  // form asks for a save instead of opening them.
  ui_.EsperaMensaje(Q("Guarde su información antes de continuar"));
  int tecla = ui::vbKeyReturn;
  emit grid->KeyPress(tecla);
  forma->cmdGuardar->Click();
  grid->SetRow(2);
  grid->SetCol(10);
  tecla = ui::vbKeyReturn;
  emit grid->KeyPress(tecla);
  // Held in a QPointer so that the test can see the transport form disappear when its waste is
  // deleted below.
  QPointer<frmSec4_1BEsta6> transportes =
      qobject_cast<frmSec4_1BEsta6*>(ui::Forms::Busca(Q("frmSec4_1BEsta6")));
  ASSERT_TRUE(transportes);
  EXPECT_EQ(transportes->ClaveResiduo(), 1);
  EXPECT_EQ(transportes->Modalidad().clave, Q("ACO"));

  grid->SetRow(2);
  ui_.EsperaMensaje(Q("Se eliminará el renglon"), ui::vbYes);
  // Deleting the only waste closes the transport form opened for it, removes the row and its
  // modality's authorization, and leaves one blank row in the grid: two headings plus one makes
  // three.
  forma->cmdEliminar->Click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(transportes);
  EXPECT_EQ(Residuos("ACO"), 0);
  EXPECT_FALSE(manejo::Lee_Autorizacion(Base(), {G().gsReporte[0], Q("ACO")}).has_value());
  EXPECT_EQ(forma->txtNumAuto->Text(), Q("AU-7"));  // the box keeps showing the number
  EXPECT_EQ(grid->Rows(), 3);
  EXPECT_EQ(grid->TextMatrix(2, 2), QString());
}

TEST_F(frmResSolid6Test, UnGeneradorConDosResiduos) {
  Elige("Acopio");
  forma->txtNumAuto->SetText(Q("AU-7"));
  Pon(2, "Uno");
  grid->SetTextMatrix(2, 3, Q("[Calle: Reforma][Número exterior: 10][Colonia: Centro]"));
  grid->SetTextMatrix(2, 6, Q("RES-26"));
  forma->cmdGuardar->Click();
  ASSERT_EQ(Residuos("ACO"), 1);

  // The second residue is typed with the address as its editor writes it: other order, blanks.
  forma->cmdAgregar->Click();
  Pon(3, "Uno");
  // Name and address match row 2 part by part, though in another order. Only the residue differs,
  // RES-24 against RES-26, and that is enough for the save to accept both rows.
  grid->SetTextMatrix(3, 3, Q("[Colonia: Centro] [Calle: Reforma] [Número exterior: 10] "));
  grid->SetTextMatrix(3, 6, Q("RES-24"));
  forma->cmdGuardar->Click();
  ASSERT_EQ(Residuos("ACO"), 2);
  ASSERT_EQ(grid->Rows(), 4);

  // After the reload both rows still differ by their residue: an edit of the first one is saved.
  grid->SetTextMatrix(2, 7, Q("1520.75"));
  forma->cmdGuardar->Click();
  auto rs = Base().OpenRecordset(Q("SELECT manrs_cant FROM MANRESOLUR WHERE manrs_clve_sis = ? AND "
                                   "manrs_moma = 'ACO' AND manrs_clve = 1"),
                                 {G().gsReporte[0]}, db::dbOpenSnapshot);
  ASSERT_FALSE(rs.Eof());
  EXPECT_DOUBLE_EQ(rs.Fields(0).Value().toDouble(), 1520.75);

  // The same residue of the same generator, whatever the blanks or case, is a repeat.
  forma->cmdAgregar->Click();
  // This row equals row 3 once blanks, case and the order of the address parts are ignored: " uno
  // " is "Uno", "centro" is "Centro" and "res-24" is "RES-24". The save reports the repeat and the
  // count stays at two.
  Pon(4, " uno ");
  grid->SetTextMatrix(4, 3, Q("[Número exterior: 10]  [Colonia: centro][Calle: Reforma]"));
  grid->SetTextMatrix(4, 6, Q("res-24"));
  ui_.EsperaMensaje(Q("Datos repetidos detectados"));
  forma->cmdGuardar->Click();
  EXPECT_EQ(Residuos("ACO"), 2);
}

}  // namespace
}  // namespace zqv::sec4
