// The keyboard's way out, with the user's keys through the X server: Ctrl+F4 closes the window the
// user is in, once, asking first about its unsaved edits; the windows under it stay.
#include <QMdiSubWindow>
#include <QPointer>

#include "core/Globales.h"
#include "platform/db/Recordset.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MarcoMDI.h"
#include "sections/sec4/frmSec4_3P2.h"
#include "tests/ventanas/ProgramaEnVentanas.h"

namespace zqv::pruebas {
namespace {

class TeclasDeCierre : public ProgramaEnVentanas {
 protected:
  int Preguntas() const { return int(servicio->Mensajes().filter(kPregunta).size()); }

  static bool Abierta(const char* nombre) {
    ui::Forma* f = ui::Forms::Busca(QLatin1String(nombre));
    return f && f->Cargada() && f->Visible();
  }
};

// Table 4.2.2's stored-waste window, opened from its warehouse window, with a quantity typed over
// a stored one and not saved. Ctrl+F4 is its close box: Cancelar keeps it with the typing; Sí
// stores it; No drops it. Either way the window goes as its close box takes it, out of the section
// with the warehouse window it hides while it is open; the menu, in front then, stays, the key not
// handled a second time there.
TEST_F(TeclasDeCierre, CtrlF4EnLosResiduosDeUnAlmacenPreguntaUnaVezYDejaElMenu) {
  // The stored wastes of the report that hold the quantity typed.
  const auto con_42 = [&] {
    db::Recordset rs = core::G().gdbBase.OpenRecordset(
        QStringLiteral("SELECT COUNT(*) FROM GENALREP WHERE garp_clve_sis = ? AND garp_cant = 42"), {kClave},
        db::dbOpenSnapshot);
    const int n = rs.Fields(0).Value().toInt();
    rs.Close();
    return n;
  };
  // The filled report's stored wastes.
  Llena_Reporte_Lleno();
  // The grid's empty last row goes at the save, as the save offers.
  servicio->ContestaSiempre(QStringLiteral("renglones incompletos"), ui::vbYes);
  for (const int respuesta : {ui::vbNo, ui::vbYes}) {
    SCOPED_TRACE(respuesta == ui::vbYes ? "Sí" : "No");
    QPointer<ui::Forma> residuos = Abre_Del_Registro(QStringLiteral("frmSec4_3P2"));
    ASSERT_TRUE(residuos);
    QPointer<ui::Forma> almacenes = ui::Forms::Busca(QStringLiteral("frmSec4_3"));
    ASSERT_TRUE(almacenes && almacenes->Cargada());
    ASSERT_EQ(con_42(), 0);
    ui::FlexGrid& grid = *qobject_cast<sec4::frmSec4_3P2*>(residuos.data())->mshGrid;
    ASSERT_GT(grid.Rows(), 2);
    Clic_Celda(grid, 2, 2);
    Escribe(QStringLiteral("42"));
    Tecla(Qt::Key_Return);
    ASSERT_EQ(grid.TextMatrix(2, 2), QStringLiteral("42"));

    servicio->OlvidaMensajes();
    servicio->Responde(ui::vbCancel);
    Tecla(Qt::Key_F4, Qt::ControlModifier);
    Deja_Vigilar();
    EXPECT_EQ(Preguntas(), 1);
    ASSERT_TRUE(residuos && residuos->Cargada() && residuos->Visible()) << "Cancelar cerró la ventana";
    EXPECT_EQ(grid.TextMatrix(2, 2), QStringLiteral("42"));
    EXPECT_TRUE(almacenes && almacenes->Cargada()) << "Cancelar cerró los almacenes";
    EXPECT_EQ(Marco()->ActiveForm(), residuos.data());

    servicio->OlvidaMensajes();
    servicio->Responde(respuesta);
    Tecla(Qt::Key_F4, Qt::ControlModifier);
    EXPECT_TRUE(Hasta([&] { return !residuos || !residuos->Cargada(); }))
        << servicio->Mensajes().join(QStringLiteral(" / ")).toStdString();
    Deja_Vigilar();
    EXPECT_EQ(Preguntas(), 1) << servicio->Mensajes().join(QStringLiteral(" / ")).toStdString();
    EXPECT_TRUE(!almacenes || !almacenes->Cargada());
    EXPECT_TRUE(Abierta("frmMenu2")) << "la misma tecla cerró también el menú";
    EXPECT_TRUE(Abierta("frmReloj"));
    EXPECT_EQ(con_42(), respuesta == ui::vbYes ? 1 : 0)
        << servicio->Mensajes().join(QStringLiteral(" / ")).toStdString();
  }
}

// The menu is the way into every window of the report, and it goes only with "Inicio" or the
// program's end: with the keys in it (as right after "Iniciar Captura", which gives it the focus),
// Ctrl+F4 leaves it, and so does a click on its close box.
TEST_F(TeclasDeCierre, ElMenuNoSeCierraConCtrlF4NiConSuCuadroDeCierre) {
  QPointer<ui::Forma> menu = ui::Forms::Busca(QStringLiteral("frmMenu2"));
  ASSERT_TRUE(menu && Abierta("frmMenu2"));
  QMdiSubWindow* sub = menu->SubVentana();
  ASSERT_TRUE(sub);
  const QRect cierre = Cuadro_De_Cierre(*sub);
  // Its title bar clicked, away from the close box, brings it in front with the keys.
  Clic(sub, QPoint(sub->width() / 3, cierre.isValid() ? cierre.center().y() : 6));
  ASSERT_TRUE(Hasta([&] { return Marco()->ActiveForm() == menu.data(); }));
  Tecla(Qt::Key_F4, Qt::ControlModifier);
  Deja_Vigilar();
  EXPECT_TRUE(menu && Abierta("frmMenu2")) << "Ctrl+F4 cerró el menú";
  if (menu && Pide_Cierre(*menu)) {
    Deja_Vigilar();
    EXPECT_TRUE(menu && Abierta("frmMenu2")) << "su cuadro de cierre cerró el menú";
  }
  EXPECT_TRUE(Abierta("frmReloj"));
}

}  // namespace
}  // namespace zqv::pruebas
