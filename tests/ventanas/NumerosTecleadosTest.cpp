// Every grid column and every box of every registered window, in real windows: a number typed as
// a user types it (click, keys) and left as users leave it (Enter, Tab, a click on another cell
// or box, straight to Guardar) is kept as typed or refused with a message, never turned into
// another number. The columns and boxes are found by walking the form registry and each window's
// grids and boxes, so a window added later is covered as it is registered.
//
// A column or box that shows the typed number in any case holds numbers; in it every case must
// keep its number or say why it does not. Other columns (pick lists, dialogs, marks) may keep
// nothing of what was typed, but never a different number. Each window counts the number
// columns and boxes it checked, and a window whose editors read numbers fails when it checked
// none.
#include <QAbstractItemView>
#include <QAbstractButton>
#include <QAction>
#include <QToolButton>
#include <QApplication>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <map>
#include <optional>

#include "backup/ListaRespaldo.h"
#include "catalogue/frmMenu2.h"
#include "core/Globales.h"
#include "core/LecturaNumeros.h"
#include "core/ui/EditorNumero.h"
#include "core/ui/RegistroFormas.h"
#include "platform/db/Conexion.h"
#include "platform/ui/Botones.h"
#include "platform/ui/FlexGrid.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/MarcoMDI.h"
#include "platform/ui/TextBox.h"
#include "tests/support/DiscoAgotado.h"
#include "tests/support/OtroPrograma.h"
#include "tests/support/ReporteLleno.h"
#include "tests/support/Herramientas.h"
#include "tests/ventanas/Aperturas.h"
#include "tests/ventanas/EntradaReal.h"
#include "tests/ventanas/ProgramaEnVentanas.h"

namespace zqv::pruebas {
namespace {

// How the user leaves what was typed.
enum class Salida { Enter, Tab, Clic, Guardar };

const char* Nombre_Salida(Salida s) {
  switch (s) {
    case Salida::Enter:
      return "Enter";
    case Salida::Tab:
      return "Tab";
    case Salida::Clic:
      return "clic en otra celda";
    default:
      return "Guardar";
  }
}

struct CasoNumero {
  const char* teclas;
  // The cell texts that keep the number typed; a case none of whose texts a column keeps must be
  // refused there with a message.
  QStringList aceptados;
  // How this case is left: the ways take turns, so that each meets numbers kept and refused.
  Salida salida;
};

const std::vector<CasoNumero>& Casos_Numeros() {
  static const std::vector<CasoNumero> casos = {
      {"1234.75", {QStringLiteral("1234.75")}, Salida::Enter},
      {"0.5", {QStringLiteral("0.5")}, Salida::Tab},
      {".5", {QStringLiteral(".5"), QStringLiteral("0.5")}, Salida::Clic},
      {"7,500", {QStringLiteral("7500"), QStringLiteral("7,500")}, Salida::Guardar},
      {"1e3", {}, Salida::Enter},
      // A column that takes signs keeps it as typed.
      {"-3", {QStringLiteral("-3")}, Salida::Tab},
      {"12345678901234567890", {}, Salida::Guardar},
      // Left by a click, which keeps a text column's text: it tells text columns from number ones.
      {"abc", {}, Salida::Clic},
  };
  return casos;
}

// Columns in which this suite still finds a number turned into another, by window, grid and
// column, each with what it finds; they are passed over until mended, so that the suite guards
// every other column meanwhile.
const QMap<QString, const char*>& Pendientes_Numeros() {
  static const QMap<QString, const char*> pendientes = {};
  return pendientes;
}

// Windows that save what is typed in them and hold no number, each with why: the walks check no
// column or box of theirs. Any other window that saves must show them a number to check.
const QMap<QString, const char*>& Sin_Numeros() {
  static const QMap<QString, const char*> ventanas = {
      {"frm_reg1", "los datos del establecimiento son nombres, claves y un domicilio"},
      {"frm_reg2", "sus teléfonos, correos y contactos se guardan como textos"},
      {"frm_telMail", "sus teléfonos y correos se guardan como textos"},
      {"frm_ObCo", "sus observaciones son textos"},
      {"frmCUE", "sus respuestas se eligen: el sector, la actividad y sí o no"},
      {"frmSec4_3", "sus almacenes son claves elegidas de listas; sus cantidades se teclean en frmSec4_3P2"},
      {"frmSec4_1BEsta62", "el destino de un transporte es su modalidad y su empresa, sin cantidad"},
      {"frmSec5_41", "su estado, actividades y áreas se eligen de listas"},
      {"frmSec5_6", "sus razones de los cambios son textos"},
      {"frmRuidVib1", "sus niveles de ruido y vibración se guardan como textos"},
  };
  return ventanas;
}

// Windows whose typed numbers the saving walks do not follow to the database, each with why: they
// hold no number the user types (pickers, check lists, windows of texts or that only show), or
// what they hold is not kept in the report's rows. Any other window without a Guardar of its own
// has its numbers followed to the Guardar of the window that opened it (Guarda_Por_Abridor), and
// fails where none shows one.
const QMap<QString, const char*>& Sin_Numero_Tecleado() {
  static const QMap<QString, const char*> ventanas = {
      {"frmSec1_1",
       "su número, el ancho de la línea elegida, es del dibujo, que se guarda en el archivo del diagrama y no en "
       "los renglones de la base (frmSec1_1Test revisa el ancho tecleado); el número del proceso es un texto"},
      {"frmPropiedProceso", "el número del proceso es una clave de dígitos y puntos (1.2), que se guarda como texto"},
      {"fmeReporteOficioWord", "la entrega revisa el reporte y elige una carpeta: nada se teclea en ella"},
      {"frmChkCrit", "el visor de los criterios solo muestra lo que se anotó"},
      {"frmTablaResumen", "el resumen de los procesos solo se lee"},
      {"frmCheckList", "sus datos de recepción (registro, fecha y quién recibe) son textos, que guarda su Aceptar"},
      {"FrmBuscar", "la búsqueda de la tabla 4.3 es un texto y las columnas por las que ordena"},
      {"frmCatNOM052", "el catálogo de residuos peligrosos elige una clave"},
      {"frmCombo1", "la lista elige un combustible o una unidad"},
      {"frmLista1", "la lista elige una entrada del catálogo"},
      {"frmLista2", "la lista elige una entrada del catálogo"},
      {"frmListaGrid1", "el selector marca modalidades de manejo"},
      {"frmListaMulti1", "la lista marca formas de almacenamiento"},
      {"frmTextos1", "la lista elige o teclea el oficio de la prórroga, un texto"},
      {"frmSec2_11Pop1", "elige el tipo de emisión"},
      {"frmSec2_2Pop1", "elige el parámetro normado, u otro por su nombre"},
      {"frmSec2_2Pop2", "elige la unidad, u otra por su nombre"},
      {"frmSec2_2Pop3", "marca los sistemas de control, u otro por su descripción"},
      {"frmSec3_21Pop4", "marca la procedencia, u otra por su descripción"},
      {"frmSec3_21Pop5", "marca los tratamientos, u otro por su descripción"},
      {"frmSec4_1EstaPop2", "la empresa es su nombre, su domicilio y su autorización, textos"},
      {"frmSec4_1Pop1", "sus paneles eligen el tipo, la clave y las demás listas del residuo"},
      {"frmSec4_2Pop6", "el selector marca modalidades de manejo"},
      {"frmSec5_1Pop1", "marca los modos de manejo, u otro por su texto"},
      {"frmSec5_2Pop2", "marca los métodos, u otro por su texto"},
      {"frmSec5_2Pop3", "el prestador es su nombre y su autorización, textos"},
      {"frmSec5_2Pop4", "marca las modalidades de manejo"},
      {"frmSec5_2Pop6", "el domicilio, el estado y el país del destino son textos"},
      {"frmSec5_3Pop2", "elige la clave del evento, u otro por su texto"},
      {"frmSec5_3Pop3", "marca las causas, u otra por su texto"},
      {"frmSec5_3Pop5", "marca los métodos de manejo, u otro por su texto"},
      {"frmSec5_3Pop6", "el prestador es su nombre y su autorización, textos"},
      {"frmSec5_3Pop7", "el domicilio, el estado y el país del destino son textos"},
      {"frmSec5_41Pop1", "marca las actividades de prevención, u otra por su texto"},
      {"frmSec5_41Pop2", "marca las áreas, u otra por su texto"},
      {"frmSec5_5Pop1", "el generador es su nombre y su registro, textos"},
      {"frmSec5_6Pop1", "la razón del cambio es un texto"},
      {"frmTabla4_3Pop", "la identificación del generador, los nombres y las autorizaciones son textos"},
      {"frmTabla4_5Pop", "la identificación, el sitio y las autorizaciones son textos o se eligen"},
  };
  return ventanas;
}

// Windows whose saves store nothing typed into the filled report's rows, each with why: the saving
// walk passes over them. Any other window that reads numbers and stores none of them fails.
const QMap<QString, const char*>& No_Guardan_Del_Reporte_Lleno() {
  static const QMap<QString, const char*> ventanas = {};
  return ventanas;
}

// Text columns whose key set holds neither "." nor ",": every case that types one of them must
// be refused with a message where it is typed, never dropped ("1234.75" as "123475").
const QSet<QString>& Rechazan_Punto_Y_Coma() {
  static const QSet<QString> columnas = {QStringLiteral("frmSec2_12 mshGrid 1"),
                                         QStringLiteral("frmTabla4_3 mshGrid 2"),
                                         QStringLiteral("frmTabla4_5 mshGrid 2")};
  return columnas;
}

// The number a cell shows: its whole text, or the value of its one labelled piece ("[Cant1:5] ");
// empty when the cell shows text other than a number.
QString Numero_De_Celda(const QString& celda) {
  const QString texto = ProgramaEnVentanas::Valor_De_Celda(celda);
  return core::Lee_Numero(texto, true).Es_Valido() ? texto : QString();
}

// A column or box that keeps letters typed into it without a word holds text, not numbers: what
// is typed there is kept as text, whatever it spells.
bool Guarda_Texto(const QString& celda, bool mensaje) {
  return !mensaje && celda.contains(QLatin1String("abc"), Qt::CaseInsensitive);
}

class NumeroTecleado : public ProgramaEnVentanas, public ::testing::WithParamInterface<QString> {
 protected:
  struct Resultado {
    QString celda;
    // A message shown while typing or leaving.
    bool mensaje = false;
    bool mensajeAlSalir = false;
    // The editor that took the keys reads numbers (asked only when the case is saved).
    bool editorNumero = false;
    // The keys went to a list the cell opened (its type-ahead), not to a box: what Enter then
    // writes is the entry they lead to, which the lists' walks judge.
    bool enLista = false;
    // The grid column whose cell took the keys: a window may move the editor off a column it
    // does not let the user edit (to the row's first editable cell), and that cell holds the value.
    int col = -1;
  };

  // Number columns and boxes checked in the window walked.
  int revisadas = 0;
  // Guardar is pressed wherever the window holds it (the saving walk); the typing walk clicks
  // where it stands on the screen.
  bool pulsaGuardar = false;

  // The window's save, when it holds one: its own Guardar button; for the saving walk also the
  // "Guardar" of a row of command buttons (by its caption, or by its tip where the button shows a
  // picture), which a bar of pictures may stand in front of, a tool bar's Save, or the tool strip's
  // first picture. A window that saves each of its grids by a Guardar of its own gives the one laid
  // nearest under `grid`.
  QWidget* Boton_Guardar(ui::Forma& forma, const QWidget* grid = nullptr) const {
    for (auto* b : forma.findChildren<QAbstractButton*>(QStringLiteral("cmdGuardar")))
      if (b->isVisible() && b->isEnabled()) return b;
    if (!pulsaGuardar) return nullptr;
    const auto dice = [](const QString& t) { return QString(t).remove(u'&').trimmed() == u"Guardar"; };
    QList<QAbstractButton*> botones;
    for (auto* b : forma.findChildren<QAbstractButton*>()) {
      if (ui::MarcoMDI::FormaDe(b) != &forma) continue;
      auto* herramienta = qobject_cast<QToolButton*>(b);
      // A tool bar's Save stays grey until there is something to save.
      if (herramienta && herramienta->defaultAction() && herramienta->defaultAction()->objectName() == u"Save")
        botones << b;
      else if (b->isEnabled() && ((b->objectName() == u"cmdComando" && dice(b->text())) ||
                                  (b->text().isEmpty() && dice(b->toolTip()))))
        botones << b;
    }
    if (grid && botones.size() > 1) {
      // The one whose top lies nearest under the grid's bottom.
      const int bajo = grid->mapTo(&forma, QPoint(0, grid->height())).y();
      const auto distancia = [&](QAbstractButton* b) {
        const int d = b->mapTo(&forma, QPoint(0, 0)).y() - bajo;
        return d < 0 ? std::numeric_limits<int>::max() / 2 - d : d;
      };
      return *std::min_element(botones.begin(), botones.end(),
                               [&](QAbstractButton* x, QAbstractButton* y) { return distancia(x) < distancia(y); });
    }
    if (!botones.isEmpty()) return botones.front();
    for (ui::Image* img : forma.findChildren<ui::Image*>(QStringLiteral("imgComando")))
      if (img->Index() == 0 && real::A_La_Vista(img)) return img;
    return nullptr;
  }

  // What the user clicks to save: Guardar on the screen, or the tool strip's first picture that
  // stands in front of it. Null when the window shows neither.
  QWidget* Guardar_En_Pantalla(ui::Forma& forma, const QWidget* grid = nullptr) const {
    if (QWidget* b = Boton_Guardar(forma, grid); real::A_La_Vista(b)) return b;
    for (ui::Image* img : forma.findChildren<ui::Image*>(QStringLiteral("imgComando")))
      if (img->Index() == 0 && real::A_La_Vista(img)) return img;
    return nullptr;
  }

  // A click on a button or picture; a button that its window shows only scrolled (a window taller
  // than the screen) or behind its picture is pressed as the user's scrolling and click, or the
  // click on the picture, would.
  void Pulsa(QWidget* control) {
    auto* boton = qobject_cast<QAbstractButton*>(control);
    const QRect donde(control->mapTo(control->window(), QPoint(0, 0)), control->size());
    if (!boton || (control->isVisible() && control->window()->rect().contains(donde.center())))
      Clic(control);
    else
      boton->click();
    Sincroniza();
  }

  // Saves the whole window as it stands: every Guardar of its grids (a window may save each grid
  // by its own), or its one Guardar. False when it holds none.
  bool Guarda_Ventana(ui::Forma& forma) {
    QList<QWidget*> pulsados;
    for (ui::FlexGrid* grid : forma.findChildren<ui::FlexGrid*>())
      if (QWidget* g = grid->isVisible() ? Boton_Guardar(forma, grid) : nullptr; g && !pulsados.contains(g)) pulsados << g;
    if (pulsados.isEmpty())
      if (QWidget* g = Boton_Guardar(forma)) pulsados << g;
    for (QWidget* g : pulsados) {
      Pulsa(g);
      Deja_Vigilar();
    }
    return !pulsados.isEmpty();
  }

  // Another visible data cell of the same row, for leaving with a click.
  static int Otra_Columna(const ui::FlexGrid& grid, int col) {
    for (int c = grid.FixedCols(); c < grid.Cols(); ++c)
      if (c != col && grid.ColWidth(c) > 0) return c;
    return col;
  }

  // Leaves what was typed the case's way; Guardar saves the window as it stands, the service
  // answering its questions No.
  void Sale(ui::Forma& forma, ui::FlexGrid* grid, int fila, int col, Salida salida) {
    switch (salida) {
      case Salida::Enter:
        Tecla(Qt::Key_Return);
        break;
      case Salida::Tab:
        Tecla(Qt::Key_Tab);
        break;
      case Salida::Guardar:
        if (QWidget* guardar = pulsaGuardar ? Boton_Guardar(forma, grid) : nullptr) {
          Pulsa(guardar);
          break;
        }
        if (QWidget* guardar = Guardar_En_Pantalla(forma, grid)) {
          Clic(guardar);
          break;
        }
        [[fallthrough]];
      case Salida::Clic:
        if (grid && Otra_Columna(*grid, col) != col)
          Clic_Celda(*grid, fila, Otra_Columna(*grid, col));
        else if (grid)
          Clic(grid, QPoint(1, 1));
        else
          Clic(&forma, QPoint(2, 2));
        break;
    }
  }

  // Clicks the cell, types the case, leaves it the case's way, closes what the keys opened and
  // gives the cell's text then; the cell gets its first text back afterwards. With `guarda`, the
  // window is saved after leaving (Guardar), the cell keeps what the save stored, and nothing is
  // typed further into a cell whose editor does not read numbers.
  Resultado Teclea(QPointer<ui::Forma> forma, ui::FlexGrid& grid, int fila, int col, const CasoNumero& caso,
                   bool guarda = false) {
    Resultado r;
    const QString antes = grid.TextMatrix(fila, col);
    const int mensajes = int(servicio->Mensajes().size());
    // An editor a former case left open goes first, so that nothing of it reaches this case.
    if (QWidget* foco = QApplication::focusWidget(); foco && foco != &grid && forma->isAncestorOf(foco))
      Tecla(Qt::Key_Escape);
    const QList<QWidget*> abiertas = Emergentes_Visibles(forma);
    // A grid's one cell editor serves its number and text columns alike: the number mark a former
    // column's keys left on it must not make a text column count as a number one.
    if (guarda)
      for (QWidget* w : forma->findChildren<QWidget*>())
        if (w->property(core::kPropiedadNumero).isValid()) w->setProperty(core::kPropiedadNumero, QVariant());
    Clic_Celda(grid, fila, col);
    // A key that raises a message ends the typing, as the box takes the keys that follow.
    const auto mostrado = [&] { return servicio->Mensajes().size() > mensajes; };
    const QByteArray teclas(caso.teclas);
    for (qsizetype i = 0; i < teclas.size(); ++i) {
      Escribe(QString(QLatin1Char(teclas.at(i))));
      if (mostrado()) break;
      // A cell whose editor opens with Enter only, as the user finds out: Enter, then the keys.
      if (i == 0 && QApplication::focusWidget() == &grid && grid.TextMatrix(fila, col) == antes) {
        Tecla(Qt::Key_Return);
        if (QApplication::focusWidget() == &grid) break;
        for (const char c : teclas) {
          Escribe(QString(QLatin1Char(c)));
          if (mostrado()) break;
        }
        break;
      }
    }
    const int tras = int(servicio->Mensajes().size());
    r.col = grid.Col();
    r.enLista = qobject_cast<QAbstractItemView*>(QApplication::focusWidget()) != nullptr;
    if (guarda) {
      QWidget* foco = QApplication::focusWidget();
      r.editorNumero = foco && forma && forma->isAncestorOf(foco) && foco->property(core::kPropiedadNumero).toBool();
    }
    if (forma && forma->Cargada() && (!guarda || r.editorNumero)) {
      Sale(*forma, &grid, fila, col, caso.salida);
      // An editor the keys should have left is closed by its focus watch by then.
      Deja_Vigilar();
      if (guarda) Guarda(forma, caso.salida, &grid);
    }
    if (!forma || !forma->Cargada()) return r;
    r.celda = grid.TextMatrix(fila, col);
    r.mensaje = mostrado();
    // A save refused for what the cell holds says so.
    r.mensajeAlSalir = int(servicio->Mensajes().size()) > tras;
    // An editor still open keeps the focus: Escape leaves it; pop-ups the keys opened go.
    if (QWidget* foco = QApplication::focusWidget(); foco && foco != &grid && forma->isAncestorOf(foco))
      Tecla(Qt::Key_Escape);
    Cierra_Emergentes_Nuevas(forma, abiertas);
    Sincroniza();
    // A case saved gets its cell back from the walk, which knows whether the save stored it.
    if (forma && forma->Cargada() && (!guarda || !r.editorNumero)) grid.SetTextMatrix(fila, col, antes);
    return r;
  }

  // Saves the window after a case left some other way than Guardar.
  void Guarda(QPointer<ui::Forma> forma, Salida salida, const QWidget* grid = nullptr) {
    if (salida == Salida::Guardar || !forma || !forma->Cargada()) return;
    if (QWidget* guardar = Boton_Guardar(*forma, grid)) {
      Pulsa(guardar);
      Deja_Vigilar();
    }
  }

  // A column the walks type into, by window, grid and column; empty for one they pass over
  // (hidden, no data row, or pending).
  static QString Columna_A_Recorrer(const ui::Forma& forma, const ui::FlexGrid& grid, int c) {
    if (grid.ColWidth(c) <= 0 || grid.Rows() <= grid.FixedRows() || !grid.isVisible()) return {};
    const QString clave = QStringLiteral("%1 %2 %3").arg(forma.Name(), grid.objectName()).arg(c);
    return Pendientes_Numeros().contains(clave) ? QString() : clave;
  }

  void Recorre_Grid(QPointer<ui::Forma> forma, ui::FlexGrid& grid) {
    QPointer<ui::FlexGrid> vivo(&grid);
    const int fila = grid.FixedRows();
    for (int c = grid.FixedCols(); vivo && forma && forma->Cargada() && c < grid.Cols(); ++c) {
      const QString clave = Columna_A_Recorrer(*forma, grid, c);
      if (clave.isEmpty()) continue;
      const std::string donde = clave.toStdString();
      const QString antes = grid.TextMatrix(fila, c).trimmed();
      std::vector<Resultado> resultados;
      bool columnaNumero = false;
      for (const CasoNumero& caso : Casos_Numeros()) {
        if (!vivo || !forma || !forma->Cargada()) return;
        const Resultado r = Teclea(forma, grid, fila, c, caso);
        resultados.push_back(r);
        const QString numero = Numero_De_Celda(r.celda);
        if (caso.aceptados.contains(numero)) columnaNumero = true;
        // Another number than the one typed, whatever the column; a refusal keeps what was typed
        // before the key it refused.
        const bool hastaElRechazo = r.mensaje && QString::fromLatin1(caso.teclas).startsWith(numero);
        if (!numero.isEmpty() && r.celda.trimmed() != antes && !hastaElRechazo && !r.enLista) {
          EXPECT_TRUE(caso.aceptados.contains(numero))
              << donde << ": \"" << caso.teclas << "\" (" << Nombre_Salida(caso.salida) << ") dejó \""
              << r.celda.toStdString() << '"';
        }
        // A column that takes nothing typed is left after its first case.
        if (&caso == &Casos_Numeros().front() && numero.isEmpty() && !r.mensaje) break;
      }
      if (Rechazan_Punto_Y_Coma().contains(clave)) {
        for (size_t i = 0; i < resultados.size(); ++i) {
          if (!QString::fromLatin1(Casos_Numeros()[i].teclas)
                   .contains(QRegularExpression(QStringLiteral("[.,]"))))
            continue;
          EXPECT_TRUE(resultados[i].mensaje) << donde << ": \"" << Casos_Numeros()[i].teclas << "\" dejó \""
                                             << resultados[i].celda.toStdString() << "\" sin decir por qué";
        }
      }
      if (!columnaNumero || Guarda_Texto(resultados.back().celda, resultados.back().mensaje)) continue;
      ++revisadas;
      Exige_Razon(donde, resultados);
    }
  }

  // In a number column or box, a case that keeps nothing of its number must say why.
  static void Exige_Razon(const std::string& donde, const std::vector<Resultado>& resultados) {
    for (size_t i = 0; i < resultados.size(); ++i)
      if (!Casos_Numeros()[i].aceptados.contains(Numero_De_Celda(resultados[i].celda))) {
        EXPECT_TRUE(resultados[i].mensaje) << donde << ": \"" << Casos_Numeros()[i].teclas << "\" ("
                                           << Nombre_Salida(Casos_Numeros()[i].salida) << ") dejó \""
                                           << resultados[i].celda.toStdString() << "\" sin decir por qué";
      }
  }

  // Types the case into a box outside the grids and leaves it the case's way; the box's text then.
  Resultado Teclea_Caja(QPointer<ui::Forma> forma, ui::TextBox& caja, const CasoNumero& caso, bool guarda = false) {
    Resultado r;
    QPointer<ui::TextBox> viva(&caja);
    const QString antes = caja.Text();
    const int mensajes = int(servicio->Mensajes().size());
    Clic(&caja);
    caja.selectAll();
    const auto mostrado = [&] { return servicio->Mensajes().size() > mensajes; };
    for (const char c : QByteArray(caso.teclas)) {
      Escribe(QString(QLatin1Char(c)));
      if (mostrado()) break;
    }
    if (guarda) r.editorNumero = viva && viva->property(core::kPropiedadNumero).toBool();
    // A box is left by Enter as by Tab (Enter means nothing to most boxes of a page), and by a
    // click on another box of the window.
    if (forma && forma->Cargada() && viva && (!guarda || r.editorNumero)) {
      if (caso.salida == Salida::Clic || (caso.salida == Salida::Guardar && !Boton_Guardar(*forma))) {
        for (ui::TextBox* otra : forma->findChildren<ui::TextBox*>())
          if (otra != viva && real::A_La_Vista(otra)) {
            Clic(otra);
            break;
          }
      } else {
        Sale(*forma, nullptr, 0, 0, caso.salida == Salida::Enter ? Salida::Tab : caso.salida);
      }
    }
    Deja_Vigilar();
    if (guarda && r.editorNumero) Guarda(forma, caso.salida);
    if (!forma || !forma->Cargada() || !viva) return r;
    r.celda = caja.Text();
    r.mensaje = mostrado();
    if (!guarda || !r.editorNumero) caja.SetText(antes);
    Sincroniza();
    return r;
  }

  void Recorre_Cajas(QPointer<ui::Forma> forma) {
    for (const QPointer<ui::TextBox>& caja : Hijos<ui::TextBox>(*forma)) {
      if (!forma || !forma->Cargada()) return;
      if (!caja || !real::A_La_Vista(caja) || caja->Locked()) continue;
      const std::string donde = (forma->Name() + u' ' + caja->Name()).toStdString();
      std::vector<Resultado> resultados;
      bool cajaNumero = false;
      for (const CasoNumero& caso : Casos_Numeros()) {
        if (!caja || !forma || !forma->Cargada()) return;
        // A box the window hid after a case (an editor of another control's) is left.
        if (!real::A_La_Vista(caja)) break;
        const QString previo = caja->Text();
        const Resultado r = Teclea_Caja(forma, *caja, caso);
        resultados.push_back(r);
        const QString numero = Numero_De_Celda(r.celda);
        if (caso.aceptados.contains(numero)) cajaNumero = true;
        // Refused with a message, the box keeps what was typed up to the refused key, or what it
        // held when its first key was refused.
        const bool hastaElRechazo =
            r.mensaje && (QString::fromLatin1(caso.teclas).startsWith(numero) || r.celda == previo);
        if (!numero.isEmpty() && !hastaElRechazo) {
          EXPECT_TRUE(caso.aceptados.contains(numero))
              << donde << ": \"" << caso.teclas << "\" (" << Nombre_Salida(caso.salida) << ") dejó \""
              << r.celda.toStdString() << '"';
        }
        // A box that reads no numbers is left after its first case.
        if (&caso == &Casos_Numeros().front() && !(caja && caja->property(core::kPropiedadNumero).toBool()))
          break;
      }
      if (!cajaNumero || !caja || !caja->property(core::kPropiedadNumero).toBool() ||
          Guarda_Texto(resultados.back().celda, resultados.back().mensaje))
        continue;
      ++revisadas;
      Exige_Razon(donde, resultados);
    }
  }

  // Whether an editor of the window (or of a pop-up it opened) read a key as a number.
  static bool Lee_Numeros(const ui::Forma& forma) {
    for (const ui::TextBox* caja : forma.findChildren<ui::TextBox*>())
      if (caja->property(core::kPropiedadNumero).toBool()) return true;
    return false;
  }
};

TEST_P(NumeroTecleado, SeGuardaComoSeTecleaOSeRechazaConSuRazon) {
  const QString nombre = GetParam();
  // The windows opened from the menu are walked as they open, before their options are ticked.
  preparaVentana = false;
  bool leeNumeros = false;
  Con_Ventana(nombre, [&](QPointer<ui::Forma> forma) {
    for (const QPointer<ui::FlexGrid>& grid : Hijos<ui::FlexGrid>(*forma))
      if (forma && forma->Cargada() && grid && grid->isVisible()) Recorre_Grid(forma, *grid);
    if (forma && forma->Cargada()) Recorre_Cajas(forma);
    leeNumeros = forma && Lee_Numeros(*forma);
  });
  if (HasFatalFailure() || IsSkipped()) return;
  RecordProperty("columnas_y_cajas_numericas", revisadas);
  std::printf("%s: %d columnas y cajas numéricas revisadas\n", qPrintable(nombre), revisadas);
  EXPECT_TRUE(revisadas > 0 || !leeNumeros)
      << nombre.toStdString() << " lee números y la recorrida no revisó ninguna columna ni caja";
}

INSTANTIATE_TEST_SUITE_P(Registro, NumeroTecleado, ::testing::ValuesIn(ProgramaEnVentanas::Ventanas_Del_Programa()),
                         [](const ::testing::TestParamInfo<QString>& info) { return info.param.toStdString(); });

// The same windows over a report whose tables already hold valid rows, so that a save succeeds
// when only the typed number changes: a few cases typed into a stored row of every number column
// and box, left a user's way and saved, then looked for in the database. Each case is stored as the
// number typed, and no other number of the report changes, or it is refused with a message and the
// database keeps what it held. Reopened, the window shows what was stored.
struct CasoGuardado {
  CasoNumero caso;
  // The number the case may be stored as; none where it must be refused.
  std::optional<double> valor;
};

const std::vector<CasoGuardado>& Casos_Guardados() {
  static const std::vector<CasoGuardado> casos = {
      // First, as it tells number columns from the others by the editor that takes its keys.
      {{".5", {QStringLiteral(".5"), QStringLiteral("0.5")}, Salida::Tab}, 0.5},
      // A letter is refused as it is typed and never goes in: what was typed before it is stored.
      {{"1e", {}, Salida::Enter}, 1.0},
      {{"12345678901234567890", {}, Salida::Guardar}, std::nullopt},
      // Last, so that the reopened window shows it.
      {{"7,500", {QStringLiteral("7500"), QStringLiteral("7,500")}, Salida::Clic}, 7500.0},
  };
  return casos;
}

class NumeroGuardado : public NumeroTecleado {
 protected:
  void SetUp() override {
    NumeroTecleado::SetUp();
    if (HasFatalFailure() || IsSkipped()) return;
    pulsaGuardar = true;
    // A warning that asks whether to go on is answered as a user who means to save answers it:
    // the typed volume of a discharge is not near the yearly total, and the user goes on.
    servicio->ContestaSiempre(QStringLiteral("La suma del volumen de las descargas"), ui::vbYes);
    Llena_Reporte_Lleno();
  }

  static ReporteALlenar Reporte() { return Reporte_Lleno(); }

  // The report's rows in every table it carries, each value as text (numbers by their value); save
  // markers, which a save sets, and node numbers, which the database gives, are left out.
  using Foto = std::map<QString, QStringList>;
  // The report's tables: those the backup carries, and any other whose rows a column of the
  // report's key names (the solid-waste registers).
  struct TablaReporte {
    QString sql;
    QVariantList valores;
  };
  static const std::vector<TablaReporte>& Tablas() {
    static std::vector<TablaReporte> tablas;
    if (!tablas.empty()) return tablas;
    db::Database& base = core::G().gdbBase;
    QSet<QString> vistas;
    for (const backup::EntradaRespaldo& e : Entradas_Del_Reporte(Reporte())) {
      // The criteria's results, which the program records from what was saved, are its own.
      vistas << e.tabla.toUpper();
      if (e.tabla == u"CRITREPORT") continue;
      TablaReporte t{QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(e.tabla, e.campoClave), {e.PorNra() ? kNra : kClave}};
      if (e.PorNra()) {
        t.sql += QStringLiteral(" AND %1 = ?").arg(e.campoAnio);
        t.valores << QString::number(kAnio);
      }
      if (!e.filtro.isEmpty()) t.sql += QStringLiteral(" AND ") + e.filtro;
      tablas.push_back(t);
    }
    db::TableDefs defs = base.TableDefs();
    for (int i = 0; i < defs.Count(); ++i) {
      const QString tabla = defs[i].Name();
      if (vistas.contains(tabla.toUpper())) continue;
      const db::FieldDefs campos = defs[i].Fields();
      for (int c = 0; c < campos.Count(); ++c)
        if (campos[c].Name.endsWith(QLatin1String("clve_sis"), Qt::CaseInsensitive)) {
          tablas.push_back({QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(tabla, campos[c].Name), {kClave}});
          break;
        }
    }
    return tablas;
  }

  static Foto Toma() {
    Foto foto;
    db::Database& base = core::G().gdbBase;
    for (const TablaReporte& t : Tablas()) {
      QStringList& filas = foto[t.sql.section(u' ', 3, 3)];
      for (db::Recordset rs = base.OpenRecordset(t.sql, t.valores, db::dbOpenSnapshot); !rs.Eof(); rs.MoveNext()) {
        QStringList fila;
        for (int i = 0; i < rs.Fields().Count(); ++i) {
          const db::Field f = rs.Fields(i);
          const QString c = f.Name().toLower();
          // The marks of a transfer's years, which table 4.2.1's save clears and a transfers save
          // sets, are the program's own too.
          if (c.endsWith(QLatin1String("_db_estatus")) || c == u"nodo_clve" || c == u"agen_clve") continue;
          const QVariant v = f.Value();
          const bool numero = v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Int ||
                              v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Float;
          fila << c + u'=' + (v.isNull() ? QStringLiteral("NULL") : numero ? QString::number(v.toDouble(), 'g', 17) : v.toString());
        }
        filas << fila.join(QChar(0x1f));
      }
      filas.sort();
    }
    return foto;
  }

  // What a save changed: whether the typed number was stored, the other numbers it stored (and
  // rows it dropped), and the values it emptied or rewrote as text (a code of the filled report
  // the window does not offer, a column the row's kind does not use): those are printed, since
  // they are the window's reading of the filled rows, not a number typed.
  struct Cambio {
    bool hubo = false;
    bool tecleado = false;
    QStringList otros;
    QStringList avisos;
  };
  static std::optional<double> Numero(const QString& valor) {
    const core::NumeroLeido n = core::Lee_Numero(valor, true);
    if (n.Es_Valido()) return n.valor;
    return std::nullopt;
  }
  static Cambio Compara(const Foto& antes, const Foto& despues, std::optional<double> valor) {
    Cambio r;
    const auto esNumeroTecleado = [&](const QString& v) {
      const std::optional<double> n = Numero(v);
      return n && valor && std::abs(*n - *valor) <= 1e-9 * std::max(1.0, std::abs(*valor));
    };
    // A date's day, month or year is stored as one of its parts ("1/2/2000").
    const auto esTecleado = [&](const QString& v) {
      if (!v.contains(u'/')) return esNumeroTecleado(v);
      const QStringList partes = v.split(u'/');
      return std::any_of(partes.begin(), partes.end(), esNumeroTecleado);
    };
    for (const auto& [tabla, filasAntes] : antes) {
      QStringList quitadas = filasAntes, puestas = despues.at(tabla);
      for (qsizetype i = puestas.size() - 1; i >= 0; --i)
        if (quitadas.removeOne(puestas[i])) puestas.removeAt(i);
      if (quitadas.isEmpty() && puestas.isEmpty()) continue;
      r.hubo = true;
      for (const QString& puesta : puestas) {
        const QStringList nueva = puesta.split(QChar(0x1f));
        // The row it replaced: the one that differs from it in the fewest columns.
        qsizetype mejor = -1, menos = nueva.size() + 1;
        for (qsizetype q = 0; q < quitadas.size(); ++q) {
          const QStringList vieja = quitadas[q].split(QChar(0x1f));
          if (vieja.size() != nueva.size()) continue;
          qsizetype difieren = 0;
          for (qsizetype c = 0; c < nueva.size(); ++c) difieren += vieja[c] != nueva[c];
          if (difieren < menos) menos = difieren, mejor = q;
        }
        if (mejor < 0) {
          // A new row holds the number typed somewhere.
          for (const QString& v : nueva) r.tecleado = r.tecleado || esTecleado(v.section(u'=', 1));
          if (!r.tecleado) r.otros << tabla + QStringLiteral(": fila nueva ") + nueva.join(u'|');
          continue;
        }
        const QStringList vieja = quitadas.takeAt(mejor).split(QChar(0x1f));
        for (qsizetype c = 0; c < nueva.size(); ++c) {
          if (vieja[c] == nueva[c]) continue;
          const QString puesto = nueva[c].section(u'=', 1);
          const QString cambio = tabla + u'.' + vieja[c] + QStringLiteral(" → ") + puesto;
          if (esTecleado(puesto))
            r.tecleado = true;
          else if (Numero(puesto))
            r.otros << cambio;
          else
            r.avisos << cambio;
        }
      }
      for (const QString& q : quitadas) r.otros << tabla + QStringLiteral(": fila borrada ") + q.split(QChar(0x1f)).join(u'|');
    }
    return r;
  }

  // What the walk found stored, to be looked for again in the reopened window: a grid (by its
  // place among the window's grids) and column, or a box (grid -1, by its name), and the value.
  struct Guardado {
    int grid = -1;
    int col = 0;
    QString caja;
    double valor = 0;
  };
  std::vector<Guardado> guardados;
  // Why the saves of a column or box stored nothing: the messages they showed.
  QStringList sinGuardar;

  // Checks one case's save against the database; the value stored when it was.
  std::optional<double> Revisa_Guardado(const std::string& donde, const CasoGuardado& c, const Resultado& r,
                                        const Foto& antes, const Foto& despues) {
    const Cambio cambio = Compara(antes, despues, c.valor);
    const std::string caso = std::string("\"") + c.caso.teclas + "\" (" + Nombre_Salida(c.caso.salida) + ", Guardar)";
    if (!cambio.avisos.isEmpty())
      std::printf("  %s: %s cambió además: %s\n", donde.c_str(), caso.c_str(), qPrintable(cambio.avisos.join(QStringLiteral("; "))));
    if (!cambio.hubo) {
      EXPECT_TRUE(r.mensaje) << donde << ": " << caso << " no se guardó y nada dijo por qué; la celda dejó \""
                             << r.celda.toStdString() << '"';
      return std::nullopt;
    }
    EXPECT_TRUE(cambio.tecleado && cambio.otros.isEmpty())
        << donde << ": " << caso << " guardó otra cosa que el número tecleado: "
        << (cambio.otros.isEmpty() ? std::string("no se halla el número") : cambio.otros.join(QStringLiteral("; ")).toStdString());
    EXPECT_FALSE(r.mensaje && !c.valor) << donde << ": " << caso << " se rechazó con un mensaje y la base cambió igual";
    return cambio.tecleado && cambio.otros.isEmpty() ? c.valor : std::nullopt;
  }

  // The messages shown since `desde`, for a reason printed.
  QString Mensajes_Desde(int desde) const { return servicio->Mensajes().mid(desde).join(QStringLiteral(" / ")); }

  // Types every saving case into one column or box, each saved and checked against the
  // database; `teclea` types one case, `devuelve` gives the column or box back a text. The value
  // last stored; none when the editor does not read numbers (`numero` false) or nothing was stored,
  // whose messages are then kept for the reason printed.
  std::optional<double> Guarda_Casos(const QString& clave, const std::function<Resultado(const CasoNumero&)>& teclea,
                                     const std::function<QString()>& texto,
                                     const std::function<void(const QString&)>& devuelve, bool& numero) {
    const std::string donde = clave.toStdString();
    const int mensajes = int(servicio->Mensajes().size());
    std::optional<double> ultimo;
    numero = true;
    Foto antes = Toma();
    for (const CasoGuardado& caso : Casos_Guardados()) {
      const QString previo = texto();
      const Resultado r = teclea(caso.caso);
      if (!r.editorNumero) {
        numero = false;
        return std::nullopt;
      }
      Foto despues = Toma();
      if (const auto v = Revisa_Guardado(donde, caso, r, antes, despues)) ultimo = v;
      // A case the save did not store leaves the column or box what the database holds.
      if (despues == antes) devuelve(previo);
      antes = std::move(despues);
    }
    if (!ultimo) sinGuardar << clave + QStringLiteral(": ") + Mensajes_Desde(mensajes);
    return ultimo;
  }

  void Guarda_Grid(QPointer<ui::Forma> forma, ui::FlexGrid& grid, int indice) {
    QPointer<ui::FlexGrid> vivo(&grid);
    const int fila = Fila_Guardada(grid);
    const auto abierta = [&] { return vivo && forma && forma->Cargada(); };
    for (int c = grid.FixedCols(); abierta() && c < grid.Cols(); ++c) {
      const QString clave = Columna_A_Recorrer(*forma, grid, c);
      if (clave.isEmpty()) continue;
      bool numero = false;
      int tecleada = c;
      const auto ultimo = Guarda_Casos(
          clave,
          [&](const CasoNumero& caso) {
            if (!abierta()) return Resultado{};
            const Resultado r = Teclea(forma, grid, fila, c, caso, true);
            if (r.col >= 0) tecleada = r.col;
            return r;
          },
          [&] { return abierta() ? grid.TextMatrix(fila, c) : QString(); },
          [&](const QString& t) {
            if (abierta()) grid.SetTextMatrix(fila, c, t);
          },
          numero);
      if (numero && ultimo) guardados.push_back({indice, tecleada, QString(), *ultimo});
    }
  }

  void Guarda_Cajas(QPointer<ui::Forma> forma) {
    for (const QPointer<ui::TextBox>& caja : Hijos<ui::TextBox>(*forma)) {
      if (!forma || !forma->Cargada()) return;
      if (!caja || !real::A_La_Vista(caja) || caja->Locked()) continue;
      const auto viva = [&] { return caja && forma && forma->Cargada(); };
      bool numero = false;
      const auto ultimo = Guarda_Casos(
          forma->Name() + u' ' + caja->Name(),
          [&](const CasoNumero& caso) {
            return viva() && real::A_La_Vista(caja) ? Teclea_Caja(forma, *caja, caso, true) : Resultado{};
          },
          [&] { return viva() ? caja->Text() : QString(); },
          [&](const QString& t) {
            if (viva()) caja->SetText(t);
          },
          numero);
      if (numero && ultimo && caja) guardados.push_back({-1, 0, caja->Name(), *ultimo});
    }
  }

  // An editor open in the window, for Escape.
  static QWidget* Editor_Abierto(ui::Forma& forma, ui::FlexGrid& grid) {
    QWidget* foco = QApplication::focusWidget();
    return foco && foco != &grid && forma.isAncestorOf(foco) ? foco : nullptr;
  }

  // Types the number into the cell as a user does: a click, the keys (after Enter where the cell
  // opens its editor on Enter only). The editor that took them when it reads numbers.
  QWidget* Teclea_Real(ui::Forma& forma, ui::FlexGrid& grid, int fila, int col, const QString& teclas) {
    for (QWidget* w : forma.findChildren<QWidget*>())
      if (w->property(core::kPropiedadNumero).isValid()) w->setProperty(core::kPropiedadNumero, QVariant());
    const QString antes = grid.TextMatrix(fila, col);
    real::Clic_Celda(grid, fila, col);
    real::Escribe(teclas);
    if (QApplication::focusWidget() == &grid && grid.TextMatrix(fila, col) == antes) {
      real::Tecla(Qt::Key_Return);
      if (QApplication::focusWidget() != &grid) real::Escribe(teclas);
    }
    QWidget* editor = Editor_Abierto(forma, grid);
    return editor && editor->property(core::kPropiedadNumero).toBool() ? editor : nullptr;
  }

  static QString Texto_De(QWidget* editor) {
    if (auto* caja = qobject_cast<ui::TextBox*>(editor)) return caja->Text();
    return editor ? editor->property("text").toString() : QString();
  }

  // The window of the chain that opened `forma` (itself first) that saves it: the nearest that
  // shows a Guardar. Null when none does.
  ui::Forma* Guardador_De(ui::Forma& forma) const {
    if (Boton_Guardar(forma)) return &forma;
    for (const Apertura* a = Apertura_De(forma.Name()); a; a = Apertura_De(a->abridor))
      if (ui::Forma* abridor = ui::Forms::Busca(a->abridor); abridor && abridor->Cargada() && Boton_Guardar(*abridor))
        return abridor;
    return nullptr;
  }

  // A number typed into a window that saves nothing itself, and where the walk looks for it again.
  struct Puesto {
    std::string donde;
    // A grid (by its place among the window's grids) and column, or a box (grid -1, by its name).
    int grid = -1;
    int col = 0;
    QString caja;
    double valor = 0;
  };

  // Types a number of its own into every number box and every number column of the stored row of
  // a window that saves nothing itself: two digits, which every number box takes (a process number
  // takes three). A box or column whose editor does not read numbers, or that refuses them, gets
  // its text back.
  std::vector<Puesto> Teclea_Numeros(QPointer<ui::Forma> forma) {
    std::vector<Puesto> puestos;
    int siguiente = 41;
    const auto vivo = [&] { return forma && forma->Cargada(); };
    for (const QPointer<ui::TextBox>& caja : Hijos<ui::TextBox>(*forma)) {
      if (!vivo()) return puestos;
      if (!caja || !real::A_La_Vista(caja) || caja->Locked()) continue;
      caja->setProperty(core::kPropiedadNumero, QVariant());
      const QString previo = caja->Text();
      const int mensajes = int(servicio->Mensajes().size());
      const QString teclas = QString::number(siguiente);
      Clic(caja);
      caja->selectAll();
      Escribe(teclas);
      if (caja && caja->property(core::kPropiedadNumero).toBool() && servicio->Mensajes().size() == mensajes &&
          caja->Text().trimmed() == teclas) {
        puestos.push_back({(forma->Name() + u' ' + caja->Name()).toStdString(), -1, 0, caja->Name(), double(siguiente++)});
        Tecla(Qt::Key_Tab);
      } else if (caja) {
        caja->SetText(previo);
      }
    }
    const QList<ui::FlexGrid*> grids = forma->findChildren<ui::FlexGrid*>();
    for (int i = 0; i < grids.size() && vivo(); ++i) {
      QPointer<ui::FlexGrid> grid(grids[i]);
      if (!grid->isVisible()) continue;
      const int fila = Fila_Guardada(*grid);
      for (int c = grid->FixedCols(); grid && vivo() && c < grid->Cols(); ++c) {
        const QString clave = Columna_A_Recorrer(*forma, *grid, c);
        if (clave.isEmpty()) continue;
        const QList<QWidget*> abiertas = Emergentes_Visibles(forma);
        const QString antes = grid->TextMatrix(fila, c);
        const int mensajes = int(servicio->Mensajes().size());
        const QString teclas = QString::number(siguiente);
        QPointer<QWidget> editor = Teclea_Real(*forma, *grid, fila, c, teclas);
        if (!vivo() || !grid) return puestos;
        if (editor && servicio->Mensajes().size() == mensajes) {
          const int col = grid->Col();
          Tecla(Qt::Key_Return);
          Deja_Vigilar();
          if (servicio->Mensajes().size() == mensajes) {
            puestos.push_back({clave.toStdString(), i, col, QString(), double(siguiente++)});
            continue;
          }
          // Refused as it is left, with its reason: the cell keeps what it held.
          std::printf("  %s: %s rechazado al dejarlo: %s\n", qPrintable(clave), qPrintable(teclas),
                      qPrintable(Mensajes_Desde(mensajes)));
        }
        for (int k = 0; k < 3 && Editor_Abierto(*forma, *grid); ++k) real::Tecla(Qt::Key_Escape);
        Cierra_Emergentes_Nuevas(forma, abiertas);
        if (vivo() && grid) grid->SetTextMatrix(fila, c, antes);
      }
    }
    return puestos;
  }

  // Leaves a window that saves nothing itself as its user does: its Aceptar, else its own closing
  // (a "Cerrar", or its close box), a question about its edits answered Sí. A pop-up editor laid
  // inside its opener, which has neither, is left where it is: the user goes to the Guardar.
  void Deja_Emergente(ui::Forma& forma) {
    for (auto* b : forma.findChildren<QAbstractButton*>(QStringLiteral("cmdAceptar")))
      if (real::A_La_Vista(b) && b->isEnabled()) {
        Clic(b);
        Deja_Vigilar();
        return;
      }
    Cierra_Como_Usuario(forma);
    Deja_Vigilar();
  }

  // The values typed into a window that saves nothing itself, followed to their save: each typed,
  // the window left as its user leaves it, and the Guardar of the window that opened it (or of that
  // window's opener, up the chain) pressed. Each is stored and nothing else changes; the window
  // reopened from the same row shows each. `como`: the way the window is opened, the registry's
  // when null. The number of values followed.
  // The rows of the nearest opener of `nombre` (opened as `como` says) that shows a Guardar, saved
  // as it keeps them before anything is typed: what the typed save changes is then its own. The
  // opener's name; empty when none shows a Guardar.
  QString Guarda_Abridor(const QString& nombre, const Apertura* como) {
    QString guardador;
    for (const Apertura* a = como ? como : Apertura_De(nombre); a && guardador.isEmpty(); a = Apertura_De(a->abridor))
      Con_Ventana(a->abridor, [&](QPointer<ui::Forma> abridor) {
        if (Guarda_Ventana(*abridor)) guardador = abridor->Name();
      });
    return guardador;
  }

  int Guarda_Por_Abridor(const QString& nombre, const Apertura* como = nullptr) {
    const QString guardador = Guarda_Abridor(nombre, como);
    if (HasFatalFailure()) return 0;
    if (guardador.isEmpty()) {
      ADD_FAILURE() << nombre.toStdString() << " no guarda por sí y ninguna de las ventanas que la abren muestra Guardar";
      return 0;
    }
    std::vector<Puesto> puestos;
    Con_Ventana(nombre, [&](QPointer<ui::Forma> forma) {
      const Foto antes = Toma();
      const int mensajes = int(servicio->Mensajes().size());
      puestos = Teclea_Numeros(forma);
      if (puestos.empty() || !forma || !forma->Cargada()) return;
      servicio->ContestaSiempre(QStringLiteral("¿Desea Guardar los Cambios?"), ui::vbYes);
      Deja_Emergente(*forma);
      ui::Forma* abridor = ui::Forms::Busca(guardador);
      if (!abridor || !abridor->Cargada()) {
        ADD_FAILURE() << nombre.toStdString() << ": " << guardador.toStdString() << " se cerró al dejar la ventana";
        return;
      }
      Guarda_Ventana(*abridor);
      const Foto despues = Toma();
      const QString dichos = Mensajes_Desde(mensajes);
      QStringList otros;
      for (const Puesto& p : puestos) {
        const Cambio cambio = Compara(antes, despues, p.valor);
        EXPECT_TRUE(cambio.tecleado) << p.donde << ": se tecleó " << p.valor << ", se dejó la ventana y se pulsó Guardar de "
                                     << guardador.toStdString() << ", y no se guardó; dijo: " << dichos.toStdString();
        for (const QString& o : cambio.otros) {
          const auto n = Numero(o.section(QStringLiteral(" → "), 1));
          const bool tecleado = std::any_of(puestos.begin(), puestos.end(), [&](const Puesto& q) { return n && *n == q.valor; });
          if (!tecleado && !otros.contains(o)) otros << o;
        }
      }
      EXPECT_TRUE(otros.isEmpty()) << nombre.toStdString() << ": Guardar de " << guardador.toStdString()
                                   << " guardó además otra cosa que lo tecleado: " << otros.join(QStringLiteral("; ")).toStdString();
    }, como);
    QStringList donde;
    for (const Puesto& p : puestos) donde << QString::fromStdString(p.donde);
    std::printf("%s (%s): %d cajas y columnas guardadas por %s: %s\n", qPrintable(nombre),
                qPrintable(como ? como->como : QStringLiteral("su apertura")), int(puestos.size()), qPrintable(guardador),
                qPrintable(donde.join(QStringLiteral(", "))));
    if (HasFatalFailure() || puestos.empty()) return int(puestos.size());
    bool reabierta = false;
    Con_Ventana(nombre, [&](QPointer<ui::Forma> forma) {
      reabierta = true;
      const QList<ui::FlexGrid*> grids = forma->findChildren<ui::FlexGrid*>();
      for (const Puesto& p : puestos) {
        QStringList vistos;
        if (p.grid < 0) {
          for (ui::TextBox* caja : forma->findChildren<ui::TextBox*>())
            if (caja->Name() == p.caja) vistos << caja->Text();
        } else if (p.grid < grids.size()) {
          for (int f = grids[p.grid]->FixedRows(); f < grids[p.grid]->Rows(); ++f) vistos << grids[p.grid]->TextMatrix(f, p.col);
        }
        const bool visto = std::any_of(vistos.begin(), vistos.end(), [&](const QString& v) {
          const auto n = Numero(Numero_De_Celda(v));
          return n && *n == p.valor;
        });
        EXPECT_TRUE(visto) << p.donde << ": guardó " << p.valor << " y al volver a abrir muestra \""
                           << vistos.join(u'|').toStdString() << '"';
      }
    }, como);
    EXPECT_TRUE(reabierta) << nombre.toStdString() << " no se volvió a abrir";
    return int(puestos.size());
  }

  // The window reopened shows each value stored: in some data row of its column, or in its box.
  void Revisa_Reabierta(const QString& nombre, ui::Forma& forma) {
    const QList<ui::FlexGrid*> grids = forma.findChildren<ui::FlexGrid*>();
    for (const Guardado& g : guardados) {
      QStringList vistos;
      bool visto = false;
      if (g.grid < 0) {
        for (ui::TextBox* caja : forma.findChildren<ui::TextBox*>())
          if (caja->Name() == g.caja) vistos << caja->Text();
      } else if (g.grid < grids.size()) {
        ui::FlexGrid& grid = *grids[g.grid];
        for (int f = grid.FixedRows(); f < grid.Rows(); ++f) vistos << grid.TextMatrix(f, g.col);
      }
      for (const QString& v : vistos)
        if (const auto n = Numero(Numero_De_Celda(v)); n && *n == g.valor) visto = true;
      EXPECT_TRUE(visto) << nombre.toStdString() << ' '
                         << (g.grid < 0 ? g.caja.toStdString() : QStringLiteral("grid %1 col %2").arg(g.grid).arg(g.col).toStdString())
                         << ": guardó " << g.valor << " y al volver a abrir muestra \"" << vistos.join(u'|').toStdString() << '"';
    }
  }
};

TEST_P(NumeroGuardado, SeGuardaElNumeroTecleadoYSeVeAlVolverAAbrir) {
  const QString nombre = GetParam();
  bool leeNumeros = false;
  if (const auto sin = Sin_Numero_Tecleado().find(nombre); sin != Sin_Numero_Tecleado().end())
    GTEST_SKIP() << nombre.toStdString() << ": " << sin.value();
  bool sinGuardarPropio = false;
  Con_Ventana(nombre, [&](QPointer<ui::Forma> forma) {
    if (!Boton_Guardar(*forma)) {
      sinGuardarPropio = true;
      return;
    }
    // A first save, before anything is typed, stores the filled rows as the window keeps them (a
    // column the row's kind does not use emptied, ...): what the typed saves change is then theirs.
    Guarda_Ventana(*forma);
    ASSERT_TRUE(forma && forma->Cargada()) << nombre.toStdString() << " se cerró al guardar";
    int indice = 0;
    for (const QPointer<ui::FlexGrid>& grid : Hijos<ui::FlexGrid>(*forma)) {
      if (forma && forma->Cargada() && grid && grid->isVisible()) Guarda_Grid(forma, *grid, indice);
      ++indice;
    }
    if (forma && forma->Cargada()) Guarda_Cajas(forma);
    // The grids make their editors as the keys come.
    leeNumeros = forma && Lee_Numeros(*forma);
  });
  if (HasFatalFailure() || IsSkipped()) return;
  if (sinGuardarPropio) {
    if (const auto sin = Sin_Numeros().find(nombre); sin != Sin_Numeros().end())
      GTEST_SKIP() << nombre.toStdString() << ": " << sin.value();
    // Each way its user opens it, each showing its own panel.
    int seguidos = Guarda_Por_Abridor(nombre);
    for (const Apertura* otra : Otras_Aperturas_De(nombre))
      if (!HasFatalFailure()) seguidos += Guarda_Por_Abridor(nombre, otra);
    if (!HasFatalFailure())
      EXPECT_GT(seguidos, 0) << nombre.toStdString() << ": 0 cajas y columnas de números tecleadas y guardadas por la "
                                "ventana que la abre";
    return;
  }
  std::printf("%s: %d columnas y cajas con su valor guardado revisado\n", qPrintable(nombre), int(guardados.size()));
  for (const QString& s : sinGuardar) std::printf("  sin guardar: %s\n", qPrintable(s));
  if (!guardados.empty()) {
    bool reabierta = false;
    Con_Ventana(nombre, [&](QPointer<ui::Forma> forma) {
      reabierta = true;
      Revisa_Reabierta(nombre, *forma);
    });
    EXPECT_TRUE(reabierta) << nombre.toStdString() << " no se volvió a abrir";
  }
  if (guardados.empty() && !HasFailure()) {
    if (!leeNumeros && sinGuardar.isEmpty()) {
      if (const auto sin = Sin_Numeros().find(nombre); sin != Sin_Numeros().end())
        GTEST_SKIP() << nombre.toStdString() << ": " << sin.value();
      FAIL() << nombre.toStdString() << ": 0 columnas y cajas con su valor guardado revisado";
    }
    // A window whose saves the filled report does not satisfy says why, by its messages; it is passed
    // over only when it stands on the argued list.
    ASSERT_FALSE(sinGuardar.isEmpty()) << nombre.toStdString() << " lee números y no se revisó ningún valor guardado";
    const auto por = No_Guardan_Del_Reporte_Lleno().find(nombre);
    if (por == No_Guardan_Del_Reporte_Lleno().end())
      FAIL() << nombre.toStdString() << " no guarda desde el reporte lleno: " << sinGuardar.join(QStringLiteral("; ")).toStdString();
    GTEST_SKIP() << nombre.toStdString() << ": " << por.value() << "; dijo: " << sinGuardar.join(QStringLiteral("; ")).toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Registro, NumeroGuardado, ::testing::ValuesIn(ProgramaEnVentanas::Ventanas_Del_Programa()),
                         [](const ::testing::TestParamInfo<QString>& info) { return info.param.toStdString(); });

// Every window with a grid and a Guardar, with the user's mouse and keyboard through the X server:
// a number typed over the number cell of a stored row, and Guardar clicked at once, the cell's
// editor still open. The save stores the number typed, or refuses it with a message; closing then
// asks nothing only when the database holds what the window shows; reopened, the window shows the
// number stored. One number column of each grid, the first whose editor reads numbers.
class GuardadoDirecto : public NumeroGuardado {
 protected:
  static constexpr double kNumero = 9;
  static inline const QString kTeclas = QStringLiteral("9");

  // What the user clicks to save: Guardar on the screen, or the tool strip's first picture that
  // stands in front of it. Null when the window shows neither.

  // The cell the walk saved through, what the save left, and what the window shows for it.
  struct Directo {
    int grid = 0;
    int col = 0;
    bool guardado = false;
    // Whether what the window shows for the cell (the text of an editor still open over it, else
    // the cell's) is what the database holds.
    bool igualBase = true;
    std::string donde;
  };
  std::vector<Directo> directos;
  // The window whose Guardar saves the one walked: itself, or the window that opened it.
  QPointer<ui::Forma> guardador;

  // Guardar clicked over a number typed into the window opened as `como` says (the registry's
  // way when null), its editor open; the window reopened the same way. Why it was not walked,
  // empty when it was.
  QString Directo_Por(const QString& nombre, const Apertura* como) {
    QString por;
    // A pop-up without a Guardar goes when its opener's Guardar is clicked: the opener's rows are
    // saved first, before it opens.
    bool guardadoAntes = false, guardaAntes = false;
    const auto recorre = [&](QPointer<ui::Forma> forma) {
      const QList<ui::FlexGrid*> grids = forma->findChildren<ui::FlexGrid*>();
      if (std::none_of(grids.begin(), grids.end(), [](ui::FlexGrid* g) { return g->isVisible(); })) {
        por = nombre + QStringLiteral(" no tiene grid");
        return;
      }
      // A window that saves nothing itself is saved by the Guardar of the window that opened it,
      // clicked while its cell's editor is open.
      guardador = Guardar_En_Pantalla(*forma) ? forma.data() : Guardador_De(*forma);
      if (!guardador) {
        const Apertura* a = como ? como : Apertura_De(nombre);
        if (a && a->modal)
          por = nombre + QStringLiteral(" es modal: mientras está abierta no se llega al Guardar de ") + a->abridor;
        else
          ADD_FAILURE() << nombre.toStdString() << " no muestra Guardar, ni lo muestra la ventana que la abre";
        return;
      }
      if (guardador != forma && !guardadoAntes) {
        guardaAntes = true;
        return;
      }
      // The filled rows as the window keeps them, first: what the typed save changes is then its own.
      if (guardador == forma && !Guarda_Ventana(*guardador)) {
        real::Clic(Guardar_En_Pantalla(*guardador));
        Deja_Vigilar();
      }
      ASSERT_TRUE(forma && forma->Cargada()) << nombre.toStdString() << " se cerró al guardar";
      for (int i = 0; i < grids.size() && forma && forma->Cargada(); ++i)
        if (grids[i]->isVisible()) Directo_En_Grid(forma, *grids[i], i);
      // An opener's save may close the pop-up it saved: the opener is closed then.
      QPointer<ui::Forma> cierra = forma && forma->Cargada() ? forma : guardador != forma ? guardador : nullptr;
      ASSERT_TRUE(cierra && cierra->Cargada()) << nombre.toStdString() << " se cerró al guardar";
      if (directos.empty()) {
        por = nombre + QStringLiteral(" no tiene columnas de números en sus grids");
        return;
      }
      // Closed as the user closes it: a question means the window holds what the database does
      // not; none, that the database holds what it shows.
      const bool igualBase =
          std::all_of(directos.begin(), directos.end(), [](const Directo& d) { return d.igualBase; });
      const int mensajes = int(servicio->Mensajes().size());
      ASSERT_TRUE(Pide_Cierre(*cierra)) << cierra->Name().toStdString() << " no muestra cómo cerrarla";
      Deja_Vigilar();
      const QString alCerrar = Mensajes_Desde(mensajes);
      if (servicio->Mensajes().size() == mensajes) {
        EXPECT_TRUE(igualBase) << nombre.toStdString()
                               << " se cerró sin preguntar aunque muestra lo que la base no tiene";
        EXPECT_TRUE(!cierra || !cierra->Cargada()) << cierra->Name().toStdString() << ": cerrarla no la cerró";
      }
      std::printf("  al cerrar: %s\n", qPrintable(alCerrar));
    };
    Con_Ventana(nombre, recorre, como);
    if (guardaAntes && !HasFatalFailure()) {
      guardadoAntes = !Guarda_Abridor(nombre, como).isEmpty();
      if (guardadoAntes) Con_Ventana(nombre, recorre, como);
    }
    if (HasFatalFailure() || !por.isEmpty() || directos.empty()) return por;
    Con_Ventana(nombre, [&](QPointer<ui::Forma> forma) {
      const QList<ui::FlexGrid*> reabiertos = forma->findChildren<ui::FlexGrid*>();
      for (const Directo& d : directos) {
        if (!d.guardado || d.grid >= reabiertos.size()) continue;
        ui::FlexGrid& grid = *reabiertos[d.grid];
        QStringList vistos;
        bool visto = false;
        for (int f = grid.FixedRows(); f < grid.Rows(); ++f) {
          vistos << grid.TextMatrix(f, d.col);
          if (const auto n = Numero(Numero_De_Celda(vistos.back())); n && *n == kNumero) visto = true;
        }
        EXPECT_TRUE(visto) << d.donde << ": guardó " << kNumero << " y al volver a abrir muestra \""
                           << vistos.join(u'|').toStdString() << '"';
      }
    }, como);
    return por;
  }

  void Directo_En_Grid(QPointer<ui::Forma> forma, ui::FlexGrid& grid, int indice) {
    QPointer<ui::FlexGrid> vivo(&grid);
    const int fila = Fila_Guardada(grid);
    const auto abierta = [&] { return vivo && forma && forma->Cargada(); };
    for (int c = grid.FixedCols(); abierta() && c < grid.Cols(); ++c) {
      const QString clave = Columna_A_Recorrer(*forma, grid, c);
      if (clave.isEmpty()) continue;
      const QList<QWidget*> abiertas = Emergentes_Visibles(forma);
      const QString antes = grid.TextMatrix(fila, c);
      const Foto base = Toma();
      const int mensajes = int(servicio->Mensajes().size());
      QPointer<QWidget> editor = Teclea_Real(*forma, grid, fila, c, kTeclas);
      if (!abierta()) return;
      if (!editor || servicio->Mensajes().size() > mensajes) {
        // No number column, or one that refused the key as it was typed: the next one.
        for (int i = 0; i < 3 && Editor_Abierto(*forma, grid); ++i) real::Tecla(Qt::Key_Escape);
        Cierra_Emergentes_Nuevas(forma, abiertas);
        if (abierta()) grid.SetTextMatrix(fila, c, antes);
        continue;
      }
      Directo d;
      d.grid = indice;
      d.col = grid.Col();
      d.donde = clave.toStdString();
      QWidget* guardar = guardador ? Guardar_En_Pantalla(*guardador, guardador == forma ? &grid : nullptr) : nullptr;
      if (!guardar) return;
      real::Clic(guardar);
      Deja_Vigilar();
      // A pop-up closes as its opener's Guardar is clicked: what it showed is then the database's
      // or gone with it.
      const bool cerrada = !abierta() && guardador && guardador != forma && guardador->Cargada();
      if (!abierta() && !cerrada) return;
      const Cambio cambio = Compara(base, Toma(), kNumero);
      d.guardado = cambio.hubo && cambio.tecleado && cambio.otros.isEmpty();
      if (cerrada) {
        EXPECT_TRUE(d.guardado) << d.donde << ": Guardar de " << guardador->Name().toStdString()
                                << " con la celda abierta cerró la ventana y no guardó el " << kNumero << " tecleado: "
                                << cambio.otros.join(QStringLiteral("; ")).toStdString() << "; dijo: "
                                << Mensajes_Desde(mensajes).toStdString();
        std::printf("  %s: %s; la ventana se cerró al guardar\n", d.donde.c_str(), d.guardado ? "guardó lo tecleado" : "no lo guardó");
        directos.push_back(d);
        return;
      }
      const QString mostrado = editor && editor->isVisible() ? Texto_De(editor) : grid.TextMatrix(fila, d.col);
      const QString leido = Numero_De_Celda(mostrado);
      d.igualBase = d.guardado ? !leido.isEmpty() && core::Lee_Numero(leido, true).valor == kNumero
                               : mostrado == antes;
      if (!d.guardado) {
        EXPECT_FALSE(cambio.hubo) << d.donde << ": Guardar con la celda abierta guardó otra cosa que el " << kNumero
                                  << " tecleado: " << cambio.otros.join(QStringLiteral("; ")).toStdString();
        EXPECT_GT(servicio->Mensajes().size(), mensajes)
            << d.donde << ": Guardar con la celda abierta no guardó el " << kNumero << " tecleado y nada dijo";
      }
      std::printf("  %s: %s; la ventana muestra \"%s\"; mensajes: %s\n", d.donde.c_str(),
                  d.guardado ? "guardó lo tecleado" : "no lo guardó", qPrintable(mostrado),
                  qPrintable(Mensajes_Desde(mensajes)));
      directos.push_back(d);
      return;
    }
  }
};

TEST_P(GuardadoDirecto, GuardarConLaCeldaAbiertaGuardaLoTecleado) {
  const QString nombre = GetParam();
  if (const QString falta = real::Falta(); !falta.isEmpty()) ZQV_FALTA_HERRAMIENTA(falta.toStdString().c_str());
  if (const auto sin = Sin_Numero_Tecleado().find(nombre); sin != Sin_Numero_Tecleado().end())
    GTEST_SKIP() << nombre.toStdString() << ": " << sin.value();
  // Each way its user opens it, each showing its own panel; why none was walked, if none was.
  std::vector<const Apertura*> maneras{nullptr};
  for (const Apertura* otra : Otras_Aperturas_De(nombre)) maneras.push_back(otra);
  QStringList sinRecorrer;
  bool recorrida = false;
  for (const Apertura* como : maneras) {
    if (HasFatalFailure()) return;
    directos.clear();
    const QString por = Directo_Por(nombre, como);
    if (por.isEmpty())
      recorrida = true;
    else
      sinRecorrer << por;
  }
  if (!recorrida && !HasFailure()) GTEST_SKIP() << sinRecorrer.join(QStringLiteral("; ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Registro, GuardadoDirecto, ::testing::ValuesIn(ProgramaEnVentanas::Ventanas_Del_Programa()),
                         [](const ::testing::TestParamInfo<QString>& info) { return info.param.toStdString(); });

// The same windows while the database file fails under the save: another program holds it, or
// the disk is full (every write fails). A number typed over a stored row's number cell with the user's keys, Guardar
// clicked: the save ends whole within its short wait and says what happened in the program's
// words, the file is as it was and the number still on screen; closing then asks about the
// unsaved edits. Once the file is free, the same Guardar stores the number.
class FallaDeBase : public GuardadoDirecto {
 protected:
  static inline const QString kEnUso = QStringLiteral("La base de datos está en uso por otro programa.");
  static inline const QString kLleno = QStringLiteral("No hay espacio suficiente en el disco");
  static inline const QString kPregunta = QStringLiteral("Continua y se pierden los cambios");
  // What a save over a held file may take beyond its one wait for the file before it says so: the
  // work before and after the wait, on a busy machine.
  static constexpr qint64 kMargenMensaje = 2000;
  // What the program says of any failure of the file during a save.
  static bool Dice_Falla(const QString& m) { return m.contains(QStringLiteral("Sus cambios siguen en la ventana")); }

  void SetUp() override {
    // Before the fixture opens the database, so that its files can fill the disk.
    DiscoAgotado::Instala();
    GuardadoDirecto::SetUp();
    if (HasFatalFailure() || IsSkipped()) return;
    // A user who means to save lets the save drop the rows it names as incomplete: the filled
    // report's rows a state table does not take whole are dropped by the first save, before the
    // walk.
    servicio->ContestaSiempre(QStringLiteral("Se detectaron renglones con datos faltantes"), ui::vbYes);
  }

  struct Tecleado {
    QPointer<ui::FlexGrid> grid;
    int fila = 0;
    int col = 0;
    QPointer<QWidget> editor;
    std::string donde;
  };

  // The number typed into the first number cell of a stored row of the window's grids, its editor
  // left open; none when no grid has a number column that takes it.
  std::optional<Tecleado> Teclea_Numero(QPointer<ui::Forma> forma) {
    for (ui::FlexGrid* g : forma->findChildren<ui::FlexGrid*>()) {
      QPointer<ui::FlexGrid> grid(g);
      if (!grid->isVisible()) continue;
      const int fila = Fila_Guardada(*grid);
      // A register the filled report leaves empty shows a blank row, numbered only: typed into,
      // it is an incomplete row, which the save drops after asking, not a stored row.
      int llenas = 0;
      for (int c = grid->FixedCols() + 1; c < grid->Cols(); ++c) llenas += !grid->TextMatrix(fila, c).trimmed().isEmpty();
      if (llenas == 0) continue;
      for (int c = grid->FixedCols(); grid && forma && forma->Cargada() && c < grid->Cols(); ++c) {
        const QString clave = Columna_A_Recorrer(*forma, *grid, c);
        if (clave.isEmpty()) continue;
        const QList<QWidget*> abiertas = Emergentes_Visibles(forma);
        const QString antes = grid->TextMatrix(fila, c);
        const int mensajes = int(servicio->Mensajes().size());
        QPointer<QWidget> editor = Teclea_Real(*forma, *grid, fila, c, kTeclas);
        if (!forma || !forma->Cargada() || !grid) return std::nullopt;
        if (editor && servicio->Mensajes().size() == mensajes) return Tecleado{grid, fila, grid->Col(), editor, clave.toStdString()};
        for (int i = 0; i < 3 && Editor_Abierto(*forma, *grid); ++i) real::Tecla(Qt::Key_Escape);
        Cierra_Emergentes_Nuevas(forma, abiertas);
        if (forma && forma->Cargada() && grid) grid->SetTextMatrix(fila, c, antes);
      }
    }
    return std::nullopt;
  }

  // `cuerpo` over the window opened from the registry (a modal one while it is up), once the filled
  // report's rows are saved as it keeps them (what the typed save changes is then its own) and a
  // number is typed over a stored row's number cell; the test skipped, saying why, when the window
  // offers none to the walk. The window and its openers are closed afterwards.
  void Con_Tecleado(const QString& nombre, const std::function<void(QPointer<ui::Forma>, const Tecleado&)>& cuerpo) {
    for (const auto* sinNumeros : {&Sin_Numeros(), &Sin_Numero_Tecleado()})
      if (const auto sin = sinNumeros->find(nombre); sin != sinNumeros->end())
        GTEST_SKIP() << nombre.toStdString() << ": " << sin.value();
    // A window that finds the filled report's row incomplete once a number is typed into it drops it
    // as the user answers its question: there is no stored row for the walk to save.
    if (const auto por = No_Guardan_Del_Reporte_Lleno().find(nombre); por != No_Guardan_Del_Reporte_Lleno().end())
      GTEST_SKIP() << nombre.toStdString() << ": " << por.value();
    Con_Ventana(nombre, [&](QPointer<ui::Forma> forma) {
      if (!Guardar_En_Pantalla(*forma)) GTEST_SKIP() << nombre.toStdString() << " no muestra Guardar";
      Guarda_Real(*forma);
      ASSERT_TRUE(forma && forma->Cargada()) << nombre.toStdString() << " se cerró al guardar";
      const std::optional<Tecleado> t = Teclea_Numero(forma);
      if (!t) GTEST_SKIP() << nombre.toStdString() << " no muestra un renglón guardado con una columna de números";
      gridTecleado = t->grid;
      cuerpo(forma, *t);
    });
  }

  // The grid the number was typed into, whose Guardar saves it.
  QPointer<ui::FlexGrid> gridTecleado;

  // Closed as the user closes it while what it shows is not stored: the window asks about its
  // edits, and Cancelar keeps it open with them. `tras`: after what, for the failure's words.
  void Pregunta_Al_Cerrar(const QPointer<ui::Forma>& forma, const std::string& donde, const char* tras) {
    const int desde = int(servicio->Mensajes().size());
    servicio->Responde(ui::vbCancel);
    ASSERT_TRUE(Pide_Cierre(*forma)) << donde << ": la ventana no muestra cuadro de cierre";
    Deja_Vigilar();
    const QStringList alCerrar = servicio->Mensajes().mid(desde);
    const std::string dicho = alCerrar.join(QStringLiteral(" / ")).toStdString();
    ASSERT_TRUE(forma && forma->Cargada()) << donde << ": se cerró sin preguntar " << tras << "; dijo: " << dicho;
    EXPECT_TRUE(!alCerrar.isEmpty() && alCerrar.first().contains(kPregunta))
        << donde << ": al cerrar " << tras << " dijo: " << dicho;
  }

  // Whether the window still shows the number typed: in the editor still open over the cell, or in
  // the cell.
  static bool Muestra_Numero(const Tecleado& t) {
    if (!t.grid) return false;
    const QString mostrado = t.editor && t.editor->isVisible() ? Texto_De(t.editor) : t.grid->TextMatrix(t.fila, t.col);
    const auto n = Numero(Numero_De_Celda(mostrado));
    return n && *n == kNumero;
  }

  // Guardar clicked as the user clicks it; the messages it showed. `tardo`: how long the save took
  // to say its first word, from the click.
  QStringList Guarda_Real(ui::Forma& forma, qint64* tardo = nullptr) {
    const int desde = int(servicio->Mensajes().size());
    const qint64 clic = Ahora_Ms();
    real::Clic(Guardar_En_Pantalla(forma, gridTecleado));
    if (tardo) *tardo = (servicio->Mensajes().size() > desde ? servicio->Momento(desde) : Ahora_Ms()) - clic;
    Deja_Vigilar();
    return servicio->Mensajes().mid(desde);
  }
};

TEST_P(FallaDeBase, UnArchivoRetenidoOLlenoAcabaElGuardadoEnteroYLaEdicionQueda) {
  const QString nombre = GetParam();
  if (const QString falta = real::Falta(); !falta.isEmpty()) ZQV_FALTA_HERRAMIENTA(falta.toStdString().c_str());
  Con_Tecleado(nombre, [&](QPointer<ui::Forma> forma, const Tecleado& tecleado) {
    const Tecleado* t = &tecleado;
    const std::string& donde = t->donde;
    const QString ruta = carpeta->Ruta_Base();
    const QStringList archivo = Contenido_Base(ruta);
    const Foto antes = Toma();

    {
      OtroPrograma otro(ruta);
      ASSERT_TRUE(otro.Retiene());
      qint64 tardo = 0;
      const QStringList dichos = Guarda_Real(*forma, &tardo);
      ASSERT_TRUE(forma && forma->Cargada()) << donde << ": se cerró al guardar con el archivo retenido";
      EXPECT_EQ(dichos.filter(kEnUso).size(), 1) << donde << ": con el archivo retenido dijo: "
                                                  << dichos.join(QStringLiteral(" / ")).toStdString();
      // Told last, and as a save's failure: the edits are still in the window, to be saved again.
      EXPECT_TRUE(!dichos.isEmpty() && dichos.last().contains(kEnUso) && Dice_Falla(dichos.last()))
          << donde << ": tras la falla dijo: " << dichos.join(QStringLiteral(" / ")).toStdString();
      // The whole command waits once for the file, not once per row or per table: its message comes
      // within that one wait and the little the save does around it.
      EXPECT_LT(tardo, db::Conexion::kEsperaArchivoMs + kMargenMensaje) << donde << ": el guardado esperó " << tardo << " ms";
      EXPECT_TRUE(Muestra_Numero(*t)) << donde << ": el número tecleado ya no se ve tras la falla";

      // Closed while the file is still held: the window asks about its edits (Cancelar stays).
      Pregunta_Al_Cerrar(forma, donde, "con el archivo retenido");
      if (HasFatalFailure()) return;
      EXPECT_TRUE(Muestra_Numero(*t)) << donde << ": el número tecleado ya no se ve tras cancelar el cierre";
      ASSERT_TRUE(otro.Suelta());
    }
    EXPECT_TRUE(Contenido_Base(ruta) == archivo) << donde << ": el archivo retenido guardó parte";

    // The disk full: the save ends whole with its message, as with the file held.
    {
      DiscoAgotado disco;
      const QStringList lleno = Guarda_Real(*forma);
      ASSERT_TRUE(forma && forma->Cargada()) << donde << ": se cerró al guardar con el disco lleno";
      EXPECT_EQ(lleno.filter(kLleno).size(), 1) << donde << ": con el disco lleno dijo: "
                                                 << lleno.join(QStringLiteral(" / ")).toStdString();
      EXPECT_TRUE(!lleno.isEmpty() && lleno.last().contains(kLleno) && Dice_Falla(lleno.last()))
          << donde << ": tras el disco lleno dijo: " << lleno.join(QStringLiteral(" / ")).toStdString();
      EXPECT_TRUE(Muestra_Numero(*t)) << donde << ": el número tecleado ya no se ve tras el disco lleno";
    }
    EXPECT_TRUE(Contenido_Base(ruta) == archivo) << donde << ": el disco lleno guardó parte";

    // The file free again: the same Guardar stores the number typed.
    const QStringList libre = Guarda_Real(*forma);
    EXPECT_TRUE(std::none_of(libre.begin(), libre.end(), Dice_Falla))
        << donde << ": con el archivo libre dijo: " << libre.join(QStringLiteral(" / ")).toStdString();
    const Cambio cambio = Compara(antes, Toma(), kNumero);
    EXPECT_TRUE(cambio.tecleado && cambio.otros.isEmpty())
        << donde << ": con el archivo libre no guardó el " << kNumero << " tecleado: " << cambio.otros.join(QStringLiteral("; ")).toStdString();
  });
}

INSTANTIATE_TEST_SUITE_P(Registro, FallaDeBase, ::testing::ValuesIn(ProgramaEnVentanas::Ventanas_Del_Programa()),
                         [](const ::testing::TestParamInfo<QString>& info) { return info.param.toStdString(); });

// The same windows when the save's rows go in but the recording of the criteria that judge them
// meets the failure: the file held by another program, or the disk full, at the criteria's table.
// The save and its criteria are one command: the file stays as it was, the window says so once as
// a save's failure and keeps the number typed; once the file is free the same Guardar stores it,
// with its criteria.
class FallaEnCriterios : public FallaDeBase {
 protected:
  void SetUp() override {
    FallaDeBase::SetUp();
    if (HasFatalFailure() || IsSkipped()) return;
    // The classification gives the report a row for each criterion that judges it: every one,
    // since every section applies.
    Ejecuta(QStringLiteral(
                "INSERT INTO CRITREPORT (ctre_clve_sis, crte_id_crit) SELECT ?, rpcr_id_crit FROM REPERRTAB "
                "WHERE rpcr_id_crit NOT IN (SELECT crte_id_crit FROM CRITREPORT WHERE ctre_clve_sis = ?)"),
            {kClave, kClave});
  }
};

TEST_P(FallaEnCriterios, UnaFallaAlAnotarLosCriteriosAcabaElGuardadoEntero) {
  const QString nombre = GetParam();
  if (const QString falta = real::Falta(); !falta.isEmpty()) ZQV_FALTA_HERRAMIENTA(falta.toStdString().c_str());
  Con_Tecleado(nombre, [&](QPointer<ui::Forma> forma, const Tecleado& tecleado) {
    const Tecleado* t = &tecleado;
    const std::string& donde = t->donde;
    const QString ruta = carpeta->Ruta_Base();
    const QByteArray huella = Huella_Archivo(ruta);
    const QStringList archivo = Contenido_Base(ruta);
    const Foto antes = Toma();

    for (const db::FallaArchivo falla : {db::FallaArchivo::EnUso, db::FallaArchivo::Lleno}) {
      const QString causa = falla == db::FallaArchivo::EnUso ? kEnUso : kLleno;
      QStringList dichos;
      int veces = 0;
      {
        FallaEnTabla enCriterios(core::G().gdbBase, QStringLiteral("CRITREPORT"), falla);
        dichos = Guarda_Real(*forma);
        veces = enCriterios.Veces();
      }
      if (veces == 0) GTEST_SKIP() << nombre.toStdString() << " no anota criterios al guardar";
      ASSERT_TRUE(forma && forma->Cargada()) << donde << ": se cerró al guardar";
      EXPECT_EQ(dichos.filter(causa).size(), 1)
          << donde << ": dijo: " << dichos.join(QStringLiteral(" / ")).toStdString();
      EXPECT_TRUE(!dichos.isEmpty() && dichos.last().contains(causa) && Dice_Falla(dichos.last()))
          << donde << ": tras la falla dijo: " << dichos.join(QStringLiteral(" / ")).toStdString();
      EXPECT_EQ(Huella_Archivo(ruta), huella) << donde << ": la falla en los criterios cambió el archivo";
      EXPECT_TRUE(Contenido_Base(ruta) == archivo) << donde << ": se guardaron los renglones sin sus criterios";
      EXPECT_TRUE(Muestra_Numero(*t)) << donde << ": el número tecleado ya no se ve tras la falla";
    }

    // An error that is no failure of the file (the criteria's table refusing the write by a trigger
    // of its own): the save is undone all the same, the window says so and keeps counting the number
    // typed as unsaved, so that closing asks about it.
    {
      for (const char* que : {"INSERT", "UPDATE", "DELETE"})
        Ejecuta(QStringLiteral("CREATE TRIGGER prueba_criterio_%1 BEFORE %1 ON CRITREPORT BEGIN "
                               "SELECT RAISE(ABORT, 'prueba de criterio'); END")
                    .arg(QLatin1String(que)));
      const QStringList dichos = Guarda_Real(*forma);
      for (const char* que : {"INSERT", "UPDATE", "DELETE"})
        Ejecuta(QStringLiteral("DROP TRIGGER prueba_criterio_%1").arg(QLatin1String(que)));
      ASSERT_TRUE(forma && forma->Cargada()) << donde << ": se cerró al guardar";
      EXPECT_EQ(dichos.filter(QStringLiteral("prueba de criterio")).size(), 1)
          << donde << ": dijo: " << dichos.join(QStringLiteral(" / ")).toStdString();
      EXPECT_TRUE(Contenido_Base(ruta) == archivo) << donde << ": se guardaron los renglones sin sus criterios";
      EXPECT_TRUE(Muestra_Numero(*t)) << donde << ": el número tecleado ya no se ve tras el error";
      Pregunta_Al_Cerrar(forma, donde, "tras el error");
      if (HasFatalFailure()) return;
    }

    const QStringList libre = Guarda_Real(*forma);
    EXPECT_TRUE(std::none_of(libre.begin(), libre.end(), Dice_Falla))
        << donde << ": con el archivo libre dijo: " << libre.join(QStringLiteral(" / ")).toStdString();
    const Cambio cambio = Compara(antes, Toma(), kNumero);
    EXPECT_TRUE(cambio.tecleado && cambio.otros.isEmpty())
        << donde << ": con el archivo libre no guardó el " << kNumero
        << " tecleado: " << cambio.otros.join(QStringLiteral("; ")).toStdString();
  });
}

INSTANTIATE_TEST_SUITE_P(Registro, FallaEnCriterios,
                         ::testing::ValuesIn(ProgramaEnVentanas::Formas_Del_Programa()),
                         [](const ::testing::TestParamInfo<QString>& info) {
                           return info.param.toStdString();
                         });

// Every window a user can reach, opened, reloaded, saved and closed while another program holds
// the database file (as BEGIN EXCLUSIVE does: nobody else reads it; as BEGIN IMMEDIATE does: others
// still read it), nothing typed, each question answered as a user who only presses Enter answers it.
// A window whose opening the file stopped says so once and goes, and its menu entry opens it once the
// file is free; a reload (Cancelar) the file stops leaves the rows on screen; no question comes where
// nothing was typed; and once the file is free the database holds byte for byte what it held, and the
// window opens again on the same rows.
class ArchivoRetenido : public FallaDeBase {
 protected:
  static inline const QString kSistema = QStringLiteral("Error en sistema");

  // The window's own command to drop its edits and show the stored rows again: a button or picture
  // named or captioned for it, on the screen.
  static QWidget* Cancelar_En_Pantalla(ui::Forma& forma) {
    const auto dice = [](const QString& t) {
      return QString(t).remove(u'&').trimmed().startsWith(QLatin1String("Cancelar"), Qt::CaseInsensitive);
    };
    for (QWidget* w : forma.findChildren<QWidget*>()) {
      if (ui::MarcoMDI::FormaDe(w) != &forma || !real::A_La_Vista(w) || !w->isEnabled()) continue;
      auto* boton = qobject_cast<QAbstractButton*>(w);
      auto* imagen = qobject_cast<ui::Image*>(w);
      if ((boton && (dice(boton->text()) || (boton->text().isEmpty() && dice(boton->toolTip())))) ||
          (imagen && dice(imagen->toolTip())))
        return w;
    }
    return nullptr;
  }

  // The menu entry that opens `nombre`, shown in sight (its group opened as the user opens it); null
  // when the menu has none.
  QWidget* Entrada_De_Menu(const QString& nombre) {
    auto* menu = catalogo::frmMenu2::Actual();
    if (!menu) return nullptr;
    int indice = -1;
    for (int i = 0; i < catalogo::frmMenu2::kEntradas && indice < 0; ++i)
      if (catalogo::frmMenu2::Forma_De_Entrada(i).compare(nombre, Qt::CaseInsensitive) == 0) indice = i;
    if (indice < 0 || !menu->lblSeccion(indice)) return nullptr;
    for (int g = 0; g < catalogo::frmMenu2::kEncabezados && !real::A_La_Vista(menu->lblSeccion(indice)); ++g) {
      real::Clic(menu->cmdSeccion(g));
      Sincroniza();
    }
    return real::A_La_Vista(menu->lblSeccion(indice)) ? menu->lblSeccion(indice) : nullptr;
  }

  static bool Pregunta_Guardar(const QString& m) { return m.contains(kPregunta); }

  // The window's opening from its menu entry while the file is held: what the user met.
  void Abre_Retenido(const QString& nombre, OtroPrograma::Retencion retencion) {
    QWidget* entrada = Entrada_De_Menu(nombre);
    if (!entrada) return;
    ++recorridos;
    const int desde = int(servicio->Mensajes().size());
    bool abierta = false;
    {
      OtroPrograma otro(carpeta->Ruta_Base());
      ASSERT_TRUE(otro.Retiene(retencion));
      servicio->ContestaPorDefecto(true);
      real::Clic(entrada);
      Deja_Vigilar();
      Sincroniza();
      servicio->ContestaPorDefecto(false);
      ui::Forma* f = ui::Forms::Busca(nombre);
      abierta = f && f->Cargada();
      ASSERT_TRUE(otro.Suelta());
    }
    const QStringList dichos = servicio->Mensajes().mid(desde);
    const std::string todo = dichos.join(QStringLiteral(" / ")).toStdString();
    std::printf("  abierta desde el menú con el archivo retenido: %s; dijo: %s\n", abierta ? "se abrió" : "no se abrió",
                todo.c_str());
    EXPECT_TRUE(dichos.filter(kSistema).isEmpty()) << nombre.toStdString() << ": al abrirse dijo " << todo;
    EXPECT_TRUE(std::none_of(dichos.begin(), dichos.end(), Pregunta_Guardar))
        << nombre.toStdString() << ": al abrirse preguntó " << todo;
    if (!abierta) {
      // Told once, and gone whole: no half-built window stays on the screen.
      EXPECT_EQ(dichos.filter(kEnUso).size(), 1) << nombre.toStdString() << ": no se abrió y dijo " << todo;
    } else {
      EXPECT_TRUE(dichos.filter(kEnUso).isEmpty())
          << nombre.toStdString() << ": se quedó abierta a medias tras decir " << todo;
      Cierra(ui::Forms::Busca(nombre));
    }
    // The file free, the same entry opens it.
    QWidget* otraVez = Entrada_De_Menu(nombre);
    ASSERT_TRUE(otraVez) << nombre.toStdString() << ": su entrada del menú ya no se ve";
    real::Clic(otraVez);
    Deja_Vigilar();
    ui::Forma* f = ui::Forms::Busca(nombre);
    EXPECT_TRUE(f && f->Cargada() && f->Visible()) << nombre.toStdString() << ": con el archivo libre no se abrió";
    Cierra(f);
  }

  int recorridos = 0;
};

TEST_P(ArchivoRetenido, AbrirRecargarGuardarYCerrarNoCambianNadaNiPreguntan) {
  const QString nombre = GetParam();
  if (const QString falta = real::Falta(); !falta.isEmpty()) ZQV_FALTA_HERRAMIENTA(falta.toStdString().c_str());
  if (Formas_Fuera_Del_Marco().contains(nombre)) GTEST_SKIP() << nombre.toStdString() << " no se abre dentro del marco";
  if (const auto sin = Ventanas_Sin_Abridor().find(nombre); sin != Ventanas_Sin_Abridor().end())
    GTEST_SKIP() << sin.value().toStdString();
  Llena_Reporte_Lleno();
  const QString ruta = carpeta->Ruta_Base();
  for (const auto retencion : {OtroPrograma::Retencion::Exclusiva, OtroPrograma::Retencion::Inmediata}) {
    const char* como = retencion == OtroPrograma::Retencion::Exclusiva ? "exclusiva" : "inmediata";
    Abre_Retenido(nombre, retencion);
    if (HasFatalFailure()) return;
    // What the database holds once the window stands open, its openers' own steps done.
    QStringList archivo;
    Con_Ventana(nombre, [&](QPointer<ui::Forma> forma) {
      ++recorridos;
      archivo = Contenido_Base(ruta);
      const int desde = int(servicio->Mensajes().size());
      bool recargada = false, guardada = false, cerrable = false, revisado = false;
      {
        OtroPrograma otro(ruta);
        ASSERT_TRUE(otro.Retiene(retencion));
        // The user presses Enter on every question.
        servicio->ContestaPorDefecto(true);
        if (QWidget* cancelar = Cancelar_En_Pantalla(*forma)) {
          recargada = true;
          real::Clic(cancelar);
          Deja_Vigilar();
          // A reload the file stopped leaves the rows on screen and what the window counts as stored.
          EXPECT_TRUE(!forma || !forma->Cargada() || !forma->Hay_Cambios_Sin_Guardar())
              << nombre.toStdString() << " (" << como << "): tras Cancelar cuenta cambios sin nada tecleado; dijo "
              << servicio->Mensajes().mid(desde).join(QStringLiteral(" / ")).toStdString();
        }
        const int alGuardar = int(servicio->Mensajes().size());
        if (forma && forma->Cargada())
          if (QWidget* guardar = Guardar_En_Pantalla(*forma)) {
            guardada = true;
            real::Clic(guardar);
            Deja_Vigilar();
          }
        // The save's own checks may rewrite what they refuse (a stored value they no longer take),
        // which the window then counts as an edit; the file's failure alone never does.
        const QStringList revisiones = servicio->Mensajes().mid(alGuardar);
        revisado = std::any_of(revisiones.begin(), revisiones.end(),
                               [](const QString& m) { return !m.contains(kEnUso) && !Pregunta_Guardar(m); });
        if (forma && forma->Cargada()) {
          cerrable = Cierra_Como_Usuario(*forma);
          Deja_Vigilar();
        }
        servicio->ContestaPorDefecto(false);
        ASSERT_TRUE(otro.Suelta());
      }
      const QStringList dichos = servicio->Mensajes().mid(desde);
      const std::string todo = dichos.join(QStringLiteral(" / ")).toStdString();
      std::printf("  %s: Cancelar %s, Guardar %s; dijo: %s\n", como, recargada ? "pulsado" : "no hay",
                  guardada ? "pulsado" : "no hay", todo.c_str());
      if (!revisado)
        EXPECT_TRUE(std::none_of(dichos.begin(), dichos.end(), Pregunta_Guardar))
            << nombre.toStdString() << " (" << como << "): sin nada tecleado preguntó " << todo;
      EXPECT_TRUE(dichos.filter(kSistema).isEmpty()) << nombre.toStdString() << " (" << como << "): dijo " << todo;
      // A pop-up that shows no closing of its own goes with its opener.
      if (cerrable && !revisado)
        EXPECT_TRUE(!forma || !forma->Cargada())
            << nombre.toStdString() << " (" << como << "): sin nada tecleado no se cerró; dijo " << todo;
      EXPECT_TRUE(Contenido_Base(ruta) == archivo) << nombre.toStdString() << " (" << como << "): la base cambió";
    });
    if (HasFatalFailure()) return;
    // Opened again on the file free: the same rows, and nothing to ask about.
    Con_Ventana(nombre, [&](QPointer<ui::Forma> forma) {
      EXPECT_FALSE(forma->Hay_Cambios_Sin_Guardar()) << nombre.toStdString() << ": reabierta cuenta cambios";
      EXPECT_TRUE(Contenido_Base(ruta) == archivo) << nombre.toStdString() << " (" << como << "): la base cambió";
    });
    if (HasFatalFailure()) return;
  }
  if (recorridos == 0 && !HasFailure()) GTEST_SKIP() << nombre.toStdString() << ": no se abre en el marco";
}

INSTANTIATE_TEST_SUITE_P(Registro, ArchivoRetenido, ::testing::ValuesIn(ProgramaEnVentanas::Ventanas_Del_Programa()),
                         [](const ::testing::TestParamInfo<QString>& info) { return info.param.toStdString(); });

}  // namespace
}  // namespace zqv::pruebas
