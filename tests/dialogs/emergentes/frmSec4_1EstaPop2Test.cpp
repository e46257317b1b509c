#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>

#include "core/Globales.h"
#include "dialogs/emergentes/DespachoCompuesto.h"
#include "dialogs/emergentes/frmSec4_1EstaPop2.h"
#include "tests/dialogs/emergentes/EditorSobreOrigen.h"
#include "tests/support/TextoUtf8.h"

using namespace zqv::emergentes;
namespace ui = zqv::ui;
namespace core = zqv::core;

namespace {

using zqv::pruebas::Q;

using E = EntradaCompuesta;
using P = PanelCompuesto;

// ---- Which panel each entry point shows, by opener and column (no window) ------------------

struct CasoEntrada {
  E entrada;
  const char* forma;
  int columna;
  std::optional<P> panel;
};

TEST(DespachoCompuesto, CadaEntradaAbreElPanelDeSuColumna) {
  const CasoEntrada casos[] = {
      {E::PopupNow, "frmSec4_1BEsta", 2, P::Transferencia},
      {E::PopupNow, "frmSec4_1BEsta", 4, P::Transferencia},
      {E::PopupNow, "frmSec4_1BEsta", 5, std::nullopt},
      {E::PopupNow, "frmSec4_1BEsta", 6, P::Nombre},
      {E::PopupNow2, "frmSec4_1BEsta2", 3, P::Cantidades},
      {E::PopupNow2, "frmSec4_1BEsta2", 5, P::Nombre},
      {E::PopupNow2, "frmSec4_1BEsta2", 6, std::nullopt},
      {E::PopupNow2, "frmSec4_1BEsta6", 2, P::Cantidades},
      {E::PopupNow2, "frmSec4_1BEsta6", 4, P::Nombre},
      {E::PopupNow2, "frmSec4_1BEsta6", 6, P::Domicilio},
      {E::PopupNow2, "frmSec4_1BEsta5", 5, std::nullopt},  // not one of its openers
      {E::PopupNow3, "frmSec4_1BEsta5", 6, P::Nombre},
      {E::PopupNow3, "frmSec4_1BEsta5", 7, P::Domicilio},
      {E::PopupNow3, "frmSec4_1BEsta62", 3, P::Nombre},
      {E::PopupNow3, "frmSec4_1BEsta62", 5, P::Domicilio},
      {E::PopupNow3, "frmsec4_1besta62", 5, std::nullopt},  // names compare exactly
      {E::PopupNow52, "frmSec4_1BEsta52", 4, P::Nombre},
      {E::PopupNow52, "frmSec4_1BEsta52", 5, P::Domicilio},
      {E::PopupNow52, "frmSec4_1BEsta52", 2, std::nullopt},
      {E::PopupNow6, "frmResSolid6", 3, P::Domicilio},
      {E::PopupNow6, "frmResSolid6", 4, std::nullopt},
  };
  for (const CasoEntrada& c : casos) {
    const FilaCompuesta* fila = Fila_Compuesta(c.entrada, Q(c.forma), c.columna);
    SCOPED_TRACE(std::string(c.forma) + " " + std::to_string(c.columna));
    ASSERT_EQ(fila != nullptr, c.panel.has_value());
    if (fila) {
      EXPECT_EQ(fila->panel, *c.panel);
    }
  }
}

// ---- The editor over a test opener's grid --------------------------------------------------

// An opener's window under the opener's name: an eight-column grid, the edited row 3.
class EditorCompuesto : public zqv::pruebas::EditorSobreOrigen<frmSec4_1EstaPop2> {
 protected:
  void Opener(const char* forma) {
    origen = new ui::Forma(Q(forma));
    origen->resize(1100, 700);
    grid = new ui::FlexGrid(origen);
    grid->setObjectName(Q("mshGrid"));
    grid->Move(120, 600, 15000, 6000);
    grid->SetRows(6);
    grid->SetCols(8);
    for (int c = 0; c < 8; ++c) grid->SetColWidth(c, 1500);
    grid->SetRow(3);
    origen->Show();
  }
  // What an opener does before the call: its name and the cell's text in the buffer, a new editor.
  frmSec4_1EstaPop2* Abre(E entrada, const char* forma, int columna) {
    if (!origen) Opener(forma);
    grid->SetCol(columna);
    core::G().gsSeleccion[1] = Q(forma);
    core::G().gsSeleccion[0] = grid->Text();
    editor = new frmSec4_1EstaPop2;
    vigia.activa = editor;
    switch (entrada) {
      case E::PopupNow:
        editor->PopupNow(*origen, *grid, 0);
        break;
      case E::PopupNow2:
        editor->PopupNow2(*origen, *grid, 0);
        break;
      case E::PopupNow3:
        editor->PopupNow3(*origen, *grid, 0);
        break;
      case E::PopupNow52:
        editor->PopupNow52(*origen, *grid, 0);
        break;
      case E::PopupNow6:
        editor->PopupNow6(*origen, *grid, 0);
        break;
    }
    return editor;
  }
  void Celdas(const char* forma, std::initializer_list<std::pair<int, const char*>> celdas) {
    if (!origen) Opener(forma);
    for (auto [c, t] : celdas) grid->SetTextMatrix(3, c, Q(t));
  }
  QString Celda(int c) const { return grid->TextMatrix(3, c); }
  QString Enfocado() const { return origen->focusWidget() ? origen->focusWidget()->objectName() : QString(); }
  int Enfocado_Indice() const {
    auto* caja = qobject_cast<ui::TextBox*>(origen->focusWidget());
    return caja ? caja->Index() : -2;
  }
  bool Cerrado() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return editor.isNull() || !editor->Cargada();
  }
};

// ---- Name pairs: read, captions, focus, written back ---------------------------------------

struct CasoPar {
  E entrada;
  const char* forma;
  int columna;  // opened on
  int colNombre, colSegunda;
  const char* etiqueta;  // the second field's label
  const char* marco;     // the panel's captions once shown
  const char* titulo0;
  const char* titulo1;
};

TEST_F(EditorCompuesto, ParesDeNombreDeCadaAbridor) {
  const CasoPar casos[] = {
      {E::PopupNow2, "frmSec4_1BEsta2", 4, 4, 5, "Dirección", "Procedencia del residuo para su manejo.",
       "Nombre del establecimiento de procedencia", "Dirección del establecimiento de procedencia"},
      {E::PopupNow2, "frmSec4_1BEsta6", 5, 4, 5, "Autorización", "", "Nombre", "Autorización"},
      {E::PopupNow3, "frmSec4_1BEsta5", 6, 5, 6, "Autorización", "", "Nombre", "Autorización"},
      {E::PopupNow3, "frmSec4_1BEsta62", 3, 3, 4, "Autorización", "", "Nombre", "Autorización"},
      {E::PopupNow52, "frmSec4_1BEsta52", 4, 3, 4, "Autorización", "", "Nombre", "Autorización"},
  };
  for (const CasoPar& c : casos) {
    SCOPED_TRACE(c.forma);
    const QString segunda = Q("[") + Q(c.etiqueta) + Q(": A-1]");
    Celdas(c.forma, {{c.colNombre, "[Nombre: Recolectora del Sur]"},
                     {c.colSegunda, segunda.toUtf8().constData()},
                     {7, "intacta"}});
    Abre(c.entrada, c.forma, c.columna);
    ASSERT_FALSE(editor->fmeNomNumAuto->isHidden());
    EXPECT_TRUE(editor->fmeTransfer->isHidden() && editor->fmeTransfer2->isHidden() &&
                editor->fmeEmpresa->isHidden());
    EXPECT_EQ(editor->txtNAut[0]->Text(), Q("Recolectora del Sur"));
    EXPECT_EQ(editor->txtNAut[1]->Text(), Q("A-1"));
    EXPECT_EQ(editor->fmeNomNumAuto->Caption(), Q(c.marco));
    EXPECT_EQ(editor->lblNomAut[0]->Caption(), Q(c.titulo0));
    EXPECT_EQ(editor->lblNomAut[1]->Caption(), Q(c.titulo1));
    // The focus goes to the box of the column opened on.
    EXPECT_EQ(Enfocado_Indice(), c.columna == c.colNombre ? 0 : 1);
    // Each box writes its own cell of the pair, whichever column was opened on.
    editor->txtNAut[1]->SetText(Q(" B-2 "));
    EXPECT_EQ(Celda(c.colSegunda), Q("[") + Q(c.etiqueta) + Q(": B-2]"));
    EXPECT_EQ(Celda(c.colNombre), Q("[Nombre: Recolectora del Sur]"));
    // An emptied box empties its cell, for every opener.
    editor->txtNAut[0]->SetText(QString());
    EXPECT_EQ(Celda(c.colNombre), QString());
    EXPECT_EQ(Celda(c.colSegunda), Q("[") + Q(c.etiqueta) + Q(": B-2]"));
    EXPECT_EQ(Celda(7), Q("intacta"));
    Cierra_Origen();
  }
}

TEST_F(EditorCompuesto, UnSoloAbridorReescribeElParAlAbrir) {
  // Read while shown: the pair comes back in the pieces' own form at once.
  Celdas("frmSec4_1BEsta62", {{3, "[Nombre:ACME]"}, {4, "[Autorización:77]"}});
  Abre(E::PopupNow3, "frmSec4_1BEsta62", 4);
  EXPECT_EQ(Celda(3), Q("[Nombre: ACME]"));
  EXPECT_EQ(Celda(4), Q("[Autorización: 77]"));
  editor->Done();
  origen->Unload();
  delete origen;
  // Read while hidden: untouched until a box changes.
  Celdas("frmSec4_1BEsta52", {{3, "[Nombre:ACME]"}, {4, "[Autorización:77]"}});
  Abre(E::PopupNow52, "frmSec4_1BEsta52", 4);
  EXPECT_EQ(editor->txtNAut[0]->Text(), Q("ACME"));
  EXPECT_EQ(Celda(3), Q("[Nombre:ACME]"));
}

TEST_F(EditorCompuesto, EmpresaDeManejoEnUnaSolaCelda) {
  Celdas("frmSec4_1BEsta", {{5, "[Manejo: RU]"}, {6, "[Nombre: Planta 2: Norte][Ubicación: Tula]"}});
  Abre(E::PopupNow, "frmSec4_1BEsta", 6);
  EXPECT_EQ(editor->fmeNomNumAuto->Caption(), Q("Empresa de manejo"));
  EXPECT_EQ(editor->lblNomAut[0]->Caption(), Q("Nombre de la empresa"));
  EXPECT_EQ(editor->lblNomAut[1]->Caption(), Q("Ubicación de la empresa o del sitio de disposición final"));
  EXPECT_EQ(editor->fmeNomNumAuto->BackColor(), 16313824);
  EXPECT_EQ(editor->txtNAut[0]->Text(), Q("Planta 2: Norte"));
  EXPECT_EQ(editor->txtNAut[1]->Text(), Q("Tula"));
  EXPECT_EQ(Enfocado_Indice(), 0);
  // No key is filtered for this opener.
  QTest::keyClicks(editor->txtNAut[1], Q(" '#"));
  EXPECT_EQ(Celda(6), Q("[Nombre: Planta 2: Norte][Ubicación: Tula '#]"));
  EXPECT_EQ(Celda(5), Q("[Manejo: RU]"));
  editor->txtNAut[0]->SetText(QString());
  editor->txtNAut[1]->SetText(QString());
  EXPECT_EQ(Celda(6), QString());
}

TEST_F(EditorCompuesto, PiezasDeEtiquetaDesconocidaVanALaUltimaCaja) {
  Celdas("frmSec4_1BEsta", {{6, "[Nombre: A][Otra: B]"}});
  Abre(E::PopupNow, "frmSec4_1BEsta", 6);
  EXPECT_EQ(editor->txtNAut[0]->Text(), Q("B"));
  editor->Done();
  Celdas("frmSec4_1BEsta", {{6, "[Ubicación: U][Otra: B]"}});
  Abre(E::PopupNow, "frmSec4_1BEsta", 6);
  EXPECT_EQ(editor->txtNAut[1]->Text(), Q("B"));
}

struct CasoFiltro {
  const char* forma;
  E entrada;
  int columna;
  int caja;
  const char* tecleado;
  const char* queda;
};

TEST_F(EditorCompuesto, FiltrosDeTeclasDelNombrePorAbridor) {
  const CasoFiltro casos[] = {
      {"frmSec4_1BEsta2", E::PopupNow2, 4, 1, "Av. 5 & 6-B", "Av. 5 & 6B"},    // kind 4
      {"frmSec4_1BEsta5", E::PopupNow3, 6, 1, "AB 12-3/4", "AB12-3/4"},        // kind 3: no blank
      {"frmSec4_1BEsta5", E::PopupNow3, 5, 0, "O'Hara & Co.", "OHara & Co."},  // kind 4
      {"frmSec4_1BEsta52", E::PopupNow52, 4, 1, "a b-#", "a b-#"},             // none
  };
  for (const CasoFiltro& c : casos) {
    SCOPED_TRACE(std::string(c.forma) + " " + c.tecleado);
    Abre(c.entrada, c.forma, c.columna);
    editor->txtNAut[c.caja]->SetText(QString());
    QTest::keyClicks(editor->txtNAut[c.caja], Q(c.tecleado));
    EXPECT_EQ(editor->txtNAut[c.caja]->Text(), Q(c.queda));
    Cierra_Origen();
  }
}

TEST_F(EditorCompuesto, EnterEnLaSegundaCajaCierraYAvanza) {
  Celdas("frmSec4_1BEsta5", {});
  Abre(E::PopupNow3, "frmSec4_1BEsta5", 5);
  QTest::keyClick(editor->txtNAut[0], Qt::Key_Return);
  EXPECT_EQ(Enfocado_Indice(), 1);
  QTest::keyClick(editor->txtNAut[1], Qt::Key_Return);
  EXPECT_TRUE(Cerrado());
  EXPECT_EQ(grid->Col(), 6);
  // Esc closes where it is; so does Enter on the grid's last column.
  Abre(E::PopupNow3, "frmSec4_1BEsta5", 6);
  QTest::keyClick(editor->txtNAut[1], Qt::Key_Escape);
  EXPECT_TRUE(Cerrado());
  EXPECT_EQ(grid->Col(), 6);
  grid->SetCols(7);
  Abre(E::PopupNow3, "frmSec4_1BEsta5", 6);
  QTest::keyClick(editor->txtNAut[1], Qt::Key_Return);
  EXPECT_TRUE(Cerrado());
  EXPECT_EQ(grid->Col(), 6);
  // So does the panel's close button, the pair keeping what was typed.
  Abre(E::PopupNow3, "frmSec4_1BEsta5", 5);
  QTest::keyClicks(editor->txtNAut[0], Q("ACME"));
  const QString escrita = Celda(5);
  EXPECT_TRUE(escrita.contains(Q("ACME")));
  QTest::mouseClick(editor->cmdCerrarGeb, Qt::LeftButton);
  EXPECT_TRUE(Cerrado());
  EXPECT_EQ(Celda(5), escrita);
  EXPECT_EQ(grid->Col(), 5);
}

TEST_F(EditorCompuesto, ColumnaSinPanelCierraSinTocarLaCelda) {
  Celdas("frmSec4_1BEsta", {{5, "[Manejo: RU]"}});
  Abre(E::PopupNow, "frmSec4_1BEsta", 5);
  EXPECT_TRUE(Cerrado());
  EXPECT_EQ(Celda(5), Q("[Manejo: RU]"));
}

TEST_F(EditorCompuesto, ElAbridorQueSeDescargaCierraElEditor) {
  Celdas("frmSec4_1BEsta52", {});
  Abre(E::PopupNow52, "frmSec4_1BEsta52", 3);
  ASSERT_FALSE(Cerrado());
  origen->Unload();
  EXPECT_TRUE(Cerrado());
}

// ---- Address panel ----------------------------------------------------------------------------

const char* const kDomicilio =
    "[Calle: Reforma] [Número exterior: 10] [Colonia: Centro] [Número interior: 3B] [Estado: JALISCO] "
    "[Municipio: Acatic] [País: MEXICO]";

struct CasoDomicilio {
  E entrada;
  const char* forma;
  int columna;
};

TEST_F(EditorCompuesto, DomicilioDeCadaAbridorSeLeeYSeReescribe) {
  const CasoDomicilio casos[] = {{E::PopupNow2, "frmSec4_1BEsta6", 6},
                                 {E::PopupNow3, "frmSec4_1BEsta5", 7},
                                 {E::PopupNow3, "frmSec4_1BEsta62", 5},
                                 {E::PopupNow52, "frmSec4_1BEsta52", 5},
                                 {E::PopupNow6, "frmResSolid6", 3}};
  for (const CasoDomicilio& c : casos) {
    SCOPED_TRACE(c.forma);
    Celdas(c.forma, {{c.columna, kDomicilio}});
    Abre(c.entrada, c.forma, c.columna);
    ASSERT_FALSE(editor->fmeEmpresa->isHidden());
    EXPECT_TRUE(editor->fmeNomNumAuto->isHidden() && editor->fmeTransfer->isHidden() &&
                editor->fmeTransfer2->isHidden());
    EXPECT_EQ(editor->txtEmpresa[0]->Text(), Q("Reforma"));
    EXPECT_EQ(editor->txtEmpresa[1]->Text(), Q("10"));
    EXPECT_EQ(editor->txtEmpresa[2]->Text(), Q("Centro"));
    EXPECT_EQ(editor->txtEmpresa[4]->Text(), Q("3B"));
    EXPECT_EQ(editor->cboPais->Text(), Q("MEXICO"));
    EXPECT_EQ(editor->cboEmpresa[0]->Text(), Q("JALISCO"));
    EXPECT_EQ(editor->cboEmpresa[1]->Text(), Q("Acatic"));
    EXPECT_EQ(Enfocado(), Q("txtEmpresa"));
    // Opening writes nothing; the next change writes the whole address back.
    EXPECT_EQ(Celda(c.columna), Q(kDomicilio));
    QTest::keyClicks(editor->txtEmpresa[0], Q(" Norte"));
    EXPECT_EQ(Celda(c.columna), Q(kDomicilio).replace(Q("Reforma"), Q("Reforma Norte")));
    Cierra_Origen();
  }
}

TEST_F(EditorCompuesto, LaIndicacionDelPaisNuncaEsUnValor) {
  Celdas("frmResSolid6", {{3, ""}});
  Abre(E::PopupNow6, "frmResSolid6", 3);
  EXPECT_EQ(editor->cboPais->Text(), QString());
  EXPECT_EQ(editor->cboPais->lineEdit()->placeholderText(), Q("-Seleccione-"));
  EXPECT_EQ(editor->cboEmpresa[0]->Text(), QString());
  EXPECT_EQ(editor->cboEmpresa[1]->Text(), QString());
  // No country and no state: the street alone is no address.
  QTest::keyClicks(editor->txtEmpresa[0], Q("Reforma"));
  EXPECT_EQ(Celda(3), QString());
  // A state typed without a country gives the state and municipality pieces only, at once.
  QTest::keyClicks(editor->cboEmpresa[0], Q("JALISCO"));
  EXPECT_EQ(Celda(3), Q("[Estado: JALISCO] [Municipio: ]"));
  QTest::keyClicks(editor->txtEmpresa[2], Q("Centro"));
  // A country typed last reaches the cell at once, and with it every street piece.
  QTest::keyClicks(editor->cboPais, Q("OTRO"));
  EXPECT_EQ(Celda(3), Q("[Calle: Reforma] [Número exterior: ] [Colonia: Centro] [Número interior: ] "
                        "[Estado: JALISCO] [Municipio: ] [País: OTRO]"));
  EXPECT_FALSE(Celda(3).contains(Q("Seleccione")));
}

// How an address panel can be closed: each must keep what was typed.
enum class Cierre { Escape, BotonCierra, OtraVentana, OtroRenglon, EnterEnMunicipio };

struct CasoCalleSinPais {
  E entrada;
  const char* forma;
  int columna;
  Cierre cierre;
};

TEST_F(EditorCompuesto, CalleTecleadaSinPaisNoSePierdeAlCerrar) {
  const CasoCalleSinPais casos[] = {
      {E::PopupNow2, "frmSec4_1BEsta6", 6, Cierre::Escape},
      {E::PopupNow2, "frmSec4_1BEsta6", 6, Cierre::OtraVentana},
      {E::PopupNow3, "frmSec4_1BEsta62", 5, Cierre::BotonCierra},
      {E::PopupNow3, "frmSec4_1BEsta62", 5, Cierre::OtroRenglon},
      {E::PopupNow6, "frmResSolid6", 3, Cierre::EnterEnMunicipio},
  };
  for (const CasoCalleSinPais& c : casos) {
    SCOPED_TRACE(std::string(c.forma) + " " + std::to_string(int(c.cierre)));
    Celdas(c.forma, {{c.columna, ""}});
    grid->SetTextMatrix(4, c.columna, Q("otro renglón"));
    Abre(c.entrada, c.forma, c.columna);
    // Enter leads past the neighbourhood to the state: the country is never asked for.
    QTest::keyClicks(editor->txtEmpresa[0], Q("Reforma"));
    QTest::keyClick(editor->txtEmpresa[0], Qt::Key_Return);
    QTest::keyClicks(editor->txtEmpresa[1], Q("10"));
    QTest::keyClick(editor->txtEmpresa[1], Qt::Key_Return);
    QTest::keyClicks(editor->txtEmpresa[2], Q("Centro"));
    QTest::keyClick(editor->txtEmpresa[2], Qt::Key_Return);
    // Without a country the street waits out of the cell while the panel is open.
    EXPECT_EQ(Celda(c.columna), QString());
    switch (c.cierre) {
      case Cierre::Escape:
        QTest::keyClick(editor->txtEmpresa[2], Qt::Key_Escape);
        break;
      case Cierre::BotonCierra:
        QTest::mouseClick(editor->btnCierra, Qt::LeftButton);
        break;
      case Cierre::OtraVentana:
        vigia.activa = origen;
        editor->FocusChecker_Timer();
        break;
      case Cierre::OtroRenglon:
        // A click on another row of the opener moves its current cell before the editor closes.
        grid->SetRow(4);
        vigia.activa = origen;
        editor->FocusChecker_Timer();
        break;
      case Cierre::EnterEnMunicipio:
        editor->cboEmpresa[1]->SetFocus();
        QTest::keyClick(editor->cboEmpresa[1], Qt::Key_Return);
        break;
    }
    EXPECT_TRUE(Cerrado());
    EXPECT_EQ(Celda(c.columna),
              Q("[Calle: Reforma] [Número exterior: 10] [Colonia: Centro] [Número interior: ]"));
    EXPECT_EQ(grid->TextMatrix(4, c.columna), Q("otro renglón"));
    Cierra_Origen();
  }
}

TEST_F(EditorCompuesto, DomicilioGuardadoSinPaisConservaSuCalle) {
  // As the opener loads a stored address that has a state but no country.
  const char* guardado = "[Calle: Reforma][Colonia: Centro][Estado: JALISCO][Municipio: Acatic]";
  Celdas("frmSec4_1BEsta62", {{5, guardado}});
  Abre(E::PopupNow3, "frmSec4_1BEsta62", 5);
  EXPECT_EQ(editor->txtEmpresa[0]->Text(), Q("Reforma"));
  // Opened and closed untouched, the cell stays exactly as it was.
  QTest::keyClick(editor->txtEmpresa[0], Qt::Key_Escape);
  EXPECT_TRUE(Cerrado());
  EXPECT_EQ(Celda(5), Q(guardado));
  // Changing the neighbourhood keeps the street the cell already held.
  Abre(E::PopupNow3, "frmSec4_1BEsta62", 5);
  editor->txtEmpresa[2]->SetFocus();
  QTest::keyClick(editor->txtEmpresa[2], Qt::Key_End);
  QTest::keyClicks(editor->txtEmpresa[2], Q(" Norte"));
  EXPECT_EQ(Celda(5), Q("[Estado: JALISCO] [Municipio: Acatic]"));
  QTest::keyClick(editor->txtEmpresa[2], Qt::Key_Escape);
  EXPECT_TRUE(Cerrado());
  EXPECT_EQ(Celda(5), Q("[Calle: Reforma] [Número exterior: ] [Colonia: Centro Norte] [Número interior: ] "
                        "[Estado: JALISCO] [Municipio: Acatic]"));
  // Once every street field is emptied there is nothing to keep.
  Abre(E::PopupNow3, "frmSec4_1BEsta62", 5);
  for (int i : {0, 2}) editor->txtEmpresa[i]->SetText(QString());
  editor->Done();
  EXPECT_TRUE(Cerrado());
  EXPECT_EQ(Celda(5), Q("[Estado: JALISCO] [Municipio: Acatic]"));
}

TEST_F(EditorCompuesto, PaisEstadoYMunicipioEnCascada) {
  Celdas("frmSec4_1BEsta52", {{5,
                               "[Calle: Reforma] [Número exterior: 10] [Colonia: Centro] "
                               "[Número interior: ] [Estado: TEXAS] [Municipio: Austin] [País: EUA]"}});
  Abre(E::PopupNow52, "frmSec4_1BEsta52", 5);
  // Opening the country list offers the four countries and keeps what the boxes show.
  editor->cboPais->showPopup();
  editor->cboPais->hidePopup();
  ASSERT_EQ(editor->cboPais->ListCount(), 4);
  EXPECT_EQ(editor->cboPais->List(3), Q("OTRO"));
  EXPECT_EQ(editor->cboPais->Text(), Q("EUA"));
  EXPECT_EQ(editor->cboEmpresa[0]->Text(), Q("TEXAS"));
  EXPECT_EQ(editor->cboEmpresa[0]->ListCount(), 0);
  // A country's choice lists its states, with their keys beside them, and is written at once.
  editor->cboPais->SetListIndex(2);
  EXPECT_TRUE(Celda(5).endsWith(Q("[Estado: TEXAS] [Municipio: Austin] [País: MEXICO]")))
      << Celda(5).toStdString();
  const int estados = editor->cboEmpresa[0]->ListCount();
  EXPECT_GE(estados, 32);
  EXPECT_EQ(editor->lstEstado->ListCount(), estados);
  // Another country lists only its own states.
  editor->cboPais->SetListIndex(1);
  EXPECT_EQ(editor->cboEmpresa[0]->ListCount(), 3);
  editor->cboPais->SetListIndex(3);  // OTRO: nothing loaded, typed freely
  EXPECT_EQ(editor->cboEmpresa[0]->ListCount(), 3);
  editor->cboPais->SetListIndex(2);
  ASSERT_EQ(editor->cboEmpresa[0]->ListCount(), estados);
  // A state's choice lists its municipalities; the old municipality is not written with it.
  int jalisco = -1;
  for (int i = 0; i < estados; ++i)
    if (editor->cboEmpresa[0]->List(i) == Q("JALISCO")) jalisco = i;
  ASSERT_GE(jalisco, 0);
  editor->cboEmpresa[0]->SetListIndex(jalisco);
  EXPECT_EQ(editor->lstEstado->List(editor->lstEstado->ListIndex()), Q("14"));
  EXPECT_EQ(editor->cboEmpresa[1]->List(0), Q("Acatic"));
  EXPECT_EQ(Celda(5), Q("[Calle: Reforma] [Número exterior: 10] [Colonia: Centro] [Número interior: ] "
                        "[Estado: JALISCO] [Municipio: ] [País: MEXICO]"));
  editor->cboEmpresa[1]->SetListIndex(0);
  EXPECT_TRUE(Celda(5).contains(Q("[Estado: JALISCO] [Municipio: Acatic] [País: MEXICO]")));
  // Enter leads street → exterior number → neighbourhood → state → municipality.
  editor->txtEmpresa[0]->SetFocus();
  const char* orden[] = {"txtEmpresa", "txtEmpresa", "cboEmpresa", "cboEmpresa"};
  QWidget* actual = editor->txtEmpresa[0];
  for (const char* siguiente : orden) {
    QTest::keyClick(actual, Qt::Key_Return);
    actual = origen->focusWidget();
    ASSERT_TRUE(actual);
    if (auto* combo = qobject_cast<QComboBox*>(actual->parentWidget())) actual = combo;
    EXPECT_EQ(actual->objectName(), Q(siguiente));
  }
  EXPECT_EQ(actual, editor->cboEmpresa[1]);
  // Esc from any field closes, leaving the cell as last written.
  const QString escrita = Celda(5);
  editor->txtEmpresa[2]->SetFocus();
  QTest::keyClick(editor->txtEmpresa[2], Qt::Key_Escape);
  EXPECT_TRUE(Cerrado());
  EXPECT_EQ(Celda(5), escrita);
}

// ---- Transfer grids ----------------------------------------------------------------------------

TEST_F(EditorCompuesto, ListasDeTransferenciaSeLeenYSeReescribenColumnaPorColumna) {
  Celdas(
      "frmSec4_1BEsta",
      {{2, "[Cant1:5] [Cant2:7] "}, {3, "[Unid1:kg] "}, {4, "[Frecuencia1:Diaria] [Frecuencia2:Semanal] "}});
  Abre(E::PopupNow, "frmSec4_1BEsta", 3);
  ASSERT_FALSE(editor->fmeTransfer->isHidden());
  EXPECT_EQ(editor->Height(), editor->fmeTransfer->Height() + 400);
  ASSERT_EQ(editor->mshTra->Rows(), 3);
  EXPECT_EQ(editor->mshTra->TextMatrix(0, 2), Q("Frecuencia de manejo"));
  EXPECT_EQ(editor->mshTra->TextMatrix(2, 0), Q("7"));
  EXPECT_EQ(editor->mshTra->TextMatrix(2, 1), QString());
  // A typed digit is at once the cell's value, and the column is written whole.
  editor->mshTra->SetRow(2);
  editor->mshTra->SetCol(0);
  QTest::keyClicks(editor->mshTra, Q("9"));
  ASSERT_FALSE(editor->txtCant->isHidden());
  QTest::keyClicks(editor->txtCant, Q(".5"));
  EXPECT_EQ(Celda(2), Q("[Cant1:5] [Cant2:9.5] "));
  // A second "." says why and stays, so the save refuses the whole text; Backspace mends it.
  servicio.EsperaMensaje(Q("ya tiene un punto"));
  QTest::keyClicks(editor->txtCant, Q("."));
  EXPECT_EQ(editor->txtCant->Text(), Q("9.5."));
  EXPECT_EQ(Celda(2), Q("[Cant1:5] [Cant2:9.5.] "));
  QTest::keyClick(editor->txtCant, Qt::Key_Backspace);
  EXPECT_EQ(Celda(2), Q("[Cant1:5] [Cant2:9.5] "));
  QTest::keyClick(editor->txtCant, Qt::Key_Return);
  EXPECT_EQ(editor->mshTra->Col(), 1);
  // A unit list with a gap writes the empty text until every row has one.
  QTest::keyClick(editor->mshTra, Qt::Key_Return);
  ASSERT_FALSE(editor->cboUnid->isHidden());
  editor->cboUnid->SetListIndex(2);
  EXPECT_EQ(Celda(3), Q("[Unid1:kg] [Unid2:ton] "));
  // A unit cell's own value is preselected when its list is placed over it.
  QTest::keyClick(editor->cboUnid, Qt::Key_Escape);
  editor->mshTra->SetRow(1);
  QTest::keyClick(editor->mshTra, Qt::Key_Return);
  EXPECT_EQ(editor->cboUnid->Text().left(2), Q("kg"));
  QTest::keyClick(editor->cboUnid, Qt::Key_Return);
  EXPECT_EQ(editor->mshTra->Col(), 2);
  // The same frequency twice cannot be told apart: the cell empties.
  editor->mshTra->SetRow(2);
  QTest::keyClick(editor->mshTra, Qt::Key_Return);
  editor->cboFrec->SetListIndex(0);
  EXPECT_EQ(Celda(4), QString());
  editor->cboFrec->SetListIndex(2);
  EXPECT_EQ(Celda(4), Q("[Frecuencia1:Diaria] [Frecuencia2:Mensual] "));
}

struct CasoDetalle {
  const char* frecuencias;
  const char* otra;  // nullptr: the box hidden
  const char* dias;
};

TEST_F(EditorCompuesto, DetalleDeLaPrimeraFrecuenciaAlAbrir) {
  const CasoDetalle casos[] = {
      {"[Frecuencia1:Otra frecuencia: cada quincena] ", "cada quincena", nullptr},
      {"[Frecuencia1:Sin frecuencia(número máximo de días): 45] ", nullptr, "45"},
      {"[Frecuencia1:Otra frecuencia] ", "", nullptr},
      {"[Frecuencia1:Diaria] ", nullptr, nullptr},
      // A later piece hides what the first one showed.
      {"[Frecuencia1:Otra frecuencia: x] [Frecuencia2:Diaria] ", nullptr, nullptr},
  };
  for (const CasoDetalle& c : casos) {
    SCOPED_TRACE(c.frecuencias);
    Celdas("frmSec4_1BEsta",
           {{2, "[Cant1:5] [Cant2:7] "}, {3, "[Unid1:kg] [Unid2:kg] "}, {4, c.frecuencias}});
    Abre(E::PopupNow, "frmSec4_1BEsta", 4);
    EXPECT_EQ(!editor->txtOtraFrec->isHidden(), c.otra != nullptr);
    EXPECT_EQ(!editor->lblOtraFrec->isHidden(), c.otra != nullptr);
    EXPECT_EQ(!editor->txtOtroDias->isHidden(), c.dias != nullptr);
    if (c.otra) {
      EXPECT_EQ(editor->txtOtraFrec->Text(), Q(c.otra));
    }
    if (c.dias) {
      EXPECT_EQ(editor->txtOtroDias->Text(), Q(c.dias));
    }
    // Reading writes nothing back.
    EXPECT_EQ(Celda(4), Q(c.frecuencias));
    editor->Done();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

struct CasoDetalleTecleado {
  int columna;  // opened on
  const char* frecuencia;
  bool otra;  // which detail box shows: the other frequency's or the days'
  const char* tecleado;
  const char* queda;
};

TEST_F(EditorCompuesto, DetalleMostradoAlAbrirLlegaALaCelda) {
  // The box shown on opening belongs to the first frequency: what is typed there goes into it,
  // whichever column the editor was opened on.
  const CasoDetalleTecleado casos[] = {
      {4, "[Frecuencia1:Otra frecuencia: cada quincena] ", true, " y mas",
       "[Frecuencia1:Otra frecuencia: cada quincena y mas] "},
      {2, "[Frecuencia1:Otra frecuencia] ", true, "anual", "[Frecuencia1:Otra frecuencia: anual] "},
      {3, "[Frecuencia1:Sin frecuencia(número máximo de días): 45] ", false, "0",
       "[Frecuencia1:Sin frecuencia(número máximo de días): 450] "},
  };
  for (const CasoDetalleTecleado& c : casos) {
    SCOPED_TRACE(c.frecuencia);
    Celdas("frmSec4_1BEsta", {{2, "[Cant1:5] "}, {3, "[Unid1:kg] "}, {4, c.frecuencia}});
    Abre(E::PopupNow, "frmSec4_1BEsta", c.columna);
    ui::TextBox* caja = c.otra ? editor->txtOtraFrec : editor->txtOtroDias;
    ASSERT_FALSE(caja->isHidden());
    EXPECT_EQ(origen->focusWidget(), caja);
    QTest::keyClick(caja, Qt::Key_End);
    QTest::keyClicks(caja, Q(c.tecleado));
    EXPECT_EQ(Celda(4), Q(c.queda));
    EXPECT_EQ(Celda(2), Q("[Cant1:5] "));
    EXPECT_EQ(Celda(3), Q("[Unid1:kg] "));
    // Leaving by Enter keeps what was typed in the cell.
    QTest::keyClick(caja, Qt::Key_Return);
    EXPECT_EQ(Celda(4), Q(c.queda));
    Cierra_Origen();
  }
}

TEST_F(EditorCompuesto, FrecuenciaAbiertaConSuDetalle) {
  Celdas("frmSec4_1BEsta", {{2, "[Cant1:5] [Cant2:7] "},
                            {3, "[Unid1:kg] [Unid2:kg] "},
                            {4, "[Frecuencia1:Mensual] [Frecuencia2:Diaria] "}});
  Abre(E::PopupNow, "frmSec4_1BEsta", 4);
  editor->mshTra->SetRow(1);
  editor->mshTra->SetCol(2);
  QTest::keyClick(editor->mshTra, Qt::Key_Return);
  EXPECT_EQ(editor->cboFrec->Text(), Q("Mensual"));
  // The open kind: its box is shown, the cell holds the kind alone until the box is typed in.
  editor->cboFrec->SetListIndex(4);
  EXPECT_FALSE(editor->txtOtroDias->isHidden());
  EXPECT_TRUE(editor->txtOtraFrec->isHidden());
  EXPECT_EQ(Celda(4), Q("[Frecuencia1:Sin frecuencia(número máximo de días)] [Frecuencia2:Diaria] "));
  QTest::keyClick(editor->cboFrec, Qt::Key_Return);
  editor->txtOtroDias->SetFocus();
  QTest::keyClicks(editor->txtOtroDias, Q("30"));
  EXPECT_EQ(Celda(4), Q("[Frecuencia1:Sin frecuencia(número máximo de días): 30] [Frecuencia2:Diaria] "));
  // Enter hides the box and leaves its caption; the detail stays in the cell.
  QTest::keyClick(editor->txtOtroDias, Qt::Key_Return);
  EXPECT_TRUE(editor->txtOtroDias->isHidden());
  EXPECT_FALSE(editor->lblOtroDias->isHidden());
  EXPECT_EQ(editor->mshTra->Col(), 1);
  // Choosing the other open kind empties the days box.
  editor->mshTra->SetCol(2);
  QTest::keyClick(editor->mshTra, Qt::Key_Return);
  editor->cboFrec->SetListIndex(3);
  EXPECT_EQ(editor->txtOtroDias->Text(), QString());
  EXPECT_FALSE(editor->txtOtraFrec->isHidden());
  EXPECT_EQ(Celda(4), Q("[Frecuencia1:Otra frecuencia] [Frecuencia2:Diaria] "));
  editor->txtOtraFrec->SetFocus();
  QTest::keyClicks(editor->txtOtraFrec, Q("cada 'tercer' dia"));
  EXPECT_EQ(Celda(4), Q("[Frecuencia1:Otra frecuencia: cada tercer dia] [Frecuencia2:Diaria] "));
}

TEST_F(EditorCompuesto, CantidadesYUnidadesEnKilosOToneladas) {
  Celdas("frmSec4_1BEsta6", {{2, "[Cant1:5] "}, {3, "[Unid1:ton] "}, {4, "[Nombre: X]"}});
  Abre(E::PopupNow2, "frmSec4_1BEsta6", 2);
  ASSERT_FALSE(editor->fmeTransfer2->isHidden());
  EXPECT_TRUE(editor->fmeTransfer->isHidden());
  EXPECT_EQ(editor->Height(), editor->fmeTransfer2->Height() + 400);
  EXPECT_EQ(editor->mshTra2->Cols(), 2);
  EXPECT_EQ(editor->mshTra2->TextMatrix(1, 1), Q("ton"));
  editor->mshTra2->SetRow(1);
  editor->mshTra2->SetCol(1);
  QTest::keyClick(editor->mshTra2, Qt::Key_Return);
  ASSERT_EQ(editor->cboUnid2->ListCount(), 2);
  EXPECT_EQ(editor->cboUnid2->Text().left(3), Q("ton"));
  editor->cboUnid2->SetListIndex(0);
  EXPECT_EQ(Celda(3), Q("[Unid1:kg] "));
  QTest::keyClick(editor->cboUnid2, Qt::Key_Return);
  EXPECT_EQ(editor->mshTra2->Col(), 1);
  editor->mshTra2->SetCol(0);
  QTest::keyClicks(editor->mshTra2, Q("8"));
  EXPECT_EQ(Celda(2), Q("[Cant1:8] "));
  EXPECT_EQ(Celda(4), Q("[Nombre: X]"));
}

}  // namespace
