/*
 * Puts five record commands and four record-movement arrows on a form, each as a pair: a real
 * button kept for the keyboard and a picture for the mouse. Whichever is used, the action ends in
 * the Comando or Avance callback with its index, and the work itself belongs to whoever set that
 * callback. Focus and pointer events meet in Marca, which writes the action line and frames one
 * picture at a time. The constructor loads no pictures, so Carga_Imagenes has to be called as
 * well, and Puntero_En_Forma relies on being given the pointer's moves over the form.
 */
#include "sections/sec4/estatal/BarraRegistro.h"

#include <QPainter>
#include <QPoint>
#include <QStringList>

#include "core/FormatoTexto.h"
#include "platform/sys/CarpetaAplicacion.h"
#include "platform/ui/Botones.h"
#include "platform/ui/Forma.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ServicioUI.h"

namespace zqv::sec4::estatal {
namespace {

// A row's position is the command index used by the buttons, the pictures, the callback and the
// menu, so reordering rows changes what each index means. The shortcut, image and letter are read
// as Latin-1 and must stay plain ASCII; the other texts are read as UTF-8 and may carry accents.
struct Comando {
  const char* boton;  // caption with its access key
  const char* atajo;  // menu shortcut
  const char* descripcion;
  const char* tecla;   // second line of the action line under the pointer
  const char* rehusa;  // why a disabled command does not run
  const char* imagen;
  const char* palabra;  // the stand-in's letter
};
// New carries N and modify M, as the action line names them.
const std::array<Comando, 5> kComandos = {{
    {"&Guardar", "Ctrl+G", "Guardar datos", "Alt - G",
     "No se ha detectado la solicitud de agregar o modificar algún registro.", "Guardar1.bmp", "G"},
    {"&Nuevo", "Ctrl+N", "Agregar Transporte", "Alt - N",
     "Se encuentra editando o agregando un registro, no se puede solicitar agregar un registro.",
     "Nuevo1.bmp", "N"},
    {"&Modificar", "Ctrl+M", "Modificar datos del registro", "Alt - M",
     "Se encuentra editando o agregando un registro, no se puede solicitar agregar un registro.",
     "Modificar1.bmp", "M"},
    {"&Eliminar", "Ctrl+E", "Eliminar el registro", "Alt - E",
     "Se encuentra editando o agregando un registro, no se puede solicitar eliminar un registro.",
     "Eliminar1.bmp", "E"},
    {"&Cerrar", "Ctrl+C", "Cerrar la ventana", "Alt - C", "", "Cerrar1.bmp", "C"},
}};
// Same order as kFlechas and the numbered Mover images: first, previous, next, last.
const std::array<const char*, 4> kAvance = {"Ver el primer registro", "Ver el registro anterior",
                                            "Ver el siguiente registro", "Ver el último registro"};
const std::array<const char*, 4> kFlechas = {"|<", "<", ">", ">|"};
const QString kNoSeEjecuta = QString::fromUtf8("No se ejecutará la acción");
// Out of sight below the form: the buttons keep their access keys and take the focus.
constexpr int kFueraDeVista = 40000;

}  // namespace

// Returns the picture from the application's Complementos folder, or a drawn 25 by 25 tile bearing
// palabra when the file is missing or cannot be read as an image, so the result can always be
// shown.
QPixmap Imagen_Complementos(const QString& archivo, const QString& palabra) {
  const QString relativa = QStringLiteral("\\Complementos\\") + archivo;
  if (sys::Existe_Archivo(relativa)) {
    QPixmap propia(sys::Ruta_Aplicacion(relativa));
    if (!propia.isNull()) return propia;
  }
  QPixmap p(25, 25);
  p.fill(QColor(236, 233, 216));
  QPainter g(&p);
  g.setPen(QColor(121, 62, 106));
  // The one-pixel outline reaches one pixel past the given size, so 24 covers pixels 0 to 24, the
  // whole tile.
  g.drawRect(0, 0, 24, 24);
  QFont f = g.font();
  f.setPixelSize(9);
  f.setBold(true);
  g.setFont(f);
  g.drawText(p.rect(), Qt::AlignCenter, palabra);
  return p;
}

// An index outside the table throws here, as in the other text lookups, instead of reading past
// it.
QString BarraRegistro::Descripcion_Comando(int Index) {
  return QString::fromUtf8(kComandos.at(Index).descripcion);
}

QString BarraRegistro::Descripcion_Avance(int Index) { return QString::fromUtf8(kAvance.at(Index)); }

QString BarraRegistro::Ayuda_Comando(int Index) {
  return Descripcion_Comando(Index) + core::kSaltoLinea + QString::fromUtf8(kComandos.at(Index).tecla);
}

QString BarraRegistro::Caption_Comando(int Index) { return QString::fromUtf8(kComandos.at(Index).boton); }

// The form is the parent and destroys this object; the action label is used for as long as the bar
// lives. Both rows share the same columns: with izquierda 100 and paso 400, the third picture of
// either row starts at 900.
BarraRegistro::BarraRegistro(ui::Forma& forma, ui::Label& accion, int izquierda, int arribaComandos,
                             int arribaAvance, int paso, int lado)
    : QObject(&forma), forma_(forma), accion_(accion) {
  shpMarco = new ui::Shape(&forma, QStringLiteral("shpMarco"));
  shpMarco->SetBorderColor(ui::RGB(121, 62, 106));
  shpMarco->Move(0, 0, 0, 0);
  shpMarco->hide();
  for (int i = 0; i < 5; ++i) {
    cmdComando[i] = new ui::CommandButton(&forma, QStringLiteral("cmdComando"), Caption_Comando(i));
    imgComando[i] = new ui::Image(&forma, QStringLiteral("imgComando"));
    // Buttons are 900 wide and 1000 apart, so the last command ends at 5020, before the arrows
    // begin at 5200.
    Enlaza(*cmdComando[i], *imgComando[i], i, 120 + i * 1000, izquierda + i * paso, arribaComandos, lado);
    connect(cmdComando[i], &ui::CommandButton::Click, this, [this, i] {
      // Tested at each click, so the callback may be set after construction, and a click without
      // one does nothing.
      if (Comando) Comando(i);
    });
    connect(imgComando[i], &ui::Image::Click, this, [this, i] { imgComando_Click(i); });
    // The first command, button and picture, is the register's save.
    const auto clase = i == 0 ? ui::ClaseOrden::Guardado : ui::ClaseOrden::Otra;
    ui::Declara_Orden(cmdComando[i], clase);
    ui::Declara_Orden(imgComando[i], clase);
    Describe(*cmdComando[i], *imgComando[i], comandoEnFoco_, Descripcion_Comando(i), Ayuda_Comando(i));
  }
  for (int i = 0; i < 4; ++i) {
    cmdAvance[i] = new ui::CommandButton(&forma, QStringLiteral("cmdAvance"));
    imgAvance[i] = new ui::Image(&forma, QStringLiteral("imgAvance"));
    Enlaza(*cmdAvance[i], *imgAvance[i], i, 5200 + i * 1000, izquierda + i * paso, arribaAvance, lado);
    connect(cmdAvance[i], &ui::CommandButton::Click, this, [this, i] {
      if (Avance) Avance(i);
    });
    connect(imgAvance[i], &ui::Image::Click, this, [this, i] { imgAvance_Click(i); });
    Describe(*cmdAvance[i], *imgAvance[i], avanceEnFoco_, Descripcion_Avance(i), Descripcion_Avance(i));
  }
}

void BarraRegistro::Enlaza(ui::CommandButton& boton, ui::Image& imagen, int Index, int izquierdaBoton,
                           int izquierda, int arriba, int lado) {
  boton.SetIndex(Index);
  boton.Move(izquierdaBoton, kFueraDeVista, 900, 375);
  imagen.SetIndex(Index);
  imagen.SetStretch(true);
  imagen.Move(izquierda, arriba, lado, lado);
  // Without tracking, Qt reports moves only while a mouse button is held, and hovering would mark
  // nothing.
  imagen.setMouseTracking(true);
}

// enFoco is one of the two member strings and is captured by reference, so it must live as long as
// the bar; the texts are copied because the caller passes temporaries.
void BarraRegistro::Describe(ui::CommandButton& boton, ui::Image& imagen, QString& enFoco,
                             const QString& descripcion, const QString& bajoPuntero) {
  // The focused button's description stays remembered for the pointer over the form.
  connect(&boton, &ui::CommandButton::GotFocus, this, [this, &imagen, &enFoco, descripcion] {
    enFoco = descripcion;
    Marca(&imagen, descripcion);
  });
  connect(&boton, &ui::CommandButton::LostFocus, this, [this, &enFoco] {
    enFoco.clear();
    Marca(nullptr, QString());
  });
  connect(&imagen, &ui::Image::MouseMove, this,
          [this, &imagen, bajoPuntero] { Marca(&imagen, bajoPuntero); });
}

void BarraRegistro::Carga_Imagenes() {
  for (int i = 0; i < 4; ++i)
    imgAvance[i]->SetPicture(
        Imagen_Complementos(QStringLiteral("Mover%1.bmp").arg(i + 1), QLatin1String(kFlechas[i])));
  for (int i = 0; i < 5; ++i)
    imgComando[i]->SetPicture(
        Imagen_Complementos(QLatin1String(kComandos[i].imagen), QLatin1String(kComandos[i].palabra)));
}

// Acts as the button would, but a disabled command explains its refusal instead of staying mute,
// unless its row has no such text.
void BarraRegistro::imgComando_Click(int Index) {
  if (Index < 0 || Index > 4) return;
  if (cmdComando[Index]->Enabled()) {
    // Focus moves before the command runs, which also marks the picture through GotFocus. A button
    // placed beyond the form's edge still counts as visible; a hidden one is skipped.
    if (cmdComando[Index]->isVisible()) cmdComando[Index]->SetFocus();
    if (Comando) Comando(Index);
    return;
  }
  const QString rehusa = QString::fromUtf8(kComandos[Index].rehusa);
  if (!rehusa.isEmpty()) ui::MsgBox(rehusa, ui::vbOKOnly | ui::vbInformation, kNoSeEjecuta);
}

void BarraRegistro::imgAvance_Click(int Index) {
  if (Index < 0 || Index > 3) return;
  if (cmdAvance[Index]->Enabled()) {
    if (cmdAvance[Index]->isVisible()) cmdAvance[Index]->SetFocus();
    if (Avance) Avance(Index);
    return;
  }
  ui::MsgBox(QString::fromUtf8(
                 "Se encuentra editando o agregando información, guarde primero los datos capturados."),
             ui::vbOKOnly | ui::vbInformation, kNoSeEjecuta);
}

// A null picture removes the frame but still writes the text, which lets a description stay
// without a frame.
void BarraRegistro::Marca(QWidget* imagen, const QString& texto) {
  accion_.SetCaption(texto);
  if (!imagen) {
    shpMarco->hide();
    shpMarco->Move(0, 0, 0, 0);
    return;
  }
  // Two pixels wider on each side: a 25 by 25 picture at (100, 50) gets a 29 by 29 frame at (98,
  // 48).
  shpMarco->setGeometry(imagen->geometry().adjusted(-2, -2, 2, 2));
  shpMarco->show();
  shpMarco->raise();
}

void BarraRegistro::Puntero_En_Forma(const QPoint& posicion) {
  // A move over a picture reaches the form too, after the picture has marked itself.
  const QWidget* bajo = forma_.childAt(posicion);
  for (const ui::Image* imagen : imgComando)
    if (bajo == imagen) return;
  for (const ui::Image* imagen : imgAvance)
    if (bajo == imagen) return;
  // Off the pictures, the line returns to the focused button's description, or goes blank when
  // neither row has focus.
  Marca(nullptr, avanceEnFoco_.isEmpty() ? comandoEnFoco_ : avanceEnFoco_);
}

// orden lists command indexes, each 0 to 4, in display order. If it starts with 1, choosing the
// first entry runs command 1, Nuevo. Disabled commands are listed too, since imgComando_Click
// handles their refusal.
void BarraRegistro::Muestra_Menu(const QPoint& global, const std::array<int, 5>& orden) {
  QStringList entradas;
  // The shortcut after a tab, as menus show it.
  for (int i : orden) entradas << Caption_Comando(i) + u'\t' + QLatin1String(kComandos[i].atajo);
  const int elegida = ui::ServicioUI::Actual().MenuEmergente(entradas, global);
  // An answer outside the list runs nothing.
  if (elegida >= 0 && elegida < int(orden.size())) imgComando_Click(orden[size_t(elegida)]);
}

}  // namespace zqv::sec4::estatal
