// What a user types and picks in the windows that other windows open (the transfers window, the
// pop-up cell editors, the pickers and check lists), with the X server's clicks and keys on the
// shipped database: the key that opens an editor is its first, Enter in a list chooses the entry
// it shows, Esc closes a pop-up from any of its controls, a click or a double click ticks the row
// it lands on, the editing shortcuts of a box are no typed characters, a waste chosen in the
// catalogue browser is the one stored, and a destination type chosen in table 4.1.1 is stored
// before its movement's transport. Each case checks the value stored after Guardar and shown after
// the windows are opened again.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QListWidget>
#include <QPointer>
#include <functional>
#include <vector>

#include "core/Globales.h"
#include "core/ui/RegistroFormas.h"
#include "dialogs/ListaGridMetodos.h"
#include "dialogs/emergentes/frmSec4_1EstaPop2.h"
#include "dialogs/emergentes/frmSec4_1Pop2.h"
#include "dialogs/frmCatNOM052.h"
#include "dialogs/frmCombo1.h"
#include "dialogs/frmSec4_2Pop6.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Botones.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ListView.h"
#include "platform/ui/TextBox.h"
#include "sections/sec2/chimeneas/datos/Tabla212.h"
#include "sections/sec2/datos/Tabla22.h"
#include "sections/sec2/equipos/datos/Tabla211.h"
#include "sections/sec2/equipos/frmSec1_1Pop2_11.h"
#include "sections/sec4/estatal/GeneracionResiduos.h"
#include "sections/sec4/estatal/HerramientasEstatal.h"
#include "sections/sec4/estatal/MovimientosResiduo.h"
#include "sections/sec4/estatal/frmResSolid5.h"
#include "sections/sec4/estatal/frmSec4_1BEsta5.h"
#include "sections/sec4/estatal/frmSec4_1BEsta52.h"
#include "sections/sec4/frmSec4_1A.h"
#include "sections/sec4/frmSec4_1B.h"
#include "sections/sec4/tabla43/EmergenteTabla.h"
#include "sections/sec4/tabla43/RejillaTabla.h"
#include "sections/sec5/datos/Tabla51.h"
#include "sections/sec5/datos/Tabla52.h"
#include "sections/sec5/datos/Tabla54.h"
#include "sections/sec5/frmSec5_2.h"
#include "sections/sec5/frmSec5_42.h"
#include "sections/sec5/frmSec5_42Pop1.h"
#include "tests/support/Herramientas.h"
#include "tests/support/TextoUtf8.h"
#include "tests/ventanas/Aperturas.h"
#include "tests/ventanas/EntradaReal.h"
#include "tests/ventanas/PortapapelesX.h"
#include "tests/ventanas/ProgramaEnVentanas.h"

namespace zqv::pruebas {
namespace {

// Table 2.1.2 with one stored stack on process "2", fed by process "2": processes "2" and "25"
// both discharge to the air through a stack.
const std::vector<const char*> kChimeneaGuardada = {
    "INSERT INTO DESCPRO (depro_clve_sis, depro_diag, depro_ptem, depro_subn, depro_nomb, depro_aire) "
    "VALUES (?, 1, 2, '2', 'Caldera', 'SI')",
    "INSERT INTO DESCPRO (depro_clve_sis, depro_diag, depro_ptem, depro_subn, depro_nomb, depro_aire) "
    "VALUES (?, 1, 25, '25', 'Horno', 'SI')",
    "INSERT INTO PROCOM (prco_clve_sis, prco_ptem, prco_nomb, prco_temis) VALUES (?, 2, '028', 'C')",
    "INSERT INTO PROCOM (prco_clve_sis, prco_ptem, prco_nomb, prco_temis) VALUES (?, 25, '121', 'C')",
    "INSERT INTO DUCTEMI (duce_clve_sis, duce_ptem, duce_ndch, duce_altu, duce_altu_pert, duce_dint, "
    "duce_db_estatus) VALUES (?, 2, 'Chimenea 1', 20, 5, 1.5, 0)",
    "INSERT INTO PGENER (pgen_clve_sis, pgen_ptem, pgen_pgen) VALUES (?, 2, 2)"};

class EleccionesEnEmergentes : public ProgramaEnVentanas {
 protected:
  void SetUp() override {
    ProgramaEnVentanas::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    if (const QString falta = real::Falta(); !falta.isEmpty())
      ZQV_FALTA_HERRAMIENTA(falta.toStdString().c_str());
    Cierra(ui::Forms::Busca(Q("frm_reg1")));
  }
  static QString Clave() { return core::G().gsReporte[0]; }
  static QVariant Valor(const QString& sql) {
    auto rs = core::G().gdbBase.OpenRecordset(sql, {Clave()}, db::dbOpenSnapshot);
    return rs.Eof() ? QVariant() : rs.Fields(0).Value();
  }
  template <class Forma>
  static Forma* Busca(const char* nombre) {
    auto* f = qobject_cast<Forma*>(ui::Forms::Busca(Q(nombre)));
    return f && f->Visible() ? f : nullptr;
  }
  // The pop-up shown now that `abiertas` did not hold, of the class asked for.
  template <class W>
  W* Nueva_Emergente(const QList<QWidget*>& abiertas) const {
    for (QWidget* w : Emergentes_Visibles())
      if (!abiertas.contains(w))
        if (auto* hallada = qobject_cast<W*>(w)) return hallada;
    return nullptr;
  }
  // Table 2.1.1 with a process that burns a fuel and emits to the air, "028" typed on its empty
  // equipment key: the list box the key opens, with the focus in it.
  void Teclea_Clave_Equipo_211(QPointer<ui::Forma>& forma, ui::FlexGrid*& g, QPointer<dialogos::frmCombo1>& combo) {
    Ejecuta(
        Q("INSERT INTO DESCPRO (depro_clve_sis, depro_diag, depro_ptem, depro_subn, depro_nomb, depro_comb, "
          "depro_aire) VALUES (?, 1, 7, '3', 'Caldera', 'SI', 'SI')"),
        {Clave()});
    forma = Abre(Q("frmSec2_11"));
    ASSERT_TRUE(forma && forma->Visible());
    g = forma->findChild<ui::FlexGrid*>(Q("mshGrid"));
    ASSERT_TRUE(g);
    ASSERT_GT(g->Rows(), sec2::kPrimerRenglon211);
    real::Clic_Celda(*g, sec2::kPrimerRenglon211, sec2::kColEquipo211);
    real::Escribe(Q("028"));
    combo = Busca<dialogos::frmCombo1>("frmCombo1");
    ASSERT_TRUE(combo);
    ASSERT_TRUE(combo->Combo1->hasFocus());
  }
  // A click on a list's entry, at the middle of its text.
  static void Clic_Entrada(QListWidget& lista, int fila, bool doble = false) {
    QListWidgetItem* it = lista.item(fila);
    lista.scrollToItem(it);
    const QPoint punto = lista.visualItemRect(it).center() + QPoint(lista.visualItemRect(it).width() / 6, 0);
    if (doble)
      real::Doble_Clic(lista.viewport(), punto);
    else
      real::Clic(lista.viewport(), punto);
  }

  // An item of a drop-down box picked as a user picks it: the box opened with a click on its arrow
  // (a box that fills its list as it drops reads it then), the item clicked in its list.
  static void Elige_En_Combo(QComboBox& combo, int indice) {
    Abre_Combo(combo);
    Elige_En_Lista(combo, indice);
  }
  // The same by the item's text; false, and the list folded, when the box offers none such.
  static bool Elige_En_Combo(QComboBox& combo, const QString& texto) {
    if (!Abre_Combo(combo)) return false;
    const int indice = combo.findText(texto);
    if (indice < 0) {
      real::Tecla(Qt::Key_Escape);
      return false;
    }
    Elige_En_Lista(combo, indice);
    return true;
  }
  static bool Abre_Combo(QComboBox& combo) {
    real::Clic(&combo, QPoint(combo.width() - 6, combo.height() / 2));
    return Hasta([&] { return combo.view() && combo.view()->isVisible(); });
  }
  static void Elige_En_Lista(QComboBox& combo, int indice) {
    QAbstractItemView& vista = *combo.view();
    const QModelIndex i = vista.model()->index(indice, combo.modelColumn());
    vista.scrollTo(i);
    real::Clic(vista.viewport(), vista.visualRect(i).center());
    Hasta([&] { return !vista.isVisible(); });
    Sincroniza();
  }

  // Table 4.2.1 with one stored waste, and the transfers window opened from its truck as the
  // user opens it: a click on the cell, Enter.
  static constexpr int kUltimaColumna421 = 20;
  void Guarda_Residuo() {
    Ejecuta(
        Q("INSERT INTO GEMAREPE (gmrp_clve_sis, gmrp_clve, gmrp_nrg_nomb, gmrp_id_rp, gmrp_corr, gmrp_cagc, "
          "gmrp_cagu, gmrp_areas) VALUES (?, 1, 'Planta 1', ?, 'X', 1, '2', 'TI')"),
        {Clave(), Primer_Residuo()});
  }
  // A pop-up opened from the stored row of a window of the registry, as its user opens it: the
  // window opened through its own opening, then the row's cell in `columna` clicked and Enter
  // pressed, or double-clicked. Cierra_Caso closes what the case opened.
  struct CasoEmergente {
    QList<QPointer<ui::Forma>> antes;  // the windows shown before the case
    QPointer<ui::Forma> abridor;
    ui::FlexGrid* grid = nullptr;
    int fila = 0;
    QString celda;  // the cell's text before the pop-up opened
    QList<QWidget*> abiertas;
    QPointer<emergentes::EditorEmergente> editor;  // null, and a failure, when it did not open
  };
  CasoEmergente Abre_Emergente(const char* abridor, int columna, const char* emergente, bool dobleClic) {
    CasoEmergente c;
    for (ui::Forma* f : ui::Forms::Todas())
      if (f->Cargada() && f->Visible()) c.antes << f;
    c.abridor = Abre_Abridor(Q(abridor));
    c.grid = c.abridor ? c.abridor->findChild<ui::FlexGrid*>(Q("mshGrid")) : nullptr;
    if (!c.grid) {
      ADD_FAILURE() << abridor << " no se abrió con su grid";
      return c;
    }
    c.fila = Fila_Guardada(*c.grid);
    c.celda = c.grid->TextMatrix(c.fila, columna);
    c.abiertas = Emergentes_Visibles();
    if (dobleClic) {
      real::Doble_Clic_Celda(*c.grid, c.fila, columna);
    } else {
      real::Clic_Celda(*c.grid, c.fila, columna);
      real::Tecla(Qt::Key_Return);
    }
    Hasta([&] {
      for (QWidget* w : Emergentes_Visibles())
        if (!c.abiertas.contains(w) && w->objectName().compare(Q(emergente), Qt::CaseInsensitive) == 0)
          c.editor = qobject_cast<emergentes::EditorEmergente*>(w);
      return c.editor != nullptr;
    });
    if (!c.editor) ADD_FAILURE() << "no se abrió la emergente";
    return c;
  }
  // The pop-ups the case left shown, then its opener and the windows the user went through to it.
  void Cierra_Caso(const CasoEmergente& c) {
    if (c.editor && c.editor->isVisible()) Cierra_Emergentes_Nuevas(c.abridor, c.abiertas);
    QList<QPointer<ui::Forma>> nuevas;
    for (ui::Forma* f : ui::Forms::Todas())
      if (f->Cargada() && f->Visible() && f->SubVentana() && !c.antes.contains(f)) nuevas.prepend(f);
    for (const QPointer<ui::Forma>& f : nuevas)
      if (f && f->Cargada()) Cierra(f);
  }

  // Table 4.1.1 with one stored waste, without movements, and the table opened from its menu.
  void Guarda_Residuo_411() {
    Ejecuta(Q("INSERT INTO GEMARESOLUR (gmrs_clve_sis, gmrs_clve, gmrs_area, gmrs_tire, gmrs_resi, gmrs_cant, "
              "gmrs_unid, gmrs_alma, gmrs_tmax) VALUES (?, 1, 'PR', 'RSU', 'RES-01', 2.5, '3', 'CT', 30)"),
            {Clave()});
  }
  sec4::estatal::frmResSolid5* Abre_411() {
    auto* tabla = qobject_cast<sec4::estatal::frmResSolid5*>(Abre(Q("frmResSolid5")));
    return tabla && tabla->Visible() ? tabla : nullptr;
  }
  sec4::frmSec4_1A* Abre_421() {
    auto* tabla = qobject_cast<sec4::frmSec4_1A*>(Abre(Q("frmSec4_1A")));
    return tabla && tabla->Visible() && tabla->mshGrid->Rows() > 2 ? tabla : nullptr;
  }
  sec4::frmSec4_1B* Abre_Transferencias() {
    sec4::frmSec4_1A* tabla = Abre_421();
    if (!tabla) return nullptr;
    real::Clic_Celda(*tabla->mshGrid, 2, kUltimaColumna421);
    real::Tecla(Qt::Key_Return);
    Hasta([] { return Busca<sec4::frmSec4_1B>("frmSec4_1B") != nullptr; });
    return Busca<sec4::frmSec4_1B>("frmSec4_1B");
  }
};

// The transfers window: "25" typed on a quantity holding 7 and "Centro X" typed on the empty
// collection centre are stored and shown whole, never "5" and "entro X".
TEST_F(EleccionesEnEmergentes, LaTeclaQueAbreElEditorDeUnaTransferenciaEsLaPrimera) {
  Guarda_Residuo();
  Ejecuta(Q("INSERT INTO TRANREPE (trrp_clve_sis, trrp_clve_gmrp, trrp_clve, trrp_nom_tran, trrp_naut_tran, "
            "trrp_nom_trat, trrp_naut_trat, trrp_pais) VALUES (?, 1, 1, 'Fletes', 'T-7', 'Recicla', 'E-9', "
            "'MEXICO')"),
          {Clave()});
  Ejecuta(Q("INSERT INTO ANIOGEN (agen_clve_sis, agen_clve_gmrp, agen_clve_trrp, agen_clve, agen_cant, "
            "agen_unid, "
            "agen_anio) VALUES (?, 1, 1, 0, 7, '2', 2024)"),
          {Clave()});
  QPointer<sec4::frmSec4_1B> ventana = Abre_Transferencias();
  ASSERT_TRUE(ventana);
  ui::FlexGrid& g = *ventana->mshGrid;
  constexpr int kFila = 3, kCantidad = 2, kAcopio = 6;
  ASSERT_EQ(g.TextMatrix(kFila, kCantidad), Q("[Cant1:7]"));
  servicio->OlvidaMensajes();
  real::Clic_Celda(g, kFila, kCantidad);
  real::Escribe(Q("25"));
  real::Tecla(Qt::Key_Return);
  EXPECT_EQ(g.TextMatrix(kFila, kCantidad), Q("[Cant1:25]"));
  real::Clic_Celda(g, kFila, kAcopio);
  const QList<QWidget*> abiertas = Emergentes_Visibles();
  real::Escribe(Q("Centro X"));
  auto* editor = Nueva_Emergente<emergentes::frmSec4_1Pop2>(abiertas);
  Foto(Q("transferencia_nombre"));
  ASSERT_TRUE(editor);
  EXPECT_EQ(editor->txtNAut[0]->Text(), Q("Centro X"));
  // Left as a user leaves it: a click on another cell.
  real::Clic_Celda(g, kFila, kCantidad);
  Deja_Vigilar();
  real::Clic(ventana->cmdComando[0]);
  Deja_Vigilar();
  EXPECT_TRUE(servicio->Mensajes().isEmpty()) << servicio->Mensajes().join(u'|').toStdString();
  EXPECT_EQ(Valor(Q("SELECT agen_cant FROM ANIOGEN WHERE agen_clve_sis = ?")).toDouble(), 25.0);
  EXPECT_EQ(Valor(Q("SELECT trrp_nom_acop FROM TRANREPE WHERE trrp_clve_sis = ?")).toString(), Q("Centro X"));
  Cierra(ventana);
  ventana = Abre_Transferencias();
  ASSERT_TRUE(ventana);
  EXPECT_EQ(ventana->mshGrid->TextMatrix(kFila, kCantidad), Q("[Cant1:25]"));
  EXPECT_TRUE(ventana->mshGrid->TextMatrix(kFila, kAcopio).contains(Q("[Nombre: Centro X]")))
      << ventana->mshGrid->TextMatrix(kFila, kAcopio).toStdString();
  Cierra(ventana);
}

// Table 4.1.1's first movement and its destination, opened from a stored waste as the user opens
// them (Enter on the movement, a double click on its destination): a name typed on the stored
// "Fletes" and "Recicla" is its editor's first key, "Otro" and "Nuevo" whole, stored after
// Guardar and shown when the pop-ups are opened again.
TEST_F(EleccionesEnEmergentes, LaTeclaQueAbreElNombreDeUnMovimientoEsLaPrimera) {
  using namespace sec4::estatal;
  Ejecuta(Q("INSERT INTO GEMARESOLUR (gmrs_clve_sis, gmrs_clve, gmrs_area, gmrs_tire, gmrs_resi, gmrs_cant, "
            "gmrs_unid, gmrs_alma, gmrs_tmax) VALUES (?, 1, 'PR', 'RSU', 'RES-01', 2.5, '3', 'CT', 30)"),
          {Clave()});
  Ejecuta(Q("INSERT INTO TRANRESOLUR (trars_clve_sis, trars_clve_gmrs, trars_clve, trars_frec, trars_cant, "
            "trars_unid, trars_nom, trars_naut, trars_calle) VALUES (?, 1, 1, 'D', 7, 'ton', 'Fletes', 'T-7', "
            "'Norte')"),
          {Clave()});
  Ejecuta(Q("INSERT INTO DESTRESOLUR (desrs_clve_sis, desrs_clve_gmrs, desrs_clve_trars, desrs_tipoDestino, "
            "desrs_momadf, desrs_nom, desrs_naut, desrs_calle, desrs_cant, desrs_unid) VALUES (?, 1, 1, 'RC', "
            "'RS', 'Recicla', 'E-9', 'Sur', 7, 'ton')"),
          {Clave()});
  const auto abre_transporte = [this] {
    auto* tabla = qobject_cast<frmResSolid5*>(Abre(Q("frmResSolid5")));
    if (!tabla || !tabla->Visible()) return QPointer<frmSec4_1BEsta5>();
    real::Clic_Celda(*tabla->mshGrid, 2, 11);
    real::Tecla(Qt::Key_Return);
    Hasta([] { return Busca<frmSec4_1BEsta5>("frmSec4_1BEsta5") != nullptr; });
    return QPointer<frmSec4_1BEsta5>(Busca<frmSec4_1BEsta5>("frmSec4_1BEsta5"));
  };
  const auto abre_destino = [](frmSec4_1BEsta5& transporte) {
    real::Doble_Clic_Celda(*transporte.mshGrid, 4, kTrDestino);
    Hasta([] { return Busca<frmSec4_1BEsta52>("frmSec4_1BEsta52") != nullptr; });
    return QPointer<frmSec4_1BEsta52>(Busca<frmSec4_1BEsta52>("frmSec4_1BEsta52"));
  };
  // The name typed on the cell, the box it opened read, the pop-up left by a click on the
  // quantity and saved.
  const auto teclea_nombre = [this](EmergenteMovimiento& emergente, int columna, int cantidad, const char* nombre) {
    const QList<QWidget*> abiertas = Emergentes_Visibles();
    real::Clic_Celda(*emergente.mshGrid, 4, columna);
    real::Escribe(Q(nombre));
    auto* editor = Nueva_Emergente<emergentes::frmSec4_1EstaPop2>(abiertas);
    EXPECT_TRUE(editor && editor->txtNAut[0]->Text() == Q(nombre))
        << (editor ? editor->txtNAut[0]->Text().toStdString() : std::string("sin editor"));
    real::Clic_Celda(*emergente.mshGrid, 4, cantidad);
    Deja_Vigilar();
    real::Clic(emergente.Herramientas->imgComando[0]);
    Deja_Vigilar();
  };
  QPointer<frmSec4_1BEsta5> transporte = abre_transporte();
  ASSERT_TRUE(transporte);
  ASSERT_TRUE(transporte->mshGrid->TextMatrix(4, kTrNombre).contains(Q("Fletes")));
  servicio->OlvidaMensajes();
  teclea_nombre(*transporte, kTrNombre, kTrCantidad, "Otro");
  Foto(Q("movimiento_nombre"));
  EXPECT_EQ(Valor(Q("SELECT trars_nom FROM TRANRESOLUR WHERE trars_clve_sis = ?")).toString(), Q("Otro"))
      << servicio->Mensajes().join(u'|').toStdString();
  QPointer<frmSec4_1BEsta52> destino = abre_destino(*transporte);
  ASSERT_TRUE(destino);
  ASSERT_TRUE(destino->mshGrid->TextMatrix(4, kDeNombre).contains(Q("Recicla")));
  teclea_nombre(*destino, kDeNombre, kDeCantidad, "Nuevo");
  EXPECT_EQ(Valor(Q("SELECT desrs_nom FROM DESTRESOLUR WHERE desrs_clve_sis = ?")).toString(), Q("Nuevo"))
      << servicio->Mensajes().join(u'|').toStdString();
  Cierra(ui::Forms::Busca(Q("frmResSolid5")));
  transporte = abre_transporte();
  ASSERT_TRUE(transporte);
  EXPECT_TRUE(transporte->mshGrid->TextMatrix(4, kTrNombre).contains(Q("Otro")))
      << transporte->mshGrid->TextMatrix(4, kTrNombre).toStdString();
  destino = abre_destino(*transporte);
  ASSERT_TRUE(destino);
  EXPECT_TRUE(destino->mshGrid->TextMatrix(4, kDeNombre).contains(Q("Nuevo")))
      << destino->mshGrid->TextMatrix(4, kDeNombre).toStdString();
  Cierra(ui::Forms::Busca(Q("frmResSolid5")));
}

// The modality picker of table 4.2.1 has no fixed column: a click in the tick column or on the
// code ticks or unticks the row it lands on, never the row current before, and what is ticked is
// what the table stores and shows again.
TEST_F(EleccionesEnEmergentes, ElSelectorDeModalidadesMarcaElRenglonDelClic) {
  Guarda_Residuo();
  constexpr int kModalidad = 17;
  QPointer<sec4::frmSec4_1A> tabla = Abre_421();
  ASSERT_TRUE(tabla);
  real::Clic_Celda(*tabla->mshGrid, 2, kModalidad);
  real::Tecla(Qt::Key_Return);
  QPointer<dialogos::frmSec4_2Pop6> selector = dialogos::frmSec4_2Pop6::Actual();
  ASSERT_TRUE(selector && selector->Visible());
  ui::FlexGrid& cat = *selector->mshCat;
  EXPECT_EQ(cat.FixedRows(), 0);
  EXPECT_EQ(cat.FixedCols(), 0);
  // It opens with its tick column and codes in sight, however narrow the room beside the cell.
  EXPECT_EQ(cat.LeftCol(), 0);
  EXPECT_TRUE(cat.ColIsVisible(0) && cat.ColIsVisible(1));
  // Rows whose key takes no description of the user's, below the first.
  QList<int> filas;
  for (int f = 1; f < cat.Rows() && filas.size() < 2; ++f)
    if (!selector->Es_Clave_Otro(cat.TextMatrix(f, 1))) filas << f;
  ASSERT_EQ(filas.size(), 2);
  const QString a = cat.TextMatrix(filas[0], 1), b = cat.TextMatrix(filas[1], 1);
  real::Clic_Celda(cat, filas[1], 0);
  EXPECT_TRUE(selector->Marcado(filas[1]));
  EXPECT_EQ(tabla->mshGrid->TextMatrix(2, kModalidad), b);
  real::Clic_Celda(cat, filas[0], 1);
  Foto(Q("selector_modalidades"));
  EXPECT_TRUE(selector->Marcado(filas[0]));
  EXPECT_EQ(tabla->mshGrid->TextMatrix(2, kModalidad), b + u',' + a);
  // A click in the tick column of a ticked row that is not the current one unticks that row.
  real::Clic_Celda(cat, filas[1], 0);
  EXPECT_FALSE(selector->Marcado(filas[1]));
  EXPECT_TRUE(selector->Marcado(filas[0]));
  EXPECT_EQ(tabla->mshGrid->TextMatrix(2, kModalidad), a);
  real::Tecla(Qt::Key_Escape);
  servicio->OlvidaMensajes();
  real::Clic(tabla->cmdComando[0]);
  Deja_Vigilar();
  EXPECT_EQ(Valor(Q("SELECT gmrp_mm FROM GEMAREPE WHERE gmrp_clve_sis = ?")).toString(), a)
      << servicio->Mensajes().join(u'|').toStdString();
  Cierra(tabla);
  tabla = Abre_421();
  ASSERT_TRUE(tabla);
  EXPECT_EQ(tabla->mshGrid->TextMatrix(2, kModalidad), a);
  Cierra(tabla);
}

// The pop-up lists of the general cell editor (table 4.1.1's type of waste, its generation areas):
// the arrows move to an entry and Enter chooses it, as a click on it does; the choice is stored
// and shown again.
TEST_F(EleccionesEnEmergentes, EnterEnUnaListaDelEditorGeneralEligeLaEntradaResaltada) {
  Ejecuta(Q("INSERT INTO GEMARESOLUR (gmrs_clve_sis, gmrs_clve, gmrs_area, gmrs_tire, gmrs_resi, gmrs_cant, "
            "gmrs_unid, gmrs_alma, gmrs_tmax) VALUES (?, 1, 'PR', 'RSU', 'RES-01', 2.5, '3', 'CT', 30)"),
          {Clave()});
  struct Caso {
    int columna;
    const char* lista;
    const char* campo;
  };
  for (const Caso& c : {Caso{sec4::estatal::kColTipo, "lvwUnidad", "gmrs_tire"},
                        Caso{sec4::estatal::kColArea, "lvwArea", "gmrs_area"}}) {
    SCOPED_TRACE(c.lista);
    QPointer<sec4::estatal::frmResSolid5> forma = Busca<sec4::estatal::frmResSolid5>("frmResSolid5");
    if (!forma) forma = qobject_cast<sec4::estatal::frmResSolid5*>(Abre(Q("frmResSolid5")));
    ASSERT_TRUE(forma && forma->Visible());
    ui::FlexGrid& g = *forma->mshGrid;
    const QString antes = g.TextMatrix(2, c.columna);
    real::Clic_Celda(g, 2, c.columna);
    real::Tecla(Qt::Key_Return);
    ui::ListView* lista = nullptr;
    for (QWidget* w : Emergentes_Visibles())
      if (auto* l = w->findChild<ui::ListView*>(Q(c.lista)); l && l->isVisible()) lista = l;
    ASSERT_TRUE(lista);
    ASSERT_TRUE(lista->hasFocus());
    const int actual = lista->SelectedItem();
    ASSERT_GT(actual, 0) << "la lista no muestra lo que guarda la celda";
    ASSERT_LT(actual, lista->Count());
    const QString siguiente = lista->ItemText(actual + 1);
    real::Tecla(Qt::Key_Down);
    Foto(Q("editor_general_") + Q(c.lista));
    real::Tecla(Qt::Key_Return);
    Deja_Vigilar();
    const QString celda = g.TextMatrix(2, c.columna);
    EXPECT_NE(celda, antes);
    EXPECT_TRUE(celda.split(u',').contains(siguiente)) << celda.toStdString();
    // On to the next column the user sees: past the type, the class this table does not show.
    EXPECT_EQ(g.Col(), c.columna == sec4::estatal::kColTipo ? sec4::estatal::kColResiduo : c.columna + 1);
    servicio->OlvidaMensajes();
    real::Clic(forma->Herramientas->imgComando[0]);
    Deja_Vigilar();
    EXPECT_EQ(Valor(Q("SELECT %1 FROM GEMARESOLUR WHERE gmrs_clve_sis = ?").arg(Q(c.campo))).toString(),
              celda)
        << servicio->Mensajes().join(u'|').toStdString();
    Cierra(forma);
    forma = qobject_cast<sec4::estatal::frmResSolid5*>(Abre(Q("frmResSolid5")));
    ASSERT_TRUE(forma);
    EXPECT_EQ(forma->mshGrid->TextMatrix(2, c.columna), celda);
  }
  Cierra(Busca<sec4::estatal::frmResSolid5>("frmResSolid5"));
}

// A check list under a cell, opened as the user opens it (a click on the cell, Enter), whatever
// window it is: an item view whose entries carry ticks (a list with check boxes, or the grid of
// methods with its tick column).
struct CasoMarcas {
  const char* forma;
  int fila;  // -1: the grid's first row under its headings
  int columna;
  // What the user does in the window before the cell (a type of table chosen).
  std::function<void(ui::Forma&)> prepara = {};
  // The stored rows the cell belongs to and the query of what it is stored as; without them the
  // check ends at the cell.
  std::vector<const char*> guardado = {};
  const char* campo = nullptr;
};

void PrintTo(const CasoMarcas& c, std::ostream* os) { *os << c.forma << " " << c.columna; }

class MarcasConDobleClic : public EleccionesEnEmergentes, public ::testing::WithParamInterface<CasoMarcas> {
 protected:
  // The entry a double click should tick: the first not ticked that is a plain code (no "other"
  // that asks for a text, no "NA" or "ND" that stands alone).
  static int Entrada_Simple(ui::ListBox& lista) {
    for (int i = 0; i < lista.ListCount(); ++i) {
      const QString texto = lista.List(i);
      const QString codigo = texto.section(u' ', 0, 0).trimmed();
      if (lista.Selected(i) || codigo.isEmpty() || codigo == u"NA" || codigo == u"ND" ||
          texto.contains(Q("otr"), Qt::CaseInsensitive))
        continue;
      return i;
    }
    return -1;
  }
  static void Guarda(ui::Forma& forma) {
    if (auto* estatal = forma.findChild<sec4::estatal::HerramientasEstatal*>()) {
      real::Clic(estatal->imgComando[0]);
      return;
    }
    for (auto* b : forma.findChildren<QAbstractButton*>())
      if (b->isVisible() && b->isEnabled() &&
          (b->objectName() == u"cmdGuardar" || QString(b->text()).remove(u'&').trimmed() == u"Guardar")) {
        real::Clic(b);
        return;
      }
  }
};

TEST_P(MarcasConDobleClic, ElDobleClicSobreUnaEntradaLaMarca) {
  const CasoMarcas& c = GetParam();
  for (const char* sql : c.guardado) Ejecuta(Q(sql), {Clave()});
  QPointer<ui::Forma> forma = Abre(Q(c.forma));
  ASSERT_TRUE(forma && forma->Visible());
  if (c.prepara) c.prepara(*forma);
  auto* g = forma->findChild<ui::FlexGrid*>(Q("mshGrid"));
  ASSERT_TRUE(g);
  const int fila = c.fila < 0 ? g->FixedRows() : c.fila;
  ASSERT_GT(g->Rows(), fila);
  real::Clic_Celda(*g, fila, c.columna);
  const QList<QWidget*> abiertas = Emergentes_Visibles(forma);
  real::Tecla(Qt::Key_Return);
  QWidget* emergente = nullptr;
  for (QWidget* w : Emergentes_Visibles(forma))
    if (!abiertas.contains(w)) emergente = w;
  ASSERT_TRUE(emergente) << "la lista no se abrió";
  QString codigo;
  QPointer<QWidget> vista;
  if (auto* lista = emergente->findChild<ui::ListBox*>(); lista && lista->Style() == ui::vbListBoxCheckbox) {
    const int i = Entrada_Simple(*lista);
    ASSERT_GE(i, 0);
    codigo = lista->List(i).section(u' ', 0, 0).trimmed();
    vista = lista;
    Foto(Q("marcas_antes_") + Q(c.forma));
    Clic_Entrada(*lista, i, true);
    Deja_Vigilar();
    Foto(Q("marcas_despues_") + Q(c.forma));
    // A list that stays open shows the entry ticked; one that closed keeps it in the cell.
    if (lista->isVisible()) {
      EXPECT_TRUE(lista->Selected(i)) << codigo.toStdString();
    }
  } else {
    auto* cat = emergente->findChild<ui::FlexGrid*>();
    ASSERT_TRUE(cat) << "ni lista de marcas ni cuadrícula de métodos";
    // A method that takes no description of the user's, below the first.
    int renglon = 1;
    while (renglon + 1 < cat->Rows() &&
           (dialogos::ListaGridMetodos::Claves_Con_Descripcion().contains(cat->TextMatrix(renglon, 1)) ||
            sec5::frmSec5_42Pop1::Es_Clave_Otro(cat->TextMatrix(renglon, 1))))
      ++renglon;
    codigo = cat->TextMatrix(renglon, 1).trimmed();
    vista = cat;
    // On the description, away from the tick and the code.
    real::Doble_Clic(cat, real::Centro_Celda(*cat, renglon, 2));
    Deja_Vigilar();
  }
  // The double click chose the entry, as Enter does after a tick: the list is closed and the cell
  // holds the entry's code.
  EXPECT_FALSE(vista && vista->isVisible());
  ASSERT_TRUE(forma);
  const QString celda = g->TextMatrix(fila, c.columna);
  EXPECT_TRUE(celda.split(u',').contains(codigo))
      << "celda \"" << celda.toStdString() << "\", " << codigo.toStdString();
  if (!c.campo) {
    Cierra(forma);
    return;
  }
  servicio->OlvidaMensajes();
  Guarda(*forma);
  Deja_Vigilar();
  EXPECT_EQ(Valor(Q(c.campo)).toString(), celda) << servicio->Mensajes().join(u'|').toStdString();
  Cierra(forma);
  forma = Abre(Q(c.forma));
  ASSERT_TRUE(forma);
  if (c.prepara) c.prepara(*forma);
  g = forma->findChild<ui::FlexGrid*>(Q("mshGrid"));
  ASSERT_TRUE(g);
  EXPECT_EQ(g->TextMatrix(fila, c.columna), celda);
  Cierra(forma);
}

INSTANTIATE_TEST_SUITE_P(
    ListasDeMarcas, MarcasConDobleClic,
    ::testing::Values(
        CasoMarcas{
            "frmResSolid5",
            2,
            sec4::estatal::kColAlmacen,
            {},
            {"INSERT INTO GEMARESOLUR (gmrs_clve_sis, gmrs_clve, gmrs_area, gmrs_tire, gmrs_resi, gmrs_cant, "
             "gmrs_unid, gmrs_alma, gmrs_tmax) VALUES (?, 1, 'PR', 'RSU', 'RES-01', 2.5, '3', 'CT', 30)"},
            "SELECT gmrs_alma FROM GEMARESOLUR WHERE gmrs_clve_sis = ?"},
        CasoMarcas{"frmSec2_2", 3, sec2::kColSistemas}, CasoMarcas{"frmSec5_1", -1, sec5::kColModalidad},
        CasoMarcas{"frmSec5_2", -1, sec5::kCol52Area,
                   [](ui::Forma& f) {
                     if (auto* t = qobject_cast<sec5::frmSec5_2*>(&f)) {
                       t->optEmiTran[0]->SetValue(true);
                       t->optTipoEmiTra[0]->SetValue(true);
                       Sincroniza();
                     }
                   }},
        CasoMarcas{"frmSec2_12",
                   1,
                   sec2::kColGeneracion212,
                   {},
                   kChimeneaGuardada,
                   "SELECT group_concat(depro_subn, ',') FROM (SELECT depro_subn FROM PGENER JOIN DESCPRO ON "
                   "depro_clve_sis = pgen_clve_sis AND depro_ptem = pgen_pgen WHERE pgen_clve_sis = ? "
                   "ORDER BY PGENER.rowid)"},
        CasoMarcas{"frmSec4_1A",
                   2,
                   17,
                   {},
                   {"INSERT INTO GEMAREPE (gmrp_clve_sis, gmrp_clve, gmrp_nrg_nomb, gmrp_id_rp, gmrp_corr, "
                    "gmrp_cagc, gmrp_cagu, gmrp_areas) VALUES (?, 1, 'Planta 1', 'A1', 'X', 1, '2', 'TI')"},
                   "SELECT gmrp_mm FROM GEMAREPE WHERE gmrp_clve_sis = ?"},
        CasoMarcas{"frmSec5_42", 2, sec5::kCol542Metodo,
                   [](ui::Forma& f) {
                     if (auto* t = qobject_cast<sec5::frmSec5_42*>(&f)) real::Clic(t->optTratam[4]);
                   }}),
    [](const ::testing::TestParamInfo<CasoMarcas>& info) {
      return std::string(info.param.forma) + "_" + std::to_string(info.param.columna);
    });

// Table 2.1.2's emission point: the number typed on the cell ("25") is the list's type-ahead from
// its first key, Enter stores the entry found, and the table shows it again.
TEST_F(EleccionesEnEmergentes, ElNumeroTecleadoSobreElPuntoDeEmisionLoElige) {
  for (const char* sql : kChimeneaGuardada) Ejecuta(Q(sql), {Clave()});
  // The keys come as fast as a busy machine delivers them: the list's type-ahead must not take
  // the second one for a new search. The interval is the desktop's again however the case ends.
  struct Intervalo {
    int antes = QApplication::keyboardInputInterval();
    Intervalo() { QApplication::setKeyboardInputInterval(60000); }
    ~Intervalo() { QApplication::setKeyboardInputInterval(antes); }
  } intervalo;
  QPointer<ui::Forma> forma = Abre(Q("frmSec2_12"));
  ASSERT_TRUE(forma && forma->Visible());
  auto* g = forma->findChild<ui::FlexGrid*>(Q("mshGrid"));
  ASSERT_TRUE(g);
  ASSERT_EQ(g->TextMatrix(1, sec2::kColPunto212), Q("2"));
  servicio->OlvidaMensajes();
  real::Clic_Celda(*g, 1, sec2::kColPunto212);
  real::Escribe(Q("25"));
  Foto(Q("punto_de_emision"));
  EXPECT_EQ(g->TextMatrix(1, sec2::kColPunto212), Q("25"));
  real::Tecla(Qt::Key_Return);
  Deja_Vigilar();
  EXPECT_EQ(g->TextMatrix(1, sec2::kColPunto212), Q("25"));
  EXPECT_EQ(g->Col(), sec2::kColPunto212 + 1);
  real::Clic(forma->findChild<QAbstractButton*>(Q("cmdGuardar")));
  Deja_Vigilar();
  EXPECT_EQ(Valor(Q("SELECT duce_ptem FROM DUCTEMI WHERE duce_clve_sis = ?")).toInt(), 25)
      << servicio->Mensajes().join(u'|').toStdString();
  Cierra(forma);
  forma = Abre(Q("frmSec2_12"));
  ASSERT_TRUE(forma);
  g = forma->findChild<ui::FlexGrid*>(Q("mshGrid"));
  ASSERT_TRUE(g);
  EXPECT_EQ(g->TextMatrix(1, sec2::kColPunto212), Q("25"));
  Cierra(forma);
}

// The fuel grid of the diagram's table 2.1.1 dialog: "42" typed on a quantity of 57 is 42, as
// the key replaces the text in every grid's editor; stored and shown again.
TEST_F(EleccionesEnEmergentes, LaTeclaQueAbreElEditorDelCombustibleEsLaPrimera) {
  Ejecuta(
      Q("INSERT INTO DESCPRO (depro_clve_sis, depro_diag, depro_ptem, depro_subn, depro_nomb, depro_aire) "
        "VALUES (?, 1, 7, '3', 'Caldera', 'SI')"),
      {Clave()});
  // Whole as table 2.1.1 takes a boiler: its capacity and its burner.
  Ejecuta(Q("INSERT INTO PROCOM (prco_clve_sis, prco_ptem, prco_nomb, prco_tieop, prco_temis, prco_cecc, "
            "prco_cecu, prco_tque) VALUES (?, 7, '028', 7500, 'C', 5, '26', '331')"),
          {Clave()});
  Ejecuta(Q("INSERT INTO CONSCOMB (comb_clve_sis, comb_ptem, comb_tecom, comb_conc, comb_conu) "
            "VALUES (?, 7, 'GN', 57, '8')"),
          {Clave()});
  // As the diagram opens it from the process's air-emission mark.
  const auto abre = [this] {
    core::G().gsSeleccion[0] = Q("3");
    auto* d = qobject_cast<sec2::frmSec1_1Pop2_11*>(core::Abre_Forma(Q("frmSec1_1Pop2_11")));
    core::G().gsSeleccion[0].clear();
    Sincroniza();
    return QPointer<sec2::frmSec1_1Pop2_11>(d);
  };
  QPointer<sec2::frmSec1_1Pop2_11> d = abre();
  ASSERT_TRUE(d && d->Visible());
  ui::FlexGrid& g = *d->msfGrid;
  ASSERT_EQ(g.TextMatrix(1, 2), Q("57"));
  servicio->OlvidaMensajes();
  real::Clic_Celda(g, 1, 2);
  real::Escribe(Q("42"));
  Foto(Q("combustible"));
  EXPECT_EQ(d->TxtCapCom->Text(), Q("42"));
  real::Tecla(Qt::Key_Return);
  EXPECT_EQ(g.TextMatrix(1, 2), Q("42"));
  real::Clic(d->cmdGuardar);
  Deja_Vigilar();
  EXPECT_EQ(Valor(Q("SELECT comb_conc FROM CONSCOMB WHERE comb_clve_sis = ?")).toDouble(), 42.0)
      << servicio->Mensajes().join(u'|').toStdString();
  Cierra(d);
  d = abre();
  ASSERT_TRUE(d);
  EXPECT_EQ(d->msfGrid->TextMatrix(1, 2), Q("42"));
  Cierra(d);
}

// The editing shortcuts in an editable list box with a key filter (table 2.1.1's equipment key)
// are no typed characters: select all, copy, cut, undo and paste do their work, nothing is
// refused, and the key typed is the one the cell gets.
TEST_F(EleccionesEnEmergentes, LosAtajosDeEdicionDeUnaListaEditableNoSeRechazan) {
  QPointer<ui::Forma> forma;
  ui::FlexGrid* g = nullptr;
  QPointer<dialogos::frmCombo1> combo;
  ASSERT_NO_FATAL_FAILURE(Teclea_Clave_Equipo_211(forma, g, combo));
  servicio->OlvidaMensajes();
  const QString tecleado = combo->Combo1->Text();
  ASSERT_TRUE(tecleado.startsWith(Q("028"))) << tecleado.toStdString();
  real::Tecla(Qt::Key_A, Qt::ControlModifier);
  real::Tecla(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), tecleado);
  real::Tecla(Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(combo->Combo1->Text(), QString());
  real::Tecla(Qt::Key_Z, Qt::ControlModifier);
  Foto(Q("atajos_clave_equipo"));
  EXPECT_EQ(combo->Combo1->Text(), tecleado);
  real::Tecla(Qt::Key_A, Qt::ControlModifier);
  real::Tecla(Qt::Key_X, Qt::ControlModifier);
  real::Tecla(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(combo->Combo1->Text(), tecleado);
  EXPECT_TRUE(servicio->Mensajes().isEmpty()) << servicio->Mensajes().join(u'|').toStdString();
  real::Tecla(Qt::Key_Return);
  Deja_Vigilar();
  EXPECT_EQ(g->TextMatrix(sec2::kPrimerRenglon211, sec2::kColEquipo211).section(u' ', 0, 0), Q("028"));
  Cierra(forma);
}

// A key copied in another program and pasted into the same list box, with Ctrl+V or its edit
// field's own menu, meets the box's key filter as typing does: "RE-01", whose hyphen the filter
// refuses, is refused whole with the filter's message and the box keeps what it held (the rest was
// typed on past the refusal, "RE01", and the menu's paste skipped the filter: "RE-01"); "AB 12",
// which the filter takes, goes in as copied.
TEST_F(EleccionesEnEmergentes, UnPegadoEnUnaListaEditablePasaEnteroPorSuFiltro) {
  real::PortapapelesX portapapeles;
  if (const QString falta = portapapeles.Falta(); !falta.isEmpty()) ZQV_FALTA_HERRAMIENTA(falta.toStdString().c_str());
  QPointer<ui::Forma> forma;
  ui::FlexGrid* g = nullptr;
  QPointer<dialogos::frmCombo1> combo;
  ASSERT_NO_FATAL_FAILURE(Teclea_Clave_Equipo_211(forma, g, combo));
  const QString tecleado = combo->Combo1->Text();
  for (const bool conMenu : {false, true}) {
    SCOPED_TRACE(conMenu ? "menú del campo" : "Ctrl+V");
    ASSERT_TRUE(portapapeles.Copia(Q("RE-01")));
    servicio->OlvidaMensajes();
    real::Tecla(Qt::Key_End);
    if (conMenu)
      real::Pega_Con_Menu(combo->Combo1->lineEdit());
    else
      real::Tecla(Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(combo);
    EXPECT_EQ(combo->Combo1->Text(), tecleado);
    EXPECT_EQ(servicio->Mensajes().join(u'|'), Q("La clave solo admite letras (de la A a la Z, Ñ, Á, É, Í, "
                                                 "Ó, Ú), números, espacios y los signos / . &"));
  }
  ASSERT_TRUE(portapapeles.Copia(Q("AB 12")));
  servicio->OlvidaMensajes();
  real::Tecla(Qt::Key_A, Qt::ControlModifier);
  real::Pega_Con_Menu(combo->Combo1->lineEdit());
  ASSERT_TRUE(combo);
  EXPECT_EQ(combo->Combo1->Text(), Q("AB 12"));
  EXPECT_TRUE(servicio->Mensajes().isEmpty()) << servicio->Mensajes().join(u'|').toStdString();
  Cierra(forma);
}

// The hazardous-waste browser writes every key it offers: a waste under a management plan (4.9b)
// and a generic type (4.9c) chosen for a stored waste of table 4.2.1 are stored and shown again,
// never an empty cell.
TEST_F(EleccionesEnEmergentes, CadaResiduoQueOfreceElCatalogoSeGuarda) {
  Guarda_Residuo();
  struct Caso {
    int catalogo;
    const char* filtro;  // the item of box 1, for the generic types
    const char* clave;
  };
  for (const Caso& c : {Caso{1, nullptr, "PM2"}, Caso{2, "Solventes", "S2"}}) {
    SCOPED_TRACE(c.clave);
    QPointer<sec4::frmSec4_1A> tabla = Abre_421();
    ASSERT_TRUE(tabla);
    real::Clic_Celda(*tabla->mshGrid, 2, 3);
    real::Tecla(Qt::Key_Return);
    Hasta([] { return Busca<dialogos::frmCatNOM052>("frmCatNOM052") != nullptr; });
    QPointer<dialogos::frmCatNOM052> cat = Busca<dialogos::frmCatNOM052>("frmCatNOM052");
    ASSERT_TRUE(cat);
    Elige_En_Combo(*cat->cboFiltro[0], c.catalogo);
    if (c.filtro) {
      const int i = cat->cboFiltro[1]->findText(Q(c.filtro), Qt::MatchStartsWith);
      ASSERT_GE(i, 0);
      Elige_En_Combo(*cat->cboFiltro[1], i);
    }
    int fila = -1;
    for (int i = 0; i < cat->lstListaRP->ListCount(); ++i)
      if (cat->lstListaRP->List(i).startsWith(u'[' + Q(c.clave) + u']')) fila = i;
    ASSERT_GE(fila, 0);
    Clic_Entrada(*cat->lstListaRP, fila);
    Foto(Q("catalogo_") + Q(c.clave));
    const QString celda = tabla->mshGrid->TextMatrix(2, 3);
    EXPECT_TRUE(celda.startsWith(Q(c.clave) + Q(": "))) << celda.toStdString();
    real::Tecla(Qt::Key_Return);
    Deja_Vigilar();
    servicio->OlvidaMensajes();
    real::Clic(tabla->cmdComando[0]);
    Deja_Vigilar();
    EXPECT_EQ(Valor(Q("SELECT gmrp_id_rp FROM GEMAREPE WHERE gmrp_clve_sis = ?")).toString(), Q(c.clave))
        << servicio->Mensajes().join(u'|').toStdString();
    Cierra(tabla);
    tabla = Abre_421();
    ASSERT_TRUE(tabla);
    EXPECT_EQ(tabla->mshGrid->TextMatrix(2, 3), celda);
    Cierra(tabla);
  }
}

// Table 4.5's pop-up over a stored row: Esc in each of its panels, on the drop-down box or the
// box the opening gave the focus, closes the pop-up and gives the grid the focus back; the cell
// keeps its stored value, which the table then still shows when it is opened again.
TEST_F(EleccionesEnEmergentes, EscapeCierraLaEmergenteDeLaTabla45YLaCeldaConservaSuValor) {
  Ejecuta(Q("INSERT INTO TRATSUELO (trat_clve_sis, trat_clve, trat_nra, trat_clve_sue) "
            "SELECT ?, 1, 'NRA000000009', ctcs_clve FROM CATCLSUET ORDER BY rowid LIMIT 1"),
          {Clave()});
  const QString suelo = Valor(Q("SELECT trat_clve_sue FROM TRATSUELO WHERE trat_clve_sis = ?")).toString();
  ASSERT_FALSE(suelo.isEmpty());
  const auto emergente = [] {
    QWidget* w = ui::Forms::Busca(Q("frmTabla4_5Pop"));
    return w && w->isVisible() ? w : nullptr;
  };
  for (int vuelta = 0; vuelta < 2; ++vuelta) {
    QPointer<ui::Forma> f = Abre(Q("frmTabla4_5"));
    ASSERT_TRUE(f && f->Visible());
    auto* g = f->findChild<ui::FlexGrid*>(Q("mshGrid"));
    ASSERT_TRUE(g);
    ASSERT_GT(g->Rows(), sec4::kPrimeraFilaRejilla);
    const int fila = sec4::kPrimeraFilaRejilla;
    EXPECT_EQ(g->TextMatrix(fila, 2), Q("[NRA: NRA000000009]"));
    EXPECT_EQ(g->TextMatrix(fila, 4), suelo);
    if (vuelta == 1) {
      Cierra(f);
      break;
    }
    // The identification's box, the place's drop-down boxes, the soil's drop-down box, the
    // carrier's box: opened by Enter and by a typing key.
    for (int col : {2, 3, 4, 15}) {
      for (bool conTecla : {false, true}) {
        SCOPED_TRACE(QStringLiteral("columna %1%2").arg(col).arg(conTecla ? " con tecla" : "").toStdString());
        const QString antes = g->TextMatrix(fila, col);
        real::Clic_Celda(*g, fila, col);
        if (conTecla)
          real::Escribe(Q("N"));
        else
          real::Tecla(Qt::Key_Return);
        ASSERT_TRUE(Hasta([&] { return emergente() != nullptr; })) << "no se abrió la emergente";
        QWidget* foco = QApplication::focusWidget();
        ASSERT_TRUE(foco && emergente()->isAncestorOf(foco));
        // A box the key opened holds it, and Esc keeps what was typed, as in the other panels.
        const bool tecleada = conTecla && (col == 2 || col == 15);
        const QString esperado =
            !tecleada ? antes : col == 2 ? Q("[NRG: N][NRA: NRA000000009]") : Q("[Nombre: N]");
        real::Tecla(Qt::Key_Escape);
        EXPECT_TRUE(Hasta([&] { return emergente() == nullptr; })) << "Esc dejó abierta la emergente";
        EXPECT_EQ(QApplication::focusWidget(), g);
        EXPECT_EQ(g->TextMatrix(fila, col), esperado);
        if (emergente()) Cierra_Emergentes_Nuevas(f, {});
        g->SetTextMatrix(fila, col, antes);
      }
    }
    // What Esc left is what was stored: nothing to save, and the same row read back.
    real::Clic(f->findChild<ui::CommandButton*>(Q("cmdGuardar")));
    Deja_Vigilar();
    EXPECT_EQ(Valor(Q("SELECT trat_clve_sue FROM TRATSUELO WHERE trat_clve_sis = ?")).toString(), suelo);
    EXPECT_EQ(Valor(Q("SELECT trat_nra FROM TRATSUELO WHERE trat_clve_sis = ?")).toString(), Q("NRA000000009"));
    Cierra(f);
  }
}

// The drop-down boxes of the transfer pop-ups' addresses (the country, the state, the
// municipality), each given the focus by a click as the user gives it: Esc there closes the
// pop-up and gives the opener's grid the focus back, the cell keeping its value, as Esc does in
// the address's text boxes.
TEST_F(EleccionesEnEmergentes, EscapeEnLasListasDeLasEmergentesDeTransferencias) {
  struct Caso {
    const char* abridor;
    int columna;
    const char* emergente;
    const char* control;
    int indice;  // of a control array; -1 for none
  };
  const Caso casos[] = {
      {"frmResSolid6", 3, "frmSec4_1EstaPop2", "cboPais", -1},
      {"frmResSolid6", 3, "frmSec4_1EstaPop2", "cboEmpresa", 0},
      {"frmResSolid6", 3, "frmSec4_1EstaPop2", "cboEmpresa", 1},
      {"frmSec4_1B", 8, "frmSec4_1Pop2", "cboEmpresa", 0},
      {"frmSec4_1B", 8, "frmSec4_1Pop2", "cboEmpresa", 1},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(QStringLiteral("%1 columna %2, %3 %4(%5)")
                     .arg(Q(caso.abridor))
                     .arg(caso.columna)
                     .arg(Q(caso.emergente), Q(caso.control))
                     .arg(caso.indice)
                     .toStdString());
    const CasoEmergente c = Abre_Emergente(caso.abridor, caso.columna, caso.emergente, false);
    ASSERT_TRUE(c.editor);
    ui::FlexGrid* g = c.grid;
    const QPointer<emergentes::EditorEmergente>& editor = c.editor;
    ui::ComboBox* lista = nullptr;
    for (auto* c : editor->findChildren<ui::ComboBox*>(Q(caso.control)))
      if (caso.indice < 0 || c->Index() == caso.indice) lista = c;
    ASSERT_TRUE(lista);
    ASSERT_TRUE(real::A_La_Vista(lista));
    real::Clic(lista->isEditable() ? static_cast<QWidget*>(lista->lineEdit()) : lista);
    // A click on a box that takes no typing drops its list, when it holds any (a municipality's
    // waits for its state): the user's first Esc folds it.
    if (!lista->isEditable() && lista->count() > 0) {
      ASSERT_TRUE(Hasta([&] { return lista->view() && lista->view()->isVisible(); }));
      real::Tecla(Qt::Key_Escape);
      ASSERT_TRUE(Hasta([&] { return !lista->view()->isVisible(); }));
    }
    ASSERT_TRUE(lista->hasFocus());
    real::Tecla(Qt::Key_Escape);
    EXPECT_TRUE(Hasta([&] { return !editor || !editor->isVisible(); })) << "Esc dejó abierta la emergente";
    EXPECT_EQ(QApplication::focusWidget(), g);
    EXPECT_EQ(g->TextMatrix(c.fila, caso.columna), c.celda);
    Cierra_Caso(c);
  }
}

// Table 4.5's pop-up over a stored NRA longer than its box takes (a restore brings one): the box
// shows it whole, and a change of another identification box keeps it whole in the cell, in the
// stored row and when the table is opened again.
TEST_F(EleccionesEnEmergentes, UnNRAGuardadoMasLargoQueSuCajaSeMuestraYSeConservaEntero) {
  const QString nra = Q("NRA0000000000017");
  Ejecuta(Q("INSERT INTO TRATSUELO (trat_clve_sis, trat_clve, trat_nra, trat_motr, trat_clve_sue, trat_b, "
            "trat_tcant, trat_tunid, trat_tnom, trat_dnum) "
            "SELECT ?, 1, ?, 'LS', ctcs_clve, 'X', 12.5, '3', 'Fletes', 'D-1' FROM CATCLSUET ORDER BY rowid LIMIT 1"),
          {Clave(), nra});
  QPointer<ui::Forma> f = Abre(Q("frmTabla4_5"));
  ASSERT_TRUE(f && f->Visible());
  auto* g = f->findChild<ui::FlexGrid*>(Q("mshGrid"));
  ASSERT_TRUE(g);
  const int fila = sec4::kPrimeraFilaRejilla;
  ASSERT_EQ(g->TextMatrix(fila, 2), Q("[NRA: %1]").arg(nra));
  // The user types a registration as generator on the identification's cell.
  real::Clic_Celda(*g, fila, 2);
  real::Escribe(Q("N"));
  sec4::EmergenteTabla* emergente = nullptr;
  ASSERT_TRUE(Hasta([&] { return (emergente = Busca<sec4::EmergenteTabla>("frmTabla4_5Pop")) != nullptr; }));
  Foto(Q("nra_largo_45"));
  EXPECT_EQ(emergente->txtTipoID[1]->Text(), nra);
  real::Tecla(Qt::Key_Escape);
  EXPECT_TRUE(Hasta([&] { return Busca<sec4::EmergenteTabla>("frmTabla4_5Pop") == nullptr; }));
  EXPECT_EQ(g->TextMatrix(fila, 2), Q("[NRG: N][NRA: %1]").arg(nra));
  servicio->OlvidaMensajes();
  real::Clic(f->findChild<ui::CommandButton*>(Q("cmdGuardar")));
  Deja_Vigilar();
  EXPECT_EQ(Valor(Q("SELECT trat_nrg FROM TRATSUELO WHERE trat_clve_sis = ?")).toString(), Q("N"))
      << servicio->Mensajes().join(u'|').toStdString();
  EXPECT_EQ(Valor(Q("SELECT trat_nra FROM TRATSUELO WHERE trat_clve_sis = ?")).toString(), nra);
  Cierra(f);
  f = Abre(Q("frmTabla4_5"));
  ASSERT_TRUE(f && f->Visible());
  g = f->findChild<ui::FlexGrid*>(Q("mshGrid"));
  ASSERT_TRUE(g);
  EXPECT_EQ(g->TextMatrix(fila, 2), Q("[NRG: N][NRA: %1]").arg(nra));
  Cierra(f);
}

// Table 5.4.2's method picker: the description typed on an "other" method's row stays on that
// row after the user clicked another row and typed again; the other row keeps its catalogue
// description, in the cell, in the stored row and when the table is opened again.
TEST_F(EleccionesEnEmergentes, LaDescripcionDeUnMetodoDejadaPorOtroRenglonNoEscribeEnEl) {
  QPointer<ui::Forma> forma = Abre(Q("frmSec5_42"));
  auto* tabla = qobject_cast<sec5::frmSec5_42*>(forma.data());
  ASSERT_TRUE(tabla && tabla->Visible());
  real::Clic(tabla->optTratam[4]);
  ASSERT_TRUE(Hasta([&] { return tabla->Tipo() == Q("TR"); }));
  ui::FlexGrid& g = *tabla->mshGrid;
  constexpr int kFila = 2;
  const QString valores[] = {" ", " ", "Agua", "n", "100-42-5", "1.5", "kg", "", "90"};
  for (int c = 0; c < 9; ++c) g.SetTextMatrix(kFila, c, valores[c]);
  real::Clic_Celda(g, kFila, sec5::kCol542Metodo);
  real::Tecla(Qt::Key_Return);
  sec5::frmSec5_42Pop1* selector = tabla->Selector_Metodos();
  ASSERT_TRUE(selector && Hasta([&] { return selector->Visible(); }));
  ui::FlexGrid& cat = *selector->mshCat;
  int otra = -1, comun = -1;
  for (int r = 0; r < cat.Rows(); ++r) {
    const QString clave = cat.TextMatrix(r, 1);
    if (clave == Q("OMT1") && otra < 0) otra = r;
    if (!sec5::frmSec5_42Pop1::Es_Clave_Otro(clave) && comun < 0) comun = r;
  }
  ASSERT_GE(otra, 0);
  ASSERT_GE(comun, 0);
  const QString claveComun = cat.TextMatrix(comun, 1), descripcionComun = cat.TextMatrix(comun, 2);
  // Both ticked; the "other" one opens its description's editor.
  real::Clic_Celda(cat, comun, 0);
  ASSERT_TRUE(Hasta([&] { return !cat.TextMatrix(comun, 0).trimmed().isEmpty(); }));
  real::Clic_Celda(cat, otra, 0);
  ASSERT_TRUE(Hasta([&] { return selector->Text1->isVisible(); }));
  real::Escribe(Q("Lavado"));
  ASSERT_TRUE(Hasta([&] { return cat.TextMatrix(otra, 2) == Q("Lavado"); }));
  real::Clic_Celda(cat, comun, 2);
  Deja_Vigilar();
  EXPECT_FALSE(real::A_La_Vista(selector->Text1)) << "el editor sigue sobre su renglón";
  if (real::A_La_Vista(selector->Text1)) {
    // The user takes it for the row it lies over and types on.
    real::Clic(selector->Text1);
    real::Escribe(Q(" fino"));
    real::Tecla(Qt::Key_Return);
    Deja_Vigilar();
  }
  EXPECT_EQ(cat.TextMatrix(otra, 2), Q("Lavado"));
  EXPECT_EQ(cat.TextMatrix(comun, 2), descripcionComun);
  const QString esperado = comun < otra ? claveComun + Q(",OMT1:Lavado") : Q("OMT1:Lavado,") + claveComun;
  EXPECT_EQ(g.TextMatrix(kFila, sec5::kCol542Metodo), esperado);
  if (selector->Visible()) selector->Cierra();
  real::Clic(tabla->cmdGuardar);
  Deja_Vigilar();
  EXPECT_EQ(Valor(Q("SELECT group_concat(medi_met || '|' || ifnull(medi_otro, '<nulo>'), ',') FROM "
                    "(SELECT medi_met, medi_otro FROM METDITRASU WHERE medi_clve_sis = ? AND medi_tipo_disu = 'TR' "
                    "ORDER BY medi_met)"))
                .toString(),
            claveComun < Q("OMT1") ? claveComun + Q("|<nulo>,OMT1|Lavado") : Q("OMT1|Lavado,") + claveComun + Q("|<nulo>"));
  Cierra(forma);
  forma = Abre(Q("frmSec5_42"));
  tabla = qobject_cast<sec5::frmSec5_42*>(forma.data());
  ASSERT_TRUE(tabla && tabla->Visible());
  real::Clic(tabla->optTratam[4]);
  ASSERT_TRUE(Hasta([&] { return tabla->Tipo() == Q("TR"); }));
  EXPECT_EQ(tabla->mshGrid->TextMatrix(kFila, sec5::kCol542Metodo), esperado);
  Cierra(forma);
}

// A stored waste without movements: "Reciclaje" chosen in "Tipo de destino 1" and saved is in the
// table when it is opened again, stored as its movement's type, and opens the movement's transport
// with it; nothing else of the movement is captured, so the second movement still waits for the
// first destination. Deleting the transport in its pop-up keeps the type the table shows. Before,
// the type was written only into a destination row the pop-ups had stored: the save put it back on
// screen for the moment, and the table opened again without it.
TEST_F(EleccionesEnEmergentes, ElTipoDeDestinoElegidoSinDestinoSeGuardaYSeVeAlReabrir) {
  using namespace sec4::estatal;
  Guarda_Residuo_411();
  frmResSolid5* tabla = Abre_411();
  ASSERT_TRUE(tabla);
  const int columnaTipo = Columna_Tipo_Movimiento(1);
  real::Clic_Celda(*tabla->mshGrid, 2, columnaTipo);
  real::Tecla(Qt::Key_Return);
  ASSERT_TRUE(Hasta([&] { return real::A_La_Vista(tabla->cboTipoDestino); }));
  ASSERT_TRUE(Elige_En_Combo(*tabla->cboTipoDestino, Q("Reciclaje")));
  EXPECT_EQ(tabla->mshGrid->TextMatrix(2, columnaTipo), Q("Reciclaje"));
  Foto(Q("tipo_destino_elegido"));
  // The table's Guardar is its first command picture.
  real::Clic(tabla->Herramientas->imgComando[0]);
  EXPECT_TRUE(Hasta([] {
    return Valor(Q("SELECT desrs_tipoDestino FROM DESTRESOLUR WHERE desrs_clve_sis = ? AND desrs_clve_gmrs = 1 "
                   "AND desrs_clve_trars = 1")) == Q("RC");
  })) << servicio->Mensajes().join(u'|').toStdString();
  servicio->OlvidaMensajes();
  ASSERT_TRUE(Cierra_Como_Usuario(*tabla));
  EXPECT_TRUE(Hasta([] { return ui::Forms::Busca(Q("frmResSolid5")) == nullptr; }))
      << servicio->Mensajes().join(u'|').toStdString();
  Cierra(ui::Forms::Busca(Q("frmResSolid5")));

  tabla = Abre_411();
  ASSERT_TRUE(tabla);
  EXPECT_EQ(tabla->mshGrid->TextMatrix(2, columnaTipo), Q("Reciclaje"));
  // The second movement opens once the first has a captured destination, not on its type alone.
  servicio->OlvidaMensajes();
  real::Clic_Celda(*tabla->mshGrid, 2, Columna_Tipo_Movimiento(2));
  real::Tecla(Qt::Key_Return);
  EXPECT_TRUE(Hasta([&] {
    return !servicio->Mensajes().filter(Q("Es necesario capturar DESTINO 1 para habilitar DESTINO 2")).isEmpty();
  })) << servicio->Mensajes().join(u'|').toStdString();
  EXPECT_FALSE(real::A_La_Vista(tabla->cboTipoDestino));
  // The transport opens with the type stored, and deleting it there keeps the type.
  Ejecuta(Q("INSERT INTO TRANRESOLUR (trars_clve_sis, trars_clve_gmrs, trars_clve, trars_frec) VALUES (?, 1, 1, 'D')"),
          {Clave()});
  real::Clic_Celda(*tabla->mshGrid, 2, Columna_Transporte(1));
  real::Tecla(Qt::Key_Return);
  ASSERT_TRUE(Hasta([] { return Busca<frmSec4_1BEsta5>("frmSec4_1BEsta5") != nullptr; }));
  QPointer<frmSec4_1BEsta5> transporte = Busca<frmSec4_1BEsta5>("frmSec4_1BEsta5");
  EXPECT_TRUE(transporte->lblAviso->Caption().endsWith(Q("Reciclaje"))) << transporte->lblAviso->Caption().toStdString();
  servicio->Responde(ui::vbYes);
  real::Clic(transporte->Herramientas->imgComando[2]);
  EXPECT_TRUE(Hasta([] { return Valor(Q("SELECT COUNT(*) FROM TRANRESOLUR WHERE trars_clve_sis = ?")).toInt() == 0; }));
  EXPECT_EQ(Valor(Q("SELECT desrs_tipoDestino FROM DESTRESOLUR WHERE desrs_clve_sis = ?")), Q("RC"));
  Cierra(tabla);
  tabla = Abre_411();
  ASSERT_TRUE(tabla);
  EXPECT_EQ(tabla->mshGrid->TextMatrix(2, columnaTipo), Q("Reciclaje"));
  Cierra(tabla);
}

// Enter on the last box of the transport pop-up's address moves on to "Destino Final", the next
// column the user sees: the type's column past the address, which the grid gives no room, takes no
// key, and no unseen type box opens there to keep the keyboard. The quantity clicked then keeps the
// number stored, on screen, after Guardar and when the pop-up is opened again.
TEST_F(EleccionesEnEmergentes, ElDomicilioDelTransportePasaAlDestinoSinAbrirElTipoOculto) {
  using namespace sec4::estatal;
  Guarda_Residuo_411();
  Ejecuta(Q("INSERT INTO DESTRESOLUR (desrs_clve_sis, desrs_clve_gmrs, desrs_clve_trars, desrs_tipoDestino) "
            "VALUES (?, 1, 1, 'AC')"),
          {Clave()});
  Ejecuta(Q("INSERT INTO TRANRESOLUR (trars_clve_sis, trars_clve_gmrs, trars_clve, trars_frec, trars_cant, "
            "trars_unid) VALUES (?, 1, 1, 'D', 7, '3')"),
          {Clave()});
  const auto abre_transporte = [this] {
    frmResSolid5* tabla = Abre_411();
    if (!tabla) return QPointer<frmSec4_1BEsta5>();
    real::Clic_Celda(*tabla->mshGrid, 2, Columna_Transporte(1));
    real::Tecla(Qt::Key_Return);
    Hasta([] { return Busca<frmSec4_1BEsta5>("frmSec4_1BEsta5") != nullptr; });
    return QPointer<frmSec4_1BEsta5>(Busca<frmSec4_1BEsta5>("frmSec4_1BEsta5"));
  };
  QPointer<frmSec4_1BEsta5> transporte = abre_transporte();
  ASSERT_TRUE(transporte);
  ui::FlexGrid& g = *transporte->mshGrid;
  ASSERT_EQ(g.TextMatrix(4, kTrCantidad), Q("7"));
  // Enter on the address's last box (its municipality) closes the address.
  const QList<QWidget*> abiertas = Emergentes_Visibles();
  real::Clic_Celda(g, 4, kTrDireccion);
  real::Tecla(Qt::Key_Return);
  QPointer<emergentes::EditorEmergente> domicilio;
  ASSERT_TRUE(Hasta([&] {
    for (QWidget* w : Emergentes_Visibles())
      if (!abiertas.contains(w)) domicilio = qobject_cast<emergentes::EditorEmergente*>(w);
    return domicilio != nullptr;
  })) << "no se abrió la dirección";
  ui::ComboBox* municipio = nullptr;
  for (auto* c : domicilio->findChildren<ui::ComboBox*>(Q("cboEmpresa")))
    if (c->Index() == 1) municipio = c;
  ASSERT_TRUE(municipio && real::A_La_Vista(municipio));
  real::Clic(municipio);
  if (municipio->view() && municipio->view()->isVisible()) {
    real::Tecla(Qt::Key_Escape);
    ASSERT_TRUE(Hasta([&] { return !municipio->view()->isVisible(); }));
  }
  ASSERT_TRUE(municipio->hasFocus());
  real::Tecla(Qt::Key_Return);
  ASSERT_TRUE(Hasta([&] { return (!domicilio || !domicilio->isVisible()) && g.Col() == kTrDestino; }))
      << g.Col();
  real::Tecla(Qt::Key_M);
  EXPECT_FALSE(transporte->cboTipoDestino->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), &g);
  Foto(Q("transporte_domicilio_enter_destino"));
  real::Clic_Celda(g, 4, kTrCantidad);
  EXPECT_EQ(g.TextMatrix(4, kTrCantidad), Q("7"));
  real::Clic(transporte->Herramientas->imgComando[0]);
  Sincroniza();
  EXPECT_EQ(Valor(Q("SELECT trars_cant FROM TRANRESOLUR WHERE trars_clve_sis = ?")).toDouble(), 7.0)
      << servicio->Mensajes().join(u'|').toStdString();
  Cierra(ui::Forms::Busca(Q("frmResSolid5")));
  transporte = abre_transporte();
  ASSERT_TRUE(transporte);
  EXPECT_EQ(transporte->mshGrid->TextMatrix(4, kTrCantidad), Q("7"));
  Cierra(ui::Forms::Busca(Q("frmResSolid5")));
}

// The unit box of a transfer pop-up's quantities grid (the solid-waste records' transports and
// origins, 4.1.2's transports, 4.2.1's transfers window), focused by a click on its list: Esc
// closes it, the pop-up's grid takes the focus back, and the unit cell and the opener's cell keep
// what they held.
// The transfer pop-ups with a unit box, each opened with a double click on its opener's unit cell.
struct UnidadDeTransferencia {
  const char* abridor;
  int columna;  // of the opener's grid
  const char* emergente;
  const char* grid;
  const char* unidad;
};
constexpr UnidadDeTransferencia kUnidadesDeTransferencias[] = {
    {"frmSec4_1BEsta", 3, "frmSec4_1EstaPop2", "mshTra", "cboUnid"},
    {"frmSec4_1BEsta2", 3, "frmSec4_1EstaPop2", "mshTra2", "cboUnid2"},
    {"frmSec4_1BEsta6", 3, "frmSec4_1EstaPop2", "mshTra2", "cboUnid2"},
    {"frmSec4_1B", 3, "frmSec4_1Pop2", "mshTra", "cboUnid"},
};

TEST_F(EleccionesEnEmergentes, EscapeEnLaUnidadDeLasEmergentesDeTransferencias) {
  for (const UnidadDeTransferencia& caso : kUnidadesDeTransferencias) {
    SCOPED_TRACE(QStringLiteral("%1 columna %2, %3 %4")
                     .arg(Q(caso.abridor))
                     .arg(caso.columna)
                     .arg(Q(caso.emergente), Q(caso.unidad))
                     .toStdString());
    const CasoEmergente c = Abre_Emergente(caso.abridor, caso.columna, caso.emergente, true);
    ASSERT_TRUE(c.editor);
    const QPointer<emergentes::EditorEmergente>& editor = c.editor;
    auto* cantidades = editor->findChild<ui::FlexGrid*>(Q(caso.grid));
    auto* unidad = editor->findChild<ui::ComboBox*>(Q(caso.unidad));
    ASSERT_TRUE(cantidades && unidad);
    ASSERT_TRUE(real::A_La_Vista(cantidades));
    const QString unidadAntes = cantidades->TextMatrix(1, 1);
    real::Clic_Celda(*cantidades, 1, 1);
    real::Tecla(Qt::Key_Return);
    ASSERT_TRUE(Hasta([&] { return real::A_La_Vista(unidad); })) << "no se abrió la unidad";
    // The user clicks the box, which drops its list, and folds the list with a first Esc.
    real::Clic(unidad);
    ASSERT_TRUE(Hasta([&] { return unidad->view() && unidad->view()->isVisible(); }));
    real::Tecla(Qt::Key_Escape);
    ASSERT_TRUE(Hasta([&] { return !unidad->view()->isVisible(); }));
    ASSERT_TRUE(unidad->hasFocus());
    real::Tecla(Qt::Key_Escape);
    EXPECT_TRUE(Hasta([&] { return !unidad->isVisible(); })) << "Esc dejó abierta la unidad";
    EXPECT_TRUE(editor && editor->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), cantidades);
    EXPECT_EQ(cantidades->TextMatrix(1, 1), unidadAntes);
    // What the cell shows: the list's texts are written back without the blank a load leaves.
    EXPECT_EQ(c.grid->TextMatrix(c.fila, caso.columna).trimmed(), c.celda.trimmed());
    Cierra_Caso(c);
  }
}

// The same unit boxes opened on a stored row and left as they opened (Esc, or Enter on the unit
// they show) are no edit: the opener's cell keeps its text to the last blank, and closing the
// opener asks nothing. Another unit chosen is an edit: the opener asks, and Sí stores it. 4.2.1's
// transfer holds two years, whose cell a rewrite by the pop-up spelled with other blanks.
TEST_F(EleccionesEnEmergentes, LaUnidadAbiertaYDejadaNoEsUnaEdicion) {
  const QString pregunta = Q("Guarda y continua");
  const auto preguntas = [&] { return int(servicio->Mensajes().filter(pregunta).size()); };
  // 4.2.1's transfer of the filled report with a second year in another unit.
  const auto dos_anios = [&] {
    Ejecuta(Q("INSERT INTO ANIOGEN (agen_cant, agen_unid, agen_clve, agen_clve_sis, agen_clve_gmrp, agen_clve_trrp, "
              "agen_anio) SELECT 30, CASE agen_unid WHEN '3' THEN '2' ELSE '3' END, 0, agen_clve_sis, agen_clve_gmrp, "
              "agen_clve_trrp, agen_anio - 1 FROM ANIOGEN WHERE agen_clve_sis = ?"),
            {Clave()});
  };
  bool dosAnios = false;
  for (const UnidadDeTransferencia& caso : kUnidadesDeTransferencias) {
    for (const int salida : {int(Qt::Key_Escape), int(Qt::Key_Return), 0}) {
      SCOPED_TRACE(QStringLiteral("%1, %2 %3, %4")
                       .arg(Q(caso.abridor), Q(caso.emergente), Q(caso.unidad),
                            salida == Qt::Key_Escape   ? Q("Esc")
                            : salida == Qt::Key_Return ? Q("Enter en la unidad que muestra")
                                                       : Q("otra unidad elegida"))
                       .toStdString());
      if (QLatin1String(caso.abridor) == QLatin1String("frmSec4_1B")) {
        Llena_Reporte_Lleno();
        if (!dosAnios) dos_anios();
        dosAnios = true;
      }
      const CasoEmergente c = Abre_Emergente(caso.abridor, caso.columna, caso.emergente, true);
      ASSERT_TRUE(c.editor);
      auto* cantidades = c.editor->findChild<ui::FlexGrid*>(Q(caso.grid));
      auto* unidad = c.editor->findChild<ui::ComboBox*>(Q(caso.unidad));
      ASSERT_TRUE(cantidades && unidad);
      const QString unidadAntes = cantidades->TextMatrix(1, 1);
      ASSERT_FALSE(unidadAntes.isEmpty());
      real::Clic_Celda(*cantidades, 1, 1);
      real::Tecla(Qt::Key_Return);
      ASSERT_TRUE(Hasta([&] { return real::A_La_Vista(unidad); })) << "no se abrió la unidad";
      const int otra = unidad->currentIndex() == 0 ? 1 : 0;
      const QString otraUnidad = unidad->itemText(otra).section(u' ', 0, 0);
      if (salida != 0) {
        real::Tecla(salida);
      } else {
        Elige_En_Combo(*unidad, otra);
        real::Tecla(Qt::Key_Return);
      }
      EXPECT_TRUE(Hasta([&] { return !unidad->isVisible(); }));
      if (salida != 0) {
        EXPECT_EQ(cantidades->TextMatrix(1, 1), unidadAntes);
        EXPECT_EQ(c.grid->TextMatrix(c.fila, caso.columna), c.celda);
      } else {
        EXPECT_EQ(cantidades->TextMatrix(1, 1), otraUnidad);
        EXPECT_NE(c.grid->TextMatrix(c.fila, caso.columna), c.celda);
      }
      // The user leaves the pop-up for its opener and closes the opener.
      Cierra_Emergentes_Nuevas(c.abridor, c.abiertas);
      const int antes = preguntas();
      if (salida == 0) servicio->Responde(ui::vbYes);
      ASSERT_TRUE(c.abridor && Cierra_Como_Usuario(*c.abridor));
      EXPECT_TRUE(Hasta([&] { return !c.abridor || !c.abridor->Visible(); })) << "el abridor sigue abierto";
      EXPECT_EQ(preguntas() - antes, salida == 0 ? 1 : 0) << servicio->Mensajes().join(u'|').toStdString();
      if (salida == 0 && QLatin1String(caso.abridor) == QLatin1String("frmSec4_1B")) {
        EXPECT_EQ(Valor(Q("SELECT c.ctun_abre FROM ANIOGEN a JOIN CATUNID c ON c.ctun_clve = a.agen_unid WHERE "
                          "a.agen_clve_sis = ? ORDER BY a.agen_anio"))
                      .toString(),
                  otraUnidad);
      }
      Cierra_Caso(c);
    }
  }
}

}  // namespace
}  // namespace zqv::pruebas
