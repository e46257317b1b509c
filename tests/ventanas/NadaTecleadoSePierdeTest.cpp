// What a user types, pastes or clicks, in real windows with the user's mouse and keyboard (the X
// server's XTEST input) and a clipboard filled by another program through the X server: each is
// stored as typed or refused with a message, never dropped or changed without a word.
#include <QApplication>
#include <QPointer>

#include "core/Globales.h"
#include "core/ui/RegistroFormas.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Unidades.h"
#include "registration/frm_reg1.h"
#include "registration/frm_reg2.h"
#include "registration/frm_reg3.h"
#include "report/ui/fmeReporteOficioWord.h"
#include "sections/sec3/frmSec3_22_temp.h"
#include "sections/sec4/estatal/GeneracionResiduos.h"
#include "sections/sec4/estatal/frmResSolid5.h"
#include "sections/sec4/estatal/manejo/frmRuidVib1.h"
#include "sections/sec5/datos/Tabla53.h"
#include "sections/sec5/frmSec5_3.h"
#include "sections/sec5/frmSec5_6.h"
#include "tests/support/Herramientas.h"
#include "tests/support/TextoUtf8.h"
#include "tests/ventanas/Aperturas.h"
#include "tests/ventanas/Aspecto.h"
#include "tests/ventanas/EntradaReal.h"
#include "tests/ventanas/PortapapelesX.h"
#include "tests/ventanas/ProgramaEnVentanas.h"

namespace zqv::pruebas {
namespace {

class NadaTecleadoSePierde : public ProgramaEnVentanas {
 protected:
  void SetUp() override {
    ProgramaEnVentanas::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    if (const QString falta = real::Falta(); !falta.isEmpty()) ZQV_FALTA_HERRAMIENTA(falta.toStdString().c_str());
  }

  static QVariant Valor(const QString& sql, const QVariantList& valores = {core::G().gsReporte[0]}) {
    auto rs = core::G().gdbBase.OpenRecordset(sql, valores, db::dbOpenSnapshot);
    return rs.Eof() ? QVariant() : rs.Fields(0).Value();
  }
  static int Cuenta(const QString& sql, const QVariantList& valores = {core::G().gsReporte[0]}) {
    return Valor(sql, valores).toInt();
  }
  // The messages shown since `desde`, for a failure message.
  std::string Mensajes_Desde(qsizetype desde) const {
    return servicio->Mensajes().mid(desde).join(QStringLiteral(" | ")).toStdString();
  }
  bool Hubo_Mensaje(qsizetype desde, const QString& parte) const {
    for (qsizetype i = desde; i < servicio->Mensajes().size(); ++i)
      if (servicio->Mensajes()[i].contains(parte)) return true;
    return false;
  }

  template <class F>
  QPointer<F> Abre_Forma(const char* nombre) {
    Cierra(ui::Forms::Busca(QStringLiteral("frm_reg1")));
    QPointer<F> forma = dynamic_cast<F*>(Abre(QLatin1String(nombre)));
    return forma && forma->Visible() ? forma : nullptr;
  }
  // Page 1 as the menu opens it over the fixture's report.
  QPointer<registro::frm_reg1> Pagina1() {
    QPointer<registro::frm_reg1> p = qobject_cast<registro::frm_reg1*>(ui::Forms::Busca(QStringLiteral("frm_reg1")));
    if (!p || !p->Visible()) p = qobject_cast<registro::frm_reg1*>(Abre(QStringLiteral("frm_reg1")));
    return p && p->Visible() ? p : nullptr;
  }

  // Page 2 with the establishment's address whole and the notification address whole but its
  // street.
  static void Llena_Pagina2(registro::frm_reg2& p) {
    auto elige = [](ui::ComboBox* lista, const QString& texto) {
      const int i = lista->findText(texto);
      ASSERT_GE(i, 0) << texto.toStdString();
      lista->SetListIndex(i);
    };
    p.OptReg3(1)->SetValue(true);
    p.TxtParque->SetText(Q("Parque Industrial del Cabo"));
    p.TxtCalle->SetText(Q("Av. del Mar"));
    p.txtEntCalle1->SetText(Q("Pino"));
    p.txtEntCalle2->SetText(Q("Cedro"));
    p.TxtNumeros->SetText(Q("120"));
    p.TxtCP->SetText(Q("23400"));
    elige(p.CboEntFed, Q("BAJA CALIFORNIA SUR"));
    elige(p.CboMunDel, Q("Los Cabos"));
    p.txtEntCalle1Not->SetText(Q("Dos"));
    p.txtEntCalle2Not->SetText(Q("Tres"));
    p.TxtNumerosNot->SetText(Q("5"));
    p.TxtCPNot->SetText(Q("29000"));
    elige(p.CboEntFedNot, Q("CHIAPAS"));
    elige(p.CboMunDelNot, Q("Tuxtla Gutiérrez"));
  }

  real::PortapapelesX portapapeles;
};

// ---------------------------------------------------------------------------------------------
// Pastes copied from another program: a tab or a line break inside the text separates values
// (two cells of a sheet, two lines): the paste is refused whole, saying so, where a filter that
// kept what it liked turned "12<Tab>3" into 123. The tab or line break that ends a copied cell or
// line is no value of its own.
struct FormaDePegado {
  const char* nombre;
  const char* entre;  // what stands between the two pieces copied; at the end when `alFinal`
  bool alFinal;
};
const FormaDePegado kFormasDePegado[] = {
    {"dos celdas (tabulador)", "\t", false},   {"dos líneas (CR solo)", "\r", false},
    {"dos líneas (LF)", "\n", false},          {"dos líneas (CR LF)", "\r\n", false},
    {"una celda con su tabulador", "\t", true}, {"una línea con su salto", "\r\n", true},
};

TEST_F(NadaTecleadoSePierde, UnPegadoConTabuladoresOSaltosSeRechazaEnteroYLoDice) {
  if (const QString falta = portapapeles.Falta(); !falta.isEmpty()) ZQV_FALTA_HERRAMIENTA(falta.toStdString().c_str());
  struct Destino {
    const char* donde;
    std::function<ui::TextBox*()> abre;  // opens the box and gives it, the focus in it
    const char* a;
    const char* b;
  };
  QPointer<registro::frm_reg2> pagina2;
  QPointer<registro::frm_reg1> pagina1;
  QPointer<sec5::frmSec5_6> tabla56;
  const Destino destinos[] = {
      {"el código postal de la página 2 (caja de números)",
       [&]() -> ui::TextBox* {
         if (!pagina2) pagina2 = Abre_Forma<registro::frm_reg2>("frm_reg2");
         if (!pagina2) return nullptr;
         real::Clic(pagina2->TxtCPNot);
         return pagina2->TxtCPNot;
       },
       "12", "3"},
      {"el punto 7 de la página 1 (caja de texto)",
       [&]() -> ui::TextBox* {
         if (pagina2) Cierra(pagina2);
         if (!pagina1) pagina1 = Pagina1();
         if (!pagina1) return nullptr;
         if (!pagina1->txtConsultor->isEnabled()) real::Clic(pagina1->chkTipoTec(0));
         real::Clic(pagina1->txtConsultor);
         return pagina1->txtConsultor;
       },
       "ANA", "LUZ"},
      {"el comentario de la tabla 5.6 (editor de celda)",
       [&]() -> ui::TextBox* {
         if (pagina1) Cierra(pagina1);
         if (!tabla56) tabla56 = Abre_Forma<sec5::frmSec5_6>("frmSec5_6");
         if (!tabla56 || tabla56->mshGrid->Rows() < 2) return nullptr;
         real::Clic_Celda(*tabla56->mshGrid, 1, tabla56->mshGrid->Cols() - 1);
         // A click soon after the last on the same cell is a double click, which opens the editor.
         if (!tabla56->Text1->isVisible()) real::Tecla(Qt::Key_Return);
         return tabla56->Text1->isVisible() ? tabla56->Text1 : nullptr;
       },
       "ANA", "LUZ"},
  };
  int revisados = 0;
  for (const Destino& d : destinos) {
    for (const FormaDePegado& f : kFormasDePegado) {
      SCOPED_TRACE(std::string(d.donde) + ", " + f.nombre);
      QPointer<ui::TextBox> caja = d.abre();
      ASSERT_TRUE(caja) << "no se pudo abrir; el foco está en "
                        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "nada");
      ASSERT_EQ(QApplication::focusWidget(), caja.data());
      caja->SetText(QString());
      const QString copiado = f.alFinal ? Q(d.a) + Q(f.entre) : Q(d.a) + Q(f.entre) + Q(d.b);
      ASSERT_TRUE(portapapeles.Copia(copiado));
      const qsizetype mensajes = servicio->Mensajes().size();
      real::Tecla(Qt::Key_V, Qt::ControlModifier);
      ASSERT_TRUE(caja);
      ++revisados;
      if (f.alFinal) {
        EXPECT_EQ(caja->Text().toUpper(), Q(d.a).toUpper()) << Mensajes_Desde(mensajes);
        EXPECT_EQ(servicio->Mensajes().size(), mensajes) << Mensajes_Desde(mensajes);
      } else {
        EXPECT_EQ(caja->Text(), QString()) << "el pegado dejó otro valor que el copiado";
        EXPECT_TRUE(Hubo_Mensaje(mensajes, QStringLiteral("No se pegó."))) << Mensajes_Desde(mensajes);
      }
      real::Tecla(Qt::Key_Escape);
    }
  }
  EXPECT_EQ(revisados, int(std::size(destinos) * std::size(kFormasDePegado)));
  Cierra(tabla56);
}

// ---------------------------------------------------------------------------------------------
// Page 1, point 6, under "Interno": a name longer than its column refused where it is pasted or
// typed, in the system's words, never as a database error naming an internal column at the save.
// The consultant's box, disabled, looks it, so a click on it is not mistaken for one that moves
// the typing there.
TEST_F(NadaTecleadoSePierde, ElResponsableTecnicoTieneSuLargoYElConsultorDeshabilitadoSeVe) {
  if (const QString falta = portapapeles.Falta(); !falta.isEmpty()) ZQV_FALTA_HERRAMIENTA(falta.toStdString().c_str());
  QPointer<registro::frm_reg1> pagina = Pagina1();
  ASSERT_TRUE(pagina);
  // The rest of the page as its checks ask for it, so that Guardar saves.
  pagina->txtNomEmp->SetText(Q("Fundidora del Norte"));
  pagina->txtRFC->SetText(Q("ABC010203XY1"));
  pagina->txtPrincAct->SetText(Q("FUNDICIÓN"));
  pagina->txtlegal->SetText(Q("Ana Pérez"));
  pagina->txtCurpLegal->SetText(Q("AAAA010203HJCLRR09"));
  if (!pagina->chkTipoTec(1)->isChecked()) real::Clic(pagina->chkTipoTec(1));
  ASSERT_TRUE(pagina->txtRespTec->isEnabled());
  ASSERT_FALSE(pagina->txtConsultor->isEnabled());
  EXPECT_NE(Fondo(*pagina->txtConsultor), Fondo(*pagina->txtRespTec))
      << "el punto 7, deshabilitado, se ve como el punto 6, que toma lo tecleado";

  real::Clic(pagina->txtRespTec);
  pagina->txtRespTec->SetText(QString());
  ASSERT_TRUE(portapapeles.Copia(QString(300, u'A')));
  qsizetype mensajes = servicio->Mensajes().size();
  real::Tecla(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(pagina->txtRespTec->Text(), QString());
  EXPECT_TRUE(Hubo_Mensaje(mensajes, QStringLiteral("a lo más 60 caracteres"))) << Mensajes_Desde(mensajes);
  const QString nombre = Q("Ing. Laura Méndez Ruiz");
  real::Escribe(nombre);
  // A click on the disabled box moves nothing there, as its look now tells.
  real::Clic(pagina->txtConsultor);
  EXPECT_EQ(pagina->txtConsultor->Text(), QString());
  EXPECT_EQ(pagina->txtRespTec->Text(), nombre);
  pagina->txtRespTec->SetText(QString(60, u'B'));
  pagina->txtRespTec->setCursorPosition(60);
  mensajes = servicio->Mensajes().size();
  real::Escribe(QStringLiteral("B"));
  EXPECT_EQ(pagina->txtRespTec->Text(), QString(60, u'B'));
  EXPECT_TRUE(Hubo_Mensaje(mensajes, QStringLiteral("Este campo admite a lo más 60 caracteres.")))
      << Mensajes_Desde(mensajes);
  mensajes = servicio->Mensajes().size();
  real::Clic(pagina->cmdGuardar);
  Deja_Vigilar();
  EXPECT_FALSE(Hubo_Mensaje(mensajes, QStringLiteral("demasiado pequeño"))) << Mensajes_Desde(mensajes);
  EXPECT_EQ(Valor(QStringLiteral("SELECT ctcd_tec FROM CTTRACED WHERE ctcd_clve_sis = ?")).toString(),
            QString(60, u'B'))
      << Mensajes_Desde(mensajes);
}

// ---------------------------------------------------------------------------------------------
// Page 2 refuses a save for the notification street left empty and puts the focus there: once the
// message is answered, the user's click on that box and the keys typed go into it.
TEST_F(NadaTecleadoSePierde, TrasUnMensajeUnClicEnUnaCajaLlevaAhiLoTecleado) {
  QPointer<registro::frm_reg2> p = Abre_Forma<registro::frm_reg2>("frm_reg2");
  ASSERT_TRUE(p);
  Llena_Pagina2(*p);
  servicio->ContestaSiempre(Q("¿Son Correctos los datos?"), ui::vbYes);
  const qsizetype mensajes = servicio->Mensajes().size();
  real::Clic(p->cmdGuardar);
  Deja_Vigilar();
  ASSERT_TRUE(p);
  ASSERT_TRUE(Hubo_Mensaje(mensajes, Q("Especifique el Nombre de la calle."))) << Mensajes_Desde(mensajes);
  real::Clic(p->TxtCalleNot);
  real::Escribe(Q("Reforma"));
  ASSERT_TRUE(p);
  EXPECT_EQ(QApplication::focusWidget(), p->TxtCalleNot);
  EXPECT_EQ(p->TxtCalleNot->Text(), Q("Reforma"));
  Cierra(p);
}

// ---------------------------------------------------------------------------------------------
// Tables 3.2.2/3.2.3.
class Tabla323 : public NadaTecleadoSePierde {
 protected:
  QPointer<sec3::frmSec3_22_temp> Abre_Tabla() { return Abre_Forma<sec3::frmSec3_22_temp>("frmSec3_22_temp"); }
  // The grid row of a catalogue parameter by its id.
  static int Fila(sec3::frmSec3_22_temp& f, const QString& id) {
    for (int r = 3; r < f.mshGrid->Rows(); ++r)
      if (f.mshGrid->TextMatrix(r, 1).trimmed() == id) return r;
    return -1;
  }
  void Teclea_Celda(sec3::frmSec3_22_temp& f, int fila, int col, const QString& texto) {
    real::Clic_Celda(*f.mshGrid, fila, col);
    real::Escribe(texto);
    real::Tecla(Qt::Key_Return);
  }
};

// A new report has no discharge: the concentrations nobody can store are refused as they are
// typed, saying why, and the totals button writes no total for parameters nobody measured.
TEST_F(Tabla323, SinDescargaNoSeTomanConcentracionesNiSeEscribenTotales) {
  QPointer<sec3::frmSec3_22_temp> f = Abre_Tabla();
  ASSERT_TRUE(f);
  const int fila = Fila(*f, QStringLiteral("4"));
  ASSERT_GT(fila, 0);
  for (const char* valor : {"15.5", "0", "0.025"}) {
    const qsizetype mensajes = servicio->Mensajes().size();
    Teclea_Celda(*f, fila, 3, Q(valor));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->mshGrid->TextMatrix(fila, 3), QString()) << valor;
    EXPECT_TRUE(Hubo_Mensaje(mensajes, Q("descarga"))) << valor << ": " << Mensajes_Desde(mensajes);
  }
  servicio->ContestaSiempre(Q("Se calculará automáticamente el total"), ui::vbYes);
  real::Clic(f->cmdCalcular);
  Deja_Vigilar();
  ASSERT_TRUE(f);
  for (int r = 3; r < f->mshGrid->Rows(); ++r) {
    EXPECT_EQ(f->mshGrid->TextMatrix(r, 5), QString()) << f->mshGrid->TextMatrix(r, 2).toStdString();
    EXPECT_EQ(f->mshGrid->TextMatrix(r, 6), QString()) << f->mshGrid->TextMatrix(r, 2).toStdString();
  }
  real::Clic(f->cmdGuardar);
  Deja_Vigilar();
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM TOTEMISAGUA WHERE toea_clve_sis = ?")), 0);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM EMIDESAGUA WHERE emag_clve_sis = ?")), 0);
  Cierra(f);
}

// With a transfer discharge chosen and its concentrations typed but not saved, the totals button
// asks to save them first: the totals it shows are those of what was typed.
TEST_F(Tabla323, LosTotalesPidenGuardarLasConcentracionesTecleadas) {
  const QString clave = core::G().gsReporte[0];
  Ejecuta(QStringLiteral("UPDATE CTTRACED SET ctcd_volu_tota = 2 WHERE ctcd_clve_sis = ?"), {clave});
  Ejecuta(QStringLiteral("INSERT INTO DESAGRE (dagr_clve_sis, dagr_des, dagr_tipo, dagr_volu) VALUES (?, 1, 'T', 2000)"),
          {clave});
  QPointer<sec3::frmSec3_22_temp> f = Abre_Tabla();
  ASSERT_TRUE(f);
  ASSERT_EQ(f->Descarga(), 1);
  const int fila = Fila(*f, QStringLiteral("4"));
  ASSERT_GT(fila, 0);
  Teclea_Celda(*f, fila, 3, Q("12.5"));
  ASSERT_EQ(f->mshGrid->TextMatrix(fila, 3), Q("12.5"));
  servicio->ContestaSiempre(Q("Se calculará automáticamente el total"), ui::vbYes);
  servicio->ContestaSiempre(Q("La suma del volumen de las descargas"), ui::vbYes);
  servicio->ContestaSiempre(Q("hay cambios sin guardar"), ui::vbYes);
  const qsizetype mensajes = servicio->Mensajes().size();
  real::Clic(f->cmdCalcular);
  Deja_Vigilar();
  ASSERT_TRUE(f);
  EXPECT_TRUE(Hubo_Mensaje(mensajes, Q("hay cambios sin guardar"))) << Mensajes_Desde(mensajes);
  EXPECT_EQ(Valor(QStringLiteral("SELECT emag_conc FROM EMIDESAGUA WHERE emag_clve_sis = ? AND emag_para = 4")).toString(),
            Q("12.5"));
  EXPECT_EQ(f->mshGrid->TextMatrix(Fila(*f, QStringLiteral("4")), 5), Q("25000")) << Mensajes_Desde(mensajes);
  Cierra(f);
}

// ---------------------------------------------------------------------------------------------
// The delivery window's letter preview: the boxes whose text the written letter does not take are
// locked, and look it; what is typed into them goes nowhere it could be lost.
TEST_F(NadaTecleadoSePierde, ElOficioSoloTomaTecleadoEnLasCajasQueEscribe) {
  QPointer<report::fmeReporteOficioWord> f = Abre_Forma<report::fmeReporteOficioWord>("fmeReporteOficioWord");
  ASSERT_TRUE(f);
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    ui::TextBoxMultiLinea* caja = f->txtCarta[size_t(i)];
    if (!caja->isVisible()) continue;
    const QString antes = caja->Text();
    real::Clic(caja);
    real::Escribe(QStringLiteral("Z"));
    if (i == 0 || i == 5) {
      EXPECT_TRUE(caja->Text().contains(u'Z'));
      EXPECT_FALSE(caja->Locked());
    } else {
      EXPECT_EQ(caja->Text(), antes) << "la caja tomó lo tecleado que el oficio escrito no lleva";
      EXPECT_NE(Fondo(*caja), Fondo(*f->txtCarta[0])) << "la caja bloqueada se ve como una que toma lo tecleado";
    }
  }
  Cierra(f);
}

// ---------------------------------------------------------------------------------------------
// A letter typed into a number cell is refused where it is typed, and no cell keeps it however
// the user leaves: 4.1.1's quantity and 5.3's number of events.
class LetraEnCeldaNumerica : public NadaTecleadoSePierde {
 protected:
  void Revisa(ui::FlexGrid* g, int fila, int col) {
    QPointer<ui::FlexGrid> grid(g);
    ASSERT_TRUE(grid && grid->isVisible());
    ASSERT_GT(grid->Rows(), fila);
    const int otra = col > 1 ? col - 1 : col + 1;
    for (const char* tecleado : {"x", "1x"}) {
      real::Clic_Celda(*grid, fila, col);
      const qsizetype mensajes = servicio->Mensajes().size();
      real::Escribe(Q(tecleado));
      ASSERT_TRUE(grid);
      EXPECT_GT(servicio->Mensajes().size(), mensajes) << tecleado << ": la letra no se rechazó al teclearla";
      real::Clic_Celda(*grid, fila, otra);
      Deja_Vigilar();
      ASSERT_TRUE(grid);
      EXPECT_FALSE(grid->TextMatrix(fila, col).contains(u'x', Qt::CaseInsensitive))
          << tecleado << ": la celda quedó con \"" << grid->TextMatrix(fila, col).toStdString() << '"';
      if (QWidget* foco = QApplication::focusWidget(); foco && foco != grid.data()) real::Tecla(Qt::Key_Escape);
    }
  }
};

TEST_F(LetraEnCeldaNumerica, Tabla411Cantidad) {
  QPointer<sec4::estatal::frmResSolid5> f = Abre_Forma<sec4::estatal::frmResSolid5>("frmResSolid5");
  ASSERT_TRUE(f);
  Revisa(f->mshGrid, 2, sec4::estatal::kColCantidad);
  Cierra(f);
}

TEST_F(LetraEnCeldaNumerica, Tabla53NumeroDeEvento) {
  QPointer<sec5::frmSec5_3> f = Abre_Forma<sec5::frmSec5_3>("frmSec5_3");
  ASSERT_TRUE(f);
  // The first destination the user can choose: the grid takes keys once one is.
  for (ui::OptionButton* o : f->optTipoEmiTra) {
    if (!f->Destino().isEmpty()) break;
    // On its round mark: a click on the blank beyond its caption chooses nothing.
    if (o->isVisible() && o->isEnabled()) real::Clic(o, QPoint(6, o->height() / 2));
    Deja_Vigilar();
  }
  ASSERT_FALSE(f->Destino().isEmpty());
  Revisa(f->mshGrid, f->Primer_Renglon(), sec5::kCol53NumeroEvento);
  Cierra(f);
}

// ---------------------------------------------------------------------------------------------
// An accented capital typed as the first key of a name cell is its first letter: 6.1's source
// stored as typed and shown again.
TEST_F(NadaTecleadoSePierde, UnaMayusculaAcentuadaAbreLaCeldaYSeGuarda) {
  QPointer<sec4::frmRuidVib1> f = Abre_Forma<sec4::frmRuidVib1>("frmRuidVib1");
  ASSERT_TRUE(f);
  ASSERT_GT(f->mshGrid->Rows(), 2);
  real::Clic_Celda(*f->mshGrid, 2, 1);
  real::Escribe(Q("Éxtrusora"));
  real::Tecla(Qt::Key_Return);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->mshGrid->TextMatrix(2, 1), Q("Éxtrusora"));
  Cierra(f);
}

// ---------------------------------------------------------------------------------------------
// Page 3 typed before page 2 was saved: "<< Anterior" offers to go to page 2, and page 3's typing
// is there again once the user comes back, as typed and still unsaved.
TEST_F(NadaTecleadoSePierde, LaPagina3LlevaALaPagina2ConLoTecleadoGuardado) {
  QPointer<registro::frm_reg3> p3 = Abre_Forma<registro::frm_reg3>("frm_reg3");
  ASSERT_TRUE(p3);
  const char* coordenadas[] = {"", "19", "25", "30", "99", "8", "12"};
  for (int i = 1; i <= 6; ++i) {
    real::Clic(p3->Text1(i));
    p3->Text1(i)->SetText(QString());
    real::Escribe(Q(coordenadas[i]));
  }
  real::Clic(p3->txtEmp);
  p3->txtEmp->SetText(QString());
  real::Escribe(Q("14"));
  servicio->ContestaSiempre(Q("¿Desea ir ahora a Datos de Registro 2/3?"), ui::vbYes);
  const qsizetype mensajes = servicio->Mensajes().size();
  real::Clic(p3->cmdAnterior);
  Deja_Vigilar();
  EXPECT_TRUE(Hubo_Mensaje(mensajes, Q("Capture y guarde primero el domicilio"))) << Mensajes_Desde(mensajes);
  QPointer<registro::frm_reg2> p2 = qobject_cast<registro::frm_reg2*>(ui::Forms::Busca(QStringLiteral("frm_reg2")));
  ASSERT_TRUE(p2 && p2->Visible()) << "no se llegó a la página 2";
  EXPECT_FALSE(p3 && p3->Cargada());
  // The address saved, the user goes on to page 3.
  Llena_Pagina2(*p2);
  p2->TxtCalleNot->SetText(Q("Calle Uno"));
  servicio->ContestaSiempre(Q("¿Son Correctos los datos?"), ui::vbYes);
  real::Clic(p2->cmdGuardar);
  Deja_Vigilar();
  ASSERT_TRUE(p2);
  ASSERT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM DIRECCION WHERE ident_pgral = ? AND tipo_persona = 'M'"),
                   {core::G().gsReporte[1]}),
            1)
      << Mensajes_Desde(mensajes);
  real::Clic(p2->cmdSiguiente);
  Deja_Vigilar();
  p3 = qobject_cast<registro::frm_reg3*>(ui::Forms::Busca(QStringLiteral("frm_reg3")));
  ASSERT_TRUE(p3 && p3->Visible()) << Mensajes_Desde(mensajes);
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(p3->Text1(i)->Text(), Q(coordenadas[i])) << i;
  EXPECT_EQ(p3->txtEmp->Text(), Q("14"));
  Cierra(p3);
}

// 5.3's provider of a transfer, its cell cut by the grid's right edge as the table opens: a click
// on the part the user sees makes it current, and what is typed there is the company's name,
// kept when the user leaves with Tab.
TEST_F(NadaTecleadoSePierde, Tabla53ProveedorEnElBordeTomaLoTecleado) {
  QPointer<sec5::frmSec5_3> f = Abre_Forma<sec5::frmSec5_3>("frmSec5_3");
  ASSERT_TRUE(f);
  Prepara(*f);
  Deja_Vigilar();
  ui::FlexGrid& g = *f->mshGrid;
  const int fila = Fila_Guardada(g);
  const int col = sec5::kCol53Proveedor;
  const int izquierda = g.LeftCol();
  for (const char* teclas : {"-3", "1e3", "abc"}) {
    ASSERT_TRUE(f);
    g.SetTextMatrix(fila, col, QString());
    g.SetLeftCol(izquierda);
    Sincroniza();
    const int x = ui::TwipsAPixeles(g.ColPos(col));
    ASSERT_TRUE(x < g.viewport()->width() && x + ui::TwipsAPixeles(g.ColWidth(col)) > g.viewport()->width())
        << "la celda no queda cortada por el borde";
    real::Clic_Celda(g, fila, col);
    EXPECT_EQ(g.Col(), col) << teclas;
    real::Escribe(QLatin1String(teclas));
    real::Tecla(Qt::Key_Tab);
    Deja_Vigilar();
    ASSERT_TRUE(f);
    EXPECT_EQ(g.TextMatrix(fila, col), QLatin1String(teclas)) << teclas;
    if (QWidget* foco = QApplication::focusWidget(); foco && foco != &g && f->isAncestorOf(foco))
      real::Tecla(Qt::Key_Escape);
    Deja_Vigilar();
  }
  Cierra(f);
}

}  // namespace
}  // namespace zqv::pruebas
