// Every window's save is declared one where its control is built: a failure of the database file
// met by a save then tells the user that the edits are still in the window, to be saved again,
// whatever the control looks like (a button with a caption, a standard picture with a tooltip, a
// command picture with no text at all); and no other command is told as one.
#include <QAbstractButton>
#include <QAction>
#include <QPointer>

#include "platform/ui/Botones.h"
#include "platform/ui/ErrorEnSistema.h"
#include "platform/ui/Graficos.h"
#include "tests/ventanas/ProgramaEnVentanas.h"

namespace zqv::pruebas {
namespace {

QString Sin_Acceso(QString t) { return t.remove(QLatin1Char('&')).trimmed(); }

// What the user reads as "Guardar" on a command: its name, its caption or its tooltip. A command
// picture says it only through the hidden button that stands behind it, of the same index.
bool Se_Lee_Guardar(const QWidget& w) {
  static const QStringList nombres = {QStringLiteral("cmdGuardar"), QStringLiteral("btnGuardar"),
                                      QStringLiteral("BotonGuardar")};
  if (nombres.contains(w.objectName())) return true;
  if (Sin_Acceso(w.toolTip()) == u"Guardar") return true;
  const auto* boton = qobject_cast<const QAbstractButton*>(&w);
  return boton && Sin_Acceso(boton->text()) == u"Guardar";
}

class OrdenGuardar : public ProgramaEnVentanas, public ::testing::WithParamInterface<QString> {};

TEST_P(OrdenGuardar, LaOrdenDeGuardarSeDeclaraDondeSeConstruye) {
  const QString nombre = GetParam();
  QPointer<ui::Forma> forma = Abre_Del_Registro(nombre);
  if (!forma) return;
  int revisados = 0;
  QStringList faltan, sobran;
  QList<QWidget*> botones = forma->findChildren<QWidget*>();
  for (QWidget* w : botones) {
    if (!qobject_cast<QAbstractButton*>(w) && !qobject_cast<ui::Image*>(w)) continue;
    const bool guardar = Se_Lee_Guardar(*w);
    const bool declarado = ui::Orden_De(w) == ui::ClaseOrden::Guardado;
    revisados += guardar;
    if (guardar && !declarado) faltan << w->objectName();
    // A picture is looked at below, with the row it stands for.
    if (declarado && !guardar && !qobject_cast<ui::Image*>(w)) sobran << w->objectName();
  }
  // A row of command pictures stands for a row of hidden buttons, the first of which is the save
  // (an element of the same index, or the first of plain buttons): its picture is the save too.
  for (QWidget* w : botones) {
    auto* imagen = qobject_cast<ui::Image*>(w);
    if (!imagen || !w->objectName().startsWith(u"imgComando")) continue;
    for (QWidget* b : botones) {
      auto* boton = qobject_cast<ui::CommandButton*>(b);
      if (!boton || ui::Orden_De(boton) != ui::ClaseOrden::Guardado) continue;
      if (boton->Index() != imagen->Index() && !(boton->Index() < 0 && imagen->Index() == 0)) continue;
      ++revisados;
      if (ui::Orden_De(imagen) != ui::ClaseOrden::Guardado)
        faltan << QStringLiteral("%1(%2)").arg(imagen->objectName()).arg(imagen->Index());
      break;
    }
  }
  // A toolbar's action that saves names its save in its tip ("Salvar diagrama de procesos").
  for (const QAction* a : forma->findChildren<QAction*>()) {
    const QString tip = Sin_Acceso(a->toolTip());
    const bool guardar = tip == u"Guardar" || tip.startsWith(QLatin1String("Salvar "));
    const bool declarado = ui::Orden_De(a) == ui::ClaseOrden::Guardado;
    revisados += guardar;
    if (guardar && !declarado) faltan << a->objectName();
    if (declarado && !guardar) sobran << a->objectName();
  }
  EXPECT_TRUE(faltan.isEmpty()) << nombre.toStdString()
                                << ": sin declarar como guardado: " << faltan.join(u", ").toStdString();
  EXPECT_TRUE(sobran.isEmpty()) << nombre.toStdString() << ": declarados como guardado sin serlo: "
                                << sobran.join(u", ").toStdString();
  Cierra(forma);
  if (revisados == 0) GTEST_SKIP() << nombre.toStdString() << " no tiene orden de guardar";
}

INSTANTIATE_TEST_SUITE_P(Registro, OrdenGuardar,
                         ::testing::ValuesIn(ProgramaEnVentanas::Formas_Del_Programa()),
                         [](const ::testing::TestParamInfo<QString>& info) {
                           return info.param.toStdString();
                         });

}  // namespace
}  // namespace zqv::pruebas
