/*
 * Checks the rows of table 4.3 at two levels: first the manejo functions that save, read and
 * evaluate them directly on the database, then the form, driven through its grid and buttons. The
 * form fixture inherits the key query of the first level, so its tests can compare what the grid
 * shows with what MANRP holds. Both levels share the globals: gdbBase is the open database and
 * gsReporte[0] picks the report.
 */
#include <QCoreApplication>
#include <QPointer>

#include "core/ErrorSistema.h"
#include "core/Globales.h"
#include "core/ui/RegistroFormas.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Botones.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/TextBox.h"
#include "sections/sec4/tabla43/ManejoModalidad.h"
#include "sections/sec4/tabla43/RegistroTabla43.h"
#include "sections/sec4/tabla43/frmTabla4_3.h"
#include "tests/core/BaseAbierta.h"
#include "tests/sections/sec4/tabla43/TablaAbierta.h"
#include "tests/support/ServicioUIGuionado.h"
#include "tests/support/TextoUtf8.h"

namespace zqv::sec4 {
namespace {

using core::G;
using CeldasManejo = manejo::Celdas;

using pruebas::Q;

// Column 19 carries the row's key. Left blank, it makes Guarda_Manejo treat the row as new and
// assign a key.
CeldasManejo Renglon(const QString& id, const QString& clave = {}) {
  CeldasManejo c;
  c[2] = id;
  c[3] = Q("O: Otro residuo");
  c[4] = Q("X");
  c[14] = Q("[Nombre: Fletes][Número: T-1]");
  c[16] = Q("3");
  c[17] = Q("kg");
  c[18] = Q("[Nombre: Planta]");
  c[19] = clave;
  return c;
}

class ManejoTest : public pruebas::BaseAbierta {
 protected:
  void SetUp() override {
    BaseAbierta::SetUp();
    Inserta(Q("INSERT OR REPLACE INTO CATRP (ctrp_id_rp, ctrp_desc_rp, ctrp_cat) VALUES ('O', 'Otros', '1')"),
            {});
  }
  QList<int> Claves(const QString& modalidad = Q("RET")) {
    QList<int> claves;
    db::Recordset rs = G().gdbBase.OpenRecordset(
        Q("SELECT manr_clve FROM MANRP WHERE manr_clve_sis = ? AND manr_empr_moma = ? ORDER BY manr_clve"),
        {G().gsReporte[0], modalidad}, db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) claves << rs.Fields(0).Value().toInt();
    return claves;
  }
};

TEST_F(ManejoTest, LasClavesNuevasSiguenALaMayorYNuncaSeRepiten) {
  QList<CeldasManejo> nuevas{Renglon(Q("[NRG: A]")), Renglon(Q("[NRG: B]"))};
  // With nothing stored the first key is 2, not 1. The save also writes the assigned keys back
  // into the caller's list, as the check of column 19 shows.
  manejo::Guarda_Manejo(G().gdbBase, G().gsReporte[0], Q("RET"), Q("AUT-1"), nuevas);
  EXPECT_EQ(Claves(), (QList<int>{2, 3}));
  EXPECT_EQ(nuevas[1][19], Q("3"));
  // A pasted row brings a key beyond the stored ones; the new row must not take it.
  QList<CeldasManejo> otras{Renglon(Q("[NRG: C]")), Renglon(Q("[NRG: D]"), Q("7"))};
  // The highest key, stored or pasted, is 7, so the row without one gets 8 although it comes first
  // in the list. Rows 2 and 3 are not in this list and stay stored: the save does not replace the
  // modality's rows.
  manejo::Guarda_Manejo(G().gdbBase, G().gsReporte[0], Q("RET"), Q("AUT-1"), otras);
  EXPECT_EQ(Claves(), (QList<int>{2, 3, 7, 8}));
  const QList<CeldasManejo> leidas = manejo::Lee_Manejo(G().gdbBase, G().gsReporte[0], Q("RET"));
  ASSERT_EQ(leidas.size(), 4);
  EXPECT_EQ(leidas[0][3], Q("O: Otro residuo"));
  EXPECT_EQ(leidas[0][14], Q("[Nombre: Fletes][Número: T-1]"));
  EXPECT_EQ(leidas[0][17], Q("kg"));
}

TEST_F(ManejoTest, UnaClavePegadaFueraDeLosEnterosSeRechazaSinGuardarNada) {
  struct Caso {
    const char* pegada;
    std::optional<QList<int>> claves;  // none: refused as an overflow
  };
  // Each pasted key is followed by a row without one, so the save also needs the pasted value plus
  // one. 5.9 loses its fraction and gives 5, then 6; 2147483646 leaves room for exactly one more
  // key.
  const Caso casos[] = {
      {"5.9", QList<int>{5, 6}},
      {"2147483646", QList<int>{2147483646, 2147483647}},
      // The new row's key would be one past the last 32-bit integer.
      {"2147483647", std::nullopt},
      {"2147483648", std::nullopt},
      {"1e20", std::nullopt},
      {"-1e300", std::nullopt},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.pegada);
    // Keys left by the previous case would raise the highest one and spoil the next expectation.
    G().gdbBase.Execute(Q("DELETE FROM MANRP"), {}, db::dbFailOnError);
    QList<CeldasManejo> filas{Renglon(Q("[NRG: A]"), Q(c.pegada)), Renglon(Q("[NRG: B]"))};
    if (c.claves) {
      manejo::Guarda_Manejo(G().gdbBase, G().gsReporte[0], Q("RET"), Q("AUT-1"), filas);
      EXPECT_EQ(Claves(), *c.claves);
      continue;
    }
    try {
      manejo::Guarda_Manejo(G().gdbBase, G().gsReporte[0], Q("RET"), Q("AUT-1"), filas);
      ADD_FAILURE() << "saved";
    } catch (const core::ErrorSistema& e) {
      EXPECT_EQ(e.Number(), 6);
    }
    // For 2147483647 the first row's own key fits and just the second row's overflows, yet neither
    // is stored: the save is all or nothing.
    EXPECT_TRUE(Claves().isEmpty());
    EXPECT_THROW(manejo::Clave_Pegada(G().gdbBase, G().gsReporte[0], Q("RET"), {Q(c.pegada)}), core::ErrorSistema);
  }
}

TEST_F(ManejoTest, ElCriterio161DependeDeLaActividad) {
  Inserta(Q("INSERT OR REPLACE INTO CRITREPORT (ctre_clve_sis, crte_id_crit) VALUES (?, 161)"),
          {G().gsReporte[0]});
  // Reads the field without checking Eof, so the criterion's row has to be inserted first.
  auto resultado = [&] {
    db::Recordset rs = G().gdbBase.OpenRecordset(
        Q("SELECT ctre_ok FROM CRITREPORT WHERE ctre_clve_sis = ? AND crte_id_crit = 161"),
        {G().gsReporte[0]}, db::dbOpenSnapshot);
    return rs.Fields(0).Value().toString();
  };
  EXPECT_TRUE(manejo::Evalua_Criterio_161(G().gdbBase, G().gsReporte[0], Q("ZZ")).isEmpty());
  EXPECT_EQ(resultado(), Q("1"));
  EXPECT_FALSE(manejo::Evalua_Criterio_161(G().gdbBase, G().gsReporte[0], Q("M1")).isEmpty());
  EXPECT_EQ(resultado(), Q("0"));
  // Activity M1 needs handling rows and ZZ does not. One row under DIF is enough to turn the
  // result from 0 back to 1.
  QList<CeldasManejo> filas{Renglon(Q("[NRG: A]"))};
  manejo::Guarda_Manejo(G().gdbBase, G().gsReporte[0], Q("DIF"), Q("AUT-2"), filas);
  EXPECT_TRUE(manejo::Evalua_Criterio_161(G().gdbBase, G().gsReporte[0], Q("M1")).isEmpty());
  EXPECT_EQ(resultado(), Q("1"));
}

class frmTabla4_3Test : public TablaAbierta<frmTabla4_3, ManejoTest> {
 protected:
  frmTabla4_3Test() : TablaAbierta(QStringLiteral("frmTabla4_3")) {}
  void TearDown() override {
    // The flag is global, so it is cleared here even when a test fails before Llena_Forma has
    // consumed it.
    G().gbBusquedaActiva = false;
    TablaAbierta::TearDown();
  }
  void Pon(int fila, const CeldasManejo& c) {
    for (int k = 2; k < manejo::kColumnas; ++k) grid->SetTextMatrix(fila, k, c[k]);
  }
};

TEST_F(frmTabla4_3Test, GuardaYRecargaLaModalidad) {
  ui_.ToleraMensajes(true);
  forma->txtNumAuto->SetText(Q("AUT-9"));
  Pon(3, Renglon(Q("[NRG: B]")));
  forma->cmdAgregar->Click();
  Pon(4, Renglon(Q("[NRG: A]")));
  forma->cmdGuardar->Click();
  EXPECT_EQ(Claves(), (QList<int>{2, 3}));
  forma->Unload();
  // No event loop runs here, so pending deferred deletions are delivered by hand before the form
  // is opened again by name. The checks below go through forma->mshGrid because grid is not
  // reassigned to the new form.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  forma = qobject_cast<frmTabla4_3*>(core::Abre_Forma(Q("frmTabla4_3")));
  ASSERT_TRUE(forma);
  EXPECT_EQ(forma->txtNumAuto->Text(), Q("AUT-9"));
  EXPECT_EQ(forma->mshGrid->Rows(), 5);
  EXPECT_EQ(forma->mshGrid->TextMatrix(3, 2), Q("[NRG: A]"));  // ordered by generator
}

TEST_F(frmTabla4_3Test, UnUltimoRenglonVacioConservaLasEdiciones) {
  ui_.ToleraMensajes(true);
  forma->txtNumAuto->SetText(Q("AUT-9"));
  Pon(3, Renglon(Q("[NRG: A]")));
  forma->cmdAgregar->Click();
  forma->cmdGuardar->Click();
  EXPECT_EQ(Claves(), (QList<int>{2}));
  // The blank row gets no record, while the saved row shows its assigned key in the grid.
  EXPECT_EQ(grid->TextMatrix(3, 19), Q("2"));
}

TEST_F(frmTabla4_3Test, LaBusquedaUsaValoresLigadosYColumnasFijas) {
  QList<CeldasManejo> filas{Renglon(Q("[NRG: O'Brien]")), Renglon(Q("[NRG: Otro]"))};
  manejo::Guarda_Manejo(G().gdbBase, G().gsReporte[0], Q("RET"), Q("AUT-1"), filas);
  auto& g = G();
  g.gbBusquedaActiva = true;
  g.gvCampoBusqueda = Q("manr_nrg");
  g.gvTextoBusqueda = Q("O'B");
  // The order text is not a plain column list, and the search text contains a quote. One match
  // gives 4 grid rows, since data starts at row 3; the last check of the test confirms that both
  // records are still in the table.
  g.gvCampoOrden = Q("manr_nrg; DROP TABLE MANRP, manr_rupa");
  forma->Llena_Forma(0);
  EXPECT_EQ(grid->Rows(), 4);
  EXPECT_EQ(grid->TextMatrix(3, 2), Q("[NRG: O'Brien]"));
  EXPECT_FALSE(g.gbBusquedaActiva);
  // A column outside the list filters nothing.
  g.gbBusquedaActiva = true;
  g.gvCampoBusqueda = Q("1=1 OR manr_nrg");
  forma->Llena_Forma(0);
  EXPECT_EQ(grid->Rows(), 5);
  EXPECT_EQ(Claves().size(), 2);
}

TEST_F(frmTabla4_3Test, SinNumeroDeAutorizacionNoGuarda) {
  Pon(3, Renglon(Q("[NRG: A]")));
  // The authorization number is checked before the modality, so this message comes first even
  // though neither has been given.
  ui_.EsperaMensaje(Q("Proporcione el Número de Autorización"));
  forma->cmdGuardar->Click();
  EXPECT_TRUE(Claves().isEmpty());
  forma->imgTab[2]->Click();
  EXPECT_EQ(forma->Pestana(), 2);
  forma->txtNumAuto->SetText(Q("X"));
  ui_.EsperaMensaje(Q("Seleccione una modalidad de manejo"));
  forma->cmdGuardar->Click();
}

}  // namespace
}  // namespace zqv::sec4
