/*
 * Drives the dialog that supplies the RFC, state and municipality still missing from a provisional
 * number and then builds that number. Prepara stands in for the calling page, setting the known
 * values and running Inicio, which either finishes at once or shows the first missing item. The
 * tests then answer item by item and read the result from clave, which stays empty while something
 * is missing.
 */
#include <QTest>

#include "platform/ui/Botones.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/TextBox.h"
#include "registration/frmComplementa.h"
#include "tests/registration/RegistroPrueba.h"

namespace zqv::registro {
namespace {

using pruebas::kRFC;

class frmComplementaTest : public pruebas::RegistroPrueba {
 protected:
  // Load comes first so the boxes exist before they are filled, and Inicio last because it judges
  // the three values. An empty value is one the dialog must ask for.
  void Prepara(const QString& rfc, const QString& edo, const QString& mun) {
    dialogo.Load();
    dialogo.txtRFC->SetText(rfc);
    dialogo.ClaveRFC = rfc.trimmed();
    dialogo.ClaveEdo = edo;
    dialogo.ClaveMun = mun;
    dialogo.Inicio();
  }
  void Elige(ui::ComboBox* lista, const QString& nombre) {
    const int i = lista->findText(nombre);
    ASSERT_GE(i, 0) << nombre.toStdString();
    lista->SetListIndex(i);
  }

  frmComplementa dialogo;
};

TEST_F(frmComplementaTest, ConLosTresDatosGeneraElNumeroDeUnaVez) {
  // With this number taken, the same RFC start and municipality must give the next one: ABC +
  // 14039 + 1111 exists, so clave ends in 1112.
  Ejecuta("INSERT INTO ESTABLE (esta_nra) VALUES ('ABC140391111')");
  // The stored address gives codes: they select their items.
  Prepara(kRFC, QStringLiteral("14"), QStringLiteral("14039"));
  EXPECT_EQ(dialogo.cboCATENFED->Text(), QStringLiteral("JALISCO"));
  EXPECT_EQ(dialogo.cboCATDELMN->Text(), QStringLiteral("Guadalajara"));
  EXPECT_EQ(dialogo.clave, QStringLiteral("ABC140391112"));
  EXPECT_FALSE(dialogo.Visible());
}

TEST_F(frmComplementaTest, PideEstadoYMunicipioUnoTrasOtro) {
  Prepara(kRFC, QString(), QString());
  // Dato_Mostrado is 0 for the RFC, 1 for the state and 2 for the municipality.
  ASSERT_EQ(dialogo.Dato_Mostrado(), 1);
  Elige(dialogo.cboCATENFED, QStringLiteral("CIUDAD DE MEXICO"));
  EXPECT_EQ(dialogo.ClaveEdo, QStringLiteral("09"));
  EXPECT_GT(dialogo.cboCATDELMN->ListCount(), 0);
  dialogo.cmdComando(0)->click();
  ASSERT_EQ(dialogo.Dato_Mostrado(), 2);
  EXPECT_TRUE(dialogo.clave.isEmpty());
  Elige(dialogo.cboCATDELMN, QStringLiteral("Cuauhtémoc"));
  EXPECT_EQ(dialogo.ClaveMun, QStringLiteral("09015"));
  dialogo.cmdComando(0)->click();
  EXPECT_EQ(dialogo.clave, QStringLiteral("ABC090151111"));
}

TEST_F(frmComplementaTest, UnMunicipioDeOtroEstadoSeVuelveAPedir) {
  // 09015 starts with 09, not 14, so the code is dropped and its item shown.
  Prepara(kRFC, QStringLiteral("14"), QStringLiteral("09015"));
  EXPECT_TRUE(dialogo.ClaveMun.isEmpty());
  EXPECT_EQ(dialogo.Dato_Mostrado(), 2);
  EXPECT_TRUE(dialogo.clave.isEmpty());
}

TEST_F(frmComplementaTest, ElRFCSeEscribeEnMayusculasYUnoInvalidoSeBorra) {
  Prepara(QString(), QString(), QString());
  ASSERT_EQ(dialogo.Dato_Mostrado(), 0);
  Teclea(dialogo.txtRFC, QStringLiteral("ab-c.ñ& 1"));
  EXPECT_EQ(dialogo.txtRFC->Text(), QStringLiteral("ABCÑ&1"));
  QTest::keyClick(dialogo.txtRFC, Qt::Key_Return);
  EXPECT_TRUE(dialogo.txtRFC->Text().isEmpty());
  EXPECT_TRUE(dialogo.ClaveRFC.isEmpty());
  EXPECT_EQ(dialogo.Dato_Mostrado(), 0);
  dialogo.txtRFC->SetText(QStringLiteral("abc010203xy1"));
  QTest::keyClick(dialogo.txtRFC, Qt::Key_Return);
  EXPECT_EQ(dialogo.ClaveRFC, kRFC);
  EXPECT_EQ(dialogo.Dato_Mostrado(), 1);
}

TEST_F(frmComplementaTest, CerrarConUnDatoFaltantePregunta) {
  Prepara(kRFC, QStringLiteral("14"), QString());
  ASSERT_EQ(dialogo.Dato_Mostrado(), 2);
  // No keeps the dialog on the same item; Yes closes it with clave still empty.
  servicio.EsperaMensaje(QStringLiteral("Falta el Municipio"), ui::vbNo);
  dialogo.cmdComando(1)->click();
  EXPECT_EQ(servicio.Mensajes().back().titulo, QStringLiteral("¿Desea continuar?"));
  EXPECT_TRUE(dialogo.Cargada());
  EXPECT_EQ(dialogo.Dato_Mostrado(), 2);
  servicio.EsperaMensaje(QStringLiteral("Falta el Municipio"), ui::vbYes);
  dialogo.cmdComando(1)->click();
  EXPECT_FALSE(dialogo.Cargada());
  EXPECT_TRUE(dialogo.clave.isEmpty());
}

}  // namespace
}  // namespace zqv::registro
