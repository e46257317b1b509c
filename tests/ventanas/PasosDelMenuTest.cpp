// The ways between the registration pages and the section menu, clicked as the user clicks them:
// each page's "Siguiente >>" and "<< Anterior" and each menu entry open their window whatever
// group of the menu the user has unfolded, and whatever entry was marked before.
#include <QPointer>

#include "catalogue/frmMenu2.h"
#include "platform/ui/Botones.h"
#include "platform/ui/Graficos.h"
#include "tests/ventanas/ProgramaEnVentanas.h"

namespace zqv::pruebas {
namespace {

class PasosDelMenu : public ProgramaEnVentanas {
 protected:
  static catalogo::frmMenu2* Menu() { return catalogo::frmMenu2::Actual(); }

  // The window `nombre` loaded and in sight, after waiting for it; a message shown meanwhile ends
  // the wait.
  QPointer<ui::Forma> Espera_Ventana(const QString& nombre) {
    Hasta([&] {
      ui::Forma* f = ui::Forms::Busca(nombre);
      return (f && f->Cargada() && f->Visible()) || !servicio->Mensajes().isEmpty();
    });
    ui::Forma* f = ui::Forms::Busca(nombre);
    return f && f->Cargada() && f->Visible() ? f : nullptr;
  }

  // A heading of the menu clicked, and its group in sight.
  void Despliega(int encabezado, int entrada) {
    ASSERT_TRUE(Menu() && Menu()->cmdSeccion(encabezado)->isEnabled()) << "encabezado " << encabezado;
    Clic(Menu()->cmdSeccion(encabezado));
    Hasta([&] { return Menu()->lblSeccion(entrada)->isVisible(); });
    ASSERT_TRUE(Menu()->lblSeccion(entrada)->isVisible()) << "entrada " << entrada;
  }

  // Table 1.2 opened from its entry and closed by its "Cerrar": the menu then shows Section I's
  // group, with page 1's entry folded away.
  void Abre_Y_Cierra_Tabla_12() {
    Despliega(1, 6);
    Clic(Menu()->lblSeccion(6));
    QPointer<ui::Forma> tabla = Espera_Ventana(QStringLiteral("frmSec1_2"));
    ASSERT_TRUE(tabla) << servicio->Mensajes().join(u'|').toStdString();
    ASSERT_TRUE(Cierra_Como_Usuario(*tabla));
    Hasta([&] { return !tabla || !tabla->Cargada(); });
    ASSERT_FALSE(tabla && tabla->Cargada());
  }
};

TEST_F(PasosDelMenu, CadaPaginaYEntradaAbreSuVentanaConOtroGrupoDesplegado) {
  ASSERT_TRUE(Menu());
  // A report whose pages pass their checks, so that each button moves on.
  Llena_Reporte_Lleno();
  QPointer<ui::Forma> pagina = Espera_Ventana(QStringLiteral("frm_reg1"));
  ASSERT_TRUE(pagina);
  Abre_Y_Cierra_Tabla_12();
  ASSERT_FALSE(Menu()->lblSeccion(1)->isVisible());

  // Each page's button with Section I's group unfolded over the registration group.
  struct Paso {
    const char* desde;
    const char* boton;
    const char* hacia;
    int entrada;
  };
  const Paso pasos[] = {{"frm_reg1", "cmdSiguiente", "frm_reg2", 1},
                        {"frm_reg2", "cmdSiguiente", "frm_reg3", 2},
                        {"frm_reg3", "cmdAnterior", "frm_reg2", 1},
                        {"frm_reg2", "cmdAnterior", "frm_reg1", 0}};
  for (const Paso& p : pasos) {
    SCOPED_TRACE(std::string(p.desde) + " " + p.boton);
    ASSERT_TRUE(pagina && pagina->Name() == QLatin1String(p.desde));
    Despliega(1, 6);
    auto* boton = pagina->findChild<ui::CommandButton*>(QLatin1String(p.boton));
    ASSERT_TRUE(boton && boton->isVisible() && boton->isEnabled());
    // The address page moves on only with where the establishment lies ticked.
    if (pagina->Name() == QLatin1String("frm_reg2"))
      for (auto* opcion : pagina->findChildren<ui::OptionButton*>(QStringLiteral("OptReg3")))
        if (opcion->Index() == 0 && !opcion->Value()) Clic(opcion);
    servicio->OlvidaMensajes();
    Clic(boton);
    pagina = Espera_Ventana(QLatin1String(p.hacia));
    ASSERT_TRUE(pagina) << "no se abrió " << p.hacia << "; mensajes: "
                        << servicio->Mensajes().join(u'|').toStdString();
    Foto(QStringLiteral("pasos_%1_%2_%3").arg(QLatin1String(p.desde), QLatin1String(p.boton), QLatin1String(p.hacia)));
    EXPECT_EQ(Menu()->lblSeccion(p.entrada)->BorderStyle(), 1);
    EXPECT_TRUE(Menu()->lblSeccion(p.entrada)->isVisible());
  }

  // Every registration entry clicked after a window of another group was closed.
  ASSERT_TRUE(Cierra_Como_Usuario(*pagina));
  Hasta([&] { return !pagina || !pagina->Cargada(); });
  for (int entrada : {0, 1, 2}) {
    SCOPED_TRACE(entrada);
    Abre_Y_Cierra_Tabla_12();
    Despliega(0, entrada);
    servicio->OlvidaMensajes();
    Clic(Menu()->lblSeccion(entrada));
    const QString nombre = catalogo::frmMenu2::Forma_De_Entrada(entrada);
    QPointer<ui::Forma> abierta = Espera_Ventana(nombre);
    ASSERT_TRUE(abierta) << "no se abrió " << nombre.toStdString();
    ASSERT_TRUE(Cierra_Como_Usuario(*abierta));
    Hasta([&] { return !abierta || !abierta->Cargada(); });
  }
  Foto(QStringLiteral("pasos_del_menu"));
}

}  // namespace
}  // namespace zqv::pruebas
