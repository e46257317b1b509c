/*
 * Checks the helpers that fill combo and list boxes from a query, select an item by its key and
 * remove items by value. They take no connection as an argument, so the fixture opens a temporary
 * database and leaves it in the shared globals before each test. Its one table holds rows picked
 * for their edge cases: an apostrophe in a name, nulls, and a number too big for 32 bits. Each
 * test calls a helper on a real control and reads the items back in order.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "core/ErrorSistema.h"
#include "core/Globales.h"
#include "core/ui/LlenaListas.h"
#include "platform/db/Database.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ListBox.h"
#include "tests/support/CarpetaAplicacionTemporal.h"

namespace {

using zqv::core::G;
namespace ui = zqv::ui;

QStringList Elementos(const zqv::core::ControlLista& lista) {
  QStringList r;
  for (int i = 0; i < lista.ListCount(); ++i) r << lista.List(i);
  return r;
}

class LlenaListas : public ::testing::Test {
 protected:
  // The globals are reset before the year and the database are stored in them, since a later reset
  // would discard both. The folder is asserted first because the database path comes from it.
  void SetUp() override {
    ASSERT_TRUE(carpeta.Valida()) << carpeta.Error().toStdString();
    zqv::core::Reinicia_Globales();
    // The report-year test leans on this value: 2011 still gives keys 05 and 06, and 2012 gives 61
    // and 62.
    G().gnAnioCambioCatalogo = 2011;
    G().gdbBase = zqv::db::Workspace::Default().OpenDatabase(carpeta.Ruta_Base());
    G().gdbBase.Execute(
        QStringLiteral("CREATE TABLE PRUEBA_CAT (clave TEXT(5), codigo INTEGER, nombre TEXT(40), "
                       "dato INTEGER)"),
        zqv::db::dbFailOnError);
    // Key 62 has neither name nor dato, and key 70 has no codigo. The dato of 70 is above
    // 2147483647, the largest signed 32-bit number.
    const QVariantList filas[] = {
        {QStringLiteral("05"), 5, QStringLiteral("Cinco"), 50},
        {QStringLiteral("06"), 6, QStringLiteral("O'Brien"), 60},
        {QStringLiteral("61"), 61, QStringLiteral("Sesenta y uno"), 610},
        {QStringLiteral("62"), 62, QVariant(), QVariant()},
        {QStringLiteral("70"), QVariant(), QStringLiteral("Sin código"), 3000000000LL},
    };
    for (const auto& f : filas)
      G().gdbBase.Execute(QStringLiteral("INSERT INTO PRUEBA_CAT VALUES (?, ?, ?, ?)"), f,
                          zqv::db::dbFailOnError);
  }
  // The database is closed before the fixture's members are destroyed, so the temporary folder
  // does not go away under an open file.
  void TearDown() override {
    G().gdbBase.Close();
    zqv::core::Reinicia_Globales();
  }

  zqv::pruebas::CarpetaAplicacionTemporal carpeta;
  ui::ComboBox combo{nullptr, QStringLiteral("cboPrueba")};
  ui::ListBox lista{nullptr, QStringLiteral("lstPrueba")};
};

TEST_F(LlenaListas, TresCamposUnidosPorCincoBlancos) {
  combo.AddItem("previo");
  zqv::core::Llena_Combo_Tres_Campos(
      combo, "SELECT clave, nombre, codigo FROM PRUEBA_CAT WHERE clave IN ('05', '62')", 0, 1, 2);
  // The null name of 62 becomes an empty text but keeps both separators, hence ten blanks in a
  // row. "previo" shows that this filler appends.
  EXPECT_EQ(Elementos(combo), (QStringList{"previo", "05     Cinco     5", "62          62"}));
}

TEST_F(LlenaListas, ClaveDescripcionVaciaLaListaAunSinFilas) {
  combo.AddItem("previo");
  // The name goes in as a bound parameter, so its apostrophe cannot end an SQL literal.
  zqv::core::Llena_Combo_Clave_Descripcion(combo, "SELECT clave, nombre FROM PRUEBA_CAT WHERE nombre = ?", 0,
                                           1, {QStringLiteral("O'Brien")});
  EXPECT_EQ(Elementos(combo), QStringList{"06     O'Brien"});
  zqv::core::Llena_Combo_Clave_Descripcion(combo, "SELECT clave, nombre FROM PRUEBA_CAT WHERE clave = 'zz'",
                                           0, 1);
  EXPECT_EQ(combo.ListCount(), 0);

  // The other fillers leave the list as it was on an empty query.
  lista.AddItem("previo");
  zqv::core::Llena_Lista_Campo(lista, "SELECT nombre FROM PRUEBA_CAT WHERE clave = 'zz'", 0);
  zqv::core::Llena_Combo_Tres_Campos(lista, "SELECT * FROM PRUEBA_CAT WHERE clave = 'zz'", 0, 1, 2);
  EXPECT_EQ(Elementos(lista), QStringList{"previo"});
}

TEST_F(LlenaListas, ListaCampoNormalYModoListadoPorAnio) {
  // A bare table name works as the source too. Column 2 is nombre, and its null gives an empty
  // item instead of skipping the row.
  zqv::core::Llena_Lista_Campo(lista, "PRUEBA_CAT", 2);
  EXPECT_EQ(Elementos(lista), (QStringList{"Cinco", "O'Brien", "Sesenta y uno", "", "Sin código"}));

  // This selection turns on the listing mode, where the report year decides which rows are kept.
  G().gsSeleccion[1] = QStringLiteral("1");
  struct Caso {
    short anio;
    QStringList esperado;
  };
  const Caso casos[] = {{2011, {"05", "06"}}, {2012, {"61", "62"}}};
  for (const auto& c : casos) {
    G().gnAnioReporte = c.anio;
    // Without this the second year would be added below the first, as the filler does not clear.
    lista.Clear();
    // The query has only columns 0 and 1, so index 7 would be out of range if this mode used it.
    // The items come from clave instead.
    zqv::core::Llena_Lista_Campo(lista, "SELECT clave, codigo FROM PRUEBA_CAT", 7);
    EXPECT_EQ(Elementos(lista), c.esperado) << c.anio;
  }
}

TEST_F(LlenaListas, ItemDataYFallaEnElDatoNulo) {
  try {
    // Ordering by key puts 62, with its null dato, fourth. Its text is added before the number is
    // read, so the error leaves four items, the last with ItemData 0, and row 70 is not reached.
    zqv::core::Llena_Combo_ItemData(combo, "SELECT nombre, dato FROM PRUEBA_CAT ORDER BY clave", 0, 1);
    FAIL() << "se esperaba un error";
  } catch (const zqv::core::ErrorSistema& e) {
    EXPECT_EQ(e.Number(), 94);
  }
  EXPECT_EQ(Elementos(combo), (QStringList{"Cinco", "O'Brien", "Sesenta y uno", ""}));
  EXPECT_EQ(combo.ItemData(0), 50);
  EXPECT_EQ(combo.ItemData(2), 610);
  EXPECT_EQ(combo.ItemData(3), 0);

  lista.Clear();
  // Here the number is present but too large. The item is again added before the failure, so one
  // remains.
  EXPECT_THROW(
      zqv::core::Llena_Combo_ItemData(lista, "SELECT nombre, dato FROM PRUEBA_CAT WHERE clave = '70'", 0, 1),
      zqv::core::ErrorSistema);
  EXPECT_EQ(lista.ListCount(), 1);
}

TEST_F(LlenaListas, SeleccionPorClaveExactaYClick) {
  for (const char* t : {"01     Uno", "05     Cinco", "5", "Mj     Manejo"}) combo.AddItem(t);
  // Done before the signal is connected, so this first selection is not counted as a click.
  combo.SetListIndex(0);
  int clicks = 0;
  QObject::connect(&combo, &ui::ComboBox::Click, [&] { ++clicks; });

  zqv::core::Selecciona_Elemento_Lista(combo, "5 ", true);
  EXPECT_EQ(combo.ListIndex(), 0);  // no trimming of the value
  zqv::core::Selecciona_Elemento_Lista(combo, "05", true);
  EXPECT_EQ(combo.ListIndex(), 1);
  // Two calls but one click: a search that finds nothing leaves the index alone and raises no
  // event.
  EXPECT_EQ(clicks, 1);
  zqv::core::Selecciona_Elemento_Lista(combo, "5", true);  // an item without blank compares whole
  EXPECT_EQ(combo.ListIndex(), 2);
  // With false the whole item text is compared, so "05" does not match "05     Cinco" and the
  // index stays at 2.
  zqv::core::Selecciona_Elemento_Lista(combo, "05", false);
  EXPECT_EQ(combo.ListIndex(), 2);
  zqv::core::Selecciona_Elemento_Lista(combo, "Mj     Manejo", false);
  EXPECT_EQ(combo.ListIndex(), 3);
}

TEST_F(LlenaListas, QuitaPorClaveOPorDescripcion) {
  for (const char* t : {"Mj     Manejo", "j     Jales", "M     Mezcla", "j     Jales"}) lista.AddItem(t);
  // The blank before "j" is trimmed. Each value removes one item, the first that matches, so the
  // second "j" stays, and "M" is not taken for "Mj".
  zqv::core::Quita_Elementos_De_Lista(lista, "Mj, j", true);
  EXPECT_EQ(Elementos(lista), (QStringList{"M     Mezcla", "j     Jales"}));
  // With false the text after the key is compared. The empty values left by the trailing commas
  // remove nothing.
  zqv::core::Quita_Elementos_De_Lista(lista, " Mezcla ,,", false);
  EXPECT_EQ(Elementos(lista), QStringList{"j     Jales"});

  // Only the first 100 values count.
  lista.Clear();
  QStringList valores;
  for (int i = 1; i <= 101; ++i) {
    lista.AddItem(QStringLiteral("%1     Elemento").arg(i));
    valores << QString::number(i);
  }
  zqv::core::Quita_Elementos_De_Lista(lista, valores.join(','), true);
  EXPECT_EQ(Elementos(lista), QStringList{"101     Elemento"});
}

}  // namespace
