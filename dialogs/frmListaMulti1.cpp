/*
 * Fills a check list with the catalogue that fits the calling section and cell, and turns the
 * ticks into one cell value. Opening ticks the codes found in G().gsSeleccion[0]; from then on
 * each tick or text change goes through Escribe, which rebuilds the whole value with Valor_Celda
 * and marks the row as modified. Lista_Claves_Marcadas is the shared scan: it also leaves
 * sClaveOtroMarcada and bExclusivaMarcada set for the methods that run after it. Code that changes
 * ticks or text by program must first raise marcandoInicial_ or hide Text1, or the handlers will
 * write to the cell.
 */
#include "dialogs/frmListaMulti1.h"

#include "core/FiltrosTeclado.h"
#include "core/Globales.h"
#include "core/ui/LlenaListas.h"
#include "dialogs/MarcasLista.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/TextBox.h"

namespace zqv::dialogos {

namespace {
constexpr int kAltoTextoListaMulti1 = 285;
const QString kOtraForma = QStringLiteral("Otra forma de almacenamiento");
}  // namespace

frmListaMulti1::frmListaMulti1(OrigenLista& origen) : DialogoLista(QStringLiteral("frmListaMulti1"), origen) {
  List1 = new ui::ListBox(this, QStringLiteral("List1"), ui::vbListBoxCheckbox);
  Line1 = new ui::Line(this, QStringLiteral("Line1"));
  Line1->SetBorderColor(0x808080);
  Line2 = new ui::Line(this, QStringLiteral("Line2"));
  Line2->SetBorderColor(0xE0E0E0);
  lblTitulo = new ui::Label(this, QStringLiteral("lblTitulo"));
  Text1 = new ui::TextBox(this, QStringLiteral("Text1"));
  Acomoda(kAncho, kAltoLista);
  Muestra_Captura_Otro(false);

  connect(List1, &ui::ListBox::ItemCheck, this, &frmListaMulti1::List1_ItemCheck);
  connect(List1, &ui::ListBox::KeyPress, this, &frmListaMulti1::List1_KeyPress);
  connect(List1, &ui::ListBox::DblClick, this, &frmListaMulti1::List1_DblClick);
  connect(Text1, &ui::TextBox::Change, this, &frmListaMulti1::Text1_Change);
  connect(Text1, &ui::TextBox::KeyPress, this, &frmListaMulti1::Text1_KeyPress);
}

// The comparison is exact, so a blank or unlisted state gives an empty query, and Carga_Catalogo
// then leaves the list unfilled.
QString frmListaMulti1::Consulta_Almacenamiento(const QString& estado) const {
  if (estado == QLatin1String("GP")) return QStringLiteral("CATALMGA");
  if (estado == QLatin1String("LN") || estado == QLatin1String("LA")) return QStringLiteral("CATALMLI");
  if (estado == QLatin1String("SS") || estado == QLatin1String("S")) return QStringLiteral("CATALMSO");
  if (estado == QLatin1String("EE")) return QStringLiteral("CATALMEN");
  return QString();
}

void frmListaMulti1::Carga_Catalogo() {
  auto& grid = origen_.Grid();
  const QString& f = sFormaOrigen;
  QString sql;
  QVariantList valores;
  QString otro;
  QString titulo;
  // Stays true for the known callers, even those with no "other" entry, whose caption becomes
  // empty. An unknown caller keeps the caption it had.
  bool conTitulo = true;
  if (f == QLatin1String("frmSec3_1")) {
    sql = QStringLiteral("CATFUENEX");
    otro = QStringLiteral("OF");
    titulo = QStringLiteral("Otra fuente de Extracción:");
  } else if (f == QLatin1String("frmSec2_12")) {
    sql = QStringLiteral(
        "SELECT depro_subn, depro_nomb, prco_ptem FROM DESCPRO INNER JOIN PROCOM ON depro_ptem = prco_ptem "
        "WHERE prco_temis = 'C' AND depro_clve_sis = ? AND prco_clve_sis = ?");
    // The same key is bound twice, once for each table of the join, so the list keeps to processes
    // of the open report.
    const QString clave = core::G().gsReporte[0].trimmed();
    valores = {clave, clave};
  } else if (f == QLatin1String("frmSec4_3P2")) {
    sql = QStringLiteral("CATFALMRP");
    otro = QStringLiteral("OF");
    titulo = QStringLiteral("Otra forma de almacenamiento de RP");
  } else if (f == QLatin1String("frmSec1_2") && grid.Col() == 4) {
    sql = QStringLiteral(
        "SELECT depro_subn, depro_nomb FROM DESCPRO WHERE depro_clve_sis = ? AND depro_mapr = 'SI' "
        "ORDER BY depro_subn");
    valores = {core::G().gsReporte[0]};
  } else if (f == QLatin1String("frmSec1_2") && grid.Col() == 6) {
    // The physical state is read from the column just left of the storage cell: column 5 for cell
    // 6 here, column 3 for cell 4 in frmSec1_3.
    sql = Consulta_Almacenamiento(grid.TextMatrix(grid.Row(), 5));
    otro = QStringLiteral("OF");
    titulo = kOtraForma;
  } else if (f == QLatin1String("frmSec1_3")) {
    sql = Consulta_Almacenamiento(grid.TextMatrix(grid.Row(), 3));
    otro = QStringLiteral("OF");
    titulo = kOtraForma;
  } else if (f == QLatin1String("frmSec5_2")) {
    sql = QStringLiteral("SELECT * FROM CATARGEN");
    otro = QStringLiteral("OA");
    titulo = QStringLiteral("Otra área de generación");
  } else if (f == QLatin1String("frmResSolid5")) {
    sql = QStringLiteral("SELECT * FROM CATALMAC WHERE NOT ctmac_clave IN ('TAN','TAM')");
    otro = QStringLiteral("OF");
    titulo = kOtraForma;
  } else if (f == QLatin1String("frmResSolid1")) {
    sql = QStringLiteral("SELECT * FROM CATALMAC");
    otro = QStringLiteral("OF");
    titulo = kOtraForma;
  } else {
    conTitulo = false;
  }
  sClavesOtro = otro;
  if (conTitulo) lblTitulo->SetCaption(titulo);
  // Reached with no query for an unknown caller or a row without a usable state. The "other" code
  // and the caption are already set by then, but nothing is ticked.
  if (sql.isEmpty()) return;
  core::Llena_Combo_Clave_Descripcion(*List1, sql, 0, 1, valores);
  Selecciona_Valor_Inicial();
  // Energy is stored in no physical form: its one entry is a fixed "other" text.
  if (f == QLatin1String("frmSec1_3") && grid.TextMatrix(grid.Row(), 3) == QLatin1String("EE")) {
    grid.SetTextMatrix(grid.Row(), 4, QStringLiteral("OF:na"));
    Text1->SetText(QStringLiteral("na"));
    Text1->SetEnabled(false);
  }
}

// The cases mirror the lists in Carga_Catalogo that depend on data entered elsewhere, so that the
// user learns what to fill in first. A new list of that kind needs its case here too.
QString frmListaMulti1::Motivo_Lista_Vacia() const {
  const int col = origen_.Grid().Col();
  const QString& f = sFormaOrigen;
  if (f == QLatin1String("frmSec1_2") && col == 4)
    return QStringLiteral("Marque en el diagrama 1.1 los procesos con entrada de insumo");
  if ((f == QLatin1String("frmSec1_2") && col == 6) || f == QLatin1String("frmSec1_3"))
    return QStringLiteral("Elija primero el estado físico");
  if (f == QLatin1String("frmSec2_12"))
    return QStringLiteral("Registre en la tabla 2.1.1 los equipos con emisión conducida");
  return DialogoLista::Motivo_Lista_Vacia();
}

void frmListaMulti1::Muestra_Captura_Otro(bool visible) {
  Text1->SetVisible(visible);
  lblTitulo->SetVisible(visible);
  Line1->setVisible(visible);
}

// Besides answering, this resets sClaveOtroMarcada at each call, so asking about an ordinary code
// forgets an "other" found earlier. Lista_Claves_Marcadas works around that with a local copy.
bool frmListaMulti1::Es_Otro_Marcable(const QString& codigo) {
  sClaveOtroMarcada.clear();
  const bool es = Es_Clave_Otro(codigo);
  if (es) sClaveOtroMarcada = codigo;
  return es;
}

void frmListaMulti1::Acomoda(int ancho, int altoLista) {
  Acomoda_Lista_Con_Otro(*List1, *Line1, *Line2, *lblTitulo, *Text1, ancho, altoLista,
                         {45, 90, 330, kAltoTextoListaMulti1});
}

void frmListaMulti1::Despliega() {
  SetHeight(0);
  // Every entry read whole, as many shown as the room beside the cell lets.
  const QSize lista = Medida_Lista(*List1, kAncho - 20, 20, 1);
  SetWidth(lista.width() + 20);
  Acomoda(lista.width() + 20, lista.height());
  const int altoLista = List1->Top() + List1->Height();
  SetHeight(altoLista);
  List1->SetVisible(true);
  // The box is hidden before the handed text is put in it, so Text1_Change returns early and
  // opening the list does not rewrite the cell.
  Muestra_Captura_Otro(false);
  Selecciona_Valor_Inicial();
  // A handed "other" entry shows its text, so the user sees what the cell holds.
  Lista_Claves_Marcadas();
  // sClaveOtroMarcada comes from the scan just above. Without an "other" tick the window keeps
  // ending at the foot of the list.
  if (!sClaveOtroMarcada.isEmpty()) {
    Muestra_Captura_Otro(true);
    SetHeight(Text1->Top() + Text1->Height() + 30);
  }
  if (List1->isVisible() && List1->isEnabled()) List1->SetFocus();
  bDesplegado = true;
}

void frmListaMulti1::Selecciona_Valor_Inicial() {
  // While this is up List1_ItemCheck returns at once; otherwise the first code ticked would
  // overwrite the cell before the remaining ones were restored.
  marcandoInicial_ = true;
  const QString entregado = core::G().gsSeleccion[0];
  // Empty pieces are skipped, so "A,,B" ticks A and B. Codes match regardless of case, only the
  // first matching entry is ticked, and a code missing from the list is passed over.
  for (const QString& parte : entregado.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    const Pieza pieza = Separa_Pieza(parte);
    const QString buscado = pieza.codigo.toUpper();
    for (int i = 0; i < List1->ListCount(); ++i) {
      if (Clave_De_Entrada(List1->List(i)).toUpper() == buscado) {
        List1->SetSelected(i, true);
        break;
      }
    }
    // A piece's text is kept even if its code matched no entry; with several texts the last one
    // stays.
    if (!pieza.texto.isEmpty()) Text1->SetText(pieza.texto);
  }
  marcandoInicial_ = false;
}

// The "other" code is left out of the returned string and handed over in sClaveOtroMarcada
// instead. With A, OF and B ticked the result is "A,B" and the field holds "OF".
QString frmListaMulti1::Lista_Claves_Marcadas() {
  sClaveOtroMarcada.clear();
  bExclusivaMarcada = false;
  QString resultado;
  QString otro;
  for (int i = 0; i < List1->ListCount(); ++i) {
    if (!List1->Selected(i)) continue;
    const QString codigo = Clave_De_Entrada(List1->List(i));
    if (Es_Otro_Marcable(codigo)) {
      otro = codigo;
    } else if (codigo == QLatin1String("ND") || codigo == QLatin1String("NA")) {
      // An exclusive code ends the scan and drops what was gathered: A followed by NA returns just
      // "NA", with no "other" code.
      bExclusivaMarcada = true;
      sClaveOtroMarcada.clear();
      return codigo;
    } else {
      if (!resultado.isEmpty()) resultado += QLatin1Char(',');
      resultado += codigo;
    }
    // Es_Otro_Marcable has just cleared the field if this entry was an ordinary one, so the code
    // found earlier is put back. Without this, B ticked after OF would lose the "OF".
    sClaveOtroMarcada = otro;
  }
  return resultado;
}

QString frmListaMulti1::Valor_Celda() {
  // Called for the fields it sets; the returned string is not used. It must run before
  // sClaveOtroMarcada is read below, since the ticks may have changed since the last scan.
  Lista_Claves_Marcadas();
  QStringList marcadas;
  for (int i = 0; i < List1->ListCount(); ++i)
    if (List1->Selected(i)) marcadas << Clave_De_Entrada(List1->List(i));
  const QString texto = sClaveOtroMarcada.isEmpty() ? QString() : Text1->Text();
  return Arma_Texto_Marcas(marcadas, sClaveOtroMarcada, texto, false);
}

void frmListaMulti1::Escribe() {
  origen_.Grid().SetText(Valor_Celda());
  origen_.Dibujo_De_Modificado();
}

void frmListaMulti1::List1_ItemCheck(int Item) {
  if (marcandoInicial_ || !List1->isVisible() || Item < 0) return;
  const QString codigo = Clave_De_Entrada(List1->List(Item));
  if (Es_Clave_Otro(codigo)) {
    if (List1->Selected(Item)) {
      Muestra_Captura_Otro(true);
      // The window grows only if it still ends about where the list does. Once the box is inside,
      // its height is beyond that limit and stays as it is; the test for shrinking below is the
      // counterpart.
      if (List1->Top() + List1->Height() + 15 >= Height()) SetHeight(Text1->Top() + Text1->Height() + 30);
    } else {
      if (Text1->Top() + Text1->Height() - 15 <= Height()) SetHeight(List1->Top() + List1->Height());
      Muestra_Captura_Otro(false);
    }
    // Ticking or unticking the "other" entry discards its text, so a later tick starts with an
    // empty box.
    Text1->SetText(QString());
  }
  Escribe();
}

void frmListaMulti1::Text1_Change() {
  // A hidden box means the program is changing the text. With NA or ND found by the last scan, the
  // text has no part in the value either.
  if (!Text1->isVisible() || bExclusivaMarcada) return;
  Escribe();
}

void frmListaMulti1::Avanza() {
  auto& grid = origen_.Grid();
  const QString& f = sFormaOrigen;
  if (f == QLatin1String("frmResSolid1")) {
    // True in the last column but one: with 8 columns, column 6. Entry then continues at column 2,
    // in the row below or, from the last row, after asking the caller to add one.
    if (grid.Cols() == grid.Col() + 2) {
      if (Ultimo_Renglon())
        origen_.Agrega_Renglon_a_Grid();
      else
        grid.SetRow(grid.Row() + 1);
      grid.SetCol(2);
    } else {
      Avanza_Columna();
    }
    return;
  }
  static const QStringList kConocidos = {QStringLiteral("frmSec3_1"),   QStringLiteral("frmSec2_12"),
                                         QStringLiteral("frmSec4_3P2"), QStringLiteral("frmSec1_2"),
                                         QStringLiteral("frmSec1_3"),   QStringLiteral("frmSec5_2"),
                                         QStringLiteral("frmResSolid5")};
  // For a caller not in the list the current cell stays where it is.
  if (kConocidos.contains(f)) Avanza_Columna();
}

void frmListaMulti1::Enter_En_Lista() {
  Enter_En_Lista_Con_Texto(*Text1, [this] { Avanza(); });
}

// A double click takes the same path as Enter_En_Lista.
void frmListaMulti1::List1_DblClick() { Enter_En_Lista(); }

void frmListaMulti1::List1_KeyPress(int& KeyAscii) {
  Tecla_En_Lista_Con_Texto(KeyAscii, *Text1, [this] { Avanza(); });
}

void frmListaMulti1::Text1_KeyPress(int& KeyAscii) {
  Tecla_En_Texto_Libre(KeyAscii, [this] { Avanza(); });
}

void frmListaMulti1::Restablece() {
  List1->SetVisible(false);
  // Hidden before it is emptied below, so that resetting the dialog does not rewrite the caller's
  // cell.
  Text1->SetVisible(false);
  // Unticking by program raises the same event as a user's click; the flag keeps each step of the
  // loop from writing a shorter value.
  marcandoInicial_ = true;
  for (int i = 0; i < List1->ListCount(); ++i) List1->SetSelected(i, false);
  marcandoInicial_ = false;
  Text1->SetText(QString());
}

}  // namespace zqv::dialogos
