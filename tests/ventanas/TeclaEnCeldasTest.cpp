// Every grid cell of every registered window whose editor a key opens, typed on with the X
// server's keys: the key is the editor's first. A text box holds it; a list takes it as its
// type-ahead, so the entry it begins is the one the list shows current (and the one Enter then
// stores). Dropped, "k" typed on a unit cell opened the list on the unit the cell held, and Enter
// kept it; "7" typed on a name opened its box on the old name. The cells are found by walking the
// form registry: Enter on each cell shows which editor it opens and what a list holds, then a key
// is typed on the cell: the first letter of an entry other than the one shown, or a digit.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QPair>
#include <QPointer>
#include <QSet>
#include <QTreeView>
#include <cstdio>
#include <functional>
#include <vector>

#include "core/FiltrosTeclado.h"
#include "core/Globales.h"
#include "core/ui/RegistroFormas.h"
#include "platform/db/Recordset.h"
#include "platform/ui/FlexGrid.h"
#include "sections/sec4/tabla43/TratamientosSuelo.h"
#include "tests/support/Herramientas.h"
#include "tests/ventanas/EntradaReal.h"
#include "tests/ventanas/ProgramaEnVentanas.h"

namespace zqv::pruebas {
namespace {

// The list the keyboard is in after the cell opened it: an item view (a list box, a list view, a
// grid of choices is no list here) or a drop-down box; the box a drop-down's list belongs to.
struct Lista {
  QPointer<QAbstractItemView> vista;
  QPointer<QComboBox> combo;
  explicit operator bool() const { return vista || combo; }
  QWidget* Control() const { return combo ? static_cast<QWidget*>(combo.data()) : vista.data(); }
  int Entradas() const { return combo ? combo->count() : vista->model()->rowCount(vista->rootIndex()); }
  QString Texto(int i) const {
    if (combo) return combo->itemText(i);
    const int columna = qobject_cast<QListView*>(vista.data()) ? qobject_cast<QListView*>(vista.data())->modelColumn() : 0;
    return vista->model()->index(i, columna, vista->rootIndex()).data(Qt::DisplayRole).toString();
  }
  int Actual() const {
    if (combo) return combo->view() && combo->view()->isVisible() ? combo->view()->currentIndex().row()
                                                                   : combo->currentIndex();
    return vista->currentIndex().row();
  }
};

Lista Lista_Con_Foco() {
  for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget()) {
    if (auto* combo = qobject_cast<QComboBox*>(w)) return {{}, combo};
    if (auto* v = qobject_cast<QAbstractItemView*>(w); v && (qobject_cast<QListView*>(v) || qobject_cast<QTreeView*>(v)))
      return {v, {}};
    if (w->isWindow()) break;
  }
  return {};
}

// The one-line text box the keyboard is in, but a combo's own.
QLineEdit* Editor_Con_Foco() {
  auto* caja = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  if (!caja || !caja->isVisible() || caja->isReadOnly() || qobject_cast<QComboBox*>(caja->parentWidget())) return nullptr;
  return caja;
}

// The key to type: the first character of an entry, one that opens a cell's editor, and that
// neither the entry shown current nor (when one is) the list's first entry begins with, so that a
// dropped key, which leaves either of them current, is seen. -1 when the list has none.
int Tecla_De_Entrada(const Lista& lista, QChar& tecla) {
  const int actual = lista.Actual();
  const auto primera = [&](int i) {
    const QString t = i < 0 ? QString() : lista.Texto(i).trimmed();
    return t.isEmpty() ? QChar() : t.at(0).toUpper();
  };
  for (int i = actual < 0 ? 0 : 1; i < lista.Entradas(); ++i) {
    const QChar c = primera(i);
    if (!c.isLetterOrNumber() || c.unicode() > 127 || c == primera(actual) || (actual >= 0 && c == primera(0)))
      continue;
    if (!core::Abre_Editor_Celda(c.unicode())) continue;
    tecla = c;
    return i;
  }
  return -1;
}

class TeclaEnCeldas : public ProgramaEnVentanas {
 protected:
  int revisadas = 0;

  void Restablece(QPointer<ui::Forma> forma, ui::FlexGrid& grid, int fila, int col, const QString& texto,
                  const QList<QWidget*>& emergentes) {
    if (!forma || !forma->Cargada()) return;
    if (QApplication::activePopupWidget()) real::Tecla(Qt::Key_Escape);
    QWidget* foco = QApplication::focusWidget();
    if (foco && foco != &grid && (forma->isAncestorOf(foco) || !emergentes.contains(foco->window())))
      real::Tecla(Qt::Key_Escape);
    Cierra_Emergentes_Nuevas(forma, emergentes);
    Sincroniza();
    if (forma && forma->Cargada() && fila < grid.Rows()) grid.SetTextMatrix(fila, col, texto);
  }

  // What Enter on the cell opens, and the key typed on it then: empty when the editor the key
  // opened took it, or when the cell opens no list or text box.
  QString Revisa_Celda(QPointer<ui::Forma> forma, ui::FlexGrid& grid, int fila, int col) {
    const QString texto = grid.TextMatrix(fila, col);
    const QList<QWidget*> emergentes = Emergentes_Visibles(forma);
    real::Clic_Celda(grid, fila, col);
    if (!forma || !forma->Cargada() || !grid.hasFocus() || grid.Row() != fila || grid.Col() != col) return {};
    real::Tecla(Qt::Key_Return);
    if (!forma || !forma->Cargada()) return {};
    const Lista lista = Lista_Con_Foco();
    QPointer<QLineEdit> caja = lista ? nullptr : Editor_Con_Foco();
    if (!lista && !caja) {
      // Enter opened nothing: neither may a typing key, where a double click opens an editor.
      Restablece(forma, grid, fila, col, texto, emergentes);
      if (!forma || !forma->Cargada()) return {};
      real::Doble_Clic_Celda(grid, fila, col);
      if (!forma || !forma->Cargada()) return {};
      const Lista doble = Lista_Con_Foco();
      QWidget* editor = doble ? doble.Control() : Editor_Con_Foco();
      const QString nombre = editor ? editor->objectName() : QString();
      Restablece(forma, grid, fila, col, texto, emergentes);
      if (editor)
        return QStringLiteral("un doble clic abre %1, Enter y las teclas nada: lo tecleado se pierde").arg(nombre);
      return {};
    }
    // A digit the cell does not show, so that the box shows whether it took it.
    QChar tecla = texto.contains(u'7') ? u'4' : u'7';
    const int entrada = lista ? Tecla_De_Entrada(lista, tecla) : -1;
    const QString esperada = entrada >= 0 ? lista.Texto(entrada) : QString();
    Restablece(forma, grid, fila, col, texto, emergentes);
    if ((entrada < 0 && !caja) || !forma || !forma->Cargada()) return {};

    real::Clic_Celda(grid, fila, col);
    if (!forma || !forma->Cargada() || grid.Row() != fila || grid.Col() != col) return {};
    const qsizetype mensajes = servicio->Mensajes().size();
    real::Escribe(QString(tecla).toLower());
    QString falla;
    if (forma && forma->Cargada() && servicio->Mensajes().size() == mensajes) {
      const Lista abierta = lista ? Lista_Con_Foco() : Lista{};
      QLineEdit* tecleada = caja ? Editor_Con_Foco() : nullptr;
      // A cell whose keys open nothing (only Enter or a double click open its editor) drops no key.
      QString mostrado;
      if (abierta && abierta.Control() == lista.Control()) {
        const int actual = abierta.Actual();
        // A box that takes typing shows the key in its text, as the list's search.
        mostrado = abierta.combo && abierta.combo->lineEdit() ? abierta.combo->lineEdit()->text()
                   : actual >= 0                              ? abierta.Texto(actual).trimmed()
                                                              : QString();
        if (!mostrado.startsWith(tecla, Qt::CaseInsensitive))
          falla = QStringLiteral("«%1» tecleada: la lista muestra «%2» en vez de una entrada como «%3»")
                      .arg(tecla, mostrado, esperada.trimmed());
      } else if (tecleada && tecleada == caja) {
        mostrado = tecleada->text();
        if (!mostrado.endsWith(tecla) || mostrado == texto.trimmed())
          falla = QStringLiteral("«%1» tecleada: el editor muestra «%2» (la celda tenía «%3»)").arg(tecla, mostrado, texto);
      }
      if (abierta || tecleada) {
        ++revisadas;
        std::printf("  %s columna %d: «%s» → «%s»\n", qPrintable(grid.objectName()), col, qPrintable(QString(tecla)),
                    qPrintable(mostrado));
      }
    }
    Restablece(forma, grid, fila, col, texto, emergentes);
    return falla;
  }

  // Every column of the first data row of each grid `forma` shows, and again after each choice of
  // its options (a window whose grid takes keys only once a kind is chosen).
  void Recorre(QPointer<ui::Forma> forma) {
    const auto recorre = [&] {
      for (ui::FlexGrid* g : forma->findChildren<ui::FlexGrid*>()) {
        QPointer<ui::FlexGrid> grid(g);
        if (!grid->isVisible() || grid->Rows() <= grid->FixedRows()) continue;
        const int fila = grid->FixedRows();
        for (int c = grid->FixedCols(); grid && forma && forma->Cargada() && c < grid->Cols(); ++c) {
          if (grid->ColWidth(c) <= 0 || !grid->isVisible() || No_Recorridas().contains({forma->Name(), c})) continue;
          const QString falla = Revisa_Celda(forma, *grid, fila, c);
          EXPECT_EQ(falla.toStdString(), "") << forma->Name().toStdString() << ' ' << grid->objectName().toStdString()
                                             << " columna " << c;
        }
      }
    };
    Con_Cada_Opcion(forma, recorre);
    RecordProperty("editores", revisadas);
    std::printf("%s: %d editores abiertos con una tecla\n", qPrintable(forma ? forma->Name() : QString()), revisadas);
  }

  // Cells whose editor takes no typing at all, by design: what a key there does is not the walk's.
  static const QSet<QPair<QString, int>>& No_Recorridas() {
    static const QSet<QPair<QString, int>> celdas = {
        // The equipment of the point chosen, shown under the cell to be read: its box refuses
        // every key but Backspace.
        {QStringLiteral("frmSec2_2"), 3},
    };
    return celdas;
  }
};

class TeclaEnCadaVentana : public TeclaEnCeldas, public ::testing::WithParamInterface<QString> {};

TEST_P(TeclaEnCadaVentana, LaTeclaQueAbreElEditorEsLaPrimera) {
  if (const QString falta = real::Falta(); !falta.isEmpty()) ZQV_FALTA_HERRAMIENTA(falta.toStdString().c_str());
  QPointer<ui::Forma> forma = Abre_Del_Registro(GetParam());
  if (!forma) return;
  Recorre(forma);
  Cierra(forma);
}

INSTANTIATE_TEST_SUITE_P(Registro, TeclaEnCadaVentana, ::testing::ValuesIn(ProgramaEnVentanas::Formas_Del_Programa()),
                         [](const ::testing::TestParamInfo<QString>& info) { return info.param.toStdString(); });


// A step of the way to a pop-up: on window `ventana`'s grid, a click on the cell and Enter (or a
// double click), then a click on the button the cell laid over it, when one is named. Row -1 is the
// first data row, column -1 the last column shown.
struct Paso {
  const char* ventana;
  int fila;
  int columna;
  bool doble = false;
  const char* boton = nullptr;
};

// A window that another window opens, reached as the user reaches it from a stored row of its
// opener, with a stored row of its own.
struct CasoEmergente {
  const char* nombre;
  std::vector<const char*> guardado;  // the report's key bound to each "?"
  std::vector<Paso> pasos;
};

void PrintTo(const CasoEmergente& c, std::ostream* os) { *os << c.nombre; }

class TeclaEnEmergentes : public TeclaEnCeldas, public ::testing::WithParamInterface<CasoEmergente> {
 protected:
  static ui::Forma* Visible(const char* nombre) {
    ui::Forma* f = ui::Forms::Busca(QString::fromUtf8(nombre));
    return f && f->Cargada() && f->Visible() ? f : nullptr;
  }
  ui::Forma* Abre_Por_Pasos(const CasoEmergente& c) {
    Cierra(ui::Forms::Busca(QStringLiteral("frm_reg1")));
    Abre(QString::fromUtf8(c.pasos.front().ventana));
    for (const Paso& p : c.pasos) {
      ui::Forma* ventana = Visible(p.ventana);
      if (!ventana) return nullptr;
      auto* g = ventana->findChild<ui::FlexGrid*>(QStringLiteral("mshGrid"));
      if (!g) return nullptr;
      int columna = p.columna;
      for (int k = g->Cols() - 1; columna < 0 && k >= 0; --k)
        if (g->ColWidth(k) > 0) columna = k;
      const int fila = p.fila < 0 ? g->FixedRows() : p.fila;
      if (p.doble) {
        real::Doble_Clic_Celda(*g, fila, columna);
      } else {
        real::Clic_Celda(*g, fila, columna);
        real::Tecla(Qt::Key_Return);
      }
      if (p.boton)
        if (auto* b = ventana->findChild<QWidget*>(QString::fromUtf8(p.boton)); b && b->isVisible()) real::Clic(b);
      Deja_Vigilar();
    }
    return Visible(c.nombre);
  }
};

TEST_P(TeclaEnEmergentes, LaTeclaQueAbreElEditorEsLaPrimera) {
  if (const QString falta = real::Falta(); !falta.isEmpty()) ZQV_FALTA_HERRAMIENTA(falta.toStdString().c_str());
  const CasoEmergente& c = GetParam();
  for (const char* sql : c.guardado) Ejecuta(QString::fromUtf8(sql), {core::G().gsReporte[0]});
  QPointer<ui::Forma> emergente = Abre_Por_Pasos(c);
  ASSERT_TRUE(emergente) << c.nombre << " no se abrió";
  Recorre(emergente);
  EXPECT_GT(revisadas, 0);
  for (auto it = c.pasos.rbegin(); it != c.pasos.rend(); ++it) Cierra(Visible(it->ventana));
  Cierra(emergente);
}

const char* const kSqlResiduo411 =
    "INSERT INTO GEMARESOLUR (gmrs_clve_sis, gmrs_clve, gmrs_area, gmrs_tire, gmrs_resi, gmrs_cant, "
    "gmrs_unid, "
    "gmrs_alma, gmrs_tmax) VALUES (?, 1, 'PR', 'RSU', 'RES-01', 2.5, '3', 'CT', 30)";
const char* const kSqlTransporte411 =
    "INSERT INTO TRANRESOLUR (trars_clve_sis, trars_clve_gmrs, trars_clve, trars_frec, trars_cant, "
    "trars_unid, "
    "trars_nom, trars_naut, trars_calle) VALUES (?, 1, 1, 'D', 7, 'ton', 'Fletes', 'T-7', 'Norte')";
const char* const kSqlDestino411 =
    "INSERT INTO DESTRESOLUR (desrs_clve_sis, desrs_clve_gmrs, desrs_clve_trars, desrs_tipoDestino, "
    "desrs_momadf, "
    "desrs_nom, desrs_naut, desrs_calle, desrs_cant, desrs_unid) VALUES (?, 1, 1, 'AC', 'REC', 'Recicla', "
    "'E-9', "
    "'Sur', 7, 'ton')";
const char* const kSqlResiduo412 =
    "INSERT INTO MANRESOLUR (manrs_clve_sis, manrs_moma, manrs_clve, manrs_nom, manrs_tire) VALUES (?, "
    "'ACO', 1, "
    "'Uno', 'RSU')";
const char* const kSqlEmpresa412 =
    "INSERT INTO EMPMANRESOLUR (emprs_clve_sis, emprs_moma, emprs_naut) VALUES (?, 'ACO', 'AU-7')";
const char* const kSqlTransporte412 =
    "INSERT INTO MANTDRESOLUR (mtrars_clve_sis, mtrars_clve_manrs, mtrars_clve, mtrars_moma, mtrars_nom, "
    "mtrars_naut, mtrars_frec, mtrars_cant, mtrars_unid) VALUES (?, 1, 1, 'ACO', 'Fletes', 'T-7', 'D', 7, "
    "'ton')";
const char* const kSqlDestino412 =
    "INSERT INTO MANDESTRESOLUR (mdesrs_clve_sis, mdesrs_moma, mdesrs_clve_manrs, mdesrs_clve_mtrars, "
    "mdesrs_clve, "
    "mdesrs_momadf, mdesrs_nom, mdesrs_naut) VALUES (?, 'ACO', 1, 1, 1, 'REC', 'Recicla', 'E-9')";

INSTANTIATE_TEST_SUITE_P(
    Emergentes, TeclaEnEmergentes,
    ::testing::Values(
        CasoEmergente{"frmSec4_1BEsta5",
                      {kSqlResiduo411, kSqlTransporte411, kSqlDestino411},
                      {{"frmResSolid5", 2, 11}}},
        CasoEmergente{"frmSec4_1BEsta52",
                      {kSqlResiduo411, kSqlTransporte411, kSqlDestino411},
                      {{"frmResSolid5", 2, 11}, {"frmSec4_1BEsta5", -1, 9, true}}},
        CasoEmergente{"frmSec4_1BEsta6",
                      {kSqlResiduo412, kSqlEmpresa412, kSqlTransporte412},
                      {{"frmResSolid6", 2, 10}}},
        CasoEmergente{"frmSec4_1BEsta62",
                      {kSqlResiduo412, kSqlEmpresa412, kSqlTransporte412, kSqlDestino412},
                      {{"frmResSolid6", 2, 10}, {"frmSec4_1BEsta6", -1, -1, true}}},
        CasoEmergente{
            "frmSec4_1BEsta",
            {"INSERT INTO GEMATRARUM (gema_clve_sis, gema_clve, gema_area, gema_tire, gema_clas, gema_cant, "
             "gema_unid) VALUES (?, 1, 'A1', 'RSU', 'RO', 2.5, '2')",
             "INSERT INTO TRARESISOL (trar_clve_sis, trar_clve_gema, trar_clve, trar_nomb, trar_cant, "
             "trar_unid) VALUES (?, 1, 1, 'T1', 7, '2')"},
            {{"frmResSolid1", 2, -1}}},
        CasoEmergente{
            "frmSec4_1BEsta2",
            {"INSERT INTO RERESO (rere_clve_sis, rere_clve, rere_tire, rere_clas, rere_cant, rere_unid) "
             "VALUES (?, 1, 'RSU', 'RO', 2.5, '2')",
             "INSERT INTO ESPRORE (espr_clve_sis, espr_clve_rere, espr_clve, espr_nomb, espr_cant, "
             "espr_unid) VALUES (?, 1, 1, 'Origen', 7, '2')"},
            {{"frmResSolid3", 2, -1}}},
        CasoEmergente{
            "frmSec4_1B",
            {"INSERT INTO GEMAREPE (gmrp_clve_sis, gmrp_clve, gmrp_nrg_nomb, gmrp_id_rp, gmrp_corr, "
             "gmrp_cagc, gmrp_cagu, gmrp_areas) VALUES (?, 1, 'Planta 1', 'A1', 'X', 1, '2', 'TI')",
             "INSERT INTO TRANREPE (trrp_clve_sis, trrp_clve_gmrp, trrp_clve, trrp_nom_tran, "
             "trrp_naut_tran, trrp_pais) VALUES (?, 1, 1, 'Fletes', 'T-7', 'MEXICO')"},
            {{"frmSec4_1A", 2, 20}}},
        CasoEmergente{
            "frmSec4_3P2",
            {"INSERT INTO CARALMAC (caal_clve_sis, caal_nalm, caal_tial, caal_cval, caal_cvav, caal_cvai) "
             "VALUES (?, 1, 'BJ', 'LA', 'VN', 'IN')"},
            {{"frmSec4_3", 2, 7, false, "cmdRP"}}}),
    [](const ::testing::TestParamInfo<CasoEmergente>& info) { return std::string(info.param.nombre); });

// A list opened from a cell by typing, on the shipped catalogues: the keys typed are the list's
// search from the first, the entry found is what the keys after them (a tick, Enter) act on, and
// that is stored after Guardar and shown when the window opens again. Dropped, the first key left
// the entry the cell held current: "t" kept kilograms, and the blank after "f" ticked nothing.
struct CasoLista {
  const char* nombre;
  const char* ventana;
  std::function<void()> guarda;  // the stored row
  int fila;
  int columna;
  const char* teclas;
  std::vector<Qt::Key> despues;
  const char* celda;     // what the cell shows after the keys, and after reopening
  const char* consulta;  // the stored value, the report's key bound to its "?"
  const char* guardado;
};

void PrintTo(const CasoLista& c, std::ostream* os) { *os << c.nombre; }

class TeclaEnListas : public TeclaEnCeldas, public ::testing::WithParamInterface<CasoLista> {};

TEST_P(TeclaEnListas, LaEntradaQueBuscanLasTeclasSeGuarda) {
  if (const QString falta = real::Falta(); !falta.isEmpty()) ZQV_FALTA_HERRAMIENTA(falta.toStdString().c_str());
  const CasoLista& c = GetParam();
  // The keys come as fast as a busy machine delivers them: the list's search must not take the
  // second for a new one. The interval is the desktop's again however the case ends.
  struct Intervalo {
    int antes = QApplication::keyboardInputInterval();
    Intervalo() { QApplication::setKeyboardInputInterval(60000); }
    ~Intervalo() { QApplication::setKeyboardInputInterval(antes); }
  } intervalo;
  c.guarda();
  Cierra(ui::Forms::Busca(QStringLiteral("frm_reg1")));
  const QString ventana = QString::fromUtf8(c.ventana);
  QPointer<ui::Forma> forma = Abre(ventana);
  ASSERT_TRUE(forma && forma->Visible());
  auto* grid = forma->findChild<ui::FlexGrid*>(QStringLiteral("mshGrid"));
  ASSERT_TRUE(grid && grid->Rows() > c.fila);
  servicio->OlvidaMensajes();
  real::Clic_Celda(*grid, c.fila, c.columna);
  real::Escribe(QString::fromUtf8(c.teclas));
  for (Qt::Key k : c.despues) real::Tecla(k);
  Deja_Vigilar();
  EXPECT_EQ(grid->TextMatrix(c.fila, c.columna), QString::fromUtf8(c.celda));
  auto* guardar = forma->findChild<QAbstractButton*>(QStringLiteral("cmdGuardar"));
  ASSERT_TRUE(guardar);
  real::Clic(guardar);
  Deja_Vigilar();
  auto rs = core::G().gdbBase.OpenRecordset(QString::fromUtf8(c.consulta), {core::G().gsReporte[0]}, db::dbOpenSnapshot);
  EXPECT_EQ(rs.Eof() ? QString() : rs.Fields(0).Value().toString(), QString::fromUtf8(c.guardado))
      << servicio->Mensajes().join(u'|').toStdString();
  rs.Close();
  Cierra(forma);
  forma = Abre(ventana);
  ASSERT_TRUE(forma);
  grid = forma->findChild<ui::FlexGrid*>(QStringLiteral("mshGrid"));
  ASSERT_TRUE(grid);
  EXPECT_EQ(grid->TextMatrix(c.fila, c.columna), QString::fromUtf8(c.celda));
  Cierra(forma);
}

INSTANTIATE_TEST_SUITE_P(
    Listas, TeclaEnListas,
    ::testing::Values(
        // Table 1.4's unit, the list dropped under the cell: "t" on kilograms is tonnes.
        CasoLista{"frmsec1_4",
                  "frmsec1_4",
                  [] {
                    core::G().gdbBase.Execute(
                        QStringLiteral("INSERT INTO CONENER (coen_clve_sis, coen_clve, coen_arco, coen_tsum, "
                                       "coen_cant, coen_unid) VALUES (?, 1, 'PP', 'GN', 100, '2')"),
                        {core::G().gsReporte[0]}, db::dbFailOnError);
                  },
                  1,
                  3,
                  "t",
                  {Qt::Key_Return},
                  "ton",
                  "SELECT coen_unid FROM CONENER WHERE coen_clve_sis = ?",
                  "3"},
        // Table 4.5's physical-chemical treatments, a list with ticks: "f" on the empty cell of a
        // row finds F1, which the blank then ticks; the biological B1 stays as stored.
        CasoLista{"frmTabla4_5",
                  "frmTabla4_5",
                  [] {
                    sec4::suelos::Celdas c;
                    c[2] = QStringLiteral("[NRG: G-1][RUPA: R-9]");
                    c[3] = QStringLiteral("[Estado: AGUASCALIENTES][Modalidad: En el sitio]");
                    c[4] = QStringLiteral("R1: arcilla");
                    c[5] = QStringLiteral("B1");
                    c[13] = QStringLiteral("12.5");
                    c[14] = QStringLiteral("kg");
                    sec4::suelos::Guarda_Tratamientos(core::G().gdbBase, core::G().gsReporte[0], {c});
                  },
                  3,
                  8,
                  "f",
                  {Qt::Key_Space, Qt::Key_Return},
                  "F1",
                  "SELECT trat_fqb || '/' || trat_b FROM TRATSUELO WHERE trat_clve_sis = ?",
                  "F1/B1"}),
    [](const ::testing::TestParamInfo<CasoLista>& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace zqv::pruebas
