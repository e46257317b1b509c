// Every command that writes outside the table windows ends whole when the database file itself
// fails: another program holds the file, or the disk is full. The command answers within its
// short wait with the program's own words, the file is left exactly as it was (every row of every
// table), what the user typed or chose is still on screen, unsaved where the window asks before it
// closes; once the file is free the same command stores it.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPointer>
#include <functional>
#include <memory>

#include "catalogue/frmMenu2.h"
#include "catalogue/frmPrincipal.h"
#include "classification/ui/FormasClasificacion.h"
#include "classification/ui/frmCUE.h"
#include "core/ui/RegistroFormas.h"
#include "platform/db/Conexion.h"
#include "platform/sys/CarpetaAplicacion.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ErrorEnSistema.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/TextBox.h"
#include "registration/FormasRegistro.h"
#include "registration/frm_ObCo.h"
#include "registration/frm_reg1.h"
#include "registration/frm_reg2.h"
#include "registration/frm_reg3.h"
#include "registration/frm_telMail.h"
#include "sections/sec1/LienzoDiagrama.h"
#include "sections/sec1/diagrama/Diagrama.h"
#include "sections/sec1/frmSec1_1.h"
#include "tests/registration/ReporteAbierto.h"
#include "tests/support/OtroPrograma.h"
#include "tests/support/TextoUtf8.h"

namespace zqv::pruebas {
namespace {

using db::FallaArchivo;

class VentanaComando;

// One command as a user runs it.
struct Comando {
  const char* nombre;
  // Opens the window and makes the user's edit; the window the command runs in.
  std::function<ui::Forma*(VentanaComando&)> prepara;
  // The command itself: the clicks and answers of the user.
  std::function<void(VentanaComando&, ui::Forma*)> ejecuta;
  // What the user typed or chose is still shown.
  std::function<bool(VentanaComando&, ui::Forma*)> conservado;
  // The command's work is in the file.
  std::function<bool(VentanaComando&)> guardado;
  // The failure comes while this question is up (the reads before it find the file free); before
  // the command when empty.
  const char* alPreguntar = "";
  // The window asks before it closes over edits it could not store: the question, and the answer
  // that keeps the window.
  bool preguntaAlCerrar = false;
  const char* pregunta = "Guarda y continua";
  int seQueda = ui::vbCancel;
  // The command needs more room than the file has: a full disk must refuse it. (A command whose
  // rows fit in the room the file's pages still have is stored whole on a full disk too.)
  bool llenoRehusa = false;
};

class VentanaComando : public ReporteAbierto {
 protected:
  void SetUp() override {
    ReporteAbierto::SetUp();
    auto& g = core::G();
    g.gwsEspacio = &db::Workspace::Default();
    g.gsReporte[1] = kNRA;
    Ejecuta(QStringLiteral("UPDATE ESTABLE SET esta_nomc = 'Fundidora del Norte' WHERE esta_nra = ?"),
            {kNRA});
    // The establishment lies in Baja California Sur, Los Cabos.
    Ejecuta(QStringLiteral("INSERT INTO DIRECCION (ident_pgral, tipo_persona, entidad_federativa, "
                           "delegacion_municipio, ctcd_anio) VALUES (?, 'M', '03', '03008', '2023')"),
            {kNRA});
    registro::Registra_Formas_Registro();
    clasificacion::Registra_Formas_Clasificacion();
    catalogo::Registra_Formas_Menu();
    catalogo::Registra_Formas_Catalogo();
  }
  void TearDown() override {
    otro.reset();
    lleno.reset();
    servicio.ToleraMensajes(true);
    servicio.RespondeSiempre(QStringLiteral("Guarda y continua"), ui::vbNo);
    // The windows the registry opened go with their unloading; the diagram editor's properties
    // dialog is the editor's own, which deletes it.
    for (ui::Forma* f : ui::Forms::Todas())
      if (f && f->Name() != QLatin1String("frmPropiedProceso")) f->SetLiberarAlDescargar(true);
    ui::Forms::DescargaTodas();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const char* n : {"frm_reg1", "frm_reg2", "frm_reg3", "frm_ObCo", "frmCUE", "frmChkCrit", "frmMenu2",
                          "frmReloj", "frmPrincipal", "frmRecuperaRespaldo"})
      core::Registra_Forma(QLatin1String(n), {});
    ReporteAbierto::TearDown();
  }

 public:
  using RegistroPrueba::Ejecuta;
  using RegistroPrueba::servicio;
  using ReporteAbierto::kClave;
  using ReporteAbierto::kNRA;

  template <class T>
  T* Nueva() {
    auto* f = new T();
    f->SetLiberarAlDescargar(true);
    f->Load();
    f->Show();
    return f;
  }
  static void Elige(ui::ComboBox* lista, const QString& texto) {
    const int i = lista->findText(texto);
    ASSERT_GE(i, 0) << texto.toStdString();
    lista->SetListIndex(i);
  }
  int Cuantos(const QString& sql, const QVariantList& v = {}) { return Cuenta(sql, v); }
  QVariant Lee(const QString& sql, const QVariantList& v = {}) { return Valor(sql, v); }

  // The failure the case stands for, on the file.
  void Provoca(FallaArchivo falla) {
    if (falla == FallaArchivo::EnUso) {
      otro = std::make_unique<OtroPrograma>(carpeta.Ruta_Base());
      ASSERT_TRUE(otro->Retiene());
    } else {
      lleno = std::make_unique<DiscoLleno>(core::G().gdbBase);
      lleno->Llena();
    }
  }
  void Quita() {
    if (otro) {
      ASSERT_TRUE(otro->Suelta());
    }
    otro.reset();
    lleno.reset();
  }

  std::unique_ptr<OtroPrograma> otro;
  std::unique_ptr<DiscoLleno> lleno;
};

class ComandoEntero : public VentanaComando,
                      public ::testing::WithParamInterface<std::tuple<Comando, FallaArchivo>> {};

const QString kTecleado = QStringLiteral("GUARDADO ENTERO");

std::vector<Comando> Comandos() {
  return {
      {"PrimeraPaginaDeRegistro",
       [](VentanaComando& t) -> ui::Forma* {
         auto* p = t.Nueva<registro::frm_reg1>();
         p->txtNomEmp->SetText(Q("Fundidora del Norte"));
         p->txtRFC->SetText(Q("ABC010203XY1"));
         p->txtPrincAct->SetText(Q("FUNDICIÓN"));
         p->txtlegal->SetText(Q("Ana Pérez"));
         p->txtCurpLegal->SetText(Q("AAAA010203HJCLRR09"));
         p->txtConsultor->SetText(kTecleado);
         return p;
       },
       [](VentanaComando&, ui::Forma* f) { static_cast<registro::frm_reg1*>(f)->cmdGuardar->click(); },
       [](VentanaComando&, ui::Forma* f) {
         return static_cast<registro::frm_reg1*>(f)->txtConsultor->Text() == kTecleado;
       },
       [](VentanaComando& t) {
         return t.Lee(Q("SELECT ctcd_cons FROM CTTRACED WHERE ctcd_clve_sis = ?"), {VentanaComando::kClave})
                    .toString() == kTecleado;
       },
       "", true},
      {"SegundaPaginaDeRegistro",
       [](VentanaComando& t) -> ui::Forma* {
         auto* p = t.Nueva<registro::frm_reg2>();
         p->OptReg3(1)->SetValue(true);
         p->TxtParque->SetText(kTecleado);
         p->TxtCalle->SetText(Q("Av. del Mar"));
         p->txtEntCalle1->SetText(Q("Pino"));
         p->txtEntCalle2->SetText(Q("Cedro"));
         p->TxtNumeros->SetText(Q("120"));
         p->TxtCP->SetText(Q("23400"));
         VentanaComando::Elige(p->CboEntFed, Q("BAJA CALIFORNIA SUR"));
         VentanaComando::Elige(p->CboMunDel, Q("Los Cabos"));
         return p;
       },
       [](VentanaComando& t, ui::Forma* f) {
         t.servicio.ContestaSiempre(Q("¿Son Correctos los datos?"), ui::vbYes);
         static_cast<registro::frm_reg2*>(f)->cmdGuardar->click();
       },
       [](VentanaComando&, ui::Forma* f) {
         auto* p = static_cast<registro::frm_reg2*>(f);
         return p->TxtParque->Text() == kTecleado && p->TxtCalle->Enabled();
       },
       [](VentanaComando& t) {
         return t.Cuantos(Q("SELECT COUNT(*) FROM DIRECCION WHERE ident_pgral = ? AND calle = 'Av. del Mar'"),
                          {VentanaComando::kNRA}) == 1;
       },
       "", true},
      {"TerceraPaginaDeRegistro",
       [](VentanaComando& t) -> ui::Forma* {
         auto* p = t.Nueva<registro::frm_reg3>();
         const char* coordenadas[7] = {"15", "23", "3", "30", "109", "54", "10"};
         for (int i = 0; i < 7; ++i) p->Text1(i)->SetText(QString::fromLatin1(coordenadas[i]));
         p->txtEmp->SetText(Q("4"));
         p->txtObre->SetText(Q("20"));
         p->txtHorasLunVie->SetText(Q("8"));
         p->txtHorasSab->SetText(Q("4"));
         p->txtHorasDom->SetText(Q("0"));
         p->txtSemanas->SetText(Q("52"));
         p->txtDia->SetText(Q("5"));
         p->txtMes->SetText(Q("3"));
         p->txtAnioFIOP->SetText(Q("1998"));
         p->Option5->SetValue(true);
         p->TxtCorpor->SetText(kTecleado);
         return p;
       },
       [](VentanaComando&, ui::Forma* f) { static_cast<registro::frm_reg3*>(f)->cmdGuardar->click(); },
       [](VentanaComando&, ui::Forma* f) {
         return static_cast<registro::frm_reg3*>(f)->TxtCorpor->Text() == kTecleado;
       },
       [](VentanaComando& t) {
         return t.Cuantos(Q("SELECT COUNT(*) FROM ESTABLE WHERE esta_nra = ? AND esta_fiop = '5/3/1998'"),
                          {VentanaComando::kNRA}) == 1;
       },
       "", true},
      {"Observaciones",
       [](VentanaComando& t) -> ui::Forma* {
         // Another report's observations leave the table's page too little room for these.
         t.Ejecuta(
             Q("INSERT INTO OBACLASUG (obco_clve_sis, obco_obs_acla, obco_com_sug) VALUES ('OTRA', ?, ?)"),
             {QString(1500, QLatin1Char('O')), QString(1500, QLatin1Char('C'))});
         auto* p = t.Nueva<registro::frm_ObCo>();
         p->txtObserv->SetText(kTecleado + QString(1500, QLatin1Char('X')));
         return p;
       },
       [](VentanaComando&, ui::Forma* f) { static_cast<registro::frm_ObCo*>(f)->cmdGuardar->click(); },
       [](VentanaComando&, ui::Forma* f) {
         return static_cast<registro::frm_ObCo*>(f)->txtObserv->Text().startsWith(kTecleado);
       },
       [](VentanaComando& t) {
         return t
             .Lee(Q("SELECT obco_obs_acla FROM OBACLASUG WHERE obco_clve_sis = ?"), {VentanaComando::kClave})
             .toString()
             .startsWith(kTecleado);
       },
       "", true, "Guarda y continua", ui::vbCancel, true},
      {"CorreosDelEstablecimiento",
       [](VentanaComando& t) -> ui::Forma* {
         auto& g = core::G();
         g.gvTipoLista = Q("M");
         g.gsSeleccion[0] = Q("M");
         auto* d = t.Nueva<registro::frm_telMail>();
         d->CmbTipo->SetListIndex(0);
         d->txtNew->SetText(Q("guardado@entero.mx"));
         return d;
       },
       [](VentanaComando&, ui::Forma* f) { static_cast<registro::frm_telMail*>(f)->cmdAgre->click(); },
       [](VentanaComando&, ui::Forma* f) {
         auto* d = static_cast<registro::frm_telMail*>(f);
         // Refused before it was listed, the address stays in its box; listed, it stays listed.
         if (d->lstDat->ListCount() == 0) return d->txtNew->Text() == Q("guardado@entero.mx");
         return d->lstDat->List(0).contains(Q("guardado@entero.mx"));
       },
       [](VentanaComando& t) {
         return t.Cuantos(Q("SELECT COUNT(*) FROM CORREO_ELECTRONICO WHERE direccion_correo = "
                            "'guardado@entero.mx'")) == 1;
       },
       "", false},
      {"Cuestionario",
       [](VentanaComando&) -> ui::Forma* {
         auto* f = dynamic_cast<clasificacion::frmCUE*>(core::Abre_Forma(Q("frmCUE")));
         if (!f) return nullptr;
         f->cmbSector->SetListIndex(1);
         f->cboSsector->SetListIndex(1);
         f->optCUE[4]->click();
         f->optCUE[7]->click();
         return f;
       },
       [](VentanaComando& t, ui::Forma* f) {
         t.servicio.ContestaSiempre(Q("¿Son correctos los datos que proporciona?"), ui::vbYes);
         t.servicio.ContestaSiempre(Q("Se han grabado sus datos"), ui::vbOK);
         static_cast<clasificacion::frmCUE*>(f)->btnGuardar->click();
       },
       [](VentanaComando&, ui::Forma* f) {
         auto* c = static_cast<clasificacion::frmCUE*>(f);
         return c->Cargada() && c->optCUE[4]->Value() && c->btnGuardar->isEnabled();
       },
       [](VentanaComando& t) {
         return t.Cuantos(Q("SELECT COUNT(*) FROM MOVSCLASIFICA WHERE ctcd_clve_sis = ?"),
                          {VentanaComando::kClave}) == 1;
       },
       "¿Son correctos los datos", false},
      {"Diagrama",
       [](VentanaComando& t) -> ui::Forma* {
         auto* f = t.Nueva<sec1::frmSec1_1>();
         f->tbToolBar_ButtonClick(Q("New"));
         f->txtNumProceso->SetText(Q("3"));
         f->txtLineaProceso->SetText(kTecleado);
         auto& d = f->AddFlow1->Modelo();
         const int b = diagrama::Agrega_Proceso(d, 1000, 1000, true);
         d.Node(b).text = Q("Fundición");
         d.Node(b + 10).text = Q("1");
         return f;
       },
       [](VentanaComando&, ui::Forma* f) { static_cast<sec1::frmSec1_1*>(f)->Boton(Q("Save"))->trigger(); },
       [](VentanaComando&, ui::Forma* f) {
         auto* e = static_cast<sec1::frmSec1_1*>(f);
         return e->txtLineaProceso->Text() == kTecleado && e->AddFlow1->Changed() &&
                e->Boton(Q("Save"))->isEnabled();
       },
       [](VentanaComando& t) {
         return t.Cuantos(Q("SELECT COUNT(*) FROM DIAGRAMA WHERE diag_clve_sis = ? AND diag_nomb = ?"),
                          {VentanaComando::kClave, kTecleado}) == 1;
       },
       "", true, "se recomienda que guarde primero los cambios", ui::vbNo},
      {"NuevoPeriodo",
       [](VentanaComando& t) -> ui::Forma* {
         // Observations the new period copies, more than the table's page has room for twice.
         t.Ejecuta(Q("INSERT INTO OBACLASUG (obco_clve_sis, obco_obs_acla, obco_com_sug) VALUES (?, ?, ?)"),
                   {VentanaComando::kClave, QString(1500, QLatin1Char('O')), QString(1500, QLatin1Char('C'))});
         core::G().gnAnioReporte = 2024;
         return nullptr;
       },
       [](VentanaComando& t, ui::Forma*) {
         t.servicio.ContestaSiempre(Q("nuevo periodo de actividades a reportar"), ui::vbYes);
         if (ui::Forma* menu = ui::Forms::Busca(Q("frmMenu2"))) menu->Unload();
         core::G().gsReporte = {VentanaComando::kClave, VentanaComando::kNRA};
         core::Abre_Forma(Q("frmMenu2"));
       },
       [](VentanaComando&, ui::Forma*) { return core::G().gsReporte[0] == VentanaComando::kClave; },
       [](VentanaComando& t) {
         return t.Cuantos(Q("SELECT COUNT(*) FROM CTTRACED WHERE ctcd_nra = ? AND ctcd_anio = '2024'"),
                          {VentanaComando::kNRA}) == 1;
       },
       "nuevo periodo de actividades a reportar", false, "", 0, true},
      {"EliminarReporte",
       [](VentanaComando&) -> ui::Forma* {
         auto* f = qobject_cast<catalogo::frmPrincipal*>(core::Abre_Forma(Q("frmPrincipal")));
         if (!f) return nullptr;
         const int i = f->CboAnioCaptura->findText(Q("2023"));
         if (i < 0) return nullptr;
         f->CboAnioCaptura->setCurrentIndex(i);
         emit f->CboAnioCaptura->Click();
         f->mshGrid->SetRow(1);
         f->mshGrid->SetCol(1);
         emit f->mshGrid->Click();
         return f;
       },
       [](VentanaComando& t, ui::Forma* f) {
         t.servicio.ContestaSiempre(Q("¿Desea eliminar la información"), ui::vbYes);
         t.servicio.ContestaSiempre(Q("No podrá recuperar"), ui::vbYes);
         emit static_cast<catalogo::frmPrincipal*>(f)->imgBoton(4)->Click();
       },
       [](VentanaComando&, ui::Forma* f) {
         auto* c = static_cast<catalogo::frmPrincipal*>(f);
         return c->mshGrid->Rows() == 2 && c->mshGrid->TextMatrix(1, 1) == Q("Fundidora del Norte");
       },
       [](VentanaComando& t) {
         return t.Cuantos(Q("SELECT COUNT(*) FROM CTTRACED WHERE ctcd_clve_sis = ?"),
                          {VentanaComando::kClave}) == 0;
       },
       "No podrá recuperar", false},
  };
}

TEST_P(ComandoEntero, UnaFallaDelArchivoLoAcabaEnteroYLoConservaEnPantalla) {
  const auto& [c, falla] = GetParam();
  ui::Forma* f = c.prepara(*this);
  QPointer<ui::Forma> forma(f);
  ASSERT_FALSE(HasFatalFailure());
  const QString ruta = carpeta.Ruta_Base();
  if (falla == FallaArchivo::Lleno) {
    // Packed first, so the picture below is of the file as the command meets it.
    DiscoLleno empaque(core::G().gdbBase);
    empaque.Llena();
  }
  const QStringList antes = Contenido_Base(ruta);

  // The program's words for a file held or full: a save says the edits stay, a command of
  // another kind that nothing changed.
  const QString guardando = ui::Texto_Falla_Archivo(falla, ui::ClaseOrden::Guardado),
                nada = ui::Texto_Falla_Archivo(falla, ui::ClaseOrden::Otra);
  servicio.ContestaSiempre(guardando, ui::vbOK);
  servicio.ContestaSiempre(nada, ui::vbOK);
  bool provocada = false;
  if (QString::fromUtf8(c.alPreguntar).isEmpty()) {
    Provoca(falla);
    provocada = true;
  } else {
    servicio.AlMostrarMensaje([&](const QString& texto) {
      if (!provocada && texto.contains(QString::fromUtf8(c.alPreguntar))) {
        provocada = true;
        Provoca(falla);
      }
    });
  }
  QElapsedTimer medido;
  medido.start();
  c.ejecuta(*this, forma);
  const qint64 tardo = medido.elapsed();
  servicio.AlMostrarMensaje({});
  ASSERT_TRUE(provocada) << "the question never came";
  Quita();

  int avisos = 0;
  for (const auto& m : servicio.Mensajes()) {
    avisos += m.texto == guardando || m.texto == nada;
    EXPECT_FALSE(m.texto.startsWith(Q("Error en sistema"))) << m.texto.toStdString();
  }
  const bool refusado = avisos > 0;
  if (falla == FallaArchivo::EnUso || c.llenoRehusa) {
    EXPECT_EQ(avisos, 1);
    EXPECT_LT(tardo, db::Conexion::kEsperaArchivoMs + 10000);
  }
  if (refusado) {
    // A save says the edits are still in the window, whether the failure met its writing or the
    // reads of its checks before it.
    if (c.preguntaAlCerrar) {
      for (const auto& m : servicio.Mensajes()) EXPECT_NE(m.texto, nada);
    }
    EXPECT_EQ(Contenido_Base(ruta), antes);
    EXPECT_FALSE(c.guardado(*this));
    EXPECT_TRUE(c.conservado(*this, forma));
    if (c.preguntaAlCerrar) {
      ASSERT_TRUE(forma && forma->Cargada());
      servicio.EsperaMensaje(QString::fromUtf8(c.pregunta), c.seQueda);
      EXPECT_FALSE(forma->ConsultaCierre(ui::vbFormControlMenu));
      EXPECT_TRUE(forma && forma->Cargada());
    }
    // The file free again, the same command stores it all.
    const size_t mostrados = servicio.Mensajes().size();
    c.ejecuta(*this, forma);
    for (size_t i = mostrados; i < servicio.Mensajes().size(); ++i)
      EXPECT_TRUE(servicio.Mensajes()[i].texto != guardando && servicio.Mensajes()[i].texto != nada);
  }
  // A disk that had room enough for this command stored it whole.
  EXPECT_TRUE(c.guardado(*this)) << (refusado ? "after the file was free" : "with room enough");
  EXPECT_EQ(servicio.Pendientes(), 0);
}

std::string Nombre(const ::testing::TestParamInfo<std::tuple<Comando, FallaArchivo>>& info) {
  return std::string(std::get<0>(info.param).nombre) +
         (std::get<1>(info.param) == FallaArchivo::EnUso ? "_Retenido" : "_Lleno");
}

INSTANTIATE_TEST_SUITE_P(Comandos, ComandoEntero,
                         ::testing::Combine(::testing::ValuesIn(Comandos()),
                                            ::testing::Values(FallaArchivo::EnUso, FallaArchivo::Lleno)),
                         Nombre);

// A registration page's save and the verification criteria it records are one command: the disk
// filling when the criteria are written leaves the page unstored too, says so once in the
// program's words and keeps what was typed; with room again, the same save stores the page and
// its criteria.
class CriteriosDelGuardado : public VentanaComando, public ::testing::WithParamInterface<const char*> {};

TEST_P(CriteriosDelGuardado, ElArchivoLlenoAlAnotarlosDejaLaPaginaSinGuardar) {
  Comando c{};
  for (const Comando& k : Comandos())
    if (QLatin1String(k.nombre) == QLatin1String(GetParam())) c = k;
  ASSERT_TRUE(c.prepara);
  QPointer<ui::Forma> forma(c.prepara(*this));
  ASSERT_FALSE(HasFatalFailure());
  const QString ruta = carpeta.Ruta_Base();
  const QStringList antes = Contenido_Base(ruta);
  const QString guardando = ui::Texto_Falla_Archivo(FallaArchivo::Lleno, ui::ClaseOrden::Guardado);
  servicio.ContestaSiempre(guardando, ui::vbOK);
  {
    LlenoEnTabla lleno(core::G().gdbBase, QStringLiteral("CRITREPORT"));
    c.ejecuta(*this, forma);
  }
  int avisos = 0;
  for (const auto& m : servicio.Mensajes()) avisos += m.texto == guardando;
  EXPECT_EQ(avisos, 1) << servicio.TextosDeMensajes().join(u'\n').toStdString();
  EXPECT_TRUE(Contenido_Base(ruta) == antes) << "the file changed";
  EXPECT_FALSE(c.guardado(*this));
  EXPECT_TRUE(c.conservado(*this, forma));

  c.ejecuta(*this, forma);
  EXPECT_TRUE(c.guardado(*this));
  EXPECT_GT(Cuantos(Q("SELECT COUNT(*) FROM CRITREPORT WHERE ctre_clve_sis = ? AND ctre_ok = '1'"),
                    {VentanaComando::kClave}),
            0);
  EXPECT_EQ(servicio.Pendientes(), 0);
}

// The diagram editor's save stores every diagram again after the one shown: that walk is one
// command. The disk filling at its second diagram leaves the first as the save of the shown one
// left it, its picture included, says so once, and removes the picture the walk had written.
struct PasoDiagrama {
  int llamadas = 0;
  int fallaEn = 0;
  QStringList anteriores;  // each updated row's picture name before the update
};

void Paso_Diagrama(sqlite3_context* ctx, int, sqlite3_value** v) {
  auto* paso = static_cast<PasoDiagrama*>(sqlite3_user_data(ctx));
  const unsigned char* nombre = sqlite3_value_text(v[0]);
  paso->anteriores << QString::fromUtf8(reinterpret_cast<const char*>(nombre));
  if (++paso->llamadas == paso->fallaEn) {
    sqlite3_result_error(ctx, "database or disk is full", -1);
    sqlite3_result_error_code(ctx, SQLITE_FULL);
  }
}

class RecorridoDiagramas : public VentanaComando {};

TEST_F(RecorridoDiagramas, EsUnSoloComando) {
  servicio.ToleraMensajes(true);
  auto* f = Nueva<sec1::frmSec1_1>();
  int numero = 0;
  for (const char* linea : {"Fundición", "Moldeo"}) {
    f->tbToolBar_ButtonClick(Q("New"));
    f->txtNumProceso->SetText(QString::number(++numero));
    f->txtLineaProceso->SetText(Q(linea));
    auto& d = f->AddFlow1->Modelo();
    const int b = diagrama::Agrega_Proceso(d, 1000, 1000, true);
    d.Node(b).text = Q(linea);
    d.Node(b + 10).text = QString::number(numero);
    f->Boton(Q("Save"))->trigger();
  }
  ASSERT_EQ(Cuantos(Q("SELECT COUNT(*) FROM DIAGRAMA WHERE diag_clve_sis = ?"), {kClave}), 2)
      << servicio.TextosDeMensajes().join(u'|').toStdString();
  const QString segunda =
      Lee(Q("SELECT diag_nom_arch FROM DIAGRAMA WHERE diag_clve_sis = ? AND diag_clve = 2"), {kClave}).toString();

  // The shown diagram's own save is the first update, the walk's are the next two.
  PasoDiagrama paso;
  paso.fallaEn = 3;
  auto con = core::G().gdbBase.ConexionSql();
  sqlite3_create_function(con->Handle(), "zqv_paso_diagrama", 1, SQLITE_UTF8, &paso, Paso_Diagrama, nullptr,
                          nullptr);
  con->Ejecuta(Q("CREATE TEMP TRIGGER zqv_paso BEFORE UPDATE ON main.DIAGRAMA BEGIN "
                 "SELECT zqv_paso_diagrama(OLD.diag_nom_arch); END"));
  const QString lleno = ui::Texto_Falla_Archivo(FallaArchivo::Lleno, ui::ClaseOrden::Guardado);
  const size_t antes = servicio.Mensajes().size();
  f->Boton(Q("Save"))->trigger();
  con->Ejecuta(Q("DROP TRIGGER temp.zqv_paso"));
  ASSERT_EQ(paso.llamadas, 3);

  int avisos = 0;
  for (size_t i = antes; i < servicio.Mensajes().size(); ++i) avisos += servicio.Mensajes()[i].texto == lleno;
  EXPECT_EQ(avisos, 1);
  // The first diagram names the picture its own save wrote, which is still there; the walk's
  // new picture of it is gone; the second is untouched.
  const QString primera =
      Lee(Q("SELECT diag_nom_arch FROM DIAGRAMA WHERE diag_clve_sis = ? AND diag_clve = 1"), {kClave}).toString();
  EXPECT_EQ(primera, paso.anteriores.value(1));
  EXPECT_TRUE(QFileInfo::exists(sys::Ruta_Aplicacion(primera)));
  EXPECT_EQ(Lee(Q("SELECT diag_nom_arch FROM DIAGRAMA WHERE diag_clve_sis = ? AND diag_clve = 2"), {kClave})
                .toString(),
            segunda);
  EXPECT_TRUE(QFileInfo::exists(sys::Ruta_Aplicacion(segunda)));
  const QStringList imagenes = QDir(QFileInfo(sys::Ruta_Aplicacion(primera)).absolutePath())
                                   .entryList({Q("*.svg")}, QDir::Files);
  EXPECT_EQ(imagenes.size(), 2) << imagenes.join(u' ').toStdString();

  // With room again the same save stores the walk whole.
  f->Boton(Q("Save"))->trigger();
  for (const char* n : {"1", "2"})
    EXPECT_TRUE(QFileInfo::exists(sys::Ruta_Aplicacion(
        Lee(Q("SELECT diag_nom_arch FROM DIAGRAMA WHERE diag_clve_sis = ? AND diag_clve = ?"), {kClave, Q(n)})
            .toString())));
}

INSTANTIATE_TEST_SUITE_P(Paginas, CriteriosDelGuardado,
                         ::testing::Values("PrimeraPaginaDeRegistro", "TerceraPaginaDeRegistro"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace zqv::pruebas
