/*
 * Tests the FrmBuscar search dialog together with Filtro_Busqueda_Tabla43, using a small table
 * object and four carriers inserted in MANRP. The dialog leaves the chosen column and sort order
 * in the globals of core::G(); its search button then calls Llena_Forma on the table, which turns
 * those globals into a condition, bound values and an order. Each search therefore depends on
 * state shared through the globals, and the tests check both the rows returned and the globals
 * themselves.
 */
#include <QTest>

#include "dialogs/FrmBuscar.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/TextBox.h"
#include "tests/dialogs/OrigenPrueba.h"

namespace zqv::pruebas {
namespace {

using dialogos::FrmBuscar;

// The table 4.3 form as the dialog sees it: it runs the search the way that form must, with
// the filter's pieces, against MANRP.
class TablaPrueba : public dialogos::TablaBusqueda {
 public:
  // The filter takes no arguments, so it has to be built before gbBusquedaActiva is lowered at the
  // end. Condition and order are joined into the SQL as text, while the searched text travels only
  // in filtro.valores.
  void Llena_Forma(int pestana) override {
    ++llenados;
    pestanaPedida = pestana;
    const auto filtro = dialogos::Filtro_Busqueda_Tabla43();
    orden = filtro.orden;
    QString sql = QStringLiteral("SELECT manr_nom_tran FROM MANRP");
    if (!filtro.condicion.isEmpty()) sql += QStringLiteral(" WHERE ") + filtro.condicion;
    sql += QStringLiteral(" ORDER BY ") + filtro.orden;
    auto rs = core::G().gdbBase.OpenRecordset(sql, filtro.valores, db::dbOpenSnapshot);
    filas.clear();
    for (; !rs.Eof(); rs.MoveNext()) filas << rs.Fields(0).Value().toString();
    rs.Close();
    core::G().gbBusquedaActiva = false;
  }
  void Recarga_Forma() override { ++recargas; }
  // -1 is no tab the tests use, so a call that never came cannot pass for one.
  int llenados = 0, recargas = 0, pestanaPedida = -1;
  QStringList filas;
  QString orden;
};

class Buscar : public Dialogos {
 protected:
  void SetUp() override {
    Dialogos::SetUp();
    const QString clave = core::G().gsReporte[0];
    int n = 0;
    // Keys run against insertion order, NRG9 for the first name down to NRG6 for the last, so rows
    // sorted by manr_nrg come out reversed.
    for (const QString& nombre : {QStringLiteral("Fletes O'Brien"), QStringLiteral("Transportes del Norte"),
                                  QStringLiteral("Autotransportes 100% Sur"), QStringLiteral("Carga_Rapida")})
      Inserta(QStringLiteral("INSERT INTO MANRP (manr_clve_sis, manr_nrg, manr_nom_tran) VALUES (?, ?, ?)"),
              {clave, QStringLiteral("NRG%1").arg(9 - n++), nombre});
  }
  // The table is local, so the click must finish the search before this returns. The option goes
  // first because it sets the column and which box is enabled.
  QStringList Busca(int opcion, const QString& texto) {
    TablaPrueba tabla;
    FrmBuscar* d = FrmBuscar::Muestra(tabla);
    d->OptBuscar[opcion]->SetValue(true);
    d->TxtBuscar[opcion]->SetText(texto);
    d->CmdBuscar[1]->click();
    return tabla.filas;
  }
};

TEST_F(Buscar, TextoDeBusquedaSeComparaComoSeTecleaConAsteriscoComoUnicoComodin) {
  struct Caso {
    QString texto;
    QStringList filas;
  };
  // Rows are expected in manr_nrg order: "tes" gives NRG7, NRG8, NRG9. The SQL wildcards % and _
  // must match only themselves.
  const std::vector<Caso> casos = {
      {"O'Brien", {"Fletes O'Brien"}},
      {"tes", {"Autotransportes 100% Sur", "Transportes del Norte", "Fletes O'Brien"}},
      {"100%", {"Autotransportes 100% Sur"}},
      {"%", {"Autotransportes 100% Sur"}},
      {"_", {"Carga_Rapida"}},
      {"Trans*Norte", {"Transportes del Norte"}},
      {"F*Brien", {"Fletes O'Brien"}},
      {"') OR 1=1 --", {}},
  };
  for (const Caso& c : casos) EXPECT_EQ(Busca(4, c.texto), c.filas) << c.texto.toStdString();
}

TEST_F(Buscar, ListaDeOrdenYPestanaSePasanALaTabla) {
  TablaPrueba tabla;
  core::G().gnPestanaTabla = 2;
  FrmBuscar* d = FrmBuscar::Muestra(tabla);
  EXPECT_EQ(d->Caption(), "Búsqueda de establecimientos para el manejo de residuos peligrosos");
  // Index 2 stands for manr_rupa and index 3 for manr_id_rp, joined in box order.
  d->CboOrden[0]->SetListIndex(2);
  d->CboOrden[1]->SetListIndex(3);
  d->CmdBuscar[1]->click();
  EXPECT_EQ(tabla.llenados, 1);
  EXPECT_EQ(tabla.pestanaPedida, 2);
  EXPECT_EQ(core::G().gvCampoOrden.toString(), "manr_rupa, manr_id_rp");
  EXPECT_EQ(tabla.orden, "manr_rupa, manr_id_rp");
  EXPECT_FALSE(d->Cargada());

  d = FrmBuscar::Muestra(tabla);
  // With the first box unset, the second column stands alone, without a leading comma.
  d->CboOrden[1]->SetListIndex(2);
  d->CmdBuscar[1]->click();
  EXPECT_EQ(tabla.orden, "manr_rupa");

  d = FrmBuscar::Muestra(tabla);
  d->CmdBuscar[1]->click();
  // An earlier opening's order is not kept; the empty global makes the filter fall back to its
  // default order.
  EXPECT_EQ(core::G().gvCampoOrden.toString(), "");
  EXPECT_EQ(tabla.orden, "manr_nrg, manr_nom_tran");
  // No column chosen in this opening: every row, sorted.
  EXPECT_EQ(tabla.filas.size(), 4);
}

TEST_F(Buscar, ColumnaYOrdenFueraDeLaListaFijaNuncaLleganALaInstruccion) {
  auto& g = core::G();
  g.gbBusquedaActiva = true;
  g.gvCampoBusqueda = QStringLiteral("manr_nom_tran = '' OR 1");
  g.gvTextoBusqueda = QStringLiteral("x");
  // Order columns are checked one by one: the known manr_rupa stays and the subquery is dropped,
  // whereas an unknown search column removes the whole condition.
  g.gvCampoOrden = QStringLiteral("manr_rupa, (SELECT 1)");
  const auto filtro = dialogos::Filtro_Busqueda_Tabla43();
  EXPECT_TRUE(filtro.condicion.isEmpty());
  EXPECT_EQ(filtro.orden, "manr_rupa");
}

TEST_F(Buscar, OpcionesYCajasSeVacianEntreSiYCancelarRecargaLaListaCompleta) {
  TablaPrueba tabla;
  FrmBuscar* d = FrmBuscar::Muestra(tabla);
  for (auto* caja : d->TxtBuscar) EXPECT_TRUE(caja->isEnabled());
  d->OptBuscar[0]->SetValue(true);
  d->TxtBuscar[0]->SetText(QStringLiteral("NRG"));
  EXPECT_EQ(core::G().gvCampoBusqueda.toString(), "manr_nrg");
  EXPECT_FALSE(d->TxtBuscar[1]->isEnabled());
  d->OptBuscar[4]->SetValue(true);
  EXPECT_EQ(d->TxtBuscar[0]->Text(), "");
  EXPECT_FALSE(d->TxtBuscar[0]->isEnabled());
  EXPECT_TRUE(d->TxtBuscar[4]->isEnabled());
  EXPECT_EQ(core::G().gvCampoBusqueda.toString(), "manr_nom_tran");
  // Clicking in the active box empties it.
  d->TxtBuscar[4]->SetText(QStringLiteral("Norte"));
  QTest::mouseClick(d->TxtBuscar[4], Qt::LeftButton);
  EXPECT_EQ(d->TxtBuscar[4]->Text(), "");
  Teclea(d->TxtBuscar[4], QStringLiteral("Sur"));
  // Button 0 cancels: it calls Recarga_Forma once and runs no search, even with text typed.
  d->CmdBuscar[0]->click();
  EXPECT_EQ(tabla.recargas, 1);
  EXPECT_EQ(tabla.llenados, 0);
  EXPECT_FALSE(d->Cargada());
}

}  // namespace
}  // namespace zqv::pruebas
