#include "dialogs/frmCombo1.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/TextBox.h"
#include "tests/dialogs/OrigenPrueba.h"

namespace zqv::pruebas {
namespace {

using dialogos::DialogoLista;
using dialogos::frmCombo1;

class Combo1 : public Dialogos {
 protected:
  void SetUp() override {
    Dialogos::SetUp();
    Inserta(QStringLiteral(
                "INSERT OR REPLACE INTO CATN5293 (ctne_clve, ctne_desc) VALUES ('RZ2.1/01', 'Aceites')"),
            {});
  }
};

int Indice(const ui::ComboBox& combo, const QString& codigo) {
  for (int i = 0; i < combo.ListCount(); ++i)
    if (DialogoLista::Clave_De_Entrada(combo.List(i)) == codigo) return i;
  return -1;
}

TEST_F(Combo1, CadaLlamadorListaSuCatalogo) {
  struct Caso {
    QString forma, codigo, titulo;
    int columna;
  };
  for (const Caso& c : {Caso{"frmSec2_11", "028", "Otros (especificar):", 2},
                        Caso{"frmSec1_2", "74-82-8", "", 3}, Caso{"frmSec4_3_Fix", "RZ2.1/01", "", 1}}) {
    OrigenPrueba forma(c.forma);
    std::unique_ptr<frmCombo1> dlg;
    frmCombo1& d = forma.Abre(dlg, 1, c.columna);
    EXPECT_GE(Indice(*d.Combo1, c.codigo), 0) << c.forma.toStdString();
    EXPECT_EQ(d.Label1->Caption(), c.titulo);
    EXPECT_EQ(d.Width(), frmCombo1::kAnchoInicial);
    d.Combo1->SetListIndex(Indice(*d.Combo1, c.codigo));
    EXPECT_EQ(forma.Celda(1, c.columna), c.codigo) << c.forma.toStdString();
    EXPECT_TRUE(forma.filasMarcadas.count(1));
    EXPECT_TRUE(core::G().gsSeleccion[0].isEmpty());
  }
}

TEST_F(Combo1, ClavesCasSoloDeletreanNaONdYLasTecleadasSeAceptanComoSeTeclean) {
  OrigenPrueba forma(QStringLiteral("frmSec1_2"));
  std::unique_ptr<frmCombo1> dlg;
  frmCombo1& d = forma.Abre(dlg, 1, 3);
  struct Caso {
    QString tecleado, queda;
    size_t rechazos;  // the keys refused, each with its reason
  };
  const std::vector<Caso> casos = {
      {"na", "na", 0},    {"nd", "nd", 0}, {"an", "n", 1}, {"nn", "n", 1}, {"d", "", 1}, {"7440-02-0x", "7440-02-0", 1},
      {"12 3", "123", 1}, {"nA", "nA", 0}, {"1n", "1", 1}, {"1234.75", "123475", 1},
  };
  servicio.ToleraMensajes(true);
  for (const Caso& c : casos) {
    d.Combo1->SetText(QString());
    const size_t antes = servicio.Mensajes().size();
    Teclea(d.Combo1, c.tecleado);
    EXPECT_EQ(d.Combo1->Text(), c.queda) << c.tecleado.toStdString();
    EXPECT_EQ(servicio.Mensajes().size() - antes, c.rechazos) << c.tecleado.toStdString();
    if (c.rechazos) {
      EXPECT_TRUE(servicio.Mensajes().back().texto.contains(QStringLiteral("solo admite dígitos")));
    }
  }
  // Sixteen characters without blanks are no CAS number: the field empties.
  d.Combo1->SetText(QString());
  Teclea(d.Combo1, QStringLiteral("1234567890123456"));
  EXPECT_EQ(d.Combo1->Text(), "");
  // A code outside the catalogue still goes into the cell on Enter.
  Teclea(d.Combo1, QStringLiteral("7440-02-0"));
  Pulsa(d.Combo1, Qt::Key_Return);
  EXPECT_EQ(forma.Celda(1, 3), "7440-02-0");
  EXPECT_EQ(forma.mshGrid->Col(), 4);
  EXPECT_FALSE(d.Visible());
}

TEST_F(Combo1, ClaveDeCatalogoTecleadaSeEligeConEnter) {
  OrigenPrueba forma(QStringLiteral("frmSec4_3_Fix"));
  std::unique_ptr<frmCombo1> dlg;
  frmCombo1& d = forma.Abre(dlg, 1, 1);
  Teclea(d.Combo1, QStringLiteral("rz2.1/01"));
  Pulsa(d.Combo1, Qt::Key_Return);
  EXPECT_EQ(forma.Celda(1, 1), "RZ2.1/01");
  EXPECT_EQ(forma.mshGrid->Col(), 2);

  // A code that selects nothing, with nothing selected before, empties the cell.
  forma.mshGrid->SetTextMatrix(2, 1, QStringLiteral("viejo"));
  forma.Abre(dlg, 2, 1);
  d.Combo1->SetListIndex(-1);
  Teclea(d.Combo1, QStringLiteral("ZZ9"));
  Pulsa(d.Combo1, Qt::Key_Return);
  EXPECT_EQ(forma.Celda(2, 1), "");
  EXPECT_EQ(forma.mshGrid->Col(), 2);
}

TEST_F(Combo1, ElegirEquipoBorraLaUnidadYElOtroEquipoAceptaTexto) {
  OrigenPrueba forma(QStringLiteral("frmSec2_11"));
  forma.mshGrid->SetTextMatrix(1, 2, QStringLiteral("029"));
  forma.mshGrid->SetTextMatrix(1, 8, QStringLiteral("MJ/h"));
  std::unique_ptr<frmCombo1> dlg;
  frmCombo1& d = forma.Abre(dlg, 1, 2);
  // The preselection is a pick: the row's unit is asked again.
  EXPECT_EQ(forma.Celda(1, 2), "029");
  EXPECT_EQ(forma.Celda(1, 8), " ");
  EXPECT_EQ(forma.mshGrid->Col(), 2);

  d.Combo1->SetListIndex(Indice(*d.Combo1, "326"));
  EXPECT_EQ(forma.Celda(1, 2), " ");
  EXPECT_TRUE(d.Text1->isVisible());
  Pulsa(d.Combo1, Qt::Key_Return);
  EXPECT_TRUE(d.Visible());
  Teclea(d.Text1, QStringLiteral("Secador"));
  EXPECT_EQ(forma.Celda(1, 2), "326:Secador");
  d.Text1->SetText(QString());
  EXPECT_EQ(forma.Celda(1, 2), " ");
  Teclea(d.Text1, QStringLiteral("Horno"));
  Pulsa(d.Text1, Qt::Key_Return);
  EXPECT_FALSE(d.Visible());
  EXPECT_EQ(forma.Celda(1, 2), "326:Horno");
  EXPECT_EQ(forma.mshGrid->Col(), 3);

  // Reopened on an empty cell the combo shows its first entry, and Enter writes nothing new.
  forma.mshGrid->SetTextMatrix(2, 2, QString());
  forma.Abre(dlg, 2, 2);
  EXPECT_EQ(d.Combo1->ListIndex(), 0);
  Pulsa(d.Combo1, Qt::Key_Return);
  EXPECT_EQ(forma.Celda(2, 2), "");
  EXPECT_EQ(forma.mshGrid->Col(), 3);
}

// A typed equipment key the catalogue does not hold is refused with the way out, and the list
// stays open; a key it holds is taken.
TEST_F(Combo1, ClaveDeEquipoFueraDelCatalogoSeRechazaConSuRazon) {
  OrigenPrueba forma(QStringLiteral("frmSec2_11"));
  std::unique_ptr<frmCombo1> dlg;
  frmCombo1& d = forma.Abre(dlg, 1, 2);
  d.Combo1->SetText(QString());
  // A key the field does not take says so where it is typed.
  servicio.EsperaMensaje(
      QStringLiteral("La clave solo admite letras (de la A a la Z, Ñ, Á, É, Í, Ó, Ú), números"));
  Teclea(d.Combo1, QStringLiteral("RE-"));
  EXPECT_EQ(d.Combo1->Text(), "RE");
  Teclea(d.Combo1, QStringLiteral("01"));
  servicio.EsperaMensaje(QStringLiteral("La clave \"RE01\" no está en la lista de equipos."));
  Pulsa(d.Combo1, Qt::Key_Return);
  EXPECT_TRUE(d.Visible());
  EXPECT_EQ(forma.mshGrid->Col(), 2);
  EXPECT_TRUE(servicio.Mensajes().back().texto.contains(QStringLiteral("elija 326")));
  d.Combo1->SetText(QString());
  Teclea(d.Combo1, QStringLiteral("028"));
  Pulsa(d.Combo1, Qt::Key_Return);
  EXPECT_FALSE(d.Visible());
  EXPECT_EQ(forma.Celda(1, 2), "028");
}

}  // namespace
}  // namespace zqv::pruebas
