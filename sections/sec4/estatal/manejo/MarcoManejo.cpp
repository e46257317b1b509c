/*
 * Layers editing and saving over a shared pop-up grid whose rows live in the database. A key typed
 * on a data row goes to the derived grid's Teclea, which picks the plain editor, the unit list or
 * a composite pop-up; the first two write their result back as a labelled piece such as
 * "[Unid1:kg]". Saving gathers the rows that pass the checks and hands them to a writer given by
 * the derived grid, while deleting goes through Elimina_Numero. Both run inside ui::Ejecuta_Orden
 * and share one failure report. The report, modality and waste set on opening are the keys those
 * operations work under.
 */
#include "sections/sec4/estatal/manejo/MarcoManejo.h"

#include <QPainter>
#include <QPointer>
#include <QSignalBlocker>

#include "core/Busquedas.h"
#include "core/Configuracion.h"
#include "core/ErrorSistema.h"
#include "core/Globales.h"
#include "core/PiezasEtiqueta.h"
#include "core/ui/EdicionGrid.h"
#include "core/ui/LlenaListas.h"
#include "core/ui/RegistroFormas.h"
#include "dialogs/emergentes/frmSec4_1EstaPop2.h"
#include "dialogs/emergentes/frmSec4_1Pop2.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ErrorEnSistema.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/Teclado.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Unidades.h"
#include "sections/sec4/EdicionResiduos.h"
#include "sections/sec4/estatal/TextosEstatales.h"

namespace zqv::sec4 {
namespace {

constexpr int kAltoPrimerRenglon = 315;

// The row icon: an arrow that leads on to the next list.
QPixmap Icono_Renglon() {
  QPixmap p(16, 16);
  // A new QPixmap has undefined pixels, so without this fill the area outside the rounded corners
  // could show garbage.
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(QPen(QColor(121, 62, 106), 2));
  g.setBrush(QColor(250, 230, 245));
  g.drawRoundedRect(1, 1, 14, 14, 3, 3);
  g.drawLine(4, 8, 12, 8);
  g.drawLine(9, 5, 12, 8);
  g.drawLine(9, 11, 12, 8);
  return p;
}

}  // namespace

MarcoManejo::MarcoManejo(const QString& nombre, int columnas, bool conIcono)
    : MarcoEmergente(nombre, columnas, conIcono ? Icono_Renglon() : QPixmap()) {
  SetLiberarAlDescargar(true);
  // The form name chooses the caption: one name gets the destinations text and every other name
  // gets the transport text.
  SetCaption(Name() == QLatin1String("frmSec4_1BEsta62") ? QStringLiteral("Destino final de los residuos")
                                                         : QStringLiteral("Transporte de residuos"));
  resize(ui::TwipsAPixeles(13700), ui::TwipsAPixeles(5300));
  lblAviso->SetCaption(QStringLiteral("Transferencia de residuos de manejo especial  y sólidos urbanos"));
  lblAviso->Move(120, 60, 12000, 285);
  mshGrid->Move(120, 420, 12900, 3900);
  connect(mshGrid, &ui::FlexGrid::KeyPress, this, &MarcoManejo::mshGrid_KeyPress);
  connect(mshGrid, &ui::FlexGrid::DblClick, this, [this] {
    // Double clicks on the title and heading rows are dropped, so the derived handler can count on
    // a data row.
    if (mshGrid->Row() >= kPrimeraFila) mshGrid_DblClick();
  });

  Edicion = new EdicionResiduos(*this, *mshGrid, GridResiduos::Emergente, 13050, 420);
  Edicion->sinUltimaColumna = conIcono;
  // The typed text goes into the cell as the labelled piece the save reads.
  Edicion->Texto_Para_Celda = [this](int, const QString& texto) {
    // The label comes from a property of the text box, set by the Teclea_ methods before they open
    // the editor. Typing 12.5 under "Cant1" gives "[Cant1:12.5]", and a blank quantity still gives
    // "[Cant1:]", whereas a blank text under another label empties the cell. Without a label the
    // text goes in as typed.
    const QString etiqueta = Edicion->txtDato->property("etiqueta").toString();
    if (etiqueta.isEmpty()) return texto;
    if (etiqueta == QLatin1String("Cant1")) return QStringLiteral("[Cant1:") + texto + QLatin1Char(']');
    return texto.trimmed().isEmpty() ? QString() : core::Pieza_Etiqueta(etiqueta, texto.trimmed());
  };

  lstCATUNID = new ui::ListBox(this, QStringLiteral("lstCATUNID"));
  lstCATUNID->Move(0, 0, 2400, 900);
  lstCATUNID->hide();
  connect(lstCATUNID, &ui::ListBox::Click, this, &MarcoManejo::lstCATUNID_Click);
  connect(lstCATUNID, &ui::ListBox::KeyPress, this, &MarcoManejo::lstCATUNID_KeyPress);
  connect(lstCATUNID, &ui::ListBox::DblClick, this, [this] {
    // A double click counts as Enter; the handler takes its key by reference, hence the local
    // variable.
    int tecla = ui::vbKeyReturn;
    lstCATUNID_KeyPress(tecla);
  });
  connect(lstCATUNID, &ui::ListBox::LostFocus, this, &MarcoManejo::lstCATUNID_LostFocus);

  cmdComando =
      Crea_Botones_Comando(*this,
                           {QStringLiteral("Guardar"), QStringLiteral("Nuevo"), QStringLiteral("Eliminar"),
                            QStringLiteral("Recargar"), QStringLiteral("Cerrar")},
                           4450, [this](int i) { cmdComando_Click(i); });
}

MarcoManejo::~MarcoManejo() = default;

void MarcoManejo::Al_Cargar() {
  // The abbreviation must come first in each entry, because lstCATUNID_Click stores just the text
  // before the first blank.
  core::Llena_Combo_Clave_Descripcion(
      *lstCATUNID, QStringLiteral("SELECT ctun_abre, ctun_desc FROM CATUNID WHERE ctun_tipo = 'masa'"), 0, 1);
}

void MarcoManejo::Prepara_Copia() { Edicion->Prepara_Copia(); }
void MarcoManejo::Color_Renglon(const QString& palabra) { Edicion->Color_Renglon(palabra); }
void MarcoManejo::Color_Celda(const QString& palabra) { Edicion->Color_Celda(palabra); }

void MarcoManejo::Abre_Sobre(ui::Forma& ParentForm, QWidget* ParentControl, int arriba, int ancho,
                             int residuo, int lRen, const QString& moma) {
  MarcoEmergente::Abre_Sobre(ParentForm, ParentControl, arriba, ancho, [&] {
    lRen_ = lRen;
    residuo_ = residuo;
    // The report is copied from the global here, so a later change of the current report does not
    // move an open grid to other rows.
    modalidad_ = {core::G().gsReporte[0], moma};
  });
}

void MarcoManejo::Configura_Base(const QString& titulo, int columnasTitulo, int altoEncabezados,
                                 const QList<const char*>& encabezados, const QList<int>& anchos) {
  QStringList textos;
  for (const char* texto : encabezados) textos << QString::fromUtf8(texto);
  Prepara_Encabezados(
      {titulo, 2, 1 + columnasTitulo, altoEncabezados, textos, anchos, kAltoPrimerRenglon, true});
}

bool MarcoManejo::Elimina_Guardado(int fila) {
  const int numero = mshGrid->TextMatrix(fila, 1).trimmed().toInt();
  // A blank or non-numeric number reads as 0, meaning nothing is stored for the row, so the delete
  // succeeds without touching the database.
  if (numero <= 0) return true;
  return ui::Ejecuta_Orden(
      ui::ClaseOrden::Otra, QStringLiteral("Transportes y destinos: eliminar"),
      [&] { Elimina_Numero(numero); },
      [this](const std::exception& e) { Avisa_Falla(e, QStringLiteral("eliminar")); });
}

QList<MarcoManejo::Renglon> MarcoManejo::Renglones(int ultimaRequerida, int ultimaColumna, bool& omitido) {
  QList<Renglon> renglones;
  omitido = false;
  for (int r = kPrimeraFila; r < mshGrid->Rows(); ++r) {
    if (!Revisa_Renglon(r, 2, ultimaRequerida, 2, ultimaColumna)) {
      omitido = true;
      continue;
    }
    QStringList celdas;
    for (int c = 0; c < mshGrid->Cols(); ++c) celdas << mshGrid->TextMatrix(r, c);
    // The grid row travels with its texts because list positions shift once a row is left out: if
    // the second of three data rows fails, the list's second entry is the grid's third. Texts
    // start at column 0, so their indexes match the grid's columns.
    renglones.append({r, celdas});
  }
  return renglones;
}

// Returns true even when some rows were left out; false means the write itself failed. The writer
// is also called with an empty list when no row passes.
bool MarcoManejo::Guarda_Renglones(int ultimaRequerida, int ultimaColumna,
                                   const std::function<void(const QList<Renglon>&)>& guarda) {
  bool omitido = false;
  const QList<Renglon> renglones = Renglones(ultimaRequerida, ultimaColumna, omitido);
  if (!ui::Ejecuta_Orden(
          ui::ClaseOrden::Guardado, QStringLiteral("Transportes y destinos: guardar"),
          [&] { guarda(renglones); },
          [this](const std::exception& e) { Avisa_Falla(e, QStringLiteral("guardar")); }))
    return false;
  if (omitido) Avisa_Omitidos();
  return true;
}

void MarcoManejo::Escribe_Renglones(const QList<QStringList>& filas) {
  // The grid holds one empty row; the others are added at once.
  const int primera = mshGrid->Rows() - 1;
  // The start row is taken before this call, since adding rows moves the last one. With 4 grid
  // rows and 3 stored ones, the start is row 3, two rows are added and rows 3 to 5 are filled.
  Agrega_Renglones(int(filas.size()) - 1);
  for (int i = 0; i < filas.size(); ++i)
    for (int c = 1; c < mshGrid->Cols() && c < filas.at(i).size(); ++c)
      mshGrid->SetTextMatrix(primera + i, c, filas.at(i).at(c));
  mshGrid->SetRow(kPrimeraFila);
  mshGrid->SetCol(2);
}

// The message promises that stored data did not change, so every writer or delete reported here
// must be all or nothing. The log entry is written first, before the message box waits for the
// user.
void MarcoManejo::Avisa_Falla(const std::exception& e, const QString& que) {
  core::Escribe_Bitacora(QString::number(core::Numero_Error(e)) + QStringLiteral(": ") +
                         core::Descripcion_Error(e) + QStringLiteral(". Transportes y destinos: ") + que);
  ui::MsgBox(QStringLiteral("No se pudo ") + que +
                 QStringLiteral(" la información; la información guardada antes no cambió.\r\n") +
                 core::Descripcion_Error(e),
             ui::vbOKOnly | ui::vbCritical, QStringLiteral("No se guardó la información"));
}

void MarcoManejo::mshGrid_KeyPress(int& KeyAscii) {
  if (KeyAscii == ui::vbKeyEscape || mshGrid->Row() < kPrimeraFila) return;
  Teclea(KeyAscii);
  // Clearing the key keeps the grid from also acting on a keystroke the editor has taken; Escape
  // and keys on heading rows pass through untouched.
  KeyAscii = 0;
}

bool MarcoManejo::Varias_Piezas() const {
  const QString texto = mshGrid->Text();
  const int cierre = texto.indexOf(QLatin1Char(']'));
  // Looks for text after the first closing bracket: "[Cant1:5] " is one piece, "[Cant1:5]
  // [Cant1:7]" is several, and a cell without a bracket is not.
  return cierre >= 0 && !texto.mid(cierre + 1).trimmed().isEmpty();
}

void MarcoManejo::Teclea_Cantidad(int KeyAscii) {
  // The plain editor writes back a single piece, which would lose the others, so such cells go to
  // the transfer editor.
  if (Varias_Piezas()) return Abre_Editor_Transferencia(KeyAscii);
  Edicion->txtDato->setProperty("etiqueta", QStringLiteral("Cant1"));
  Edicion->Abre_Editor(QStringLiteral("C"), 30,
                       core::Valor_Etiqueta(mshGrid->Text(), QStringLiteral("Cant1")), KeyAscii);
}

void MarcoManejo::Teclea_Unidad(int KeyAscii) {
  if (Varias_Piezas()) return Abre_Editor_Transferencia(KeyAscii);
  // The unit is selected while the list is still hidden, so a Click raised by it cannot rewrite
  // the cell.
  core::Selecciona_Elemento_Lista(
      *lstCATUNID, core::Valor_Etiqueta(mshGrid->Text(), QStringLiteral("Unid1")), true);
  core::Muestra_Lista_Bajo_Celda(*mshGrid, *lstCATUNID, mshGrid->Row(), mshGrid->Col());
  if (lstCATUNID->isVisible() && lstCATUNID->isEnabled()) lstCATUNID->SetFocus();
  core::Inicia_Lista_Con_Tecla(*lstCATUNID, KeyAscii);
}

void MarcoManejo::Teclea_Etiqueta(const QString& etiqueta, int largo, int KeyAscii) {
  Edicion->txtDato->setProperty("etiqueta", etiqueta);
  Edicion->Abre_Editor(QStringLiteral("T"), largo, core::Valor_Etiqueta(mshGrid->Text(), etiqueta),
                       KeyAscii);
}

void MarcoManejo::Abre_Editor_Transferencia(int KeyAscii) {
  // The pop-up's input goes through these globals, so they are filled before it is created.
  core::G().gsSeleccion[1] = Name();
  core::G().gsSeleccion[0] = mshGrid->Text();
  QPointer<emergentes::frmSec4_1Pop2> editor = new emergentes::frmSec4_1Pop2();
  editor->PopupNow(*this, *mshGrid, 0);
  // The pop-up may be destroyed during PopupNow; QPointer then turns null and the opening key is
  // not sent.
  if (editor) editor->Teclea_Apertura(KeyAscii);
}

void MarcoManejo::Abre_Editor_Compuesto(int KeyAscii) {
  sec4::Abre_Editor_Compuesto(*this, *mshGrid,
                              Name() == QLatin1String("frmSec4_1BEsta6") ? &emergentes::frmSec4_1EstaPop2::PopupNow2
                                                                         : &emergentes::frmSec4_1EstaPop2::PopupNow3,
                              KeyAscii);
}

void MarcoManejo::lstCATUNID_Click() {
  // Closing the list resets its selection to -1 after hiding it; without this check that reset
  // would reach the branch below and empty the cell.
  if (!lstCATUNID->isVisible()) return;
  if (lstCATUNID->ListIndex() < 0) {
    mshGrid->SetText(QString());
    return;
  }
  const QString texto = lstCATUNID->List(lstCATUNID->ListIndex()).trimmed();
  const int blanco = texto.indexOf(QLatin1Char(' '));
  // An entry "kg Kilogramo" is stored as "[Unid1:kg] ".
  mshGrid->SetText(QStringLiteral("[Unid1:") + (blanco < 0 ? texto : texto.left(blanco).trimmed()) +
                   QStringLiteral("] "));
}

void MarcoManejo::lstCATUNID_KeyPress(int& KeyAscii) {
  if (KeyAscii == ui::vbKeyEscape) {
    lstCATUNID->hide();
    lstCATUNID->SetListIndex(-1);
    mshGrid->SetFocus();
    KeyAscii = 0;
  } else if (KeyAscii == ui::vbKeyReturn) {
    lstCATUNID->hide();
    lstCATUNID->SetListIndex(-1);
    mshGrid->SetFocus();
    // The unit is already in the cell, written by lstCATUNID_Click, so Enter just moves on: to the
    // next visible column or, from the last column, to column 2 of the next row, with an empty row
    // added after the last one.
    if (mshGrid->Col() >= Ultima_Columna()) {
      if (mshGrid->Row() == mshGrid->Rows() - 1)
        Agrega_Renglon_Vacio();
      else
        mshGrid->SetRow(mshGrid->Row() + 1);
      mshGrid->SetCol(2);
    } else {
      mshGrid->AvanzaColVisible();
    }
    KeyAscii = 0;
  }
}

void MarcoManejo::lstCATUNID_LostFocus() {
  // The key handler hides the list before moving the focus, so this does nothing then and acts
  // when the user leaves the list another way.
  if (!lstCATUNID->isVisible()) return;
  lstCATUNID->hide();
  lstCATUNID->SetListIndex(-1);
}

}  // namespace zqv::sec4
