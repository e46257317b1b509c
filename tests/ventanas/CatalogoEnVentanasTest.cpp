// The report catalogue as a user meets it, in real windows with clicks through the X server: its
// list and commands clicked while it fades out to open a report, and its load over a database file
// another program holds. The program stays alive and the catalogue keeps its commands.
#include <QApplication>
#include <QPointer>
#include <memory>

#include "catalogue/ListaReportes.h"
#include "catalogue/frmMenu2.h"
#include "catalogue/frmPrincipal.h"
#include "catalogue/frmReloj.h"
#include "core/Globales.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/Timer.h"
#include "tests/support/Herramientas.h"
#include "tests/support/OtroPrograma.h"
#include "tests/ventanas/EntradaReal.h"
#include "tests/ventanas/ProgramaEnVentanas.h"

namespace zqv::pruebas {
namespace {

class CatalogoEnVentanas : public ProgramaEnVentanas {
 protected:
  void SetUp() override {
    ProgramaEnVentanas::SetUp();
    if (const QString falta = real::Falta(); !falta.isEmpty()) ZQV_FALTA_HERRAMIENTA(falta.toStdString().c_str());
  }

  // The catalogue once it stands idle on the screen: loaded, shown, not busy, faded in.
  static catalogo::frmPrincipal* Catalogo_Quieto() {
    catalogo::frmPrincipal* principal = nullptr;
    Hasta([&] {
      principal = catalogo::frmPrincipal::Actual();
      return principal && principal->Cargada() && principal->isVisible() && !principal->Ocupada() &&
             principal->transP >= 255 && !QApplication::activeModalWidget();
    });
    Sincroniza();
    return principal;
  }
  // Back to the catalogue as a user goes back: the open page closed, the clock's "Inicio".
  catalogo::frmPrincipal* Al_Catalogo() {
    Cierra(ui::Forms::Busca(QStringLiteral("frm_reg1")));
    auto* reloj = catalogo::frmReloj::Actual();
    if (!reloj) return nullptr;
    real::Clic(reloj->imgComando(0));
    return Catalogo_Quieto();
  }
  // A capture under way: the menu, its clock and the first registration page.
  QString Captura_Entera() {
    for (const char* n : {"frmMenu2", "frmReloj", "frm_reg1"})
      if (!Hasta([&] {
            ui::Forma* f = ui::Forms::Busca(QLatin1String(n));
            return f && f->Cargada() && f->isVisible();
          }))
        return QLatin1String(n) + QStringLiteral(" no se abrió");
    return {};
  }
  QStringList Dichos(int desde) const { return servicio->Mensajes().mid(desde); }
  static std::string Todo(const QStringList& m) { return m.join(QStringLiteral(" / ")).toStdString(); }
};

// "Iniciar Captura" (0) or "Nueva ZQV" (1), then clicks on the list, the year box and the other
// commands while the window fades out: none of them does anything, no message is raised over the
// window about to go, and the capture starts whole.
class ClicsEnElDesvanecido : public CatalogoEnVentanas, public ::testing::WithParamInterface<int> {};

TEST_P(ClicsEnElDesvanecido, NoHacenNadaYLaCapturaEmpiezaEntera) {
  const int orden = GetParam();
  QPointer<catalogo::frmPrincipal> principal = Al_Catalogo();
  ASSERT_TRUE(principal);
  ASSERT_GE(principal->mshGrid->Rows(), 2);
  const int desde = int(servicio->Mensajes().size());
  real::Clic(principal->imgBoton(orden));
  ASSERT_TRUE(Hasta([&] { return !principal || principal->Timer2()->Enabled(); }));
  int clics = 0;
  for (int vuelta = 0; vuelta < 2; ++vuelta)
    for (int k = 0; k < 4 && principal && principal->Cargada(); ++k) {
      // However quick the machine, the fade lasts as long as the clicks take.
      principal->transP = 255;
      QWidget* blanco = k == 0   ? static_cast<QWidget*>(principal->mshGrid)
                        : k == 1 ? static_cast<QWidget*>(principal->imgBoton(4))
                        : k == 2 ? static_cast<QWidget*>(principal->CboAnioCaptura)
                                 : static_cast<QWidget*>(principal->imgBoton(orden == 0 ? 1 : 0));
      real::Clic(blanco, k == 0 ? QPoint(blanco->width() / 2, blanco->height() / 3) : blanco->rect().center());
      if (k == 2) real::Tecla(Qt::Key_Escape);
      ++clics;
    }
  EXPECT_EQ(clics, 8);
  EXPECT_EQ(Captura_Entera(), QString()) << Todo(Dichos(desde));
  EXPECT_TRUE(Hasta([&] { return principal.isNull(); }));
  EXPECT_EQ(Dichos(desde), QStringList()) << Todo(Dichos(desde));
}

INSTANTIATE_TEST_SUITE_P(Catalogo, ClicsEnElDesvanecido, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& i) {
                           return std::string(i.param == 0 ? "IniciarCaptura" : "NuevaZQV");
                         });

// "Inicio" from a capture while another program holds the file: the user is told, and the
// catalogue stands with every command and its years; once the file is free its list is read by
// itself, and "Iniciar Captura" starts the capture whole.
class CatalogoConArchivoRetenido : public CatalogoEnVentanas,
                                   public ::testing::WithParamInterface<OtroPrograma::Retencion> {};

TEST_P(CatalogoConArchivoRetenido, TieneSusComandosYLeeSuListaAlQuedarLibre) {
  Cierra(ui::Forms::Busca(QStringLiteral("frm_reg1")));
  auto* reloj = catalogo::frmReloj::Actual();
  ASSERT_TRUE(reloj);
  const int desde = int(servicio->Mensajes().size());
  auto otro = std::make_unique<OtroPrograma>(carpeta->Ruta_Base());
  ASSERT_TRUE(otro->Retiene(GetParam()));
  real::Clic(reloj->imgComando(0));
  catalogo::frmPrincipal* principal = Catalogo_Quieto();
  ASSERT_TRUE(principal);
  const QStringList dichos = Dichos(desde);
  // Told once; where others still read, only the load's writes meet the file held.
  if (GetParam() == OtroPrograma::Retencion::Exclusiva)
    EXPECT_EQ(dichos.filter(kEnUso).size(), 1) << Todo(dichos);
  else
    EXPECT_LE(dichos.filter(kEnUso).size(), 1) << Todo(dichos);
  EXPECT_TRUE(dichos.filter(QStringLiteral("Error en sistema")).isEmpty()) << Todo(dichos);

  // Still held: what the user sees.
  for (int i : {0, 1, 2, 4, 5}) {
    EXPECT_TRUE(principal->imgBoton(i)->isVisible()) << "comando " << i;
    EXPECT_FALSE(principal->imgBoton(i)->Picture().isNull()) << "comando " << i << " sin su imagen";
  }
  EXPECT_GT(principal->CboAnioCaptura->ListCount(), 0);
  EXPECT_FALSE(principal->CboAnioCaptura->Text().isEmpty());

  ASSERT_TRUE(otro->Suelta());
  otro.reset();
  EXPECT_TRUE(Hasta([&] {
    const ui::FlexGrid& lista = *principal->mshGrid;
    return lista.Rows() >= 2 && lista.Cols() > catalogo::kColNra &&
           lista.TextMatrix(1, catalogo::kColNra).trimmed() == kNra;
  })) << "la lista no se leyó: " << Todo(Dichos(desde));
  EXPECT_TRUE(principal->imgBoton(0)->isVisible());
  const int libre = int(servicio->Mensajes().size());
  Catalogo_Quieto();
  real::Clic(principal->imgBoton(0));
  EXPECT_EQ(Captura_Entera(), QString()) << Todo(Dichos(libre));
  EXPECT_TRUE(Dichos(libre).filter(kEnUso).isEmpty()) << Todo(Dichos(libre));
}

INSTANTIATE_TEST_SUITE_P(Catalogo, CatalogoConArchivoRetenido,
                         ::testing::Values(OtroPrograma::Retencion::Exclusiva, OtroPrograma::Retencion::Inmediata),
                         [](const ::testing::TestParamInfo<OtroPrograma::Retencion>& i) {
                           return std::string(i.param == OtroPrograma::Retencion::Exclusiva ? "Exclusiva"
                                                                                            : "Inmediata");
                         });

}  // namespace
}  // namespace zqv::pruebas
