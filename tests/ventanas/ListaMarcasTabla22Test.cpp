// The control-system check list of the regulated emissions table, in real windows: opened from
// its cell as a user opens it, it shows whole within the frame, its descriptions in sight.
#include <QApplication>
#include <QPointer>

#include "core/Globales.h"
#include "core/ui/RegistroFormas.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Botones.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MarcoMDI.h"
#include "sections/sec2/datos/Tabla22.h"
#include "sections/sec2/frmSec2_2.h"
#include "tests/ventanas/ProgramaEnVentanas.h"

namespace zqv::pruebas {
namespace {

TEST_F(ProgramaEnVentanas, LaListaDeSistemasDeControlSeVeEnteraDentroDelMarco) {
  Cierra(ui::Forms::Busca(QStringLiteral("frm_reg1")));
  QPointer<sec2::frmSec2_2> tabla = qobject_cast<sec2::frmSec2_2*>(Abre(QStringLiteral("frmSec2_2")));
  ASSERT_TRUE(tabla && tabla->Visible());
  Clic_Celda(*tabla->mshGrid, sec2::kPrimerRenglon22, sec2::kColSistemas);
  Tecla(Qt::Key_Return);
  QPointer<ui::Forma> lista = ui::Forms::Busca(QStringLiteral("frmSec2_2Pop3"));
  ASSERT_TRUE(lista && lista->Visible()) << "la celda no abrió la lista";
  Foto(QStringLiteral("lista_sistemas_control"));
  EXPECT_EQ(Revisa_Emergente(*lista).toStdString(), "");
  auto* marcas = lista->findChild<ui::ListBox*>(QStringLiteral("List1"));
  ASSERT_TRUE(marcas);
  const QRect vista(marcas->viewport()->mapToGlobal(QPoint(0, 0)), marcas->viewport()->size());
  const QRect marco(Marco()->mapToGlobal(QPoint(0, 0)), Marco()->size());
  EXPECT_TRUE(marco.contains(vista)) << "la lista queda fuera del marco";
  Tecla(Qt::Key_Escape);
  Cierra(tabla);
}

// The norm list of a stored group, with real keys: the norm the group has, chosen again with Enter,
// keeps the group's parameter and units (on screen and once saved); another norm empties them, for
// the new norm's parameter and units to be picked.
TEST_F(ProgramaEnVentanas, LaMismaNormaElegidaDeNuevoConservaElParametroYLasUnidades) {
  Llena_Reporte_Lleno();
  Cierra(ui::Forms::Busca(QStringLiteral("frm_reg1")));
  QPointer<sec2::frmSec2_2> tabla = qobject_cast<sec2::frmSec2_2*>(Abre(QStringLiteral("frmSec2_2")));
  ASSERT_TRUE(tabla && tabla->Visible());
  ui::FlexGrid& g = *tabla->mshGrid;
  const int fila = sec2::kPrimerRenglon22;
  const auto celdas = [&] {
    QStringList t;
    for (int c : {sec2::kColNorma, sec2::kColParametro, sec2::kColVmpUnid, sec2::kColUnidProm, sec2::kColClaveNorma})
      t << g.TextMatrix(fila, c).trimmed();
    return t;
  };
  const QStringList antes = celdas();
  ASSERT_EQ(antes, QStringList({"NOM-043-KAMBIROT-1993", "Particulas", "mg/m3", "mg/m3", "2"}));
  const auto elige = [&](const QList<int>& teclas) {
    Clic_Celda(g, fila, sec2::kColNorma);
    Tecla(Qt::Key_Return);
    QPointer<ui::Forma> lista = ui::Forms::Busca(QStringLiteral("frmLista2"));
    ASSERT_TRUE(lista && lista->Visible()) << "la celda no abrió la lista de normas";
    for (int t : teclas) Tecla(t);
    EXPECT_TRUE(Hasta([&] { return !lista || !lista->Visible(); })) << "Enter no cerró la lista";
  };
  elige({Qt::Key_Return});
  EXPECT_EQ(celdas(), antes) << "la misma norma vació el grupo";
  Clic(tabla->cmdGuardar);
  db::Recordset rs = core::G().gdbBase.OpenRecordset(
      QStringLiteral("SELECT copn_para_norm, copn_vmp_unid, copn_unid_prom FROM CONTAPARMNOR WHERE copn_clve_sis = ? "
                     "AND copn_ptem = 1"),
      {kClave}, db::dbOpenSnapshot);
  ASSERT_FALSE(rs.Eof());
  EXPECT_EQ(rs.Fields()[0].Value().toInt(), 13);
  EXPECT_EQ(rs.Fields()[1].Value().toString(), QStringLiteral("16"));
  EXPECT_EQ(rs.Fields()[2].Value().toString(), QStringLiteral("16"));
  rs.Close();
  // Another norm: its own parameters and units are to be chosen.
  elige({Qt::Key_Down, Qt::Key_Return});
  const QStringList otra = celdas();
  EXPECT_NE(otra.at(0), antes.at(0));
  EXPECT_EQ(otra.mid(1, 3), QStringList({"", "", ""}));
  EXPECT_NE(otra.at(4), antes.at(4));
  servicio->ContestaSiempre(QStringLiteral("¿Desea Guardar los Cambios?"), ui::vbNo);
  Cierra(tabla);
}

}  // namespace
}  // namespace zqv::pruebas
