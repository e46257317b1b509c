#pragma once
// Pieces the three registration pages build alike: their layout, their labels and text boxes, the
// title of their "empty field" messages, and the way a page hands over to another entry of the
// section menu.
#include <QHash>
#include <QString>

class QWidget;

namespace zqv::ui {
class Forma;
class Label;
class TextBox;
}  // namespace zqv::ui

namespace zqv::registro {

// The pages' common layout, in twips: the page's width, the width of its frames and the height of
// a one-line box or list.
constexpr int kAnchoPaginaRegistro = 11250;
constexpr int kAnchoMarcoRegistro = 11040;
constexpr int kAltoCajaRegistro = 315;

// The title of the message that names a required field left empty.
inline const QString kTituloCampoVacio = QStringLiteral("El campo no debe ir vacio");

// A one-line label at the given place in twips, set 30 twips below `top` so that it lines up with
// the box beside it; bold for a point's heading.
zqv::ui::Label* Etiqueta_Registro(QWidget* padre, const QString& texto, int left, int top, int ancho,
                                  bool negrita = false, const QString& nombre = {});

// A one-line text box of `maximo` characters (0: no limit), at the given place in twips.
zqv::ui::TextBox* Caja_Registro(QWidget* padre, const QString& nombre, int maximo, int left, int top,
                                int ancho);

// Closes a page: its unsaved edits are asked about while it is still shown, then it is hidden so
// that what opens next does not open over it, and shown again when it stays after all. True when
// the page went.
bool Descarga_Pagina(zqv::ui::Forma& pagina);

// Closes the page as above and opens the section menu's entry `entrada` (the pages are entries
// 0 to 2).
void Pasa_A_Entrada_Menu(zqv::ui::Forma& pagina, int entrada);

// What a page's text boxes and option buttons hold, kept while the page is closed unsaved and put
// back when it opens again for the same report (`reporte`, its system key).
struct BorradorPagina {
  QString reporte;
  QHash<QString, QString> textos;
  QHash<QString, bool> opciones;
};
BorradorPagina Borrador_De(const zqv::ui::Forma& pagina, const QString& reporte);
// The options first, as choosing one may empty boxes, then the texts.
void Pon_Borrador(zqv::ui::Forma& pagina, const BorradorPagina& borrador);

}  // namespace zqv::registro
