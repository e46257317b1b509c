// A window whose options choose what its table shows (an area, a category, a kind of reception),
// in real windows: with nothing typed, another program holds the database file (as BEGIN EXCLUSIVE
// does) and the user clicks another option. The program says once that the file is in use, the
// option on display stays chosen and the table keeps its rows, with nothing counted as an edit;
// once the file is free the same click shows the other option's table.
#include <QPointer>

#include "core/ui/CambiosPendientes.h"
#include "platform/ui/Botones.h"
#include "platform/ui/FlexGrid.h"
#include "tests/support/Herramientas.h"
#include "tests/support/OtroPrograma.h"
#include "tests/ventanas/EntradaReal.h"
#include "tests/ventanas/ProgramaEnVentanas.h"

namespace zqv::pruebas {
namespace {

class OpcionConArchivoRetenido : public ProgramaEnVentanas, public ::testing::WithParamInterface<QString> {
 protected:
  // The options of one group the user can click: the first group of the window with two or more.
  static QList<QPointer<ui::OptionButton>> Opciones(ui::Forma& forma) {
    QMap<QObject*, QList<QPointer<ui::OptionButton>>> grupos;
    QList<QObject*> orden;
    for (ui::OptionButton* o : forma.findChildren<ui::OptionButton*>()) {
      if (!o->isVisible() || !o->isEnabled()) continue;
      if (!grupos.contains(o->parent())) orden << o->parent();
      grupos[o->parent()] << o;
    }
    for (QObject* padre : orden)
      if (grupos[padre].size() >= 2) return grupos[padre];
    return {};
  }
  static QStringList Filas(ui::Forma& forma) {
    QStringList filas;
    for (ui::FlexGrid* g : forma.findChildren<ui::FlexGrid*>())
      if (g->isVisible()) filas << core::Contenido_Grid(*g, g->FixedRows());
    return filas;
  }
};

TEST_P(OpcionConArchivoRetenido, LaOpcionYSuTablaQuedanComoEstaban) {
  if (const QString falta = real::Falta(); !falta.isEmpty()) ZQV_FALTA_HERRAMIENTA(falta.toStdString().c_str());
  const QString nombre = GetParam();
  Llena_Reporte_Lleno();
  Con_Ventana(nombre, [&](QPointer<ui::Forma> forma) {
    QList<QPointer<ui::OptionButton>> opciones = Opciones(*forma);
    ASSERT_GE(opciones.size(), 2) << nombre.toStdString() << " no muestra opciones";
    // The first option chosen with the file free, as the user starts.
    if (!opciones[0]->isChecked()) {
      real::Clic(opciones[0]);
      Deja_Vigilar();
    }
    ASSERT_TRUE(forma && opciones[0] && opciones[0]->isChecked());
    const QStringList antes = Filas(*forma);
    const int desde = int(servicio->Mensajes().size());
    {
      OtroPrograma otro(carpeta->Ruta_Base());
      ASSERT_TRUE(otro.Retiene());
      real::Clic(opciones[1]);
      Deja_Vigilar();
      ASSERT_TRUE(otro.Suelta());
    }
    const QStringList dichos = servicio->Mensajes().mid(desde);
    const std::string todo = dichos.join(QStringLiteral(" / ")).toStdString();
    ASSERT_TRUE(forma && forma->Cargada()) << nombre.toStdString() << " se cerró";
    EXPECT_EQ(dichos.filter(kEnUso).size(), 1) << nombre.toStdString() << ": dijo " << todo;
    EXPECT_TRUE(opciones[0]->isChecked() && !opciones[1]->isChecked())
        << nombre.toStdString() << ": la opción elegida no es la de la tabla que se muestra";
    EXPECT_EQ(Filas(*forma), antes) << nombre.toStdString() << ": la tabla cambió; dijo " << todo;
    EXPECT_FALSE(forma->Hay_Cambios_Sin_Guardar()) << nombre.toStdString() << ": cuenta cambios sin nada tecleado";
    // The file free: the same click shows the other option's table.
    real::Clic(opciones[1]);
    Deja_Vigilar();
    EXPECT_TRUE(opciones[1] && opciones[1]->isChecked()) << nombre.toStdString() << ": con el archivo libre no cambió";
    EXPECT_FALSE(forma->Hay_Cambios_Sin_Guardar()) << nombre.toStdString() << ": cuenta cambios sin nada tecleado";
  });
}

// The windows whose options choose the rows their table shows.
INSTANTIATE_TEST_SUITE_P(Tablas, OpcionConArchivoRetenido,
                         ::testing::Values(QStringLiteral("frmsec1_4"), QStringLiteral("frmSec5_1"),
                                           QStringLiteral("frmSec5_5")),
                         [](const ::testing::TestParamInfo<QString>& info) { return info.param.toStdString(); });

}  // namespace
}  // namespace zqv::pruebas
