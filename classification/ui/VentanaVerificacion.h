#pragma once
// The window that the report check list and the criteria viewer share: the two titles and the
// emblem, one check picture per report part beside its description, a pop-up panel with a grid,
// the receipt block the receiving office fills in, the legal basis and three buttons.
#include <QString>
#include <array>

#include "platform/ui/Forma.h"

namespace zqv::ui {
class CommandButton;
class FlexGrid;
class Frame;
class Image;
class Label;
class OptionButton;
class PictureBox;
class TextBox;
}  // namespace zqv::ui

namespace zqv::clasificacion {

class VentanaVerificacion : public zqv::ui::Forma {
  Q_OBJECT
 public:
  // NRA of the report shown (set by the opener) and its system key (looked up when empty).
  QString Clave_NRA;
  QString Clave_ZQV;

  zqv::ui::Label* lblTitulo1;
  zqv::ui::Label* lblTitulo2;
  zqv::ui::Image* imgEscudo;
  zqv::ui::Frame* Frame2;
  std::array<zqv::ui::Label*, 7> lblInf{};
  std::array<zqv::ui::Image*, 6> imgCheck{};
  zqv::ui::Label* Label1;
  zqv::ui::PictureBox* picFondo;
  zqv::ui::FlexGrid* grid;
  zqv::ui::OptionButton* optCierra;
  zqv::ui::Frame* Frame1;
  std::array<zqv::ui::Label*, 3> lblDato{};
  std::array<zqv::ui::TextBox*, 3> txtDato{};
  zqv::ui::Label* Label2;
  zqv::ui::Label* lblDisposiciones;
  zqv::ui::Image* imgIcono;
  zqv::ui::CommandButton* cmdAceptar;
  zqv::ui::CommandButton* cmdRechazar;
  zqv::ui::CommandButton* cmdReporte;

  // The record count of a report table, as the printable report's cover page asks for it.
  QString Revisa_Datos_De_Tabla(const QString& strTabla, const QString& strCampo, const QString& strClaveZQV,
                                const QString& strClaveNRA) const;

  // Colours of the receipt boxes: filled, and left blank.
  static constexpr long kColorLleno = 255L * 65536 + 240 * 256 + 242;
  static constexpr long kColorVacio = 234L * 65536 + 108 * 256 + 190;
  // The background of a heading row.
  static constexpr long kColorTitulo = 255L * 65536 + 192 * 256 + 192;

 protected:
  VentanaVerificacion(const QString& nombre, const QString& nombreGrid, const QString& caption);

  // The second title: "VORMELIA", the establishments' line and the jurisdiction's line with the year.
  void Escribe_Titulos(const QString& jurisdiccion, const QString& anio);
  void Escribe_Disposiciones();
  // Fills the three receipt boxes from the report header and BITACORA.
  void Carga_Datos_Bitacora();
  // Row `fila` of the grid as a heading: the text across the row, light blue, bold and centred.
  void Escribe_Titulo_Renglon(int fila, const QString& texto);
  // The system key of the report of Clave_NRA in the open year; empty without one.
  QString Busca_Clave_Sistema() const;
};

}  // namespace zqv::clasificacion
