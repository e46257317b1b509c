// The row operations of the material-block grid, the same for the substance-use, prevention and
// treatment windows: inserting and deleting substance rows, deleting materials, the down arrow,
// the material cells kept on a block's top row, merging, and a save that asks about incomplete
// rows. Each window is opened on three stored materials: A, B (two substances) and C.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "core/Globales.h"
#include "platform/ui/Botones.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/ServicioUI.h"
#include "sections/sec5/datos/Tabla51.h"
#include "sections/sec5/datos/Tabla54.h"
#include "sections/sec5/frmSec5_1.h"
#include "sections/sec5/frmSec5_41.h"
#include "sections/sec5/frmSec5_42.h"
#include "tests/sections/sec5/PruebaSeccion5.h"

namespace zqv::pruebas {
namespace {

using Materiales = std::vector<std::pair<QString, QStringList>>;  // material, its CAS numbers

struct VentanaBloques {
  const char* nombre;
  int colNombre;  // the substance name; its CAS number is the next column
  // Where the delete-substance button still acts with the cursor on the material's name.
  bool eliminaSubEnMaterial;
  std::function<void(const Materiales&)> guarda;
  std::function<sec5::FormaBloques*()> abre;
  std::function<QStringList()> guardados;  // the stored material names, in order
};

void PrintTo(const VentanaBloques& v, std::ostream* os) { *os << v.nombre; }

template <class F>
sec5::FormaBloques* Abre() {
  auto* f = new F();
  f->SetLiberarAlDescargar(true);
  f->Show();
  return f;
}

template <class Bloque>
QStringList Nombres(const std::vector<Bloque>& bloques) {
  QStringList n;
  for (const auto& b : bloques) n << b.front()[2];
  return n;
}

const VentanaBloques kVentanas[] = {
    {"Tabla51", sec5::kColSustancia, false,
     [](const Materiales& m) {
       std::vector<sec5::Bloque51> bloques;
       for (const auto& [material, cas] : m) {
         bloques.emplace_back();
         for (const QString& c : cas)
           bloques.back().push_back({" ", "0", material, "MP", "nombre", c, "10", "1", "kg"});
       }
       sec5::Guarda_Insumos(core::G().gdbBase, kClave, "UD", bloques);
     },
     Abre<sec5::frmSec5_1>, [] { return Nombres(sec5::Lee_Insumos(core::G().gdbBase, kClave, "UD")); }},
    {"Tabla541", sec5::kCol54Nombre, false,
     [](const Materiales& m) {
       std::vector<sec5::Bloque54> bloques;
       for (const auto& [material, cas] : m) {
         bloques.emplace_back();
         for (const QString& c : cas) bloques.back().push_back({" ", " ", material, "n", c, "GP", "1", "1"});
       }
       sec5::Guarda_Prevencion(core::G().gdbBase, kClave, bloques);
     },
     Abre<sec5::frmSec5_41>, [] { return Nombres(sec5::Lee_Prevencion(core::G().gdbBase, kClave)); }},
    {"Tabla542", sec5::kCol54Nombre, true,
     [](const Materiales& m) {
       std::vector<sec5::Bloque54> bloques;
       for (const auto& [material, cas] : m) {
         bloques.emplace_back();
         for (const QString& c : cas)
           bloques.back().push_back({" ", " ", material, "n", c, "2", "kg", "", ""});
       }
       // Reuse, the type the window opens on.
       sec5::Guarda_Tratamientos(core::G().gdbBase, kClave, "RE", bloques);
     },
     Abre<sec5::frmSec5_42>, [] { return Nombres(sec5::Lee_Tratamientos(core::G().gdbBase, kClave, "RE")); }},
};

class RejillaBloques : public FormaSeccion5Prueba, public ::testing::WithParamInterface<VentanaBloques> {
 protected:
  void SetUp() override {
    FormaSeccion5Prueba::SetUp();
    core::G().gsReporte[1] = QStringLiteral("NRA1");
    core::G().gnAnioReporte = 2013;
  }
};

TEST_P(RejillaBloques, InsertarEliminarYGuardarRenglones) {
  const VentanaBloques& v = GetParam();
  v.guarda({{"A", {kCas1}}, {"B", {kCas1, kCas2}}, {"C", {kCas3}}});
  sec5::FormaBloques* f = v.abre();
  ui::FlexGrid& g = *f->mshGrid;
  const int p = f->Primer_Renglon();
  const int cas = v.colNombre + 1;
  ASSERT_EQ(g.Rows(), p + 6);  // A, -, B, B, -, C
  ASSERT_EQ(g.TextMatrix(p + 3, 2), "B");

  // Down from A goes to B's top row, then from B to C.
  g.SetRow(p);
  g.SetCol(cas);
  int abajo = 40;
  emit g.KeyDown(abajo, 0);
  EXPECT_EQ(g.Row(), p + 2);
  abajo = 40;
  emit g.KeyDown(abajo, 0);
  EXPECT_EQ(g.Row(), p + 5);

  // The material's name is edited on its block's top row.
  g.SetRow(p + 3);
  g.SetCol(2);
  EXPECT_EQ(g.Row(), p + 2);

  // Inserting on B's top row: a new top row with B's name and no substance; merging unchanged.
  g.SetCol(cas);
  f->cmdInserta->Click();
  ASSERT_EQ(g.Rows(), p + 7);
  EXPECT_EQ(g.Row(), p + 2);
  EXPECT_EQ(g.TextMatrix(p + 2, 2), "B");
  EXPECT_EQ(g.TextMatrix(p + 2, cas), QString());
  EXPECT_EQ(g.TextMatrix(p + 3, cas), kCas1);
  EXPECT_TRUE(g.MergeCol(2));
  EXPECT_FALSE(g.MergeCol(cas));

  // Delete-substance with the cursor on the material's name: only where the window allows it.
  g.SetRow(p + 2);
  g.SetCol(2);
  f->cmdEliminaSub->Click();
  if (!v.eliminaSubEnMaterial) {
    ASSERT_EQ(g.Rows(), p + 7);
    g.SetRow(p + 2);
    g.SetCol(cas);
    f->cmdEliminaSub->Click();
  }
  ASSERT_EQ(g.Rows(), p + 6);
  EXPECT_EQ(g.TextMatrix(p + 2, 2), "B");
  EXPECT_EQ(g.TextMatrix(p + 2, cas), kCas1);

  // Deleting the middle material leaves one separator between A and C; the save stores two.
  g.SetRow(p + 3);
  g.SetCol(cas);
  f->cmdEliminar->Click();
  ASSERT_EQ(g.Rows(), p + 3);
  EXPECT_EQ(g.TextMatrix(p + 1, 1), "-");
  EXPECT_EQ(g.TextMatrix(p + 2, 2), "C");
  f->cmdGuardar->Click();
  EXPECT_EQ(v.guardados(), QStringList({"A", "C"}));

  // Deleting a material's only substance keeps the material; the save then asks, and No keeps
  // what is stored.
  g.SetRow(p + 2);
  g.SetCol(cas);
  f->cmdEliminaSub->Click();
  EXPECT_EQ(g.TextMatrix(p + 2, 2), "C");
  EXPECT_EQ(g.TextMatrix(p + 2, cas), QString());
  EXPECT_EQ(g.TextMatrix(p + 2, v.colNombre), QString());
  servicio.EsperaMensaje("Se detectaron renglones incompletos", ui::vbNo);
  f->cmdGuardar->Click();
  EXPECT_EQ(v.guardados(), QStringList({"A", "C"}));

  // The first material goes with the separator below it; the only one left is emptied in place.
  g.SetRow(p);
  g.SetCol(cas);
  f->cmdEliminar->Click();
  ASSERT_EQ(g.Rows(), p + 1);
  EXPECT_EQ(g.TextMatrix(p, 2), "C");
  f->cmdEliminar->Click();
  ASSERT_EQ(g.Rows(), p + 1);
  EXPECT_EQ(g.TextMatrix(p, 1), "x");
  EXPECT_EQ(g.TextMatrix(p, 2), " ");
  EXPECT_EQ(g.Row(), p);
  EXPECT_EQ(g.Col(), 2);
}

INSTANTIATE_TEST_SUITE_P(Ventanas, RejillaBloques, ::testing::ValuesIn(kVentanas),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace zqv::pruebas
