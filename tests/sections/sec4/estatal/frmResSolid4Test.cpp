#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QTest>

#include "core/Globales.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/TextBox.h"
#include "sections/sec4/estatal/frmResSolid4.h"
#include "tests/core/BaseAbierta.h"
#include "tests/support/ServicioUIGuionado.h"

namespace zqv::sec4::estatal {
namespace {

using core::G;
QString Q(const char* s) { return QString::fromUtf8(s); }

class frmResSolid4Test : public pruebas::BaseAbierta {
 protected:
  void SetUp() override {
    BaseAbierta::SetUp();
    Inserta("INSERT INTO RERESO (rere_clve_sis, rere_clve, rere_cant, rere_unid) VALUES (?, 7, 3, '3')",
            {G().gsReporte[0]});
  }
  void TearDown() override {
    if (forma) forma->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    BaseAbierta::TearDown();
  }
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
    forma->Clave_RERE = clave;
    forma->Inicia_Captura();
  }
  QList<long long> Claves() {
    QList<long long> claves;
    auto rs = Base().OpenRecordset("SELECT espr_clve FROM ESPRORE ORDER BY espr_clve", db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) claves << rs.Fields(0).Value().toLongLong();
    return claves;
  }

  pruebas::ServicioUIGuionado ui_;
  QPointer<frmResSolid4> forma;
};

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

  forma->icboManejo->SetListIndex(-1);
  forma->cmdGuardaCambio_Click();
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM RERESO WHERE rere_cant IS NULL AND rere_unid IS NULL"), 1);
  EXPECT_FALSE(forma->cmdGuardaCambio->isEnabled());

  // Typing keeps only numbers with one point.
  QTest::keyClicks(forma->Text3, "0.5");
  EXPECT_EQ(forma->Text3->Text(), "0.5");
  QTest::keyClicks(forma->Text3, ".");
  EXPECT_EQ(forma->Text3->Text(), "");
  QTest::keyClicks(forma->Text1, "A,b-#1");
  EXPECT_EQ(forma->Text1->Text(), "Ab1");
}

TEST_F(frmResSolid4Test, SinClaveAvisaYNoLee) {
  forma = new frmResSolid4();
  forma->Show();
  ui_.EsperaMensaje("cierre la ventana e intente nuevamente");
  forma->Inicia_Captura();
  EXPECT_TRUE(forma->Origenes().isEmpty());
}

}  // namespace
}  // namespace zqv::sec4::estatal
