/*
 * Edits the two free texts of the current report, whose key is G().gsReporte[0], and keeps them in
 * that report's OBACLASUG row. Form_Load fills the boxes through Llena_Forma1, and Guarda1 writes
 * them back from the button or from the question asked on closing. `cambios_` remembers the texts
 * last loaded or saved, so its snapshot has to be retaken after each of those steps for the
 * question to appear only when something was edited.
 */
#include "registration/frm_ObCo.h"

#include <QFont>
#include <QPainter>

#include "core/FiltrosTeclado.h"
#include "core/Globales.h"
#include "core/ui/FiltroTeclas.h"
#include "core/ui/FormasSeccion.h"
#include "core/ui/LlenadoEntero.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ErrorEnSistema.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/TextBox.h"

namespace zqv::registro {

namespace {

using namespace zqv::ui;
using core::G;

constexpr int kMaximo = 1500;

// A notebook with a pencil: the form's picture, our own artwork.
QPixmap Imagen_Notas() {
  QPixmap imagen(40, 40);
  // A new pixmap has undefined contents, so it is cleared before anything is drawn.
  imagen.fill(Qt::transparent);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QColor(70, 70, 90));
  p.setBrush(QColor(255, 252, 220));
  p.drawRect(6, 4, 24, 32);
  p.setPen(QColor(150, 150, 170));
  // Five ruled lines, at heights 11, 16, 21, 26 and 31.
  for (int y = 11; y <= 31; y += 5) p.drawLine(10, y, 26, y);
  p.setPen(QPen(QColor(220, 150, 20), 4, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(36, 8), QPointF(22, 26));
  return imagen;
}

}  // namespace

frm_ObCo::frm_ObCo()
    : Forma(QStringLiteral("frm_ObCo"), true), cambios_([this] {
        // The boxes do not exist yet at this point; the function reads them when it is called,
        // which must not happen before the body below has created them.
        return QStringList{txtObserv->Text(), txtComent->Text()};
      }) {
  // Closing saves through the same Guarda1 as the button, so both follow one path and a failed
  // save leaves the changes pending.
  Pide_Guardar_Al_Cerrar([this] { return cambios_.Hay_Cambios(); }, [this] { Guarda1(); });
  SetCaption(QStringLiteral("OBSERVACIONES Y ACLARACIONES, COMENTARIOS Y SUGERENCIAS GENERALES"));
  Move(0, 0, 9900, 7800);
  Image1 = new Image(this, QStringLiteral("Image1"));
  Image1->Move(120, 120, 600, 600);
  Image1->SetPicture(Imagen_Notas());
  Label1 = new Label(this, QStringLiteral("Label1"), QStringLiteral("OBSERVACIONES Y ACLARACIONES"));
  Label1->Move(840, 420, 8000, 255);
  txtObserv = new TextBoxMultiLinea(this, QStringLiteral("txtObserv"));
  txtObserv->Move(120, 780, 9540, 2820);
  txtObserv->SetMaxLength(kMaximo);
  txtObserv->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Label2 = new Label(this, QStringLiteral("Label2"), QStringLiteral("COMENTARIOS Y SUGERENCIAS GENERALES"));
  Label2->Move(120, 3720, 8000, 255);
  txtComent = new TextBoxMultiLinea(this, QStringLiteral("txtComent"));
  txtComent->Move(120, 4020, 9540, 2820);
  txtComent->SetMaxLength(kMaximo);
  txtComent->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtComent->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Long lines are not wrapped in this box, hence its horizontal scroll bar; the box above has
  // only the vertical one.
  txtComent->setLineWrapMode(QPlainTextEdit::NoWrap);
  for (QWidget* l : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2)}) {
    QFont letra = l->font();
    letra.setBold(true);
    l->setFont(letra);
  }
  cmdGuardar = new CommandButton(this, QStringLiteral("cmdGuardar"));
  ui::Declara_Orden(cmdGuardar, ui::ClaseOrden::Guardado);
  cmdGuardar->Move(6810, 6960, 1395, 555);
  cmdGuardar->SetToolTipText(QStringLiteral("Guarda los datos"));
  cmdCerrar = new CommandButton(this, QStringLiteral("cmdCerrar"));
  cmdCerrar->Move(8265, 6960, 1395, 555);
  cmdCerrar->SetToolTipText(QStringLiteral("Cierra la ventana"));
  // Our button faces stand in for the designed pictures.
  core::Configura_Botones_Forma(*this, 0);

  connect(txtObserv, &TextBoxMultiLinea::KeyPress, this, &frm_ObCo::Texto_KeyPress);
  connect(txtComent, &TextBoxMultiLinea::KeyPress, this, &frm_ObCo::Texto_KeyPress);
  connect(cmdGuardar, &CommandButton::Click, this, &frm_ObCo::Guarda1);
  connect(cmdCerrar, &CommandButton::Click, this, [this] { Unload(); });
}

void frm_ObCo::Form_Load() {
  // A first snapshot is taken even when no report is open, so that closing the untouched form
  // finds no changes.
  cambios_.Toma_Guardado();
  // Without a report key there is no row to read, and the buttons keep the setup the constructor
  // gave them.
  if (G().gsReporte[0].isEmpty()) return;
  core::Configura_Botones_Forma(*this, 1);
  core::Muestra_Forma_Seccion(*this, false);
  Llena_Forma1();
}

void frm_ObCo::Llena_Forma1() {
  const core::LlenadoEntero llenado(*this);
  // Emptied first, so that a report without a row shows blank boxes and not the texts of an
  // earlier load.
  txtObserv->SetText(QString());
  txtComent->SetText(QString());
  db::Recordset rs = G().gdbBase.OpenRecordset(
      QStringLiteral("SELECT obco_obs_acla, obco_com_sug FROM OBACLASUG WHERE obco_clve_sis = ?"),
      {G().gsReporte[0]}, db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext()) {
    const QVariant obs = rs[QStringLiteral("obco_obs_acla")];
    const QVariant com = rs[QStringLiteral("obco_com_sug")];
    // A Null shows as one blank, the same value that Guarda1 puts in a new row. If the query gave
    // several rows, the last would remain in the boxes.
    txtObserv->SetText(obs.isNull() ? QStringLiteral(" ") : obs.toString());
    txtComent->SetText(com.isNull() ? QStringLiteral(" ") : com.toString());
  }
  rs.Close();
  // Filling the boxes changed their texts; without a new snapshot the loaded values would count as
  // edits.
  cambios_.Toma_Guardado();
}

void frm_ObCo::Guarda1() {
  db::Database& base = G().gdbBase;
  const QString clave = G().gsReporte[0];
  // The texts stay unsaved when it fails: closing asks about them again.
  if (!ui::Ejecuta_Orden(ui::ClaseOrden::Guardado, QStringLiteral("frm_ObCo Guarda1"), [&] {
        // The row's creation and its texts belong to one transaction, and Commit is reached only
        // after both statements succeed, so an error does not leave a row of blanks committed.
        db::Transaccion transaccion(base);
        db::Recordset rs =
            base.OpenRecordset(QStringLiteral("SELECT obco_clve_sis FROM OBACLASUG WHERE obco_clve_sis = ?"),
                               {clave}, db::dbOpenSnapshot);
        const bool existe = !rs.Eof();
        rs.Close();
        // A missing row is added with blanks and then filled by the same UPDATE that serves an
        // existing one, so the texts are written in a single place.
        if (!existe)
          base.Execute(
              QStringLiteral(
                  "INSERT INTO OBACLASUG (obco_clve_sis, obco_obs_acla, obco_com_sug) VALUES (?, ' ', ' ')"),
              {clave}, db::dbFailOnError);
        base.Execute(QStringLiteral(
                         "UPDATE OBACLASUG SET obco_obs_acla = ?, obco_com_sug = ? WHERE obco_clve_sis = ?"),
                     {txtObserv->Text(), txtComent->Text(), clave}, db::dbFailOnError);
        transaccion.Commit();
      }))
    return;
  // Reached only after a successful save, when the texts in the boxes become the new reference.
  cambios_.Toma_Guardado();
}

void frm_ObCo::Texto_KeyPress(int& KeyAscii) {
  // Backspace, Enter and Escape are let through untouched, because the character set below does
  // not contain them and would otherwise be applied to them too.
  if (KeyAscii == core::kTeclaRetroceso || KeyAscii == core::kTeclaEnter || KeyAscii == core::kTeclaEscape)
    return;
  KeyAscii = core::Filtra_En_Conjunto(KeyAscii, u" 1234567890ABCDEFGHIJKLMNÑOPQRSTUVWXYZÁÉÍÓÚÜÖ.,");
}

// The sections are enabled again on each unload, whether or not a report was open. Cancel is left
// alone, so this handler does not hold the window open.
void frm_ObCo::Form_Unload(int& /*Cancel*/) { core::Habilita_Secciones_Menu(true, -1); }

}  // namespace zqv::registro
