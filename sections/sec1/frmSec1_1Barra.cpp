// The editor's toolbar: its buttons and zoom menu, which of them a diagram on the canvas enables,
// and what each press does.
#include <QAction>
#include <QMenu>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <map>

#include "core/Busquedas.h"
#include "core/Globales.h"
#include "core/Identificadores.h"
#include "platform/ui/ErrorEnSistema.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ServicioUI.h"
#include "sections/sec1/LienzoDiagrama.h"
#include "sections/sec1/frmSec1_1.h"

namespace zqv::sec1 {

namespace {

struct BotonBarra {
  const char* clave;
  const char* tip;
  QStyle::StandardPixmap icono;
};

// The toolbar's positions in order; an empty key is a separator.
const BotonBarra kBarra[] = {
    {"New", "Nuevo diagrama de procesos - Nueva línea de proceso", QStyle::SP_FileIcon},
    {"", "", QStyle::SP_CustomBase},
    {"Save", "Salvar diagrama de procesos", QStyle::SP_DialogSaveButton},
    {"", "", QStyle::SP_CustomBase},
    {"Print", "Exporta imagen de Diagrama de Operación y Funcionamiento", QStyle::SP_DriveFDIcon},
    {"Preview", "Vista previa del diagrama de procesos", QStyle::SP_FileDialogContentsView},
    {"Cut", "Cut", QStyle::SP_DialogDiscardButton},
    {"Copy", "Copy", QStyle::SP_FileDialogNewFolder},
    {"Paste", "Paste", QStyle::SP_DialogApplyButton},
    {"Delete", "Eliminar diagrama de procesos - Elimina la línea de proceso", QStyle::SP_TrashIcon},
    {"", "", QStyle::SP_CustomBase},
    {"Zoom", "Acercar-alejar", QStyle::SP_FileDialogDetailedView},
    {"", "", QStyle::SP_CustomBase},
    {"Primero", "Mostrar el primer diagrama de procesos", QStyle::SP_MediaSkipBackward},
    {"Anterior", "Mostrar el diagrama anterior", QStyle::SP_MediaSeekBackward},
    {"Siguiente", "Mostra el siguiente diagrama", QStyle::SP_MediaSeekForward},
    {"Ultimo", "Muestra el último diagrama de procesos", QStyle::SP_MediaSkipForward},
    {"Tabla", "Tabla resumen", QStyle::SP_FileDialogListView},
};

const char* const kNavegacion[4] = {"Primero", "Anterior", "Siguiente", "Ultimo"};
const char* const kSinDiagrama[7] = {"New", "Paste", "Delete", "Primero", "Anterior", "Siguiente", "Ultimo"};

struct EntradaZoom {
  const char* texto;
  const char* clave;
  int porciento;
};
const EntradaZoom kZoom[] = {{"50", "Cincuenta", 50},     {"75", "Setentaycinco", 75},
                             {"85", "Ochentaycinco", 85}, {"90", "Noventa", 90},
                             {"100", "Cien", 100},        {"110", "CientoDiez", 110}};

// The style's picture of a button, made once for the run: a picture made anew at each opening of
// the editor left the copies the style paints from it (greyed, scaled) behind in its cache, under
// that picture's identity, every time.
QIcon Icono_Boton(const QStyle& estilo, QStyle::StandardPixmap icono) {
  static std::map<QStyle::StandardPixmap, QIcon> hechos;
  auto hallado = hechos.find(icono);
  if (hallado == hechos.end()) hallado = hechos.emplace(icono, estilo.standardIcon(icono)).first;
  return hallado->second;
}

}  // namespace

void frmSec1_1::Construye_Barra() {
  tbToolBar = new QToolBar(this);
  tbToolBar->setObjectName(QStringLiteral("tbToolBar"));
  tbToolBar->setIconSize(QSize(16, 16));
  tbToolBar->setGeometry(0, 0, 2000, ui::TwipsAPixeles(420));
  for (const BotonBarra& b : kBarra) {
    if (*b.clave == 0) {
      tbToolBar->addSeparator();
      continue;
    }
    QAction* a = tbToolBar->addAction(Icono_Boton(*style(), b.icono), QString());
    a->setObjectName(QLatin1String(b.clave));
    a->setToolTip(QString::fromUtf8(b.tip));
    const QString clave = QLatin1String(b.clave);
    if (clave == QLatin1String("Save")) ui::Declara_Orden(a, ui::ClaseOrden::Guardado);
    // An error a button's work lets pass is told like any control's, never left to the event loop.
    connect(a, &QAction::triggered, this, [this, clave] {
      ui::Despacha_Evento(this, "tbToolBar_ButtonClick", [&] { tbToolBar_ButtonClick(clave); });
    });
    if (clave == QLatin1String("Zoom")) {
      auto* menu = new QMenu(this);
      for (const EntradaZoom& z : kZoom) {
        QAction* m = menu->addAction(QLatin1String(z.texto));
        m->setObjectName(QLatin1String(z.clave));
        const QString claveZoom = QLatin1String(z.clave);
        connect(m, &QAction::triggered, this, [this, claveZoom] {
          ui::Despacha_Evento(this, "tbToolBar_ButtonMenuClick",
                              [&] { tbToolBar_ButtonMenuClick(claveZoom); });
        });
      }
      a->setMenu(menu);
      if (auto* boton = qobject_cast<QToolButton*>(tbToolBar->widgetForAction(a)))
        boton->setPopupMode(QToolButton::MenuButtonPopup);
    }
  }
}

QAction* frmSec1_1::Boton(const QString& clave) const {
  for (QAction* a : tbToolBar->actions())
    if (a->objectName() == clave) return a;
  return nullptr;
}

void frmSec1_1::Habilita_Navegacion(bool b) {
  for (const char* clave : kNavegacion)
    if (QAction* a = Boton(QLatin1String(clave))) a->setEnabled(b);
}

void frmSec1_1::Habilita_Sin_Diagrama(bool b) {
  for (const char* clave : kSinDiagrama)
    if (QAction* a = Boton(QLatin1String(clave))) a->setEnabled(b);
}

void frmSec1_1::tbToolBar_ButtonClick(const QString& clave) {
  if (clave == QLatin1String("Save")) {
    // What the save reads before the drawing is written (the establishment's activity, the stored
    // diagrams) is part of it: a file held or failing there stops it whole, as in the writing.
    ui::Ejecuta_Orden(ui::ClaseOrden::Guardado, QStringLiteral("frmSec1_1 Guardar"), [this] {
      core::Carga_Actividad_Establecimiento(core::G().gsReporte[1].trimmed());
      nModoGuardado = 0;
      Guarda_Diagramas();
    });
    return;
  }
  core::Carga_Actividad_Establecimiento(core::G().gsReporte[1].trimmed());
  nModoGuardado = 0;
  for (int i = 0; i < 4; ++i) {
    if (clave != QLatin1String(kNavegacion[i])) continue;
    if (!Confirma_Cambios()) return;
    Mueve_registro(i);
    AddFlow1->SetChanged(false);
    return;
  }
  if (clave == QLatin1String("New")) {
    Limpia_Diagrama();
    Habilita_Sin_Diagrama(false);
    Modo_Puntero();
    bDiagramaNuevo = true;
    AddFlow1->SetChanged(true);
  } else if (clave == QLatin1String("Delete")) {
    if (bDiagramaNuevo) {
      ui::MsgBox(QStringLiteral(
                     "El diagrama no ha sido guardado, salve primero el diagrama o visualize alguno de los "
                     "diagramas ya creados."),
                 ui::vbInformation, QStringLiteral("No se puede eliminar diagrama"));
      return;
    }
    QAction* boton = Boton(clave);
    boton->setEnabled(false);
    Elimina_Diagrama();
    boton->setEnabled(true);
    AddFlow1->SetChanged(false);
  } else if (clave == QLatin1String("Print")) {
    Exporta_Imagen();
  } else if (clave == QLatin1String("Tabla")) {
    Muestra_Tabla_Resumen();
  }
}

void frmSec1_1::tbToolBar_ButtonMenuClick(const QString& clave) {
  for (const EntradaZoom& z : kZoom)
    if (clave == QLatin1String(z.clave)) AddFlow1->SetZoom(z.porciento);
}

}  // namespace zqv::sec1
