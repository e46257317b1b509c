// The windows other windows open, with the user's mouse and keyboard through the X server: a
// quantity typed over a stored row of a pop-up grid (the transport and destination of a 4.1.1
// movement, the transport of a 4.1.2 waste, the transfers of a 4.2.1 waste) and left with its
// editor open is asked about on every way out: the pop-up's own Cerrar, its close box, its opener's
// close box and the program's "Salida". Cancelar keeps every window open with what was typed, No
// closes without storing it, Sí stores it; what the database holds is what the pop-up shows when it
// is opened again.
#include <QApplication>
#include <QMdiSubWindow>
#include <QPointer>
#include <utility>

#include "catalogue/frmReloj.h"
#include "core/Globales.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MarcoMDI.h"
#include "platform/ui/TextBox.h"
#include "registration/frm_reg2.h"
#include "registration/frm_telMail.h"
#include "sections/sec1/LienzoDiagrama.h"
#include "sections/sec1/diagrama/AlmacenDiagrama.h"
#include "sections/sec1/diagrama/Diagrama.h"
#include "sections/sec1/diagrama/ModeloDiagrama.h"
#include "sections/sec1/frmSec1_1.h"
#include "sections/sec2/equipos/frmSec1_1Pop2_11.h"
#include "sections/sec4/TransferenciasResiduo.h"
#include "sections/sec4/estatal/HerramientasEstatal.h"
#include "sections/sec4/estatal/MovimientosResiduo.h"
#include "sections/sec4/estatal/frmSec4_1BEsta5.h"
#include "sections/sec4/estatal/frmSec4_1BEsta52.h"
#include "sections/sec4/estatal/manejo/ManejoResiduos.h"
#include "sections/sec4/estatal/manejo/frmSec4_1BEsta6.h"
#include "sections/sec4/frmSec4_1A.h"
#include "sections/sec4/frmSec4_1B.h"
#include "tests/support/Herramientas.h"
#include "tests/support/TextoUtf8.h"
#include "tests/ventanas/EntradaReal.h"
#include "tests/ventanas/PortapapelesX.h"
#include "tests/ventanas/ProgramaEnVentanas.h"

namespace zqv::pruebas {

namespace {

class PreguntaEnEmergentes : public ProgramaEnVentanas {
 protected:
  void SetUp() override {
    ProgramaEnVentanas::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    if (const QString falta = real::Falta(); !falta.isEmpty()) ZQV_FALTA_HERRAMIENTA(falta.toStdString().c_str());
    Cierra(ui::Forms::Busca(Q("frm_reg1")));
  }

  // The first field `sql` finds for the report, read through a connection of its own: the
  // database file still answers once the program's exit has closed the program's connection.
  QString Guardado(const QString& sql) const {
    db::Workspace espacio;
    db::Database base = espacio.OpenDatabase(carpeta->Ruta_Base());
    db::Recordset rs = base.OpenRecordset(sql, {kClave}, db::dbOpenSnapshot);
    const QString valor = rs.Eof() ? Q("<ninguno>") : rs.Fields(0).Value().toString();
    rs.Close();
    base.Close();
    return valor;
  }

  int Preguntas() const { return int(servicio->Mensajes().filter(kPregunta).size()); }

  // The program's exit as a user asks for it: "Salida" on the clock window.
  void Salida() {
    auto* reloj = qobject_cast<catalogo::frmReloj*>(ui::Forms::Busca(Q("frmReloj")));
    ASSERT_TRUE(reloj);
    real::Clic(reloj->imgComando(1));
  }

  // A form found loaded by name once the input that opens it has been handled.
  static ui::Forma* Abierta(const char* nombre) {
    ui::Forma* f = nullptr;
    Hasta([&] { return (f = ui::Forms::Busca(Q(nombre))) && f->Visible(); });
    return f && f->Visible() ? f : nullptr;
  }
};

// ---- The pop-up grids ------------------------------------------------------------------------

struct Emergente;

class PreguntaEnRejillas : public PreguntaEnEmergentes {
 public:
  using ProgramaEnVentanas::Ejecuta;
  using ProgramaEnVentanas::Primer_Residuo;

 protected:
  // The opener and the pop-up opened from it; the window under the opener, when there is one.
  struct Abiertas {
    QPointer<ui::Forma> base, abridor, emergente;
  };
  Abiertas Abre_Emergente();
  // The pop-up opened as a user opens it, with `teclas` typed over its stored quantity and its
  // editor left open.
  Abiertas Teclea(const QString& teclas);
  QString Mostrado(ui::Forma& emergente) const;
  // Its close box clicked with the pointer come onto it from the window's top edge.
  bool Pide_Cierre_Desde_El_Borde(ui::Forma& f) {
    QMdiSubWindow* sub = f.SubVentana();
    const QRect cierre = sub ? Cuadro_De_Cierre(*sub) : QRect();
    if (!cierre.isValid()) return false;
    real::Mueve(sub, QPoint(cierre.center().x(), 1));
    real::Clic(sub, cierre.center());
    return true;
  }
  QString Cantidad() const;
  void Cierra_Todo(const Abiertas& a) {
    servicio->ContestaSiempre(kPregunta, ui::vbNo);
    // Closing one may take the others with it.
    for (const QPointer<ui::Forma>* f : {&a.emergente, &a.abridor, &a.base}) Cierra(*f);
  }

  const Emergente* caso = nullptr;
};

class PreguntaEnCadaRejilla : public PreguntaEnRejillas, public ::testing::WithParamInterface<const Emergente*> {
 protected:
  void SetUp() override {
    caso = GetParam();
    PreguntaEnRejillas::SetUp();
  }
};

// How each pop-up is stored, opened and read.
struct Emergente {
  const char* nombre;
  const char* abridor;
  // The rows it shows, stored with the quantity 1250.5 (a whole 1250 where the column keeps whole
  // numbers), and what opens it: the opener (or the window under it) by name, then a cell and a key.
  void (*guarda)(PreguntaEnRejillas&);
  const char* abre;
  int filaAbre, columnaAbre;
  // The quantity cell and what reads the quantity stored.
  int fila, columna;
  const char* consulta;
  // The pop-up's own "Cerrar".
  QWidget* (*cerrar)(ui::Forma&);
  // What the cell shows of a stored quantity.
  QString (*muestra)(const QString& cantidad);
  const char* guardado;
};

QString Tal_Cual(const QString& c) { return c; }
QString Pieza_Cantidad(const QString& c) { return Q("[Cant1:") + c + u']'; }

void Guarda_Movimiento(PreguntaEnRejillas& t) {
  t.Ejecuta(Q("INSERT INTO GEMARESOLUR (gmrs_clve_sis, gmrs_clve, gmrs_area, gmrs_tire, gmrs_resi, gmrs_cant, "
              "gmrs_unid, gmrs_alma, gmrs_tmax) VALUES (?, 1, 'PR', 'RSU', 'RES-01', 2.5, '3', 'CT', 30)"),
            {ProgramaEnVentanas::kClave});
  t.Ejecuta(Q("INSERT INTO TRANRESOLUR (trars_clve_sis, trars_clve_gmrs, trars_clve, trars_frec, trars_cant) "
              "VALUES (?, 1, 1, 'D', 1250.5)"),
            {ProgramaEnVentanas::kClave});
  t.Ejecuta(Q("INSERT INTO DESTRESOLUR (desrs_clve_sis, desrs_clve_gmrs, desrs_clve_trars, desrs_tipoDestino, "
              "desrs_momadf, desrs_cant) VALUES (?, 1, 1, 'AC', 'RC', 1250)"),
            {ProgramaEnVentanas::kClave});
}

void Guarda_Manejado(PreguntaEnRejillas& t) {
  const QString r = ProgramaEnVentanas::kClave;
  t.Ejecuta(Q("INSERT INTO MANRESOLUR (manrs_clve_sis, manrs_moma, manrs_clve, manrs_nom, manrs_tire) "
              "VALUES (?, 'ACO', 1, 'Uno', 'RSU')"),
            {r});
  t.Ejecuta(Q("INSERT INTO EMPMANRESOLUR (emprs_clve_sis, emprs_moma, emprs_naut) VALUES (?, 'ACO', 'AU-7')"), {r});
  sec4::manejo::CeldasTransporte c;
  c[1] = Q("1");
  c[2] = Q("[Cant1: 1250.5] ");
  c[3] = Q("[Unid1:kg] ");
  c[4] = Q("[Nombre: Fletes]");
  c[5] = Q("[Autorización: T-7]");
  c[6] = Q("[Calle: Norte 5]");
  c[7] = Q("D");
  sec4::manejo::Guarda_Transportes(core::G().gdbBase, {r, Q("ACO")}, 1, {c});
}

void Guarda_Transferencia(PreguntaEnRejillas& t) {
  const QString r = ProgramaEnVentanas::kClave;
  t.Ejecuta(Q("INSERT INTO GEMAREPE (gmrp_clve_sis, gmrp_clve, gmrp_id_rp, gmrp_corr, gmrp_cagc, gmrp_cagu, "
              "gmrp_areas) VALUES (?, 1, ?, 'X', 1, '2', 'TI')"),
            {r, t.Primer_Residuo()});
  sec4::Transferencia tr;
  tr.numero = 1;
  tr.celdas[2] = Q("[Cant1:1250.5]");
  tr.celdas[3] = Q("[Unid1:kg] ");
  tr.celdas[4] = Q("[Año1:2024]");
  tr.celdas[5] = Q("[Nombre: Fletes][Número: T-7]");
  tr.celdas[8] = Q("[Nombre: Recicla] [Número: E-9] [Estado: AGUASCALIENTES] [País: MEXICO]");
  sec4::Guarda_Transferencias(core::G().gdbBase, r, 1, {tr});
}

QWidget* Cerrar_Movimiento(ui::Forma& f) {
  return qobject_cast<sec4::estatal::EmergenteMovimiento*>(&f)->Herramientas->imgComando[4];
}
QWidget* Cerrar_Manejo(ui::Forma& f) { return qobject_cast<sec4::MarcoManejo*>(&f)->cmdComando[4]; }
QWidget* Cerrar_Transferencias(ui::Forma& f) { return qobject_cast<sec4::frmSec4_1B*>(&f)->cmdComando[4]; }

const Emergente kTransporte411{"frmSec4_1BEsta5", "frmResSolid5", Guarda_Movimiento, "frmResSolid5", 2, 11, 4,
                               sec4::estatal::kTrCantidad,
                               "SELECT trars_cant FROM TRANRESOLUR WHERE trars_clve_sis = ?", Cerrar_Movimiento,
                               Tal_Cual, "1250.5"};
const Emergente kDestino411{"frmSec4_1BEsta52", "frmSec4_1BEsta5", Guarda_Movimiento, "frmResSolid5", 2, 11, 4,
                            sec4::estatal::kDeCantidad,
                            "SELECT desrs_cant FROM DESTRESOLUR WHERE desrs_clve_sis = ?", Cerrar_Movimiento,
                            Tal_Cual, "1250"};
const Emergente kTransporte412{"frmSec4_1BEsta6", "frmResSolid6", Guarda_Manejado, "frmResSolid6", 2, 10, 4, 2,
                               "SELECT mtrars_cant FROM MANTDRESOLUR WHERE mtrars_clve_sis = ?", Cerrar_Manejo,
                               Pieza_Cantidad, "1250.5"};
const Emergente kTransferencias421{"frmSec4_1B", "frmSec4_1A", Guarda_Transferencia, "frmSec4_1A", 2, 20, 3, 2,
                                   "SELECT agen_cant FROM ANIOGEN WHERE agen_clve_sis = ?", Cerrar_Transferencias,
                                   Pieza_Cantidad, "1250.5"};

PreguntaEnRejillas::Abiertas PreguntaEnRejillas::Abre_Emergente() {
  const Emergente& e = *caso;
  Abiertas a;
  a.base = ProgramaEnVentanas::Abre(Q(e.abre));
  EXPECT_TRUE(a.base && a.base->Visible()) << e.abre;
  if (!a.base) return a;
  auto* grid = a.base->findChild<ui::FlexGrid*>(Q("mshGrid"));
  real::Clic_Celda(*grid, e.filaAbre, e.columnaAbre);
  real::Tecla(Qt::Key_Return);
  a.abridor = Abierta(e.abridor);
  if (QLatin1String(e.abridor) != QLatin1String(e.abre) && a.abridor) {
    // The destination opens from the transport's "Destino Final", once the transport is stored.
    auto* transporte = a.abridor->findChild<ui::FlexGrid*>(Q("mshGrid"));
    real::Doble_Clic_Celda(*transporte, 4, 9);
  } else {
    a.abridor = a.base;
    a.base = nullptr;
  }
  a.emergente = Abierta(e.nombre);
  EXPECT_TRUE(a.emergente) << e.nombre << " no se abrió desde " << e.abridor;
  return a;
}

PreguntaEnRejillas::Abiertas PreguntaEnRejillas::Teclea(const QString& teclas) {
  const Emergente& e = *caso;
  Abiertas a = Abre_Emergente();
  if (!a.emergente) return a;
  auto* grid = a.emergente->findChild<ui::FlexGrid*>(Q("mshGrid"));
  real::Clic_Celda(*grid, e.fila, e.columna);
  real::Tecla(Qt::Key_Return);
  QWidget* editor = QApplication::focusWidget();
  EXPECT_TRUE(editor && editor != grid && a.emergente->isAncestorOf(editor)) << "Enter no abrió el editor de la celda";
  real::Escribe(teclas);
  auto* caja = qobject_cast<ui::TextBox*>(QApplication::focusWidget());
  EXPECT_TRUE(caja && caja->isVisible() && caja->Text() == teclas) << "el editor no tiene lo tecleado";
  return a;
}

// Blanks inside a composed cell are the editor's layout, not the value.
QString PreguntaEnRejillas::Mostrado(ui::Forma& emergente) const {
  return emergente.findChild<ui::FlexGrid*>(Q("mshGrid"))->TextMatrix(caso->fila, caso->columna).remove(u' ');
}

QString PreguntaEnRejillas::Cantidad() const { return Guardado(Q(caso->consulta)); }

// Its own Cerrar and its close box: Cancelar keeps the pop-up with the typing, No closes it with
// nothing stored, Sí stores it; opened again it shows what is stored. The close box asks every time
// until the user answers Sí or No: after a Cancelar the pointer rests on it, and the next click
// comes with the pointer moved off over the window's top edge and back, as a hand brings it.
TEST_P(PreguntaEnCadaRejilla, SuCerrarYSuCuadroDeCierrePreguntanPorLoTecleado) {
  const Emergente& e = *caso;
  e.guarda(*this);
  ASSERT_EQ(Cantidad(), Q(e.guardado));

  Abiertas a = Teclea(Q("42"));
  ASSERT_TRUE(a.emergente);
  servicio->OlvidaMensajes();
  servicio->Responde(ui::vbCancel);
  real::Clic(e.cerrar(*a.emergente));
  EXPECT_EQ(Preguntas(), 1) << "Cerrar no preguntó";
  ASSERT_TRUE(a.emergente && a.emergente->Cargada()) << "Cancelar cerró la ventana";
  EXPECT_EQ(Mostrado(*a.emergente), e.muestra(Q("42")));
  EXPECT_EQ(Cantidad(), Q(e.guardado));
  servicio->Responde(ui::vbNo);
  real::Clic(e.cerrar(*a.emergente));
  EXPECT_EQ(Preguntas(), 2);
  EXPECT_TRUE(Hasta([&] { return !a.emergente || !a.emergente->Cargada(); })) << "No no la cerró";
  EXPECT_EQ(Cantidad(), Q(e.guardado)) << "No guardó";
  Cierra_Todo(a);

  // Cancelar, Cancelar, Sí; then Cancelar, No over other typing.
  for (const auto& [teclas, respuesta] : {std::pair{"42", ui::vbYes}, std::pair{"7", ui::vbNo}}) {
    a = Teclea(Q(teclas));
    ASSERT_TRUE(a.emergente);
    servicio->OlvidaMensajes();
    const int cancelares = respuesta == ui::vbYes ? 2 : 1;
    for (int vez = 1; vez <= cancelares; ++vez) {
      servicio->Responde(ui::vbCancel);
      ASSERT_TRUE(Pide_Cierre_Desde_El_Borde(*a.emergente));
      EXPECT_EQ(Preguntas(), vez) << "el cuadro de cierre no preguntó la vez " << vez;
      ASSERT_TRUE(a.emergente && a.emergente->Cargada()) << "Cancelar cerró la ventana";
    }
    servicio->Responde(respuesta);
    ASSERT_TRUE(Pide_Cierre_Desde_El_Borde(*a.emergente));
    EXPECT_EQ(Preguntas(), cancelares + 1) << "tras Cancelar, el cuadro de cierre no preguntó";
    EXPECT_TRUE(Hasta([&] { return !a.emergente || !a.emergente->Cargada(); })) << "no la cerró";
    EXPECT_EQ(Cantidad(), Q("42")) << servicio->Mensajes().join(Q(" | ")).toStdString();
    Cierra_Todo(a);
  }

  a = Abre_Emergente();
  ASSERT_TRUE(a.emergente);
  EXPECT_EQ(Mostrado(*a.emergente), e.muestra(Q("42"))) << "reabierta no muestra lo guardado";
  Cierra_Todo(a);
}

// Its opener's close box asks the pop-up first: Cancelar keeps both, the typing in place; then
// Ctrl+F4 on the opener, Sí: it stores the typing and both go. The program's "Salida" asks it too.
TEST_P(PreguntaEnCadaRejilla, ElCierreDeSuAbridorYLaSalidaLePreguntanPrimero) {
  const Emergente& e = *caso;
  e.guarda(*this);
  Abiertas a = Teclea(Q("42"));
  ASSERT_TRUE(a.emergente && a.abridor);
  servicio->OlvidaMensajes();
  servicio->Responde(ui::vbCancel);
  ASSERT_TRUE(Pide_Cierre(*a.abridor));
  EXPECT_EQ(Preguntas(), 1) << "cerrar " << e.abridor << " no preguntó por " << e.nombre;
  ASSERT_TRUE(a.emergente && a.emergente->Cargada() && a.abridor && a.abridor->Cargada());
  EXPECT_EQ(Mostrado(*a.emergente), e.muestra(Q("42"))) << "Cancelar no dejó lo tecleado";
  // The keyboard's way: the opener brought in front by a click on it, above the pop-up laid over
  // its grid, then Ctrl+F4.
  servicio->Responde(ui::vbYes);
  real::Clic(a.abridor, QPoint(a.abridor->width() / 2, 6));
  ASSERT_TRUE(Hasta([&] { return Marco()->ActiveForm() == a.abridor; })) << "el clic no trajo al frente a " << e.abridor;
  real::Tecla(Qt::Key_F4, Qt::ControlModifier);
  EXPECT_TRUE(Hasta([&] { return !a.abridor || !a.abridor->Cargada(); }));
  EXPECT_FALSE(a.emergente && a.emergente->Cargada());
  EXPECT_EQ(Cantidad(), Q("42"));
  Cierra_Todo(a);

  a = Teclea(Q("7"));
  ASSERT_TRUE(a.emergente);
  servicio->OlvidaMensajes();
  servicio->Responde(ui::vbCancel);
  Salida();
  EXPECT_EQ(Preguntas(), 1) << "la salida no preguntó";
  EXPECT_EQ(servicio->Terminaciones(), 0);
  ASSERT_TRUE(a.emergente && a.emergente->Cargada());
  EXPECT_EQ(Mostrado(*a.emergente), e.muestra(Q("7")));
  servicio->Responde(ui::vbYes);
  Salida();
  EXPECT_TRUE(Hasta([&] { return servicio->Terminaciones() == 1; })) << "Sí no terminó el programa";
  EXPECT_EQ(Cantidad(), Q("7"));
}

INSTANTIATE_TEST_SUITE_P(Emergentes, PreguntaEnCadaRejilla,
                         ::testing::Values(&kTransporte411, &kDestino411, &kTransporte412, &kTransferencias421),
                         [](const ::testing::TestParamInfo<const Emergente*>& info) {
                           return std::string(info.param->nombre);
                         });

// The issue's own steps: 42 typed in the movement's transport and an unsaved change in table 4.1.1
// itself; 4.1.1's close box asks the transport first, and No there with Cancelar on the table keeps
// both windows open, each with its edit.
TEST_F(PreguntaEnRejillas, NoEnLaEmergenteYCancelarEnSuAbridorDejanAmbasConSusEdiciones) {
  caso = &kTransporte411;
  const Emergente& e = *caso;
  e.guarda(*this);
  QPointer<ui::Forma> tabla = ProgramaEnVentanas::Abre(Q("frmResSolid5"));
  ASSERT_TRUE(tabla);
  auto* grid = tabla->findChild<ui::FlexGrid*>(Q("mshGrid"));
  real::Clic_Celda(*grid, 2, 6);
  real::Escribe(Q("9"));
  real::Tecla(Qt::Key_Return);
  const QString editado = grid->TextMatrix(2, 6);
  ASSERT_TRUE(tabla->Hay_Cambios_Sin_Guardar()) << "la tabla no quedó editada";
  real::Clic_Celda(*grid, e.filaAbre, e.columnaAbre);
  real::Tecla(Qt::Key_Return);
  QPointer<ui::Forma> transporte = Abierta(e.nombre);
  ASSERT_TRUE(transporte);
  auto* celdas = transporte->findChild<ui::FlexGrid*>(Q("mshGrid"));
  real::Clic_Celda(*celdas, e.fila, e.columna);
  real::Tecla(Qt::Key_Return);
  real::Escribe(Q("42"));

  servicio->OlvidaMensajes();
  servicio->Responde(ui::vbNo);
  servicio->Responde(ui::vbCancel);
  ASSERT_TRUE(Pide_Cierre(*tabla));
  EXPECT_EQ(Preguntas(), 2);
  ASSERT_TRUE(transporte && transporte->Cargada()) << "el transporte se cerró antes de que la tabla decidiera";
  ASSERT_TRUE(tabla && tabla->Cargada());
  EXPECT_EQ(Mostrado(*transporte), Q("42"));
  EXPECT_EQ(grid->TextMatrix(2, 6), editado);
  EXPECT_EQ(Cantidad(), Q(e.guardado));
  Cierra_Todo({nullptr, tabla, transporte});
}

// Enter on a transport's "Destino Final" picture opens its destination as a double click does, in
// 4.1.1's movement and in 4.1.2's transport: in front and active, with the keyboard in it. In 4.1.1's,
// a quantity typed there and saved is stored, and shown when Enter opens the destination again.
TEST_F(PreguntaEnRejillas, EnterSobreElDestinoFinalAbreElDestinoAlFrente) {
  struct Caso {
    const Emergente* transporte;
    int columnaDestino;
    const char* destino;
    int columnaCantidad;  // -1: the destination keeps no quantity
  };
  for (const Caso& c :
       {Caso{&kTransporte411, sec4::estatal::kTrDestino, "frmSec4_1BEsta52", sec4::estatal::kDeCantidad},
        Caso{&kTransporte412, sec4::manejo::kColumnasTransporte - 1, "frmSec4_1BEsta62", -1}}) {
    caso = c.transporte;
    SCOPED_TRACE(caso->nombre);
    caso->guarda(*this);
    const Abiertas a = Abre_Emergente();
    ASSERT_TRUE(a.emergente);
    auto* grid = a.emergente->findChild<ui::FlexGrid*>(Q("mshGrid"));
    const auto abre_destino = [&] {
      real::Clic_Celda(*grid, caso->fila, c.columnaDestino);
      real::Tecla(Qt::Key_Return);
      return QPointer<ui::Forma>(Abierta(c.destino));
    };
    QPointer<ui::Forma> destino = abre_destino();
    ASSERT_TRUE(destino) << "Enter sobre el destino final no abrió " << c.destino;
    EXPECT_EQ(Hasta_Que_Pase([&] { return destino ? Revisa_Al_Frente(*destino) : Q("se cerró"); }), QString());
    EXPECT_TRUE(destino && destino->isAncestorOf(QApplication::focusWidget())) << "el teclado no quedó en el destino";
    if (c.columnaCantidad >= 0 && destino) {
      auto* celdas = destino->findChild<ui::FlexGrid*>(Q("mshGrid"));
      real::Clic_Celda(*celdas, 4, c.columnaCantidad);
      real::Tecla(Qt::Key_Return);
      real::Escribe(Q("42"));
      servicio->Responde(ui::vbYes);
      ASSERT_TRUE(Pide_Cierre(*destino));
      EXPECT_TRUE(Hasta([&] { return !destino || !destino->Cargada(); })) << "Sí no cerró el destino";
      EXPECT_EQ(Guardado(Q("SELECT desrs_cant FROM DESTRESOLUR WHERE desrs_clve_sis = ?")), Q("42"));
      destino = abre_destino();
      ASSERT_TRUE(destino) << "Enter no volvió a abrir " << c.destino;
      EXPECT_EQ(destino->findChild<ui::FlexGrid*>(Q("mshGrid"))->TextMatrix(4, c.columnaCantidad).remove(u' '), Q("42"))
          << "reabierto no muestra lo guardado";
    }
    Cierra(destino);
    Cierra_Todo({a.base, a.abridor, a.emergente});
  }
}

// ---- The diagram's table 2.1.1 dialog --------------------------------------------------------

class PreguntaEnDiagrama : public PreguntaEnEmergentes {
 protected:
  void SetUp() override {
    PreguntaEnEmergentes::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // A stored diagram whose one process, number 1, has its air emissions marked, and that
    // process's table 2.1.1 row: a boiler working 1250.5 hours with conducted emissions.
    Ejecuta(Q("INSERT INTO DIAGRAMA (diag_clve_sis, diag_clve, diag_num, diag_nomb) VALUES (?, 1, '1', 'Uno')"),
            {kClave});
    diagrama::Diagrama d;
    const int b = diagrama::Agrega_Proceso(d, 1000, 1000, true);
    d.Node(b).text = Q("Horno");
    d.Node(b + 10).text = Q("1");
    for (int i = 1; i <= 9; ++i)
      if (d.Node(b + i).tag == QLatin1String("SalAire")) d.Node(b + i).hidden = false;
    diagrama::Guarda_Diagrama_En_Base_De_Datos(d, 1);
    const QString proceso = Guardado(Q("SELECT depro_ptem FROM DESCPRO WHERE depro_clve_sis = ?"));
    // Whole as table 2.1.1 takes a boiler: its capacity, its burner and the fuel it burns.
    Ejecuta(Q("INSERT INTO PROCOM (prco_clve_sis, prco_ptem, prco_nomb, prco_tieop, prco_temis, prco_cecc, "
              "prco_cecu, prco_tque) VALUES (?, ?, '028', 1250.5, 'C', 5, '26', '331')"),
            {kClave, proceso});
    Ejecuta(Q("INSERT INTO CONSCOMB (comb_clve_sis, comb_ptem, comb_tecom, comb_conc, comb_conu) "
              "VALUES (?, ?, 'GN', 57, '8')"),
            {kClave, proceso});
  }

  QString Horas() const { return Guardado(Q("SELECT prco_tieop FROM PROCOM WHERE prco_clve_sis = ?")); }

  // The diagram, and the dialog opened from its process's air-emission mark: a right click on the
  // mark and "Sección 2.1.1" from its menu.
  struct Abiertas {
    QPointer<sec1::frmSec1_1> diagrama;
    QPointer<sec2::frmSec1_1Pop2_11> dialogo;
  };
  Abiertas Abre_Dialogo() {
    Abiertas a;
    a.diagrama = qobject_cast<sec1::frmSec1_1*>(ProgramaEnVentanas::Abre(Q("frmSec1_1")));
    EXPECT_TRUE(a.diagrama);
    if (!a.diagrama) return a;
    diagrama::Diagrama& d = a.diagrama->AddFlow1->Modelo();
    diagrama::Nodo* marca = nullptr;
    for (int i = 1; i <= d.Count(); ++i)
      if (d.Node(i).tag == QLatin1String("SalAire") && !d.Node(i).hidden) marca = &d.Node(i);
    EXPECT_TRUE(marca) << "el diagrama guardado no muestra la marca de emisiones al aire";
    if (!marca) return a;
    const QPoint sobre =
        a.diagrama->AddFlow1->mapFromScene(QPointF(marca->left + marca->width / 2, marca->top + marca->height / 2));
    servicio->EligeEnMenu(0);
    real::Clic(a.diagrama->AddFlow1->viewport(), sobre, Qt::RightButton);
    a.dialogo = qobject_cast<sec2::frmSec1_1Pop2_11*>(Abierta("frmSec1_1Pop2_11"));
    EXPECT_TRUE(a.dialogo) << "el menú de la marca no abrió la sección 2.1.1";
    return a;
  }
  // The dialog opened with `horas` typed over its stored operating time.
  Abiertas Teclea(const QString& horas) {
    Abiertas a = Abre_Dialogo();
    if (!a.dialogo) return a;
    real::Clic(a.dialogo->TxtTmeOper);
    real::Tecla(Qt::Key_A, Qt::ControlModifier);
    real::Escribe(horas);
    EXPECT_EQ(a.dialogo->TxtTmeOper->Text(), horas);
    return a;
  }
  void Cierra_Todo(const Abiertas& a) {
    servicio->ContestaSiempre(kPregunta, ui::vbNo);
    Cierra(a.dialogo);
    Cierra(a.diagrama.data());
  }
};

// "Cerrar", the diagram's close box and "Salida": the dialog asks about the hours typed every way.
TEST_F(PreguntaEnDiagrama, ElDialogoPreguntaPorLoTecleadoComoSeCierre) {
  ASSERT_EQ(Horas(), Q("1250.5"));
  Abiertas a = Teclea(Q("42"));
  ASSERT_TRUE(a.dialogo);
  servicio->OlvidaMensajes();
  servicio->Responde(ui::vbCancel);
  real::Clic(a.dialogo->cmdCerrar);
  EXPECT_EQ(Preguntas(), 1) << "Cerrar no preguntó";
  ASSERT_TRUE(a.dialogo && a.dialogo->Cargada());
  EXPECT_EQ(a.dialogo->TxtTmeOper->Text(), Q("42"));
  servicio->Responde(ui::vbNo);
  real::Clic(a.dialogo->cmdCerrar);
  EXPECT_TRUE(Hasta([&] { return !a.dialogo || !a.dialogo->Cargada(); }));
  EXPECT_EQ(Horas(), Q("1250.5"));
  Cierra_Todo(a);

  a = Teclea(Q("42"));
  ASSERT_TRUE(a.dialogo);
  servicio->OlvidaMensajes();
  servicio->Responde(ui::vbYes);
  ASSERT_TRUE(Pide_Cierre(*a.diagrama));
  EXPECT_EQ(Preguntas(), 1) << "cerrar el diagrama no preguntó por el diálogo";
  EXPECT_TRUE(Hasta([&] { return !a.diagrama || !a.diagrama->Cargada(); }));
  EXPECT_FALSE(a.dialogo && a.dialogo->Cargada());
  EXPECT_EQ(Horas(), Q("42"));
  Cierra_Todo(a);

  a = Teclea(Q("7"));
  ASSERT_TRUE(a.dialogo);
  EXPECT_EQ(a.dialogo->TxtTmeOper->Text(), Q("7"));
  // The diagram in front, as a click on its drawing leaves it, the dialog over it.
  real::Clic(a.diagrama->AddFlow1->viewport(), QPoint(5, 5));
  EXPECT_TRUE(Hasta([&] { return Marco()->ActiveForm() == a.diagrama; }));
  servicio->OlvidaMensajes();
  servicio->Responde(ui::vbCancel);
  Salida();
  EXPECT_EQ(Preguntas(), 1) << "la salida no preguntó";
  ASSERT_TRUE(a.dialogo && a.dialogo->Cargada());
  EXPECT_EQ(a.dialogo->TxtTmeOper->Text(), Q("7"));
  // Cancelar leaves the dialog, with what it holds, in sight over the diagram.
  EXPECT_EQ(Hasta_Que_Pase([&] { return Revisa_A_La_Vista(*a.dialogo); }), QString());
  servicio->Responde(ui::vbYes);
  Salida();
  EXPECT_TRUE(Hasta([&] { return servicio->Terminaciones() == 1; }));
  EXPECT_EQ(Horas(), Q("7"));
}

// A click on the drawing brings the diagram forward, and leaves the dialog, with what it holds,
// in sight over it.
TEST_F(PreguntaEnDiagrama, UnClicEnElDibujoDejaElDialogoSobreElDiagrama) {
  Abiertas a = Teclea(Q("42"));
  ASSERT_TRUE(a.dialogo);
  real::Clic(a.diagrama->AddFlow1->viewport(), QPoint(5, 5));
  EXPECT_TRUE(Hasta([&] { return Marco()->ActiveForm() == a.diagrama; })) << "el clic no activó el diagrama";
  EXPECT_EQ(Hasta_Que_Pase([&]() -> QString {
              const QList<QMdiSubWindow*> pila = Marco()->Area()->subWindowList(QMdiArea::StackingOrder);
              if (pila.indexOf(a.dialogo->SubVentana()) < pila.indexOf(a.diagrama->SubVentana()))
                return Q("el diálogo quedó detrás del diagrama");
              QWidget* centro = QApplication::widgetAt(a.dialogo->mapToGlobal(a.dialogo->rect().center()));
              return ui::MarcoMDI::FormaDe(centro) == a.dialogo ? QString() : Q("el diálogo no se ve");
            }),
            QString());
  Foto(Q("dialogo-2.1.1-sobre-el-diagrama"));
  EXPECT_EQ(a.dialogo->TxtTmeOper->Text(), Q("42"));
  Cierra_Todo(a);
}

// Another window brought over the diagram and its dialog, then a click on the part of the drawing
// still in sight: the diagram comes in front of that window, and its dialog over it.
TEST_F(PreguntaEnDiagrama, ElDiagramaTraidoSobreOtraVentanaLlegaAlFrenteConSuDialogo) {
  Abiertas a = Teclea(Q("42"));
  ASSERT_TRUE(a.dialogo);
  QPointer<ui::Forma> otra = ProgramaEnVentanas::Abre(Q("frmSec1_2"));
  ASSERT_TRUE(otra && otra->Visible() && otra->SubVentana());
  ASSERT_TRUE(Hasta([&] { return Marco()->ActiveForm() == otra; }));
  // Over the diagram's middle, leaving its left and top edges in sight.
  QMdiSubWindow* sub = a.diagrama->SubVentana();
  otra->SubVentana()->move(sub->pos() + QPoint(sub->width() / 3, sub->height() / 3));
  Sincroniza();
  QWidget* dibujo = a.diagrama->AddFlow1->viewport();
  QPoint libre(-1, -1);
  for (int y = 4; y < dibujo->height() && libre.x() < 0; y += 16)
    for (int x = 4; x < dibujo->width() && libre.x() < 0; x += 16)
      if (QApplication::widgetAt(dibujo->mapToGlobal(QPoint(x, y))) == dibujo) libre = QPoint(x, y);
  ASSERT_GE(libre.x(), 0) << "ningún punto del dibujo queda a la vista";
  real::Clic(dibujo, libre);
  EXPECT_TRUE(Hasta([&] { return Marco()->ActiveForm() == a.diagrama; })) << "el clic no activó el diagrama";
  EXPECT_EQ(Hasta_Que_Pase([&]() -> QString {
              const QList<QMdiSubWindow*> pila = Marco()->Area()->subWindowList(QMdiArea::StackingOrder);
              if (pila.indexOf(sub) < pila.indexOf(otra->SubVentana())) return Q("el diagrama quedó detrás de frmSec1_2");
              if (pila.indexOf(a.dialogo->SubVentana()) < pila.indexOf(sub)) return Q("el diálogo quedó detrás del diagrama");
              return Revisa_A_La_Vista(*a.dialogo);
            }),
            QString());
  Foto(Q("diagrama-traido-sobre-otra-ventana"));
  EXPECT_EQ(a.dialogo->TxtTmeOper->Text(), Q("42"));
  Cierra(otra);
  Cierra_Todo(a);
}

// ---- The telephones dialog of registration page 2 ---------------------------------------------

class PreguntaEnTelefonos : public PreguntaEnEmergentes {
 protected:
  // Page 2's "..." of the establishment's telephones; `usa` runs while the dialog is up.
  void Con_Dialogo(const std::function<void(registro::frm_telMail&)>& usa) {
    auto* pagina = qobject_cast<registro::frm_reg2*>(ProgramaEnVentanas::Abre(Q("frm_reg2")));
    ASSERT_TRUE(pagina && pagina->Visible());
    ui::CommandButton* telefonos = nullptr;
    for (auto* b : pagina->findChildren<ui::CommandButton*>(Q("cmdAgTel")))
      if (b->Index() == 0) telefonos = b;
    ASSERT_TRUE(telefonos);
    bool visto = false;
    servicio->AlMostrarModal([&](ui::Forma& f) {
      auto* dialogo = qobject_cast<registro::frm_telMail*>(&f);
      if (!dialogo) return;
      visto = true;
      usa(*dialogo);
    });
    real::Clic(telefonos);
    EXPECT_TRUE(Hasta([&] { return visto && !ui::Forms::Busca(Q("frm_telMail")); }));
    servicio->AlMostrarModal({});
    servicio->ContestaSiempre(kPregunta, ui::vbNo);
    Cierra(pagina);
  }
  // A telephone typed in the boxes and not added to the list, of the first type offered (a fixed
  // line, whose area code is no state's to check).
  static void Teclea(registro::frm_telMail& d, const QString& numero) {
    if (d.CmbTipo->ListIndex() != 0) {
      real::Clic(d.CmbTipo);
      real::Tecla(Qt::Key_Home);
      real::Tecla(Qt::Key_Return);
    }
    EXPECT_EQ(d.CmbTipo->ListIndex(), 0) << "no se eligió el tipo";
    real::Clic(d.txtArea);
    real::Escribe(Q("55"));
    real::Clic(d.txtTelefono);
    real::Escribe(numero);
  }
  QString Numeros() const {
    db::Workspace espacio;
    db::Database base = espacio.OpenDatabase(carpeta->Ruta_Base());
    db::Recordset rs = base.OpenRecordset(Q("SELECT numero FROM TELEFONO WHERE ident_pgral = ? ORDER BY numero"),
                                          {kNra}, db::dbOpenSnapshot);
    QStringList numeros;
    for (; !rs.Eof(); rs.MoveNext()) numeros << rs.Fields(0).Value().toString();
    rs.Close();
    base.Close();
    return numeros.join(u',');
  }
};

// The number typed and not yet added is what "Guardar", pressed at the end as the dialog's own
// instructions say, stores; "Cerrar" with one typed asks about it, and Sí stores it too.
TEST_F(PreguntaEnTelefonos, GuardarYElCierreGuardanElNumeroTecleadoSinAgregar) {
  Con_Dialogo([&](registro::frm_telMail& d) {
    Teclea(d, Q("12345678"));
    servicio->OlvidaMensajes();
    real::Clic(d.cmdGuardar);
    EXPECT_EQ(Numeros(), Q("12345678")) << servicio->Mensajes().join(Q(" | ")).toStdString();
    EXPECT_EQ(d.lstDat->ListCount(), 1);
    EXPECT_TRUE(d.txtTelefono->Text().isEmpty()) << "el número agregado sigue en su caja";

    Teclea(d, Q("87654321"));
    servicio->Responde(ui::vbCancel);
    real::Clic(d.cmdCerrar);
    EXPECT_EQ(Preguntas(), 1) << "Cerrar no preguntó por el número tecleado";
    ASSERT_TRUE(d.Cargada() && d.Visible());
    EXPECT_EQ(d.txtTelefono->Text(), Q("87654321"));
    servicio->Responde(ui::vbYes);
    real::Clic(d.cmdCerrar);
  });
  EXPECT_EQ(Numeros(), Q("12345678,87654321"));
  QStringList mostradas;
  Con_Dialogo([&](registro::frm_telMail& d) {
    for (int i = 0; i < d.lstDat->ListCount(); ++i) mostradas << d.lstDat->List(i);
  });
  EXPECT_EQ(mostradas.size(), 2) << mostradas.join(Q(" | ")).toStdString();
}

// A number copied in another program and pasted with the box's own menu meets the box's key
// filter as Ctrl+V does: "12ab3456" is refused with its message and the box stays empty (the menu's
// paste skipped the filter and the letters went in); "33445566" goes in and counts as an edit:
// "Cerrar" asks, and Sí stores it, shown in the list when the dialog opens again.
TEST_F(PreguntaEnTelefonos, ElPegarDeSuMenuPasaPorElFiltroYSeGuardaAlCerrar) {
  real::PortapapelesX portapapeles;
  if (const QString falta = portapapeles.Falta(); !falta.isEmpty()) ZQV_FALTA_HERRAMIENTA(falta.toStdString().c_str());
  Con_Dialogo([&](registro::frm_telMail& d) {
    Teclea(d, QString());
    ASSERT_TRUE(portapapeles.Copia(Q("12ab3456")));
    servicio->OlvidaMensajes();
    real::Pega_Con_Menu(d.txtTelefono);
    EXPECT_EQ(d.txtTelefono->Text(), QString());
    EXPECT_TRUE(servicio->Mensajes().join(u'|').contains(Q("no se admite en este campo")))
        << servicio->Mensajes().join(u'|').toStdString();
    ASSERT_TRUE(portapapeles.Copia(Q("33445566")));
    real::Pega_Con_Menu(d.txtTelefono);
    EXPECT_EQ(d.txtTelefono->Text(), Q("33445566"));
    servicio->OlvidaMensajes();
    servicio->Responde(ui::vbYes);
    real::Clic(d.cmdCerrar);
    EXPECT_EQ(Preguntas(), 1) << "Cerrar no preguntó por el número pegado";
  });
  EXPECT_EQ(Numeros(), Q("33445566"));
  QStringList mostradas;
  Con_Dialogo([&](registro::frm_telMail& d) {
    for (int i = 0; i < d.lstDat->ListCount(); ++i) mostradas << d.lstDat->List(i);
  });
  EXPECT_EQ(mostradas, QStringList{Q("01, Area: 55, Tel.: 33445566")});
}

// An area code typed without its number is unsaved typing too: "Cerrar" asks; Cancelar keeps it;
// Sí and "Guardar" refuse it, saying the number is missing, the dialog open with the code kept; No
// closes storing nothing.
TEST_F(PreguntaEnTelefonos, UnCodigoDeAreaSinNumeroSePreguntaYSeRechazaDiciendoQueFalta) {
  const QString falta = Q("Capture el número de teléfono para agregarlo a la lista.");
  Con_Dialogo([&](registro::frm_telMail& d) {
    Teclea(d, QString());
    ASSERT_EQ(d.txtArea->Text(), Q("55"));
    servicio->OlvidaMensajes();
    servicio->Responde(ui::vbCancel);
    real::Clic(d.cmdCerrar);
    EXPECT_EQ(Preguntas(), 1) << "Cerrar no preguntó por el código de área tecleado";
    ASSERT_TRUE(d.Cargada() && d.Visible());
    EXPECT_EQ(d.txtArea->Text(), Q("55"));

    for (const bool desdeElCierre : {true, false}) {
      servicio->OlvidaMensajes();
      if (desdeElCierre) {
        servicio->Responde(ui::vbYes);
        real::Clic(d.cmdCerrar);
      } else {
        real::Clic(d.cmdGuardar);
      }
      const QString dicho = servicio->Mensajes().join(Q(" | "));
      EXPECT_TRUE(dicho.contains(falta)) << (desdeElCierre ? "Sí" : "Guardar") << " dijo: " << dicho.toStdString();
      ASSERT_TRUE(d.Cargada() && d.Visible()) << (desdeElCierre ? "Sí" : "Guardar") << " cerró el diálogo";
      EXPECT_EQ(d.txtArea->Text(), Q("55"));
      EXPECT_EQ(d.lstDat->ListCount(), 0);
    }
    servicio->OlvidaMensajes();
    servicio->Responde(ui::vbNo);
    real::Clic(d.cmdCerrar);
    EXPECT_EQ(Preguntas(), 1);
  });
  EXPECT_EQ(Numeros(), QString());
}

}  // namespace
}  // namespace zqv::pruebas
