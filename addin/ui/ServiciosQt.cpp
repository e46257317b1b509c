#include "addin/ui/ServiciosQt.h"

#include <QApplication>
#include <QMessageBox>

namespace ostrivale::ui {

namespace {

// Windows need the host's application object; a host without one gets none.
bool HayAplicacion() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

}  // namespace

void ServiciosQt::MuestraRefresco(std::function<void()> alTick) {
  if (!HayAplicacion()) return;
  if (!refresco_) refresco_ = new frmRefresh(std::move(alTick));
  refresco_->show();
  refresco_->move(0, 0);
}

void ServiciosQt::DescargaRefresco() {
  if (!refresco_) return;
  // The window goes at the next turn of the event loop; its timer must not tick before that.
  refresco_->Timer1()->stop();
  refresco_->close();
}

void ServiciosQt::MuestraAcercaDe() {
  if (!HayAplicacion()) return;
  if (!acercaDe_) acercaDe_ = new Form1(carpeta_, DatosFabricante::Lee(registro_), *this);
  acercaDe_->show();
  acercaDe_->raise();
}

void ServiciosQt::MsgBox(const std::string& texto, const std::string& titulo, Icono icono) {
  if (!HayAplicacion()) return;
  // A lone carriage return breaks the line in the host's message boxes; Qt needs a line feed.
  QString t = QString::fromStdString(texto);
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  QMessageBox caja(icono == Icono::Aviso ? QMessageBox::Warning : QMessageBox::NoIcon,
                   QString::fromStdString(titulo), t, QMessageBox::Ok);
  caja.setObjectName(QStringLiteral("MsgBoxOstrivale"));
  caja.exec();
}

}  // namespace ostrivale::ui
