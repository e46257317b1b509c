/*
 * Holds the table that tells the general cell editor which panel, list, reader and focus belong to
 * an opener's column, and splits a cell's text into the codes to select again. Small builders
 * compose the rows, Construye_Tabla gathers them, and Fila_Despacho searches the result. The click
 * codes, the followed positions and the preselection rules are separate lookups keyed by the same
 * form names and mostly by the same columns, so a column that moves in a grid must be changed in
 * each of them. Piezas_Preseleccion depends on none of these and works on the text alone.
 */
#include "dialogs/emergentes/DespachoGeneral.h"

#include "dialogs/emergentes/TextosCelda.h"

namespace zqv::emergentes {

namespace {

const QString kSolid1 = QStringLiteral("frmResSolid1");
const QString kSolid3 = QStringLiteral("frmResSolid3");
const QString kSolid5 = QStringLiteral("frmResSolid5");
const QString kSolid6 = QStringLiteral("frmResSolid6");
const QString kSec4A = QStringLiteral("frmSec4_1A");
const QString kEsta = QStringLiteral("frmSec4_1BEsta");
const QString kEsta5 = QStringLiteral("frmSec4_1BEsta5");
const QString kEsta52 = QStringLiteral("frmSec4_1BEsta52");
const QString kEsta6 = QStringLiteral("frmSec4_1BEsta6");
const QString kEsta62 = QStringLiteral("frmSec4_1BEsta62");

// Sets the fields that every row needs; the caption, list adjustment, extra size and
// show-before-read flag stay at the defaults of FilaDespacho until a wrapper or the caller changes
// them.
FilaDespacho Fila(QStringList formas, int columna, Panel panel, Vocabulario vocabulario, Lector lector,
                  Foco foco) {
  FilaDespacho f;
  f.formas = std::move(formas);
  f.columna = columna;
  f.panel = panel;
  f.vocabulario = vocabulario;
  f.lector = lector;
  f.foco = foco;
  return f;
}

// Takes the row by value and returns the changed copy, so that wrappers can be nested around Fila
// inside one expression.
FilaDespacho Con_Leyenda(FilaDespacho f, const QString& leyenda) {
  f.leyenda = leyenda;
  return f;
}

// Overwrites both extra sizes as well as the adjustment: leaving them out sets them to 0, even if
// the row already had others.
FilaDespacho Con_Ajuste(FilaDespacho f, AjusteLista ajuste, int masAncho = 0, int masAlto = 0) {
  f.ajusteLista = ajuste;
  f.masAncho = masAncho;
  f.masAlto = masAlto;
  return f;
}

// The single lists of the record and section forms: waste types, residues of the type chosen
// to the left, and mass units.
FilaDespacho Tipos(const QString& forma, int columna, Foco foco = Foco::lvwUnidad) {
  return Fila({forma}, columna, Panel::Unidad, Vocabulario::Tipos_Residuo, Lector::Unidad_Manejo, foco);
}
FilaDespacho Residuos(const QString& forma, int columna, Foco foco) {
  return Con_Ajuste(
      Fila({forma}, columna, Panel::Unidad, Vocabulario::Residuos_Por_Tipo, Lector::Unidad_Manejo, foco),
      AjusteLista::Alto2800);
}
FilaDespacho Unidades(const QString& forma, int columna, Foco foco = Foco::lvwUnidad) {
  return Con_Ajuste(
      Fila({forma}, columna, Panel::Unidad, Vocabulario::Unidades_Masa, Lector::Unidad_Manejo, foco),
      AjusteLista::Mas900);
}
FilaDespacho Areas(const QString& forma, int columna, Vocabulario vocabulario, const QString& leyenda = {}) {
  return Con_Leyenda(Fila({forma}, columna, Panel::Areas, vocabulario, Lector::Areas, Foco::lvwArea),
                     leyenda);
}
FilaDespacho Subtipos(const QString& forma, int columna, Vocabulario vocabulario,
                      const QString& leyenda = {}) {
  return Con_Leyenda(
      Fila({forma}, columna, Panel::Manejo, vocabulario, Lector::Unidad_Manejo, Foco::lvwManejo), leyenda);
}
// The management panels of the pop-up grids lose 50 twips of height.
FilaDespacho Manejo_Compuesto(QStringList formas, int columna, Vocabulario vocabulario,
                              const QString& leyenda, AjusteLista ajuste) {
  return Con_Ajuste(Con_Leyenda(Fila(std::move(formas), columna, Panel::Manejo, vocabulario,
                                     Lector::Manejo_Compuesto, Foco::lvwManejo),
                                leyenda),
                    ajuste, 0, -50);
}

// No form and column pair occurs in two rows, so the order does not affect what Fila_Despacho
// finds; a second row for the same pair would never be reached.
QList<FilaDespacho> Construye_Tabla() {
  const QString especifiqueResiduo = QStringLiteral("Especifique el tipo de residuo");
  const QString maximoDias = QStringLiteral("Máximo de días");

  FilaDespacho generador =
      Fila({kSec4A}, 2, Panel::Generador, Vocabulario::Ninguno, Lector::Generador, Foco::txtNRG1);
  generador.masAncho = generador.masAlto = 4;

  // Built apart from Manejo_Compuesto because this row keeps the full panel height and must be
  // shown before its reader runs.
  FilaDespacho manejoEsta = Con_Leyenda(
      Fila({kEsta}, 5, Panel::Manejo, Vocabulario::Manejo_Fijo, Lector::Manejo_Compuesto, Foco::lvwManejo),
      QStringLiteral("Especifique otro manejo"));
  manejoEsta.muestraAntesDeLeer = true;

  // Shares the 50 twips cut of the pop-up grids but reads through Unidad_Manejo, so
  // Manejo_Compuesto cannot build it.
  FilaDespacho frecuenciasSolid6 = Con_Ajuste(
      Con_Leyenda(
          Fila({kSolid6}, 9, Panel::Manejo, Vocabulario::Frecuencias, Lector::Unidad_Manejo, Foco::lvwManejo),
          maximoDias),
      AjusteLista::Ninguno, 0, -50);

  // The dependent lists find their parent by distance, so type, residue and subtype must stay in
  // neighbouring columns. In kSolid1 they are 3, 4 and 5: the residue looks one cell left and the
  // subtype two, both reaching column 3. In kSolid3 the subtype in column 4 follows the residue in
  // column 3 instead.
  return {
      generador,
      Unidades(kSec4A, 15),
      Areas(kSec4A, 16, Vocabulario::Areas_Fijas),
      Fila({kSec4A}, 19, Panel::Autorizacion, Vocabulario::Ninguno, Lector::Autorizacion, Foco::txtCol19),

      Areas(kSolid1, 2, Vocabulario::Areas_Catalogo, QStringLiteral("Especifique el área")),
      Tipos(kSolid1, 3),
      Residuos(kSolid1, 4, Foco::Primero),
      Subtipos(kSolid1, 5, Vocabulario::Subtipos_Por_Tipo, especifiqueResiduo),
      Unidades(kSolid1, 7),
      Areas(kSolid1, 8, Vocabulario::Almacenamientos,
            QStringLiteral("Especifique la forma de almacenamiento")),

      Tipos(kSolid3, 2),
      Residuos(kSolid3, 3, Foco::Primero),
      Subtipos(kSolid3, 4, Vocabulario::Subtipos_Por_Residuo, especifiqueResiduo),
      Unidades(kSolid3, 7, Foco::Primero),

      manejoEsta,

      Areas(kSolid5, 2, Vocabulario::Areas_Catalogo),
      Tipos(kSolid5, 3),
      Residuos(kSolid5, 4, Foco::lvwUnidad),
      Subtipos(kSolid5, 5, Vocabulario::Subtipos_Por_Tipo),
      Unidades(kSolid5, 7),

      Tipos(kSolid6, 4),
      Residuos(kSolid6, 5, Foco::lvwUnidad),
      Subtipos(kSolid6, 6, Vocabulario::Subtipos_Por_Tipo),
      Unidades(kSolid6, 8),
      frecuenciasSolid6,

      Manejo_Compuesto({kEsta5}, 2, Vocabulario::Frecuencias, maximoDias, AjusteLista::Menos500),
      Manejo_Compuesto({kEsta6}, 7, Vocabulario::Frecuencias, maximoDias, AjusteLista::Menos500),
      Manejo_Compuesto({kEsta52, kEsta62}, 2, Vocabulario::Modalidades_Destino, QStringLiteral("Otro manejo"),
                       AjusteLista::Ninguno),
  };
}

const QStringList kCodigosRes = {QStringLiteral("RES-08"), QStringLiteral("RES-23"),
                                 QStringLiteral("RES-28")};

}  // namespace

const QList<FilaDespacho>& Tabla_Despacho() {
  // Built on first use, after this file's form names exist in a normal run, and then kept, so
  // pointers to its rows stay valid.
  static const QList<FilaDespacho> tabla = Construye_Tabla();
  return tabla;
}

const FilaDespacho* Fila_Despacho(const QString& formaOrigen, int columna) {
  for (const FilaDespacho& f : Tabla_Despacho())
    if (f.columna == columna && f.formas.contains(formaOrigen)) return &f;
  return nullptr;
}

QStringList Codigos_Otro_Clic(const QString& formaOrigen, int columna) {
  const QString o = QStringLiteral("O"), sf = QStringLiteral("SF");
  // These two forms, like kEsta below, answer whatever the column is; the remaining openers also
  // need the right column, or they get an empty list.
  if (formaOrigen == kSolid1 || formaOrigen == kSolid3) return kCodigosRes;
  if (formaOrigen == kSolid5 && columna == 5) return kCodigosRes;
  if (formaOrigen == kSolid6 && columna == 6) return kCodigosRes;
  if (formaOrigen == kSolid6 && (columna == 9 || columna == 15)) return {sf};
  if (formaOrigen == kEsta) return {o};
  if (formaOrigen == kEsta5 && columna == 2) return {o, sf};
  if ((formaOrigen == kEsta52 || formaOrigen == kEsta62) && columna == 2) return {kOtraModalidadDestino};
  if (formaOrigen == kEsta6 && columna == 7) return {sf};
  return {};
}

// The answer is one per form, not per column: kSolid6 gives 4, 1 and 6 for its subtypes in column
// 6 and its frequencies in column 9 alike.
QList<int> Posiciones_Otro_Manejo(const QString& formaOrigen) {
  if (formaOrigen == kSolid1) return {10, 1, 6};
  if (formaOrigen == kSolid3) return {1};
  if (formaOrigen == kSolid5) return {4, 5, 1, 6};
  if (formaOrigen == kSolid6) return {4, 1, 6};
  if (formaOrigen == kEsta) return {10};
  if (formaOrigen == kEsta5 || formaOrigen == kEsta52 || formaOrigen == kEsta6 || formaOrigen == kEsta62)
    return {4};
  return {};
}

// The rules mirror the table rows read by Lector::Unidad_Manejo: columns with Panel::Unidad go
// under unidad and those with Panel::Manejo under manejo. A row added there needs its column here
// too, or the lookup answers Ninguna.
Preseleccion Preseleccion_Unidad_Manejo(const QString& formaOrigen, int columna) {
  struct Regla {
    QString forma;
    QList<int> unidad, manejo;
  };
  // A frequency cell of table 4.1.2's column 15 opens the same panel as its column 9, and is
  // read back the same way.
  static const QList<Regla> reglas = {{kSec4A, {15}, {}},
                                      {kSolid1, {3, 4, 7}, {5}},
                                      {kSolid3, {2, 3, 7}, {4}},
                                      {kSolid5, {3, 4, 7}, {5}},
                                      {kSolid6, {4, 5, 8}, {6, 9, 15}}};
  for (const Regla& r : reglas) {
    if (r.forma != formaOrigen) continue;
    if (r.unidad.contains(columna)) return Preseleccion::Unidad;
    if (r.manejo.contains(columna)) return Preseleccion::Manejo;
  }
  return Preseleccion::Ninguna;
}

// Covers the same form and column pairs as the table rows read by Lector::Manejo_Compuesto.
bool Preselecciona_Manejo_Compuesto(const QString& formaOrigen, int columna) {
  if (formaOrigen == kEsta) return columna == 5;
  if (formaOrigen == kEsta5 || formaOrigen == kEsta52 || formaOrigen == kEsta62) return columna == 2;
  if (formaOrigen == kEsta6) return columna == 7;
  return false;
}

QList<PiezaPreseleccion> Piezas_Preseleccion(const QString& texto, bool desenvuelveManejo) {
  static const QString manejo = QStringLiteral("Manejo:");
  QList<PiezaPreseleccion> piezas;
  QString resto = texto;
  // Every pass removes at least one character or empties the rest, which is what ends the loop. An
  // empty cell gives no pieces, but ",A" gives a piece with an empty code before A, while a comma
  // at the very end adds none.
  while (!resto.isEmpty()) {
    QString pieza;
    PiezaPreseleccion p;
    const QString recortado = resto.trimmed();
    // Without the flag a bracket has no special meaning and the text is cut at its commas like any
    // other.
    if (desenvuelveManejo && recortado.startsWith(QLatin1Char('['))) {
      // The bracket ends the piece rather than the next comma: a free text written inside the
      // brackets may hold commas of its own.
      const int cierra = recortado.indexOf(QLatin1Char(']'));
      // The closing bracket is left out of the piece. When it is absent the whole remainder
      // becomes this piece and the loop ends.
      const QString dentro = cierra >= 0 ? recortado.left(cierra) : recortado;
      resto = cierra >= 0 ? recortado.mid(cierra + 1).trimmed() : QString();
      // Drops the comma between two bracketed pieces, which would otherwise give an empty piece.
      // "[Manejo: O:fugas, agua], [Manejo: SF]" thus yields O with "fugas, agua" and then SF with
      // no free text.
      if (resto.startsWith(QLatin1Char(','))) resto = resto.mid(1);
      const int etiqueta = dentro.indexOf(manejo);
      if (etiqueta < 0) {
        // The piece is still added, so that the result keeps one entry per bracket, and the colon
        // split below is skipped: "[Cant1:5]" must not yield a code.
        p.sinManejo = true;
        piezas.append(p);
        continue;
      }
      // Whatever stands before the label inside the brackets is discarded with it.
      pieza = dentro.mid(etiqueta + manejo.size()).trimmed();
    } else {
      const int coma = resto.indexOf(QLatin1Char(','));
      if (coma >= 0) {
        pieza = resto.left(coma).trimmed();
        resto = resto.mid(coma + 1).trimmed();
      } else {
        pieza = recortado;
        resto.clear();
      }
    }
    // The first colon separates the code, so later ones stay in the free text: "O:a:b" gives code
    // O and text "a:b".
    const int dosPuntos = pieza.indexOf(QLatin1Char(':'));
    if (dosPuntos >= 0) {
      p.codigo = pieza.left(dosPuntos).trimmed();
      p.libre = pieza.mid(dosPuntos + 1).trimmed();
    } else {
      p.codigo = pieza;
    }
    piezas.append(p);
  }
  return piezas;
}

}  // namespace zqv::emergentes
