#include "catalogue/frmPrincipal.h"

#include <QApplication>
#include <QDate>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>

#include "catalogue/AspectoEstatal.h"
#include "catalogue/EliminaReporte.h"
#include "catalogue/ImagenesCatalogo.h"
#include "catalogue/ListaReportes.h"
#include "catalogue/ReparacionesBase.h"
#include "catalogue/TextosCriterios.h"
#include "core/Busquedas.h"
#include "core/Configuracion.h"
#include "core/ErrorSistema.h"
#include "core/FormatoTexto.h"
#include "core/Globales.h"
#include "core/ui/FiltroTeclas.h"
#include "core/ui/Inicio.h"
#include "core/ui/RecursosImagen.h"
#include "core/ui/RegistroFormas.h"
#include "core/ui/Ventanas.h"
#include "core/ui/mdiZQV.h"
#include "platform/sys/CarpetaAplicacion.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ErrorEnSistema.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/MarcoMDI.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Timer.h"
#include "platform/ui/Unidades.h"

namespace zqv::catalogo {

using core::G;
using zqv::ui::MsgBox;

const QString frmPrincipal::kPortalPorDefecto =
    QStringLiteral("https://kambirot.example/vormelia/tramite-anual");

namespace {

const QString kNombreForma = QStringLiteral("frmPrincipal");
const QString kSeccionAdministrador = QStringLiteral("[ADMINISTRADOR]");

// The oldest year the year box offers.
constexpr int kPrimerAnio = 2004;
// Image buttons stand one below the other at the window's left edge.
constexpr int kIzquierdaBotones = 120;
constexpr int kArribaBotones = 1560;
constexpr int kSeparacionBotones = 840;
constexpr int kAnchoBoton = 1815;
constexpr int kAltoBoton = 555;
// How often a list the held file kept from loading looks whether the file is free again (ms).
constexpr int kIntervaloReintento = 1000;
// Extra room a list column gets beyond its heading.
constexpr int kMargenColumna = 160;

const char* const kAyudasBotones[] = {
    "Iniciar la captura de la ZQV seleccionada",
    "Inicar la captura de una nueva ZQV",
    "Recuperar respaldo de la ZQV",
    "Recuperar respaldo de versiones anteriores",
    "Eliminar ZQV de la base de datos",
    "Salir del Software de la ZQV",
};

// Detail box fed by each list column (box, column), in the order the selection writes them.
constexpr std::pair<int, int> kCajasGenerales[] = {{2, kColNombre},
                                                   {3, kColNra},
                                                   {4, kColLicenciaAmbiental},
                                                   {5, kColLicenciaFuncionamiento},
                                                   {6, kColActividad},
                                                   {7, kColTecnico},
                                                   {8, kColEstado},
                                                   {9, kColMunicipio},
                                                   {10, kColCalle},
                                                   {11, kColNumeroExterior},
                                                   {12, kColNumeroInterior},
                                                   {1, kColAnio}};

int Anio_Actual() { return QDate::currentDate().year(); }

// A year held as text (a list cell, the year box) as the whole number the report state keeps.
short Anio_De_Texto(const QString& texto) { return core::Entero_Corto(core::Recorta_Blancos(texto)); }

}  // namespace

template <class F>
bool frmPrincipal::Atiende(F&& trabajo) {
  return zqv::ui::Atiende_Error_Sistema(Name(), std::forward<F>(trabajo));
}

frmPrincipal::frmPrincipal() : Forma(kNombreForma) {
  Crea_Controles();
  reintento_.setInterval(kIntervaloReintento);
  connect(&reintento_, &QTimer::timeout, this, &frmPrincipal::Reintenta_Lectura);
}

frmPrincipal::~frmPrincipal() = default;

frmPrincipal* frmPrincipal::Actual() {
  return qobject_cast<frmPrincipal*>(zqv::ui::Forms::Busca(kNombreForma));
}

void frmPrincipal::Crea_Controles() {
  using namespace zqv::ui;
  SetCaption(QStringLiteral("ZQVE"));
  setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(TwipsAPixeles(15840), TwipsAPixeles(10080));
  setMouseTracking(true);

  // The command buttons hold the focus and the commands; they sit beyond the visible area and
  // the image buttons stand for them.
  for (int i = 0; i < 6; ++i) {
    auto* boton = new CommandButton(this, QStringLiteral("cmdComando"));
    boton->SetIndex(i);
    boton->Move(-3000 + 240 * i, 120, 200, 200);
    cmdComando_[i] = boton;
    connect(boton, &CommandButton::Click, this, [this, i] { cmdComando_Click(i); });
    connect(boton, &CommandButton::GotFocus, this, [this, i] { cmdComando_GotFocus(i); });
  }
  for (int i = 1; i < 6; ++i) setTabOrder(cmdComando_[i - 1], cmdComando_[i]);

  Image1 = new Image(this, QStringLiteral("Image1"));
  Image1->Move(240, 240, 960, 960);
  lblZQV = new Label(this, QStringLiteral("lblZQV"), QStringLiteral("Vormelia"));
  lblZQV->Move(1440, 360, 10200, 720);
  QFont titulo = lblZQV->font();
  titulo.setPointSize(20);
  titulo.setBold(true);
  lblZQV->setFont(titulo);
  imgLogo = new Image(this, QStringLiteral("imgLogo"));
  imgLogo->Move(12480, 120, 3120, 1200);
  imgLogo2 = new Image(this, QStringLiteral("imgLogo2"));
  imgLogo2->Move(12480, 120, 3120, 1200);

  for (int i = 0; i < 2; ++i) {
    auto* opcion = new OptionButton(this, QStringLiteral("optJurisdic"),
                                    i == 0 ? QStringLiteral("&Federal") : QStringLiteral("&Estatal"));
    opcion->SetIndex(i);
    opcion->Move(1440 + 2400 * i, 1080, 1400, 300);
    opcion->SetToolTipText(
        QStringLiteral("Haga click para seleccionar el tipo de reporte que desea capturar"));
    optJurisdic_[i] = opcion;
    connect(opcion, &OptionButton::Click, this, [this, i] { optJurisdic_Click(i); });
    auto* imagen = new Image(this, QStringLiteral("imgJurisdic"));
    imagen->SetIndex(i);
    imagen->Move(2880 + 2400 * i, 1020, 400, 400);
    imgJurisdic_[i] = imagen;
    connect(imagen, &Image::Click, this, [this, i] { imgJurisdic_Click(i); });
  }

  int posicion = 0;
  for (int i = 0; i < 6; ++i) {
    auto* imagen = new Image(this, QStringLiteral("imgBoton"));
    imagen->SetIndex(i);
    imagen->setCursor(Qt::PointingHandCursor);
    // The command's words are pixels of its face: its name says them to whatever reads the window.
    imagen->setAccessibleName(Texto_Comando(i));
    if (i == 3) {
      imagen->Move(kIzquierdaBotones, kArribaBotones, kAnchoBoton, kAltoBoton);
      imagen->SetVisible(false);
    } else {
      imagen->Move(kIzquierdaBotones, kArribaBotones + kSeparacionBotones * posicion++, kAnchoBoton,
                   kAltoBoton);
    }
    imgBoton_[i] = imagen;
    connect(imagen, &Image::MouseDown, this, [this, i](int, int, float, float) { imgBoton_MouseDown(i); });
    connect(imagen, &Image::MouseMove, this, [this, i](int, int, float, float) { imgBoton_MouseMove(i); });
    connect(imagen, &Image::Click, this, [this, i] { imgBoton_Click(i); });
  }
  cmdComando_[3]->SetVisible(false);
  cmdComando_[3]->SetEnabled(false);

  shpMarcoGrid = new Shape(this, QStringLiteral("shpMarcoGrid"));
  shpMarcoGrid->Move(2100, 1500, 13500, 3780);
  mshGrid = new FlexGrid(this);
  mshGrid->setObjectName(QStringLiteral("mshGrid"));
  mshGrid->Move(2160, 1560, 13380, 3660);
  mshGrid->SetSelectionMode(1);
  mshGrid->SetFocusRect(0);
  connect(mshGrid, &FlexGrid::Click, this, &frmPrincipal::mshGrid_Click);
  connect(mshGrid, &FlexGrid::KeyPress, this, &frmPrincipal::mshGrid_KeyPress);

  lblAnio =
      new Label(this, QStringLiteral("lblAnio"), QStringLiteral("Seleccione nuevo periodo de actividades: "));
  lblAnio->Move(2160, 5460, 3840, 300);
  CboAnioCaptura = new ComboBox(this, QStringLiteral("CboAnioCaptura"));
  CboAnioCaptura->Move(6000, 5400, 1320, 315);
  connect(CboAnioCaptura, &ComboBox::Click, this, &frmPrincipal::CboAnioCaptura_Click);
  // A year is four figures: anything else typed or pasted there is refused where it is typed,
  // not only once "Nueva ZQV" reads the box.
  CboAnioCaptura->SetMaxLength(4);
  connect(CboAnioCaptura, &ComboBox::KeyPress, this, &frmPrincipal::CboAnioCaptura_KeyPress);

  frmDatos = new Frame(this, QStringLiteral("frmDatos"), QStringLiteral("Datos Generales "));
  frmDatos->Move(2160, 5880, 8640, 3660);
  frmDomicilio = new Frame(this, QStringLiteral("frmDomicilio"), QStringLiteral("Domicilio "));
  frmDomicilio->Move(10920, 5880, 4680, 2460);
  // Boxes 2 to 7, 13 and 14 sit in the general data frame, 8 to 12 in the address frame.
  const auto contenedor = [this](int i) -> QWidget* {
    if ((i >= 2 && i <= 7) || i == 13 || i == 14) return frmDatos;
    if (i >= 8 && i <= 12) return frmDomicilio;
    return this;
  };
  for (int i = 0; i < 17; ++i) {
    auto* caja = new TextBox(contenedor(i), QStringLiteral("txtDatos"));
    caja->SetIndex(i);
    caja->SetLocked(true);
    txtDatos_[i] = caja;
    auto* titulo = new Label(contenedor(i), QStringLiteral("lblTitulos"));
    titulo->SetIndex(i);
    titulo->SetWordWrap(true);
    lblTitulos_[i] = titulo;
  }
  txtDatos_[1]->Move(7440, 5400, 900, 315);
  lblTitulos_[1]->SetVisible(false);
  for (int i : {0, 15, 16}) {
    txtDatos_[i]->SetVisible(false);
    lblTitulos_[i]->SetVisible(false);
  }

  const std::pair<int, const char*> generales[] = {
      {2, "Nombre del establecimiento"},
      {3, "Número de Registro Ambiental"},
      {13, "Número de Registro Ambiental Estatal"},
      {4, "Licencia Ambiental Única"},
      {5, "Licencia de Funcionamiento"},
      {14, "Licencia de Funcionamiento"},
      {6, "Principal actividad productiva del establecimiento"},
      {7, "Nombre del responsable ténico"},
  };
  int fila = 0;
  for (const auto& [i, texto] : generales) {
    lblTitulos_[i]->SetCaption(QString::fromUtf8(texto));
    lblTitulos_[i]->Move(120, 300 + 405 * fila, 4920, 360);
    txtDatos_[i]->Move(5100, 300 + 405 * fila, 3420, 315);
    ++fila;
  }

  const std::pair<int, const char*> domicilio[] = {
      {8, "Estado"}, {9, "Municipio"}, {10, "Calle"}, {11, "No. Exterior"}, {12, "No. Interior"},
  };
  fila = 0;
  for (const auto& [i, texto] : domicilio) {
    lblTitulos_[i]->SetCaption(QString::fromUtf8(texto));
    lblTitulos_[i]->Move(120, 300 + 405 * fila, 1560, 300);
    txtDatos_[i]->Move(1740, 300 + 405 * fila, 2820, 315);
    ++fila;
  }

  Label3 = new Label(this, QStringLiteral("Label3"), QStringLiteral("Portal KAMBIROT"));
  Label3->Move(10920, 8700, 2400, 300);
  Label3->setCursor(Qt::PointingHandCursor);
  QFont enlace = Label3->font();
  enlace.setUnderline(true);
  Label3->setFont(enlace);
  Label3->SetForeColor(zqv::ui::RGB(0, 0, 192));
  connect(Label3, &Label::Click, this, &frmPrincipal::Label3_Click);

  Timer1 = new Timer(this, QStringLiteral("Timer1"));
  Timer1->SetInterval(10);
  Timer1->SetEnabled(false);
  Timer2_ = new Timer(this, QStringLiteral("Timer2"));
  Timer2_->SetInterval(10);
  Timer2_->SetEnabled(false);
  Timer3_ = new Timer(this, QStringLiteral("Timer3"));
  Timer3_->SetInterval(10);
  Timer3_->SetEnabled(false);
  connect(Timer1, &Timer::Tick, this, &frmPrincipal::Timer1_Timer);
  connect(Timer2_, &Timer::Tick, this, &frmPrincipal::Timer2_Timer);
  connect(Timer3_, &Timer::Tick, this, &frmPrincipal::Timer3_Timer);
}

// ---------------------------------------------------------------------------------------------
// Life cycle

void frmPrincipal::Form_Load() {
  // The load and the list fill let pending events run: a selection, a command or a close
  // meanwhile would move or close the report recordset under them.
  zqv::ui::FormaOcupada ocupada(*this);
  zqv::ui::GuardaReentrada cargando(cargando_);
  // A failing repair or read stops the load where it failed; the window stays, so the user is
  // told and can still leave the program.
  Atiende([this] { Carga_Forma(); });
}

void frmPrincipal::Carga_Forma() {
  core::Globales& g = G();
  booAbreReporte = false;
  Limpia_Datos_Reporte();

  SetIcon(core::Icono_Recurso(1));
  Image1->SetPicture(Bitmap_Catalogo(200));

  Configura_Edicion_Estatal();

  for (int i = 0; i < 6; ++i) {
    imgBoton_[i]->SetStretch(false);
    imgBoton_[i]->SetWidth(kAnchoBoton);
    imgBoton_[i]->SetHeight(kAltoBoton);
    imgBoton_[i]->SetToolTipText(QString::fromUtf8(kAyudasBotones[i]));
  }
  g.gsSeleccion[2].clear();

  if (core::Hay_Cfrg_En_Aplicacion() &&
      core::Lee_Configuracion(kSeccionAdministrador, QStringLiteral("MOSTRARCHECKLIST")) ==
          QLatin1String("TRUE"))
    mshGrid->SetTag(QStringLiteral("TRUE"));

  Timer1->SetEnabled(true);
  transP = 0;
  pasoTransparencia_ = core::kPasoTransparencia;
  core::Transparencia_Ventana(this, transP);
  if (const QScreen* pantalla = QGuiApplication::primaryScreen())
    move(pantalla->availableGeometry().center() - rect().center());
  Show();

  // The commands and the years stand before the file is read: a file held by another program
  // stops the reading, never the way to try again or to leave.
  for (int i = 0; i < 6; ++i) Muestra_Imagen_Boton(i, false);
  Habilita_Comandos_Reporte(true);
  Llena_Anios();
  CboAnioCaptura->SetText(QString::number(g.gnAnioReporte != 0 ? int(g.gnAnioReporte) : Anio_Actual()));
  listaPendiente_ = true;
  basePendiente_ = true;
  try {
    Lee_Base();
  } catch (const std::exception& e) {
    Enfoca_Primer_Comando();
    // Read again once the file is free, and in any case at the user's next command.
    if (zqv::db::FallaDe(e) != zqv::db::FallaArchivo::Ninguna) reintento_.start();
    throw;
  } catch (...) {
    Enfoca_Primer_Comando();
    throw;
  }
  Enfoca_Primer_Comando();
}

void frmPrincipal::Lee_Base() {
  core::Globales& g = G();
  Lee_Lista();
  zqv::ui::FormaOcupada ocupada(*this);
  Repara_Base_Tras_Anio(g.gdbBase);
  Actualiza_Textos_Criterios(g.gdbBase);
  Repara_Base_Tras_Textos(g.gdbBase);
  basePendiente_ = false;
  reintento_.stop();
}

void frmPrincipal::Lee_Lista() {
  core::Globales& g = G();
  zqv::ui::FormaOcupada ocupada(*this);
  Repara_Base_Antes_De_Lista(g.gdbBase);
  if (!listaPendiente_) return;
  Cierra_Reportes();
  rsReportes = Abre_Lista_Reportes(g.gdbBase);
  if (Hay_Reportes()) {
    rsReportes->MoveFirst();
    Llena_Grid();
    Habilita_Comandos_Reporte(true);
    mshGrid->SetRow(1);
    Muestra_Datos_Reporte();
  } else {
    Habilita_Comandos_Reporte(false);
    Llena_Anios();
  }
  CboAnioCaptura->SetText(QString::number(g.gnAnioReporte != 0 ? int(g.gnAnioReporte) : Anio_Actual()));
  listaPendiente_ = false;
}

void frmPrincipal::Enfoca_Primer_Comando() {
  for (zqv::ui::CommandButton* boton : cmdComando_) {
    if (boton->Enabled() && boton->isVisibleTo(this)) {
      boton->SetFocus();
      imgBoton_MouseMove(boton->Index());
      break;
    }
  }
}

void frmPrincipal::Reintenta_Lectura() {
  if (!basePendiente_ && !listaPendiente_) {
    reintento_.stop();
    return;
  }
  // Never under a message, a command that runs or the restore window, nor while the window goes:
  // only once the file is free, since the reading would otherwise wait for it with the window still.
  if (Ignora_Usuario() || !isVisible() || QApplication::activeModalWidget() || !G().gdbBase.Escritura_Libre())
    return;
  try {
    Lee_Base();
  } catch (const std::exception& e) {
    // Taken again meanwhile: the next look tries again. Any other failure is told once.
    if (zqv::db::FallaDe(e) != zqv::db::FallaArchivo::Ninguna) return;
    reintento_.stop();
    zqv::ui::Informa_Error_Sistema(e, Name() + QStringLiteral(" Reintenta_Lectura"));
  }
}

bool frmPrincipal::Lista_Leida() {
  if (!listaPendiente_) return true;
  // The rest of the load is left to the look for a free file: the command needs the list alone.
  Atiende([this] { Lee_Lista(); });
  return !listaPendiente_;
}

bool frmPrincipal::Ignora_Usuario() const {
  return Ocupada() || saliendo_ || Timer2_->Enabled() || Timer3_->Enabled();
}

void frmPrincipal::Empieza_Salida(bool abreReporte) {
  // The window only fades out and unloads from here on: its list and commands are no longer the
  // user's, so that nothing raises a message over a window about to go.
  booAbreReporte = abreReporte;
  saliendo_ = true;
  reintento_.stop();
  mshGrid->setEnabled(false);
  CboAnioCaptura->SetEnabled(false);
  Timer1->SetEnabled(false);
  Timer2_->SetEnabled(true);
}

void frmPrincipal::Form_Unload(int& Cancel) {
  reintento_.stop();
  Timer1->SetEnabled(false);
  Timer2_->SetEnabled(false);
  Timer3_->SetEnabled(false);
  core::Globales& g = G();
  if (booAbreReporte) {
    // Every step is attempted: the report is handed over even when one of them fails.
    try {
      const QString nra = txtDatos_[3]->Text();
      if (!core::Recorta_Blancos(nra).isEmpty()) g.gsReporte[1] = nra;
    } catch (...) {
    }
    try {
      zqv::ui::MarcoMDI* marco = zqv::ui::MarcoMDI::Actual();
      if (!marco) {
        auto* nuevo = new core::mdiZQV();
        nuevo->SetLiberarAlDescargar(true);
        marco = nuevo;
      }
      marco->Show();
    } catch (const std::exception& e) {
      core::Escribe_Bitacora(core::Descripcion_Error(e));
    }
    try {
      Cierra_Reportes();
    } catch (...) {
    }
    try {
      if (zqv::ui::Forma* menu = core::Abre_Forma(QStringLiteral("frmMenu2"))) menu->SetFocus();
    } catch (const std::exception& e) {
      core::Escribe_Bitacora(core::Descripcion_Error(e));
    }
  } else if (!Cierra_Aplicacion()) {
    // Another window kept its unsaved edits: the catalogue stays, shown again after its fade.
    Cancel = 1;
    transP = 255;
    core::Transparencia_Ventana(this, transP);
    saliendo_ = false;
    mshGrid->setEnabled(true);
    CboAnioCaptura->SetEnabled(true);
    if (basePendiente_ || listaPendiente_) reintento_.start();
  }
}

bool frmPrincipal::Cierra_Aplicacion() {
  // The exit unloads this window too, which comes back here; the program ends once.
  if (cerrando_) return true;
  zqv::ui::GuardaReentrada guarda(cerrando_);
  if (!core::Descarga_Formas()) return false;
  try {
    Cierra_Reportes();
  } catch (...) {
  }
  try {
    core::Termina_Aplicacion();
  } catch (...) {
    // The database would not close cleanly: the program ends all the same.
    G().gwsEspacio = nullptr;
    zqv::ui::ServicioUI::Actual().Termina(0);
  }
  return true;
}

void frmPrincipal::Cierra_Reportes() {
  if (!rsReportes) return;
  std::optional<zqv::db::Recordset> rs;
  rs.swap(rsReportes);
  rs->Close();
}

bool frmPrincipal::Hay_Reportes() const { return rsReportes && rsReportes->RecordCount() > 0; }

// ---------------------------------------------------------------------------------------------
// Fades

void frmPrincipal::Timer1_Timer() {
  // The load lets events run while it repairs and fills the list; the window stays transparent
  // until it has finished.
  if (cargando_) return;
  if (transP < 255) {
    transP = core::Sube_Transparencia(transP, pasoTransparencia_);
    core::Transparencia_Ventana(this, transP);
    zqv::ui::DoEvents();
  } else {
    Timer1->SetEnabled(false);
  }
}

void frmPrincipal::Timer2_Timer() {
  if (transP > 0) {
    transP = core::Baja_Transparencia(transP, pasoTransparencia_);
    core::Transparencia_Ventana(this, transP);
  } else {
    // A message still open over the program waits for its answer with the code that raised it
    // beneath: the window goes once it is answered.
    if (QApplication::activeModalWidget()) return;
    Timer2_->SetEnabled(false);
    Unload();
  }
}

void frmPrincipal::Timer3_Timer() {
  if (transP > 0) {
    transP = core::Baja_Transparencia(transP, pasoTransparencia_);
    core::Transparencia_Ventana(this, transP);
    return;
  }
  Timer3_->SetEnabled(false);
  bool mostrada = false;
  Atiende([this, &mostrada] {
    if (core::Abre_Forma(QStringLiteral("frmRecuperaRespaldo"))) {
      Hide();
      mostrada = true;
    }
  });
  // Without a restore window on screen (none registered, or its load failed), hiding the
  // catalogue or leaving it transparent would leave the user no window at all: it fades back in.
  if (!mostrada) Timer1->SetEnabled(true);
}

// ---------------------------------------------------------------------------------------------
// The list

void frmPrincipal::Limpia_Datos_Reporte() {
  mshGrid->Clear();
  mshGrid->ClearStructure();
  for (zqv::ui::TextBox* caja : txtDatos_) caja->SetText(QString());
}

void frmPrincipal::Llena_Grid() {
  // The load and the list fill let pending events run: a selection, a command or a close
  // meanwhile would move or close the report recordset under them.
  zqv::ui::FormaOcupada ocupada(*this);
  core::Globales& g = G();
  const int columnas = g.gbEdicionEstatal ? kColumnasEstatal : kColumnasFederal;
  const QStringList encabezados = Encabezados_Lista(columnas);
  // A copy shares the open list: whatever the events let run meanwhile, this one stays valid.
  zqv::db::Recordset rs = *rsReportes;
  const int registros = rs.RecordCount();
  const QPixmap criterio = Bitmap_Catalogo(354);

  mshGrid->Clear();
  mshGrid->ClearStructure();
  mshGrid->SetFixedCols(0);
  mshGrid->SetCols(columnas);
  // The rows are known from the start, so the grid is sized once instead of row by row.
  mshGrid->SetRows(std::max(2, registros + 1));
  mshGrid->SetFixedRows(1);
  for (int c = 0; c < columnas; ++c) mshGrid->SetTextMatrix(0, c, encabezados.at(c));

  // Painting waits for the end of the fill: a long list then costs one layout, not one per row.
  mshGrid->SetRedraw(false);
  const auto texto = [&rs](const char* campo) { return core::Texto_Campo(rs[QString::fromLatin1(campo)]); };
  if (registros > 0) rs.MoveFirst();
  int fila = 0;
  while (!rs.Eof()) {
    ++fila;
    const QString nra = texto("esta_nra");
    mshGrid->SetTextMatrix(fila, kColNra, nra);
    mshGrid->SetRow(fila);
    mshGrid->SetCol(kColCriterio);
    mshGrid->SetCellPicture(criterio);
    mshGrid->SetTextMatrix(fila, kColNombre, texto("esta_nomc"));
    mshGrid->SetTextMatrix(fila, kColActividad, texto("esta_apri"));
    if (g.gbEdicionEstatal) mshGrid->SetTextMatrix(fila, kColNraEstatal, texto("esta_nra_esta"));
    const QString anio = texto("ctcd_anio");
    if (const auto domicilio = Busca_Domicilio_Reporte(g.gdbBase, nra, anio)) {
      mshGrid->SetTextMatrix(fila, kColCalle, domicilio->calle);
      mshGrid->SetTextMatrix(fila, kColNumeroExterior, domicilio->numeroExterior);
      mshGrid->SetTextMatrix(fila, kColNumeroInterior, domicilio->numeroInterior);
      mshGrid->SetTextMatrix(fila, kColEstado, domicilio->estado);
      mshGrid->SetTextMatrix(fila, kColMunicipio, domicilio->municipio);
    }
    mshGrid->SetTextMatrix(fila, kColAnio, anio);
    mshGrid->SetTextMatrix(fila, kColLicenciaAmbiental, texto("ctcd_lf_esta"));
    mshGrid->SetTextMatrix(fila, kColLicenciaFuncionamiento, texto("ctcd_lf"));
    mshGrid->SetTextMatrix(fila, kColTecnico, texto("ctcd_tec"));
    if (g.gbEdicionEstatal) mshGrid->SetTextMatrix(fila, kColLicenciaEstatal, texto("ctcd_lf_esta"));
    zqv::ui::DoEvents();
    rs.MoveNext();
  }
  if (registros > 0) rs.MoveFirst();
  mshGrid->SetRedraw(true);
  zqv::ui::DoEvents();

  const QFontMetrics medidas(font());
  for (int c = 0; c < columnas; ++c) {
    const QString& encabezado = encabezados.at(c);
    mshGrid->SetColWidth(
        c, encabezado.isEmpty()
               ? 0
               : zqv::ui::PixelesATwips(medidas.horizontalAdvance(encabezado)) + kMargenColumna);
    mshGrid->SetFixedAlignment(c, zqv::ui::FlexGrid::flexAlignCenterCenter);
  }
  mshGrid->SetColWidth(kColCriterio, 0);
  mshGrid->SetColWidth(kColLicenciaFuncionamiento, 0);
  if (g.gbEdicionEstatal) {
    mshGrid->SetColWidth(kColLicenciaEstatal, 0);
    mshGrid->SetColWidth(kColNraEstatal, 0);
  }
}

void frmPrincipal::Llena_Forma_Inicio() {
  try {
    Cierra_Reportes();
  } catch (...) {
    rsReportes.reset();
  }
  // The list the window shows has no recordset behind it until it is read whole.
  listaPendiente_ = true;
  try {
    rsReportes = Abre_Lista_Reportes(G().gdbBase);
  } catch (const std::exception& e) {
    if (zqv::db::FallaDe(e) != zqv::db::FallaArchivo::Ninguna) reintento_.start();
    throw;
  }
  if (Hay_Reportes()) {
    rsReportes->MoveFirst();
    Llena_Grid();
    mshGrid->SetRow(1);
    Muestra_Datos_Reporte();
    Habilita_Comandos_Reporte(true);
  } else {
    Habilita_Comandos_Reporte(false);
  }
  listaPendiente_ = false;
}

void frmPrincipal::Habilita_Comandos_Reporte(bool habilita) {
  for (int i : {0, 4}) {
    cmdComando_[i]->SetEnabled(habilita);
    imgBoton_[i]->SetEnabled(habilita);
    imgBoton_[i]->SetVisible(habilita);
  }
}

void frmPrincipal::Llena_Anios() {
  CboAnioCaptura->Clear();
  for (int anio = Anio_Actual(); anio >= kPrimerAnio; --anio) CboAnioCaptura->AddItem(QString::number(anio));
}

void frmPrincipal::Muestra_Datos_Reporte() {
  if (mshGrid->Row() == 0 || !Hay_Reportes()) return;
  core::Globales& g = G();
  const int fila = mshGrid->Row();
  for (const auto& [caja, columna] : kCajasGenerales)
    txtDatos_[caja]->SetText(mshGrid->TextMatrix(fila, columna));
  g.gnAnioReporte = Anio_De_Texto(txtDatos_[1]->Text());

  rsReportes->SetAbsolutePosition(fila - 1);
  g.gsReporte[1] = core::Texto_Campo((*rsReportes)[QStringLiteral("esta_nra")]);

  Llena_Anios();
  CboAnioCaptura->SetText(QString::number(g.gnAnioReporte));
  // The year box now holds the row's own year, which can conflict with no other report: a
  // refusal left from another row's year would block opening this one.
  strBan.clear();
  anioRevisado_.clear();

  if (const auto clave = Clave_Reporte(g.gdbBase, g.gsReporte[1], QString::number(g.gnAnioReporte)))
    g.gsReporte[0] = *clave;

  if (mshGrid->Cols() > kColLicenciaEstatal) {
    txtDatos_[13]->SetText(mshGrid->TextMatrix(fila, kColNraEstatal));
    txtDatos_[14]->SetText(mshGrid->TextMatrix(fila, kColLicenciaEstatal));
  }
}

void frmPrincipal::mshGrid_Click() {
  if (Ignora_Usuario()) return;
  if (listaPendiente_) {
    Lista_Leida();
    return;
  }
  if (mshGrid->Row() > 0) Atiende([this] { Muestra_Datos_Reporte(); });
}

void frmPrincipal::mshGrid_KeyPress(int& KeyAscii) {
  if (KeyAscii == 13) mshGrid_Click();
}

// ---------------------------------------------------------------------------------------------
// Year box

void frmPrincipal::CboAnioCaptura_Click() {
  if (Ignora_Usuario()) return;
  Atiende([this] { Revisa_Anio_Elegido(CboAnioCaptura->Text()); });
}

void frmPrincipal::CboAnioCaptura_KeyPress(int& KeyAscii) {
  KeyAscii = core::Filtra_En_Conjunto(KeyAscii, u"0123456789");
}

void frmPrincipal::Revisa_Anio_Elegido(const QString& anio) {
  {
    core::Globales& g = G();
    // The check needs a listed report to compare with; the list's own selection is enough, so a
    // year chosen right after the load is checked too.
    if (mshGrid->Row() < 1 || !Hay_Reportes()) {
      strBan.clear();
    } else {
      mshGrid->SetCol(kColNra);
      const QString nra = mshGrid->Text();
      mshGrid->SetCol(kColAnio);
      strAnioG = mshGrid->Text();
      if (Existe_Establecimiento_Periodo(g.gdbBase, nra, anio)) {
        if (anio != strAnioG) {
          MsgBox(QStringLiteral("Este establecimiento con este período ya existe en base de datos"),
                 zqv::ui::vbInformation);
          strBan = QStringLiteral("S");
        } else if (Anio_De_Texto(anio) == g.gnAnioReporte) {
          strBan.clear();
        }
      } else {
        strBan.clear();
      }
    }
    if (strBan.isEmpty()) g.gnAnioReporte = Anio_De_Texto(anio);
  }
  // Taken as checked only once the check is done: a check the file stopped is made again when the
  // report is opened, so that what opens is the year the box shows.
  anioRevisado_ = core::Recorta_Blancos(anio);
}

std::optional<int> frmPrincipal::Anio_Capturado() {
  bool ok = false;
  const int anio = core::Recorta_Blancos(CboAnioCaptura->Text()).toInt(&ok);
  if (ok && anio >= kPrimerAnio && anio <= Anio_Actual()) return anio;
  MsgBox(QStringLiteral("Seleccione el año del nuevo periodo de actividades, de %1 a %2.")
             .arg(kPrimerAnio)
             .arg(Anio_Actual()),
         zqv::ui::vbInformation);
  return std::nullopt;
}

// ---------------------------------------------------------------------------------------------
// Commands

void frmPrincipal::cmdComando_Click(int Index) {
  if (Ignora_Usuario()) return;
  // A list the held file kept from loading is read first; opening or deleting then waits for the
  // user to see what the list holds.
  if (Index != 5 && listaPendiente_ && (!Lista_Leida() || Index == 0 || Index == 4)) return;
  switch (Index) {
    case 0:
      Atiende([this] { Abre_Reporte(); });
      break;
    case 1:
      Atiende([this] { Nuevo_Reporte(); });
      break;
    case 2:
      Timer3_->SetEnabled(true);
      break;
    case 4:
      Elimina_Reporte();
      break;
    case 5:
      Empieza_Salida(false);
      break;
    default:
      break;
  }
}

void frmPrincipal::Abre_Reporte() {
  core::Globales& g = G();
  // A year typed into the box raises no choice: it is checked here as a chosen one would have
  // been, so that what opens is always the year the box shows.
  if (const QString texto = core::Recorta_Blancos(CboAnioCaptura->Text());
      texto != QString::number(g.gnAnioReporte) && texto != anioRevisado_) {
    const std::optional<int> anio = Anio_Capturado();
    if (!anio) return;
    Revisa_Anio_Elegido(QString::number(*anio));
  }
  if (strBan == QLatin1String("S")) {
    MsgBox(QStringLiteral("Ya existe"), zqv::ui::vbInformation);
    return;
  }
  if (mshGrid->Row() == 0 || !Hay_Reportes()) return;
  if (g.gsJurisdiccion.isEmpty()) g.gsJurisdiccion = QStringLiteral("E");
  rsReportes->SetAbsolutePosition(mshGrid->Row() - 1);
  g.gsReporte[1] = core::Texto_Campo((*rsReportes)[QStringLiteral("esta_nra")]);
  Empieza_Salida(true);
}

void frmPrincipal::Nuevo_Reporte() {
  core::Globales& g = G();
  // The year box can be typed into: a new report starts only on a year the box could offer.
  const std::optional<int> capturado = Anio_Capturado();
  if (!capturado) return;
  const int anio = *capturado;
  if (g.gsJurisdiccion.isEmpty()) g.gsJurisdiccion = QStringLiteral("E");
  Limpia_Datos_Reporte();
  g.gsSeleccion[2] = QStringLiteral("S");
  g.gsReporte[0].clear();
  g.gsReporte[1].clear();
  g.gnAnioReporte = short(anio);
  Empieza_Salida(true);
}

void frmPrincipal::Elimina_Reporte() {
  core::Globales& g = G();
  if (mshGrid->Row() < 1 || !Hay_Reportes()) return;
  // The questions name the establishment by its name, which the list shows in column 1.
  const QString nombre = mshGrid->TextMatrix(mshGrid->Row(), kColNombre);
  const QString anio = QString::number(g.gnAnioReporte);
  if (MsgBox(QStringLiteral("¿Desea eliminar la información relacionada con el establecimiento '") + nombre +
                 QStringLiteral("' del año ") + anio + QStringLiteral("?"),
             zqv::ui::vbYesNo | zqv::ui::vbQuestion, QStringLiteral("¿Desea continuar?")) == zqv::ui::vbNo)
    return;
  // The warning names the report it is about, as the question before it did.
  if (MsgBox(QStringLiteral("No podrá recuperar la información relacionada con el establecimiento '") +
                 nombre + QStringLiteral("' del año ") + anio + QStringLiteral(".\n") +
                 QStringLiteral("¿Confirma la acción para eliminar la información del establecimiento '") +
                 nombre + QStringLiteral("' del año ") + anio + QStringLiteral("?"),
             zqv::ui::vbYesNo | zqv::ui::vbQuestion, QStringLiteral("Confirmar")) == zqv::ui::vbNo)
    return;

  const bool eliminado = Atiende([&] {
    // The look for a free file waits for the deletion's end.
    zqv::ui::FormaOcupada ocupada(*this);
    rsReportes->SetAbsolutePosition(mshGrid->Row() - 1);
    g.gsReporte[1] = core::Texto_Campo((*rsReportes)[QStringLiteral("esta_nra")]);
    g.gsReporte[0] = core::Busca_Valor(
        g.gdbBase, QStringLiteral("SELECT ctcd_clve_sis, ctcd_nra FROM CTTRACED WHERE ctcd_anio = ?"),
        QStringLiteral("ctcd_nra"), g.gsReporte[1], QStringLiteral("ctcd_clve_sis"), {anio});
    // The deletion runs in one transaction: when it fails nothing is deleted.
    Elimina_Establecimiento_de_Base_De_Datos(g.gsReporte[1], g.gsReporte[0]);
  });
  // Nothing was deleted: the list, read whole when it loaded, still holds the report. Reading it
  // again from a file held or failing would only fail once more, with a second message and an
  // empty list.
  if (!eliminado) return;
  Cierra_Reportes();
  Limpia_Datos_Reporte();
  Form_Load();
}

// ---------------------------------------------------------------------------------------------
// Image buttons

void frmPrincipal::Muestra_Imagen_Boton(int Index, bool resaltada) {
  imgBoton_[Index]->SetPicture(imgBotones_.Item(Index + (resaltada ? 7 : 1)));
}

void frmPrincipal::cmdComando_GotFocus(int Index) { imgBoton_MouseMove(Index); }

void frmPrincipal::imgBoton_MouseDown(int Index) { Muestra_Imagen_Boton(Index, true); }

void frmPrincipal::imgBoton_MouseMove(int Index) {
  for (int i = 0; i < 6; ++i) Muestra_Imagen_Boton(i, i == Index);
}

void frmPrincipal::imgBoton_Click(int Index) {
  if (Ignora_Usuario()) return;
  if (!cmdComando_[Index]->Enabled()) {
    if (Index + 1 < 6) cmdComando_[Index + 1]->SetFocus();
    return;
  }
  cmdComando_[Index]->SetFocus();
  lblZQV->SetTag(QString::number(Index));
  for (int i = 0; i < 6; ++i) Muestra_Imagen_Boton(i, i == Index);
  cmdComando_Click(Index);
}

void frmPrincipal::mouseMoveEvent(QMouseEvent* e) {
  Forma::mouseMoveEvent(e);
  Form_MouseMove();
}

void frmPrincipal::Form_MouseMove() {
  bool ok = false;
  const int marcado = lblZQV->Tag().toInt(&ok);
  for (int i = 0; i < 6; ++i) Muestra_Imagen_Boton(i, ok && i == marcado);
}

// ---------------------------------------------------------------------------------------------
// State look and jurisdiction

void frmPrincipal::Configura_Edicion_Estatal() {
  core::Globales& g = G();
  if (!g.gbEdicionEstatal) return;
  imgLogo2->SetStretch(true);
  imgLogo2->SetPicture(Carga_Imagen(core::Ruta_Carpeta_Estatal(QStringLiteral("Logo_Edo2.bmp"))));
  imgLogo2->SetVisible(true);

  if (imgEstatal_.Count() == 0) {
    for (const ImagenJurisdiccion& imagen : Imagenes_Jurisdiccion(g.gnClaveEstado))
      if (zqv::sys::Existe_Archivo(imagen.archivo))
        imgEstatal_.Add(imagen.clave, Carga_Imagen(zqv::sys::Ruta_Aplicacion(imagen.archivo)));
  }

  for (int i = 0; i < 2; ++i) {
    optJurisdic_[i]->SetVisible(false);
    imgJurisdic_[i]->SetVisible(false);
  }
  imgLogo->SetVisible(false);

  const auto color = [](const char* clave, auto&& aplica) {
    const QString valor = core::Lee_Configuracion(kSeccionAdministrador, QString::fromLatin1(clave));
    if (!valor.isEmpty()) aplica(core::Valor_Color(valor));
  };
  color("SHAPE1", [this](long c) { shpMarcoGrid->SetBorderColor(c); });
  color("FORECOLOR", [this](long c) { mshGrid->SetForeColor(c); });
  color("FORECOLORFIXED", [this](long c) { mshGrid->SetForeColorFixed(c); });
  color("GRIDCOLORFIXED", [this](long c) { mshGrid->SetGridColorFixed(c); });
  color("GRIDCOLOR", [this](long c) { mshGrid->SetGridColor(c); });
  color("BACKCOLOR", [this](long c) { mshGrid->SetBackColor(c); });
  color("BACKCOLORFIXED", [this](long c) { mshGrid->SetBackColorFixed(c); });
  const QString etiqueta =
      core::Lee_Configuracion(QStringLiteral("[DATOSGEN]"), QStringLiteral("ETIQUETANRA"));
  if (!etiqueta.isEmpty()) lblTitulos_[13]->SetCaption(etiqueta);
  const QString titulo = core::Lee_Configuracion(QStringLiteral("[MENU2]"), QStringLiteral("MDIZQVCAPTION"));
  if (!titulo.isEmpty()) lblZQV->SetCaption(titulo);

  g.gsJurisdiccion.clear();

  // Rebuilt at each load, so the faces are always those of the latest load.
  imgBotones_.Clear();
  for (int k = 0; k < 12; ++k)
    imgBotones_.Add(QStringLiteral("Boton%1").arg(k + 1), Imagen_Boton(k, g.gnClaveEstado));

  color("TEXTBOX", [this](long c) {
    for (zqv::ui::TextBox* caja : findChildren<zqv::ui::TextBox*>()) caja->SetForeColor(c);
  });
}

void frmPrincipal::Cambia_Jurisdiccion(bool estatal) {
  for (int i : {3, 4, 5}) {
    lblTitulos_[i]->SetVisible(!estatal);
    txtDatos_[i]->SetVisible(!estatal);
  }
  for (int i = 0; i < 2; ++i) {
    lblTitulos_[13 + i]->Move(lblTitulos_[3 + i]->Left(), lblTitulos_[3 + i]->Top());
    txtDatos_[13 + i]->Move(txtDatos_[3 + i]->Left(), txtDatos_[3 + i]->Top());
    lblTitulos_[13 + i]->SetVisible(estatal);
    txtDatos_[13 + i]->SetVisible(estatal);
  }
  // The list follows the panel: the state registration number and licence columns show only
  // under the state jurisdiction.
  try {
    if (mshGrid->Cols() <= kColLicenciaEstatal) return;
    const QFontMetrics medidas(font());
    for (int c : {kColNraEstatal, kColLicenciaEstatal}) {
      const int ancho =
          zqv::ui::PixelesATwips(medidas.horizontalAdvance(mshGrid->TextMatrix(0, c))) + kMargenColumna;
      mshGrid->SetColWidth(c, estatal ? ancho : 0);
    }
  } catch (...) {
  }
}

void frmPrincipal::optJurisdic_Click(int Index) {
  if (Ignora_Usuario() || !G().gbEdicionEstatal || !optJurisdic_[Index]->Visible()) return;
  G().gsJurisdiccion = Index == 0 ? QStringLiteral("F") : QStringLiteral("E");
  Cambia_Jurisdiccion(Index == 1);
}

void frmPrincipal::imgJurisdic_Click(int Index) { optJurisdic_[Index]->SetValue(true); }

void frmPrincipal::Label3_Click() {
  QString portal;
  try {
    portal = core::Lee_Configuracion(QStringLiteral("[PRINCIPAL]"), QStringLiteral("PORTAL"));
  } catch (...) {
  }
  zqv::ui::ServicioUI::Actual().AbreDocumento(portal.isEmpty() ? kPortalPorDefecto : portal);
}

// ---------------------------------------------------------------------------------------------

void Registra_Formas_Catalogo() {
  core::Registra_Forma(kNombreForma, []() -> zqv::ui::Forma* {
    // The window hidden behind the restore window is the one to show again; otherwise a fresh
    // one, loaded from scratch.
    if (frmPrincipal* abierta = frmPrincipal::Actual()) return abierta;
    auto* forma = new frmPrincipal();
    forma->SetLiberarAlDescargar(true);
    return forma;
  });
}

}  // namespace zqv::catalogo
