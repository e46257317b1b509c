#pragma once
// The cell texts of the general cell editor's panels: the waste generator ("[Nombre: …][Número: …]"),
// the generation areas ("TI,PP,O:Patio") and the management codes with their other text, whose
// form depends on the grid that opened the editor. Each builder rebuilds the whole cell from the
// panel's state; the readers give back what a panel should show.
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace zqv::emergentes {

// The messages of a generator cell that lacks its name.
inline const QString kMensajeSinDatos = QStringLiteral("El registro no contiene datos");
inline const QString kMensajeSinNombreGenerador =
    QStringLiteral("El registro no contiene Nombre y/o Número de Registro como Generador (NRG)");

// The generator cell: name piece then number piece, each only when not blank.
QString Texto_Generador(const QString& nombre, const QString& numero);

struct LecturaGenerador {
  std::optional<QString> nombre;  // nullopt: the box keeps what it holds
  std::optional<QString> numero;
  QString mensaje;  // to show (OK only) before the panel opens; empty when none
};
// A cell that does not begin with "[" gives nothing and no message. A missing "]" after a label
// takes the rest of the text as the value.
LecturaGenerador Lee_Texto_Generador(const QString& texto);

// One list item as a builder sees it.
struct ElementoMarcado {
  QString codigo;
  bool seleccionado = false;
};

// The codes of the area list that carry the other text.
inline const QStringList kCodigosOtraArea = {QStringLiteral("OA"), QStringLiteral("OF"), QStringLiteral("O")};

// Selected codes in list order, the other codes left out; then, when the last selected item is
// an other code and the other text is not blank, that code, ":" and the trimmed text.
QString Texto_Areas(const QList<ElementoMarcado>& elementos, const QString& otro);

struct LecturaAreas {
  QStringList codigos;          // to select, in the order met (empty pieces dropped)
  std::optional<QString> otro;  // the text of the last "code:text" piece
};
LecturaAreas Lee_Texto_Areas(const QString& texto);

// The destination modality that asks for its own description (the "other" entry of the
// modalities' catalogue).
inline const QString kOtraModalidadDestino = QStringLiteral("OM");

// The codes that carry the other management text for that opener (none for an unknown one).
QStringList Codigos_Otro_Manejo(const QString& formaOrigen);
// The piece of an other code: "[Manejo: O:texto]" or "RES-08:texto" by opener.
QString Pieza_Otro_Manejo(const QString& formaOrigen, const QString& codigo, const QString& texto);
// Selected codes in list order, the opener's other codes left out; then the other piece when the
// last selected item is one of them and the other text is not blank.
QString Texto_Manejo(const QString& formaOrigen, const QList<ElementoMarcado>& elementos,
                     const QString& otro);

}  // namespace zqv::emergentes
