#include <gtest/gtest.h>

#include <QStringList>
#include <functional>
#include <stdexcept>

#include "core/ui/CambiosPendientes.h"
#include "core/ui/LlenadoEntero.h"
#include "core/ui/RegistroCriterios.h"
#include "platform/db/Database.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Forma.h"
#include "tests/core/BaseAbierta.h"
#include "tests/support/OtroPrograma.h"
#include "tests/support/ServicioUIGuionado.h"

namespace zqv::pruebas {
namespace {

// A table window as a user left it: two stored products shown, one name typed over. The window's
// record of what is stored is that of the load.
class VentanaDeTabla : public BaseAbierta {
 protected:
  void SetUp() override {
    BaseAbierta::SetUp();
    int clave = 0;
    for (const char* nombre : {"LINGOTE", "VARILLA"})
      Inserta(QStringLiteral("INSERT INTO PRODUCTO (prod_clve_sis, prod_clve, prod_nomb) VALUES (?, ?, ?)"),
              {core::G().gsReporte[0], ++clave, QString::fromLatin1(nombre)});
    grid = new ui::FlexGrid(&forma);
    Llena();
    cambios.Toma_Guardado();
    grid->SetTextMatrix(2, 1, QStringLiteral("BARRA"));
    grid->Pinta_Celda(2, 1, 255);
  }

  // The window's fill: the grid emptied first, as its layout is set up again, then the rows read.
  void Llena(const std::function<void()>& aMedias = {}) {
    const core::LlenadoEntero llenado(forma);
    grid->Clear();
    grid->SetCols(2);
    grid->SetRows(1);
    if (aMedias) aMedias();
    auto rs = Base().OpenRecordset(
        QStringLiteral("SELECT prod_nomb FROM PRODUCTO WHERE prod_clve_sis = ? ORDER BY rowid"),
        {core::G().gsReporte[0]}, db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) grid->AddItem(QLatin1Char('\t') + rs.Fields(0).Value().toString());
    rs.Close();
    cambios.Toma_Guardado();
  }

  QStringList Filas() const { return core::Contenido_Grid(*grid, 1); }

  ServicioUIGuionado servicio;
  ui::Forma forma{QStringLiteral("frmPrueba")};
  ui::FlexGrid* grid = nullptr;
  core::CambiosPendientes cambios{[this] { return core::Contenido_Grid(*grid, 1); }};
};

// How a fill fails: the file held by another program before it reads, or an error half-way, once
// the grid was emptied.
struct FallaDeLlenado {
  const char* nombre;
  std::function<void(VentanaDeTabla&, OtroPrograma&)> antes;
  std::function<void()> aMedias;
};

void PrintTo(const FallaDeLlenado& c, std::ostream* os) { *os << c.nombre; }

class LlenadoFallido : public VentanaDeTabla, public ::testing::WithParamInterface<FallaDeLlenado> {};

TEST_P(LlenadoFallido, DejaElGridYSuRegistroComoEstaban) {
  const QStringList antes = Filas();
  ASSERT_EQ(antes, (QStringList{QStringLiteral("\tLINGOTE"), QStringLiteral("\tBARRA")}));
  const quint64 version = grid->Version();
  {
    OtroPrograma otro(carpeta.Ruta_Base());
    GetParam().antes(*this, otro);
    EXPECT_ANY_THROW(Llena(GetParam().aMedias));
  }
  EXPECT_EQ(Filas(), antes);
  EXPECT_EQ(grid->Rows(), 3);
  EXPECT_EQ(grid->Cols(), 2);
  grid->SetRow(2);
  grid->SetCol(1);
  EXPECT_EQ(grid->CellBackColor(), 255);
  EXPECT_EQ(grid->Version(), version);
  // The typed name is still an edit, asked about before the window closes.
  EXPECT_TRUE(cambios.Hay_Cambios());
  EXPECT_EQ(cambios.Guardado(), (QStringList{QStringLiteral("\tLINGOTE"), QStringLiteral("\tVARILLA")}));
  // Once the file is free, the same fill shows the stored rows.
  Llena();
  EXPECT_EQ(Filas(), (QStringList{QStringLiteral("\tLINGOTE"), QStringLiteral("\tVARILLA")}));
  EXPECT_FALSE(cambios.Hay_Cambios());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, LlenadoFallido,
    ::testing::Values(FallaDeLlenado{"ArchivoRetenido",
                                     [](VentanaDeTabla&, OtroPrograma& otro) {
                                       ASSERT_TRUE(otro.Retiene(OtroPrograma::Retencion::Exclusiva));
                                     },
                                     {}},
                      FallaDeLlenado{"ErrorAMedias", [](VentanaDeTabla&, OtroPrograma&) {},
                                     [] { throw std::runtime_error("lectura fallida"); }}),
    [](const ::testing::TestParamInfo<FallaDeLlenado>& i) { return std::string(i.param.nombre); });

// A save that reloads what it wrote, then meets an error that is no failure of the file (a trigger
// refusing the criteria's write): nothing is stored, and the window still counts the typed name as
// unsaved, so that closing asks.
TEST_F(VentanaDeTabla, UnGuardadoDeshechoPorOtroErrorDejaLosCambiosSinGuardar) {
  Base().Execute(QStringLiteral("CREATE TRIGGER prueba_criterio BEFORE INSERT ON CRITREPORT BEGIN "
                                "SELECT RAISE(ABORT, 'prueba de criterio'); END"),
                 db::dbFailOnError);
  const auto guarda = [&] {
    Base().Execute(QStringLiteral("UPDATE PRODUCTO SET prod_nomb = ? WHERE prod_nomb = 'VARILLA'"),
                   {grid->TextMatrix(2, 1)}, db::dbFailOnError);
    Llena();
    return true;
  };
  const auto criterios = [&] {
    Base().Execute(QStringLiteral("INSERT INTO CRITREPORT (ctre_clve_sis, crte_id_crit) VALUES (?, 32)"),
                   {core::G().gsReporte[0]}, db::dbFailOnError);
  };
  EXPECT_ANY_THROW(core::Guarda_Con_Criterios(QStringLiteral("prueba"), cambios, guarda, criterios));
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM PRODUCTO WHERE prod_nomb = 'VARILLA'")), 1);
  EXPECT_TRUE(cambios.Hay_Cambios());
  // The same through a window that keeps its own mark of unsaved edits.
  bool modificado = true;
  EXPECT_ANY_THROW(core::Guarda_Con_Criterios(
      QStringLiteral("prueba"), [&] { modificado = true; },
      [&] {
        guarda();
        modificado = false;
        return true;
      },
      criterios));
  EXPECT_TRUE(modificado);
  // Without the trigger the save is kept, and so is what the window took for stored.
  Base().Execute(QStringLiteral("DROP TRIGGER prueba_criterio"), db::dbFailOnError);
  EXPECT_TRUE(core::Guarda_Con_Criterios(QStringLiteral("prueba"), cambios, guarda, criterios));
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM PRODUCTO WHERE prod_nomb = 'BARRA'")), 1);
  EXPECT_FALSE(cambios.Hay_Cambios());
}

// What a window took for stored inside a transaction holds only as the transaction does: kept by
// the outermost level, undone with any level around it.
TEST_F(VentanaDeTabla, ElRegistroDeLoGuardadoSigueASuTransaccion) {
  const QStringList cargado = cambios.Guardado();
  {
    db::Transaccion fuera(Base());
    {
      db::Transaccion dentro(Base());
      cambios.Toma_Guardado();
      dentro.Commit();
    }
    EXPECT_FALSE(cambios.Hay_Cambios());
  }
  EXPECT_EQ(cambios.Guardado(), cargado);
  {
    db::Transaccion fuera(Base());
    cambios.Toma_Guardado();
    fuera.Commit();
  }
  EXPECT_FALSE(cambios.Hay_Cambios());
}

}  // namespace
}  // namespace zqv::pruebas
