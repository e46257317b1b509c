#pragma once
// The heading the registration pages share: the program's title lines and the logo, federal or
// of the state edition.
#include <QPixmap>
#include <QString>
#include <array>

namespace zqv::ui {
class Frame;
class Image;
class Label;
class TextBox;
}  // namespace zqv::ui

namespace zqv::registro {

// The program's texts of the headings.
extern const QString kTextoVormelia;          // "VORMELIA"
extern const QString kTextoEstablecimientos;  // "PARA ESTABLECIMIENTOS INDUSTRIALES"
extern const QString kTextoFederal;           // "JURISDICCIÓN FEDERAL"
extern const QString kTextoAnio;              // "DURANTE EL AÑO"

// The logo of the federal edition: our own artwork.
QPixmap Logo_Federal();

// The controls of the heading frame each page opens with.
struct ControlesCabecera {
  zqv::ui::Image* logo;
  std::array<zqv::ui::Label*, 3> lineas;  // bold; the first two centred, the third to the right
  zqv::ui::TextBox* anio;                 // the report year, disabled
};
// Creates them in `marco`, at the places the pages share; the logo is named `nombreLogo`.
ControlesCabecera Crea_Cabecera_Registro(zqv::ui::Frame* marco, const QString& nombreLogo);

// The three heading lines and the logo of a registration page in the view in use; under state
// code 23 `titulosPropios` gives the state's own first two lines.
void Muestra_Cabecera_Registro(const std::array<zqv::ui::Label*, 3>& cabecera, zqv::ui::Image* logo,
                               bool titulosPropios);

}  // namespace zqv::registro
