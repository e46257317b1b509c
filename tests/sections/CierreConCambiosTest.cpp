// Closing a table with unsaved edits asks "¿Desea Guardar los Cambios?": Sí saves and closes, No
// closes without saving, Cancelar keeps the form open with the edits. Closing without edits asks
// nothing. One table of forms, each with a stored row, the edit and the value as stored.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <functional>
#include <tuple>

#include "core/Globales.h"
#include "dialogs/OrigenLista.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Forma.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/TextBox.h"
#include "registration/frm_ObCo.h"
#include "sections/sec1/tablas/frmSec1_2.h"
#include "sections/sec1/tablas/frmSec1_3.h"
#include "sections/sec2/chimeneas/frmSec2_12.h"
#include "sections/sec2/datos/Tabla22.h"
#include "sections/sec2/emisiones/datos/Tabla23.h"
#include "sections/sec2/emisiones/frmSec2_3temp.h"
#include "sections/sec2/equipos/frmSec2_11.h"
#include "sections/sec2/frmSec2_2.h"
#include "sections/sec3/frmSec3_1.h"
#include "sections/sec3/frmSec3_22_temp.h"
#include "sections/sec4/estatal/manejo/frmResSolid6.h"
#include "sections/sec4/estatal/manejo/frmRuidVib1.h"
#include "sections/sec5/datos/DestinosSeccion5.h"
#include "sections/sec5/datos/Tabla51.h"
#include "sections/sec5/datos/Tabla52.h"
#include "sections/sec5/datos/Tabla54.h"
#include "sections/sec5/datos/Tabla55.h"
#include "sections/sec5/datos/Tabla56.h"
#include "sections/sec5/frmSec5_1.h"
#include "sections/sec5/frmSec5_2.h"
#include "sections/sec5/frmSec5_41.h"
#include "sections/sec5/frmSec5_42.h"
#include "sections/sec5/frmSec5_5.h"
#include "sections/sec5/frmSec5_6.h"
#include "tests/core/BaseAbierta.h"
#include "tests/sections/RenglonesPrueba.h"
#include "tests/support/ServicioUIGuionado.h"

namespace zqv::pruebas {
namespace {

using core::G;

// Pregunto compares this with the recorded title by exact equality, while kPregunta is what the
// scripted UI service is given to recognise the same dialog. A change in the dialog's title or
// text has to be repeated in the matching constant.
const QString kTitulo = QStringLiteral("¿Desea Guardar los Cambios?");
const QString kPregunta = QStringLiteral("Guarda y continua");
// Serves both as the text typed into a cell and as the common mark for "the edit was stored".
// Cases that type a number turn a stored 250 into this value, so one comparison fits all the
// tables. A prepared row must not already hold it, or Sí and No would give the same result.
const QString kNuevo = QStringLiteral("Editado");

// Binds Clave() as the one parameter, so the SQL needs exactly one placeholder. It reads the first
// column of the first row, trimmed, and gives an empty string when there is no row. The queries
// have no ORDER BY, so they count on a single matching row.
QString Primero(const QString& sql) {
  auto rs = G().gdbBase.OpenRecordset(sql, {Clave()}, db::dbOpenSnapshot);
  return rs.Eof() ? QString() : rs.Fields(0).Value().toString().trimmed();
}

void Ejecuta(const QString& sql, const QVariantList& valores = {}) {
  G().gdbBase.Execute(sql, valores, db::dbFailOnError);
}

// The first substance of the shipped catalogue.
QString Cas() {
  auto rs = G().gdbBase.OpenRecordset(QStringLiteral("SELECT ctsu_cas FROM CATSUS ORDER BY rowid LIMIT 1"), {},
                                      db::dbOpenSnapshot);
  // Read with no Eof check, unlike Primero, so the catalogue must hold at least one substance.
  // Taking the number from the catalogue keeps the section 5 rows tied to a substance the database
  // knows.
  return rs.Fields(0).Value().toString();
}

// Table 5.2 shows emissions to the air ("E", "A") of the first category.
const QString kCategoria52 = QStringLiteral("E");
// The 5.2 cases store, open and read back with this same pair of keys. Abre52 looks the
// destination up among the options of category index 0, so kCategoria52 has to remain the key of
// that category.
const QString kDestino52 = QStringLiteral("A");

// The 5.4.2 case stores and reads its row under this first treatment type but picks no type in the
// form, so it depends on the form opening on it.
QString Tipo542() { return QString::fromLatin1(sec5::Tipos_Tratamiento()[0].codigo); }

// Opens any form the way the cases need it: created, told to free itself when unloaded, then
// shown. The caller gets a plain pointer it must not delete. Code that looks at the form after
// Unload has to hold it in a QPointer, because the deferred delete may already have run.
template <class F>
ui::Forma* Abre() {
  auto* f = new F();
  f->SetLiberarAlDescargar(true);
  f->Show();
  return f;
}

// The cast is unchecked, so F must be the very type that the same case's abre created. A
// mismatched pair in the table of cases would compile and then read the wrong object.
template <class F>
ui::FlexGrid& Grid(ui::Forma& f) {
  return *static_cast<F&>(f).mshGrid;
}

// Table 5.2 opened on the slice that holds the stored row.
ui::Forma* Abre52() {
  auto* f = static_cast<sec5::frmSec5_2*>(Abre<sec5::frmSec5_2>());
  // The option is chosen after Show, once the form is loaded, and its index is the destination's
  // index within category 0. If no key matched, the form would stay on the slice it opened with
  // and the edit would land outside the stored row.
  for (int i = 0; i < sec5::kDestinos; ++i)
    if (sec5::Opcion_Destino(0, i).clave == kDestino52) f->optTipoEmiTra[size_t(i)]->SetValue(true);
  return f;
}

// The test calls prepara once, then guardado, abre, edita and guardado again, with one extra
// opening in between to close without edits. The functions share no state except the database, so
// prepara must leave a row that guardado finds and that reads as non-empty text.
struct CasoCierre {
  // Also becomes part of the test name once its dots are replaced, so it must be unique and
  // otherwise hold only ASCII letters, digits and underscores.
  const char* tabla;
  std::function<void()> prepara;          // one complete stored row
  std::function<ui::Forma*()> abre;       // the form, loaded and shown
  std::function<void(ui::Forma&)> edita;  // changes the stored value to kNuevo
  std::function<QString()> guardado;      // that value as stored
};

// The list is built on the first call, which happens while GoogleTest registers the tests and
// needs the number of cases. Building it only stores functions. The ones that touch the database
// or create forms run later, inside the test body, so no case may do such work while the list is
// being filled.
const std::vector<CasoCierre>& Casos_Cierre() {
  static const std::vector<CasoCierre> casos = {
      {"1.2",
       [] {
         Procesos(2);
         sec1::Guarda_Insumos_Base(QStringLiteral("PT"), {Insumo(QStringLiteral("Harina"))});
       },
       Abre<sec1::frmSec1_2>, [](ui::Forma& f) { Grid<sec1::frmSec1_2>(f).SetTextMatrix(1, 1, kNuevo); },
       [] { return Primero(QStringLiteral("SELECT mapri_ncom FROM MATPRI WHERE mapri_clve_sis = ?")); }},
      {"1.3", [] { sec1::Guarda_Productos_Base({Producto(1, QStringLiteral("Resina"))}); },
       Abre<sec1::frmSec1_3>, [](ui::Forma& f) { Grid<sec1::frmSec1_3>(f).SetTextMatrix(1, 1, kNuevo); },
       [] { return Primero(QStringLiteral("SELECT prod_nomb FROM PRODUCTO WHERE prod_clve_sis = ?")); }},
      {"2.1.1",
       [] {
         Procesos(2);
         sec2::Guarda_Equipos(G().gdbBase, Clave(), {{Equipo(QStringLiteral("P1"), QStringLiteral("100"))}});
       },
       Abre<sec2::frmSec2_11>,
       [](ui::Forma& f) {
         Grid<sec2::frmSec2_11>(f).SetTextMatrix(sec2::kPrimerRenglon211, sec2::kColHoras211,
                                                 QStringLiteral("250"));
       },
       [] {
         // The cell is given 250 instead of kNuevo, and this maps it back: a stored 250 reads as
         // kNuevo and anything else passes through unchanged. After No or Cancelar the raw stored
         // figure is therefore compared with itself, as in the other tables.
         const QString horas =
             Primero(QStringLiteral("SELECT prco_tieop FROM PROCOM WHERE prco_clve_sis = ?"));
         return horas == QLatin1String("250") ? kNuevo : horas;
       }},
      {"2.1.2",
       [] {
         Procesos(2);
         sec2::Guarda_Chimeneas(
             G().gdbBase, Clave(),
             {Chimenea(QStringLiteral("Chimenea"), QStringLiteral("P1"), QStringLiteral("P2"))});
       },
       Abre<sec2::frmSec2_12>, [](ui::Forma& f) { Grid<sec2::frmSec2_12>(f).SetTextMatrix(1, 1, kNuevo); },
       [] { return Primero(QStringLiteral("SELECT duce_ndch FROM DUCTEMI WHERE duce_clve_sis = ?")); }},
      {"2.2",
       [] {
         Procesos(2);
         // One entry per column, in column order. The loop below reads kColumnas22 of them by
         // index, and a QStringList does not grow when read, so a new column in the table needs a
         // new entry here.
         const QStringList celdas = {" ", " ", "P1", " ", "NOM-040-KAMBIROT-2002", "CO", "100", "mg", "1.5",
                                     "",  "3", "",   "2", "mg", "NA", "90", "MD", "3"};
         sec2::Renglon22 r;
         for (int c = 0; c < sec2::kColumnas22; ++c) r[size_t(c)] = celdas[c];
         sec2::Guarda_Parametros_Normados(G().gdbBase, Clave(), {r});
       },
       Abre<sec2::frmSec2_2>,
       [](ui::Forma& f) {
         Grid<sec2::frmSec2_2>(f).SetTextMatrix(sec2::kPrimerRenglon22, sec2::kColPromedio, QStringLiteral("250"));
       },
       [] {
         const QString promedio =
             Primero(QStringLiteral("SELECT copn_cant_prom FROM CONTAPARMNOR WHERE copn_clve_sis = ?"));
         return promedio == QLatin1String("250") ? kNuevo : promedio;
       }},
      {"2.3",
       [] {
         Procesos(2);
         sec2::Guarda_Emisiones(G().gdbBase, Clave(), QStringLiteral("BA"),
                                {{QString(), QStringLiteral("P1"), QStringLiteral("1.5"), QStringLiteral("ton"),
                                  QStringLiteral("MD")}});
       },
       Abre<sec2::frmSec2_3temp>,
       [](ui::Forma& f) { Grid<sec2::frmSec2_3temp>(f).SetTextMatrix(2, 2, QStringLiteral("250")); },
       [] {
         const QString cantidad = Primero(QStringLiteral("SELECT eatm_cant FROM EMIATM WHERE eatm_clve_sis = ?"));
         return cantidad == QLatin1String("250") ? kNuevo : cantidad;
       }},
      {"3.1",
       [] {
         // Region 12 of the shipped catalogue, with no address captured to offer it in the list.
         Ejecuta(QStringLiteral("INSERT INTO CONAGUA (cagu_clve_sis, cagu_clve, cagu_ntas, cagu_regh, cagu_cant, "
                                "cagu_unid) VALUES (?, 1, 'T-100', '12', 7.5, '8')"),
                 {Clave()});
         // The 1 in fuex_clve_cagu repeats the cagu_clve of the row inserted just before, which
         // ties the two rows together. Change both numbers or neither.
         Ejecuta(QStringLiteral("INSERT INTO FUENEXT (fuex_clve_sis, fuex_clve_cagu, fuex_clve) VALUES (?, 1, 'VD')"),
                 {Clave()});
       },
       Abre<sec3::frmSec3_1>, [](ui::Forma& f) { Grid<sec3::frmSec3_1>(f).SetTextMatrix(2, 2, kNuevo); },
       [] { return Primero(QStringLiteral("SELECT cagu_ntas FROM CONAGUA WHERE cagu_clve_sis = ?")); }},
      {"3.2.3",
       [] {
         Ejecuta(QStringLiteral("INSERT INTO DESAGRE (dagr_clve_sis, dagr_des, dagr_tipo, dagr_volu) "
                                "VALUES (?, 1, 'E', 2000)"),
                 {Clave()});
         // The emag_des of 1 matches the dagr_des of the discharge inserted above, and the
         // emag_para of 2 is the parameter that the edit and the final query look for.
         Ejecuta(QStringLiteral("INSERT INTO EMIDESAGUA (emag_clve_sis, emag_des, emag_para, emag_conc) "
                                "VALUES (?, 1, 2, '7.5')"),
                 {Clave()});
       },
       Abre<sec3::frmSec3_22_temp>,
       [](ui::Forma& f) {
         ui::FlexGrid& g = Grid<sec3::frmSec3_22_temp>(f);
         // The parameter's row is found by the number in column 1, so the case does not depend on
         // where the form lists it. If no row showed a 2, nothing would be typed and the test
         // would fail for want of the question.
         for (int fila = 3; fila < g.Rows(); ++fila)
           if (g.TextMatrix(fila, 1) == QLatin1String("2")) g.SetTextMatrix(fila, 3, QStringLiteral("250"));
       },
       [] {
         // Filtering on parameter 2 keeps the answer right even if the save writes rows for other
         // parameters of the same discharge.
         const QString conc = Primero(
             QStringLiteral("SELECT emag_conc FROM EMIDESAGUA WHERE emag_clve_sis = ? AND emag_para = 2"));
         return conc == QLatin1String("250") ? kNuevo : conc;
       }},
      {"4.1.2",
       [] {
         // The row is stored under REC and the case chooses no modality afterwards. It relies on
         // the form opening on the first modality that holds rows, which the modality test further
         // down checks on its own.
         sec4::manejo::Guarda_Residuos(G().gdbBase, {Clave(), QStringLiteral("REC")}, QStringLiteral("A-1"),
                                       {Residuo_Recibido(QStringLiteral("Generador"))});
       },
       Abre<sec4::frmResSolid6>,
       [](ui::Forma& f) { Grid<sec4::frmResSolid6>(f).SetTextMatrix(2, 2, kNuevo); },
       [] { return Primero(QStringLiteral("SELECT manrs_nom FROM MANRESOLUR WHERE manrs_clve_sis = ?")); }},
      {"6.1",
       [] {
         sec4::ruido::Guarda_Ruido_Vibraciones(G().gdbBase, Clave(),
                                               {Fuente_Ruido(QStringLiteral("Compresor"))});
       },
       Abre<sec4::frmRuidVib1>, [](ui::Forma& f) { Grid<sec4::frmRuidVib1>(f).SetTextMatrix(2, 1, kNuevo); },
       [] { return Primero(QStringLiteral("SELECT gnrv_nomb FROM GENEMRUVIBR WHERE gnrv_clve_sis = ?")); }},
      {"5.1",
       [] {
         // Direct use ("UD"), the category the table opens on.
         sec5::Guarda_Insumos(G().gdbBase, Clave(), QStringLiteral("UD"),
                              {{{" ", "0", "Resina", "MP", "nombre", Cas(), "100", "1", "kg"}}});
       },
       Abre<sec5::frmSec5_1>,
       [](ui::Forma& f) {
         Grid<sec5::frmSec5_1>(f).SetTextMatrix(sec5::kPrimerRenglon51, sec5::kColMaterial, kNuevo);
       },
       [] {
         const auto b = sec5::Lee_Insumos(G().gdbBase, Clave(), QStringLiteral("UD"));
         // The rows come back in groups, so the edited cell sits in the first row of the first
         // group. With no group at all the result is an empty string, which the test rejects
         // before it makes any edit.
         return b.empty() ? QString() : b.front().front()[sec5::kColMaterial];
       }},
      {"5.2",
       [] {
         sec5::Guarda_Emisiones_Transferencias(
             G().gdbBase, Clave(), kCategoria52, kDestino52,
             {{"", "Tolueno", "nombre", Cas(), "A1", "12.5", "kg", "OM:Balance"}});
       },
       Abre52,
       [](ui::Forma& f) {
         auto& t = static_cast<sec5::frmSec5_2&>(f);
         // The form is asked for its first data row instead of the case fixing a number, so the
         // edit follows the layout of the slice on show.
         t.mshGrid->SetTextMatrix(t.Primer_Renglon(), sec5::kCol52Material, kNuevo);
       },
       [] {
         const auto r = sec5::Lee_Emisiones_Transferencias(G().gdbBase, Clave(), kCategoria52, kDestino52);
         return r.empty() ? QString() : r.front()[sec5::kCol52Material];
       }},
      {"5.4.1",
       [] { sec5::Guarda_Prevencion(G().gdbBase, Clave(), {{{" ", " ", "Tolueno", "nombre", Cas(), "L", "1", "2"}}}); },
       Abre<sec5::frmSec5_41>,
       [](ui::Forma& f) {
         auto& t = static_cast<sec5::frmSec5_41&>(f);
         t.mshGrid->SetTextMatrix(t.Primer_Renglon(), sec5::kCol54Material, kNuevo);
       },
       [] {
         const auto b = sec5::Lee_Prevencion(G().gdbBase, Clave());
         return b.empty() ? QString() : b.front().front()[sec5::kCol54Material];
       }},
      {"5.4.2",
       [] {
         sec5::Guarda_Tratamientos(G().gdbBase, Clave(), Tipo542(),
                                   {{{" ", " ", "Tolueno", "nombre", Cas(), "1", "kg", "", ""}}});
       },
       Abre<sec5::frmSec5_42>,
       [](ui::Forma& f) {
         auto& t = static_cast<sec5::frmSec5_42&>(f);
         t.mshGrid->SetTextMatrix(t.Primer_Renglon(), sec5::kCol54Material, kNuevo);
       },
       [] {
         const auto b = sec5::Lee_Tratamientos(G().gdbBase, Clave(), Tipo542());
         return b.empty() ? QString() : b.front().front()[sec5::kCol54Material];
       }},
      {"5.5",
       [] {
         sec5::Guarda_Recepciones(G().gdbBase, Clave(), sec5::kContenidos55[0],
                                  {{"", "AUT-1", "Razón social:[ACME] ", "nombre", Cas(), "1", "kg"}});
       },
       Abre<sec5::frmSec5_5>,
       [](ui::Forma& f) { Grid<sec5::frmSec5_5>(f).SetTextMatrix(1, sec5::kCol55Autorizacion, kNuevo); },
       [] {
         // Reads the same first content that prepara stored under. The case selects none in the
         // form, so the form has to open on that one for the edit to reach the stored row.
         const auto r = sec5::Lee_Recepciones(G().gdbBase, Clave(), sec5::kContenidos55[0]);
         return r.empty() ? QString() : r.front()[sec5::kCol55Autorizacion];
       }},
      {"5.6", [] { sec5::Guarda_Razones(G().gdbBase, Clave(), {{QString(), "nombre", Cas(), "1", "2", "Nota"}}); },
       Abre<sec5::frmSec5_6>,
       [](ui::Forma& f) { Grid<sec5::frmSec5_6>(f).SetTextMatrix(1, sec5::kCol56Comentarios, kNuevo); },
       [] {
         const auto r = sec5::Lee_Razones(G().gdbBase, Clave());
         return r.empty() ? QString() : r.front()[sec5::kCol56Comentarios];
       }},
      {"observaciones",
       [] {
         Ejecuta(QStringLiteral("INSERT INTO OBACLASUG (obco_clve_sis, obco_obs_acla, obco_com_sug) "
                                "VALUES (?, 'Nota', 'Comentario')"),
                 {Clave()});
       },
       Abre<registro::frm_ObCo>,
       [](ui::Forma& f) { static_cast<registro::frm_ObCo&>(f).txtObserv->SetText(kNuevo); },
       [] { return Primero(QStringLiteral("SELECT obco_obs_acla FROM OBACLASUG WHERE obco_clve_sis = ?")); }},
  };
  return casos;
}

// Shared ground of the closing tests: an open database with a report header, and a scripted UI
// service that answers dialogs and records them. The service is a member, so it exists before
// SetUp opens anything and outlives the unloading done in TearDown.
class CierreConCambios : public BaseAbierta {
 protected:
  void SetUp() override {
    BaseAbierta::SetUp();
    Encabezado();
    G().gsJurisdiccion = QStringLiteral("E");
  }
  // A test may end with an edited form still open, as the Cancelar case does on purpose. Unloading
  // it asks the question again, so a standing No is set first and other messages are tolerated.
  // The forms are destroyed before the base class finishes, while what they were opened on is
  // still there.
  void TearDown() override {
    servicio.ToleraMensajes(true);
    servicio.RespondeSiempre(kPregunta, ui::vbNo);
    ui::Forms::DescargaTodas();
    // Qt carries out a deferred delete only when its event is delivered, and no event loop runs
    // here. Sending the posted events by hand is what destroys the unloaded forms at this point.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    BaseAbierta::TearDown();
  }
  // Searches every message recorded since the test began. Once the question has appeared this
  // stays true, so a check that nothing was asked has to come before the first expected question
  // or compare message counts instead.
  bool Pregunto() const {
    for (const MensajeRegistrado& m : servicio.Mensajes())
      if (m.titulo == kTitulo) return true;
    return false;
  }
  ServicioUIGuionado servicio;
};

// One answer with its expected outcome: cerrada says whether the form is gone afterwards, guardada
// whether the edit reached the database. They are separate because No closes the form without
// storing anything.
struct Respuesta {
  int boton;
  bool cerrada;
  bool guardada;
};

// GoogleTest finds this overload through the namespace of Respuesta and uses it to print the
// parameter in failures. Without it the struct would be shown as raw bytes.
void PrintTo(const Respuesta& r, std::ostream* os) {
  *os << (r.boton == ui::vbYes ? "Sí" : r.boton == ui::vbNo ? "No" : "Cancelar");
}

const Respuesta kRespuestas[] = {
    {ui::vbYes, true, true}, {ui::vbNo, true, false}, {ui::vbCancel, false, false}};

// The parameter carries an index into Casos_Cierre and not the case itself, which holds functions
// that would print as nothing useful.
class CierrePorTabla : public CierreConCambios,
                       public ::testing::WithParamInterface<std::tuple<size_t, Respuesta>> {};

TEST_P(CierrePorTabla, PreguntaAntesDePerderLoEscrito) {
  const CasoCierre& c = Casos_Cierre()[std::get<0>(GetParam())];
  const Respuesta r = std::get<1>(GetParam());
  c.prepara();
  // The baseline is read back from the database, so it has the form in which the value is really
  // stored. The assertion below matters: with no row, both reads would be empty and the No and
  // Cancelar cases would pass without proving anything.
  const QString antes = c.guardado();
  ASSERT_FALSE(antes.isEmpty());

  // Without edits nothing is asked.
  QPointer<ui::Forma> f = c.abre();
  ASSERT_TRUE(f && f->Cargada());
  // Closing right after loading shows that filling the grid does not itself count as an edit. This
  // must come before the edited round, since the message record is never emptied.
  EXPECT_TRUE(f->Unload());
  EXPECT_FALSE(Pregunto());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  f = c.abre();
  c.edita(*f);
  // The save that Sí runs may record its criteria with messages of its own.
  servicio.ToleraMensajes(true);
  // The answer is queued before Unload because the dialog is raised inside that call. Pendientes
  // returning 0 afterwards shows that the queued answer was used.
  servicio.EsperaMensaje(kPregunta, r.boton);
  f->Unload();
  EXPECT_EQ(servicio.Pendientes(), 0);
  EXPECT_TRUE(Pregunto());
  // A QPointer becomes null when its object is destroyed, so a form that was deleted and one that
  // is merely unloaded both count as closed.
  EXPECT_EQ(!f || !f->Cargada(), r.cerrada);
  // In 3.1, for example, the stored note is T-100: after Sí the query must give Editado, after No
  // or Cancelar it must still give T-100.
  EXPECT_EQ(c.guardado(), r.guardada ? kNuevo : antes);
}

INSTANTIATE_TEST_SUITE_P(
    Tablas, CierrePorTabla,
    ::testing::Combine(::testing::Range<size_t>(0, Casos_Cierre().size()), ::testing::ValuesIn(kRespuestas)),
    [](const auto& info) {
      // GoogleTest accepts only ASCII letters, digits and underscores in these names, hence the
      // replaced dots and the "Si" without its accent. Table 2.1.1 answered with No becomes
      // 2_1_1_No.
      QString nombre = QString::fromLatin1(Casos_Cierre()[std::get<0>(info.param)].tabla);
      nombre.replace(QLatin1Char('.'), QLatin1Char('_'));
      const int boton = std::get<1>(info.param).boton;
      return (nombre + (boton == ui::vbYes ? "_Si" : boton == ui::vbNo ? "_No" : "_Cancelar")).toStdString();
    });

// Choosing another modality in table 4.1.2 with unsaved edits asks the same question: Cancelar
// keeps the modality and the edits, Sí stores them under the modality they were typed in.
TEST_F(CierreConCambios, CambiarDeModalidadPreguntaYGuardaEnLaModalidadDeLasEdiciones) {
  auto* f = static_cast<sec4::frmResSolid6*>(Abre<sec4::frmResSolid6>());
  // Picks the modality by its visible text through the combo box, so the form's own change
  // handling runs. A text that is not in the list changes nothing, which the checks after each
  // call would reveal.
  auto elige = [&](const QString& descripcion) {
    for (int i = 0; i < f->cboMOMA->ListCount(); ++i)
      if (f->cboMOMA->List(i) == descripcion) f->cboMOMA->SetListIndex(i);
  };
  elige(QStringLiteral("Acopio"));
  ASSERT_EQ(f->Modalidad(), QStringLiteral("ACO"));
  f->txtNumAuto->SetText(QStringLiteral("A-1"));
  // This reference belongs to the first form's grid and is valid only until that form is unloaded.
  // The reopened form is read through f again.
  ui::FlexGrid& g = *f->mshGrid;
  const sec4::manejo::CeldasResiduo tecleado = Residuo_Recibido(QStringLiteral("Generador"));
  for (int c = 2; c <= 8; ++c) g.SetTextMatrix(2, c, tecleado[c]);

  servicio.EsperaMensaje(kPregunta, ui::vbCancel);
  elige(QStringLiteral("Reciclaje"));
  // Both the form's modality and the text in the combo box are checked, because the box has
  // already moved to the new entry when the question comes up and must be put back.
  EXPECT_EQ(f->Modalidad(), QStringLiteral("ACO"));
  EXPECT_EQ(f->cboMOMA->Text(), QStringLiteral("Acopio"));
  EXPECT_EQ(g.TextMatrix(2, 2), QStringLiteral("Generador"));

  servicio.EsperaMensaje(kPregunta, ui::vbYes);
  elige(QStringLiteral("Reciclaje"));
  EXPECT_EQ(servicio.Pendientes(), 0);
  EXPECT_EQ(f->Modalidad(), QStringLiteral("REC"));
  EXPECT_EQ(f->cboMOMA->Text(), QStringLiteral("Reciclaje"));
  // Joining modality and name lets one comparison prove both: the row has to read ACO:Generador,
  // whereas a save made after the switch would give REC:Generador.
  EXPECT_EQ(Primero(QStringLiteral(
                "SELECT manrs_moma || ':' || manrs_nom FROM MANRESOLUR WHERE manrs_clve_sis = ?")),
            QStringLiteral("ACO:Generador"));
  // Nothing is stored under REC yet, so the typed row must have left the grid together with its
  // modality.
  EXPECT_TRUE(g.TextMatrix(2, 2).isEmpty());

  // Back to a modality with nothing typed: nothing is asked.
  const size_t mensajes = servicio.Mensajes().size();
  elige(QStringLiteral("Acopio"));
  // Message counts are compared because Pregunto is already true from the two earlier questions.
  EXPECT_EQ(servicio.Mensajes().size(), mensajes);
  EXPECT_EQ(g.TextMatrix(2, 2), QStringLiteral("Generador"));

  // Reopened, the form shows the first modality that holds rows, not an empty one.
  ASSERT_TRUE(f->Unload());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // With a REC row written later than the ACO one, both modalities hold data. Opening on ACO then
  // shows that the choice follows the order of the modalities and not the latest save.
  sec4::manejo::Guarda_Residuos(G().gdbBase, {Clave(), QStringLiteral("REC")}, QStringLiteral("R-1"),
                                {Residuo_Recibido(QStringLiteral("Otro"))});
  f = static_cast<sec4::frmResSolid6*>(Abre<sec4::frmResSolid6>());
  EXPECT_EQ(f->Modalidad(), QStringLiteral("ACO"));
  EXPECT_EQ(f->cboMOMA->Text(), QStringLiteral("Acopio"));
  EXPECT_EQ(f->mshGrid->TextMatrix(2, 2), QStringLiteral("Generador"));
}

// Enter on the last cell of the last row (in the cell's editor or its pick list) adds an empty row.
// That row is the grid's, not the user's: the save neither asks about it as incomplete nor counts
// it, and closing asks nothing; once something is typed into it, it is the user's row.
struct CasoRenglonAutomatico {
  const char* tabla;
  std::function<void()> prepara;     // one complete stored row
  std::function<ui::Forma*()> abre;  // the form, loaded and shown
  std::function<int(ui::Forma&)> primeraColumna;  // where the user types in the new row
  // Saves with the form open, without going through the closing question.
  std::function<void(ui::Forma&)> guarda;
  // Looked up as a fragment of the message text, and also given to the scripted service to
  // recognise the question it must answer.
  const char* incompletos;  // part of the save's question about incomplete rows
  // Run through Primero, so it needs exactly one placeholder, which receives the report's key.
  const char* cuenta;       // counts the stored rows of the report
};

template <class F>
void Guarda_Con_Boton(ui::Forma& f) {
  static_cast<F&>(f).cmdGuardar->click();
}

// Each form listed here must also implement dialogos::OrigenLista, because the test reaches its
// grid and adds the row through that interface. A form without it would fail at the dynamic cast
// with an exception.
const std::vector<CasoRenglonAutomatico>& Casos_Renglon_Automatico() {
  static const std::vector<CasoRenglonAutomatico> casos = {
      {"1.2",
       [] {
         Procesos(2);
         sec1::Guarda_Insumos_Base(QStringLiteral("PT"), {Insumo(QStringLiteral("Harina"))});
       },
       Abre<sec1::frmSec1_2>, [](ui::Forma&) { return 1; }, Guarda_Con_Boton<sec1::frmSec1_2>,
       "renglones incompletos", "SELECT COUNT(*) FROM MATPRI WHERE mapri_clve_sis = ?"},
      {"2.1.2",
       [] {
         Procesos(2);
         sec2::Guarda_Chimeneas(
             G().gdbBase, Clave(),
             {Chimenea(QStringLiteral("Chimenea"), QStringLiteral("P1"), QStringLiteral("P2"))});
       },
       Abre<sec2::frmSec2_12>, [](ui::Forma&) { return 1; },
       Guarda_Con_Boton<sec2::frmSec2_12>, "renglones incompletos",
       "SELECT COUNT(*) FROM DUCTEMI WHERE duce_clve_sis = ?"},
      {"5.1",
       [] {
         sec5::Guarda_Insumos(G().gdbBase, Clave(), QStringLiteral("UD"),
                              {{{" ", "0", "Resina", "MP", "nombre", Cas(), "100", "1", "kg"}}});
       },
       Abre<sec5::frmSec5_1>, [](ui::Forma&) { return int(sec5::kColMaterial); },
       Guarda_Con_Boton<sec5::frmSec5_1>, "renglones incompletos",
       "SELECT COUNT(*) FROM INSUZOLP WHERE insu_clve_sis = ?"},
      {"5.2",
       [] {
         sec5::Guarda_Emisiones_Transferencias(
             G().gdbBase, Clave(), kCategoria52, kDestino52,
             {{"", "Tolueno", "nombre", Cas(), "A1", "12.5", "kg", "OM:Balance"}});
       },
       Abre52, [](ui::Forma&) { return int(sec5::kCol52Material); }, Guarda_Con_Boton<sec5::frmSec5_2>,
       "renglones incompletos", "SELECT COUNT(*) FROM EMITRANS WHERE emtr_clve_sis = ?"},
      {"5.5",
       [] {
         sec5::Guarda_Recepciones(G().gdbBase, Clave(), sec5::kContenidos55[0],
                                  {{"", "AUT-1", "Razón social:[ACME] ", "nombre", Cas(), "1", "kg"}});
       },
       Abre<sec5::frmSec5_5>, [](ui::Forma&) { return int(sec5::kCol55Autorizacion); },
       Guarda_Con_Boton<sec5::frmSec5_5>, "renglones incompletos", "SELECT COUNT(*) FROM TRADISUS WHERE tdis_clve_sis = ?"},
      {"5.6", [] { sec5::Guarda_Razones(G().gdbBase, Clave(), {{QString(), "nombre", Cas(), "1", "2", "Nota"}}); },
       Abre<sec5::frmSec5_6>, [](ui::Forma&) { return int(sec5::kCol56Comentarios); },
       Guarda_Con_Boton<sec5::frmSec5_6>, "renglones incompletos", "SELECT COUNT(*) FROM RAZEMITRA WHERE rzem_clve_sis = ?"},
  };
  return casos;
}

class RenglonAutomatico : public CierreConCambios, public ::testing::WithParamInterface<size_t> {
 protected:
  // Searches the message text, not the title as Pregunto does, over everything recorded in the
  // test. The check that expects no question therefore has to run before the part that provokes
  // it.
  bool Pregunto_Incompletos(const char* parte) const {
    for (const MensajeRegistrado& m : servicio.Mensajes())
      if (m.texto.contains(QString::fromUtf8(parte))) return true;
    return false;
  }
};

TEST_P(RenglonAutomatico, NoEsDelUsuarioHastaQueSeEscribeEnEl) {
  const CasoRenglonAutomatico& c = Casos_Renglon_Automatico()[GetParam()];
  c.prepara();
  const QString cuenta = Primero(QString::fromLatin1(c.cuenta));
  QPointer<ui::Forma> f = c.abre();
  ASSERT_TRUE(f && f->Cargada());
  auto& origen = dynamic_cast<dialogos::OrigenLista&>(*f);
  ui::FlexGrid& g = origen.Grid();
  const int filas = g.Rows();
  // The row is added through the interface with no key press simulated. The assertion that the
  // grid grew keeps the rest of the test from passing on a grid that has no automatic row at all.
  origen.Agrega_Renglon_a_Grid();
  ASSERT_GT(g.Rows(), filas);

  // The save's criteria may speak for themselves; the incomplete-rows question must not.
  servicio.ToleraMensajes(true);
  c.guarda(*f);
  EXPECT_FALSE(Pregunto_Incompletos(c.incompletos));
  // The count is compared with the one taken before the form opened, so a blank row written by the
  // save would show up as a higher figure.
  EXPECT_EQ(Primero(QString::fromLatin1(c.cuenta)), cuenta);
  // Nothing is left unsaved: closing asks nothing.
  origen.Agrega_Renglon_a_Grid();
  EXPECT_TRUE(f->Unload());
  EXPECT_FALSE(Pregunto());
  // Destroys the first form, after which origen and g refer to nothing valid. The second half
  // fetches the interface and the grid again from the new form.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  // Typed into, the row is the user's: incomplete, so the save asks.
  f = c.abre();
  dynamic_cast<dialogos::OrigenLista&>(*f).Agrega_Renglon_a_Grid();
  ui::FlexGrid& g2 = dynamic_cast<dialogos::OrigenLista&>(*f).Grid();
  // The added row is the last one, and a single cell is filled, so the row is now the user's but
  // still incomplete.
  g2.SetTextMatrix(g2.Rows() - 1, c.primeraColumna(*f), QStringLiteral("Nuevo"));
  // Registered before the save because the question is raised inside the button's click. The form
  // then stays open with its unsaved row, and TearDown unloads it.
  servicio.RespondeSiempre(QString::fromUtf8(c.incompletos), ui::vbNo);
  c.guarda(*f);
  EXPECT_TRUE(Pregunto_Incompletos(c.incompletos));
}

INSTANTIATE_TEST_SUITE_P(Tablas, RenglonAutomatico, ::testing::Range<size_t>(0, Casos_Renglon_Automatico().size()),
                         [](const auto& info) {
                           QString nombre = QString::fromLatin1(Casos_Renglon_Automatico()[info.param].tabla);
                           nombre.replace(QLatin1Char('.'), QLatin1Char('_'));
                           return nombre.toStdString();
                         });

}  // namespace
}  // namespace zqv::pruebas
