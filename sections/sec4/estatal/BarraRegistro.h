#pragma once
// The commands and the navigation of the forms that show one record at a time: five command
// pictures (save, new, modify, delete, close) and four navigation pictures (first, previous,
// next, last), each forwarding to a button kept out of sight that carries the access key and
// takes the focus; the frame that marks the picture under the pointer or of the focused
// button, the action line that names it, and the right-click menu "Menu principal".
#include <QObject>
#include <QPixmap>
#include <QString>
#include <array>
#include <functional>

class QPoint;
class QWidget;

namespace zqv::ui {
class CommandButton;
class Forma;
class Image;
class Label;
class Shape;
}  // namespace zqv::ui

namespace zqv::sec4::estatal {

// A picture of the application folder's \Complementos, or a drawn stand-in that carries
// `palabra` when the file is missing.
QPixmap Imagen_Complementos(const QString& archivo, const QString& palabra);

class BarraRegistro : public QObject {
  Q_OBJECT
 public:
  // The command pictures from (izquierda, arribaComandos) and the navigation ones from
  // (izquierda, arribaAvance), `paso` apart and `lado` square, in twips; `accion` is the form's
  // action line.
  BarraRegistro(ui::Forma& forma, ui::Label& accion, int izquierda, int arribaComandos, int arribaAvance,
                int paso, int lado);

  // 0 Guardar, 1 Nuevo, 2 Modificar, 3 Eliminar, 4 Cerrar.
  std::array<ui::Image*, 5> imgComando{};
  std::array<ui::CommandButton*, 5> cmdComando{};
  // 0 first, 1 previous, 2 next, 3 last.
  std::array<ui::Image*, 4> imgAvance{};
  std::array<ui::CommandButton*, 4> cmdAvance{};
  ui::Shape* shpMarco;

  // What a button runs: its command or its move. Set by the form.
  std::function<void(int)> Comando;
  std::function<void(int)> Avance;

  // Loads the pictures (Guardar1.bmp... and Mover1.bmp to Mover4.bmp).
  void Carga_Imagenes();
  // A picture clicked: its button takes the focus and runs, or a message says why it cannot.
  void imgComando_Click(int Index);
  void imgAvance_Click(int Index);
  // The pointer moved over the form at `posicion` (form coordinates): off the pictures the
  // frame goes and the action line shows what has the focus.
  void Puntero_En_Forma(const QPoint& posicion);
  // The right-click menu at `global`, its entries in the order of the commands in `orden`.
  void Muestra_Menu(const QPoint& global, const std::array<int, 5>& orden);

  static QString Descripcion_Comando(int Index);
  static QString Descripcion_Avance(int Index);
  // The action line under the pointer: the description, a line break and "Alt - " and the key.
  static QString Ayuda_Comando(int Index);
  static QString Caption_Comando(int Index);

 private:
  // Places a button out of sight and its picture at (izquierda, arriba), `lado` square.
  void Enlaza(ui::CommandButton& boton, ui::Image& imagen, int Index, int izquierdaBoton, int izquierda,
              int arriba, int lado);
  // The frame and the action line for a button's focus and for the pointer over its picture.
  void Describe(ui::CommandButton& boton, ui::Image& imagen, QString& enFoco, const QString& descripcion,
                const QString& bajoPuntero);
  void Marca(QWidget* imagen, const QString& texto);

  ui::Forma& forma_;
  ui::Label& accion_;
  // What the focused navigation or command button describes; empty while none has the focus.
  QString avanceEnFoco_;
  QString comandoEnFoco_;
};

// Builds the bar on a form that holds the pictures and buttons under their usual names and
// answers them with cmdComando_Click and cmdAvance_Click.
template <class F>
BarraRegistro* Crea_Barra_Registro(F& forma, ui::Label& accion, int izquierda, int arribaComandos,
                                   int arribaAvance, int paso, int lado) {
  auto* barra = new BarraRegistro(forma, accion, izquierda, arribaComandos, arribaAvance, paso, lado);
  forma.imgComando = barra->imgComando;
  forma.cmdComando = barra->cmdComando;
  forma.imgAvance = barra->imgAvance;
  forma.cmdAvance = barra->cmdAvance;
  forma.shpMarco = barra->shpMarco;
  barra->Comando = [&forma](int i) { forma.cmdComando_Click(i); };
  barra->Avance = [&forma](int i) { forma.cmdAvance_Click(i); };
  return barra;
}

}  // namespace zqv::sec4::estatal
