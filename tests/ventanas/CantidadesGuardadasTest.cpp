// What a user types into the number cells of table 4.1.1 and its destination pop-up, left as a
// user leaves it, in real windows: the value stored after the save and shown after reopening is
// the number typed, or the save refuses it with its reason and the stored value stays.
#include <QPointer>

#include "core/Globales.h"
#include "platform/db/Recordset.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "sections/sec4/estatal/HerramientasEstatal.h"
#include "sections/sec4/estatal/MovimientosResiduo.h"
#include "sections/sec4/estatal/frmResSolid5.h"
#include "sections/sec4/estatal/frmSec4_1BEsta5.h"
#include "sections/sec4/estatal/frmSec4_1BEsta52.h"
#include "tests/support/TextoUtf8.h"
#include "tests/ventanas/EntradaReal.h"
#include "tests/ventanas/ProgramaEnVentanas.h"

namespace zqv::pruebas {
namespace {

using sec4::estatal::frmResSolid5;

class CantidadesGuardadas : public ProgramaEnVentanas {
 protected:
  void SetUp() override {
    ProgramaEnVentanas::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    Ejecuta(Q("INSERT INTO GEMARESOLUR (gmrs_clve_sis, gmrs_clve, gmrs_area, gmrs_tire, gmrs_resi, gmrs_cant, "
              "gmrs_unid, gmrs_alma, gmrs_tmax) VALUES (?, 1, 'PR', 'RSU', 'RES-01', 2.5, '3', 'CT', 30)"),
            {Clave()});
    Cierra(ui::Forms::Busca(Q("frm_reg1")));
  }
  static QString Clave() { return core::G().gsReporte[0]; }
  static QVariant Valor(const QString& sql) {
    auto rs = core::G().gdbBase.OpenRecordset(sql, {Clave()}, db::dbOpenSnapshot);
    return rs.Eof() ? QVariant() : rs.Fields(0).Value();
  }
  frmResSolid5* Abre_Tabla() {
    auto* forma = qobject_cast<frmResSolid5*>(Abre(Q("frmResSolid5")));
    return forma && forma->Visible() ? forma : nullptr;
  }
  // A double click on a cell, as a user opens a movement's destination.
  void DobleClic_Celda(ui::FlexGrid& grid, int fila, int col) {
    real::Doble_Clic_Celda(grid, fila, col);
    Hasta([] { return ui::Forms::Busca(QStringLiteral("frmSec4_1BEsta52")) != nullptr; });
    Deja_Vigilar();
  }
  // Types into a cell as a user does: a click on it, the keys.
  void Teclea_En(ui::FlexGrid& grid, int fila, int col, const char* teclas) {
    Clic_Celda(grid, fila, col);
    Escribe(Q(teclas));
  }
};

// A quantity left by a click on another cell, then Guardar: "7,500" is stored and shown as 7500,
// never 7; a text that is no number is refused by the save and the stored quantity stays; a
// letter is refused as it is typed and never goes in, so what was typed before it is stored.
TEST_F(CantidadesGuardadas, LaCantidadDejadaConUnClicSeGuardaComoSeTecleo) {
  struct Caso {
    const char* teclas;
    double guardado;
    const char* mostrado;
    bool rechazo;
  };
  for (const Caso& c : {Caso{"7,500", 7500, "7500", false}, Caso{"12345678901234567890", 7500, "7500", true},
                        Caso{".5", 0.5, "0.5", false}, Caso{"1e", 1, "1", false}}) {
    SCOPED_TRACE(c.teclas);
    QPointer<frmResSolid5> forma = Abre_Tabla();
    ASSERT_TRUE(forma);
    servicio->OlvidaMensajes();
    Teclea_En(*forma->mshGrid, 2, 6, c.teclas);
    Clic_Celda(*forma->mshGrid, 2, 9);
    Clic(forma->Herramientas->imgComando[0]);
    Deja_Vigilar();
    EXPECT_EQ(Valor(Q("SELECT gmrs_cant FROM GEMARESOLUR WHERE gmrs_clve_sis = ? AND gmrs_clve = 1")).toDouble(),
              c.guardado);
    EXPECT_EQ(servicio->Mensajes().join(u'|').contains(Q("No se puede guardar")), c.rechazo)
        << servicio->Mensajes().join(u'|').toStdString();
    Cierra(forma);
    forma = Abre_Tabla();
    ASSERT_TRUE(forma);
    EXPECT_EQ(forma->mshGrid->TextMatrix(2, 6), Q(c.mostrado));
    Cierra(forma);
  }
}

// The destination of a movement takes what was generated: 35000 and 1250.5 typed into its
// quantity and left by Enter are stored and shown again as typed.
TEST_F(CantidadesGuardadas, LaCantidadDelDestinoSeGuardaComoSeTecleo) {
  Ejecuta(Q("INSERT INTO TRANRESOLUR (trars_clve_sis, trars_clve_gmrs, trars_clve, trars_frec, trars_cant, "
            "trars_unid) VALUES (?, 1, 1, 'D', 2.5, '3')"),
          {Clave()});
  Ejecuta(Q("INSERT INTO DESTRESOLUR (desrs_clve_sis, desrs_clve_gmrs, desrs_clve_trars, desrs_tipoDestino, "
            "desrs_momadf, desrs_cant, desrs_unid) VALUES (?, 1, 1, 'RC', 'RS', 0, 'kg')"),
          {Clave()});
  for (const char* teclas : {"35000", "1250.5"}) {
    SCOPED_TRACE(teclas);
    QPointer<frmResSolid5> forma = Abre_Tabla();
    ASSERT_TRUE(forma);
    ASSERT_EQ(forma->mshGrid->TextMatrix(2, 10), Q("Reciclaje"));
    Clic_Celda(*forma->mshGrid, 2, 11);
    Tecla(Qt::Key_Return);
    QPointer<sec4::estatal::frmSec4_1BEsta5> transporte =
        qobject_cast<sec4::estatal::frmSec4_1BEsta5*>(ui::Forms::Busca(Q("frmSec4_1BEsta5")));
    ASSERT_TRUE(transporte && transporte->Visible());
    DobleClic_Celda(*transporte->mshGrid, 4, sec4::estatal::kTrDestino);
    QPointer<sec4::estatal::frmSec4_1BEsta52> destino =
        qobject_cast<sec4::estatal::frmSec4_1BEsta52*>(ui::Forms::Busca(Q("frmSec4_1BEsta52")));
    ASSERT_TRUE(destino && destino->Visible());
    servicio->OlvidaMensajes();
    Teclea_En(*destino->mshGrid, 4, sec4::estatal::kDeCantidad, teclas);
    Tecla(Qt::Key_Return);
    EXPECT_EQ(destino->mshGrid->TextMatrix(4, sec4::estatal::kDeCantidad), Q(teclas));
    EXPECT_TRUE(servicio->Mensajes().isEmpty()) << servicio->Mensajes().join(u'|').toStdString();
    Clic(destino->Herramientas->imgComando[0]);
    Deja_Vigilar();
    EXPECT_EQ(Valor(Q("SELECT desrs_cant FROM DESTRESOLUR WHERE desrs_clve_sis = ?")).toDouble(),
              Q(teclas).toDouble());
    Cierra(forma);
  }
  // Shown again as stored.
  QPointer<frmResSolid5> forma = Abre_Tabla();
  ASSERT_TRUE(forma);
  Clic_Celda(*forma->mshGrid, 2, 11);
  Tecla(Qt::Key_Return);
  auto* transporte = qobject_cast<sec4::estatal::frmSec4_1BEsta5*>(ui::Forms::Busca(Q("frmSec4_1BEsta5")));
  ASSERT_TRUE(transporte);
  DobleClic_Celda(*transporte->mshGrid, 4, sec4::estatal::kTrDestino);
  auto* destino = qobject_cast<sec4::estatal::frmSec4_1BEsta52*>(ui::Forms::Busca(Q("frmSec4_1BEsta52")));
  ASSERT_TRUE(destino);
  EXPECT_EQ(destino->mshGrid->TextMatrix(4, sec4::estatal::kDeCantidad), Q("1250.5"));
  Cierra(forma);
}

}  // namespace
}  // namespace zqv::pruebas
