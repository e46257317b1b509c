// The pop-up grids of the state waste tables in real windows: each opens whole inside the main
// frame over its opener's grid, and its close command gives the opener back in front with the
// keyboard focus.
#include <QApplication>
#include <QPointer>

#include "core/Globales.h"
#include "core/ui/RegistroFormas.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "sections/sec4/estatal/HerramientasEstatal.h"
#include "sections/sec4/estatal/MovimientosResiduo.h"
#include "sections/sec4/estatal/frmResSolid5.h"
#include "sections/sec4/estatal/frmSec4_1BEsta5.h"
#include "sections/sec4/estatal/manejo/frmResSolid6.h"
#include "sections/sec4/estatal/manejo/frmSec4_1BEsta6.h"
#include "tests/support/TextoUtf8.h"
#include "tests/ventanas/ProgramaEnVentanas.h"

namespace zqv::pruebas {
namespace {

class EmergentesEstatales : public ProgramaEnVentanas {
 protected:
  // Opens the pop-up from cell (fila, columna) of the opener's grid with Enter, as a user does.
  ui::Forma* Abre_Desde_Celda(ui::FlexGrid& grid, int fila, int columna, const char* nombre) {
    Clic_Celda(grid, fila, columna);
    Tecla(Qt::Key_Return);
    return ui::Forms::Busca(Q(nombre));
  }
  // The pop-up is shown whole in the frame; its close command unloads it and the opener is in
  // front again with the focus on one of its controls.
  void Revisa_Y_Cierra(ui::Forma& opener, QPointer<ui::Forma> emergente, QWidget* cerrar) {
    ASSERT_TRUE(emergente && emergente->Visible());
    EXPECT_EQ(Revisa_Emergente(*emergente), QString());
    Foto(emergente->Name());
    Clic(cerrar);
    Hasta([&] { return !emergente || !emergente->Cargada(); });
    EXPECT_TRUE(!emergente || !emergente->Cargada());
    EXPECT_EQ(Hasta_Que_Pase([&] { return Revisa_Al_Frente(opener); }), QString())
        << "tras cerrar " << emergente.isNull();
    QWidget* foco = QApplication::focusWidget();
    EXPECT_TRUE(foco && (foco == &opener || opener.isAncestorOf(foco)))
        << (foco ? foco->objectName().toStdString() : std::string("sin foco"));
  }
};

TEST_F(EmergentesEstatales, TransporteDeUnMovimiento) {
  const QString r = core::G().gsReporte[0];
  Ejecuta(Q("INSERT INTO GEMARESOLUR (gmrs_clve_sis, gmrs_clve, gmrs_area, gmrs_tire, gmrs_resi, gmrs_cant, "
            "gmrs_unid, gmrs_alma, gmrs_tmax) VALUES (?, 1, 'PR', 'RSU', 'RES-01', 2.5, '3', 'CT', 30)"),
          {r});
  Cierra(ui::Forms::Busca(Q("frm_reg1")));
  auto* forma = qobject_cast<sec4::estatal::frmResSolid5*>(Abre(Q("frmResSolid5")));
  ASSERT_TRUE(forma && forma->Visible());
  forma->mshGrid->SetTextMatrix(2, 10, Q("Reciclaje"));
  auto* transporte =
      qobject_cast<sec4::estatal::frmSec4_1BEsta5*>(Abre_Desde_Celda(*forma->mshGrid, 2, 11, "frmSec4_1BEsta5"));
  ASSERT_TRUE(transporte);
  Revisa_Y_Cierra(*forma, transporte, transporte->Herramientas->imgComando[4]);
  Cierra(forma);
}

TEST_F(EmergentesEstatales, TransportesDeUnResiduoManejado) {
  const QString r = core::G().gsReporte[0];
  Ejecuta(Q("INSERT INTO MANRESOLUR (manrs_clve_sis, manrs_moma, manrs_clve, manrs_nom, manrs_tire) "
            "VALUES (?, 'ACO', 1, 'Uno', 'RSU')"),
          {r});
  // The window opens on the first modality with an authorisation and wastes stored.
  Ejecuta(Q("INSERT INTO EMPMANRESOLUR (emprs_clve_sis, emprs_moma, emprs_naut) VALUES (?, 'ACO', 'AU-7')"), {r});
  Cierra(ui::Forms::Busca(Q("frm_reg1")));
  auto* forma = qobject_cast<sec4::frmResSolid6*>(Abre(Q("frmResSolid6")));
  ASSERT_TRUE(forma && forma->Visible());
  ASSERT_EQ(forma->mshGrid->TextMatrix(2, 1), Q("1"));
  auto* transportes =
      qobject_cast<sec4::frmSec4_1BEsta6*>(Abre_Desde_Celda(*forma->mshGrid, 2, 10, "frmSec4_1BEsta6"));
  ASSERT_TRUE(transportes);
  Revisa_Y_Cierra(*forma, transportes, transportes->cmdComando[4]);
  Cierra(forma);
}

// A transport saved in its pop-up is no edit of table 4.1.1: with focus and activation going back
// and forth as they do for a user, closing the table afterwards asks nothing; a cell typed over in
// the table afterwards still makes it ask.
TEST_F(EmergentesEstatales, GuardarElTransporteNoDejaLaTablaModificada) {
  const QString r = core::G().gsReporte[0];
  Ejecuta(Q("INSERT INTO GEMARESOLUR (gmrs_clve_sis, gmrs_clve, gmrs_area, gmrs_tire, gmrs_resi, gmrs_cant, "
            "gmrs_unid, gmrs_alma, gmrs_tmax) VALUES (?, 1, 'PR', 'RSU', 'RES-01', 2.5, '3', 'CT', 30)"),
          {r});
  Ejecuta(Q("INSERT INTO DESTRESOLUR (desrs_clve_sis, desrs_clve_gmrs, desrs_clve_trars, desrs_tipoDestino) "
            "VALUES (?, 1, 1, 'AC')"),
          {r});
  Cierra(ui::Forms::Busca(Q("frm_reg1")));
  for (bool editaTabla : {false, true}) {
    SCOPED_TRACE(editaTabla ? "con la tabla editada" : "sin editar la tabla");
    Ejecuta(Q("DELETE FROM TRANRESOLUR"));
    auto* forma = qobject_cast<sec4::estatal::frmResSolid5*>(Abre(Q("frmResSolid5")));
    ASSERT_TRUE(forma && forma->Visible());
    QPointer<sec4::estatal::frmSec4_1BEsta5> transporte =
        qobject_cast<sec4::estatal::frmSec4_1BEsta5*>(Abre_Desde_Celda(*forma->mshGrid, 2, 11, "frmSec4_1BEsta5"));
    ASSERT_TRUE(transporte);
    ui::FlexGrid& t = *transporte->mshGrid;
    t.SetTextMatrix(4, sec4::estatal::kTrFrecuencia, Q("D"));
    Clic_Celda(t, 4, sec4::estatal::kTrCantidad);
    Escribe(Q("7,500"));
    Clic_Celda(t, 4, sec4::estatal::kTrFrecuencia);
    Clic(transporte->Herramientas->imgComando[0]);
    EXPECT_TRUE(Hasta([&] {
      auto rs = core::G().gdbBase.OpenRecordset(Q("SELECT COUNT(*) FROM TRANRESOLUR WHERE trars_cant = 7500"),
                                                 db::dbOpenSnapshot);
      return rs.Fields(0).Value().toInt() == 1;
    }));
    Clic(transporte->Herramientas->imgComando[4]);
    ASSERT_TRUE(Hasta([&] { return !transporte || !transporte->Cargada(); }));
    if (editaTabla) {
      Clic_Celda(*forma->mshGrid, 2, 6);
      Escribe(Q("9"));
      Tecla(Qt::Key_Return);
    }
    servicio->OlvidaMensajes();
    Cierra(forma);
    EXPECT_EQ(servicio->Mensajes().filter(Q("Guarda y continua")).size(), editaTabla ? 1 : 0)
        << servicio->Mensajes().join(Q(" | ")).toStdString();
  }
}

}  // namespace
}  // namespace zqv::pruebas
