/*
 * Helpers that build a page's controls, close it and carry its unsaved contents over to its next
 * opening. Borrador_De and Pon_Borrador find controls through the same Clave_Control key, so what
 * one saves the other can put back. Pasa_A_Entrada_Menu goes on to the menu only after
 * Descarga_Pagina reports the page gone.
 */
#include "registration/PaginaRegistro.h"

#include <QFont>
#include <QPointer>

#include "catalogue/frmMenu2.h"
#include "platform/ui/Botones.h"
#include "platform/ui/Forma.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/TextBox.h"

namespace zqv::registro {

namespace {
// A control of the page by its name and its place in its control array.
template <class C>
QString Clave_Control(const C& c) {
  // Members of a control array share one object name, so the index keeps their entries apart in
  // the hash: "txtA" with index 2 gives "txtA#2".
  return c.objectName() + u'#' + QString::number(c.Index());
}
}  // namespace

zqv::ui::Label* Etiqueta_Registro(QWidget* padre, const QString& texto, int left, int top, int ancho,
                                  bool negrita, const QString& nombre) {
  auto* l = new zqv::ui::Label(padre, nombre, texto);
  l->Move(left, top + 30, ancho, 255);
  if (negrita) {
    QFont letra = l->font();
    letra.setBold(true);
    l->setFont(letra);
  }
  return l;
}

zqv::ui::TextBox* Caja_Registro(QWidget* padre, const QString& nombre, int maximo, int left, int top,
                                int ancho) {
  auto* t = new zqv::ui::TextBox(padre, nombre);
  t->SetMaxLength(maximo);
  t->Move(left, top, ancho, kAltoCajaRegistro);
  return t;
}

bool Descarga_Pagina(zqv::ui::Forma& pagina) {
  // Asked once: the unload that follows the hiding goes as the user answered.
  zqv::ui::CierreConsultado consultado;
  if (!pagina.ConsultaCierre()) return false;
  // Running events or unloading may destroy the page; the QPointer then turns null, where the
  // plain reference would dangle.
  QPointer<zqv::ui::Forma> viva(&pagina);
  pagina.Hide();
  zqv::ui::DoEvents();
  const bool descargada = viva && viva->Unload();
  // A destroyed page counts as closed, and it must not be touched again.
  if (!viva) return true;
  if (!descargada) viva->Show();
  return descargada;
}

BorradorPagina Borrador_De(const zqv::ui::Forma& pagina, const QString& reporte) {
  BorradorPagina b;
  b.reporte = reporte;
  for (const auto* caja : pagina.findChildren<zqv::ui::TextBox*>()) b.textos.insert(Clave_Control(*caja), caja->Text());
  for (const auto* opcion : pagina.findChildren<zqv::ui::OptionButton*>())
    b.opciones.insert(Clave_Control(*opcion), opcion->Value());
  return b;
}

void Pon_Borrador(zqv::ui::Forma& pagina, const BorradorPagina& borrador) {
  // Only options saved as chosen are set; a false or missing entry leaves the option as it stands.
  for (auto* opcion : pagina.findChildren<zqv::ui::OptionButton*>())
    if (const auto v = borrador.opciones.constFind(Clave_Control(*opcion)); v != borrador.opciones.cend() && *v)
      opcion->SetValue(true);
  for (auto* caja : pagina.findChildren<zqv::ui::TextBox*>())
    if (const auto t = borrador.textos.constFind(Clave_Control(*caja)); t != borrador.textos.cend())
      caja->SetText(*t);
}

void Pasa_A_Entrada_Menu(zqv::ui::Forma& pagina, int entrada) {
  if (!Descarga_Pagina(pagina)) return;
  // With no menu open, the page is closed and nothing follows.
  if (catalogo::frmMenu2* menu = catalogo::frmMenu2::Actual()) menu->lblSeccion_Click(entrada);
}

}  // namespace zqv::registro
