/*
 * Runs a frmResSolid4 window against a test database and checks both what it shows and which rows
 * it leaves in ESPRORE and RERESO. The fixture stores one waste with key 7; a case adds origins
 * under it, opens the form and calls its handlers directly, as a click would. Origins go in before
 * Abre(), because opening the capture is what loads them. Messages and menus are answered by ui_,
 * so each expected one is queued before the call that raises it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>

#include "core/Globales.h"
#include "platform/ui/Botones.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ImageCombo.h"
#include "platform/ui/TextBox.h"
#include "sections/sec4/estatal/BarraRegistro.h"
#include "sections/sec4/estatal/frmResSolid4.h"
#include "tests/core/BaseAbierta.h"
#include "tests/support/ServicioUIGuionado.h"
#include "tests/support/TextoUtf8.h"

namespace zqv::sec4::estatal {
namespace {

using core::G;
using pruebas::Q;

class frmResSolid4Test : public pruebas::BaseAbierta {
 protected:
  // The base's set-up comes first because the insert below already needs its open database.
  void SetUp() override {
    BaseAbierta::SetUp();
    // Cases that end with edits on screen close their forms without saving them.
    ui_.ContestaSiempre(QStringLiteral("Guarda y continua"), ui::vbNo);
    // Quantity 3 with unit '3' is what the form later shows as "3" and "ton"; the unit '2' that
    // Origen() stores shows as "kg". The different values keep the waste's boxes from being
    // mistaken for the origin's.
    Inserta("INSERT INTO RERESO (rere_clve_sis, rere_clve, rere_cant, rere_unid) VALUES (?, 7, 3, '3')",
            {G().gsReporte[0]});
  }
  // A case may have closed its form already, which leaves the pointer null. Otherwise the form is
  // unloaded and its pending deletion run by hand, since no event loop is turning here, so that it
  // is gone before the base tears down.
  void TearDown() override {
    if (forma) forma->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    BaseAbierta::TearDown();
  }
  // Leaves espr_dire out, so a stored origin has no address.
  void Origen(int clave, const char* nombre) {
    Inserta(
        "INSERT INTO ESPRORE (espr_clve_sis, espr_clve_rere, espr_clve, espr_nomb, espr_cant, espr_unid) "
        "VALUES (?, 7, ?, ?, 2, '2')",
        {G().gsReporte[0], clave, Q(nombre)});
  }
  void Abre(long long clave = 7) {
    forma = new frmResSolid4();
    forma->SetLiberarAlDescargar(true);
    forma->Show();
    // The key must be set before Inicia_Captura(), which without one only shows a message, as
    // SinClaveAvisaYNoLee checks.
    forma->Clave_RERE = clave;
    forma->Inicia_Captura();
  }
  // Reads the whole table without filtering by waste, which is enough because the cases store
  // origins only under waste 7. The sort lets a case compare the list directly.
  QList<long long> Claves() {
    QList<long long> claves;
    auto rs = Base().OpenRecordset("SELECT espr_clve FROM ESPRORE ORDER BY espr_clve", db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) claves << rs.Fields(0).Value().toLongLong();
    return claves;
  }

  pruebas::ServicioUIGuionado ui_;
  // Becomes null once the form is destroyed, so TearDown() and the cases can test it after an
  // Unload().
  QPointer<frmResSolid4> forma;
};

// An origin being captured, or the waste's quantity, edited and not saved: closing asks.
// Cancelar stays; Sí saves and stays where the save's check stops it; No closes. Browsing asks
// nothing.
TEST_F(frmResSolid4Test, CerrarConUnOrigenSinGuardarPregunta) {
  Origen(1, "Uno");
  Abre();
  const size_t mensajes = ui_.Mensajes().size();
  // Unload() returns true when the window closes and false when it stays.
  EXPECT_TRUE(forma->Unload());
  EXPECT_EQ(ui_.Mensajes().size(), mensajes);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  Abre();
  forma->cmdComando_Click(1);  // Nuevo
  forma->Text2->SetText(Q("Calle 1"));
  ui_.EsperaMensaje(Q("Guarda y continua"), ui::vbCancel);
  EXPECT_FALSE(forma->Unload());
  // An ASSERT, not an EXPECT: the lines below use the form, so the case must end here if it was
  // destroyed.
  ASSERT_TRUE(forma && forma->Cargada());
  EXPECT_EQ(forma->Text2->Text(), Q("Calle 1"));
  // Sí, but the name is missing: the save stops and the window stays.
  ui_.EsperaMensaje(Q("Guarda y continua"), ui::vbYes);
  // Two messages come from one Unload(): the question, answered Sí, and then the save's complaint
  // about the empty name.
  ui_.EsperaMensaje(Q("Nombre del establecimiento"));
  EXPECT_FALSE(forma->Unload());
  ASSERT_TRUE(forma && forma->Cargada());
  forma->Text1->SetText(Q("Nuevo"));
  ui_.EsperaMensaje(Q("Guarda y continua"), ui::vbYes);
  EXPECT_TRUE(forma->Unload());
  EXPECT_EQ(ui_.Pendientes(), 0);
  // Origin 1 plus the one saved on closing; the two earlier attempts stored nothing.
  EXPECT_EQ(Claves().size(), 2);
}

TEST_F(frmResSolid4Test, NavegaEntreLosOrigenes) {
  Origen(1, "Uno");
  Origen(2, "Dos");
  Origen(3, "Tres");
  Abre();
  EXPECT_EQ(forma->Text1->Text(), "Uno");
  EXPECT_EQ(forma->Text3->Text(), "3");
  EXPECT_EQ(forma->icboManejo->Text().left(3), "ton");
  EXPECT_EQ(forma->icboCATUNID->Text().left(2), "kg");
  EXPECT_FALSE(forma->Text1->isEnabled());
  // The index picks the direction: 0 first, 1 previous, 2 next, 3 last. Two steps go from "Uno" to
  // "Tres"; a further step at either end stays on the same record.
  forma->imgAvance_Click(2);
  forma->imgAvance_Click(2);
  EXPECT_EQ(forma->Text1->Text(), "Tres");
  forma->imgAvance_Click(2);
  EXPECT_EQ(forma->Text1->Text(), "Tres");
  forma->imgAvance_Click(0);
  forma->imgAvance_Click(1);
  EXPECT_EQ(forma->Text1->Text(), "Uno");
  // Saving is not offered while browsing.
  ui_.EsperaMensaje("No se ha detectado la solicitud");
  forma->imgComando_Click(0);
}

// The new key follows the highest one stored, not the number of rows. With 1 and 3 left after the
// deletion, counting would give 2 + 1 = 3, which is taken; the highest gives 3 + 1 = 4.
TEST_F(frmResSolid4Test, UnOrigenNuevoNuncaRepiteUnaClave) {
  Origen(1, "Uno");
  Origen(2, "Dos");
  Origen(3, "Tres");
  Abre();
  forma->imgAvance_Click(2);
  forma->imgComando_Click(3);  // deletes origin 2, without a question
  EXPECT_EQ(Claves(), (QList<long long>{1, 3}));
  forma->imgComando_Click(1);
  EXPECT_TRUE(forma->Agregando());
  ui_.EsperaMensaje("Nombre del establecimiento");
  forma->imgComando_Click(0);
  EXPECT_EQ(Claves(), (QList<long long>{1, 3}));
  forma->Text1->SetText("Cuatro");
  forma->txtDato->SetText("5");  // a quantity without a unit stores neither
  forma->imgComando_Click(0);
  EXPECT_EQ(Claves(), (QList<long long>{1, 3, 4}));
  EXPECT_EQ(forma->Text1->Text(), "Cuatro");
  EXPECT_EQ(
      Cuenta("SELECT COUNT(*) FROM ESPRORE WHERE espr_clve = 4 AND espr_cant IS NULL AND espr_unid IS NULL "
             "AND espr_dire IS NULL"),
      1);
  // Modifying keeps the key.
  forma->imgComando_Click(2);
  // The record just saved is still the current one, so Modificar acts on "Cuatro" without any
  // browsing.
  forma->Text1->SetText("Cuatro bis");
  forma->imgComando_Click(0);
  EXPECT_EQ(Claves(), (QList<long long>{1, 3, 4}));
}

TEST_F(frmResSolid4Test, SinOrigenesEmpiezaAgregandoYCantidadDelResiduo) {
  Abre();
  EXPECT_TRUE(forma->Agregando());
  EXPECT_TRUE(forma->Text1->isEnabled());
  EXPECT_TRUE(forma->cmdGuardaCambio->isEnabled());
  ui_.EsperaMensaje("guarde primero los datos capturados");
  forma->imgAvance_Click(0);

  // The waste was stored with quantity 3, yet after this choice the save writes NULL in both
  // columns: quantity and unit are kept together or not at all.
  forma->icboManejo->SetSelectedItem(0);
  forma->cmdGuardaCambio_Click();
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM RERESO WHERE rere_cant IS NULL AND rere_unid IS NULL"), 1);
  EXPECT_FALSE(forma->cmdGuardaCambio->isEnabled());

  // Typing keeps a number as typed; a key no number takes is told its reason and stays, so the
  // box never holds another number.
  QTest::keyClicks(forma->Text3, "0.5");
  EXPECT_EQ(forma->Text3->Text(), "0.5");
  ui_.EsperaMensaje("ya tiene un punto");
  QTest::keyClicks(forma->Text3, ".");
  EXPECT_EQ(forma->Text3->Text(), "0.5.");
  QTest::keyClick(forma->Text3, Qt::Key_Backspace);
  // The comma, the hyphen and the # are dropped while typing, leaving "Ab1".
  QTest::keyClicks(forma->Text1, "A,b-#1");
  EXPECT_EQ(forma->Text1->Text(), "Ab1");
}

// The window as it is laid out: its caption, titles, labels, commands and hints, to the byte.
TEST_F(frmResSolid4Test, LosTextosDeLaVentanaSonLosSuyos) {
  Origen(1, "Uno");
  Abre();
  EXPECT_EQ(forma->Caption(),
            Q("Actividad de proceso de reciclaje de residuos sólidos urbanos y de manejo especial"));
  const std::vector<std::pair<ui::Label*, const char*>> etiquetas = {
      {forma->lblTitulo4, "Información del residuo adquirido para reciclaje"},
      {forma->lblColumna[0], "Tipo de generador"},
      {forma->lblColumna[1], "Tipo de residuo"},
      {forma->lblColumna[2], "Subclasificación o clasificación"},
      {forma->lblColumna[3], "Clave del residuo"},
      {forma->lblTitulo3,
       "Generación anual de residuos que se generaron durante el proceso de reciclaje de residuos"},
      {forma->lblAviso1[0],
       "¿Cuantos residuos se generaron durante el proceso de reciclaje de este residuo?"},
      {forma->lblAviso1[1], "Cantidad de residuo"},
      {forma->lblAviso1[2], "Unidad"},
      {forma->lblTituloPrincipal, "Procedencia y adquisición de residuos para su reciclaje"},
      {forma->lblTitulo1, "Procedencia del residuo para su reciclaje"},
      {forma->lblAviso1[3], "Nombre del establecimiento de procedencia"},
      {forma->lblAviso1[4], "Dirección del establecimiento de procedencia"},
      {forma->lblTitulo2, "Adquisición anual de residuos para su reciclaje"},
      {forma->lblAviso1[5], "Cantidad y unidad"},
  };
  for (const auto& [etiqueta, texto] : etiquetas) {
    EXPECT_EQ(etiqueta->Caption(), Q(texto));
    EXPECT_TRUE(etiqueta->isVisible()) << texto;
    // geometry() is relative to the parent widget, so this comparison with the form's own
    // rectangle holds for labels placed directly on the form.
    EXPECT_TRUE(forma->rect().contains(etiqueta->geometry())) << texto;
  }
  EXPECT_EQ(forma->Text1->MaxLength(), 60);
  EXPECT_EQ(forma->Text2->MaxLength(), 90);
  EXPECT_EQ(forma->txtDato->MaxLength(), 17);

  // The commands are pictures; their buttons lie out of sight with the access keys.
  const char* botones[] = {"&Guardar", "&Nuevo", "&Modificar", "&Eliminar", "&Cerrar"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(forma->cmdComando[i]->text(), Q(botones[i]));
    // A position at or past the form's height puts the button below the bottom edge. Qt does not
    // run the access key of a hidden button, so hiding it instead would lose Alt+G and the rest.
    EXPECT_GE(forma->cmdComando[i]->y(), forma->height());
    EXPECT_FALSE(forma->imgComando[i]->Picture().isNull());
    EXPECT_TRUE(forma->rect().contains(forma->imgComando[i]->geometry()));
  }
  for (int i = 0; i < 4; ++i) {
    EXPECT_GE(forma->cmdAvance[i]->y(), forma->height());
    EXPECT_FALSE(forma->imgAvance[i]->Picture().isNull());
  }
  EXPECT_TRUE(forma->cmdGuardaCambio->text().isEmpty());
  EXPECT_FALSE(forma->cmdGuardaCambio->icon().isNull());

  // The action line under the pointer and for the focused button. A move over a picture goes on
  // to the form, which must not take the mark away again.
  auto mueve = [](QWidget* w) {
    QMouseEvent e(QEvent::MouseMove, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  };
  const char* ayudas[] = {"Guardar datos\r\nAlt - G", "Agregar Transporte\r\nAlt - N",
                          "Modificar datos del registro\r\nAlt - M", "Eliminar el registro\r\nAlt - E",
                          "Cerrar la ventana\r\nAlt - C"};
  for (int i = 0; i < 5; ++i) {
    mueve(forma->imgComando[i]);
    EXPECT_EQ(forma->lblAccion->Caption(), Q(ayudas[i]));
    EXPECT_TRUE(forma->shpMarco->isVisible());
  }
  const char* avances[] = {"Ver el primer registro", "Ver el registro anterior", "Ver el siguiente registro",
                           "Ver el último registro"};
  for (int i = 0; i < 4; ++i) {
    mueve(forma->imgAvance[i]);
    EXPECT_EQ(forma->lblAccion->Caption(), Q(avances[i]));
  }
  // Emitting the signal avoids depending on the window being active. The focus text is the hint's
  // first line only, without "Alt - M".
  emit forma->cmdComando[2]->GotFocus();
  EXPECT_EQ(forma->lblAccion->Caption(), Q("Modificar datos del registro"));
  // Goes over a picture and then off it: the line must return to the focused button's text, while
  // the frame around the picture disappears.
  mueve(forma->imgAvance[0]);
  mueve(forma);
  EXPECT_EQ(forma->lblAccion->Caption(), Q("Modificar datos del registro")) << "what has the focus";
  EXPECT_FALSE(forma->shpMarco->isVisible());
  emit forma->cmdComando[2]->LostFocus();
  EXPECT_EQ(forma->lblAccion->Caption(), QString());

  // The right-click menu lists modifying before adding and runs the entry chosen.
  ui_.EsperaMenu(1);
  QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(5, 5), forma->mapToGlobal(QPoint(5, 5)));
  QCoreApplication::sendEvent(forma.data(), &menu);
  ASSERT_EQ(ui_.Menus().size(), 1u);
  EXPECT_EQ(ui_.Menus()[0], (QStringList{"&Guardar\tCtrl+G", "&Modificar\tCtrl+M", "&Nuevo\tCtrl+N",
                                         "&Eliminar\tCtrl+E", "&Cerrar\tCtrl+C"}));
  EXPECT_TRUE(forma->Text1->isEnabled());
  EXPECT_FALSE(forma->Agregando());
  EXPECT_EQ(forma->Text1->Text(), "Uno");
}

// Builds the form by hand because Abre() would give it key 7.
TEST_F(frmResSolid4Test, SinClaveAvisaYNoLee) {
  forma = new frmResSolid4();
  forma->Show();
  ui_.EsperaMensaje("cierre la ventana e intente nuevamente");
  forma->Inicia_Captura();
  EXPECT_TRUE(forma->Origenes().isEmpty());
}

}  // namespace
}  // namespace zqv::sec4::estatal
