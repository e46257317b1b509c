#include "catalogue/frmMenu2.h"

#include <QPointer>
#include <QTimer>
#include <cmath>

#include "catalogue/ImagenesMenu.h"
#include "catalogue/NuevoPeriodo.h"
#include "catalogue/frmAcercaDe.h"
#include "catalogue/frmReloj.h"
#include "core/Busquedas.h"
#include "core/Configuracion.h"
#include "core/ErrorSistema.h"
#include "core/EstablecimientoReporte.h"
#include "core/FormatoTexto.h"
#include "core/Globales.h"
#include "core/Permisos.h"
#include "core/SeccionesReporte.h"
#include "core/ui/FormasSeccion.h"
#include "core/ui/RegistroFormas.h"
#include "platform/db/Recordset.h"
#include "platform/sys/Bitacora.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ErrorEnSistema.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/MarcoMDI.h"
#include "platform/ui/ServicioUI.h"

namespace zqv::catalogo {

namespace {

QPointer<frmMenu2> gMenu;

// The menu's and its captions' fore colour: red 128, green 0, blue 128.
constexpr long kColorEtiqueta = 8388736;
constexpr long kColorMarcoClaro = 255 + 192 * 256 + 255 * 65536;
constexpr long kColorMarcoOscuro = 192 + 0 * 256 + 192 * 65536;

// Design sizes, in twips.
constexpr int kAnchoMenu = 1875;
constexpr int kAltoMenu = 8130;
constexpr int kAnchoEncabezado = 1695;
constexpr int kAltoEncabezado = 495;
constexpr int kAnchoEtiqueta = 1575;
constexpr int kAltoEtiqueta = 495;
constexpr int kLadoImagen = 240;

// The Roman numerals of the headings line up through their leading blanks.
const char* const kTitulos[frmMenu2::kEncabezados] = {"Datos de Registro", "Sección   I",  "Sección  II",
                                                      "Sección III",       "Sección  IV",  "Sección   V",
                                                      "Sección  VI",       "Herramientas", ""};

struct Grupo {
  int primera;
  int ultima;
};
constexpr Grupo kGrupos[frmMenu2::kEncabezados] = {{0, 2},   {4, 9},   {10, 13}, {14, 16}, {17, 22},
                                                   {23, 29}, {31, 31}, {33, 35}, {38, 43}};

struct Entrada {
  int indice;
  const char* rotulo;
  int imagen;  // resource number, 0 for none
  const char* forma;
};

const Entrada kEntradas[] = {
    {0, "Datos\r\nde Registro", 121, "frm_reg1"},
    {1, "Dirección", 122, "frm_reg2"},
    {2, "Datos\r\nde operación", 125, "frm_reg3"},
    {4, "Sección 1.1", 126, "frmSec1_1"},
    {5, "Tabla resumen", 127, "frmTablaResumen"},
    {6, "Sección 1.2", 228, "frmSec1_2"},
    {7, "Sección 1.3", 229, "frmSec1_3"},
    {8, "Sección 1.4.1", 230, "frmsec1_4"},
    {9, "Sección 1.4.2", 231, "frmsec1_42"},
    {10, "Sección 2.1.1", 132, "frmSec2_11"},
    {11, "Sección 2.1.2", 233, "frmSec2_12"},
    {12, "Sección 2.2", 134, "frmSec2_2"},
    {13, "Sección 2.3", 135, "frmSec2_3temp"},
    {14, "Sección 3.1", 236, "frmSec3_1"},
    {15, "Sección 3.2.1", 237, "frmsec3_21"},
    {16, "Sección 3.2.2", 238, "frmSec3_22_temp"},
    {17, "       RESIDUOS:\r\n\r\nManejo especial y urbanos", 0, ""},
    {18, "Sección 4.1.1", 254, "frmResSolid5"},
    {19, "Sección 4.1.2", 255, "frmResSolid6"},
    {20, "Peligrosos", 0, ""},
    {21, "Sección 4.2.1", 240, "frmSec4_1A"},
    {22, "Sección 4.2.2", 241, "frmSec4_3"},
    {23, "Sección 5.1", 143, "frmSec5_1"},
    {24, "Sección 5.2", 144, "frmSec5_2"},
    {25, "Sección 5.3", 145, "frmSec5_3"},
    {26, "Sección 5.4.1", 146, "frmSec5_41"},
    {27, "Sección 5.4.2", 147, "frmSec5_42"},
    {28, "Sección 5.5", 148, "frmSec5_5"},
    {29, "Sección 5.6", 149, "frmSec5_6"},
    {31, "Sección 6.1", 256, "frmRuidVib1"},
    {33, "Observaciones\r\ny comentarios", 150, "frm_ObCo"},
    {34, "Impresión y\r\nrespaldo\r\nde la ZQV", 151, "fmeReporteOficioWord"},
    {35, "Acerca de", 362, "frmAcercaDe"},
};

const Entrada* Busca_Entrada(int indice) {
  for (const Entrada& e : kEntradas)
    if (e.indice == indice) return &e;
  return nullptr;
}

bool Es_Rotulo_Grupo(int i) { return i == 17 || i == 20; }

// The Section IV flag that decides whether an entry of that section applies; nullptr for the
// other entries.
const QString* Bandera_Seccion4(int i) {
  const core::Globales& g = core::G();
  switch (i) {
    case 18:
      return &g.gsSec411;
    case 19:
      return &g.gsSec412;
    case 21:
      return &g.gsSec421;
    case 22:
      return &g.gsSec422;
    default:
      return nullptr;
  }
}

// Whole number nearest to x, halves to the even one.
int Redondea(double x) { return int(std::nearbyint(x)); }

}  // namespace

frmMenu2::frmMenu2() : Forma(QStringLiteral("frmMenu2"), true) {
  SetCaption(QStringLiteral("Menú"));
  Crea_Controles();
}

frmMenu2::~frmMenu2() {
  if (core::Menu_Secciones() == this) core::Registra_Menu_Secciones(nullptr);
}

frmMenu2* frmMenu2::Actual() { return gMenu.data(); }

void frmMenu2::Crea_Controles() {
  Move(0, 0, kAnchoMenu, kAltoMenu);
  FmePrincipal = new ui::Frame(this, QStringLiteral("FmePrincipal"));
  imgPrincipal = new ui::Image(FmePrincipal, QStringLiteral("imgPrincipal"));
  QFont letra(QStringLiteral("Small Fonts"));
  letra.setPointSize(7);
  for (int i = 0; i < kEntradas; ++i) {
    auto* rotulo = new ui::Label(FmePrincipal, QStringLiteral("lblSeccion"), QStringLiteral("#"));
    rotulo->SetIndex(i);
    rotulo->setFont(letra);
    rotulo->SetWordWrap(true);
    // The caption starts right of the entry picture, which lies over the label's left part.
    rotulo->setContentsMargins(28, 0, 0, 0);
    rotulo->Move(100, 0, kAnchoEtiqueta, kAltoEtiqueta);
    auto* imagen = new ui::Image(FmePrincipal, QStringLiteral("imgSeccion"));
    imagen->SetIndex(i);
    imagen->Move(0, 0, kLadoImagen, kLadoImagen);
    // Pictures take neither clicks nor the hover frame: only the captions do.
    imagen->setAttribute(Qt::WA_TransparentForMouseEvents);
    lblSeccion_[i] = rotulo;
    imgSeccion_[i] = imagen;
    connect(rotulo, &ui::Label::Click, this, [this, i] { lblSeccion_Click(i); });
    connect(rotulo, &ui::Label::MouseMove, this,
            [this, i](int, int, float, float) { lblSeccion_MouseMove(i); });
  }
  for (int i = 0; i < kEncabezados; ++i) {
    auto* boton = new ui::CommandButton(FmePrincipal, QStringLiteral("cmdSeccion"));
    boton->SetIndex(i);
    boton->Move(20, 80 + i * kAltoEncabezado, kAnchoEncabezado, kAltoEncabezado);
    cmdSeccion_[i] = boton;
    connect(boton, &ui::CommandButton::Click, this, [this, i] { Mueve_Boton(i); });
    connect(boton, &ui::CommandButton::MouseMove, this, [this](int, int, float, float) { Oculta_Marco(); });
  }
  for (int i = 0; i < 4; ++i) {
    auto* linea = new ui::Line(FmePrincipal, QStringLiteral("Line%1").arg(i + 1));
    linea->SetBorderColor(i % 2 == 0 ? kColorMarcoClaro : kColorMarcoOscuro);
    linea->setVisible(false);
    lineas_[i] = linea;
  }
  imgPrincipal->lower();
  connect(imgPrincipal, &ui::Image::Click, this, &frmMenu2::imgPrincipal_Click);
  connect(imgPrincipal, &ui::Image::MouseMove, this, [this](int, int, float, float) { Oculta_Marco(); });
}

ui::Image* frmMenu2::imgSeccion(int i) { return i >= 0 && i < kEntradas ? imgSeccion_[i] : nullptr; }
ui::Label* frmMenu2::lblSeccion(int i) { return i >= 0 && i < kEntradas ? lblSeccion_[i] : nullptr; }

QString frmMenu2::Forma_De_Entrada(int indice) {
  const Entrada* e = Busca_Entrada(indice);
  return e ? QString::fromUtf8(e->forma) : QString();
}

void frmMenu2::Form_Load() {
  gMenu = this;
  core::Registra_Menu_Secciones(this);
  // A menu that could not load whole (the file held by another program, a disk full, a failing
  // read) would leave a capture without its clock, without a way back and with entries that open
  // tables of no report: the user is told what failed and is back in the catalogue, from where the
  // same capture starts whole once the file is free.
  try {
    Carga();
  } catch (const std::exception& e) {
    ui::Informa_Error_Sistema(e, QStringLiteral("frmMenu2 Form_Load"));
    // The catalogue is still unloading, from where it opened this menu: the way back waits for it.
    QTimer::singleShot(0, this, [menu = QPointer<frmMenu2>(this)] {
      // Only from this menu, still loaded: a menu unloaded meanwhile has been left already.
      if (menu && menu->Cargada() && gMenu == menu) frmReloj::Vuelve_Al_Catalogo();
    });
  }
}

void frmMenu2::Carga() {
  core::Globales& g = core::G();
  SetWidth(kAnchoMenu);
  QPalette paleta = palette();
  paleta.setColor(QPalette::WindowText, ui::ColorWindows(kColorEtiqueta));
  setPalette(paleta);
  Move(0, 0);
  titulo_.clear();
  FmePrincipal->Move(0, 0, Width(), Height());
  FmePrincipal->SetBorderStyle(0);
  FmePrincipal->SetEnabled(true);
  Configura_Opciones();
  cmdSeccion_[8]->setVisible(false);
  const bool ruido = core::Vista_Estatal() &&
                     core::Lee_Configuracion(QStringLiteral("[RUIDOYVIBRACIONES]"),
                                             QStringLiteral("MOSTRAR")) != QLatin1String("FALSE");
  cmdSeccion_[6]->setVisible(ruido);
  imgPrincipal->Move(0, 0, FmePrincipal->Width(), FmePrincipal->Height());
  imgPrincipal->SetStretch(true);
  Show();
  for (int i = 0; i < kEntradas; ++i) imgSeccion_[i]->SetToolTipText(QString::number(i));
  booReporte = core::Tiene_Licencia_Ambiental();
  if (booReporte) Mueve_Boton(0);
  Mueve_Boton(0);
  Move(0, 0);
  Asigna_Titulo_Marco();
  if (g.gsJurisdiccion == QLatin1String("E")) {
    const QString titulo =
        core::Lee_Configuracion(QStringLiteral("[MENU2]"), QStringLiteral("MDIZQVCAPTION"));
    if (!titulo.isEmpty()) titulo_ = titulo;
  }
  frmReloj::Muestra();
  if (!g.gsReporte[1].isEmpty()) {
    if (!Verifica_Nuevo_Periodo()) return;
    const QString nra = g.gsReporte[1].trimmed();
    if (!g.gsActividad.isEmpty()) {
      core::Carga_Actividad_Establecimiento(nra);
      g.gdbBase.Execute(QStringLiteral("UPDATE ESTABLE SET esta_ca = ? WHERE esta_nra = ? AND esta_anio = ?"),
                        {g.gsActividad.trimmed(), g.gsReporte[1], QString::number(g.gnAnioReporte)});
    }
    db::Recordset est = core::Abre_Establecimiento_Reporte(g.gdbBase, QStringLiteral("esta_nomc"),
                                                           g.gsReporte[1], QString::number(g.gnAnioReporte));
    const QString nombre = est.Eof() ? QString() : core::Texto_Campo(est.Fields(0).Value());
    est.Close();
    titulo_ += QStringLiteral("  [") + nombre + QStringLiteral("]  ");
    Asigna_Titulo_Marco();
  }
  Habilita_BotonOpcion(false, 0);
  core::Abre_Forma(QStringLiteral("frm_reg1"));
}

void frmMenu2::Asigna_Titulo_Marco() {
  if (ui::MarcoMDI* marco = ui::MarcoMDI::Actual()) marco->SetCaption(titulo_);
}

bool frmMenu2::Verifica_Nuevo_Periodo() {
  core::Globales& g = core::G();
  if (Existe_Reporte_Anio(g.gdbBase, g.gsReporte[1], g.gnAnioReporte)) return true;
  for (int i = 1; i <= 7; ++i) cmdSeccion_[i]->SetEnabled(false);
  const int respuesta = ui::MsgBox(QStringLiteral("El año seleccionado es un nuevo periodo de actividades a "
                                                  "reportar para este establecimiento\n\r¿Es correcto?"),
                                   ui::vbQuestion | ui::vbYesNo, QStringLiteral("ZQV Inexistente"));
  if (respuesta != ui::vbYes) {
    Deshabilita_Todo();
    return false;
  }
  try {
    Crea_Nuevo_Periodo();
  } catch (const db::ErrorArchivoBD&) {
    // A file held, full or failing: nothing was stored, and the load ends whole, back in the
    // catalogue, from where the new period starts again once the file is free.
    throw;
  } catch (const std::exception& e) {
    // Nothing of the new period was stored: the user is told so and leaves through the clock
    // window, as after declining, since the selected report does not belong to the chosen year.
    const QString descripcion = core::Descripcion_Error(e);
    sys::Escribe_Bitacora(QStringLiteral("Nuevo periodo\n") + descripcion);
    ui::MsgBox(QStringLiteral("No fue posible crear el nuevo periodo de actividades; no se guardó ninguno de "
                              "sus datos.") +
                   core::kSaltoLinea + core::kSaltoLinea + descripcion,
               ui::vbExclamation, QStringLiteral("ZQV Inexistente"));
    Deshabilita_Todo();
    return false;
  }
  return true;
}

void frmMenu2::Deshabilita_Todo() {
  for (int i = 0; i <= 7; ++i) cmdSeccion_[i]->SetEnabled(false);
  Habilita_BotonOpcion(false, 0);
  imgSeccion_[0]->SetEnabled(false);
  lblSeccion_[0]->SetEnabled(false);
  lblSeccion_[0]->SetBorderStyle(0);
}

// The menu is the only way to the report's windows: it goes with "Inicio" or the program's end,
// never by its close box or Ctrl+F4, which would leave the report open with no way into it.
void frmMenu2::Form_QueryUnload(int& Cancel, int UnloadMode) {
  if (UnloadMode == ui::vbFormControlMenu) Cancel = 1;
}

void frmMenu2::Form_Unload(int& Cancel) {
  Q_UNUSED(Cancel);
  if (gMenu == this) gMenu = nullptr;
  if (core::Menu_Secciones() == this) core::Registra_Menu_Secciones(nullptr);
}

void frmMenu2::Configura_Opciones() {
  const bool estatal = core::G().gsJurisdiccion == QLatin1String("E");
  for (int i = 0; i < kEncabezados; ++i) cmdSeccion_[i]->SetCaption(QString::fromUtf8(kTitulos[i]));
  for (int i = 0; i < kEntradas; ++i) {
    ui::Image* imagen = imgSeccion_[i];
    ui::Label* rotulo = lblSeccion_[i];
    imagen->SetWidth(kLadoImagen);
    imagen->SetHeight(kLadoImagen);
    imagen->SetStretch(true);
    if (const Entrada* e = Busca_Entrada(i)) {
      rotulo->SetCaption(QString::fromUtf8(e->rotulo));
      const int numero = (i == 35 && !estatal) ? 0 : e->imagen;
      if (numero) imagen->SetPicture(Imagen_Menu(numero));
    } else if (i >= 36) {
      rotulo->SetCaption(QString());
    }
    imagen->Move(rotulo->Left(), rotulo->Top());
    rotulo->SetForeColor(kColorEtiqueta);
    rotulo->SetBorderStyle(0);
    ui::DoEvents();
  }
}

void frmMenu2::Mueve_Boton(int iBoton) {
  if (iBoton < 0 || iBoton >= kEncabezados) return;
  const int H = cmdSeccion_[0]->Height();
  const int F = FmePrincipal->Height();
  cmdSeccion_[1]->SetEnabled(booReporte);
  cmdSeccion_[2]->SetEnabled(booReporte);
  int k = 0;
  for (int j = 0; j <= iBoton; ++j) {
    if (!cmdSeccion_[j]->Visible()) continue;
    cmdSeccion_[j]->Move(20, 80 + k * H);
    ++k;
  }
  k = 1;
  for (int m = kEncabezados - 1; m > iBoton; --m) {
    if (!cmdSeccion_[m]->Visible()) continue;
    cmdSeccion_[m]->Move(20, F - (k + 1) * H);
    ++k;
    cmdSeccion_[m]->SetEnabled(false);
  }
  const QString S = vsValidaBotones(core::G().gsReporte[0]);
  const int s = S.indexOf(QLatin1Char('s'));
  if (s >= 0) {
    if (S.mid(s) == QLatin1String("segreg")) cmdSeccion_[0]->SetEnabled(true);
    cmdSeccion_[7]->SetEnabled(true);
  } else {
    cmdSeccion_[7]->SetEnabled(false);
  }
  for (int d = 1; d <= 6; ++d)
    if (S.contains(QChar(u'0' + d))) cmdSeccion_[d]->SetEnabled(true);
  Muestra_Grupo(iBoton);
}

void frmMenu2::Muestra_Grupo(int p) {
  const Grupo g = kGrupos[p];
  for (int i = 0; i < kEntradas; ++i) {
    const bool dentro = i >= g.primera && i <= g.ultima;
    imgSeccion_[i]->SetVisible(dentro);
    lblSeccion_[i]->SetVisible(dentro);
    if (dentro) {
      imgSeccion_[i]->SetEnabled(true);
      lblSeccion_[i]->SetEnabled(true);
    }
  }
  Distribuye_Opciones(p, g.primera, g.ultima);
}

void frmMenu2::Distribuye_Opciones(int p, int primera, int ultima) {
  const int L = lblSeccion_[0]->Height();
  const int F = FmePrincipal->Height();
  const int baseP = cmdSeccion_[p]->Top() + cmdSeccion_[p]->Height();
  int S = -1;
  for (int q = p + 1; q < kEncabezados - 1; ++q) {
    if (cmdSeccion_[q]->Visible()) {
      S = std::abs(Redondea(cmdSeccion_[q]->Top() - baseP));
      break;
    }
  }
  if (S < 0) S = std::abs(Redondea(baseP - (F - L)));
  const int c = ultima - primera + 1;
  const int d = std::abs(Redondea(double(S - c * L) / (c + 1)));
  for (int j = 0; j < c; ++j) {
    const int i = primera + j;
    int delta = 0;
    if (i == 18)
      delta = 200;
    else if (i == 19)
      delta = 100;
    else if (i == 20)
      delta = 80;
    else if (i == 21 || i == 22)
      delta = -10;
    ui::Label* rotulo = lblSeccion_[i];
    ui::Image* imagen = imgSeccion_[i];
    rotulo->SetLeft(100);
    rotulo->SetTop(baseP + d * (j + 1) + j * (L + delta));
    rotulo->SetVisible(true);
    rotulo->SetEnabled(true);
    imagen->SetEnabled(true);
    imagen->SetLeft(rotulo->Left() + imagen->Width() / 2);
    imagen->SetTop(rotulo->Top() + imagen->Height() / 2);
    if (const QString* bandera = Bandera_Seccion4(i)) {
      const bool aplica = !bandera->isEmpty();
      rotulo->SetEnabled(aplica);
      imagen->SetEnabled(aplica);
      rotulo->SetVisible(true);
      imagen->SetVisible(true);
    }
  }
}

void frmMenu2::Habilita_BotonOpcion(bool bHabilitar, int iExcepto) {
  for (int i = 0; i < kEntradas; ++i) {
    if (i == iExcepto) {
      imgSeccion_[i]->SetEnabled(!bHabilitar);
      lblSeccion_[i]->SetEnabled(!bHabilitar);
      lblSeccion_[i]->SetBorderStyle(1);
    } else if (!Es_Rotulo_Grupo(i)) {
      imgSeccion_[i]->SetEnabled(bHabilitar);
      lblSeccion_[i]->SetEnabled(bHabilitar);
      lblSeccion_[i]->SetBorderStyle(0);
    }
  }
  if (iExcepto < 0) SetTag(QString());
}

QString frmMenu2::vsValidaBotones(const QString& pstrCveCttRaced) {
  return core::Secciones_Del_Reporte(pstrCveCttRaced);
}

bool frmMenu2::vsVerificaControlWservices(const QString& pstrClaveNra, const QString& pstrCveSist,
                                          const QString& pstrAnio) {
  auto rs = core::G().gdbBase.OpenRecordset(
      QStringLiteral("SELECT ctrw_verificado FROM CONTROLWSERV WHERE ctcd_clve_sis = ? AND ctrw_nra = ? AND "
                     "ctrw_anio = ?"),
      {pstrCveSist.trimmed(), pstrClaveNra.trimmed(), pstrAnio.trimmed()}, db::dbOpenSnapshot);
  bool verificado = false;
  for (; !rs.Eof() && !verificado; rs.MoveNext())
    verificado = rs[QStringLiteral("ctrw_verificado")].toString().trimmed() == QLatin1String("S");
  rs.Close();
  return verificado;
}

void frmMenu2::Oculta_Marco() {
  for (ui::Line* l : lineas_) l->setVisible(false);
}

void frmMenu2::lblSeccion_MouseMove(int Index) {
  ui::Label* r = lblSeccion_[Index];
  if (!r->Enabled() || r->BorderStyle() == 1 || Es_Rotulo_Grupo(Index)) return;
  const int X = r->Left(), Y = r->Top(), W = r->Width(), h = r->Height();
  lineas_[0]->SetPuntos(X, Y, X + W, Y);
  lineas_[1]->SetPuntos(X, Y + h + 10, X + W, Y + h + 10);
  lineas_[2]->SetPuntos(X, Y, X, Y + h + 10);
  lineas_[3]->SetPuntos(X + W, Y, X + W, Y + h + 10);
  for (ui::Line* l : lineas_) {
    l->setVisible(true);
    l->raise();
  }
}

bool frmMenu2::Entrada_Abierta(int Index) const {
  const QString nombre = Forma_De_Entrada(Index);
  if (nombre.isEmpty()) return false;
  const ui::Forma* forma = ui::Forms::Busca(nombre);
  return forma && forma->Cargada();
}

void frmMenu2::Despliega_Grupo_De(int Index) {
  if (lblSeccion_[Index]->Visible()) return;
  for (int p = 0; p < kEncabezados; ++p)
    if (Index >= kGrupos[p].primera && Index <= kGrupos[p].ultima) {
      if (cmdSeccion_[p]->Visible() && cmdSeccion_[p]->Enabled()) Mueve_Boton(p);
      return;
    }
}

void frmMenu2::lblSeccion_Click(int Index) {
  if (Index < 0 || Index >= kEntradas) return;
  // The marked entry is the one whose window is open, and a click on it does nothing. A mark that
  // holds no window (an opening that opened nothing or failed) must not lock the entry for good.
  if (lblSeccion_[Index]->BorderStyle() == 1 && Entrada_Abierta(Index)) return;
  Oculta_Marco();
  strSw.clear();
  imgPrincipal_Click();
  if (strSw == QLatin1String("S")) {
    strSw.clear();
    return;
  }
  if (Es_Rotulo_Grupo(Index)) return;
  // The registration pages move to the next or previous page through here while the user may have
  // folded their group away for another heading's: the group is unfolded, as its heading's click
  // would, so that the page opens instead of the move closing one page and opening none.
  Despliega_Grupo_De(Index);
  Habilita_BotonOpcion(false, Index);
  try {
    Abre_Seccion(Index);
  } catch (...) {
    if (!Entrada_Abierta(Index)) core::Habilita_Secciones_Menu(true, -1);
    throw;
  }
  // Nothing stayed open (a modal box already closed, a window not part of this program): the
  // other entries are not left disabled behind a window that is not there.
  if (!Entrada_Abierta(Index)) core::Habilita_Secciones_Menu(true, -1);
  SetTag(QStringLiteral("X"));
}

void frmMenu2::imgPrincipal_Click() {
  if (Tag().isEmpty()) return;
  static const QStringList kPropias = {QStringLiteral("frmsec4_2pop6"), QStringLiteral("frmreloj"),
                                       QStringLiteral("frmfondo"), QStringLiteral("mdizqv"),
                                       QStringLiteral("frmmenu2")};
  for (const QPointer<ui::Forma> forma : ui::Forms::Todas())
    if (forma && forma->Cargada() &&
        forma->Name().compare(QLatin1String("frmLista1"), Qt::CaseInsensitive) == 0)
      forma->Unload();
  ui::Forma* forma = core::Ventana_Que_Impide_Salir(kPropias);
  if (!forma) return;
  ui::MsgBox(QStringLiteral("Cierre la ventana activa '") + forma->Caption() + QStringLiteral("'.") +
                 core::kSaltoLinea + QStringLiteral("Entonces podrá accesar a las otras secciones."),
             ui::vbOKOnly | ui::vbInformation, QStringLiteral("Cerrar ventana activa"));
  strSw = QStringLiteral("S");
}

void frmMenu2::Abre_Seccion(int Index) {
  ui::Image* imagen = imgSeccion_[Index];
  ui::Label* rotulo = lblSeccion_[Index];
  if (!(imagen->Enabled() && rotulo->Enabled() && imagen->Visible() && rotulo->Visible())) return;
  const QString nombre = Forma_De_Entrada(Index);
  if (nombre.isEmpty()) return;
  if (Index == 35) {
    auto* acerca = new frmAcercaDe();
    acerca->SetLiberarAlDescargar(true);
    acerca->ShowModal();
    if (acerca->Cargada()) acerca->Unload();
    return;
  }
  if (ui::Forma* cargada = ui::Forms::Busca(nombre)) {
    if (Index == 34)
      if (ui::MarcoMDI* marco = ui::MarcoMDI::Actual()) marco->Hide();
    cargada->Show();
    return;
  }
  // A form not built into this program opens nothing; the main frame is hidden only for a
  // delivery form that will show it again.
  if (!core::Hay_Forma_Registrada(nombre)) return;
  if (Index == 34)
    if (ui::MarcoMDI* marco = ui::MarcoMDI::Actual()) marco->Hide();
  core::Abre_Forma(nombre);
}

void Registra_Formas_Menu() {
  core::Registra_Forma(QStringLiteral("frmMenu2"), [] {
    frmMenu2* menu = frmMenu2::Actual();
    if (!menu) {
      menu = new frmMenu2();
      menu->SetLiberarAlDescargar(true);
    }
    return static_cast<ui::Forma*>(menu);
  });
  core::Registra_Forma(QStringLiteral("frmReloj"),
                       [] { return static_cast<ui::Forma*>(frmReloj::Muestra()); });
}

}  // namespace zqv::catalogo
