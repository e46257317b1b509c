#pragma once
// The program as a user meets it, in real windows: Qt's xcb platform on an X server (the suite
// runs under Xvfb), the main frame with its background picture and the section menu over a
// classified report of the shipped database, and the real UI service with message boxes that the
// window system activates. A test opens windows through the form registry and drives them with
// clicks and keys sent through the window system's input path, then checks what a user would
// see: which window is in front, where each pop-up lies and how big it is.
//
// Other real-window tests of this folder derive from ProgramaEnVentanas.
#include <gtest/gtest.h>

#include <QList>
#include <QMap>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/ui/Forma.h"
#include "tests/support/CarpetaAplicacionTemporal.h"
#include "tests/support/Espera.h"
#include "tests/support/ReporteLleno.h"
#include "tests/ventanas/ServicioUIVentanas.h"
#include "tests/ventanas/SincroniaX.h"

// Failure messages show texts as texts.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace zqv::ui {
class FlexGrid;
class MarcoMDI;
}  // namespace zqv::ui

namespace zqv::pruebas {

struct Apertura;

// What the program says where another program holds the database file.
inline const QString kEnUso = QStringLiteral("La base de datos está en uso por otro programa.");
// The question a pop-up asks before it closes over typed work.
inline const QString kPregunta = QStringLiteral("Guarda y continua");

// Where a window lies on the screen.
inline QRect Global(const QWidget& w) { return QRect(w.mapToGlobal(QPoint(0, 0)), w.size()); }

class ProgramaEnVentanas : public ::testing::Test {
 public:
  // The report the fixture opens: classified so that every section applies.
  static inline const QString kClave = QStringLiteral("ventana001");
  static inline const QString kNra = QStringLiteral("NRA0000000001");
  static constexpr int kAnio = 2025;

  // Registers the program's windows once; the names registered, for a table of cases.
  static QStringList Formas_Del_Programa();
  // Every window a user can reach, for the walks' table of cases: the registered ones and those
  // that the registry of openings (Aperturas) says other windows open.
  static QStringList Ventanas_Del_Programa();
  // The filled report the windows opened from another window find their stored rows in.
  static ReporteALlenar Reporte_Lleno();
  // Windows of the registry that are not opened from the section menu into the frame: the start
  // and the catalogue (which hide the frame), and the tools that run a task of their own as they
  // open. The section menu, the clock and the first registration page stand in every test.
  static const QSet<QString>& Formas_Fuera_Del_Marco();
  // Windows of the registry that no window of the program opens, each with why: a user never meets
  // them, and the walks pass over them.
  static const QMap<QString, QString>& Ventanas_Sin_Abridor();
  // What a cell shows for its value: its text trimmed, or the value of its one labelled piece
  // ("[Cant1:5] " shows 5).
  static QString Valor_De_Celda(const QString& celda);
  // Whether the window saves what is typed in it: one of its controls (a button, a command
  // picture, a toolbar's action) is declared where it is built as the window's save.
  static bool Tiene_Guardar(ui::Forma& forma);

 protected:
  void SetUp() override;
  void TearDown() override;

 private:
  // The window of the opening opened from its opener (opened the same way); null and a failure
  // when it did not open. For a modal one, the steps run `cuerpo` over it while it is up.
  QPointer<ui::Forma> Abre_Por_Apertura(const Apertura& a,
                                        const std::function<void(QPointer<ui::Forma>)>& cuerpo = {});
 protected:
  // The window opened as a user opens it, for an opener: from its menu entry or its own opening.
  QPointer<ui::Forma> Abre_Abridor(const QString& nombre);

  // Runs the event loop until `revisa` finds nothing wrong (returns an empty text) or the wait limit
  // passes; what it found last. For what the program brings about by its own timers.
  static QString Hasta_Que_Pase(const std::function<QString()>& revisa);
  // Runs the event loop until the focus watch of every pop-up editor open has ticked a few times:
  // an editor that a step wrongly left to be closed by its watch is closed by then.
  static void Deja_Vigilar();

  ui::MarcoMDI* Marco() const;
  // Opens a window by its registered name, as the section menu does, and waits for the window
  // system to settle.
  ui::Forma* Abre(const QString& nombre);
  // A window opened for a walk over it as its user opens it: page 1, which the program opens by
  // itself, closed first, then the window opened from its menu entry, or from a stored row of the
  // window the registry of openings names (the report filled first, and the opener opened the
  // same way). Null, and the test skipped saying why, when the window opens outside the main
  // frame; null and a failure when it cannot be opened or does not stay in sight.
  QPointer<ui::Forma> Abre_Del_Registro(const QString& nombre);
  // Runs `cuerpo` over the window opened as Abre_Del_Registro opens it, while it is open: a modal
  // dialog is open only within the click that opened it, and `cuerpo` runs there. The window and
  // what opened it are closed afterwards. `como`: another way its user opens it than the
  // registry's (another cell of its opener, which shows another panel of it).
  void Con_Ventana(const QString& nombre, const std::function<void(QPointer<ui::Forma>)>& cuerpo,
                   const Apertura* como = nullptr);
  // Fills the report as Reporte_Lleno says, once a test.
  void Llena_Reporte_Lleno();
  // Unloads the section form and whatever it left open, answering its questions with No.
  void Cierra(ui::Forma* forma);

  // A key pressed and released on the window that holds the keyboard focus, through the window
  // system's input path; the helpers of input wait for the window system to settle before and
  // after (Sincroniza).
  void Tecla(int tecla, Qt::KeyboardModifiers mods = Qt::NoModifier);
  void Escribe(const QString& texto);
  // A left click at a point of a widget, delivered to its window as the window system does.
  void Clic(QWidget* w, const QPoint& punto);
  void Clic(QWidget* w);
  // A click on a grid's cell; the grid takes the focus and the cell becomes current.
  void Clic_Celda(ui::FlexGrid& grid, int fila, int columna);

  // The close box of the window that holds `forma` clicked as a user clicks it: the title bar's
  // of its sub-window in the frame, or the window system's closing of a window of its own
  // (WM_DELETE_WINDOW). False, and nothing done, when its window shows no close box.
  bool Pide_Cierre(ui::Forma& forma);
  // Where the frame's sub-window `sub` draws its title bar's close box, in its own pixels; empty
  // where it draws none.
  static QRect Cuadro_De_Cierre(QMdiSubWindow& sub);
  // The user's closing of `forma`: its own command to close (a "Cerrar" button or picture) when it
  // shows one, else its close box. False, and nothing done, when it shows neither.
  bool Cierra_Como_Usuario(ui::Forma& forma);

  // Empty when `forma` is what the user sees in front: the frame's active child, and the widget
  // at its own centre belongs to it; otherwise what is wrong.
  QString Revisa_Al_Frente(ui::Forma& forma) const;
  // Empty when `forma` is seen, whichever window is active: the widget at its own centre belongs
  // to it; otherwise what is seen there.
  static QString Revisa_A_La_Vista(ui::Forma& forma);
  // Empty when the pop-up is shown whole: visible, not of zero size, inside the main frame (a
  // list inside a form: inside the window that holds it), the entries of its lists not cut.
  QString Revisa_Emergente(QWidget& emergente) const;
  // The part of the grid's current cell that the grid shows, on the screen: where a pop-up
  // opened from it is measured against (taken before the opening, which may move the cursor).
  static QRect Celda_En_Pantalla(ui::FlexGrid& grid);
  // Empty when a pop-up opened from a cell `celda` of the grid lies directly below it or directly
  // above it and spans it: at the cell's left edge, or moved left only as far as the right edge
  // of its window, or of the grid's form, asks.
  QString Revisa_Junto_A_Celda(QWidget& emergente, ui::FlexGrid& grid, const QRect& celda) const;
  // Empty when a pop-up opened from a cell `celda` of the grid covers none of the command buttons
  // of the grid's form, or when it could not have spared them: it is taller than the room the
  // buttons leave under the cell and above it, within its window.
  QString Revisa_Botones_Libres(QWidget& emergente, ui::FlexGrid& grid, const QRect& celda) const;
  // Empty when a pop-up opened from a cell `celda` of the grid lies inside the grid's form, or
  // when it could not have: it is wider than the form, or taller than the room the form (its
  // buttons spared) leaves under the cell and above it.
  QString Revisa_Dentro_De_Su_Forma(QWidget& emergente, ui::FlexGrid& grid, const QRect& celda) const;
  // The headings of a grid's fixed rows that their cells (merged ones taken whole) cut: each with
  // the room it has and the room it needs, in pixels, as drawn on this screen.
  QStringList Encabezados_Cortados(ui::FlexGrid& grid) const;
  // Empty when the section form `forma`, a window of the frame, lies whole to the right of the
  // section menu; otherwise where it lies.
  QString Revisa_Junto_Al_Menu(ui::Forma& forma) const;
  // The pop-ups shown now: visible program windows other than the section forms of the frame,
  // the frame's standing windows, and `excepto`; pop-up editors inside a window count too.
  QList<QWidget*> Emergentes_Visibles(const ui::Forma* excepto = nullptr) const;
  // The same windows guarded, for a loop that closes them: closing one may take others with it (a
  // pop-up's own pop-ups go with it, and are deleted once events run), and a window gone reads null.
  static QList<QPointer<QWidget>> Vigiladas(const QList<QWidget*>& ventanas);
  // `recorre` over the window as it opened, then again after each option of it the user can
  // click and that is not ticked: a window whose grid takes keys only once a kind is chosen (a
  // destination, a type of table).
  static void Con_Cada_Opcion(const QPointer<ui::Forma>& forma, const std::function<void()>& recorre);
  // The children of `padre` of that kind, each guarded: a walk over them meets a box or grid that
  // an earlier step deleted (an editor the window makes again) as null, not as a dangling pointer.
  template <class T>
  static QList<QPointer<T>> Hijos(const QObject& padre) {
    QList<QPointer<T>> r;
    for (T* h : padre.findChildren<T*>()) r << h;
    return r;
  }
  // The lists and drop-down boxes that `forma` shows now outside its grids: those a cell drops
  // under itself are among them.
  static QList<QWidget*> Listas_Visibles(ui::Forma& forma);
  // Closes the pop-ups shown now that `abiertas` (an earlier Emergentes_Visibles) did not hold:
  // a window of the frame is unloaded, any other hidden.
  void Cierra_Emergentes_Nuevas(const ui::Forma* excepto, const QList<QWidget*>& abiertas);

  // Keeps a picture of the screen under that name when ZQV_FOTOS_VENTANAS names a folder.
  void Foto(const QString& nombre) const;

  // Executes SQL on the open database, with bound values.
  void Ejecuta(const QString& sql, const QVariantList& valores = {});
  // The first residue code of the shipped catalogue.
  QString Primer_Residuo() const;

  bool reporteLleno = false;
  // Whether a window walked from the menu gets its user's first steps (Prepara) before the walk.
  bool preparaVentana = true;
  std::unique_ptr<CarpetaAplicacionTemporal> carpeta;
  std::unique_ptr<ServicioUIVentanas> servicio;
  // The windows that stand in the frame whatever form is open: the menu, the clock, the
  // background picture.
  QList<QPointer<ui::Forma>> permanentes;
};

}  // namespace zqv::pruebas
