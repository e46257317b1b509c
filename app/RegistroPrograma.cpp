/*
 * Gathers the form registrations of the separate folders into one call. main() makes that call
 * once the application object, default font and dialog translation are set up, and before
 * zqv::core::Main(), because start-up already opens windows by name. A new group of forms needs
 * both its header and its call here.
 */
#include "app/RegistroPrograma.h"

#include "backup/ui/frmRespaldo.h"
#include "catalogue/frmMenu2.h"
#include "catalogue/frmPrincipal.h"
#include "classification/ui/FormasClasificacion.h"
#include "registration/FormasRegistro.h"
#include "report/ui/fmeReporteOficioWord.h"
#include "sections/sec1/energia/FormasEnergia.h"
#include "sections/sec1/frmSec1_1.h"
#include "sections/sec1/tablas/FormasTablasSeccion1.h"
#include "sections/sec2/FormasSeccion2.h"
#include "sections/sec2/chimeneas/FormasChimeneas.h"
#include "sections/sec2/emisiones/frmSec2_3temp.h"
#include "sections/sec2/equipos/FormasEquipos.h"
#include "sections/sec3/FormasSeccion3.h"
#include "sections/sec4/empresas43/RegistroEmpresas43.h"
#include "sections/sec4/estatal/frmResSolid5.h"
#include "sections/sec4/estatal/manejo/RegistroManejoRuido.h"
#include "sections/sec4/estatal/solidos/RegistroSolidos.h"
#include "sections/sec4/frmSec4_1A.h"
#include "sections/sec4/tabla43/RegistroTabla43.h"
#include "sections/sec5/FormasSeccion5.h"

namespace zqv::app {

void Registra_Formas_Programa() {
  zqv::catalogo::Registra_Formas_Catalogo();
  zqv::catalogo::Registra_Formas_Menu();
  zqv::backup::Registra_Formas_Respaldo();
  zqv::registro::Registra_Formas_Registro();
  zqv::clasificacion::Registra_Formas_Clasificacion();
  zqv::sec1::Registra_Formas_Seccion1();
  // The energy forms register from namespace seccion1, while the other section 1 groups use sec1.
  zqv::seccion1::Registra_Formas_Energia_Seccion1();
  zqv::sec2::Registra_Formas_Seccion2();
  zqv::sec2::Registra_Formas_Emisiones_Seccion2();
  zqv::sec2::Registra_Formas_Equipos_Seccion2();
  zqv::sec2::Registra_Formas_Chimeneas_Seccion2();
  // This section 1 group comes after the section 2 groups, not beside the other section 1 calls;
  // keep that place, since the order is relied on.
  zqv::sec1::Registra_Formas_Tablas_Seccion1();
  zqv::sec3::Registra_Formas_Seccion3();
  zqv::sec4::Registra_Formas_Seccion4();
  zqv::sec4::Registra_Formas_Tabla43();
  zqv::empresas43::Registra_Formas_Empresas43();
  zqv::sec4::estatal::Registra_Formas_Estatales();
  zqv::sec4::Registra_Formas_Manejo_Ruido();
  zqv::sec4::solidos::Registra_Formas_Solidos();
  // The report's forms go between sections 4 and 5, again as part of the fixed order.
  zqv::report::Registra_Formas_Entrega();
  zqv::sec5::Registra_Formas_Seccion5();
}

}  // namespace zqv::app
