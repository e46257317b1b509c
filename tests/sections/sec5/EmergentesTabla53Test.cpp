// The pop-ups of the accidental releases table, each driven by a table of cases: the cell it is
// opened on, what the user does, and the cell it leaves. A stand-in table form holds the grid.
#include <gtest/gtest.h>

#include <QTest>
#include <functional>
#include <memory>

#include "dialogs/OrigenLista.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Forma.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/TextBox.h"
#include "sections/sec5/datos/CeldasTabla53.h"
#include "sections/sec5/frmSec5_3Pop2.h"
#include "sections/sec5/frmSec5_3Pop3.h"
#include "sections/sec5/frmSec5_3Pop5.h"
#include "sections/sec5/frmSec5_3Pop6.h"
#include "sections/sec5/frmSec5_3Pop7.h"
#include "tests/core/BaseAbierta.h"
#include "tests/support/ServicioUIGuionado.h"

namespace zqv::pruebas {
namespace {

class Tabla53Falsa : public ui::Forma, public dialogos::OrigenLista {
 public:
  Tabla53Falsa() : Forma(QStringLiteral("frmSec5_3"), true) {
    Move(600, 300, 9000, 5000);
    mshGrid = new ui::FlexGrid(this);
    mshGrid->Move(120, 240, 8500, 3000);
    mshGrid->SetCols(13);
    mshGrid->SetRows(2);
    mshGrid->SetFixedRows(1);
    mshGrid->SetFixedCols(1);
    Show();
  }
  ui::Forma& Forma_Origen() override { return *this; }
  ui::FlexGrid& Grid() override { return *mshGrid; }
  void Dibujo_De_Modificado() override { ++marcas; }
  void Agrega_Renglon_a_Grid() override {
    mshGrid->SetRows(mshGrid->Rows() + 1);
    mshGrid->SetRow(mshGrid->Rows() - 1);
    mshGrid->SetCol(1);
  }
  ui::FlexGrid* mshGrid;
  int marcas = 0;
};

class Emergentes53 : public BaseAbierta {
 protected:
  void TearDown() override {
    servicio.ToleraMensajes(true);
    p2.reset();
    p3.reset();
    p5.reset();
    p6.reset();
    p7.reset();
    forma.reset();
    BaseAbierta::TearDown();
  }
  // Opens the pop-up on cell (1, col) holding `celda`, as the table form does.
  template <class D>
  D& Abre(std::unique_ptr<D>& instancia, int col, const QString& celda) {
    forma->mshGrid->SetRow(1);
    forma->mshGrid->SetCol(col);
    forma->mshGrid->SetTextMatrix(1, col, celda);
    D& d = dialogos::Abre_Dialogo_Lista(*forma, instancia, celda);
    EXPECT_TRUE(d.Abierto());
    return d;
  }
  QString Celda(int col) { return forma->mshGrid->TextMatrix(1, col); }
  static int Fila(const ui::ListBox& l, const QString& codigo) {
    for (int i = 0; i < l.ListCount(); ++i)
      if (dialogos::DialogoLista::Clave_De_Entrada(l.List(i)) == codigo) return i;
    ADD_FAILURE() << codigo.toStdString();
    return -1;
  }
  static void Enter(ui::TextBox* t) {
    int k = 13;
    emit t->KeyPress(k);
  }

 public:
  ServicioUIGuionado servicio;
  std::unique_ptr<Tabla53Falsa> forma = std::make_unique<Tabla53Falsa>();
  std::unique_ptr<sec5::frmSec5_3Pop2> p2;
  std::unique_ptr<sec5::frmSec5_3Pop3> p3;
  std::unique_ptr<sec5::frmSec5_3Pop5> p5;
  std::unique_ptr<sec5::frmSec5_3Pop6> p6;
  std::unique_ptr<sec5::frmSec5_3Pop7> p7;
};

struct Caso {
  const char* celda;
  std::function<void(Emergentes53&)> acciones;
  const char* esperado;
};

TEST_F(Emergentes53, ClaveDelEvento) {
  auto elige = [](const char* c) {
    return [c](Emergentes53& t) { t.p2->List1->SetListIndex(Fila(*t.p2->List1, c)); };
  };
  const Caso casos[] = {
      {"OE:Fuga de gas", {}, "OE:Fuga de gas"},
      {"OE", {}, " "},   // "OE" without its text holds a blank
      {"fu", {}, "FU"},  // the catalogue's capitals
      {"FU,DE", {}, "DE"},
      {"", {}, ""},
      {"ZZ", {}, "ZZ"},  // an unknown code leaves the cell alone
      {"OE:x", elige("FU"), "FU"},
      {"",
       [&](Emergentes53& t) {
         elige("OE")(t);
         QTest::keyClicks(t.p2->Text1, QStringLiteral("Fuga, de:gas'"));
       },
       "OE:Fuga degas"},
  };
  for (const Caso& c : casos) {
    auto& p = Abre(p2, 8, QString::fromUtf8(c.celda));
    if (c.acciones) c.acciones(*this);
    EXPECT_EQ(Celda(8), QString::fromUtf8(c.esperado)) << c.celda;
    p.Cierra();
  }
  // Enter on "OE" goes to the text box; Enter there moves to the next column.
  auto& p = Abre(p2, 8, "");
  elige("OE")(*this);
  int k = 13;
  emit p.List1->KeyPress(k);
  EXPECT_TRUE(p.Abierto());
  QTest::keyClicks(p.Text1, QStringLiteral("Fuga"));
  Enter(p.Text1);
  EXPECT_FALSE(p.Abierto());
  EXPECT_EQ(Celda(8), "OE:Fuga");
  EXPECT_EQ(forma->mshGrid->Col(), 9);
}

TEST_F(Emergentes53, CausaDelEvento) {
  auto marca = [](const char* c, bool on = true) {
    return [c, on](Emergentes53& t) {
      const int i = Fila(*t.p3->List1, c);
      t.p3->List1->SetListIndex(i);
      t.p3->List1->SetSelected(i, on);
    };
  };
  auto teclea = [](bool natural, const char* texto) {
    return [natural, texto](Emergentes53& t) {
      QTest::keyClicks(natural ? t.p3->Text2 : t.p3->Text1, QString::fromUtf8(texto));
    };
  };
  auto y = [](std::function<void(Emergentes53&)> a, std::function<void(Emergentes53&)> b) {
    return [a, b](Emergentes53& t) { a(t), b(t); };
  };
  const Caso casos[] = {
      {"", marca("OH"), ""},
      {"", y(marca("OH"), teclea(false, "Sabotaje")), "OH:Sabotaje"},
      {"", y(marca("EO"), marca("FE")), "FE,EO"},  // catalogue order, whatever the clicks
      {"ON:Sismo", {}, "ON:Sismo"},
      {"fe", marca("EO"), "EO"},  // other capitals choose nothing
      {"FE:texto", marca("EO"), "FE,EO"},
      {"OH:Error humano,ON:Sismo", marca("OH", false), "ON:Sismo"},
      {"", y(marca("ON"), teclea(true, "Sis,mo:'")), "ON:Sismo"},
  };
  for (const Caso& c : casos) {
    auto& p = Abre(p3, 9, QString::fromUtf8(c.celda));
    if (c.acciones) c.acciones(*this);
    EXPECT_EQ(Celda(9), QString::fromUtf8(c.esperado)) << c.celda;
    p.Cierra();
  }
  // Over ON:Sismo the human box stands empty and read-only above the natural one.
  auto& p = Abre(p3, 9, "ON:Sismo");
  EXPECT_TRUE(p.Text1->isVisible());
  EXPECT_TRUE(p.Text1->Locked());
  EXPECT_EQ(p.Text2->Text(), "Sismo");
  p.Cierra();
  // Enter in the natural box on the last column of the last row appends a row.
  forma->mshGrid->SetCols(10);
  Abre(p3, 9, "ON:Sismo");
  Enter(p.Text2);
  EXPECT_FALSE(p.Abierto());
  EXPECT_EQ(forma->mshGrid->Rows(), 3);
  EXPECT_EQ(forma->mshGrid->Row(), 2);
  EXPECT_EQ(forma->mshGrid->Col(), 1);
}

TEST_F(Emergentes53, MetodoDeManejo) {
  auto fila = [](Emergentes53& t, const char* clave) {
    for (int r = 0; r < t.p5->mshCat->Rows(); ++r)
      if (t.p5->mshCat->TextMatrix(r, 1) == QString::fromLatin1(clave)) return r;
    ADD_FAILURE() << clave;
    return 0;
  };
  auto marca = [fila](const char* c) {
    return [c, fila](Emergentes53& t) { t.p5->Cambia_Marca(fila(t, c)); };
  };
  const Caso casos[] = {
      {"", marca("RE1"), "RE1"},
      {"", [marca](Emergentes53& t) { marca("RM1")(t), marca("RE1")(t); },
       "RM1,RE1"},  // the current row last
      {"",
       [marca](Emergentes53& t) {
         marca("OMT1")(t);
         QTest::keyClicks(t.p5->Text1, QStringLiteral("LAVADO, x:y'"));
       },
       "OMT1:LAVADO xy"},
      {"RE3:ACEITE,OMT1:LAVADO", {}, "RE3:ACEITE,OMT1:LAVADO"},
      {"RE1,RE1", marca("RM1"), "RE1,RM1"},
      // An other key left without its text gives no entry and loses its mark on Enter.
      {"RE1",
       [marca](Emergentes53& t) {
         marca("RE3")(t);
         Enter(t.p5->Text1);
       },
       "RE1"},
  };
  for (const Caso& c : casos) {
    auto& p = Abre(p5, 10, QString::fromUtf8(c.celda));
    if (c.acciones) c.acciones(*this);
    EXPECT_EQ(Celda(10), QString::fromUtf8(c.esperado)) << c.celda;
    p.Cierra();
  }
  // The list never passes 149 characters: the row that would is refused, and the user is told.
  QStringList entradas;
  // In the catalogue's order, as the picker writes them.
  for (const char* clave : {"RE3", "RE4", "RM7", "OMT1"})
    entradas << QString::fromLatin1(clave) + ':' + QString(25, 'A');
  entradas << QStringLiteral("OR1:") + QString(24, 'B');
  ASSERT_EQ(entradas.join(',').size(), 149);
  auto& p = Abre(p5, 10, entradas.join(','));
  servicio.EsperaMensaje("149");
  marca("RE1")(*this);
  EXPECT_EQ(Celda(10).toStdString(), entradas.join(',').toStdString());
  EXPECT_LE(Celda(10).size(), 149);
  p.Cierra();
}

TEST_F(Emergentes53, Proveedor) {
  const Caso casos[] = {
      {"Recolectora del Norte:DF-123", {}, "Recolectora del Norte:DF-123"},
      {"Recolectora del Norte:DF-123",
       [](Emergentes53& t) {
         t.p6->Text1->end(false);
         QTest::keyClicks(t.p6->Text1, QStringLiteral("x"));
       },
       "Recolectora del Nortex:DF-123"},
      {"A:1", [](Emergentes53& t) { t.p6->Text2->SetText(QString()); }, "A"},
      {"", [](Emergentes53& t) { QTest::keyClicks(t.p6->Text2, QStringLiteral("N1")); }, ":N1"},
      {"", [](Emergentes53& t) { QTest::keyClicks(t.p6->Text1, QStringLiteral("  Ab, c:d'  ")); }, "Ab cd"},
  };
  for (const Caso& c : casos) {
    auto& p = Abre(p6, 11, QString::fromUtf8(c.celda));
    if (c.acciones) c.acciones(*this);
    EXPECT_EQ(Celda(11), QString::fromUtf8(c.esperado)) << c.celda;
    p.Cierra();
  }
  auto& p = Abre(p6, 11, "Recolectora del Norte:DF-123");
  EXPECT_EQ(p.Text1->Text(), "Recolectora del Norte");
  EXPECT_EQ(p.Text2->Text(), "DF-123");
  Enter(p.Text1);
  EXPECT_TRUE(p.Abierto());
  Enter(p.Text2);
  EXPECT_FALSE(p.Abierto());
  EXPECT_EQ(forma->mshGrid->Col(), 12);
}

TEST_F(Emergentes53, Domicilio) {
  auto teclea = [](int caja, const char* texto) {
    return [caja, texto](Emergentes53& t) {
      ui::TextBox* cajas[] = {t.p7->Text2, t.p7->Text3, t.p7->Text1};
      QTest::keyClicks(cajas[caja], QString::fromUtf8(texto));
    };
  };
  const Caso casos[] = {
      {"", teclea(0, "Calle 1"), "Domicilio:Calle 1"},
      {"", [teclea](Emergentes53& t) { teclea(2, "MX")(t), teclea(0, "C1")(t); }, "País:MX, Domicilio:C1"},
      // The loader's order is rewritten at once in the editor's.
      {"Domicilio:C1, Estado:Jal, País:MX", {}, "País:MX, Domicilio:C1, Estado:Jal"},
      {"sin etiqueta", {}, "sin etiqueta"},
      {"sin etiqueta", teclea(1, "J"), "Estado:J"},
      {"", teclea(0, "a,b:c'"), "Domicilio:abc"},
      {"", teclea(0, "   "), ""},
  };
  for (const Caso& c : casos) {
    auto& p = Abre(p7, 12, QString::fromUtf8(c.celda));
    if (c.acciones) c.acciones(*this);
    EXPECT_EQ(Celda(12), QString::fromUtf8(c.esperado)) << c.celda;
    p.Cierra();
  }
  // Enter in the country on the last column of the last row adds a row; elsewhere the next column.
  auto& p = Abre(p7, 12, "");
  Enter(p.Text2);
  EXPECT_TRUE(p.Abierto());
  Enter(p.Text1);
  EXPECT_FALSE(p.Abierto());
  EXPECT_EQ(forma->mshGrid->Rows(), 3);
  EXPECT_EQ(forma->mshGrid->Col(), 1);
  forma->mshGrid->SetCols(14);
  Abre(p7, 12, "");
  Enter(p.Text1);
  EXPECT_EQ(forma->mshGrid->Col(), 13);
}

}  // namespace
}  // namespace zqv::pruebas
