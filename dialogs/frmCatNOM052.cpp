/*
 * Lets the user pick a hazardous waste through up to four dependent combo boxes and writes the
 * pick into the current cell of the opener's grid. Abre places the browser and Iniciar_Ventana
 * ties it to the form and grid; cboFiltro_Click then narrows the choice until Llena_Lista_Residuos
 * can fill the list. The first box's Tag holds the catalogue, "4.9a" to "4.9c", and steers the
 * other methods; the list's Tag holds a key only while the free-text box is in use. Clicking a
 * list item writes the cell at once, so closing has nothing left to save.
 */
#include "dialogs/frmCatNOM052.h"

#include "core/Busquedas.h"
#include "core/FiltrosTeclado.h"
#include "core/Globales.h"
#include "core/ui/FiltroTeclas.h"
#include "core/ui/FormasSeccion.h"
#include "core/ui/LlenaListas.h"
#include "platform/db/Recordset.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/TextBox.h"

namespace zqv::dialogos {

namespace {

constexpr int kAncho = 6600;
// These must equal the first four characters of the matching kCatalogos item, because
// cboFiltro_Click cuts the tag from there.
const QString k49a = QStringLiteral("4.9a");
const QString k49b = QStringLiteral("4.9b");
const QString k49c = QStringLiteral("4.9c");
const QStringList kCatalogos = {
    QStringLiteral("4.9a    Clasificación de Residuos Peligrosos NOM-052-KAMBIROT-2005"),
    QStringLiteral(
        "4.9b    Residuos peligrosos y productos usados, caducos, retirados del comercio o de desecho, "
        "sujetos a planes de manejo"),
    QStringLiteral("4.9c    Clave del tipo genérico para la identificación del residuo peligroso")};
// Keys of catalogue 4.9c that open the free-text box. Revisa_Clave_Otro compares whole keys, so
// "O" does not stand for "O4" or the others.
const QStringList kClavesGenericasOtro = {QStringLiteral("B3"), QStringLiteral("O4"), QStringLiteral("L7"),
                                          QStringLiteral("SO4"), QStringLiteral("O")};
// Listing 5 waste types whose wastes are listed straight away, without asking for an activity in
// box 3. The comparison is exact, so the spelling must equal the ctrp_tipo_res values shown in box
// 2.
const QStringList kTiposSinActividad = {QStringLiteral("CATALIZADORES GASTADOS"),
                                        QStringLiteral("BATERIAS, CELDAS Y PILAS"),
                                        QStringLiteral("ESCORIAS")};

// The text up to the first blank of an item plus `extra` characters, trimmed.
QString Hasta_Blanco(const QString& texto, int extra) {
  // With extra 2, "Listado 1    ..." has its first blank at 7, so ten characters are kept and
  // trimming gives "Listado 1". With extra -1 the cut falls just before the blank.
  const int blanco = texto.indexOf(QLatin1Char(' '));
  if (blanco < 0) return texto.trimmed();
  return texto.left(blanco + 1 + extra).trimmed();
}

// The key of a "key     description" item: what precedes the separator, blanks inside the key
// included.
QString Clave_Antes_Separador(const QString& texto) {
  const int separador = texto.indexOf(core::kSeparadorCampos);
  return (separador < 0 ? texto : texto.left(separador)).trimmed();
}

}  // namespace

// The order is tied to the grid: Marca_Caracteristicas puts code i in column 4 + i, so "C" goes to
// column 4 and "B", at index 8, to column 12.
const QStringList& frmCatNOM052::Codigos_Caracteristicas() {
  static const QStringList codigos = {QStringLiteral("C"),  QStringLiteral("R"),  QStringLiteral("E"),
                                      QStringLiteral("T"),  QStringLiteral("TE"), QStringLiteral("TH"),
                                      QStringLiteral("TT"), QStringLiteral("I"),  QStringLiteral("B")};
  return codigos;
}

frmCatNOM052::frmCatNOM052() : Forma(QStringLiteral("frmCatNOM052"), true) {
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
  Move(0, 0, kAncho, 6300);
  // Label and box i form one step, 600 twips below the one before. Each lambda captures i by
  // value, which lets the four boxes share one handler that is told which box changed.
  for (int i = 0; i < 4; ++i) {
    auto* etiqueta = new ui::Label(this, QStringLiteral("lblNomLista"));
    etiqueta->SetIndex(i);
    etiqueta->Move(120, 60 + i * 600, kAncho - 240, 240);
    lblNomLista[i] = etiqueta;
    auto* caja = new ui::ComboBox(this, QStringLiteral("cboFiltro"), ui::vbComboDropdownList);
    caja->SetIndex(i);
    caja->Move(120, 300 + i * 600, kAncho - 240, 315);
    cboFiltro[i] = caja;
    connect(caja, &ui::ComboBox::Click, this, [this, i] { cboFiltro_Click(i); });
    connect(caja, &ui::ComboBox::KeyPress, this,
            [this, i](int& KeyAscii) { cboFiltro_KeyPress(i, KeyAscii); });
  }
  lblNomLista[0]->SetCaption(QStringLiteral("Seleccione una lista de catálogos de residuos peligrosos"));
  lstListaRP = new ui::ListBox(this, QStringLiteral("lstListaRP"));
  lstListaRP->Move(120, 2520, kAncho - 240, 2280);
  lblOtroResiduo =
      new ui::Label(this, QStringLiteral("lblOtroResiduo"), QStringLiteral("Otro residuo peligroso"));
  lblOtroResiduo->Move(120, 4860, kAncho - 240, 240);
  txtOtroResiduo = new ui::TextBox(this, QStringLiteral("txtOtroResiduo"));
  txtOtroResiduo->Move(120, 5100, kAncho - 240, 315);
  txtOtroResiduo->SetMaxLength(60);
  lblDescRP = new ui::Label(this, QStringLiteral("lblDescRP"));
  lblDescRP->Move(120, 5460, kAncho - 240, 720);
  lblDescRP->SetWordWrap(true);
  // The free-text pair appears only when Revisa_Clave_Otro finds a key from kClavesGenericasOtro
  // selected.
  lblOtroResiduo->SetVisible(false);
  txtOtroResiduo->SetVisible(false);

  connect(lstListaRP, &ui::ListBox::Click, this, &frmCatNOM052::lstListaRP_Click);
  connect(lstListaRP, &ui::ListBox::KeyPress, this, &frmCatNOM052::lstListaRP_KeyPress);
  connect(lstListaRP, &ui::ListBox::DblClick, this, &frmCatNOM052::Avanza_Y_Cierra);
  connect(txtOtroResiduo, &ui::TextBox::Change, this, &frmCatNOM052::txtOtroResiduo_Change);
  connect(txtOtroResiduo, &ui::TextBox::KeyPress, this, &frmCatNOM052::txtOtroResiduo_KeyPress);
}

frmCatNOM052::~frmCatNOM052() = default;

// Opens the browser at the right edge of the grid's current cell, level with the top of the grid.
// The form is set to be freed when it unloads, and it unloads as soon as it is deactivated, so a
// caller must not rely on the returned pointer after that.
frmCatNOM052* frmCatNOM052::Abre(ui::Forma& forma, ui::FlexGrid& grid, bool booCPR) {
  auto* browser = new frmCatNOM052();
  browser->SetLiberarAlDescargar(true);
  browser->Move(forma.Left() + grid.Left() + grid.CellLeft() + grid.CellWidth(), forma.Top() + grid.Top());
  browser->Iniciar_Ventana(forma, grid, grid.Text(), booCPR);
  return browser;
}

void frmCatNOM052::Iniciar_Ventana(ui::Forma& frmVentana, ui::FlexGrid& mshCuadri,
                                   const QString& /*strCadena*/, bool booCPR) {
  // Set before Show, because an unload started by a later deactivation needs the opener to hand
  // the focus back.
  frmVentanaOrigen = &frmVentana;
  mshCuadriOrigen = &mshCuadri;
  core::Descarga_Con(*this, frmVentana);
  Show();
  booMarcasCPR = booCPR;
}

void frmCatNOM052::Form_Load() {
  lstListaRP->Clear();
  lblDescRP->SetCaption(QString());
  cboFiltro[0]->Clear();
  for (const QString& catalogo : kCatalogos) cboFiltro[0]->AddItem(catalogo);
  cboFiltro[0]->SetListIndex(-1);
  // Boxes 1 to 3 stay disabled until a choice in an earlier box gives them something to offer.
  for (int i = 1; i < 4; ++i) {
    lblNomLista[i]->SetCaption(QString());
    cboFiltro[i]->SetEnabled(false);
  }
}

// The tag is empty until a catalogue has been chosen; code that depends on the catalogue then
// takes none of its branches.
QString frmCatNOM052::Catalogo() const { return cboFiltro[0]->Tag(); }

QString frmCatNOM052::Listado() const { return Hasta_Blanco(cboFiltro[1]->Text(), 2); }

// The texts go together with the enabled state, because later steps read these boxes as filter
// values and an old text would filter by a choice from another catalogue.
void frmCatNOM052::Vacia_Y_Deshabilita(int desde) {
  for (int i = desde; i < 4; ++i) {
    cboFiltro[i]->Clear();
    cboFiltro[i]->SetEnabled(false);
  }
}

// Appends rows without clearing the list, so the caller clears it first, as cboFiltro_Click does.
// `columnasLista` must begin with the key column, and `campos` says how many of its columns are
// shown. The catalogue tag must already be set, since it picks the columns of the second query.
// `columnasLista` and `desde` become SQL text, while `valores` are bound to the ? marks in order.
void frmCatNOM052::Llena_Lista_Residuos(const QString& columnasLista, const QString& desde,
                                        const QVariantList& valores, int campos) {
  // Keeps lstListaRP_Click from writing to the grid if adding rows raises a click.
  llenando_ = true;
  auto& base = core::G().gdbBase;
  auto rs = base.OpenRecordset(QStringLiteral("SELECT ") + columnasLista + QLatin1Char(' ') + desde, valores,
                               db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext()) {
    // Builds items such as "[K1]    description"; Clave_De_Item needs these brackets to get the
    // key back.
    QString item = QLatin1Char('[') + core::Texto_Campo(rs.Fields(0).Value()) + QLatin1Char(']');
    for (int c = 1; c < campos; ++c) item += QStringLiteral("    ") + core::Texto_Campo(rs.Fields(c).Value());
    lstListaRP->AddItem(item);
  }
  rs.Close();
  llenando_ = false;
  // The same rows with what the marks and the description label read.
  rsCatalogo.clear();
  // Each catalogue selects key, description and characteristics in that order, which is how the
  // records are filled below. 4.9c passes NULL in the third place to keep the same shape.
  QString columnas;
  const QString catalogo = Catalogo();
  if (catalogo == k49a)
    columnas = QStringLiteral("ctrp_id_rp, ctrp_desc_rp, ctrp_cpr");
  else if (catalogo == k49b)
    columnas = QStringLiteral("ctpm_id_rp, ctpm_desc, ctpm_cpr");
  else if (catalogo == k49c)
    columnas = QStringLiteral("ctge_clve, ctge_tipo, NULL");
  else
    return;
  // Runs with the same source, condition and values as the first query, so the listed keys can be
  // found again in rsCatalogo.
  auto cat = base.OpenRecordset(QStringLiteral("SELECT ") + columnas + QLatin1Char(' ') + desde, valores,
                                db::dbOpenSnapshot);
  for (; !cat.Eof(); cat.MoveNext())
    rsCatalogo.push_back({core::Texto_Campo(cat.Fields(0).Value()), core::Texto_Campo(cat.Fields(1).Value()),
                          core::Texto_Campo(cat.Fields(2).Value())});
  cat.Close();
}

void frmCatNOM052::cboFiltro_Click(int Index) {
  // A change in any box makes the listed wastes out of date. Clearing first also drops the
  // selection, so Revisa_Clave_Otro below finds no item and hides the free-text box.
  lstListaRP->Clear();
  rsCatalogo.clear();
  // Read before box 0 updates its tag: for Index 0 this is still the previous catalogue, which is
  // why that branch tests `tag` instead.
  const QString catalogo = Catalogo();
  if (Index == 0) {
    Revisa_Clave_Otro();
    const QString texto = cboFiltro[0]->Text();
    if (texto.isEmpty()) {
      cboFiltro[0]->SetTag(QString());
      Vacia_Y_Deshabilita(1);
      for (int i = 1; i < 4; ++i) lblNomLista[i]->SetCaption(QString());
      return;
    }
    const QString tag = texto.left(4).trimmed();
    // Must precede the 4.9b branch, where Llena_Lista_Residuos reads the new catalogue through
    // Catalogo().
    cboFiltro[0]->SetTag(tag);
    lblNomLista[1]->SetCaption(texto);
    lblNomLista[2]->SetCaption(QString());
    lblNomLista[3]->SetCaption(QString());
    if (tag == k49a) {
      Vacia_Y_Deshabilita(1);
      core::Llena_Combo_Clave_Descripcion(*cboFiltro[1],
                                          QStringLiteral("SELECT ctcl_id, ctcl_desc FROM CATCLN5205"), 0, 1);
      cboFiltro[1]->SetEnabled(true);
    } else if (tag == k49b) {
      Vacia_Y_Deshabilita(1);
      // 4.9b has no further filters, so its whole table is listed at once.
      Llena_Lista_Residuos(QStringLiteral("ctpm_id_rp, ctpm_desc"), QStringLiteral("FROM CATRPSPM"), {}, 2);
      for (int i = 1; i < 4; ++i) lblNomLista[i]->SetCaption(QString());
    } else if (tag == k49c) {
      cboFiltro[1]->Clear();
      core::Llena_Lista_Campo(*cboFiltro[1], QStringLiteral("SELECT DISTINCT ctge_cate FROM CATCLTGRP"), 0);
      cboFiltro[1]->SetEnabled(true);
    }
    return;
  }
  if (Index == 1) {
    lblNomLista[2]->SetCaption(QString());
    lblNomLista[3]->SetCaption(QString());
    Revisa_Clave_Otro();
    if (catalogo == k49a) {
      cboFiltro[2]->Clear();
      lblNomLista[2]->SetCaption(cboFiltro[1]->Text());
      // The listing decides the next step: 1 and 2 ask for a source in box 2, 3 and 4 list their
      // wastes at once, and 5 asks for a waste type in box 2.
      const QString listado = Listado();
      if (listado == QLatin1String("Listado 1") || listado == QLatin1String("Listado 2")) {
        core::Llena_Combo_Clave_Descripcion(
            *cboFiltro[2],
            QStringLiteral("SELECT DISTINCT ctrp_fesp, ctrp_dfes FROM CATRPN5205 WHERE ctrp_list = ?"), 0, 1,
            {listado});
        cboFiltro[2]->SetEnabled(true);
      } else if (listado == QLatin1String("Listado 3") || listado == QLatin1String("Listado 4")) {
        lblNomLista[2]->SetCaption(QString());
        // Listings 3 and 4 also show ctrp_cas between key and description, hence three fields.
        Llena_Lista_Residuos(QStringLiteral("ctrp_id_rp, ctrp_cas, ctrp_desc_rp"),
                             QStringLiteral("FROM CATRPN5205 WHERE ctrp_list = ?"), {listado}, 3);
        cboFiltro[2]->SetEnabled(false);
        cboFiltro[3]->SetEnabled(false);
      } else if (listado == QLatin1String("Listado 5")) {
        core::Llena_Lista_Campo(
            *cboFiltro[2],
            QStringLiteral("SELECT DISTINCT ctrp_tipo_res FROM CATRPN5205 WHERE ctrp_list = ?"), 0,
            {listado});
        cboFiltro[2]->SetEnabled(true);
      }
    } else if (catalogo == k49c) {
      // In 4.9c the category in box 1 is enough to list the wastes, so boxes 2 and 3 are switched
      // off.
      Llena_Lista_Residuos(QStringLiteral("ctge_clve, ctge_tipo"),
                           QStringLiteral("FROM CATCLTGRP WHERE ctge_cate = ?"),
                           {cboFiltro[1]->Text().trimmed()}, 2);
      cboFiltro[2]->SetEnabled(false);
      cboFiltro[3]->SetEnabled(false);
    }
    return;
  }
  if (Index == 2) {
    Revisa_Clave_Otro();
    lblNomLista[3]->SetCaption(QString());
    if (catalogo == k49a) {
      const QString texto = cboFiltro[2]->Text();
      // The list was already cleared above, so an empty choice just leaves it empty.
      if (texto.isEmpty()) return;
      cboFiltro[3]->Clear();
      const QString listado = Listado();
      if (listado == QLatin1String("Listado 1") || listado == QLatin1String("Listado 2")) {
        // Both listings filter by the source's key; the whole item text never matches a key.
        const QString fuente =
            listado == QLatin1String("Listado 1") ? Hasta_Blanco(texto, 3) : Clave_Antes_Separador(texto);
        Llena_Lista_Residuos(QStringLiteral("ctrp_id_rp, ctrp_desc_rp"),
                             QStringLiteral("FROM CATRPN5205 WHERE ctrp_list = ? AND ctrp_fesp = ?"),
                             {listado, fuente}, 2);
        cboFiltro[3]->SetEnabled(false);
      } else if (listado == QLatin1String("Listado 5")) {
        if (kTiposSinActividad.contains(texto)) {
          lblNomLista[3]->SetCaption(QString());
          Llena_Lista_Residuos(QStringLiteral("ctrp_id_rp, ctrp_desc_rp"),
                               QStringLiteral("FROM CATRPN5205 WHERE ctrp_list = ? AND ctrp_tipo_res = ?"),
                               {listado, texto}, 2);
          cboFiltro[3]->SetEnabled(false);
        } else {
          lblNomLista[3]->SetCaption(texto);
          // Most listing 5 types need one more filter: the list stays empty until an activity is
          // chosen in box 3.
          core::Llena_Lista_Campo(
              *cboFiltro[3],
              QStringLiteral(
                  "SELECT DISTINCT ctrp_acti FROM CATRPN5205 WHERE ctrp_list = ? AND ctrp_tipo_res = ?"),
              0, {listado, texto});
          cboFiltro[3]->SetEnabled(true);
        }
      }
    } else if (catalogo == k49c) {
      Llena_Lista_Residuos(QStringLiteral("ctge_clve, ctge_tipo"),
                           QStringLiteral("FROM CATCLTGRP WHERE ctge_cate = ?"),
                           {Hasta_Blanco(cboFiltro[2]->Text(), -1)}, 2);
      cboFiltro[3]->SetEnabled(false);
    }
    return;
  }
  // Box 3: the activity of a listing-5 waste type.
  if (catalogo == k49a && !cboFiltro[3]->Text().isEmpty() && Listado() == QLatin1String("Listado 5")) {
    Llena_Lista_Residuos(
        QStringLiteral("ctrp_id_rp, ctrp_desc_rp"),
        QStringLiteral("FROM CATRPN5205 WHERE ctrp_list = ? AND ctrp_tipo_res = ? AND ctrp_acti = ?"),
        {Listado(), cboFiltro[2]->Text(), cboFiltro[3]->Text()}, 2);
  }
}

// For "[K1]    text" the closing bracket is at 3, so mid(1, 2) gives "K1". The result is empty
// when nothing is selected or the item has no bracket.
QString frmCatNOM052::Clave_De_Item() const {
  const QString texto = lstListaRP->Text();
  const int cierre = texto.indexOf(QLatin1Char(']'));
  if (cierre < 0) return QString();
  return texto.mid(1, cierre - 1).trimmed();
}

// Shows or hides the free-text box to suit the selected item and empties it either way, so text
// typed for one key is not carried over to another.
void frmCatNOM052::Revisa_Clave_Otro() {
  const QString clave = Clave_De_Item();
  if (Catalogo() == k49c && lstListaRP->ListIndex() >= 0 && kClavesGenericasOtro.contains(clave)) {
    lstListaRP->SetTag(clave);
    txtOtroResiduo->SetText(QString());
    txtOtroResiduo->SetVisible(true);
    lblOtroResiduo->SetVisible(true);
  } else {
    // The tag is cleared before the text: txtOtroResiduo_Change writes the cell only while the tag
    // holds a key, so emptying the box here leaves the cell as it is.
    lstListaRP->SetTag(QString());
    txtOtroResiduo->SetVisible(false);
    lblOtroResiduo->SetVisible(false);
    txtOtroResiduo->SetText(QString());
  }
}

// Writes key, colon and typed text, for example "B3:solvente". Blank text empties the cell instead
// of leaving a bare key in it.
void frmCatNOM052::Escribe_Otro_Residuo() {
  if (!mshCuadriOrigen) return;
  const QString texto = txtOtroResiduo->Text();
  mshCuadriOrigen->SetText(texto.trimmed().isEmpty() ? QString()
                                                     : lstListaRP->Tag() + QLatin1Char(':') + texto);
}

void frmCatNOM052::txtOtroResiduo_Change() {
  if (!lstListaRP->Tag().isEmpty()) Escribe_Otro_Residuo();
}

void frmCatNOM052::Marca_Caracteristicas(const QString& caracteristicas) {
  QString texto = caracteristicas;
  const int cierre = texto.indexOf(QLatin1Char(')'));
  // "(C,R,T)" has its closing bracket at 6; cutting there and dropping the first character leaves
  // "C,R,T", which marks columns 4, 5 and 7. A text without a closing bracket is split as it
  // stands.
  if (cierre >= 0) texto = texto.left(cierre).trimmed().mid(1).trimmed();
  const int fila = mshCuadriOrigen->Row();
  for (const QString& pieza : texto.split(QLatin1Char(','))) {
    const int i = int(Codigos_Caracteristicas().indexOf(pieza.trimmed().toUpper()));
    // Empty pieces and unknown codes give -1 and are skipped, so an empty characteristics field
    // marks nothing.
    if (i >= 0) mshCuadriOrigen->SetTextMatrix(fila, 4 + i, QStringLiteral("X"));
  }
}

// Writes the selected waste into the grid's current cell and, when the opener asked for marks,
// fills the characteristic columns and the description label. An item without a bracketed key
// changes nothing.
void frmCatNOM052::Escribe_Residuo_En_Celda() {
  if (!mshCuadriOrigen || !lstListaRP->Text().contains(QLatin1Char(']'))) return;
  const QString clave = Clave_De_Item();
  if (!lstListaRP->Tag().isEmpty()) {
    // A key with free text is not looked up: the cell is emptied here and txtOtroResiduo_Change
    // fills it as the user types.
    mshCuadriOrigen->SetText(QString());
  } else {
    auto rs = core::G().gdbBase.OpenRecordset(
        QStringLiteral("SELECT ctrp_cat, ctrp_desc_rp, ctrp_tipo_res, ctrp_cate, ctrp_tipo FROM CATRP WHERE "
                       "ctrp_id_rp = ?"),
        {clave}, db::dbOpenSnapshot);
    QString descripcion;
    bool hay = false;
    // ctrp_cat decides what describes the waste: 1 takes ctrp_desc_rp, 2 takes ctrp_tipo_res, and
    // 3 joins ctrp_cate and ctrp_tipo with a comma. Another value counts as not found, even though
    // the row exists.
    if (!rs.Eof()) {
      const QString categoria = core::Texto_Campo(rs.Fields(0).Value()).trimmed();
      hay = true;
      if (categoria == QLatin1String("1"))
        descripcion = core::Texto_Campo(rs.Fields(1).Value());
      else if (categoria == QLatin1String("2"))
        descripcion = core::Texto_Campo(rs.Fields(2).Value());
      else if (categoria == QLatin1String("3"))
        descripcion = core::Texto_Campo(rs.Fields(3).Value()) + QStringLiteral(", ") +
                      core::Texto_Campo(rs.Fields(4).Value());
      else
        hay = false;
    }
    rs.Close();
    // A key the waste catalogue lacks would be no waste the tables can name: the cell keeps what
    // it held, and the browser says why.
    if (!hay) {
      lblDescRP->SetCaption(QStringLiteral("La clave %1 no está en el catálogo de residuos peligrosos").arg(clave));
      return;
    }
    mshCuadriOrigen->SetText(clave + QStringLiteral(": ") + descripcion);
  }
  // The cell is complete at this point; what follows concerns only the marks and the label.
  if (!booMarcasCPR || Catalogo().isEmpty()) return;
  for (const Registro& r : rsCatalogo) {
    if (r.clave != clave) continue;
    // Records of 4.9c carry no characteristics, so only the label changes for them.
    if (Catalogo() != k49c) Marca_Caracteristicas(r.caracteristicas);
    lblDescRP->SetCaption(r.clave + QStringLiteral("   ") + r.descripcion);
    break;
  }
}

void frmCatNOM052::lstListaRP_Click() {
  // Skips clicks raised while the list is being filled and clicks with no item selected.
  if (llenando_ || lstListaRP->ListIndex() < 0) return;
  // Has to run first: it sets the list's Tag, by which Escribe_Residuo_En_Celda chooses between
  // emptying the cell and looking the key up.
  if (Catalogo() == k49c) Revisa_Clave_Otro();
  Escribe_Residuo_En_Celda();
}

void frmCatNOM052::Avanza_Y_Cierra() {
  // Moves the grid on only after the cell has been written, because the writes go to whatever cell
  // is current.
  if (mshCuadriOrigen) mshCuadriOrigen->AvanzaColVisible();
  Cierra();
}

void frmCatNOM052::lstListaRP_KeyPress(int& KeyAscii) {
  if (KeyAscii == core::kTeclaEnter) {
    KeyAscii = 0;
    // Writes the item again before moving on, so Enter also works for an item whose click did not
    // write it.
    Escribe_Residuo_En_Celda();
    Avanza_Y_Cierra();
  } else if (KeyAscii == core::kTeclaEscape) {
    KeyAscii = 0;
    Cierra();
  }
}

void frmCatNOM052::txtOtroResiduo_KeyPress(int& KeyAscii) {
  if (KeyAscii == core::kTeclaEnter) {
    KeyAscii = 0;
    // Nothing is written here, because the Change handler has already put each edit into the cell.
    Avanza_Y_Cierra();
    return;
  }
  if (KeyAscii == core::kTeclaEscape) {
    KeyAscii = 0;
    // Escape closes without moving the grid on; what was typed stays in the cell.
    Cierra();
    return;
  }
  KeyAscii = core::Filtra_Caracter(KeyAscii, 0);
}

void frmCatNOM052::cboFiltro_KeyPress(int /*Index*/, int& KeyAscii) {
  if (KeyAscii == core::kTeclaEscape) {
    KeyAscii = 0;
    Cierra();
  }
}

void frmCatNOM052::Cierra() {
  // Keys, a double click and losing activation all lead here, so the test skips the unload when
  // the form is no longer loaded.
  if (Cargada()) Unload();
}

// Makes the browser behave as a pop-up: going to another window closes it.
void frmCatNOM052::Form_Deactivate() { Cierra(); }

void frmCatNOM052::Form_Unload(int& /*Cancel*/) {
  // Closing never undoes a choice; the caller gets the focus back whatever fails here.
  try {
    if (frmVentanaOrigen) frmVentanaOrigen->SetFocus();
  } catch (...) {
  }
  Hide();
  rsCatalogo.clear();
}

}  // namespace zqv::dialogos
